#include <gtest/gtest.h>

#include <filesystem>
#include <span>

#include "core/tests/TempDir.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "project/compute/Kopftraegertransport.h"
#include "project/compute/Statikeingaben.h"
#include "project/files/Anschlussdatei.h"
#include "project/files/Basisdatei.h"
#include "project/files/Girderpfad.h"
#include "project/files/Kopftraegerleser.h"
#include "project/report/Deckblatt.h"
#include "project/tests/Dateitext.h"
#include "solo/compute/traeger/Traeger.h"
#include "solo/files/Antriebsdaten.h"
#include "solo/files/Berichtsdateien.h"
#include "solo/files/Datensatzkopien.h"
#include "solo/files/Girder.h"
#include "solo/files/Katzhoehe.h"
#include "solo/files/Laufkatzen.h"
#include "solo/files/Nahtauswahl.h"
#include "solo/files/Raddaten.h"
#include "solo/pages/Querschnittlesen.h"
#include "solo/report/kapitel/Anschlussausgabe.h"
#include "solo/report/kapitel/Funktionalitaet.h"
#include "solo/report/kapitel/Transportgewichte.h"
#include "solo/tests/Kranprojektordner.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using project::test::lies;
using project::test::schreibe;
using project::test::zeilen;
using project::test::zeilentext;

const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";

// The text with line i (from 1) replaced, or with only its first n lines.
std::string zeileersetzt(const std::string& text, std::size_t i, const std::string& neu) {
    auto z = zeilen(text);
    z.at(i - 1) = neu;
    return zeilentext(z);
}
std::string ersteZeilen(const std::string& text, std::size_t n) {
    auto z = zeilen(text);
    z.resize(std::min(n, z.size()));
    return zeilentext(z);
}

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
    const Berichtsdateien d =
        berichtsdateienlesen(b.p.pathakt, b.p.db, core::Krantyp::einträgerUntergurtkatze);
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
    const auto lauf = std::make_shared<const Berichtsdateien>(
        berichtsdateienlesen(b.p.pathakt, b.p.db, core::Krantyp::einträgerUntergurtkatze));
    fs::remove(b.p.pathakt / "Krandaten");
    fs::remove(b.p.pathakt / "Basisdaten");

    const Berichtsdateien übergeben =
        *laufdateien(lauf, b.p.pathakt, b.p.db, core::Krantyp::einträgerUntergurtkatze);
    EXPECT_TRUE(übergeben.kran.ok);
    EXPECT_FLOAT_EQ(übergeben.kran.gesamtmasse, 700);
    EXPECT_TRUE(übergeben.basisdatenlesung.ok());

    Datenbankpfade andere = b.p.db;
    andere.pathdbek = b.t / "anderswo";
    struct Fall {
        std::shared_ptr<const Berichtsdateien> gelesen;
        fs::path projekt;
        const Datenbankpfade* db;
        int16_t krantyp;
    };
    for (const Fall& f :
         {Fall{nullptr, b.p.pathakt, &b.p.db, 0}, Fall{lauf, b.p.pathakt, &b.p.db, 2},
          Fall{lauf, b.p.pathakt, &andere, 0}, Fall{lauf, b.t / "q", &b.p.db, 0}}) {
        const Berichtsdateien neu =
            *laufdateien(f.gelesen, f.projekt, *f.db, core::einträgerkrantyp(f.krantyp));
        EXPECT_FALSE(neu.kran.ok) << f.projekt << " " << f.krantyp;
        EXPECT_EQ(neu.basisdatenlesung.stand, project::Dateilesung::Stand::fehlt);
        EXPECT_EQ(neu.katzen.anzahlkatzen, 0);
    }
}

