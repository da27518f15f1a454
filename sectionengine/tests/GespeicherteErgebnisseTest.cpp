// Every order the tests and the sample projects send TORVELCALC, with the result file and
// exit status the engine gave for it when they were stored: a run today must give the same
// bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/tests/Ablage.h"
#include "core/tests/TempDir.h"
#include "sectionengine/tests/Engine.h"

namespace {

namespace fs = std::filesystem;

std::string inhalt(const fs::path& datei) {
    std::ifstream in(datei, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(TORVELCALC, StoredOrdersGiveTheStoredResultsByteForByte) {
    const fs::path ablage = fs::path(TORVEL_SOURCE_DIR) / "sectionengine/tests/ergebnisse";
    const auto erwartet = torvel::core::test::gespeicherteFaelle(ablage);
    ASSERT_FALSE(erwartet.empty());
    const torvel::core::test::TempDir tmp;
    const fs::path ordner = tmp.path() / "mit blank";
    for (const auto& [fall, code] : erwartet) {
        SCOPED_TRACE(fall);
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        const fs::path ein = ordner / "Übergabe2.dat", aus = ordner / "Übergabe1.dat";
        fs::copy_file(ablage / (fall + ".auftrag"), ein);
        EXPECT_EQ(torvel::section::test::starteTorvelcalc(ein, aus), code);
        const fs::path gespeichert = ablage / (fall + ".ergebnis");
        ASSERT_EQ(fs::exists(aus), fs::exists(gespeichert));
        if (fs::exists(aus)) {
            EXPECT_EQ(inhalt(aus), inhalt(gespeichert));
        }
    }
}

}  // namespace
