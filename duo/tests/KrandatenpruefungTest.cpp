/*
 * Exercises krandatenprüfen, which decides whether entered crane data can be accepted. The tests
 * start from the passing crane of vollständig() or from the sample project, change a few fields
 * and compare the Prüfergebnis: ok accepts or refuses, meldung and meldungstext give the reason,
 * leeresfeld and fehlerzelle point to the box or grid cell to mend. The check also changes the
 * object it is given, closing up trolley slots and ordering the ends of distributed masses. Its
 * limits come from database records, of which the fixture makes a fresh copy for each test.
 */
#include <gtest/gtest.h>

#include "core/tests/TempDir.h"
#include "duo/compute/Krandatenpruefung.h"
#include "duo/files/Basisdatenleser.h"
#include "duo/tests/Duoinstallation.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;

// Labels as they stand at the boxes. The lists of missing inputs give them without the ending, "H
// =" as "H" and "Kopfträger:" as "Kopfträger". The last text opens a finding such as "Wert zu
// groß: R1".
const Prüftexte texte{
    "a =", "H =", "Spiel =", "P1 =", "P2 =", "H4 =", "Katzen", "Kopfträger:", "Wert zu groß"};

// A complete crane of type 1 on the seed records: R 4000 inside 2500 to 5000 of
// "ZKT2 450x300", one trolley "ZK 20t" (20000 kg), capacity 200 kN.
Krandatenprüfung vollständig() {
    // The hoist needs 196.2 kN, just under the 200 given, so that no capacity message gets into
    // tests of other rules.
    Krandatenprüfung p;
    p.krantyp = core::Krantyp::zweiträger;
    p.spannweite = 20000;
    p.tragfähigkeit = 200;
    p.daten.wert = {"4000", "", "120", "20", "300", "250", "", ""};
    p.daten.katze[0] = {"ZK 20t", true, false};
    p.daten.kopfträger = "ZKT2 450x300";
    return p;
}

class KrandatenprüfungTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A copy, because one test renames records and the source data must stay as it is.
        fs::copy(fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK", ordner.path(),
                 fs::copy_options::recursive);
    }
    // Takes p by reference, so that a test can look at what the check has changed in it.
    Prüfergebnis prüfen(Krandatenprüfung& p) { return krandatenprüfen(p, texte, db); }
    core::test::TempDir ordner;
    Datenbankordner db{ordner.path()};
};

TEST_F(KrandatenprüfungTest, CompleteCraneSetsTheStatusEntry) {
    Krandatenprüfung p = vollständig();
    const Prüfergebnis e = prüfen(p);
    EXPECT_TRUE(e.ok);
    // ok alone does not say that there is nothing to report, since the capacity messages come with
    // ok set.
    EXPECT_EQ(e.meldung, 0);
    EXPECT_EQ(p.daten.kopfträger, "ZKT2 450x300");
}

