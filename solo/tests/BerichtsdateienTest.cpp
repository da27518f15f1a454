#include <gtest/gtest.h>

#include <filesystem>

#include "core/tests/TempDir.h"
#include "project/files/Basisdatei.h"
#include "solo/files/Berichtsdateien.h"
#include "solo/tests/Kranprojektordner.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;

// A mass row of the crane-data page: its cells from column 1.
void massenzeile(Massengrid& g, int zeile, const std::vector<std::string>& zellen) {
    for (std::size_t c = 0; c < zellen.size(); ++c) g.zelle[zeile][c + 1] = zellen[c];
}

// A project of crane type 0 with two trolleys around an empty slot, guide rollers, one
// point mass and one distributed mass, and base data with a span of 12 m.
struct Berichtsprojekt {
    core::test::TempDir t;
    test::Kranprojektordner p{t / "p", 0, "KT 300x200", {"EK 5t", "0", "EK 3.2t"}, 1};
    Berichtsprojekt() {
        EXPECT_TRUE(test::kranseiteändern(p.pathakt, 0, [](Krandatenseite& s) {
            massenzeile(s.Flexgrid[0], 1, {"Kabine", "500", "0", "2000", "0"});
            massenzeile(s.Flexgrid[1], 1, {"Laufsteg", "100", "0", "1000", "3000", ""});
        }));
        project::Basisdaten b;
        b.typbool = {true, false, false};
        b.wert[1] = "12000";
        b.wert[3] = "0.5";
        EXPECT_TRUE(
            project::basisdatenschreiben(p.pathakt / "Basisdaten", b, project::einträgerformat));
    }
};

// The record holds what the chapters' readers give: crane data with the masses summed, the
// end carriage with its guide, the trolleys closed up over the empty slot, the base values.
TEST(Berichtsdateien, HoldTheBaseAndCraneDataAsTheReadersGiveThem) {
    Berichtsprojekt b;
    const Berichtsdateien d = berichtsdateienlesen(b.p.pathakt, b.p.db, 0);
    ASSERT_TRUE(d.basisdatenlesung.ok());
    EXPECT_EQ(d.basisdaten.wert[1], "12000");
    EXPECT_EQ(d.basisdaten.wert[3], "0.5");
    ASSERT_TRUE(d.kran.ok);
    EXPECT_EQ(d.kran.radstand, 2500);
    // 500 kg at a point and 100 kg/m over 3000 − 1000 mm: 500 + 100 · 2.0 = 700 kg.
    EXPECT_FLOAT_EQ(d.kran.gesamtmasse, 700);
    EXPECT_EQ(d.kran.anzahlpunktmassen, 1);
    EXPECT_EQ(d.kran.anzahlvertMassen, 1);
    EXPECT_EQ(d.kran.ktname, "KT 300x200");
    EXPECT_EQ(d.kran.führung, 1);
    EXPECT_EQ(d.kran.anzahlkatzen, 2);
    EXPECT_EQ(d.kran.katzname[1], "EK 3.2t");
    // The same file gives the end-carriage choice (guide rollers: fall 1) and the trolleys.
    EXPECT_TRUE(d.kopfträger.ok);
    EXPECT_EQ(d.kopfträger.ktname, "KT 300x200");
    EXPECT_EQ(d.kopfträger.fall3, 1);
    EXPECT_EQ(d.kopfträger.radstand, 2500);
    EXPECT_EQ(d.katzen.anzahlkatzen, 2);
    EXPECT_EQ(d.katzen.katzname[0], "EK 5t");
    EXPECT_EQ(d.katzen.katzname[1], "EK 3.2t");
}

// A chapter takes the run's record when it was read for its project, trolley folder and
// crane type, even after the files changed; for anything else it reads the files itself.
TEST(Berichtsdateien, TheRunsRecordServesOnlyTheProjectItWasReadFor) {
    Berichtsprojekt b;
    const Berichtsdateien lauf = berichtsdateienlesen(b.p.pathakt, b.p.db, 0);
    fs::remove(b.p.pathakt / "Krandaten");
    fs::remove(b.p.pathakt / "Basisdaten");

    const Berichtsdateien übergeben = berichtsdateien(&lauf, b.p.pathakt, b.p.db, 0);
    EXPECT_TRUE(übergeben.kran.ok);
    EXPECT_FLOAT_EQ(übergeben.kran.gesamtmasse, 700);
    EXPECT_TRUE(übergeben.basisdatenlesung.ok());

    Datenbankpfade andere = b.p.db;
    andere.pathdbek = b.t / "anderswo";
    struct Fall {
        const Berichtsdateien* gelesen;
        fs::path projekt;
        const Datenbankpfade* db;
        int16_t krantyp;
    };
    for (const Fall& f :
         {Fall{nullptr, b.p.pathakt, &b.p.db, 0}, Fall{&lauf, b.p.pathakt, &b.p.db, 2},
          Fall{&lauf, b.p.pathakt, &andere, 0}, Fall{&lauf, b.t / "q", &b.p.db, 0}}) {
        const Berichtsdateien neu = berichtsdateien(f.gelesen, f.projekt, *f.db, f.krantyp);
        EXPECT_FALSE(neu.kran.ok) << f.projekt << " " << f.krantyp;
        EXPECT_EQ(neu.basisdatenlesung.stand, project::Dateilesung::Stand::fehlt);
        EXPECT_EQ(neu.katzen.anzahlkatzen, 0);
    }
}

}  // namespace
}  // namespace torvel::solo