// What the readers of Krandaten give that take the run's read, one text per item: its blocks
// by the stored counts and by another count rule, the crane-data page filled from them, the
// trolleys, the end carriage's connection as the structure page takes it.
// A caller takes the run's record itself, not a copy, when it was read for the caller's
// project, trolley folder and crane type; else the project's files are read for that caller,
// once: a file removed after that read is still in it, and the next caller reads it anew.
TEST(Berichtsdateien, TheCallersRecordIsTheRunsOrTheFilesReadOnce) {
    Berichtsprojekt b;
    const core::Krantyp typ = core::Krantyp::einträgerUntergurtkatze;
    const std::shared_ptr<const Berichtsdateien> lauf =
        laufdateien(nullptr, b.p.pathakt, b.p.db, typ);
    ASSERT_TRUE(lauf);
    EXPECT_FLOAT_EQ(lauf->kran.gesamtmasse, 700);
    fs::remove(b.p.pathakt / "Krandaten");
    EXPECT_TRUE(lauf->kran.ok);
    EXPECT_FALSE(laufdateien(nullptr, b.p.pathakt, b.p.db, typ)->kran.ok);
    EXPECT_EQ(laufdateien(lauf, b.p.pathakt, b.p.db, typ).get(), lauf.get());

    Datenbankpfade andere = b.p.db;
    andere.pathdbek = b.t / "anderswo";
    const std::vector<std::tuple<const char*, fs::path, const Datenbankpfade*, core::Krantyp>>
        fälle{{"anderes Projekt", b.t / "q", &b.p.db, typ},
              {"anderer Katzordner", b.p.pathakt, &andere, typ},
              {"anderer Krantyp", b.p.pathakt, &b.p.db, core::Krantyp::einträgerHängekran}};
    for (const auto& [fall, projekt, db, krantyp] : fälle) {
        SCOPED_TRACE(fall);
        const auto neu = laufdateien(lauf, projekt, *db, krantyp);
        ASSERT_TRUE(neu);
        EXPECT_NE(neu.get(), lauf.get());
        EXPECT_EQ(neu->pathakt, projekt);
        EXPECT_FALSE(neu->kran.ok);
    }
}

std::vector<std::string> kranwerte(const Berichtsdateien& d, const Datenbankpfade& db) {
    std::vector<std::string> w;
    const auto blöcke = [&w](const std::optional<core::Krandatensatz>& satz) {
        if (!satz) return w.push_back("kein Satz");
        for (const std::string& f : satz->folge()) w.push_back(f);
        w.push_back(std::to_string(satz->danach.size()));
    };
    blöcke(d.kransatz);
    // Each count stands for one row.
    blöcke(krandatensatz(d, [](std::string_view) -> std::optional<int> { return 1; }));
    Kranprojekt p;
    p.pathakt = d.pathakt;
    Krandatenseite s;
    krandatenset(p, s, d.kransatz);
    w.insert(w.end(), s.Krandaten.begin(), s.Krandaten.end());
    w.insert(w.end(), s.KranKatzCombo.begin(), s.KranKatzCombo.end());
    w.push_back(s.KopfträgerCombo);
    w.push_back(std::to_string(d.katzen.anzahlkatzen));
    w.insert(w.end(), std::begin(d.katzen.katzname), std::end(d.katzen.katzname));
    Nahtfilter f;
    ktanschlusslesen(d, {db.pathdbkt, db.pathdbHprofKt, db.pathdbhkt}, f);
    w.push_back(std::to_string(f.ktanschluss) + " " + std::to_string(f.ktart));
    return w;
}

// The same values from the readers of the file, the end carriage's connection looked up in
// the record folders.
std::vector<std::string> kranwerteausdatei(const fs::path& akt, const Datenbankpfade& db) {
    std::vector<std::string> w;
    const auto blöcke = [&w](const std::optional<core::Krandatensatz>& satz) {
        if (!satz) return w.push_back("kein Satz");
        for (const std::string& f : satz->folge()) w.push_back(f);
        w.push_back(std::to_string(satz->danach.size()));
    };
    const std::optional<core::Krandatensatz> satz = krandatensatz(akt);
    blöcke(satz);
    blöcke(core::krandatensatzlesen(krandatenpfad(akt), krandatenblöcke,
                                    [](std::string_view) -> std::optional<int> { return 1; }));
    Kranprojekt p;
    p.pathakt = akt;
    Krandatenseite s;
    krandatenset(p, s, satz);
    w.insert(w.end(), s.Krandaten.begin(), s.Krandaten.end());
    w.insert(w.end(), s.KranKatzCombo.begin(), s.KranKatzCombo.end());
    w.push_back(s.KopfträgerCombo);
    const project::Katzenwahl k = project::suchekatze(satz);
    w.push_back(std::to_string(k.anzahlkatzen));
    w.insert(w.end(), std::begin(k.katzname), std::end(k.katzname));
    const Kopfträgerwahl kt = suchektname(satz);
    const auto art = kt.ok ? sucheKtAtyp({db.pathdbkt, db.pathdbHprofKt, db.pathdbhkt}, kt.ktname)
                           : std::nullopt;
    w.push_back(art ? std::to_string(art->anschluss) + " " + std::to_string(art->kttyp) : "0 0");
    return w;
}

