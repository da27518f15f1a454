#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/tests/TempDir.h"
#include "project/tests/Dateitext.h"
#include "solo/files/Katzhoehe.h"

namespace torvel::solo {
namespace {

using project::test::schreibe;
using project::test::zeilentext;

struct Datei {
    const char* name;
    std::vector<std::string> zeilen;
    std::size_t bisR;  // lines up to the rail height R
    int16_t anordnung;
    float H;
};

// Angle-trolley girders as the section page writes them, with the tail after R.
std::vector<Datei> dateien() {
    const std::vector<std::string> schluss{
        "\"S355\"", "\"S355\"", "\"S235\"",  "\"S235\"", "0",
        "1",        "0",        "\"Meier\"", "\"T1\"",   "\"01.02.2025\""};
    // 205: two webs (HS2 = 400), rail acting (width, height), its values 4 and 3, one
    // stiffener, six values, R = 50.
    std::vector<std::string> zwei{"205", "0", "500", "12", "0",  "20", "0", "8", "300", "8",
                                  "400", "1", "60",  "30", "30", "40", "1", "1", "10",  "0",
                                  "0",   "8", "1",   "1",  "1",  "1",  "1", "1", "50"};
    // 112: one web, the engine's constant, the rolled part's H, B, S, T, R, no stiffener.
    std::vector<std::string> profil{"112", "0", "500", "12",  "0",   "20", "0",  "8",  "300",
                                    "8",   "0", "2",   "300", "300", "11", "19", "27", "0",
                                    "1",   "1", "1",   "1",   "1",   "1",  "50"};
    std::vector<std::string> einfach{"105", "0", "500", "12", "0", "20", "0", "8", "300", "8",
                                     "0",   "2", "0",   "1",  "1", "1",  "1", "1", "1",   "50"};
    std::vector<Datei> d{{"two webs", zwei, zwei.size(), 0, 50 + 400 + 12 + 10},
                         {"rolled part", profil, profil.size(), 1, 150 + 500 - 5},
                         {"welded", einfach, einfach.size(), 1, 300 + 100 + 4 - 5}};
    for (Datei& f : d) f.zeilen.insert(f.zeilen.end(), schluss.begin(), schluss.end());
    return d;
}

std::optional<float> höhe(const core::test::TempDir& t, const Datei& f,
                          const std::vector<std::string>& zeilen,
                          core::Querschnittscode* qtyp = nullptr) {
    schreibe(t / "Girder", zeilentext(zeilen));
    return winkelkatzhöhe(t.path(), f.anordnung, 5, qtyp);
}

TEST(Winkelkatzhoehe, GoodFilesAndEveryCut) {
    core::test::TempDir t;
    EXPECT_EQ(winkelkatzhöhe(t.path(), 0, 5), 0.0f);  // no girder file
    for (const Datei& f : dateien()) {
        SCOPED_TRACE(f.name);
        core::Querschnittscode qtyp;
        EXPECT_EQ(höhe(t, f, f.zeilen, &qtyp), f.H);
        EXPECT_EQ(qtyp.wert(), std::stoi(f.zeilen[0]));
        for (std::size_t n = 0; n <= f.zeilen.size(); ++n) {
            SCOPED_TRACE(n);
            const std::vector<std::string> kurz(f.zeilen.begin(), f.zeilen.begin() + n);
            qtyp = -1;
            const auto h = höhe(t, f, kurz, &qtyp);
            if (n < f.bisR) {
                EXPECT_FALSE(h);
                EXPECT_EQ(qtyp.wert(), -1);
            } else {
                EXPECT_EQ(h, f.H);
            }
        }
    }
}

TEST(Winkelkatzhoehe, DamagedLines) {
    core::test::TempDir t;
    for (const Datei& f : dateien()) {
        SCOPED_TRACE(f.name);
        // A text where a number belongs ends the reading at every line up to R.
        for (std::size_t i = 0; i < f.bisR; ++i) {
            SCOPED_TRACE(i);
            std::vector<std::string> z = f.zeilen;
            z[i] = "\"abc\"";
            EXPECT_FALSE(höhe(t, f, z));
            z[i] = "x1";
            EXPECT_FALSE(höhe(t, f, z));
        }
        // Beyond R nothing is read.
        std::vector<std::string> z = f.zeilen;
        z[f.bisR] = "abc";
        EXPECT_EQ(höhe(t, f, z), f.H);
    }
    const std::vector<Datei> d = dateien();
    const Datei& zwei = d[0];
    const Datei& profil = d[1];
    struct Fall {
        const Datei& datei;
        std::size_t zeile;
        const char* text;
        std::optional<float> H;
    };
    const Fall fälle[] = {
        // Whole numbers beyond 16 bits (code, rail flag, stiffener count), a negative count.
        {zwei, 0, "70000", std::nullopt},
        {zwei, 11, "40000", std::nullopt},
        {zwei, 16, "-40000", std::nullopt},
        {zwei, 16, "-1", std::nullopt},
        // Other numbers may be large.
        {zwei, 2, "40000", zwei.H},
        {zwei, 10, "40000", zwei.H - 400 + 40000},
        // Whole numbers are rounded.
        {zwei, 0, "204.6", zwei.H},
        {zwei, 11, "1.4", zwei.H},
        {zwei, 16, "0.6", zwei.H},
        {profil, 0, "111.7", profil.H},
        // Blank numbers read as 0.
        {zwei, 3, "", zwei.H - 12},
        {zwei, 3, "   ", zwei.H - 12},
        {zwei, 28, "", zwei.H - 50},
        {profil, 13, "", profil.H - 150},
        // A decimal comma splits the field: the records shift and the stiffeners run past the end.
        {zwei, 5, "20,5", std::nullopt},
        // A number beyond single precision.
        {zwei, 1, "1E39", std::nullopt},
        {zwei, 28, "1E39", std::nullopt},
    };
    core::test::TempDir t2;
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::string(f.datei.name) + " " + std::to_string(f.zeile) + " " + f.text);
        std::vector<std::string> z = f.datei.zeilen;
        z[f.zeile] = f.text;
        const auto h = höhe(t2, f.datei, z);
        if (f.H)
            EXPECT_EQ(h, f.H);
        else
            EXPECT_FALSE(h);
    }
}

}  // namespace
}  // namespace torvel::solo
