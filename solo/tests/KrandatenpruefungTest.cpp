#include <gtest/gtest.h>

#include "core/tests/TempDir.h"
#include "project/tests/Dateitext.h"
#include "solo/files/Datensatzkopien.h"
#include "solo/files/Krandatenpruefung.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using project::test::lies;
using project::test::schreibe;

fs::path seeddatenbank() { return fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK"; }

Kopftrordner kopftrordner(const fs::path& db) {
    return {db / "Kopftr", db / "HProfKopftr", db / "HKopftr"};
}

// Captions as the German language file sets them.
const Prüftexte texte{"Katztyp", "R1 =", "SR=", "Kopfträger", "Spiel =", "Puffer P", "P2 =", "R1="};

// A project of the crane type on the seed database.
struct Prüfprojekt {
    core::test::TempDir wurzel;
    Kranprojekt p;
    explicit Prüfprojekt(int16_t krantyp, const fs::path& db = seeddatenbank()) {
        p.pathakt = wurzel / "EPROJEKTE" / "sample";
        fs::create_directories(p.pathakt);
        p.pathdbek = db / "EKatze";
        p.pathdbwk = db / "WKatze";
        p.krantyp = core::einträgerkrantyp(krantyp);
    }
};

// An underslung-trolley crane complete on the seed records: R 2500 inside 1600..3200 of
// "KT 300x200", one "EK 5t" (rated load 5000).
Krandatenseite vollständig() {
    Krandatenseite s;
    s.Krandaten = {"2500", "90", "20", "", "500", "400", "0", ""};
    s.KranKatzCombo = {"EK 5t", "0", "0"};
    s.KopfträgerCombo = "KT 300x200";
    for (int r = 1; r <= 9; ++r) {
        s.Flexgrid[0].zelle[r][0] = "Mp" + std::to_string(r);
        s.Flexgrid[1].zelle[r][0] = "Mu" + std::to_string(r);
    }
    return s;
}

using Meldungen = std::vector<Krandatenmeldung>;

struct Fall {
    const char* name;
    int16_t krantyp;
    std::function<void(Krandatenseite&)> ändern;
    float spannweite, tragfähigkeit;
    bool ok;
    std::optional<bool> eintrag2;
    Meldungen meldungen;
    std::string kopfträgerdanach;
};

// R,min 1600 and R,max 3200 are lines 15 and 16 of "KT 300x200"; the capacity is compared
// with the weight of the rated loads: "EK 5t" 5000 x 9.81 / 1000 = 49.05 kN, with "EK 3.2t"
// (5000 + 3200) x 9.81 / 1000 = 80.442 kN.
TEST(Krandatenpruefung, CasesOnSeedRecords) {
    const std::vector<Fall> fälle = {
        {"complete", 0, [](Krandatenseite&) {}, 15000, 150, true, true, {}, "KT 300x200"},
        {"R below Rmin",
         0,
         [](Krandatenseite& s) { s.Krandaten[0] = "1500"; },
         15000,
         150,
         false,
         std::nullopt,
         {{15, "R: 1600 … 3200 mm (KT 300x200)"}},
         "KT 300x200"},
        // An emptied R is named missing only, not off the range.
        {"R emptied",
         0,
         [](Krandatenseite& s) { s.Krandaten[0] = ""; },
         15000,
         150,
         false,
         std::nullopt,
         {{15, "R"}},
         "KT 300x200"},
        {"R above Rmax",
         0,
         [](Krandatenseite& s) { s.Krandaten[0] = "3201"; },
         15000,
         150,
         false,
         std::nullopt,
         {{15, "R: 1600 … 3200 mm (KT 300x200)"}},
         "KT 300x200"},
        {"R at the range ends",
         0,
         [](Krandatenseite& s) { s.Krandaten[0] = "3200"; },
         15000,
         150,
         true,
         true,
         {},
         "KT 300x200"},
        {"capacity equal to the load",
         0,
         [](Krandatenseite&) {},
         15000,
         49.05f,
         true,
         true,
         {},
         "KT 300x200"},
        {"capacity below one load",
         0,
         [](Krandatenseite&) {},
         15000,
         49,
         true,
         true,
         {{28, ""}},
         "KT 300x200"},
        {"capacity well below one load",
         0,
         [](Krandatenseite&) {},
         15000,
         45,
         true,
         true,
         {{28, ""}},
         "KT 300x200"},
        {"capacity below two loads",
         0,
         [](Krandatenseite& s) { s.KranKatzCombo[2] = "EK 3.2t"; },
         15000,
         80.44f,
         true,
         true,
         {{29, ""}},
         "KT 300x200"},
        {"two loads within capacity",
         0,
         [](Krandatenseite& s) { s.KranKatzCombo[2] = "EK 3.2t"; },
         15000,
         80.442f,
         true,
         true,
         {},
         "KT 300x200"},
        {"overhangs reach the span",
         2,
         [](Krandatenseite& s) {
             s.Krandaten[1] = "6000";
             s.Krandaten[3] = "6000";
             s.KopfträgerCombo = "HK U 180";  // R,min 1200, R,max 2500
         },
         12000,
         150,
         false,
         std::nullopt,
         {{230, ""}},
         "HK U 180"},
        {"overhangs below the span",
         2,
         [](Krandatenseite& s) {
             s.Krandaten[1] = "6000";
             s.Krandaten[3] = "5999";
             s.KopfträgerCombo = "HK U 180";
         },
         12000,
         150,
         true,
         true,
         {},
         "HK U 180"},
        {"trolley named like the end carriage",
         0,
         [](Krandatenseite& s) { s.KranKatzCombo[1] = "KT 300x200"; },
         15000,
         150,
         false,
         std::nullopt,
         {{991, ""}},
         "KT 300x200"},
        {"point mass off the span",
         0,
         [](Krandatenseite& s) {
             s.Flexgrid[0].zelle[3] = {"Mp3", "Kabine", "500", "0", "15001", "0"};
         },
         15000,
         150,
         false,
         std::nullopt,
         {{14, "Mp3"}},
         "KT 300x200"},
        {"distributed mass below 0",
         0,
         [](Krandatenseite& s) {
             s.Flexgrid[1].zelle[2] = {"Mu2", "Steg", "100", "0", "-1", "3000", "0"};
         },
         15000,
         150,
         false,
         std::nullopt,
         {{14, "Mu2"}},
         "KT 300x200"},
        {"trolley without record",
         0,
         [](Krandatenseite& s) { s.KranKatzCombo[0] = "EK 7t"; },
         15000,
         150,
         true,
         false,
         {{220, "EK 7t"}},
         "KT 300x200"},
        {"end carriage without record",
         0,
         [](Krandatenseite& s) { s.KopfträgerCombo = "KT 999"; },
         15000,
         150,
         false,
         std::nullopt,
         {{994, "KT 999"}},
         "KT 999"},
        {"end carriage named by a path",
         0,
         [](Krandatenseite& s) { s.KopfträgerCombo = "../Kopftr/KT 300x200"; },
         15000,
         150,
         false,
         std::nullopt,
         {{994, "../Kopftr/KT 300x200"}},
         "../Kopftr/KT 300x200"},
        {"H-profile end carriage",
         0,
         [](Krandatenseite& s) {
             s.KopfträgerCombo = "HP HEB 300";  // R,min 1500, R,max 4000
             s.Krandaten[0] = "4001";
         },
         15000,
         150,
         false,
         std::nullopt,
         {{15, "R: 1500 … 4000 mm (HP HEB 300)"}},
         "HP HEB 300"},
        {"gaps",
         0,
         [](Krandatenseite& s) {
             s.Krandaten[0] = s.Krandaten[1] = s.Krandaten[2] = s.Krandaten[4] = s.Krandaten[5] =
                 "";
             s.KranKatzCombo[0] = "0";
             s.KopfträgerCombo = "0";
         },
         15000,
         150,
         false,
         std::nullopt,
         {{15, "R, Spiel, Puffer, P2, alfa, Katztyp, Kopfträge"}},
         "0"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Prüfprojekt projekt(f.krantyp);
        Krandatenseite s = vollständig();
        f.ändern(s);
        const Krandatenbefund b = krandatenprüfen(projekt.p, s, kopftrordner(seeddatenbank()),
                                                  texte, f.spannweite, f.tragfähigkeit);
        EXPECT_EQ(b.ok, f.ok);
        EXPECT_EQ(b.eintrag2, f.eintrag2);
        EXPECT_EQ(b.meldungen, f.meldungen);
        EXPECT_EQ(s.KopfträgerCombo, f.kopfträgerdanach);
    }
}

TEST(Krandatenpruefung, TidiesTrolleySlotsAndMassesAndNamesAZeroAsymmetry) {
    Prüfprojekt projekt(0);
    Krandatenseite s = vollständig();
    // T3 alone moves to T1 with its direction.
    s.KranKatzCombo = {"0", "", "EK 3.2t"};
    s.RichtungsOption0 = {true, false, true, false, false, true};
    s.Flexgrid[1].zelle[1] = {"Mu1", "Laufsteg", "100", "0", "4000", "1000", "0"};
    s.Flexgrid[0].zelle[4] = {"Mp4", "Kabine", "", "", "", ""};  // only the name: a gap
    s.AsymKt = true;
    projekt.p.KtAsymm = true;
    s.Krandaten[3] = "0";
    const Krandatenbefund b =
        krandatenprüfen(projekt.p, s, kopftrordner(seeddatenbank()), texte, 10000, 150);
    EXPECT_EQ(s.KranKatzCombo, (std::array<std::string, 3>{"EK 3.2t", "0", "0"}));
    EXPECT_FALSE(s.RichtungsOption0[0]);
    EXPECT_TRUE(s.RichtungsOption0[1]);
    EXPECT_EQ(s.Flexgrid[1].zelle[1][4], "1000");
    EXPECT_EQ(s.Flexgrid[1].zelle[1][5], "4000");
    // A zero asymmetry refuses the accept: its box is the one to mend, as it stands.
    EXPECT_TRUE(s.AsymKt);
    EXPECT_EQ(s.Krandaten[3], "0");
    EXPECT_FALSE(b.ok);
    EXPECT_EQ(b.meldungen, (Meldungen{{15, "R1 = 0, Mp4"}}));
    EXPECT_EQ(b.leeresfeld, 3);

    // B moves to T1, then C to T2.
    Krandatenseite t = vollständig();
    t.KranKatzCombo = {"0", "EK 5t", "EK 3.2t"};
    krandatenprüfen(projekt.p, t, kopftrordner(seeddatenbank()), texte, 10000, 150);
    EXPECT_EQ(t.KranKatzCombo, (std::array<std::string, 3>{"EK 5t", "EK 3.2t", "0"}));
}

// A refusal names what to mend: a mass cell off the span (grid, row, column 4 for Y and Y0,
// 5 for Y1), or S1 when the overhangs reach the span and no box is empty.
TEST(Krandatenpruefung, RefusalsNameTheCellOrBoxToMend) {
    struct Fall {
        const char* name;
        int16_t krantyp;
        std::function<void(Krandatenseite&)> ändern;
        int feld;
        Krandatenbefund::Zelle zelle;
    };
    const Fall fälle[] = {
        {"point mass beyond the span",
         0,
         [](Krandatenseite& s) {
             s.Flexgrid[0].zelle[3] = {"Mp3", "Kabine", "500", "0", "15001", "0"};
         },
         -1,
         {0, 3, 4}},
        {"distributed mass ending beyond the span",
         0,
         [](Krandatenseite& s) {
             s.Flexgrid[1].zelle[2] = {"Mu2", "Steg", "100", "0", "0", "15001", "0"};
         },
         -1,
         {1, 2, 5}},
        {"distributed mass starting below 0",
         0,
         [](Krandatenseite& s) {
             s.Flexgrid[1].zelle[2] = {"Mu2", "Steg", "100", "0", "-1", "3000", "0"};
         },
         -1,
         {1, 2, 4}},
        {"overhangs reach the span",
         2,
         [](Krandatenseite& s) {
             s.Krandaten[1] = "6000";
             s.Krandaten[3] = "9000";
             s.KopfträgerCombo = "HK U 180";
         },
         1,
         {-1, 0, 0}},
        {"overhangs reach the span, P2 empty",
         2,
         [](Krandatenseite& s) {
             s.Krandaten[1] = "6000";
             s.Krandaten[3] = "9000";
             s.Krandaten[5] = "";
             s.KopfträgerCombo = "HK U 180";
         },
         5,
         {-1, 0, 0}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Prüfprojekt projekt(f.krantyp);
        Krandatenseite s = vollständig();
        f.ändern(s);
        const Krandatenbefund b =
            krandatenprüfen(projekt.p, s, kopftrordner(seeddatenbank()), texte, 15000, 150);
        EXPECT_FALSE(b.ok);
        EXPECT_EQ(b.eintrag2, std::nullopt);
        EXPECT_EQ(b.leeresfeld, f.feld);
        EXPECT_EQ(b.fehlerzelle.gitter, f.zelle.gitter);
        EXPECT_EQ(b.fehlerzelle.zeile, f.zelle.zeile);
        EXPECT_EQ(b.fehlerzelle.spalte, f.zelle.spalte);
    }
}

TEST(Krandatenpruefung, AngleTrolleyCraneNeedsSrBelowTheWheelBase) {
    Prüfprojekt projekt(1);
    Krandatenseite s = vollständig();
    s.KranKatzCombo[0] = "WK 5t";
    s.Krandaten[1] = "2500";  // SR equal to R
    s.Krandaten[3] = "800";   // H
    const Krandatenbefund b =
        krandatenprüfen(projekt.p, s, kopftrordner(seeddatenbank()), texte, 15000, 150);
    EXPECT_EQ(b.meldungen, (Meldungen{{15, "R<=SR"}}));
    EXPECT_EQ(s.Krandaten[1], "2500");
    EXPECT_EQ(b.leeresfeld, 1);
    EXPECT_FALSE(b.ok);
    EXPECT_EQ(b.eintrag2, std::nullopt);

    // R emptied: named missing only; SR and the end carriage stay.
    Krandatenseite leer = vollständig();
    leer.KranKatzCombo[0] = "WK 5t";
    leer.Krandaten[0] = "";
    leer.Krandaten[1] = "2000";
    leer.Krandaten[3] = "800";
    const Krandatenbefund c =
        krandatenprüfen(projekt.p, leer, kopftrordner(seeddatenbank()), texte, 15000, 150);
    EXPECT_EQ(c.meldungen, (Meldungen{{15, "R"}}));
    EXPECT_EQ(leer.Krandaten[1], "2000");
    EXPECT_EQ(leer.KopfträgerCombo, "KT 300x200");
    EXPECT_EQ(c.leeresfeld, 0);
}

// Missing values refuse the accept; the first box named gets the focus.
TEST(Krandatenpruefung, TheFirstEmptyBoxNamedIsTheOneToFocus) {
    Prüfprojekt projekt(0);
    Krandatenseite s = vollständig();
    s.Krandaten[4] = s.Krandaten[2] = "";
    const Krandatenbefund b =
        krandatenprüfen(projekt.p, s, kopftrordner(seeddatenbank()), texte, 15000, 150);
    EXPECT_FALSE(b.ok);
    EXPECT_EQ(b.eintrag2, std::nullopt);
    EXPECT_EQ(b.meldungen, (Meldungen{{15, "Spiel, Puffer"}}));
    EXPECT_EQ(b.leeresfeld, 2);
}

// ------------------------------------------------------------------------------- copies

// Where the alignment stopped (aktualisiert: it went through).
project::Abgleich stand(const std::optional<project::Abgleichbericht>& bericht) {
    EXPECT_TRUE(bericht);
    return bericht ? bericht->ende.stand : project::Abgleich::fehler;
}
using project::Abgleich;

struct Kopierprojekt {
    core::test::TempDir wurzel;
    fs::path db = wurzel / "DATENBANK";
    Prüfprojekt projekt{0, db};
    Kopftrordner ordner = kopftrordner(db);
    Kopierprojekt() { fs::copy(seeddatenbank(), db, fs::copy_options::recursive); }
    // Krandaten naming the end carriage and trolleys T1 and T3.
    void krandaten(const std::string& kt, const std::string& t1, const std::string& t3) {
        Krandatenseite s = vollständig();
        s.KopfträgerCombo = kt;
        s.KranKatzCombo = {t1, "0", t3};
        projekt.p.bearbeiter = "Meier";
        ASSERT_TRUE(krandatenspeichern(projekt.p, s, "18.12.2026"));
    }
    fs::path akt() const { return projekt.p.pathakt; }
};

TEST(Datensatzkopien, DatabaseRecordsAreCopiedIntoTheProject) {
    Kopierprojekt k;
    k.krandaten("KT 300x200", "EK 5t", "EK 3.2t");
    EXPECT_FALSE(kopieredbdateien(k.projekt.p, k.ordner, false));
    EXPECT_FALSE(fs::exists(k.akt() / "KT 300x200"));

    schreibe(k.akt() / "EK 5t", "alt");
    EXPECT_EQ(stand(kopieredbdateien(k.projekt.p, k.ordner, true)), Abgleich::aktualisiert);
    for (const char* name : {"KT 300x200", "EK 5t", "EK 3.2t"})
        EXPECT_EQ(lies(k.akt() / name),
                  lies(seeddatenbank() / (name[0] == 'K' ? "Kopftr" : "EKatze") / name))
            << name;
}

TEST(Datensatzkopien, ProjectCopyReturnsToTheFolderOfItsKind) {
    Kopierprojekt k;
    k.krandaten("HP HEB 300", "EK 5t", "0");
    ASSERT_EQ(stand(kopieredbdateien(k.projekt.p, k.ordner, true)), Abgleich::aktualisiert);
    fs::remove(k.db / "HProfKopftr" / "HP HEB 300");
    fs::remove(k.db / "EKatze" / "EK 5t");
    EXPECT_EQ(stand(kopieredbdateien(k.projekt.p, k.ordner, true)), Abgleich::aktualisiert);
    EXPECT_EQ(lies(k.db / "HProfKopftr" / "HP HEB 300"),
              lies(seeddatenbank() / "HProfKopftr" / "HP HEB 300"));
    EXPECT_FALSE(fs::exists(k.db / "Kopftr" / "HP HEB 300"));
    EXPECT_EQ(lies(k.db / "EKatze" / "EK 5t"), lies(seeddatenbank() / "EKatze" / "EK 5t"));

    // A copy of another kind has no folder to go back to.
    k.krandaten("KT X", "EK 5t", "0");
    schreibe(k.akt() / "KT X", "Torvel\r\n18.12.2026\r\n7\r\n");
    const auto bericht = kopieredbdateien(k.projekt.p, k.ordner, true);
    ASSERT_TRUE(bericht);
    EXPECT_EQ(bericht->unlesbar, std::vector<fs::path>{k.akt() / "KT X"});
    EXPECT_FALSE(fs::exists(k.db / "Kopftr" / "KT X"));
}

TEST(Datensatzkopien, RecordInNeitherPlaceOrNamedByAPathIsMissing) {
    for (const auto& [kt, t1] :
         std::vector<std::pair<std::string, std::string>>{{"KT 999", "EK 5t"},
                                                          {"KT 300x200", "EK 7t"},
                                                          {"../Kopftr/KT 300x200", "EK 5t"},
                                                          {"KT 300x200", "../EKatze/EK 5t"}}) {
        SCOPED_TRACE(kt + " " + t1);
        Kopierprojekt k;
        k.krandaten(kt, t1, "0");
        EXPECT_EQ(stand(kopieredbdateien(k.projekt.p, k.ordner, true)), Abgleich::fehlt);
        EXPECT_FALSE(fs::exists(k.wurzel / "EPROJEKTE" / "KT 300x200"));
    }
}

TEST(Datensatzkopien, CraneDataWithoutAnEndCarriageCopyTheTrolleys) {
    Kopierprojekt k;
    k.krandaten("0", "EK 5t", "0");
    EXPECT_EQ(stand(kopieredbdateien(k.projekt.p, k.ordner, true)), Abgleich::aktualisiert);
    EXPECT_EQ(lies(k.akt() / "EK 5t"), lies(seeddatenbank() / "EKatze" / "EK 5t"));
    fs::remove(k.akt() / "Krandaten");
    EXPECT_EQ(stand(kopieredbdateien(k.projekt.p, k.ordner, true)), Abgleich::aktualisiert);
}

TEST(Datensatzkopien, ConnectionTypeOfAnEndCarriage) {
    core::test::TempDir db;
    const Kopftrordner ordner = kopftrordner(db.path());
    fs::create_directories(ordner.pathdbkt);
    fs::create_directories(ordner.pathdbHprofKt);
    const std::string kasten = lies(seeddatenbank() / "Kopftr" / "KT 300x200");
    // Lines 17 and 18 of a box record: the flags A and B.
    const auto mitFlags = [&](const char* a, const char* b) {
        std::string t = kasten;
        const std::size_t p17 = t.find("#TRUE#\r\n#FALSE#\r\n");
        return t.replace(p17, 16, std::string(a) + "\r\n" + b + "\r\n");
    };
    schreibe(ordner.pathdbkt / "A", mitFlags("#TRUE#", "#FALSE#"));
    schreibe(ordner.pathdbkt / "AB", mitFlags("#TRUE#", "#TRUE#"));
    schreibe(ordner.pathdbkt / "C", mitFlags("#FALSE#", "#FALSE#"));
    fs::copy_file(seeddatenbank() / "HProfKopftr" / "HP HEB 300", ordner.pathdbHprofKt / "H");
    // A name in both folders is a box end carriage.
    fs::copy_file(ordner.pathdbkt / "C", ordner.pathdbHprofKt / "C");
    struct Erwartung {
        const char* name;
        int16_t anschluss, kttyp;
    };
    for (const Erwartung& e : {Erwartung{"A", 0, 0}, {"AB", 1, 0}, {"C", 2, 0}, {"H", 1, 3}}) {
        const auto a = sucheKtAtyp(ordner, e.name);
        ASSERT_TRUE(a) << e.name;
        EXPECT_EQ(a->anschluss, e.anschluss) << e.name;
        EXPECT_EQ(a->kttyp, e.kttyp) << e.name;
    }
    EXPECT_FALSE(sucheKtAtyp(ordner, "fehlt"));
    EXPECT_FALSE(sucheKtAtyp(ordner, "../Kopftr/A"));
    schreibe(ordner.pathdbkt / "kurz", "Torvel\r\n18.12.2026\r\n1\r\n120\r\n");
    EXPECT_FALSE(sucheKtAtyp(ordner, "kurz"));
}

}  // namespace
}  // namespace torvel::solo
