#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "duo/compute/traeger/Traegerbemessung.h"
#include "duo/report/statik/Faktorenlegende.h"
#include "duo/report/statik/Traegerpruefungen.h"
#include "duo/report/statik/Traegerstatik.h"
#include "duo/report/statik/tests/Druckprobe.h"
#include "platform/Dialogs.h"

namespace torvel::duo::statik::test {
namespace {

std::string d(int n) { return common::drucktext(n); }

// A symmetric crane of type 1 with one trolley on a box girder (section code 50):
// span L = 20 m, girder weight q = 2 N/mm, rail q_rail = 0.3 N/mm, trolley wheels at
// x1 = 9000 and x2 = 11000 mm with G = 10 kN and P = Q = 40 kN per wheel, φ2 = 1.2,
// γn = 1.1, φL = 1.5.
constexpr double L = 20000, q = 2.0, qSchiene = 0.3, x1 = 9000, x2 = 11000;
constexpr double G = 10, Q = 40, fi2 = 1.2, gammaN = 1.1, fiL = 1.5;

class Traegerstatik : public Druckprobe {
  protected:
    void SetUp() override {
        Druckprobe::SetUp();
        common::messagedateisetzen(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" /
                                   "ZProjektMessages.D");
        z.krantyp = core::Krantyp::zweiträger;
        z.projekt.pathakt = ordner.path();
        z.projekt.V2025 = false;
        daten.krantyp = core::Krantyp::zweiträger;
        daten.kran.anzahlkatzen = 1;
        daten.basis.risikobeiwert = static_cast<float>(gammaN);
        daten.basis.klassenfaktor = 1;
        daten.basis.halle = true;
        daten.basis.prüflaststatisch = 1.25f;
        daten.basis.prüflastdynamisch = 1.1f;
        daten.stützweite = static_cast<float>(L);

        project::Katzwerte k;
        k.fi2 = static_cast<float>(fi2);
        k.katzraddm = 400;
        k.fi5ka = {0, 1.5f, 1.5f};
        k.deltaf = {0, 0.1f, 0.1f, 0.1f};
        k.radort[3] = {0, static_cast<float>(x1), static_cast<float>(x2), 0};
        for (int w = 1; w <= 4; ++w) k.radlast[w][3] = static_cast<float>(G);
        for (int w = 5; w <= 12; ++w) k.radlast[w][3] = static_cast<float>(Q);
        daten.katzen.katzen = {k};

        daten.summen = {20000, 10000, 3000};
        project::Antriebswerte& w = daten.antrieb;
        w.acc = w.beschleunigung = 0.3f;
        w.verz = 0.3f;
        w.fi5kr = 1.5f;
        w.fiL = static_cast<float>(fiL);
        w.notverz = 0.8f;
        w.vmax = 60, w.vpuffer = 70, w.fpumax = 10, w.uMax = 100, w.schi = 0.5f;

        for (int i = 1; i <= 2; ++i) {
            daten.qtyp0[i] = 50;
            daten.träger[i] = kasten();
            daten.fy[i] = {355, 355, 355, 355, 355, 355, 355};
        }
        rahmen();
        rechnung.tabellen = &tabellen;
        vorbereiten(0);
    }

    static Trägerwerte kasten() {
        Trägerwerte t;
        t.Trägerhöhe = 1030, t.schho = 50;
        t.ugurtdicke = 15, t.ugurtbreite = 500, t.ogurtdicke = 15, t.ogurtbreite = 500;
        t.stegdicke = 8, t.steg2dicke = 8, t.steghöhe = 1000;
        t.amassug = 5, t.amassog1 = 5, t.fybrnaht = 300, t.ognaht0 = 1;
        t.schottbreite = 400, t.schottabstand = 2000;
        t.nahtabstand = "0";
        t.qudatum = "01.05.2024";
        t.ait = 5e9f, t.afz = 2e4f;
        // Eight points, the top four in compression under My: W = 1e7 mm³.
        t.npu = 8;
        for (int p = 0; p < 8; ++p) {
            std::array<float, 7> e{};
            e[0] = 1e-5f;
            e[2] = 1e-4f;
            e[4] = p < 4 ? -1e-7f : 1e-7f;
            e[6] = 5e-4f;
            t.ehs.push_back(e);
        }
        return t;
    }

