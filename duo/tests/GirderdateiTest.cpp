// The double-girder readers of a girder file on good, cut and damaged files: the section code
// at its head as each caller takes it, and a rolled girder's file read back into the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/Girdersatz.h"
#include "core/tests/Girdersatzbeispiel.h"
#include "core/tests/TempDir.h"
#include "duo/compute/ermuedung/Tragwerksermuedung.h"
#include "duo/compute/traeger/Traegerbefunde.h"
#include "duo/files/Girderdatei.h"
#include "duo/files/Katzradleser.h"
#include "duo/files/Traeger.h"
#include "duo/files/Traegerdatei.h"
#include "duo/files/Traegerdatensatz.h"
#include "duo/report/kapitel/Haengeseiten.h"
#include "duo/tests/Duoinstallation.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;

// The first `zeilen` records of `satz`, its first ones replaced by `kopf`.
std::string girderdatei(std::vector<std::string> satz, const std::vector<std::string>& kopf,
                        std::size_t zeilen = SIZE_MAX) {
    std::copy(kopf.begin(), kopf.end(), satz.begin());
    if (zeilen < satz.size()) satz.resize(zeilen);
    return core::test::datei(satz);
}

// What every reader of the head made of a box girder's file of code 12.
struct Kopffall {
    const char* name;
    std::vector<std::string> kopf;  // the first records replaced
    std::size_t zeilen;
    int ermüdung;                      // the fatigue page's code
    int16_t hängekopf;                 // the suspension end carriage's code
    std::optional<float> schiene;      // the rail value
    std::optional<int16_t> datensatz;  // the report's record: its code
    bool schieneinnen;
    std::optional<int> träger;  // the girder values: the code their layout is read by
    int16_t werkstoffcode;      // the trolley rail's girder: the code as stored
    bool werkstoff;             // and its material found
};

TEST(Girderdatei, EveryReaderTakesTheCodeAtTheHeadByItsOwnRule) {
    core::test::TempDir ordner;
    const fs::path akt = ordner / "projekt";
    fs::create_directories(akt);
    const fs::path girder = akt / "Girder";
    // The project's files as a report run reads them.
    const auto dateien = [&] {
        return berichtsdateienlesen(akt, Datenbankordner(ordner.path()), core::Krantyp::zweiträger);
    };
    const std::vector<std::string> satz =
        core::girdersatzzeilen(core::test::girdersatzbeispiel(12, "19.12.2026"));
    const std::vector<std::string> ohne;
    constexpr std::nullopt_t kein = std::nullopt;
    const Kopffall fälle[] = {
        {"good", ohne, SIZE_MAX, 12, 12, 60, 12, true, 12, 12, true},
        {"rail over the outer web", {"-12"}, SIZE_MAX, -12, 12, 60, 12, false, -12, -12, true},
        {"blanks", {"  12  "}, SIZE_MAX, 12, 12, 60, 12, true, 12, 12, true},
        {"a blank within", {"1 2"}, SIZE_MAX, 12, 12, kein, 12, true, 12, 12, true},
        {"half", {"11.5"}, SIZE_MAX, 12, 12, 60, 12, true, 12, 12, true},
        {"a fraction", {"12.4"}, SIZE_MAX, 12, 12, 60, 12, true, 12, 12, true},
        {"a text", {"abc"}, SIZE_MAX, 0, 0, kein, kein, true, kein, 0, false},
        {"beyond 16 bits", {"40000"}, SIZE_MAX, 0, 0, kein, kein, true, kein, 0, false},
        {"beyond any whole number", {"1e20"}, SIZE_MAX, 0, 0, kein, kein, true, kein, 0, false},
        {"blank", {""}, SIZE_MAX, 0, 0, kein, kein, true, kein, 0, false},
        {"the angle a text", {"12", "abc"}, SIZE_MAX, 12, 12, 60, kein, true, kein, 12, true},
        {"the angle blank", {"12", ""}, SIZE_MAX, 12, 12, 60, 12, true, 12, 12, true},
        {"empty file", ohne, 0, 0, 0, kein, kein, true, kein, 0, false},
        {"the code alone", ohne, 1, 12, 12, kein, kein, true, kein, 12, false},
        {"code and angle", ohne, 2, 12, 12, kein, kein, true, kein, 12, false},
        {"cut after the rail width", ohne, 12, 12, 12, 60, kein, true, kein, 12, false},
    };
    for (const Kopffall& f : fälle) {
        SCOPED_TRACE(f.name);
        const std::string bytes = girderdatei(satz, f.kopf, f.zeilen);
        test::writeBytes(girder, bytes);
        EXPECT_EQ(trägercode(girder), f.ermüdung);
        EXPECT_EQ(bericht::trägercodebetrag(akt, dateien()), f.hängekopf);
        // The readers of the file parsed once, as a report run holds it, take the same.
        const Girderdatei einmal = girderdateilesen(bytes);
        EXPECT_EQ(trägercode(einmal), f.ermüdung);
        const bericht::Schienenwerkstoff stahl =
            bericht::schienenwerkstoff(einmal, ordner / "Material");
        EXPECT_EQ(stahl.qtyp.wert(), f.werkstoffcode);
        EXPECT_EQ(!stahl.werkstoff.empty(), f.werkstoff);
        const auto schiene = trägerschienelesen(girder);
        EXPECT_EQ(schiene ? std::optional(schiene->wert) : std::nullopt, f.schiene);
        const auto d = trägerdatensatzlesen(girder, {}, 20000101);
        EXPECT_EQ(d ? std::optional(d->c.wert()) : std::nullopt, f.datensatz);
        if (d) {
            EXPECT_EQ(d->schieneinnen, f.schieneinnen);
        }
        Trägerwerte w;
        const bool gelesen =
            trägerlesen({akt, {}, 1, core::Krantyp::zweiträger, 10000, 2000, "20.12.2026"}, w);
        EXPECT_EQ(gelesen ? std::optional(w.qtyp0.wert()) : std::nullopt, f.träger);
        if (gelesen) {
            // A blank angle reads as 0.
            EXPECT_EQ(w.stegwinkel, f.kopf.size() > 1 ? 0.0f : 5.0f);
        }
        const bericht::Schienenwerkstoff s =
            bericht::schienenwerkstofflesen(akt, ordner / "Material", dateien());
        EXPECT_TRUE(s.girder);
        EXPECT_EQ(s.qtyp.wert(), f.werkstoffcode);
        EXPECT_EQ(!s.werkstoff.empty(), f.werkstoff);
    }
    fs::remove(girder);
    EXPECT_EQ(trägercode(girder), 0);
    EXPECT_EQ(bericht::trägercodebetrag(akt, dateien()), 0);
    EXPECT_EQ(trägercode(std::optional<Girderdatei>()), 0);
    EXPECT_FALSE(trägerschienelesen(girder));
    EXPECT_FALSE(trägerdatensatzlesen(girder, {}, 20000101));
    EXPECT_FALSE(bericht::schienenwerkstofflesen(akt, ordner / "Material", dateien()).girder);
}

