#include <gtest/gtest.h>

#include "core/tests/TempDir.h"
#include "project/tests/Dateitext.h"
#include "solo/files/Antriebsdaten.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using core::test::TempDir;
using project::test::schreibe;
using project::test::zeilentext;

// Lines 1 to 37 of Antriebsdaten: arrangement, seven flags, values 0 to 26.
std::string antriebsdatei(int anordnung, const std::string& acc = "0") {
    std::vector<std::string> z{
        "Test", "17.12.2026", std::to_string(anordnung), "1", "3", "0", "1", "0", "0", "4"};
    const std::vector<std::string> werte{
        "40",   acc,  "0.2", "3",   "4",    // crane: v, acc, verz, drive and brake forces
        "20",   "0",  "0.3", "1.5", "",     // trolley: v, acc, verz, drive force, brake
        "12",   "",                         // crane emergency braking force
        "60",   "90", "0.8", "0.6", "2",    // crane buffer Fmax, Umax, xi, mass, value 16
        "30",   "70", "0.5", "0.5", "1",    // trolley buffer, mass 0.5
        "1.25", "45", "350", "1.1", "70"};  // phi5, drive mass, position, phiL, %Vmax
    z.insert(z.end(), werte.begin(), werte.end());
    return zeilentext(z);
}

TEST(Antriebslesen, MassesWheelLoadsAndAccelerationsByHand) {
    TempDir t;
    schreibe(t / "Antriebsdaten", antriebsdatei(1));
    float gesamt = 10000;
    Kranradlasten radlast;
    radlast(1, 0) = 1;
    project::Antriebswerte w;
    ASSERT_TRUE(antriebslesen(t / "Antriebsdaten", 1, gesamt, 5045, radlast, 0, w));
    EXPECT_EQ(w.antriebsindex, 1);
    EXPECT_EQ(w.starreführung, 1);
    // 10000 + 4 x 0.6 + 1 x 2 x 0.5 + 2 x 45 = 10093.4 kg
    EXPECT_NEAR(gesamt, 10093.4, 1e-3);
    const double M = 10093.4 + 5045;         // 15138.4
    EXPECT_NEAR(w.acc, 1000 * 3 / M, 1e-6);  // acc read as 0: 0.198172
    EXPECT_NEAR(w.acc, 0.198172, 1e-6);
    EXPECT_FLOAT_EQ(w.verz, 0.2f);                  // read
    EXPECT_NEAR(w.accka, 1000 * 1.5 / 5045, 1e-6);  // Fk / trolleys and loads
    EXPECT_FLOAT_EQ(w.beschleunigung, 0.2f);        // the greater of acc and verz
    EXPECT_NEAR(w.notverz, 1000 * 12 / M, 1e-6);    // 0.792686
    EXPECT_NEAR(w.notverz, 0.792686, 1e-6);
    EXPECT_FLOAT_EQ(w.fpumax, 60);
    EXPECT_FLOAT_EQ(w.puffergewicht, 0.6f);
    EXPECT_FLOAT_EQ(w.fi5kr, 1.25f);
    EXPECT_FLOAT_EQ(w.antriebslage, 350);
    EXPECT_FLOAT_EQ(w.vpuffer, 70);
    // Wheels 1, 3: 0.6 x 9.81 / 1000 + 1 x 0.5 / 2 x 9.81 / 1000 + 45 x 9.81 / 1000
    //   = 0.005886 + 0.0024525 + 0.44145 = 0.4497885; wheels 2, 4 without the drive 0.0083385.
    EXPECT_NEAR(radlast(1, 0), 1 + 0.4497885, 1e-6);
    EXPECT_NEAR(radlast(3, 0), 0.4497885, 1e-6);
    EXPECT_NEAR(radlast(2, 0), 0.0083385, 1e-7);
    EXPECT_NEAR(radlast(4, 0), 0.0083385, 1e-7);
    EXPECT_FLOAT_EQ(radlast(1, 1), 0);
}

