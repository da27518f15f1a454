#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>

#include "common/Druckausgabe.h"
#include "common/Systemformat.h"
#include "common/tests/Zahlfeldprobe.h"
#include "database/Datenbank.h"
#include "database/antriebe/Puffereditor.h"
#include "database/antriebe/Pufferkennlinie.h"
#include "database/tests/Testinstallation.h"
#include "platform/RecorderOutput.h"
#include "platform/tests/Bedienung.h"

namespace torvel::database {
namespace {

using platform::DrawOp;
using test::Testinstallation;

class KennlinienrahmenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fenster.laden());
        bedienung::press(fenster.tastenreihe(4));
        editor = dynamic_cast<Puffereditor*>(fenster.editor(4));
        ASSERT_TRUE(editor);
        editor->Kranpuffer[2]->setChecked(true);
        editor->Pufferdaten[0]->setText("100");
        editor->Pufferdaten[1]->setText("50");
        editor->SchiRechnen->click();
        k = editor->kennlinie.get();
        platform::test::showWindowOf(k->Ptext[0]);
    }
    // A point typed into the two fields, each checked on leaving it.
    void punkt(const std::string& u, const std::string& f) {
        bedienung::typeInto(k->Ptext[0], u);
        bedienung::typeInto(k->Ptext[1], f);
    }
    std::vector<std::string> liste(int index) const {
        std::vector<std::string> einträge;
        for (int i = 0; i < k->PList[index]->count(); ++i)
            einträge.push_back(k->PList[index]->item(i)->text().toStdString());
        return einträge;
    }
    static std::string format(std::string zahl) { return Listformat(zahl); }
    bool gezeigt(int16_t nummer) const {
        return inst.dialoge.wasShown(Testinstallation::text(nummer));
    }

    Testinstallation inst;
    Datenbank fenster;
    Puffereditor* editor = nullptr;
    Kennlinienrahmen* k = nullptr;
};

TEST_F(KennlinienrahmenTest, OpensWithTheEndPointsAndTakesPointsInTravelOrder) {
    EXPECT_EQ(k->LabelMaxwerte[0]->text(), "Fmax = 100 [kN];  Umax = 50 [mm]");
    EXPECT_EQ(liste(0), (std::vector<std::string>{format("0"), format("50")}));
    EXPECT_EQ(liste(1), (std::vector<std::string>{format("0"), format("100")}));
    EXPECT_EQ(format("0"), "                0.0");
    punkt("30", "60");
    punkt("12,5", "20");
    EXPECT_EQ(liste(0),
              (std::vector<std::string>{format("0"), format("12.5"), format("30"), format("50")}));
    EXPECT_EQ(liste(1),
              (std::vector<std::string>{format("0"), format("20"), format("60"), format("100")}));
    EXPECT_TRUE(k->Ptext[0]->text().isEmpty());
    EXPECT_TRUE(k->Ptext[1]->text().isEmpty());
    // Its travel with a new force replaces a point, with force 0 deletes it.
    punkt("30", "70");
    EXPECT_EQ(liste(1)[2], format("70"));
    punkt("12.5", "0");
    EXPECT_EQ(liste(0).size(), 3u);
    EXPECT_TRUE(inst.dialoge.shown().empty());
}

// A refused value gives the field back the text it held when the focus came into it: the
// travel field holds "10", waiting for its force, before each case.
TEST_F(KennlinienrahmenTest, RefusedPointsRestoreTheField) {
    punkt("20", "40");
    const struct {
        const char* u;
        const char* f;
        int16_t meldung;
        const char* ubleibt;
        const char* fbleibt;
    } fälle[] = {
        {"50", "", 35, "10", ""},    // travel at Umax
        {"-5", "", 12, "10", ""},    // travel below 0
        {"30", "30", 86, "30", ""},  // force below the one before
        {"1,2.3", "", 1, "10", ""},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.u);
        bedienung::typeInto(k->Ptext[1], "");
        bedienung::typeInto(k->Ptext[0], "10");
        ASSERT_EQ(k->Ptext[0]->text(), "10");
        inst.dialoge.clear();
        bedienung::typeInto(k->Ptext[0], fall.u);
        if (*fall.f) bedienung::typeInto(k->Ptext[1], fall.f);
        EXPECT_TRUE(gezeigt(fall.meldung));
        EXPECT_EQ(k->Ptext[0]->text().toStdString(), fall.ubleibt);
        EXPECT_EQ(k->Ptext[1]->text().toStdString(), fall.fbleibt);
        // The refused field keeps the focus.
        EXPECT_TRUE(k->Ptext[*fall.f ? 1 : 0]->hasFocus());
    }
    // A force typed before any travel empties both fields.
    bedienung::typeInto(k->Ptext[0], "");
    inst.dialoge.clear();
    bedienung::typeInto(k->Ptext[1], "10");
    EXPECT_TRUE(gezeigt(35));
    EXPECT_TRUE(k->Ptext[1]->text().isEmpty());
    // A new force for a travel that breaks the order takes the old point away.
    punkt("10", "20");
    EXPECT_EQ(liste(0).size(), 4u);
    inst.dialoge.clear();
    punkt("10", "50");
    EXPECT_TRUE(gezeigt(86));
    EXPECT_EQ(liste(0), (std::vector<std::string>{format("0"), format("20"), format("50")}));
}

