#include "platform/Grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStringList>

#include "platform/InputCodes.h"
#include "platform/Twips.h"

namespace torvel::platform {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

const QColor fixedBackground(0xF0, 0xF0, 0xF0);

// A heading of the format string with its alignment prefix taken off.
struct Heading {
    QString text;
    Qt::Alignment alignment;
};

Heading parseHeading(const QString& piece) {
    if (piece.startsWith('<')) return {piece.mid(1), Qt::AlignLeft | Qt::AlignVCenter};
    if (piece.startsWith('^')) return {piece.mid(1), Qt::AlignHCenter | Qt::AlignVCenter};
    if (piece.startsWith('>')) return {piece.mid(1), Qt::AlignRight | Qt::AlignVCenter};
    return {piece, Qt::AlignLeft | Qt::AlignVCenter};
}

}  // namespace

Grid::Grid(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(twipsToPixels(240));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setRowCount(2);
    setColumnCount(2);
    styleFixedCells();
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int oldRow, int oldCol) {
                if (oldRow >= 0 && oldCol >= 0) emit LeaveCell();
                if (row >= 0 && col >= 0) emit EnterCell();
            });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
}

QTableWidgetItem* Grid::cell(int row, int col) {
    QTableWidgetItem* item = this->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        setItem(row, col, item);
    }
    return item;
}

void Grid::styleFixedCells() {
    for (int row = 0; row < rowCount(); ++row) {
        for (int col = 0; col < columnCount(); ++col) {
            const bool fixed = row < fixedRows_ || col < fixedCols_;
            QTableWidgetItem* item = cell(row, col);
            item->setBackground(fixed ? QBrush(fixedBackground) : QBrush());
            Qt::ItemFlags flags = Qt::ItemIsEnabled;
            if (!fixed) flags |= Qt::ItemIsSelectable;
            item->setFlags(flags);
        }
    }
}

void Grid::setRows(int rows) {
    setRowCount(std::max(rows, 0));
    styleFixedCells();
}

void Grid::setCols(int cols) {
    const int old = columnCount();
    setColumnCount(std::max(cols, 0));
    for (int col = old; col < columnCount(); ++col) setColumnWidth(col, twipsToPixels(975));
    styleFixedCells();
}

void Grid::setFixedRows(int rows) {
    fixedRows_ = std::max(rows, 0);
    styleFixedCells();
}

void Grid::setFixedCols(int cols) {
    fixedCols_ = std::max(cols, 0);
    styleFixedCells();
}

std::string Grid::TextMatrix(int row, int col) const {
    const QTableWidgetItem* item = this->item(row, col);
    return item ? item->text().toStdString() : std::string{};
}

void Grid::setTextMatrix(int row, int col, const std::string& text) {
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return;
    cell(row, col)->setText(qs(text));
}

void Grid::setFormatString(const std::string& format) {
    formatString_ = format;
    const QString all = qs(format);
    const int semicolon = all.indexOf(';');
    const QString columnPart = semicolon < 0 ? all : all.left(semicolon);
    const QStringList columns = columnPart.split('|');
    setCols(int(columns.size()));
    const QFontMetrics metrics(font());
    for (int col = 0; col < columns.size(); ++col) {
        const Heading heading = parseHeading(columns[col]);
        if (rowCount() > 0) cell(0, col)->setText(heading.text);
        for (int row = 0; row < rowCount(); ++row)
            cell(row, col)->setTextAlignment(heading.alignment);
        setColumnWidth(col, metrics.horizontalAdvance(heading.text) + 8);
    }
    if (semicolon >= 0) {
        const QStringList rows = all.mid(semicolon + 1).split('|');
        setRows(int(rows.size()) + (columns.isEmpty() ? 0 : 1));
        for (int row = 0; row < rows.size(); ++row)
            cell(row + 1, 0)->setText(parseHeading(rows[row]).text);
    }
}

int Grid::Row() const { return currentRow(); }
int Grid::Col() const { return currentColumn(); }

void Grid::setRow(int row) {
    setCurrentCell(row, std::max(currentColumn(), 0), QItemSelectionModel::NoUpdate);
}

void Grid::setCol(int col) {
    setCurrentCell(std::max(currentRow(), 0), col, QItemSelectionModel::NoUpdate);
}

int Grid::TopRow() const { return rowAt(0); }

void Grid::setTopRow(int row) {
    if (QTableWidgetItem* item = this->item(row, 0))
        scrollToItem(item, QAbstractItemView::PositionAtTop);
}

bool Grid::RowIsVisible(int row) const {
    if (row < 0 || row >= rowCount() || isRowHidden(row)) return false;
    const int y = rowViewportPosition(row);
    return y + rowHeight(row) > 0 && y < viewport()->height();
}

int Grid::ColWidth(int col) const { return pixelsToTwips(columnWidth(col)); }
void Grid::setColWidth(int col, int twips) { setColumnWidth(col, twipsToPixels(twips)); }
int Grid::RowHeight(int row) const { return pixelsToTwips(rowHeight(row)); }
void Grid::setRowHeight(int row, int twips) {
    QTableWidget::setRowHeight(row, twipsToPixels(twips));
}

void Grid::AddItem(const std::string& tabSeparated, int index) {
    const int row = index < 0 || index > rowCount() ? rowCount() : index;
    insertRow(row);
    const QStringList texts = qs(tabSeparated).split('\t');
    for (int col = 0; col < columnCount(); ++col) {
        QTableWidgetItem* item = cell(row, col);
        if (col < texts.size()) item->setText(texts[col]);
        if (row > 0 && this->item(row - 1, col))
            item->setTextAlignment(Qt::Alignment(this->item(row - 1, col)->textAlignment()));
    }
    styleFixedCells();
}

void Grid::RemoveItem(int index) {
    if (index >= 0 && index < rowCount()) removeRow(index);
}

void Grid::Clear() {
    for (int row = 0; row < rowCount(); ++row)
        for (int col = 0; col < columnCount(); ++col)
            if (QTableWidgetItem* item = this->item(row, col)) item->setText({});
}

int Grid::CellLeft() const {
    return pixelsToTwips(viewport()->x() + columnViewportPosition(std::max(currentColumn(), 0)));
}

int Grid::CellTop() const {
    return pixelsToTwips(viewport()->y() + rowViewportPosition(std::max(currentRow(), 0)));
}

int Grid::CellWidth() const { return pixelsToTwips(columnWidth(std::max(currentColumn(), 0))); }
int Grid::CellHeight() const { return pixelsToTwips(rowHeight(std::max(currentRow(), 0))); }

void Grid::mousePressEvent(QMouseEvent* event) {
    // Mouse events arrive in viewport coordinates.
    const QPointF at = event->position();
    mouseRow_ = rowAt(int(at.y()));
    mouseCol_ = columnAt(int(at.x()));
    emit MouseDown(vbButton(event->button()), vbShift(event->modifiers()),
                   (at.x() + viewport()->x()) * twipsPerPixel,
                   (at.y() + viewport()->y()) * twipsPerPixel);
    // A click on a fixed cell selects nothing, as in the system's grid.
    if (mouseRow_ >= fixedRows_ && mouseCol_ >= fixedCols_) QTableWidget::mousePressEvent(event);
    emit Click();
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableWidget::mouseDoubleClickEvent(event);
    emit DblClick();
}

}  // namespace torvel::platform
