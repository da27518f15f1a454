#include <gtest/gtest.h>

#include <functional>

#include "core/tests/TempDir.h"
#include "duo/report/kapitel/Funktionalitaet.h"
#include "project/files/Antriebsdatei.h"
#include "project/tests/Antriebsfaelle.h"

namespace torvel::duo::bericht {
namespace {

// The functionality chapter's drive choice on every sample's and written drive file, missing,
// cut after every line and with every line replaced, read from the file and from a report
// run's read of the project's files; both compared with
// duo/report/kapitel/tests/Antriebswahlen.txt.
TEST(Antriebswahl, OnCutAndDamagedFiles) {
    core::test::TempDir dir;
    const auto abweichungen = [&dir](const std::function<Antriebswahl()>& wahl) {
        const std::string ist = project::test::antriebslesungen(dir.path(), [&wahl] {
            const Antriebswahl w = wahl();
            return project::test::Lesung{{"lastführung", std::to_string(w.lastführung)},
                                         {"satzB", w.satzB ? "ja" : "nein"}};
        });
        return project::test::listenvergleich(std::filesystem::path(TORVEL_SOURCE_DIR) /
                                                  "duo/report/kapitel/tests/Antriebswahlen.txt",
                                              ist);
    };
    const std::string datei = abweichungen([&dir] { return antriebswahl(dir.path()); });
    EXPECT_TRUE(datei.empty()) << datei;
    const std::string lauf = abweichungen([&dir] {
        const Berichtsdateien d = berichtsdateienlesen(dir.path(), Datenbankordner(dir.path()),
                                                       core::Krantyp::zweiträger);
        return antriebswahl(dir.path(), bytequelle(d));
    });
    EXPECT_TRUE(lauf.empty()) << lauf;
}

// A report run reads Antriebsdaten once: its chapter takes that read after the file changed,
// a chapter called alone reads the file as it is now.
TEST(Antriebswahl, TakesTheRunsReadAfterTheFileChanged) {
    core::test::TempDir dir;
    project::Antriebsdaten a = project::test::antriebsbeispiel();
    a.lastführung = 1;
    a.antriebsart = 2;
    ASSERT_TRUE(project::antriebsdatenschreiben(dir.path() / "Antriebsdaten", a));
    const Berichtsdateien lauf =
        berichtsdateienlesen(dir.path(), Datenbankordner(dir.path()), core::Krantyp::zweiträger);
    a.lastführung = 0;
    a.antriebsart = 1;
    ASSERT_TRUE(project::antriebsdatenschreiben(dir.path() / "Antriebsdaten", a));

    const Antriebswahl imlauf = antriebswahl(dir.path(), bytequelle(lauf));
    EXPECT_EQ(imlauf.lastführung, 1);
    EXPECT_FALSE(imlauf.satzB);
    const Antriebswahl allein = antriebswahl(dir.path());
    EXPECT_EQ(allein.lastführung, 0);
    EXPECT_TRUE(allein.satzB);
}

}  // namespace
}  // namespace torvel::duo::bericht
