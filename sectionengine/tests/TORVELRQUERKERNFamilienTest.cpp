// The two kernel versions on every section routine the optimisers call, and
// rolled-profile sections computed in parallel.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

#include "sectionengine/TORVELCALCEFORM.h"
#include "sectionengine/TORVELCALCFORM.h"
#include "sectionengine/TORVELCALCWKFORM.h"

using namespace torvel::section;

namespace {

// What a member takes besides its dimensions: stiffener records St1 .. St5, the rail counted
// in the section (0 x 0: its row stays empty), the track bar, the rolled profile.
struct Beigaben {
    std::array<Steife, 5> R;
    float SB, SH, SB2, SH2;
    Walzprofil profil;
};

struct Ergebnis {
    Querschnittswerte w;
    Einheitsspannungen ESP;
};

using Routine =
    std::function<void(const Beigaben&, Einheitsspannungen&, Querschnittswerte&, Kernversion)>;

struct Glied {
    int code;
    Routine rechne;
};

// Single-girder box, web angle 0.05.
constexpr float BO = 600, TO = 20, HSV = 1000, TS = 10, AS = 400, BU = 500, TU = 16, TANW = 0.05f;
// Box with the rail over web 1, and the angle-trolley girder.
const Kastenmasse kasten{600, 20, 1000, 10, 8, 400, 580, 16};
const Winkelkatzmasse winkel{600, 20, 1400, 1100, 12, 10, 500, 700, 25};

#define EK BO, TO, HSV, TS, AS, BU, TU
#define MSA b.SB, b.SH, 1, TANW, E, w, 0.25f, 3000, v
#define HPR b.SB, b.SH, 1, E, w, 0.25f, 3000, v, b.profil
#define WK b.SB, b.SH, b.SB2, b.SH2, E, w, 0.25f, 2500, v
#define WKHPR WK, b.profil
#define GLIED(code, ausdruck)                                                                     \
    {                                                                                             \
        code, [](const Beigaben& b, Einheitsspannungen& E, Querschnittswerte& w, Kernversion v) { \
            [[maybe_unused]] const auto& R = b.R;                                                 \
            ausdruck;                                                                             \
        }                                                                                         \
    }

std::vector<Glied> glieder() {
    return {
        GLIED(1, KOSTOSA(EK, TANW, E, w, v)),
        GLIED(2, K2STOSA(EK, R[0], TANW, E, w, v)),
        GLIED(3, K3STOSA(EK, R[0], R[4], TANW, E, w, v)),
        GLIED(4, K4STOSA(EK, R[0], R[2], TANW, E, w, v)),
        GLIED(5, K5STOSA(EK, R[0], R[2], R[4], TANW, E, w, v)),
        GLIED(6, K1STOSA(EK, R[4], TANW, E, w, v)),
        GLIED(11, KOSTMSA(kasten, MSA)),
        GLIED(12, K1STMSA(kasten, R[0], MSA)),
        GLIED(13, K2STMSA(kasten, R[0], R[1], MSA)),
        GLIED(14, K30STMSA(kasten, R[0], R[1], R[2], MSA)),
        GLIED(15, K4STMSA(kasten, R[0], R[1], R[2], R[3], MSA)),
        GLIED(16, K11STMSA(kasten, R[0], R[4], MSA)),
        GLIED(17, K21STMSA(kasten, R[0], R[1], R[4], MSA)),
        GLIED(18, K31STMSA(kasten, R[0], R[1], R[2], R[4], MSA)),
        GLIED(19, K41STMSA(kasten, R[0], R[1], R[2], R[3], R[4], MSA)),
        GLIED(111, KOSTHPR(kasten, HPR)),
        GLIED(112, K1STHPR(kasten, R[0], HPR)),
        GLIED(113, K2STHPR(kasten, R[0], R[1], HPR)),
        GLIED(114, K30STHPR(kasten, R[0], R[1], R[2], HPR)),
        GLIED(115, K40STHPR(kasten, R[0], R[1], R[2], R[3], HPR)),
        GLIED(116, K11STHPR(kasten, R[0], R[4], HPR)),
        GLIED(117, K21STHPR(kasten, R[0], R[1], R[4], HPR)),
        GLIED(118, K31STHPR(kasten, R[0], R[1], R[2], R[4], HPR)),
        GLIED(119, K41STHPR(kasten, R[0], R[1], R[2], R[3], R[4], HPR)),
        GLIED(211, K0STWK(winkel, WK)),
        GLIED(212, K1STWK(winkel, R[0], WK)),
        GLIED(213, K2STWK(winkel, R[0], R[1], WK)),
        GLIED(214, K30STWK(winkel, R[0], R[1], R[2], WK)),
        GLIED(215, K4STWK(winkel, R[0], R[1], R[2], R[3], WK)),
        GLIED(216, K11STWK(winkel, R[0], R[4], WK)),
        GLIED(217, K21STWK(winkel, R[0], R[1], R[4], WK)),
        GLIED(218, K31STWK(winkel, R[0], R[1], R[2], R[4], WK)),
        GLIED(219, K41STWK(winkel, R[0], R[1], R[2], R[3], R[4], WK)),
        GLIED(221, K0STWKHPR(winkel, WKHPR)),
        GLIED(222, K1STWKHPR(winkel, R[0], WKHPR)),
        GLIED(223, K2STWKHPR(winkel, R[0], R[1], WKHPR)),
        GLIED(224, K30STWKHPR(winkel, R[0], R[1], R[2], WKHPR)),
        GLIED(225, K4STWKHPR(winkel, R[0], R[1], R[2], R[3], WKHPR)),
        GLIED(226, K11STWKHPR(winkel, R[0], R[4], WKHPR)),
        GLIED(227, K21STWKHPR(winkel, R[0], R[1], R[4], WKHPR)),
        GLIED(228, K31STWKHPR(winkel, R[0], R[1], R[2], R[4], WKHPR)),
        GLIED(229, K41STWKHPR(winkel, R[0], R[1], R[2], R[3], R[4], WKHPR)),
    };
}
#undef GLIED
#undef WKHPR
#undef WK
#undef HPR
#undef MSA
#undef EK

const Steife R1{70, 150, 80, 10}, R2{60, 140, 70, 9}, R3{30, 120, 60, 8}, R4{25, 110, 50, 7},
    R5{50, 130, 90, 11};
const Walzprofil HEB300{300, 300, 11, 19, 27}, HEB400{400, 300, 13.5f, 24, 27};

// With rail and track bar; and with both left out and St1 of no thickness, so that the
// tables hold empty rows between the plates.
const Beigaben mitAllem{{R1, R2, R3, R4, R5}, 50, 30, 30, 120, HEB300};
const Beigaben mitLuecken{{Steife{70, 150, 80, 0}, R2, R3, R4, R5}, 0, 0, 0, 0, HEB400};

Ergebnis rechne(const Glied& g, const Beigaben& b, Kernversion v) {
    Ergebnis e;
    g.rechne(b, e.ESP, e.w, v);
    return e;
}

std::array<float, 11> werte(const Querschnittswerte& w) {
    return {w.F, w.AY, w.AZ, w.IT, w.IY, w.IZ, w.ALPHA, w.YS, w.ZS, w.YM, w.ZM};
}

bool gleich(const Ergebnis& a, const Ergebnis& b) {
    if (werte(a.w) != werte(b.w) || a.w.status != b.w.status) return false;
    for (int j = 1; j <= MAXPUNKT; ++j)
        for (int k = 1; k <= 7; ++k)
            if (a.ESP(k, j) != b.ESP(k, j)) return false;
    return true;
}

}  // namespace

