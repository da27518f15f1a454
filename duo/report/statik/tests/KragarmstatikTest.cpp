#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/tests/TempDir.h"
#include "duo/report/statik/Kragarmstatik.h"
#include "duo/report/statik/tests/Beulgang.h"
#include "platform/tests/RecorderQuery.h"
#include "project/tests/Druckprobe.h"

namespace torvel::duo::statik {
namespace {

class Kragarmstatik : public project::test::Druckprobe {
  protected:
    // Crane type 3 in a hall: span 20 m between the end carriages (ktrbreite 400), both
    // cantilevers 5 m, one trolley with φ2 1.2; box girders of type 1 with eight points whose
    // stresses are small; γn 1, κ 1. The frame holds nothing until a test sets forces.
    void SetUp() override {
        Druckprobe::SetUp();
        z.krantyp = core::Krantyp::zweiträgerHängekran;
        z.projekt.pathakt = ordner.path();
        d.krantyp = core::Krantyp::zweiträgerHängekran;
        d.stützweite = 20000;
        d.kragarm1 = d.kragarm2 = 5000;
        d.kt.ktrbreite = 400;
        d.basis.risikobeiwert = 1;
        d.basis.klassenfaktor = 1;
        d.basis.halle = true;
        d.basis.prüflaststatisch = 1.25f;
        d.basis.prüflastdynamisch = 1.1f;
        d.summen.gesamtmasse = 20000;
        d.summen.gesamtlastmasse = 10000;
        d.summen.gesamtkatzmasse = 3000;
        katzen(1);
        project::Antriebswerte& w = d.antrieb;
        w.acc = w.beschleunigung = 0.2f;
        w.verz = 0.2f;
        w.fi5kr = 1.5f;
        w.fiL = 1;
        w.notverz = 0.5f;
        w.vmax = 60, w.vpuffer = 70, w.fpumax = 100, w.uMax = 100, w.schi = 0.5f;
        for (int b = 1; b <= 2; ++b) {
            Trägerwerte& t = d.träger[static_cast<std::size_t>(b)];
            t.npu = 8;
            t.ehs.assign(8, {});
            for (auto& e : t.ehs) e[0] = 1e-4f, e[4] = 1e-6f;  // σ = 0.1 N[kN] + 0.001 My[Nm]
            t.steghöhe = 1000, t.stegdicke = 6, t.ugurtdicke = 12, t.ugurtbreite = 592;
            t.schottbreite = 500, t.amassug = 4, t.ogurtdicke = 12, t.ogurtbreite = 600;
            d.qtyp0[static_cast<std::size_t>(b)] = 1;
            d.fy[static_cast<std::size_t>(b)] = {355, 355, 355, 355, 355, 355, 355};
        }
        tafeln = std::make_unique<rahmen::Rahmentabellen>();
        rechnung.tabellen = tafeln.get();
    }
    void katzen(int n) {
        d.kran.anzahlkatzen = static_cast<int16_t>(n);
        d.katzen.katzen.assign(static_cast<std::size_t>(n), {});
        for (auto& k : d.katzen.katzen) {
            k.fi2 = 1.2f;
            // Wheel 1 and 2 at end stop 1, then at end stop 2.
            k.radort[1] = {0, 800, 21200, 0};
            k.radort[2] = {0, 2800, 23200, 0};
        }
    }
    // Force of bridge b at cantilever e, component c, load case L at the cantilever's root.
    float& F(int b, int e, int c, int L) { return tafeln->kragarmschnittkräfte(b, e, c, L, 3 - e); }
    void endstab() {
        z.statusvektor[7] = true;
        std::ofstream(ordner.path() / "Endstab") << "1\n";
    }
    int16_t lauf(int16_t start = 0) {
        int16_t deltasumme = start;
        kragarmstatik(z, d, rechnung, deltasumme);
        return deltasumme;
    }
    int zähle(const std::string& s) const {
        return static_cast<int>(platform::test::textsOf(*r, s).size());
    }
    std::string titel(int e, int b) const {
        return t(124) + " " + std::to_string(e) + " " + t(38) + " " + std::to_string(b);
    }

