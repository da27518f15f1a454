#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "common/Druckausgabe.h"
#include "platform/RecorderOutput.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/Combolisten.h"
#include "platform/tests/LayoutCheck.h"
#include "project/pages/Antriebsseite.h"
#include "project/pages/Pufferzeichnung.h"
#include "project/pages/Seitenhilfen.h"
#include "project/tests/Antriebsfaelle.h"
#include "project/tests/Testhauptfenster.h"

namespace torvel::project {
namespace {

using platform::DrawOp;
using test::lies;
using test::schreibe;

class AntriebsseiteTest : public ::testing::Test {
  protected:
    test::Testhauptfenster haupt;
    std::unique_ptr<Form3> seite;

    AntriebsseiteTest() { haupt.z.krantyp = core::Krantyp::zweiträger; }

    Form3& öffnen() {
        seite = std::make_unique<Form3>(haupt);
        seite->show();
        return *seite;
    }
    void eingeben(int i, const std::string& t) { bedienung::typeInto(seite->Antriebsdaten[i], t); }
    std::string wert(int i) const { return seite->Antriebsdaten[i]->text().toStdString(); }
    void wählen(QComboBox* c, const std::string& t) {
        bedienung::chooseRow(c, c->findText(QString::fromStdString(t)));
    }
    // A point typed into the curve view: travel, then force.
    void punkt(const std::string& u, const std::string& f) {
        bedienung::typeInto(seite->Ptext[0], u);
        bedienung::typeInto(seite->Ptext[1], f);
    }
    std::vector<std::string> meldungen() const { return haupt.meldungen(); }
    // All inputs that the completeness check asks for.
    void vollständig() {
        bedienung::press(seite->Antriebsoption[0]);
        for (auto [i, t] : std::vector<std::pair<int, const char*>>{{0, "40"},
                                                                    {1, "0.3"},
                                                                    {2, "0,3"},
                                                                    {5, "20"},
                                                                    {6, "0.2"},
                                                                    {7, "0.2"},
                                                                    {10, "12"},
                                                                    {11, "4"},
                                                                    {12, "80"},
                                                                    {13, "100"},
                                                                    {15, "3"},
                                                                    {17, "40"},
                                                                    {18, "80"},
                                                                    {20, "2"},
                                                                    {23, "180"},
                                                                    {24, "350"}})
            eingeben(i, t);
    }
};

TEST_F(AntriebsseiteTest, NewProjectShowsTheDesignValues) {
    Form3& s = öffnen();
    for (auto* o : s.Antriebsoption) EXPECT_FALSE(o->isChecked());
    EXPECT_TRUE(s.getriebeoption[0]->isChecked());
    EXPECT_TRUE(s.Kranpuffer[0]->isChecked());
    EXPECT_TRUE(s.Kranpuffer[3]->isChecked());
    EXPECT_EQ(wert(14), "0.5");
    EXPECT_EQ(wert(16), "1.25");
    EXPECT_EQ(wert(22), "2.0");
    EXPECT_EQ(wert(25), "1.1");
    EXPECT_EQ(wert(26), "70");
    EXPECT_FALSE(s.change);
    EXPECT_EQ(s.Antriebscombo->count(), 4);
    EXPECT_TRUE(s.Antriebsoption[3]->isHidden());
    // The record lists: the marker first, then the seed records sorted.
    EXPECT_EQ(s.Motorcombo[0]->itemText(0).toStdString(), "Datenbank");
    EXPECT_GT(s.Motorcombo[0]->count(), 1);
    EXPECT_GT(s.PFCombo[1]->count(), 1);
    // An immediate accept lists the missing arrangement first, then each box with its row's
    // caption: the rows of crane, trolley and emergency brakes have boxes of one caption.
    bedienung::press(s.Übernehmen);
    ASSERT_EQ(meldungen().size(), 1u);
    EXPECT_EQ(meldungen()[0].rfind("M15 4 Antriebe    Kranfahrt V ,  Kranfahrt Gewicht ,", 0), 0u)
        << meldungen()[0];
    for (const char* feld :
         {"Katze V ,", "Not-Bremskräfte Kran ,", "Not-Bremskräfte Katze ,", "Kranpuffer Fmax ,"})
        EXPECT_NE(meldungen()[0].find(feld), std::string::npos) << feld;
    // Nothing is written while values are missing: no file, the status entry untouched.
    EXPECT_TRUE(haupt.fertig.empty());
    EXPECT_FALSE(std::filesystem::exists(haupt.datei("Antriebsdaten")));
    EXPECT_FALSE(s.isHidden());
}

// The drive kinds (list 4) as the Combo file holds them, up to the first record that cannot be
// read whole; without the file the page says so and stays empty.
TEST_F(AntriebsseiteTest, DriveKindsAreTheComboFilesList4UpToTheFirstDamagedRecord) {
    const std::filesystem::path combo = haupt.z.pathtext / "Combo.D";
    for (const platform::test::Combofall& fall : platform::test::combofälle(4, 1, 4, 3)) {
        SCOPED_TRACE(fall.name);
        schreibe(combo, fall.inhalt);
        Form3& s = öffnen();
        EXPECT_EQ(platform::test::listeninhalt(*s.Antriebscombo), fall.erwartet);
        EXPECT_EQ(s.Antriebscombo->currentIndex(), -1);
        EXPECT_TRUE(meldungen().empty());
    }
    std::filesystem::remove(combo);
    Form3& s = öffnen();
    EXPECT_EQ(meldungen(), std::vector<std::string>{"File " + combo.string() + " fehlt/missing!"});
    EXPECT_EQ(s.Antriebscombo->count(), 0);
    EXPECT_EQ(s.Motorcombo[0]->count(), 0);
}

TEST_F(AntriebsseiteTest, AcceptWritesTheFileAndItReadsBackIntoEveryControl) {
    Form3& s = öffnen();
    vollständig();
    s.Kranpuffer[2]->click();
    eingeben(14, "0,55");
    EXPECT_EQ(wert(16), "1.285");
    s.Kranpuffer[5]->click();
    eingeben(19, "0.9");
    s.Lastführung->click();
    s.Koppelung->click();
    s.getriebeoption[1]->click();
    bedienung::chooseRow(s.Antriebscombo, s.Antriebscombo->findData(3));
    EXPECT_EQ(wert(22), "2.20");
    bedienung::press(s.Übernehmen);
    EXPECT_TRUE(meldungen().empty()) << meldungen().front();
    const std::string d = heute();
    EXPECT_EQ(lies(haupt.datei("Antriebsdaten")),
              "Meier?? Anna\r\n" + d +
                  "\r\n 0 \r\n 2 \r\n 5 \r\n 0 \r\n 1 \r\n 1 \r\n 1 \r\n 3 \r\n"
                  "40\r\n0.3\r\n0.3\r\n\r\n\r\n20\r\n0.2\r\n0.2\r\n\r\n\r\n12\r\n4\r\n80\r\n"
                  "100\r\n0.55\r\n3\r\n1.285\r\n40\r\n80\r\n0.9\r\n2\r\n1.53\r\n2.20\r\n180\r\n"
                  "350\r\n1.1\r\n70\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(haupt.fertig, (std::vector<std::pair<int16_t, int16_t>>{{1, 1}}));
    EXPECT_EQ(haupt.abgeschlossen, std::vector<int16_t>{1});
    EXPECT_EQ(haupt.z.tastenindex, 1);
    std::vector<QString> texte;
    for (auto* e : s.Antriebsdaten) texte.push_back(e->text());

    Form3& r = öffnen();
    EXPECT_TRUE(r.Antriebsoption[0]->isChecked());
    EXPECT_TRUE(r.Kranpuffer[2]->isChecked());
    EXPECT_TRUE(r.Kranpuffer[5]->isChecked());
    EXPECT_FALSE(r.SchiRechnen[0]->isHidden());
    EXPECT_TRUE(r.Lastführung->isChecked());
    EXPECT_TRUE(r.Koppelung->isChecked());
    EXPECT_TRUE(r.getriebeoption[1]->isChecked());
    EXPECT_EQ(r.Antriebscombo->currentData().toInt(), 3);
    for (int i = 0; i < antriebswerte; ++i) EXPECT_EQ(r.Antriebsdaten[i]->text(), texte[i]) << i;
    EXPECT_FALSE(r.change);
    EXPECT_EQ(r.namebearbeiter->text().toStdString(), "Meier, Anna");
}

// The page shows the file's date in the desktop's form and writes it back in the files' form.
TEST_F(AntriebsseiteTest, TheStoredDateIsWrittenAsFilesKeepItOnAnyDesktop) {
    öffnen();
    vollständig();
    bedienung::press(seite->Übernehmen);
    std::string text = lies(haupt.datei("Antriebsdaten"));
    const std::string heutig = heute();
    text.replace(text.find(heutig), heutig.size(), "17.12.2026");
    schreibe(haupt.datei("Antriebsdaten"), text);
    struct Gebietsschema {
        Gebietsschema() { QLocale::setDefault(QLocale::c()); }
        ~Gebietsschema() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    } c;
    EXPECT_EQ(öffnen().Datum->text().toStdString(), "17 Dec 2026");
    // A new file's date, today's, is shown in the same form.
    std::filesystem::remove(haupt.datei("Antriebsdaten"));
    EXPECT_EQ(öffnen().Datum->text(), QDate::currentDate().toString("d MMM yyyy"));
    schreibe(haupt.datei("Antriebsdaten"), text);
    öffnen();
    bedienung::press(seite->Übernehmen);
    const std::string danach = lies(haupt.datei("Antriebsdaten"));
    EXPECT_EQ(danach.substr(0, danach.find("\r\n", danach.find("\r\n") + 2)),
              "Meier?? Anna\r\n17.12.2026");
}

TEST_F(AntriebsseiteTest, StoredArrangementAsTheCraneTypeTakesIt) {
    Antriebsdaten a;
    a.bearbeiter = "X";
    a.datum = "1.1.2026";
    a.anordnung = 3;
    ASSERT_TRUE(antriebsdatenschreiben(haupt.datei("Antriebsdaten"), a));
    EXPECT_TRUE(öffnen().Antriebsoption[0]->isChecked());
    haupt.z.krantyp = core::Krantyp::zweiträgerAchtrad;
    a.anordnung = 1;
    ASSERT_TRUE(antriebsdatenschreiben(haupt.datei("Antriebsdaten"), a));
    Form3& s = öffnen();
    EXPECT_TRUE(s.Antriebsoption[0]->isChecked());
    EXPECT_FALSE(s.Antriebsoption[3]->isHidden());
    EXPECT_TRUE(s.Antriebsoption[1]->isHidden());
    haupt.z.krantyp = core::Krantyp::zweiträgerHängekran;
    a.anordnung = 2;
    ASSERT_TRUE(antriebsdatenschreiben(haupt.datei("Antriebsdaten"), a));
    EXPECT_TRUE(öffnen().Antriebsoption[2]->isChecked());
}

TEST_F(AntriebsseiteTest, SeedRecordsFillThePage) {
    Form3& s = öffnen();
    bedienung::press(s.Antriebsoption[0]);
    // KFA V40: travel 60 m/min, acceleration 0.3, deceleration 0.3, emergency force 9 kN
    // for two drives: with four drives the force sums are doubled.
    wählen(s.Motorcombo[0], "KFA V40 FU 2x1.1 kW");
    EXPECT_EQ(wert(0), "40");
    EXPECT_EQ(wert(1), "0.3");
    EXPECT_EQ(wert(10), "18");
    EXPECT_EQ(wert(23), "60");
    EXPECT_EQ(wert(24), "280");
    EXPECT_EQ(s.Motorcombo[0]->currentText().toStdString(), "KFA V40 FU 2x1.1 kW");
    // Editing a value of the record sets its list back to the marker, the other stays.
    wählen(s.PFCombo[1], "PU-Puffer D100x100");
    EXPECT_EQ(wert(17), "30");
    EXPECT_EQ(wert(18), "60");
    EXPECT_EQ(wert(19), "0.5");
    EXPECT_EQ(wert(20), "0.6");
    EXPECT_TRUE(s.Kranpuffer[3]->isChecked());
    eingeben(10, "20");
    EXPECT_EQ(s.Motorcombo[0]->currentIndex(), 0);
    EXPECT_EQ(s.PFCombo[1]->currentText().toStdString(), "PU-Puffer D100x100");
    // Two drives: taken as stored.
    bedienung::press(s.Antriebsoption[1]);
    wählen(s.Motorcombo[0], "KFA V40 FU 2x1.1 kW");
    EXPECT_EQ(wert(10), "9");
}

TEST_F(AntriebsseiteTest, InputChecks) {
    öffnen();
    struct Fall {
        int i;
        const char* eingabe;
        const char* danach;
        const char* meldung;
    };
    // A refusal names the box with its row, where rows share captions, and its range.
    const Fall fälle[] = {
        {0, "0", "0", ""},
        {0, "-1", "0", "M2 Kranfahrt V: ≥ 0"},
        {15, "0", "", "M2 Kranpuffer Masse: > 0"},
        {25, "0", "1.1", "M2 Lastbeiwert φL: > 0"},
        {26, "0", "70", "M2 %Vmax: > 0"},
        {1, "0,25", "0.25", ""},
        {1, "1,2,3", "0.25", "M1"},
        {24, "-50", "", "M2 Kranfahrt Schwerp.: ≥ 0"},
        {7, "-1", "", "M2 Katze Verz.: ≥ 0"},
    };
    for (const auto& f : fälle) {
        haupt.dialoge.clear();
        eingeben(f.i, f.eingabe);
        EXPECT_EQ(wert(f.i), f.danach) << f.i << " " << f.eingabe;
        const auto m = meldungen();
        EXPECT_EQ(m.empty() ? "" : m.front(), f.meldung) << f.i << " " << f.eingabe;
    }
    seite->Kranpuffer[2]->click();
    eingeben(14, "0.49");
    EXPECT_EQ(wert(14), "");
    EXPECT_EQ(wert(16), "");
    eingeben(14, "1");
    EXPECT_EQ(wert(16), "1.6");
    // Refused beyond its range, xi is 1 again and φ7 stays 1.25 + 0.7 (1 − 0.5) = 1.6: the
    // dynamic factor is never emptied beside a xi that stands.
    eingeben(14, "1.01");
    EXPECT_EQ(wert(14), "1");
    EXPECT_EQ(wert(16), "1.6");
    haupt.z.krantyp = core::Krantyp::zweiträgerHängekran;
    öffnen();
    eingeben(24, "-50");
    EXPECT_EQ(wert(24), "-50");
    // Changing to or from four drives with a force sum typed warns.
    bedienung::press(seite->Antriebsoption[1]);
    eingeben(3, "20");
    haupt.dialoge.clear();
    bedienung::press(seite->Antriebsoption[2]);
    EXPECT_TRUE(meldungen().empty());
    bedienung::press(seite->Antriebsoption[0]);
    EXPECT_EQ(meldungen(), std::vector<std::string>{"M30"});
}

TEST_F(AntriebsseiteTest, CurveViewGivesXiOfTheThreeCurves) {
    struct Fall {
        std::vector<std::pair<const char*, const char*>> punkte;
        const char* xi;
        const char* phi7;
    };
    // ξ over the trapezoids from point k to the last, divided by (U_N − U_k) · F_N:
    // two points: 0.5; (50, 10) progressive: k = 1, (10 + 100) · 50 / 2 / (50 · 100) = 0.55;
    // (10, 90) degressive: k = 0, (450 + 8550) / 10000 = 0.9. φ7 = 1.25 + 0.7 (ξ − 0.5).
    const Fall fälle[] = {
        {{}, "0.5", "1.25"}, {{{"50", "10"}}, "0.55", "1.285"}, {{{"10", "90"}}, "0.9", "1.53"}};
    for (const auto& f : fälle) {
        Form3& s = öffnen();
        s.Kranpuffer[2]->click();
        eingeben(12, "100");
        eingeben(13, "100");
        bedienung::press(s.SchiRechnen[0]);
        ASSERT_FALSE(s.Frame_Schi->isHidden());
        EXPECT_EQ(s.LabelMaxwerte[0]->text().toStdString(), "Fmax = 100 [kN];  Umax = 100 [mm]");
        for (auto [u, F] : f.punkte) punkt(u, F);
        bedienung::press(s.Schiergebnis);
        EXPECT_EQ(s.Plabel[3]->text().toStdString(), f.xi);
        bedienung::press(s.Übernehmen);
        EXPECT_TRUE(s.Frame_Schi->isHidden());
        EXPECT_EQ(wert(14), std::string(f.xi).replace(1, 1, "."));
        EXPECT_EQ(wert(16), f.phi7);
        EXPECT_EQ(s.PList[0]->count(), 0);
        EXPECT_EQ(s.PFCombo[0]->currentIndex(), 0);
    }
}

TEST_F(AntriebsseiteTest, CurvePointsAndTheirFaults) {
    Form3& s = öffnen();
    s.Kranpuffer[5]->click();
    // Zero maxima would divide: no view.
    eingeben(17, "0");
    eingeben(18, "100");
    bedienung::press(s.SchiRechnen[1]);
    EXPECT_EQ(meldungen(), std::vector<std::string>{"M85"});
    EXPECT_TRUE(s.Frame_Schi->isHidden());
    eingeben(17, "50");
    bedienung::press(s.SchiRechnen[1]);
    haupt.dialoge.clear();
    bedienung::typeInto(s.Ptext[0], "100");
    EXPECT_EQ(meldungen(), std::vector<std::string>{"M2"});
    EXPECT_EQ(s.Ptext[0]->text().toStdString(), "");
    haupt.dialoge.clear();
    punkt("50", "20");
    EXPECT_EQ(s.PList[0]->count(), 3);
    // A refused replacement keeps the old point.
    punkt("50", "60");
    EXPECT_EQ(meldungen(), std::vector<std::string>{"M2"});
    haupt.dialoge.clear();
    s.Ptext[0]->clear();
    s.Ptext[1]->clear();
    punkt("50", "45");
    EXPECT_TRUE(meldungen().empty());
    punkt("30", "46");
    EXPECT_EQ(meldungen(), std::vector<std::string>{"M86"});
    ASSERT_EQ(s.PList[1]->count(), 3);
    EXPECT_EQ(s.PList[1]->item(1)->text().trimmed().toStdString(), "45.0");
    s.Ptext[0]->clear();
    s.Ptext[1]->clear();
    punkt("50", "0");
    EXPECT_EQ(s.PList[0]->count(), 2);
    // Accept without a ξ shown leaves the row as it was.
    eingeben(19, "0.7");
    bedienung::press(s.SchiRechnen[1]);
    bedienung::press(s.Übernehmen);
    EXPECT_EQ(wert(19), "0.7");
    EXPECT_EQ(wert(21), "1.39");
}

TEST_F(AntriebsseiteTest, SketchesChartAndArcsOnTheRecorder) {
    Form3& s = öffnen();
    platform::RecorderOutput& d = *haupt.drucker;
    common::ausgabestart(500, false, s);
    zeichnepuffer();
    for (const char* t : {"A", "B", "C"}) ASSERT_TRUE(d.findText(t)) << t;
    EXPECT_DOUBLE_EQ(d.findText("A")->x, 5);
    EXPECT_DOUBLE_EQ(d.findText("C")->x, 65);
    // The last "u" at 65 + 25.5 = 90.5 mm.
    double uletzt = 0;
    for (const DrawOp& op : d.opsOf(DrawOp::Kind::Text))
        if (op.text == "u") uletzt = std::max(uletzt, op.x);
    EXPECT_DOUBLE_EQ(uletzt, 90.5);
    // C: a quarter ellipse about (85, 12), radius 10, aspect 0.7.
    bool ellipse = false;
    for (const DrawOp& op : d.opsOf(DrawOp::Kind::Arc))
        ellipse = ellipse || (op.x == 85 && op.y == 12 && op.rx == 10);
    EXPECT_TRUE(ellipse);

    d.clear();
    zeichnepufferrahmen(100, 100);
    for (const char* t : {"F[kN]", "Fmax", "U[mm]", "Umax"}) EXPECT_TRUE(d.findText(t)) << t;
    const auto kurve = database::kennlinieberechnen({0, 10, 100}, {0, 90, 100}, 100, 100);
    zeichnepufferkurve(kurve);
    int bögen = 0;
    for (const DrawOp& op : d.opsOf(DrawOp::Kind::Arc))
        if (op.rx != 0.5) ++bögen;
    EXPECT_EQ(bögen, 4);
}

TEST_F(AntriebsseiteTest, DamagedFileKeepsWhatCameBeforeWithAMessage) {
    const std::string kaputt = "Meier\r\n1.1.2026\r\n 0 \r\n 1 \r\n vier \r\n";
    schreibe(haupt.datei("Antriebsdaten"), kaputt);
    Form3& s = öffnen();
    EXPECT_EQ(meldungen().size(), 1u);
    EXPECT_EQ(meldungen()[0].substr(0, 4), "M101");
    EXPECT_TRUE(s.Antriebsoption[0]->isChecked());
    EXPECT_TRUE(s.Kranpuffer[1]->isChecked());
    EXPECT_EQ(lies(haupt.datei("Antriebsdaten")), kaputt);
}

// A file cut or damaged at a line: the page shows every item on the lines before it and
// names the line.
TEST_F(AntriebsseiteTest, DamagedLineShowsEveryItemBeforeIt) {
    const std::string gut = antriebsdatentext(test::antriebsbeispiel());
    // The first n lines of the good file, then the given text.
    const auto bis = [&gut](int n, const std::string& danach) {
        std::size_t e = 0;
        for (int k = 0; k < n; ++k) e = gut.find("\r\n", e) + 2;
        return gut.substr(0, e) + danach;
    };
    struct Fall {
        std::string text;
        int zeile;
        bool lastführung;
        int antriebsart;  // -1: none chosen
        std::string vmax, puffergewicht;
    };
    const Fall fälle[] = {
        {bis(6, " x \r\n"), 7, false, -1, "", ""}, {bis(8, " 7 \r\n"), 9, true, -1, "", ""},
        {bis(10, ""), 11, true, 2, "", ""},        {bis(25, ""), 26, true, 2, "40", ""},
        {bis(26, ""), 27, true, 2, "40", "3"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.zeile);
        schreibe(haupt.datei("Antriebsdaten"), f.text);
        Form3& s = öffnen();
        ASSERT_EQ(meldungen().size(), 1u);
        const std::string m = meldungen()[0];
        EXPECT_EQ(m.substr(0, 4), "M101");
        EXPECT_NE(m.find("Antriebsdaten (" + std::to_string(f.zeile) + ")"), std::string::npos)
            << m;
        EXPECT_EQ(s.namebearbeiter->text().toStdString(), "Meier, Hans");
        EXPECT_TRUE(s.Antriebsoption[0]->isChecked());
        EXPECT_TRUE(s.Kranpuffer[2]->isChecked());
        EXPECT_TRUE(s.Kranpuffer[5]->isChecked());
        EXPECT_EQ(s.Lastführung->isChecked(), f.lastführung);
        EXPECT_EQ(s.Antriebscombo->currentIndex() < 0 ? -1 : s.Antriebscombo->currentData().toInt(),
                  f.antriebsart);
        EXPECT_EQ(wert(Antriebswert::vmax), f.vmax);
        EXPECT_EQ(wert(Antriebswert::puffergewicht), f.puffergewicht);
        EXPECT_EQ(s.Motorcombo[0]->currentIndex(), 0);
        haupt.dialoge.clear();
    }
}

TEST_F(AntriebsseiteTest, UnwritableFileKeepsTheStatus) {
    Form3& s = öffnen();
    vollständig();
    std::filesystem::create_directory(haupt.datei("Antriebsdaten"));
    bedienung::press(s.Übernehmen);
    ASSERT_FALSE(meldungen().empty());
    EXPECT_EQ(meldungen().back().substr(0, 4), "M102");
    EXPECT_TRUE(haupt.fertig.empty());
    EXPECT_TRUE(haupt.abgeschlossen.empty());
}

TEST_F(AntriebsseiteTest, TabsHelpAndClosing) {
    Form3& s = öffnen();
    s.Lastführung->click();
    bedienung::press(s, "tastenreihe", 12);
    EXPECT_EQ(meldungen(), std::vector<std::string>{"M9"});
    haupt.dialoge.clear();
    bedienung::press(s, "InfoCommand", 1);
    haupt.z.hallenbetrieb = false;
    bedienung::press(s, "InfoCommand", 1);
    bedienung::press(s, "InfoCommand", 14);
    EXPECT_EQ(meldungen(), (std::vector<std::string>{"M23", "M24", "M243"}));
    haupt.dialoge.queueAnswer(platform::vbYes);
    haupt.dialoge.queueAnswer(platform::vbYes);
    s.unload();
    EXPECT_TRUE(haupt.beendet);
    Form3& t = öffnen();
    bedienung::press(t, "tastenreihe", 12);
    EXPECT_EQ(haupt.tasten, std::vector<int16_t>{12});
}

TEST(Form3Layout, CaptionsFitInEveryLanguage) {
    for (const char* sprache : {"D", "E", "F"}) {
        for (int16_t typ : {1, 2}) {
            test::Testhauptfenster haupt(sprache);
            haupt.z.krantyp = core::zweiträgerkrantyp(typ);
            Form3 s(haupt);
            s.show();
            s.Kranpuffer[2]->click();
            EXPECT_EQ(platform::test::layoutFaults(&s), std::vector<std::string>{}) << sprache;
            EXPECT_TRUE(haupt.meldungen().empty()) << sprache;
            s.Antriebsdaten[12]->setText("100");
            s.Antriebsdaten[13]->setText("100");
            bedienung::press(s.SchiRechnen[0]);
            EXPECT_EQ(platform::test::layoutFaults(&s), std::vector<std::string>{}) << sprache;
        }
    }
}

}  // namespace
}  // namespace torvel::project
