// The fatigue proofs of the girder-to-end-carriage connections: the force cycles at both
// girder ends, the weld and bolt ranges by hand, the skipped details, the bridge choice, the
// connection files of the two bridges and the lines that cannot be formed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "core/FileBytes.h"
#include "core/tests/TempDir.h"
#include "duo/report/ermuedung/Anschlussermuedung.h"
#include "project/files/Anschlussdatei.h"
#include "project/tests/Dateitext.h"
#include "project/tests/Druckprobe.h"

namespace torvel::duo::ermuedung {
namespace {

namespace fs = std::filesystem;

enum Komponente { N = 0, Qy = 1, Qz = 2, Mx = 3, My = 4, Mz = 5 };

// Box girder 300 wide, flanges 20, webs 10 (second web as the first), 200 apart, 800 high.
Anschlussträger kasten(float breite = 300) {
    Anschlussträger t;
    t.quertyp = 11;
    t.ogurtbreite = t.ugurtbreite = breite;
    t.ogurtdicke = t.ugurtdicke = 20;
    t.schottbreite = 200;
    t.stegdicke = 10;
    t.trägerhöhe = 800;
    return t;
}

// End plate 500 high welded all round with throats 5; one pair of M20 bolts at 50 and 250,
// 200 across, load factor 0.1.
project::Anschlusswerte endplatte() {
    project::Anschlusswerte v;
    v.variante = 1;
    v.HS = 500;
    v.naht = {5, 5, 235};
    v.p = 2;
    v.koordinaten = {50, 250};
    v.BL = 200;
    v.M = 20;
    v.phin = 0.1f;
    return v;
}

void detailwählen(rules::Nahttabelle& t, int16_t detail, float Δσc, float m, float γMf = 1.15f) {
    t[static_cast<std::size_t>(detail)] = {0, Δσc, m, γMf, 0, 1, 0, 1, 0};
}

class Anschlussermuedung : public project::test::Druckprobe {
  protected:
    void SetUp() override {
        Druckprobe::SetUp();
        common::combodateisetzen(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" / "Combo.D");
        d.krantyp = core::Krantyp::zweiträger;
        d.anschluss = 0;
        d.V2025 = false;
        d.brückenwahl = 1;
        d.tabellen = &tabellen;
        d.anzahlkatzen = 1;
        d.φ = {1.2f, 1.3f, 1};
        d.rm = 1.5f;
        d.fi5kr = 1.5f;
        d.a = 0.4f;  // fi5kr · a = 0.6
        d.träger[1] = d.träger[2] = kasten();
        d.kthöhe = 400;
        d.swert = {0.25f, 0.25f, 0.5f};
        d.verbindung[1] = d.verbindung[2] = endplatte();
    }
    // Girder force of bridge k at node n (1 end 1, 3 end 2).
    void setze(int k, int n, int lastfall, Komponente q, float wert) {
        tabellen.trägerschnittkräfte(k, static_cast<int>(q), lastfall, n) = wert;
    }
    // Bridge 1, end 1: the unloaded crane in case 3, the trolley at end carriage 1 in cases 2
    // and 8 (5 ties with it at Qz 0), its horizontal case 30, the crane's 24, the bridge
    // masses' 23.
    void ende1() {
        setze(1, 1, 2, N, 10000), setze(1, 1, 2, Mx, 1e7f), setze(1, 1, 2, My, 2e6f);
        setze(1, 1, 3, N, 4000), setze(1, 1, 3, My, 1e6f);
        setze(1, 1, 24, N, 1000), setze(1, 1, 24, Mx, 5e6f);
        setze(1, 1, 5, N, 20000);
        setze(1, 1, 8, N, 30000), setze(1, 1, 8, Mx, 2e7f), setze(1, 1, 8, My, 3e6f);
        setze(1, 1, 27, N, 700);
        setze(1, 1, 30, N, 800);
        setze(1, 1, 23, N, 200), setze(1, 1, 23, Mx, 1e6f), setze(1, 1, 23, My, 1e5f);
    }
    float drucken(float rhomin = 10) {
        anschlussermüdung(zustand, d, rhomin);
        return rhomin;
    }
    // The verdict printed beside the label line of end e of the detail, after its "  =".
    std::string urteil(int16_t detail, int e) const {
        const auto& ops = r->opsOf(platform::DrawOp::Kind::Text);
        const std::string titel = common::combotextlesen(10, detail);
        const std::string label = t(151) + " " + std::to_string(e) + "  " + t(217);
        std::size_t i = 0;
        while (i < ops.size() && ops[i].text != titel) ++i;
        while (i < ops.size() && ops[i].text != label) ++i;
        if (i == ops.size()) return "";
        double gleich = -1;
        for (std::size_t j = i + 1; j < ops.size(); ++j) {
            if (std::fabs(ops[j].y - ops[i].y) > 1e-3) continue;
            if (ops[j].text == "  =")
                gleich = ops[j].x;
            else if (gleich >= 0 && ops[j].x > gleich)
                return ops[j].text;
        }
        return "";
    }
    bool titel(int16_t detail) const { return gedruckt(common::combotextlesen(10, detail)); }

    rahmen::Rahmentabellen tabellen;
    Anschlussermüdungsdaten d;
    Berichtszustand zustand;
};

// Sections: A = 5·(300 + 2·50)·2 + (5 + 5)·500 = 9000 mm² (welded height 500 < 800),
// symmetric, so dO = dU = 250 and the half throats are 2.5:
// Iy = 2000·252.5² + 2000·250² + (500³·10 + 2·5³·300) / 12 = 356 685 416.7 mm⁴;
// torsion cell 2·(500 + 2.5 + 2.5)·(200 + 200 + 5 + 5)/2 = 207 050 mm², web weld 5:
// τ per N·mm of Mx at points 9, 10 = 1 / 1 035 250.
// End 1 with φ 1.2, rm 1.5, fi5kr·a 0.6:
// Fo = 1.1·case 2 + 1.2·case 8: N 47 000, Mx 3.5e7, My 5.8e6;
// Fu = 1.1·1.5·case 3: N 6600, My 1.65e6;
// Fk = 0.6·case 23: N 120, Mx 6e5, My 6e4; Fh = 0.6·(case 24 + case 30) + Fk: N 1200,
// Mx 3.6e6, My 6e4.
// Range: Δ = S(Fo) − S(Fu), the horizontal S(Fh) widening it, the bridge masses' S(Fk)
// in it taken once.
TEST_F(Anschlussermuedung, WeldAndBoltDetailsOfBothGirderEndsByHand) {
    ende1();
    auto& T = d.ermüdungsspeicher;
    detailwählen(T, 13, 80, 5);
    detailwählen(T, 14, 71, 3);
    detailwählen(T, 15, 5, 3);
    detailwählen(T, 16, 90, 3);
    detailwählen(T, 30, 36, 3);
    const float rhomin = drucken();

    EXPECT_TRUE(gedruckt(t(38) + " 1  " + t(174)));
    EXPECT_FALSE(gedruckt(t(38) + " 2  " + t(174)));
    // Detail 16 belongs to the end carriages.
    EXPECT_FALSE(titel(16));
    // Δσ_Rd with sm(3) 0.5: 80/1.15/0.5^(1/5) = 79.91; 71/1.15/0.5^(1/3) = 77.79;
    // 5/1.15/0.7937 = 5.48; 36/1.15/0.7937 = 39.44.
    // 13: (3.5e7 + 3.6e6 − 6e5) / 1 035 250 = 36.71.
    EXPECT_EQ(urteil(13, 1), "36.71  <   79.91");
    // 14, point 3 (My lever 247.5): S(Fo) = 47000/9000 + 5.8e6·247.5/Iy = 5.2222 + 4.0246;
    // S(Fu) = 0.7333 + 1.1449; Δ = 7.3685; + S(Fh) 0.1333 + 0.0416; − S(Fk) 0.0133 + 0.0416:
    // 7.4885.
    EXPECT_EQ(urteil(14, 1), "7.49  <   77.79");
    // 15, point 4 (lever 252.5): 5.2222 + 4.1059 − 0.7333 − 1.1680 + 0.1333 + 0.0425
    // − 0.0133 − 0.0425 = 7.5467 > 5.48.
    EXPECT_EQ(urteil(15, 1), "7.55  >   5.48");
    // Bolts: g = 1/4 for N, −1/(2·200) for My, −1/400 for Mz.
    // A = |1200/4| + |5.8e6/400| = 14 800; U = −300 + 1.65e6/400 = 3825; ΔF = 10 975 N;
    // Δσ = 10 975·0.1/245 = 4.48.
    EXPECT_EQ(urteil(30, 1), "4.48  <   39.44");
    // End 2 carries nothing: ranges of 0 pass and lower no reserve.
    EXPECT_EQ(urteil(13, 2), "0.00  <   79.91");
    EXPECT_EQ(urteil(30, 2), "0.00  <   39.44");

    // Detail 15 failed at end 1: text 49 in red once after its second line, one entry.
    EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
    EXPECT_EQ(zustand.fehlerliste, std::vector<std::string>{t(174) + " 1 " + t(366)});
    EXPECT_TRUE(zustand.fehlervermerkt);
    // Reserves 80/(36.71·1.15) = 1.895, 71/(7.4885·1.15) = 8.244, 5/(7.5467·1.15) = 0.5761,
    // 36/(4.4796·1.15) = 6.988: the smallest stays.
    EXPECT_NEAR(rhomin, 0.57612, 1e-4);
    // 0.5761³/2 = 0.0956: S4, none of S5, S5, S6 of the structure.
    EXPECT_TRUE(gedruckt(t(250) + " S4"));
    keinunendlich();
}

// A two-cell girder (code 311) is proved at its connection with the weld group of its main
// cell, as its static proof: bottom flange 600, main cell 200 clear between webs 10, second
// cell 290, web 3 10. The flange's projection beyond webs 1 and 3 u = (600 − 200 − 290 − 10
// − 10/2 − 10/2)/2 = 45, the main cell's bottom flange 200 + 2·(45 + 10/2) = 300: the box of
// the test above, so the ranges are its own (14: 7.49, 15: 7.55 > 5.48; 13 at the webs
// 36.71). The whole flange gave A = 5·(300 + 100) + 5·(600 + 400) + 10·500 = 12 000 mm² and
// smaller ranges.
TEST_F(Anschlussermuedung, TwoCellGirderTakesItsMainCellsWeldGroup) {
    ende1();
    Anschlussträger& t = d.träger[1];
    t.quertyp = 311;
    t.ugurtbreite = 600;
    t.steg2dicke = 10;
    t.As3 = 290;
    t.Ts3 = 10;
    auto& T = d.ermüdungsspeicher;
    detailwählen(T, 13, 80, 5);
    detailwählen(T, 14, 71, 3);
    detailwählen(T, 15, 5, 3);
    drucken();
    EXPECT_EQ(urteil(13, 1), "36.71  <   79.91");
    EXPECT_EQ(urteil(14, 1), "7.49  <   77.79");
    EXPECT_EQ(urteil(15, 1), "7.55  >   5.48");
    keinunendlich();
}

TEST_F(Anschlussermuedung, TrolleyCasesByVerticalShearAndTurnedIntoPrincipalAxes) {
    d.anzahlkatzen = 2;
    d.träger[1].apsi = 0.3;  // cos 0.955336, sin 0.295520
    // End 1: trolley 1 ties at Qz 0 (the later case 8), trolley 2 has the larger shear in
    // its first case 11 (|400| > |−100| of case 14).
    setze(1, 1, 2, Qy, 100), setze(1, 1, 2, Qz, 200);
    setze(1, 1, 8, Qy, 1000);
    setze(1, 1, 11, Qz, 400), setze(1, 1, 14, Qz, -100), setze(1, 1, 14, Qy, 5000);
    // End 2: trolley 1 takes case 6 (|−500| > |200| of case 9), trolley 2 ties (case 15).
    setze(1, 3, 3, N, 2000), setze(1, 3, 2, N, 1000);
    setze(1, 3, 6, N, 10000), setze(1, 3, 6, Qz, -500), setze(1, 3, 9, N, 77777),
        setze(1, 3, 9, Qz, 200);
    setze(1, 3, 12, N, 66666), setze(1, 3, 15, N, 5000);
    setze(1, 3, 25, N, 1000), setze(1, 3, 28, N, 2000), setze(1, 3, 31, N, 99999);
    setze(1, 3, 34, N, 88888), setze(1, 3, 37, N, 3000), setze(1, 3, 23, N, 500);
    const Anschlusslasten F = anschlusslasten(d, 1);

    // End 1: Qy = 1.1·100 + 1.2·1000 = 1310, Qz = 1.1·200 + 1.3·400 = 740; turned
    // c·1310 − s·740 = 1032.81 and −(s·1310 + c·740) = −1094.08 (reversed at end 1).
    EXPECT_NEAR(F.Fo[Qy][1], 1032.806, 2e-3);
    EXPECT_NEAR(F.Fo[Qz][1], -1094.080, 2e-3);
    // End 2: N = 1.1·2000 + 1.2·10000 + 1.3·5000 = 20 700, Fu = 1.1·1.5·1000 = 1650;
    // Fh = 0.6·(1000 + 2000 + 3000 + 500) = 3900, of it Fk = 300.
    EXPECT_NEAR(F.Fo[N][2], 20700, 0.01);
    EXPECT_NEAR(F.Fu[N][2], 1650, 1e-3);
    EXPECT_NEAR(F.Fh[N][2], 3900, 1e-3);
    EXPECT_NEAR(F.Fk[N][2], 300, 1e-3);
    // Qz = 1.2·(−500) = −600 turned, not reversed: Qy = −s·(−600) = 177.31, Qz = c·(−600).
    EXPECT_NEAR(F.Fo[Qy][2], 177.312, 1e-3);
    EXPECT_NEAR(F.Fo[Qz][2], -573.202, 1e-3);

    // The moments turn alike; N and Mx stay.
    Anschlusskräfte X{};
    for (std::size_t e : {1, 2}) X[N][e] = 7, X[Mx][e] = 8, X[My][e] = 10, X[Mz][e] = 20;
    anschlusskräftedrehen(X, 0.955336f, 0.295520f);
    // c·10 − s·20 = 3.64296; s·10 + c·20 = 22.06193.
    EXPECT_NEAR(X[My][1], 3.64296, 1e-4);
    EXPECT_NEAR(X[Mz][1], -22.06193, 1e-4);
    EXPECT_NEAR(X[My][2], 3.64296, 1e-4);
    EXPECT_NEAR(X[Mz][2], 22.06193, 1e-4);
    EXPECT_EQ(X[N][1], 7);
    EXPECT_EQ(X[Mx][2], 8);
}

// The unloaded crane bends the bolts more than the loaded one: case 3 My 1e7 gives
// Fu My 1.65e7. A = 300 + 5.8e6/400 = 14 800, U = −300 + 1.65e7/400 = 40 950; the range
// |14 800 − 40 950| = 26 150 N, Δσ = 26 150·0.1/245 = 10.67.
TEST_F(Anschlussermuedung, BoltRangeIsAMagnitude) {
    ende1();
    setze(1, 1, 3, My, 1e7f);
    detailwählen(d.ermüdungsspeicher, 30, 36, 3);
    drucken();
    EXPECT_EQ(urteil(30, 1), "10.67  <   39.44");
}

// Type 1: the bolts stand in one plane across the flange; the first row's table takes the
// axial bolt force from Qz (1/4), Mx (1/(200·2) = 0.0025 with rows along X) and My
// (1/(2·(2·250 − 50)) = 1/900).
TEST_F(Anschlussermuedung, BoltsOfTheFlangeConnectionByHand) {
    ende1();
    setze(1, 1, 2, Qz, 10000);  // Fo Qz = 11 000, reversed at end 1
    d.anschluss = 1;
    d.verbindung[1].richtung = 2;
    detailwählen(d.ermüdungsspeicher, 13, 80, 5);
    detailwählen(d.ermüdungsspeicher, 30, 36, 3);
    drucken();
    // Welds are not proved on a flange connection.
    EXPECT_FALSE(titel(13));
    // Eo = −|11 000/4| = −2750, Eu = 0; horizontal Mx 3.6e6·0.0025 = 9000 both ways;
    // My 5.8e6/900 = 6444.44 and 1.65e6/900 = 1833.33:
    // R1 = R2 = |(9000 − 2750 + 6444.44) − (0 − 9000 + 1833.33)| = 19 861.11;
    // R3 of the last row (no Mz share): |(−2750 + 6444.44) − 1833.33| = 1861.11;
    // Δσ = 19 861.11·0.1/245 = 8.11.
    EXPECT_EQ(urteil(30, 1), "8.11  <   39.44");
    keinunendlich();
}

// Rows along Y: Mx acts along the rows (lever 2·250 − 50 = 450), My across the columns.
// Two columns 200 apart: g Mx = −1/900, My = ∓1/400; the last row's My ∓1/400.
// R1 = R2 = 2·3.6e6/900 + 5.8e6/400 − 1.65e6/400 = 8000 + 14 500 − 4125 = 18 375;
// R3 = R4 = 14 500 − 4125 = 10 375: Δσ = 18 375·0.1/245 = 7.50.
// One column on the axis (shares doubled): the first row's Mx −2/900 and no My at its
// + side, My 1/200 at its − side; the last row's My −1/200 at its + side.
// R1 = 2·3.6e6·2/900 = 16 000; R3 = 5.8e6/200 − 1.65e6/200 = 20 750; R4 = 0; R2, not
// formed, would be 16 000 + 20 750 = 36 750: Δσ = 20 750·0.1/245 = 8.47.
TEST_F(Anschlussermuedung, BoltRangesOfTheRowDirections) {
    ende1();
    d.anschluss = 1;
    detailwählen(d.ermüdungsspeicher, 30, 36, 3);
    const struct {
        int16_t nureineSpalte;
        const char* zeile;
    } fälle[] = {{0, "7.50  <   39.44"}, {1, "8.47  <   39.44"}};
    for (const auto& f : fälle) {
        r->clear();
        d.verbindung[1].richtung = 1;
        d.verbindung[1].nureineSpalte = f.nureineSpalte;
        drucken();
        EXPECT_EQ(urteil(30, 1), f.zeile) << f.nureineSpalte;
    }
}

TEST_F(Anschlussermuedung, SkippedDetailsAndHeadings) {
    ende1();
    const struct Fall {
        const char* name;
        int16_t krantyp, anschluss, variante, nahtnw;
        std::vector<int16_t> gewählt, gedruckt;
    } fälle[] = {
        {"all", 1, 0, 1, 0, {13, 14, 15, 30}, {13, 14, 15, 30}},
        {"welds without proof", 1, 0, 1, 1, {13, 14, 15, 30}, {30}},
        {"welded connection", 1, 0, 4, 0, {13, 14, 15, 30}, {13, 14, 15}},
        {"flange connection", 1, 1, 1, 0, {13, 14, 15, 30}, {30}},
        {"suspension crane", 3, 0, 1, 0, {13, 14, 15, 30}, {30}},
        {"nothing left", 1, 0, 4, 1, {13, 30}, {}},
        {"end-carriage details", 1, 0, 1, 0, {16, 20, 29}, {}},
    };
    for (const Fall& f : fälle) {
        r->clear();
        d.ermüdungsspeicher = {};
        for (int16_t detail : f.gewählt) detailwählen(d.ermüdungsspeicher, detail, 160, 3);
        d.krantyp = core::zweiträgerkrantyp(f.krantyp);
        d.anschluss = f.anschluss;
        d.verbindung[1].variante = f.variante;
        d.verbindung[1].nahtnachweis = f.nahtnw;
        d.verbindung[1].richtung = 2;
        drucken();
        for (int16_t detail : {13, 14, 15, 16, 20, 29, 30}) {
            const bool soll =
                std::find(f.gedruckt.begin(), f.gedruckt.end(), detail) != f.gedruckt.end();
            EXPECT_EQ(titel(detail), soll) << f.name << " " << detail;
        }
        EXPECT_EQ(gedruckt(t(38) + " 1  " + t(174)), !f.gedruckt.empty()) << f.name;
        EXPECT_TRUE(rot().empty()) << f.name;
    }
}

// A welded connection takes the end-carriage height as its welded height: h = 400,
// A = 2000 + 2000 + 10·400 = 8000; N only: Fo = 1.1·10 000 + 1.2·30 000 = 47 000,
// Fu = 6600, Fh 1200, Fk 120 → (47 000 − 6600 + 1200 − 120)/8000 = 5.185.
TEST_F(Anschlussermuedung, WeldedConnectionTakesTheEndCarriageHeight) {
    setze(1, 1, 2, N, 10000), setze(1, 1, 3, N, 4000), setze(1, 1, 8, N, 30000);
    setze(1, 1, 24, N, 1000), setze(1, 1, 30, N, 800), setze(1, 1, 23, N, 200);
    d.verbindung[1].variante = 4;
    detailwählen(d.ermüdungsspeicher, 15, 71, 3);
    drucken();
    EXPECT_EQ(urteil(15, 1), "5.19  <   77.79");
}

// Bridge 2 without a connection file of its own has girder 1's welds on its own girder:
// 400 wide, A = 5·(400 + 2·100)·2 + 10·500 = 11 000 (girder 1's 9000 would give 1.10).
// N = 1.1·9000 = 9900 only: 9900/11 000 = 0.90.
TEST_F(Anschlussermuedung, SecondBridgeProvesItsOwnGirderSection) {
    d.brückenwahl = 2;
    d.träger[2] = kasten(400);
    setze(2, 1, 2, N, 9000);
    detailwählen(d.ermüdungsspeicher, 15, 71, 3);
    drucken();
    EXPECT_FALSE(gedruckt(t(38) + " 1  " + t(174)));
    EXPECT_TRUE(gedruckt(t(38) + " 2  " + t(174)));
    EXPECT_EQ(urteil(15, 1), "0.90  <   77.79");
}

TEST_F(Anschlussermuedung, LinesThatCannotBeFormedFail) {
    ende1();
    const struct Fall {
        const char* name;
        int16_t detail;
        float bolzen, naht, γMf;
        std::string fehler;
        std::string zeile;
    } fälle[] = {
        // M21 has no stress area.
        {"bolt size", 30, 21, 5, 1.15f, t(365) + " " + t(366), t(399)},
        // A web weld of 0 leaves no weld group.
        {"weld group", 14, 20, 0, 1.15f, t(174) + " 1 " + t(366), t(399)},
        // γMf 0 gives no limit range: 7.4885 against nothing.
        {"limit", 14, 20, 5, 0, t(174) + " 1 " + t(366), "7.49  >   " + t(399)},
    };
    for (const Fall& f : fälle) {
        r->clear();
        zustand.fehlerliste.clear();
        d.ermüdungsspeicher = {};
        detailwählen(d.ermüdungsspeicher, f.detail, 71, 3, f.γMf);
        d.verbindung[1].M = f.bolzen;
        d.verbindung[1].naht[1] = f.naht;
        const float rhomin = drucken(2);
        EXPECT_EQ(urteil(f.detail, 1), f.zeile) << f.name;
        EXPECT_NE(std::find(rot().begin(), rot().end(), t(49)), rot().end()) << f.name;
        EXPECT_EQ(zustand.fehlerliste, std::vector<std::string>{f.fehler}) << f.name;
        EXPECT_EQ(rhomin, 2) << f.name;
        keinunendlich();
    }
}

TEST_F(Anschlussermuedung, SClassLineOnlyWhenNoneOfTheStructure) {
    detailwählen(d.ermüdungsspeicher, 14, 71, 3);
    // No forces: every range 0, the reserve stays 10: 10³/2 = 500 is S9.
    d.swert = {0.25f, 0.25f, 0.5f};
    EXPECT_EQ(drucken(), 10);
    EXPECT_TRUE(gedruckt(t(250) + " S9"));
    r->clear();
    d.swert = {0.25f, 3, 0.5f};  // S9
    drucken();
    EXPECT_FALSE(gedruckt(t(250) + " S9"));
}

TEST_F(Anschlussermuedung, ConnectionFilesOfBothBridges) {
    core::test::TempDir ordner;
    const fs::path muster = fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE" / "Zweiträger";
    fs::copy_file(muster / "KtAnschluss", ordner / "KtAnschluss");
    // The project's files as a report run reads them now.
    const auto lesen = [&] {
        anschlussverbindungenlesen(
            ordner.path(), d,
            berichtsdateienlesen(ordner.path(), Datenbankordner(ordner.path()), d.krantyp));
    };
    d.V2025 = true;
    lesen();
    const project::Anschlusswerte& eins = d.verbindung[1];
    ASSERT_GT(eins.p, 0);
    ASSERT_GT(eins.naht[0], 0);
    // Without KtAnschluss2 bridge 2 has the connection of bridge 1.
    EXPECT_EQ(d.verbindung[2].naht, eins.naht);
    EXPECT_EQ(d.verbindung[2].M, eins.M);
    EXPECT_EQ(d.verbindung[2].koordinaten, eins.koordinaten);

    // Before the 2025 edition each bridge's welds are limited by its own girder: girder 2
    // with flanges 4 and webs 3 allows 0.7·4 = 2.8 and 0.7·3 = 2.1.
    // Girder 1 with flanges 30 and webs 20 limits nothing.
    const auto girder = [](const char* gurt, const char* steg) {
        std::string text;
        for (const char* w :
             {"11", "0", "500", gurt, "500", gurt, "1200", steg, "450", steg, "1", "0"})
            text += std::string(w) + "\r\n";
        return text;
    };
    project::test::schreibe(ordner / "Girder", girder("30", "20"));
    project::test::schreibe(ordner / "Girder2", girder("4", "3"));
    d.V2025 = false;
    lesen();
    EXPECT_EQ(d.verbindung[1].naht, eins.naht);
    EXPECT_NEAR(d.verbindung[2].naht[0], std::min(eins.naht[0], 2.8f), 1e-6);
    EXPECT_NEAR(d.verbindung[2].naht[1], std::min(eins.naht[1], 2.1f), 1e-6);

    // In a run the girders are the run's read of them: girder 2 rewritten with the plates of
    // girder 1 afterwards still limits to 2.8 and 2.1; girder 1 read as girder 2's plates
    // limits bridge 1 likewise.
    Berichtsdateien lauf;
    lauf.pathakt = ordner.path();
    lauf.ktanschluss = core::readFileBytes(ordner / "KtAnschluss");
    lauf.girder = girderdateilesen(girder("4", "3"));
    lauf.girder2 = girderdateilesen(girder("4", "3"));
    lauf.girderpfad = ordner / "Girder";
    lauf.girder2pfad = ordner / "Girder2";
    project::test::schreibe(ordner / "Girder2", girder("30", "20"));
    anschlussverbindungenlesen(ordner.path(), d, lauf);
    for (std::size_t k : {1u, 2u}) {
        EXPECT_NEAR(d.verbindung[k].naht[0], std::min(eins.naht[0], 2.8f), 1e-6) << k;
        EXPECT_NEAR(d.verbindung[k].naht[1], std::min(eins.naht[1], 2.1f), 1e-6) << k;
    }
    // A run's girder 2 that ends before its plates ends the chapter as the file does.
    lauf.girder2 = girderdateilesen(std::string("11\r\n0\r\n500\r\n"));
    EXPECT_THROW(anschlussverbindungenlesen(ordner.path(), d, lauf), std::runtime_error);
    project::test::schreibe(ordner / "Girder2", girder("4", "3"));

    // With its own file bridge 2 reads it.
    project::Anschlusslesung l = project::anschlussdatenlesen(ordner / "KtAnschluss");
    l.datei.gurtnaht = "9";
    ASSERT_TRUE(project::anschlussschreiben(ordner / "KtAnschluss2", l.datei));
    d.V2025 = true;
    lesen();
    EXPECT_EQ(d.verbindung[2].naht[0], 9);
    EXPECT_EQ(d.verbindung[1].naht[0], eins.naht[0]);
}

}  // namespace
}  // namespace torvel::duo::ermuedung
