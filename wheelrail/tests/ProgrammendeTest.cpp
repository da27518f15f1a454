// The installed TorvelTrack started by the launcher: its way out ends its process, and on an X
// server its window comes up in each language with every caption fitting.
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <cstdlib>

#include "launcher/tests/Programmende.h"
#include "platform/Application.h"
#include "platform/tests/LayoutCheck.h"
#include "wheelrail/RadSchiene.h"

namespace torvel::launcher::test {
namespace {

TEST(TorvelTrackEnde, SaveEndsTheProcessAndStartsTheLauncher) {
    wegheraus("TorvelTrack", "RadSchiene");
}

struct Sprache {
    const char* eintrag;  // the launcher's language entry
    const char* buchstabe;
    const char* titel;  // the window's caption in that language
};

void PrintTo(const Sprache& s, std::ostream* os) { *os << s.buchstabe; }

class TorvelTrackUnterX : public ::testing::TestWithParam<Sprache> {};

TEST_P(TorvelTrackUnterX, StartedByTheLauncherEveryCaptionFits) {
    platform::ensureApplication();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: ctest -R wheelrail_xvfb";
    Installation inst;
    inst.standins();
    inst.mitAdministrator();
    inst.sprache(GetParam().eintrag);
    auto launcher = inst.launcher();
    auto* benutzer = launcher->control<QComboBox>("Bearbeitercombo");
    benutzer->setCurrentIndex(benutzer->findText("Administrator"));
    Installation::passwortEingeben(*launcher, "geheim1");
    auto* knopf = launcher->control<QPushButton>("RadSchiene");
    ASSERT_NE(knopf, nullptr);
    knopf->click();
    // The launcher has written the hand-over and started the program in exefiles.
    const std::string start = inst.aufzeichnung("TorvelTrack");
    EXPECT_NE(start.find("folder=" + fs::canonical(inst.exefiles).string()), std::string::npos)
        << start;
    EXPECT_NE(start.find(std::string("handover=\"Administrator\"\r\n\"") + GetParam().buchstabe),
              std::string::npos)
        << start;
    launcher->hide();

    // The window of that start, from the same hand-over and folder.
    fs::current_path(inst.exefiles);
    wheelrail::RadSchiene w;
    ASSERT_TRUE(w.laden());
    EXPECT_EQ(w.Oberflächensprache, GetParam().buchstabe);
    EXPECT_EQ(w.caption(), GetParam().titel);
    EXPECT_TRUE(inst.dialogs.shown().empty()) << inst.dialogs.shown().front().text;
    EXPECT_TRUE(w.isVisible());
    for (int art : {0, 1}) {
        SCOPED_TRACE(art);
        w.Option1(art)->click();
        warten([] { return false; }, 100);
        EXPECT_EQ(platform::test::layoutFaults(&w), std::vector<std::string>{});
        // Pictures for a person to look at, when asked for.
        if (const char* ordner = std::getenv("TORVEL_TEST_BILDER"))
            w.grab().save(QString::fromStdString(std::string(ordner) + "/RadSchiene-" +
                                                 GetParam().buchstabe + std::to_string(art) +
                                                 ".png"));
    }
    w.hide();
}

INSTANTIATE_TEST_SUITE_P(Sprachen, TorvelTrackUnterX,
                         ::testing::Values(Sprache{"D - Deutsch", "D", "Rad/Schiene-Nachweis"},
                                           Sprache{"E - English", "E", "Wheel/rail proof"},
                                           Sprache{"F - Français", "F", "Preuve roue/rail"}),
                         [](const auto& info) { return std::string(info.param.buchstabe); });

}  // namespace
}  // namespace torvel::launcher::test