// The readers of Krandaten give from the run's read what they give from the file: whole, cut
// inside the first mass row, with a count that gives no rows and with a wheel base that is no
// number. The file removed after the read changes nothing; another project reads its own.
TEST(Berichtsdateien, CraneDataFromTheRunsReadIsWhatTheFileGives) {
    const std::vector<std::pair<const char*, std::function<std::string(const std::string&)>>>
        fälle = {
            {"ganz", [](const std::string& t) { return t; }},
            {"kurz", [](const std::string& t) { return ersteZeilen(t, 18); }},
            {"Anzahl", [](const std::string& t) { return zeileersetzt(t, 15, "x"); }},
            {"Radstand", [](const std::string& t) { return zeileersetzt(t, 3, "zwei"); }},
        };
    Berichtsprojekt b;
    const fs::path krandaten = b.p.pathakt / "Krandaten";
    const std::string gespeichert = lies(krandaten);
    for (const auto& [name, ändern] : fälle) {
        SCOPED_TRACE(name);
        schreibe(krandaten, ändern(gespeichert));
        const auto erwartet = kranwerteausdatei(b.p.pathakt, b.p.db);
        const Berichtsdateien lauf =
            berichtsdateienlesen(b.p.pathakt, b.p.db, core::Krantyp::einträgerUntergurtkatze);
        fs::remove(krandaten);
        EXPECT_EQ(kranwerte(lauf, b.p.db), erwartet);
        // Read again, the file is gone.
        const Berichtsdateien neu =
            berichtsdateienlesen(b.p.pathakt, b.p.db, core::Krantyp::einträgerUntergurtkatze);
        EXPECT_EQ(kranwerte(neu, b.p.db), kranwerteausdatei(b.p.pathakt, b.p.db));
        EXPECT_NE(kranwerte(neu, b.p.db), erwartet);
    }
}

std::string artwert(const std::optional<Anschlussart>& a) {
    return a ? std::to_string(a->anschluss) + " " + std::to_string(a->kttyp) : "keine";
}

// The end carriage's connection type from the run's read of its record is what the lookup in
// the record folders gives: the box record whole, cut before and after its kind, with a kind
// that is no number, and an H-profile record. The record removed after the read changes
// nothing for the folders the run read; other folders are looked up there.
TEST(Berichtsdateien, ConnectionTypeFromTheRunsReadIsWhatTheLookupGives) {
    const auto gleich = [](const std::string& t) { return t; };
    const std::vector<
        std::tuple<const char*, const char*, std::function<std::string(const std::string&)>>>
        fälle = {
            {"ganz", "KT 300x200", gleich},
            {"Typ C", "KT 400x250 C", gleich},
            {"ohne Art", "KT 300x200", [](const std::string& t) { return ersteZeilen(t, 2); }},
            {"kurz", "KT 300x200", [](const std::string& t) { return ersteZeilen(t, 8); }},
            {"Art", "KT 300x200", [](const std::string& t) { return zeileersetzt(t, 3, "x"); }},
            {"H-Profil", "HP HEA 400", gleich},
        };
    core::test::TempDir t;
    for (const auto& [fall, kt, ändern] : fälle) {
        SCOPED_TRACE(fall);
        test::Kranprojektordner p{t / fall, 0, kt, {"EK 5t", "0", "0"}};
        const Kopftrordner ordner{p.db.pathdbkt, p.db.pathdbHprofKt, p.db.pathdbhkt};
        const auto satz = kopftrsatz(p.db, kt);
        ASSERT_TRUE(satz);
        schreibe(satz->datei, ändern(lies(satz->datei)));
        const std::string erwartet = artwert(sucheKtAtyp(ordner, kt));
        const Berichtsdateien lauf =
            berichtsdateienlesen(p.pathakt, p.db, core::Krantyp::einträgerUntergurtkatze);
        EXPECT_EQ(artwert(lauf.ktart), erwartet);
        fs::remove(satz->datei);
        EXPECT_EQ(artwert(sucheKtAtyp(lauf, ordner, kt)), erwartet);
        // The structure page's filter: kinds 0 0 when the lookup gives none.
        Nahtfilter auslauf;
        ktanschlusslesen(lauf, ordner, auslauf);
        EXPECT_EQ(artwert(Anschlussart{auslauf.ktanschluss, auslauf.ktart}),
                  erwartet == "keine" ? "0 0" : erwartet);
        // Folders the run did not read: looked up there, where the record is gone.
        const Kopftrordner andere{t / "leer", t / "leer", p.db.pathdbhkt};
        EXPECT_EQ(artwert(sucheKtAtyp(lauf, andere, kt)), "keine");
    }
}

