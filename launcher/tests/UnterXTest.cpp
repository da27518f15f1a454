// The smoke run: every desktop program, started by the launcher's button with its hand-over on
// a sample project, visits its pages and sub-pages and its report's preview, opens the list of
// every shown combo box, and goes by its own way out (TORVEL_TEST_STEPS,
// platform/TestSteps.h). Its process must end by itself with status 0, having taken every step,
// opened every list and brought up no box the step did not expect. It runs in every language,
// on a real X server at 1600 x 1000 and on the offscreen platform at 1366 x 768, and every
// window it brings up must be laid out without fault (platform/LayoutFaults.h). TorvelPatch
// fetches an announced update from a local HTTPS server, installs it and hands back to the
// launcher.
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <tuple>
#include <vector>

#include "common/Programmumgebung.h"
#include "launcher/tests/Programmende.h"
#include "platform/Application.h"
#include "platform/TestSteps.h"
#include "platform/tests/UserInput.h"
#include "updater/tests/Updatepaket.h"

namespace torvel::launcher::test {
namespace {

struct Programm {
    const char* name;
    const char* startknopf;      // the launcher's button
    int familie;                 // project programs: 0 single girder, 1 double girder; else -1
    const char* projekt;         // the sample project chosen in the launcher
    const char* schritte;        // pages, sub-pages and windows, as TORVEL_TEST_STEPS lists them
    const char* ausgang;         // the main window's way out
    std::vector<int16_t> boxen;  // the messages the program brings up, in order
    const char* meldungen = "";  // the window whose messages file holds them
    const char* fall = nullptr;  // the case, where a program walks more than one project
};

const char* fallname(const Programm& p) { return p.fall ? p.fall : p.name; }

void PrintTo(const Programm& p, std::ostream* os) { *os << fallname(p); }

std::vector<std::string> zeilen(const fs::path& datei) {
    std::ifstream ein(datei);
    std::vector<std::string> z;
    for (std::string zeile; std::getline(ein, zeile);) z.push_back(zeile);
    return z;
}

const char* const sprachen[] = {"D - Deutsch", "E - English", "F - Français"};

// The layout faults not mended yet, "program language window fault" each; each entry says
// why it stands, and goes when its fault is mended.
const std::vector<std::string> bekannteLayoutfehler = {};

// An update announced by a local HTTPS server whose certificate and signing key the
// installation's settings trust: one new program in its package.
struct Updatequelle {
    explicit Updatequelle(const Installation& inst) {
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(pk, sk);
        schreiben(web.pfad / "updateinfo1", "\"9.0\"\r\n");
        updater::test::paketlegen(web.pfad, {{"Neu.exe", "neues Programm"}}, "\"Neu.exe\"\r\n", sk);
        updater::test::einstellungenschreiben(inst.exefiles, server.adresse(),
                                              updater::test::hex(pk, sizeof pk),
                                              testzertifikat() / "cert.pem");
    }
    Temp web;
    Webserver server{web.pfad, Webserver::Art::Https};
    unsigned char pk[crypto_sign_PUBLICKEYBYTES]{}, sk[crypto_sign_SECRETKEYBYTES]{};
};

using Rundgangsfall = std::tuple<Programm, const char*>;

// Takes the program's walk, on the test's own platform or on an offscreen screen of that size.
void rundgang(const Programm& p, const std::string& sprache,
              std::optional<QSize> offscreen = std::nullopt) {
    const fs::path quelle = fs::path(TORVEL_BUILD_DIR) / "exefiles" / p.name;
    ASSERT_TRUE(fs::exists(quelle)) << quelle;
    Installation inst;
    inst.standins();
    fs::copy_file(quelle, inst.exefiles / p.name, fs::copy_options::overwrite_existing);
    const bool update = std::string(p.name) == "TorvelPatch";
    std::optional<Updatequelle> updatequelle;
    if (update) updatequelle.emplace(inst);
    auto launcher = inst.alsAdministrator(sprache);
    if (p.familie >= 0) {
        launcher->control<QRadioButton>("Option1", p.familie)->click();
        auto* liste = launcher->control<QComboBox>("Projektcombo");
        const int k = liste->findText(QString::fromUtf8(p.projekt));
        ASSERT_GE(k, 0) << p.projekt;
        liste->setCurrentIndex(k);
    }
    auto* knopf = launcher->control<QPushButton>(p.startknopf);
    ASSERT_NE(knopf, nullptr) << p.startknopf;
    // "Updates laden" shows once the launcher's check has found the update.
    if (update) {
        ASSERT_TRUE(warten([&] { return knopf->isVisibleTo(launcher.get()); }, 10000));
    }

    const fs::path protokoll = inst.root / "schritte.log";
    ::setenv("TORVEL_TEST_STEPS", p.schritte, 1);
    ::setenv("TORVEL_TEST_RECORD", protokoll.c_str(), 1);
    ::setenv("TORVEL_TEST_CLICK", p.ausgang, 1);
    const char* const plattform = std::getenv("QT_QPA_PLATFORM");
    const std::string eigene = plattform ? plattform : "";
    if (offscreen) {
        const fs::path bildschirm = inst.root / "bildschirm.json";
        std::ofstream(bildschirm) << "{\"screens\": [{\"name\": \"offscreen\", \"x\": 0, \"y\": 0, "
                                  << "\"width\": " << offscreen->width()
                                  << ", \"height\": " << offscreen->height()
                                  << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}";
        ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + bildschirm.string()).c_str(), 1);
    }
    platform::test::click(knopf);
    for (const char* name : {"TORVEL_TEST_STEPS", "TORVEL_TEST_RECORD", "TORVEL_TEST_CLICK"})
        ::unsetenv(name);
    ::setenv("QT_QPA_PLATFORM", eigene.c_str(), 1);
    const pid_t id = kindprozess(p.name);
    ASSERT_NE(id, 0) << p.name << " was not started";
    EXPECT_TRUE(inst.dialogs.shown().empty()) << inst.dialogs.shown().front().text;

    // A signal counts as 128 + its number.
    const std::optional<int> status = endeabwarten(id, std::chrono::seconds(120));
    std::ostringstream alles;
    for (const std::string& z : zeilen(protokoll)) alles << "  " << z << "\n";
    ASSERT_TRUE(status.has_value()) << p.name << " still ran after its way out\n" << alles.str();
    EXPECT_EQ(*status, 0) << alles.str();

    std::vector<std::string> schritte, boxen, fehler, layout;
    for (const std::string& z : zeilen(protokoll)) {
        const std::string bezeichnet = std::string(p.name) + " " + sprache.substr(0, 1) + " " +
                                       z.substr(std::min<size_t>(z.size(), 7));
        if (z.rfind("layout ", 0) == 0 &&
            std::find(bekannteLayoutfehler.begin(), bekannteLayoutfehler.end(), bezeichnet) ==
                bekannteLayoutfehler.end())
            layout.push_back(bezeichnet);
        if (z.rfind("step ", 0) == 0) schritte.push_back(z.substr(5));
        if (z.rfind("box ", 0) == 0) boxen.push_back(z.substr(4));
        if (z.rfind("missing ", 0) == 0 || (z.rfind("popup ", 0) == 0 && z.ends_with(" shut")))
            fehler.push_back(z);
    }
    std::vector<std::string> verlangt;
    for (const std::string& schritt : platform::parseTestSteps(p.schritte))
        if (schritt.front() != '?') verlangt.push_back(schritt);
    std::erase_if(schritte, [&](const std::string& s) {
        return std::find(verlangt.begin(), verlangt.end(), s) == verlangt.end();
    });
    EXPECT_EQ(schritte, verlangt) << alles.str();
    EXPECT_EQ(fehler, std::vector<std::string>{}) << alles.str();
    std::vector<std::string> erwartet;
    for (const int16_t nummer : p.boxen)
        erwartet.push_back(common::messagetextlesen(
            inst.daten / "TEXTE" / (std::string(p.meldungen) + "Messages." + sprache.substr(0, 1)),
            nummer));
    // A box shows its message, and after it what the message names.
    for (std::size_t i = 0; i < boxen.size() && i < erwartet.size(); ++i)
        if (boxen[i].starts_with(erwartet[i])) boxen[i] = erwartet[i];
    EXPECT_EQ(boxen, erwartet) << alles.str();
    EXPECT_EQ(layout, std::vector<std::string>{});
    // Every step taken; after them only boxes, as a program that goes on by itself shows them.
    const std::vector<std::string> aufgezeichnet = zeilen(protokoll);
    const auto fertig = std::find(aufgezeichnet.begin(), aufgezeichnet.end(), "done");
    EXPECT_NE(fertig, aufgezeichnet.end()) << alles.str();
    if (fertig != aufgezeichnet.end()) {
        EXPECT_TRUE(std::all_of(fertig + 1, aufgezeichnet.end(), [](const std::string& z) {
            return z.rfind("box ", 0) == 0;
        })) << alles.str();
    }
    if (update) {
        EXPECT_EQ(dateiinhalt(inst.exefiles / "Neu.exe"), "neues Programm");
    }
    // The way out went back to the launcher.
    const std::string hub = inst.aufzeichnung("TorvelHub");
    EXPECT_NE(hub.find("handover=\"Administrator\""), std::string::npos) << hub;
}

