// The shipped end-carriage records hold what their editors write for their own inputs: the
// section values of a run of the built engine on the record's dimensions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/tests/TempDir.h"
#include "database/kopftraeger/Kopftrlauf.h"
#include "database/tests/Kopftrtest.h"
#include "platform/Application.h"

namespace torvel::database {
namespace {

namespace fs = std::filesystem;

const fs::path datenbank = fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK";

// A number field agrees to the seven digits a record keeps; any other field as text.
bool feldgleich(const std::string& a, const std::string& b) {
    if (a == b) return true;
    char* ende_a = nullptr;
    char* ende_b = nullptr;
    const double x = std::strtod(a.c_str(), &ende_a), y = std::strtod(b.c_str(), &ende_b);
    if (a.empty() || b.empty() || *ende_a || *ende_b) return false;
    return std::abs(x - y) <= 2e-6 * std::max(std::abs(x), std::abs(y)) + 1e-9;
}

class Kopftrsatzpruefung : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ensureApplication();
        ordner.exefiles = tmp.path() / "exefiles";
        ordner.pathben = tmp.path() / "Arbeit";
        fs::create_directories(ordner.exefiles);
        fs::create_directories(ordner.pathben);
        fs::copy_file(fs::path(TORVEL_BUILD_DIR) / "exefiles" / "TORVELCALC",
                      ordner.exefiles / "TORVELCALC");
    }
    // The shipped record against the one saved again from it, editor and date apart.
    void vergleichen(const fs::path& satz, const fs::path& neu) const {
        const auto alt = test::felder(satz), wieder = test::felder(neu);
        ASSERT_EQ(alt.size(), wieder.size());
        for (std::size_t i = 2; i < alt.size(); ++i)
            EXPECT_TRUE(feldgleich(alt[i], wieder[i]))
                << "line " << i + 1 << ": " << alt[i] << " saved again " << wieder[i];
    }
    // Every record of the folder read by its editor's reader and saved again by its save.
    template <class Lesen, class Speichern>
    void jedersatz(const char* ordnername, Lesen lesen, Speichern speichern) {
        for (const auto& e : fs::directory_iterator(datenbank / ordnername)) {
            SCOPED_TRACE(e.path().string());
            const auto k = lesen(e.path());
            ASSERT_TRUE(k);
            const fs::path neu = tmp.path() / "neu";
            ASSERT_TRUE(speichern(*k, neu));
            vergleichen(e.path(), neu);
        }
    }

    core::test::TempDir tmp;
    Motorordner ordner;
};

TEST_F(Kopftrsatzpruefung, BoxRecordsHoldTheEngineValuesOfTheirDimensions) {
    for (const char* art : {"Kopftr", "ZKopftr2", "ZKopftr4"})
        jedersatz(art, leseKastenkopftr, [this](const Kastenkopftr& k, const fs::path& neu) {
            return kastenspeichern(ordner, k, neu);
        });
    // KT 300x200 by hand: plates 200 x 12 top and bottom, two webs 8 x 276 between them.
    // A = 2 * 200 * 12 + 2 * 8 * 276 = 9 216 mm²; Iy = 2 * (200 * 12³ / 12 + 2 400 * 144²)
    // + 2 * 8 * 276³ / 12 = 127 623 168 mm⁴; the shear centre of the symmetric box at ys = 0.
    const auto q = kastenquerschnittaus(kopftrfelderlesen(datenbank / "Kopftr" / "KT 300x200"));
    ASSERT_TRUE(q);
    EXPECT_FLOAT_EQ(q->hauptA, 9216);
    EXPECT_NEAR(q->hauptIy, 127623168, 100);
    EXPECT_NEAR(q->lauf.ys, 0, 1e-3);
}

TEST_F(Kopftrsatzpruefung, HProfileRecordsHoldTheEngineValuesOfTheirProfile) {
    jedersatz("HProfKopftr", leseHprofkopftr, [this](const Hprofkopftr& k, const fs::path& neu) {
        return hprofspeichern(ordner, k, neu);
    });
}

TEST_F(Kopftrsatzpruefung, SuspensionRecordsHoldTheEngineValuesOfTheirSection) {
    jedersatz("HKopftr", leseHängekopftr, [this](const Hängekopftr& k, const fs::path& neu) {
        return hängespeichern(ordner, k, hängeprofilwerte(k).value_or(Profilwerte{}), neu);
    });
}

}  // namespace
}  // namespace torvel::database
