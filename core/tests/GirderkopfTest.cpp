#include <gtest/gtest.h>

#include <fstream>

#include "core/Girderkopf.h"
#include "core/tests/TempDir.h"

namespace torvel::core {
namespace {

void schreiben(const std::filesystem::path& datei, const std::string& bytes) {
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(Girderkopf, HeadAsStoredOnGoodCutAndDamagedFiles) {
    test::TempDir ordner;
    const auto datei = ordner / "Girder";
    const struct {
        const char* inhalt;
        std::optional<std::string> code, winkel;
    } fälle[] = {
        {"12\r\n5\r\n600\r\n", "12", "5"},   {"-31\r\n0\r\n", "-31", "0"},
        {"  12  \r\n 5.5\r\n", "12", "5.5"}, {"\"abc\"\r\n\"5\"\r\n", "abc", "5"},
        {"1.7,40000\r\n", "1.7", "40000"},   {"\r\n\r\n", "", ""},
        {"12\r\n", "12", std::nullopt},      {"", std::nullopt, std::nullopt},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.inhalt);
        schreiben(datei, f.inhalt);
        const auto k = girderkopflesen(datei);
        ASSERT_TRUE(k);
        EXPECT_EQ(k->code, f.code);
        EXPECT_EQ(k->winkel, f.winkel);
    }
    EXPECT_FALSE(girderkopflesen(ordner / "fehlt"));
}

TEST(Girderkopf, NumbersOfTheFile) {
    const struct {
        const char* feld;
        std::optional<float> zahl;
        std::optional<int16_t> ganz;
    } fälle[] = {
        {"12", 12.0f, 12},
        {" 1 2 ", 12.0f, 12},
        {"-12", -12.0f, -12},
        {"1.7", 1.7f, 2},
        {"11.5", 11.5f, 12},
        {"12.5", 12.5f, 12},
        {"1,5", 1.5f, 2},
        {"", 0.0f, 0},
        {"   ", 0.0f, 0},
        {"abc", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"40000", 40000.0f, std::nullopt},
        {"-32768", -32768.0f, -32768},
        {"32767.4", 32767.4f, 32767},
        {"3.4E+38", 3.4e38f, std::nullopt},
        {"3.5E+38", std::nullopt, std::nullopt},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.feld);
        EXPECT_EQ(girderfeldzahl(f.feld), f.zahl);
        EXPECT_EQ(girderfeldganz(f.feld), f.ganz);
    }
}

}  // namespace
}  // namespace torvel::core