TEST_F(KrandatenprüfungTest, WheelBaseAgainstTheEndCarriageRange) {
    struct Fall {
        int16_t krantyp;
        std::string R, R1, kopfträger;
        std::string fehlend;  // empty: passes
        int feld = -1;        // the box to mend: R (0) or R1 (1)
    };
    // Both ends of a range belong to it: 2500 and 5000 pass, 2499 and 5001 do not. For type 2 with
    // R 9000 the upper limit of R1 is 9000 / 2 - 100 = 4400, so 4000 passes. With R 800 it is 300,
    // so 350 breaks both rules and the two findings are joined in one text.
    const Fall fälle[] = {
        {1, "5000", "", "ZKT2 450x300", ""},
        {1, "5001", "", "ZKT2 450x300", "R: 2500 … 5000 mm (ZKT2 450x300)", 0},
        {1, "2500", "", "ZKT2 450x300", ""},
        {1, "2499", "", "ZKT2 450x300", "R: 2500 … 5000 mm (ZKT2 450x300)", 0},
        // H-profile record when no box record has the name.
        {1, "5001", "", "HP HEB 300", "R: 1500 … 4000 mm (HP HEB 300)", 0},
        // Type 2: R1 against the bogie end carriage, and at most R / 2 - 100.
        {2, "9000", "4000", "ZKT4 600x350", ""},
        {2, "9000", "3999", "ZKT4 600x350", "R1: 4000 … 8000 mm (ZKT4 600x350)", 1},
        {2, "800", "350", "ZKT4 600x350", "Wert zu groß: R1, R1: 4000 … 8000 mm (ZKT4 600x350)", 1},
        // An empty wheel base is named missing only.
        {1, "", "", "ZKT2 450x300", "R", 0},
        {2, "9000", "", "ZKT4 600x350", "R1", 1},
        {2, "", "4000", "ZKT4 600x350", "R", 0},
    };
    for (const Fall& f : fälle) {
        Krandatenprüfung p = vollständig();
        p.krantyp = core::zweiträgerkrantyp(f.krantyp);
        p.daten.wert[0] = f.R;
        p.daten.wert[1] = f.R1;
        p.daten.kopfträger = f.kopfträger;
        const Prüfergebnis e = prüfen(p);
        // A range finding refuses the accept like a missing value; the end carriage stays
        // chosen, so that the wheel base alone is to be mended.
        SCOPED_TRACE(f.R + " " + f.R1);
        EXPECT_EQ(e.ok, f.fehlend.empty());
        EXPECT_EQ(p.daten.kopfträger, f.kopfträger);
        EXPECT_EQ(e.leeresfeld, f.feld);
        if (!f.fehlend.empty()) {
            EXPECT_EQ(e.meldung, 15);
            EXPECT_EQ(e.meldungstext, f.fehlend);
        }
    }
}

TEST_F(KrandatenprüfungTest, CapacityAgainstTheHoistLoads) {
    struct Fall {
        float tragfähigkeit;
        std::array<std::string, 3> katzen;
        // 28 comes when a single trolley lifts more than the capacity, 29 when two do so together:
        // at 300 kN one hoist with 196.2 would fit, the sum of 392.4 does not. A capacity equal to
        // the load passes.
        int16_t meldung;
    };
    // "ZK 20t" lifts 20000 kg: 20000 x 9.81 / 1000 = 196.2 kN, two of them 392.4 kN.
    const Fall fälle[] = {
        {200, {"ZK 20t", "0", "0"}, 0},
        {199, {"ZK 20t", "0", "0"}, 0},
        {196.2f, {"ZK 20t", "0", "0"}, 0},
        {196.1f, {"ZK 20t", "0", "0"}, 28},
        {300, {"0", "ZK 20t", "ZK 20t"}, 29},
        {392.3f, {"0", "ZK 20t", "ZK 20t"}, 29},
        {392.4f, {"ZK 20t", "ZK 20t", "0"}, 0},
    };
    for (const Fall& f : fälle) {
        Krandatenprüfung p = vollständig();
        p.tragfähigkeit = f.tragfähigkeit;
        for (std::size_t k = 0; k < 3; ++k) p.daten.katze[k].name = f.katzen[k];
        const Prüfergebnis e = prüfen(p);
        // Too small a capacity is reported but does not refuse the accept, so a caller has to look
        // at meldung even when ok is true.
        EXPECT_TRUE(e.ok);
        EXPECT_EQ(e.meldung, f.meldung) << f.tragfähigkeit;
    }
}

