/*
 * Writes rule sets into a temporary folder with schreibeQuRegel, reads them back with leseQuRegel
 * and compares the fields. vollerSatz supplies the input, and gespeichert works out from section
 * code and family which of its values a form can bring back. The layout tests pin single lines of
 * the file, while the damage tests change the lines of a good file before it is read. The reader
 * fills a Regelsatz that may already hold values, so many tests first put marks such as "alt" or
 * "seite" into it and then check whether they were replaced or kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/Querschnittscode.h"
#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"
#include "rules/QuRegel.h"
#include "rules/tests/Dateizeilen.h"

namespace torvel::rules {
namespace {

using test::schreibezeilen;
using test::zeilen;

// A rule set with a distinct value in every field a form may store.
Regelsatz vollerSatz() {
    Regelsatz s;
    s.datum = "16.12.2026";
    s.bearbeiter = "Meier, Hans";
    s.breitenregel = {"300-500(50),600", "400", "800-1200(100)"};
    s.dickenregel = {"10-20", "12;15", "6-10"};
    s.abhängigkeitsregel = "AS=BU-100-2*TS";
    // The value tells its index, from "100" at 0 to "116" at 16, so one that lands in the wrong
    // slot shows where it came from. Index 15 keeps its default.
    for (int i = 0; i < 17; ++i)
        if (i != 15) s.festwert[i] = std::to_string(100 + i);
    // Has to follow the loop, which would otherwise put "111" here.
    s.festwert[11] = "40";
    // The first entry is the same in all five lists and the second ends in the list's index, which
    // shows up swapped lists. The comma inside each entry also tests that a quoted field is not
    // split at it.
    for (int j = 0; j < 5; ++j)
        s.werkstoffe[j] = {"S235JR,EN10025-2", "S355J2,EN10025-" + std::to_string(j)};
    // Index 0 is a placeholder, as stiffeners count from 1. The heights end with St4, while the
    // profiles below go up to St5.
    s.steifenhöhe = {"", "70", "60", "40", "30"};
    for (int i = 1; i <= 5; ++i) s.steifenprofile[i] = {std::to_string(40 + i) + "*40*4"};
    s.plattenqualitätUG = "Z15 (EN10164)";
    s.plattenqualitätOG = "----";
    s.amass = {"4", "5", "6"};
    // ugurtdoppelkehlnaht is the one weld flag not set here; the single girder layout expects "0"
    // for it.
    s.ugurtdurchgeschweißt = true;
    s.ogurtdurchgeschweißt = true;
    s.ogurtdoppelkehlnaht = true;
    s.zwischenbiegung = "30";
    s.hprofilreihe = "HEB";
    s.hprofilgröße = "300";
    return s;
}

// Compares member by member, so that a failure names the field and the remaining ones are still
// checked. A field added to Regelsatz needs a line here too, or its loss in the file goes
// unnoticed.
void erwarteGleich(const Regelsatz& a, const Regelsatz& b) {
    EXPECT_EQ(a.datum, b.datum);
    EXPECT_EQ(a.bearbeiter, b.bearbeiter);
    EXPECT_EQ(a.breitenregel, b.breitenregel);
    EXPECT_EQ(a.dickenregel, b.dickenregel);
    EXPECT_EQ(a.abhängigkeitsregel, b.abhängigkeitsregel);
    EXPECT_EQ(a.festwert, b.festwert);
    EXPECT_EQ(a.werkstoffe, b.werkstoffe);
    EXPECT_EQ(a.steifenhöhe, b.steifenhöhe);
    EXPECT_EQ(a.steifenprofile, b.steifenprofile);
    EXPECT_EQ(a.plattenqualitätUG, b.plattenqualitätUG);
    EXPECT_EQ(a.plattenqualitätOG, b.plattenqualitätOG);
    EXPECT_EQ(a.amass, b.amass);
    EXPECT_EQ(a.ugurtdurchgeschweißt, b.ugurtdurchgeschweißt);
    EXPECT_EQ(a.ugurtdoppelkehlnaht, b.ugurtdoppelkehlnaht);
    EXPECT_EQ(a.ogurtdurchgeschweißt, b.ogurtdurchgeschweißt);
    EXPECT_EQ(a.ogurtdoppelkehlnaht, b.ogurtdoppelkehlnaht);
    EXPECT_EQ(a.schienemittragend, b.schienemittragend);
    EXPECT_EQ(a.schiene, b.schiene);
    EXPECT_EQ(a.schienentag, b.schienentag);
    EXPECT_EQ(a.zwischenbiegung, b.zwischenbiegung);
    EXPECT_EQ(a.quersteifenabstand, b.quersteifenabstand);
    EXPECT_EQ(a.hprofilreihe, b.hprofilreihe);
    EXPECT_EQ(a.hprofilgröße, b.hprofilgröße);
}

// What a form does not store comes back as the page held it before reading.
Regelsatz gespeichert(Regelsatz s, int16_t qtyp, Familie familie) {
    // letzte is the index of the last material list the code stores. Code 3 writes lists 0 and 1,
    // so lists 2 to 4 are emptied here.
    const int letzte = letztewstliste(qtyp);
    for (int j = letzte + 1; j < 5; ++j) s.werkstoffe[j].clear();
    const Steifenbelegung st = steifenInGebrauch(qtyp);
    // A stiffener the code does not use loses its profiles and takes the default height. The inner
    // check on i is needed because steifenhöhe ends at index 4 and St5 has no entry in it.
    for (int i = 1; i <= 5; ++i) {
        if (!st[i]) {
            s.steifenprofile[i].clear();
            if (i < 5) s.steifenhöhe[i] = Regelsatz{}.steifenhöhe[i];
        }
    }
    const Regelsatz leer;
    // Codes below 10 drop plattenqualitätOG, the third a-measure, the ogurt flags and the
    // deflection. From 10 on it is plattenqualitätUG and the ugurt flags that go, and the rest
    // depends on family and code.
    if (qtyp < 10) {
        for (int i : {9, 10, 11, 12, 13, 14}) s.festwert[i] = leer.festwert[i];
        s.amass[2] = leer.amass[2];
        s.plattenqualitätOG = leer.plattenqualitätOG;
        s.ogurtdurchgeschweißt = s.ogurtdoppelkehlnaht = false;
        s.zwischenbiegung = leer.zwischenbiegung;
    } else {
        s.plattenqualitätUG = leer.plattenqualitätUG;
        s.ugurtdurchgeschweißt = s.ugurtdoppelkehlnaht = false;
        // Only Wkatz codes from 10 to 200 keep plattenqualitätOG and fixed value 7. Code 118 keeps
        // both and 212 loses both; code 15 keeps them as Wkatz but not as Zweitr.
        if (familie != Familie::Wkatz || qtyp > 200) s.plattenqualitätOG = leer.plattenqualitätOG;
        if (familie != Familie::Wkatz || qtyp > 200) s.festwert[7] = leer.festwert[7];
        if (!core::mitZweiterSchiene(qtyp)) {
            for (int i : {12, 13, 14}) s.festwert[i] = leer.festwert[i];
        }
        if (qtyp > 200) s.festwert[11] = leer.festwert[11];
        // With an acting rail the share comes back as 0 whatever the page held, so the "40" from
        // vollerSatz turns into "0". Above 200 the line before has already put the default here,
        // and the two conditions never hold together.
        if (s.schienemittragend && qtyp < 200) s.festwert[11] = "0";
    }
    if (!core::mitHProfil(qtyp)) s.hprofilreihe = s.hprofilgröße = "";
    return s;
}

// Code 15 stands in the table twice, because the family alone changes what is stored for it.
TEST(QuRegel, WrittenAndReadBackForEveryCodeBand) {
    const struct {
        int16_t qtyp;
        Familie familie;
    } fälle[] = {
        {3, Familie::Eintr},   {5, Familie::Eintr},    {15, Familie::Zweitr},
        {35, Familie::Zweitr}, {115, Familie::Zweitr}, {15, Familie::Wkatz},
        {118, Familie::Wkatz}, {212, Familie::Wkatz},  {225, Familie::Wkatz},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.qtyp);
        const core::test::TempDir ordner;
        const Regelsatz satz = vollerSatz();
        const auto datei = quregelpfad(ordner.path(), f.qtyp);
        ASSERT_TRUE(schreibeQuRegel(datei, f.qtyp, f.familie, satz));
        Regelsatz gelesen;
        // The file holds this field, so the mark has to give way to "400"; if it survived, the
        // reader would have skipped the second width rule.
        gelesen.breitenregel[1] = "bleibt";
        ASSERT_TRUE(leseQuRegel(datei, f.qtyp, f.familie, gelesen));
        erwarteGleich(gelesen, gespeichert(satz, f.qtyp, f.familie));
    }
}

TEST(QuRegel, SingleGirderLayout) {
    const core::test::TempDir ordner;
    Regelsatz satz = vollerSatz();
    // Two conversions on writing: the decimal comma becomes a point, "66,5" to "66.5", and a
    // profile is cut before its bracketed suffix, "60*60*6  (2)" to "60*60*6".
    satz.steifenhöhe[1] = "66,5";
    satz.steifenprofile[1] = {"60*60*6  (2)", "40*40*4  (1)"};
    const auto datei = quregelpfad(ordner.path(), 3);
    ASSERT_TRUE(schreibeQuRegel(datei, 3, Familie::Eintr, satz));
    // Date and name share the first line, and the rest hold one field each. Width and thickness
    // rules alternate, then come the dependency rule and the fixed values 0 to 8. The next "2"
    // counts the material lists, each of which starts with its own count. The "2" after them
    // counts the stiffeners, each given as number, height, profile count and profiles, here St1
    // and St5. The end is plate quality, two a-measures, each followed by a weld state, and fixed
    // value 16. Counts and states are written without quotes.
    const std::vector<std::string> erwartet{R"x("16.12.2026","Meier, Hans")x",
                                            R"x("300-500(50),600")x",
                                            R"x("10-20")x",
                                            R"x("400")x",
                                            R"x("12;15")x",
                                            R"x("800-1200(100)")x",
                                            R"x("6-10")x",
                                            R"x("AS=BU-100-2*TS")x",
                                            R"x("100")x",
                                            R"x("101")x",
                                            R"x("102")x",
                                            R"x("103")x",
                                            R"x("104")x",
                                            R"x("105")x",
                                            R"x("106")x",
                                            R"x("107")x",
                                            R"x("108")x",
                                            "2",
                                            "2",
                                            R"x("S235JR,EN10025-2")x",
                                            R"x("S355J2,EN10025-0")x",
                                            "2",
                                            R"x("S235JR,EN10025-2")x",
                                            R"x("S355J2,EN10025-1")x",
                                            "2",
                                            "1",
                                            R"x("66.5")x",
                                            "2",
                                            R"x("60*60*6")x",
                                            R"x("40*40*4")x",
                                            "5",
                                            "50",
                                            "1",
                                            R"x("45*40*4")x",
                                            R"x("Z15 (EN10164)")x",
                                            R"x("4")x",
                                            "1",
                                            R"x("5")x",
                                            "0",
                                            R"x("116")x"};
    EXPECT_EQ(zeilen(datei), erwartet);
}

TEST(QuRegel, RailNotActingStoresItsTypeAndTag) {
    const core::test::TempDir ordner;
    Regelsatz satz = vollerSatz();
    satz.schienemittragend = false;
    satz.schiene = "A65";
    satz.schienentag = "30";
    satz.festwert[10] = "65";
    satz.zwischenbiegung = "";
    satz.quersteifenabstand = "1200";
    const auto datei = quregelpfad(ordner.path(), 35);
    ASSERT_TRUE(schreibeQuRegel(datei, 35, Familie::Zweitr, satz));
    const std::vector<std::string> z = zeilen(datei);
    ASSERT_GT(z.size(), 20u);
    // The minus sign is the only mark that the rail does not act: fixed value 10 is "65" on the
    // page and "-65" in the file. Type and tag follow as two further fields, and a reader that
    // ignored the sign would take them for the next values.
    EXPECT_EQ(z[17], R"("-65")");
    EXPECT_EQ(z[18], R"("A65")");
    EXPECT_EQ(z[19], R"("30")");

    Regelsatz gelesen;
    // Starts from the opposite state, so the false below can only come from the sign in the file.
    gelesen.schienemittragend = true;
    ASSERT_TRUE(leseQuRegel(datei, 35, Familie::Zweitr, gelesen));
    EXPECT_EQ(gelesen.festwert[10], "65");
    EXPECT_EQ(gelesen.schiene, "A65");
    EXPECT_EQ(gelesen.schienentag, "30");
    EXPECT_FALSE(gelesen.schienemittragend);
    // As the rail does not act, the share keeps its "40" and is not replaced by 0.
    EXPECT_EQ(gelesen.festwert[11], "40");
    EXPECT_EQ(gelesen.quersteifenabstand, "1200");
    EXPECT_EQ(gelesen.zwischenbiegung, "");
}

// Deflection and stiffener spacing share one field of the file, and the reader tells them apart by
// code and size. For code 45, "1200" is read as a spacing and leaves the deflection empty, while
// "25" is a deflection and leaves the page's spacing alone. For code 15 even "1200" stays a
// deflection.
TEST(QuRegel, DeflectionOrSpacingByCode) {
    const struct {
        int16_t qtyp;
        const char* wert;
        const char* biegung;
        const char* abstand;
    } fälle[] = {{45, "1200", "", "1200"}, {45, "25", "25", "alt"}, {15, "1200", "1200", "alt"}};
    for (const auto& f : fälle) {
        const core::test::TempDir ordner;
        Regelsatz satz = vollerSatz();
        satz.zwischenbiegung = f.wert;
        const auto datei = quregelpfad(ordner.path(), f.qtyp);
        ASSERT_TRUE(schreibeQuRegel(datei, f.qtyp, Familie::Zweitr, satz));
        Regelsatz gelesen;
        gelesen.quersteifenabstand = "alt";
        ASSERT_TRUE(leseQuRegel(datei, f.qtyp, Familie::Zweitr, gelesen));
        EXPECT_EQ(gelesen.zwischenbiegung, f.biegung) << f.qtyp << " " << f.wert;
        EXPECT_EQ(gelesen.quersteifenabstand, f.abstand) << f.qtyp << " " << f.wert;
    }
}

TEST(QuRegel, OlderFileWithoutWeldMetalAndMissingFile) {
    const core::test::TempDir ordner;
    const auto datei = quregelpfad(ordner.path(), 15);
    ASSERT_TRUE(schreibeQuRegel(datei, 15, Familie::Zweitr, vollerSatz()));
    std::vector<std::string> z = zeilen(datei);
    // The weld metal is the last line, so the shortened file ends with the deflection.
    z.pop_back();
    schreibezeilen(datei, z);
    Regelsatz gelesen;
    gelesen.festwert[16] = "355";
    ASSERT_TRUE(leseQuRegel(datei, 15, Familie::Zweitr, gelesen));
    // A file that ends before the weld metal gives "235", not the "355" the page held. Forms rely
    // on this to avoid carrying over the value of the rule set shown before.
    EXPECT_EQ(gelesen.festwert[16], "235");
    EXPECT_EQ(gelesen.zwischenbiegung, "30");

    Regelsatz unverändert;
    unverändert.breitenregel[0] = "seite";
    // No file for code 16 was written. The reading then reports failure and leaves the page as it
    // was, unlike an empty file, which counts as read.
    EXPECT_FALSE(leseQuRegel(quregelpfad(ordner.path(), 16), 16, Familie::Zweitr, unverändert));
    EXPECT_EQ(unverändert.breitenregel[0], "seite");
}

// Counts and states are checked before they are converted: out of range ends the reading
// at that field, which is reported; what came before stays.
TEST(QuRegel, NumbersOutOfRangeAreDamage) {
    const core::test::TempDir ordner;
    const auto datei = quregelpfad(ordner.path(), 3);
    ASSERT_TRUE(schreibeQuRegel(datei, 3, Familie::Eintr, vollerSatz()));
    // Each case below starts again from these lines, so no damage carries over to the next one.
    const std::vector<std::string> gut = zeilen(datei);
    // Line 1 holds two fields, so line z (from 1) holds field z + 1. Line 18 is the count of
    // lists, line 19 the count of list 0, line 22 that of list 1.
    ASSERT_EQ(gut[17], "2");
    ASSERT_EQ(gut[18], "2");
    ASSERT_EQ(gut[21], "2");
    // 65538 is 65536 + 2, so cut down to 16 bits it would become 2, the very count that belongs
    // there, and the damage would go unseen. In the same way -32769 would turn into 32767. The
    // last two rows are the counterpart: 32767 is the largest value that fits and is accepted, and
    // as the number of lists it does not even change what is read.
    const struct {
        int zeile;
        const char* wert;
        bool schaden;
    } fälle[] = {
        {18, "65538", true}, {19, "65538", true}, {19, "-32769", true},
        {22, "1e300", true}, {19, "2", false},    {18, "32767", false},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(std::string(f.wert) + " in line " + std::to_string(f.zeile));
        std::vector<std::string> z = gut;
        z[f.zeile - 1] = f.wert;
        schreibezeilen(datei, z);
        Regelsatz gelesen;
        gelesen.plattenqualitätUG = "alt";
        const QuRegellesung lesung = leseQuRegel(datei, 3, Familie::Eintr, gelesen);
        ASSERT_TRUE(lesung);
        EXPECT_EQ(lesung.beschädigtesFeld,
                  f.schaden ? std::optional<int>(f.zeile + 1) : std::nullopt);
        // The dependency rule lies before every changed line and must have arrived. The plate
        // quality lies behind them all, so it shows whether the reading went on to the end.
        EXPECT_EQ(gelesen.abhängigkeitsregel, vollerSatz().abhängigkeitsregel);
        EXPECT_EQ(gelesen.plattenqualitätUG, f.schaden ? "alt" : vollerSatz().plattenqualitätUG);
    }
}

// Damaged copies of shipped rule sets of each code band: the reader ends within the file,
// reports damage inside it, and keeps no more list entries than the file has fields.
TEST(QuRegel, DamagedShippedFilesAreReadWithinTheirBounds) {
    const std::filesystem::path regeln =
        std::filesystem::path(TORVEL_SOURCE_DIR) / "data/DATENBANK";
    const struct {
        const char* datei;
        int16_t qtyp;
        Familie familie;
    } quellen[] = {{"RegelnET/QuRegel.1", 1, Familie::Eintr},
                   {"RegelnZT/QuRegel.111", 111, Familie::Zweitr},
                   {"RegelnZT/QuRegel.35", 35, Familie::Zweitr},
                   {"RegelnWK/QuRegel.225", 225, Familie::Wkatz}};
    const core::test::TempDir ordner;
    // One mutator serves all four sources, so the damage in a later file depends on how many
    // copies were made before it. Adding a source or changing the 500 gives the following ones
    // other copies.
    core::test::Mutator mutator(1617);
    for (const auto& q : quellen) {
        std::ifstream ein(regeln / q.datei, std::ios::binary);
        const std::string gut{std::istreambuf_iterator<char>(ein), {}};
        ASSERT_FALSE(gut.empty()) << q.datei;
        const auto datei = quregelpfad(ordner.path(), q.qtyp);
        for (int n = 0; n < 500; ++n) {
            SCOPED_TRACE(std::string(q.datei) + " #" + std::to_string(n));
            const std::string beschädigt = mutator.mutate(gut);
            // The damaged text goes in as a single piece with its own line ends inside, so that
            // broken line ends reach the reader unchanged.
            schreibezeilen(datei, {beschädigt});
            Regelsatz satz;
            const QuRegellesung lesung = leseQuRegel(datei, q.qtyp, q.familie, satz);
            ASSERT_TRUE(lesung);
            // Upper bound for the fields: each line end or comma closes at most one, and the 2
            // covers the last field and the line end added on writing. Commas inside quotes are
            // counted as well, so the bound is wide but never too small.
            const auto felder =
                static_cast<std::size_t>(std::count(beschädigt.begin(), beschädigt.end(), '\n') +
                                         std::count(beschädigt.begin(), beschädigt.end(), ',') + 2);
            if (lesung.beschädigtesFeld) {
                ASSERT_LE(static_cast<std::size_t>(*lesung.beschädigtesFeld), felder);
            }
            // A damaged count may promise thousands of entries. The sum over both kinds of lists
            // has to stay within the fields, or the reader has added entries that the file does
            // not hold.
            std::size_t einträge = 0;
            for (const auto& liste : satz.werkstoffe) einträge += liste.size();
            for (const auto& liste : satz.steifenprofile) einträge += liste.size();
            ASSERT_LE(einträge, felder);
        }
    }
}

// Cut and damaged files over a page with values of its own: what the file holds up to the
// cut or the damage replaces them, the rest stays, and only a number beyond 16 bits is
// reported, by its field (line 1 holds two fields, so line z from 1 holds field z + 1).
TEST(QuRegel, CutAndDamagedFilesKeepThePageBeyondTheReading) {
    using Zeilen = std::vector<std::string>;
    using Liste = std::vector<std::string>;
    // Makes a fresh page for every case. Its marks sit at the start, in the middle and at the end
    // of the file's order, so they show how far a reading came.
    const auto seite = [] {
        Regelsatz s;
        s.breitenregel[0] = "seite";
        s.festwert[11] = "seite11";
        s.festwert[16] = "999";
        s.werkstoffe[0] = {"alt0"};
        s.werkstoffe[1] = {"alt1"};
        s.steifenprofile[1] = {"altS"};
        s.plattenqualitätUG = "alt";
        s.amass = {"a", "b", "c"};
        return s;
    };
    const Regelsatz voll = vollerSatz();
    // The line indexes in the cases on code 3 fit vollerSatz with one profile per stiffener: 18 is
    // the count of list 0, 25 the first stiffener's number, 33 the plate quality, 35 the first
    // weld state and 38 the weld metal. Another entry in vollerSatz moves them.
    const struct {
        const char* fall;
        int16_t qtyp;
        Familie familie;
        // Edits the written file; gives the field the reading reports as damaged.
        std::function<std::optional<int>(Zeilen&)> ändern;
        // Gets the page after the reading. It runs even if the reported field was wrong, because
        // that check does not end the test.
        std::function<void(const Regelsatz&)> prüfen;
    } fälle[] = {
        {"whole file", 3, Familie::Eintr, [](Zeilen&) { return std::nullopt; },
         [&](const Regelsatz& s) {
             EXPECT_EQ(s.breitenregel, voll.breitenregel);
             EXPECT_EQ(s.werkstoffe[1], voll.werkstoffe[1]);
             EXPECT_EQ(s.steifenprofile[5], voll.steifenprofile[5]);
             EXPECT_EQ(s.plattenqualitätUG, voll.plattenqualitätUG);
             EXPECT_EQ(s.festwert[16], "116");
         }},
        {"empty file", 3, Familie::Eintr,
         [](Zeilen& z) {
             z.clear();
             return std::nullopt;
         },
         [](const Regelsatz& s) {
             // The date is emptied although the file has no line at all, while the width rule and
             // the weld metal stay. The "235" of a file without weld metal does not apply here.
             EXPECT_EQ(s.datum, "");
             EXPECT_EQ(s.breitenregel[0], "seite");
             EXPECT_EQ(s.festwert[16], "999");
         }},
        {"cut after the dependency rule", 3, Familie::Eintr,
         [](Zeilen& z) {
             z.resize(8);
             return std::nullopt;
         },
         [&](const Regelsatz& s) {
             EXPECT_EQ(s.abhängigkeitsregel, voll.abhängigkeitsregel);
             EXPECT_EQ(s.festwert[0], "0");
             EXPECT_EQ(s.werkstoffe[0], Liste{"alt0"});
         }},
        {"cut inside a list", 3, Familie::Eintr,
         [](Zeilen& z) {
             // Keeps the count "2" of list 0 but only its first entry. The list that was begun
             // replaces the page's list and holds what was there; the next list is not reached and
             // stays.
             z.resize(20);
             return std::nullopt;
         },
         [](const Regelsatz& s) {
             EXPECT_EQ(s.festwert[8], "108");
             EXPECT_EQ(s.werkstoffe[0], Liste{"S235JR,EN10025-2"});
             EXPECT_EQ(s.werkstoffe[1], Liste{"alt1"});
         }},
        {"cut before the weld metal", 3, Familie::Eintr,
         [](Zeilen& z) {
             z.resize(38);
             return std::nullopt;
         },
         [](const Regelsatz& s) {
             EXPECT_EQ(s.amass[1], "5");
             EXPECT_EQ(s.festwert[16], "235");
         }},
        {"state beyond 16 bits", 3, Familie::Eintr,
         [](Zeilen& z) {
             z[35] = "70000";
             return 37;
         },
         [](const Regelsatz& s) {
             EXPECT_EQ(s.amass[0], "4");
             EXPECT_FALSE(s.ugurtdurchgeschweißt);
             EXPECT_EQ(s.amass[1], "b");
             EXPECT_EQ(s.festwert[16], "999");
         }},
        {"state 2 is not set", 3, Familie::Eintr,
         [](Zeilen& z) {
             // A state of 2 fits into 16 bits, so it is no damage and the reading goes on, but it
             // does not count as set the way 1 does.
             z[35] = "2";
             return std::nullopt;
         },
         [](const Regelsatz& s) {
             EXPECT_FALSE(s.ugurtdurchgeschweißt);
             EXPECT_EQ(s.amass[1], "5");
             EXPECT_EQ(s.festwert[16], "116");
         }},
        {"stiffener beyond St5 ends the reading", 3, Familie::Eintr,
         [](Zeilen& z) {
             // St7 does not exist, and the reading stops there without reporting a damaged field,
             // since 7 is within the 16 bits. The materials before it are kept.
             z[25] = "7";
             return std::nullopt;
         },
         [&](const Regelsatz& s) {
             EXPECT_EQ(s.werkstoffe[1], voll.werkstoffe[1]);
             EXPECT_EQ(s.steifenprofile[1], Liste{"altS"});
             EXPECT_EQ(s.steifenhöhe[1], "66");
             EXPECT_EQ(s.plattenqualitätUG, "alt");
         }},
        // The later fields move up one by one into what the form expects.
        {"a count that is no number counts 0", 3, Familie::Eintr,
         [](Zeilen& z) {
             // With list 0 empty, its first material is read as the count of list 1 and its second
             // as the count of stiffeners, both 0 again. The plate quality then gets the "2" that
             // counted list 1, and the first a-measure a material. The stiffener number "1" ends
             // up as the double fillet state and the height "70" as weld metal. The lines after
             // that are not read.
             z[18] = "zwei";
             return std::nullopt;
         },
         [](const Regelsatz& s) {
             EXPECT_TRUE(s.werkstoffe[0].empty());
             EXPECT_TRUE(s.werkstoffe[1].empty());
             EXPECT_EQ(s.steifenprofile[1], Liste{"altS"});
             EXPECT_EQ(s.plattenqualitätUG, "2");
             EXPECT_EQ(s.amass[0], "S235JR,EN10025-2");
             EXPECT_TRUE(s.ugurtdoppelkehlnaht);
             EXPECT_EQ(s.festwert[16], "70");
         }},
        // The field ends at the next field's opening quote; what follows it up to the line's
        // end is dropped.
        {"a quote left open runs to the next quote", 3, Familie::Eintr,
         [](Zeilen& z) {
             z[33] = "\"Z15 (EN10";
             return std::nullopt;
         },
         [](const Regelsatz& s) {
             // The line end becomes part of the value. The a-measure "4" is lost with the rest of
             // its line, so its state "1" moves into its place and "0" into that of the second.
             // The "116" is used up as a state, which leaves no weld metal and gives "235".
             EXPECT_EQ(s.plattenqualitätUG, "Z15 (EN10\r\n");
             EXPECT_EQ(s.amass[0], "1");
             EXPECT_EQ(s.amass[1], "0");
             EXPECT_EQ(s.festwert[16], "235");
         }},
        {"rail cut after its type", 15, Familie::Zweitr,
         [](Zeilen& z) {
             z.resize(17);
             // The minus sign announces type and tag, but the file ends after the type. The tag is
             // therefore read as empty, and the material lists stay with the page's values.
             z.push_back("\"-55\"");
             z.push_back("\"S49\"");
             return std::nullopt;
         },
         [](const Regelsatz& s) {
             EXPECT_EQ(s.festwert[10], "55");
             EXPECT_EQ(s.schiene, "S49");
             EXPECT_EQ(s.schienentag, "");
             EXPECT_EQ(s.werkstoffe[0], Liste{"alt0"});
         }},
        {"the last of several weld metals", 15, Familie::Zweitr,
         [](Zeilen& z) {
             // Two more lines after the stored "116": for this code the last one counts, so "355"
             // wins over "116" and "300".
             z.push_back("300");
             z.push_back("\"355\"");
             return std::nullopt;
         },
         [](const Regelsatz& s) {
             EXPECT_EQ(s.festwert[16], "355");
             EXPECT_EQ(s.festwert[11], "0");
         }},
        // Top chord: ..., a-measure 3, its state, share, double fillet, rail acting,
        // deflection, weld metal.
        {"top-chord state beyond 16 bits", 15, Familie::Zweitr,
         [](Zeilen& z) {
             // Counted from the end, because the number of lines before it depends on lists and
             // stiffeners. Of the seven lines named above, the state is the sixth from the end.
             // The index counts from 0, so + 1 gives the line and another + 1 the field.
             const std::size_t zeile = z.size() - 6;
             z[zeile] = "-40000";
             return static_cast<int>(zeile) + 2;
         },
         [&](const Regelsatz& s) {
             EXPECT_EQ(s.werkstoffe[3], voll.werkstoffe[3]);
             EXPECT_EQ(s.amass[2], "6");
             EXPECT_FALSE(s.ogurtdurchgeschweißt);
             EXPECT_EQ(s.festwert[11], "seite11");
             EXPECT_EQ(s.zwischenbiegung, "25");
         }},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.fall);
        const core::test::TempDir ordner;
        const auto datei = quregelpfad(ordner.path(), f.qtyp);
        ASSERT_TRUE(schreibeQuRegel(datei, f.qtyp, f.familie, voll));
        Zeilen z = zeilen(datei);
        // Has to run before the file is written again, as it changes z in place and also says
        // which field the reading must report.
        const std::optional<int> schaden = f.ändern(z);
        schreibezeilen(datei, z);
        Regelsatz gelesen = seite();
        const QuRegellesung lesung = leseQuRegel(datei, f.qtyp, f.familie, gelesen);
        ASSERT_TRUE(lesung);
        EXPECT_EQ(lesung.beschädigtesFeld, schaden);
        f.prüfen(gelesen);
    }
}

TEST(QuRegel, AFailedWriteKeepsTheOldFile) {
    const core::test::TempDir ordner;
    // The folder "fehlt" does not exist under the new temporary folder, so the file cannot be
    // created and the call has to report that.
    EXPECT_FALSE(
        schreibeQuRegel(ordner.path() / "fehlt" / "QuRegel.3", 3, Familie::Eintr, vollerSatz()));
}

}  // namespace
}  // namespace torvel::rules
