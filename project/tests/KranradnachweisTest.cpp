// The checks of the static crane-wheel proof on the recorder: both programs' pass rules,
// which part only on a force that cannot be compared.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "project/report/Kranradnachweis.h"
#include "project/tests/Druckprobe.h"

namespace torvel::project {
namespace {

class Kranradnachweis : public test::Druckprobe {};

TEST_F(Kranradnachweis, PassRulesOfBothPrograms) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float F;
        bool nurUnterhalb, versagt;
    } fälle[] = {
        {80, false, false},  {80, true, false},  // below
        {100, false, true},  {100, true, true},  // equal fails in both
        {130, false, true},  {130, true, true},  // above
        {nan, false, false}, {nan, true, true},  // only the strict rule fails it
    };
    for (const auto& f : fälle) {
        r->clear();
        Berichtslauf lauf;
        Kranradprüfung p = kranradprüfung(200, 100, &lauf);
        kranradrollenzeile(p, kontaktvergleich(f.F, 100, f.nurUnterhalb));
        kranradabschluss(p);
        const std::string fall =
            std::to_string(f.F) + (f.nurUnterhalb ? " strict" : " at or above");
        EXPECT_EQ(p.versagt, f.versagt) << fall;
        const auto* urteil = r->findText(f.versagt ? ">  100.0" : "<  100.0", true);
        ASSERT_NE(urteil, nullptr) << fall;
        EXPECT_DOUBLE_EQ(urteil->x, 85) << fall;
        EXPECT_EQ(rot(), f.versagt ? std::vector<std::string>{t(49)} : std::vector<std::string>{})
            << fall;
        EXPECT_EQ(lauf.fehlerliste.size(), f.versagt ? 1u : 0u) << fall;
    }
}

// A wheel that lifts fails the proof only through its own entry; without a run it is kept
// in the result.
TEST_F(Kranradnachweis, LiftingWheel) {
    Radkrafttafel tafel;
    tafel(1, 15) = 40, tafel(2, 15) = -3, tafel(3, 15) = 60, tafel(4, 15) = 10;
    for (bool mitLauf : {true, false}) {
        r->clear();
        Berichtslauf lauf;
        Kranradprüfung p = kranradprüfung(100, 0, mitLauf ? &lauf : nullptr);
        Kranradnachweisauftrag a;
        a.FRdRad = 100;
        Kranradkombinationsnachweis k;
        kranradprüfen(a, tafel, 7.0f, k);
        int gerufen = 0;
        kranradergebnis(p, k, [&](const Kranradkombinationsnachweis& z) {
            EXPECT_EQ(z.pass, 15);
            ++gerufen;
            return 50.0f;
        });
        EXPECT_EQ(gerufen, 1);
        EXPECT_TRUE(p.abgehoben);
        EXPECT_FALSE(p.versagt);
        // The largest force, 60 of wheel 3, at 60 %; no roller line without its FRd.
        EXPECT_TRUE(gedruckt("<  100.0  (60.0%)"));
        EXPECT_FALSE(gedruckt(t(465)));
        EXPECT_EQ(rot(), std::vector<std::string>{t(458)});
        EXPECT_EQ(lauf.fehlerliste, mitLauf ? std::vector<std::string>{t(440) + ": " + t(458)}
                                            : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace torvel::project