// The suspension end carriage's sketch and the fatigue page take the code the girder's values
// were read by: blanks anywhere dropped, a stored fraction rounded half to even in single
// precision (10.6 is the box 11, not 10 below the boxes; 11.5 and 12.5 are 12; 12.50000001 is
// 12.5 there, so 12, where a double would round to 13). The sketch drops the sign, the page keeps
// it.
TEST(Girderdatei, TheSuspensionEndCarriageAndTheFatiguePageTakeTheCodeTheGirderWasReadBy) {
    core::test::TempDir ordner;
    const fs::path akt = ordner / "projekt";
    fs::create_directories(akt);
    const std::vector<std::string> satz =
        core::girdersatzzeilen(core::test::girdersatzbeispiel(12, "19.12.2026"));
    const struct {
        const char* code;
        int qtyp;
    } fälle[] = {{"10.6", 11}, {"-10.6", -11}, {"11.5", 12},       {"12.5", 12},
                 {"11", 11},   {"12", 12},     {"-12", -12},       {"13", 13},
                 {"1 2", 12},  {" 1 2 ", 12},  {"12.50000001", 12}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.code);
        test::writeBytes(akt / "Girder", girderdatei(satz, {f.code}));
        const Berichtsdateien dateien =
            berichtsdateienlesen(akt, Datenbankordner(ordner.path()), core::Krantyp::zweiträger);
        EXPECT_EQ(bericht::trägercodebetrag(akt, dateien), std::abs(f.qtyp));
        EXPECT_EQ(trägercode(akt / "Girder"), f.qtyp);
        EXPECT_EQ(trägercode(dateien.girder), f.qtyp);
        Trägerwerte w;
        ASSERT_TRUE(
            trägerlesen({akt, {}, 1, core::Krantyp::zweiträgerHängekran, 10000, 2000, "20.12.2026"},
                        dateien.girder, w));
        EXPECT_EQ(w.qtyp0.wert(), f.qtyp);
    }
}

// The page's items of a rolled girder, one a line in a fixed order.
std::string seitentext(const std::optional<Trägerdateiinhalt>& t) {
    if (!t) return "none";
    std::ostringstream o;
    const auto karte = [&o](const char* name, const std::map<int, std::string>& m) {
        o << name << ":";
        for (const auto& [i, w] : m) o << " " << i << "=" << w;
        o << "\n";
    };
    const auto frage = [&o](const char* name, const auto& v) {
        o << name << ": ";
        if (v)
            o << *v;
        else
            o << "-";
        o << "\n";
    };
    o << "q: " << t->q.wert() << "\n";
    karte("hwert", t->hwert);
    karte("Combo1", t->Combo1);
    karte("QuMatCombo", t->QuMatCombo);
    frage("Typ", t->Typ);
    frage("Parallelflansch", t->CheckParallelflansch);
    frage("mittragend", t->SchienemittragendHP);
    frage("ASchHP", t->ASchHP);
    o << "bearbeiter: " << t->bearbeiter << "\ndatum: " << t->datum << "\nname: " << t->trägername
      << "\nvollständig: " << t->vollständig << "\n";
    return o.str();
}

