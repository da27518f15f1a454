#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>

#include "SoloFaelle.h"
#include "core/tests/TempDir.h"
#include "optimiser/common/tests/Prozess.h"
#include "optimiser/solo/SoloErgebnis.h"
#include "optimiser/solo/SoloLastfaelle.h"
#include "optimiser/solo/SoloLauf.h"

namespace torvel::optimiser::solo {
namespace {

using test::Regelbau;

// Evaluation fixture: penalty and cost as functions of the positions; a design is
// admissible when its penalty is 0; `abgelehnt` designs are rejected outright.
struct Modell {
    std::function<float(const Indexvektor&)> strafe, aufwand;
    std::function<bool(const Indexvektor&)> abgelehnt = [](const Indexvektor&) { return false; };
};

class Modellkontext : public SoloKontext {
  public:
    explicit Modellkontext(const Modell& m) : m_(m) {}
    bool strafform(const Entwurf& e, float& strafe, float& aufwand) override {
        if (m_.abgelehnt(e.index)) return false;
        strafe = m_.strafe(e.index);
        aufwand = m_.aufwand(e.index);
        return true;
    }
    bool kosten(const Entwurf& e, float& aufwand) override {
        aufwand = m_.aufwand(e.index);
        return !m_.abgelehnt(e.index);
    }
    bool pruefform(const Entwurf& e, float grenze, float& aufwand) override {
        aufwand = m_.aufwand(e.index);
        return !m_.abgelehnt(e.index) && aufwand < grenze && m_.strafe(e.index) <= 0.0f;
    }

  private:
    const Modell& m_;
};

class Modellbewertung : public SoloBewertung {
  public:
    explicit Modellbewertung(Modell m) : m_(std::move(m)) {}
    std::unique_ptr<SoloKontext> kontext() const override {
        return std::make_unique<Modellkontext>(m_);
    }
    void materialpruefung(Entwurf&, float&) override {}
    bool endwerte(const Entwurf&, Endwerte&) override { return true; }