    // Frame results at mid-span, N and N·mm, of both bridges: the dead loads in cases 1
    // (girder), 66 (rail) and 4 (trolley), the hoist load in case 7, inertia in the cases
    // 23 and 29.
    void rahmen() {
        auto& F = tabellen.trägerschnittkräfte;
        for (int b = 1; b <= 2; ++b) {
            F(b, 4, 1, 2) = static_cast<float>(q * L * L / 8);                 // 1e8
            F(b, 4, 66, 2) = static_cast<float>(qSchiene * L * L / 8);         // 1.5e7
            F(b, 4, 4, 2) = static_cast<float>(G * 1000 * (x1 + L - x2) / 2);  // 9e7
            F(b, 4, 7, 2) = static_cast<float>(Q * 1000 * (x1 + L - x2) / 2);  // 3.6e8
            F(b, 4, 23, 2) = 2e7f;
            F(b, 4, 29, 2) = 3e7f;
        }
    }

    void vorbereiten(int16_t wahl) {
        rechnung.nachweisparameter = nachweisparameter(daten, wahl, rechnung.windgesamt);
        rechnung.streckgrenzen = streckgrenzen(daten);
        rechnung.brückenwahl = wahl;
    }

    int16_t lauf(int16_t deltasumme = 0) {
        z.infofenster = &fenster;
        trägerstatik(z, daten, rechnung, deltasumme);
        return deltasumme;
    }

    // The values printed with their right end at `kante` after each label that starts with
    // one of `labels`; values before the first label go under "".
    std::vector<std::pair<std::string, double>> werte(
        double kante, const std::vector<std::string>& labels) const {
        std::vector<std::pair<std::string, double>> w;
        std::string label;
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Text)) {
            for (const std::string& l : labels)
                if (op.text.rfind(l, 0) == 0) label = op.text;
            if (std::abs(rechtesende(op) - kante) < 1e-3) w.emplace_back(label, std::stod(op.text));
        }
        return w;
    }
    std::vector<std::string> gedruckt(const std::vector<std::string>& anfänge) const {
        std::vector<std::string> t;
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Text))
            for (const std::string& a : anfänge)
                if (op.text.rfind(a, 0) == 0) t.push_back(op.text);
        return t;
    }
    bool rot(const std::string& text) const {
        const auto t = platform::test::textsOf(*r, text);
        return !t.empty() && std::all_of(t.begin(), t.end(), [](const DrawOp& op) {
            return op.color == platform::vbRed;
        });
    }

    platform::ScriptedDialogs dialoge;
    Berichtszustand z;
    Statikdaten daten;
    rahmen::Rahmentabellen tabellen;
    Statikrechnung rechnung;
};

void nahe(double ist, double soll) { EXPECT_NEAR(ist, soll, std::abs(soll) * 2e-6) << soll; }