// Accept pressed from the keyboard while a point's box holds what is no number, after a refusal
// in the other box: the box's message with the focus and the text in it, the frame with its
// points and the buffer's values kept; the box left, it is empty again after the same message.
TEST_F(KennlinienrahmenTest, AcceptWithAPointThatIsNoNumberKeepsTheFrameAndItsPoints) {
    punkt("30", "60");
    const auto punkte = std::pair{liste(0), liste(1)};
    const auto pufferwerte = [&] {
        std::vector<QString> werte;
        for (const QLineEdit* box : editor->Pufferdaten) werte.push_back(box->text());
        return werte;
    };
    const auto puffer = pufferwerte();
    inst.dialoge.setModalLoop(true);
    for (int i : {0, 1}) {
        for (const char* eingabe : {"abc", "1e999", "-"}) {
            SCOPED_TRACE(std::to_string(i) + " " + eingabe);
            QLineEdit* andere = k->Ptext[1 - i];
            inst.dialoge.clear();
            ASSERT_TRUE(common::test::tippen(andere, eingabe, &inst.dialoge));
            EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{Testinstallation::text(1)});
            EXPECT_TRUE(andere->text().isEmpty());
            QLineEdit* box = k->Ptext[i];
            ASSERT_EQ(common::test::stehenlassen(box, eingabe, inst.dialoge), false);
            inst.dialoge.clear();
            fenster.Übernehmen->click();
            EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{Testinstallation::text(1)});
            EXPECT_TRUE(box->hasFocus());
            EXPECT_EQ(box->text(), eingabe);
            EXPECT_TRUE(k->gezeigt());
            EXPECT_EQ((std::pair{liste(0), liste(1)}), punkte);
            EXPECT_EQ(pufferwerte(), puffer);
            inst.dialoge.clear();
            QTest::keyClick(box, Qt::Key_Tab);
            EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{Testinstallation::text(1)});
            EXPECT_TRUE(box->text().isEmpty());
        }
    }
    // Nothing left standing: Accept takes the curve's factor and closes the frame.
    inst.dialoge.clear();
    fenster.Übernehmen->click();
    EXPECT_TRUE(inst.dialoge.texts().empty());
    EXPECT_FALSE(k->gezeigt());
}

TEST_F(KennlinienrahmenTest, APressOnAnsichtTakesThePointBeingEnteredIntoTheCurve) {
    bedienung::typeInto(k->Ptext[0], "30");
    bedienung::typeOnly(k->Ptext[1], "70");
    // A press moves the focus to the button before the button hears of it.
    bedienung::press(k->Schiergebnis);
    EXPECT_EQ(liste(0), (std::vector<std::string>{format("0"), format("30"), format("50")}));
    EXPECT_NE(QApplication::focusWidget(), k->Ptext[0]);
    // With the new point the factor is not the 0.5 of the end points alone.
    EXPECT_EQ(k->Plabel[3]->text(), "0.55");
    // The next entry ends as usual, in the travel field.
    bedienung::typeOnly(k->Ptext[1], "40");
    bedienung::enter(k->Ptext[0]);
    EXPECT_EQ(QApplication::focusWidget(), k->Ptext[0]);
}

// Left with Tab, a point sends the focus back to the travel field for the next one, also where
// Tab moves on to "Ansicht".
TEST_F(KennlinienrahmenTest, APointLeftWithTabReturnsToTheTravelField) {
    punkt("30", "60");
    EXPECT_EQ(liste(0).size(), 3u);
    EXPECT_EQ(QApplication::focusWidget(), k->Ptext[0]);
}

