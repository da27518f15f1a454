#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "core/tests/TempDir.h"
#include "solo/report/Berichtszustand.h"
#include "solo/report/statik/StatikNachweis.h"
#include "solo/tests/Kranprojektordner.h"
#include "solo/tests/Pdfbericht.h"
#include "solo/tests/Solodruckprobe.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo::statik {
namespace {

namespace fs = std::filesystem;

// The underslung sample's cabin (800 kg at 3 000 mm) raised to 30 t on the crane-data page and
// saved as the page saves it.
void kabineaufdreissigtonnen(const fs::path& pathakt) {
    ASSERT_TRUE(test::kranseiteändern(pathakt, 0, [](Krandatenseite& s) {
        ASSERT_EQ(s.Flexgrid[0].zelle[1][1], "Kabine");
        ASSERT_EQ(s.Flexgrid[0].zelle[1][2], "800");
        s.Flexgrid[0].zelle[1][2] = "30000";
    }));
}

class Statikfehlkopie : public test::Solodruckprobe {
  protected:
    void SetUp() override {
        Solodruckprobe::SetUp();
        common::combodateisetzen(daten / "TEXTE" / "Combo.D");
        fs::copy(daten / "DATENBANK", ordner.path() / "DATENBANK", fs::copy_options::recursive);
        fs::copy(daten / "EPROJEKTE" / "sample", ordner.path() / "sample",
                 fs::copy_options::recursive);
    }
    // The chapter on the recorder; its failure list.
    std::vector<std::string> kapitel() {
        Berichtszustand z;
        z.projekt.pathakt = ordner.path() / "sample";
        z.projekt.pathdb = ordner.path() / "DATENBANK";
        z.projekt.pathtext = daten / "TEXTE";
        z.krantyp = core::Krantyp::einträgerUntergurtkatze;
        z.statusvektor.fill(true);
        r->clear();
        int16_t delta = 0;
        StatikNachweis(z, delta, true, 0,
                       {"Basis", "Antriebe", "Krandaten", "Opt", "Anschluss", "Querschnitt"});
        EXPECT_TRUE(dialoge.shown().empty()) << ::testing::PrintToString(dialoge.texts());
        return z.fehlerliste;
    }
    const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";
    core::test::TempDir ordner;
};

// The list entry of a failed proof of end carriage 1 in a combination.
std::string kopfträger1(const std::string& kombination, int text) {
    const auto t = [](int n) { return common::drucktext(n); };
    return t(362) + " 1 " + t(361) + " " + kombination + " " + t(text);
}

TEST_F(Statikfehlkopie, ThirtyTonneCabinFailsInRedAndIsListed) {
    // The cabin stands 3 000 mm from end carriage 1: its stresses fail already in A1, which
    // the sample as shipped passes.
    const std::vector<std::string> vorher = kapitel();
    EXPECT_EQ(std::count(vorher.begin(), vorher.end(), kopfträger1("A1", 3)), 0);

    kabineaufdreissigtonnen(ordner.path() / "sample");
    const std::vector<std::string> liste = kapitel();
    EXPECT_GE(std::count(liste.begin(), liste.end(), kopfträger1("A1", 3)), 1);
    EXPECT_GE(std::count(liste.begin(), liste.end(), kopfträger1("A1", 363)), 1);
    EXPECT_GT(liste.size(), vorher.size());
    // Each failed stress, weld or buckling block prints text 49 in red and enters the list
    // with its text.
    std::size_t blöcke = 0;
    for (const std::string& f : liste) {
        for (int text : {3, 363, 364})
            if (f.size() > t(text).size() &&
                f.compare(f.size() - t(text).size(), std::string::npos, t(text)) == 0)
                ++blöcke;
    }
    const std::vector<std::string> rote = rot();
    EXPECT_GT(blöcke, 0u);
    EXPECT_GE(static_cast<std::size_t>(std::count(rote.begin(), rote.end(), t(49))), blöcke);
    for (const std::string& f : liste) EXPECT_NE(f.back(), ' ') << f;
    keinunendlich();
}

TEST(StatikFehlkopieBericht, FailuresListedAfterThePdfRun) {
    test::Soloinstallation inst("sample");
    kabineaufdreissigtonnen(inst.projekt());
    test::writeBytes(inst.projekt() / "fertig", test::fertigdatei({0, 1, 2, 4, 5}));
    test::Pdfbericht b(inst);
    ASSERT_NE(b.bericht, nullptr);
    const std::string inhalt = b.drucken({8});
    ASSERT_FALSE(inhalt.empty());
    for (const char* s : {"inf", "nan", "#"}) EXPECT_EQ(inhalt.find(s), std::string::npos) << s;
    EXPECT_NE(inhalt.find(common::drucktext(49)), std::string::npos);
    // The run's failure summary lists the end carriage's failed stress proof.
    const std::string& übersicht = b.bericht->infotext;
    EXPECT_EQ(übersicht.rfind(common::drucktext(400), 0), 0u) << übersicht;
    EXPECT_NE(übersicht.find(kopfträger1("A1", 3) + "\n"), std::string::npos) << übersicht;
}

}  // namespace
}  // namespace torvel::solo::statik