TEST_F(Traegerstatik, DesignRowsOfTheSymmetricCraneFollowTheHandCalculation) {
    EXPECT_EQ(lauf(), 2);
    // Basic table of bridge 1: My at 148.5 mm, rows 1 and 2 first.
    // Row 1: (q + q_rail) L²/8 + G (x1 + L - x2)/2 = 2.3 · 20000² / 8 + 10000 · 18000 / 2
    //      = 1.15e8 + 9e7 N·mm = 205 000 N·m.
    // Row 2: P (x1 + L - x2)/2 = 40000 · 18000 / 2 = 3.6e8 N·mm = 360 000 N·m.
    const double zeile1 = ((q + qSchiene) * L * L / 8 + G * 1000 * (x1 + L - x2) / 2) / 1000;
    const double zeile2 = Q * 1000 * (x1 + L - x2) / 2 / 1000;
    ASSERT_DOUBLE_EQ(zeile1, 205000);
    ASSERT_DOUBLE_EQ(zeile2, 360000);
    const auto grund = werte(148.5, {"A1 ("});
    ASSERT_GE(grund.size(), 2u);
    EXPECT_EQ(grund[0].first, "");
    nahe(grund[0].second, zeile1);
    nahe(grund[1].second, zeile2);

    // Design rows: My at 125 mm, R at 172 mm.
    // The bridge heading ends the last combination of bridge 1.
    const std::vector<std::string> labels{"A1 (", "A3 (", "C3 ", "C4 ", "C6 ", "C7 ", d(38)};
    const auto my = werte(125, labels);
    const auto R = werte(172, labels);
    const auto von = [](const auto& liste, const std::string& label) {
        std::vector<double> v;
        for (const auto& [l, w] : liste)
            if (l.rfind(label, 0) == 0) v.push_back(w);
        return v;
    };
    // A1, both bridges, rows 14 and 15: the inertia terms ±acc cancel in the mean.
    // γn (1.1 · 1.22 · 205 000 + 1.34 · 1.2 · 360 000) = 1.1 · (275 110 + 578 880)
    //  = 939 389 N·m.
    const std::vector<double> a1 = von(my, "A1 (");
    ASSERT_EQ(a1.size(), 4u);
    const double mittelA1 = gammaN * (1.1 * 1.22 * zeile1 + 1.34 * fi2 * zeile2);
    EXPECT_NEAR(mittelA1, 939389, 0.01);
    nahe((a1[0] + a1[1]) / 2, mittelA1);
    nahe((a1[2] + a1[3]) / 2, mittelA1);
    EXPECT_NE(a1[0], a1[1]);  // the directions differ by the inertia of the hoist load

    // R of A1 without a track gauge (ΔG = ΔQ = 0): γn (1.1 · 1.22 · G + 1.34 · φ2 · Q)
    //  = 1.1 · (13.42 + 64.32) = 85.514 kN in every row.
    for (const double ra1 : von(R, "A1 (")) nahe(ra1, gammaN * (1.1 * 1.22 * G + 1.34 * fi2 * Q));
    EXPECT_NEAR(gammaN * (1.1 * 1.22 * G + 1.34 * fi2 * Q), 85.514, 1e-9);

    // C7: γn (1.1 · 205 000 + 1.1 · 1.5 · 360 000) = 1.1 · 819 500 = 901 450 N·m,
    // R = γn (1.1 G + 1.1 φL Q) = 1.1 · (11 + 66) = 84.7 kN.
    const std::vector<double> c7 = von(my, "C7 "), rc7 = von(R, "C7 ");
    ASSERT_EQ(c7.size(), 2u);
    ASSERT_EQ(rc7.size(), 2u);
    const double myC7 = gammaN * (1.1 * zeile1 + 1.1 * fiL * zeile2);
    EXPECT_NEAR(myC7, 901450, 0.01);
    nahe(c7[0], myC7);
    nahe(rc7[0], gammaN * (1.1 * G + 1.1 * fiL * Q));
    EXPECT_NEAR(rc7[0], 84.7, 1e-4);

    // The governing trolley of the envelope is left for the later proofs.
    EXPECT_EQ(rechnung.maßgebendekatze, 0);
    EXPECT_EQ(rechnung.deltaG, 0);
    EXPECT_EQ(rechnung.deltaQ, 0);
    // One contents entry per bridge.
    EXPECT_EQ(z.inhaltstitel[9], "  " + d(38) + " 1");
    EXPECT_EQ(z.inhaltstitel[10], "  " + d(38) + " 2");
}

TEST_F(Traegerstatik, CraneType3PrintsRow1WithTheRailAndCombinesItWithoutPartialFactor) {
    // Case 66 stands in row 0 as well; after the basic table row 1 is left without it.
    daten.krantyp = core::Krantyp::zweiträgerHängekran;
    z.krantyp = core::Krantyp::zweiträgerHängekran;
    vorbereiten(1);
    lauf();
    // Printed row 1: (1e8 + 1.5e7 + 9e7) / 1000 = 205 000 N·m, as for crane type 1.
    const auto grund = werte(148.5, {"A1 ("});
    ASSERT_FALSE(grund.empty());
    nahe(grund[0].second, 205000);
    // C7 = γn (1.1 (row 1 − row 0) + row 0 + 1.1 φL row 2)
    //    = 1.1 · (1.1 · 190 000 + 15 000 + 1.1 · 1.5 · 360 000) = 1.1 · 818 000 = 899 800 N·m.
    const auto my = werte(125, {"C7 ", "A1 ("});
    std::vector<double> c7;
    for (const auto& [l, w] : my)
        if (l.rfind("C7 ", 0) == 0) c7.push_back(w);
    ASSERT_EQ(c7.size(), 1u);
    const double zeile0 = qSchiene * L * L / 8 / 1000;
    const double zeile1 = q * L * L / 8 / 1000 + G * (x1 + L - x2) / 2;
    const double zeile2 = Q * (x1 + L - x2) / 2;
    const double soll = gammaN * (1.1 * zeile1 + zeile0 + 1.1 * fiL * zeile2);
    EXPECT_NEAR(soll, 899800, 0.01);
    nahe(c7[0], soll);
    // The stress block's heading names the span between the end carriages.
    EXPECT_FALSE(platform::test::textsOf(*r, d(73)).empty());
    EXPECT_TRUE(platform::test::textsOf(*r, d(48)).empty());
}

