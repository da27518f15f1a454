#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "core/Krandatensatz.h"
#include "core/SeqText.h"
#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"

namespace torvel::core {
namespace {

namespace fs = std::filesystem;

const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";

// Every shipped sample, item counts and names read off the file by hand: the single-girder
// files have 2 + 3 head items, the double-girder ones 2 + 4; all have 3 trolley slots of 3
// items, 3 guide flags and 4 tail items after the end carriage.
TEST(Krandatensatz, ReadsEverySampleBlockByBlock) {
    struct Fall {
        const char* projekt;
        const Krandatenblöcke& blöcke;
        const char* radstand;
        const char* katze1;
        const char* katze2;
        std::size_t einzeln, strecken;
        const char* erstemasse;
        const char* kopfträger;
        const char* puffer;
    };
    const Fall fälle[] = {
        {"EPROJEKTE/sample", einträgerblöcke, "2500", "EK 10t Schwinge", "EK 5t", 1, 1, "Kabine",
         "KT 300x200 S355", "500.400"},
        {"EPROJEKTE/Hängekran", einträgerblöcke, "1800", "EK 5t", "0", 1, 1, "Schaltkasten",
         "HK HEB 240", "200.200"},
        {"EPROJEKTE/Hängekran Kragarm", einträgerblöcke, "2500", "EK 5t", "0", 1, 1, "Schaltkasten",
         "HK Kasten 300x250", "200.200"},
        {"EPROJEKTE/Winkelkatzkran", einträgerblöcke, "3000", "WK 5t", "0", 1, 1, "Schaltschrank",
         "KT 400x250 C", "300.300"},
        {"ZPROJEKTE/Zweiträger", zweiträgerblöcke, "4000", "ZK 20t", "0", 0, 0, "", "ZKT2 450x300",
         "300.250"},
        {"ZPROJEKTE/Zweiträger Rollen", zweiträgerblöcke, "4000", "ZK 20t", "0", 0, 0, "",
         "ZKT2 450x300", "300.250"},
        {"ZPROJEKTE/Zweizeller", zweiträgerblöcke, "4000", "ZK 20t", "0", 0, 0, "", "ZKT2 450x300",
         "300.250"},
        {"ZPROJEKTE/HängeZ", zweiträgerblöcke, "5000", "HK 5t", "0", 0, 0, "", "HK Kasten 300x250",
         "150.150"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.projekt);
        const auto s = krandatensatzlesen(daten / f.projekt / "Krandaten", f.blöcke);
        ASSERT_TRUE(s);
        ASSERT_EQ(s->kopf.size(), std::size_t(2 + f.blöcke.werte));
        EXPECT_EQ(s->kopf[2], f.radstand);
        ASSERT_EQ(s->katzen.size(), 9u);
        EXPECT_EQ(s->katzen[0], f.katze1);
        EXPECT_EQ(s->katzen[1], "#TRUE#");
        EXPECT_EQ(s->katzen[3], f.katze2);
        EXPECT_EQ(s->katzen[6], "0");
        ASSERT_TRUE(s->einzelmassen && s->streckenmassen);
        ASSERT_EQ(s->einzelmassen->size(), f.einzeln);
        ASSERT_EQ(s->streckenmassen->size(), f.strecken);
        if (f.einzeln > 0) {
            EXPECT_EQ(s->einzelmassen->front().text, f.erstemasse);
            EXPECT_EQ(s->einzelmassen->front().werte.size(), 4u);
            EXPECT_EQ(s->streckenmassen->front().werte.size(), 5u);
        }
        EXPECT_EQ(s->kopfträger, f.kopfträger);
        ASSERT_EQ(s->schluss.size(), 7u);
        // The buffer stops follow the guide flags, after one number in the single-girder file.
        EXPECT_EQ(s->schluss[3 + f.blöcke.zahlenvortext], f.puffer);
    }
}

// A file cut or damaged at each block: what lies before the break is kept, nothing after it.
TEST(Krandatensatz, ShortOrDamagedFileKeepsWhatLiesBeforeTheBreak) {
    const std::string kopf = "A\r\n1.1.2026\r\n2500\r\n90\r\n20\r\n";
    const std::string katzen =
        "\"K1\"\r\n#TRUE#\r\n#FALSE#\r\n\"0\"\r\n#TRUE#\r\n#FALSE#\r\n"
        "\"0\"\r\n#TRUE#\r\n#FALSE#\r\n";
    const std::string einzeln = " 1 \r\n\"Kabine\"\r\n800\r\n0\r\n3000\r\n0\r\n";
    const std::string strecken = " 0 \r\n";
    struct Fall {
        const char* was;
        std::string bytes;
        std::size_t kopf, katzen;
        bool einzeln, strecken;
        const char* kopfträger;  // nullptr: not read
        std::size_t schluss;
        // The rows kept of a table cut short: name and how many numbers follow it.
        std::vector<std::pair<std::string, std::size_t>> angefangen = {};
    };
    const Fall fälle[] = {
        {"empty", "", 0, 0, false, false, nullptr, 0},
        {"in the head", "A\r\n1.1.2026\r\n2500\r\n", 3, 0, false, false, nullptr, 0},
        {"after a trolley name", kopf + "\"K1\"\r\n", 5, 1, false, false, nullptr, 0},
        {"negative count", kopf + katzen + "-1\r\n", 5, 9, false, false, nullptr, 0},
        {"count no number", kopf + katzen + "x\r\n", 5, 9, false, false, nullptr, 0},
        {"count beyond 16 bits", kopf + katzen + "40000\r\n", 5, 9, false, false, nullptr, 0},
        {"rows fewer than the count",
         kopf + katzen + " 2 \r\n\"Kabine\"\r\n800\r\n0\r\n3000\r\n0\r\n",
         5,
         9,
         false,
         false,
         nullptr,
         0,
         {{"Kabine", 4}}},
        {"inside the first row",
         kopf + katzen + " 3 \r\n\"Kabine\"\r\n800\r\n",
         5,
         9,
         false,
         false,
         nullptr,
         0,
         {{"Kabine", 1}}},
        {"second table cut",
         kopf + katzen + einzeln + " 1 \r\n\"Steg\"\r\n60\r\n",
         5,
         9,
         true,
         false,
         nullptr,
         0,
         {{"Steg", 1}}},
        {"second table before its rows", kopf + katzen + einzeln + " 1 \r\n", 5, 9, true, false,
         nullptr, 0},
        {"no end carriage", kopf + katzen + einzeln + strecken, 5, 9, true, true, nullptr, 0},
        {"tail cut", kopf + katzen + einzeln + strecken + "\"KT\"\r\n#TRUE#\r\n", 5, 9, true, true,
         "KT", 1},
    };
    test::TempDir dir;
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        std::ofstream(dir / "Krandaten", std::ios::binary) << f.bytes;
        const auto s = krandatensatzlesen(dir / "Krandaten", einträgerblöcke);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->kopf.size(), f.kopf);
        EXPECT_EQ(s->katzen.size(), f.katzen);
        EXPECT_EQ(s->einzelmassen.has_value(), f.einzeln);
        EXPECT_EQ(s->streckenmassen.has_value(), f.strecken);
        EXPECT_EQ(s->kopfträger.has_value(), f.kopfträger != nullptr);
        if (f.kopfträger) {
            EXPECT_EQ(*s->kopfträger, f.kopfträger);
        }
        EXPECT_EQ(s->schluss.size(), f.schluss);
        std::vector<std::pair<std::string, std::size_t>> angefangen;
        for (const Massenzeile& z : s->angefangen) angefangen.emplace_back(z.text, z.werte.size());
        EXPECT_EQ(angefangen, f.angefangen);
    }
    EXPECT_FALSE(krandatensatzlesen(dir / "fehlt", einträgerblöcke));
    EXPECT_FALSE(krandatensatzlesen(dir.path(), einträgerblöcke));
}

