#include "project/pages/Zelleneditor.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalBlocker>

#include "common/Eingabe.h"
#include "common/Programmumgebung.h"
#include "platform/Form.h"
#include "platform/Grid.h"
#include "project/pages/Hauptfenster.h"

namespace torvel::project {

namespace {

enum : int { enter = 13, links = 37, hoch = 38, rechts = 39, runter = 40 };

bool verborgen(const platform::Grid& g, int spalte) {
    return g.ColWidth(spalte) == 0 || g.ColHidden(spalte);
}

}  // namespace

Zelleneditor::Zelleneditor(platform::Form& fenster, Projektzustand& z)
    : common::Zelleneditor(fenster, {flexindex, rufframe, z.mausclick, eingabe}), projekt_(z) {
    fokusbleibtbeimplatzieren_ = true;
}

void Zelleneditor::gitteranmelden(platform::Grid* gitter, int index, Gitterregeln regeln) {
    const std::optional<int> zahlenab = regeln.zahlenab;
    regeln_[index] = std::move(regeln);
    gitterregistrieren(gitter, index, zahlenab);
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
    projekt_.change = true;
}

int Zelleneditor::nachbarspalte(const platform::Grid& g, int spalte, int schritt) const {
    spalte += schritt;
    if (spalte >= 0 && spalte < g.Cols() && verborgen(g, spalte)) spalte += schritt;
    return spalte;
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
    projekt_.mausclick = false;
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
    if (projekt_.mausclick && QApplication::mouseButtons() == Qt::NoButton) flexzelleweiter();
}

// The box stays while its row is in view.
bool Zelleneditor::bleibtbeimscrollen(const platform::Grid& g) const {
    return textfeld_->isVisible() && g.RowIsVisible(g.Row());
}

void Zelleneditor::textfeld_KeyDown(int& keyCode) {
    platform::Grid* g = aktuell();
    if (!g) return;
    if (keyCode < links || keyCode > runter) return;
    int zeile = g->Row(), spalte = g->Col();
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
            if (caret != textende() || spalte >= g->Cols() - 1) return;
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
        const int16_t meldung =
            grenzen && (begonnen == u"-" || begonnen == u"+") ? grenzen(0).meldung : 0;
        if (meldung != 0) {
            common::messageausgeben(meldung);
            const QSignalBlocker still(textfeld_);
            common::wertzurück(textfeld_);
            angenommen = false;
        } else {
            angenommen = common::zahltippenprüfen(textfeld_, grenzen);
        }
    }
    const std::string text = textfeld_->text().toStdString();
    if (angenommen && !text.empty() && r.angenommen) r.angenommen(spalte, text);
    zelleschreiben(text);
}

void Zelleneditor::nachEnter() {
    if (regeln().nachEnter) regeln().nachEnter();
}

void Zelleneditor::verlassen(bool& cancel) {
    if (regeln().verlassen) regeln().verlassen(cancel);
}

}  // namespace torvel::project