// Under roof group B proves skewing alone: B5 in both directions, no B1 or B3.
TEST_F(Traegerstatik, HallCraneWithoutPhi2cPrintsGroupsAAndCAndSkewing) {
    lauf();
    const std::vector<std::string> erwartet{"A1 (" + d(22) + " + X)",
                                            "A1 (" + d(22) + " - X )",
                                            "A3 (" + d(22) + " + X)",
                                            "A3 (" + d(22) + " - X )",
                                            "B5 (" + d(166) + " + X)",
                                            "B5 (" + d(166) + " - X)",
                                            "C3 " + d(68),
                                            "C3 " + d(69) + ")",
                                            "C4 " + d(70) + " +X)",
                                            "C4 " + d(70) + " -X)",
                                            "C6 " + d(149) + ")",
                                            "C7 " + d(148)};
    std::vector<std::string> beide = erwartet;
    beide.insert(beide.end(), erwartet.begin(), erwartet.end());
    EXPECT_EQ(
        gedruckt({"A1 (", "A3 (", "B1 (", "B3 (", "B5 (", "C1 (", "C3 ", "C4 ", "C6 ", "C7 "}),
        beide);
    EXPECT_EQ(platform::test::textsOf(*r, d(65)).size(), 2u);
    EXPECT_EQ(platform::test::textsOf(*r, d(47)).size(), 2u);
    EXPECT_EQ(platform::test::textsOf(*r, d(67)).size(), 2u);
}

TEST_F(Traegerstatik, APhi2cGivesC1AfterTheGroupHeading) {
    daten.katzen.katzen[0].fi2c = 1.3f;
    lauf();
    const auto c = gedruckt({"C1 (", "C3 "});
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[0], "C1 (");
    EXPECT_EQ(c[1], "C3 " + d(68));
    EXPECT_EQ(platform::test::textsOf(*r, "2,c)").size(), 2u);
}

TEST_F(Traegerstatik, OutdoorsGroupBPrintsRow14WithTheBridgesLabel) {
    daten.basis.halle = false;
    rechnung.windgesamt = 1;
    vorbereiten(0);
    // Without drive and brake forces a1 = acc = 0.3 and a = verz = 0.5 m/s² stand; a
    // differs from a1, so B3 and A3 take text 23.
    daten.antrieb.beschleunigung = daten.antrieb.verz = 0.5f;
    lauf();
    EXPECT_EQ(gedruckt({"B1 (", "B3 ("}),
              (std::vector<std::string>{"B1 (" + d(22) + " - X)", "B3 (" + d(23) + " + X)",
                                        "B1 (" + d(22) + " + X)", "B3 (" + d(23) + " - X)"}));
    EXPECT_EQ(gedruckt({"A3 ("}),
              (std::vector<std::string>{"A3 (" + d(23) + " - X )", "A3 (" + d(23) + " + X )",
                                        "A3 (" + d(23) + " - X )", "A3 (" + d(23) + " + X )"}));
    EXPECT_TRUE(dialoge.shown().empty());
}

TEST_F(Traegerstatik, NegativeStartingAccelerationShowsMessage190OnBridge1Only) {
    daten.basis.halle = false;
    // a1 = 1000 (Fantr − W) / (m + mL) = 1000 (5 − 20) / 30 000 = −0.5 m/s².
    rechnung.windgesamt = 20;
    daten.antrieb.fantr = 5;
    vorbereiten(0);
    lauf();
    ASSERT_EQ(dialoge.shown().size(), 1u);
    EXPECT_EQ(fenster.infotext, common::messagetextlesen(190));
    EXPECT_EQ(fenster.itanzahl, 1);
}

