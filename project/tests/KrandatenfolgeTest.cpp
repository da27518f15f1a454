#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "core/Feldfolge.h"
#include "core/tests/TempDir.h"
#include "project/files/Krandatenfolge.h"
#include "project/tests/Altfolge.h"
#include "project/tests/Dateitext.h"
#include "project/tests/Folgengang.h"

namespace torvel::project {
namespace {

namespace fs = std::filesystem;
using test::krandatei;
using test::Krandatenfolge;

std::string klein(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// The walks of the readers that take the items of a project's drive, tie-bar, coupling and
// girder files in order, on every shipped sample cut after each line and with each line
// damaged: the fields read once and taken in order give what taking them from the file gives.
TEST(Krandatenfolge, TheFieldTakerTakesWhatTheFileTakerTakes) {
    const core::test::TempDir dir;
    const fs::path kopie = dir / "satz";
    const std::map<std::string, std::vector<const char*>> wege = {
        {"antriebsdaten", {"s6 z1 s2 z1", "s2 g1 s7 z24"}},
        {"endstab", {"s7 z1", "s7 t1", "s5 z3"}},
        {"koppel", {"s3 z1 s3 z1", "s2 i1 z1"}},
        {"girder",
         {"g1", "z10 z1 A1 s2 z2", "z11 z3 A1 s2 z2", "z11 z3 z5 A1 s2 z2",
          "z2 s4 z1 s1 z1 s1 i1 s3 A1 z4 s4 s6 z1 s1 s5 z1 s3 z2"}},
    };
    const char* schäden[] = {"x", "", "1e39", "2,5", "-3", "#TRUE#", "40000", "\"a,b\""};
    std::map<std::string, int> gelesen;
    const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";
    for (const char* familie : {"ZPROJEKTE", "EPROJEKTE"})
        for (const auto& projekt : fs::directory_iterator(daten / familie)) {
            if (!projekt.is_directory()) continue;
            for (const auto& eintrag : fs::directory_iterator(projekt.path())) {
                const auto art = wege.find(klein(eintrag.path().filename().string()));
                if (art == wege.end() || !eintrag.is_regular_file()) continue;
                SCOPED_TRACE(eintrag.path().string());
                const std::string satz = test::lies(eintrag.path());
                const std::size_t zeilen = test::zeilen(satz).size();
                const auto vergleichen = [&](const std::string& text, const std::string& fall) {
                    test::schreibe(kopie, text);
                    const auto felder = core::felderlesen(kopie);
                    ASSERT_TRUE(felder);
                    for (const char* weg : art->second) {
                        auto r = krandatei(kopie);
                        ASSERT_TRUE(r);
                        Krandatenfolge alt{*r};
                        core::Feldfolge neu(felder);
                        bool altgut = false, neugut = false;
                        const std::string erwartet = test::gehen(alt, weg, altgut);
                        EXPECT_EQ(test::gehen(neu, weg, neugut), erwartet) << weg << " " << fall;
                        EXPECT_EQ(neugut, altgut) << weg << " " << fall;
                        gelesen[art->first + " " + weg] += altgut;
                    }
                };
                for (std::size_t bis = 0; bis <= zeilen; ++bis)
                    vergleichen(test::geschnitten(satz, bis, 0, ""),
                                "cut after " + std::to_string(bis));
                for (std::size_t zeile = 1; zeile <= zeilen; ++zeile)
                    for (const char* schaden : schäden)
                        vergleichen(test::geschnitten(satz, zeilen, zeile, schaden),
                                    "line " + std::to_string(zeile) + " " + schaden);
            }
        }
    // Every walk ran on a sample and got through it whole in some of the cases.
    for (const auto& [art, liste] : wege)
        for (const char* weg : liste) EXPECT_GT(gelesen[art + " " + weg], 0) << art << " " << weg;
    const auto keine = core::felderlesen(dir / "fehlt");
    core::Feldfolge ohne(keine);
    EXPECT_EQ(ohne.zahl(), 0);
    EXPECT_FALSE(ohne.gut());
}

}  // namespace
}  // namespace torvel::project
