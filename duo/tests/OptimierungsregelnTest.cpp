#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <memory>

#include "common/Programmumgebung.h"
#include "core/Fortran.h"
#include "duo/pages/Optimierungsregeln.h"
#include "duo/tests/Duoinstallation.h"
#include "optimiser/common/RunFrame.h"
#include "optimiser/duo/DuoEingabe.h"
#include "platform/Form.h"
#include "platform/tests/LayoutCheck.h"
#include "project/tests/Dateitext.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
using test::Duoinstallation;

class Regelrahmen : public ::testing::Test {
  protected:
    void SetUp() override {
        common::messagedateisetzen(inst.daten() / "TEXTE" / "ZProjektMessages.D");
        fenster.setFormSize(14000, 9600);
        Regelprojekt& p = projekt;
        p.pathakt = inst.projekt();
        p.pathdbregeln = inst.datenbank() / "RegelnZT";
        p.pathdbmaterial = inst.datenbank() / "Material";
        p.pathtext = inst.daten() / "TEXTE";
        p.bearbeiter = "Meier";
        p.spannweite = 20000;
        fs::create_directories(p.pathopt());
        seitenknöpfe(fenster);
        rahmen = std::make_unique<Optimierungsregeln>(fenster, "", p);
        rahmen->info = [this](int16_t i) { infos.push_back(i); };
        fenster.show();
        fenster.activateWindow();
        QApplication::setActiveWindow(&fenster);
        rahmen->regellistenladen();
    }
    // What the tab page holds for the frame.
    static void seitenknöpfe(platform::Form& f) {
        f.addControls({
            {platform::ControlKind::DropDownList, "Querschnitt_Regeln", "", "", 120, 7000, 4700,
             315},
            {platform::ControlKind::CommandButton, "Regellöschencommand", "", "Verwurf", 120, 7400,
             1900, 375},
            {platform::ControlKind::CommandButton, "Regelspeichercommand", "", "Übernahme", 4200,
             7400, 1900, 375},
        });
    }

    QLineEdit* box(const char* name, int index = -1) {
        return fenster.control<QLineEdit>(name, index);
    }
    QListWidget* liste(const char* name, int index) {
        return fenster.control<QListWidget>(name, index);
    }
    bool gezeigt(int16_t n) { return inst.dialoge.wasShown(Duoinstallation::text(n)); }
    void form15ausfüllen();
    // The database's rule sets have the rail co-acting; the rail inputs come back.
    void nichtmittragend() {
        auto* c = fenster.control<QCheckBox>("regelmittragend");
        if (c->isChecked()) c->click();
    }

    Duoinstallation inst;
    Regelprojekt projekt;
    platform::Form fenster;
    std::unique_ptr<Optimierungsregeln> rahmen;
    std::vector<int16_t> infos;
};

TEST_F(Regelrahmen, LayoutOfAForm) {
    EXPECT_FALSE(rahmen->offen());
    EXPECT_GT(liste("WstListe", 0)->count(), 0);
    EXPECT_GT(liste("StList", 1)->count(), 0);
    EXPECT_TRUE(inst.dialoge.shown().empty());

    rahmen->formwählen(15);
    EXPECT_TRUE(rahmen->offen());
    // St1 to St4, and St3 lifts St1 and St2 to 75 %.
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(liste("StList", i)->isVisibleTo(&fenster)) << i;
    EXPECT_FALSE(liste("StList", 5)->isVisibleTo(&fenster));
    EXPECT_EQ(box("STwert", 1)->text(), "75");
    EXPECT_EQ(fenster.control<QLabel>("Dickenlabel", 2)->text(), "TSi:");
    EXPECT_FALSE(rahmen->change);
}

TEST_F(Regelrahmen, QualityClassSetsItsFactorAndMarksThePageChanged) {
    rahmen->formwählen(5);
    EXPECT_FALSE(rahmen->change);
    fenster.control<QComboBox>("ComboUGR")->setCurrentIndex(3);
    EXPECT_EQ(fenster.control<QLabel>("Gammassug")->text().toStdString(), "1.5");
    EXPECT_TRUE(rahmen->change);
    EXPECT_EQ(rahmen->seite().gammassug, "1.5");
}

