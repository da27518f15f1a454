#include <gtest/gtest.h>

#include <fstream>

#include "core/tests/TempDir.h"
#include "sectionengine/Querschnittsausgabe.h"
#include "sectionengine/tests/Ausgabevarianten.h"

namespace torvel::section {
namespace {

namespace fs = std::filesystem;

std::string getrimmt(const std::string& z) {
    const auto anfang = z.find_first_not_of(' ');
    return anfang == std::string::npos ? std::string() : z.substr(anfang);
}

// Every item as stored whatever it holds, and whether the head up to the stiffener numbers is
// whole.
TEST(Querschnittsausgabe, CutAndDamagedResultsAsStored) {
    const core::test::TempDir tmp;
    const fs::path datei = tmp.path() / "Übergabe1.dat";
    const auto ganz = test::gespeicherteAusgabe();
    ASSERT_EQ(ganz.size(), 18u + 4 * 7);
    for (const test::Ausgabevariante& v : test::ausgabevarianten(ganz)) {
        SCOPED_TRACE(v.name());
        std::ofstream(datei, std::ios::binary) << core::test::zeilentext(v.zeilen);
        const auto a = querschnittsausgabelesen(datei);
        ASSERT_TRUE(a);
        std::vector<std::string> posten;
        for (const std::string& z : v.zeilen) posten.push_back(getrimmt(z));
        EXPECT_EQ(a->posten, posten);
        EXPECT_FALSE(a->fehlerform());
        EXPECT_EQ(a->kopfganz(), v.zeilen.size() >= 18);
    }
}

TEST(Querschnittsausgabe, ErrorFormAndMissingFile) {
    const core::test::TempDir tmp;
    EXPECT_FALSE(querschnittsausgabelesen(tmp.path() / "fehlt"));
    const fs::path datei = tmp.path() / "Übergabe1.dat";
    std::ofstream(datei, std::ios::binary) << std::string(ausgabelayout::fehlerzeile) << "\r\n";
    const auto a = querschnittsausgabelesen(datei);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->fehlerform());
    EXPECT_EQ(a->posten, std::vector<std::string>{"Fehler Beim Lesen/Schreiben von   Inputfile"});
    EXPECT_FALSE(a->kopfganz());
    std::ofstream(datei, std::ios::binary) << "";
    EXPECT_FALSE(querschnittsausgabelesen(datei)->fehlerform());
}

// The lines as stored for the readers that take a value a line: split at each line feed only,
// so a comma, a quote or a lone carriage return stays inside its line.
TEST(Querschnittsausgabe, LinesAsStored) {
    const core::test::TempDir tmp;
    EXPECT_FALSE(querschnittsausgabezeilen(tmp.path() / "fehlt"));
    const fs::path datei = tmp.path() / "Übergabe1.dat";
    using Z = std::vector<std::string>;
    const struct {
        const char* inhalt;
        Z zeilen;
    } fälle[] = {
        {"  0.1E+03\r\n -0.2E+01\r\n", Z{"  0.1E+03\r", " -0.2E+01\r"}},
        {"1,5\r\n\"2\r\n3", Z{"1,5\r", "\"2\r", "3"}},
        {"1\r2\n\n", Z{"1\r2", ""}},
        {"", Z{}},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.inhalt);
        std::ofstream(datei, std::ios::binary | std::ios::trunc) << f.inhalt;
        EXPECT_EQ(querschnittsausgabezeilen(datei), f.zeilen);
    }
}

}  // namespace
}  // namespace torvel::section
