// The fatigue chapter's record from the files of the sample projects, the weld and bolt
// factors of the connection as the chapter indexes them, checked through details 13 to 15
// and 30 against hand calculations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/Programmumgebung.h"
#include "core/Krantyp.h"
#include "core/Zahltext.h"
#include "project/compute/Nahtgruppe.h"
#include "project/compute/Schraubenbild.h"
#include "project/files/Anschlussdatei.h"
#include "project/files/KranradSmc.h"
#include "project/tests/Dateitext.h"
#include "rules/Ermuedung.h"
#include "solo/compute/ermuedung/Ermuedungsdaten.h"
#include "solo/tests/Naehe.h"
#include "solo/tests/Soloinstallation.h"
#include "statics/Radkontaktformeln.h"

namespace torvel::solo::ermuedung {
namespace {

namespace fs = std::filesystem;
using test::nahe;

// An installation with the sample project; the status flags the chapter needs set.
struct Probe {
    test::Soloinstallation inst;
    Ermüdungsauftrag a;
    Probe(const std::string& projekt, int16_t krantyp) : inst(projekt) {
        a.pathakt = inst.projekt();
        a.pathtext = inst.daten() / "TEXTE";
        a.regelordner = inst.daten() / "DATENBANK" / (krantyp == 1 ? "RegelnWK" : "RegelnET");
        a.db = Datenbankpfade(inst.daten() / "DATENBANK");
        a.krantyp = torvel::core::einträgerkrantyp(krantyp);
        a.fertig = {true, true, true, false, true, true, false, false, false, false, true};
        a.heute = "18.12.2026";
        common::combodateisetzen(inst.daten() / "TEXTE" / "Combo.D");
        a.listentext = common::combotextlesen;
    }
    // The request with the project's files read now, as the report run reads them.
    Ermüdungsauftrag gelesen() const {
        Ermüdungsauftrag b = a;
        b.dateien = laufdateien(nullptr, a.pathakt, a.db, a.krantyp);
        return b;
    }
};

// What the samples' files hold: crane data, end carriage, girder, connection, trolleys and
// drives. The bolt factors of the sample by hand: rows -100, 0, 100 and -50, 50, BL 200,
// BLm 120: S = 4 · 100 + 100 = 500, A(4,1) = -1/(2S) = -0.001, A(5,1) = -1/(3·200 + 2·120).
// The wheel part of the record on the suspension-crane sample: KranradSmc recomputed and read
// back, the crane wheels' contact values and force inputs, and the trolley wheel from Katzrad
// (HBW 210, material code 0, W 40, br 30) with the self weight and hoist loads of arrangement 1.
// Its verdict by hand: FRd,f = Fu / 1.1 · f / sc^0.3 of wheel and rail, the smaller governs.
TEST(Ermuedungsdaten, FillsTheWheelPartOfTheSuspensionCrane) {
    Probe p("Hängekran", 2);
    p.a.materialordner = p.inst.daten() / "DATENBANK" / "Material";
    Ermüdungskapitel k;
    ASSERT_EQ(ermüdungskapitellesen(p.gelesen(), k).meldung, 0);
    const Kranradteil& r = k.kranrad;
    ASSERT_TRUE(r.kranrad);
    ASSERT_TRUE(r.smc);
    const project::Radsmclesung datei = project::Radsmcrücklesen(p.a.pathakt);
    for (std::size_t i = 1; i <= 7; ++i) {
        EXPECT_FLOAT_EQ(r.sc[i], datei.smc[i]) << i;
        EXPECT_EQ(r.cls[i], rules::scklassentext(r.sc[i])) << i;
        EXPECT_GT(r.sc[i], 0) << i;
    }
    EXPECT_FLOAT_EQ(r.ADKrRad[1], 1);
    EXPECT_FLOAT_EQ(r.ADKrRad[2], 100);
    EXPECT_TRUE(r.kraft);
    EXPECT_GT(r.f1, 0);
    EXPECT_GT(r.Fuw, 0);
    EXPECT_GT(r.Fur, 0);
    EXPECT_FLOAT_EQ(r.eingaben.gamma, k.lasten.risikowert);
    EXPECT_FLOAT_EQ(r.eingaben.acc, k.lasten.acc);
    for (std::size_t i = 1; i <= 4; ++i) EXPECT_GT(r.eingaben.A[i], 0) << i;

    ASSERT_TRUE(k.katzrad.katzrad);
    ASSERT_EQ(k.katzrad.katzen.size(), 1u);
    const Katzradeintrag& t = k.katzrad.katzen[0];
    EXPECT_FLOAT_EQ(t.fw, 210);
    EXPECT_EQ(t.mat, 0);       // "Stahl"
    EXPECT_FLOAT_EQ(t.b, 30);  // br of trolley 1, not the rail width
    EXPECT_GT(t.Dka, 0);
    EXPECT_GT(t.fr, 0);
    const Ermüdungskatze& katze = k.lasten.katzen[0];
    for (std::size_t i = 1; i <= 2; ++i) {
        EXPECT_FLOAT_EQ(t.kraft.g[i], katze.radlast[1][i]);
        EXPECT_FLOAT_EQ(t.kraft.q1[i], katze.radlast[1][2 + i]);
        EXPECT_FLOAT_EQ(t.kraft.q2[i], katze.radlast[1][4 + i]);
    }
    EXPECT_FLOAT_EQ(t.kraft.bh, k.lasten.bU - 2 * katze.L9);
    EXPECT_FLOAT_EQ(t.kraft.amax, std::max(k.lasten.acc, k.lasten.verz));
    // Reference forces by hand, steel: (1 − 0.3²)·b·Dw·π·(3·HBW)²/210000/1000, then the
    // resistances FRd,f = Fu / 1.1 · f / sc^0.3.
    const double je = (1 - 0.09) * 30.0 * t.Dka * 3.14159265358979 / 210000 / 1000;
    const double Fuw = je * (3 * 210.0) * (3 * 210.0);
    const double Fur = je * (3.0 * t.fr) * (3.0 * t.fr);
    float Fur0 = 0, Fuw0 = 0;
    project::linienkontaktwiderstand(Fur0, Fuw0, t.mat, t.fw, t.fr, t.Dka, t.b);
    EXPECT_NEAR(Fuw0, Fuw, Fuw * 1e-5);
    EXPECT_NEAR(Fur0, Fur, Fur * 1e-5);
    const double rad = Fuw / 1.1 * t.f1 / std::pow(double(r.sc[5]), 0.3);
    const double schiene = Fur / 1.1 * t.f1 / std::pow(double(r.sc[4]), 0.3);
    ASSERT_TRUE(kontaktgrenzkraft(Fuw0, t.f1, r.sc[5]));
    EXPECT_NEAR(*kontaktgrenzkraft(Fuw0, t.f1, r.sc[5]), rad, rad * 1e-5);
    EXPECT_NEAR(*kontaktgrenzkraft(Fur0, t.f1, r.sc[4]), schiene, schiene * 1e-5);
}

// The chapter recomputes KranradSmc from the current data and writes it again: the editor of
// the wheel page's last accept stays in its first line, the date becomes the chapter's.
TEST(Ermuedungsdaten, RecomputedKranradSmcKeepsItsEditor) {
    for (const auto& [projekt, krantyp] :
         std::vector<std::pair<std::string, int16_t>>{{"Hängekran", 2}, {"Winkelkatzkran", 1}}) {
        SCOPED_TRACE(projekt);
        Probe p(projekt, krantyp);
        const fs::path datei = p.a.pathakt / "KranradSmc";
        std::string text = test::bytesOf(datei);
        text.replace(0, text.find("\r\n"), "Jörg Weiß");
        test::writeBytes(datei, text);
        Ermüdungskapitel k;
        ASSERT_EQ(ermüdungskapitellesen(p.gelesen(), k).meldung, 0);
        const project::Radsmclesung l = project::Radsmcrücklesen(p.a.pathakt);
        ASSERT_TRUE(l.ok);
        EXPECT_EQ(l.bearbeiter, "Jörg Weiß");
        EXPECT_EQ(l.datum, "18.12.2026");
    }
}

// Without KranradSmc beside Kranrad the wheel part stays empty: the chapter ends before it.
TEST(Ermuedungsdaten, WithoutKranradSmcNoWheelProof) {
    Probe p("Winkelkatzkran", 1);
    fs::remove(p.a.pathakt / "KranradSmc");
    Ermüdungskapitel k;
    ASSERT_EQ(ermüdungskapitellesen(p.gelesen(), k).meldung, 0);
    EXPECT_TRUE(k.kranrad.kranrad);
    EXPECT_FALSE(k.kranrad.smc);
    EXPECT_TRUE(k.katzrad.katzen.empty());
}

TEST(Ermuedungsdaten, ReadsTheSamples) {
    struct Fall {
        const char* projekt;
        int16_t krantyp;
        float span, radstand, kthöhe, lichtehöhe, hG, ktrbreite;
        int16_t ktanschluss, variante;
        bool nähteaus;
        std::size_t katzen;
        float acc;
    };
    const Fall fälle[] = {
        // hG: the girder's web and flanges, 1050 + 12 + 15.
        {"sample", 0, 16000, 2500, 300, 60, 1077, 200, 0, 2, false, 2, 0.2f},
        {"Winkelkatzkran", 1, 14000, 3000, 400, 80, 587, 250, 2, 4, true, 1, 0.2f},
        // HEB 240 end carriages: 240 high and wide.
        {"Hängekran", 2, 10000, 1800, 240, 0, 300, 240, 1, 1, false, 1, 0.15f},
    };
    for (const Fall& f : fälle) {
        Probe p(f.projekt, f.krantyp);
        Ermüdungskapitel k;
        const Ermüdungsdatenstand s = ermüdungskapitellesen(p.gelesen(), k);
        ASSERT_EQ(s.meldung, 0) << f.projekt;
        EXPECT_FALSE(s.still);
        const Ermüdungslasteingaben& e = k.lasten;
        EXPECT_EQ(e.krantyp, torvel::core::einträgerkrantyp(f.krantyp));
        EXPECT_FLOAT_EQ(e.span, f.span) << f.projekt;
        EXPECT_FLOAT_EQ(e.radstand, f.radstand) << f.projekt;
        EXPECT_FLOAT_EQ(e.kthöhe, f.kthöhe) << f.projekt;
        EXPECT_FLOAT_EQ(e.lichtehöhe, f.lichtehöhe) << f.projekt;
        EXPECT_FLOAT_EQ(e.hG, f.hG) << f.projekt;
        EXPECT_FLOAT_EQ(k.anschluss.ktrbreite, f.ktrbreite) << f.projekt;
        EXPECT_EQ(e.ktanschluss, f.ktanschluss) << f.projekt;
        EXPECT_EQ(k.anschlussvariante, f.variante) << f.projekt;
        EXPECT_EQ(k.anschlussnähteaus, f.nähteaus) << f.projekt;
        EXPECT_EQ(e.katzen.size(), f.katzen) << f.projekt;
        EXPECT_FLOAT_EQ(e.acc, f.acc) << f.projekt;
        EXPECT_FLOAT_EQ(e.φK, 2.0f) << f.projekt;
        EXPECT_TRUE(k.wege) << f.projekt;
        // The weld table of the project's own file, with its stored sm texts.
        EXPECT_NE(k.tabelle[13][1], 0) << f.projekt;
        EXPECT_FLOAT_EQ(core::textzuzahl(k.SmWert[1]), k.swert[0]) << f.projekt;
        EXPECT_EQ(k.SCombo[1], rules::sklassentext(k.swert[0])) << f.projekt;
    }
    Probe p("sample", 0);
    Ermüdungskapitel k;
    ASSERT_EQ(ermüdungskapitellesen(p.gelesen(), k).meldung, 0);
    EXPECT_EQ(k.kollektiv.size(), 3u);
    EXPECT_FLOAT_EQ(k.kqwert, 0.2415f);
    // M24, Φn = cS / (cS + cP) = 1 056 996 / (1 056 996 + 8 461 301) = 0.1110489; the bolt
    // factors of the two columns at 320 and 220: −1/(2 · 500) and −1/(3 · 320 + 2 · 220).
    EXPECT_FLOAT_EQ(k.schrauben.d, 24);
    EXPECT_FLOAT_EQ(k.schrauben.Φ, 0.1110489f);
    EXPECT_FLOAT_EQ(k.anschluss.aK, 320);
    EXPECT_FLOAT_EQ(k.schrauben.A[4][1], -0.001f);
    EXPECT_TRUE(nahe(k.schrauben.A[5][1], -1.0 / 1400, 1e-7));
    EXPECT_FLOAT_EQ(k.schrauben.A[0][1], 0.1f);  // 1/(2·5): the bolt axis takes N
    EXPECT_FLOAT_EQ(k.schrauben.A[2][1], 0);
}

// The underslung sample's trolleys stand on its box girder's bottom-flange outstand
// ((300 − 190 − 2·6)/2 = 49) with their records' L9: "EK 10t Schwinge" 30, "EK 5t" 25. Flange
// bending per kN (flange 15, web 6, overhang (300 − 190)/2 = 55, ν = 0.4, atan(5ν − 1.375) =
// 0.558599, 1000/15² = 4.444444): μ = 30/49 = 0.612245 gives σx0 = 4.444444·(0.194μ² + 0.48μ
// + 0.123 − 0.279300) = 0.934656 (25/49: 0.618214), μ = 25/49 = 0.510204 gives σy0 =
// 4.444444·(−1.3067 − 1.45ν + 0.5833ν² + 1.933μ) = −3.587322 (30/49: −2.710678). P: "EK 10t
// Schwinge" shares its loads between two wheels (L10 400): 0.5·1.104533·39.8286 + 1.1·3.447125
// = 25.78784, above "EK 5t" (turned, hook positions exchanged): 1.144469·19.79658 +
// 1.1·2.019225 = 24.87772.
TEST(Ermuedungsdaten, SampleTrolleysStandOnTheFlangeOutstand) {
    Probe p("sample", 0);
    Ermüdungskapitel k;
    ASSERT_EQ(ermüdungskapitellesen(p.gelesen(), k).meldung, 0);
    const Ermüdungslasteingaben& e = k.lasten;
    ASSERT_EQ(e.katzen.size(), 2u);
    EXPECT_FLOAT_EQ(e.katzen[0].L9, 30);
    EXPECT_FLOAT_EQ(e.katzen[1].L9, 25);
    EXPECT_TRUE(flanschüberstandreicht(e));
    EXPECT_NEAR(e.katzen[1].s1, 0.618214, 2e-5);
    EXPECT_NEAR(e.katzen[0].s2, -2.710678, 2e-5);
    const auto l = ermüdungslasten(e);
    ASSERT_TRUE(l);
    EXPECT_NEAR(l->FE, 0.934656, 2e-5);
    EXPECT_NEAR(l->FF, -3.587322, 2e-5);
    EXPECT_NEAR(l->P, 25.78784, 1e-4);
}

// An angle trolley with horizontal supports ("3.6" of them, 50 apart) gives the chapter its
// wheel count 4 and distance 50, so the buffer-stop flag no longer ends it. The sample's
// angle-trolley girder: top flange 800 × 12, second web 6, diaphragms 600 apart: overhang
// 100, ν = 0.5, μ = 50/94 = 0.531915, atan(1.125) = 0.844154, 1000/12² = 6.944444: σx0 =
// 6.944444·(0.194μ² + 0.48μ + 0.123 − 0.422077) = 0.077300, σy0 = 6.944444·(−1.3067 − 0.725 +
// 0.5833·0.25 + 1.933μ) = −5.956135. Loads: hD = (8 + 6)/2 + 600 = 607, a_max 0.2, "WK 5t" L7
// 300, L8 450, L9 120, L10 600: A = (0.2·300 + 450)/607 = 0.840198, B = (0.2·120 + 600)/607 =
// 1.028007; φ = 1 + 1.3·0.111130 = 1.144469; hook position 1 governs (self weight 5.518125,
// hoist load 37.11859): P = 1.840198·1.1·5.518125 + 2.028007·φ·37.11859 = 97.3218, Wp =
// 0.840198·6.069938 + 1.028007·42.48108 = 48.77079, PW = 2·Wp/4 = 24.38540 (a count truncated
// to 3: 32.514).
TEST(Ermuedungsdaten, AngleTrolleySupportsGiveWheelCountAndDistance) {
    Probe p("Winkelkatzkran", 1);
    const fs::path satz = p.a.db.pathdbwk / "WK 5t";
    auto z = project::test::zeilen(project::test::lies(satz));
    ASSERT_EQ(z[30], "0");
    z[30] = "1";
    z.insert(z.begin() + 32, {"3.6", "50"});
    project::test::schreibe(satz, project::test::zeilentext(z));
    Ermüdungskapitel k;
    ASSERT_EQ(ermüdungskapitellesen(p.gelesen(), k).meldung, 0);
    const Ermüdungslasteingaben& e = k.lasten;
    ASSERT_TRUE(e.pufferstop);
    const Ermüdungskatze& t = e.katzen.at(0);
    EXPECT_EQ(t.n, 4);
    EXPECT_FLOAT_EQ(t.F, 50);
    EXPECT_NEAR(t.s1, 0.077300, 2e-5);
    EXPECT_NEAR(t.s2, -5.956135, 2e-5);
    const auto l = ermüdungslasten(e);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->n, 4);
    EXPECT_NEAR(l->hD, 607, 1e-4);
    EXPECT_NEAR(l->P, 97.3218, 1e-3);
    EXPECT_NEAR(l->PW, 24.38540, 1e-3);
}

// Gates: a missing status flag 0, 1, 2, 4 or 5 gives 15 (flag 3 is not asked); a missing
// drive file, crane data, connection file or end-carriage record 21.
TEST(Ermuedungsdaten, GatesOnStatusAndFiles) {
    for (std::size_t flag : {0u, 1u, 2u, 3u, 4u, 5u}) {
        Probe p("Hängekran", 2);
        p.a.fertig[flag] = false;
        Ermüdungskapitel k;
        EXPECT_EQ(ermüdungskapitellesen(p.gelesen(), k).meldung, flag == 3 ? 0 : 15) << flag;
    }
    for (const char* datei : {"Antriebsdaten", "Krandaten", "KtAnschluss"}) {
        Probe p("Hängekran", 2);
        fs::remove(p.a.pathakt / datei);
        Ermüdungskapitel k;
        EXPECT_EQ(ermüdungskapitellesen(p.gelesen(), k).meldung, 21) << datei;
    }
    Probe p("Hängekran", 2);
    fs::remove_all(p.a.db.pathdbhkt);
    Ermüdungskapitel k;
    EXPECT_EQ(ermüdungskapitellesen(p.gelesen(), k).meldung, 21);
}

// The weld group of the connection's published example (α 0, flanges 300 x 20, h 1000, clear
// width 260, web 10, aF 6, aS 5, before 2025): Iy = 1.829302e9, Iz = 2.374003e8,
// w(3,9) = S9/(Iy·aw) = (452700 + 251.25·5·503)/(Iy·5) = 1.185801e-4,
// w(6,1) = w(6,4) = -150/Iz = -6.318441e-7, w(6,2) = -132.5/Iz = -5.581290e-7.
// ΔV 20 kN (50 against 30), ΣH 40000 kN·mm (30000 + 10000), end-carriage width 200:
// 13: 20·1000·w(3,9) = 2.371601; 14: 20·1000·100·5.58129e-7 + 40000·1000·6.318441e-7 = 26.390022;
// 15: 6.318441e-7·(2e6 + 4e7) = 26.537452.
TEST(Ermuedungsdaten, WeldFactorsGiveTheConnectionDetailsByHand) {
    project::Endnahtwerte n;
    n.aF = 6, n.aS = 5, n.bo = n.bu = 300, n.to = n.tu = 20, n.hA = n.H = 1000;
    n.bi = 260, n.ts = 10, n.winkel = 0, n.aA = 0;
    project::Nahtgruppe g;
    ASSERT_TRUE(project::nahtspannungen(n, false, g));
    Anschlussdetaileingaben d;
    d.w = nahtfaktoren(g);
    d.ktrbreite = 200;
    EXPECT_TRUE(nahe(d.w[3][9], 1.185801e-4, 1e-5));
    EXPECT_TRUE(nahe(d.w[6][1], -6.318441e-7, 1e-5));
    EXPECT_TRUE(nahe(d.w[6][4], -6.318441e-7, 1e-5));
    EXPECT_TRUE(nahe(d.w[6][8], 6.318441e-7, 1e-5));
    Kraftfeld Ymax{}, Ymin{};
    for (int e = 1; e <= 2; ++e) {
        Ymax[2][e] = 50, Ymin[2][e] = 30;
        Ymax[5][e] = 30000, Ymin[5][e] = 10000;
    }
    const struct {
        int16_t detail;
        double soll;
    } fälle[] = {{13, 2.371601}, {14, 26.390022}, {15, 26.537452}};
    for (const auto& f : fälle)
        for (int e = 1; e <= 2; ++e) {
            const auto Sd = anschlussschwingbreite(f.detail, e, d, Ymax, Ymin);
            ASSERT_TRUE(Sd) << f.detail;
            EXPECT_TRUE(nahe(*Sd, f.soll, 1e-5)) << f.detail << " " << *Sd;
        }
}

// The underslung sample's welded end without a web weld: no weld group can be formed, so the
// record marks it and the connection welds 13 to 15 have no range (they fail in the chapter)
// while the end carriage (16) still has one.
TEST(Ermuedungsdaten, WeldGroupThatCannotBeFormedLeavesTheWeldsWithoutRange) {
    Probe p("sample", 0);
    const fs::path datei = p.a.pathakt / "KtAnschluss";
    project::Anschlusslesung l = project::anschlussdatenlesen(datei);
    ASSERT_NE(l.stand, project::Anschlussstand::keiner);
    Ermüdungskapitel k;
    ASSERT_EQ(ermüdungskapitellesen(p.gelesen(), k).meldung, 0);
    ASSERT_FALSE(k.anschluss.nahtgruppefehlt);
    l.datei.stegnaht = "0";
    ASSERT_TRUE(project::anschlussschreiben(datei, l.datei));
    ASSERT_EQ(ermüdungskapitellesen(p.gelesen(), k).meldung, 0);
    EXPECT_TRUE(k.anschluss.nahtgruppefehlt);
    Kraftfeld Ymax{}, Ymin{};
    Ymax[2][1] = 50, Ymin[2][1] = 30, Ymax[5][1] = 30000;
    for (int16_t d : {13, 14, 15})
        EXPECT_FALSE(anschlussschwingbreite(d, 1, k.anschluss, Ymax, Ymin)) << d;
    EXPECT_TRUE(anschlussschwingbreite(16, 1, k.anschluss, Ymax, Ymin));
}

// Bolts by hand. Kind 0, rows -100, 0, 100, BL 200: A(4,1) = A(5,1) = -1/600; width 300,
// Ymax(2) 100, Ymin(2) 40, Ymax(5) 5000: Fmax = 25 + 8.3333, Fmin = 10 - 8.3333,
// ΔF = 31.6667 kN, M20 (245 mm²), Φ 0.1: 12.92517 N/mm².
// Kind 1, rows -120, 10, 150, BL 200, Y direction, two columns (o 1, t 0), h = 100 + 200:
// A(4,1) = -1/600, A(3,1) = -0.00125, A(2,1) = 1/6, A(4,4) = 1/600, A(3,4) = -0.00125, row 5
// 0; B(4,1) = -1/600, B(4,4) = 1/600. Ymax(3) 1000: T1 = -16.6667, T2 = -6.6667; variants 1
// and 2: (50 + 1.25 - 16.6667) - (-6.6667 + 20) = 21.25; 3 and 4: 20. ΔσSd = 8.673469.
TEST(Ermuedungsdaten, BoltFactorsGiveDetail30ByHand) {
    Kraftfeld Ymax{}, Ymin{};
    for (int e = 1; e <= 2; ++e) {
        Ymax[2][e] = 100, Ymin[2][e] = 40, Ymax[5][e] = 5000, Ymax[3][e] = 1000;
    }
    project::Schraubenbild b;
    b.p = 3, b.z = {-100, 0, 100}, b.BL = 200;
    project::Schraubentafel T{}, T2{};
    ASSERT_TRUE(project::schraubenbildkennwerte(b, 0, T, project::einträgerbild));
    Schraubeneingaben s;
    s.A = schraubenfaktoren(T);
    s.ktanschluss = 0, s.ktrbreite = 300, s.Φ = 0.1f, s.d = 20;
    EXPECT_TRUE(nahe(s.A[4][1], -1.0 / 600));
    EXPECT_TRUE(nahe(s.A[5][1], -1.0 / 600));
    for (int e = 1; e <= 2; ++e) {
        EXPECT_TRUE(nahe(schraubenkraftbereich(s, e, Ymax, Ymin), 31.666667, 1e-6));
        const auto Sd = schraubenschwingbreite(s, e, Ymax, Ymin);
        ASSERT_TRUE(Sd);
        EXPECT_TRUE(nahe(*Sd, 12.925170, 1e-6));
    }

    b.z = {-120, 10, 150};
    ASSERT_TRUE(project::schraubenkräfteverteilen(
        b, 1, false, core::Krantyp::einträgerUntergurtkatze, T, T2, project::einträgerbild));
    Schraubeneingaben k;
    k.A = schraubenfaktoren(T);
    k.B = schraubenfaktoren(T2);
    k.ktanschluss = 1, k.lichtehöhe = 100, k.kthöhe = 200, k.Φ = 0.1f, k.d = 20, k.o = 1, k.t = 0;
    EXPECT_TRUE(nahe(k.A[3][1], -0.00125));
    EXPECT_TRUE(nahe(k.A[4][4], 1.0 / 600));
    EXPECT_TRUE(nahe(k.B[4][1], -1.0 / 600));
    for (int e = 1; e <= 2; ++e) {
        EXPECT_TRUE(nahe(schraubenkraftbereich(k, e, Ymax, Ymin), 21.25, 1e-6));
        const auto Sd = schraubenschwingbreite(k, e, Ymax, Ymin);
        ASSERT_TRUE(Sd);
        EXPECT_TRUE(nahe(*Sd, 8.673469, 1e-6));
    }
}

}  // namespace
}  // namespace torvel::solo::ermuedung
