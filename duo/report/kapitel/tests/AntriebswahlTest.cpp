#include <gtest/gtest.h>

#include "core/tests/TempDir.h"
#include "duo/report/kapitel/Funktionalitaet.h"
#include "project/tests/Antriebsfaelle.h"

namespace torvel::duo::bericht {
namespace {

// The functionality chapter's drive choice on every sample's and written drive file, missing,
// cut after every line and with every line replaced; compared with
// duo/report/kapitel/tests/Antriebswahlen.txt.
TEST(Antriebswahl, OnCutAndDamagedFiles) {
    core::test::TempDir dir;
    const auto lesen = [&dir] {
        const Antriebswahl w = antriebswahl(dir.path());
        return project::test::Lesung{{"lastführung", std::to_string(w.lastführung)},
                                     {"satzB", w.satzB ? "ja" : "nein"}};
    };
    const std::string ist = project::test::antriebslesungen(dir.path(), lesen);
    const std::string fehler = project::test::listenvergleich(
        std::filesystem::path(TORVEL_SOURCE_DIR) / "duo/report/kapitel/tests/Antriebswahlen.txt",
        ist);
    EXPECT_TRUE(fehler.empty()) << fehler;
}

}  // namespace
}  // namespace torvel::duo::bericht
