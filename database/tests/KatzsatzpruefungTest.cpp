// The shipped trolley records hold the static wheel loads of their own masses and lever arms:
// each record read back, its values handed to the loads of its kind, and the stored loads
// compared.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "database/katzen/Katzdaten.h"

namespace torvel::database {
namespace {

namespace fs = std::filesystem;

const fs::path datenbank = fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK";

std::string text(float wert) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.9g", static_cast<double>(wert));
    return puffer;
}

// The editor's inputs of a stored record: every number as the text it reads.
Katzeingaben eingaben(const Katzdatensatz& s) {
    Katzeingaben e;
    e.bearbeiter = s.bearbeiter;
    e.datum = s.datum;
    for (std::size_t i = 0; i < s.maße.size(); ++i) e.maße[i] = text(s.maße[i]);
    for (std::size_t i = 1; i < s.werte.size(); ++i) e.werte[i] = text(s.werte[i]);
    e.anordnung = s.anordnung;
    e.betrieb = s.betriebsindex();
    e.hubklasse = s.hubklasse;
    e.antriebsklasse = s.antriebsklasse;
    e.antriebsart = s.antriebsart;
    e.führung = s.führung;
    e.führungswerte = s.führungswerte;
    return e;
}

// Every record of every kind: the loads its masses and lever arms give are the stored ones,
// to the seven digits a record keeps. For the single-rail trolleys by hand as well: the
// dead-mass loads of the four wheels sum to the dead mass, 2 (R1 + R2) = m g ("EK 10t
// Schwinge": 2 (3.447125 + 1.948375) = 10.791 kN = 1100 kg · 9.81 m/s²).
TEST(Katzsatzpruefung, StoredWheelLoadsAreThoseOfTheRecordsMasses) {
    const std::vector<Katzenart> arten{Katzenart::hängekran, Katzenart::einschienen,
                                       Katzenart::zweischienen, Katzenart::winkel};
    int sätze = 0;
    for (const Katzenart art : arten) {
        const fs::path ordner = datenbank / katzordner(art);
        ASSERT_TRUE(fs::is_directory(ordner)) << ordner;
        for (const auto& eintrag : fs::directory_iterator(ordner)) {
            SCOPED_TRACE(eintrag.path().filename().string());
            const auto satz = leseKatze(eintrag.path(), art);
            ASSERT_TRUE(satz);
            const auto lasten = radlasten(eingaben(*satz), art);
            ASSERT_TRUE(lasten);
            for (std::size_t i = 1; i < lasten->size(); ++i)
                EXPECT_NEAR((*lasten)[i], satz->radlasten[i],
                            2e-6 * std::abs(satz->radlasten[i]) + 1e-6)
                    << "R" << i;
            if (art == Katzenart::einschienen) {
                EXPECT_NEAR(2 * (satz->radlasten[1] + satz->radlasten[2]) / 9.81 * 1000,
                            satz->werte[1], 1e-3 * satz->werte[1]);
            }
            ++sätze;
        }
    }
    EXPECT_GT(sätze, 0);
}

}  // namespace
}  // namespace torvel::database