class UnterX : public ::testing::TestWithParam<Rundgangsfall> {};

TEST_P(UnterX, EveryPageAndListOpensAndTheWayOutEndsTheProgram) {
    platform::ensureApplication();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: ctest -R launcher_xvfb";
    rundgang(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

// The same walk without an X server, on an offscreen screen of the smallest size the windows
// are laid out for.
class Bildschirmlos : public ::testing::TestWithParam<Rundgangsfall> {};

TEST_P(Bildschirmlos, EveryPageAndListOpensAndTheWayOutEndsTheProgram) {
    platform::ensureApplication();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "runs on the offscreen platform";
    rundgang(std::get<0>(GetParam()), std::get<1>(GetParam()), QSize(1366, 768));
}

const auto programme = ::testing::Combine(
    ::testing::Values(
        Programm{"TorvelTrack",
                 "RadSchiene",
                 -1,
                 "",
                 "Option1(1);Option1(0);Ansichtstaste",
                 "tastenreihe(9)",
                 // The view before any case is typed names what its result waits for.
                 {2},
                 "RadSchiene"},
        // No steps: the update runs by itself, its closing message answered, and the
        // program ends, handing back to the launcher.
        Programm{"TorvelPatch", "Updaten", -1, "", "", "", {5}, "Update1"},
        Programm{"TorvelSect", "Querschnitte", -1, "", "", "tastenreihe(9)", {}},
        Programm{"TorvelCodex",
                 "Konstruktionsregeln",
                 -1,
                 "",
                 "tastenreihe(0);tastenreihe(4)",
                 "tastenreihe(9)",
                 {}},
        Programm{"TorvelStore",
                 "Datenbank",
                 -1,
                 "",
                 "tastenreihe(0);tastenreihe(1);tastenreihe(7);tastenreihe(4);tastenreihe(5);"
                 "tastenreihe(2);tastenreihe(11);tastenreihe(12);tastenreihe(13);tastenreihe(10);"
                 "tastenreihe(3);tastenreihe(14);tastenreihe(15);tastenreihe(16);tastenreihe(19);"
                 "tastenreihe(6);tastenreihe(17);tastenreihe(18)",
                 "tastenreihe(9)",
                 {}},
        Programm{"TorvelDuo",
                 "Projektkommand(0)",
                 1,
                 "Zweiträger",
                 "tastenreihe(0);?Verwerfen;tastenreihe(1);tastenreihe(11);?Form3/Verwerfen;"
                 "tastenreihe(2);?Verwerfen;tastenreihe(3);Querschnitt_Regeln=0;?Verwerfen;"
                 "tastenreihe(4);tastenreihe(41);?Verwerfen;tastenreihe(42);?Verwerfen;"
                 "tastenreihe(5);tastenreihe(51);?Verwerfen;tastenreihe(53);?Verwerfen;"
                 "tastenreihe(52);?Verwerfen;tastenreihe(54);?Verwerfen;tastenreihe(1);"
                 "tastenreihe(12);?Form4/Verwerfen;tastenreihe(1);tastenreihe(13);?Form4/Verwerfen;"
                 "tastenreihe(6);"
                 "Form1/Ausgabencheck(0);Form1/Ausgabencheck(1);Form1/Ausgabentaste;form5/close",
                 "tastenreihe(9)",
                 {}},
        // The coupling and end-strut pages, shown for the crane types that have them.
        Programm{"TorvelDuo",
                 "Projektkommand(0)",
                 1,
                 "Zweiträger8",
                 "tastenreihe(5);tastenreihe(55);?Verwerfen",
                 "tastenreihe(9)",
                 {},
                 "",
                 "TorvelDuoKoppel"},
        Programm{"TorvelDuo",
                 "Projektkommand(0)",
                 1,
                 "HängeZ",
                 "tastenreihe(5);tastenreihe(56);?Verwerfen",
                 "tastenreihe(9)",
                 {},
                 "",
                 "TorvelDuoEndstab"},
        // The two-cell girder's section and connection pages.
        Programm{"TorvelDuo",
                 "Projektkommand(0)",
                 1,
                 "Zweizeller",
                 "tastenreihe(5);tastenreihe(51);?Verwerfen;tastenreihe(52);?Verwerfen",
                 "tastenreihe(9)",
                 {},
                 "",
                 "TorvelDuoZweizeller"},
        Programm{"TorvelSolo",
                 "Projektkommand(0)",
                 0,
                 "sample",
                 "tastenreihe(0);?Verwerfen;tastenreihe(1);tastenreihe(11);?Form3/Verwerfen;"
                 "tastenreihe(2);?Verwerfen;tastenreihe(3);Querschnitt_Regeln=0;?Verwerfen;"
                 "tastenreihe(4);tastenreihe(41);?Verwerfen;tastenreihe(42);?Verwerfen;"
                 "tastenreihe(5);tastenreihe(51);?Verwerfen;tastenreihe(52);"
                 "AnschlussOption1(1);?Verwerfen;"
                 "tastenreihe(1);"
                 "tastenreihe(12);?Form4/Verwerfen;tastenreihe(1);tastenreihe(13);"
                 "?Form4/Verwerfen;tastenreihe(6);Form1/Ausgabencheck(0);"
                 "Form1/Ausgabencheck(1);Form1/Ausgabentaste;form5/close",
                 "tastenreihe(9)",
                 {}}),
    ::testing::ValuesIn(sprachen));

std::string testname(const ::testing::TestParamInfo<Rundgangsfall>& info) {
    return std::string(fallname(std::get<0>(info.param))) + "_" + std::get<1>(info.param)[0];
}

INSTANTIATE_TEST_SUITE_P(Programme, UnterX, programme, testname);
INSTANTIATE_TEST_SUITE_P(Programme, Bildschirmlos, programme, testname);

}  // namespace
}  // namespace torvel::launcher::test
