#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/tests/Bedienung.h"
#include "project/pages/Basisdatenseite.h"
#include "project/pages/Antriebsseite.h"
#include "project/tests/Projektdateien.h"
#include "solo/pages/Radschienenfenster.h"
#include "solo/tests/Pdfbericht.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;

// A sample's name as a test name: its ASCII letters and digits.
std::string testname(const std::string& projekt) {
    std::string name;
    for (const char c : projekt)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

// A shipped sample and the failures its whole report lists: none, unless the sample is named
// to show a failing proof.
struct Beispielbericht {
    const char* projekt;
    std::vector<std::string> fehler;
};

class Beispielberichte : public ::testing::TestWithParam<Beispielbericht> {};

// The whole report of each sample as a user prints it: all chapters into a PDF file.
TEST_P(Beispielberichte, WholeReportListsOnlyTheNamedFailures) {
    const Beispielbericht& b = GetParam();
    test::Soloinstallation inst(b.projekt);
    test::Pdfbericht bericht(inst);
    ASSERT_NE(bericht.bericht, nullptr);
    bericht.bericht->Ausgabencheck[15]->click();
    const std::string text = bericht.drucken({});
    for (std::size_t i = 0; i < bericht.bericht->Ausgabencheck.size(); ++i)
        if (bericht.bericht->Ausgabencheck[i] && !bericht.bericht->Ausgabencheck[i]->isEnabled())
            ADD_FAILURE() << "chapter box " << i << " disabled";
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(test::ohneUngültigeZahlen(text));
    EXPECT_EQ(bericht.bericht->bericht.fehlerliste, b.fehler);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, Beispielberichte,
                         // Every sample meets every proof of its report.
                         ::testing::Values(Beispielbericht{"sample", {}},
                                           Beispielbericht{"Hängekran", {}},
                                           Beispielbericht{"Hängekran Kragarm", {}},
                                           Beispielbericht{"Winkelkatzkran", {}}),
                         [](const auto& info) { return testname(info.param.projekt); });

// The files of a project folder by name, each line a date of writing or an editor's name
// blanked; without the status file, which the program writes anew.
std::map<std::string, std::string> projektdateien(const fs::path& ordner) {
    return project::test::projektdateien(ordner, {.ohneBearbeiter = true, .mitStatus = false});
}

// A sample and the messages its pages show when accepted as they stand.
struct Beispielseite {
    const char* projekt;
    std::vector<std::string> meldungen;
};

class Beispielseiten : public ::testing::TestWithParam<Beispielseite> {};

// Each page of a sample opened and accepted as it stands writes the files the sample ships.
TEST_P(Beispielseiten, EveryPageAcceptedUnchangedWritesTheShippedFiles) {
    test::Soloinstallation inst(GetParam().projekt);
    inst.übergeben("Administrator");
    const auto geliefert = projektdateien(inst.projekt());
    EProjekt f;
    ASSERT_TRUE(f.laden());
    f.show();
    struct Seite {
        std::vector<int16_t> tasten;
        std::function<void()> übernehmen;
    };
    const auto rahmen = [&] { f.Übernehmen->click(); };
    const auto räder = [&] { f.Form4()->Übernehmen->click(); };
    const std::vector<Seite> seiten = {
        {{0}, [&] { f.Form0()->Übernehmen->click(); }},
        // The work cycles typed again as they stand: the classes the page gives are the
        // stored ones.
        {{0},
         [&] {
             project::Form0& b = *f.Form0();
             QLineEdit* zyklen = b.Basisdatenwert[2];
             const QString wert = zyklen->text();
             QApplication::setActiveWindow(&b);
             QTest::mouseClick(zyklen, Qt::LeftButton);
             QTest::qWait(20);
             EXPECT_TRUE(zyklen->hasFocus());
             zyklen->selectAll();
             QTest::keyClicks(zyklen, wert);
             QTest::keyClick(zyklen, Qt::Key_Tab);
             QTest::qWait(20);
             b.Übernehmen->click();
         }},
        {{1, 11}, [&] { f.Form3()->Übernehmen->click(); }},
        {{1, 12}, räder},
        {{1, 13}, räder},
        {{2}, rahmen},
        {{5, 51}, rahmen},
        {{5, 52}, rahmen},
        {{4, 41}, rahmen},
        {{4, 42}, rahmen},
        {{3}, rahmen},
    };
    std::vector<std::string> meldungen;
    for (const Seite& s : seiten) {
        inst.dialoge.clear();
        for (const int16_t t : s.tasten) bedienung::press(f.tastenreihe(t));
        s.übernehmen();
        for (const std::string& m : inst.dialoge.texts())
            meldungen.push_back(std::to_string(s.tasten.back()) + ": " + m);
    }
    EXPECT_EQ(meldungen, GetParam().meldungen);
    project::test::gleicheprojektdateien(geliefert, projektdateien(inst.projekt()));
}

INSTANTIATE_TEST_SUITE_P(Beispiele, Beispielseiten,
                         ::testing::Values(Beispielseite{"sample", {}},
                                           Beispielseite{"Hängekran", {}},
                                           Beispielseite{"Hängekran Kragarm", {}},
                                           Beispielseite{"Winkelkatzkran", {}}),
                         [](const auto& info) { return testname(info.param.projekt); });

}  // namespace
}  // namespace torvel::solo
