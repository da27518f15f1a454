// The connection proof printed to the recorder from a synthetic frame: its blocks, labels,
// design rows, bolt and weld lines against values worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "duo/compute/radlastenberechnen/Radlastenberechnen.h"
#include "duo/report/statik/Anschlussspannungen.h"
#include "duo/report/statik/Anschlussstatik.h"
#include "duo/report/statik/Rahmeneingaben.h"
#include "duo/report/statik/tests/Beispielprojekt.h"
#include "duo/tests/Anschlussfall.h"
#include "platform/Drawing.h"
#include "platform/tests/RecorderQuery.h"
#include "project/tests/Druckprobe.h"

namespace torvel::duo::statik {
namespace {

enum { N = 0, QY = 1, QZ = 2, MX = 3, MY = 4, MZ = 5 };

class Anschlussstatik : public project::test::Druckprobe, protected test::Anschlussglieder {
  protected:
    // The connection of Anschlussfall.h.
    void SetUp() override {
        Druckprobe::SetUp();
        einrichten();
        z.krantyp = core::Krantyp::zweiträger;
        z.projekt.V2025 = false;
    }

    void fall(int b, int lc, int c, float wert) { anschlussfall().fall(b, lc, c, wert); }
    void lauf(bool nurmax = true, int16_t brücke = 1) {
        anschlussstatik(z, d, rechnung, brücke, anschluss, schrauben, naht, nurmax);
    }
    int zähle(const std::string& s) const {
        return static_cast<int>(platform::test::textsOf(*r, s).size());
    }
    // The point labels of each proof pass: the texts after each table heading up to the next.
    std::vector<std::vector<int>> punkteJeDurchgang() const {
        std::vector<std::vector<int>> v;
        for (const std::string& s : r->texts()) {
            if (s == "N [kN]") v.emplace_back();
            if (!v.empty() && s.rfind("Pt ", 0) == 0) v.back().push_back(std::stoi(s.substr(3)));
        }
        return v;
    }
    std::string fehlerzeile(int ende, const std::string& kombi, int text) const {
        return t(360) + " 1 " + t(200) + " " + std::to_string(ende) + " " + t(361) + " " + kombi +
               " " + t(text);
    }

