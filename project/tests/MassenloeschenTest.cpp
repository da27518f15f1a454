#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/Feldwert.h"
#include "core/Krandatensatz.h"
#include "core/NumberFormat.h"
#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"
#include "project/files/Massenloeschen.h"
#include "project/tests/Dateitext.h"
#include "project/tests/Krandatenproben.h"

namespace torvel::project {
namespace {

using test::lies;
const char* krandaten =
    "Meier?? Hans\r\n17.12.2026\r\n900\r\n\r\n120.5\r\n20\r\n\"ZK 10t\"\r\n#FALSE#\r\n#TRUE#\r\n"
    "\"0\"\r\n#TRUE#\r\n#FALSE#\r\n\"0\"\r\n#TRUE#\r\n#FALSE#\r\n 2 \r\n\"Motor, links\"\r\n1\r\n"
    "500\r\n100\r\n2000\r\n300\r\n\"Zusatz\"\r\n\r\n\r\n\r\n\r\n\r\n 1 \r\n\"Laufsteg\"\r\n1\r\n"
    "50\r\n0\r\n0\r\n22500\r\n400\r\n\"ZK2 300\"\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n300.250\r\n"
    "0\r\n\r\n0\r\n";

TEST(Massenloeschen, RewritesTheCraneDataWithoutTheirMassRows) {
    core::test::TempDir dir;
    std::ofstream(dir / "Krandaten", std::ios::binary) << krandaten;
    ASSERT_TRUE(massenlöschen(dir / "Krandaten", core::zweiträgerblöcke));
    EXPECT_EQ(lies(dir / "Krandaten"),
              "\"Meier?? Hans\"\r\n\"17.12.2026\"\r\n900\r\n0\r\n120.5\r\n20\r\n\"ZK 10t\"\r\n"
              "#FALSE#\r\n#TRUE#\r\n\"0\"\r\n#TRUE#\r\n#FALSE#\r\n\"0\"\r\n#TRUE#\r\n#FALSE#\r\n"
              "0\r\n0\r\n\"ZK2 300\"\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n\"300.250\"\r\n0\r\n0\r\n"
              "0\r\n");
    // The rewritten file goes through again unchanged.
    const std::string einmal = lies(dir / "Krandaten");
    ASSERT_TRUE(massenlöschen(dir / "Krandaten", core::zweiträgerblöcke));
    EXPECT_EQ(lies(dir / "Krandaten"), einmal);
}

TEST(Massenloeschen, ShortOrDamagedFileStaysAsItWas) {
    core::test::TempDir dir;
    const std::string gut = krandaten;
    const std::string fälle[] = {
        "",
        gut.substr(0, gut.find(" 2 ")),
        gut.substr(0, gut.find("\"Laufsteg\"")),
        std::string(gut).replace(gut.find(" 2 "), 3, "zwei"),
        std::string(gut).replace(gut.find("#FALSE#"), 7, "vielleicht"),
    };
    for (const auto& f : fälle) {
        std::ofstream(dir / "Krandaten", std::ios::binary) << f;
        EXPECT_FALSE(massenlöschen(dir / "Krandaten", core::zweiträgerblöcke));
        EXPECT_EQ(lies(dir / "Krandaten"), f);
    }
    core::test::Mutator m(7);
    for (int i = 0; i < 200; ++i) {
        const std::string f = m.mutate(gut);
        std::ofstream(dir / "Krandaten", std::ios::binary) << f;
        if (!massenlöschen(dir / "Krandaten", core::zweiträgerblöcke)) {
            EXPECT_EQ(lies(dir / "Krandaten"), f);
        }
    }
    EXPECT_FALSE(massenlöschen(dir / "fehlt", core::zweiträgerblöcke));
    EXPECT_FALSE(std::filesystem::exists(dir / "fehlt"));
}

// Every shipped crane-data file: the rewrite keeps each item but the mass rows, as read back.
TEST(Massenloeschen, EverySampleKeepsItsItemsWithoutTheMassRows) {
    namespace fs = std::filesystem;
    core::test::TempDir dir;
    const auto zahl = [](const std::string& t) { return core::parseFileNumber(t); };
    for (const auto& [datei, blöcke] : test::krandatenproben()) {
        SCOPED_TRACE(datei.string());
        fs::copy_file(datei, dir / "Krandaten", fs::copy_options::overwrite_existing);
        ASSERT_TRUE(massenlöschen(dir / "Krandaten", blöcke));
        const auto vorher = core::krandatensatzlesen(datei, blöcke);
        const auto nachher = core::krandatensatzlesen(dir / "Krandaten", blöcke);
        ASSERT_TRUE(vorher && nachher);
        ASSERT_EQ(nachher->kopf.size(), vorher->kopf.size());
        EXPECT_EQ(nachher->kopf[0], vorher->kopf[0]);
        EXPECT_EQ(nachher->kopf[1], vorher->kopf[1]);
        for (std::size_t i = core::Krandatensatz::wertbeginn; i < vorher->kopf.size(); ++i)
            EXPECT_EQ(zahl(nachher->kopf[i]), zahl(vorher->kopf[i])) << i;
        ASSERT_EQ(nachher->katzen.size(), vorher->katzen.size());
        for (std::size_t i = 0; i < vorher->katzen.size(); i += 3) {
            EXPECT_EQ(nachher->katzen[i], vorher->katzen[i]);
            EXPECT_EQ(core::fieldBool(nachher->katzen[i + 1]),
                      core::fieldBool(vorher->katzen[i + 1]));
            EXPECT_EQ(core::fieldBool(nachher->katzen[i + 2]),
                      core::fieldBool(vorher->katzen[i + 2]));
        }
        ASSERT_TRUE(nachher->einzelmassen && nachher->streckenmassen);
        EXPECT_TRUE(nachher->einzelmassen->empty());
        EXPECT_TRUE(nachher->streckenmassen->empty());
        EXPECT_EQ(nachher->kopfträger, vorher->kopfträger);
        ASSERT_EQ(nachher->schluss.size(), vorher->schluss.size());
        const auto flags = static_cast<std::size_t>(blöcke.führungsflags);
        const std::size_t text = flags + static_cast<std::size_t>(blöcke.zahlenvortext);
        for (std::size_t i = 0; i < vorher->schluss.size(); ++i) {
            if (i < flags) {
                EXPECT_EQ(core::fieldBool(nachher->schluss[i]),
                          core::fieldBool(vorher->schluss[i]));
            } else if (i == text) {
                EXPECT_EQ(nachher->schluss[i], vorher->schluss[i]);
            } else {
                EXPECT_EQ(zahl(nachher->schluss[i]), zahl(vorher->schluss[i])) << i;
            }
        }
    }
}

}  // namespace
}  // namespace torvel::project
