// TORVELOPTSOLO on the sample projects' optimiser inputs, and the search with the real
// evaluation against a complete enumeration.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <filesystem>
#include <memory>
#include <sstream>

#include "Prozess.h"
#include "SoloBeispiele.h"
#include "SoloFaelle.h"
#include "core/SeqText.h"
#include "core/tests/TempDir.h"
#include "optimiser/SoloAuswertung.h"

namespace torvel::optimiser::solo {
namespace {

namespace fs = std::filesystem;
using core::test::TempDir;

const fs::path EPROJEKTE = fs::path(TORVEL_EPROJEKTE);

struct Beispiel {
    const char* projekt;
    int code;
};
constexpr Beispiel BEISPIELE[] = {
    {"sample", 1}, {"sample", 2}, {"sample", 5}, {"sample", 6}, {"Hängekran", 3}};

// The shipped inputs are the generator's output (see SoloBeispiele.h for what they describe).
TEST(SoloBeispiel, ShippedInputsAreThePagesLayout) {
    for (const auto& b : BEISPIELE) {
        const fs::path ordner = EPROJEKTE / b.projekt / "optimierung";
        const std::string n = std::to_string(b.code) + ".dat";
        EXPECT_EQ(optimiser::test::liesDatei(ordner / ("regelwerte" + n)),
                  test::beispielregeln(b.code))
            << b.projekt << " " << b.code;
        EXPECT_EQ(optimiser::test::liesDatei(ordner / ("regelWstwerte" + n)),
                  test::beispielwerkstoffe())
            << b.projekt << " " << b.code;
        EXPECT_EQ(optimiser::test::liesDatei(ordner / "auftragswerte0.dat"),
                  test::beispielauftrag(b.code == 3))
            << b.projekt;
    }
}

struct Lauf {
    optimiser::test::Prozessergebnis p;
    std::string rueckgabe, traeger;
};

// One real run on a copy of the project's optimiser folder (a blank in its path).
Lauf starte(const Beispiel& b, int arbeiter) {
    TempDir dir;
    const fs::path ordner = dir.path() / "Opt Daten/";
    fs::create_directories(ordner);
    for (const auto& f : fs::directory_iterator(EPROJEKTE / b.projekt / "optimierung"))
        fs::copy_file(f.path(), ordner / f.path().filename());
    std::string pfad = ordner.string();
    std::replace(pfad.begin(), pfad.end(), ' ', '?');
    optimiser::test::schreibeDatei(ordner / "EOPTÜbergabe.dat",
                                   pfad + "\r\n" + std::to_string(b.code) + "\r\n");
    std::string uebergabe = (ordner / "EOPTÜbergabe.dat").string();
    std::replace(uebergabe.begin(), uebergabe.end(), ' ', '?');
    Lauf l;
    l.p = optimiser::test::starte(TORVELOPTSOLO_EXECUTABLE, {uebergabe}, dir.path(), 10.0,
                                  {"TORVELOPT_WORKERS=" + std::to_string(arbeiter)});
    if (fs::exists(ordner / "EOPTRückgabefile0.dat"))
        l.rueckgabe = optimiser::test::liesDatei(ordner / "EOPTRückgabefile0.dat");
    const fs::path girder = ordner / ("Girder" + std::to_string(b.code));
    if (fs::exists(girder)) l.traeger = optimiser::test::liesDatei(girder);
    return l;
}

TEST(SoloBeispiel, RealRunsFindADesignAndRepeatByteForByte) {
    for (const auto& b : BEISPIELE) {
        const Lauf eins = starte(b, 1);
        SCOPED_TRACE(std::string(b.projekt) + " code " + std::to_string(b.code) + ": " +
                     eins.p.konsole);
        ASSERT_EQ(eins.p.exitStatus, 0);
        EXPECT_LT(eins.p.sekunden, optimiser::test::zeitgrenze);
        std::istringstream ein(eins.rueckgabe);
        float status = -9, aufwand = 0;
        ASSERT_TRUE(ein >> status >> aufwand) << eins.rueckgabe;
        EXPECT_GE(status, 0.0f);
        EXPECT_GT(aufwand, 0.0f);
        ASSERT_FALSE(eins.traeger.empty());
        const Lauf wieder = starte(b, 1);
        EXPECT_EQ(wieder.rueckgabe, eins.rueckgabe);
        EXPECT_EQ(wieder.traeger, eins.traeger);
        const Lauf acht = starte(b, 8);
        EXPECT_EQ(acht.p.exitStatus, 0);
        EXPECT_EQ(acht.rueckgabe, eins.rueckgabe);
        EXPECT_EQ(acht.traeger, eins.traeger);
    }
}

// Code 1 with HS and BU of three values, TS1, BO, TO and TU of two, one steel per group, only
// the web spacing rule and given accelerations: the search and its refinement end at the cheapest design an
// evaluation of all 144 admits.
TEST(SoloBeispiel, ExhaustiveCodeOneSpace) {
    test::Regelbau bau(1);
    bau.liste(1, {550, 650, 750})
        .liste(2, {5, 6})
        .liste(3, {300, 350})
        .liste(4, {10, 12})
        .liste(5, {350, 400, 450})
        .liste(6, {15, 20})
        .regel(1, 2, {7, 0, 1, 5, -2, 2, -200, 0});  // AS = BU - 2·TS1 - 200
    SoloRegelwerte& r = bau.r;
    r.schottdicke = 6;
    r.schottabstand = 2500;
    r.schotthmass = 100;
    r.zielbiegung1 = 800;
    r.zielbiegung2 = 1000;
    r.zielfrequenz1 = 3;
    r.zielfrequenz2 = 4;
    r.gammasug = 1;
    r.anahtug = r.anahtog = 4;
    r.frdnaht = 213.63635f;
    for (float t : {5.0f, 6.0f, 10.0f, 12.0f, 15.0f, 20.0f}) {
        static int z = 1;
        for (float v : {t, 355.0f, 0.0f, 1.0f}) r.materialwerte(z++) = v;
    }
    r.materialanfang1(1) = r.materialanfang2(1) = 1;
    r.materialzeilen1(1) = r.materialzeilen2(1) = 6;

    auto a = std::make_unique<Auftragswertesatz>();
    auto text = core::ListInput::fromString(test::beispielauftrag(false));
    AUFTRAGSWERTELESEN(text, *a);
    a->auftragsbeschleunigung1 = a->auftragsbeschleunigung2 = 0.3f;
    const auto bewertung = auswertungAus(r, *a);
    const auto k = bewertung->kontext();

    // every design, formed by the restrictions as the search forms it
    float billigst = std::numeric_limits<float>::infinity();
    Indexvektor bester;
    int zulaessig = 0;
    Indexvektor t;
    for (int i = 1; i <= 8; ++i) t(i) = 1;
    for (t(1) = 1; t(1) <= 3; ++t(1))
        for (t(2) = 1; t(2) <= 2; ++t(2))
            for (t(3) = 1; t(3) <= 2; ++t(3))
                for (t(4) = 1; t(4) <= 2; ++t(4))
                    for (t(5) = 1; t(5) <= 3; ++t(5))
                        for (t(6) = 1; t(6) <= 2; ++t(6)) {
                            Indexvektor v = t;
                            float AS = 0, ok = 0;
                            RESTRIKTION(r, v, AS, ok);
                            if (ok == 0) continue;
                            Entwurf e;
                            GRNAM(r, v, AS, e);
                            // the search's penalty form and the refinement's pass/fail
                            // form agree, at one cost
                            float strafe = 0, kosten = 0, aufwand = 0;
                            ASSERT_TRUE(k->strafform(e, strafe, kosten));
                            const bool zugelassen = k->pruefform(
                                e, std::numeric_limits<float>::infinity(), aufwand);
                            EXPECT_EQ(zugelassen, strafe == 0.0f);
                            EXPECT_EQ(aufwand, kosten);
                            if (!zugelassen) continue;
                            ++zulaessig;
                            if (aufwand < billigst) billigst = aufwand, bester = v;
                        }
    ASSERT_GT(zulaessig, 0);
    ASSERT_LT(zulaessig, 144);  // the space holds designs that fail

    for (int arbeiter : {1, 8}) {
        Werkbank wb(arbeiter);
        Auswerter aw(*bewertung, wb);
        Suchergebnis s = OPTIMIERE(r, aw);
        ASSERT_GE(s.optstatus, 0.0f);
        ABOPTIMIERUNG(r, aw, s.bestindex, s.optaufwand, s.AS);
        EXPECT_EQ(s.optaufwand, billigst) << arbeiter;
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(s.bestindex(i), bester(i)) << i;
    }
}

}  // namespace
}  // namespace torvel::optimiser::solo