    Berichtszustand z;
};

TEST_F(Anschlussstatik, A1BoltAndWeldLinesByHand) {
    lauf();
    EXPECT_EQ(zähle(t(38) + " 1 " + t(200) + " 1"), 1);
    EXPECT_EQ(zähle(t(38) + " 1 " + t(200) + " 2"), 1);
    // Trolley 1 at both ends with its axles at 3000 and 5500 mm.
    const auto orte = platform::test::textsOf(*r, "3000.0     5500.0");
    ASSERT_EQ(orte.size(), 2u);
    EXPECT_NEAR(orte.front().x, 5, 1e-6);
    // A1, rows 14 and 15 alike (no inertia rows), at both ends:
    // Qz = 1.1 (1.22·1.1·10 + 1.34·1.2·20) = 1.1 · 45.58 = 50.138 kN,
    // My = 1.1 (1.342·20 000 + 1.608·40 000) = 1.1 · 91 160 = 100 276 Nm.
    EXPECT_EQ(zähle("5.013800e+1"), 4);
    EXPECT_EQ(zähle("1.002760e+5"), 4);
    // Fextern +Y = 0.001 · 100 276 = 100.276 kN against Ft1,Rd 150 (groups A, B, C1).
    EXPECT_EQ(zähle("  " + t(199) + "  +Y:      Fextern  =  100.276  <=  150.000  (Ft1,Rd)"), 4);
    // Slip: Fsd = 0.2 · 50.138 = 10.028; FsRd = (200 − Ft) · 0.5 / 1.1: +Y (200 − 100.276) ·
    // 0.5 / 1.1 = 45.329; −Y is pressed (Ft = −100.276), which adds no slip resistance:
    // 200 · 0.5 / 1.1 = 90.909, not (200 + 100.276) · 0.5 / 1.1 = 136.489.
    const std::string gleit = "  " + t(196) + "  " + t(199);
    EXPECT_EQ(zähle(gleit + "  +Y:  Fsd = 10.028  <=   45.329  (FsRd)"), 4);
    EXPECT_EQ(zähle(gleit + "   -Y:  Fsd = 10.028  <=   90.909  (FsRd)"), 4);
    // Point 2: τ = 1000 · 50.138 · 0.001 = 50.1 against 0.6 · 235 / 1.1 = 128.2; σ = 1000 ·
    // 100 276 · 1e-6 = 100.3 against 235 / 1.1 = 213.6; (50.138/128.18)² + (100.276/213.64)²
    // = 0.1530 + 0.2203 = 0.373.
    EXPECT_GE(zähle("50.1"), 4);
    EXPECT_GE(zähle("Abs(Sigma) =       100.3"), 4);
    EXPECT_GE(zähle("128.2"), 4);
    EXPECT_GE(zähle("213.6"), 4);
    EXPECT_EQ(zähle(t(62) + "  0.373"), 4);
    // C combinations other than C1 take the second resistance: C4 (both rows) and C7 give
    // 1.1 (1.1 · 20 000 + 1.1 · 40 000) = 72 600 Nm, Fextern 72.6 kN against 120.
    EXPECT_EQ(zähle("  " + t(199) + "  +Y:      Fextern  =  72.600  <=  120.000  (Ft1,Rd)"), 6);
    EXPECT_TRUE(z.fehlerliste.empty());
    keinunendlich();
}

TEST_F(Anschlussstatik, AxialForceAddsToTheBoltTensionOnlyWherePulls) {
    // Fextern = K(1,4)·My + K(1,5)·Mz + max(0, K(1,N)·N) (simple form), and
    // K(1,4)·My + K(1,3)·Mx + max(0, K(1,2)·F2) with F2 the axial force of type 1 (full form).
    // A1 as in the test above: My = 100 276 Nm, Qz = 50.138 kN; the self weight's N of
    // ±8 kN gives 1.1 · 1.22 · 1.1 · 8 = 11.8096 kN in both design rows at both ends.
    struct Fall {
        int16_t typ;
        float n;  // self-weight N [kN]
        std::string fext, gleitplus, gleitminus;
    };
    const std::string zug = "  " + t(199), gleit = "  " + t(196) + "  " + t(199);
    const std::string voll = "  " + t(228) + "  1 (-Y), " + t(199) + " (+X) :";
    const std::vector<Fall> fälle{
        // Type 0, N pulls: 100.276 + 0.125 · 11.8096 = 101.752; FsRd = (200 - 101.752) ·
        // 0.5 / 1.1 = 44.658 (+Y); -Y stays pressed (-100.276 + 1.4762 = -98.800 kN):
        // 200 · 0.5 / 1.1 = 90.909.
        {0, 8, zug + "  +Y:      Fextern  =  101.752  <=  150.000  (Ft1,Rd)",
         gleit + "  +Y:  Fsd = 10.028  <=   44.658  (FsRd)",
         gleit + "   -Y:  Fsd = 10.028  <=   90.909  (FsRd)"},
        // Type 0, N presses: it relieves no bolt, the lines of N = 0 (100.276; 45.329, 90.909).
        {0, -8, zug + "  +Y:      Fextern  =  100.276  <=  150.000  (Ft1,Rd)",
         gleit + "  +Y:  Fsd = 10.028  <=   45.329  (FsRd)",
         gleit + "   -Y:  Fsd = 10.028  <=   90.909  (FsRd)"},
        // Type 1: F2 = Qz 50.138 kN presses with K(1,2) = -0.25 and is not counted:
        // Fextern = 0.001 · 100 276 = 100.276, not 100.276 - 12.5345 = 87.742; the slip of
        // bolt 1: Fsd = 0.2 · 50.138 = 10.028, FsRd = (200 - 100.276) · 0.5 / 1.1 = 45.329.
        {1, 0, voll + "         Fextern  =  100.276  <=  150.000  (Ft1,Rd)",
         "  " + t(196) + voll + "  Fsd = 10.028  <=   45.329  (FsRd)", ""},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::to_string(f.typ) + "/" + std::to_string(f.n));
        r->clear();
        for (int b = 1; b <= 2; ++b) fall(b, 1, N, 1000 * f.n);
        d.anschluss = f.typ;
        schrauben.T[1][N] = schrauben.T[4][N] = f.typ == 0 ? 0.125f : 0;
        schrauben.T[1][QZ] = schrauben.T[4][QZ] = f.typ == 1 ? -0.25f : 0;
        schrauben.Q = schrauben.T;
        lauf();
        EXPECT_EQ(zähle(f.fext), 4);
        EXPECT_EQ(zähle(f.gleitplus), 4);
        if (!f.gleitminus.empty()) {
            EXPECT_EQ(zähle(f.gleitminus), 4);
        }
        EXPECT_TRUE(z.fehlerliste.empty());
        keinunendlich();
    }
}

TEST_F(Anschlussstatik, NurMaxAndAllPrintTheirPoints) {
    // Point 2 carries the largest σ, τ and σ² + τ² of every pass; point 1 only σ / 10. With a
    // bottom flange of fy 1 (limit 0.9 / 1.1) point 1 fails its own limit in every pass and is
    // printed with "Nur  Max" as well.
    struct Fall {
        bool nurmax;
        float fyug;
        std::vector<int> punkte;
        std::size_t fehler;
    };
    std::vector<int> alle(10);
    std::iota(alle.begin(), alle.end(), 1);
    const std::vector<Fall> fälle{
        {true, 235, {2}, 0}, {false, 235, alle, 0}, {true, 1, {1, 2}, 24}, {false, 1, alle, 24}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::string(f.nurmax ? "Nur Max" : "All") + " fyug " + std::to_string(f.fyug));
        r->clear();
        z.fehlerliste.clear();
        d.fy[1].fyug = f.fyug;
        lauf(f.nurmax);
        // Per end: the basic table, then A1, A3 and (in a hall the skewing alone) B5 twice,
        // C3, C3 dynamic, C4 twice, C6, C7.
        const auto je = punkteJeDurchgang();
        ASSERT_EQ(je.size(), 26u);
        for (std::size_t i = 0; i < je.size(); ++i) {
            const bool grundtabelle = i == 0 || i == 13;
            EXPECT_EQ(je[i], grundtabelle ? std::vector<int>{} : f.punkte) << "pass " << i;
        }
        EXPECT_EQ(z.fehlerliste.size(), f.fehler);
        EXPECT_EQ(rot().size(), f.fehler);
        if (f.fehler > 0) {
            // Each weld block names girder end and combination: C slot 4 is the second C3,
            // slots 7 and 8 are C6 and C7.
            std::vector<std::string> soll;
            for (int e = 1; e <= 2; ++e)
                for (const char* k :
                     {"A1", "A1", "A3", "A3", "B5", "B5", "C3", "C3", "C4", "C4", "C6", "C7"})
                    soll.push_back(fehlerzeile(e, k, 364));
            EXPECT_EQ(z.fehlerliste, soll);
        }
        keinunendlich();
    }
}