TEST_F(Traegerstatik, BridgeChoice2ProvesBridge2WithTheNextContentsEntry) {
    vorbereiten(2);
    EXPECT_EQ(lauf(3), 4);
    EXPECT_EQ(z.inhaltstitel[12], "  " + d(38) + " 2");
    EXPECT_TRUE(z.inhaltstitel[11].empty());
    EXPECT_EQ(platform::test::textsOf(*r, d(38) + " 2").size(), 1u);
    EXPECT_TRUE(platform::test::textsOf(*r, d(38) + " 1").empty());
    // Bridge 2's wind-free labels as bridge 1's; its failure texts name bridge 2.
    EXPECT_EQ(gedruckt({"A1 ("}).size(), 2u);
}

TEST_F(Traegerstatik, BufferTravelAtItsLimitPassesAndAboveItFails) {
    // Buffer impact of the crane with m = 2000 kg, v = 60 · 70 / 6000 = 0.7 m/s:
    // E = ½ · 0.7² · 2000 / 2 = 245 J per buffer; ξ = 0.5: K = 1000 · 10 / (u_max/1000),
    // u = (E / ξ / K)^ξ = √(490 · u_max / 1000 / 10 000) m.
    // u_max = 100 mm: K = 100 000 N/m, u = √0.0049 = 0.07 m = 70 mm, passes.
    // u_max = 40 mm: K = 250 000 N/m, u = √0.00196 = 0.0442719 m = 44.272 mm, fails.
    daten.summen.gesamtmasse = 2000;
    struct Fall {
        float uMax;
        bool hält;
    };
    for (const Fall f : {Fall{100, true}, Fall{40, false}}) {
        SCOPED_TRACE(f.uMax);
        r->clear();
        z.fehlerliste.clear();
        z.fehlervermerkt = false;
        daten.antrieb.uMax = f.uMax;
        vorbereiten(1);
        lauf();
        const std::string u = f.uMax == 100 ? "100.0" : "40.0";
        const auto zeilen = gedruckt({d(260) + ":"});
        ASSERT_EQ(zeilen.size(), 2u);  // rows 14 and 15
        const auto pufferfehler = std::count(z.fehlerliste.begin(), z.fehlerliste.end(),
                                             d(360) + " 1, " + d(361) + " C4 " + d(260));
        if (f.hält) {
            EXPECT_EQ(zeilen[0], d(260) + ":   70.0 <  umax =" + u + " [mm]");
            EXPECT_TRUE(platform::test::textsOf(*r, d(261)).empty());
            EXPECT_EQ(pufferfehler, 0);
        } else {
            EXPECT_EQ(zeilen[0], d(260) + ":    44.272  >  umax =  " + u + "  [mm]");
            EXPECT_TRUE(rot(d(261)));
            EXPECT_EQ(pufferfehler, 2);  // one line per direction row
            EXPECT_TRUE(z.fehlervermerkt);
        }
    }
}

TEST_F(Traegerstatik, BufferLegendShowsThePhi7OfTheBufferImpact) {
    // ξ = 0.6: φ7 = 1.25 + 0.7 · (0.6 − 0.5) = 1.32, the factor C4 applies.
    daten.antrieb.schi = 0.6f;
    vorbereiten(1);
    lauf();
    std::vector<std::string> werte;
    bool c4 = false;
    const auto texte = r->opsOf(DrawOp::Kind::Text);
    for (std::size_t i = 0; i + 1 < texte.size(); ++i) {
        if (texte[i].text.rfind("C", 0) == 0 && texte[i].text.size() > 2 && texte[i].text[2] == ' ')
            c4 = texte[i].text.rfind("C4 ", 0) == 0;
        if (c4 && texte[i].text == "7") werte.push_back(texte[i + 1].text);
    }
    EXPECT_EQ(werte, (std::vector<std::string>{"  =1.32", "  =1.32"}));
}

TEST_F(Traegerstatik, BufferTravelEqualToItsLimitPasses) {
    // As above: u = √(490 · u_max / 1e7) = u_max for u_max = 49 mm.
    daten.summen.gesamtmasse = 2000;
    daten.antrieb.uMax = 49;
    vorbereiten(1);
    lauf();
    const auto zeilen = gedruckt({d(260) + ":"});
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], d(260) + ":   49.0 <  umax =49.0 [mm]");
    EXPECT_TRUE(platform::test::textsOf(*r, d(261)).empty());
}

