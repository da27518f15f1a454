/*
 * Tests the readers that fill variables of the caller from the crane data of a project folder:
 * trolley count and flags, leading values, and the full set with masses and guide kind.
 * krandaten() builds the file text from slots, mass blocks, guide flags and buffer line, a test
 * writes it into the fixture's folder and runs a reader on that folder. Output variables are
 * preset with values such as 7 or 9, which shows what a reader sets and what it leaves as it was.
 * Some are reused across calls, so a value left by an earlier call counts.
 */
#include <gtest/gtest.h>

#include "core/tests/TempDir.h"
#include "duo/files/Krandatenleser.h"
#include "project/tests/Dateitext.h"

namespace fs = std::filesystem;
using namespace torvel::duo;
namespace core = torvel::core;
using namespace torvel::duo::bericht;
using torvel::core::test::TempDir;
using torvel::project::test::schreibe;

namespace {

// The two flags are independent, so a slot with neither option set can be built as well.
struct Platz {
    std::string name;
    bool plus, minus;
};

// A crane-data file as the crane-data page writes it.
std::string krandaten(const std::array<Platz, 3>& plätze, const std::string& einzel,
                      const std::string& strecken, const std::string& führung,
                      const std::string& puffer = "120.80") {
    // einzel and strecken bring their own count line with the matching rows, and führung its three
    // flag lines, each ending in a line break. A count that does not fit its rows would shift all
    // lines behind it. puffer comes without a line break.
    std::string t = "\"Meier?? Anna\"\r\n17.12.2026\r\n4000\r\n600\r\n120\r\n20\r\n";
    for (const Platz& p : plätze)
        t += "\"" + p.name + "\"\r\n" + (p.plus ? "#TRUE#" : "#FALSE#") + "\r\n" +
             (p.minus ? "#TRUE#" : "#FALSE#") + "\r\n";
    t += einzel + strecken + "\"ZKT2 450x300\"\r\n" + führung + puffer + "\r\n2500\r\n\r\n0\r\n";
    return t;
}

// A mass block without rows is its count line alone.
const std::string keine = "0\r\n";
const std::string rollen1 = "#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n";
const std::string spurkränze = "#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n";
const std::string ohne = "#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n";

class Krandatenleser : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(db.pathdbZk);
        fs::create_directories(db.pathdbZHKk);
        // One line is enough for a record here, as the readers under test need the file to exist
        // and succeed with this content.
        schreibe(db.pathdbZk / "ZK 20t", "x\r\n");
        schreibe(db.pathdbZHKk / "HK 5t", "x\r\n");
    }
    // Has to stay ahead of db and akt: members are initialized in the order of declaration, and
    // both take their paths from dir.
    TempDir dir;
    Datenbankordner db{dir / "db"};
    fs::path akt = dir.path();
};

}  // namespace

TEST_F(Krandatenleser, SlotsCountedFlagsAndCodesPerSlot) {
    const struct {
        std::array<Platz, 3> plätze;
        int16_t anzahl;
        // minusY gets 1 for minus and 0 otherwise. richtung gets 1 for plus and 2 for minus, and
        // the 9 is the preset that remains when neither is set.
        std::array<int16_t, 3> minusY, richtung;
    } fälle[] = {
        // An empty slot between two used ones is not counted; its options are read.
        {{{{"ZK 20t", true, false}, {"0", false, true}, {"ZK 20t", false, true}}},
         2,
         {0, 1, 1},
         {1, 2, 2}},
        // The same trolley twice counts twice; a slot with neither option keeps its code.
        {{{{"ZK 20t", false, false}, {"ZK 20t", true, false}, {"0", true, false}}},
         2,
         {0, 0, 0},
         {9, 1, 1}},
        {{{{"0", true, false}, {"0", true, false}, {"0", true, false}}}, 0, {0, 0, 0}, {1, 1, 1}},
    };
    for (const auto& f : fälle) {
        schreibe(akt / "Krandaten", krandaten(f.plätze, keine, keine, spurkränze));
        int16_t anzahl = 7;
        Katzennamen namen;
        std::array<int16_t, 3> minusY{5, 5, 5};
        katzenanzahllesen(akt, anzahl, namen, minusY);
        EXPECT_EQ(anzahl, f.anzahl);
        EXPECT_EQ(minusY, f.minusY);
        // Names stay in their slots with these two readers, "0" included. In the first case two
        // trolleys are counted but the second sits in slot 3, so the count is no limit for the
        // slot index.
        EXPECT_EQ(namen[1], f.plätze[1].name);

        std::array<int16_t, 3> richtung{9, 9, 9};
        std::string puffer, kt;
        ASSERT_TRUE(krandatenkatzenlesen(akt, puffer, anzahl, namen, richtung, kt));
        EXPECT_EQ(anzahl, f.anzahl);
        EXPECT_EQ(richtung, f.richtung);
        EXPECT_EQ(puffer, "120.80");
        EXPECT_EQ(kt, "ZKT2 450x300");
    }
}