  private:
    Modell m_;
};

struct Suche {
    Suchergebnis e;
    Indexvektor verfeinert;
    float aufwand = 0;
};

Suche suche(const SoloRegelwerte& r, const Modell& m, int arbeiter = 1, bool verfeinern = false) {
    Modellbewertung b(m);
    Werkbank wb(arbeiter);
    Auswerter aw(b, wb);
    Suche s;
    s.e = OPTIMIERE(r, aw);
    s.verfeinert = s.e.bestindex;
    s.aufwand = s.e.optaufwand;
    if (verfeinern && s.e.optstatus >= 0) {
        float AS = s.e.AS;
        ABOPTIMIERUNG(r, aw, s.verfeinert, s.aufwand, AS);
    }
    return s;
}

// HS and TS1 with three positions each, every other list and material with one.
Regelbau zweiVariablen() {
    Regelbau b(1);
    b.liste(1, {1, 2, 3}).liste(2, {1, 2, 3}).liste(3, {1000}).liste(4, {1}).liste(5, {1});
    b.liste(6, {1});
    return b;
}

float tabelle(const Indexvektor& v, std::initializer_list<std::array<float, 4>> zeilen, int spalte,
              float sonst) {
    for (const auto& z : zeilen)
        if (v(1) == z[0] && v(2) == z[1]) return z[spalte];
    return sonst;
}

TEST(SoloSuche, AdmissibleStartDesignEndsInPassZero) {
    const Regelbau b = zweiVariablen();
    const Modell m{[](const Indexvektor&) { return 0.0f; },
                   [](const Indexvektor& v) { return 10.0f + v(1) + v(2); }};
    const Suche s = suche(b.r, m);
    EXPECT_EQ(s.e.optstatus, 0.0f);
    EXPECT_EQ(s.e.optaufwand, 12.0f);
    EXPECT_EQ(s.e.bewertungen, 1);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(s.e.bestindex(i), 1) << i;
}

TEST(SoloSuche, NoNeighbourOrNoStartGivesMinusOne) {
    Regelbau eins(1);
    eins.liste(1, {1}).liste(2, {1}).liste(3, {1000}).liste(4, {1}).liste(5, {1}).liste(6, {1});
    struct Fall {
        const char* was;
        float strafe;
        long bewertungen;
    } faelle[] = {
        {"inadmissible start, no neighbour in pass 1", 0.5f, 1},
        {"start penalty of 1000", 1000.0f, 1},
        {"start penalty above 1000", 5000.0f, 1},
    };
    for (const auto& f : faelle) {
        const float strafe = f.strafe;
        const Modell m{[=](const Indexvektor&) { return strafe; },
                       [](const Indexvektor&) { return 1.0f; }};
        const Suche s = suche(eins.r, m);
        EXPECT_EQ(s.e.optstatus, -1.0f) << f.was;
        EXPECT_EQ(s.e.optaufwand, 0.0f) << f.was;
        EXPECT_EQ(s.e.bewertungen, f.bewertungen) << f.was;
    }
    // A rule that pushes the start design beyond a list: nothing is evaluated.
    Regelbau zuBreit = zweiVariablen();
    zuBreit.regel(1, 2, {3, 0, 0, 0, 0, 0, 2000, 0});
    const Modell alle{[](const Indexvektor&) { return 0.0f; },
                      [](const Indexvektor&) { return 1.0f; }};
    const Suche s = suche(zuBreit.r, alle);
    EXPECT_EQ(s.e.optstatus, -1.0f);
    EXPECT_EQ(s.e.bewertungen, 0);
    // A rejected start design likewise.
    Modell weg = alle;
    weg.abgelehnt = [](const Indexvektor&) { return true; };
    EXPECT_EQ(suche(zweiVariablen().r, weg).e.optstatus, -1.0f);
}

TEST(SoloSuche, RatioChoosesTheNeighbourTiesKeepTheLowerVariable) {
    const Regelbau b = zweiVariablen();
    // penalty 1 - (i1 - 1)/2 - (i2 - 1)/2, cost 10 + i1 + i2: both first steps have ratio 0.5.
    const Modell m{[](const Indexvektor& v) {
                       return std::max(0.0f, 1.0f - 0.5f * (v(1) - 1) - 0.5f * (v(2) - 1));
                   },
                   [](const Indexvektor& v) { return 10.0f + v(1) + v(2); }};
    const Suche s = suche(b.r, m);
    EXPECT_EQ(s.e.optstatus, 2.0f);
    EXPECT_EQ(s.e.bestindex(1), 3);
    EXPECT_EQ(s.e.bestindex(2), 1);
    EXPECT_EQ(s.e.optaufwand, 14.0f);
}

TEST(SoloSuche, LowerPenaltyAtTheBaseCostBeatsEveryFiniteRatio) {
    const Regelbau b = zweiVariablen();
    // (i1, i2, penalty, cost)
    auto zeilen = {std::array<float, 4>{1, 1, 1.0f, 10.0f},
                   {2, 1, 0.9f, 10.0f},
                   {1, 2, 0.1f, 10.001f},
                   {3, 1, 0.0f, 11.0f},
                   {2, 2, 0.5f, 12.0f}};
    const Modell m{[=](const Indexvektor& v) { return tabelle(v, zeilen, 2, 1.0f); },
                   [=](const Indexvektor& v) { return tabelle(v, zeilen, 3, 20.0f); }};
    const Suche s = suche(b.r, m);
    EXPECT_EQ(s.e.optstatus, 2.0f);
    EXPECT_EQ(s.e.bestindex(1), 3);
    EXPECT_EQ(s.e.bestindex(2), 1);
    EXPECT_EQ(s.e.optaufwand, 11.0f);
}

TEST(SoloSuche, LaterVariablesOfTheFindingPassStepFromTheAdmissibleDesign) {
    const Regelbau b = zweiVariablen();
    // (2,1) admissible at 15; (2,2) admissible and cheaper at 14 is found from it.
    auto zeilen = {std::array<float, 4>{1, 1, 1.0f, 10.0f},
                   {2, 1, 0.0f, 15.0f},
                   {1, 2, 0.5f, 11.0f},
                   {2, 2, 0.0f, 14.0f}};
    const Modell m{[=](const Indexvektor& v) { return tabelle(v, zeilen, 2, 1.0f); },
                   [=](const Indexvektor& v) { return tabelle(v, zeilen, 3, 20.0f); }};
    const Suche s = suche(b.r, m);
    EXPECT_EQ(s.e.optstatus, 1.0f);
    EXPECT_EQ(s.e.bestindex(1), 2);
    EXPECT_EQ(s.e.bestindex(2), 2);
    EXPECT_EQ(s.e.optaufwand, 14.0f);
}

TEST(SoloSuche, FiveHundredPassesWithoutAnAdmissibleDesign) {
    Regelbau b(1);
    std::initializer_list<float> lang = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    b.liste(1, lang).liste(2, lang).liste(3, {1000}).liste(4, lang).liste(5, lang).liste(6, lang);
    // Every step lowers the penalty a little and never reaches 0.
    const Modell m{
        [](const Indexvektor& v) {
            const int s = v(1) + v(2) + v(4) + v(5) + v(6);
            return 1.0f / static_cast<float>(s);
        },
        [](const Indexvektor& v) { return static_cast<float>(v(1) + v(2) + v(4) + v(5) + v(6)); }};
    const Suche s = suche(b.r, m);
    EXPECT_EQ(s.e.optstatus, -1.0f);
    // 45 steps until every list ends, then no neighbour: far fewer than 501 passes
    EXPECT_LT(s.e.bewertungen, 501 * 5);
}

// A capacity model: admissible when 2*i1 + i2 + i4 + i5 + i6 reaches a need; cost weighted
// per list; a rule setting AS from BU.
struct Kapazitaet {
    Regelbau b{5};
    Modell m;
    explicit Kapazitaet(int bedarf) {
        std::initializer_list<float> l = {1, 2, 3, 4, 5, 6, 7, 8};
        b.liste(1, l).liste(2, l).liste(3, {0, 1000, 2000}).liste(4, l).liste(5, l).liste(6, l);
        b.r.materialzahl1 = 2;
        b.r.materialzahl2 = 3;
        b.steifen(9, 25, {1, 1, 1, 0.5f, 2, 2, 2, 0.7f})
            .steifen(10, 50, {1, 1, 1, 0.5f})
            .steifen(11, 50, {1, 1, 1, 0.5f});
        b.regel(1, 2, {7, 0, 10, 5, 0, 0, -5, 0})     // AS = 10 BU - 5
            .regel(2, 1, {1, 0, 4, 13, 0, 0, 0, 1});  // HS >= 4: ST5 position 1
        m.strafe = [bedarf](const Indexvektor& v) {
            const float k = 2.0f * v(1) + v(2) + v(4) + 1.5f * v(5) + v(6) + 0.5f * v(8);
            return std::max(0.0f, (bedarf - k) / bedarf);
        };
        m.aufwand = [](const Indexvektor& v) {
            return 3.0f * v(1) + 1.1f * v(2) + 1.3f * v(4) + 2.0f * v(5) + 0.9f * v(6) +
                   0.25f * v(7) + 0.6f * v(8) + 0.1f * v(3);
        };
    }
};

TEST(SoloSuche, OneOrEightWorkersGiveTheSameRun) {
    for (int bedarf : {12, 20, 31}) {
        Kapazitaet k(bedarf);
        const Suche eins = suche(k.b.r, k.m, 1, true);
        const Suche acht = suche(k.b.r, k.m, 8, true);
        ASSERT_GE(eins.e.optstatus, 0.0f) << bedarf;
        EXPECT_EQ(eins.e.optstatus, acht.e.optstatus) << bedarf;
        EXPECT_EQ(eins.e.bewertungen, acht.e.bewertungen) << bedarf;
        EXPECT_EQ(eins.e.AS, acht.e.AS) << bedarf;
        EXPECT_EQ(eins.aufwand, acht.aufwand) << bedarf;
        for (int i = 1; i <= 11; ++i) {
            EXPECT_EQ(eins.e.bestindex(i), acht.e.bestindex(i)) << bedarf << " slot " << i;
            EXPECT_EQ(eins.verfeinert(i), acht.verfeinert(i)) << bedarf << " slot " << i;
        }
        // The refined design is admissible and no dearer than the search's.
        EXPECT_LE(k.m.strafe(eins.verfeinert), 0.0f);
        EXPECT_EQ(k.m.aufwand(eins.verfeinert), eins.aufwand);
        EXPECT_LE(eins.aufwand, eins.e.optaufwand);
    }
}

void verfeinere(const SoloRegelwerte& r, const Modell& m, Indexvektor& best, float& aufwand) {
    Modellbewertung b(m);
    Werkbank wb(3);
    Auswerter aw(b, wb);
    float AS = 0;
    ABOPTIMIERUNG(r, aw, best, aufwand, AS);
}

Regelbau fuenfer() {
    Regelbau b(1);
    std::initializer_list<float> l = {1, 2, 3, 4, 5};
    b.liste(1, l).liste(2, l).liste(3, {1000}).liste(4, {1}).liste(5, {1}).liste(6, {1});
    return b;
}

TEST(SoloVerfeinerung, DescentTakesTheCheapestStepAndTheLowerSlotOnATie) {
    const Regelbau b = fuenfer();
    struct Fall {
        const char* was;
        Modell m;
        Indexvektor start, ende;
    } faelle[] = {
        // equal step-downs (1,2) and (2,1); (1,1) inadmissible
        {"tie",
         {[](const Indexvektor& v) { return v(1) + v(2) <= 2 ? 1.0f : 0.0f; },
          [](const Indexvektor& v) { return float(v(1) + v(2)); }},
         test::index({2, 2}),
         test::index({1, 2})},
        // stepping TS1 saves more than stepping HS: both improve, the cheaper is taken
        {"cheapest",
         {[](const Indexvektor& v) { return v(1) + v(2) <= 5 ? 1.0f : 0.0f; },
          [](const Indexvektor& v) { return float(v(1) + 2 * v(2)); }},
         test::index({3, 4}),
         test::index({5, 1})},
        // every step down fails: the design stays
        {"none",
         {[](const Indexvektor& v) { return v(1) + v(2) < 6 ? 1.0f : 0.0f; },
          [](const Indexvektor& v) { return float(3 * v(1) + 3 * v(2)); }},
         test::index({3, 3}),
         test::index({3, 3})},
    };
    for (auto& f : faelle) {
        Indexvektor best = f.start;
        float aufwand = f.m.aufwand(best);
        verfeinere(b.r, f.m, best, aufwand);
        EXPECT_EQ(best(1), f.ende(1)) << f.was;
        EXPECT_EQ(best(2), f.ende(2)) << f.was;
        EXPECT_EQ(aufwand, f.m.aufwand(f.ende)) << f.was;
    }
}

TEST(SoloVerfeinerung, BoxFindsWhatNoSingleStepReaches) {
    const Regelbau b = fuenfer();
    // admissible when 2*i1 + i2 >= 8, cost 3*i1 + i2: from (3,2) no step down holds, the
    // box (1..5, 1..4) holds (2,4) at 10.
    const Modell m{[](const Indexvektor& v) { return 2 * v(1) + v(2) >= 8 ? 0.0f : 1.0f; },
                   [](const Indexvektor& v) { return float(3 * v(1) + v(2)); }};
    Indexvektor best = test::index({3, 2});
    float aufwand = 11;
    verfeinere(b.r, m, best, aufwand);
    EXPECT_EQ(best(1), 2);
    EXPECT_EQ(best(2), 4);
    EXPECT_EQ(aufwand, 10.0f);

    // The box is two positions wide: (1,6) at 9 lies outside a list of five.
    // Equal costs in the box: the first in loop order stays; a rejected trial never counts.
    const Modell gleich{[](const Indexvektor& v) { return v(1) + v(2) >= 6 ? 0.0f : 1.0f; },
                        [](const Indexvektor& v) { return float(v(1) + v(2)); },
                        [](const Indexvektor& v) { return v(1) == 1; }};
    best = test::index({4, 4});
    aufwand = 8;
    verfeinere(b.r, gleich, best, aufwand);
    EXPECT_EQ(best(1), 2);  // (2,4) before (3,3) and (4,2)
    EXPECT_EQ(best(2), 4);
    EXPECT_EQ(aufwand, 6.0f);
}

TEST(SoloVerfeinerung, BoxEdgesAtTheListEnds) {
    // From position 1 everywhere the box runs over positions 1 to 3; the cheapest admissible
    // of them is (3,1); (4,1) is cheaper in the model but out of reach.
    const Regelbau b = fuenfer();
    const Modell m{[](const Indexvektor& v) { return v(1) >= 3 || v(2) >= 3 ? 0.0f : 1.0f; },
                   [](const Indexvektor& v) { return v(1) == 4 ? 0.5f : float(v(1) + 2 * v(2)); }};
    Indexvektor best = test::index({1, 3});
    float aufwand = 7;
    verfeinere(b.r, m, best, aufwand);
    EXPECT_EQ(best(1), 3);
    EXPECT_EQ(best(2), 1);
    EXPECT_EQ(aufwand, 5.0f);
}

// Cost from the positions and from AS, so that the AS the restrictions carry from trial to
// trial decides between designs; admissible above a line in the positions.
class Askontext : public SoloKontext {
  public:
    static float preis(const Entwurf& e) {
        float summe = 0;
        for (int v = 1; v <= 6; ++v) summe += static_cast<float>(e.index(v));
        return summe + e.AS / 1024.0f;
    }
    static bool zulaessig(const Indexvektor& t) { return t(1) + 2 * t(2) + t(6) >= 9; }

