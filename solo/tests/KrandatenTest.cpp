#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "core/tests/Dateigrenze.h"
#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"
#include "database/Verwendung.h"
#include "project/files/Massenloeschen.h"
#include "project/tests/Dateitext.h"
#include "solo/files/Krandaten.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using project::test::lies;
using project::test::schreibe;

std::string zeilen(std::initializer_list<std::string> werte) {
    std::string text;
    for (const std::string& w : werte) text += w + "\r\n";
    return text;
}

void zeile(Massengrid& g, int j, std::vector<std::string> zellen) {
    for (std::size_t c = 0; c < zellen.size(); ++c) g.zelle[j][c + 1] = zellen[c];
}

// A single-girder project below EPROJEKTE with its trolley and end-carriage folders.
struct Projekt {
    core::test::TempDir wurzel;
    Kranprojekt p;
    explicit Projekt(int16_t krantyp = 1) {
        p.pathakt = wurzel / "EPROJEKTE" / "Winkel";
        p.pathdbek = wurzel / "EKatze";
        p.pathdbwk = wurzel / "WKatze";
        for (const fs::path& ordner : {p.pathakt, p.pathdbek, p.pathdbwk})
            fs::create_directories(ordner);
        p.krantyp = core::einträgerkrantyp(krantyp);
        p.bearbeiter = "Meier, Anna";
    }
    fs::path datei() const { return p.pathakt / "Krandaten"; }
    // The records of the two trolleys the example names.
    void katzensätze(const fs::path& ordner) const {
        for (const char* name : {"WK 5t", "WK 3t"}) schreibe(ordner / name, "x");
    }
};

// Crane type 1 with two trolleys around an empty slot, masses in rows 2 and 5 of the point
// masses and one distributed mass, guide rollers 1.
Krandatenseite beispielseite() {
    Krandatenseite s;
    s.Krandaten = {"4500", "1200,5", "20", "1800", "150.7", "200", "15,5", "99"};
    s.KranKatzCombo = {"WK 5t", "", "WK 3t"};
    s.RichtungsOption0 = {false, true, false, false, true, false};
    zeile(s.Flexgrid[0], 2, {"Kabine", "500", "0", "2000", "0"});
    zeile(s.Flexgrid[0], 5, {"Motor, links", "250", "", "4000,5", ""});
    zeile(s.Flexgrid[1], 1, {"Laufsteg", "100", "0", "1000", "3000", ""});
    s.KopfträgerCombo = "WKT 300";
    s.Führungsoption = {false, true, false};
    s.Frame_Krandaten = true;
    return s;
}

// clang-format off
const std::string katzenzeilen = zeilen({
    "\"WK 5t\"", "#FALSE#", "#TRUE#", "\"0\"", "#FALSE#", "#FALSE#", "\"WK 3t\"", "#TRUE#", "#FALSE#"});
const std::string kopfträgerzeilen = zeilen({"\"WKT 300\"", "#FALSE#", "#TRUE#", "#FALSE#"});
const std::string beispieldatei =
    zeilen({"Meier?? Anna", "17.12.2026", "4500", "1200.5", "20"}) + katzenzeilen +
    zeilen({" 2 ", "\"Kabine\"", "500", "0", "2000", "0",
            "\"Motor, links\"", "250", "", "4000.5", "",
            " 1 ", "\"Laufsteg\"", "100", "0", "1000", "3000", ""}) +
    kopfträgerzeilen + zeilen({"1800", "150.200", "15.5", "0"});
// clang-format on

