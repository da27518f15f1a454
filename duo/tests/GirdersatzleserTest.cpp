// The girder file of a box section written through its one description and read back by every
// reader of the program: the cross-section page, the view of an optimiser result and the
// report's section record. A field written is the field each of them reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "core/Girdersatz.h"
#include "core/tests/Girdersatzbeispiel.h"
#include "core/tests/TempDir.h"
#include "duo/files/Katzradleser.h"
#include "duo/files/Traeger.h"
#include "duo/files/Traegerdatei.h"
#include "duo/files/Traegerdatensatz.h"
#include "duo/pages/Ergebnisansicht.h"
#include "duo/tests/Duoinstallation.h"
#include "duo/tests/Traegerfixture.h"
#include "project/compute/Nahtgrenzen.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;

constexpr int32_t heute = 20000101;  // the day a date that is none stands for

// What a reader made of the file; a reader that does not take a field leaves it unset.
struct Gelesen {
    std::optional<float> BO, TO, TU, TS2, fy, steife2dicke;
    std::optional<std::string> werkstoff;  // the first one stored
    std::optional<bool> durchgeschweißt, doppelkehlnaht;
    std::optional<std::string> bearbeiter, datumtext, name;
    std::optional<int32_t> datum;
    std::optional<float> A, ZM;
};

float zahl(const std::string& t) { return core::girderzahl(t); }

Gelesen seite(const fs::path& datei, int code) {
    const auto t = trägerdateilesen(datei, static_cast<int16_t>(code), 1);
    EXPECT_TRUE(t && t->vollständig);
    if (!t) return {};
    Gelesen g;
    const auto feld = [&t](int i) { return t->Abmessung.count(i) ? zahl(t->Abmessung.at(i)) : -1; };
    g.BO = feld(0);
    g.TU = feld(3);
    g.TS2 = code > 10 ? feld(6) : 0;
    g.fy = feld(19);
    g.steife2dicke = t->steifen.count(2) ? zahl(t->steifen.at(2)[3]) : -1;  // stiffener 3
    g.werkstoff = t->QuMatCombo.count(0) ? t->QuMatCombo.at(0) : "";
    g.durchgeschweißt = t->durchgeschweißt.value_or(false);
    g.doppelkehlnaht = t->doppelkehlnaht.value_or(false);
    g.bearbeiter = t->bearbeiter;
    g.datumtext = t->datum;
    g.name = t->trägername;
    return g;
}

Gelesen ansicht(const fs::path& datei, int code) {
    const auto e = ergebnisdateilesen(datei);
    EXPECT_TRUE(e);
    if (!e) return {};
    Gelesen g;
    g.BO = e->BO;
    g.TU = e->TU;
    g.TS2 = e->TS2;
    g.fy = e->fy;
    // Above code 10 the records fill slots 1, 2; below, the stiffener they name (3 with 4).
    g.steife2dicke = e->stdi[code > 10 ? 2 : 3];
    g.werkstoff = e->material[0];
    g.durchgeschweißt = e->w1 == 1;
    g.doppelkehlnaht = e->w2 == 1;
    g.name = e->titel;
    g.A = e->A;
    g.ZM = e->ZM;
    return g;
}

Gelesen bericht(const fs::path& datei, int code) {
    const auto d = trägerdatensatzlesen(datei, {}, heute);
    EXPECT_TRUE(d);
    if (!d) return {};
    Gelesen g;
    g.BO = d->BO;
    g.TU = d->TU;
    g.TS2 = d->TS2;
    g.fy = d->fynaht;
    g.steife2dicke = d->stdi[code > 10 ? 2 : 3];
    g.werkstoff = code > 10 ? d->m[0] : d->m[1];
    g.durchgeschweißt = d->durchgeschweißt == 1;
    g.doppelkehlnaht = d->doppelkehlnaht == 1;
    g.datum = d->datum;
    g.name = d->name;
    g.A = d->A;
    g.ZM = d->ZM;
    return g;
}

// The plate thicknesses that limit the connection's welds.
Gelesen dicken(const fs::path& datei, int code) {
    const auto d = project::trägerdickenlesen(datei);
    EXPECT_TRUE(d);
    if (!d) return {};
    Gelesen g;
    g.TO = d->a;
    g.TU = d->b;
    g.TS2 = code > 10 ? d->d : 0;
    return g;
}

struct Leser {
    const char* name;
    std::function<Gelesen(const fs::path&, int)> lesen;
};