TEST_F(Krandatenleser, LeadingValuesEndCarriageAndGuideFlag) {
    const std::array<Platz, 3> eine{
        {{"ZK 20t", true, false}, {"0", true, false}, {"0", true, false}}};
    const struct {
        std::string führung;
        // 0 for the first guide option, 1 for the second or the third; the preset 5 shows that it
        // is written.
        int16_t flag;
    } fälle[] = {{spurkränze, 0}, {rollen1, 1}, {"#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n", 1}};
    for (const auto& f : fälle) {
        // The rows put 6 and 7 more lines before the end carriage and the guide flags. The reader
        // has to step over them by the two counts.
        schreibe(akt / "Krandaten",
                 krandaten(eine, "1\r\n\"M\"\r\n1\r\n100\r\n0\r\n5000\r\n0\r\n",
                           "1\r\n\"U\"\r\n2\r\n50\r\n0\r\n1000\r\n3000\r\n0\r\n", f.führung));
        std::string kt;
        int16_t datei = 1, flag = 5;
        float w0 = -1, w1 = -1;
        krandatenwertelesen(kransatzlesen(akt), kt, datei, flag, w0, w1);
        EXPECT_EQ(datei, 1);
        EXPECT_EQ(flag, f.flag);
        EXPECT_FLOAT_EQ(w0, 4000);
        EXPECT_FLOAT_EQ(w1, 600);
        EXPECT_EQ(kt, "ZKT2 450x300");
    }
}