    bool strafform(const Entwurf&, float&, float&) override { return false; }
    bool kosten(const Entwurf& e, float& aufwand) override {
        aufwand = preis(e);
        return true;
    }
    bool pruefform(const Entwurf& e, float grenze, float& aufwand) override {
        aufwand = preis(e);
        return aufwand < grenze && zulaessig(e.index);
    }
};

class Asbewertung : public SoloBewertung {
  public:
    std::unique_ptr<SoloKontext> kontext() const override { return std::make_unique<Askontext>(); }
    void materialpruefung(Entwurf&, float&) override {}
    bool endwerte(const Entwurf&, Endwerte&) override { return true; }
};

// The box as a loop in order: restrictions, cost filter, proofs; an admissible trial is taken
// at once.
void kastenInFolge(const SoloRegelwerte& r, Indexvektor& best, float& aufwand, float& AS) {
    int u[7], o[7], z[7];
    for (int v = 1; v <= 6; ++v) {
        u[v] = std::max(best(v) - 2, 1);
        o[v] = std::min(best(v) + 2, static_cast<int>(r.listenlaenge(v)));
    }
    Indexvektor t = best;
    std::function<void(int)> schleife = [&](int v) {
        for (z[v] = u[v]; z[v] <= o[v]; ++z[v]) {
            t(v) = z[v];
            if (v < 6) {
                schleife(v + 1);
                continue;
            }
            float ok = 0;
            RESTRIKTION(r, t, AS, ok);
            if (ok == 0.0f) continue;
            Entwurf e;
            GRNAM(r, t, AS, e);
            const float c = Askontext::preis(e);
            if (c < aufwand && Askontext::zulaessig(t)) {
                aufwand = c;
                best = t;
            }
        }
    };
    schleife(1);
}

// Rules that carry AS and a raised HS from trial to trial, and a BO that the web spacing raises
// or rejects: the box on any number of workers takes the trial the loop in order takes, and
// leaves the same AS.
TEST(SoloVerfeinerung, BoxEqualsTheLoopInOrderWithCarriedRules) {
    struct Fall {
        const char* was;
        std::initializer_list<float> asregel;
    } faelle[] = {
        {"AS counts the trials", {7, 0, 1, 7, 0, 0, 1, 0}},  // AS = AS + 1
        {"AS from TU", {7, 0, 10, 6, 0, 0, 0, 0}},           // AS = 10 TU
    };
    for (const auto& f : faelle) {
        Regelbau b(1);
        std::initializer_list<float> l = {1, 2, 3, 4, 5};
        b.liste(1, l).liste(2, l).liste(3, {50, 150, 300, 500, 800}).liste(4, l).liste(5, l);
        b.liste(6, l);
        b.regel(1, 2, f.asregel);
        b.regel(2, 2, {1, 0, 1, 6, 0, 0, 0, 0});  // HS >= TU
        const Indexvektor start = test::index({1, 1, 1, 1, 1, 1});
        Indexvektor erwartet = start;
        float erwartetAufwand = 1e9f, erwartetAS = 0;
        kastenInFolge(b.r, erwartet, erwartetAufwand, erwartetAS);
        ASSERT_LT(erwartetAufwand, 1e9f) << f.was;
        Asbewertung bewertung;
        for (int arbeiter : {1, 3, 8}) {
            Werkbank wb(arbeiter);
            Auswerter aw(bewertung, wb);
            Indexvektor best = start;
            float aufwand = 1e9f, AS = 0;
            ABOPTIMIERUNG(b.r, aw, best, aufwand, AS);
            for (int i = 1; i <= 11; ++i)
                EXPECT_EQ(best(i), erwartet(i))
                    << f.was << ", " << arbeiter << " workers, slot " << i;
            EXPECT_EQ(aufwand, erwartetAufwand) << f.was << ", " << arbeiter << " workers";
            EXPECT_EQ(AS, erwartetAS) << f.was << ", " << arbeiter << " workers";
        }
    }
}

TEST(SoloAufwand, WorkedCostCase) {
    Regelbau b(1);
    b.r.schottdicke = 6;
    b.r.schottabstand = 2500;
    b.r.gammasug = 1.0f;
    b.liste(1, {620}).liste(2, {5}).liste(3, {320}).liste(4, {8}).liste(5, {300}).liste(6, {12});
    const Laufkonstanten c = laufkonstanten(b.r, 0.0f, 12000.0f, 0.0f);
    EXPECT_FLOAT_EQ(c.eigengewichtsfaktor, 12000.0f * 77.0085e-9f);
    EXPECT_FLOAT_EQ(c.schottgewichtsfaktor, 12000.0f * 77.0085e-9f * 6.0f / 2500.0f);
    Entwurf e;
    GRNAM(b.r, test::index({1, 1, 1, 1, 1, 1}), 160.0f, e);
    // plates (2*620*5 + 300*12 + 320*8) * 12000 * 7.85e-9 = 1.164312 t
    EXPECT_NEAR(AUFWAND(1, 1, 1, 12000, e.steghoehe, e.BO, e.BU, e.TS1, e.TU, e.TO), 1.164312,
                1e-6);
    // diaphragms 160 * 620 * 2.2178448e-6 / 9.81 = 0.022427 t
    EXPECT_NEAR(SCHOTTAUFWAND(0, 620, 160, 1, c.schottgewichtsfaktor), 0.0224270, 1e-6);
    EXPECT_NEAR(testaufwand(b.r, c, 12000.0f, e, 1, 1, 1), 1.186739, 1e-6);
    // cost factors weight their plates: webs 1.2, bottom 1.3, top 1.1 (diaphragm with top)
    const float gewichtet =
        (6200 * 1.2f + 3600 * 1.3f + 2560 * 1.1f) * 12000 * 7.85e-9f + 0.022427f * 1.1f;
    EXPECT_NEAR(testaufwand(b.r, c, 12000.0f, e, 1.3f, 1.1f, 1.2f), gewichtet, 2e-6);
}

TEST(SoloAccwerte, AccelerationsPerDesign) {
    Auftragswertesatz a;
    a.kranmasse = 500;
    a.lastmasse = 1000;
    a.pruefdynamisch = 1.0f;
    a.antriebskraft3 = 7;
    struct Fall {
        const char* was;
        float a1, a2, F1, F2, traegermasse, pd;
        int imfreien;
        float b1, bmax, wind, massen, b3;
    } faelle[] = {
        {"given", 0.2f, 0.3f, 7, 3.5f, 2000, 1, 0, 0.2f, 0.3f, 0, 0.3f, 2.0f},
        {"from the force", 0, 0, 7, 3.5f, 2000, 1, 0, 2.0f, 2.0f, 0, 2.0f, 2.0f},
        {"from the force, heavier girder", 0, 0, 7, 3.5f, 4500, 1, 0, 7000.0f / 6000.0f,
         7000.0f / 6000.0f, 0, 7000.0f / 6000.0f, 7000.0f / 6000.0f},
        // wind 0.001*1000 + 0.5 = 1.5 kN: (7 - 1.5)/3.5, (3.5 - 1.5)/3.5
        {"outdoor", 0, 0, 7, 3.5f, 2000, 0.5f, 1, 5.5f / 3.5f, 2.0f, 5.5f / 3.5f, 7.0f / 3.0f,
         2.0f},
        {"outdoor, given first is the cap", 0.2f, 0.3f, 7, 0, 2000, 1, 1, 0.2f, 0.3f, 0.2f, 0.3f,
         2.0f},
    };
    for (const auto& f : faelle) {
        a.auftragsbeschleunigung1 = f.a1;
        a.auftragsbeschleunigung2 = f.a2;
        a.antriebskraft1 = f.F1;
        a.antriebskraft2 = f.F2;
        a.pruefdynamisch = f.pd;
        a.imfreien = f.imfreien;
        a.windkrafthoehe = 0.001f;
        a.windkraftkran = 0.5f;
        Beschleunigungswerte b;
        ACCWERTE(a, f.traegermasse, 1000.0f, b);
        EXPECT_FLOAT_EQ(b.beschleunigung1, f.b1) << f.was;
        EXPECT_FLOAT_EQ(b.maxbeschleunigung, f.bmax) << f.was;
        EXPECT_FLOAT_EQ(b.windbeschleunigung, f.wind) << f.was;
        EXPECT_FLOAT_EQ(b.massenbeschleunigung, f.massen) << f.was;
        EXPECT_FLOAT_EQ(b.beschleunigung3, f.b3) << f.was;
    }
}

}  // namespace
}  // namespace torvel::optimiser::solo