std::string zeilentext(const std::vector<std::string>& zeilen, std::size_t von, std::size_t bis) {
    std::string text;
    for (std::size_t i = von; i < bis; ++i) text += zeilen[i] + "\r\n";
    return text;
}

// The description's own writer, as the optimiser writes its results.
void beschreibung(const core::Girdersatz& s, const fs::path& datei) {
    const std::vector<std::string> z = core::girdersatzzeilen(s);
    test::writeBytes(datei, zeilentext(z, 0, z.size()));
}

// The cross-section page's Accept: the engine took the dimensions and stiffeners and gave the
// results; the page holds the boxes, welds, materials and names.
void seitenschreiber(const core::Girdersatz& s, const fs::path& datei) {
    const int c = s.betrag();
    // The engine's input: the records before the boxes (the rail's three above code 10).
    const std::size_t kopf = 9 + (c > 10 ? 5 : 0) + (c >= 111 && c <= 119 ? 5 : 0) +
                             (c > 300 ? 5 : 0) + 1 + 5 * s.steifen.size();
    const std::vector<std::string> z = core::girdersatzzeilen(s);
    const fs::path ben = datei.parent_path() / "ben";
    fs::create_directories(ben);
    test::writeBytes(ben / "Übergabe0.dat", zeilentext(z, 0, kopf));
    test::writeBytes(ben / "Übergabe1.dat",
                     zeilentext(z, core::girdersatzbeschreibung(s).size(), z.size()));
    Trägerseite p = test::beispielseite(static_cast<int16_t>(c));
    for (std::size_t i = 0; i < s.boxen.size(); ++i) p.Abmessung[8 + i] = s.boxen[i];
    for (std::size_t i = 0; i < 4; ++i) p.QuMatCombo[i] = s.werkstoff[i];
    p.QuMatCombo[7] = s.zellwerkstoff[0];
    p.QuMatCombo[8] = s.zellwerkstoff[1];
    p.Abmessung[18] = s.naht;
    p.Abmessung[19] = s.fy;
    p.ogurtnaht = {s.doppelkehlnaht == 1, s.durchgeschweißt == 1};
    p.ComboUG = s.güte;
    p.GammasmUG = s.gammasm;
    p.Combo1[2] = s.htext[0];
    p.Combo1[3] = s.htext[1];
    p.QuMatCombo[6] = s.htext[2];
    p.bearbeiter = s.bearbeiter;
    p.heute = s.datum;
    p.Trägername = s.name;
    p.Schienemittragend = s.mittragend == 1;
    const Trägerschreiben e =
        trägerschreiben(datei, ben, fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE", p);
    EXPECT_EQ(e.stand, Trägerschreiben::Stand::geschrieben);
    EXPECT_TRUE(e.meldungen.empty());
}

struct Schreiber {
    const char* name;
    std::function<void(const core::Girdersatz&, const fs::path&)> schreiben;
};

TEST(Girdersatzleser, EveryReaderTakesTheFieldsEveryWriterWrote) {
    const Schreiber schreiber[] = {{"optimiser", beschreibung}, {"page", seitenschreiber}};
    const Leser leser[] = {
        {"page", seite}, {"view", ansicht}, {"report", bericht}, {"weld limits", dicken}};
    core::test::TempDir ordner;
    for (const int code : {5, 15, 35, 115}) {
        for (const std::string datum : {"19.12.2026", "Samstag, 19. Dezember 2026"}) {
            const core::Girdersatz s = core::test::girdersatzbeispiel(code, datum);
            const fs::path datei = ordner / ("Girder" + std::to_string(code) + ".dat");
            for (const Schreiber& w : schreiber) {
                w.schreiben(s, datei);
                for (const Leser& l : leser) {
                    SCOPED_TRACE(std::string(w.name) + " to " + l.name + " " +
                                 std::to_string(code) + " " + datum);
                    const Gelesen g = l.lesen(datei, code);
                    if (g.BO) {
                        EXPECT_FLOAT_EQ(*g.BO, 600);
                    }
                    if (g.TO) {
                        EXPECT_FLOAT_EQ(*g.TO, 15);
                    }
                    EXPECT_FLOAT_EQ(g.TU.value_or(-1), 12.5);
                    EXPECT_FLOAT_EQ(g.TS2.value_or(-1), code > 10 ? 8 : 0);
                    if (g.fy) {
                        EXPECT_FLOAT_EQ(*g.fy, 355);
                    }
                    if (g.steife2dicke) {
                        EXPECT_FLOAT_EQ(*g.steife2dicke, 7);
                    }
                    if (g.werkstoff) {
                        EXPECT_EQ(*g.werkstoff, s.werkstoff[0]);
                    }
                    if (g.durchgeschweißt) {
                        EXPECT_TRUE(*g.durchgeschweißt);
                    }
                    if (g.doppelkehlnaht) {
                        EXPECT_TRUE(*g.doppelkehlnaht);
                    }
                    if (g.bearbeiter) {
                        EXPECT_EQ(*g.bearbeiter, s.bearbeiter);
                    }
                    if (g.datumtext) {
                        EXPECT_EQ(*g.datumtext, datum);
                    }
                    // A date that is no date stands for today.
                    if (g.datum) {
                        EXPECT_EQ(*g.datum, datum == "19.12.2026" ? 20261219 : heute);
                    }
                    if (g.name) {
                        EXPECT_EQ(*g.name, "HT 500");
                    }
                    if (g.A) {
                        EXPECT_FLOAT_EQ(*g.A, 37680);
                    }
                    if (g.ZM) {
                        EXPECT_FLOAT_EQ(*g.ZM, 677.9f);
                    }
                }
            }
        }
    }
}

// The rail reader of the wheel pages: a co-acting rail by its stored width, any other by the
// rail width box (negative: an A-rail of the list).
TEST(Girdersatzleser, RailByItsCodesLayout) {
    core::test::TempDir ordner;
    const struct {
        int code, mittragend;
        std::string breite;
        Trägerschiene::Art art;
        float wert;
    } fälle[] = {{15, 1, "50", Trägerschiene::Art::maße, 60},
                 {15, 0, "50", Trägerschiene::Art::liste, 50},
                 {115, 0, "-45", Trägerschiene::Art::liste, -45},
                 {315, 1, "50", Trägerschiene::Art::maße, 60}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.code);
        core::Girdersatz s = core::test::girdersatzbeispiel(f.code, "19.12.2026");
        s.mittragend = f.mittragend;
        s.boxen[3] = f.breite;
        std::string text;
        for (const std::string& z : core::girdersatzzeilen(s)) text += z + "\r\n";
        test::writeBytes(ordner / "Girder", text);
        const auto r = trägerschienelesen(ordner / "Girder");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->art, f.art);
        EXPECT_FLOAT_EQ(r->wert, f.wert);
        // A file that ends before the value names no rail: here after its plate widths.
        const std::vector<std::string> z = core::girdersatzzeilen(s);
        test::writeBytes(ordner / "Girder", z[0] + "\r\n" + z[1] + "\r\n" + z[2] + "\r\n");
        EXPECT_FALSE(trägerschienelesen(ordner / "Girder"));
    }
}