TEST_F(KennlinienrahmenTest, DiagramAndCurveOnTheRecorder) {
    punkt("25", "60");
    common::ausgabestart(500, false, fenster);
    k->diagrammzeichnen();
    k->kurvezeichnen();
    platform::RecorderOutput& d = *inst.drucker;
    for (const char* text : {"F[kN]", "Fmax", "U[mm]", "Umax"})
        EXPECT_TRUE(d.findText(text)) << text;
    const DrawOp* f = d.findText("F[kN]");
    EXPECT_DOUBLE_EQ(f->x, 5);
    EXPECT_DOUBLE_EQ(f->y, 5);
    // The end point at (86, 16) and the origin at (12, 90).
    int endpunkte = 0;
    for (const DrawOp& op : d.opsOf(DrawOp::Kind::Arc)) {
        if (op.rx == 0.5 && ((std::abs(op.x - 86) < 1e-4 && std::abs(op.y - 16) < 1e-4) ||
                             (op.x == 12 && op.y == 90)))
            ++endpunkte;
    }
    EXPECT_EQ(endpunkte, 2);
    // The curve: two arcs per segment, drawn with width 2.
    int bögen = 0;
    for (const DrawOp& op : d.opsOf(DrawOp::Kind::Arc)) {
        if (op.rx != 0.5) {
            ++bögen;
            EXPECT_EQ(op.drawWidth, 2);
        }
    }
    EXPECT_EQ(bögen, 4);
    EXPECT_EQ(k->Plabel[3]->text(), "0.55");
    // Entering the travel box keeps the factor of the points shown; a new point takes it away.
    bedienung::enter(k->Ptext[1]);
    bedienung::enter(k->Ptext[0]);
    EXPECT_EQ(QApplication::focusWidget(), k->Ptext[0]);
    EXPECT_EQ(k->Plabel[3]->text(), "0.55");
    punkt("40", "80");
    EXPECT_EQ(liste(0).size(), 4u);
    EXPECT_TRUE(k->Plabel[3]->text().isEmpty());
}

TEST_F(KennlinienrahmenTest, AFactorBelowAHalfIsReportedAndNotShown) {
    k->schließen();
    editor->Pufferdaten[1]->setText("100");
    editor->SchiRechnen->click();
    punkt("50", "10");
    punkt("90", "20");
    k->Plabel[3]->setText("alt");
    common::ausgabestart(500, false, fenster);
    k->kurvezeichnen();
    const float xi = kennlinieberechnen({0, 50, 90, 100}, {0, 10, 20, 100}, 100, 100).formfaktor;
    EXPECT_NEAR(xi, 0.24, 1e-5);
    EXPECT_TRUE(
        inst.dialoge.wasShown(Testinstallation::text(35) + " schi = " + common::zahlAlsText(xi)));
    EXPECT_EQ(k->Plabel[3]->text(), "alt");
}

TEST_F(KennlinienrahmenTest, SketchesOfTheThreeCharacteristics) {
    common::ausgabestart(500, false, fenster);
    zeichnepufferskizzen();
    platform::RecorderOutput& d = *inst.drucker;
    for (auto [buchstabe, x] : {std::pair{"A", 25.0}, {"B", 75.0}, {"C", 125.0}}) {
        const DrawOp* op = d.findText(buchstabe);
        ASSERT_TRUE(op) << buchstabe;
        EXPECT_DOUBLE_EQ(op->x, x);
        EXPECT_DOUBLE_EQ(op->y, 20);
    }
    // C: a quarter of an ellipse 10 wide and 7 high, from the top down to the origin.
    const auto bögen = d.opsOf(DrawOp::Kind::Arc);
    ASSERT_EQ(bögen.size(), 1u);
    EXPECT_DOUBLE_EQ(bögen[0].rx, 10);
    EXPECT_NEAR(bögen[0].ry, 7, 1e-9);
    EXPECT_DOUBLE_EQ(bögen[0].x, 145);
    EXPECT_DOUBLE_EQ(bögen[0].y, 27);
    // A: the rising line; B: the level line.
    bool steigend = false, waagerecht = false;
    for (const DrawOp& op : d.opsOf(DrawOp::Kind::Line)) {
        steigend |= op.x == 35 && op.y == 27 && op.x2 == 45 && op.y2 == 19;
        waagerecht |= op.x == 85 && op.y == 20 && op.x2 == 95 && op.y2 == 20;
    }
    EXPECT_TRUE(steigend);
    EXPECT_TRUE(waagerecht);
}

}  // namespace
}  // namespace torvel::database