namespace torvel::optimiser::solo {
namespace {

// Evaluation of the rule file of test::regeldatei(): admissible when HS, TU and the bottom
// flange material reach their `bedarf` positions together; the final design's section values
// are made from its plates.
class Laufmodell : public SoloBewertung {
  public:
    explicit Laufmodell(int bedarf) {
        m_.strafe = [bedarf](const Indexvektor& v) {
            const float k = 2.0f * v(1) + v(2) + v(4) + v(5) + 1.5f * v(6);
            return std::max(0.0f, (bedarf - k) / bedarf);
        };
        m_.aufwand = [](const Indexvektor& v) {
            return 0.3f * v(1) + 0.11f * v(2) + 0.02f * v(3) + 0.13f * v(4) + 0.2f * v(5) +
                   0.09f * v(6) + 0.05f * v(7);
        };
    }
    std::unique_ptr<SoloKontext> kontext() const override {
        return std::make_unique<Modellkontext>(m_);
    }
    void materialpruefung(Entwurf&, float&) override {}
    bool endwerte(const Entwurf& e, Endwerte& w) override {
        w.q.flaeche = 2 * e.HS * e.TS1 + e.BO * e.TO + e.BU * e.TU;
        w.q.ZS = e.HS / 2;
        w.q.spannungspunktzahl = 10;
        for (int p = 1; p <= 10; ++p)
            for (int j = 1; j <= 7; ++j) w.q.spannungspunkte(j, p) = 1.0f / (e.HS + p * j);
        w.anahtog = 3.5f;
        w.anahtug = 4.0f;
        w.bearbeiter = "Prüfer";
        w.datum = "18.12.2026";
        return true;
    }

