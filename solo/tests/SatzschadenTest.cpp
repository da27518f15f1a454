// Whole report runs of the sample on damaged records, as a user prints them from the output
// tab: every number line of its trolley record, its end-carriage record, its drive file and the
// project files the run takes set to 1e38, -1e38, 0 and -1 in turn. Every run ends in time with the
// whole report or with message 21 naming the record and the line, never with a short report without
// a word.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <chrono>
#include <iostream>
#include <memory>

#include "platform/RecorderOutput.h"
#include "platform/tests/Bedienung.h"
#include "project/tests/Satzschaeden.h"
#include "solo/pages/EProjekt.h"
#include "solo/report/Berichtsfenster.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using project::test::Laufausgang;
using project::test::Schaden;

// A run may take this long; an endless drawing loop never ends it.
constexpr double zeitgrenze = 30;

class Satzschaeden : public ::testing::Test {
  protected:
    fs::path datei(const std::string& satz) const {
        const fs::path db = inst.daten() / "DATENBANK";
        return satz == "Katze"        ? db / "EKatze" / "EK 5t"
               : satz == "Kopfträger" ? db / "Kopftr" / "KT 300x200 S355"
               : satz == "Antriebe"   ? inst.projekt() / "Antriebsdaten"
                                      : inst.projekt() / satz;
    }
    // The whole report from the output tab on a recording printer; the project stays open.
    Laufausgang lauf() {
        inst.dialoge.clear();
        Laufausgang l;
        if (!fenster) {
            fenster = std::make_unique<EProjekt>();
            if (!fenster->laden()) return l;
            bedienung::press(fenster->tastenreihe(6));
        }
        Form1* bericht = fenster->Form1();
        if (!bericht) return l;
        platform::RecorderOutput* drucker = nullptr;
        bericht->druckerbau = [&drucker](const std::string&, const fs::path&) {
            auto r = std::make_unique<platform::RecorderOutput>();
            drucker = r.get();
            return r;
        };
        bericht->ausdruckframeoption[1]->click();
        if (!bericht->Ausgabencheck[15]->isChecked()) bericht->Ausgabencheck[15]->click();
        const auto anfang = std::chrono::steady_clock::now();
        bericht->Ausgabentaste->click();
        l.sekunden =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
        l.seiten = drucker ? drucker->pageCount() : 0;
        l.meldungen = project::test::meldungen(inst.dialoge, bericht->infotext);
        l.fehler = bericht->bericht.fehlerliste;
        return l;
    }

    test::Soloinstallation inst{"sample"};
    std::unique_ptr<EProjekt> fenster;
};

// Every number of the drive file taken a million times: the whole report or message 21 naming
// the file and the line, never a box of the buckling proof or the printer.
TEST_F(Satzschaeden, ADriveValueAMillionTimesGivesTheWholeReportOrTheMessage) {
    const Laufausgang voll = lauf();
    ASSERT_GT(voll.seiten, 20);
    const auto t = project::test::millionenfach(
        datei("Antriebe"), [this] { return lauf(); }, voll.seiten, zeitgrenze);
    EXPECT_GT(t.läufe, 0);
    EXPECT_EQ(t.abweichungen, "");
}

class Satzschadentabelle : public Satzschaeden, public ::testing::WithParamInterface<Schaden> {};

TEST_P(Satzschadentabelle, EveryRunEndsWithTheWholeReportOrTheMessage) {
    const Schaden& s = GetParam();
    const auto t = project::test::schadenstabelle(
        datei(s.satz), s.wert, [this] { return lauf(); }, zeitgrenze);
    ASSERT_TRUE(t.voll.meldungen.empty()) << t.voll.meldungen.front();
    ASSERT_GT(t.voll.seiten, 20);
    EXPECT_FALSE(t.stumm) << t.text;
    EXPECT_FALSE(t.zulang) << t.text;
    std::cout << t.text;
}

INSTANTIATE_TEST_SUITE_P(Sample, Satzschadentabelle, ::testing::ValuesIn(project::test::schäden()),
                         [](const auto& info) { return project::test::schadensname(info.param); });

