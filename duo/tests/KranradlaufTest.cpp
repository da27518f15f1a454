// The crane-wheel calculation on the sample double-girder project: its preconditions, the
// read-back of the page's file and the values it stores.
#include <gtest/gtest.h>

#include <cmath>

#include "core/NumberFormat.h"
#include "duo/compute/raeder/Kranradlauf.h"
#include "duo/files/Raddateien.h"
#include "duo/tests/Duoinstallation.h"

namespace torvel::duo {
namespace {

using test::bytesOf;
using test::Duoinstallation;
namespace fs = std::filesystem;

// Text that doesn't parse becomes -1, which no positive result can match, so a garbled page value
// fails the comparison. The cast to float matches the precision of the values read back from the
// file.
float zahl(const std::string& text) {
    return static_cast<float>(core::parseFileNumber(text).value_or(-1));
}

// Each test starts from an order that passes every precondition, on its own installation, and then
// spoils or changes single inputs. The trailing underscore keeps the suite apart from the plain
// TEST suite below, because GoogleTest rejects a suite that mixes TEST and TEST_F.
class Kranradlauf_ : public ::testing::Test {
  protected:
    Kranradlauf_() : inst("Zweiträger") {
        a.pathakt = inst.projekt();
        a.pathtext = inst.daten() / "TEXTE";
        a.db = Datenbankordner(inst.datenbank());
        a.krantyp = core::Krantyp::zweiträger;
        a.qtyp = 12;
        a.span = 18000;
        // Entries 3 and 4 may stay false: the calculation still runs. Clearing 0, 1 or 5 stops it.
        a.fertig = {true, true, true, false, false, true};
        a.Basisdatenwert = {"200", "18000", "630", "0.265", "40"};
        a.wege.einheit = 1;
        a.wege.kombinationen[0] = {{{"2000"}, {"15000"}, {"3000"}, {"100"}}};
        a.heute = "17.12.2026";
        EXPECT_TRUE(kranradschreiben(inst.projekt() / "Kranrad", Kranraddaten{},
                                     core::Krantyp::zweiträger));
        // A page file left here would defeat the check that a refused run writes none, and its
        // stored values would replace those set below.
        fs::remove(inst.projekt() / "KranradSmc");  // the sample ships its page
        seite.bearbeiter = "Meier, Anna";
        // The same filler in every row makes it visible which rows a run has overwritten.
        for (int i = 4; i <= 10; ++i) seite.SmWert[i] = "0.1", seite.SCombo[i] = "Sc4";
    }
    Duoinstallation inst;
    Kranradauftrag a;
    project::Radseite seite;
};

TEST(Kranradlauf, BufferStopsAndOffset) {
    EXPECT_EQ(pufferlagen("150"), std::make_pair(150.0f, 150.0f));
    // The dot separates two positions and is no decimal point; a single number counts for both.
    EXPECT_EQ(pufferlagen("150.220"), std::make_pair(150.0f, 220.0f));
    EXPECT_EQ(pufferlagen(""), std::make_pair(0.0f, 0.0f));
    // 700 equals 2000 / 2 - 300. With 0 in place of 300, or with the other crane type, the last
    // argument comes back unchanged.
    EXPECT_EQ(versatz(core::Krantyp::zweiträger, 2000, 300, 50), 700);
    EXPECT_EQ(versatz(core::Krantyp::zweiträger, 2000, 0, 50), 50);
    EXPECT_EQ(versatz(core::Krantyp::zweiträgerKopfträgerUnten, 2000, 300, 50), 50);
}

TEST_F(Kranradlauf_, PreconditionsLeaveThePageAsItWas) {
    using A = Kranradlauf::Ausgang;
    const auto vorher = seite.SmWert;
    // The lambda sees the order by reference, so each step below breaks one input and restores it
    // before the next; otherwise an earlier fault could decide the outcome.
    auto prüfe = [&](const char* was, A ausgang) {
        const Kranradlauf l = rechnekranrad(a, seite);
        EXPECT_EQ(l.ausgang, ausgang) << was;
        EXPECT_EQ(seite.SmWert, vorher) << was;
        EXPECT_FALSE(fs::exists(inst.projekt() / "KranradSmc")) << was;
    };
    a.fertig[0] = false;
    prüfe("base data", A::meldung21);
    a.fertig[0] = true, a.fertig[1] = false;
    prüfe("drives", A::meldung21);
    a.fertig[1] = true, a.fertig[5] = false;
    prüfe("girder 1, silent before message 21", A::still);
    a.fertig[5] = true;
    const auto wege = a.wege;
    a.wege = {};
    prüfe("no stress history", A::still);
    a.wege = wege;
    // This comes last because the deleted file is not put back.
    fs::remove(inst.projekt() / "Kranrad");
    prüfe("no Kranrad", A::still);
}

TEST_F(Kranradlauf_, MissingRecordsGiveMessage21) {
    fs::remove(inst.projekt() / "Antriebsdaten");
    EXPECT_EQ(rechnekranrad(a, seite).ausgang, Kranradlauf::Ausgang::meldung21);
    ASSERT_TRUE(fs::remove(inst.datenbank() / "ZKopftr2" / "ZKT2 450x300"));
    EXPECT_EQ(rechnekranrad(a, seite).ausgang, Kranradlauf::Ausgang::meldung21);
}

TEST_F(Kranradlauf_, ResultsGoToThePageAndTheFile) {
    const Kranradlauf l = rechnekranrad(a, seite);
    ASSERT_EQ(l.ausgang, Kranradlauf::Ausgang::gerechnet);
    EXPECT_TRUE(l.gespeichert);
    // Both results are optionals and are dereferenced below, so the test has to stop here if one
    // is empty.
    ASSERT_TRUE(l.ergebnis.kranrad && l.ergebnis.schiene);
    EXPECT_FALSE(l.ergebnis.führungsrollen);  // wheel flanges
    EXPECT_GT(*l.ergebnis.kranrad, 0);
    EXPECT_GT(*l.ergebnis.schiene, 0);
    EXPECT_EQ(seite.SmWert[4], project::smctext(*l.ergebnis.kranrad));
    EXPECT_EQ(seite.SmWert[6], "0.1");  // the guide-roller row keeps its value
    // Path 40 m on a 200 mm wheel (the end carriage's own or the default).
    EXPECT_GT(l.werte.n, 0);
    EXPECT_GT(l.werte.Fmax, 0);

    const std::string text = bytesOf(inst.projekt() / "KranradSmc");
    // Equal counts of both characters fit 19 lines that each end in CR LF.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 19);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 19);
    const auto gelesen = project::Radsmcrücklesen(inst.projekt());
    ASSERT_TRUE(gelesen.ok);
    EXPECT_EQ(gelesen.bearbeiter, "Meier, Anna");
    // The file counts its rows from 1 where the page starts at 4, so smc[1] belongs to SmWert[4]
    // and smcklasse[2] to SCombo[5]. The expected number is taken from the page text, not from the
    // unformatted result.
    EXPECT_FLOAT_EQ(gelesen.smc[1], zahl(seite.SmWert[4]));
    EXPECT_EQ(gelesen.smcklasse[2], seite.SCombo[5]);
    EXPECT_EQ(seite.ADKrRad, (std::array<std::string, 4>{"", "1", "100", "1"}));
}

TEST_F(Kranradlauf_, ValuesAboveEightAreShownWithMessage2AndKept) {
    a.Basisdatenwert[2] = "630000";  // a thousand times the cycles
    const Kranradlauf l = rechnekranrad(a, seite);
    ASSERT_TRUE(l.ergebnis.kranrad && l.ergebnis.schiene);
    ASSERT_GT(*l.ergebnis.schiene, 8);
    // Message 2 is expected once for the crane wheel and once for the rail, not merged into one.
    EXPECT_EQ(l.meldungen, (std::vector<int>{2, 2}));
    EXPECT_EQ(seite.SCombo[4], "Sc9");
    EXPECT_FLOAT_EQ(project::Radsmcrücklesen(inst.projekt()).smc[2], zahl(seite.SmWert[5]));
}

TEST_F(Kranradlauf_, StoredScalingValuesScaleTheResults) {
    const Kranradlauf eins = rechnekranrad(a, seite);
    ASSERT_TRUE(eins.ergebnis.kranrad);
    // Two crane wheels and half the runway stored on the page: both values halve.
    seite.ADKrRad = {"", "2", "50", "1"};
    // The first run has already written a page file with the scaling 1 and 100; this replaces it,
    // so that the second run reads back 2 and 50.
    ASSERT_TRUE(project::kranradsmcschreiben(inst.projekt(), seite, a.heute));
    const Kranradlauf zwei = rechnekranrad(a, seite);
    EXPECT_FLOAT_EQ(*zwei.ergebnis.kranrad, *eins.ergebnis.kranrad / 2);
    EXPECT_FLOAT_EQ(*zwei.ergebnis.schiene, *eins.ergebnis.schiene / 2);
    EXPECT_EQ(seite.ADKrRad, (std::array<std::string, 4>{"", "2", "50", "1"}));
    // The stored editor comes back with the values and is written again.
    seite.bearbeiter = "Schulz";
    // The name was changed only in memory, so the run overwrites it with the one from the file
    // before it saves the page again.
    rechnekranrad(a, seite);
    EXPECT_EQ(seite.bearbeiter, "Meier, Anna");
    EXPECT_EQ(project::Radsmcrücklesen(inst.projekt()).bearbeiter, "Meier, Anna");
}

}  // namespace
}  // namespace torvel::duo
