#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "common/Module2.h"
#include "core/Fortran.h"
#include "duo/Optimierungsregeln.h"
#include "duo/tests/Duoinstallation.h"
#include "optimiser/DuoEingabe.h"
#include "optimiser/RunFrame.h"
#include "platform/Form.h"
#include "platform/tests/LayoutCheck.h"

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
        rahmen = std::make_unique<Optimierungsregeln>(fenster, "", p);
        fenster.show();
        fenster.activateWindow();
        QApplication::setActiveWindow(&fenster);
        rahmen->regellistenladen();
        rahmen->schienenortwählen(überSteg);
    }

    QLineEdit* box(const char* name, int index = -1) {
        return fenster.control<QLineEdit>(name, index);
    }
    QListWidget* liste(const char* name, int index) {
        return fenster.control<QListWidget>(name, index);
    }
    bool gezeigt(int16_t n) { return inst.dialoge.wasShown(Duoinstallation::text(n)); }

    Duoinstallation inst;
    Regelprojekt projekt;
    platform::Form fenster;
    std::unique_ptr<Optimierungsregeln> rahmen;
};

TEST_F(Regelrahmen, FormsOfTheRailPositionAndTheirLayout) {
    QComboBox* formen = fenster.control<QComboBox>("Querschnitt_Regeln");
    ASSERT_EQ(formen->count(), 9);
    EXPECT_EQ(formen->itemData(0).toInt(), 11);
    EXPECT_EQ(formen->itemData(8).toInt(), 19);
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

    rahmen->change = true;
    rahmen->formwählen(13);
    EXPECT_TRUE(gezeigt(9));
    EXPECT_EQ(rahmen->qtyp, 15);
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
    box("BreitenRegel", 0)->setText("300-500");
    QTest::keyClick(box("BreitenRegel", 0), Qt::Key_Return);
    EXPECT_TRUE(gezeigt(114));
    EXPECT_EQ(fenster.focusWidget(), box("BreitenRegel", 0));

    // A dependency rule without AS: message 132; Enter keeps the box and puts the caret last.
    inst.dialoge.clear();
    box("Abhängigkeitsregel")->setFocus();
    box("Abhängigkeitsregel")->setText("TO=>BU-5");
    QTest::keyClick(box("Abhängigkeitsregel"), Qt::Key_Return);
    EXPECT_TRUE(gezeigt(132));
    inst.dialoge.clear();
    box("Abhängigkeitsregel")->setText("AS=BU-80  ");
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

TEST_F(Regelrahmen, SavingWritesTheRuleSetAndTheOptimiserFiles) {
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

    // A missing weld throat names its label; the files are not written.
    box("AMassG", 1)->clear();
    EXPECT_FALSE(rahmen->speichern());
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(123) + " \r\nNahtOG"));
    EXPECT_TRUE(rahmen->formenmitregeldatei().empty());
    EXPECT_TRUE(rahmen->offen());
    box("AMassG", 1)->setText("4");
    inst.dialoge.clear();

    ASSERT_TRUE(rahmen->speichern())
        << (inst.dialoge.shown().empty() ? std::string() : inst.dialoge.texts().front());
    EXPECT_FALSE(rahmen->offen());
    EXPECT_FALSE(rahmen->change);
    EXPECT_EQ(rahmen->formenmitregeldatei(), (std::vector<int16_t>{15}));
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
    EXPECT_TRUE(rahmen->formenmitregeldatei().empty());
    EXPECT_TRUE(fs::exists(inst.projekt() / "QuRegel.15"));
}

TEST_F(Regelrahmen, CaptionsFitInEveryLanguage) {
    for (const char* sprache : {"D", "E", "F"}) {
        SCOPED_TRACE(sprache);
        platform::Form f;
        f.setFormSize(14000, 9600);
        Optimierungsregeln r(f, "", projekt);
        common::formtextelesen(&f, inst.daten() / "TEXTE" / (std::string("ZProjekt.") + sprache));
        f.show();
        r.regellistenladen();
        for (int16_t form : {5, 15, 35, 115}) {
            SCOPED_TRACE(form);
            r.formwählen(form);
            EXPECT_EQ(platform::test::layoutFaults(&f), std::vector<std::string>{});
            if (std::getenv("TORVEL_PNG"))
                f.grab().save(QString("/tmp/optimierungsregeln_%1_%2.png").arg(sprache).arg(form));
        }
    }
}

}  // namespace
}  // namespace torvel::duo
