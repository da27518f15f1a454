#include "common/Fragefenster.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/Fenster.h"
#include "common/Programmumgebung.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"

using torvel::platform::Control;
using torvel::platform::ControlKind;

namespace torvel::common {

namespace {

constexpr int zeilenabstand = 240;

// The lines of a question: CR LF or LF separated, a closing line break dropped.
std::vector<std::string> zeilen(std::string text) {
    for (size_t cr; (cr = text.find("\r\n")) != std::string::npos;) text.erase(cr, 1);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    std::vector<std::string> ergebnis;
    size_t anfang = 0;
    for (size_t umbruch; (umbruch = text.find('\n', anfang)) != std::string::npos;
         anfang = umbruch + 1)
        ergebnis.push_back(text.substr(anfang, umbruch - anfang));
    ergebnis.push_back(text.substr(anfang));
    return ergebnis;
}

}  // namespace

Form7::Form7(Fragefenster& fenster) : rufendeform(fenster) {
    setOwner(dynamic_cast<QWidget*>(&fenster));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFormSize(3915, 2025);
    addControls({
        {ControlKind::CommandButton, "Commandtaste", "", "Ja", 1200, 1320, 1095, 495, 1},
        {ControlKind::CommandButton, "Commandtaste", "", "Nein", 2760, 1320, 975, 495, 2},
        {ControlKind::Label, "Label1", "", "", 240, 480, 0, 0, 1},
        {ControlKind::Label, "Label1", "", "", 240, 780, 0, 0, 2},
        {ControlKind::Label, "Label1", "", "", 240, 1080, 0, 0, 3},
        {ControlKind::Label, "Label1", "", "", 240, 1380, 0, 0, 4},
    });
    for (int k = 1; k <= 2; ++k) {
        tasten_[k - 1] = control<QPushButton>("Commandtaste", k);
        QFont fett = tasten_[k - 1]->font();
        fett.setBold(true);
        fett.setPointSizeF(9.75);
        tasten_[k - 1]->setFont(fett);
        tasten_[k - 1]->setAutoDefault(true);  // Enter presses the button that has the focus
        platform::ControlEvents taste;
        taste.click = [this, k] { Commandtaste_Click(k); };
        connectEvents(tasten_[k - 1], taste);
    }
    for (int i = 1; i <= 4; ++i) {
        labels_[i - 1] = control<QLabel>("Label1", i);
        QFont fett = labels_[i - 1]->font();
        fett.setBold(true);
        labels_[i - 1]->setFont(fett);
    }
    laden();
}

void Form7::laden() {
    unbeantwortet = true;
    Commandtaste(1)->setText(QString::fromStdString(rufendeform.jatext));
    Commandtaste(2)->setText(QString::fromStdString(rufendeform.neintext));
    QPushButton* erste = Commandtaste(rufendeform.focustaste == 2 ? 2 : 1);
    setTabOrder(erste, Commandtaste(rufendeform.focustaste == 2 ? 1 : 2));
    erste->setFocus();

    for (int i = 1; i <= 4; ++i) Label1(i)->hide();
    const std::vector<std::string> text = zeilen(rufendeform.fragetext);
    const int n = std::min<int>(text.size(), 4);
    int breite = formWidth();
    for (int i = 1; i <= n; ++i) {
        QLabel* label = Label1(i);
        label->setText(QString::fromStdString(text[i - 1]));
        label->adjustSize();
        label->show();
        if (Control(label).width() > breite - 300) breite = Control(label).width() + 500;
    }
    int höhe = formHeight();
    if (n >= 3) höhe += zeilenabstand;
    setFormSize(breite, höhe);
    Control nein(Commandtaste(2));
    Control ja(Commandtaste(1));
    nein.setLeft(breite - 1240);
    ja.setLeft(breite - 2800);
    if (n >= 3) {
        nein.setTop(nein.top() + zeilenabstand);
        ja.setTop(ja.top() + zeilenabstand);
    }
    if (n == 1) {
        Control zeile(Label1(1));
        zeile.setLeft(breite / 2 - zeile.width() / 2 - 100);
    }
}

void Form7::Commandtaste_Click(int k) {
    rufendeform.iantwort = k == 1 ? 6 : 7;
    unbeantwortet = false;
    hide();
    unload();
}

void Form7::answerScripted(int answer) { Commandtaste_Click(answer == platform::vbYes ? 1 : 2); }

bool Form7::queryUnload(int) { return unbeantwortet; }

void Form7::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Commandtaste_Click(2);
        return;
    }
    platform::Form::keyPressEvent(event);
}

int16_t emsgbox(Fragefenster& fenster, const std::string& text, int16_t taste) {
    fenster.fragetext = text;
    fenster.focustaste = taste;
    Form7 box(fenster);
    platform::dialogs().showModal(box);
    return fenster.iantwort;
}

bool änderungenverwerfen(Fragefenster& fenster, const std::string& tastentext) {
    const std::string frage =
        messagetextlesen(10) + " (" + tastentext + ") " + messagetextlesen(11);
    return emsgbox(fenster, frage, 2) == platform::vbYes;
}

}  // namespace torvel::common
