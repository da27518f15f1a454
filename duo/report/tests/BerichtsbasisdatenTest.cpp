/*
 * Checks how the report reads the project's base data and crane data and turns them into values
 * for its chapters and proofs. The fixture fills a record with recognisable values, writes it to a
 * temporary folder and lets the bdlesen functions read it back through the shared state z. The
 * later tests put a record of files already read into z.dateien and then change the files on disk.
 * This shows when laufdateien() hands out that record and when it reads the folder again, which
 * depends on the project folder and the crane type.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/tests/TempDir.h"
#include "duo/files/Krandatenleser.h"
#include "duo/report/Berichtsbasisdaten.h"
#include "platform/Dialogs.h"
#include "project/files/Basisdatei.h"
#include "project/tests/Dateitext.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;

// The result is padded on the left with two blanks for each digit missing from nine before the
// point: "12.5" has two digits and gets 14 blanks, "7" gets 16, nine digits get none. The argument
// is changed too: a whole number gains ".0", but no blanks.
TEST(Listformat, PadsSoThatThePointsLineUp) {
    struct Fall {
        std::string wert, ergebnis, danach;
    };
    for (const Fall& f : std::vector<Fall>{{"12.5", std::string(14, ' ') + "12.5", "12.5"},
                                           {"7", std::string(16, ' ') + "7.0", "7.0"},
                                           {"0.25", std::string(16, ' ') + "0.25", "0.25"},
                                           {"123456789.5", "123456789.5", "123456789.5"},
                                           {"12345678.5", "  12345678.5", "12345678.5"}}) {
        // Listformat() writes to its argument, so it works on a copy and f.wert stays intact for
        // the failure text.
        std::string wert = f.wert;
        EXPECT_EQ(Listformat(wert), f.ergebnis) << f.wert;
        EXPECT_EQ(wert, f.danach);
    }
}

class BdlesenTest : public ::testing::Test {
  protected:
    core::test::TempDir ordner;
    Berichtszustand z;
    project::Basisdaten b;
    platform::ScriptedDialogs dialoge;

    BdlesenTest() {
        z.projekt.pathakt = ordner.path();
        b.bearbeiter = "Torvel";
        b.datum = "17.12.2026";
        b.typbool = {true, false};
        // Entry i holds i + 1, so a value read back tells which entry it came from: "3" can only
        // be wert[2].
        for (size_t i = 0; i < b.wert.size(); ++i) b.wert[i] = std::to_string(i + 1);
        b.utext = "U6";
        b.qtext = "Q4";
        b.Ptext = "P3";
        b.atext = "A7";
    }
    // Must be called again after each change to b, since the functions under test read the file
    // and not b.
    void schreiben() { ASSERT_TRUE(project::basisdatenschreiben(ordner / "Basisdaten", b)); }
};

// Either flag alone gives type 1 or 2, both together give 4 and none gives 3.
TEST_F(BdlesenTest, CraneTypeFromTheTwoFlags) {
    struct Fall {
        bool f1, f2;
        int16_t krantyp;
    };
    for (const Fall& f : std::vector<Fall>{
             {true, false, 1}, {false, true, 2}, {true, true, 4}, {false, false, 3}}) {
        b.typbool = {f.f1, f.f2};
        schreiben();
        Berichtsbasisdaten d;
        ASSERT_TRUE(bdlesenausgabe(z, d));
        EXPECT_EQ(z.krantyp, core::zweiträgerkrantyp(f.krantyp)) << f.f1 << f.f2;
    }
}

TEST_F(BdlesenTest, RailStateWindIndexAndTheValuesOfTheOrderChapter) {
    // With both stored flags false, the third state is the one that gets set.
    b.schienenbool = {false, false};
    // Flags 1 and 3 are both set and the result is 3, so the last one set wins.
    b.windbool = {false, true, false, true};
    schreiben();
    Auftragswerte w;
    w.windindex = 2;
    ASSERT_TRUE(bdlesenbdausgabe(z, w));
    EXPECT_EQ(w.schiene, (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(w.windindex, 3);
    // Base values 2 to 11 as entries 1 to 10, 12 to 16 as 1 to 5.
    EXPECT_EQ(w.wert[1], "3");
    EXPECT_EQ(w.wert[10], "12");
    EXPECT_EQ(w.windwert[1], "13");
    EXPECT_EQ(w.windwert[5], "17");
    EXPECT_EQ(w.P, "P3");

    // With no flag set the index must keep the caller's value, here 2.
    b.windbool = {false, false, false, false};
    schreiben();
    w.windindex = 2;
    ASSERT_TRUE(bdlesenbdausgabe(z, w));
    EXPECT_EQ(w.windindex, 2);

    // The class arrives as a bare number: "P3" becomes 3.
    float kq = 0;
    int16_t p = 0;
    bdlesenermüdung(z, kq, p);
    EXPECT_FLOAT_EQ(kq, 4);
    EXPECT_EQ(p, 3);
}

TEST_F(BdlesenTest, SpectrumStepsFillBothListsNoStepsLeaveThem) {
    // Old contents that must survive a read without steps; entry 17 then reports the step count as
    // 0.
    z.KollektivList1 = {"alt"};
    z.KollektivList2 = {"alt"};
    schreiben();
    Berichtsbasisdaten d;
    ASSERT_TRUE(bdlesenausgabe(z, d));
    EXPECT_EQ(z.KollektivList1, std::vector<std::string>{"alt"});
    EXPECT_EQ(d.wert[17], "0");

    // Three steps replace both lists. They pass through the list format, so "1" becomes "1.0"
    // behind 16 blanks and "50" becomes "50.0" behind 14.
    b.stufenlast = {"1", "0.63", "0.25"};
    b.stufenanteil = {"10", "40", "50"};
    schreiben();
    ASSERT_TRUE(bdlesenausgabe(z, d));
    EXPECT_EQ(z.KollektivList1,
              (std::vector<std::string>{std::string(16, ' ') + "1.0", std::string(16, ' ') + "0.63",
                                        std::string(16, ' ') + "0.25"}));
    EXPECT_EQ(z.KollektivList2[2], std::string(14, ' ') + "50.0");
    EXPECT_EQ(d.wert[17], "3");
}

TEST_F(BdlesenTest, MissingOrDamagedFileChangesNothing) {
    z.krantyp = core::Krantyp::zweiträgerAchtrad;
    // Values set beforehand show that a failed read leaves its targets alone. The missing file is
    // reported once, with its full path.
    std::string q = "vorher", l;
    bdlesendeckblatt(z, q, l);
    EXPECT_EQ(q, "vorher");
    EXPECT_EQ(z.krantyp, core::Krantyp::zweiträgerAchtrad);
    ASSERT_EQ(dialoge.texts().size(), 1u);
    EXPECT_NE(dialoge.texts()[0].find((ordner / "Basisdaten").string()), std::string::npos);

    // The file now exists but stops after three lines. The read has to fail as a whole, without
    // taking over a crane type from the part it could read.
    project::test::schreibe(ordner / "Basisdaten", "Torvel\r\n17.12.2026\r\n#TRUE#\r\n");
    Berichtsbasisdaten d;
    EXPECT_FALSE(bdlesenausgabe(z, d));
    EXPECT_EQ(z.krantyp, core::Krantyp::zweiträgerAchtrad);
}

TEST_F(BdlesenTest, CapacityAndSpanForTheCoverSheet) {
    schreiben();
    std::string q, l;
    // The two values come from the first two entries, wert[0] and wert[1].
    bdlesendeckblatt(z, q, l);
    EXPECT_EQ(q, "1");
    EXPECT_EQ(l, "2");
}

TEST_F(BdlesenTest, StaticValuesOfTheProofs) {
    b.ortsbool = {false, true};
    // Replaces the 14 that the fixture put here, so the wind speed of 20 can be traced to this
    // entry.
    b.wert[13] = "20";
    schreiben();
    project::Statikbasiswerte w;
    bdlesenstatik(z, w);
    // Several results follow from the entry i + 1 pattern: span 2 from wert[1], 8 from wert[7] and
    // 17 from wert[16].
    EXPECT_FLOAT_EQ(w.klassenfaktor, 1.3f);
    EXPECT_DOUBLE_EQ(w.span, 2);
    EXPECT_FLOAT_EQ(w.risikobeiwert, 8);
    EXPECT_FLOAT_EQ(w.prüflaststatisch, 0.11f);
    EXPECT_FALSE(w.halle);
    EXPECT_FLOAT_EQ(w.windgeschwindigkeit, 20);
    EXPECT_FLOAT_EQ(w.cwkran, 17);

    // A missing file: zeros, factor 1, indoors.
    std::filesystem::remove(ordner / "Basisdaten");
    // w still holds the values of the first read, so this also proves that they are reset.
    // bdlesendeckblatt() differs: it leaves its targets as they were.
    bdlesenstatik(z, w);
    EXPECT_EQ(w.span, 0);
    EXPECT_EQ(w.klassenfaktor, 1);
    EXPECT_TRUE(w.halle);
    EXPECT_EQ(w.windgeschwindigkeit, 0);
}

// In a report run the proofs take the base data from the run's read, even after the file
// changed; the record read for another project or crane type serves nothing and the file is
// read again.
TEST_F(BdlesenTest, TheProofsTakeTheRunsReadOfTheBaseData) {
    b.wert[1] = "18000";
    b.Ptext = "P3";
    schreiben();
    z.krantyp = core::Krantyp::zweiträger;
    // The files are read into the record at this point. The changes written next reach the disk
    // but not the record.
    z.dateien = std::make_shared<Berichtsdateien>(
        berichtsdateienlesen(z.projekt.pathakt, Datenbankordner(z.projekt.pathdb), z.krantyp));
    b.wert[1] = "12000";
    b.Ptext = "P5";
    schreiben();

    project::Statikbasiswerte w;
    bdlesenstatik(z, w);
    EXPECT_DOUBLE_EQ(w.span, 18000);
    float kq = 0;
    int16_t pklasse = 0;
    bdlesenermüdung(z, kq, pklasse);
    EXPECT_EQ(pklasse, 3);
    // Checked before the next line reaches through the result. The record returned by
    // laufdateien() is a temporary, so it is used within the same expression.
    ASSERT_TRUE(basisdatenlesen(*laufdateien(z)));
    EXPECT_EQ(basisdatenlesen(*laufdateien(z))->Ptext, "P3");

    // Crane type 3 takes its trolleys from another folder: the file as it is now.
    z.krantyp = core::Krantyp::zweiträgerHängekran;
    ASSERT_TRUE(basisdatenlesen(*laufdateien(z)));
    EXPECT_EQ(basisdatenlesen(*laufdateien(z))->Ptext, "P5");
    bdlesenstatik(z, w);
    EXPECT_DOUBLE_EQ(w.span, 12000);
    // The crane type fits the record again, so the folder alone makes the difference now. It has
    // no base data, hence span 0 and not 18000.
    z.krantyp = core::Krantyp::zweiträger;
    z.projekt.pathakt = ordner / "anderes";
    bdlesenstatik(z, w);
    EXPECT_EQ(w.span, 0);
}

// The chapters' readers of Krandaten take the run's read of it, even after the file changed;
// for another crane type (another trolley folder) the file is read again as it is now.
TEST_F(BdlesenTest, TheChaptersTakeTheRunsReadOfTheCraneData) {
    schreiben();
    Krandaten k;
    k.wert = {"5000", "4000", "", "", "", "", "", ""};
    // Filler for the trolley places; the checks below look at wert[0] and kopfträger.
    for (Katzplatz& platz : k.katze) platz = {"0", true, false};
    k.kopfträger = "ZKT2 450x300";
    ASSERT_TRUE(krandatenschreiben(ordner / "Krandaten", k));
    z.krantyp = core::Krantyp::zweiträger;
    z.dateien = std::make_shared<Berichtsdateien>(
        berichtsdateienlesen(z.projekt.pathakt, Datenbankordner(z.projekt.pathdb), z.krantyp));
    k.wert[0] = "3000";
    k.kopfträger = "ZKT2 500x300 B";
    ASSERT_TRUE(krandatenschreiben(ordner / "Krandaten", k));

    // Calls laufdateien() anew each time, so a crane type changed in z between two calls takes
    // effect.
    const auto radstand = [&] {
        std::string ktname;
        int16_t dateiflag = 1, führung = 0;
        float r0 = 0, r1 = 0;
        bericht::krandatenwertelesen(laufdateien(z)->kransatz, ktname, dateiflag, führung, r0, r1);
        return std::pair{r0, ktname};
    };
    EXPECT_EQ(radstand(), std::pair(5000.0f, std::string("ZKT2 450x300")));
    EXPECT_FLOAT_EQ(laufdateien(z)->kran.wert0, 5000);
    // z.dateien is still set, but it was read for another crane type and is passed over. The
    // changed file now supplies 3000 and the new name.
    z.krantyp = core::Krantyp::zweiträgerHängekran;
    EXPECT_EQ(radstand(), std::pair(3000.0f, std::string("ZKT2 500x300 B")));
    EXPECT_FLOAT_EQ(laufdateien(z)->kran.wert0, 3000);
}

// A chapter takes the run's record itself; outside a run, or for another project, it takes
// the project's files read now, once: a later change of a file is not in the read it holds.
TEST_F(BdlesenTest, TheChaptersFilesAreTheRunsOrReadNow) {
    // The wheel base of the crane data held; -1 without crane data.
    const auto radstand = [](const Berichtsdateien& d) {
        return d.kran.gelesen ? d.kran.wert0 : -1;
    };
    Krandaten k;
    k.wert = {"5000", "4000", "", "", "", "", "", ""};
    for (Katzplatz& platz : k.katze) platz = {"0", true, false};
    k.kopfträger = "0";
    ASSERT_TRUE(krandatenschreiben(ordner / "Krandaten", k));
    z.krantyp = core::Krantyp::zweiträger;
    EXPECT_FALSE(z.dateien);
    // No run record exists, so the files are read at this call. The result is a snapshot: it keeps
    // 5000 after the file changes, while a new call gets 3000.
    const auto jetzt = laufdateien(z);
    ASSERT_TRUE(jetzt);
    EXPECT_FLOAT_EQ(radstand(*jetzt), 5000);
    k.wert[0] = "3000";
    ASSERT_TRUE(krandatenschreiben(ordner / "Krandaten", k));
    EXPECT_FLOAT_EQ(radstand(*jetzt), 5000);
    EXPECT_FLOAT_EQ(radstand(*laufdateien(z)), 3000);

    z.dateien = std::make_shared<Berichtsdateien>(
        berichtsdateienlesen(z.projekt.pathakt, Datenbankordner(z.projekt.pathdb), z.krantyp));
    // Compares addresses: inside a run the chapter gets the very same record, not an equal copy.
    EXPECT_EQ(laufdateien(z).get(), z.dateien.get());
    const std::filesystem::path anderes = ordner / "anderes";
    // The folder exists but holds no crane data, so the new record reports it as not read and
    // radstand gives -1.
    std::filesystem::create_directories(anderes);
    z.projekt.pathakt = anderes;
    const auto fremd = laufdateien(z);
    EXPECT_NE(fremd.get(), z.dateien.get());
    EXPECT_EQ(fremd->pathakt, anderes);
    EXPECT_FLOAT_EQ(radstand(*fremd), -1);
}

}  // namespace
}  // namespace torvel::duo
