#include <gtest/gtest.h>

#include "core/Krantyp.h"

namespace torvel::core {
namespace {

// Each program's stored number names its form and turns back into the same number; the
// predicates hold for the forms the base-data pages describe.
TEST(Krantyp, EachProgramsNumberNamesItsFormAndTurnsBack) {
    const struct {
        bool zweiträgerprogramm;
        int nummer;
        Krantyp typ;
        bool hängt, hängekatze, obenlaufkatze, vierrad;
    } fälle[] = {
        {true, 0, Krantyp::keiner, false, false, false, false},
        {true, 1, Krantyp::zweiträger, false, false, true, true},
        {true, 2, Krantyp::zweiträgerAchtrad, false, false, true, false},
        {true, 3, Krantyp::zweiträgerHängekran, true, true, false, false},
        {true, 4, Krantyp::zweiträgerKopfträgerUnten, false, true, false, true},
        {false, 0, Krantyp::einträgerUntergurtkatze, false, false, false, false},
        {false, 1, Krantyp::einträgerWinkelkatze, false, false, false, false},
        {false, 2, Krantyp::einträgerHängekran, true, false, false, false},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.nummer);
        const Krantyp typ =
            f.zweiträgerprogramm ? zweiträgerkrantyp(f.nummer) : einträgerkrantyp(f.nummer);
        EXPECT_EQ(typ, f.typ);
        EXPECT_EQ(krantypnummer(typ), f.nummer);
        EXPECT_EQ(hängekran(typ), f.hängt);
        EXPECT_EQ(mitHängekatze(typ), f.hängekatze);
        EXPECT_EQ(mitObenlaufkatze(typ), f.obenlaufkatze);
        EXPECT_EQ(vierradstehend(typ), f.vierrad);
    }
}

// A number outside a program's range, the single girder's -1 before base data among them, is
// no form, for which every predicate is false.
TEST(Krantyp, ANumberOutOfRangeIsNoForm) {
    for (const int n : {-1, 5, 300}) {
        EXPECT_EQ(zweiträgerkrantyp(n), Krantyp::keiner) << n;
        EXPECT_EQ(einträgerkrantyp(n), Krantyp::keiner) << n;
    }
    EXPECT_EQ(einträgerkrantyp(3), Krantyp::keiner);
    EXPECT_FALSE(hängekran(Krantyp::keiner) || mitHängekatze(Krantyp::keiner) ||
                 mitObenlaufkatze(Krantyp::keiner) || vierradstehend(Krantyp::keiner));
}

}  // namespace
}  // namespace torvel::core