TEST_F(Anschlussstatik, FailingBoltsPrintText49RedOncePerBlock) {
    // A1 (100.276 kN) exceeds 90 kN; A3 (1.1 (1.22 · 20 000 + 40 000) Nm: 70.84 kN) and
    // group C (at most 87.12 kN) do not exceed theirs.
    schrauben.FtRd = {90, 120};
    lauf();
    const std::vector<std::string> r49 = rot();
    ASSERT_FALSE(r49.empty());
    for (const std::string& s : r49) EXPECT_EQ(s, t(49));
    EXPECT_EQ(zähle("  " + t(199) + "  +Y:      Fextern  =  100.276  >  90.000  (Ft1,Rd)"), 4);
    // One line per failed block: A1 in both rows at both ends.
    std::vector<std::string> soll;
    for (int e = 1; e <= 2; ++e)
        for (const char* k : {"A1", "A1"}) soll.push_back(fehlerzeile(e, k, 365));
    EXPECT_EQ(z.fehlerliste, soll);
    EXPECT_EQ(r49.size(), soll.size());
    EXPECT_TRUE(z.fehlervermerkt);
    keinunendlich();
}

TEST_F(Anschlussstatik, TrolleyRowsOfTheBasicTable) {
    // Row names of the basic table per trolley count; with one trolley they carry no number.
    struct Fall {
        int16_t n;
        std::vector<std::string> da, fehlt;
    };
    const std::vector<Fall> fälle{
        {1, {t(43), t(45)}, {t(43) + " 1", t(43) + " 2"}},
        {2, {t(43) + " 1", t(43) + " 2", t(45) + " 2"}, {t(43), t(43) + " 3"}},
        {3, {t(43) + " 1", t(43) + " 3", t(45) + " 3"}, {t(43)}},
    };
    // Trolleys 2 and 3 hoist 20 kN as well (their cases 11, 12 and 17, 18).
    for (int lc : {11, 12, 17, 18}) fall(1, lc, QZ, 20000);
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.n);
        r->clear();
        d.kran.anzahlkatzen = f.n;
        lauf();
        for (const std::string& s : f.da) EXPECT_EQ(zähle(s), 2) << s;
        for (const std::string& s : f.fehlt) EXPECT_EQ(zähle(s), 0) << s;
        // The hoist row of every trolley that exists (each 20 kN Qz at both ends).
        EXPECT_EQ(zähle("2.000000e+1"), 2 * f.n);
        keinunendlich();
    }
}

