#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "DuoFaelle.h"
#include "core/tests/TempDir.h"
#include "optimiser/common/tests/Prozess.h"
#include "optimiser/duo/Endstufe.h"

namespace torvel::optimiser::duo {
namespace {

TEST(Endstufe, NumbersInFormN) {
    const struct {
        float x;
        const char* text;
    } faelle[] = {{300.0f, "   300"},
                  {12.5f, "   12.50"},
                  {-4.0f, "    -4"},
                  {0.0f, "     0"},
                  {-0.25f, "   -0.25"}};
    for (const auto& f : faelle) EXPECT_EQ(WRITEFM(f.x), f.text) << f.x;
}

struct Basisfall {
    std::unique_ptr<Regelwerte> r = std::make_unique<Regelwerte>();
    std::unique_ptr<Auftragswerte> a = std::make_unique<Auftragswerte>();
    std::unique_ptr<Laufwerte> lw;
    std::unique_ptr<Kandidat> k;
    Auswahl p;
    Basisfall() {
        auto ein = core::ListInput::fromString(test::suchregeln13());
        auto w = core::ListInput::fromString(test::suchwerkstoffe());
        REGELWERTELESEN(ein, w, *r);
        auto au = core::ListInput::fromString(test::suchauftrag());
        AUFTRAGSWERTELESEN(au, *r, *a);
    }
    void bewerte() {
        lw = std::make_unique<Laufwerte>(*r, *a);
        k = std::make_unique<Kandidat>(*lw);
        for (int i = 1; i <= 16; ++i) p(i) = 1;
        float ok = 0;
        RESTRIKTION(*r, p, k->AS, k->ASU, ok);
        ASSERT_TRUE(BEWERTE(*lw, p, *k));
    }
};

// Throats from the cap down by 0.1 mm: light wheel loads take them down to 2.0 and pull the
// other welds with them, each then proposed at no less than 3 mm (EN 1993-1-8 4.5.2(2)); a wheel
// load that breaks the first throat keeps the cap, never more.
TEST(Endstufe, WeldThroatFromTheCapDown) {
    Basisfall f;
    f.bewerte();
    Nahtwerte n{f.r->NAHTUG, f.r->NAHTOG, f.r->NAHTOGS};
    // Cap: min(TS1, TO) · 0.7 = 4.2 with single fillet welds; 2.0 holds under these loads.
    const float a = NAHTDICKEN(*f.lw, *f.k, f.p, n);
    EXPECT_NEAR(a, 2.0f, 0.051f);
    EXPECT_EQ(n.NAHTOGS, 3.0f);
    EXPECT_EQ(n.NAHTUG, std::max(3.0f, std::min({4.0f, 0.7f * 6, a})));
    EXPECT_EQ(n.NAHTOG, std::max(3.0f, std::min({5.0f, 0.7f * 6, a})));

    Basisfall schwer;
    for (int g = 1; g <= 2; ++g) schwer.a->LOKALRADLAST(g, 1) = 5e6f;
    schwer.bewerte();
    Nahtwerte m{schwer.r->NAHTUG, schwer.r->NAHTOG, schwer.r->NAHTOGS};
    EXPECT_EQ(NAHTDICKEN(*schwer.lw, *schwer.k, schwer.p, m), 0.7f * 6);
}

// Stiffeners: each the section has is written with its number and four values.
TEST(Endstufe, GirderFileListsTheSectionsStiffeners) {
    Basisfall f;
    f.r->STEIFENNUMMER(1) = 0;  // a list without a number on the page
    f.bewerte();
    core::test::TempDir dir;
    const auto pfad = dir.path() / "Girder13.dat";
    ASSERT_TRUE(ERGEBNISSPEICHER(*f.lw, *f.k, f.p, Nahtwerte{4, 5, 5}, pfad));
    const std::string text = test::liesDatei(pfad);
    const std::string erwartet =
        "    1\r\n    2\r\n    80\r\n    60\r\n    60\r\n     6\r\n     8\r\n";
    EXPECT_NE(text.find(erwartet), std::string::npos) << text;
}

}  // namespace
}  // namespace torvel::optimiser::duo
