#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "AngBeispiele.h"
#include "optimiser/ang/AngBewertung.h"
#include "optimiser/common/tests/Prozess.h"

namespace torvel::optimiser::ang {
namespace {

namespace fs = std::filesystem;
const fs::path ORDNER = fs::path(TORVEL_EPROJEKTE) / "Winkelkatzkran" / "optimierung";

// The sample ships the files the optimisation page writes (its rule panel and order-file writer
// hold them byte for byte); the optimiser's reader takes them.
TEST(AngBeispiel, ShippedInputsRead) {
    for (int code : test::BEISPIELCODES) {
        const std::string n = std::to_string(code) + ".dat";
        auto r = std::make_unique<AngRegelwerte>();
        auto regeln =
            core::ListInput::fromString(optimiser::test::liesDatei(ORDNER / ("regelwerte" + n)));
        auto werte =
            core::ListInput::fromString(optimiser::test::liesDatei(ORDNER / ("regelWstwerte" + n)));
        REGELWERTELESEN(regeln, werte, *r);
        EXPECT_EQ(r->querschnittstyp.wert(), code);
        EXPECT_EQ(r->steifenlistenzahl, 4) << code;
    }
}

// Both readers take the generator's rules with the shipped order (without its wheel record,
// for which those rules were not made), and every design of a small neighbourhood of the start
// is evaluated to a finite penalty, admissible exactly when the pass/fail form admits it.
TEST(AngBeispiel, InputsReadAndEvaluate) {
    for (int code : test::BEISPIELCODES) {
        const std::string n = std::to_string(code) + ".dat";
        auto r = std::make_unique<AngRegelwerte>();
        {
            auto regeln = core::ListInput::fromString(test::beispielregeln(code));
            auto werte = core::ListInput::fromString(test::beispielwerkstoffe());
            REGELWERTELESEN(regeln, werte, *r);
        }
        EXPECT_EQ(r->querschnittstyp.wert(), code);
        EXPECT_EQ(r->steifenlistenzahl, 4);
        auto a = std::make_unique<Auftragswertesatz>();
        {
            auto auftrag = core::ListInput::fromString(
                test::ohneRadsatz(optimiser::test::liesDatei(ORDNER / "auftragswerte0.dat")));
            AUFTRAGSWERTELESEN(auftrag, r->schienenhoehe, *a);
        }
        EXPECT_EQ(a->spannweite, 14000.0f);
        // Rail height 60 mm, the sample trolley's wheels 200 mm: 2 · 60 + 200/10.
        EXPECT_EQ(a->lastausbreitung, 2 * 60.0f + 20);

        const Bewertungsregeln br = bewertungsregeln(*r, *a);
        auto k = std::make_unique<Bewertungskontext>();
        int zulaessig = 0, bewertet = 0;
        for (int hs = 1; hs <= 6; ++hs)
            for (int to = 1; to <= 5; ++to)
                for (int tu = 1; tu <= 4; ++tu) {
                    Indexvektor t;
                    for (int i = 1; i <= 16; ++i) t(i) = 1;
                    t(1) = hs;
                    t(2) = 3;
                    t(4) = to;
                    t(5) = 3;
                    t(6) = tu;
                    t(7) = 3;
                    float AS = 0, ok = 0;
                    RESTRIKTION(*r, t, AS, ok);
                    if (ok == 0) continue;
                    Entwurf e;
                    GRNAM(*r, t, AS, e);
                    ++bewertet;
                    ASSERT_TRUE(BEWERTE(br, e, Bewertungsform::Strafe, *k)) << code;
                    EXPECT_TRUE(std::isfinite(k->strafe)) << code;
                    const bool frei = k->strafe == 0;
                    EXPECT_EQ(BEWERTE(br, e, Bewertungsform::JaNein, *k, 1e9f), frei) << code;
                    zulaessig += frei ? 1 : 0;
                }
        EXPECT_GT(bewertet, 20) << code;
        EXPECT_GT(zulaessig, 0) << code;
    }
}

}  // namespace
}  // namespace torvel::optimiser::ang