// What the readers of Girder give that take the run's read, one text per value: the section
// code of the structure page, the functionality chapter's mass values, the stiffener check's
// data, the connection sheet's plate thicknesses, the trolley wheels' rail, the angle trolley's
// height and the section page's inputs.
std::vector<std::string> girderwerte(const core::Bytequelle& girderbytes, const fs::path& akt,
                                     int16_t krantyp) {
    std::vector<std::string> w;
    const auto zahl = [&w](double v) { w.push_back(std::to_string(v)); };
    const int16_t qtyp = static_cast<int16_t>(qtyplesen(akt, girderbytes).wert());
    zahl(qtyp);
    if (const auto m =
            metergewichtlesen(akt, daten / "TEXTE", core::einträgerkrantyp(krantyp), girderbytes)) {
        for (double v : {double(m->qtyp.wert()), double(m->werte.Iy), double(m->werte.Iz),
                         double(m->werte.A), double(m->werte.Vd), double(m->werte.sd),
                         double(m->ys), double(m->zsmp), double(m->fybrnaht.value_or(-1))})
            zahl(v);
    } else {
        w.push_back("kein Metergewicht");
    }
    const fs::path girder = project::girderpfad(akt);
    if (const auto s =
            steifendatenlesen(girder, qtyp, core::einträgerkrantyp(krantyp), girderbytes)) {
        for (float v : {s->ogurtdicke, s->steghöhe, s->stegdicke, s->schottabstand}) zahl(v);
        zahl(s->anzahl);
        for (const auto& steife : s->steifen)
            for (float v : steife) zahl(v);
    } else {
        w.push_back("keine Steifen");
    }
    if (const auto t = trägerdickenlesen(girder, girderbytes))
        for (float v : {t->a, t->b, t->c, t->d}) zahl(v);
    else
        w.push_back("keine Dicken");
    if (const auto r = girderschienelesen(akt, girderbytes))
        for (float v : {r->breite, r->ogurtbreite, r->stegdicke, r->schottbreite}) zahl(v);
    else
        w.push_back("keine Schiene");
    for (int16_t anordnung : {0, 1}) {
        core::Querschnittscode code = -1;
        zahl(winkelkatzhöhe(akt, anordnung, 5, &code, girderbytes).value_or(-1));
        zahl(code.wert());
    }
    Querschnittseingaben q;
    const Querschnittsinhalt inhalt = querschnittlesen(girder, q, "01.01.2000", girderbytes);
    zahl(static_cast<int>(inhalt.stand));
    zahl(q.qtyp.wert());
    w.insert(w.end(), q.Abmessung.begin(), q.Abmessung.end());
    w.insert(w.end(), q.hwert.begin(), q.hwert.end());
    w.push_back(inhalt.qudatum);
    w.insert(w.end(), inhalt.ergebniszeilen.begin(), inhalt.ergebniszeilen.end());
    return w;
}