  private:
    Modell m_;
};

class SoloLauf : public ::testing::Test {
  protected:
    SoloLauf() : ordner_(dir_ / "Opt Daten/") {
        std::filesystem::create_directories(ordner_);
        optimiser::test::schreibeDatei(ordner_ / "regelwerte2.dat", test::regeldatei());
        optimiser::test::schreibeDatei(ordner_ / "regelWstwerte2.dat", test::werkstoffdatei());
        optimiser::test::schreibeDatei(ordner_ / "auftragswerte0.dat", "1\r\n");
        optimiser::test::schreibeDatei(dir_ / "EOPTÜbergabe.dat",
                                       (dir_ / "Opt?Daten/").string() + "\r\n2\r\n");
    }

    int lauf(int bedarf, std::string& konsole) {
        const std::string pfad = (dir_ / "EOPTÜbergabe.dat").string();
        const char* argv[] = {"TORVELOPTSOLO", pfad.c_str()};
        const Laufform form{SOLOUEBERGABENAME, SOLORUECKGABENAME, soloErgebniszeile,
                            soloFehlerzeile};
        auto aufbau = [bedarf](const SoloRegelwerte&, core::ListInput&) {
            return std::unique_ptr<SoloBewertung>(std::make_unique<Laufmodell>(bedarf));
        };
        std::ostringstream k;
        const int status = fuehreLaufAus(
            2, argv, [&](const Uebergabe& u) { return solo::lauf(u, aufbau); }, k, form);
        konsole = k.str();
        return status;
    }