TEST_F(Traegerstatik, SectionType103ProvesTheHProfileAndItsTwistAfterTheLastCombination) {
    for (int i = 1; i <= 2; ++i) {
        daten.qtyp0[i] = 103;
        Trägerwerte& t = daten.träger[i];
        t.npu = 6;
        t.ehs.resize(6);
        // A torsion constant so small that the wheel moment exceeds 2 G I_T / L:
        // M_R = 2 · 79 461 · 1000 / 20 000 = 7946 N·mm; M = z · 1000 · F with
        // F = 1.1 · 1.22 · 10 + 1.34 · 1.2 · 40 = 77.74 kN.
        t.ait = 1000;
    }
    vorbereiten(1);
    lauf();
    const std::string meldung = common::messagetextlesen(verdrehungsmeldung);
    const auto texte = r->opsOf(DrawOp::Kind::Text);
    const auto c7 = std::find_if(texte.begin(), texte.end(),
                                 [](const DrawOp& op) { return op.text.rfind("C7 ", 0) == 0; });
    const auto verdreh = std::find_if(texte.begin(), texte.end(),
                                      [&](const DrawOp& op) { return op.text == meldung; });
    ASSERT_NE(c7, texte.end());
    ASSERT_NE(verdreh, texte.end());
    EXPECT_LT(c7 - texte.begin(), verdreh - texte.begin());
    EXPECT_TRUE(rot(meldung));
    EXPECT_EQ(std::count(z.fehlerliste.begin(), z.fehlerliste.end(), meldung), 1);
    // H-profile buckling lines: the top-flange outstand from point 3 to its free edge 4 (the
    // edge with the smaller stress) and the web from point 2 to 3, in every design row.
    const auto flansch = platform::test::textsOf(*r, d(59) + "  (Pt3-Pt4):");
    const auto steg = platform::test::textsOf(*r, d(59) + "  (Pt2-Pt3):");
    EXPECT_FALSE(flansch.empty());
    EXPECT_EQ(flansch.size(), steg.size());
}

TEST_F(Traegerstatik, StressPrintersFollowEditionAndSection) {
    // The first line of each weld printer: ratio lines of box and rolled girders, of
    // bottom-flange girders, and the 2025 weld lines of the three families.
    const std::string box25 = "Abs(Sigma | ) = Abs(Tau | ) = ", profil25 = "Sigma |  = ",
                      flansch25 = "Sigma |  =  Tau |  = ", quer = "Abs(Sig-Z) =",
                      flansch = "Sigma-Z =";
    struct Fall {
        int16_t q, krantyp;
        bool v2025;
        std::string erwartet;  // empty: no weld printer
    };
    const std::vector<Fall> fälle{
        {50, 1, false, quer},     {50, 1, true, box25},   {115, 1, false, quer},
        {115, 1, true, profil25}, {5, 3, false, flansch}, {5, 3, true, flansch25},
        {103, 1, false, ""},      {103, 1, true, ""},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::to_string(f.q) + (f.v2025 ? " 2025" : ""));
        r->clear();
        z.krantyp = core::zweiträgerkrantyp(f.krantyp);
        daten.krantyp = core::zweiträgerkrantyp(f.krantyp);
        z.projekt.V2025 = f.v2025;
        daten.qtyp0[1] = f.q;
        // The rolled part of 115: height 300, flange 300 x 15, web 10.
        auto& h = daten.träger[1].hwerte;
        h[0][1] = 300, h[1][1] = 300, h[2][1] = 10, h[3][1] = 15;
        vorbereiten(1);
        lauf();
        for (const std::string& t : {box25, profil25, flansch25, quer, flansch})
            EXPECT_EQ(platform::test::textsOf(*r, t).empty(), t != f.erwartet) << t;
    }
}

TEST_F(Traegerstatik, ShortTransversePanelIsRepeatedInRedAtA1) {
    // A rolled girder (103) proves its web under the wheel over the span: 400 mm on a
    // 1000 mm web is shorter than half its depth, the buckling lines leave message 988 and
    // A1 repeats it in both rows.
    daten.qtyp0[1] = 103;
    daten.träger[1].npu = 6;
    daten.träger[1].ehs.resize(6);
    daten.stützweite = 400;
    vorbereiten(1);
    lauf();
    const std::string meldung = common::messagetextlesen(988);
    EXPECT_EQ(fenster.infotext, meldung);
    const auto texte = r->opsOf(DrawOp::Kind::Text);
    std::vector<std::string> vor;  // the label before each repeat
    std::string label;
    for (const DrawOp& op : texte) {
        if (op.text.rfind("A1 (", 0) == 0 || op.text.rfind("A3 (", 0) == 0) label = op.text;
        if (op.text == meldung) vor.push_back(label.substr(0, 2));
    }
    EXPECT_EQ(vor, (std::vector<std::string>{"A1", "A1"}));
    EXPECT_TRUE(rot(meldung));
}

