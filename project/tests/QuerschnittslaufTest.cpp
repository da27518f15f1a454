#include <gtest/gtest.h>

#include <fstream>

#include "core/Fortran.h"
#include "core/tests/TempDir.h"
#include "project/pages/Querschnittslauf.h"
#include "sectionengine/tests/Ausgabevarianten.h"

namespace torvel::project {
namespace {

namespace fs = std::filesystem;
using Stand = Querschnittswerte::Stand;

// An engine output as the engine writes it: E15.8, CR LF.
std::string ausgabe(const std::vector<float>& werte) {
    std::string s;
    for (const float v : werte) s += core::formatE(v, 15, 8) + "\r\n";
    return s;
}

// Code, tangent, A, AY, AZ, IT, IY, IZ, YS, ZS, angle.
std::vector<float> kopf(float zs) {
    return {13, 0, 30000, 12000, 15000, 2.5e9f, 4.8e9f, 1.9e9f, -12.5f, zs, 0.0125f};
}

std::vector<float> mitPunkten(std::vector<float> werte, int punkte) {
    for (int p = 1; p <= punkte; ++p)
        for (int k = 1; k <= 7; ++k) werte.push_back(p * 10.0f + k);
    return werte;
}

class QuerschnittswerteTest : public ::testing::Test {
  protected:
    Querschnittswerte lies(const std::string& inhalt) {
        std::ofstream(datei, std::ios::binary) << inhalt;
        return leseQuerschnittswerte(datei);
    }
    core::test::TempDir tmp;
    fs::path datei = tmp.path() / "Übergabe1.dat";
};

// A negative centroid line is made positive and brings the shear centre; a positive one
// means the shear centre is the centroid and the stiffener numbers follow at once.
TEST_F(QuerschnittswerteTest, ShearCentreFollowsOnlyANegativeCentroidLine) {
    auto mit = kopf(-250.5f);
    mit.insert(mit.end(), {-30, 350, 1, 3, 0, 0, 0});
    const auto a = lies(ausgabe(mitPunkten(mit, 17)));
    ASSERT_EQ(a.stand, Stand::gelesen);
    EXPECT_EQ(a.code, 13);
    EXPECT_FLOAT_EQ(a.A, 30000);
    EXPECT_FLOAT_EQ(a.IY, 4.8e9f);
    EXPECT_FLOAT_EQ(a.zs, 250.5f);
    EXPECT_FLOAT_EQ(a.ysmp, -30);
    EXPECT_FLOAT_EQ(a.zsmp, 350);
    EXPECT_EQ(a.stvorhanden, (std::array<bool, 6>{false, true, false, true, false, false}));
    ASSERT_EQ(a.punkte.size(), 17u);
    EXPECT_FLOAT_EQ(a.punkte[16][6], 177);

    auto ohne = kopf(250.5f);
    ohne.insert(ohne.end(), {1, 3, 0, 0, 0});
    const auto b = lies(ausgabe(mitPunkten(ohne, 9)));
    ASSERT_EQ(b.stand, Stand::gelesen);
    EXPECT_FLOAT_EQ(b.zs, 250.5f);
    EXPECT_FLOAT_EQ(b.ysmp, -12.5f);
    EXPECT_FLOAT_EQ(b.zsmp, 250.5f);
    EXPECT_EQ(b.stvorhanden, (std::array<bool, 6>{false, true, false, true, false, false}));
    EXPECT_EQ(b.punkte.size(), 9u);
}

// A real output cut after every item and with every item damaged: only the whole layout with
// whole stress points and stiffener numbers from 0 to 5 is a result; a blank line is passed
// over.
TEST_F(QuerschnittswerteTest, CutAndDamagedOutputsOfTheEngine) {
    using section::test::Ausgabevariante;
    const auto ganz = section::test::gespeicherteAusgabe();
    ASSERT_EQ(ganz.size(), 18u + 4 * 7);
    for (const bool immer : {false, true}) {
        const auto lies = [&](const std::vector<std::string>& z) {
            std::ofstream(datei, std::ios::binary) << core::test::zeilentext(z);
            return leseQuerschnittswerte(datei, immer);
        };
        for (const Ausgabevariante& v : section::test::ausgabevarianten(ganz)) {
            SCOPED_TRACE(v.name() + (immer ? ", shear centre always" : ""));
            const auto w = lies(v.zeilen);
            const std::size_t j = v.stelle;
            if (v.art == Ausgabevariante::Art::ersetzt && v.ersatz.empty()) {
                const auto ohne = lies(section::test::ohne(ganz, j));
                EXPECT_EQ(w.stand, ohne.stand);
                EXPECT_EQ(w.code, ohne.code);
                EXPECT_EQ(w.punkte, ohne.punkte);
                continue;
            }
            bool gelesen = false;
            if (v.art == Ausgabevariante::Art::gekürzt)
                gelesen = j >= 25 && (j - 18) % 7 == 0;
            else if (v.ersatz == "-3")
                gelesen = j < 13 || j > 17;
            EXPECT_EQ(w.stand, gelesen ? Stand::gelesen : Stand::unvollständig);
            if (!gelesen) continue;
            EXPECT_EQ(w.code, v.art == Ausgabevariante::Art::ersetzt && j == 0 ? 3 : 101);
            EXPECT_EQ(w.punkte.size(), v.art == Ausgabevariante::Art::gekürzt ? (j - 18) / 7 : 4);
            if (v.art == Ausgabevariante::Art::gekürzt || j != 2) {
                EXPECT_FLOAT_EQ(w.A, 20890);
            }
        }
    }
}

// What the page may not take for a result: no file, a failed run, and any output that breaks
// off or holds more points than the sheet has rows.
TEST_F(QuerschnittswerteTest, MissingFailedShortAndOverlongOutputsAreNotResults) {
    EXPECT_EQ(leseQuerschnittswerte(tmp.path() / "fehlt.dat").stand, Stand::fehlt);
    EXPECT_EQ(lies("  Fehler Beim Lesen/Schreiben von   Inputfile   \r\n").stand, Stand::fehler);

    auto voll = kopf(-250);
    voll.insert(voll.end(), {0, 0, 1, 0, 0, 0, 0});
    const struct {
        const char* fall;
        std::string inhalt;
        Stand stand;
    } fälle[] = {
        {"complete", ausgabe(mitPunkten(voll, 8)), Stand::gelesen},
        {"empty file", "", Stand::unvollständig},
        {"head cut short", ausgabe({13, 0, 30000, 12000}), Stand::unvollständig},
        {"shear centre missing", ausgabe(kopf(-250)), Stand::unvollständig},
        {"stiffener numbers cut short", ausgabe({13, 0, 1, 1, 1, 1, 1, 1, 0, 5, 0, 1, 2}),
         Stand::unvollständig},
        {"no stress point", ausgabe(voll), Stand::unvollständig},
        {"last point cut short", ausgabe(mitPunkten(voll, 8)) + ausgabe({1, 2, 3}),
         Stand::unvollständig},
        {"eighteen points", ausgabe(mitPunkten(voll, 18)), Stand::unvollständig},
        {"a value that is no number", ausgabe(mitPunkten(voll, 3)) + "abc\r\n",
         Stand::unvollständig},
        {"blank lines at the end", ausgabe(mitPunkten(voll, 8)) + "\r\n\r\n", Stand::gelesen},
    };
    for (const auto& f : fälle) EXPECT_EQ(lies(f.inhalt).stand, f.stand) << f.fall;
}

// The engine measures zs from the mid-plane of the bottom flange: the welded lower part's
// flange for code 110.
TEST(Schwerpunkthoehe, MeasuredFromTheFlangeTheEngineTakes) {
    EXPECT_FLOAT_EQ(schwerpunkthöhe(102, 19, 0, 140.5f), 150);   // 19/2 + 140.5
    EXPECT_FLOAT_EQ(schwerpunkthöhe(103, 19, 25, 140.5f), 150);  // the profile's flange
    EXPECT_FLOAT_EQ(schwerpunkthöhe(110, 19, 25, 140.5f), 153);  // 25/2 + 140.5
    EXPECT_FLOAT_EQ(schwerpunkthöhe(110, 19, 12, 100), 106);     // 12/2 + 100
}

// The single-girder reading: the shear centre follows the angle in every output, and a centroid
// line that is not negative still puts it in the centroid; a stiffener number outside 0 to 5
// is no output of the engine.
TEST_F(QuerschnittswerteTest, ShearCentreAlwaysAndStiffenerNumbersChecked) {
    auto positiv = kopf(250.5f);
    positiv.insert(positiv.end(), {-30, 350, 0, 2, 0, 0, 0});
    std::ofstream(datei, std::ios::binary) << ausgabe(mitPunkten(positiv, 9));
    const auto a = leseQuerschnittswerte(datei, true);
    ASSERT_EQ(a.stand, Stand::gelesen);
    EXPECT_FLOAT_EQ(a.ysmp, -12.5f);
    EXPECT_FLOAT_EQ(a.zsmp, 250.5f);
    EXPECT_EQ(a.stnummer, (std::array<int16_t, 6>{0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(a.punkte.size(), 9u);

    auto negativ = kopf(-250.5f);
    negativ.insert(negativ.end(), {-30, 350, 0, 6, 0, 0, 0});
    std::ofstream(datei, std::ios::binary) << ausgabe(mitPunkten(negativ, 9));
    EXPECT_EQ(leseQuerschnittswerte(datei, true).stand, Stand::unvollständig);
    EXPECT_EQ(lies(ausgabe(mitPunkten(negativ, 9))).stand, Stand::unvollständig);
}

// A run reads its output as asked: with the shear centre in every result the line after the
// angle is skipped (a positive centroid keeps the shear centre there) and the stiffener numbers
// follow; read the other way that line passes for the stiffener numbers and -30 refuses it.
TEST_F(QuerschnittswerteTest, RunReadsTheShearCentreAsAsked) {
    auto positiv = kopf(250.5f);
    positiv.insert(positiv.end(), {-30, 350, 0, 2, 0, 0, 0});
    const fs::path vorlage = tmp.path() / "vorlage";
    std::ofstream(vorlage, std::ios::binary) << ausgabe(mitPunkten(positiv, 9));
    common::Motorordner ordner;
    ordner.exefiles = tmp.path() / "exefiles";
    ordner.pathben = tmp.path() / "ben";
    fs::create_directories(ordner.exefiles);
    const fs::path motor = ordner.exefiles / "TORVELCALC";
    std::ofstream(motor) << "#!/bin/sh\nein=$(echo \"$1\" | tr '?' ' ')\ncp '" << vorlage.string()
                         << "' \"$(dirname \"$ein\")/Übergabe1.dat\"\nrm \"$ein\"\n";
    fs::permissions(motor, fs::perms::owner_all);
    const Querschnittslauf immer = querschnittrechnen(ordner, {"13"}, {}, true);
    ASSERT_TRUE(immer.gerechnet());
    EXPECT_FLOAT_EQ(immer.werte.ysmp, -12.5f);
    EXPECT_FLOAT_EQ(immer.werte.zsmp, 250.5f);
    EXPECT_EQ(immer.werte.stnummer, (std::array<int16_t, 6>{0, 0, 2, 0, 0, 0}));
    const Querschnittslauf sonst = querschnittrechnen(ordner, {"13"});
    EXPECT_EQ(sonst.stand, Querschnittslauf::Stand::ausgabe);
    EXPECT_EQ(sonst.werte.stand, Stand::unvollständig);
}

}  // namespace
}  // namespace torvel::project
