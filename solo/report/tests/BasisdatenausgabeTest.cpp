#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "core/tests/TempDir.h"
#include "platform/Drawing.h"
#include "project/files/Basisdatei.h"
#include "solo/files/Kopftraegerdaten.h"
#include "solo/report/Basisdatenausgabe.h"
#include "solo/report/Berichtsdatenbank.h"
#include "solo/tests/Solodruckprobe.h"

namespace torvel::solo {
namespace {

using platform::DrawOp;

class BasisdatenausgabeTest : public test::Solodruckprobe {
  protected:
    core::test::TempDir ordner;
    Berichtszustand z;
    project::Basisdaten b;

    void SetUp() override {
        Solodruckprobe::SetUp();
        z.projekt.pathakt = ordner.path();
        b.typbool = {true, false, false};
        b.wert = {"150", "16000", "630", "0.2415", "40", "8",  "6",   "1",  "65",
                  "0.3", "125",   "110", "20",     "25", "12", "1.2", "1.5"};
        b.utext = "U4";
        b.qtext = "Q3";
        b.Ptext = "P0";
        b.atext = "A4";
        b.dtext = {"Dc6", "Dt4", "Dh4"};
    }
    void drucken() {
        ASSERT_TRUE(project::basisdatenschreiben(ordner.path() / "Basisdaten", b,
                                                 project::einträgerformat));
        r->setCurrentY(0);
        basisdatenausgabe(z);
    }
    // The text printed right of label on the label's line.
    std::string daneben(const std::string& label) const {
        const DrawOp* l = r->findText(label);
        if (!l) return "<none>";
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Text))
            if (op.y == l->y && op.x > l->x && &op != l) return op.text;
        return "<none>";
    }
};

TEST_F(BasisdatenausgabeTest, WorkingCyclesAreThousandsTimesTheStoredValue) {
    for (const auto& [gespeichert, gedruckt] : std::vector<std::pair<std::string, std::string>>{
             {"2000", " 2000000"}, {"630", " 630000"}, {"0.5", " 500"}}) {
        b.wert[2] = gespeichert;
        r->clear();
        drucken();
        EXPECT_EQ(daneben(t(81)), gedruckt) << gespeichert;
    }
    EXPECT_TRUE(gedruckt(t(82) + " U:  U4"));
    EXPECT_TRUE(gedruckt(t(82) + " A:  A4"));
    EXPECT_TRUE(gedruckt("(ISO 4301-1)"));
    EXPECT_TRUE(gedruckt(t(91) + "   125 %"));
    EXPECT_TRUE(gedruckt(t(92) + "   110 %"));
    EXPECT_EQ(daneben(t(93)), "1");
    EXPECT_EQ(daneben(t(87)), "8");
    keinunendlich();
}

TEST_F(BasisdatenausgabeTest, LoadSpectrumTwoStepsALine) {
    for (const auto& [stufen, zeilen] :
         std::vector<std::pair<int, size_t>>{{0, 0}, {5, 3}, {4, 2}}) {
        b.stufenlast.clear();
        b.stufenanteil.clear();
        for (int i = 0; i < stufen; ++i) {
            b.stufenlast.push_back(std::to_string(100 - 10 * i));
            b.stufenanteil.push_back(std::to_string(10 + i));
        }
        r->clear();
        drucken();
        std::set<double> höhen;
        size_t sterne = 0;
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Text))
            if (op.text == "*") {
                ++sterne;
                höhen.insert(op.y);
                EXPECT_EQ(op.fontSize, 10);
            }
        EXPECT_EQ(sterne, static_cast<size_t>(stufen)) << stufen;
        EXPECT_EQ(höhen.size(), zeilen) << stufen;
    }
}

TEST_F(BasisdatenausgabeTest, PlaceRailAndCraneType) {
    struct Fall {
        int16_t krantyp;
        bool freien;
        std::array<bool, 2> schiene;
        int16_t wind;
        std::vector<int> texte, ohne;
        bool kopf;
    };
    const std::vector<Fall> fälle = {
        {0, false, {true, false}, 0, {96, 101}, {94, 97, 100, 102, 103}, true},
        {1, true, {false, true}, 1, {97, 100, 103, 106, 107, 108}, {96, 101, 102}, true},
        {2, false, {false, false}, 0, {94, 101}, {96, 97, 100}, false},
    };
    for (const Fall& f : fälle) {
        z.krantyp = core::einträgerkrantyp(f.krantyp);
        b.ortsbool = {!f.freien, f.freien};
        b.schienenbool = f.schiene;
        b.windbool = {false, false, false, false};
        b.windbool[static_cast<size_t>(f.wind)] = true;
        r->clear();
        drucken();
        for (int n : f.texte) EXPECT_TRUE(r->findText(t(n), true)) << f.krantyp << " " << n;
        for (int n : f.ohne) EXPECT_FALSE(r->findText(t(n), true)) << f.krantyp << " " << n;
        EXPECT_EQ(gedruckt(t(98) + "  65 [mm]"), f.kopf) << f.krantyp;
        EXPECT_EQ(gedruckt("Vconst = 20 [m/s]"), f.freien);
        EXPECT_EQ(gedruckt("V(3) = 25 [m/s]"), f.freien);
    }
}

TEST_F(BasisdatenausgabeTest, MissingFileIsReportedAndPrintsTheLabels) {
    r->setCurrentY(0);
    basisdatenausgabe(z);
    ASSERT_EQ(dialoge.texts().size(), 1u);
    EXPECT_EQ(dialoge.texts()[0].rfind(common::messagetextlesen(100), 0), 0u);
    EXPECT_EQ(daneben(t(81)), " 0");
    EXPECT_TRUE(gedruckt(t(85)));
    EXPECT_TRUE(gedruckt(t(90)));
}

// In a report run the chapter prints the run's read of the file: the file rewritten or
// removed after it changes nothing.
TEST_F(BasisdatenausgabeTest, PrintsTheRunsReadOfTheFile) {
    for (const bool entfernt : {false, true}) {
        r->clear();
        b.wert[2] = "630";
        ASSERT_TRUE(project::basisdatenschreiben(ordner.path() / "Basisdaten", b,
                                                 project::einträgerformat));
        // Read as the run reads it: for the report's project, database and crane type.
        z.dateien = std::make_shared<const Berichtsdateien>(
            berichtsdateienlesen(z.projekt.pathakt, berichtsdatenbank(z), z.krantyp));
        if (entfernt) {
            std::filesystem::remove(ordner.path() / "Basisdaten");
        } else {
            b.wert[2] = "2000";
            ASSERT_TRUE(project::basisdatenschreiben(ordner.path() / "Basisdaten", b,
                                                     project::einträgerformat));
        }
        r->setCurrentY(0);
        basisdatenausgabe(z);
        EXPECT_EQ(daneben(t(81)), " 630000") << entfernt;  // 630 thousand cycles as read
        EXPECT_TRUE(dialoge.texts().empty()) << entfernt;
    }
}

}  // namespace
}  // namespace torvel::solo
