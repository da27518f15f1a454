#include "project/Zelleneditor.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalBlocker>

#include "common/Eingabe.h"
#include "common/Module2.h"
#include "platform/Form.h"
#include "platform/Grid.h"
#include "project/pages/Hauptfenster.h"

namespace torvel::project {

namespace {

enum : int { enter = 13, links = 37, hoch = 38, rechts = 39, runter = 40 };

std::string getrimmt(const std::string& text) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return {};
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

bool verborgen(const platform::Grid& g, int spalte) {
    return g.ColWidth(spalte) == 0 || g.ColHidden(spalte);
}

}  // namespace

Zelleneditor::Zelleneditor(platform::Form& fenster, Projektzustand& z) : fenster_(fenster), z_(z) {
    textfeld_ = static_cast<QLineEdit*>(
        fenster.addControl({platform::ControlKind::TextBox, "textfeld", "", "", 0, 0, 1000, 300}));
    textfeld_->setStyleSheet(QStringLiteral("background-color: #FFFF80; border: none;"));
    textfeld_->hide();
    fenster.connectEvents(textfeld_,
                          {.change = [this] { textfeld_Change(); },
                           .gotFocus = [this] { textfeld_GotFocus(); },
                           .lostFocus = [this] { textfeld_LostFocus(); },
                           .validate = [this](bool& cancel) { textfeld_Validate(cancel); },
                           .keyDown = [this](int& code, int) { textfeld_KeyDown(code); },
                           .keyPress = [this](int& ascii) { textfeld_KeyPress(ascii); },
                           .keyUp = [this](int& code, int) { textfeld_KeyUp(code); }});
}

void Zelleneditor::gitteranmelden(platform::Grid* gitter, int index, Gitterregeln regeln) {
    gitter_[index] = gitter;
    regeln_[index] = std::move(regeln);
    gitter->setFocusPolicy(Qt::ClickFocus);
    fenster_.connectEvents(
        gitter,
        {.click = [this, index] { Flexgrid_Click(index); },
         .gotFocus = [this, index] { Flexgrid_GotFocus(index); },
         .mouseDown = [this, index](int, int, double, double) { Flexgrid_MouseDown(index); }});
    connect(gitter, &platform::Grid::Scroll, this, [this, index] { Flexgrid_Scroll(index); });
}

platform::Grid* Zelleneditor::gitter(int index) const {
    const auto gefunden = gitter_.find(index);
    return gefunden == gitter_.end() ? nullptr : gefunden->second;
}

const Zelleneditor::Gitterregeln& Zelleneditor::regeln() const {
    static const Gitterregeln keine;
    const auto gefunden = regeln_.find(flexindex);
    return gefunden == regeln_.end() ? keine : gefunden->second;
}

// Only a cell whose text really changes marks the page changed: a refused key leaves it as it was.
void Zelleneditor::zelleschreiben(const std::string& text) {
    platform::Grid* g = aktuell();
    if (!g || g->Text() == text) return;
    g->setText(text);
    z_.change = true;
}

int Zelleneditor::nachbarspalte(const platform::Grid& g, int spalte, int schritt) const {
    spalte += schritt;
    if (spalte >= 0 && spalte < g.Cols() && verborgen(g, spalte)) spalte += schritt;
    return spalte;
}

void Zelleneditor::platzieren() {
    platform::Grid* g = aktuell();
    if (!g) return;
    setzt_ = true;
    const bool hatfokus = textfeld_->hasFocus();
    common::zellentextboxsetzen(*g, textfeld_, eingabe, rufframe);
    setzt_ = false;
    QWidget::setTabOrder(textfeld_, g);
    // A box that kept the focus gets no new focus event: it takes up the cell as one would.
    if (hatfokus) textfeld_GotFocus();
}

void Zelleneditor::flexzelleweiter() {
    platform::Grid* g = aktuell();
    if (!g) return;
    if (g->Col() < g->Cols() - 1) {
        g->setCol(nachbarspalte(*g, g->Col(), 1));
    } else if (massengitter(flexindex)) {
        if (g->Row() >= 9) {
            textfeld_->hide();
            return;
        }
        g->setCol(1);
        g->setRow(g->Row() + 1);
    }
    platzieren();
}

void Zelleneditor::Flexgrid_MouseDown(int index) {
    flexindex = static_cast<int16_t>(index);
    z_.mausclick = false;
    platform::Grid* g = aktuell();
    if (g && massengitter(index)) {
        if (g->MouseRow() == 0)
            g->setCol(1);
        else if (g->MouseCol() == 0)
            flexzelleweiter();
    }
    if (regeln().mausdruck) regeln().mausdruck();
}

void Zelleneditor::Flexgrid_Click(int index) {
    flexindex = static_cast<int16_t>(index);
    // The heading row and column are never edited.
    if (platform::Grid* g = aktuell()) {
        if (g->Row() < g->FixedRows()) g->setRow(g->FixedRows());
        if (g->Col() < g->FixedCols()) g->setCol(g->FixedCols());
    }
    if (erstesfeld) QWidget::setTabOrder(erstesfeld, textfeld_);
    platzieren();
}

// Tab from the box moves on a cell; a press on the grid moves where it presses, on its own.
void Zelleneditor::Flexgrid_GotFocus(int) {
    if (z_.mausclick && QApplication::mouseButtons() == Qt::NoButton) flexzelleweiter();
}

void Zelleneditor::Flexgrid_Scroll(int index) {
    platform::Grid* g = gitter(index);
    if (!g || index != flexindex) return;
    if (textfeld_->isVisible() && g->RowIsVisible(g->Row())) {
        if (z_.mausclick) platzieren();
        return;
    }
    z_.mausclick = false;
    g->setFocus();
    g->setFocusPolicy(Qt::ClickFocus);
    textfeld_->hide();
}

void Zelleneditor::textfeld_GotFocus() {
    // While the box is shown its grid follows it in the tab order, so Tab moves on a cell.
    if (platform::Grid* g = aktuell()) g->setFocusPolicy(Qt::StrongFocus);
    z_.mausclick = true;
    eingabe.textsave = textfeld_->text().toStdString();
}

void Zelleneditor::textfeld_KeyDown(int& keyCode) {
    platform::Grid* g = aktuell();
    if (!g) return;
    if (keyCode < links || keyCode > runter) return;
    int zeile = g->Row(), spalte = g->Col();
    const std::string text = textfeld_->text().toStdString();
    const auto ende = text.find_last_not_of(' ');
    const int textende =
        ende == std::string::npos
            ? 0
            : static_cast<int>(QString::fromStdString(text.substr(0, ende + 1)).size());
    const int caret = textfeld_->cursorPosition();
    switch (keyCode) {
        case runter:
            if (zeile < g->Rows() - 1) ++zeile;
            break;
        case hoch:
            if (zeile > 1) --zeile;
            break;
        case links:
            if (caret != 0 || spalte == 0 || (massengitter(flexindex) && spalte == 1)) return;
            spalte = nachbarspalte(*g, spalte, -1);
            break;
        default:
            if (caret != textende || spalte >= g->Cols() - 1) return;
            spalte = nachbarspalte(*g, spalte, 1);
            break;
    }
    keyCode = 0;
    g->setRow(zeile);
    g->setCol(spalte);
    platzieren();
}

void Zelleneditor::textfeld_KeyPress(int& keyAscii) {
    if (keyAscii == ',') keyAscii = '.';
    if (keyAscii != enter) return;
    keyAscii = 0;
    flexzelleweiter();
}

void Zelleneditor::textfeld_Change() {
    if (setzt_) return;
    const Gitterregeln& r = regeln();
    const int spalte = aktuell() ? aktuell()->Col() : 0;
    bool angenommen = true;
    if (r.zahlenab && spalte >= *r.zahlenab) {
        common::Zahlregel grenzen;
        if (r.grenzen) grenzen = [&r, spalte](float wert) { return r.grenzen(spalte, wert); };
        // A sign alone counts as 0 where the limits refuse 0. The whole entry in this cell is
        // undone, not only the last key.
        const QString begonnen = textfeld_->text();
        const int16_t meldung = grenzen && (begonnen == u"-" || begonnen == u"+") ? grenzen(0) : 0;
        if (meldung != 0) {
            common::messageausgeben(meldung);
            const QSignalBlocker still(textfeld_);
            textfeld_->setText(QString::fromStdString(eingabe.textsave));
            angenommen = false;
        } else {
            angenommen = common::zahltippenprüfen(textfeld_, eingabe.textsave, grenzen);
        }
    }
    const std::string text = textfeld_->text().toStdString();
    if (angenommen && !text.empty() && r.angenommen) r.angenommen(spalte, text);
    zelleschreiben(text);
}

void Zelleneditor::textfeld_KeyUp(int keyCode) {
    if (keyCode == enter && regeln().nachEnter) regeln().nachEnter();
}

void Zelleneditor::textfeld_Validate(bool& cancel) {
    const std::string text = getrimmt(textfeld_->text().toStdString());
    if (text != "-") zelleschreiben(text);
    if (regeln().verlassen) regeln().verlassen(cancel);
}

void Zelleneditor::textfeld_LostFocus() {
    const std::string text = textfeld_->text().toStdString();
    if (text == "+" || text == "-") zelleschreiben("");
    if (platform::Grid* g = aktuell()) g->setFocusPolicy(Qt::ClickFocus);
    textfeld_->hide();
}

}  // namespace torvel::project
