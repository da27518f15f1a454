#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/tests/FileModes.h"
#include "core/tests/TempDir.h"
#include "project/files/Katzwege.h"

using namespace torvel::project;
namespace fs = std::filesystem;

namespace {

std::string inhalt(const fs::path& datei) {
    std::ifstream f(datei, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

TEST(Katzwege, ExampleFileByteExactAndBack) {
    torvel::core::test::TempDir tmp;
    const fs::path datei = tmp.path() / "katzwege";
    Katzwege w;
    w.bearbeiter = "Meier, K.";
    w.datum = "17.12.2026";
    w.einheit = 0;
    w.überlagert = true;
    w.kombinationen[0] = {{{" 2500", "3000"}, {"9000", "12 000"}, {"2500", "2500"}, {"20", "5,5"}}};
    ASSERT_TRUE(schreibeKatzwege(datei, w));
    EXPECT_EQ(inhalt(datei),
              "Meier?? K.\r\n17.12.2026\r\n 0 \r\n 1 \r\n 2 \r\n2500\r\n3000\r\n9000\r\n12000\r\n"
              "2500\r\n2500\r\n20\r\n5.5\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");

    const auto gelesen = leseKatzwege(datei);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->bearbeiter, "Meier, K.");
    EXPECT_EQ(gelesen->einheit, 0);
    EXPECT_TRUE(gelesen->überlagert);
    EXPECT_EQ(gelesen->kombinationen[0][1], (std::vector<std::string>{"9000", "12000"}));
    EXPECT_EQ(gelesen->kombinationen[0][3], (std::vector<std::string>{"20", "5.5"}));
    for (int k = 1; k < 6; ++k) EXPECT_TRUE(gelesen->kombinationen[k][0].empty());

    // No motions: ten lines.
    ASSERT_TRUE(schreibeKatzwege(datei, Katzwege{}));
    const std::string leer = inhalt(datei);
    EXPECT_EQ(std::count(leer.begin(), leer.end(), '\n'), 10);

    EXPECT_FALSE(leseKatzwege(tmp.path() / "fehlt"));
}

TEST(Katzwege, DamagedFileKeepsWhatWasRead) {
    torvel::core::test::TempDir tmp;
    const fs::path datei = tmp.path() / "katzwege";
    {
        std::ofstream f(datei, std::ios::binary);
        f << "A\r\nd\r\n 1 \r\n 0 \r\n 1 \r\n100\r\n200\r\n300\r\n50\r\n x \r\n";
    }
    const auto w = leseKatzwege(datei);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->einheit, 1);
    EXPECT_EQ(w->kombinationen[0][3], std::vector<std::string>{"50"});
    // Combinations after the damage are empty, never left from an earlier load.
    for (int k = 1; k < 6; ++k) EXPECT_TRUE(w->kombinationen[k][0].empty());
}

TEST(Katzwege, ReadOnlyFolderKeepsTheOldFile) {
    if (torvel::core::test::writesPastFileModes())
        GTEST_SKIP() << torvel::core::test::pastFileModes;
    torvel::core::test::TempDir tmp;
    const fs::path ordner = tmp.path() / "p";
    fs::create_directories(ordner);
    const fs::path datei = ordner / "katzwege";
    Katzwege w;
    w.bearbeiter = "alt";
    ASSERT_TRUE(schreibeKatzwege(datei, w));
    const std::string alt = inhalt(datei);
    w.bearbeiter = "neu";
    fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec);
    const bool geschrieben = schreibeKatzwege(datei, w);
    fs::permissions(ordner, fs::perms::owner_all);
    EXPECT_FALSE(geschrieben);
    EXPECT_EQ(inhalt(datei), alt);
}

TEST(Katzwege, TravelLimitsWorkedByHand) {
    // Span 20000, buffers 100 and 200; lengths 3000, 2500, 2000; reference points 1500,
    // 1200, 1000 from the P1 end of each trolley.
    const std::array<float, 3> laenge{3000, 2500, 2000}, bezug{1500, 1200, 1000};
    struct Fall {
        int n;
        std::array<Katzgrenze, 3> soll;
    };
    const Fall fälle[] = {
        {1, {{{1600, 20000 - 3000 + 1500 - 200}}}},
        {2, {{{1600, 20000 - 5500 + 1500 - 200}, {100 + 3000 + 1200, 20000 - 2500 + 1200 - 200}}}},
        {3,
         {{{1600, 20000 - 7500 + 1500 - 200},
           {4300, 20000 - 4500 + 1200 - 200},
           {100 + 5500 + 1000, 20000 - 2000 + 1000 - 200}}}},
    };
    for (const auto& f : fälle) {
        const auto g = katzgrenzen(20000, 100, 200, f.n, laenge, bezug);
        for (int t = 0; t < f.n; ++t) {
            EXPECT_FLOAT_EQ(g[t].unten, f.soll[t].unten) << f.n << " " << t;
            EXPECT_FLOAT_EQ(g[t].oben, f.soll[t].oben) << f.n << " " << t;
        }
    }
    const auto g = katzgrenzen(20000, 100, 200, 3, laenge, bezug);
    EXPECT_FLOAT_EQ(kombinationsgrenzen(g, 1).unten, 4300);
    EXPECT_FLOAT_EQ(kombinationsgrenzen(g, 3).unten, (1600 + 4300) / 2.0f);
    EXPECT_FLOAT_EQ(kombinationsgrenzen(g, 4).oben, (16500 + 18800) / 2.0f);
    EXPECT_FLOAT_EQ(kombinationsgrenzen(g, 5).unten, (1600 + 6600) / 2.0f);
}
