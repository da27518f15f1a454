/*
 * Checks the rules for moving between cells and for the numbers a cell takes, by calling them with
 * plain values and without a window. The key tests describe a grid by its size and hidden columns,
 * give the cell the key is pressed in, and compare the target with the expected one. The number
 * tests expect a message number, with 0 for a value that is taken. Most cases stand in tables, and
 * each pass names its case in the trace, so a failure shows which row it came from.
 */
#include <gtest/gtest.h>

#include "database/Zellenregeln.h"

namespace torvel::database {
namespace {

// Builds the description of a grid for the cases. The counts include the header row 0, and the
// flags go by column index; an empty list hides no column.
Gitterform form(int zeilen, int spalten, std::vector<bool> versteckt = {}) {
    return Gitterform{zeilen, spalten, std::move(versteckt)};
}

TEST(Zellentasten, ArrowKeysMoveByTheTable) {
    // Rows 0 to 10 and columns 0 to 2: row 10 is the last that Down reaches, row 1 the last that
    // Up reaches.
    const Gitterform drei = form(11, 3);
    // Columns 2 and 4 are hidden. Right from column 1 therefore lands on 3, and right from 3 finds
    // no visible column and goes nowhere.
    const Gitterform mitVersteckter = form(3, 5, {false, false, true, false, true});
    struct Fall {
        const char* was;
        int gitter;
        Gitterform form;
        Zelle von;
        int taste;
        // Whether the caret stands at the start or at the end of the text. Left leaves the cell
        // only with the first set, right only with the second; up and down move with neither. Both
        // are set for an empty text.
        bool anfang, ende;
        // False means that the key is not used for a move between cells; nach is then left empty.
        bool verbraucht;
        Zelle nach;
    } fälle[] = {
        {"down", werkstoffgitter, drei, {1, 1}, tasteRunter, false, false, true, {2, 1}},
        {"down in the last row stays",
         werkstoffgitter,
         drei,
         {10, 1},
         tasteRunter,
         false,
         false,
         true,
         {10, 1}},
        {"up", werkstoffgitter, drei, {2, 0}, tasteHoch, false, false, true, {1, 0}},
        {"up never into the header",
         werkstoffgitter,
         drei,
         {1, 0},
         tasteHoch,
         false,
         false,
         true,
         {1, 0}},
        {"left with the caret inside",
         werkstoffgitter,
         drei,
         {1, 1},
         tasteLinks,
         false,
         true,
         false,
         {}},
        {"left at position 0",
         werkstoffgitter,
         drei,
         {1, 1},
         tasteLinks,
         true,
         false,
         true,
         {1, 0}},
        {"left from column 0", werkstoffgitter, drei, {1, 0}, tasteLinks, true, true, false, {}},
        {"left from column 1 of the plate grid",
         blechgitter,
         form(5, 4),
         {1, 1},
         tasteLinks,
         true,
         true,
         false,
         {}},
        {"left from column 1 of grid 14",
         katzrechnenEingabe2,
         form(5, 4),
         {1, 1},
         tasteLinks,
         true,
         true,
         false,
         {}},
        {"right at the end", werkstoffgitter, drei, {1, 0}, tasteRechts, false, true, true, {1, 1}},
        {"right with the caret inside",
         werkstoffgitter,
         drei,
         {1, 0},
         tasteRechts,
         true,
         false,
         false,
         {}},
        {"right in the last column",
         werkstoffgitter,
         drei,
         {1, 2},
         tasteRechts,
         false,
         true,
         false,
         {}},
        {"right over a hidden column",
         5,
         mitVersteckter,
         {1, 1},
         tasteRechts,
         false,
         true,
         true,
         {1, 3}},
        {"right never into a hidden last column",
         5,
         mitVersteckter,
         {1, 3},
         tasteRechts,
         false,
         true,
         false,
         {}},
        {"left over a hidden column",
         5,
         mitVersteckter,
         {1, 3},
         tasteLinks,
         true,
         false,
         true,
         {1, 1}},
        {"other keys", werkstoffgitter, drei, {1, 1}, 65, true, true, false, {}},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.was);
        const Tastenziel ziel =
            pfeiltaste(fall.gitter, fall.form, fall.von, fall.taste, fall.anfang, fall.ende);
        EXPECT_EQ(ziel.verbraucht, fall.verbraucht);
        // The target cell has a meaning only for a key that was used, so it is not compared for
        // the others.
        if (fall.verbraucht) {
            EXPECT_EQ(ziel.zelle, fall.nach);
        }
    }
}

// Enter goes to the next visible column, and from the last one on to the next row, to a fixed cell
// or out of the grid, depending on the grid number. The same last column gives row 2, column 0 in
// the materials grid but a control to focus in the trolley geometry.
TEST(Zellentasten, EnterMovesOnByGrid) {
    struct Fall {
        const char* was;
        int gitter;
        Gitterform form;
        Zelle von;
        // Empty where Enter leaves the grid. Exactly then fokus names the control that comes next;
        // with a cell given, fokus is the empty string.
        std::optional<Zelle> nach;
        std::string fokus;
    } fälle[] = {
        {"next column", werkstoffgitter, form(11, 3), {1, 0}, Zelle{1, 1}, ""},
        {"materials: last column to column 0 of the next row",
         werkstoffgitter,
         form(11, 3),
         {1, 2},
         Zelle{2, 0},
         ""},
        {"materials: last value row stays at column 0",
         werkstoffgitter,
         form(11, 3),
         {10, 2},
         Zelle{10, 0},
         ""},
        {"plates: back to column 1", blechgitter, form(6, 4), {2, 3}, Zelle{3, 1}, ""},
        {"grid 14: back to column 1", katzrechnenEingabe2, form(4, 4), {1, 3}, Zelle{2, 1}, ""},
        {"connection grid stays in its last column",
         anschlussmaße,
         form(2, 5),
         {1, 4},
         Zelle{1, 4},
         ""},
        {"hidden column skipped",
         5,
         form(2, 4, {false, true, false, false}),
         {1, 0},
         Zelle{1, 2},
         ""},
        {"trolley geometry leaves for the dead mass",
         katzgeometrie,
         form(2, 9),
         {1, 8},
         std::nullopt,
         "Katzgewichte(1)"},
        {"box end carriage", kopfträgermaße, form(2, 9), {1, 8}, std::nullopt, "KtRminmax(0)"},
        {"suspension end carriage",
         hängekopfträgermaße,
         form(2, 6),
         {1, 5},
         std::nullopt,
         "KtRminmax(2)"},
        {"H-profile end carriage", hprofilmaße, form(2, 6), {1, 5}, std::nullopt, "KtRminmax(4)"},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.was);
        const Weiterziel ziel = nächsteZelle(fall.gitter, fall.form, fall.von);
        EXPECT_EQ(ziel.zelle, fall.nach);
        EXPECT_EQ(ziel.fokus, fall.fokus);
    }
}