TEST_F(Regelrahmen, EnterWalksTheRuleBoxesAndARefusedRuleKeepsTheFocus) {
    rahmen->formwählen(15);
    for (int i = 0; i < 3; ++i) {
        box("BreitenRegel", i)->setText("300");
        box("Dickenregel", i)->setText("10");
    }
    box("BreitenRegel", 0)->setFocus();
    const std::vector<QLineEdit*> spalte{box("Dickenregel", 0), box("BreitenRegel", 1),
                                         box("Dickenregel", 1), box("BreitenRegel", 2),
                                         box("Dickenregel", 2), box("Abhängigkeitsregel")};
    for (QLineEdit* nächste : spalte) {
        QTest::keyClick(fenster.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(fenster.focusWidget(), nächste) << nächste->objectName().toStdString();
    }
    QTest::keyClick(box("Abhängigkeitsregel"), Qt::Key_Up);
    EXPECT_EQ(fenster.focusWidget(), box("Dickenregel", 2));
    EXPECT_TRUE(inst.dialoge.shown().empty());

    // A width range without a step: message 114, the focus stays.
    box("BreitenRegel", 0)->setFocus();
    box("BreitenRegel", 0)->selectAll();
    QTest::keyClicks(box("BreitenRegel", 0), "300-500");
    QTest::keyClick(box("BreitenRegel", 0), Qt::Key_Return);
    EXPECT_TRUE(gezeigt(114));
    EXPECT_EQ(fenster.focusWidget(), box("BreitenRegel", 0));

    // A dependency rule without AS: message 132; Enter keeps the box and puts the caret last.
    inst.dialoge.clear();
    box("Abhängigkeitsregel")->setFocus();
    box("Abhängigkeitsregel")->selectAll();
    QTest::keyClicks(box("Abhängigkeitsregel"), "TO=>BU-5");
    QTest::keyClick(box("Abhängigkeitsregel"), Qt::Key_Return);
    EXPECT_TRUE(gezeigt(132));
    inst.dialoge.clear();
    box("Abhängigkeitsregel")->selectAll();
    QTest::keyClicks(box("Abhängigkeitsregel"), "AS=BU-80  ");
    box("Abhängigkeitsregel")->setCursorPosition(0);
    QTest::keyClick(box("Abhängigkeitsregel"), Qt::Key_Return);
    EXPECT_TRUE(inst.dialoge.shown().empty());
    EXPECT_EQ(fenster.focusWidget(), box("Abhängigkeitsregel"));
    EXPECT_EQ(box("Abhängigkeitsregel")->cursorPosition(), 8);

    // Any other key marks the page changed (a key in a thickness box did already).
    rahmen->change = false;
    QTest::keyClick(box("Abhängigkeitsregel"), Qt::Key_A);
    EXPECT_TRUE(rahmen->change);
}

// Form 15 filled in so that it can be saved.
void Regelrahmen::form15ausfüllen() {
    rahmen->formwählen(15);
    const char* regeln[] = {"300-400(50)", "10,12", "300", "10,12", "800-900(100)", "8,10"};
    for (int i = 0; i < 3; ++i) {
        box("BreitenRegel", i)->setText(regeln[2 * i]);
        box("Dickenregel", i)->setText(regeln[2 * i + 1]);
    }
    box("Abhängigkeitsregel")->setText("AS=BU-80");
    box("festwert", 8)->setText("65");
    box("festwert", 9)->setText("55");
    for (int i = 0; i <= 2; ++i) box("AMassG", i)->setText("4");
    for (int k = 0; k <= 3; ++k) liste("WstListe", k)->item(0)->setSelected(true);
    for (int n = 1; n <= 4; ++n) liste("StList", n)->item(0)->setSelected(true);
}

TEST_F(Regelrahmen, SavingWritesTheRuleSetAndTheOptimiserFiles) {
    form15ausfüllen();

    // A missing weld throat names its label; the files are not written.
    box("AMassG", 1)->clear();
    EXPECT_FALSE(rahmen->speichern());
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(123) + " \r\nNahtOG"));
    EXPECT_TRUE(project::test::regelwerteformen(projekt.pathopt()).empty());
    EXPECT_TRUE(rahmen->offen());
    box("AMassG", 1)->setText("4");
    inst.dialoge.clear();

    ASSERT_TRUE(rahmen->speichern())
        << (inst.dialoge.shown().empty() ? std::string() : inst.dialoge.texts().front());
    EXPECT_FALSE(rahmen->offen());
    EXPECT_FALSE(rahmen->change);
    EXPECT_EQ(project::test::regelwerteformen(projekt.pathopt()), (std::vector<int>{15}));
    EXPECT_TRUE(fs::exists(inst.projekt() / "QuRegel.15"));

    const fs::path opt = inst.projekt() / "optimierung";
    auto r = std::make_unique<optimiser::duo::Regelwerte>();
    auto ein = core::ListInput::fromString(test::bytesOf(regelwertepfad(opt, 15)));
    auto wst = core::ListInput::fromString(test::bytesOf(regelwstwertepfad(opt, 15)));
    try {
        optimiser::duo::REGELWERTELESEN(ein, wst, *r);
    } catch (const optimiser::Laufende& e) {
        FAIL() << e.what();
    }
    EXPECT_EQ(r->LISTENLAENGE(5), 3);  // BU 300, 350, 400
    EXPECT_EQ(r->ANZAHLSTEIFEN, 4);

    // Opening the form again takes the project's copy.
    rahmen->formwählen(15);
    EXPECT_EQ(box("BreitenRegel", 0)->text(), "300-400(50)");
    EXPECT_EQ(box("festwert", 9)->text(), "55");
    EXPECT_TRUE(liste("WstListe", 2)->item(0)->isSelected());
    EXPECT_EQ(liste("StList", 1)->item(0)->text().right(5).toStdString(), "  (1)");

    // Discarding takes the form out of the optimisation.
    rahmen->verwerfen();
    EXPECT_TRUE(project::test::regelwerteformen(projekt.pathopt()).empty());
    EXPECT_TRUE(fs::exists(inst.projekt() / "QuRegel.15"));
}

