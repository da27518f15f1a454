// The cell editor on the materials and plate grids of the window: placing, keys,
// checks and the move on by Enter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "database/Blecheditor.h"
#include "database/Datenbank.h"
#include "database/Werkstoffeditor.h"
#include "database/Zelleneditor.h"
#include "database/Zellenregeln.h"
#include "database/tests/Testinstallation.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/tests/Bedienung.h"

namespace torvel::database {
namespace {

using test::Testinstallation;

class ZelleneditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fenster.laden());
        platform::test::showWindowOf(&fenster);
    }

    platform::Grid& öffnen(int editorindex, int gitterindex) {
        bedienung::press(fenster.tastenreihe(editorindex));
        return *zellen().gitter(gitterindex);
    }
    Zelleneditor& zellen() { return fenster.zelleneditor(); }
    QLineEdit& box() { return *zellen().textfeld(); }
    // The cell clicked with the mouse, its grid scrolled to it.
    void klick(platform::Grid& gitter, int zeile, int spalte) {
        platform::test::showWindowOf(&gitter);
        platform::test::clickCell(&gitter, zeile, spalte);
    }
    // The text typed into the box in place of what it held; the focus stays there.
    void tippen(const std::string& text) {
        QTest::keyClick(&box(), Qt::Key_A, Qt::ControlModifier);
        platform::test::typeText(&box(), QString::fromStdString(text));
    }
    void taste(Qt::Key key) {
        QTest::keyClick(&box(), key);
        QApplication::processEvents();
    }
    void materialBenennen() {
        auto* editor = dynamic_cast<Werkstoffeditor*>(fenster.editor(0));
        bedienung::typeInto(editor->Stahlname, "S1");
        bedienung::typeInto(editor->Stahlnorm, "N");
    }

    Testinstallation inst;
    Datenbank fenster;
};

TEST_F(ZelleneditorTest, BoxLiesOverTheClickedCellAndWritesEveryChangeIntoIt) {
    platform::Grid& gitter = öffnen(0, werkstoffgitter);
    materialBenennen();
    gitter.setTextMatrix(2, 1, "470");
    klick(gitter, 2, 1);
    EXPECT_TRUE(box().isVisibleTo(&fenster));
    EXPECT_TRUE(box().hasFocus());
    EXPECT_EQ(box().text(), "470");
    EXPECT_EQ(fenster.textsave, "470");
    const QPoint ecke = gitter.mapTo(&fenster, QPoint(0, 0));
    EXPECT_EQ(box().x(), ecke.x() + platform::twipsToPixels(gitter.CellLeft()));
    EXPECT_EQ(box().y(), ecke.y() + platform::twipsToPixels(gitter.CellTop()));

    tippen("480");
    EXPECT_EQ(gitter.TextMatrix(2, 1), "480");
    // Placed again, the box keeps "480" as the text before: a letter typed after it and a
    // number the grid does not take bring that text back.
    klick(gitter, 2, 1);
    EXPECT_EQ(fenster.textsave, "480");
    taste(Qt::Key_End);
    taste(Qt::Key_X);
    EXPECT_TRUE(inst.dialoge.wasShown(Testinstallation::text(1)));
    EXPECT_EQ(box().text(), "480");
    tippen("0");
    EXPECT_TRUE(inst.dialoge.wasShown(Testinstallation::text(14)));
    EXPECT_EQ(box().text(), "480");
    EXPECT_EQ(gitter.TextMatrix(2, 1), "480");
    // A sign alone is taken while typing; leaving the box empties the cell.
    tippen("-");
    EXPECT_EQ(gitter.TextMatrix(2, 1), "-");
    platform::test::moveFocusTo(dynamic_cast<Werkstoffeditor*>(fenster.editor(0))->Stahlname);
    EXPECT_EQ(gitter.TextMatrix(2, 1), "");
    EXPECT_FALSE(box().isVisibleTo(&fenster));
}