TEST_F(Anschlussstatik, WindRowAndGroupBFollowTheGirder) {
    // In a hall: no wind row, and group B is the skewing B5 alone, as at the end carriage
    // (skewing does not need wind).
    lauf();
    EXPECT_EQ(zähle(t(65)), 2);
    EXPECT_EQ(zähle(t(66) + " +X"), 0);
    EXPECT_EQ(zähle(t(66) + " -X"), 0);
    for (const std::string& s : r->texts())
        EXPECT_FALSE(s.rfind("B1 ", 0) == 0 || s.rfind("B3 ", 0) == 0) << s;
    EXPECT_EQ(zähle("B5  (" + t(166) + " + X)"), 2);
    EXPECT_EQ(zähle("B5  (" + t(166) + " - X)"), 2);

    // Outdoors: girder 1 the wind row 11 (+X) and B1, B3 in row 14 with −a; girder 2 row 12.
    d.basis.halle = false;
    for (int b = 1; b <= 2; ++b)
        for (int p : {1, 3}) tabellen->trägerschnittkräfte(b, QY, 49, p) = 3000;  // Qy 3 kN
    struct Fall {
        int16_t brücke;
        std::string wind, b1, b3, b5;
    };
    const std::vector<Fall> fälle{
        {1, t(66) + " +X", "B1 (" + t(22) + " - X)", "B3 (" + t(22) + " - X)", "B5  ("},
        {2, t(66) + " -X", "B1 (" + t(22) + " + X)", "B3 (" + t(22) + " + X)", "B5  ("},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.brücke);
        r->clear();
        lauf(true, f.brücke);
        EXPECT_EQ(zähle(f.wind), 2);
        EXPECT_EQ(zähle(t(65)), 2);
        EXPECT_EQ(zähle(f.b1), 2);
        EXPECT_EQ(zähle(f.b3), 2);
        EXPECT_EQ(zähle(f.b5 + t(166) + " + X)"), 2);
        EXPECT_EQ(zähle(f.b5 + t(166) + " - X)"), 2);
        keinunendlich();
    }
    // Girder 1, end 1, row 11 = case 49: Qy 3 kN; B1 row 14 = 1.22 · 3 + 1.1 (1.16·1.1·10 +
    // 1.22·1.2·20) in Qy alone: 1.1 · 3.66 = 4.026 kN.
    r->clear();
    lauf(true, 1);
    EXPECT_EQ(zähle("3.000000e+0"), 1);
    EXPECT_GE(zähle("4.026000e+0"), 1);
}

