#include <gtest/gtest.h>

#include "core/tests/TempDir.h"
#include "database/kopftraeger/Kopftrfelder.h"
#include "project/files/Krandatenfolge.h"
#include "project/tests/Altfolge.h"
#include "project/tests/Dateitext.h"
#include "project/tests/Folgengang.h"

namespace fs = std::filesystem;
using namespace torvel::project;
using torvel::core::test::TempDir;
using torvel::project::test::gehen;
using torvel::project::test::geschnitten;
using torvel::project::test::krandatei;
using torvel::project::test::Krandatenfolge;
using torvel::project::test::lies;
using torvel::project::test::schreibe;

namespace {

const fs::path db = fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK";

}  // namespace

// The end-carriage walks of the report chapters on the seed records cut after every line and
// with a line damaged: the record's items taken as the crane-data reader takes a file's.
TEST(Kopftrfolge, TakesTheItemsOfCutAndDamagedRecordsAsTheCraneDataReaderDoes) {
    const TempDir dir;
    const fs::path datei = dir / "satz";
    const struct {
        const char* satz;
        const char* weg;
    } wege[] = {
        {"Kopftr/KT 300x200", "s3 z13 f2 z5"},
        {"Kopftr/KT 300x200", "s2 g1 z2 s1 z2 s8 f2 z3 t1 s7 z1"},
        {"HProfKopftr/HP HEB 300", "s2 g1 z4 s8 z3 s3 z1"},
        {"HKopftr/HK U 180", "s2 g1 z16 z4 s8 z1"},
        {"HKopftr/HK HEB 240", "s7 z1 t3 z2"},
    };
    const char* schäden[] = {"x", "", "1e39", "2,5", "#TRUE#", "40000", "\"a,b\""};
    for (const auto& w : wege) {
        const std::string satz = lies(db / w.satz);
        const std::size_t zeilen = torvel::project::test::zeilen(satz).size();
        std::size_t gelesen = 0;
        const auto vergleichen = [&](const std::string& text, const std::string& fall) {
            schreibe(datei, text);
            auto r = krandatei(datei);
            ASSERT_TRUE(r);
            Krandatenfolge alt{*r};
            bool altgut = false, neugut = false;
            const std::string erwartet = gehen(alt, w.weg, altgut);
            const auto felder = torvel::database::kopftrfelderlesen(datei);
            torvel::database::Kopftrfolge neu(felder);
            EXPECT_EQ(gehen(neu, w.weg, neugut), erwartet) << w.satz << " " << w.weg << " " << fall;
            EXPECT_EQ(neugut, altgut) << w.satz << " " << w.weg << " " << fall;
            gelesen += altgut;
        };
        for (std::size_t bis = 0; bis <= zeilen; ++bis)
            vergleichen(geschnitten(satz, bis, 0, ""), "cut after " + std::to_string(bis));
        for (std::size_t zeile = 1; zeile <= zeilen; ++zeile)
            for (const char* schaden : schäden)
                vergleichen(geschnitten(satz, zeilen, zeile, schaden),
                            "line " + std::to_string(zeile) + " " + schaden);
        EXPECT_GT(gelesen, zeilen) << w.satz;
    }
    const auto keiner = torvel::database::kopftrfelderlesen(dir / "fehlt");
    torvel::database::Kopftrfolge ohne(keiner);
    EXPECT_EQ(ohne.text(), "");
    EXPECT_FALSE(ohne.gut());
}