TEST(Krandaten, PageIsWrittenByteExactAndReadBackCompacted) {
    Projekt pr;
    Krandatenseite s = beispielseite();
    pr.p.change = true;
    ASSERT_TRUE(krandatenspeichern(pr.p, s, "17.12.2026"));
    EXPECT_EQ(lies(pr.datei()), beispieldatei);
    // The controls show what was stored; the page is left.
    EXPECT_EQ(s.KranKatzCombo[1], "0");
    EXPECT_EQ(s.Krandaten[4], "150");
    EXPECT_EQ(s.Datum, "17.12.2026");
    EXPECT_FALSE(s.Frame_Krandaten);
    EXPECT_FALSE(pr.p.change);

    Krandatenseite l;
    int klicks = 0;
    pr.p.change = true;
    krandatenset(pr.p, l, [&] {
        EXPECT_TRUE(pr.p.noentry);
        EXPECT_EQ(l.KopfträgerCombo, "WKT 300");
        ++klicks;
    });
    EXPECT_EQ(klicks, 1);
    EXPECT_FALSE(pr.p.noentry);
    EXPECT_FALSE(pr.p.change);
    EXPECT_EQ(l.namebearbeiter, "Meier, Anna");
    EXPECT_EQ(l.Datum, "17.12.2026");
    EXPECT_EQ(l.Krandaten, (std::array<std::string, 8>{"4500", "1200.5", "20", "1800", "150", "200",
                                                       "15.5", ""}));
    EXPECT_EQ(l.KranKatzCombo, (std::array<std::string, 3>{"WK 5t", "0", "WK 3t"}));
    EXPECT_EQ(l.RichtungsOption0, s.RichtungsOption0);
    using Zeile = std::vector<std::string>;
    EXPECT_EQ(l.Flexgrid[0].zelle[1], (Zeile{"", "Kabine", "500", "0", "2000", "0"}));
    EXPECT_EQ(l.Flexgrid[0].zelle[2], (Zeile{"", "Motor, links", "250", "", "4000.5", ""}));
    EXPECT_FALSE(l.Flexgrid[0].zeilebelegt(3));
    EXPECT_FALSE(l.Flexgrid[0].zeilebelegt(5));
    EXPECT_EQ(l.Flexgrid[1].zelle[1], (Zeile{"", "Laufsteg", "100", "0", "1000", "3000", ""}));
    EXPECT_EQ(l.Führungsoption, s.Führungsoption);
    EXPECT_FALSE(l.AsymKt);
    EXPECT_FALSE(pr.p.KtAsymm);
}

TEST(Krandaten, TheDatabaseEditorFindsTheNamedRecordsInUse) {
    Projekt pr;
    Krandatenseite s = beispielseite();
    ASSERT_TRUE(krandatenspeichern(pr.p, s, "17.12.2026"));
    schreibe(pr.p.pathakt / "Basisdaten",
             zeilen({"\"x\"", "\"y\"", "#FALSE#", "#TRUE#", "#FALSE#"}));
    const fs::path eprojekte = pr.wurzel / "EPROJEKTE";
    const auto suchen = database::katzensuchen("WKatze", eprojekte, pr.wurzel / "ZPROJEKTE");
    ASSERT_EQ(suchen.size(), 1u);
    EXPECT_EQ(database::verwendendesProjekt(suchen[0], "WK 3t"), "Winkel");
    const database::Verwendungssuche kt{
        eprojekte, database::Kranfamilie::einträger, database::Namensstelle::kopfträger, {}};
    EXPECT_EQ(database::verwendendesProjekt(kt, "WKT 300"), "Winkel");
}

// The values of an asymmetric end carriage and the dimension that shares its line.
TEST(Krandaten, AsymmetricEndCarriageByCraneType) {
    struct Fall {
        int16_t krantyp;
        std::string wert3, wert7;
        bool wert7sichtbar;
        std::string zeile3, letzte;      // lines written
        bool AsymKt, KtAsymm;            // read back
        std::string gelesen3, gelesen7;  // inputs 3 and 7 read back
    };
    const Fall fälle[] = {
        {2, "300", "120", true, "300", "120", true, true, "300", "120"},
        {2, "300", "120", false, "300", "0", false, false, "300", ""},
        {2, "300", "", true, "300", "0", false, false, "300", ""},
        {0, "350", "", false, "350", "0", true, false, "350", ""},
        {0, "0", "", false, "0", "0", false, false, "", ""},
        {0, "", "", false, "", "0", false, false, "", ""},
        {1, "1800", "55", true, "1800", "0", false, false, "1800", ""},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::to_string(f.krantyp) + " " + f.wert3 + " " + f.wert7);
        Projekt pr(f.krantyp);
        Krandatenseite s = beispielseite();
        s.Krandaten[3] = f.wert3;
        s.Krandaten[7] = f.wert7;
        s.Krandaten7sichtbar = f.wert7sichtbar;
        ASSERT_TRUE(krandatenspeichern(pr.p, s, "1.1.2027"));
        const std::string text = lies(pr.datei());
        const std::string schluss = zeilen({f.zeile3, "150.200", "15.5", f.letzte});
        EXPECT_EQ(text.substr(text.size() - schluss.size()), schluss);

        Krandatenseite l;
        krandatenset(pr.p, l);
        EXPECT_EQ(l.AsymKt, f.AsymKt);
        EXPECT_EQ(pr.p.KtAsymm, f.KtAsymm);
        EXPECT_EQ(l.Krandaten[3], f.gelesen3);
        EXPECT_EQ(l.Krandaten[7], f.gelesen7);
    }
}