TEST_F(KrandatenprüfungTest, TrolleysMoveToTheFrontWithTheirOrientation) {
    Krandatenprüfung p = vollständig();
    // Covers the 392.4 kN of two "ZK 20t", which keeps the capacity rule out of this test.
    p.tragfähigkeit = 400;
    p.daten.katze = {Katzplatz{"0", true, false}, Katzplatz{"ZK 20t", false, true},
                     Katzplatz{"ZK 20t", true, false}};
    prüfen(p);
    EXPECT_EQ(p.daten.katze[0].name, "ZK 20t");
    // The minus Y of slot 2 has come along to slot 1. If names moved without their flags, the plus
    // Y of the empty slot would turn the trolley round.
    EXPECT_TRUE(p.daten.katze[0].minusY);
    EXPECT_EQ(p.daten.katze[1].name, "ZK 20t");
    EXPECT_TRUE(p.daten.katze[1].plusY);
    EXPECT_EQ(p.daten.katze[2].name, "0");

    // An empty name is a free slot just like "0", and the trolley has to move past both.
    p.daten.katze = {Katzplatz{"", true, false}, Katzplatz{"0", true, false},
                     Katzplatz{"ZK 20t", false, true}};
    prüfen(p);
    EXPECT_EQ(p.daten.katze[0].name, "ZK 20t");
    EXPECT_TRUE(p.daten.katze[0].minusY);
    EXPECT_EQ(p.daten.katze[2].name, "0");
}

TEST_F(KrandatenprüfungTest, StopsThatWriteNothing) {
    // Trolley named like the end carriage; two track gauges (1400 and 1800 mm); a record gone.
    Krandatenprüfung gleich = vollständig();
    gleich.daten.katze[1].name = "ZKT2 450x300";
    Prüfergebnis e = prüfen(gleich);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.meldung, 991);

    Krandatenprüfung spur = vollständig();
    spur.daten.katze[2].name = "ZK 10t";
    e = prüfen(spur);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.meldung, 170);
    // Entered in slot 3 and found in slot 2: the slots are closed up before the track gauges are
    // compared, and the new order stays in the caller's data although the check refuses.
    EXPECT_EQ(spur.daten.katze[1].name, "ZK 10t");

    for (const fs::path& gone :
         {ordner / "ZKatze" / "ZK 20t", ordner / "ZKopftr2" / "ZKT2 450x300"}) {
        Krandatenprüfung p = vollständig();
        const std::string kopie = gone.string() + ".weg";
        // Moved away and back within one round, so that in the second round the trolley record is
        // there again and the end carriage is the one missing.
        fs::rename(gone, kopie);
        e = prüfen(p);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.meldung, meldungDatensatzfehlt);
        EXPECT_EQ(e.meldungstext, gone.filename().string());
        fs::rename(kopie, gone);
    }
    Krandatenprüfung pfad = vollständig();
    // The path leads from the end carriage folder back to a record that exists, and still the
    // answer is a missing record: a name with folder parts does not count as one.
    pfad.daten.kopfträger = "../ZKopftr2/ZKT2 450x300";
    EXPECT_EQ(prüfen(pfad).meldung, meldungDatensatzfehlt);
}