    std::string datei(const char* name) {
        const auto p = ordner_ / name;
        return std::filesystem::exists(p) ? optimiser::test::liesDatei(p) : std::string("-");
    }

    core::test::TempDir dir_;
    std::filesystem::path ordner_;
};

TEST_F(SoloLauf, FoundDesignWritesGirderFileThenReturnRecord) {
    std::string konsole;
    ASSERT_EQ(lauf(14, konsole), AUSGANG_OK) << konsole;
    const std::string rueckgabe = datei("EOPTRückgabefile0.dat");
    ASSERT_EQ(rueckgabe.size(), 33u) << rueckgabe;
    auto ein = core::ListInput::fromString(rueckgabe);
    float status = -9, aufwand = -9;
    ASSERT_TRUE(ein.read(status, aufwand));
    EXPECT_GT(status, 0.0f);
    EXPECT_EQ(status, std::floor(status));
    EXPECT_GT(aufwand, 0.0f);
    const std::string girder = datei("Girder2");
    EXPECT_EQ(girder.substr(0, 7), "    2\r\n");
    EXPECT_NE(girder.find(" \"Prüfer\"\r\n"), std::string::npos);
    EXPECT_EQ(std::count(girder.begin(), girder.end(), '\n'), 49 + 10 * 7);
    EXPECT_FALSE(std::filesystem::exists(ordner_ / "Girder2.dat"));
    // Nothing else is left in the folder: no temporary files.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner_),
                            std::filesystem::directory_iterator()),
              5);