TEST(Krandaten, BufferInputsAreCutAndJoinedByAPoint) {
    struct Fall {
        std::string p, p2, zeile, angezeigt;
    };
    const Fall geschrieben[] = {
        {"150.7", "200", "150.200", "150"},
        {"150,7", "200", "150.200", "150"},  // "," would end the field on reading
        {"", "", ".", ""},
        {"80", "90.5", "80.90", "80"},
    };
    for (const Fall& f : geschrieben) {
        Projekt pr;
        Krandatenseite s = beispielseite();
        s.Krandaten[4] = f.p;
        s.Krandaten[5] = f.p2;
        ASSERT_TRUE(krandatenspeichern(pr.p, s, "1.1.2027"));
        EXPECT_EQ(s.Krandaten[4], f.angezeigt);
        const std::string text = lies(pr.datei());
        EXPECT_NE(text.find("\r\n" + f.zeile + "\r\n15.5\r\n"), std::string::npos) << f.zeile;
    }
    struct Lesung {
        std::string zeile, p, p2;
    };
    const Lesung gelesen[] = {
        {"150.200", "150", "200"}, {"300", "300", "300"}, {".", "", ""}, {"1.2.3", "1", "2.3"}};
    for (const Lesung& f : gelesen) {
        Projekt pr;
        std::string text = beispieldatei;
        text.replace(text.find("150.200"), 7, f.zeile);
        schreibe(pr.datei(), text);
        Krandatenseite l;
        krandatenset(pr.p, l);
        EXPECT_EQ(l.Krandaten[4], f.p) << f.zeile;
        EXPECT_EQ(l.Krandaten[5], f.p2) << f.zeile;
        EXPECT_EQ(l.Krandaten[6], "15.5");
    }
}

TEST(Krandaten, ClearingKeepsTheEndCarriageValues) {
    Projekt pr;
    Krandatenseite s = beispielseite();
    s.AsymKt = true;
    pr.p.change = true;
    krandatenleeren(pr.p, s);
    EXPECT_EQ(s.Krandaten,
              (std::array<std::string, 8>{"", "", "", "1800", "150.7", "200", "15,5", "99"}));
    EXPECT_TRUE(s.AsymKt);
    EXPECT_EQ(s.KranKatzCombo, (std::array<std::string, 3>{"0", "0", "0"}));
    EXPECT_EQ(s.RichtungsOption0, (std::array<bool, 6>{true, false, true, false, true, false}));
    for (const Massengrid& g : s.Flexgrid)
        for (int j = 1; j <= 9; ++j) EXPECT_FALSE(g.zeilebelegt(j));
    EXPECT_EQ(s.KopfträgerCombo, "0");
    EXPECT_EQ(s.Führungsoption, (std::array<bool, 3>{true, false, false}));
    EXPECT_FALSE(s.Frame_Krandaten);
    EXPECT_FALSE(pr.p.change);
}

TEST(Krandaten, TrolleyReaderClosesUpNamedSlotsAndKeepsMinusY) {
    Projekt pr;
    EXPECT_EQ(suchekatze(pr.p.pathakt).anzahlkatzen, 0);
    // Slots "WK 5t" (- Y), "0", "WK 3t": every reader that takes the first anzahlkatzen
    // entries gets both trolleys.
    schreibe(pr.datei(), beispieldatei);
    const project::Katzenwahl k = suchekatze(pr.p.pathakt);
    EXPECT_EQ(k.anzahlkatzen, 2);
    EXPECT_EQ(k.katzname[0], "WK 5t");
    EXPECT_EQ(k.katzname[1], "WK 3t");
    EXPECT_EQ(k.katzname[2], "0");
    EXPECT_EQ(k.Richtung[0], 1);
    EXPECT_EQ(k.Richtung[1], 0);
    EXPECT_EQ(k.Richtung[2], 0);
}

