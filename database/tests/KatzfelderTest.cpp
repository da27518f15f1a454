/*
 * Checks how trolley records are written and read, from the bytes of a file up to a whole record.
 * Bytes are split into items, typed values are taken from a list of items, and records from
 * schreibeKatze are cut or altered line by line and handed to leseKatze. The last test compares
 * the table of places with what the writer stores. Lines and items are counted from 0 and agree
 * only while no line holds a bare comma. The expected numbers follow the writer's layout, so a
 * line added there moves entries in several tables. Tests that need files each work in a temporary
 * directory of their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Feldfolge.h"
#include "core/tests/TempDir.h"
#include "database/katzen/Katzdaten.h"
#include "database/tests/Dateien.h"

namespace torvel::database {
namespace {

namespace fs = std::filesystem;
using Felder = std::vector<std::string>;

// The splitter judges no item by kind: "abc" between two numbers comes back as it stands, and
// refusing it is left to whoever takes the item. Blanks around an item and its enclosing quotes
// go, while an unclosed quote swallows the rest of the file, line ends included, as one item.
TEST(Katzfelder, ItemsAsStoredAsFarAsTheFileGoes) {
    core::test::TempDir ordner;
    const struct {
        const char* fall;
        // A \x escape takes in every hex digit that follows it, so a letter from a to f straight
        // after one would need the literal split in two.
        std::string bytes;
        Felder felder;
    } fälle[] = {
        {"whole lines", "Meier?? Anna\r\n1.5\r\n \"HC4\" \r\n", {"Meier?? Anna", "1.5", "HC4"}},
        {"empty file", "", {}},
        {"cut in a line", "1\r\n2\r\n3", {"1", "2", "3"}},
        {"cut after a line end", "1\r\n2\r\n", {"1", "2"}},
        {"empty lines are items", "1\r\n\r\n 0 \r\n", {"1", "", "0"}},
        {"commas part items", "1,2\r\n", {"1", "2"}},
        {"quoted comma", "\"a,b\"\r\n7\r\n", {"a,b", "7"}},
        {"quote never closed", "\"a\r\n7\r\n", {"a\r\n7\r\n"}},
        {"LF and CR line ends", "1\n2\r3\n", {"1", "2", "3"}},
        {"byte-order mark", "\xEF\xBB\xBFx\r\n", {"x"}},
        {"Windows-1252 text", "M\xFCller\r\n", {"M\xC3\xBCller"}},
        {"text where a number belongs", "1\r\nabc\r\n3\r\n", {"1", "abc", "3"}},
    };
    for (const auto& f : fälle) {
        test::writeBytes(ordner.path() / "K", f.bytes);
        const auto felder = core::felderlesen(ordner.path() / "K");
        // The check must come before the dereference below. An empty file passes it, since it
        // gives a list without items rather than no list.
        ASSERT_TRUE(felder) << f.fall;
        EXPECT_EQ(*felder, f.felder) << f.fall;
    }
    // A missing file and a directory give no list at all, which keeps "could not be read" apart
    // from "read, but empty".
    EXPECT_FALSE(core::felderlesen(ordner.path() / "fehlt"));
    EXPECT_FALSE(core::felderlesen(ordner.path()));
}

TEST(Katzfelder, AWrittenRecordGivesItsLinesAsItems) {
    core::test::TempDir ordner;
    Katzeingaben e;
    e.bearbeiter = "A";
    e.datum = "1.1.2026";
    e.maße[0] = "500";
    e.maße[1] = "2000";
    e.hubklasse = "HC2";
    ASSERT_TRUE(schreibeKatze(ordner.path() / "E", Katzenart::einschienen, e));
    const auto felder = core::felderlesen(ordner.path() / "E");
    ASSERT_TRUE(felder);
    // Inputs left unset still take up their lines, so the count is the full 48 although only five
    // inputs are filled in. Items can therefore be found by fixed index.
    ASSERT_EQ(felder->size(), 48u);
    EXPECT_EQ((*felder)[2], "500");
    EXPECT_EQ((*felder)[13], "0");  // " 0 " without its blanks
    EXPECT_EQ((*felder)[43], "HC2");
    // One of the two empty texts that end a single-rail record. It is an item of its own, so it
    // counts towards the 48.
    EXPECT_EQ((*felder)[46], "");
}

// What one item gives taken as each kind, and whether the taking goes on.
TEST(Feldfolge, EachKindOfItem) {
    enum Art { text, zahl, flag, ganz, ganzzahl, anzahl };
    const struct {
        // Items as they are after splitting. A "1,5" reaches this point whole only if it was
        // quoted in the file, since a bare comma there makes two items of it.
        Felder felder;
        Art art;
        double wert;  // the number, flag or whole number taken
        // Whether the sequence is still good after the one item. In refused rows wert is 0,
        // because a failed taking returns zero or false.
        bool gut;
    } fälle[] = {
        {{"1,5"}, zahl, 1.5, true},
        {{""}, zahl, 0, true},
        {{" -2.25 "}, zahl, -2.25, true},
        {{"x"}, zahl, 0, false},
        {{"1e39"}, zahl, 0, false},
        {{}, zahl, 0, false},
        {{"2.5"}, ganz, 2, true},
        {{"3.5"}, ganz, 4, true},
        {{"-0,5"}, ganz, 0, true},
        {{"32768"}, ganz, 0, false},
        {{"zwei"}, ganz, 0, false},
        {{"-2.7"}, ganzzahl, -2, true},
        {{"1e30"}, ganzzahl, 0, false},
        {{"3"}, anzahl, 3, true},
        {{"0,5"}, anzahl, 0, true},
        {{"1.5"}, anzahl, 2, true},
        {{""}, anzahl, 0, true},
        {{"-1"}, anzahl, 0, false},
        {{"40000"}, anzahl, 0, false},
        {{"drei"}, anzahl, 0, false},
        {{"#TRUE#"}, flag, 1, true},
        {{"False"}, flag, 0, true},
        {{"2"}, flag, 1, true},
        {{"0"}, flag, 0, true},
        {{"ja"}, flag, 0, false},
        {{""}, text, 0, true},
        {{}, text, 0, false},
    };
    for (const auto& f : fälle) {
        // A fresh sequence for each row, since a refused item would spoil every later taking from
        // the same one.
        core::Feldfolge folge(f.felder);
        double wert = 0;
        switch (f.art) {
            case text:
                // The text itself is not compared here. Only gut() counts, so wert stays 0: an
                // empty item is a valid text, a missing one is not.
                folge.text();
                break;
            case zahl:
                // Comma and point both mark the decimals, and an empty item counts as 0. 1e39 is
                // refused because it lies above the largest float, about 3.4e38.
                wert = folge.zahl();
                break;
            case flag:
                // Numbers serve as flags too, with anything but zero true, so "2" gives 1. A word
                // such as "ja" is refused rather than read as false.
                wert = folge.flag();
                break;
            case ganz:
                // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and -0,5 gives 0.
                // 32768 is one above the largest signed 16-bit number and is refused, not wrapped.
                wert = folge.ganz();
                break;
            case ganzzahl:
                // Unlike ganz(), this drops the fraction: -2.7 gives -2, where rounding would give
                // -3.
                wert = folge.ganzzahl<int16_t>();
                break;
            case anzahl:
                // Rounds halves to even like ganz(), so 1.5 gives 2 and 0,5 gives 0, but a
                // negative number is refused.
                wert = folge.anzahl();
                break;
        }
        const std::string fall = f.felder.empty() ? "(none)" : f.felder[0];
        EXPECT_EQ(folge.gut(), f.gut) << fall << " as " << f.art;
        EXPECT_DOUBLE_EQ(wert, f.wert) << fall << " as " << f.art;
    }
}

TEST(Feldfolge, TheFirstBadItemEndsTheTaking) {
    const Felder felder = {"a", "1", "x", "3", "#TRUE#"};
    core::Feldfolge f(felder);
    EXPECT_EQ(f.text(), "a");
    EXPECT_FLOAT_EQ(f.zahl(), 1);
    EXPECT_TRUE(f.gut());
    // Takes "x", the first bad item. From here on each kind of taking gives its zero value, even
    // where the item in line would suit it, so a caller may take a whole run of items and ask
    // gut() once at the end.
    EXPECT_FLOAT_EQ(f.zahl(), 0);
    EXPECT_FALSE(f.gut());
    EXPECT_FLOAT_EQ(f.zahl(), 0);  // "3" is no longer taken
    EXPECT_FALSE(f.flag());
    EXPECT_EQ(f.text(), "");

    core::Feldfolge kurz(felder);
    // Skipping does not look at the items: the "x" among these five does no harm, and standing
    // just behind the last item is still good. Only going past that point fails.
    kurz.überspringen(5);
    EXPECT_TRUE(kurz.gut());
    kurz.überspringen(1);  // beyond the last item
    EXPECT_FALSE(kurz.gut());
}

// The lines of a record of the kind with a wheelbase and a track, written to datei; none when
// it cannot be written.
std::vector<std::string> geschrieben(const fs::path& datei, Katzenart art, int16_t anordnung) {
    Katzeingaben e;
    e.maße[0] = "500";
    e.maße[1] = "2000";
    e.maße[spalteSk] = "1600";
    e.anordnung = anordnung;
    // Callers must check for an empty result before they use the lines.
    if (!schreibeKatze(datei, art, e)) return {};
    const std::string ganz = test::bytesOf(datei);
    std::vector<std::string> z;
    // Cuts at each CR LF and keeps the text before it, so "A\r\n\r\n" gives "A" and "". Text after
    // the last line end would be dropped. Quotes and blanks stay in the lines, so putting "\r\n"
    // back after each one rebuilds the record.
    for (std::size_t a = 0, b; (b = ganz.find("\r\n", a)) != std::string::npos; a = b + 2)
        z.push_back(ganz.substr(a, b - a));
    return z;
}

// The whole-record reader needs every item it takes: a record cut before its last one is
// refused, and so is a text at any place it takes a number or a flag from. Items it passes
// over as texts, and the two empty texts that end a single-rail or angle record, may be
// anything.
TEST(Katzsatz, TheWholeRecordReaderOnCutAndDamagedRecords) {
    core::test::TempDir ordner;
    const struct {
        Katzenart art;
        int16_t anordnung;
        // The second figure is one more than the index of the last item the reader takes. A
        // single-rail record has 48 lines, but item 45 is the last one taken, so 46 lines are
        // enough.
        std::size_t zeilen, gebraucht;   // lines written, lines read
        // Found by trying "x" at each line in turn, so they include lines behind the last one
        // read, such as 46 and 47 of a single-rail record. The order must be ascending for the
        // comparison to hold.
        std::vector<std::size_t> texte;  // lines that may hold any text
    } fälle[] = {
        {Katzenart::einschienen, 0, 48, 46, {0, 1, 43, 44, 46, 47}},
        {Katzenart::winkel, 0, 54, 52, {0, 1, 49, 50, 52, 53}},
        {Katzenart::winkel, 1, 56, 54, {0, 1, 51, 52, 54, 55}},
        {Katzenart::zweischienen, 0, 59, 59, {0, 1, 15, 16, 33, 34, 52, 53, 56, 57, 58}},
        {Katzenart::hängekran, 1, 57, 57, {0, 1, 17, 18, 35, 36, 54, 55}},
    };
    for (const auto& f : fälle) {
        const std::string fall = std::string(katzordner(f.art)) + " " + std::to_string(f.anordnung);
        const std::vector<std::string> z = geschrieben(ordner / "K", f.art, f.anordnung);
        ASSERT_FALSE(z.empty()) << fall;
        ASSERT_EQ(z.size(), f.zeilen) << fall;
        // Writes the first bis lines with "x" in place of line stelle, and tells whether the
        // record is accepted. A stelle at or beyond bis changes nothing, which is how the search
        // for the shortest record passes z.size(). K is overwritten each time, so the original
        // lines have to come from z.
        const auto schreiben = [&](std::size_t bis, std::size_t stelle) {
            std::string text;
            for (std::size_t i = 0; i < bis; ++i) text += (i == stelle ? "x" : z[i]) + "\r\n";
            test::writeBytes(ordner / "K", text);
            return leseKatze(ordner / "K", f.art).has_value();
        };
        // Counts up from an empty file to the first length that is accepted. If even the full
        // record were refused it would stop at z.size() + 1, which matches no row.
        std::size_t kleinste = 0;
        while (kleinste <= z.size() && !schreiben(kleinste, z.size())) ++kleinste;
        EXPECT_EQ(kleinste, f.gebraucht) << fall;
        std::vector<std::size_t> texte;
        for (std::size_t stelle = 0; stelle < z.size(); ++stelle)
            if (schreiben(z.size(), stelle)) texte.push_back(stelle);
        EXPECT_EQ(texte, f.texte) << fall;
    }
}

// The lines at which each replacement text makes the whole-record reader refuse the record, as
// ranges of lines. A number beyond 16 bits is refused where a whole number belongs; the angle
// trolley's arrangement drops its fraction, so 1.7 reads as 1 and a record of arrangement 0 then
// falls short; two items in one line move every later item on by one.
TEST(Katzsatz, TheWholeRecordReaderOnEachReplacementText) {
    core::test::TempDir ordner;
    using Zeilen = std::vector<std::size_t>;
    using Bereiche = std::vector<std::pair<std::size_t, std::size_t>>;
    const struct {
        Katzenart art;
        int16_t anordnung;
        const char* ersatz;
        Bereiche abgelehnt;
    } fälle[] = {
        {Katzenart::einschienen, 0, "x", {{2, 42}, {45, 45}}},
        {Katzenart::einschienen, 0, "", {}},
        {Katzenart::einschienen, 0, "1.7", {}},
        {Katzenart::einschienen, 0, "70000", {{45, 45}}},
        {Katzenart::einschienen, 0, "1E39", {{2, 37}, {45, 45}}},
        {Katzenart::einschienen, 0, "a,b", {{1, 42}, {44, 45}}},
        {Katzenart::winkel, 0, "x", {{2, 48}, {51, 51}}},
        {Katzenart::winkel, 0, "", {}},
        {Katzenart::winkel, 0, "1.7", {{30, 30}}},
        {Katzenart::winkel, 0, "70000", {{30, 30}, {51, 51}}},
        {Katzenart::winkel, 0, "1E39", {{2, 43}, {51, 51}}},
        {Katzenart::winkel, 0, "a,b", {{1, 48}, {50, 51}}},
        {Katzenart::winkel, 1, "x", {{2, 50}, {53, 53}}},
        {Katzenart::winkel, 1, "", {}},
        {Katzenart::winkel, 1, "1.7", {}},
        {Katzenart::winkel, 1, "70000", {{30, 30}, {53, 53}}},
        {Katzenart::winkel, 1, "1E39", {{2, 45}, {53, 53}}},
        {Katzenart::winkel, 1, "a,b", {{0, 50}, {52, 53}}},
        {Katzenart::zweischienen, 0, "x", {{2, 14}, {17, 32}, {35, 51}, {54, 55}}},
        {Katzenart::zweischienen, 0, "", {}},
        {Katzenart::zweischienen, 0, "1.7", {}},
        {Katzenart::zweischienen, 0, "70000", {{2, 2}, {54, 55}}},
        {Katzenart::zweischienen, 0, "1E39", {{2, 14}, {17, 32}, {35, 46}, {54, 55}}},
        {Katzenart::zweischienen, 0, "a,b", {{1, 14}, {16, 32}, {34, 51}, {53, 55}}},
        {Katzenart::zweischienen, 1, "x", {{2, 14}, {17, 32}, {35, 51}, {54, 55}}},
        {Katzenart::zweischienen, 1, "", {}},
        {Katzenart::zweischienen, 1, "1.7", {}},
        {Katzenart::zweischienen, 1, "70000", {{2, 2}, {54, 55}}},
        {Katzenart::zweischienen, 1, "1E39", {{2, 14}, {17, 32}, {35, 46}, {54, 55}}},
        {Katzenart::zweischienen, 1, "a,b", {{1, 14}, {16, 32}, {34, 51}, {53, 55}}},
        {Katzenart::hängekran, 0, "x", {{2, 16}, {19, 34}, {37, 53}, {56, 56}}},
        {Katzenart::hängekran, 0, "", {}},
        {Katzenart::hängekran, 0, "1.7", {}},
        {Katzenart::hängekran, 0, "70000", {{2, 2}, {56, 56}}},
        {Katzenart::hängekran, 0, "1E39", {{2, 16}, {19, 34}, {37, 48}, {56, 56}}},
        {Katzenart::hängekran, 0, "a,b", {{1, 16}, {18, 34}, {36, 53}, {55, 56}}},
        {Katzenart::hängekran, 1, "x", {{2, 16}, {19, 34}, {37, 53}, {56, 56}}},
        {Katzenart::hängekran, 1, "", {}},
        {Katzenart::hängekran, 1, "1.7", {}},
        {Katzenart::hängekran, 1, "70000", {{2, 2}, {56, 56}}},
        {Katzenart::hängekran, 1, "1E39", {{2, 16}, {19, 34}, {37, 48}, {56, 56}}},
        {Katzenart::hängekran, 1, "a,b", {{1, 16}, {18, 34}, {36, 53}, {55, 56}}},
    };
    for (const auto& f : fälle) {
        const std::string fall = std::string(katzordner(f.art)) + " " +
                                 std::to_string(f.anordnung) + " \"" + f.ersatz + "\"";
        const std::vector<std::string> z = geschrieben(ordner / "K", f.art, f.anordnung);
        ASSERT_FALSE(z.empty()) << fall;
        Zeilen abgelehnt;
        // One line is replaced at a time and the others stay as written, so each refusal can be
        // traced to that line alone.
        for (std::size_t stelle = 0; stelle < z.size(); ++stelle) {
            std::string text;
            for (std::size_t i = 0; i < z.size(); ++i)
                text += (i == stelle ? std::string(f.ersatz) : z[i]) + "\r\n";
            test::writeBytes(ordner / "K", text);
            if (!leseKatze(ordner / "K", f.art)) abgelehnt.push_back(stelle);
        }
        // Spells the ranges out line by line, so {2, 42}, {45, 45} becomes 2 to 42 and then 45.
        // Ranges have to be listed in ascending order, as the refused lines are gathered that way.
        Zeilen erwartet;
        for (const auto& [von, bis] : f.abgelehnt)
            for (std::size_t i = von; i <= bis; ++i) erwartet.push_back(i);
        EXPECT_EQ(abgelehnt, erwartet) << fall;
    }
}

// The places of the layout name the items the writer stores there, for every kind and
// arrangement; an item the kind does not store has no place.
TEST(Katzplaetze, NameTheItemsTheWriterStores) {
    core::test::TempDir ordner;
    const struct {
        Katzenart art;
        int16_t anordnung;
        // Katzplätze::keiner stands for "not stored" and must not be used as an index.
        std::size_t anordnungsplatz;
        int spalten;         // grid columns stored: 0 to spalten - 1
        // A single-rail record keeps a place for value 17 but the writer puts "0" there, whatever
        // was entered. The angle trolley stores the entered value only in arrangement 1.
        const char* wert17;  // value 17 as stored, nullptr for none
    } fälle[] = {
        {Katzenart::einschienen, 0, Katzplätze::keiner, 11, "0"},
        {Katzenart::winkel, 0, 30, 12, nullptr},
        {Katzenart::winkel, 1, 30, 12, "173"},
        {Katzenart::zweischienen, 1, 2, 12, nullptr},
        {Katzenart::hängekran, 0, 2, 14, nullptr},
    };
    for (const auto& f : fälle) {
        const std::string fall = std::string(katzordner(f.art)) + " " + std::to_string(f.anordnung);
        Katzeingaben e;
        // Every input gets a text of its own, so an item read from a wrong place shows up:
        // measures run 150, 250 up and end in 50, while values run 13, 23 up and end in 3. Value
        // 17 becomes 10 * 17 + 3 = 173.
        for (std::size_t i = 0; i < e.maße.size(); ++i) e.maße[i] = std::to_string(100 * i + 150);
        for (std::size_t i = 1; i < e.werte.size(); ++i) e.werte[i] = std::to_string(10 * i + 3);
        e.anordnung = f.anordnung;
        ASSERT_TRUE(schreibeKatze(ordner / "K", f.art, e)) << fall;
        const auto k = katzfelderlesen(ordner / "K", f.art);
        ASSERT_TRUE(k) << fall;
        const Katzplätze p = katzplätze(f.art, f.anordnung);
        EXPECT_EQ(p.anordnung, f.anordnungsplatz) << fall;
        // The place is compared for every kind, but its text only where the record holds an
        // arrangement, which a single-rail record does not.
        if (k->anordnung()) {
            EXPECT_EQ(*k->anordnung(), std::to_string(f.anordnung)) << fall;
        }
        for (int i = 0; i < 14; ++i) {
            // Columns from spalten on must be marked as having no place. With 11 columns, 0 to 10
            // are read back and 11 to 13 must give keiner.
            if (i >= f.spalten) {
                EXPECT_EQ(p.maße[i], Katzplätze::keiner) << fall << " column " << i;
                continue;
            }
            ASSERT_TRUE(k->maß(i)) << fall << " column " << i;
            EXPECT_EQ(*k->maß(i), e.maße[i]) << fall << " column " << i;
        }
        for (int i = 1; i <= 16; ++i) {
            ASSERT_TRUE(k->wert(i)) << fall << " value " << i;
            EXPECT_EQ(*k->wert(i), e.werte[i]) << fall << " value " << i;
        }
        if (!f.wert17) {
            EXPECT_EQ(p.werte[17], Katzplätze::keiner) << fall;
            continue;
        }
        // Has to stop the test before the next line, which uses the place directly as an index
        // into the items.
        ASSERT_NE(p.werte[17], Katzplätze::keiner) << fall;
        EXPECT_EQ(k->felder[p.werte[17]], f.wert17) << fall;
        EXPECT_EQ(p.werte[18], p.werte[17] + 1) << fall;
    }
    // A cut record reaches only its first items; no file, no items.
    test::writeBytes(ordner / "K", "A\r\n1.1.2026\r\n1\r\n500\r\n");
    // The four items are two texts, the arrangement at 2 and measure 0 at 3. Unlike leseKatze,
    // which refuses a cut record, katzfelderlesen still gives what is there, and a measure or
    // value beyond the end comes back empty.
    const auto kurz = katzfelderlesen(ordner / "K", Katzenart::zweischienen);
    ASSERT_TRUE(kurz);
    EXPECT_EQ(*kurz->anordnung(), "1");
    EXPECT_EQ(*kurz->maß(0), "500");
    EXPECT_FALSE(kurz->maß(1));
    EXPECT_FALSE(kurz->wert(1));
    EXPECT_FALSE(katzfelderlesen(ordner / "fehlt", Katzenart::zweischienen));
}

}  // namespace
}  // namespace torvel::database