// The optimisers' kernel gives the engine's section values on every member. These routines put
// point offsets only on branch plates and at end points, never at the start of a main-chain
// plate (where kernel B takes no first moment), so every unit stress agrees as well.
TEST(Kernversionen, EveryFamilyRoutineGivesTheSameSectionInBothKernels) {
    for (const Beigaben* b : {&mitAllem, &mitLuecken}) {
        for (const Glied& g : glieder()) {
            SCOPED_TRACE(::testing::Message()
                         << "code " << g.code << (b == &mitAllem ? "" : " gaps"));
            const Ergebnis a = rechne(g, *b, Kernversion::A);
            const Ergebnis e = rechne(g, *b, Kernversion::B);
            EXPECT_EQ(e.w.status, Kernstatus::gerechnet);
            const auto wa = werte(a.w), wb = werte(e.w);
            for (int i = 0; i < 11; ++i) {
                EXPECT_TRUE(std::isfinite(wa[i])) << "value " << i + 1;
                EXPECT_EQ(wa[i], wb[i]) << "value " << i + 1;
            }
            for (int j = 1; j <= MAXPUNKT; ++j)
                for (int k = 1; k <= 7; ++k)
                    EXPECT_EQ(a.ESP(k, j), e.ESP(k, j)) << "point " << j << " value " << k;
        }
    }
}

// Workers of an optimiser compute sections side by side: each rolled-profile section, its
// fillets at its own profile web, comes out as when computed alone, next to a plain member.
TEST(Kernversionen, ParallelRolledProfileSectionsKeepTheirOwnResults) {
    const auto g = glieder();
    auto glied = [&g](int code) {
        for (const Glied& x : g)
            if (x.code == code) return x;
        return Glied{};
    };
    const struct {
        Glied glied;
        const Beigaben* b;
    } auftraege[] = {
        {glied(119), &mitAllem}, {glied(229), &mitLuecken}, {glied(112), &mitLuecken},
        {glied(221), &mitAllem}, {glied(219), &mitAllem},
    };
    std::vector<Ergebnis> soll;
    for (const auto& a : auftraege) soll.push_back(rechne(a.glied, *a.b, Kernversion::B));
    EXPECT_FALSE(gleich(soll[0], soll[3]));

    std::atomic<bool> los{false};
    std::vector<int> abweichungen(std::size(auftraege), 0);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < std::size(auftraege); ++i)
        threads.emplace_back([&, i] {
            while (!los.load()) std::this_thread::yield();
            for (int n = 0; n < 400; ++n)
                if (!gleich(rechne(auftraege[i].glied, *auftraege[i].b, Kernversion::B), soll[i]))
                    ++abweichungen[i];
        });
    los = true;
    for (auto& t : threads) t.join();
    for (std::size_t i = 0; i < std::size(auftraege); ++i)
        EXPECT_EQ(abweichungen[i], 0) << "code " << auftraege[i].glied.code;
}