TEST(Krandaten, EndCarriageReaderByNameAndGuide) {
    struct Fall {
        std::string kopfträger;
        bool spurkränze;
        bool ok;
        int16_t fall3;
    };
    const Fall fälle[] = {
        {"WKT 300", false, true, 1},
        {"WKT 300", true, true, 0},
        {"0", false, false, 0},
        {"", false, false, 0},  // stored as "0"
    };
    for (const Fall& f : fälle) {
        Projekt pr;
        Krandatenseite s = beispielseite();
        s.KopfträgerCombo = f.kopfträger;
        s.Führungsoption = {f.spurkränze, !f.spurkränze, false};
        ASSERT_TRUE(krandatenspeichern(pr.p, s, "1.1.2027"));
        const Kopfträgerwahl w = suchektname(pr.p.pathakt);
        EXPECT_EQ(w.ok, f.ok) << f.kopfträger;
        EXPECT_EQ(w.fall3, f.fall3) << f.kopfträger;
        EXPECT_EQ(w.ktname, f.kopfträger.empty() ? "0" : f.kopfträger);
        EXPECT_EQ(w.radstand, 4500.0f);  // also without an end carriage
    }
    Projekt ohne;
    const Kopfträgerwahl w = suchektname(ohne.p.pathakt);
    EXPECT_FALSE(w.ok);
    EXPECT_EQ(w.radstand, 0.0f);
}

Kranstatik voreingestellt() {
    Kranstatik w;
    w.katzrichtung = {7, 7, 7};
    w.gesamtmasse = 1000;
    w.führung = 9;
    return w;
}

TEST(Krandaten, FullReaderSumsTheMassesAndChecksTheTrolleyRecords) {
    Projekt pr;
    schreibe(pr.datei(), beispieldatei);
    pr.katzensätze(pr.p.pathdbwk);
    Kranstatik w = voreingestellt();
    kranlesenstatikET(pr.p, w);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.radstand, 4500.0f);
    EXPECT_EQ(w.kragarm1, 1200);  // 1200.5 rounds half to even
    EXPECT_EQ(w.spurspiel, 20.0f);
    EXPECT_EQ(w.anzahlkatzen, 2);
    // The named trolleys close up; the slot left over has no direction and keeps its code.
    EXPECT_EQ(w.katzname, (std::array<std::string, 3>{"WK 5t", "WK 3t", "0"}));
    EXPECT_EQ(w.katzrichtung, (std::array<int16_t, 3>{2, 1, 7}));
    ASSERT_EQ(w.anzahlpunktmassen, 2);
    EXPECT_EQ(w.punktmassen[1], (std::array<float, 4>{250, 0, 4000.5f, 0}));
    ASSERT_EQ(w.anzahlvertMassen, 1);
    EXPECT_EQ(w.vertMassen[0], (std::array<float, 5>{100, 0, 1000, 3000, 0}));
    // 1000 before + 500 + 250 + (3000 - 1000) * 100 / 1000
    EXPECT_EQ(w.gesamtmasse, 1950.0f);
    EXPECT_EQ(w.ktname, "WKT 300");
    EXPECT_EQ(w.führung, 1);
    EXPECT_EQ(w.kragarm2, 1800);
    EXPECT_EQ(w.pufferstop, "150.200");
    EXPECT_EQ(w.Hkorrwert, 15.5f);
    EXPECT_EQ(w.Asymwert, 0.0f);

    // Crane types 0 and 2 take their trolleys from the other folder; type 0 has no overhang.
    struct Fall {
        int16_t krantyp;
        bool satzda;
        bool ok;
        int16_t kragarm1;
    };
    for (const Fall& f : {Fall{0, true, true, 0}, Fall{2, true, true, 1200},
                          Fall{2, false, false, 1200}, Fall{1, false, false, 1200}}) {
        Projekt q(f.krantyp);
        schreibe(q.datei(), beispieldatei);
        // Without the record in the type's folder, the other folder holds it.
        q.katzensätze((f.krantyp == 1) == f.satzda ? q.p.pathdbwk : q.p.pathdbek);
        Kranstatik v = voreingestellt();
        kranlesenstatikET(q.p, v);
        EXPECT_EQ(v.ok, f.ok) << f.krantyp;
        EXPECT_EQ(v.kragarm1, f.kragarm1) << f.krantyp;
        EXPECT_EQ(v.radstand, 4500.0f);
        // A missing record stops at its slot.
        EXPECT_EQ(v.anzahlkatzen, f.ok ? 2 : 1);
        if (!f.ok) {
            EXPECT_EQ(v.gesamtmasse, 1000.0f);
        }
    }

    Projekt ohne;
    Kranstatik v = voreingestellt();
    v.kragarm1 = 5;
    kranlesenstatikET(ohne.p, v);
    EXPECT_FALSE(v.ok);
    EXPECT_EQ(v.kragarm1, 0);
}