TEST_F(KrandatenprüfungTest, MissingInputsAreListedAndNothingIsWritten) {
    Krandatenprüfung p = vollständig();
    p.krantyp = core::Krantyp::zweiträger;
    // Makes R1 a required value; type 1 without it passes with that box empty. In the list R1
    // comes after the buffers, although its box is the second.
    p.KtAsymm = true;
    p.daten.wert = {"", "", "", "", "", "", "", ""};
    p.daten.katze[0].name = "0";
    Prüfergebnis e = prüfen(p);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.meldung, 15);
    EXPECT_EQ(e.meldungstext, "R, H, Spiel, P1, P2, R1, Katzen");
    // Of several missing values the first one listed gives the box, as its index in wert.
    EXPECT_EQ(e.leeresfeld, 0);

    // The R1 of an asymmetric end carriage left empty: its box is the one to mend, and the
    // asymmetry stays ticked.
    struct Asymm {
        core::Krantyp krantyp;
        const char *katze, *kopfträger;
        int feld;
    };
    // R1 is box 1 for type 1 but box 7 for the suspension crane, where box 1 holds S1.
    // vollständig() leaves box 7 empty already, so just the type 1 case has to clear its box.
    for (const Asymm& a : {Asymm{core::Krantyp::zweiträger, "ZK 20t", "ZKT2 450x300", 1},
                           Asymm{core::Krantyp::zweiträgerHängekran, "HK 10t", "HK HEB 240", 7}}) {
        Krandatenprüfung asymm = vollständig();
        asymm.krantyp = a.krantyp;
        asymm.KtAsymm = true;
        asymm.daten.wert[1] = "500";  // S1 of the suspension crane
        if (a.feld == 1) asymm.daten.wert[1] = "";
        asymm.daten.katze[0].name = a.katze;
        asymm.daten.kopfträger = a.kopfträger;
        e = prüfen(asymm);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.meldungstext, "R1");
        EXPECT_EQ(e.leeresfeld, a.feld);
        EXPECT_TRUE(asymm.KtAsymm);
    }

    // Type 4 names its own height and angle; no end carriage refuses the accept.
    Krandatenprüfung winkel = vollständig();
    winkel.krantyp = core::Krantyp::zweiträgerKopfträgerUnten;
    // This box is named "a" for type 4 and "H" for type 1. H4 is listed too without being cleared
    // here, because vollständig() leaves its box empty.
    winkel.daten.wert[2] = "";
    winkel.daten.katze[0].name = "HK 10t";
    winkel.daten.kopfträger = "0";
    e = prüfen(winkel);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.meldungstext, "a, H4, Kopfträger");
    EXPECT_EQ(e.leeresfeld, 2);
}

TEST_F(KrandatenprüfungTest, MassRows) {
    const auto einzel = [](std::vector<std::string> zellen) {
        Krandatenprüfung p = vollständig();
        p.spannweite = 900;
        // The row under test comes second, behind a row without cells. Such a row is passed over
        // but still counts in the row number.
        p.einzelmassen = {Gitterzeile{"1", {}}, Gitterzeile{"2", zellen}};
        return p;
    };
    // A row that stops the check names its cell: grid, row and the girder column 2 or the
    // position column Y (5); Y0 and Y1 of a distributed mass are columns 5 and 6.
    struct Halt {
        const char* name;
        Krandatenprüfung p;
        int16_t meldung;
        // Rows and columns count from 1, the grid from 0. The girder in zellen[1] is therefore
        // column 2, and {0, 2, 5} means point masses, second row, Y.
        Prüfergebnis::Zelle zelle;
    };
    const auto verteilt = [](std::vector<std::string> zellen) {
        Krandatenprüfung p = vollständig();
        p.spannweite = 900;
        p.streckenmassen = {Gitterzeile{"Mu1", {}}, Gitterzeile{"Mu2", {}},
                            Gitterzeile{"Mu3", zellen}};
        return p;
    };
    const Halt halte[] = {
        // A description alone: the empty girder counts 0.
        {"description alone", einzel({"Kabine", "", "", "", "", ""}), 70, {0, 2, 2}},
        {"girder 3", einzel({"Kabine", "3", "500", "0", "450", "0"}), 70, {0, 2, 2}},
        {"Y beyond the span", einzel({"Kabine", "1", "500", "0", "901", "0"}), 14, {0, 2, 5}},
        {"Y below 0", einzel({"Kabine", "1", "500", "0", "-1", "0"}), 14, {0, 2, 5}},
        {"Y0 below 0", verteilt({"Steg", "2", "20", "0", "-1", "200", "0"}), 14, {1, 3, 5}},
        {"Y1 beyond the span", verteilt({"Steg", "2", "20", "0", "0", "901", "0"}), 14, {1, 3, 6}},
    };
    // Copied out of the table, which is const, because the check needs an object it can change.
    for (Halt h : halte) {
        SCOPED_TRACE(h.name);
        const Prüfergebnis e = prüfen(h.p);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.meldung, h.meldung);
        // The text is the label the row carries, "Mu3" for the third distributed mass, while
        // fehlerzelle holds the number.
        EXPECT_EQ(e.meldungstext, h.zelle.gitter == 0 ? "2" : "Mu3");
        EXPECT_EQ(e.fehlerzelle.gitter, h.zelle.gitter);
        EXPECT_EQ(e.fehlerzelle.zeile, h.zelle.zeile);
        EXPECT_EQ(e.fehlerzelle.spalte, h.zelle.spalte);
    }

    // Y 900 equals the span and is allowed, so the check gets as far as the empty last cell and
    // reports it as a missing value with the row label.
    Krandatenprüfung p = einzel({"Kabine", "2", "500", "0", "900", ""});
    Prüfergebnis e = prüfen(p);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.meldung, 15);
    EXPECT_EQ(e.meldungstext, "2");
    EXPECT_EQ(e.leeresfeld, -1);  // a mass row, no value box

    Krandatenprüfung strecke = vollständig();
    strecke.spannweite = 900;
    // Y0 500 lies beyond Y1 200. The check does not refuse this but swaps the two in place, which
    // makes the length Y1 - Y0 positive.
    strecke.streckenmassen = {Gitterzeile{"1", {"Steg", "1", "20", "0", "500", "200", "0"}}};
    e = prüfen(strecke);
    EXPECT_TRUE(e.ok);
    EXPECT_EQ(strecke.streckenmassen[0].zellen[4], "200");
    EXPECT_EQ(strecke.streckenmassen[0].zellen[5], "500");
    // Cell 4 holds the 200 from the swap by now; replacing it with -1 puts the lower end before
    // the girder and stops the check.
    strecke.streckenmassen[0].zellen[4] = "-1";
    EXPECT_EQ(prüfen(strecke).meldung, 14);
}