// A rail bending value refused but still in its box when the page is saved (the box never
// left): the save names it, and neither rule file is written.
TEST_F(Regelrahmen, SavingWritesNoRefusedBendingLeftInItsBox) {
    struct Fall {
        const char* eingabe;
        int16_t meldung;
    };
    for (const Fall& f : {Fall{"-3", 13}, Fall{"1e999", 1}, Fall{"abc", 1}}) {
        SCOPED_TRACE(f.eingabe);
        form15ausfüllen();
        QLineEdit* feld = box("Zwischenbiegung");
        ASSERT_TRUE(feld->isVisibleTo(&fenster));
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, f.eingabe);
        inst.dialoge.clear();
        EXPECT_FALSE(rahmen->speichern());
        EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(f.meldung)))
            << testing::PrintToString(inst.dialoge.texts());
        EXPECT_FALSE(fs::exists(inst.projekt() / "QuRegel.15"));
        EXPECT_TRUE(project::test::regelwerteformen(projekt.pathopt()).empty());
        feld->clear();
    }
}

// Rail choice and the rail-foot check of UO on the sample rail list (A55: width 55, height
// 65, foot 150, area 4050; A65: foot 175).
TEST_F(Regelrahmen, RailChoiceAndRailFootCheck) {
    struct Fall {
        int16_t form;
        const char* schiene;
        const char* uo;      // typed into festwert(4) after the choice
        const char* uonach;  // festwert(4) after the choice, before typing
        bool meldung255;
    };
    const Fall fälle[] = {
        // half the foot is 75: the choice sets UO to it, a smaller UO is kept with 255
        {15, "A55", "60", "75", true},
        {15, "A55", "75", "75", false},
        {15, "A65", "87", "87.5", true},
        // forms from 30 on are not checked; 111 to 119 keep their UO on the choice
        {115, "A55", "60", "60", false},
        // no rail of the list: nothing to check
        {15, "A-Sch", "20", "60", false},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::string(f.schiene) + " " + std::to_string(f.form) + " UO " + f.uo);
        inst.dialoge.clear();
        rahmen->formwählen(f.form);
        nichtmittragend();
        box("festwert", 4)->setText("60");
        auto* schiene = fenster.control<QComboBox>("ASchieneOP");
        ASSERT_TRUE(schiene->isVisibleTo(&fenster));
        {
            // Another entry first, so that choosing the case's rail is a change, a Click.
            const QSignalBlocker still(schiene);
            schiene->setCurrentIndex(schiene->findText(f.schiene) == 1 ? 2 : 1);
        }
        schiene->setCurrentIndex(schiene->findText(f.schiene));
        const bool liste = std::string(f.schiene) != "A-Sch";
        EXPECT_EQ(schiene->isVisibleTo(&fenster), liste);
        EXPECT_EQ(box("festwert", 4)->text().toStdString(), f.uonach);
        const Regelseite s = rahmen->seite();
        if (std::string(f.schiene) == "A55") {
            EXPECT_EQ(s.festwert[9], "55");
            EXPECT_EQ(s.festwert[8], "65");
            EXPECT_EQ(s.aschienetag, "4050");
        }
        if (!liste) {
            EXPECT_EQ(s.festwert[8], "");
            EXPECT_EQ(s.festwert[9], "");
        }
        EXPECT_TRUE(rahmen->change);
        box("festwert", 4)->setFocus();
        box("festwert", 4)->setText(f.uo);
        box("festwert", 5)->setFocus();
        EXPECT_EQ(gezeigt(255), f.meldung255);
        EXPECT_EQ(box("festwert", 4)->text().toStdString(), f.uo);  // kept, never refused
        EXPECT_EQ(fenster.focusWidget(), f.meldung255 ? box("festwert", 4) : box("festwert", 5));
        rahmen->change = false;
    }

    // A key in the rail height or width: the rail is no longer one of the list.
    rahmen->formwählen(15);
    nichtmittragend();
    auto* schiene = fenster.control<QComboBox>("ASchieneOP");
    schiene->setCurrentIndex(schiene->findText("A55"));
    box("festwert", 8)->setFocus();
    QTest::keyClick(box("festwert", 8), Qt::Key_7);
    EXPECT_EQ(rahmen->seite().aschiene, "A-Sch");
}