// The readers of Girder give from the run's read what they give from the file: the samples'
// welded, angle-trolley and rolled girders whole, cut after the section block and with a
// dimension that is no number. The file replaced after the read changes nothing; another
// project's Girder is read there.
TEST(Berichtsdateien, GirderReadersGiveFromTheRunsReadWhatTheFileGives) {
    const std::vector<std::tuple<const char*, int16_t, const char*>> beispiele = {
        {"sample", 0, "ganz"},
        {"sample", 0, "kurz"},
        {"sample", 0, "Maß"},
        {"Winkelkatzkran", 1, "ganz"},
        {"Winkelkatzkran", 1, "kurz"},
        {"Winkelkatzkran", 1, "Maß"},
        {"Hängekran", 2, "ganz"},
        {"Hängekran", 2, "Maß"},
        {"Hängekran Kragarm", 2, "ganz"}};
    core::test::TempDir t;
    const fs::path akt = t / "p", anderes = t / "q";
    fs::create_directories(akt);
    fs::create_directories(anderes);
    const Datenbankpfade db(t / "DATENBANK");
    for (const auto& [beispiel, krantyp, fall] : beispiele) {
        SCOPED_TRACE(std::string(beispiel) + " " + fall);
        const std::string ganz = lies(daten / "EPROJEKTE" / beispiel / "Girder");
        std::string text = ganz;
        if (std::string(fall) == "kurz") text = ersteZeilen(ganz, 12);
        if (std::string(fall) == "Maß") text = zeileersetzt(ganz, 3, "breit");
        schreibe(akt / "Girder", text);
        const auto erwartet = girderwerte(core::readFileBytes, akt, krantyp);
        schreibe(anderes / "Girder", lies(daten / "EPROJEKTE" / "sample" / "Girder"));
        const auto anderswerte = girderwerte(core::readFileBytes, anderes, krantyp);

        const Berichtsdateien lauf = berichtsdateienlesen(akt, db, core::einträgerkrantyp(krantyp));
        schreibe(akt / "Girder", ersteZeilen(ganz, 2));
        EXPECT_EQ(girderwerte(girderquelle(lauf), akt, krantyp), erwartet);
        EXPECT_NE(girderwerte(core::readFileBytes, akt, krantyp), erwartet);
        EXPECT_EQ(girderwerte(girderquelle(lauf), anderes, krantyp), anderswerte);
    }
}

// A Girder written on a system that ignores letter case is the run's Girder under the name it
// has: its readers take the run's read of it and give what they give of the file named Girder.
TEST(Berichtsdateien, AGirderNamedInOtherLetterCaseIsTheRunsGirder) {
    const std::vector<std::pair<const char*, int16_t>> beispiele = {
        {"sample", 0}, {"Winkelkatzkran", 1}, {"Hängekran", 2}};
    for (const auto& [beispiel, krantyp] : beispiele)
        for (const char* name : {"girder", "GIRDER"}) {
            SCOPED_TRACE(std::string(beispiel) + " " + name);
            core::test::TempDir t;
            const fs::path akt = t / "p";
            fs::create_directories(akt);
            const Datenbankpfade db(t / "DATENBANK");
            const std::string ganz = lies(daten / "EPROJEKTE" / beispiel / "Girder");
            schreibe(akt / "Girder", ganz);
            const auto erwartet = girderwerte(core::readFileBytes, akt, krantyp);
            fs::remove(akt / "Girder");
            schreibe(akt / name, ganz);
            EXPECT_EQ(project::girderpfad(akt), akt / name);

            const Berichtsdateien lauf =
                berichtsdateienlesen(akt, db, core::einträgerkrantyp(krantyp));
            EXPECT_EQ(lauf.girder, ganz);
            schreibe(akt / name, ersteZeilen(ganz, 2));
            EXPECT_EQ(girderwerte(girderquelle(lauf), akt, krantyp), erwartet);
        }
}