// A reader with a rule of its own for the counts reads the rows it gives; whatever the rule
// gives none for ends the blocks there, as a count no stored one is does by default.
TEST(Krandatensatz, CountRuleGivesTheRowsOfEachTable) {
    const std::string kopf = "A\r\n1.1.2026\r\n2500\r\n90\r\n20\r\n";
    const std::string katzen =
        "\"K1\"\r\n#TRUE#\r\n#FALSE#\r\n\"0\"\r\n#TRUE#\r\n#FALSE#\r\n"
        "\"0\"\r\n#TRUE#\r\n#FALSE#\r\n";
    const std::string zeilen =
        "\"Kabine\"\r\n800\r\n0\r\n3000\r\n0\r\n"
        "\"Kran\"\r\n50\r\n1\r\n2\r\n3\r\n";
    // The whole part of a count; none for one that is no number.
    const Massenanzahl ganzteil = [](std::string_view t) -> std::optional<int> {
        if (t.empty() || t.find_first_not_of(" -0123456789.") != std::string_view::npos)
            return std::nullopt;
        return std::max(0, static_cast<int>(std::stod(std::string(t))));
    };
    struct Fall {
        const char* anzahl;
        Massenanzahl regel;
        std::optional<std::size_t> einzeln;  // rows of the point table read
        const char* streckenanzahl;          // nullptr: not read
    };
    const Fall fälle[] = {
        // Stored rounded: two rows, then the second table's count.
        {"1.7", gespeicherteanzahl, 2, "0"},
        // The whole part: one row, and the second row's name stands as the next count.
        {"1.7", ganzteil, 1, "Kran"},
        {"-1", gespeicherteanzahl, std::nullopt, nullptr},
        {"-1", ganzteil, 0, "Kabine"},
        {"x", ganzteil, std::nullopt, nullptr},
    };
    test::TempDir dir;
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.anzahl);
        std::ofstream(dir / "Krandaten", std::ios::binary)
            << kopf + katzen + f.anzahl + "\r\n" + zeilen + " 0 \r\n\"KT\"\r\n";
        const auto s = krandatensatzlesen(dir / "Krandaten", einträgerblöcke, f.regel);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->einzelanzahl, f.anzahl);
        EXPECT_EQ(s->einzelmassen ? std::optional(s->einzelmassen->size()) : std::nullopt,
                  f.einzeln);
        EXPECT_EQ(s->streckenanzahl.has_value(), f.streckenanzahl != nullptr);
        if (f.streckenanzahl) {
            EXPECT_EQ(*s->streckenanzahl, f.streckenanzahl);
        }
    }
}