TEST_F(Regelrahmen, CoActingRail) {
    auto* mittragend = fenster.control<QCheckBox>("regelmittragend");
    const auto sichtbar = [this](const char* name, int index = -1) {
        return fenster.findControl(name, index)->isVisibleTo(&fenster);
    };
    rahmen->formwählen(15);
    ASSERT_TRUE(mittragend->isChecked());  // as the database's rule set has it
    EXPECT_FALSE(sichtbar("ASchieneOP"));
    mittragend->click();
    auto* schiene = fenster.control<QComboBox>("ASchieneOP");
    schiene->setCurrentIndex(schiene->findText("A55"));
    box("festwert", 10)->setText("3");
    rahmen->change = false;
    mittragend->click();
    EXPECT_FALSE(sichtbar("ASchieneOP"));
    EXPECT_EQ(rahmen->seite().aschiene, "A-Sch");
    EXPECT_TRUE(sichtbar("festwert", 8));
    EXPECT_TRUE(sichtbar("festwert", 9));
    EXPECT_FALSE(sichtbar("festwert", 10));
    EXPECT_FALSE(sichtbar("Nahtabstlabel"));
    EXPECT_EQ(box("festwert", 10)->text(), "0");
    EXPECT_TRUE(rahmen->change);  // through the effective weld's own change
    mittragend->click();
    EXPECT_TRUE(sichtbar("ASchieneOP"));
    EXPECT_TRUE(sichtbar("festwert", 10));
    EXPECT_TRUE(sichtbar("Nahtabstlabel"));

    // Saved co-acting: no rail type in the project copy; loading hides the rail inputs again.
    mittragend->click();
    rahmen->speichern();
    rahmen->formwählen(15);
    EXPECT_TRUE(mittragend->isChecked());
    EXPECT_FALSE(sichtbar("ASchieneOP"));
    EXPECT_FALSE(sichtbar("festwert", 10));

    // Rail at the middle of the top flange: the box changes nothing.
    rahmen->schienenort = mitteOG;
    rahmen->formwählen(35);
    EXPECT_FALSE(sichtbar("ASchieneOP"));
    box("festwert", 10)->setText("3");
    mittragend->click();
    EXPECT_EQ(box("festwert", 10)->text(), "3");
    EXPECT_FALSE(sichtbar("ASchieneOP"));
}