TEST_F(Traegerstatik, EachBridgeEndsWithAPageBreak) {
    lauf();
    const auto& ops = r->ops();
    const auto kopf2 = std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) {
        return op.kind == DrawOp::Kind::Text && op.text == d(38) + " 2";
    });
    ASSERT_NE(kopf2, ops.end());
    const auto letzte =
        std::find_if(std::make_reverse_iterator(kopf2), ops.rend(), [](const DrawOp& op) {
            return op.kind == DrawOp::Kind::NewPage ||
                   (op.kind == DrawOp::Kind::Text && op.text.rfind("C7 ", 0) == 0);
        });
    ASSERT_NE(letzte, ops.rend());
    EXPECT_EQ(letzte->kind, DrawOp::Kind::NewPage);
    EXPECT_EQ(ops.back().kind, DrawOp::Kind::NewPage);
}

TEST_F(Traegerstatik, DirectionLabelsAndSigns) {
    struct Fall {
        int16_t gruppe, nummer;
        int zeile;
        int16_t brücke;
        float a, a1;
        std::string text;
        std::optional<float> d;
    };
    const std::vector<Fall> fälle{
        // acc = beschleunigung: text 22 in both directions.
        {gruppeA, 1, 14, 1, 0.3f, 0.3f, "A1 (" + d(22) + " + X)", 1},
        {gruppeA, 1, 15, 1, 0.3f, 0.3f, "A1 (" + d(22) + " - X )", -1},
        {gruppeA, 3, 14, 2, 0.3f, 0.3f, "A3 (" + d(22) + " + X)", 1},
        // a ≠ a1: A1 stays with the drive, A3 takes the brake with the signs turned.
        {gruppeA, 1, 14, 1, 0.5f, 0.3f, "A1 (" + d(22) + " + X)", 1},
        {gruppeA, 3, 14, 1, 0.5f, 0.3f, "A3 (" + d(23) + " - X )", 1},
        {gruppeA, 3, 15, 1, 0.5f, 0.3f, "A3 (" + d(23) + " + X )", -1},
        // Group B: row 14 only, its direction by the bridge.
        {gruppeB, 1, 14, 1, 0.3f, 0.3f, "B1 (" + d(22) + " - X)", -1},
        {gruppeB, 1, 14, 2, 0.3f, 0.3f, "B1 (" + d(22) + " + X)", 1},
        {gruppeB, 3, 14, 1, 0.5f, 0.3f, "B3 (" + d(23) + " + X)", -1},
        {gruppeB, 3, 14, 2, 0.5f, 0.3f, "B3 (" + d(23) + " - X)", 1},
        {gruppeB, 3, 14, 2, 0.3f, 0.3f, "B3 (" + d(22) + " + X)", 1},
        // Group C: only the buffers set a direction.
        {gruppeC, 1, 14, 1, 0, 0, "C1 (", std::nullopt},
        {gruppeC, 3, 14, 1, 0, 0, "C3 " + d(68), std::nullopt},
        {gruppeC, 4, 14, 1, 0, 0, "C3 " + d(69) + ")", std::nullopt},
        {gruppeC, 5, 14, 1, -7, 0, "C4 " + d(70) + " +X)", 1},
        {gruppeC, 5, 15, 2, -7, 0, "C4 " + d(70) + " -X)", -1},
        {gruppeC, 6, 14, 1, -7, 0, "C6 " + d(149) + ")", std::nullopt},
        {gruppeC, 7, 14, 1, -7, 0, "C7 " + d(148), std::nullopt},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.text);
        r->clear();
        beschriftungdrucken(f.gruppe, f.nummer, f.zeile, f.brücke, f.a, f.a1);
        const auto texte = r->opsOf(DrawOp::Kind::Text);
        ASSERT_FALSE(texte.empty());
        EXPECT_EQ(texte.front().text, f.text);
        EXPECT_EQ(richtungsvorzeichen(f.gruppe, f.nummer, f.zeile, f.brücke), f.d);
    }
}

}  // namespace
}  // namespace torvel::duo::statik::test