TEST(Krandaten, MassRewriteOfTheSingleGirderLayout) {
    Projekt pr;
    schreibe(pr.datei(), beispieldatei);
    ASSERT_TRUE(project::massenlöschen(pr.datei(), krandatenblöcke));
    EXPECT_EQ(lies(pr.datei()),
              zeilen({"\"Meier?? Anna\"", "\"17.12.2026\"", "4500", "1200.5", "20"}) +
                  katzenzeilen + zeilen({"0", "0"}) + kopfträgerzeilen +
                  zeilen({"1800", "\"150.200\"", "15.5", "0"}));
    pr.katzensätze(pr.p.pathdbwk);
    Kranstatik w = voreingestellt();
    kranlesenstatikET(pr.p, w);
    EXPECT_TRUE(w.ok);
    EXPECT_EQ(w.gesamtmasse, 1000.0f);
    EXPECT_EQ(w.anzahlpunktmassen, 0);
    EXPECT_EQ(w.pufferstop, "150.200");
    Krandatenseite l;
    krandatenset(pr.p, l);
    EXPECT_EQ(l.Krandaten[4], "150");
    EXPECT_EQ(l.Krandaten[5], "200");
    EXPECT_EQ(l.KopfträgerCombo, "WKT 300");
}

TEST(Krandaten, ShortFileKeepsWhatWasReadAndTheRestOfThePage) {
    const std::string gut = beispieldatei;
    std::vector<std::size_t> enden;  // end of each line
    for (std::size_t i = gut.find("\r\n"); i != std::string::npos; i = gut.find("\r\n", i + 2))
        enden.push_back(i + 2);
    for (std::size_t n = 0; n < enden.size(); ++n) {
        SCOPED_TRACE(n);
        Projekt pr;
        schreibe(pr.datei(), gut.substr(0, n == 0 ? 0 : enden[n - 1]));
        pr.katzensätze(pr.p.pathdbwk);
        Krandatenseite l;
        l.Krandaten.fill("alt");
        l.KopfträgerCombo = "alt";
        pr.p.change = true;
        krandatenset(pr.p, l);
        EXPECT_FALSE(pr.p.change);
        EXPECT_FALSE(pr.p.noentry);
        EXPECT_EQ(l.Krandaten[0], n >= 3 ? "4500" : "alt");
        EXPECT_EQ(l.KopfträgerCombo, n >= 33 ? "WKT 300" : "alt");
        EXPECT_EQ(l.Krandaten[7], "alt");  // the last line "0" leaves it

        Kranstatik w = voreingestellt();
        kranlesenstatikET(pr.p, w);
        EXPECT_FALSE(w.ok);
        EXPECT_EQ(suchekatze(pr.p.pathakt).anzahlkatzen, n >= 14 ? 2 : n >= 8 ? 1 : 0);
        EXPECT_EQ(suchektname(pr.p.pathakt).ok, n >= 34);
    }
}