TEST_F(Anschlussstatik, C1WhenAnyTrolleyHasPhi2C) {
    // Two trolleys, φ2,C only on the second: fi2c(0) + fi2c(1)·fi2c(2) = 0 would drop C1;
    // the sum does not.
    d.kran.anzahlkatzen = 2;
    d.katzen.katzen[1].fi2c = 1.5f;
    for (int lc : {11, 12}) fall(1, lc, QZ, 20000);
    lauf();
    EXPECT_EQ(zähle("C1 ("), 2);
    EXPECT_EQ(zähle("2,c)"), 2);
    // C1 Qz = 1.1 (1.1·1.1·10 + 1.1·1.2·20 + 1.1·1.5·20) = 1.1 · 71.5 = 78.65 kN.
    EXPECT_EQ(zähle("7.865000e+1"), 2);

    // No φ2,C at all: no C1 block.
    r->clear();
    d.katzen.katzen[1].fi2c = 0;
    lauf();
    EXPECT_EQ(zähle("C1 ("), 0);
    keinunendlich();
}

TEST_F(Anschlussstatik, LinesLeftOutByVariantTypeAndWeldFlag) {
    // Which blocks each pass prints: bolt lines (text 182) unless welded, weld lines (text 57)
    // unless connection type 1 or "NahtNw"; 24 passes.
    struct Fall {
        int16_t variante, typ, nahtnw;
        int schrauben, nähte;
    };
    const std::vector<Fall> fälle{
        {1, 0, 0, 24, 24}, {4, 0, 0, 0, 24}, {1, 0, 1, 24, 0}, {1, 1, 0, 24, 0}, {1, 2, 0, 24, 24}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::to_string(f.variante) + "/" + std::to_string(f.typ) + "/" +
                     std::to_string(f.nahtnw));
        r->clear();
        anschluss.variante = f.variante;
        anschluss.nahtnachweis = f.nahtnw;
        d.anschluss = f.typ;
        lauf();
        EXPECT_EQ(zähle(t(182)), f.schrauben);
        EXPECT_EQ(zähle(t(57)), f.nähte);
        keinunendlich();
    }
    // Welded: the weld heading stands below the design row, not on it.
    r->clear();
    anschluss.variante = 4;
    anschluss.nahtnachweis = 0;
    d.anschluss = 0;
    lauf();
    const auto zeilen = platform::test::textsOf(*r, "5.013800e+1");
    const auto köpfe = platform::test::textsOf(*r, t(57));
    ASSERT_FALSE(zeilen.empty());
    ASSERT_FALSE(köpfe.empty());
    EXPECT_GT(köpfe.front().y, zeilen.front().y + 2);
}

TEST_F(Anschlussstatik, SuspensionCraneProvesTheTrolleyBufferWithItsOwnForces) {
    // Crane type 3, connection type 1: row 10 is case 55 at girder point 1 times the trolley
    // buffer force. Trolley buffers 40 m/min at 70 %: v = 0.46667 m/s, E = ½ v² 5000 =
    // 544.44 J, C = 20 000 / 0.05 = 400 000 N/m, u = √(544.44 / 2 / 0.5 / 400 000) =
    // 0.036893 m, F = −C u = −14 757.3 N, φ7 1.25. Case 55 Qz 1: row 10 Qz = 14.757 kN.
    d.krantyp = core::Krantyp::zweiträgerHängekran;
    z.krantyp = core::Krantyp::zweiträgerHängekran;
    d.anschluss = 1;
    d.kragarm1 = d.kragarm2 = 1000;
    d.anschlussversatz[1] = 500;
    fall(1, 55, QZ, 1);
    lauf();
    EXPECT_EQ(zähle(t(167)), 2);
    EXPECT_EQ(zähle("1.475730e+1"), 2);
    EXPECT_EQ(zähle("C4 " + t(171)), 2);
    // The trolley buffer block: 1.1 · 1.1 (10 + 1.25 · 14.7573 + 20) = 58.620 kN Qz, not the
    // crane-buffer row C4 leaves (1.1 · 1.1 · 30 = 36.3 kN, printed by C4's two rows and by
    // C7 alone).
    EXPECT_EQ(zähle("5.862041e+1"), 2);
    EXPECT_EQ(zähle("3.630000e+1"), 6);
    // Connection type 1: the full bolt form and the layout with Qx first; no weld lines.
    EXPECT_GE(zähle("Qx [kN]"), 2);
    EXPECT_EQ(zähle(t(57)), 0);
    keinunendlich();
}

