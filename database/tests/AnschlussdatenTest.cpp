#include <gtest/gtest.h>

#include "core/tests/TempDir.h"
#include "database/anschluss/Anschlussdaten.h"
#include "database/tests/Dateien.h"
#include "database/tests/Mutationen.h"

namespace torvel::database {
namespace {

using test::bytesOf;
using test::writeBytes;

using test::zeilen;

TEST(AnschlussdatenTest, CodeAndCountsPackTheirDigitsAndReadBackByRounding) {
    struct Fall {
        Anschlusscode code;
        const char* text;
    } fälle[] = {{{2, 0, 0}, "2"},    {{2, 0, 1}, "2.01"}, {{3, 0, 0}, "3"},    {{1, 1, 0}, "1.1"},
                 {{1, 1, 1}, "1.11"}, {{2, 2, 1}, "2.21"}, {{2, 1, 1}, "2.11"}, {{1, 2, 0}, "1.2"}};
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(codetext(fall.code), fall.text);
        const Anschlusscode gelesen = codelesen(std::stof(fall.text));
        EXPECT_EQ(gelesen.variante, fall.code.variante);
        EXPECT_EQ(gelesen.richtung, fall.code.richtung);
        EXPECT_EQ(gelesen.gewinde, fall.code.gewinde);
    }
    struct Anzahl {
        int n, m;
        const char* text;
    } anzahlen[] = {
        {5, 0, "5"}, {5, 3, "5.03"}, {12, 10, "12.1"}, {15, 15, "15.15"}, {1, 1, "1.01"}};
    for (const Anzahl& a : anzahlen) {
        SCOPED_TRACE(a.text);
        EXPECT_EQ(anzahltext(a.n, a.m), a.text);
        int n = 0, m = 0;
        anzahllesen(std::stof(a.text), n, m);
        EXPECT_EQ(n, a.n);
        EXPECT_EQ(m, a.m);
    }
}

TEST(AnschlussdatenTest, DimensionCaptionsFollowKindColumnsAndVariant) {
    using K = std::vector<std::string>;
    EXPECT_EQ(maßköpfe(Anschlussart::seitlich, false, varianteA),
              (K{"BL", "HS", "M", "dh", "dw", "L2", "Lk", "Tc", "TI", "tw"}));
    EXPECT_EQ(maßköpfe(Anschlussart::seitlich, true, varianteB),
              (K{"BL", "BLm", "HS", "M", "dh", "dw", "L2", "Lk", "Tc", "TI", "dS", "tS", "tw"}));
    EXPECT_EQ(maßköpfe(Anschlussart::seitlich, false, varianteC),
              (K{"BL", "HS", "M", "dh", "dw", "L2", "Lk", "Tc", "LS", "dS", "tw"}));
    EXPECT_EQ(maßköpfe(Anschlussart::verbund, false, varianteB),
              (K{"BL", "M", "dh", "dw", "L2", "Lk", "Tc", "TI", "dS", "tS", "tw"}));
    EXPECT_EQ(maßköpfe(Anschlussart::verbund, false, varianteA).size(), 9u);
    EXPECT_EQ(maßspalte(maßköpfe(Anschlussart::verbund, false, varianteA), "Tc"), 6);
    EXPECT_EQ(maßspalte(maßköpfe(Anschlussart::seitlich, true, varianteA), "Tc"), 8);
    EXPECT_EQ(maßspalte(maßköpfe(Anschlussart::verbund, false, varianteA), "HS"), -1);
}

class AnschlussdateiTest : public ::testing::Test {
  protected:
    core::test::TempDir ordner;
};

TEST_F(AnschlussdateiTest, RecordsOfBothKindsAreWrittenLineByLineAndReadBack) {
    Anschlusssatz varb{"Meier, Anna",
                       "01.02.2026",
                       {1, 1, 0},
                       {"-40", "0", "40"},
                       {},
                       1,
                       {"300", "20", "22", "37", "30", "44", "10", "20", "40", "10", "4"}};
    ASSERT_TRUE(schreibeAnschluss(ordner.path() / "V1", varb));
    EXPECT_EQ(
        bytesOf(ordner.path() / "V1"),
        zeilen({"Meier?? Anna", "01.02.2026", "1.1", "3",  "-40", "0",  "40", " 1 ", " 11 ", "300",
                "20",           "22",         "37",  "30", "44",  "10", "20", "40",  "10",   "4"}));
    const Anschlusslesung l = leseAnschluss(ordner.path() / "V1");
    EXPECT_EQ(l.stand, Lesestand::vollständig);
    EXPECT_EQ(l.satz.bearbeiter, "Meier, Anna");
    EXPECT_EQ(l.satz.code.richtung, 1);
    EXPECT_EQ(l.satz.löcher, varb.löcher);
    EXPECT_EQ(l.satz.nureineSpalte, 1);
    EXPECT_EQ(l.satz.maße, varb.maße);

    // Direction X with a thread: no flag line.
    Anschlusssatz x = varb;
    x.code = {2, 2, 1};
    x.maße = {"300", "20", "22", "37", "30", "34", "0", "20", "4"};
    ASSERT_TRUE(schreibeAnschluss(ordner.path() / "X", x));
    EXPECT_EQ(bytesOf(ordner.path() / "X"),
              zeilen({"Meier?? Anna", "01.02.2026", "2.21", "3", "-40", "0", "40", " 9 ", "300",
                      "20", "22", "37", "30", "34", "0", "20", "4"}));

    // Two columns: the second column follows the first.
    Anschlusssatz seitl{
        "Werk",
        "02.02.2026",
        {1, 0, 0},
        {"-60", "0", "60"},
        {"-30", "30"},
        0,
        {"400", "200", "250", "20", "22", "37", "30", "38", "10", "20", "40", "10", "4"}};
    ASSERT_TRUE(schreibeAnschluss(ordner.path() / "S2", seitl));
    const Anschlusslesung s = leseAnschluss(ordner.path() / "S2");
    EXPECT_EQ(s.stand, Lesestand::vollständig);
    EXPECT_EQ(s.n, 3);
    EXPECT_EQ(s.m, 2);
    EXPECT_EQ(s.satz.löcher2, seitl.löcher2);
    EXPECT_EQ(s.satz.maße.size(), 13u);
    EXPECT_NE(
        bytesOf(ordner.path() / "S2").find("\r\n3.02\r\n-60\r\n0\r\n60\r\n-30\r\n30\r\n 13 \r\n"),
        std::string::npos);
}

TEST_F(AnschlussdateiTest, ReaderKeepsWhatItReadBeforeTheFileEnds) {
    writeBytes(ordner.path() / "kurz", zeilen({"W", "D", "2", "4.02", "-90", "-30", "30"}));
    const Anschlusslesung l = leseAnschluss(ordner.path() / "kurz");
    EXPECT_EQ(l.stand, Lesestand::anzahl);
    EXPECT_EQ(l.n, 4);
    EXPECT_EQ(l.m, 2);
    EXPECT_EQ(l.satz.löcher, (std::vector<std::string>{"-90", "-30", "30"}));
    EXPECT_EQ(leseAnschluss(ordner.path() / "fehlt").stand, Lesestand::nichts);
    // Written under another locale: "." always, "," read as well.
    writeBytes(ordner.path() / "alt", zeilen({"W", "D", "2.01", "1", "12.5", " 1 ", "7"}));
    EXPECT_EQ(leseAnschluss(ordner.path() / "alt").satz.löcher, (std::vector<std::string>{"12.5"}));
}

TEST_F(AnschlussdateiTest, CodeAndCountBeyondSixteenBitsEndTheReading) {
    const struct {
        const char* code;
        const char* anzahl;
        Lesestand stand;
    } fälle[] = {{"65538", "1", Lesestand::kopf},   {"-65538", "1", Lesestand::kopf},
                 {"1e30", "1", Lesestand::kopf},    {"2", "65537", Lesestand::code},
                 {"2", "-1", Lesestand::code},      {"2", "1e30", Lesestand::code},
                 {"2", "1", Lesestand::vollständig}};
    for (const auto& fall : fälle) {
        writeBytes(ordner.path() / "A",
                   zeilen({"W", "D", fall.code, fall.anzahl, "5", " 1 ", "7"}));
        EXPECT_EQ(leseAnschluss(ordner.path() / "A").stand, fall.stand)
            << fall.code << " " << fall.anzahl;
    }
}

// Every shipped connection reads whole; a damaged copy reads as far as it fits, with the
// holes its counts announce.
TEST_F(AnschlussdateiTest, DamagedCopiesOfTheShippedRecordsReadAsFarAsTheyFit) {
    for (const char* name : {"Seitl M20 A", "Seitl M20 C", "Seitl M24 2 Spalten B",
                             "Varb M16 X Gewinde", "Varb M20 Y"}) {
        const std::filesystem::path quelle = test::datenbankdatei(std::string("Anschluss/") + name);
        ASSERT_EQ(leseAnschluss(quelle).stand, Lesestand::vollständig) << name;
        test::mutationen(quelle, ordner.path() / "A", 600, [&](const std::string&) {
            const Anschlusslesung l = leseAnschluss(ordner.path() / "A");
            if (l.stand >= Lesestand::löcher) {
                EXPECT_EQ(l.satz.löcher.size(), static_cast<std::size_t>(l.n));
            }
            if (l.stand >= Lesestand::löcher2) {
                EXPECT_EQ(l.satz.löcher2.size(), static_cast<std::size_t>(l.m));
            }
        });
    }
}

// The shipped "Seitl M20 A" whose date is a quoted text with a comma and a line break: the
// reader takes the date whole, and the writer writes it so that it reads back whole, the
// record unchanged. The form a writer made of it that lost the quotes ("16.12.2026," and
// "10:15" on lines of their own: an empty code line) is refused as damaged.
TEST_F(AnschlussdateiTest, DateWithCommaAndLineBreakReadsBackWhole) {
    const std::string geliefert = bytesOf(test::datenbankdatei("Anschluss/Seitl M20 A"));
    const std::size_t datum = geliefert.find("\r\n") + 2;
    const std::size_t rest = geliefert.find("\r\n", datum);
    const std::string kopf = geliefert.substr(0, datum);
    const std::string rumpf = geliefert.substr(rest);
    writeBytes(ordner.path() / "Seitl M20 A", kopf + "\"16.12.2026,\r\n10:15\"" + rumpf);
    const Anschlusslesung l = leseAnschluss(ordner.path() / "Seitl M20 A");
    ASSERT_EQ(l.stand, Lesestand::vollständig);
    EXPECT_EQ(l.satz.datum, "16.12.2026,\r\n10:15");
    EXPECT_EQ(l.satz.code.variante, varianteA);
    EXPECT_EQ(l.satz.löcher, (std::vector<std::string>{"-105", "-35", "35", "105"}));
    EXPECT_EQ(l.satz.maße.size(), 10u);

    ASSERT_TRUE(schreibeAnschluss(ordner.path() / "zurück", l.satz));
    EXPECT_EQ(bytesOf(ordner.path() / "zurück"), bytesOf(ordner.path() / "Seitl M20 A"));
    const Anschlusslesung wieder = leseAnschluss(ordner.path() / "zurück");
    EXPECT_EQ(wieder.stand, Lesestand::vollständig);
    EXPECT_EQ(wieder.satz.datum, l.satz.datum);
    EXPECT_EQ(wieder.satz.löcher, l.satz.löcher);
    EXPECT_EQ(wieder.satz.maße, l.satz.maße);

    writeBytes(ordner.path() / "verschoben", kopf + "16.12.2026,\r\n10:15" + rumpf);
    EXPECT_EQ(leseAnschluss(ordner.path() / "verschoben").stand, Lesestand::kopf);
    EXPECT_FALSE(anschlussrichtung(ordner.path() / "verschoben"));
    EXPECT_EQ(anschlussnamen(ordner.path(), Anschlussart::seitlich),
              (std::vector<std::string>{"Seitl M20 A", "zurück"}));
    // Digits no editor writes are damage as well.
    for (const char* code : {"0", "5", "2.3", "2.02", "-1"}) {
        writeBytes(ordner.path() / "verschoben",
                   kopf + "D" + "\r\n" + code + "\r\n1\r\n5\r\n 1 \r\n7\r\n");
        EXPECT_EQ(leseAnschluss(ordner.path() / "verschoben").stand, Lesestand::kopf) << code;
    }
}

TEST_F(AnschlussdateiTest, ListHoldsTheRecordsOfOneKindAndSkipsUnreadableFiles) {
    writeBytes(ordner.path() / "Seitl B", zeilen({"W", "D", "1.01", "1", "0", " 1 ", "5"}));
    writeBytes(ordner.path() / "Seitl A", zeilen({"W", "D", "2"}));
    writeBytes(ordner.path() / "Varb Y", zeilen({"W", "D", "2.1"}));
    writeBytes(ordner.path() / "Varb X", zeilen({"W", "D", "1.21"}));
    writeBytes(ordner.path() / "kaputt", zeilen({"W", "D", "kein Code"}));
    writeBytes(ordner.path() / "leer", "");
    EXPECT_EQ(anschlussnamen(ordner.path(), Anschlussart::seitlich),
              (std::vector<std::string>{"Seitl A", "Seitl B"}));
    EXPECT_EQ(anschlussnamen(ordner.path(), Anschlussart::verbund),
              (std::vector<std::string>{"Varb X", "Varb Y"}));
    EXPECT_TRUE(anschlussnamen(ordner.path() / "fehlt", Anschlussart::verbund).empty());
}

}  // namespace
}  // namespace torvel::database
