#include <gtest/gtest.h>

#include <fstream>

#include "core/Basisdatensatz.h"
#include "core/tests/TempDir.h"

namespace torvel::core {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using Texte = std::vector<std::string>;

void schreiben(const fs::path& datei, const std::string& bytes) {
    std::ofstream(datei, std::ios::binary) << bytes;
}

TEST(Basisdatensatz, LinesAndHeadFieldsOfGoodCutAndDamagedFiles) {
    struct Fall {
        const char* name;
        int typflags;
        std::string text;
        Texte kopf, zeilen;
    };
    const Fall fälle[] = {
        {"one item a line",
         2,
         "Meier?? Hans\r\n17.12.2026\r\n#TRUE#\r\n#FALSE#\r\n200\r\n22500\r\n",
         {"Meier?? Hans", "17.12.2026", "#TRUE#", "#FALSE#", "200"},
         {"Meier?? Hans", "17.12.2026", "#TRUE#", "#FALSE#", "200", "22500"}},
        {"head on one line",
         3,
         "\"Meier\",\"01.02.2024\",-1,0,0,50,1\r\n",
         {"Meier", "01.02.2024", "-1", "0", "0", "50"},
         {"\"Meier\",\"01.02.2024\",-1,0,0,50,1"}},
        {"comma inside a line",
         2,
         "Meier, Hans\r\n1.1.2026\r\n",
         {"Meier", "Hans", "1.1.2026"},
         {"Meier, Hans", "1.1.2026"}},
        {"quoted text over two lines",
         2,
         "\"Meier\r\nHans\"\r\nd\r\n",
         {"Meier\r\nHans", "d"},
         {"\"Meier", "Hans\"", "d"}},
        {"open quote runs to the end", 2, "\"Meier\r\nd\r\n", {"Meier\r\nd\r\n"}, {"\"Meier", "d"}},
        {"empty file", 2, "", {}, {}},
        {"no last line end", 2, "a\r\nb", {"a", "b"}, {"a", "b"}},
        {"blanks and empty lines", 2, "  x  \r\n\r\n", {"x", ""}, {"  x  ", ""}},
        {"mark, LF and CR line ends",
         2,
         "\xEF\xBB\xBF"
         "a\nb\rc\r\n",
         {"a", "b", "c"},
         {"a", "b", "c"}},
        {"legacy bytes", 2, "M\xFCller\r\n", {"M\xC3\xBCller"}, {"M\xC3\xBCller"}},
    };
    TempDir dir;
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        schreiben(dir / "Basisdaten", f.text);
        const auto s = basisdatensatzlesen(dir / "Basisdaten", f.typflags);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->kopf, f.kopf);
        EXPECT_EQ(s->zeilen, f.zeilen);
    }
    EXPECT_FALSE(basisdatensatzlesen(dir / "fehlt", 2));
    fs::create_directories(dir / "Ordner");
    EXPECT_FALSE(basisdatensatzlesen(dir / "Ordner", 2));
}

// In the files the programs write, the head fields are the first lines.
TEST(Basisdatensatz, HeadOfEverySampleIsItsFirstLines) {
    const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";
    for (const char* familie : {"EPROJEKTE", "ZPROJEKTE"}) {
        const int typflags = familie[0] == 'E' ? 3 : 2;
        for (const auto& projekt : fs::directory_iterator(daten / familie)) {
            if (!projekt.is_directory()) continue;
            SCOPED_TRACE(projekt.path().string());
            const auto s = basisdatensatzlesen(projekt.path() / "Basisdaten", typflags);
            ASSERT_TRUE(s);
            ASSERT_EQ(s->kopf.size(), Basisdatensatz::flagbeginn + typflags + 1);
            ASSERT_GT(s->zeilen.size(), s->kopf.size());
            EXPECT_EQ(s->kopf, Texte(s->zeilen.begin(), s->zeilen.begin() + s->kopf.size()));
            EXPECT_EQ(s->kopf[Basisdatensatz::flagbeginn].front(), '#');
        }
    }
}

TEST(Basisdatensatz, TheTwoTextsOfZusatzdaten) {
    struct Fall {
        std::string text;
        Texte felder;
    };
    const Fall fälle[] = {
        {"\"A-1, Halle 2\"\r\n\"Z-2\"\r\n", {"A-1, Halle 2", "Z-2"}},
        {"\"A-1\",\"Z-2\",\"mehr\"\r\n", {"A-1", "Z-2"}},
        {"\"A-1\"\r\n", {"A-1"}},
        {"", {}},
        {"\"A-1\r\nZ-2", {"A-1\r\nZ-2"}},
        {"\"\"\r\n\"\"\r\n", {"", ""}},
    };
    TempDir dir;
    for (const Fall& f : fälle) {
        schreiben(dir / "Zusatzdaten", f.text);
        EXPECT_EQ(zusatzdatensatzlesen(dir / "Zusatzdaten"), f.felder) << f.text;
    }
    EXPECT_FALSE(zusatzdatensatzlesen(dir / "fehlt"));
}

}  // namespace
}  // namespace torvel::core