    // Reruns and one or eight workers give the same files byte for byte.
    for (const char* n : {"1", "8"}) {
        ::setenv("TORVELOPT_WORKERS", n, 1);
        ASSERT_EQ(lauf(14, konsole), AUSGANG_OK);
        EXPECT_EQ(datei("EOPTRückgabefile0.dat"), rueckgabe) << n;
        EXPECT_EQ(datei("Girder2"), girder) << n;
    }
    ::unsetenv("TORVELOPT_WORKERS");
}

TEST_F(SoloLauf, NoAdmissibleDesignWritesMinusOneAndNoGirderFile) {
    std::string konsole;
    ASSERT_EQ(lauf(1000, konsole), AUSGANG_OK);
    EXPECT_EQ(datei("EOPTRückgabefile0.dat"), "   -1.000000      0.0000000E+00\r\n");
    EXPECT_EQ(datei("Girder2"), "-");
}

TEST_F(SoloLauf, GirderFileThatCannotBeWrittenGivesMinusFourWithTheCost) {
    std::string konsole;
    ASSERT_EQ(lauf(14, konsole), AUSGANG_OK);
    const std::string gut = datei("EOPTRückgabefile0.dat");
    std::filesystem::remove(ordner_ / "Girder2");

    ::setenv("TORVELOPTSOLO_TRAEGERDATEIFEHLER", "1", 1);
    EXPECT_EQ(lauf(14, konsole), AUSGANG_FEHLER);
    ::unsetenv("TORVELOPTSOLO_TRAEGERDATEIFEHLER");
    EXPECT_NE(konsole.find("fehler bei ergebnisrückgabe"), std::string::npos);
    EXPECT_EQ(datei("Girder2"), "-");
    // the record: -4 and the cost the run found
    EXPECT_EQ(datei("EOPTRückgabefile0.dat"), "   -4.000000    " + gut.substr(16));

    // A folder in the girder file's place: it cannot be renamed over it.
    std::filesystem::create_directories(ordner_ / "Girder2");
    EXPECT_EQ(lauf(14, konsole), AUSGANG_FEHLER);
    EXPECT_EQ(datei("EOPTRückgabefile0.dat"), "   -4.000000    " + gut.substr(16));
}

}  // namespace
}  // namespace torvel::optimiser::solo