TEST_F(KrandatenprüfungTest, SampleProjectHoldsCheckedCraneDataAndItsRecordCopies) {
    const fs::path sample = fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE" / "Zweiträger";
    const auto basis = basisdatenlesen(sample);
    ASSERT_TRUE(basis);
    const auto gelesen = krandatenladen(sample / "Krandaten");
    ASSERT_TRUE(gelesen);
    // The file is what the writer makes of its own values.
    Krandaten daten = *gelesen;
    // Written from a copy, as the writer can change its argument. The check further down gets the
    // values as they were read.
    ASSERT_TRUE(krandatenschreiben(ordner / "Krandaten", daten));
    EXPECT_EQ(test::bytesOf(ordner / "Krandaten"), test::bytesOf(sample / "Krandaten"));

    Krandatenprüfung p;
    p.krantyp = basis->krantyp;
    // Span and capacity come from the basic data, not from the crane data, so the check needs both
    // files of a project.
    p.spannweite = basis->span;
    p.tragfähigkeit = basis->tragfähigkeit;
    p.daten = *gelesen;
    const Prüfergebnis e = prüfen(p);
    EXPECT_TRUE(e.ok);
    EXPECT_EQ(e.meldung, 0);
    EXPECT_EQ(p.daten.katze[0].name, "ZK 20t");
    EXPECT_EQ(p.daten.kopfträger, "ZKT2 450x300");
    // The project keeps its own copies of the chosen records. They have to match the database byte
    // for byte, so a change to one of these seed records also needs the sample's copy renewed.
    EXPECT_EQ(test::bytesOf(sample / "ZK 20t"), test::bytesOf(db.pathdbZk / "ZK 20t"));
    EXPECT_EQ(test::bytesOf(sample / "ZKT2 450x300"),
              test::bytesOf(db.pathdbZkt2 / "ZKT2 450x300"));
    EXPECT_EQ(test::bytesOf(sample / "fertig"), test::fertigdatei({0, 1, 2, 4, 5, 10}));
}

}  // namespace
}  // namespace torvel::duo