// Enter in a box hands the focus on; a key in a weld or width box marks the page changed.
TEST_F(Regelrahmen, KeyChainsOfTheInputs) {
    const auto enter = [this](QWidget* w) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
        return fenster.focusWidget();
    };
    rahmen->formwählen(15);
    nichtmittragend();
    std::vector<int> kette;
    QWidget* w = box("festwert", 0);
    for (int i = 0; i < 11; ++i) {
        w = enter(w);
        const auto* b = qobject_cast<QLineEdit*>(w);
        ASSERT_TRUE(b && b->objectName().startsWith("festwert"));
        kette.push_back(b->objectName().mid(9).chopped(1).toInt());
    }
    EXPECT_EQ(kette, (std::vector<int>{4, 10, 5, 6, 8, 9, 2, 3, 1, 7, 7}));
    EXPECT_EQ(enter(box("STwert", 2)), box("Abhängigkeitsregel"));

    rahmen->change = false;
    box("AMassG", 0)->setFocus();
    QTest::keyClick(box("AMassG", 0), Qt::Key_4);
    EXPECT_TRUE(rahmen->change);
    EXPECT_EQ(enter(box("AMassG", 0)), fenster.findControl("InfoCommand", 10));
    // Rail over the web: the secondary flange width hands on to its "?".
    EXPECT_EQ(enter(box("Zwischenbiegung")), fenster.findControl("InfoCommand", 11));

    // Without the effective weld the chain goes from UO to the bulkhead.
    rahmen->schienenort = mitteOG;
    rahmen->formwählen(35);
    EXPECT_EQ(enter(box("festwert", 4)), box("festwert", 5));
    rahmen->change = false;
    box("quersteifenabstand")->setFocus();
    QTest::keyClick(box("quersteifenabstand"), Qt::Key_Down);
    EXPECT_TRUE(rahmen->change);
    EXPECT_EQ(fenster.focusWidget(), box("festwert", 0));
    // Rail at the top-flange centre: an empty width goes on to the stiffener spacing, a
    // given one to the "?".
    box("Zwischenbiegung")->clear();
    EXPECT_EQ(enter(box("Zwischenbiegung")), box("quersteifenabstand"));
    box("Zwischenbiegung")->setFocus();
    box("Zwischenbiegung")->setText("20");
    EXPECT_EQ(enter(box("Zwischenbiegung")), fenster.findControl("InfoCommand", 11));
    EXPECT_EQ(box("quersteifenabstand")->text(), "");
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
}

TEST_F(Regelrahmen, SyntaxExamplesAndHelpButtonsFollowTheForm) {
    struct Fall {
        int16_t form;
        const char* wenn;
        const char* abstand;
        std::vector<int16_t> hilfen;  // the "?" buttons shown
    };
    const Fall fälle[] = {
        {5, "If (BU=>400) then TS=>8", "AS=BU-100-2*TS", {3, 4, 5, 10}},
        {15, "If (BU=>400) then TS1=>8", "AS=BU-100-2*TS1", {3, 4, 10, 11}},
        {35, "If (BU=>400) then TS=>8", "AS=BO-100-2*TS", {3, 4, 10, 11}},
        {115, "If (BU=>400) then TS1=>8", "AS=BU-100-2*TS1", {4, 10, 11}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.form);
        rahmen->formwählen(f.form);
        EXPECT_TRUE(fenster.findControl("Syntaxframe")->isVisibleTo(&fenster));
        EXPECT_EQ(fenster.control<QLabel>("Syntaxregeln", 4)->text().toStdString(), f.wenn);
        EXPECT_EQ(fenster.control<QLabel>("Syntaxregeln", 6)->text().toStdString(), f.abstand);
        std::vector<int16_t> gezeigte;
        infos.clear();
        for (int16_t i : {3, 4, 5, 10, 11}) {
            auto* knopf = fenster.control<QPushButton>("InfoCommand", i);
            if (!knopf->isVisibleTo(&fenster)) continue;
            gezeigte.push_back(i);
            knopf->click();
        }
        EXPECT_EQ(gezeigte, f.hilfen);
        EXPECT_EQ(infos, f.hilfen);
    }
}

TEST_F(Regelrahmen, CaptionsFitInEveryLanguage) {
    for (const char* sprache : {"D", "E", "F"}) {
        SCOPED_TRACE(sprache);
        platform::Form f;
        f.setFormSize(14000, 9600);
        seitenknöpfe(f);
        Optimierungsregeln r(f, "", projekt);
        common::formtextelesen(&f, inst.daten() / "TEXTE" / (std::string("ZProjekt.") + sprache));
        f.show();
        r.regellistenladen();
        for (int16_t form : {5, 15, 35, 115}) {
            SCOPED_TRACE(form);
            r.formwählen(form);
            EXPECT_EQ(platform::test::layoutFaults(&f), std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace torvel::duo