// One line of a run file damaged per case: the whole report, or message 21 naming the file and the
// line and no file of the project or of the damaged record's folder changed by the run. The
// lines cover each reader's ways: the buffer line (P1.P2) and a mass row's last value of
// Krandaten; the girder's head, its material line, γsm (a quoted number), its results and a cut;
// the wheel fatigue values; the end carriage's dimensions and a cut before its section; a trolley
// record's number and a cut before its wheel loads; the weld details' counts and a cut.
class Laufdateischaden : public Satzschaeden,
                         public ::testing::WithParamInterface<project::test::Zeilenschaden> {};

TEST_P(Laufdateischaden, TheRunPrintsWholeOrNamesTheFileAndLineAndChangesNoFile) {
    project::test::zeilenschadenlauf(
        GetParam(), datei(GetParam().satz), inst.projekt(), [this] { return lauf(); }, 20);
}

const std::string nan = "nan", schnitt = project::test::schnitt;
INSTANTIATE_TEST_SUITE_P(
    Sample, Laufdateischaden,
    ::testing::Values(project::test::Zeilenschaden{"Krandaten", 33, "abc", 33},
                      project::test::Zeilenschaden{"Krandaten", 33, "-1", 0},
                      project::test::Zeilenschaden{"Krandaten", 33, nan, 33},
                      project::test::Zeilenschaden{"Krandaten", 33, "", 0},
                      project::test::Zeilenschaden{"Krandaten", 33, "1e38", 33},
                      project::test::Zeilenschaden{"Krandaten", 33, "0", 0},
                      project::test::Zeilenschaden{"Krandaten", 20, "abc", 20},
                      project::test::Zeilenschaden{"Krandaten", 27, nan, 27},
                      project::test::Zeilenschaden{"Girder", 3, "abc", 3},
                      project::test::Zeilenschaden{"Girder", 34, nan, 34},
                      project::test::Zeilenschaden{"Girder", 38, "abc", 38},
                      project::test::Zeilenschaden{"Girder", 42, "abc", 42},
                      project::test::Zeilenschaden{"Girder", 20, schnitt, 20},
                      project::test::Zeilenschaden{"Girder", 80, schnitt, 80},
                      project::test::Zeilenschaden{"KranradSmc", 5, "abc", 5},
                      project::test::Zeilenschaden{"KranradSmc", 8, schnitt, 8},
                      project::test::Zeilenschaden{"Kopfträger", 5, "-1", 5},
                      project::test::Zeilenschaden{"Kopfträger", 7, nan, 7},
                      project::test::Zeilenschaden{"Kopfträger", 50, schnitt, 50},
                      project::test::Zeilenschaden{"Kopfträger", 4, schnitt, 4},
                      project::test::Zeilenschaden{"Katze", 17, nan, 17},
                      project::test::Zeilenschaden{"Katze", 6, "abc", 6},
                      project::test::Zeilenschaden{"Katze", 30, schnitt, 30},
                      project::test::Zeilenschaden{"Ermüdungsnahtdaten", 3, "abc", 3},
                      project::test::Zeilenschaden{"Ermüdungsnahtdaten", 4, "0", 4},
                      project::test::Zeilenschaden{"Ermüdungsnahtdaten", 6, "1e38", 6},
                      project::test::Zeilenschaden{"Ermüdungsnahtdaten", 200, schnitt, 200}),
    [](const auto& info) { return project::test::schadensname(info.param); });

// The whole report to a PDF on a full disk: a box names the PDF not written, none blames the
// input.
TEST_F(Satzschaeden, TheWholeReportOnAFullDiskSaysThePdfIsNotWritten) {
    fenster = std::make_unique<EProjekt>();
    ASSERT_TRUE(fenster->laden());
    bedienung::press(fenster->tastenreihe(6));
    Form1* bericht = fenster->Form1();
    ASSERT_NE(bericht, nullptr);
    const fs::path pdf = inst.daten().parent_path() / "Bericht.pdf";
    project::test::vollplattenlauf(pdf, inst.projekt(), [&] {
        inst.dialoge.clear();
        bericht->ausdruckframeoption[2]->click();
        if (!bericht->Ausgabencheck[15]->isChecked()) bericht->Ausgabencheck[15]->click();
        inst.dialoge.queueText(pdf.string());
        bericht->Ausgabentaste->click();
        return project::test::meldungen(inst.dialoge, bericht->infotext);
    });
}

}  // namespace
}  // namespace torvel::solo