// What the chapters' readers of the drive data, the connection, the wheel files, the trolley
// records and the suspension crane's end-carriage record give that take the run's read, one
// text per value.
std::vector<std::string> laufwerte(const Berichtsdateien& d, const fs::path& akt,
                                   const Datenbankpfade& db, int16_t krantyp) {
    std::vector<std::string> w;
    const auto zahl = [&w](double v) { w.push_back(std::to_string(v)); };
    const auto lesung = [&zahl](const project::Dateilesung& l) {
        zahl(static_cast<int>(l.stand));
        zahl(l.zeile);
    };
    const core::Bytequelle quelle = bytequelle(d);

    project::Antriebswerte aw;
    float masse = 1000;
    Kranradlasten last;
    zahl(antriebslesen(akt / "Antriebsdaten", 1, masse, 5000, last, 0, aw, quelle));
    for (float v : {masse, aw.vmax, aw.acc, aw.puffergewicht, aw.antriebsmasse, aw.beschleunigung,
                    aw.notverz, last(1, 0), last(2, 0)})
        zahl(v);
    Funktionseingabe f;
    antriebswahllesen(akt / "Antriebsdaten", f, quelle);
    zahl(f.lastführung);
    zahl(f.antriebsart1);
    float puffer = -1, antrieb = -1;
    antriebTG(akt, puffer, antrieb, quelle);
    zahl(puffer);
    zahl(antrieb);

    zahl(project::anschlussmasselesen(akt, quelle));
    project::Anschlusswerte a;
    const auto text = [](int16_t liste, int16_t code) {
        return std::to_string(liste * 100 + code);
    };
    zahl(project::anschlusslesen(akt, 1, 0, core::einträgerkrantyp(krantyp), a, text,
                                 project::einträgerlesen, quelle));
    for (float v : {float(a.variante), a.BL, a.HS, a.naht[0], a.naht[1], a.naht[2], a.vorspannung,
                    a.reibungszahl})
        zahl(v);

    Kranraddaten kr;
    lesung(kranradrücklesen(akt, core::einträgerkrantyp(krantyp), false, kr, quelle));
    w.push_back(kranradtext(kr, core::einträgerkrantyp(krantyp)));
    zahl(kranradlesen(akt, core::einträgerkrantyp(krantyp), quelle));
    if (const auto r = führungsrollenlesen(akt, core::einträgerkrantyp(krantyp), false, quelle)) {
        zahl(r->D);
        zahl(r->anzahl);
    } else {
        w.push_back("keine Rollen");
    }
    Katzraddaten kz;
    lesung(katzradrücklesen(akt, core::einträgerkrantyp(krantyp), kz, quelle));
    w.push_back(katzradtext(kz, core::einträgerkrantyp(krantyp)));
    Katzradeingaben ke;
    zahl(katzradlesen(akt, core::einträgerkrantyp(krantyp), ke, quelle));
    w.push_back(ke.toleranzklasse + " " + ke.radtoleranz);
    for (float v : ke.radhärte) zahl(v);

    const project::Katzenwahl katzen = project::suchekatze(krandatensatz(akt));
    for (int16_t j = 0; j < katzen.anzahlkatzen; ++j) {
        const std::string& name = katzen.katzname[j];
        const fs::path satz = db.katzordner(core::einträgerkrantyp(krantyp)) / name;
        if (const auto k = katzsatz(db, core::einträgerkrantyp(krantyp), name, d)) {
            for (float v : k->maße) zahl(v);
            for (float v : k->werte) zahl(v);
            for (float v : k->radlasten) zahl(v);
        } else {
            w.push_back("kein Satz");
        }
        float länge = -1, bezug = -1;
        zahl(katzmaßelesenET(satz, länge, bezug, quelle));
        zahl(länge);
        zahl(bezug);
        if (const auto t = katzlesenTG(satz, quelle))
            for (float v : {t->gewicht, t->gewichtlam, t->lx}) zahl(v);
        else
            w.push_back("kein Transport");
        float nutzlast = -1;
        zahl(project::katzlast(db.katzordner(core::einträgerkrantyp(krantyp)), name, 20, nutzlast,
                               quelle));
        zahl(nutzlast);
        if (const auto p = katzlesenpufferstop(db, name, d)) {
            zahl(p->orientierung);
            zahl(p->pufferstopmass);
        } else {
            w.push_back("kein Pufferstop");
        }
    }

    if (krantyp == 2) {
        const fs::path hkt = db.pathdbhkt / suchektname(akt).ktname;
        float hmasse = 0;
        if (const auto h = project::hktlesen(hkt, 2500, 1, hmasse, quelle))
            for (double v : {double(h->führungsweite), double(h->Drad), double(h->ktl10),
                             double(h->zhebel), h->masse, double(hmasse)})
                zahl(v);
        else
            w.push_back("kein Kopfträger");
        zahl(database::satzkennung(kopftrfelder(d, hkt)).value_or(-1));
        if (const auto t = project::ktlesenHKTTG(hkt, 2500, 1, quelle))
            for (float v : {t->ktrbreite, t->gewicht, t->gewichtFR, t->lx, t->LZ}) zahl(v);
        else
            w.push_back("kein Transport");
    }
    return w;
}

