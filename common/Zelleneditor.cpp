#include "common/Zelleneditor.h"

#include <QLineEdit>
#include <QVariant>

#include "common/Eingabe.h"
#include "common/Fenster.h"
#include "platform/Form.h"
#include "platform/Grid.h"

namespace torvel::common {

namespace {

constexpr int enter = 13;
constexpr const char* zahlenabname = "torvelZahlenab";

}  // namespace

Zelleneditor::Zelleneditor(platform::Form& fenster, Zustand zustand)
    : fenster_(fenster), z_(zustand) {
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

bool zahlspalte(const platform::Grid* gitter, int spalte) {
    const QVariant ab = gitter->property(zahlenabname);
    return ab.isValid() && spalte >= ab.toInt();
}

void Zelleneditor::gitterregistrieren(platform::Grid* gitter, int index,
                                      std::optional<int> zahlenab) {
    gitter_[index] = gitter;
    gitter->setProperty(zahlenabname, zahlenab ? QVariant(*zahlenab) : QVariant());
    gitter->setFocusPolicy(Qt::ClickFocus);
    // Its cells are walked by the edit box; Tab on the grid itself goes on to the next control.
    gitter->setTabKeyNavigation(false);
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

std::string Zelleneditor::getrimmt(const std::string& text) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return {};
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

int Zelleneditor::textende() const {
    const std::string text = textfeld_->text().toStdString();
    const auto ende = text.find_last_not_of(' ');
    return ende == std::string::npos
               ? 0
               : static_cast<int>(QString::fromStdString(text.substr(0, ende + 1)).size());
}

void Zelleneditor::platzieren() {
    platform::Grid* g = aktuell();
    if (!g) return;
    setzt_ = true;
    const bool hatfokus = textfeld_->hasFocus();
    zellentextboxsetzen(*g, textfeld_, z_.eingabe, z_.rufframe);
    setzt_ = false;
    QWidget::setTabOrder(textfeld_, g);
    // A box that kept the focus gets no new focus event.
    if (fokusbleibtbeimplatzieren_ && hatfokus) textfeld_GotFocus();
}

void Zelleneditor::Flexgrid_Scroll(int index) {
    platform::Grid* g = gitter(index);
    if (!g || index != z_.flexindex) return;
    if (bleibtbeimscrollen(*g)) {
        if (z_.eingabeläuft) platzieren();
        return;
    }
    z_.eingabeläuft = false;
    // A hidden box has nothing to close: the focus stays where the person has it, in a box of the
    // page whose typing lays the grid out anew, say.
    if (textfeld_->isHidden()) return;
    g->setFocus();
    g->setFocusPolicy(Qt::ClickFocus);
    textfeld_->hide();
}

void Zelleneditor::textfeld_GotFocus() {
    // While the box is shown its grid follows it in the tab order, so Tab moves on a cell.
    if (platform::Grid* g = aktuell()) g->setFocusPolicy(Qt::StrongFocus);
    z_.eingabeläuft = true;
}

void Zelleneditor::textfeld_KeyUp(int keyCode) {
    if (keyCode == enter) nachEnter();
}

void Zelleneditor::textfeld_Validate(bool& cancel) {
    const std::string text = getrimmt(textfeld_->text().toStdString());
    if (text != "-") zelleschreiben(text);
    verlassen(cancel);
}

// A sign alone is no entry: the cell is left empty.
void Zelleneditor::textfeld_LostFocus() {
    const std::string text = textfeld_->text().toStdString();
    if (text == "+" || text == "-") zelleschreiben("");
    if (platform::Grid* g = aktuell()) g->setFocusPolicy(Qt::ClickFocus);
    textfeld_->hide();
}

bool Zelleneditor::beenden() {
    if (!textfeld_->isVisible()) return true;
    if (textfeld_->hasFocus()) {
        // The leave a person's focus move makes: its check, then its end.
        textfeld_->clearFocus();
    } else {
        bool cancel = false;
        textfeld_Validate(cancel);
        if (!cancel) textfeld_LostFocus();
    }
    return !textfeld_->isVisible();
}

}  // namespace torvel::common