// A suspension crane's girder whose centroid lies ys = 40 mm across from the connection's
// centre: its connection lies hebeloben = 500 mm above the centroid, so the forces act at
// r = (0, 40·σ, -500) from it (σ = +1 at end carriage 1, -1 at 2) and M += r × F.
// Self weight (case 1 at both ends, N 20 kN, Qz 10 kN, My 20 kNm): Mx = Qz·40·σ = ±400 Nm,
// My = 20 000 - 20·500 = 10 000 Nm, Mz = -N·40·σ = ∓800 Nm. Hoist load (Qz 20 kN, My
// 40 kNm): Mx = ±800 Nm, My 40 000, Mz 0. Without the offset across, Mx and Mz stayed 0.
TEST_F(Anschlussstatik, SuspensionCraneLeversTakeTheOffsetAcross) {
    d.krantyp = core::Krantyp::zweiträgerHängekran;
    z.krantyp = core::Krantyp::zweiträgerHängekran;
    d.anschluss = 1;
    d.kragarm1 = d.kragarm2 = 1000;
    d.anschlussversatz[1] = 500;
    d.träger[1].ys = 40;
    fall(1, 1, N, 20000);
    lauf();
    // The basic rows by their My, end 1 first: N, Qy, Qz, Mx, My, Mz.
    const std::vector<platform::DrawOp> texte = r->opsOf(platform::DrawOp::Kind::Text);
    const auto zeilen = [&](const std::string& My) {
        std::vector<std::vector<std::string>> v;
        for (const platform::DrawOp& m : platform::test::textsOf(*r, My)) {
            std::vector<const platform::DrawOp*> zeile;
            for (const platform::DrawOp& op : texte)
                if (op.page == m.page && std::fabs(op.y - m.y) < 1e-6 && op.x > 30)
                    zeile.push_back(&op);
            std::sort(zeile.begin(), zeile.end(),
                      [](const auto* a, const auto* b) { return a->x < b->x; });
            v.emplace_back();
            for (const platform::DrawOp* op : zeile) v.back().push_back(op->text);
        }
        return v;
    };
    const std::string null = "0.000000e+0";
    EXPECT_EQ(
        zeilen("1.000000e+4"),
        (std::vector<std::vector<std::string>>{
            {"2.000000e+1", null, "1.000000e+1", "4.000000e+2", "1.000000e+4", "-8.000000e+2"},
            {"2.000000e+1", null, "1.000000e+1", "-4.000000e+2", "1.000000e+4", "8.000000e+2"}}));
    EXPECT_EQ(zeilen("4.000000e+4"),
              (std::vector<std::vector<std::string>>{
                  {null, null, "2.000000e+1", "8.000000e+2", "4.000000e+4", null},
                  {null, null, "2.000000e+1", "-8.000000e+2", "4.000000e+4", null}}));
    keinunendlich();
}