    core::test::TempDir ordner;
    Berichtszustand z;
    Statikdaten d;
    std::unique_ptr<rahmen::Rahmentabellen> tafeln;
    Statikrechnung rechnung;
};

TEST_F(Kragarmstatik, EndStrutAndShortCantilevers) {
    struct Fall {
        const char* name;
        bool fertig, datei;
        float k1, k2;
        int16_t brückenwahl;
        bool nichtnötig;  // text 378 and nothing else
        int kurz, bewiesen;
    };
    // Span 20 000: 0.15 of it is 3000, 0.2 is 4000.
    const std::vector<Fall> fälle = {
        {"no end strut, both below 0.15", false, false, 2000, 2800, 0, true, 0, 0},
        {"end strut accepted but its file missing", true, false, 2000, 2800, 0, true, 0, 0},
        {"end strut: every end of both bridges", true, true, 2000, 2800, 0, false, 0, 4},
        {"end strut, bridge 1 only", true, true, 2000, 2800, 1, false, 0, 2},
        {"end 1 short, end 2 proved", false, false, 2000, 5000, 1, false, 1, 1},
        {"exactly 0.2 of the span is proved", false, false, 4000, 2800, 1, false, 1, 1},
        {"the file alone is no end strut", false, true, 2000, 2800, 1, true, 0, 0},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        r->clear();
        std::filesystem::remove(ordner.path() / "Endstab");
        z = Berichtszustand{};
        z.projekt.pathakt = ordner.path();
        if (f.datei) std::ofstream(ordner.path() / "Endstab") << "1\n";
        z.statusvektor[7] = f.fertig;
        d.kragarm1 = f.k1;
        d.kragarm2 = f.k2;
        rechnung.brückenwahl = f.brückenwahl;
        const int16_t deltasumme = lauf(3);
        EXPECT_TRUE(gedruckt(t(37) + " : " + t(123)));
        EXPECT_EQ(gedruckt(t(378) + " 0.15"), f.nichtnötig);
        EXPECT_EQ(zähle(t(379)), f.kurz);
        EXPECT_EQ(zähle(t(39)), f.bewiesen);  // trolley positions of each proved end
        EXPECT_EQ(deltasumme, 3 + f.kurz + f.bewiesen);
        if (f.nichtnötig) {
            EXPECT_EQ(z.inhaltstitel[12], "");
        }
    }
    // Contents entries of the last proved case go on from the counter passed in.
    r->clear();
    z = Berichtszustand{};
    z.projekt.pathakt = ordner.path();
    d.kragarm1 = 2000, d.kragarm2 = 5000;
    rechnung.brückenwahl = 0;
    EXPECT_EQ(lauf(3), 7);
    EXPECT_EQ(z.inhaltstitel[12], "  " + titel(1, 1));
    EXPECT_EQ(z.inhaltstitel[13], "  " + titel(2, 1));
    EXPECT_EQ(z.inhaltstitel[14], "  " + titel(1, 2));
    EXPECT_EQ(z.inhaltstitel[15], "  " + titel(2, 2));
}

TEST_F(Kragarmstatik, BasicRowsFromTheCantileverForcesByHand) {
    // Bridge 1, end 1: the root is element end 2. Cases 66 + 2 dead loads, trolley 0 from
    // case 5 or 8 and 27 or 30, trolley 1 from case 11 or 14 and 33 or 36, inertia 67 + 24,
    // wind 49 and 50.
    F(1, 1, 0, 66) = 1000, F(1, 1, 2, 66) = 300, F(1, 1, 4, 66) = 2e6f, F(1, 1, 5, 66) = 4e5f;
    F(1, 1, 0, 2) = 500, F(1, 1, 4, 2) = 1e6f;
    F(1, 1, 0, 5) = 600, F(1, 1, 4, 5) = 1e6f;
    F(1, 1, 0, 8) = 700, F(1, 1, 4, 8) = -3e6f;  // |My| larger: case 8 and 30
    F(1, 1, 0, 27) = 30, F(1, 1, 0, 30) = 40, F(1, 1, 4, 30) = 8e4f;
    F(1, 1, 0, 11) = 200, F(1, 1, 4, 11) = 2e6f;
    F(1, 1, 0, 14) = 900, F(1, 1, 4, 14) = -2e6f;  // a tie keeps case 11 and 33
    F(1, 1, 0, 33) = 20, F(1, 1, 0, 36) = 999;
    F(1, 1, 0, 67) = 100, F(1, 1, 0, 24) = 50;
    F(1, 1, 0, 49) = 3000, F(1, 1, 0, 50) = 4000;
    // The other element end is not read.
    tafeln->kragarmschnittkräfte(1, 1, 0, 66, 1) = 77777;

    // f = (5000 - 400/2)/5000 = 0.96 on My and Mz.
    const float f = kragarmmomentfaktor(5000, 400);
    EXPECT_FLOAT_EQ(f, 0.96f);
    Kragarmtafel T;
    kragarmgrundlasten(tafeln->kragarmschnittkräfte, 1, 1, 2, f, T);
    // Row 1: N (1000 + 500)/1000 = 1.5, Qz 0.3, My (2e6 + 1e6)/1000·0.96 = 2880, Mz 384.
    EXPECT_NEAR(T(1, 0), 1.5, 1e-9);
    EXPECT_NEAR(T(1, 2), 0.3, 1e-9);
    EXPECT_NEAR(T(1, 4), 2880, 1e-3);
    EXPECT_NEAR(T(1, 5), 384, 1e-3);
    // Row 2 from case 8: N 0.7, My -3000·0.96 = -2880; row 6 from case 30: 0.04, 80·0.96.
    EXPECT_NEAR(T(2, 0), 0.7, 1e-9);
    EXPECT_NEAR(T(2, 4), -2880, 1e-3);
    EXPECT_NEAR(T(6, 0), 0.04, 1e-9);
    EXPECT_NEAR(T(6, 4), 76.8, 1e-4);
    // Row 3 from case 11 (tie), row 7 from case 33.
    EXPECT_NEAR(T(3, 0), 0.2, 1e-9);
    EXPECT_NEAR(T(3, 4), 1920, 1e-3);
    EXPECT_NEAR(T(7, 0), 0.02, 1e-9);
    // Row 5: (100 + 50)/1000; no third trolley; wind rows 11 and 12.
    EXPECT_NEAR(T(5, 0), 0.15, 1e-9);
    EXPECT_EQ(T(4, 0), 0);
    EXPECT_EQ(T(8, 0), 0);
    EXPECT_NEAR(T(11, 0), 3, 1e-9);
    EXPECT_NEAR(T(12, 0), 4, 1e-9);
    EXPECT_EQ(T(0, 0), 0);

    // End 2 reads element end 1: cases 66 + 3.
    tafeln->kragarmschnittkräfte(1, 2, 0, 66, 1) = 1000;
    tafeln->kragarmschnittkräfte(1, 2, 0, 3, 1) = 200;
    tafeln->kragarmschnittkräfte(1, 2, 0, 2, 1) = 5555;
    kragarmgrundlasten(tafeln->kragarmschnittkräfte, 1, 2, 2, f, T);
    EXPECT_NEAR(T(1, 0), 1.2, 1e-9);

    // Printed in the table of the proof, two trolleys.
    katzen(2);
    rechnung.brückenwahl = 1;
    lauf();
    EXPECT_TRUE(gedruckt("2.880000e+3"));   // row 1 My
    EXPECT_TRUE(gedruckt("-2.880000e+3"));  // row 2 My
    EXPECT_TRUE(gedruckt("1.920000e+3"));   // row 3 My
    EXPECT_TRUE(gedruckt("7.680000e+1"));   // row 6 My
    // Section x = 5000 - 200 at end 1, 5000 + 20000 + 200 at end 2.
    EXPECT_TRUE(gedruckt(t(40) + "4800 [mm]"));
    EXPECT_TRUE(gedruckt(t(40) + "25200 [mm]"));
    keinunendlich();
}

TEST_F(Kragarmstatik, OneAndTwoTrolleysPrintTheirRows) {
    F(1, 1, 0, 66) = 1000;
    F(1, 1, 0, 5) = 600;    // row 2: 0.6
    F(1, 1, 0, 11) = 333;   // row 3: 0.333
    F(1, 1, 0, 33) = 4444;  // row 7: 4.444
    rechnung.brückenwahl = 1;
    d.kragarm2 = 2000;  // end 2 short: one table
    struct Fall {
        int n;
        std::vector<std::string> marken;
        bool zeile3;
    };
    const std::vector<Fall> fälle = {
        {1, {t(42), t(43), t(44), t(45)}, false},
        {2, {t(42), t(43) + " 1", t(43) + " 2", t(44), t(45) + " 1", t(45) + " 2"}, true},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.n);
        r->clear();
        katzen(f.n);
        lauf();
        for (const std::string& m : f.marken) EXPECT_EQ(zähle(m), 1) << m;
        EXPECT_TRUE(gedruckt("6.000000e-1"));
        EXPECT_EQ(gedruckt("3.330000e-1"), f.zeile3);
        EXPECT_EQ(gedruckt("4.444000e+0"), f.zeile3);
        EXPECT_FALSE(gedruckt(t(66) + " +X"));  // in a hall: no wind row, no group B
        EXPECT_FALSE(gedruckt(t(65)));
    }
}

TEST_F(Kragarmstatik, A1DesignRowByHand) {
    // Bridge 1, end 1, one trolley: row 1 N 1.5, row 2 0.7, row 5 0.15, row 6 0.04 [kN].
    F(1, 1, 0, 66) = 1000, F(1, 1, 0, 2) = 500;
    F(1, 1, 0, 5) = 700, F(1, 1, 0, 27) = 40;
    F(1, 1, 0, 67) = 100, F(1, 1, 0, 24) = 50;
    rechnung.brückenwahl = 1;
    d.kragarm2 = 2000;
    lauf();
    // A1 row 14: 1.1·1.22·1.5 + 1.34·1.5·0.2·0.15 + 1.34·1.2·0.7 + 1.34·1.5·0.2·0.04
    //          = 2.013 + 0.0603 + 1.1256 + 0.01608 = 3.21498;
    // row 15 with -0.2: 2.013 - 0.0603 + 1.1256 - 0.01608 = 3.06222.
    EXPECT_TRUE(gedruckt("3.214980e+0"));
    EXPECT_TRUE(gedruckt("3.062220e+0"));
    // C7: 1.1·1.5 + 1.1·1·0.7 = 2.42.
    EXPECT_TRUE(gedruckt("2.420000e+0"));
    // The labels of a hall crane: A1, A3 both ways, then group C.
    for (const std::string& s :
         {"A1 (" + t(22) + " + X)", "A1 (" + t(22) + " - X )", "A3 (" + t(22) + " + X)",
          "A3 (" + t(22) + " - X )", "C3 " + t(68), "C3 " + t(69) + ")", "C4 " + t(70) + " +X)",
          "C4 " + t(70) + " -X)", "C6 " + t(149) + ")", "C7 " + t(148)})
        EXPECT_EQ(zähle(s), 1) << s;
    EXPECT_EQ(zähle("C1 ("), 0);  // no φ2,C
    EXPECT_EQ(zähle(t(73)), 10);  // A1 ×2, A3 ×2, C3 stat., C3 dyn., C4 ×2, C6, C7
    keinunendlich();

    // With φ2,C 1.3: C1 = 1.1·1.1·1.5 + 1.1·1.3·0.7 = 1.815 + 1.001 = 2.816.
    r->clear();
    d.katzen.katzen[0].fi2c = 1.3f;
    lauf();
    EXPECT_EQ(zähle("C1 ("), 1);
    EXPECT_EQ(zähle("2,c)"), 1);
    EXPECT_TRUE(gedruckt("2.816000e+0"));
    EXPECT_EQ(zähle(t(73)), 11);
}

TEST_F(Kragarmstatik, BridgeTwoPrintsAndCombinesItsLeewardWindRow) {
    // Outdoors, bridge 2 only; the frame holds only wind: row 11 (cases 49, 51) 7 kN, row 12
    // (cases 50, 52) 10 kN in N.
    d.basis.halle = false;
    rechnung.brückenwahl = 2;
    rechnung.windgesamt = 5;
    for (int e = 1; e <= 2; ++e) {
        F(2, e, 0, 47 + 2 * e) = 7000;
        F(2, e, 0, 48 + 2 * e) = 10000;
    }
    EXPECT_EQ(lauf(0), 2);
    EXPECT_EQ(z.inhaltstitel[9], "  " + titel(1, 2));
    EXPECT_EQ(z.inhaltstitel[10], "  " + titel(2, 2));
    EXPECT_EQ(zähle(titel(1, 2)), 1);
    EXPECT_EQ(zähle(titel(1, 1)), 0);
    EXPECT_EQ(zähle(t(66) + " -X"), 2);
    EXPECT_EQ(zähle(t(66) + " +X"), 0);
    EXPECT_TRUE(gedruckt("1.000000e+1"));  // the printed wind row
    EXPECT_FALSE(gedruckt("7,000000e+0"));
    // B1 and B3 row 14: 1.22·10 = 12.2 (row 11 would give 8.54), per end.
    EXPECT_EQ(zähle("1.220000e+1"), 4);
    EXPECT_FALSE(gedruckt("8,540000e+0"));
    // C3 static and dynamic outdoors: 1.16·0.16·10 = 1.856 (row 11: 1.2992).
    EXPECT_EQ(zähle("1.856000e+0"), 4);
    EXPECT_FALSE(gedruckt("1,299200e+0"));
    // Bridge 2 in group B: the direction labels of bridge 2.
    EXPECT_EQ(zähle("B1 (" + t(22) + " + X)"), 2);
    EXPECT_EQ(zähle("B3 (" + t(22) + " + X)"), 2);
    keinunendlich();
}

TEST_F(Kragarmstatik, SectionTypeChoosesTheLocalAndBucklingPrinters) {
    rechnung.brückenwahl = 1;
    d.kragarm2 = 2000;
    // Box below type 10: the web-weld ratio lines (heading 57) and the cantilever buckling
    // lines without a heading of their own.
    lauf();
    EXPECT_GT(zähle(t(57)), 0);
    EXPECT_EQ(zähle(t(58)), 0);
    std::vector<std::string> g = test::beulgang(*r);
    ASSERT_GE(g.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(g.begin(), g.begin() + 3),
              (std::vector<std::string>{"2-1", "3-2", "6-2"}));
    // Type 10 and above: no local lines; the I-section group of kind 1 at point 2.
    r->clear();
    d.qtyp0[1] = 10;
    lauf();
    EXPECT_EQ(zähle(t(57)), 0);
    EXPECT_EQ(zähle(t(58)), 10);  // one group per design row
    g = test::beulgang(*r);
    ASSERT_GE(g.size(), 3u);
    EXPECT_EQ(g[0], "58");
    EXPECT_EQ(g[1].substr(0, 2), "2-");
    EXPECT_EQ(g[2], "2-3");
}

TEST_F(Kragarmstatik, SeventeenSectionPointsAreAllProved) {
    // A section of 17 points (type 40): point 17 over its limit 355/1.045 = 339.7 is printed
    // and fails; points 9 to 17 exist in every stress array.
    rechnung.brückenwahl = 1;
    d.kragarm2 = 2000;
    d.qtyp0[1] = 40;
    Trägerwerte& t1 = d.träger[1];
    t1.npu = 17;
    t1.ehs.resize(17);      // points 9 to 16 without stress
    t1.ehs[16][0] = 0.5f;   // σ(17) = 1000·0.5·N
    F(1, 1, 0, 66) = 1000;  // row 1: N = 1 kN, A1: 1.342 kN, σ(17) = 671
    lauf();
    const std::vector<int> punkte = punktlabels();
    EXPECT_NE(std::find(punkte.begin(), punkte.end(), 17), punkte.end());
    EXPECT_FALSE(z.fehlerliste.empty());
    EXPECT_EQ(z.fehlerliste.front().rfind(t(360) + " 1, " + t(361) + " A1", 0), 0u);
    keinunendlich();
}

TEST_F(Kragarmstatik, CantileverOfLengthZeroWithEndStrut) {
    // An accepted end strut proves a cantilever of length 0: its moment factor is 0, so My
    // and Mz of the basic rows vanish and nothing undefined is printed.
    EXPECT_EQ(kragarmmomentfaktor(0, 400), 0.0f);
    // f = (L - b/2)/L: 1000 and 400 give 0.8; a cantilever of 100 or 200 ends within the
    // 400 mm end carriage, beyond the proved section: no moment there, not -1 or 0.
    EXPECT_FLOAT_EQ(kragarmmomentfaktor(1000, 400), 0.8f);
    EXPECT_EQ(kragarmmomentfaktor(100, 400), 0.0f);
    EXPECT_EQ(kragarmmomentfaktor(200, 400), 0.0f);
    endstab();
    d.kragarm1 = 0;
    rechnung.brückenwahl = 1;
    F(1, 1, 0, 66) = 1000, F(1, 1, 4, 66) = 2e6f;
    EXPECT_EQ(lauf(), 2);
    EXPECT_TRUE(gedruckt(t(40) + "-200 [mm]"));
    EXPECT_TRUE(gedruckt("1.000000e+0"));   // N of row 1
    EXPECT_FALSE(gedruckt("2,000000e+3"));  // its My is not printed
    keinunendlich();
}

}  // namespace
}  // namespace torvel::duo::statik
