#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/Application.h"
#include "platform/Grid.h"

namespace torvel::platform {
namespace {

class GridTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ensureApplication(); }
    void SetUp() override { grid.resize(600, 300); }
    Grid grid;
};

TEST_F(GridTest, FormatStringSetsHeadingsAlignmentsAndRows) {
    grid.setRows(4);
    grid.setFormatString("<Nr.|^Bezeichnung|>Wert [mm]");
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Nr.");
    EXPECT_EQ(grid.TextMatrix(0, 1), "Bezeichnung");
    EXPECT_EQ(grid.TextMatrix(0, 2), "Wert [mm]");
    EXPECT_EQ(grid.FormatString(), "<Nr.|^Bezeichnung|>Wert [mm]");
    EXPECT_TRUE(grid.item(2, 2)->textAlignment() & Qt::AlignRight);
    EXPECT_TRUE(grid.item(2, 1)->textAlignment() & Qt::AlignHCenter);
    EXPECT_GT(grid.ColWidth(1), grid.ColWidth(0));

    grid.setFormatString("|A|B;Zeile 1|Zeile 2");
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 1), "A");
    EXPECT_EQ(grid.TextMatrix(2, 0), "Zeile 2");
}

TEST_F(GridTest, RowsAreAddedRemovedAndCleared) {
    grid.setFormatString("Name|Dicke");
    grid.setRows(1);
    grid.AddItem("S235\t10");
    grid.AddItem("S355\t12");
    grid.AddItem("S275\t11", 2);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(2, 0), "S275");
    EXPECT_EQ(grid.TextMatrix(3, 1), "12");
    grid.RemoveItem(1);
    EXPECT_EQ(grid.TextMatrix(1, 0), "S275");
    grid.RemoveItem(7);
    EXPECT_EQ(grid.Rows(), 3);
    grid.setTextMatrix(9, 9, "ignored");
    EXPECT_EQ(grid.TextMatrix(9, 9), "");
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 0), "");
}

TEST_F(GridTest, CurrentCellGeometryIsInTwipsOfTheGrid) {
    grid.setRows(5);
    grid.setCols(3);
    grid.setColWidth(0, 600);
    grid.setColWidth(1, 1500);
    grid.setRowHeight(0, 300);
    grid.setRowHeight(1, 300);
    grid.setRowHeight(2, 240);
    grid.show();
    grid.setRow(2);
    grid.setCol(1);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Text(), "");
    grid.setText("7,5");
    EXPECT_EQ(grid.TextMatrix(2, 1), "7,5");
    const int frame = grid.viewport()->x() * 15;
    EXPECT_EQ(grid.CellLeft(), frame + 600);
    EXPECT_EQ(grid.CellTop(), grid.viewport()->y() * 15 + 600);
    EXPECT_EQ(grid.CellWidth(), 1500);
    EXPECT_EQ(grid.CellHeight(), 240);
    EXPECT_TRUE(grid.RowIsVisible(2));
    EXPECT_FALSE(grid.RowIsVisible(7));
}

TEST_F(GridTest, ScrollingIsReportedAndMovesTheTopRow) {
    grid.setRows(60);
    grid.setCols(2);
    grid.show();
    QSignalSpy scrolled(&grid, &Grid::Scroll);
    grid.setTopRow(30);
    EXPECT_GE(scrolled.count(), 1);
    EXPECT_EQ(grid.TopRow(), 30);
    EXPECT_TRUE(grid.RowIsVisible(30));
    EXPECT_FALSE(grid.RowIsVisible(2));
}

TEST_F(GridTest, ClickOnACellReportsItAndMakesItCurrent) {
    grid.setRows(4);
    grid.setCols(3);
    grid.show();
    QSignalSpy clicks(&grid, &Grid::Click);
    QSignalSpy entered(&grid, &Grid::EnterCell);
    const QRect cell = grid.visualItemRect(grid.item(2, 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_GE(entered.count(), 1);
    EXPECT_EQ(grid.MouseRow(), 2);
    EXPECT_EQ(grid.MouseCol(), 1);
    EXPECT_EQ(grid.Row(), 2);
    // A fixed cell is reported but does not become current.
    const QRect heading = grid.visualItemRect(grid.item(0, 2));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, heading.center());
    EXPECT_EQ(grid.MouseRow(), 0);
    EXPECT_EQ(grid.Row(), 2);
}

}  // namespace
}  // namespace torvel::platform