// The same of the files as they are now: a record read now.
std::vector<std::string> jetzt(const fs::path& akt, const Datenbankpfade& db, int16_t krantyp) {
    return laufwerte(berichtsdateienlesen(akt, db, core::einträgerkrantyp(krantyp)), akt, db,
                     krantyp);
}

// The sample project p (and a copy q) below a copy of the seed database.
struct Laufprojekt {
    core::test::TempDir t;
    fs::path akt = t / "EPROJEKTE" / "p", anderes = t / "EPROJEKTE" / "q";
    Datenbankpfade db{t / "DATENBANK"}, anderedb{t / "DB2"};
    explicit Laufprojekt(const std::string& beispiel) {
        fs::create_directories(t / "EPROJEKTE");
        for (const fs::path& p : {akt, anderes})
            fs::copy(daten / "EPROJEKTE" / beispiel, p, fs::copy_options::recursive);
        for (const char* ordner : {"DATENBANK", "DB2"})
            fs::copy(test::quelle, t / ordner, fs::copy_options::recursive);
    }
};

// The readers of the drive data, the connection, the wheel files, the trolley records and the
// suspension crane's end-carriage record give from the run's read what they give from the
// file: whole, cut and with a line that is no number. The file changed after the read changes
// nothing; another project and another database folder are read there.
TEST(Berichtsdateien, DriveWheelTrolleyAndEndCarriageReadersGiveFromTheRunsReadWhatTheFileGives) {
    struct Fall {
        const char* beispiel;
        int16_t krantyp;
        const char* datei;  // below the project, or with "DB/" below the database
    };
    const std::vector<Fall> dateien = {{"sample", 0, "Antriebsdaten"},
                                       {"sample", 0, "KtAnschluss"},
                                       {"sample", 0, "Kranrad"},
                                       {"sample", 0, "Katzrad"},
                                       {"sample", 0, "DB/EKatze/EK 5t"},
                                       {"Hängekran", 2, "DB/HKopftr/HK HEB 240"},
                                       {"Hängekran", 2, "Kranrad"},
                                       {"Hängekran", 2, "DB/EKatze/EK 5t"},
                                       {"Winkelkatzkran", 1, "DB/WKatze/WK 5t"},
                                       {"Winkelkatzkran", 1, "Katzrad"}};
    const std::vector<std::pair<const char*, std::function<std::string(const std::string&)>>>
        fälle = {
            {"ganz", [](const std::string& t) { return t; }},
            {"kurz", [](const std::string& t) { return ersteZeilen(t, 6); }},
            {"Zeile", [](const std::string& t) { return zeileersetzt(t, 5, "x"); }},
        };
    for (const Fall& fall : dateien) {
        for (const auto& [name, ändern] : fälle) {
            SCOPED_TRACE(std::string(fall.beispiel) + " " + fall.datei + " " + name);
            Laufprojekt b(fall.beispiel);
            const std::string datei = fall.datei;
            const fs::path pfad =
                datei.starts_with("DB/") ? b.t / "DATENBANK" / datei.substr(3) : b.akt / datei;
            ASSERT_TRUE(fs::is_regular_file(pfad));
            const std::string gespeichert = lies(pfad);
            schreibe(pfad, ändern(gespeichert));
            const auto erwartet = jetzt(b.akt, b.db, fall.krantyp);
            const auto anderswerte = jetzt(b.anderes, b.anderedb, fall.krantyp);

            const Berichtsdateien lauf =
                berichtsdateienlesen(b.akt, b.db, core::einträgerkrantyp(fall.krantyp));
            ASSERT_TRUE(lauf.dateien.contains(pfad) || lauf.katzdateien.finden(pfad));
            // Changed after the read: the whole file cut to its first line, the others whole.
            const std::string danach =
                std::string(name) == "ganz" ? ersteZeilen(gespeichert, 1) : gespeichert;
            schreibe(pfad, danach);
            EXPECT_EQ(laufwerte(lauf, b.akt, b.db, fall.krantyp), erwartet);
            EXPECT_NE(jetzt(b.akt, b.db, fall.krantyp), erwartet);
            EXPECT_EQ(laufwerte(lauf, b.anderes, b.anderedb, fall.krantyp), anderswerte);
            // The other folders' files changed after the run's read are read as they are now.
            const std::string anderer = datei.starts_with("DB/")
                                            ? (b.t / "DB2" / datei.substr(3)).string()
                                            : (b.anderes / datei).string();
            schreibe(anderer, ersteZeilen(gespeichert, 1));
            EXPECT_EQ(laufwerte(lauf, b.anderes, b.anderedb, fall.krantyp),
                      jetzt(b.anderes, b.anderedb, fall.krantyp));
            EXPECT_NE(laufwerte(lauf, b.anderes, b.anderedb, fall.krantyp), anderswerte);
        }
    }
}

