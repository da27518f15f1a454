/*
 * Runs the bolt proof on small hand-calculated connections and checks both its result and its
 * printed page. The tests start from dreipaare, change single inputs and mostly print through
 * drucken, which hands back a fresh result while failure lines collect in lauf. The expected bolt
 * shares follow from the pair coordinates and are looked up again as printed numbers beside their
 * labels. Further cases cover label variants, the choice of the smaller resistance, optional
 * notes, and two inputs that yield no share tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "duo/report/statik/Schraubennachweis.h"
#include "platform/Drawing.h"
#include "platform/tests/RecorderQuery.h"
#include "project/tests/Druckprobe.h"

namespace torvel::duo::statik {
namespace {

using platform::DrawOp;

// Three pairs at 100, 200, 300 mm, 200 mm apart across the web.
Schraubennachweiswerte dreipaare(int16_t ktanschluss = 0) {
    Schraubennachweiswerte w;
    w.ktanschluss = ktanschluss;
    project::Anschlusswerte& a = w.anschluss;
    a.variante = 2;
    a.p = 3;
    a.koordinaten = {100, 200, 300};
    a.BL = 200;
    a.vorspannung = 110;
    // The second values run against the first ones: Ft1 is smaller in front (120 against 130) but
    // larger behind (100 against 90). This shows whether the two are chosen together.
    a.Ft1 = {120, 100};
    a.Ft2 = {130, 90};
    a.reibungszahl = 0.3f;
    a.lochfaktor = 1;
    a.richtung = 1;
    return w;
}

class Schraubennachweis : public project::test::Druckprobe {
  protected:
    Schraubennachweisergebnis drucken(const Schraubennachweiswerte& w) {
        Schraubennachweisergebnis e;
        project::Berichtsziel ziel{lauf, fehlertext0};
        schraubennachweis(w, e, ziel);
        return e;
    }
    // Narrows to float before formatting, so that an expected 1.0 / 6 gets the digits of the
    // single-precision share it is compared with.
    static std::string kraft(double x) {
        return core::formatMaskSingle(static_cast<float>(x), "0.#####0e+#0",
                                      common::systemZahlenformat());
    }
    // The number printed on the line of the label, right-aligned at the column edge.
    bool zahlnebenlabel(const std::string& label, double kante, double wert) const {
        const DrawOp* l = r->findText(label);
        if (!l) return false;
        for (const DrawOp& op : platform::test::textsOf(*r, kraft(wert))) {
            // TextWidth measures in the output's current font, so the size of the recorded text is
            // set first. It stays set after the call.
            a().setFontSize(op.fontSize);
            if (platform::test::near(op.y, l->y) &&
                platform::test::near(op.x + a().TextWidth(op.text), kante, 0.01))
                return true;
        }
        return false;
    }
    // A force by the mask of format code 1.
    static std::string kn(float x) {
        return core::formatMaskSingle(x, "###,###0.##0", common::systemZahlenformat());
    }
    static platform::DrawingOutput& a() { return common::ausgabe(); }

    project::Berichtslauf lauf;
    // Leads the line in the failure list, as in "Träger 1 " followed by text 365.
    std::string fehlertext0 = "Träger 1";
};

TEST_F(Schraubennachweis, PairsBesideTheWebPrintTheirTablesAndCarryTheBendingMoments) {
    const Schraubennachweisergebnis e = drucken(dreipaare());
    ASSERT_TRUE(e.gültig);
    // s = 1/(2·3) for N, Qy, Qz; L = 300·2 - (100 + 200) = 300: My share -1/600 per mm;
    // Mz share -1/(200·3) = -1/600, +1/600 on the -Y bolt.
    EXPECT_FLOAT_EQ(e.T[1][0], 1.0f / 6);
    // The first index of T is the bolt force: from 1 for the +Y bolt, from 4 for the -Y bolt, each
    // starting with the axial force. The second index runs from N (0) to Mz (5).
    EXPECT_FLOAT_EQ(e.T[2][1], 1.0f / 6);
    EXPECT_FLOAT_EQ(e.T[3][2], 1.0f / 6);
    EXPECT_FLOAT_EQ(e.T[1][4], -1.0f / 600);
    EXPECT_FLOAT_EQ(e.T[1][5], -1.0f / 600);
    EXPECT_FLOAT_EQ(e.T[4][4], -1.0f / 600);
    EXPECT_FLOAT_EQ(e.T[4][5], 1.0f / 600);
    // Mx is carried as a couple: the two bolts of a pair get equal and opposite forces along Z.
    EXPECT_FLOAT_EQ(e.T[6][3], -e.T[3][3]);
    // My = -30 000 N·m, Mz = 6000 N·m: +Y bolt (-1/600)·(-30 000) + (-1/600)·6000 = 50 - 10
    // = 40 kN, -Y bolt 50 + 10 = 60 kN.
    const double My = -30000, Mz = 6000;
    // Shares per mm times N·m give kN directly: 50 N·m/mm = 50 000 N = 50 kN.
    EXPECT_NEAR(e.T[1][4] * My + e.T[1][5] * Mz, 40, 1e-3);
    EXPECT_NEAR(e.T[4][4] * My + e.T[4][5] * Mz, 60, 1e-3);

    EXPECT_TRUE(gedruckt(t(37)));
    EXPECT_TRUE(gedruckt(t(189) + " " + t(38) + " 1 " + t(195)));
    const std::string plus = t(190) + "1 (-Z), " + t(199) + " (+Y)";
    const std::string minus = t(190) + "1 (-Z), " + t(199) + " (-Y)";
    ASSERT_TRUE(gedruckt(plus));
    ASSERT_TRUE(gedruckt(minus));
    EXPECT_TRUE(gedruckt("N [kN]"));
    EXPECT_FALSE(gedruckt("Qx [kN]"));
    // Each row beside its label; the My column ends at 151 mm, Mz at 175 mm.
    EXPECT_TRUE(zahlnebenlabel(t(192), 55, 1.0 / 6));
    EXPECT_TRUE(zahlnebenlabel(t(192), 151, -1.0 / 600));
    EXPECT_TRUE(zahlnebenlabel(t(192), 175, -1.0 / 600));
    EXPECT_TRUE(zahlnebenlabel(t(193) + "y", 79, 1.0 / 6));
    EXPECT_TRUE(zahlnebenlabel(t(193) + "z", 103, 1.0 / 6));
    // The -Y table: the second label of 192, with +1/600 under Mz.
    const std::vector<DrawOp> zug = platform::test::textsOf(*r, t(192));
    ASSERT_EQ(zug.size(), 2u);
    bool mzplus = false;
    // The column is not checked here. The sign sets the value apart from the My share of -1/600 on
    // the same line.
    for (const DrawOp& op : platform::test::textsOf(*r, kraft(1.0 / 600)))
        mzplus = mzplus || platform::test::near(op.y, zug[1].y);
    EXPECT_TRUE(mzplus);
    EXPECT_TRUE(lauf.fehlerliste.empty());
}

TEST_F(Schraubennachweis, TableLabelsOfEachConnectionType) {
    struct Fall {
        int16_t ktanschluss, richtung, einespalte;
        // The texts follow text 190. One case forbids " 1 (-Y)" while it expects the same text
        // with a suffix, so gedruckt has to compare whole texts.
        std::vector<std::string> mit, ohne;
    };
    const std::string s = t(199);
    const std::vector<Fall> fälle = {
        {2, 0, 0, {"1 (-Z), " + s + " (+Y)", "1 (-Z), " + s + " (-Y)"}, {" n (+Y)"}},
        {1,
         1,
         0,
         {" 1 (-Y), " + s + " (+X)", " 1 (-Y), " + s + " (-X)", " n (+Y), " + s + " (+X)",
          " n (+Y), " + s + " (-X)"},
         {" 1 (-Y)"}},
        {1, 1, 1, {" 1 (-Y)", " n (+Y)"}, {" 1 (-Y), " + s + " (-X)", " n (+Y), " + s + " (+X)"}},
        {1,
         2,
         0,
         {" 1 (-X), " + s + " (+Y)", " 1 (-X), " + s + " (-Y)", " n (+X), " + s + " (+Y)",
          " n (+X), " + s + " (-Y)"},
         {" 1 (-Y)"}},
    };
    for (const Fall& f : fälle) {
        // Labels of an earlier case would spoil the next one: " 1 (-Y)" with the (-X) suffix is
        // required in the second case and forbidden in the third.
        r->clear();
        Schraubennachweiswerte w = dreipaare(f.ktanschluss);
        w.anschluss.richtung = f.richtung;
        w.anschluss.nureineSpalte = f.einespalte;
        EXPECT_TRUE(drucken(w).gültig) << f.ktanschluss << f.richtung;
        for (const std::string& l : f.mit) EXPECT_TRUE(gedruckt(t(190) + l)) << l;
        for (const std::string& l : f.ohne) EXPECT_FALSE(gedruckt(t(190) + l)) << l;
        // Type 1 has Qx in the heading and an x row where the other types have a z row.
        const bool typ1 = f.ktanschluss == 1;
        EXPECT_EQ(gedruckt("Qx [kN]"), typ1);
        EXPECT_EQ(gedruckt(t(193) + "x"), typ1);
        EXPECT_EQ(gedruckt(t(193) + "z"), !typ1);
    }
}

TEST_F(Schraubennachweis, PreloadSlipFactorAndTheGoverningResistance) {
    a().setFontName("Times New Roman");
    Schraubennachweiswerte w = dreipaare();
    Schraubennachweisergebnis e = drucken(w);
    // Ft1,Rd 120 > Ft2,Rd 130? No: 120 <= 130 takes Ft1,Rd.
    EXPECT_EQ(e.rdtext, "Ft1,Rd");
    EXPECT_EQ(e.FtRd[0], 120);
    // The second value comes from the same set as the first: 100 from Ft1, although Ft2 has 90
    // there.
    EXPECT_EQ(e.FtRd[1], 100);
    EXPECT_DOUBLE_EQ(e.gammaRs, 1.1);

    const DrawOp* fp = r->findText("  Fp,d =");
    ASSERT_NE(fp, nullptr);
    // Copied out of the recorded text, because y is still compared after the recorder has been
    // cleared.
    const double y = fp->y;
    const std::string fp110 = kn(110);
    // The unit belongs to the same text, but the start is set back by the width of the number
    // alone, so the number ends at 30 mm and the unit follows it.
    EXPECT_TRUE(platform::test::textAt(*r, fp110 + " [kN]", 30 - a().TextWidth(fp110), y));
    EXPECT_TRUE(platform::test::textAt(*r, t(179), 60, y));
    // The start of μ depends on a measured width, so the font name is set again right before
    // measuring.
    a().setFontName("Times New Roman");
    const double xm = static_cast<float>(65 + a().TextWidth(t(179)));
    EXPECT_TRUE(platform::test::textAt(*r, "μ =", xm, y));
    EXPECT_TRUE(platform::test::textAt(*r, "0.3", xm + 10, y));
    EXPECT_TRUE(platform::test::textAt(*r, "γ", 120, y - 0.3));
    EXPECT_TRUE(platform::test::textAt(*r, "Rs  =", 122, y));
    EXPECT_TRUE(platform::test::textAt(*r, "1.1", 130, y));
    // A hole factor of 1.15: γRs = 1.1 · 1.15 = 1.265, not the double of the single value.
    r->clear();
    w.anschluss.lochfaktor = 1.15f;
    drucken(w);
    // 1.15f widened to double is about 1.14999998, which times 1.1 would give 1.26499997.
    EXPECT_NE(r->findText("1.265"), nullptr);
    // Ft1,Rd on the next line, its bolt-group value 50 mm further on.
    const std::string f1 = t(185) + " (A, B, C1) =";
    const DrawOp* l1 = r->findText(f1);
    ASSERT_NE(l1, nullptr);
    EXPECT_GT(l1->y, y + 0.3);
    const double w1 = a().TextWidth(t(185)) + 40;
    EXPECT_TRUE(
        platform::test::textAt(*r, kn(120) + " [kN] ;", w1 - a().TextWidth(kn(120)), l1->y));
    EXPECT_TRUE(platform::test::textAt(*r, t(237) + " : =", w1 + 15, l1->y));
    // The value ends at w1 + 65, or stands 1 mm behind its label where that reaches further.
    const double gruppe =
        std::max(w1 + 65 - a().TextWidth(kn(100)), w1 + 15 + a().TextWidth(t(237) + " : =") + 1);
    EXPECT_TRUE(platform::test::textAt(*r, kn(100) + " [kN]", gruppe, l1->y));
    const DrawOp* l2 = r->findText(t(186) + " (A, B, C1) =");
    ASSERT_NE(l2, nullptr);
    EXPECT_GT(l2->y, l1->y);
    EXPECT_FALSE(gedruckt(t(267)));
    EXPECT_FALSE(gedruckt(t(textHängekranvorzeichen)));

    // Ft2,Rd the smaller; a tie goes to Ft1,Rd.
    struct Fall {
        float ft1, ft2;
        const char* name;
    };
    for (const Fall& f : {Fall{120, 119.5f, "Ft2,Rd"}, Fall{120, 120, "Ft1,Rd"}}) {
        w.anschluss.Ft1[0] = f.ft1, w.anschluss.Ft2[0] = f.ft2;
        e = drucken(w);
        EXPECT_EQ(e.rdtext, f.name);
        // In the tie both values are 120, so the name alone tells which resistance was taken.
        EXPECT_EQ(e.FtRd[0], std::string(f.name) == "Ft1,Rd" ? f.ft1 : f.ft2);
    }
}

TEST_F(Schraubennachweis, SlipFlagAndSuspensionCraneNotes) {
    Schraubennachweiswerte w = dreipaare(1);
    w.anschluss.gleitfest = 1;
    w.krantyp = core::Krantyp::zweiträgerHängekran;
    drucken(w);
    EXPECT_TRUE(gedruckt(t(267)));
    EXPECT_TRUE(gedruckt(t(textHängekranvorzeichen)));
}

TEST_F(Schraubennachweis, WeldedConnectionPrintsItsHeadingOnly) {
    Schraubennachweiswerte w = dreipaare();
    w.anschluss.variante = 4;
    w.brücke = 2;
    Schraubennachweisergebnis e;
    // Preset values that must survive the call: for variant 4 the result is left as it was.
    // drucken would start from an empty result, so the proof is called directly.
    e.rdtext = "vorher";
    e.T[1][0] = 7;
    project::Berichtsziel ziel{lauf, fehlertext0};
    schraubennachweis(w, e, ziel);
    EXPECT_TRUE(gedruckt(t(189) + " " + t(38) + " 2"));
    EXPECT_FALSE(r->findText(t(195), true));
    EXPECT_FALSE(r->findText(t(190), true));
    EXPECT_FALSE(r->findText("Fp,d", true));
    EXPECT_EQ(e.rdtext, "vorher");
    EXPECT_EQ(e.T[1][0], 7);
}

TEST_F(Schraubennachweis, APatternWithoutLeverIsReportedNotProved) {
    // One pair: no lever for My.
    Schraubennachweiswerte w = dreipaare();
    w.anschluss.p = 1;
    // By the lever formula used for three pairs, a single pair gives L = 100·0 - 0 = 0, and the My
    // share would divide by it.
    w.anschluss.koordinaten = {100};
    const Schraubennachweisergebnis e = drucken(w);
    EXPECT_FALSE(e.gültig);
    for (const auto& zeile : e.T)
        for (float x : zeile) EXPECT_EQ(x, 0);
    // Two red texts are expected: the reason under the bolt heading and the general text 49.
    EXPECT_EQ(rot(), (std::vector<std::string>{t(190) + ": " + t(399), t(49)}));
    EXPECT_EQ(lauf.fehlerliste, (std::vector<std::string>{"Träger 1 " + t(365)}));
    EXPECT_FALSE(r->findText(t(192)));
    // The bolt data are printed all the same.
    EXPECT_TRUE(gedruckt(t(185) + " (A, B, C1) ="));
    // A division by the zero lever would show up as inf or nan in a printed number, so every
    // recorded text is searched.
    for (const std::string& s : r->texts()) {
        EXPECT_EQ(s.find("inf"), std::string::npos) << s;
        EXPECT_EQ(s.find("nan"), std::string::npos) << s;
    }
}

}  // namespace
}  // namespace torvel::duo::statik
