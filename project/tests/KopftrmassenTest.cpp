// Every shipped end carriage weighs the sum of its parts, as the proofs and the transport
// tables take it: the steel body (length × area × 7.85e-6 kg/mm³, the area that of the
// record's own plates or profile) and the attached masses of the record, each counted as
// often as the end carriage carries the part.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "project/compute/Kopftraegertransport.h"
#include "project/files/Kopftraegerleser.h"
#include "project/files/Transportsaetze.h"
#include "project/tests/Dateitext.h"

namespace torvel::project {
namespace {

namespace fs = std::filesystem;

const fs::path datenbank = fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK";
constexpr double dichte = 7.85e-6;  // kg/mm³

// Every record of a folder, whatever its name.
std::vector<fs::path> sätze(const char* ordner) {
    std::vector<fs::path> p;
    for (const auto& e : fs::directory_iterator(datenbank / ordner))
        if (e.is_regular_file()) p.push_back(e.path());
    EXPECT_FALSE(p.empty()) << ordner;
    return p;
}

// Line n (from 1) of a record as a number; an empty line is 0.
struct Satzzeilen {
    std::vector<std::string> z;
    explicit Satzzeilen(const fs::path& p) : z(test::zeilen(test::lies(p))) {}
    double operator()(int n) const {
        const std::string& t = z.at(static_cast<std::size_t>(n - 1));
        return t.find_first_not_of(' ') == std::string::npos ? 0.0 : std::stod(t);
    }
};

void nahe(double ist, double soll, const char* was) {
    EXPECT_NEAR(ist, soll, 1e-5 * std::abs(soll) + 1e-6) << was;
}

// Box records: lines 4 L1, 5 L2, 7 H, 8 B, 9 TO, 10 TU, 11 TI, 12 TA, 15 R,min, 19 to 21
// Mr, Mk, Mf, 30 the main section's area. A carriage has two wheels (four in ZKopftr4),
// two head plates and, on a guided crane, a guide-roller set at each end of the guided one:
// the proofs count one set on each carriage, the transport table both on the guided one.
TEST(Kopftrmassen, BoxRecordsWeighTheirPlatesWheelsHeadPlatesAndRollers) {
    for (const char* ordner : {"Kopftr", "ZKopftr2", "ZKopftr4"})
        for (const fs::path& p : sätze(ordner)) {
            SCOPED_TRACE(p.string());
            const Satzzeilen z(p);
            const double H = z(7), B = z(8), TO = z(9), TU = z(10), TI = z(11), TA = z(12);
            const double A = z(30);
            nahe(A, B * TO + B * TU + (TI + TA) * (H - TO - TU), "area of the plates");
            const bool vierrad = std::string(ordner) == "ZKopftr4";
            const double R = z(15), Mr = z(19), Mk = z(20), Mf = z(21);
            const double körper = (2 * z(5) + R) * A * dichte;
            for (const int führung : {0, 1}) {
                SCOPED_TRACE(führung);
                float gesamt = 100;
                const auto k = kastenkopftrlesen(p, static_cast<float>(R),
                                                 static_cast<float>(führung), vierrad, gesamt);
                ASSERT_TRUE(k);
                const double eine = körper + (vierrad ? 4 : 2) * Mr + 2 * Mk;
                nahe(k->w.masse, 2 * eine + (führung ? 2 * Mf : 0), "both carriages in the proofs");
                nahe(gesamt, 100 + k->w.masse, "crane mass");
            }
            if (vierrad) continue;  // the transport table takes a coupled carriage in halves
            const auto s = kastentransportlesen(p);
            ASSERT_TRUE(s);
            const Kopftrtransport t = kastentransport(*s, static_cast<float>(2 * s->o + R));
            nahe(t.gewicht, körper + 2 * Mr + 2 * Mk, "one carriage in the transport table");
            nahe(t.gewichtFR, Mf, "one guide-roller set");
        }
}

// H-profile records: lines 5 L2, 6 H, 7 B, 8 T, 9 S, 10 r, 12 OS, 13 D, 14 R,min, 16 to 18
// Mr, Mk, Mf, 22 the profile's area. Counts as for the box carriages.
TEST(Kopftrmassen, HProfileRecordsWeighTheirProfileWheelsHeadPlatesAndRollers) {
    for (const fs::path& p : sätze("HProfKopftr")) {
        SCOPED_TRACE(p.string());
        const Satzzeilen z(p);
        const double L2 = z(5), H = z(6), B = z(7), T = z(8), S = z(9), r = z(10);
        const double A = z(22);
        nahe(A, 2 * B * T + (H - 2 * T) * S + (4 - std::numbers::pi) * r * r,
             "area of the profile");
        const double R = z(14), Mr = z(16), Mk = z(17), Mf = z(18);
        for (const int führung : {0, 1}) {
            SCOPED_TRACE(führung);
            float gesamt = 0;
            const auto h =
                HProfktlesenET(p, static_cast<float>(R), static_cast<float>(führung), gesamt);
            ASSERT_TRUE(h);
            const double eine = (2 * L2 + R) * A * dichte + 2 * Mr + 2 * Mk;
            nahe(h->masse, 2 * eine + (führung ? 2 * Mf : 0), "both carriages in the proofs");
        }
        const auto t = ktlesenHProfTG(p, static_cast<float>(R));
        ASSERT_TRUE(t);
        // The transport table takes the steel between the wheels alone where the clear height
        // OS exceeds the wheel D.
        const double stahl = z(12) > z(13) ? R - 2 * L2 : 2 * L2 + R;
        nahe(t->gewicht, stahl * A * dichte + 2 * Mr + 2 * Mk,
             "one carriage in the transport table");
        nahe(t->gewichtFR, Mf, "one guide-roller set");
    }
}

// Suspension-crane records: line 3 the position, 4 L1, 5 L10, 6 H, from 7 the position's
// dimensions, 18 R,min, 20 to 23 Mr, Mk, Mh, Mf, 32 the area. A carriage has four wheels
// (eight on bogies, L10 not 0), two head plates, four Mh and, on a guided crane, eight
// guide-roller sets under the rail (positions 0 and 1) or four beside it; both carriages are
// guided.
TEST(Kopftrmassen, SuspensionRecordsWeighTheirSectionWheelsAndRollers) {
    for (const fs::path& p : sätze("HKopftr")) {
        SCOPED_TRACE(p.string());
        const Satzzeilen z(p);
        const int lage = static_cast<int>(z(3));
        const double A = z(32);
        // Under the rail: flanges BO × TO, BU × TU and the web TS between them, with the
        // rolled profile's root fillets (position 0) or two such webs (position 1): H is the
        // height of the whole section in both. The channels beside the rail have sloped
        // flanges: their area is the engine's, checked with the record's section run.
        const double BO = z(7), TO = z(8), BU = z(9), TU = z(10), TS = z(11), H = z(6);
        if (lage == 0)
            nahe(A, BO * TO + BU * TU + (H - TO - TU) * TS + (4 - std::numbers::pi) * z(12) * z(12),
                 "area of the profile");
        if (lage == 1) nahe(A, BO * TO + BU * TU + 2 * TS * (H - TO - TU), "area of the plates");
        const double R = z(18), Mr = z(20), Mk = z(21), Mh = z(22), Mf = z(23);
        const double räder = z(5) != 0 ? 8 : 4, rollen = lage < 2 ? 8 : 4;
        for (const int führung : {0, 1}) {
            SCOPED_TRACE(führung);
            const double eine = (R + 2 * z(4)) * A * dichte + räder * Mr + 2 * Mk + 4 * Mh +
                                (führung ? rollen * Mf : 0);
            float gesamt = 0;
            const auto h = hktlesen(p, static_cast<float>(R), static_cast<float>(führung), gesamt);
            ASSERT_TRUE(h);
            nahe(h->masse, 2 * eine, "both carriages in the proofs");
            const auto t = ktlesenHKTTG(p, static_cast<float>(R), static_cast<int16_t>(führung));
            ASSERT_TRUE(t);
            nahe(t->gewicht, eine, "one carriage in the transport table");
            EXPECT_EQ(t->gewichtFR, 0);
        }
    }
}

// Two records worked by hand, with guide rollers.
TEST(Kopftrmassen, TwoRecordsByHand) {
    // "KT 300x200" at R = 2500: A = 2 · 200 · 12 + 2 · 8 · 276 = 9216 mm², body
    // (2 · 250 + 2500) · 9216 · 7.85e-6 = 217.0368 kg; with two wheels of 45 kg and two head
    // plates of 12 kg one carriage is 331.0368 kg, the guided one with a roller set of 18 kg
    // at each end 367.0368 kg; both 698.0736 kg.
    float gesamt = 0;
    const auto k = kastenkopftrlesen(datenbank / "Kopftr" / "KT 300x200", 2500, 1, false, gesamt);
    ASSERT_TRUE(k);
    EXPECT_NEAR(k->w.masse, 698.0736, 1e-3);
    const auto s = kastentransportlesen(datenbank / "Kopftr" / "KT 300x200");
    ASSERT_TRUE(s);
    const Kopftrtransport t = kastentransport(*s, 3000);
    EXPECT_NEAR(t.gewicht, 331.0368, 1e-3);
    EXPECT_NEAR(t.gewicht + 2 * t.gewichtFR, 367.0368, 1e-3);

    // "HK Kasten 300x250" (under the rail, on bogies: L10 = 700) at R = 2000: A = 2 · 250 · 12
    // + 2 · 8 · (300 − 12 − 12) = 10416 mm², body (2000 + 2 · 200) · 10416 · 7.85e-6 =
    // 196.23744 kg; eight wheels of 60 kg, two head plates of 15 kg, four Mh of 20 kg and eight
    // roller sets of 15 kg: 480 + 30 + 80 + 120 = 710 kg; one carriage 906.23744 kg, both
    // 1812.47488 kg.
    gesamt = 0;
    const fs::path hk = datenbank / "HKopftr" / "HK Kasten 300x250";
    const auto h = hktlesen(hk, 2000, 1, gesamt);
    ASSERT_TRUE(h);
    EXPECT_NEAR(h->masse, 1812.47488, 1e-3);
    const auto ht = ktlesenHKTTG(hk, 2000, 1);
    ASSERT_TRUE(ht);
    EXPECT_NEAR(ht->gewicht, 906.23744, 1e-3);
}

}  // namespace
}  // namespace torvel::project