TEST_F(Krandatenleser, EverythingForTheChaptersWithMassesAndGuideKind) {
    const std::array<Platz, 3> plätze{
        {{"ZK 20t", true, false}, {"0", true, false}, {"ZK 20t", false, true}}};
    // Two point masses; a distributed mass with Y1 < Y0 adds a negative mass.
    const std::string einzel =
        "2\r\n\"A\"\r\n1\r\n100\r\n0\r\n5000\r\n0\r\n\"B\"\r\n2\r\n250.5\r\n"
        "0\r\n6000\r\n10\r\n";
    const std::string strecken = "1\r\n\"L\"\r\n2\r\n40\r\n0\r\n3000\r\n1000\r\n0\r\n";
    schreibe(akt / "Krandaten", krandaten(plätze, einzel, strecken, ohne, "250"));
    Krandatenausgabe a;
    a.führung = 7;
    ASSERT_TRUE(krandatenlesenausgabe(akt, db, core::Krantyp::zweiträger, a));
    // The two named trolleys close up over the empty slot, whose flag drops.
    EXPECT_EQ(a.anzahl, 2);
    EXPECT_EQ(a.namen, (Katzennamen{"ZK 20t", "ZK 20t", "0"}));
    EXPECT_EQ(a.richtung, (std::array<int16_t, 3>{1, 2, 0}));
    ASSERT_EQ(a.einzelmassen.size(), 2u);
    EXPECT_FLOAT_EQ(a.einzelmassen[1][1], 250.5f);
    ASSERT_EQ(a.streckenmassen.size(), 1u);
    // 100 + 250.5 - 80 = 270.5: the length is Y1 - Y0 in mm, divided by 1000, and keeps its sign.
    EXPECT_FLOAT_EQ(a.zusatzmasse, 100 + 250.5f + (1000 - 3000) * 40 / 1000.0f);
    EXPECT_EQ(a.führung, 7);  // no guide option set
    EXPECT_EQ(a.pufferzeile, "250");
    EXPECT_FLOAT_EQ(a.wert6, 2500);
    EXPECT_FLOAT_EQ(a.wert2, 120);
    EXPECT_FLOAT_EQ(a.wert3, 20);
    EXPECT_EQ(pufferteilen("120.80"), (std::array<std::string, 2>{"120", "80"}));
    // Without a point the one value stands for both buffers.
    EXPECT_EQ(pufferteilen("250"), (std::array<std::string, 2>{"250", "250"}));

    // p = q = 0: no additional mass; the guide kind is the last option set.
    schreibe(akt / "Krandaten", krandaten(plätze, keine, keine, rollen1));
    // a still holds the results of the read before, so the reader itself has to bring the sum back
    // to 0.
    ASSERT_TRUE(krandatenlesenausgabe(akt, db, core::Krantyp::zweiträger, a));
    EXPECT_EQ(a.zusatzmasse, 0);
    EXPECT_EQ(a.führung, 1);
    // The trolley folder follows the crane type: type 3 finds no "ZK 20t" in HK2TKatze.
    a.anzahl = 9;
    EXPECT_FALSE(krandatenlesenausgabe(akt, db, core::Krantyp::zweiträgerHängekran, a));
    // The count includes the trolley whose record was not found, since the reader stops there. The
    // 9 set before shows that it is written on failure too.
    EXPECT_EQ(a.anzahl, 1);
}

TEST_F(Krandatenleser, MissingFileIsReportedAndChangesNothingElse) {
    int16_t anzahl = 3, datei = 1, flag = 4;
    Katzennamen namen{"a", "b", "c"};
    std::array<int16_t, 3> minusY{2, 2, 2};
    // Only the count tells of the missing file; the old names and flags still stand, so a caller
    // has to go by anzahl.
    katzenanzahllesen(akt, anzahl, namen, minusY);
    EXPECT_EQ(anzahl, 0);
    EXPECT_EQ(namen[0], "a");
    EXPECT_EQ(minusY[0], 2);
    std::string kt = "x", puffer = "p";
    float w0 = 1, w1 = 2;
    // This reader returns no result to test here: datei turning 0 is the sign, and flag and kt
    // keep their old values.
    krandatenwertelesen(kransatzlesen(akt), kt, datei, flag, w0, w1);
    EXPECT_EQ(datei, 0);
    EXPECT_EQ(flag, 4);
    EXPECT_EQ(kt, "x");
    EXPECT_FALSE(krandatenkatzenlesen(akt, puffer, anzahl, namen, minusY, kt));
    EXPECT_EQ(puffer, "p");
    Krandatenausgabe a;
    a.zusatzmasse = 5;
    EXPECT_FALSE(krandatenlesenausgabe(akt, db, core::Krantyp::zweiträger, a));
    // The sum is reset even though there is no file to read.
    EXPECT_EQ(a.zusatzmasse, 0);
    // A file that breaks off is read as far as it goes, never beyond.
    schreibe(akt / "Krandaten", "\"x\"\r\n1.1.2026\r\n4000\r\n");
    // Put back to 1 because the call above left it at 0. A file that exists keeps it at 1, however
    // short it is.
    datei = 1;
    krandatenwertelesen(kransatzlesen(akt), kt, datei, flag, w0, w1);
    EXPECT_FLOAT_EQ(w0, 4000);
    EXPECT_EQ(datei, 1);
    // The full reader refuses the three lines from which krandatenwertelesen could still take its
    // first value.
    EXPECT_FALSE(krandatenlesenausgabe(akt, db, core::Krantyp::zweiträger, a));
}