// The run parses each trolley record the crane data name once, for the crane type's kind: the
// trolley reader and the proofs' trolley group take that record's values, not a second reading
// of its bytes (the held record is altered here to tell the two apart), and a reader without
// the run reads the file as it is now.
TEST(Berichtsdateien, TheTrolleyReadersTakeTheRunsParsedRecord) {
    for (const auto& [beispiel, krantyp] :
         std::vector<std::pair<const char*, int16_t>>{{"sample", 0}, {"Winkelkatzkran", 1}}) {
        SCOPED_TRACE(beispiel);
        Laufprojekt b(beispiel);
        const core::Krantyp typ = core::einträgerkrantyp(krantyp);
        Berichtsdateien lauf = berichtsdateienlesen(b.akt, b.db, typ);
        const std::string name = lauf.katzen.katzname[0];
        const fs::path datei = b.db.katzordner(typ) / name;
        EXPECT_EQ(lauf.katzdateien.art, katzenart(typ));
        auto& gehalten = lauf.katzdateien.dateien.at(datei);
        ASSERT_TRUE(gehalten && gehalten->satz);
        EXPECT_EQ(gehalten->satz, database::leseKatze(datei, katzenart(typ)));
        EXPECT_EQ(gehalten->bytes, lies(datei));
        gehalten->satz->werte[1] = 4321;  // W1, the trolley's own mass
        schreibe(datei, "x\r\n");

        const auto satz = katzsatz(b.db, typ, name, lauf);
        ASSERT_TRUE(satz);
        EXPECT_FLOAT_EQ(satz->werte[1], 4321);
        EXPECT_FALSE(katzsatz(b.db, typ, name, katzdateienlesen(b.db, typ, std::span(&name, 1))));
        Katzauftrag a{typ, {name}, {1}, 10000, 10000, 300, "500"};
        project::Massensummen summen;
        const auto gruppe = katzlesen(b.db, a, summen, lauf);
        ASSERT_TRUE(gruppe);
        EXPECT_FLOAT_EQ(gruppe->katzen[0].katzmasse, 4321);
        EXPECT_FLOAT_EQ(summen.gesamtkatzmasse, 4321);
        EXPECT_EQ(dateibytes(lauf, datei), gehalten->bytes);
    }
}

// A file the run could not read is none in the record, and the readers give what a missing
// file gives even when it appears after the read.
TEST(Berichtsdateien, AFileMissingAtTheRunsReadStaysMissingForItsReaders) {
    for (const char* datei : {"Antriebsdaten", "KtAnschluss", "Kranrad", "Katzrad"}) {
        SCOPED_TRACE(datei);
        Laufprojekt b("sample");
        const std::string gespeichert = lies(b.akt / datei);
        fs::remove(b.akt / datei);
        const auto erwartet = jetzt(b.akt, b.db, 0);
        const Berichtsdateien lauf =
            berichtsdateienlesen(b.akt, b.db, core::Krantyp::einträgerUntergurtkatze);
        ASSERT_TRUE(lauf.dateien.contains(b.akt / datei));
        EXPECT_FALSE(lauf.dateien.at(b.akt / datei));
        schreibe(b.akt / datei, gespeichert);
        EXPECT_EQ(laufwerte(lauf, b.akt, b.db, 0), erwartet);
        EXPECT_NE(jetzt(b.akt, b.db, 0), erwartet);
    }
}

}  // namespace
}  // namespace torvel::solo
