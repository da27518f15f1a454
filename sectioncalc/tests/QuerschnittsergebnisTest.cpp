#include <gtest/gtest.h>

#include <fstream>

#include "core/Fortran.h"
#include "sectioncalc/Querschnittsergebnis.h"
#include "sectionengine/tests/Ausgabevarianten.h"

namespace fs = std::filesystem;
using namespace torvel::sectioncalc;

namespace {

fs::path datei(const std::string& name, const std::string& inhalt) {
    const fs::path p =
        fs::temp_directory_path() / ("sectioncalc-ergebnis-" + std::to_string(::getpid()) + name);
    std::ofstream(p, std::ios::binary) << inhalt;
    return p;
}

std::string zeilen(const std::vector<float>& werte) {
    std::string s;
    for (float v : werte) s += torvel::core::formatE(v, 15, 8) + "\r\n";
    return s;
}

}  // namespace

TEST(Querschnittsergebnis, ReadsValuesStiffenerFlagsAndStressPointsOfTheEngineFormat) {
    std::vector<float> werte = {213,    0,      30000,  12000,    15000,   2.5e9f,
                                4.8e9f, 1.9e9f, -12.5f, -480.25f, 0.0125f, -30,
                                350,    1,      2,      0,        0,       0};
    for (int p = 1; p <= 10; ++p)
        for (int k = 1; k <= 7; ++k) werte.push_back(p * 10.0f + k);
    const fs::path p = datei("ok", zeilen(werte));
    const auto e = leseQuerschnittsergebnis(p);
    fs::remove(p);
    ASSERT_EQ(e.stand, Querschnittsergebnis::Stand::Gelesen);
    EXPECT_EQ(e.code, 213);
    EXPECT_FLOAT_EQ(e.A, 30000);
    EXPECT_FLOAT_EQ(e.IY, 4.8e9f);
    EXPECT_FLOAT_EQ(e.ys, -12.5f);
    EXPECT_FLOAT_EQ(e.zs, 480.25f);  // written negative, kept positive
    EXPECT_FLOAT_EQ(e.apsi, 0.0125f);
    EXPECT_FLOAT_EQ(e.ysmp, -30);
    EXPECT_FLOAT_EQ(e.zsmp, 350);
    EXPECT_EQ(e.steifen, (std::array<bool, 6>{false, true, true, false, false, false}));
    ASSERT_EQ(e.punkte.size(), 10u);
    EXPECT_FLOAT_EQ(e.punkte[0][0], 11);
    EXPECT_FLOAT_EQ(e.punkte[9][6], 107);
}

// A code beyond 16 bits reads as no code, as a text that is no number does, never as the
// wrapped 213 of 65536 + 213.
TEST(Querschnittsergebnis, CodeBeyondSixteenBitsIsNoCode) {
    const struct {
        const char* code;
        int16_t gelesen;
    } fälle[] = {{"65749", 0}, {"-65323", 0}, {"3e15", 0}, {"213.4", 213}, {"-32768", -32768}};
    for (const auto& fall : fälle) {
        std::string inhalt = std::string(fall.code) + "\r\n";
        inhalt += zeilen({0, 30000, 12000, 15000, 2.5e9f, 4.8e9f, 1.9e9f, -12.5f, -480.25f, 0.0125f,
                          -30, 350, 1, 2, 0, 0, 0});
        const fs::path p = datei("code", inhalt);
        const auto e = leseQuerschnittsergebnis(p);
        fs::remove(p);
        EXPECT_EQ(e.code, fall.gelesen) << fall.code;
        EXPECT_FLOAT_EQ(e.A, 30000) << fall.code;
    }
}

TEST(Querschnittsergebnis, MissingFileAndErrorLineAreTold) {
    EXPECT_EQ(
        leseQuerschnittsergebnis(fs::temp_directory_path() / "sectioncalc-no-such-result").stand,
        Querschnittsergebnis::Stand::Fehlt);
    const fs::path p = datei("fehler", "  Fehler Beim Lesen/Schreiben von   Inputfile   \r\n");
    EXPECT_EQ(leseQuerschnittsergebnis(p).stand, Querschnittsergebnis::Stand::Fehler);
    fs::remove(p);
}

TEST(Querschnittsergebnis, TakesAtMostSeventeenStressPoints) {
    std::vector<float> werte = {319, 0, 1, 1, 1, 1, 1, 1, 0, -1, 0, 0, 0, 1, 2, 3, 4, 5};
    werte.insert(werte.end(), 18 * 7, 1.0f);
    const fs::path p = datei("viele", zeilen(werte));
    const auto e = leseQuerschnittsergebnis(p);
    fs::remove(p);
    EXPECT_EQ(e.punkte.size(), 17u);
    EXPECT_EQ(e.steifen, (std::array<bool, 6>{false, true, true, true, true, true}));
}

// A real result cut after every item and with every item damaged: the values up to the angle
// are required, the shear centre, stiffener numbers and stress points are taken as far as they
// read, a blank line is passed over.
TEST(Querschnittsergebnis, CutAndDamagedResultsOfTheEngine) {
    using torvel::section::test::Ausgabevariante;
    const auto ganz = torvel::section::test::gespeicherteAusgabe();
    ASSERT_EQ(ganz.size(), 18u + 4 * 7);
    const auto lies = [](const std::vector<std::string>& z) {
        const fs::path p = datei("variante", torvel::core::test::zeilentext(z));
        const auto e = leseQuerschnittsergebnis(p);
        fs::remove(p);
        return e;
    };
    for (const Ausgabevariante& v : torvel::section::test::ausgabevarianten(ganz)) {
        SCOPED_TRACE(v.name());
        const auto e = lies(v.zeilen);
        const std::size_t j = v.stelle;
        if (v.art == Ausgabevariante::Art::ersetzt && v.ersatz.empty()) {
            const auto ohne = lies(torvel::section::test::ohne(ganz, j));
            EXPECT_EQ(e.stand, ohne.stand);
            EXPECT_EQ(e.code, ohne.code);
            EXPECT_EQ(e.A, ohne.A);
            EXPECT_EQ(e.steifen, ohne.steifen);
            EXPECT_EQ(e.punkte, ohne.punkte);
            continue;
        }
        auto stand = Querschnittsergebnis::Stand::Gelesen;
        int16_t code = 101;
        std::size_t punkte = 4;
        if (v.art == Ausgabevariante::Art::gekürzt) {
            if (j <= 10) stand = Querschnittsergebnis::Stand::Fehler;
            punkte = j >= 18 ? (j - 18) / 7 : 0;
        } else if (v.ersatz == "-3") {
            if (j == 0) code = -3;
        } else if (j == 0) {
            code = 0;
        } else if (j <= 10) {
            stand = Querschnittsergebnis::Stand::Fehler;
        } else if (j <= 12) {
            punkte = 0;
        } else if (j <= 17) {
            // The points begin after the unreadable stiffener number.
            punkte = (ganz.size() - j - 1) / 7;
        } else {
            punkte = (j - 18) / 7;
        }
        EXPECT_EQ(e.stand, stand);
        if (stand != Querschnittsergebnis::Stand::Gelesen) continue;
        EXPECT_EQ(e.code, code);
        EXPECT_EQ(e.punkte.size(), punkte);
        if (v.art == Ausgabevariante::Art::gekürzt || j != 2) {
            EXPECT_FLOAT_EQ(e.A, 20890);
        }
    }
}
