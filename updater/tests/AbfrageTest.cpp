#include <gtest/gtest.h>

#include "updater/Downloadabfrage.h"

namespace torvel::updater {
namespace {

using Art = Downloadabfrage::Art;
using Ergebnis = Downloadabfrage::Ergebnis;

struct Folge {
    Art art;
    int vorher;  // ticks with the first status before the status changes
    int status;  // status from then on
    Ergebnis ergebnis;
    int tick;        // tick at which the result falls
    int erster = 0;  // the first status
};

int ergebnisTick(const Folge& f, Ergebnis& e) {
    Downloadabfrage a(f.art);
    for (int t = 1; t <= 5000; ++t) {
        e = a.tick(t <= f.vorher ? f.erster : f.status);
        if (e != Ergebnis::Läuft) {
            EXPECT_EQ(a.ticks(), 0);
            EXPECT_EQ(a.zyklen(), 0);
            return t;
        }
    }
    return -1;
}

TEST(Downloadabfrage, StatusSequences) {
    const Folge folgen[] = {
        {Art::Liste, 0, 0, Ergebnis::Fehlgeschlagen, 800},
        {Art::Archiv, 0, 0, Ergebnis::Fehlgeschlagen, 400},
        {Art::Liste, 0, 1, Ergebnis::Fehlgeschlagen, 100},
        {Art::Liste, 0, 2, Ergebnis::Fehlgeschlagen, 100},
        {Art::Archiv, 0, 1, Ergebnis::Fehlgeschlagen, 500},
        {Art::Archiv, 0, 2, Ergebnis::Fehlgeschlagen, 500},
        {Art::Liste, 0, 3, Ergebnis::Fertig, 5},
        {Art::Archiv, 0, 3, Ergebnis::Fertig, 20},
        // Failure counted from the last reset of the tick counter at 80.
        {Art::Liste, 85, 2, Ergebnis::Fehlgeschlagen, 180},
        {Art::Archiv, 170, 1, Ergebnis::Fehlgeschlagen, 660},
        // Completion after some running ticks.
        {Art::Liste, 300, 3, Ergebnis::Fertig, 305},
        {Art::Archiv, 390, 3, Ergebnis::Fertig, 410},
        // A completion in the last ticks before the limit ends as a failure.
        {Art::Liste, 97, 3, Ergebnis::Fehlgeschlagen, 100, 2},
        {Art::Archiv, 490, 3, Ergebnis::Fehlgeschlagen, 500, 1},
        {Art::Liste, 78, 3, Ergebnis::Fertig, 83},
    };
    for (const auto& f : folgen) {
        Ergebnis e = Ergebnis::Läuft;
        EXPECT_EQ(ergebnisTick(f, e), f.tick)
            << "art " << int(f.art) << " vorher " << f.vorher << " status " << f.status;
        EXPECT_EQ(e, f.ergebnis) << "vorher " << f.vorher << " status " << f.status;
    }
}

}  // namespace
}  // namespace torvel::updater
