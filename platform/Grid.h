#pragma once
// The grid control of the system's windows over QTableWidget. Fixed rows and
// columns are ordinary cells (row 0 holds the headings), as the system counts them.
// Cells are edited through an overlay text box of the window, not in place.
#include <QTableWidget>
#include <string>

namespace torvel::platform {

class Grid : public QTableWidget {
    Q_OBJECT
  public:
    explicit Grid(QWidget* parent = nullptr);

    int Rows() const { return rowCount(); }
    int Cols() const { return columnCount(); }
    void setRows(int rows);
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    void setFixedRows(int rows);
    void setFixedCols(int cols);

    std::string TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const std::string& text);
    // Text of the current cell.
    std::string Text() const { return TextMatrix(Row(), Col()); }
    void setText(const std::string& text) { setTextMatrix(Row(), Col(), text); }

    // "|"-separated column headings, each optionally led by "<" (left), "^"
    // (centre) or ">" (right); after a ";" the row headings. Sets the columns,
    // rows, alignments, headings and widths; the string is kept as given.
    const std::string& FormatString() const { return formatString_; }
    void setFormatString(const std::string& format);

    // Current cell; setting it moves the current cell without events of the user.
    int Row() const;
    int Col() const;
    void setRow(int row);
    void setCol(int col);
    int TopRow() const;
    void setTopRow(int row);
    bool RowIsVisible(int row) const;

    // Column widths and row heights in twips.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    bool ColHidden(int col) const { return isColumnHidden(col); }

    // A row from tab-separated texts, before the given row or at the end.
    void AddItem(const std::string& tabSeparated, int index = -1);
    void RemoveItem(int index);
    // Empties every cell; rows and columns stay.
    void Clear();

    // Geometry of the current cell in twips, relative to the grid's top left corner.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;
    // Cell under the mouse at the last mouse event.
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }

  signals:
    void Click();
    void DblClick();
    void EnterCell();
    void LeaveCell();
    void Scroll();
    void MouseDown(int button, int shift, double xTwips, double yTwips);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void styleFixedCells();
    QTableWidgetItem* cell(int row, int col);

    std::string formatString_;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
};

}  // namespace torvel::platform