TEST(Antriebslesen, ArrangementsAndFall) {
    TempDir t;
    struct Fall {
        int anordnung;
        double masse;                 // 4 x 0.6 + 2 x 2 x 0.5 + drives
        std::array<bool, 5> antrieb;  // wheels 1 to 4 carry a drive
    };
    const Fall fälle[] = {
        {0, 2.4 + 2 + 4 * 45, {false, true, true, true, true}},
        {1, 2.4 + 2 + 2 * 45, {false, true, false, true, false}},
        {2, 2.4 + 2 + 2 * 45, {false, false, true, false, true}},
    };
    for (const Fall& f : fälle) {
        schreibe(t / "A", antriebsdatei(f.anordnung, "0.25"));
        float gesamt = 0;
        Kranradlasten radlast;
        project::Antriebswerte w;
        ASSERT_TRUE(antriebslesen(t / "A", 2, gesamt, 1000, radlast, 0, w));
        EXPECT_NEAR(gesamt, f.masse, 1e-4) << f.anordnung;
        for (std::size_t i = 1; i <= 4; ++i)
            EXPECT_NEAR(radlast(i, 0), (0.6 + 2 * 0.5 / 2 + (f.antrieb[i] ? 45 : 0)) * 9.81 / 1000,
                        1e-6)
                << f.anordnung << " wheel " << i;
        EXPECT_FLOAT_EQ(w.acc, 0.25f);  // read, not derived
        EXPECT_FLOAT_EQ(w.beschleunigung, 0.25f);
    }
    // fall not 0: accelerations as read, no beschleunigung, no notverz; called twice the
    // masses count twice.
    schreibe(t / "A", antriebsdatei(1));
    float gesamt = 0;
    Kranradlasten radlast;
    project::Antriebswerte w;
    ASSERT_TRUE(antriebslesen(t / "A", 1, gesamt, 0, radlast, 1, w));
    ASSERT_TRUE(antriebslesen(t / "A", 1, gesamt, 0, radlast, 1, w));
    EXPECT_FLOAT_EQ(w.acc, 0);
    EXPECT_FLOAT_EQ(w.notverz, 0);
    EXPECT_FLOAT_EQ(w.beschleunigung, 0);
    EXPECT_NEAR(gesamt, 2 * (2.4 + 1 + 90), 1e-4);
    EXPECT_NEAR(radlast(1, 0), 2 * 0.4497885, 1e-6);
}

TEST(Antriebslesen, BadFilesAndZeroMasses) {
    TempDir t;
    auto kurz = project::test::zeilen(antriebsdatei(1));
    kurz.resize(30);
    schreibe(t / "kurz", zeilentext(kurz));
    auto text = project::test::zeilen(antriebsdatei(1));
    text[33] = "\"schwer\"";
    schreibe(t / "text", zeilentext(text));
    for (const fs::path& datei : {t / "fehlt", t / "kurz", t / "text"}) {
        float gesamt = 5;
        Kranradlasten radlast;
        project::Antriebswerte w;
        EXPECT_FALSE(antriebslesen(datei, 1, gesamt, 100, radlast, 0, w)) << datei;
        EXPECT_FLOAT_EQ(gesamt, 5);
        EXPECT_FLOAT_EQ(radlast(1, 0), 0);
    }
    // No mass at all to divide the forces by: a failure, never inf.
    auto leer = project::test::zeilen(antriebsdatei(1));
    for (int zeile : {25, 30, 33}) leer[static_cast<std::size_t>(zeile)] = "0";
    schreibe(t / "leer", zeilentext(leer));
    float gesamt = 0;
    Kranradlasten radlast;
    project::Antriebswerte w;
    EXPECT_FALSE(antriebslesen(t / "leer", 1, gesamt, 0, radlast, 0, w));
    EXPECT_FLOAT_EQ(w.acc, 0);
}

}  // namespace
}  // namespace torvel::solo