// A rolled girder as the page's accept writes it after a real engine run, read by every reader
// of its file: the statics and transport reader, the report's section record, the wheel pages'
// rail and the trolley wheels' flange material. A field written is the field each reads.
TEST(Girdersatzleser, EveryRolledReaderTakesTheFieldsTheAcceptWrote) {
    core::test::TempDir ordner;
    const fs::path akt = ordner / "projekt", ben = ordner / "ben", material = ordner / "Material";
    fs::create_directories(akt);
    fs::create_directories(ben);
    const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";
    fs::copy(daten / "DATENBANK" / "Material", material, fs::copy_options::recursive);
    const std::string s235 = "S235JR , EN 10025-2", s355 = "S355J2 , EN 10025-2";
    // After the profile: for 102 the typed rail, for 103 a rail of the list (A55 stored as its
    // height and negated size), for 110 the lower profile R, H, B, S, T.
    const std::pair<int16_t, std::vector<std::string>> fälle[] = {
        {102, {"0", "0"}}, {103, {"30", "-55"}}, {110, {"21", "200", "200", "9", "15"}}};
    for (const auto& [code, nachprofil] : fälle) {
        for (const std::string datum : {"19.12.2026", "Samstag, 19. Dezember 2026"}) {
            SCOPED_TRACE(std::to_string(code) + " " + datum);
            std::string übergabe0 =
                std::to_string(code) + "\r\n0\r\n300\r\n300\r\n11\r\n19\r\n27\r\n";
            for (const std::string& z : nachprofil) übergabe0 += z + "\r\n";
            test::engineergebnis(ben, übergabe0, "");
            Trägerseite p = test::beispielseite(code);
            p.Combo1[0] = "HEB";
            p.Combo1[1] = "300";
            p.Typ = "HEB 300";
            p.QuMatCombo[4] = s235;
            p.QuMatCombo[5] = s355;
            p.CheckParallelflansch = true;
            p.Trägername = "HEB 300, gewalzt";
            p.bearbeiter = "Weiß-Müller Groß, Jörg";
            p.heute = datum;
            ASSERT_EQ(trägerschreiben(akt / "Girder", ben, daten / "TEXTE", p).stand,
                      Trägerschreiben::Stand::geschrieben);
            const auto e = project::test::zeilen(project::test::lies(ben / "Übergabe1.dat"));
            const auto wert = [&e](std::size_t i) { return core::girderzahl(e.at(i)); };
            // code, tangent, A, AY, AZ, IT, IY, IZ, YS, ZS, psi; YM and ZM after a negative ZS.
            const bool mitte = wert(9) < 0;
            const float A = wert(2), ZM = mitte ? wert(12) : std::fabs(wert(9));
            const std::size_t punkte = (e.size() - (mitte ? 18 : 16)) / 7;
            const bool unten = code == 110;

            Trägerwerte w;
            ASSERT_TRUE(trägerlesen(
                {akt, daten / "TEXTE", 1, core::Krantyp::zweiträger, 20000, 300, "01.01.2000"}, w));
            EXPECT_FLOAT_EQ(w.Trägerhöhe, 300);
            EXPECT_FLOAT_EQ(w.ogurtbreite, 300);
            EXPECT_FLOAT_EQ(w.stegdicke, 11);
            EXPECT_FLOAT_EQ(w.ogurtdicke, 19);
            EXPECT_FLOAT_EQ(w.ugurtbreite, unten ? 200 : 300);
            EXPECT_FLOAT_EQ(w.ugurtdicke, unten ? 15 : 19);
            EXPECT_FLOAT_EQ(w.schho, code == 103 ? 30 : 0);
            EXPECT_EQ(w.werkstoff[0], s235);
            EXPECT_EQ(w.werkstoff[1], unten ? s355 : s235);
            EXPECT_EQ(w.flanschneigung, code == 103 ? 0 : 1);
            EXPECT_FLOAT_EQ(w.afx, A);
            EXPECT_FLOAT_EQ(w.zsmp, ZM);
            EXPECT_EQ(w.ehs.size(), punkte);
            // A date that is none stands for today.
            EXPECT_EQ(w.qudatum, datum == "19.12.2026" ? datum : "01.01.2000");

            const auto d = trägerdatensatzlesen(akt / "Girder", daten / "TEXTE", heute);
            ASSERT_TRUE(d);
            EXPECT_FLOAT_EQ(d->H, 300);
            EXPECT_FLOAT_EQ(d->R, 27);
            EXPECT_FLOAT_EQ(d->BU, unten ? 200 : 300);
            EXPECT_FLOAT_EQ(d->TU, unten ? 15 : 19);
            EXPECT_FLOAT_EQ(d->HL, unten ? 200 : 0);
            EXPECT_FLOAT_EQ(d->br, code == 103 ? -55 : 0);
            EXPECT_EQ(d->profil, "HEB 300");
            EXPECT_EQ(d->m[0], s235);
            EXPECT_EQ(d->m[1], unten ? s355 : "");
            EXPECT_EQ(d->datum, datum == "19.12.2026" ? 20261219 : heute);
            EXPECT_EQ(d->name, "HEB 300, gewalzt");
            EXPECT_FLOAT_EQ(d->A, A);
            EXPECT_FLOAT_EQ(d->ZM, ZM);
            EXPECT_EQ(d->punkte.size(), std::min<std::size_t>(punkte, 17));

            const auto schiene = trägerschienelesen(akt / "Girder");
            EXPECT_EQ(schiene.has_value(), !unten);
            if (schiene) {
                EXPECT_FLOAT_EQ(schiene->wert, code == 103 ? -55 : 0);
            }

            // The trolley of a suspension crane runs on the lower flange: 0.6 x fy at 10 mm.
            const auto stahl = bericht::schienenwerkstofflesen(
                akt, material,
                berichtsdateienlesen(akt, Datenbankordner(ordner.path()),
                                     core::Krantyp::zweiträger));
            EXPECT_EQ(stahl.qtyp.wert(), code);
            EXPECT_EQ(stahl.werkstoff, unten ? s355 : s235);
            EXPECT_FLOAT_EQ(stahl.hbw, 0.6f * (unten ? 355 : 235));
        }
    }
}

}  // namespace
}  // namespace torvel::duo
