#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Krantyp.h"
#include "solo/compute/traeger/Steifenbefunde.h"

namespace torvel::solo {
namespace {

// Code 3 box: W 0, BO 500, TO 10, BU 500, TU 12, HS 1000, TS 6, AS 400; two stiffeners (web
// 60 × 6 at 80 %, flange 80 × 8), one value, a = 2000.
void kastengirder(const std::filesystem::path& datei) {
    std::ofstream f(datei, std::ios::binary);
    for (const char* w : {"3",  "0",  "500", "10", "500", "12", "1000", "6", "400", "2", "1",
                          "80", "60", "0",   "6",  "5",   "50", "80",   "0", "8",   "0", "2000"})
        f << w << "\r\n";
}

TEST(Steifenbefunde, ReadsTheGirderRecordAndChecksItWithoutPrinting) {
    const std::filesystem::path datei =
        std::filesystem::temp_directory_path() / ("steifenbefunde" + std::to_string(::getpid()));
    kastengirder(datei);
    const std::optional<Steifendaten> d =
        steifendatenlesen(datei, 3, core::Krantyp::einträgerUntergurtkatze);
    std::filesystem::remove(datei);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->ogurtdicke, 10);
    EXPECT_EQ(d->steghöhe, 1000);
    EXPECT_EQ(d->stegdicke, 6);
    EXPECT_EQ(d->steg2dicke, 6);
    EXPECT_EQ(d->schottbreite, 400);
    EXPECT_EQ(d->schottabstand, 2000);
    ASSERT_EQ(d->anzahl, 2);
    EXPECT_EQ(d->steifen[0], (std::array<float, 5>{1, 80, 60, 0, 6}));
    EXPECT_EQ(d->steifen[1], (std::array<float, 5>{5, 50, 80, 0, 8}));

    // Uniform compression: flange α 5 > α0, k = 9.56²/2 = 45.697, γ* 46.357,
    // I_req = 0.092 · 46.357 · 400 · 1000 = 1 705 938, I_st = 8 · 80³/3 = 1 365 333: 0.800.
    // Web: α 2, δ 0.06, γ* 62, I_req = 0.092 · 62 · 1000 · 6³ = 1 232 064, I_st = 432 000: 0.351.
    std::array<float, 21> sigma{};
    sigma[3] = -100, sigma[7] = -100;
    const std::vector<Steifenbefund> b =
        steifenprüfen(3, torvel::core::Krantyp::einträgerUntergurtkatze, *d, sigma);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].text, 401);
    EXPECT_NEAR(*b[0].verhältnis, 1365333.3 / 1705938.0, 1e-3);
    EXPECT_EQ(b[1].text, 402);
    EXPECT_NEAR(*b[1].verhältnis, 432000.0 / 1232064.0, 1e-3);
    EXPECT_TRUE(b[1].seitenumbruch);

    EXPECT_FALSE(steifendatenlesen(datei, 3, core::Krantyp::einträgerUntergurtkatze)
                     .has_value());  // no file
}

TEST(Steifenbefunde, CheckOnTheGirderFile) {
    const std::filesystem::path datei =
        std::filesystem::temp_directory_path() / ("steifenpruefung" + std::to_string(::getpid()));
    kastengirder(datei);
    // ψ 1: the flange 0.800 (text 401) and the web 0.351 (text 402) fail.
    std::array<float, 21> sigma{};
    sigma[3] = -100, sigma[7] = -100;
    const Steifenprüfung p =
        steifenprüfung(datei, 3, torvel::core::Krantyp::einträgerUntergurtkatze, sigma);
    EXPECT_TRUE(p.geprüft);
    ASSERT_EQ(p.befunde.size(), 2u);
    EXPECT_EQ(p.befunde[0].text, 401);
    EXPECT_EQ(p.befunde[1].text, 402);
    EXPECT_TRUE(p.versagt());
    // Code 1 has no stiffeners to check, whatever the file holds.
    const Steifenprüfung ohne =
        steifenprüfung(datei, 1, torvel::core::Krantyp::einträgerUntergurtkatze, sigma);
    EXPECT_FALSE(ohne.geprüft);
    EXPECT_FALSE(ohne.versagt());
    std::filesystem::remove(datei);
    // Without a readable record nothing is checked and nothing fails.
    const Steifenprüfung fehlt =
        steifenprüfung(datei, 3, torvel::core::Krantyp::einträgerUntergurtkatze, sigma);
    EXPECT_FALSE(fehlt.geprüft);
    EXPECT_FALSE(fehlt.versagt());
}

}  // namespace
}  // namespace torvel::solo