TEST_F(ZelleneditorTest, KeysOfTheMaterialsGrid) {
    platform::Grid& gitter = öffnen(0, werkstoffgitter);
    materialBenennen();
    klick(gitter, 1, 0);
    tippen("16");
    taste(Qt::Key_Return);
    EXPECT_EQ(gitter.Col(), 1);
    taste(Qt::Key_Return);
    taste(Qt::Key_Return);
    EXPECT_EQ(gitter.Row(), 2);
    EXPECT_EQ(gitter.Col(), 0);
    EXPECT_EQ(gitter.TextMatrix(1, 0), "16");

    taste(Qt::Key_Up);
    EXPECT_EQ(gitter.Row(), 1);
    taste(Qt::Key_Up);
    EXPECT_EQ(gitter.Row(), 1);
    taste(Qt::Key_Down);
    EXPECT_EQ(gitter.Row(), 2);
    // Left and right move the caret inside the text, the cell only from its ends.
    tippen("25");
    taste(Qt::Key_Left);
    EXPECT_EQ(box().cursorPosition(), 1);
    taste(Qt::Key_Right);
    EXPECT_EQ(gitter.Col(), 0);
    EXPECT_EQ(box().cursorPosition(), 2);
    taste(Qt::Key_Right);
    EXPECT_EQ(gitter.Col(), 1);
    EXPECT_EQ(box().cursorPosition(), 0);
    taste(Qt::Key_Left);
    EXPECT_EQ(gitter.Col(), 0);
    fenster.geändert = false;
    taste(Qt::Key_7);
    EXPECT_TRUE(fenster.geändert);

    // The last value row stays, at column 0.
    klick(gitter, 10, 2);
    taste(Qt::Key_Return);
    EXPECT_EQ(gitter.Row(), 10);
    EXPECT_EQ(gitter.Col(), 0);

    tippen("1,");
    EXPECT_EQ(box().text(), "1.");
}

TEST_F(ZelleneditorTest, PlateGridTakesTheCommaAsPointWrapsToColumnOneAndSkipsHiddenColumns) {
    platform::Grid& gitter = öffnen(1, blechgitter);
    bedienung::typeInto(dynamic_cast<Blecheditor*>(fenster.editor(1))->Blechname, "8");
    klick(gitter, 1, 3);
    tippen("5,");
    EXPECT_EQ(box().text(), "5.");
    taste(Qt::Key_Return);
    EXPECT_EQ(gitter.Row(), 2);
    EXPECT_EQ(gitter.Col(), 1);
    // Left stops at column 1 of this grid.
    taste(Qt::Key_Home);
    taste(Qt::Key_Left);
    EXPECT_EQ(gitter.Col(), 1);

    gitter.setColWidth(2, 0);
    taste(Qt::Key_Return);
    EXPECT_EQ(gitter.Col(), 3);
    taste(Qt::Key_Home);
    taste(Qt::Key_Left);
    EXPECT_EQ(gitter.Col(), 1);
    taste(Qt::Key_End);
    taste(Qt::Key_Right);
    EXPECT_EQ(gitter.Col(), 3);
}

// The grade stands in the grid's fixed column, which a click selects no cell of: the row
// added is still the clicked one's, whichever cell was current before.
TEST_F(ZelleneditorTest, ClickOnTheGradeOfThePlateGridInsertsARowBelow) {
    platform::Grid& gitter = öffnen(1, blechgitter);
    bedienung::typeInto(dynamic_cast<Blecheditor*>(fenster.editor(1))->Blechname, "8");
    const int zeilen = gitter.Rows();
    const std::string grade = gitter.TextMatrix(3, 0), danach = gitter.TextMatrix(4, 0);
    gitter.setTextMatrix(3, 1, "900");
    gitter.setTextMatrix(3, 2, "2500");
    gitter.setTextMatrix(1, 2, "2000");
    klick(gitter, 1, 1);
    klick(gitter, 3, 0);
    EXPECT_FALSE(box().isVisibleTo(&fenster));
    ASSERT_EQ(gitter.Rows(), zeilen + 1);
    EXPECT_EQ(gitter.TextMatrix(4, 0), grade);
    EXPECT_EQ(gitter.TextMatrix(4, 1), "");
    EXPECT_EQ(gitter.TextMatrix(3, 1), "900");
    EXPECT_EQ(gitter.TextMatrix(5, 0), danach);
    EXPECT_NE(gitter.TextMatrix(2, 0), gitter.TextMatrix(1, 0));
    // The inserted row is edited like any other.
    klick(gitter, 4, 1);
    tippen("950");
    taste(Qt::Key_Return);
    EXPECT_EQ(gitter.TextMatrix(4, 1), "950");
    EXPECT_EQ(gitter.Col(), 2);
}