namespace torvel::optimiser::solo {
namespace {

TEST(SoloGebrauch, ServiceabilitySlotsPenaltyAndPassFail) {
    test::Regelbau b(1);
    b.r.zielbiegung1 = 800;
    b.r.zielbiegung2 = 1000;
    b.r.zielfrequenz1 = 5;
    b.r.zielfrequenz2 = 4;
    const Gebrauchsgrenzen g = gebrauchsgrenzen(b.r, 12000);
    EXPECT_EQ(g.zielbiegung1, 15.0f);
    EXPECT_EQ(g.zielbiegung2, 12.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Fall {
        float d, dL, fv, fh;
        bool endlich, tauglich;
        float s11, s20, s12, s13;
    } faelle[] = {
        {9.986f, 7.910f, 5.108f, 5.642f, true, true, 0, 0, 0, 0},
        {15.0f, 12.0f, 5.0f, 4.0f, true, true, 0, 0, 0, 0},  // the limits themselves hold
        {18.0f, 12.0f, 5.0f, 4.0f, true, false, 0.2f, 0, 0, 0},
        {15.0f, 15.0f, 4.0f, 3.0f, true, false, 0, 0.25f, 0.2f, 0.25f},
        {nan, 1.0f, 6.0f, 6.0f, false, false, 0, 0, 0, 0},
        {1.0f, 1.0f, inf, 6.0f, false, false, 0, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        Verletzung v;
        EXPECT_EQ(GEBRAUCHSTAUGLICHKEIT(g, f.d, f.dL, f.fv, f.fh, v), f.endlich) << f.d;
        EXPECT_EQ(gebrauchstauglich(g, f.d, f.dL, f.fv, f.fh), f.tauglich) << f.d;
        if (!f.endlich) continue;
        EXPECT_FLOAT_EQ(v(11), f.s11);
        EXPECT_FLOAT_EQ(v(20), f.s20);
        EXPECT_FLOAT_EQ(v(12), f.s12);
        EXPECT_FLOAT_EQ(v(13), f.s13);
        EXPECT_FLOAT_EQ(STRAFE(v), f.s11 + f.s20 + f.s12 + 0.3f * f.s13);
    }
    Verletzung v;
    for (int i = 1; i <= 20; ++i) v(i) = 1.0f;
    EXPECT_FLOAT_EQ(STRAFE(v), 0.2f + 0.5f + 0.5f + 1 + 0.4f + 0.2f + 1 + 1 + 1 + 0.3f + 7);
}

TEST(SoloSuche, NonFinitePenaltyRejectsTheCandidate) {
    test::Regelbau b(1);
    b.liste(1, {1, 2}).liste(2, {1}).liste(3, {1000}).liste(4, {1}).liste(5, {1}).liste(6, {1});
    // HS 2 reports a penalty that is no number: it is never taken, so nothing is admissible.
    const Modell m{[](const Indexvektor& v) {
                       return v(1) == 2 ? std::numeric_limits<float>::quiet_NaN() : 0.5f;
                   },
                   [](const Indexvektor& v) { return float(v(1)); }};
    Modellbewertung mb(m);
    Werkbank wb(1);
    Auswerter aw(mb, wb);
    EXPECT_EQ(OPTIMIERE(b.r, aw).optstatus, -1.0f);
}

}  // namespace
}  // namespace torvel::optimiser::solo

namespace torvel::optimiser::solo {
namespace {

TEST(SoloVerfeinerung, SmallSpaceEndsAtTheCheapestAdmissibleDesign) {
    // HS and BU three values, TS1, BO, TO, TU two, one material each, no raising rule: the
    // box around any design covers the 144 designs.
    test::Regelbau b(1);
    b.liste(1, {500, 600, 700}).liste(2, {5, 6}).liste(3, {300, 400}).liste(4, {8, 10});
    b.liste(5, {250, 300, 350}).liste(6, {10, 12});
    for (int bedarf = 9; bedarf <= 15; ++bedarf) {
        const Modell m{[bedarf](const Indexvektor& v) {
                           const float k =
                               2.0f * v(1) + 1.5f * v(2) + v(3) * v(4) + v(5) + 0.5f * v(6);
                           return std::max(0.0f, (bedarf - k) / bedarf);
                       },
                       [](const Indexvektor& v) {
                           return 0.31f * v(1) + 0.17f * v(2) + 0.05f * v(3) + 0.11f * v(4) +
                                  0.23f * v(5) + 0.07f * v(6);
                       }};
        float billigst = std::numeric_limits<float>::infinity();
        Indexvektor v = test::index({});
        for (v(1) = 1; v(1) <= 3; ++v(1))
            for (v(2) = 1; v(2) <= 2; ++v(2))
                for (v(3) = 1; v(3) <= 2; ++v(3))
                    for (v(4) = 1; v(4) <= 2; ++v(4))
                        for (v(5) = 1; v(5) <= 3; ++v(5))
                            for (v(6) = 1; v(6) <= 2; ++v(6))
                                if (m.strafe(v) <= 0.0f)
                                    billigst = std::min(billigst, m.aufwand(v));
        const Suche s = suche(b.r, m, 4, true);
        ASSERT_GE(s.e.optstatus, 0.0f) << bedarf;
        EXPECT_EQ(s.aufwand, billigst) << bedarf;
        EXPECT_LE(m.strafe(s.verfeinert), 0.0f) << bedarf;
    }
}

}  // namespace
}  // namespace torvel::optimiser::solo