// Records separated by "|".
std::vector<std::string> sätze(const std::string& text) {
    std::vector<std::string> z;
    std::size_t von = 0;
    for (std::size_t bis; (bis = text.find('|', von)) != std::string::npos; von = bis + 1)
        z.push_back(text.substr(von, bis - von));
    z.push_back(text.substr(von));
    return z;
}

// The page's text with the lines that start as those in `anders` replaced by them.
std::string mit(const std::string& text, const std::vector<std::string>& anders) {
    std::istringstream in(text);
    std::string t;
    for (std::string zeile; std::getline(in, zeile);) {
        for (const std::string& a : anders)
            if (a.substr(0, a.find(':')) == zeile.substr(0, zeile.find(':'))) zeile = a;
        t += zeile + "\n";
    }
    return t;
}

struct Walzfall {
    const char* name;
    int16_t qtyp;
    std::vector<std::pair<std::size_t, std::string>> ersetzt;  // record index, its text
    std::size_t zeilen;
    std::vector<std::string> anders;  // the page's lines that differ from the good file's
};

TEST(Girderdatei, RolledGirderGoesBackIntoThePage) {
    core::test::TempDir ordner;
    const fs::path girder = ordner / "Girder";
    // The engine's results after the name.
    const std::string ergebnis = "|102|0|1|2|3|4|5|6|7|8|9|1|0|0|0|0|1|2|3|4|5|6|7";
    // 102 and 103 with the rail after the profile, 110 with the lower profile.
    const std::string tail = "|\"Jörg\"|\"19.12.2026\"|\"HT 1\"" + ergebnis;
    const std::string texte = "|\"HEB\"|\"HEB 300\"|\"HEB 300, gewalzt\"|\"HEB 300\"";
    const std::vector<std::string> r102 =
        sätze("102|0|300|300|11|19|27.|60|50" + texte + "|\"S235JR , EN 10025-2\"|1" + tail);
    const std::vector<std::string> r103 =
        sätze("103|0|300|300|11|19|27|30|-55" + texte + "|\"S235JR , EN 10025-2\"" + tail);
    const std::vector<std::string> r110 =
        sätze("110|0|300|300|11|19|27|21|200|200|9|15" + texte + "|\"S235JR\"|\"S355J2\"|0" + tail);
    const std::string ganz =
        "q: 102\nhwert: 0=300 1=300 2=11 3=19 4=27 5=60 6=50\nCombo1: 0=HEB 1=HEB 300\n"
        "QuMatCombo: 4=S235JR , EN 10025-2\nTyp: HEB 300\nParallelflansch: 1\nmittragend: -\n"
        "ASchHP: -\nbearbeiter: Jörg\ndatum: 19.12.2026\nname: HT 1\nvollständig: 1\n";
    const std::vector<std::string> ohnenachspann = {
        "bearbeiter: ", "datum: ", "name: HEB 300, gewalzt", "vollständig: 0"};
    const std::vector<std::string> nichts = {
        "hwert:",       "Combo1:", "QuMatCombo:", "Typ: -",        "Parallelflansch: -",
        "bearbeiter: ", "datum: ", "name: ",      "vollständig: 0"};
    const auto plus = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct {
        Walzfall f;
        const std::vector<std::string>* satz;
    } fälle[] = {
        {{"good", 102, {}, SIZE_MAX, {}}, &r102},
        {{"the code a text", 102, {{0, "abc"}}, SIZE_MAX, {"q: 0"}}, &r102},
        {{"the flag a text", 102, {{14, "abc"}}, SIZE_MAX, {"Parallelflansch: 0"}}, &r102},
        {{"the flag 1.7", 102, {{14, "1.7"}}, SIZE_MAX, {"Parallelflansch: 0"}}, &r102},
        {{"the flag beyond 16 bits",
          102,
          {{14, "40000"}},
          SIZE_MAX,
          plus({"Parallelflansch: -"}, ohnenachspann)},
         &r102},
        {{"the flag blank", 102, {{14, ""}}, SIZE_MAX, {"Parallelflansch: 0"}}, &r102},
        {{"no name", 102, {{17, "\"\""}}, SIZE_MAX, {"name: HEB 300, gewalzt"}}, &r102},
        {{"an IPE", 102, {{9, "\"IPE\""}}, SIZE_MAX, {"Combo1: 0=IPE 8=HEB 300"}}, &r102},
        {{"103 with a rail of the list",
          103,
          {},
          SIZE_MAX,
          {"q: 103", "hwert: 0=300 1=300 2=11 3=19 4=27 5= 6=", "Parallelflansch: -",
           "mittragend: 0", "ASchHP: A55"}},
         &r103},
        {{"110",
          110,
          {},
          SIZE_MAX,
          {"q: 110", "hwert: 0=300 1=300 2=11 3=19 4=27 7=21 8=200 9=200 10=9 11=15",
           "QuMatCombo: 4=S235JR 5=S355J2", "Parallelflansch: 0"}},
         &r110},
        // The page lays the records out by the section type it took.
        {{"110 taken as 102",
          102,
          {},
          SIZE_MAX,
          {"q: 110", "hwert: 0=300 1=300 2=11 3=19 4=27 5=21 6=200", "Combo1: 0=200 1=9",
           "QuMatCombo: 4=HEB 300", "Typ: HEB", "Parallelflansch: 0", "bearbeiter: HEB 300",
           "datum: S235JR", "name: S355J2"}},
         &r110},
        {{"empty file", 102, {}, 0, plus({"q: 0"}, nichts)}, &r102},
        {{"the code alone", 102, {}, 1, nichts}, &r102},
        {{"cut in the profile", 102, {}, 5, plus(nichts, {"hwert: 0=300 1=300 2=11"})}, &r102},
        {{"cut after the rail",
          102,
          {},
          9,
          plus(nichts, {"hwert: 0=300 1=300 2=11 3=19 4=27 5=60 6=50"})},
         &r102},
        {{"cut before the flag", 102, {}, 14, plus({"Parallelflansch: -"}, ohnenachspann)}, &r102},
        {{"cut before the date",
          102,
          {},
          16,
          {"datum: ", "name: HEB 300, gewalzt", "vollständig: 0"}},
         &r102},
        {{"cut before the name", 102, {}, 17, {"name: HEB 300, gewalzt", "vollständig: 0"}}, &r102},
        {{"cut before the results", 102, {}, 18, {}}, &r102},
    };
    for (const auto& [f, satz] : fälle) {
        SCOPED_TRACE(f.name);
        std::vector<std::string> z = *satz;
        for (const auto& [i, t] : f.ersetzt) z[i] = t;
        test::writeBytes(girder, girderdatei(z, {}, f.zeilen));
        EXPECT_EQ(seitentext(trägerdateilesen(girder, f.qtyp, 1)), mit(ganz, f.anders));
    }
    EXPECT_EQ(seitentext(trägerdateilesen(ordner / "fehlt", 102, 1)), "none");
}