TEST(Krandaten, DamagedFilesGiveADefinedResult) {
    struct Fall {
        std::string alt, neu;
        bool ktlesbar;  // the end-carriage reader skips the trolley slots as texts
    };
    // A count that is no count, a flag that is no flag, more rows than the grid holds.
    std::string zwölf = " 12 \r\n";
    for (int j = 0; j < 12; ++j) zwölf += "\"M\"\r\n1\r\n2\r\n3\r\n4\r\n";
    const Fall fälle[] = {{" 2 \r\n", "zwei\r\n", false},
                          {"\"WK 5t\"\r\n#FALSE#", "\"WK 5t\"\r\nvielleicht", true},
                          {" 1 \r\n\"Laufsteg\"", " -1 \r\n\"Laufsteg\"", false}};
    for (const Fall& f : fälle) {
        Projekt pr;
        std::string text = beispieldatei;
        text.replace(text.find(f.alt), f.alt.size(), f.neu);
        schreibe(pr.datei(), text);
        Krandatenseite l;
        l.KopfträgerCombo = "alt";
        krandatenset(pr.p, l);
        EXPECT_EQ(l.Krandaten[0], "4500");
        EXPECT_EQ(l.KopfträgerCombo, "alt") << f.neu;
        Kranstatik w = voreingestellt();
        kranlesenstatikET(pr.p, w);
        EXPECT_FALSE(w.ok);
        EXPECT_EQ(suchektname(pr.p.pathakt).ok, f.ktlesbar);
        EXPECT_EQ(lies(pr.datei()), text);
    }
    {
        Projekt pr;
        std::string text = beispieldatei;
        const std::size_t von = text.find(" 2 \r\n"), bis = text.find(" 1 \r\n\"Laufsteg\"");
        text.replace(von, bis - von, zwölf);
        schreibe(pr.datei(), text);
        Krandatenseite l;
        l.KopfträgerCombo = "alt";
        krandatenset(pr.p, l);
        EXPECT_EQ(l.Flexgrid[0].zelle[9][1], "M");
        EXPECT_EQ(l.KopfträgerCombo, "alt");
        pr.katzensätze(pr.p.pathdbwk);
        Kranstatik w = voreingestellt();
        kranlesenstatikET(pr.p, w);
        EXPECT_TRUE(w.ok);  // the file itself is sound
        EXPECT_EQ(w.gesamtmasse, 1000 + 12 * 1 + 200.0f);
    }
    core::test::Mutator m(32);
    Projekt pr;
    for (int i = 0; i < 300; ++i) {
        const std::string schaden = m.mutate(beispieldatei);
        schreibe(pr.datei(), schaden);
        Krandatenseite l;
        krandatenset(pr.p, l);
        EXPECT_FALSE(pr.p.noentry);
        EXPECT_LE(suchekatze(pr.p.pathakt).anzahlkatzen, 3);
        suchektname(pr.p.pathakt);
        Kranstatik w = voreingestellt();
        kranlesenstatikET(pr.p, w);
        EXPECT_TRUE(std::isfinite(w.gesamtmasse));
        EXPECT_EQ(lies(pr.datei()), schaden);
    }
}

TEST(Krandaten, AFailedWriteKeepsTheOldFileAndThePage) {
    Projekt pr;
    schreibe(pr.datei(), beispieldatei);
    Krandatenseite s = beispielseite();
    s.Krandaten[0] = "6000";
    pr.p.change = true;
    {
        const core::test::Dateigrenze grenze(16);
        EXPECT_FALSE(krandatenspeichern(pr.p, s, "2.1.2027"));
    }
    EXPECT_EQ(lies(pr.datei()), beispieldatei);
    EXPECT_TRUE(pr.p.change);
    EXPECT_TRUE(s.Frame_Krandaten);
    EXPECT_EQ(s.Krandaten[0], "6000");
    EXPECT_EQ(std::distance(fs::directory_iterator(pr.p.pathakt), fs::directory_iterator()), 1);
    // A folder in the file's place is not replaced either.
    fs::remove(pr.datei());
    fs::create_directory(pr.datei());
    EXPECT_FALSE(krandatenspeichern(pr.p, s, "2.1.2027"));
    EXPECT_TRUE(fs::is_directory(pr.datei()));
}

}  // namespace
}  // namespace torvel::solo
