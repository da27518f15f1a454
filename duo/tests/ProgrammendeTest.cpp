// The installed TorvelDuo started by the launcher on the sample project, as its user meets it:
// a section run and the static chapter, whose frame goes to NETSOLVE, leave no ended child
// behind; a run that is killed leaves no private temporary folder once the program has started
// again.
#include <QComboBox>
#include <QRadioButton>
#include <set>

#include "launcher/tests/Programmende.h"

namespace torvel::launcher::test {
namespace {

// The children of a process, with their name and state.
using Kinder = std::vector<std::pair<pid_t, platform::test::ProcessStat>>;

Kinder kinder(pid_t eltern) {
    Kinder liste;
    std::error_code fehler;
    for (const auto& aufgabe :
         fs::directory_iterator("/proc/" + std::to_string(eltern) + "/task", fehler)) {
        std::ifstream ein(aufgabe.path() / "children");
        for (pid_t id = 0; ein >> id;)
            if (const auto stat = platform::test::processStat(id)) liste.emplace_back(id, *stat);
    }
    return liste;
}

std::string beschreibung(const Kinder& liste) {
    std::string text;
    for (const auto& [id, stat] : liste)
        text += stat.name + " " + std::to_string(id) + " " + stat.state + "; ";
    return text;
}

// An installation with the built TorvelDuo and its engines, a temporary folder of its own, and
// the launcher that starts TorvelDuo on the sample project.
class TorvelDuoLauf : public ::testing::Test {
  protected:
    TorvelDuoLauf() {
        inst.standins();
        for (const char* programm : {"TorvelDuo", "TORVELCALC", "NETSOLVE"})
            fs::copy_file(fs::path(TORVEL_BUILD_DIR) / "exefiles" / programm,
                          inst.exefiles / programm, fs::copy_options::overwrite_existing);
        fs::create_directory(temp);
        if (const char* alt = std::getenv("TMPDIR")) tmpdirvorher = alt;
        ::setenv("TMPDIR", temp.c_str(), 1);
    }
    ~TorvelDuoLauf() override {
        if (id > 0 && ::kill(id, SIGKILL) == 0) ::waitpid(id, nullptr, 0);
        if (tmpdirvorher)
            ::setenv("TMPDIR", tmpdirvorher->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    // Starts TorvelDuo by the launcher's "Bearbeite" on the sample, pressing the controls given.
    void starten(const char* drücke) {
        auto launcher = inst.alsAdministrator();
        launcher->control<QRadioButton>("Option1(1)")->setChecked(true);
        auto* projekte = launcher->control<QComboBox>("Projektcombo");
        ASSERT_NE(projekte->findText("Zweiträger"), -1);
        projekte->setCurrentIndex(projekte->findText("Zweiträger"));
        if (drücke) ::setenv("TORVEL_TEST_CLICK", drücke, 1);
        launcher->control<QPushButton>("Projektkommand(0)")->click();
        ::unsetenv("TORVEL_TEST_CLICK");
        id = kindprozess("TorvelDuo");
        ASSERT_NE(id, 0) << "TorvelDuo was not started";
        for (const auto& d : inst.dialogs.shown()) ADD_FAILURE() << d.text;
    }
    // Our programs' folders in the temporary folder, but those of this test's own process.
    std::set<std::string> tempinhalt() const {
        std::set<std::string> namen;
        const std::string eigen = "-" + std::to_string(::getpid()) + "-";
        for (const auto& e : fs::directory_iterator(temp)) {
            const std::string name = e.path().filename().string();
            if (name.rfind("torvel-", 0) == 0 && name.find(eigen) == std::string::npos)
                namen.insert(name);
        }
        return namen;
    }

    Installation inst;
    const fs::path temp = inst.temp.pfad / "tmp";
    std::optional<std::string> tmpdirvorher;
    pid_t id = 0;
};

TEST_F(TorvelDuoLauf, ASectionRunAndTheStaticChapterLeaveNoEndedChild) {
    // The girder page's View runs TORVELCALC; the report's static chapter, shown on the
    // screen, solves the frame with NETSOLVE.
    starten(
        "tastenreihe(5);tastenreihe(51);Ansichtstaste;tastenreihe(6);Ausgabencheck(8);"
        "Ausgabentaste");
    const fs::path arbeit = inst.daten / "Administrator";
    EXPECT_TRUE(warten([&] { return fs::exists(arbeit / "Übergabe3.dat"); }, 120000))
        << "NETSOLVE gave no solution";
    EXPECT_TRUE(fs::exists(arbeit / "Übergabe1.dat")) << "TORVELCALC gave no result";
    // Once the program is idle, every engine it started is gone, none left defunct.
    const bool ohnekinder = warten([&] { return kinder(id).empty(); }, 20000);
    EXPECT_TRUE(ohnekinder) << beschreibung(kinder(id));
    ASSERT_EQ(::kill(id, 0), 0) << "TorvelDuo ended";
}

TEST_F(TorvelDuoLauf, AKilledRunLeavesNoTemporaryFolderAfterTheNextStart) {
    starten(nullptr);
    ASSERT_TRUE(warten([&] { return !tempinhalt().empty(); }, 20000)) << "no private folder";
    const std::set<std::string> getötet = tempinhalt();
    ASSERT_EQ(::kill(id, SIGKILL), 0);
    ASSERT_EQ(::waitpid(id, nullptr, 0), id);
    id = 0;
    EXPECT_EQ(tempinhalt(), getötet);

    // Its lock went with it; the next start opens the project and goes by its way out.
    starten("tastenreihe(9)");
    const std::optional<int> status = endeabwarten(id, std::chrono::seconds(20));
    id = 0;
    ASSERT_TRUE(status.has_value()) << "TorvelDuo still ran after its way out";
    EXPECT_EQ(*status, 0);
    EXPECT_EQ(tempinhalt(), std::set<std::string>{});
}

}  // namespace
}  // namespace torvel::launcher::test
