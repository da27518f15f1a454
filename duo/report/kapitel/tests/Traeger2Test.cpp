/*
 * Checks that Girder2 is formed from Girder as its mirror image about the vertical axis, or as a
 * plain copy for some section codes, and that the status vector and the file fertig follow. A
 * section head and ergebnis are joined with verbunden and written with datei; girder2bilden or
 * träger2schreiben then works in the project folder of a Kapiteltest, and the result is compared
 * as text or read back through trägerlesen. girder2bilden deals with the file alone, while
 * träger2schreiben also sets flag 6, reports a failure in a dialog and keeps a run's record in
 * step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FileBytes.h"
#include "duo/files/Berichtsdateien.h"
#include "duo/files/Traeger.h"
#include "duo/files/Traeger2bildung.h"
#include "duo/report/kapitel/Traeger2.h"
#include "duo/report/kapitel/tests/Kapiteltest.h"
#include "duo/tests/Traegerfixture.h"
#include "project/tests/Dateitext.h"

namespace fs = std::filesystem;
using namespace torvel;
using namespace torvel::duo;
using namespace torvel::duo::bericht;
using torvel::duo::bericht::test::Kapiteltest;
using torvel::project::test::lies;
using torvel::project::test::schreibe;

namespace {

// Puts each entry on a line of its own, ended by CR LF, the last one included. Entries are written
// raw: texts carry their quotes in the list, and "-12,580" becomes one line holding two values.
std::string datei(const std::vector<std::string>& felder) {
    std::string t;
    for (const std::string& f : felder) t += f + "\r\n";
    return t;
}

// a is taken by value because it is extended; the section lists are shared by several tests and
// have to stay as they are.
std::vector<std::string> verbunden(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Names, the engine's code and section values (ys 10, zs -600 stored negative, angle -0.1),
// the shear-centre pair, five values and two stress points.
const std::vector<std::string> ergebnis = {"\"Meier\"", "\"01.06.2024\"",
                                           "\"HT\"",    "0.15E+02",
                                           "0",         "30000",
                                           "9000",      "12000",
                                           "3E9",       "8E9",
                                           "2E9",       "10",
                                           "-600",      "-0.1",
                                           "12",        "580",
                                           "0",         "0",
                                           "0",         "0",
                                           "0",         "1",
                                           "2",         "3",
                                           "-4",        "5",
                                           "6",         "7",
                                           "-0.1E-3",   "0.2E-4",
                                           "0.3",       "0.4",
                                           "0.5",       "-0.6",
                                           "0.7"};
// The same, mirrored: values 8 and 10 of the ten, the pair's first, points 3, 4 and 6.
const std::vector<std::string> gespiegelt = {"\"Meier\"", "\"01.06.2024\"",
                                             "\"HT\"",    "0.15E+02",
                                             "0",         "30000",
                                             "9000",      "12000",
                                             "3E9",       "8E9",
                                             "2E9",       "-10",
                                             "-600",      "0.1",
                                             "-12,580",   "0",
                                             "0",         "0",
                                             "0",         "0",
                                             "1",         "2",
                                             "-3",        "4",
                                             "5",         "-6",
                                             "7",         "-0.1E-3",
                                             "0.2E-4",    "-0.3",
                                             "-0.4",      "0.5",
                                             "0.6",       "0.7"};

// Box 15 with its rail over the outer web; the weld material as flag 1 (default strength).
const std::vector<std::string> kasten15 = {
    "-15", "0",        "500",      "20",         "500",        "16",    "1200", "8",
    "450", "6",        "1",        "60",         "50",         "1",  // TS2, co-acting rail
    "1",   "1",        "40",       "8",          "80",         "8",  // one stiffener
    "10",  "2500",     "65",       "-55",        "5",          "5",     "0",    "20",
    "5",   "\"S355\"", "\"S235\"", "\"S355J2\"", "\"S235J2\"", "\"0\"", "1",    "0"};
// Longer than kasten15 by one entry, 37 lines against 36: after the text "0" of the weld material
// comes -235, the default strength written out. The section itself keeps its values and signs; the
// sign changes are all in gespiegelt.
const std::vector<std::string> kasten15gespiegelt = {
    "-15",      "0",          "500",        "20",    "500",  "16", "1200", "8",  "450", "6",
    "1",        "60",         "50",         "1",     "1",    "1",  "40",   "8",  "80",  "8",
    "10",       "2500",       "65",         "-55",   "5",    "5",  "0",    "20", "5",   "\"S355\"",
    "\"S235\"", "\"S355J2\"", "\"S235J2\"", "\"0\"", "-235", "1",  "0"};

// Girder and Girder2 as the proofs read them.
bool beidelesen(const Kapiteltest& t, Trägerwerte& eins, Trägerwerte& zwei) {
    // Needs Girder for index 1 and Girder2 for index 2 in the folder. The rest of the order is the
    // same for both reads, so a difference between eins and zwei comes from the files.
    Trägerauftrag a{t.akt(), t.z.projekt.pathtext, 1, core::Krantyp::zweiträger, 20000,
                    2000,    "17.12.2026"};
    // If the first read fails, zwei stays untouched.
    if (!trägerlesen(a, eins)) return false;
    a.brindex = 2;
    return trägerlesen(a, zwei);
}

}  // namespace

TEST(Träger2, CodesCopiedAsTheyStandAndTheStatusFlag) {
    for (const std::string code : {"35", "109", "121", "299", "-103"}) {
        Kapiteltest t("Zweiträger", 1);
        // The whole vector goes into fertig, so it is cleared first. Flag 5, set by hand, shows
        // that writing flag 6 keeps the others.
        t.z.statusvektor.fill(false);
        t.z.statusvektor[5] = true;
        // Values of no layout the mirror knows: only a copy keeps them.
        const std::string girder = code + "\r\n1.5,\"a, b\"\r\n0.12345678E+03\r\n";
        schreibe(t.akt() / "Girder", girder);
        träger2schreiben(t.z);
        EXPECT_EQ(core::readFileBytes(t.akt() / "Girder2"), girder) << code;
        EXPECT_TRUE(t.z.statusvektor[6]);
        // Eleven lines for the flags 0 to 10, with -1 for true: the sixth line is flag 5, the
        // seventh flag 6.
        EXPECT_EQ(lies(t.akt() / "fertig"),
                  "0\r\n0\r\n0\r\n0\r\n0\r\n-1\r\n-1\r\n0\r\n0\r\n0\r\n0\r\n")
            << code;
    }
}

TEST(Träger2, PlatedSectionsMirrored) {
    // Below code 10 the materials come before the weld material and the two texts after it;
    // above 300 the third cell's five values and two more materials; 111 to 119 five
    // profile values and three texts.
    const std::vector<std::string> kasten5 = {
        "5",        "0",        "500",  "20", "500", "16",     "1200",   "8", "450",
        "0",        "10",       "2500", "0",  "0",   "5",      "5",      "0", "0",
        "\"S355\"", "\"S235\"", "-355", "0",  "1",   "\"Sm\"", "\"1,1\""};
    // The strength stands there as -355, so nothing has to be filled in and the expected head
    // equals the input.
    std::vector<std::string> kasten5gespiegelt = kasten5;
    const std::vector<std::string> zelle315 = {
        "315",   "0",     "500",   "20",    "500",   "16",    "1200", "8", "450",
        "6",     "0",     "300",   "12",    "1000",  "8",     "40",   "0", "10",
        "2500",  "65",    "-55",   "5",     "5",     "0",     "20",   "5", "\"A\"",
        "\"B\"", "\"C\"", "\"D\"", "\"E\"", "\"F\"", "\"0\"", "2",    "1"};
    std::vector<std::string> zelle315gespiegelt = zelle315;
    zelle315gespiegelt.back() = "1";
    // The text "0" asks for the default strength, which goes in before the last two entries: the
    // end "0", 2, 1 becomes "0", -235, 2, 1.
    zelle315gespiegelt.insert(zelle315gespiegelt.end() - 2, "-235");
    // Here -460 follows the text "0", so the strength counts as given; the three texts at the end
    // have to be carried over too.
    const std::vector<std::string> halb115 = {
        "115",   "0",    "500", "20", "500",   "16",    "1200",    "8",     "450",   "6",
        "0",     "1",    "2",   "3",  "4",     "5",     "0",       "10",    "2500",  "65",
        "-55",   "5",    "5",   "0",  "20",    "5",     "\"A\"",   "\"B\"", "\"C\"", "\"D\"",
        "\"0\"", "-460", "0",   "1",  "\"x\"", "\"y\"", "\"S460\""};
    // Code 10 as the page writes it: nine boxes and four materials as above 10, the weld
    // entries and the two texts as below it; the strength given, so copied as it stands.
    const std::vector<std::string> kasten10 = {
        "10",         "0",          "500",  "20", "500",  "16",       "1200",
        "8",          "450",        "0",    "10", "2500", "0",        "0",
        "5",          "5",          "0",    "0",  "0",    "\"S355\"", "\"S235\"",
        "\"S355J2\"", "\"S235J2\"", "-355", "0",  "1",    "\"Sm\"",   "\"1,1\""};
    // Both members hold the section head alone; the loop adds ergebnis to one and gespiegelt to
    // the other. If the section's lines were miscounted, the signs of the wrong result values
    // would turn, so each case also checks where the results begin.
    struct Fall {
        std::vector<std::string> girder, girder2;
    };
    for (const Fall& f :
         {Fall{kasten15, kasten15gespiegelt}, Fall{kasten5, kasten5gespiegelt},
          Fall{zelle315, zelle315gespiegelt}, Fall{halb115, halb115}, Fall{kasten10, kasten10}}) {
        Kapiteltest t("Zweiträger", 1);
        schreibe(t.akt() / "Girder", datei(verbunden(f.girder, ergebnis)));
        ASSERT_TRUE(girder2bilden(t.akt())) << f.girder[0];
        EXPECT_EQ(lies(t.akt() / "Girder2"), datei(verbunden(f.girder2, gespiegelt)))
            << f.girder[0];
    }
}

TEST(Träger2, NoShearCentrePairAfterAStoredZsOfZeroOrMore) {
    std::vector<std::string> ohnepaar = ergebnis, ohnepaargespiegelt = gespiegelt;
    // Entry 12 is the stored zs. At -600 the pair follows at entries 14 and 15; at 600 there is
    // none, and the five values come directly after the angle.
    ohnepaar[12] = ohnepaargespiegelt[12] = "600";
    // Two entries go here but one from the mirrored list, where the pair shares a line as
    // "-12,580".
    ohnepaar.erase(ohnepaar.begin() + 14, ohnepaar.begin() + 16);
    ohnepaargespiegelt.erase(ohnepaargespiegelt.begin() + 14);
    Kapiteltest t("Zweiträger", 1);
    schreibe(t.akt() / "Girder", datei(verbunden(kasten15, ohnepaar)));
    ASSERT_TRUE(girder2bilden(t.akt()));
    EXPECT_EQ(lies(t.akt() / "Girder2"), datei(verbunden(kasten15gespiegelt, ohnepaargespiegelt)));
}

TEST(Träger2, MirrorReadBackAsGirderTwo) {
    Kapiteltest t("Zweiträger", 1);
    schreibe(t.akt() / "Girder", datei(verbunden(kasten15, ergebnis)));
    träger2schreiben(t.z);
    Trägerwerte eins, zwei;
    ASSERT_TRUE(beidelesen(t, eins, zwei));
    EXPECT_FLOAT_EQ(eins.ys, 10);
    EXPECT_FLOAT_EQ(zwei.ys, -10);
    EXPECT_FLOAT_EQ(zwei.zs, eins.zs);
    EXPECT_FLOAT_EQ(zwei.apsi, 0.1f);
    // The pair written on one line has to come back as two numbers, otherwise the values behind it
    // would be read one place off.
    EXPECT_FLOAT_EQ(zwei.ysmp, -12);
    EXPECT_FLOAT_EQ(zwei.zsmp, 580);
    // The -235 put into Girder2 arrives as a strength divided by 1.1, about 213.6.
    EXPECT_FLOAT_EQ(zwei.fybrnaht, 235 / 1.1f);
    EXPECT_EQ(zwei.ognaht0, 1);
    ASSERT_EQ(zwei.ehs.size(), 2u);
    // A stress point has seven values, and the sign turns at positions 2, 3 and 5 counted from 0:
    // the first point 1, 2, 3, -4, 5, 6, 7 reads back as 1, 2, -3, 4, 5, -6, 7.
    EXPECT_FLOAT_EQ(zwei.ehs[0][2], -3);
    EXPECT_FLOAT_EQ(zwei.ehs[0][3], 4);
    EXPECT_FLOAT_EQ(zwei.ehs[1][5], 0.6f);
    EXPECT_FLOAT_EQ(zwei.ehs[1][6], 0.7f);
    EXPECT_EQ(eins.metergewicht, zwei.metergewicht);
}

TEST(Träger2, RolledProfileWithWeldedFlangeMirrored) {
    // 110: the engine input up to TU (the profile, then R, H, B, S, T of the one under it),
    // the profile's texts, both materials and the parallel-flange flag.
    const std::vector<std::string> walz110 = {
        "110",    "0",           "300",        "300",        "11", "19",      "27",
        "21",     "200",         "200",        "9",          "15", "\"HEB\"", "\"300\"",
        "\"HT\"", "\"HEB 300\"", "\"S235JR\"", "\"S355J2\"", "1"};
    Kapiteltest t("Zweiträger", 1);
    schreibe(t.akt() / "Girder", datei(verbunden(walz110, ergebnis)));
    ASSERT_TRUE(girder2bilden(t.akt()));
    // The head of a rolled profile has no strength to fill in and comes back unchanged; the signs
    // turn in the results behind it.
    EXPECT_EQ(lies(t.akt() / "Girder2"), datei(verbunden(walz110, gespiegelt)));
}

TEST(Träger2, RolledProfileWithWeldedFlangeAsThePageWritesIt) {
    // HEB 300 on a welded bottom flange 200 x 15 (R 21, web 9), through a real engine run.
    Kapiteltest t("HängeZ", 3);
    const fs::path ben = t.akt().parent_path() / "ben";
    fs::create_directories(ben);
    // These twelve input lines equal the first twelve entries of walz110 in the test above. The
    // run's results in ben and the page's entries together make the Girder that trägerschreiben
    // writes.
    duo::test::engineergebnis(
        ben, "110\r\n0\r\n300\r\n300\r\n11\r\n19\r\n27\r\n21\r\n200\r\n200\r\n9\r\n15\r\n", "");
    Trägerseite p = duo::test::beispielseite(110);
    p.Combo1[0] = "HEB";
    p.Combo1[1] = "300";
    p.Typ = "HEB 300";
    p.QuMatCombo[4] = "S235JR";
    p.QuMatCombo[5] = "S355J2";
    p.CheckParallelflansch = true;
    ASSERT_EQ(trägerschreiben(t.akt() / "Girder", ben, t.z.projekt.pathtext, p).stand,
              Trägerschreiben::Stand::geschrieben);
    ASSERT_TRUE(girder2bilden(t.akt()));
    Trägerwerte eins, zwei;
    ASSERT_TRUE(beidelesen(t, eins, zwei));
    // The mirror image about the vertical axis: every y turns its sign, the rest stays.
    EXPECT_FLOAT_EQ(zwei.ugurtbreite, 200);
    EXPECT_FLOAT_EQ(zwei.ugurtdicke, 15);
    EXPECT_EQ(zwei.werkstoff, eins.werkstoff);
    EXPECT_FLOAT_EQ(zwei.afx, eins.afx);
    EXPECT_FLOAT_EQ(zwei.aiy, eins.aiy);
    EXPECT_FLOAT_EQ(zwei.ys, -eins.ys);
    EXPECT_FLOAT_EQ(zwei.zs, eins.zs);
    EXPECT_FLOAT_EQ(zwei.ysmp, -eins.ysmp);
    EXPECT_FLOAT_EQ(zwei.zsmp, eins.zsmp);
    EXPECT_FLOAT_EQ(zwei.apsi, -eins.apsi);
    // The loop below indexes both lists by the length of eins.ehs, so unequal sizes have to end
    // the test here.
    ASSERT_EQ(zwei.ehs.size(), eins.ehs.size());
    ASSERT_FALSE(eins.ehs.empty());
    // Zero equals its own negative: if the y values were 0 throughout, the loop would pass without
    // proving a change of sign. seitlich notes that at least one is not 0.
    bool seitlich = false;
    for (std::size_t i = 0; i < eins.ehs.size(); ++i)
        for (std::size_t k = 0; k < 7; ++k) {
            const bool y = k == 2 || k == 3 || k == 5;
            EXPECT_FLOAT_EQ(zwei.ehs[i][k], y ? -eins.ehs[i][k] : eins.ehs[i][k]) << i << " " << k;
            seitlich = seitlich || (y && eins.ehs[i][k] != 0);
        }
    EXPECT_TRUE(seitlich);
    EXPECT_FLOAT_EQ(zwei.metergewicht, eins.metergewicht);
}

TEST(Träger2, ShortOrDamagedGirderLeavesTheOldStateWithAMessage) {
    const std::vector<std::string> ganz = verbunden(kasten15, ergebnis);
    // The full file has 36 + 35 = 71 lines. 5 ends it inside the section, 31 between the materials
    // and 45 nine lines into the results.
    for (std::size_t ende : {std::size_t{5}, std::size_t{31}, std::size_t{45}}) {
        Kapiteltest t("Zweiträger", 1);
        t.z.statusvektor.fill(false);
        // Read before the call, so that the comparison holds for whatever fertig the project
        // folder brings along.
        const std::string alt = lies(t.akt() / "fertig");
        // A known old content shows that a failed attempt neither empties nor replaces the file.
        schreibe(t.akt() / "Girder2", "alt\r\n");
        schreibe(t.akt() / "Girder",
                 datei(std::vector<std::string>(ganz.begin(), ganz.begin() + ende)));
        träger2schreiben(t.z);
        EXPECT_EQ(lies(t.akt() / "Girder2"), "alt\r\n") << ende;
        EXPECT_FALSE(t.z.statusvektor[6]);
        EXPECT_EQ(lies(t.akt() / "fertig"), alt);
        // The size is asserted first because the next line takes the first message. One message is
        // due, and it has to name the file that was not formed.
        ASSERT_EQ(t.dialoge.shown().size(), 1u);
        EXPECT_NE(t.dialoge.shown()[0].text.find("Girder2"), std::string::npos);
    }
    // A text where a number stands is damage as well.
    Kapiteltest t("Zweiträger", 1);
    std::vector<std::string> kaputt = ganz;
    // Entry 8 is the number 450. In quotes it keeps its digits and the line count stays right, so
    // the kind of value alone reveals the damage.
    kaputt[8] = "\"450\"";
    schreibe(t.akt() / "Girder", datei(kaputt));
    EXPECT_FALSE(girder2bilden(t.akt()));
    EXPECT_FALSE(fs::exists(t.akt() / "Girder2"));
}

TEST(Träger2, StatusFlagValues) {
    Kapiteltest t("Zweiträger", 1);
    t.z.statusvektor.fill(false);
    // -1 and 1 both count as true and are written as -1, while 0 is false. Index 11 lies beyond
    // the last flag, 10, and is refused, leaving the file at its eleven lines.
    EXPECT_TRUE(fertigflagschreiben(t.z, 3, -1));
    EXPECT_TRUE(fertigflagschreiben(t.z, 4, 1));
    EXPECT_TRUE(fertigflagschreiben(t.z, 5, 0));
    EXPECT_FALSE(fertigflagschreiben(t.z, 11, 1));
    EXPECT_EQ(lies(t.akt() / "fertig"),
              "0\r\n0\r\n0\r\n-1\r\n-1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

TEST(Träger2, SampleGirderMirrors) {
    Kapiteltest t("Zweiträger", 1);
    // No Girder is written beforehand: the mirrored file is the one that comes with the sample
    // project.
    ASSERT_TRUE(girder2bilden(t.akt()));
    Trägerwerte eins, zwei;
    ASSERT_TRUE(beidelesen(t, eins, zwei));
    // With ys at 0 the sign check on the next line would hold for an unmirrored file as well.
    EXPECT_NE(eins.ys, 0);
    EXPECT_FLOAT_EQ(zwei.ys, -eins.ys);
    EXPECT_FLOAT_EQ(zwei.zs, eins.zs);
    EXPECT_FLOAT_EQ(zwei.apsi, -eins.apsi);
    EXPECT_EQ(zwei.npu, eins.npu);
    for (std::size_t p = 0; p < eins.ehs.size(); ++p) {
        EXPECT_FLOAT_EQ(zwei.ehs[p][2], -eins.ehs[p][2]);
        EXPECT_FLOAT_EQ(zwei.ehs[p][1], eins.ehs[p][1]);
    }
    EXPECT_FLOAT_EQ(zwei.metergewicht, eins.metergewicht);
    EXPECT_EQ(zwei.werkstoff, eins.werkstoff);
}

// In a report run girder 2 is formed from the run's read of Girder, and the run's record takes
// the Girder2 written, so that the later chapters read what the file now holds. A record read
// for another project keeps its own.
TEST(Träger2, TheRunsRecordTakesTheGirder2ItWrites) {
    Kapiteltest t("Zweiträger", 1);
    schreibe(t.akt() / "Girder2", "alt\r\n");
    const Datenbankordner db(t.db());
    // From here on the run holds the girder files as they stood at this moment, Girder2 with the
    // old text.
    t.z.dateien = std::make_shared<Berichtsdateien>(
        berichtsdateienlesen(t.akt(), db, core::Krantyp::zweiträger));
    ASSERT_TRUE(t.z.dateien->girder2);
    ASSERT_EQ(t.z.dateien->girder2->bytes, "alt\r\n");
    // The good bytes are kept before the file is spoilt. With "kaputt" on the disk, a proper
    // Girder2 can come only from the record.
    const auto girder = core::readFileBytes(t.akt() / "Girder");
    schreibe(t.akt() / "Girder", "kaputt\r\n");

    träger2schreiben(t.z);
    const auto geschrieben = core::readFileBytes(t.akt() / "Girder2");
    ASSERT_TRUE(geschrieben);
    EXPECT_NE(*geschrieben, "alt\r\n");
    ASSERT_TRUE(t.z.dateien->girder2);
    EXPECT_EQ(t.z.dateien->girder2->bytes, *geschrieben);
    EXPECT_TRUE(t.z.statusvektor[6]);
    // The same Girder2 formed from the file as the run read it.
    schreibe(t.akt() / "Girder", *girder);
    // Girder is whole again and is now read from the disk; both ways have to give the same bytes.
    ASSERT_TRUE(girder2bilden(t.akt()));
    EXPECT_EQ(core::readFileBytes(t.akt() / "Girder2"), geschrieben);

    // A copy in which just the folder and girder2 differ. Its folder is not the one of this run,
    // so "alt" has to survive the call.
    auto anderes = std::make_shared<Berichtsdateien>(*t.z.dateien);
    anderes->pathakt = t.akt().parent_path() / "anderes";
    anderes->girder2 = girderdateilesen(std::string("alt\r\n"));
    t.z.dateien = anderes;
    träger2schreiben(t.z);
    EXPECT_EQ(t.z.dateien->girder2->bytes, "alt\r\n");
    // With no record at all, the source is the Girder on the disk, which was restored above.
    t.z.dateien.reset();
    träger2schreiben(t.z);
    EXPECT_EQ(core::readFileBytes(t.akt() / "Girder2"), geschrieben);
}
