#include "database/Zelleneditor.h"

#include <QGuiApplication>
#include <QLineEdit>

#include "common/Eingabe.h"
#include "core/Zahltext.h"
#include "database/Datenbank.h"
#include "database/Zellenregeln.h"
#include "platform/Grid.h"

namespace torvel::database {

namespace {

std::string getrimmt(const std::string& text) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return {};
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

bool nurVorzeichen(const std::string& text) { return text == "+" || text == "-"; }

}  // namespace

Zelleneditor::Zelleneditor(Datenbank& fenster) : fenster_(fenster) {
    textfeld_ = static_cast<QLineEdit*>(
        fenster.addControl({platform::ControlKind::TextBox, "textfeld", "", "", 0, 0, 1000, 300}));
    textfeld_->setStyleSheet(QStringLiteral("background-color: #FFFF80; border: none;"));
    textfeld_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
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

void Zelleneditor::gitteranmelden(platform::Grid* gitter, int index, Gitterhaken haken) {
    gitter_[index] = gitter;
    haken_[index] = std::move(haken);
    gitter->setFocusPolicy(Qt::ClickFocus);
    fenster_.connectEvents(
        gitter,
        {.click = [this, index] { Flexgrid_Click(index); },
         .gotFocus = [this, index] { Flexgrid_GotFocus(index); },
         .mouseDown = [this, index](int, int, double, double) { Flexgrid_MouseDown(index); }});
    connect(gitter, &platform::Grid::Scroll, this, [this, index] { Flexgrid_Scroll(index); });
}

Zelleneditor::Gitterhaken Zelleneditor::schraubenhaken(std::function<int()> schraubenspalte) {
    const auto ohneSpannungsquerschnitt = [](const std::string& text) {
        return spannungsquerschnitt(core::textzuzahl(text)) == 0;
    };
    Gitterhaken haken;
    haken.nachEnter = [this, schraubenspalte, ohneSpannungsquerschnitt] {
        platform::Grid* g = aktuellesGitter();
        const int spalte = schraubenspalte();
        const std::string größe = g->TextMatrix(1, spalte);
        if (größe.empty() || g->Col() != spalte + 1 || !ohneSpannungsquerschnitt(größe)) return;
        fenster_.meldung(49);
        g->setCol(spalte);
        platzieren();
    };
    haken.verlassen = [this, schraubenspalte, ohneSpannungsquerschnitt](bool& cancel) {
        const platform::Grid* g = aktuellesGitter();
        const std::string text = textfeld_->text().toStdString();
        if (g->Col() != schraubenspalte() || text.empty() || !ohneSpannungsquerschnitt(text))
            return;
        fenster_.meldung(49);
        cancel = true;
    };
    return haken;
}

platform::Grid* Zelleneditor::gitter(int index) const {
    const auto gefunden = gitter_.find(index);
    return gefunden == gitter_.end() ? nullptr : gefunden->second;
}

namespace {

Gitterform formVon(const platform::Grid& gitter) {
    Gitterform form{gitter.Rows(), gitter.Cols(), {}};
    for (int spalte = 0; spalte < gitter.Cols(); ++spalte) {
        form.versteckt.push_back(gitter.ColWidth(spalte) == 0 || gitter.ColHidden(spalte));
    }
    return form;
}

}  // namespace

platform::Grid* Zelleneditor::aktuellesGitter() const { return gitter(fenster_.flexindex); }

void Zelleneditor::platzieren() {
    platform::Grid* g = aktuellesGitter();
    if (!g) return;
    zurückgesetzt_ = true;  // the box takes the cell's text: no check, no change of the cell
    common::zellentextboxsetzen(*g, textfeld_, fenster_, fenster_.rufframe);
    zurückgesetzt_ = false;
    QWidget::setTabOrder(textfeld_, g);
}

void Zelleneditor::zelleschreiben(const std::string& text) {
    if (platform::Grid* g = aktuellesGitter()) g->setText(text);
}

void Zelleneditor::nächstezelle() {
    platform::Grid* g = aktuellesGitter();
    if (!g) return;
    const Weiterziel ziel = nächsteZelle(fenster_.flexindex, formVon(*g), {g->Row(), g->Col()});
    if (!ziel.fokus.empty()) {
        const auto klammer = ziel.fokus.find('(');
        QWidget* nächstes = fenster_.findControl(ziel.fokus.substr(0, klammer),
                                                 std::stoi(ziel.fokus.substr(klammer + 1)));
        if (nächstes && nächstes->isVisible()) nächstes->setFocus();
        return;
    }
    g->setRow(ziel.zelle->zeile);
    g->setCol(ziel.zelle->spalte);
    platzieren();
}

void Zelleneditor::Flexgrid_Click(int index) {
    fenster_.flexindex = static_cast<int16_t>(index);
    platform::Grid* g = gitter(index);
    const Gitterhaken& haken = haken_[index];
    if (haken.klick && !haken.klick(g->Row(), g->Col())) return;
    platzieren();
}

void Zelleneditor::Flexgrid_GotFocus(int index) {
    // A press of the mouse brings the focus before the grid hears of the press, which ends
    // the cell entry: the click that follows places the box where the user clicked.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) fenster_.zelleneingabe = false;
    const bool geometrie = index == katzgeometrie || index == kopfträgermaße ||
                           index == hängekopfträgermaße || index == hprofilmaße;
    if (geometrie && fenster_.erstezelle) {
        fenster_.erstezelle = false;
        fenster_.flexindex = static_cast<int16_t>(index);
        gitter(index)->setCol(0);
        platzieren();
    } else if (fenster_.zelleneingabe) {
        nächstezelle();
    }
}

void Zelleneditor::Flexgrid_MouseDown(int index) {
    fenster_.zelleneingabe = false;
    // The grid selects no cell of its fixed column; the click that follows still means the
    // cell pressed (the plate grid's grade, a first value column).
    platform::Grid* g = gitter(index);
    if (g && g->MouseRow() >= g->FixedRows() && g->MouseCol() >= 0 &&
        g->MouseCol() < g->FixedCols()) {
        g->setRow(g->MouseRow());
        g->setCol(g->MouseCol());
    }
}

void Zelleneditor::Flexgrid_Scroll(int index) {
    platform::Grid* g = gitter(index);
    if (!g || index != fenster_.flexindex) return;
    const int zeile = g->Row();
    const bool bleibt = !textfeld_->isHidden() && g->RowIsVisible(zeile) && zeile + 1 < g->Rows() &&
                        g->RowIsVisible(zeile + 1);
    if (bleibt) {
        if (fenster_.zelleneingabe) platzieren();
        return;
    }
    fenster_.zelleneingabe = false;
    g->setFocus();
    g->setFocusPolicy(Qt::ClickFocus);
    textfeld_->hide();
}

void Zelleneditor::textfeld_GotFocus() {
    // Tab leaves the box for the grid, whose focus moves on to the next cell.
    if (platform::Grid* g = aktuellesGitter()) g->setFocusPolicy(Qt::StrongFocus);
    fenster_.zelleneingabe = true;
    fenster_.textsave = textfeld_->text().toStdString();
}

void Zelleneditor::textfeld_Change() {
    if (zurückgesetzt_) return;
    if (!textfeld_->text().isEmpty()) {
        if (const auto& änderung = haken_[fenster_.flexindex].änderung) änderung();
        const platform::Grid* g = aktuellesGitter();
        const int spalte = g ? g->Col() : 0;
        common::zahltippenprüfen(textfeld_, fenster_.textsave, [this, spalte](float wert) {
            return zellregel(fenster_.flexindex, spalte, fenster_.editorindex, wert);
        });
    }
    zelleschreiben(textfeld_->text().toStdString());
}

void Zelleneditor::textfeld_KeyDown(int& keyCode) {
    platform::Grid* g = aktuellesGitter();
    if (!g) return;
    const std::string text = textfeld_->text().toStdString();
    const auto ende = text.find_last_not_of(' ');
    const int textende =
        ende == std::string::npos
            ? 0
            : static_cast<int>(QString::fromStdString(text.substr(0, ende + 1)).size());
    const int caret = textfeld_->cursorPosition();
    const bool pfeil = keyCode >= tasteLinks && keyCode <= tasteRunter;
    if (!pfeil) {
        fenster_.geändert = true;
        return;
    }
    const Tastenziel ziel = pfeiltaste(fenster_.flexindex, formVon(*g), {g->Row(), g->Col()},
                                       keyCode, caret == 0, caret >= textende);
    if (!ziel.verbraucht) return;
    keyCode = 0;
    g->setRow(ziel.zelle.zeile);
    g->setCol(ziel.zelle.spalte);
    platzieren();
}

void Zelleneditor::textfeld_KeyPress(int& keyAscii) {
    if (keyAscii == tasteEnter) {
        keyAscii = 0;
        const std::string text = getrimmt(textfeld_->text().toStdString());
        if (text != "-") zelleschreiben(text);
        nächstezelle();
        return;
    }
    if (keyAscii == ',' || keyAscii == '.') {
        keyAscii = getipptesZeichen(fenster_.flexindex, static_cast<char>(keyAscii));
    }
}

void Zelleneditor::textfeld_KeyUp(int keyCode) {
    if (keyCode != tasteEnter) return;
    if (const auto& nachEnter = haken_[fenster_.flexindex].nachEnter) nachEnter();
}

void Zelleneditor::textfeld_Validate(bool& cancel) {
    const std::string text = getrimmt(textfeld_->text().toStdString());
    if (text != "-") zelleschreiben(text);
    if (const auto& verlassen = haken_[fenster_.flexindex].verlassen) verlassen(cancel);
}

void Zelleneditor::textfeld_LostFocus() {
    if (nurVorzeichen(textfeld_->text().toStdString())) zelleschreiben("");
    if (platform::Grid* g = aktuellesGitter()) g->setFocusPolicy(Qt::ClickFocus);
    textfeld_->hide();
}

}  // namespace torvel::database
