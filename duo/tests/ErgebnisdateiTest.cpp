/*
 * Checks how a girder's result file is read back and how its result is shown on the print view.
 * One builder makes the whole file from two variable texts, the section code and the first
 * stiffener slot, so a test can damage one value and keep the rest valid. The reader tests look at
 * the returned fields; the view test sends one good result to a recording printer while the
 * list-text file beside it changes. The printer is state shared through the print module, so that
 * test takes its recorder out again at the end.
 */
#include <gtest/gtest.h>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "core/tests/Combofaelle.h"
#include "core/tests/TempDir.h"
#include "duo/pages/Ergebnisansicht.h"
#include "duo/tests/Duoinstallation.h"
#include "platform/RecorderOutput.h"

namespace torvel::duo {
namespace {

using test::writeBytes;
using test::zeilen;

// A result file of section code `code` below 10: two stiffener records, the first in slot
// `slot`, the second in slot 2; one stress point.
std::string ergebnisdatei(const std::string& code, const std::string& slot) {
    // The order of the values is the format. Behind the "2" stand the records slot, 100, 200, 300,
    // 10 and 2, 150, 250, 350, 12, hence the 150 and 12 expected in slot 2.
    return zeilen(
        {code,          "0",           "600",         "25",      "600", "25",        "1400",
         "10",          "500",         "2",           slot,      "100", "200",       "300",
         "10",          "2",           "150",         "250",     "350", "12",        "8",
         "2000",        " \"\"",       " \"\"",       "5",       "4",   " \"\"",     "20",
         " \"S355J2\"", " \"S235JR\"", "-355",        "1",       "1",   " \"S355\"", " \"1.1\"",
         " \"\"",       " \"\"",       " \"Torvel\"", " \"\"",   "0",   "37800",     "8500",
         "16000",       "3E+09",       "9.6E+09",     "1.3E+09", "0",   "690",       "0",
         "1",           "1",           "1",           "1",       "1",   "1",         "2",
         "3",           "4",           "5",           "6",       "7"});
}

TEST(Ergebnisdatei, StiffenerSlotBeyondAnyNumberIsPassedOver) {
    core::test::TempDir ordner;
    // The first three do not fit a 32-bit int, 2147483648 by just one; 0 fits but names no slot.
    for (const char* slot : {"3e15", "-3e15", "2147483648", "0"}) {
        SCOPED_TRACE(slot);
        writeBytes(ordner / "Girder5.dat", ergebnisdatei("5", slot));
        const auto g = ergebnisdateilesen(ordner / "Girder5.dat");
        ASSERT_TRUE(g);
        EXPECT_EQ(g->code.wert(), 5);
        // Passing over the first record must neither end the reading nor shift the values behind
        // it.
        for (int s : {1, 3, 4, 5}) EXPECT_EQ(g->stindex[s], 0) << s;
        EXPECT_EQ(g->stindex[2], 2);
        EXPECT_EQ(g->sth[2], 150);
        EXPECT_EQ(g->stdi[2], 12);
        EXPECT_EQ(g->fy, 355);
        EXPECT_EQ(g->punkte.size(), 1u);
    }
    // A valid first slot is taken with its partner slot.
    writeBytes(ordner / "Girder5.dat", ergebnisdatei("5", "3.9"));
    const auto g = ergebnisdateilesen(ordner / "Girder5.dat");
    ASSERT_TRUE(g);
    // The slot is cut, not rounded: 3.9 gives 3, and its partner 4 gets the same height of 100.
    EXPECT_EQ(g->stindex[3], 3);
    EXPECT_EQ(g->stindex[4], 4);
    EXPECT_EQ(g->sth[4], 100);
}

// A whole number of the file beyond 16 bits is damage, never a wrapped value: 65541 would
// wrap to the code 5 of a valid file.
TEST(Ergebnisdatei, WholeNumberBeyondSixteenBitsIsDamage) {
    core::test::TempDir ordner;
    // -32769 lies one below the smallest 16-bit value and would wrap to 32767.
    for (const char* code : {"65541", "3e15", "-32769"}) {
        SCOPED_TRACE(code);
        writeBytes(ordner / "Girder.dat", ergebnisdatei(code, "1"));
        EXPECT_FALSE(ergebnisdateilesen(ordner / "Girder.dat"));
    }
    writeBytes(ordner / "Girder.dat", ergebnisdatei("4.6", "1"));  // rounded to 5
    const auto g = ergebnisdateilesen(ordner / "Girder.dat");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->code.wert(), 5);
}

struct Ansichtsziel : common::Druckfenster {
    void druckertaste() override {}
};

// The form's name from good, cut and damaged list-text files; without the file the page
// fails with "Printererror".
TEST(Ergebnisansicht, FormNameOfGoodCutAndDamagedListTextFiles) {
    platform::ensureApplication();
    platform::ScriptedDialogs dialoge;
    core::test::TempDir ordner;
    writeBytes(ordner / "Girder5.dat", ergebnisdatei("5", "1"));
    const auto g = ergebnisdateilesen(ordner / "Girder5.dat");
    ASSERT_TRUE(g);
    Ansichtsziel ziel;
    const auto drucken = [&](platform::RecorderOutput*& r) {
        auto recorder = std::make_unique<platform::RecorderOutput>();
        // The pointer has to be taken before the move, which leaves recorder empty; the caller
        // reads the texts through it.
        r = recorder.get();
        common::druckersetzen(std::move(recorder));
        common::ausgabestart(2950, false, ziel);
        // Drops what the start of the output recorded, so the texts checked come from the view
        // alone.
        r->clear();
        return ergebnisansicht(*g, {ordner.path(), "X", true});
    };
    common::drucktextelesen(std::filesystem::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" /
                            "ZProjektPrinttxt.D");
    for (const auto& [fall, name] : core::test::zieltexte) {
        const std::string inhalt = core::test::combodatei(fall, 1, 5);
        SCOPED_TRACE(inhalt);
        // The suffix matches the "X" handed to ergebnisansicht, so this is the file the view
        // reads.
        writeBytes(ordner / "Combo.X", inhalt);
        platform::RecorderOutput* r = nullptr;
        ASSERT_TRUE(drucken(r));
        std::vector<std::string> formzeilen;
        for (const std::string& text : r->texts())
            if (text.rfind("Querschnitt:", 0) == 0) formzeilen.push_back(text);
        // An empty name expects no line at all, not a bare label; comparing the whole list also
        // catches a line printed twice.
        EXPECT_EQ(formzeilen, *name ? std::vector<std::string>{std::string("Querschnitt: ") + name}
                                    : std::vector<std::string>{});
        EXPECT_TRUE(r->findText("P1"));
    }
    // Damaged list texts cost at most the name and raise no message.
    EXPECT_TRUE(dialoge.shown().empty());
    std::filesystem::remove(ordner / "Combo.X");
    platform::RecorderOutput* r = nullptr;
    EXPECT_FALSE(drucken(r));
    EXPECT_EQ(dialoge.texts(), std::vector<std::string>{"Printererror"});
    EXPECT_FALSE(r->findText("P1"));
    common::druckersetzen(nullptr);
}

}  // namespace
}  // namespace torvel::duo