// The top flange's thickness, record 4 of a box's file and 6 of a rolled one's, as the girder
// values, the report's record and the stiffener check take it: blanks aside, 0 for a text or a
// blank record.
TEST(Girderdatei, EveryReaderTakesTheTopFlangeAsParsedOnce) {
    const std::vector<std::string> kasten =
        core::girdersatzzeilen(core::test::girdersatzbeispiel(12, "19.12.2026"));
    const std::vector<std::string> walz = sätze(
        "102|0|300|300|11|19|27|60|50|\"HEB\"|\"HEB 300\"|\"HEB 300, gewalzt\"|\"HEB 300\"|"
        "\"S235JR , EN 10025-2\"|1|\"Jörg\"|\"19.12.2026\"|\"HT 1\"|102|0|1|2|3|4|5|6|7|8|9|1|0|0|"
        "0|0|1|2|3|4|5|6|7");
    const struct {
        const char* text;
        float dicke;
    } fälle[] = {{"15", 15}, {" 1 5 ", 15}, {"12.5", 12.5f}, {"abc", 0}, {"", 0}};
    const Trägerauftrag auftrag{{}, {}, 1, core::Krantyp::zweiträger, 10000, 2000, "20.12.2026"};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.text);
        std::vector<std::string> k = kasten, r = walz;
        k[3] = r[5] = f.text;
        const auto box = girderdateilesen(girderdatei(k, {}));
        const auto profil = girderdateilesen(girderdatei(r, {}));
        for (const auto& girder : {box, profil}) {
            Trägerwerte w;
            ASSERT_TRUE(trägerlesen(auftrag, girder, w));
            EXPECT_EQ(w.ogurtdicke, f.dicke);
            const auto d = trägerdatensatzlesen(girder, {}, 20000101);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->gewalzt() ? d->T : d->TO, f.dicke);
        }
        const auto steifen = statik::steifendatenlesen(box, 12);
        ASSERT_TRUE(steifen);
        EXPECT_EQ(steifen->ogurtdicke, f.dicke);
    }
}

}  // namespace
}  // namespace torvel::duo