TEST_F(Anschlussstatik, AccelerationsChooseTheLabels) {
    struct Fall {
        float acc, beschleunigung;
        std::vector<std::string> labels;
    };
    const std::vector<Fall> fälle{
        {0.2f,
         0.2f,
         {"A1 (" + t(22) + " + X)", "A1 (" + t(22) + " - X )", "A3 (" + t(22) + " + X)",
          "A3 (" + t(22) + " - X )"}},
        {0.2f,
         0.3f,
         {"A1 (" + t(22) + " + X)", "A1 (" + t(22) + " - X )", "A3 (" + t(23) + " - X )",
          "A3 (" + t(23) + " + X )"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.beschleunigung);
        r->clear();
        d.antrieb.acc = f.acc;
        d.antrieb.beschleunigung = f.beschleunigung;
        lauf();
        for (const std::string& s : f.labels) EXPECT_EQ(zähle(s), 2) << s;
    }
}

TEST_F(Anschlussstatik, WithoutSpanNothingIsProvedAndTheFailureIsListed) {
    d.basis.span = 0;
    lauf();
    EXPECT_EQ(zähle(t(399)), 2);
    EXPECT_EQ(rot(), std::vector<std::string>(2, t(399)));
    EXPECT_EQ(z.fehlerliste, (std::vector<std::string>{
                                 t(360) + " 1 " + t(200) + " 1 " + t(399),
                                 t(360) + " 1 " + t(200) + " 2 " + t(399),
                             }));
    EXPECT_EQ(zähle(t(47)), 0);
    keinunendlich();
}

TEST_F(Anschlussstatik, SkewingTableWithItsMomentRow) {
    // Four wheels of 100 kN in both cases, wheel base 4000 mm, guide clearance 20 mm, rail
    // head 50 mm, μ0 0.3, both wheel pairs coupled, runway distance 20 000 mm:
    // α = 0.001 + 0.75 · 20 / 4000 + 0.1 · 50 / 4000 = 0.006, f = 0.3 (1 − e^(−250 α)).
    // Direction 1, wheel distances 4000, 0, 4000, 0: Σ Q e = 8e8, Σ Q e² = 3.2e12, coupled
    // K = 2 · 100 000² / 200 000 = 1e5, so ρ = 8e8 / (3.2e12 + 1e5 · 20 000²) and each wheel
    // f Q (1 − e ρ). Case 1 turns the wheel forces; the moment row is Σ force · e.
    d.kran.wert3 = 20;
    d.basis.schienenkopf = 50;
    d.basis.mü0 = 0.3f;
    d.kt.radstand = 4000;
    d.antrieb.mkoppelung = 1;
    d.antrieb.antriebsindex = 0;
    for (std::size_t i = 1; i <= 2; ++i)
        for (std::size_t w = 1; w <= 4; ++w) rechnung.radlasten[i][w] = 1e5f;
    const Schräglauftabelle y = statikschräglauf(d, rechnung);
    const double f = 0.3 * (1 - std::exp(-250 * 0.006));
    const double rho = 8e8 / (3.2e12 + 1e5 * 20000.0 * 20000.0);
    const double fern = f * 1e5 * (1 - 4000 * rho), nah = f * 1e5;
    EXPECT_NEAR(y[1][1][1], -fern, 0.05);
    EXPECT_NEAR(y[1][1][2], -nah, 0.05);
    EXPECT_NEAR(y[1][2][3], fern, 0.05);
    EXPECT_NEAR(y[1][1][0], -2 * fern * 4000, 500);
    EXPECT_NEAR(y[1][2][0], 2 * fern * 4000, 500);
    // Direction 2 mirrors the distances and the sign of the moment.
    EXPECT_NEAR(y[2][1][2], -fern, 0.05);
    EXPECT_NEAR(y[2][1][0], 2 * fern * 4000, 500);
}

// The connection chapter on a copy of the two-cell sample: its chapter data, its weld group
// as the chapter forms it, and a frame set by hand.
class Zweizelleranschluss : public project::test::Druckprobe {
  protected:
    void SetUp() override {
        Druckprobe::SetUp();
        test::beispielkopieren("Zweizeller", akt, db, a);
        // Principal axes along the plates (psi 0), so that Qz stays vertical in the
        // connection's axes and no Qy arises.
        test::zeileersetzen(akt / "Girder", "0.46326626E-01", "0");
        ASSERT_FALSE(test::statikdatenjetzt(a, d));
        d.basis.halle = true;
        d.basis.klassenfaktor = 1;
        d.basis.risikobeiwert = 1;
        d.basis.prüflaststatisch = 1.25f;
        d.basis.prüflastdynamisch = 1.1f;
        radlastenberechnen(rechnung.radlasten, radlasteingabe(d));
        // Self weight alone: Qz -100 kN at both ends of girder 1.
        tabellen = std::make_unique<rahmen::Rahmentabellen>();
        for (int p : {1, 3}) tabellen->trägerschnittkräfte(1, QZ, 1, p) = -100000;
        rechnung.tabellen = tabellen.get();
        z.krantyp = core::Krantyp::zweiträger;
        z.projekt.V2025 = true;
    }

    core::test::TempDir ordner;
    std::filesystem::path akt = ordner.path() / "projekt", db = ordner.path() / "db";
    Statikauftrag a;
    Statikdaten d;
    std::unique_ptr<rahmen::Rahmentabellen> tabellen;
    Statikrechnung rechnung;
    Berichtszustand z;
};

TEST_F(Zweizelleranschluss, QzIsMovedToTheMainCellsCentreAndItsTorsionReachesTheWebWeld) {
    // The weld group of the main cell (flange welds 5, web welds 4 over the connection's 340,
    // clear width 450, bottom flange 543 wide as the chapter cuts it): A = 8650, dU = 165.77457,
    // Iy = 1.9949144e8. Qz at P9: S9 = SU + (dU + 2)/2 · 4 · (dU + 2.5) with
    // SU = (dU + 2.5) · 5 · 543/2 = 228432.72, S9 = 284897.11; S9/Iy/4 = 3.5702925e-4 per N.
    // Torsion is carried as the shear flow of the closed weld cell (Bredt), so the group's
    // torsion modulus takes the place of a polar moment: twice the cell's area
    // 2 · (340 + 2.5 + 2.5) · (450 + 450 + 4 + 4)/2 = 313260 mm², times the web weld 4:
    // W = 1253040 mm³, and the web weld takes 1/W = 7.980591e-7 N/mm² per N·mm.
    project::Berichtsziel ziel{z, "", true};
    project::Nahtgruppe naht;
    anschlussspannungen(anschlussspannungswerte(d, 1, d.anschluss1, true), naht, ziel);
    ASSERT_TRUE(naht.gültig);
    EXPECT_NEAR(naht.Iy, 1.9949144e8, 1e2);
    EXPECT_NEAR(naht.P[9][3], 3.5702925e-4, 1e-10);
    EXPECT_NEAR(naht.P[9][4], 7.980591e-7, 1e-13);
    EXPECT_EQ(platform::test::textsOf(*r, t(347)).size(), 1u);

    Schraubennachweisergebnis schrauben;
    anschlussstatik(z, d, rechnung, 1, d.anschluss1, schrauben, naht, true);
    // Qz acts at the centroid, ys = 42.005543 from the bottom flange's middle towards the
    // second cell; the group is centred 128.5 to the other side (from the middle web the
    // bottom flange's middle lies at -99.5, the main cell's at -228). Lever 170.505543:
    // Mx = -100 kN · 0.170505543 m = -17050.55 Nm at end 1; end 2 turns the lever (+17050.55).
    // Moved only to the bottom flange's middle it was -4200.55.
    auto zähle = [&](const std::string& s) { return platform::test::textsOf(*r, s).size(); };
    EXPECT_EQ(zähle("-1.000000e+2"), 2u);
    EXPECT_EQ(zähle("-1.705055e+4"), 1u);
    EXPECT_EQ(zähle("1.705055e+4"), 1u);
    // A1: 1.22 · 1.1 = 1.342 times the self weight, Qz -134.2 kN and Mx -22881.84 Nm;
    // τ at P9 = -134 200 N · (3.5702925e-4 + 170.505543 · 7.980591e-7) = -134 200 · 4.931028e-4
    // = -66.17 N/mm² (with the lever ys alone -134 200 · 3.905522e-4 = -52.41).
    EXPECT_EQ(zähle("-1.342000e+2"), 4u);
    EXPECT_EQ(zähle("-2.288184e+4"), 2u);
    EXPECT_GE(zähle("-66.2"), 2u);
    EXPECT_EQ(zähle("-52.4"), 0u);
    keinunendlich();
}
}  // namespace
}  // namespace torvel::duo::statik
