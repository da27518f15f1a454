#include <gtest/gtest.h>

#include <QLabel>
#include <cmath>
#include <functional>

#include "common/Module1.h"
#include "common/Module2.h"
#include "database/kopftraeger/Kopftrblaetter.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "database/tests/Testinstallation.h"
#include "platform/RecorderOutput.h"

namespace torvel::database {
namespace {

using platform::DrawOp;

// An engine output with the given head values and points whose values count up; the sixth
// value of each point positive.
Motorausgabe ausgabe(std::vector<float> kopf, int punkte) {
    Motorausgabe a;
    a.stand = Motorausgabe::Stand::Gelesen;
    a.posten = {"11", "0"};
    kopf.resize(16, 0.f);
    for (float wert : kopf) a.posten.push_back(std::to_string(wert));
    for (int p = 1; p <= punkte; ++p)
        for (int j = 1; j <= 7; ++j) a.posten.push_back(std::to_string(p * 0.001 + j * 0.0001));
    return a;
}

class Kopftrseiten : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(fenster.laden()); }
    void drucken(const std::function<void()>& blatt) {
        inst.drucker->clear();
        common::ausgabestart(500, false, fenster);
        blatt();
        common::ausgabeende(false);
    }
    const DrawOp* text(const std::string& t) const { return inst.drucker->findText(t); }

    test::Testinstallation inst;
    Datenbank fenster;
};

// The editor's box sheet on the shared page: its text 15 mm from the edge, fy as stored,
// no sign rule, PSI in text 64, the record's wheel-base range.
TEST_F(Kopftrseiten, EditorsBoxSheetKeepsItsOwnLayout) {
    Kastenkopftr k;
    k.bearbeiter = "Meier";
    k.datum = "18.12.2026";
    k.abmessung = {"250", "300", "0", "400", "200", "12", "12", "8", "8", "350", "120", "250"};
    k.rmin = "1500";
    k.rmax = "4000";
    k.massen = {"1", "2", "3"};
    k.fy = "0";
    k.werkstoff = "S235";
    k.naht1 = "4";
    k.naht2 = "5";
    k.durch1 = true;
    // ys 10, zs -194, psi 0.1 rad; P1 Sigma-Z = 0.0016 > 0.
    ASSERT_TRUE(satzschreiben(
        fenster.pathdbkt / "KT",
        *kastensatz(k, ausgabe({10000, 3000, 5000, 7e7, 2.5e8, 1e8, 10, -194, 0.1f}, 8), nullptr)));
    drucken([&] { ktergebnisblatt(fenster, "KT", 1); });
    EXPECT_FALSE(inst.dialoge.wasShown("Printererror"));
    const DrawOp* l1 = text("L1    =");
    ASSERT_TRUE(l1);
    EXPECT_DOUBLE_EQ(l1->pageX, 15);  // the reports: 20
    EXPECT_TRUE(text("R,min ="));
    EXPECT_TRUE(text("Mf    ="));
    // fy 0 printed as stored (the reports: 235).
    EXPECT_TRUE(text(common::drucktext(42) + "  ; " + common::drucktext(49) + "0,0 [N/mm**2]"));
    EXPECT_TRUE(text("    TI-TO, TI-TU: 4,0 [mm]  " + common::drucktext(43)));
    EXPECT_TRUE(text("10,000 [mm]"));  // YS keeps its sign
    // 0.1 rad x 57.2958 = 5.72958 degrees.
    EXPECT_TRUE(text("5,730 " + common::drucktext(64)));
}

// The editor's H-profile sheet: labels "P" and "OS", R,min and R,max with the designation.
TEST_F(Kopftrseiten, EditorsHProfileSheetPrintsTheRecordsRange) {
    Hprofkopftr k;
    k.abmessung = {"250", "300", "300", "300", "19", "11", "27", "350", "250", "250"};
    k.rmin = "1500";
    k.rmax = "4000";
    k.massen = {"1", "2", "3"};
    k.werkstoff = "S235";
    k.serie = "HEB";
    k.größe = "300";
    ASSERT_TRUE(satzschreiben(fenster.pathdbhprofkt / "HP",
                              *hprofsatz(k, ausgabe({6000, 1, 1, 1, 1, 1, 0, -140.5f}, 6))));
    drucken([&] { hprofktergebnisblatt(fenster, "HP"); });
    EXPECT_FALSE(inst.dialoge.wasShown("Printererror"));
    EXPECT_TRUE(text("P    ="));
    EXPECT_TRUE(text("OS    ="));
    EXPECT_FALSE(text("0S    ="));
    const DrawOp* rmax = text("R,max    =");
    const DrawOp* heb = text("HEB300");
    ASSERT_TRUE(rmax && heb);
    EXPECT_NEAR(heb->pageY, rmax->pageY, 1e-3);
    EXPECT_FALSE(text("R    ="));
    // 6000 x 7.85 / 1000 = 47.1 kg/m.
    EXPECT_TRUE(text("47,1  [kg/m]"));
}

}  // namespace
}  // namespace torvel::database