// Whatever ends the reading, the file's items stay in their order: the counts as stored, the
// rows read and the items the blocks did not take.
TEST(Krandatensatz, KeepsEveryItemInItsOrder) {
    const std::vector<std::string> vorne = {"A",       "1.1.2026", "2500",    "90",     "20",
                                            "K1",      "#TRUE#",   "#FALSE#", "0",      "#TRUE#",
                                            "#FALSE#", "0",        "#TRUE#",  "#FALSE#"};
    const std::vector<std::string> einzeln = {"2",    "Kabine", "800", "0", "3000", "0",
                                              "Kran", "50",     "1",   "2", "3"};
    const std::vector<std::string> strecken = {"1", "Steg", "60", "0", "0", "16000", "0"};
    const std::vector<std::string> schluss = {"KT",      "#TRUE#", "#FALSE#", "#FALSE#", "",
                                              "500.400", "15",     "0",       "0",       "7"};
    struct Fall {
        const char* was;
        std::vector<std::string> felder;
        const char* einzelanzahl;  // nullptr: not read
        const char* streckenanzahl;
        std::size_t einzeln;  // rows of the point table, -1 none
        std::size_t danach;
    };
    const auto verbunden = [](std::initializer_list<std::vector<std::string>> teile) {
        std::vector<std::string> v;
        for (const auto& t : teile) v.insert(v.end(), t.begin(), t.end());
        return v;
    };
    std::vector<std::string> ganz = verbunden({vorne, einzeln, strecken, schluss});
    std::vector<std::string> kurz = ganz;
    kurz.resize(vorne.size() + 8);
    std::vector<std::string> keinezahl = ganz;
    keinezahl[vorne.size()] = "x";
    std::vector<std::string> gerundet = ganz;
    gerundet[vorne.size()] = "1.5";
    std::vector<std::string> negativ = ganz;
    negativ[vorne.size() + einzeln.size()] = "-1";
    const std::size_t keine = std::size_t(-1);
    const Fall fälle[] = {
        {"whole, one item beyond the tail", ganz, "2", "1", 2, 1},
        {"cut inside the second row", kurz, "2", nullptr, keine, 0},
        {"count no number", keinezahl, "x", nullptr, keine, ganz.size() - vorne.size() - 1},
        {"count rounded half to even", gerundet, "1.5", "1", 2, 1},
        {"negative second count", negativ, "2", "-1", 2, strecken.size() + schluss.size() - 1},
    };
    test::TempDir dir;
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        std::string bytes;
        for (const std::string& feld : f.felder) bytes += feld + "\r\n";
        std::ofstream(dir / "Krandaten", std::ios::binary) << bytes;
        const auto s = krandatensatzlesen(dir / "Krandaten", einträgerblöcke);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->folge(), f.felder);
        EXPECT_EQ(s->einzelanzahl.value_or("-"), f.einzelanzahl ? f.einzelanzahl : "-");
        EXPECT_EQ(s->streckenanzahl.value_or("-"), f.streckenanzahl ? f.streckenanzahl : "-");
        EXPECT_EQ(s->einzelmassen ? s->einzelmassen->size() : keine, f.einzeln);
        EXPECT_EQ(s->danach.size(), f.danach);
    }
}

// Whatever the bytes, the items in their order are all the fields of the file: on samples of
// both families, each of their line-by-line cuts and damaged copies of them.
TEST(Krandatensatz, ItemsInOrderAreEveryFieldOfTheFile) {
    const std::pair<const char*, const Krandatenblöcke&> proben[] = {
        {"EPROJEKTE/sample", einträgerblöcke},
        {"ZPROJEKTE/Zweiträger", zweiträgerblöcke},
    };
    test::TempDir dir;
    test::Mutator m(7);
    for (const auto& [projekt, blöcke] : proben) {
        std::ifstream in(daten / projekt / "Krandaten", std::ios::binary);
        std::stringstream gut;
        gut << in.rdbuf();
        std::vector<std::string> fälle{gut.str()};
        for (std::size_t e = gut.str().find('\n'); e != std::string::npos;
             e = gut.str().find('\n', e + 1))
            fälle.push_back(gut.str().substr(0, e + 1));
        for (int i = 0; i < 300; ++i) fälle.push_back(m.mutate(gut.str()));
        for (const std::string& bytes : fälle) {
            std::ofstream(dir / "Krandaten", std::ios::binary) << bytes;
            const auto s = krandatensatzlesen(dir / "Krandaten", blöcke);
            ASSERT_TRUE(s);
            SeqReader r = SeqReader::fromBytes(bytes);
            std::vector<std::string> felder;
            for (std::string feld; r.readField(feld);) felder.push_back(feld);
            EXPECT_EQ(s->folge(), felder) << projekt << ": " << bytes;
        }
    }
}

}  // namespace
}  // namespace torvel::core