// The cases sit on the borders of each rule. Column 0 of the box end carriage refuses 0 but takes
// -5, while its column 2 takes 0 but refuses -1. In the trolley geometry the editor decides as
// well: -1 in column 7 passes for editor 11 and gives message 12 for editor 12.
TEST(Zellenregeln, NumbersEachGridTakes) {
    struct Fall {
        // The editor number varies only in the trolley geometry cases and is 0 in the others.
        int gitter, spalte, editor;
        float wert;
        int16_t meldung;
    } fälle[] = {
        {blechgitter, 1, 0, 1, 0},
        {blechgitter, 2, 0, 0.5f, 14},
        {werkstoffgitter, 0, 0, 16, 0},
        {werkstoffgitter, 2, 0, 0, 14},
        {katzgeometrie, 6, 10, -1, 0},
        {katzgeometrie, 6, 11, -1, 0},
        {katzgeometrie, 7, 11, -1, 0},
        {katzgeometrie, 7, 12, -1, 12},
        {katzgeometrie, 8, 13, -1, 0},
        {katzgeometrie, 8, 11, -1, 12},
        {katzgeometrie, 1, 12, 0, 0},
        {kopfträgermaße, 0, 0, 0, 35},
        {kopfträgermaße, 0, 0, -5, 0},
        {kopfträgermaße, 2, 0, 0, 0},
        {kopfträgermaße, 2, 0, -1, 35},
        {kopfträgermaße, 1, 0, 0, 12},
        {5, 0, 0, -1, 12},
        {12, 3, 0, 0, 0},
        {anschlussmaße, 1, 0, -2, 12},
        {anschlusslöcher, 1, 0, -2, 0},
        {hängekopfträgermaße, 0, 0, 0, 0},
        {hprofilmaße, 0, 0, 0, 35},
        {hprofilmaße, 0, 0, -3, 0},
        {hprofilmaße, 1, 0, -3, 12},
        {katzrechnenEingabe1, 0, 0, 0, 14},
        {katzrechnenEingabe1, 3, 0, -4, 0},
        {katzrechnenEingabe2, 1, 0, 0, 0},
        {katzrechnenEingabe2, 1, 0, -1, 14},
        {8, 0, 0, -9, 0},
    };
    for (const Fall& fall : fälle) {
        // The rows have no name of their own, so the trace is put together from their values.
        SCOPED_TRACE(testing::Message() << "grid " << fall.gitter << " column " << fall.spalte
                                        << " editor " << fall.editor << " value " << fall.wert);
        EXPECT_EQ(zellregel(fall.gitter, fall.spalte, fall.editor, fall.wert), fall.meldung);
    }
}

TEST(Zellenregeln, BoltSizes) {
    EXPECT_EQ(spannungsquerschnitt(20), 245);
    // The fraction is cut off, not rounded: 20.7 counts as 20 and gets its 245. Rounded up to 21
    // it would get 0, the answer for a size without a stress area.
    EXPECT_EQ(spannungsquerschnitt(20.7f), 245);
    EXPECT_EQ(spannungsquerschnitt(21), 0);
    // The comparison is exact, so the expected value must be a float too; 84.3 as a double is a
    // different number.
    EXPECT_EQ(spannungsquerschnitt(12), 84.3f);
    EXPECT_EQ(spannungsquerschnitt(36), 817);
    // The column of the bolt size is 2 with neither flag set, 3 with the first and 1 with the
    // second.
    EXPECT_EQ(schraubenspalte(false, false), 2);
    EXPECT_EQ(schraubenspalte(true, false), 3);
    EXPECT_EQ(schraubenspalte(false, true), 1);
}

}  // namespace
}  // namespace torvel::database