// The connection grid is the connection editor's; a grid of its shape stands in for it.
TEST_F(ZelleneditorTest, BoltSizeWithoutStressAreaSendsTheEditorBackToItsCell) {
    auto* gitter = static_cast<platform::Grid*>(fenster.addControl(
        {platform::ControlKind::Grid, "Flexgrid", "", "", 0, 800, 9000, 1000, 7}));
    gitter->setFormatString("a|b|M|c|d");
    gitter->setRows(2);
    zellen().gitteranmelden(gitter, anschlussmaße, zellen().schraubenhaken([] { return 2; }));
    fenster.rufframe = nullptr;
    // The refused size leaves the box on its cell, where the next one is typed over it.
    klick(*gitter, 1, 2);
    for (const char* größe : {"21", "20.7"}) {
        SCOPED_TRACE(größe);
        inst.dialoge.clear();
        tippen(größe);
        taste(Qt::Key_Return);
        const bool abgelehnt = std::string(größe) == "21";
        EXPECT_EQ(inst.dialoge.wasShown(Testinstallation::text(49)), abgelehnt);
        EXPECT_EQ(gitter->Col(), abgelehnt ? 2 : 3);
    }
    // Leaving the box on the bolt cell with a size of no stress area keeps the focus there.
    QWidget* anderswo = fenster.tastenreihe(0);
    klick(*gitter, 1, 2);
    tippen("13");
    inst.dialoge.clear();
    platform::test::moveFocusTo(anderswo);
    EXPECT_TRUE(inst.dialoge.wasShown(Testinstallation::text(49)));
    EXPECT_TRUE(box().hasFocus());
    klick(*gitter, 1, 1);
    tippen("13");
    inst.dialoge.clear();
    platform::test::moveFocusTo(anderswo);
    EXPECT_FALSE(inst.dialoge.wasShown(Testinstallation::text(49)));
    EXPECT_TRUE(anderswo->hasFocus());
}

TEST_F(ZelleneditorTest, ScrollingKeepsTheBoxOverItsCellUntilTheRowLeavesTheView) {
    platform::Grid& gitter = öffnen(0, werkstoffgitter);
    materialBenennen();
    // Lower than shipped, the grid shows a few rows and scrolls.
    gitter.resize(gitter.width(), gitter.height() / 2);
    ASSERT_GT(gitter.verticalScrollBar()->maximum(), 0);
    klick(gitter, 3, 1);
    ASSERT_TRUE(fenster.zelleneingabe);
    // A click on the scroll bar's arrow, one row on.
    const int oben = gitter.TopRow();
    gitter.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QApplication::processEvents();
    ASSERT_EQ(gitter.TopRow(), oben + 1);
    EXPECT_TRUE(box().isVisibleTo(&fenster));
    const QPoint ecke = gitter.mapTo(&fenster, QPoint(0, 0));
    EXPECT_EQ(box().y(), ecke.y() + platform::twipsToPixels(gitter.CellTop()));

    // In the last row the editing ends.
    klick(gitter, 10, 1);
    ASSERT_TRUE(box().isVisibleTo(&fenster));
    gitter.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QApplication::processEvents();
    EXPECT_FALSE(box().isVisibleTo(&fenster));
    EXPECT_FALSE(fenster.zelleneingabe);
}

}  // namespace
}  // namespace torvel::database
