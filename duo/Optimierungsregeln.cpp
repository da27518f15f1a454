/*
 * Builds and runs the page on which the optimisation rules of one cross-section form are entered.
 * formwählen stores the form number in qtyp, then layout shows the matching controls with their
 * start values and laden overwrites them from a rule set on disk. The event handlers check a field
 * when the focus leaves it, using the text that textsave_ kept on entry to undo a bad input.
 * speichern takes snapshots of the page with seite, writes one back as a rule set and derives the
 * rule values from another. The flag change records edits, and einleszustand keeps the filling of
 * the page from counting as one.
 */
#include "duo/Optimierungsregeln.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <system_error>

#include "common/Eingabe.h"
#include "common/Fenster.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "database/Blechdickendaten.h"
#include "database/Steifendaten.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "project/Profiltabellen.h"
#include "project/Schienenliste.h"
#include "rules/Dateizahlen.h"
#include "rules/Materiallisten.h"
#include "rules/Prinzipskizzen.h"
#include "rules/QuRegel.h"
#include "rules/Querschnittsformen.h"

namespace torvel::duo {

namespace fs = std::filesystem;
using platform::ControlKind;

namespace {

// Name of the frame that holds the page. Showing or hiding it opens or closes the page, and
// offen() reads that state.
constexpr const char* rahmen = "Frame_QuRegel1";
constexpr unsigned gelb = 0x80FFFF;
constexpr unsigned weiß = 0xFFFFFF;

// Forms 11 to 29 and 111 to 119. The bounds are exclusive, so 10, 30, 110 and 120 belong to none
// of these three groups.
bool zweistegig(int16_t q) { return (q > 10 && q < 30) || (q > 110 && q < 120); }
bool mitHProfil(int16_t q) { return q > 110 && q < 120; }
bool formmitteOG(int16_t q) { return q > 30 && q < 50; }
// Enter or the down key hands the focus on.
bool weitertaste(int taste) { return taste == 13 || taste == 40; }

// Background in the system's BGR numbers.
void färben(QWidget* w, unsigned farbe) {
    // White stands for the normal state: the style sheet is removed instead of painting the box,
    // so the widget returns to its usual look.
    if (farbe == weiß) {
        w->setStyleSheet(QString());
        return;
    }
    // Red sits in the lowest byte. 0x80FFFF gives red 255, green 255 and blue 128, which name()
    // turns into #ffff80.
    const QColor c(static_cast<int>(farbe & 0xFF), static_cast<int>((farbe >> 8) & 0xFF),
                   static_cast<int>((farbe >> 16) & 0xFF));
    w->setStyleSheet(QStringLiteral("background-color: %1;").arg(c.name()));
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Page fixed value i and its place in the stored rule set of the form; the rail values,
// which forms 1 to 9 do not have, go to places their rule sets do not store.
int satzindex(int16_t q, int i) {
    if (i == 12) return 16;
    // Form 5 sends 11 to place 7, 7 to 8, and 8, 9, 10 to 13, 14, 15; the values 0 to 6 stay where
    // they are.
    if (q < 10) return i == 11 ? 7 : i == 7 ? 8 : i >= 8 ? i + 5 : i;
    // Form 15 keeps 0 to 6 and moves 7 to 11 up by one, so place 7 stays free. No two page values
    // share a place on either path, which lets loading and saving use the same mapping.
    return i <= 6 ? i : i + 1;
}

}  // namespace

// The sketch box as the drawing routines' output object.
struct Optimierungsregeln::Zeichner : common::Druckfenster {
    void druckertaste() override {}
};

// The order matters: the controls must exist before the picture box is looked up and the events
// are connected, and the page starts closed. schließen also touches the two command buttons and
// the form list, which are not created here, so the form must already hold them.
Optimierungsregeln::Optimierungsregeln(platform::Form& fenster, const std::string& container,
                                       Regelprojekt projekt, bool* änderung)
    : change(änderung ? *änderung : eigeneänderung_),
      f_(fenster),
      p_(std::move(projekt)),
      zeichner_(std::make_unique<Zeichner>()) {
    steuerelementeanlegen(container);
    zeichner_->picturename = f_.control<platform::PictureBox>("Prinzip1");
    zeichner_->testansicht = true;
    ereignisseverbinden();
    schließen();
}

// Defined here because Zeichner is a complete type only in this source, and the unique_ptr needs
// that to delete it.
Optimierungsregeln::~Optimierungsregeln() = default;

// Each row gives kind, name, parent, text, left, top, width, height and, where a name is used more
// than once, an index. The frame comes first because the rows below name it as parent. The index
// of a festwert box is its identity for the checks, the focus order and satzindex, not its
// position on screen: UO has 4 and f3 has 1. Renumbering a row means changing all of those places.
void Optimierungsregeln::steuerelementeanlegen(const std::string& c) {
    const std::string r = rahmen;
    constexpr int bh = 315, lh = 285, ib = 285;  // box, label and "?" heights and width
    f_.addControls({
        {ControlKind::BorderlessFrame, r, c, "", 0, 0, 13335, 6700},
        {ControlKind::PictureBox, "Prinzip1", r, "", 9800, 60, 3500, 3800},
        {ControlKind::Label, "BreitenLabel", r, "BU:", 120, 100, 500, lh, 0},
        {ControlKind::TextBox, "BreitenRegel", r, "", 650, 60, 2850, bh, 0},
        {ControlKind::Label, "Dickenlabel", r, "TU:", 120, 460, 500, lh, 0},
        {ControlKind::TextBox, "Dickenregel", r, "", 650, 420, 2850, bh, 0},
        {ControlKind::CommandButton, "InfoCommand", r, "?", 3540, 420, ib, bh, 4},
        {ControlKind::Label, "BreitenLabel", r, "BO:", 120, 820, 500, lh, 1},
        {ControlKind::TextBox, "BreitenRegel", r, "", 650, 780, 2850, bh, 1},
        {ControlKind::Label, "Dickenlabel", r, "TO:", 120, 1180, 500, lh, 1},
        {ControlKind::TextBox, "Dickenregel", r, "", 650, 1140, 2850, bh, 1},
        {ControlKind::Label, "BreitenLabel", r, "HS:", 120, 1540, 500, lh, 2},
        {ControlKind::TextBox, "BreitenRegel", r, "", 650, 1500, 2850, bh, 2},
        {ControlKind::Label, "Dickenlabel", r, "TSi:", 120, 1900, 500, lh, 2},
        {ControlKind::TextBox, "Dickenregel", r, "", 650, 1860, 2850, bh, 2},
        {ControlKind::Label, "Abhlabel", r, "Abhängig", 120, 2260, 1400, lh},
        {ControlKind::TextBox, "Abhängigkeitsregel", r, "", 120, 2560, 3380, bh},
        // fixed values
        {ControlKind::Label, "alfaLabel", r, "a = [°]", 3950, 100, 1400, lh},
        {ControlKind::TextBox, "festwert", r, "0", 5400, 60, 650, bh, 0},
        {ControlKind::CommandButton, "InfoCommand", r, "?", 6070, 60, ib, bh, 3},
        {ControlKind::Label, "UOLabel", r, "UO=>", 3950, 460, 1400, lh},
        {ControlKind::TextBox, "festwert", r, "60", 5400, 420, 650, bh, 4},
        {ControlKind::Label, "Schottlabel", r, "Schott Dicke", 3950, 820, 1400, lh, 0},
        {ControlKind::TextBox, "festwert", r, "4", 5400, 780, 650, bh, 5},
        {ControlKind::Label, "Schottlabel", r, "Abstand", 3950, 1180, 1400, lh, 1},
        {ControlKind::TextBox, "festwert", r, "1500", 5400, 1140, 650, bh, 6},
        {ControlKind::Label, "Ziellabel", r, "f3 < 1 /", 3950, 1540, 1400, lh, 0},
        {ControlKind::TextBox, "festwert", r, "500", 5400, 1500, 650, bh, 1},
        {ControlKind::Label, "Ziellabel", r, "f4 < 1 /", 3950, 1900, 1400, lh, 1},
        {ControlKind::TextBox, "festwert", r, "800", 5400, 1860, 650, bh, 7},
        {ControlKind::Label, "Ziellabel", r, "nh > [Hz]", 3950, 2260, 1400, lh, 2},
        {ControlKind::TextBox, "festwert", r, "1.2", 5400, 2220, 650, bh, 2},
        {ControlKind::Label, "Ziellabel", r, "nv > [Hz]", 3950, 2620, 1400, lh, 3},
        {ControlKind::TextBox, "festwert", r, "2.2", 5400, 2580, 650, bh, 3},
        {ControlKind::Label, "Schottlabel", r, "HK=", 3950, 2980, 1400, lh, 3},
        {ControlKind::TextBox, "festwert", r, "", 5400, 2940, 650, bh, 11},
        {ControlKind::Label, "NahtLabel", r, "Nahtmaterial fy", 3950, 3340, 1400, lh, 3},
        {ControlKind::TextBox, "festwert", r, "235", 5400, 3300, 650, bh, 12},
        // rail
        {ControlKind::Label, "Schienenlabel", r, "Schien", 6400, 100, 900, lh, 0},
        {ControlKind::ComboBox, "ASchieneOP", r, "A-Sch", 7350, 60, 1200, bh},
        {ControlKind::Label, "Schienenlabel", r, "Hoch", 6400, 460, 900, lh, 1},
        {ControlKind::TextBox, "festwert", r, "", 7350, 420, 700, bh, 8},
        {ControlKind::Label, "Schienenlabel", r, "Breit", 6400, 820, 900, lh, 2},
        {ControlKind::TextBox, "festwert", r, "", 7350, 780, 700, bh, 9},
        {ControlKind::Label, "Nahtabstlabel", r, "effektive Naht", 6400, 1180, 1500, lh},
        {ControlKind::TextBox, "festwert", r, "0", 7950, 1140, 600, bh, 10},
        {ControlKind::CheckBox, "regelmittragend", r, "mittragend", 6400, 1500, 2100, bh},
        {ControlKind::Label, "Schienenlabel", r, "H-Prof.:", 6400, 1900, 900, lh, 3},
        {ControlKind::DropDownList, "Combo1", r, "", 7350, 1860, 900, bh, 4},
        {ControlKind::DropDownList, "Combo1", r, "", 8350, 1860, 900, bh, 5},
        // welds
        {ControlKind::Label, "NahtLabel", r, "NahtUG", 6400, 2260, 900, lh, 0},
        {ControlKind::TextBox, "AMassG", r, "", 7350, 2220, 600, bh, 0},
        {ControlKind::Label, "NahtLabel", r, "NahtOG", 6400, 2620, 900, lh, 1},
        {ControlKind::TextBox, "AMassG", r, "", 7350, 2580, 600, bh, 1},
        {ControlKind::Label, "NahtLabel", r, "NahtOGS", 6400, 2980, 900, lh, 2},
        {ControlKind::TextBox, "AMassG", r, "", 7350, 2940, 600, bh, 2},
        {ControlKind::CheckBox, "Ogurtsnahtregel", r, "durch- geschweißt", 8000, 2220, 1780, bh},
        {ControlKind::CheckBox, "Doppelkehlnahtregel", r, "Doppel- Kehlnaht", 8000, 2580, 1780, bh},
        {ControlKind::CommandButton, "InfoCommand", r, "?", 8000, 2940, ib, bh, 10},
        {ControlKind::DropDownList, "ComboUGR", r, "", 6400, 3300, 2200, bh},
        {ControlKind::Label, "Gammassug", r, "1.0", 8700, 3330, 550, lh},
        {ControlKind::CommandButton, "InfoCommand", r, "?", 9300, 3300, ib, bh, 5},
        // transverse stiffeners, secondary flange width
        {ControlKind::Label, "Quersteife", r, "Quersteifenabstand", 120, 2980, 2500, lh},
        {ControlKind::TextBox, "quersteifenabstand", r, "", 2700, 2940, 800, bh},
        {ControlKind::Label, "Zwblabel", r, "SekFlbreite %", 120, 3340, 2500, lh},
        {ControlKind::TextBox, "Zwischenbiegung", r, "0", 2700, 3300, 600, bh},
        {ControlKind::CommandButton, "InfoCommand", r, "?", 3340, 3300, ib, bh, 11},
        // stiffeners
        {ControlKind::Label, "Steifenlabel", r, "St1 HB= [%]", 120, 3980, 1300, lh, 1},
        {ControlKind::TextBox, "STwert", r, "66", 1450, 3940, 500, bh, 1},
        {ControlKind::ListBox, "StList", r, "", 120, 4300, 1830, 900, 1},
        {ControlKind::Label, "Steifenlabel", r, "St2 HB= [%]", 2050, 3980, 1300, lh, 2},
        {ControlKind::TextBox, "STwert", r, "66", 3380, 3940, 500, bh, 2},
        {ControlKind::ListBox, "StList", r, "", 2050, 4300, 1830, 900, 2},
        {ControlKind::Label, "Steifenlabel", r, "St3 HB= [%]", 3980, 3980, 1300, lh, 3},
        {ControlKind::TextBox, "STwert", r, "50", 5310, 3940, 500, bh, 3},
        {ControlKind::ListBox, "StList", r, "", 3980, 4300, 1830, 900, 3},
        {ControlKind::Label, "Steifenlabel", r, "St4 HB= [%]", 5910, 3980, 1300, lh, 4},
        {ControlKind::TextBox, "STwert", r, "50", 7240, 3940, 500, bh, 4},
        {ControlKind::ListBox, "StList", r, "", 5910, 4300, 1830, 900, 4},
        {ControlKind::Label, "Steifenlabel", r, "St5: 50%BO", 7840, 3980, 1830, lh, 5},
        {ControlKind::ListBox, "StList", r, "", 7840, 4300, 1830, 900, 5},
        // materials
        {ControlKind::Label, "Wstlabel", r, "Material", 120, 5300, 1800, lh, 0},
        {ControlKind::Label, "Wstlabel", r, "TU:", 120, 5580, 1800, lh, 4},
        {ControlKind::ListBox, "WstListe", r, "", 120, 5860, 1850, 800, 0},
        {ControlKind::Label, "Wstlabel", r, "TO:", 2070, 5580, 1800, lh, 5},
        {ControlKind::ListBox, "WstListe", r, "", 2070, 5860, 1850, 800, 1},
        {ControlKind::Label, "Wstlabel", r, "TS1:", 4020, 5580, 1800, lh, 6},
        {ControlKind::ListBox, "WstListe", r, "", 4020, 5860, 1850, 800, 2},
        {ControlKind::Label, "Wstlabel", r, "TS2:", 5970, 5580, 1800, lh, 7},
        {ControlKind::ListBox, "WstListe", r, "", 5970, 5860, 1850, 800, 3},
        {ControlKind::Label, "Wstlabel", r, "H-Pr.:", 7920, 5580, 1800, lh, 9},
        {ControlKind::ListBox, "WstListe", r, "", 7920, 5860, 1850, 800, 4},
        // syntax examples
        {ControlKind::Frame, "Syntaxframe", r, "", 9800, 3940, 3500, 2700},
    });
    // Examples 4 and 6 are only start texts; layout replaces them with wording that suits the
    // form.
    const char* syntax[] = {"Syntaxbeispiel",  "BU: 300-500(50),600,700",          "TU: 12-20,30",
                            "Abhängig",        "If (BU=>400) then TS1=>8",         "TO=>TU-5",
                            "AS=BU-100-2*TS1", "Op.: =,=>,  +, -, *,  if ( ) then"};
    for (int i = 0; i < 8; ++i)
        f_.addControl({ControlKind::Label, "Syntaxregeln", "Syntaxframe", syntax[i], 120,
                       180 + i * 300, 3260, lh, i});
    // The position in this list selects the factor in the click handler of ComboUGR, so both lists
    // must keep the same order and length.
    for (const char* q : {"Z35/Z25 (EN10164)", "Z15 (EN10164)", "S2 /E3 (EN 10160)", "----"})
        f_.control<QComboBox>("ComboUGR")->addItem(q);
    for (const std::string& t : project::schienentypen)
        f_.control<QComboBox>("ASchieneOP")->addItem(qs(t));
    // The empty first entry makes it possible to choose no H-profile; the same holds for the size
    // list below.
    f_.control<QComboBox>("Combo1", 4)->addItem(QString());
    for (const std::string& t : project::hprofilserien)
        f_.control<QComboBox>("Combo1", 4)->addItem(qs(t));
    f_.control<QComboBox>("Combo1", 5)->addItem(QString());
    for (const std::string& t : project::hprofilgrößen)
        f_.control<QComboBox>("Combo1", 5)->addItem(qs(t));
    // In this mode a click toggles one entry and leaves the others as they are, so several can be
    // chosen without a modifier key.
    for (int k = 0; k <= 4; ++k)
        liste("WstListe", k)->setSelectionMode(QAbstractItemView::MultiSelection);
    for (int k = 1; k <= 5; ++k)
        liste("StList", k)->setSelectionMode(QAbstractItemView::MultiSelection);
}

QLineEdit* Optimierungsregeln::box(const std::string& name, int index) const {
    return f_.control<QLineEdit>(name, index);
}

QListWidget* Optimierungsregeln::liste(const std::string& name, int index) const {
    return f_.control<QListWidget>(name, index);
}

// Reads captions and field contents through one call, so callers need not know the kind of
// control. speichern relies on this to look up labels by name.
std::string Optimierungsregeln::text(const std::string& name, int index) const {
    const platform::Control c(f_.findControl(name, index));
    return c.hasCaption() ? c.caption() : c.text();
}

void Optimierungsregeln::setzetext(const std::string& name, int index, const std::string& t) {
    platform::Control c(f_.findControl(name, index));
    if (c.hasCaption()) {
        c.setCaption(t);
    } else {
        c.setText(t);
    }
}

// While formwählen fills the page, einleszustand is set and the handlers that end up here do not
// mark it as edited.
void Optimierungsregeln::geändert() {
    if (!einleszustand) change = true;
}

// textsave_ is one buffer shared by the fields. It holds the text of the field entered last, so it
// has to be filled on focus and used before another field takes over.
void Optimierungsregeln::eintreten(QLineEdit* b, unsigned farbe) {
    färben(b, farbe);
    textsave_ = b->text().toStdString();
}

// Number 0 means that no further message is wanted, for example because the check has shown its
// own. The field gets back the text it had on entry, and the focus returns to it.
void Optimierungsregeln::abweisen(QLineEdit* b, int16_t meldung) {
    if (meldung != 0) common::messageausgeben(meldung);
    b->setText(qs(textsave_));
    b->setFocus();
}

void Optimierungsregeln::meldungen(const std::vector<rules::Meldung>& liste) {
    for (const rules::Meldung& m : liste) {
        if (m.text) {
            common::messagemittextausgeben(m.nummer, *m.text);
        } else {
            common::messageausgeben(m.nummer);
        }
    }
}

// Counts the chosen profiles per list for the check of the dependency rules. Lists hidden for this
// form stay at 0, as does the unused place 0.
rules::Steifenauswahl Optimierungsregeln::steifenauswahl() const {
    rules::Steifenauswahl auswahl{};
    for (int n = 1; n <= 5; ++n) {
        QListWidget* l = liste("StList", n);
        if (!l->isHidden()) auswahl[n] = static_cast<int>(l->selectedItems().size());
    }
    return auswahl;
}

// Turns the cancel flag of validate round: true means the focus may move on.
bool Optimierungsregeln::regelprüfen(QWidget* selbst) {
    bool cancel = false;
    validate(cancel, selbst);
    return !cancel;
}

// Picks the check by comparing the field's text with the rule boxes: the dependency rules first,
// then for each index the width before the thickness. The messages appear here, and cancel becomes
// true if the check fails. A text that matches no box passes.
void Optimierungsregeln::validate(bool& cancel, QWidget* selbst) {
    cancel = false;
    const std::string eingabe = platform::Control(selbst).text();
    const auto prüfen = [&](const rules::Prüfung& p) {
        meldungen(p.meldungen);
        if (!p.ok) cancel = true;
    };
    if (eingabe == text("Abhängigkeitsregel")) {
        prüfen(prüfeabhängigkeiten(eingabe, qtyp, schienenort, steifenauswahl()));
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (eingabe == text("BreitenRegel", i))
            return prüfen(
                rules::prüfebereichsregel(eingabe, rules::Regelart::Breite, regelsprache()));
        if (eingabe == text("Dickenregel", i))
            return prüfen(
                rules::prüfebereichsregel(eingabe, rules::Regelart::Dicke, regelsprache()));
    }
}

// Moves between the rule boxes by keyboard. The arrow and Enter keys select a target, and the
// focus moves only if that target is shown and the present text passes its check. Left and right
// act at the ends of the text only, since inside it they move the cursor.
void Optimierungsregeln::keyupop(bool& geändert, int& KeyCode, QWidget* selbst, QWidget* weiter,
                                 QWidget* re, QWidget* li, QWidget* auf, QWidget* ab) {
    auto* feld = qobject_cast<QLineEdit*>(selbst);
    QWidget* ziel = nullptr;
    switch (KeyCode) {
        case 13:
            ziel = weiter;
            break;
        case 38:
            ziel = auf;
            break;
        case 40:
            ziel = ab;
            break;
        case 37:
            if (feld && feld->cursorPosition() == 0) ziel = li;
            break;
        case 39:
            // Trailing blanks do not count: in "300  " the right key already acts from position 3.
            if (feld && feld->cursorPosition() >= feld->text().trimmed().size()) ziel = re;
            break;
        default:
            // A key other than the ones above is taken as an edit and sets the caller's flag
            // directly.
            geändert = true;
    }
    const int taste = KeyCode;
    // The key is cleared for the caller, so the cursor rule further down needs the copy.
    KeyCode = 0;
    if (!ziel || ziel->isHidden()) return;
    // A failed check has already shown its message, and the focus stays in the field for
    // correction.
    if (!regelprüfen(selbst)) return;
    // At the ends of the column a box is its own target. Its text is then equal, and it keeps the
    // highlight because it keeps the focus.
    if (platform::Control(ziel).text() != platform::Control(selbst).text()) färben(selbst, weiß);
    ziel->setFocus();
    // After such a move the cursor goes to the end of the text. As regelboxverbinden passes the
    // box itself for left and right, pressing left at the start jumps to the end.
    if (ziel == li || (taste != 37 && ziel == selbst)) {
        if (auto* z = qobject_cast<QLineEdit*>(ziel)) {
            const QString t = z->text();
            // Trailing blanks are skipped: "300  " has size 5, and the cursor lands at 3.
            int ende = static_cast<int>(t.size());
            while (ende > 0 && t[ende - 1] == ' ') --ende;
            z->setCursorPosition(ende);
        }
    }
}

// Connects one rule box. art 0 stands for the dependency rules; 1 and 2 are cast to
// rules::Regelart, so they must stay in step with its values for width and thickness.
void Optimierungsregeln::regelboxverbinden(QLineEdit* b, int art) {
    QLineEdit* abhängig = box("Abhängigkeitsregel");
    // Enter and down walk BU, TU, BO, TO, HS, TSi, dependency rules; up walks back.
    std::vector<QLineEdit*> spalte;
    for (int i = 0; i < 3; ++i) {
        spalte.push_back(box("BreitenRegel", i));
        spalte.push_back(box("Dickenregel", i));
    }
    spalte.push_back(abhängig);
    // For TO the place is 3, so the next box is HS at 4 and the previous one BO at 2. BU has no
    // box above and the dependency rules none below; they get themselves as target.
    const auto stelle = std::find(spalte.begin(), spalte.end(), b) - spalte.begin();
    QLineEdit* weiter = stelle + 1 < static_cast<long>(spalte.size()) ? spalte[stelle + 1] : b;
    QLineEdit* auf = stelle > 0 ? spalte[stelle - 1] : b;
    f_.connectEvents(
        b,
        {
            .gotFocus = [this, b] { eintreten(b, gelb); },
            .lostFocus =
                [this, b, art] {
                    const std::string t = b->text().toStdString();
                    // Leaving by mouse or Tab does not pass through keyupop, so the text is
                    // checked here as well.
                    const rules::Prüfung p =
                        art == 0 ? prüfeabhängigkeiten(t, qtyp, schienenort, steifenauswahl())
                                 : rules::prüfebereichsregel(t, static_cast<rules::Regelart>(art),
                                                             regelsprache());
                    meldungen(p.meldungen);
                    if (!p.ok) {
                        // The messages of the check are already out, hence number 0.
                        return abweisen(b, 0);
                    }
                    färben(b, weiß);
                },
            .keyPress =
                [this, art](int& taste) {
                    if (taste == 13) taste = 0;
                    if (art == 2) geändert();
                },
            .keyUp = [this, b, weiter, auf](
                         int& taste, int) { keyupop(change, taste, b, weiter, b, b, auf, weiter); },
        });
}

// Connects one fixed value box. On leaving, the text must be a number, then positive where that is
// required, and for box 4 it must also suit the chosen rail. The highlight goes only when all of
// this holds.
void Optimierungsregeln::festwertverbinden(int i) {
    QLineEdit* b = box("festwert", i);
    f_.connectEvents(
        b, {
               .change = [this] { geändert(); },
               .gotFocus = [this, b] { eintreten(b, gelb); },
               .lostFocus =
                   [this, b, i] {
                       std::string t = b->text().toStdString();
                       if (!common::prüfezahleingabe(t)) {
                           return abweisen(b, 0);
                       }
                       // The check works on t, so what it leaves there is shown in the box and
                       // read by the next test.
                       b->setText(qs(t));
                       // The angle (0) and the effective weld (10) may be zero or negative here.
                       // The others must be greater than 0, but may be empty; "0" in box 5 brings
                       // message 12 and the old text back.
                       if (i != 0 && i != 10 && !t.empty() && !(rules::dateizahl(t) > 0)) {
                           return abweisen(b, 12);
                       }
                       // Unlike abweisen this keeps the typed value, so that it can be corrected
                       // against the rail.
                       if (i == 4 && !schienenfußpasst()) {
                           common::messageausgeben(255);
                           b->setFocus();
                           return;
                       }
                       färben(b, weiß);
                   },
               .keyPress =
                   [this, i](int& taste) {
                       if (taste == 13) taste = 0;
                       if (taste == ',') taste = '.';
                       // Height and width typed by hand no longer belong to a listed rail, so the
                       // choice falls back to "A-Sch". Enter was set to 0 above and does not
                       // trigger this.
                       if ((i == 8 || i == 9) && taste != 0) schienesetzen("A-Sch");
                   },
               .keyUp = [this, i](int& taste, int) { festwert_KeyUp(i, taste); },
           });
}

// Connects the events once, from the constructor. The handlers keep pointers to the widgets and to
// this object, so both must live as long as events can arrive.
void Optimierungsregeln::ereignisseverbinden() {
    for (int i = 0; i < 3; ++i) {
        regelboxverbinden(box("BreitenRegel", i), 1);
        regelboxverbinden(box("Dickenregel", i), 2);
    }
    regelboxverbinden(box("Abhängigkeitsregel"), 0);
    for (int i = 0; i <= 12; ++i) festwertverbinden(i);
    for (int i = 1; i <= 4; ++i) {
        QLineEdit* b = box("STwert", i);
        f_.connectEvents(
            b, {
                   .gotFocus = [this, b] { eintreten(b, gelb); },
                   .lostFocus =
                       [this, b, i] {
                           std::string t = b->text().toStdString();
                           if (!common::prüfezahleingabe(t)) return abweisen(b, 0);
                           const float wert = rules::dateizahl(t);
                           // Written as a negated comparison so that a value that is not a number
                           // is refused too.
                           if (!(wert > 1)) return abweisen(b, 4);
                           // Heights 1 and 3 form a pair, as do 2 and 4, and the second must be
                           // the smaller one. With 50 in box 3, entering 50 in box 1 is refused
                           // with message 136, while 66 passes. A hidden partner is not compared.
                           if (i <= 2 && !box("STwert", i + 2)->isHidden() &&
                               !(rules::dateizahl(text("STwert", i + 2)) < wert))
                               return abweisen(b, 136);
                           // The same rule seen from the smaller side: box 3 is compared with 1,
                           // box 4 with 2.
                           if (i >= 3 && !(wert < rules::dateizahl(text("STwert", i - 2))))
                               return abweisen(b, 136);
                           b->setText(qs(t));
                           // Only a real difference from the text on entry counts as an edit;
                           // passing through the field does not.
                           if (t != textsave_) geändert();
                           färben(b, weiß);
                       },
                   .keyPress =
                       [](int& taste) {
                           if (taste == 13) taste = 0;
                           if (taste == ',') taste = '.';
                       },
                   .keyUp =
                       [this](int& taste, int) {
                           if (weitertaste(taste)) fokus(box("Abhängigkeitsregel"));
                       },
               });
    }
    for (int i = 0; i <= 2; ++i) {
        // Weld sizes may stay empty; otherwise they must be numbers greater than 1. A number that
        // is too small stays in the box with the focus on it, while text that is not a number is
        // undone.
        QLineEdit* b = box("AMassG", i);
        f_.connectEvents(b, {
                                .change = [this] { geändert(); },
                                .gotFocus = [this, b] { eintreten(b, 0xFFFF); },
                                .lostFocus =
                                    [this, b] {
                                        std::string t = b->text().toStdString();
                                        if (t.empty()) return färben(b, weiß);
                                        if (!common::prüfezahleingabe(t)) {
                                            return abweisen(b, 0);
                                        }
                                        if (!(rules::dateizahl(t) > 1)) {
                                            common::messageausgeben(4);
                                            b->setFocus();
                                            return;
                                        }
                                        b->setText(qs(t));
                                        färben(b, weiß);
                                    },
                                .keyPress =
                                    [](int& taste) {
                                        if (taste == 13) taste = 0;
                                    },
                                .keyUp =
                                    [this](int& taste, int) {
                                        change = true;
                                        if (weitertaste(taste))
                                            fokus(f_.findControl("InfoCommand", 10));
                                    },
                            });
    }
    for (int n = 1; n <= 5; ++n) {
        f_.connectEvents(liste("StList", n), {.click = [this, n] {
                             geändert();
                             // nummeriereauswahl rewrites the entries of the list that sent the
                             // click. The flag stops that from starting the numbering again from
                             // within.
                             if (noentry_) return;
                             noentry_ = true;
                             nummeriereauswahl(n);
                             noentry_ = false;
                         }});
    }
    for (int k = 0; k <= 4; ++k)
        f_.connectEvents(liste("WstListe", k), {.click = [this] { geändert(); }});
    f_.connectEvents(f_.control<QComboBox>("ComboUGR"), {.click = [this] {
                         // One factor per entry of ComboUGR, in the same order: the third entry,
                         // index 2, shows "1.34". Without a selection the index is -1 and the
                         // label stays as it is.
                         static const char* faktoren[] = {"1.0", "1.16", "1.34", "1.5"};
                         const int i = f_.control<QComboBox>("ComboUGR")->currentIndex();
                         if (i >= 0 && i <= 3) setzetext("Gammassug", -1, faktoren[i]);
                         geändert();
                     }});
    f_.connectEvents(box("quersteifenabstand"),
                     {
                         .gotFocus = [this] { textsave_ = text("quersteifenabstand"); },
                         .lostFocus =
                             [this] {
                                 QLineEdit* b = box("quersteifenabstand");
                                 const std::string t = b->text().toStdString();
                                 if (t.empty()) return;
                                 // Stiffener spacing and secondary flange width exclude each
                                 // other, so a valid spacing empties the width. The spacing must
                                 // be greater than 100: 100 itself is refused, 1500 is accepted.
                                 if (rules::dateizahl(t) > 100) {
                                     setzetext("Zwischenbiegung", -1, "");
                                     return;
                                 }
                                 common::messageausgeben(2);
                                 b->setText(qs(textsave_));
                                 b->setFocus();
                             },
                         .keyUp =
                             [this](int& taste, int) {
                                 change = true;
                                 if (weitertaste(taste)) fokus(box("festwert", 0));
                             },
                     });
    f_.connectEvents(box("Zwischenbiegung"),
                     {
                         .gotFocus = [this] { textsave_ = text("Zwischenbiegung"); },
                         .lostFocus =
                             [this] {
                                 QLineEdit* b = box("Zwischenbiegung");
                                 std::string t = b->text().toStdString();
                                 if (t.empty()) return;
                                 if (!common::prüfezahleingabe(t)) return abweisen(b, 0);
                                 const float wert = rules::dateizahl(t);
                                 if (wert < 0) return abweisen(b, 13);
                                 // A negative percentage was refused above; for a rail over the
                                 // web it may not exceed 100 either.
                                 if (schienenort == überSteg && wert > 100) return abweisen(b, 2);
                                 // The other half of the exclusion: a valid percentage empties the
                                 // spacing. An empty field returned earlier and so leaves the
                                 // spacing alone.
                                 if (schienenort == mitteOG)
                                     setzetext("quersteifenabstand", -1, "");
                                 b->setText(qs(t));
                                 färben(b, weiß);
                             },
                         .keyUp =
                             [this](int& taste, int) {
                                 change = true;
                                 if (!weitertaste(taste)) return;
                                 // With the percentage left empty the spacing is the next thing to
                                 // ask for, except for a rail over the web, where the walk goes on
                                 // to the info button.
                                 if (schienenort == überSteg || !text("Zwischenbiegung").empty())
                                     return fokus(f_.findControl("InfoCommand", 11));
                                 fokus(box("quersteifenabstand"));
                             },
                     });
    schieneverbinden();
    for (int i : {3, 4, 5, 10, 11})
        f_.connectEvents(f_.control<QPushButton>("InfoCommand", i), {.click = [this, i] {
                             // The callback is optional; without one the "?" buttons do nothing.
                             if (info) info(static_cast<int16_t>(i));
                         }});
}

void Optimierungsregeln::fokus(QWidget* ziel) {
    // A hidden or disabled input cannot take the focus; the call is then without effect.
    if (ziel && ziel->isVisibleTo(ziel->window()) && ziel->isEnabled()) ziel->setFocus();
}

// Enter and down walk the fixed values in the order 0, 4, 10, 5, 6, 8, 9, 2, 3, 1, 7. This follows
// the grouping on the page rather than the index.
void Optimierungsregeln::festwert_KeyUp(int index, int KeyCode) {
    if (!weitertaste(KeyCode)) return;
    int nächster = -1;
    switch (index) {
        case 0:
            nächster = 4;
            break;
        case 4:
            // Box 10 is skipped when hidden. Visibility is asked relative to the frame, so the
            // box's own state decides and not whether the window is on screen.
            nächster = box("festwert", 10)->isVisibleTo(f_.findControl(rahmen)) ? 10 : 5;
            break;
        case 10:
            nächster = 5;
            break;
        case 5:
            nächster = 6;
            break;
        case 6:
            nächster = 8;
            break;
        case 8:
            nächster = 9;
            break;
        case 9:
            nächster = 2;
            break;
        case 2:
            nächster = 3;
            break;
        case 3:
            nächster = 1;
            break;
        case 1:
            nächster = 7;
            break;
        default:
            return;  // 7, 11 and 12 keep the focus
    }
    fokus(box("festwert", nächster));
}

// "A-Sch" is the text for no rail chosen and gives an empty result. For another name the values
// start out empty and are filled from the rail table in pathtext.
std::optional<project::Schienenwerte> Optimierungsregeln::gewählteschiene() const {
    const std::string name = text("ASchieneOP");
    if (name == "A-Sch") return std::nullopt;
    project::Schienenwerte werte{};
    project::leseASchiene(p_.pathtext, name, werte);
    return werte;
}

// Half of rail value 5 may not exceed the UO value in box 4. With 150 and UO 60 the half is 75 and
// the check fails; with UO 75 it passes, as equality is allowed. Forms from 30 on and pages
// without a rail pass at once.
bool Optimierungsregeln::schienenfußpasst() const {
    if (qtyp >= 30) return true;
    const auto schiene = gewählteschiene();
    return !schiene ||
           !(project::schienenwert(*schiene, 5) / 2 > rules::dateizahl(text("festwert", 4)));
}

// Changes the shown rail without running ASchieneOP_Click. Otherwise typing a height would end in
// that handler, which empties boxes 8 and 9.
void Optimierungsregeln::schienesetzen(const std::string& name) {
    auto* l = f_.control<QComboBox>("ASchieneOP");
    const QSignalBlocker sperre(l);
    l->setCurrentIndex(l->findText(qs(name)));
    // findText gives -1 for a name not in the list, which deselects; the name is therefore also
    // set as text.
    l->setEditText(qs(name));
}

// Takes over the dimensions of a chosen rail. Choosing "A-Sch" hides the list and empties height
// and width for entry by hand. Writing boxes 8 and 9 from here does not reset the rail, since that
// hangs on their key presses.
void Optimierungsregeln::ASchieneOP_Click() {
    auto* l = f_.control<QComboBox>("ASchieneOP");
    const std::string name = text("ASchieneOP");
    if (name == "A-Sch") {
        l->hide();
        setzetext("festwert", 8, "");
        setzetext("festwert", 9, "");
        return;
    }
    // A rail missing from the list leaves its fields empty.
    const project::Schienenwerte werte = gewählteschiene().value_or(project::Schienenwerte{});
    setzetext("festwert", 9, werte[0]);
    setzetext("festwert", 8, core::numberTextSingle(project::schienenwert(werte, 3)));
    // Kept beside the page because no control shows it; seite hands it on for saving.
    schienentag_ = werte[6];
    // This is the smallest UO that schienenfußpasst accepts, so a freshly chosen rail passes the
    // check.
    if (qtyp < 110)
        setzetext("festwert", 4, core::numberTextSingle(project::schienenwert(werte, 5) / 2));
}

// A rail that carries load is described by its height and width alone, so the list and the
// effective weld disappear. Removing the tick brings them back but does not restore the earlier
// rail. With the rail in the middle of the upper flange nothing changes.
void Optimierungsregeln::regelmittragend_Click() {
    if (schienenort == mitteOG) return;
    QWidget* schiene = f_.findControl("ASchieneOP");
    if (qobject_cast<QCheckBox*>(f_.findControl("regelmittragend"))->isChecked()) {
        schiene->hide();
        schienesetzen("A-Sch");
        for (int i : {8, 9}) box("festwert", i)->show();
        f_.findControl("Nahtabstlabel")->hide();
        box("festwert", 10)->hide();
        // The box is hidden now but is still read by seite, so it must not keep an old weld value.
        setzetext("festwert", 10, "0");
        return;
    }
    schiene->show();
    box("festwert", 10)->show();
    f_.findControl("Nahtabstlabel")->show();
}

void Optimierungsregeln::schieneverbinden() {
    auto* l = f_.control<QComboBox>("ASchieneOP");
    f_.connectEvents(l, {
                            .click = [this] { ASchieneOP_Click(); },
                            .gotFocus = [this] { textsave_ = text("ASchieneOP"); },
                            .lostFocus =
                                [this] {
                                    // Comparing with the text on entry marks an edit only if the
                                    // rail really differs.
                                    if (text("ASchieneOP") != textsave_) change = true;
                                },
                            // Only the list's entries: typing is undone.
                            .keyUp = [this](int&, int) { schienesetzen(textsave_); },
                        });
    f_.connectEvents(f_.findControl("regelmittragend"),
                     {.click = [this] { regelmittragend_Click(); }});
}

// Numbers the selected entries from top to bottom, not in the order of the clicks. With A and C
// selected out of A, B, C the list reads "A  (1)", "B", "C  (2)".
void Optimierungsregeln::nummeriereauswahl(int n) {
    QListWidget* l = liste("StList", n);
    int laufend = 0;
    for (int i = 0; i < l->count(); ++i) {
        QListWidgetItem* e = l->item(i);
        // The name is first reduced to the bare profile, otherwise each run would add another
        // number to the text.
        const std::string name = rules::steifenprofil(e->text().toStdString());
        e->setText(qs(e->isSelected() ? name + "  (" + std::to_string(++laufend) + ")" : name));
    }
    // Drops the current row but keeps the selection, which NoUpdate leaves untouched.
    l->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

// Fills the material and stiffener lists from the database, once per object. This has to happen
// before formwählen, because laden marks stored names among existing entries and an empty list has
// nothing to mark.
void Optimierungsregeln::regellistenladen() {
    if (listengeladen_) return;
    std::string meldetext;
    if (const auto bleche =
            database::leseBlechdickendaten(p_.pathdbmaterial / "Blechdickendaten")) {
        for (const std::string& name : rules::werkstoffnamen(*bleche))
            for (int k = 0; k <= 4; ++k) liste("WstListe", k)->addItem(qs(name));
    }
    // Testing the list covers both cases, a file that could not be read and one without any
    // material.
    if (liste("WstListe", 0)->count() == 0) meldetext = common::messagetextlesen(5);
    if (const auto steifen = database::leseSteifendaten(p_.pathdbmaterial / "Steifendaten")) {
        const std::vector<std::string> einträge = rules::steifeneinträge(*steifen);
        for (std::size_t s = 0; s < einträge.size(); ++s) {
            // The entries and the stiffener records are matched by position, so steifeneinträge
            // must return one entry per record in the same order. The cost is rounded to a whole
            // number; in the default rounding mode a half goes to the even neighbour, 2.5 to 2 and
            // 3.5 to 4.
            const int kosten =
                static_cast<int>(std::nearbyint(rules::dateizahl(steifen->steifen[s].kosten)));
            for (int n = 1; n <= 5; ++n) {
                // Passing the list as parent inserts the entry and makes the list its owner.
                auto* e = new QListWidgetItem(qs(einträge[s]), liste("StList", n));
                e->setData(Qt::UserRole, kosten);
            }
        }
    } else {
        meldetext += "\r\n" + common::messagetextlesen(8);
    }
    if (!meldetext.empty()) platform::dialogs().msgBox(meldetext, 0, "");
    // Set after a failed read too, so the message appears once and no second attempt is made.
    listengeladen_ = true;
}

// Opens the page for one form. qtyp is set before layout, skizze and laden, which all depend on
// it, and layout comes before laden so that stored values replace the start values and not the
// reverse. The selections are cleared first because laden leaves the lists alone when no rule set
// can be read.
void Optimierungsregeln::formwählen(int16_t code) {
    change = false;
    einleszustand = true;
    for (int n = 1; n <= 5; ++n) {
        liste("StList", n)->clearSelection();
        nummeriereauswahl(n);
    }
    for (int k = 0; k <= 4; ++k) liste("WstListe", k)->clearSelection();
    qtyp = code;
    f_.findControl(rahmen)->show();
    layout();
    skizze();
    laden();
    for (const char* b : {"Regelspeichercommand", "Regellöschencommand"}) f_.findControl(b)->show();
    einleszustand = false;
    // Some handlers set change directly without asking einleszustand, so it is cleared once more
    // after the filling.
    change = false;
}

// The drawing routines write to a shared output, so the sketch box is made its target before
// anything is drawn. Cls removes the sketch of the previous form.
void Optimierungsregeln::skizze() {
    common::bildzielsetzen(*zeichner_);
    platform::DrawingOutput& a = common::ausgabe();
    a.Cls();
    a.setFontName("Times New Roman");
    a.setFontSize(12);
    rules::zeichneprinzip(qtyp, false);
    zeichner_->picturename->update();
}

// Shows what the form needs and sets start texts. Some controls appear in two calls, and the later
// call wins, so the order counts. Form 5 gets the HK and plate quality fields, form 15 the rail
// and second web fields, form 35 the stiffener spacing, and form 115 the H-profile fields in
// addition to those of 15.
void Optimierungsregeln::layout() {
    const int16_t q = qtyp;
    const auto zeigen = [this](std::initializer_list<std::pair<const char*, int>> namen, bool an) {
        for (auto [name, index] : namen) f_.findControl(name, index)->setVisible(an);
    };
    const bool et = q < 10;
    zeigen({{"Schottlabel", 3},
            {"festwert", 11},
            {"ComboUGR", -1},
            {"Gammassug", -1},
            {"InfoCommand", 5}},
           et);
    zeigen({{"Schienenlabel", 0},
            {"ASchieneOP", -1},
            {"Schienenlabel", 1},
            {"festwert", 8},
            {"Schienenlabel", 2},
            {"festwert", 9},
            {"regelmittragend", -1},
            {"Wstlabel", 6},
            {"WstListe", 2},
            {"Zwblabel", -1},
            {"Zwischenbiegung", -1},
            {"InfoCommand", 11}},
           !et);
    zeigen({{"Nahtabstlabel", -1},
            {"festwert", 10},
            {"AMassG", 2},
            {"NahtLabel", 2},
            {"Wstlabel", 7},
            {"WstListe", 3}},
           zweistegig(q));
    // Overrides the call for forms from 10 on: the rail list is left only for two-web forms, while
    // the height and width boxes stay.
    zeigen({{"ASchieneOP", -1}}, zweistegig(q));
    zeigen({{"Quersteife", -1}, {"quersteifenabstand", -1}}, formmitteOG(q));
    zeigen({{"Schienenlabel", 3}, {"Combo1", 4}, {"Combo1", 5}, {"Wstlabel", 9}, {"WstListe", 4}},
           mitHProfil(q));
    zeigen({{"alfaLabel", -1}, {"festwert", 0}, {"InfoCommand", 3}}, !mitHProfil(q));
    // Forms 1 to 9 show the weld material once a rule set is loaded.
    zeigen({{"NahtLabel", 3}, {"festwert", 12}}, p_.v2025 && !et);
    setzetext("Dickenlabel", 2, et || formmitteOG(q) ? "TS:" : "TSi:");
    setzetext("Wstlabel", 6, formmitteOG(q) ? "TS:" : "TS1:");
    setzetext("Wstlabel", 5, et ? "TO, TS:" : "TO:");
    setzetext("Steifenlabel", 5, mitHProfil(q) ? "St5: 50%AS" : "St5: 50%BO");
    // A start value only; laden replaces it if the form has a stored rule.
    setzetext("Abhängigkeitsregel", -1, formmitteOG(q) ? "AS=BO-80" : "AS=BU-80");
    setzetext("Syntaxregeln", 4,
              zweistegig(q) ? "If (BU=>400) then TS1=>8" : "If (BU=>400) then TS=>8");
    setzetext("Syntaxregeln", 6,
              zweistegig(q)    ? "AS=BU-100-2*TS1"
              : formmitteOG(q) ? "AS=BO-100-2*TS"
                               : "AS=BU-100-2*TS");
    if (et) setzetext("festwert", 4, "10");
    // The angle box is hidden for these forms but still saved, so it must not carry the value of
    // another form.
    if (mitHProfil(q)) setzetext("festwert", 0, "0");
    const rules::Steifenbelegung st = rules::steifenInGebrauch(q);
    for (int i = 1; i <= 5; ++i) {
        zeigen({{"Steifenlabel", i}, {"StList", i}}, st[i]);
        // List 5 has no height box; its 50% is fixed in the label.
        if (i <= 4) zeigen({{"STwert", i}}, st[i]);
    }
    // Where stiffeners 3 are in use, heights 1 and 2 start at 75. That lies above the 50 which
    // boxes 3 and 4 start with, as the check on leaving demands.
    if (st[3]) {
        setzetext("STwert", 1, "75");
        setzetext("STwert", 2, "75");
    }
    // Starts without the tick; laden sets it again from the rule set for forms from 10 on.
    mittragendsetzen(false);
}

// Sets the tick without running regelmittragend_Click, which would reset the rail and the
// effective weld that laden has just filled in.
void Optimierungsregeln::mittragendsetzen(bool an) {
    auto* c = qobject_cast<QCheckBox*>(f_.findControl("regelmittragend"));
    const QSignalBlocker sperre(c);
    c->setChecked(an);
}

// Fills the page from the form's rule set. The set starts with the values now on the page, so
// places that the file of this form does not store come back unchanged. For form 5 page value 8
// waits in place 13 and returns from there.
void Optimierungsregeln::laden() {
    rules::Regelsatz satz;
    const Regelseite s = seite();
    const auto datei = [&](const fs::path& ordner) { return rules::quregelpfad(ordner, qtyp); };
    std::error_code fehler;
    // A rule set in the current folder has priority over the one in the rule database. With the
    // error code exists() does not throw, and a failed test counts as not found.
    const fs::path quelle =
        fs::exists(datei(p_.pathakt), fehler) ? datei(p_.pathakt) : datei(p_.pathdbregeln);
    satz.abhängigkeitsregel = s.abhängigkeitsregel;
    for (int i = 0; i <= 12; ++i) satz.festwert[satzindex(qtyp, i)] = s.festwert[i];
    satz.schiene = s.aschiene;
    satz.schienemittragend = false;
    satz.steifenhöhe = s.stwert;
    satz.zwischenbiegung = s.zwischenbiegung;
    // Without a readable rule set the page keeps what layout prepared.
    if (!rules::leseQuRegel(quelle, qtyp, rules::Familie::Zweitr, satz)) return;
    for (int i = 0; i < 3; ++i) {
        setzetext("BreitenRegel", i, satz.breitenregel[i]);
        setzetext("Dickenregel", i, satz.dickenregel[i]);
    }
    setzetext("Abhängigkeitsregel", -1, satz.abhängigkeitsregel);
    for (int i = 0; i <= 12; ++i) setzetext("festwert", i, satz.festwert[satzindex(qtyp, i)]);
    // Without v2025 the weld material box is not shown, so a stored value must not take effect
    // unseen.
    if (!p_.v2025) setzetext("festwert", 12, "235");
    schienesetzen(satz.schiene);
    schienentag_ = satz.schienentag;
    // A rule set can name a rail without its additional value, which is then looked up in the rail
    // table.
    if (schienentag_.empty() && satz.schiene != "A-Sch") {
        project::Schienenwerte werte{};
        project::leseASchiene(p_.pathtext, satz.schiene, werte);
        schienentag_ = werte[6];
    }
    for (int k = 0; k <= 4; ++k) {
        QListWidget* l = liste("WstListe", k);
        for (int i = 0; i < l->count(); ++i) {
            const auto& namen = satz.werkstoffe[k];
            l->item(i)->setSelected(std::find(namen.begin(), namen.end(),
                                              l->item(i)->text().toStdString()) != namen.end());
        }
    }
    for (int n = 1; n <= 5; ++n) {
        QListWidget* l = liste("StList", n);
        const auto& namen = satz.steifenprofile[n];
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setSelected(
                std::find(namen.begin(), namen.end(),
                          rules::steifenprofil(l->item(i)->text().toStdString())) != namen.end());
        nummeriereauswahl(n);
        // Forms up to 10 take over heights 1 and 3 only; 2 and 4 keep the values from the page.
        if (n <= 4 && (qtyp > 10 || n == 1 || n == 3)) setzetext("STwert", n, satz.steifenhöhe[n]);
    }
    for (int i = 0; i <= 2; ++i) setzetext("AMassG", i, satz.amass[i]);
    const bool et = qtyp < 10;
    // One tick box serves both flanges: forms 1 to 9 read the lower flange value, the others the
    // upper one. schreibeQuRegel writes both alike, so either reading finds the saved state.
    qobject_cast<QCheckBox*>(f_.findControl("Ogurtsnahtregel"))
        ->setChecked(et ? satz.ugurtdurchgeschweißt : satz.ogurtdurchgeschweißt);
    qobject_cast<QCheckBox*>(f_.findControl("Doppelkehlnahtregel"))
        ->setChecked(et ? satz.ugurtdoppelkehlnaht : satz.ogurtdoppelkehlnaht);
    if (et) {
        if (p_.v2025)
            for (QWidget* w : {f_.findControl("NahtLabel", 3), f_.findControl("festwert", 12)})
                w->show();
        QComboBox* ugr = f_.control<QComboBox>("ComboUGR");
        // An unknown quality gives -1 and falls back to the first entry.
        ugr->setCurrentIndex(std::max(0, ugr->findText(qs(satz.plattenqualitätUG))));
    } else {
        mittragendsetzen(satz.schienemittragend);
        // Setting the tick did not run its click handler, so the hiding done there is repeated
        // here, together with box 10 below.
        if (satz.schienemittragend)
            for (const char* name : {"ASchieneOP", "Nahtabstlabel"}) f_.findControl(name)->hide();
        if (satz.schienemittragend) box("festwert", 10)->hide();
        setzetext("Zwischenbiegung", -1, satz.zwischenbiegung);
        if (!satz.quersteifenabstand.empty())
            setzetext("quersteifenabstand", -1, satz.quersteifenabstand);
        setzetext("Combo1", 4, satz.hprofilreihe);
        setzetext("Combo1", 5, satz.hprofilgröße);
    }
}

// Copies the page into plain data, so that saving and checking work without widgets. It is read
// only, and hidden controls are included with whatever they contain.
Regelseite Optimierungsregeln::seite() const {
    Regelseite s;
    s.qtyp = qtyp;
    s.krantyp = p_.krantyp;
    s.v2025 = p_.v2025;
    s.schienenort = schienenort;
    for (int i = 0; i < 3; ++i) {
        s.breitenregel[i] = text("BreitenRegel", i);
        s.dickenregel[i] = text("Dickenregel", i);
        s.amassg[i] = text("AMassG", i);
    }
    s.abhängigkeitsregel = text("Abhängigkeitsregel");
    for (int i = 0; i <= 12; ++i) s.festwert[i] = text("festwert", i);
    for (int i = 1; i <= 4; ++i) s.stwert[i] = text("STwert", i);
    for (int n = 1; n <= 5; ++n) {
        QListWidget* l = liste("StList", n);
        // isHidden asks for the list's own state and is therefore right even while the surrounding
        // window is not shown.
        s.stsichtbar[n] = !l->isHidden();
        // Unselected entries are kept as well, with the cost that regellistenladen attached to
        // them.
        for (int i = 0; i < l->count(); ++i)
            s.stlist[n].push_back({l->item(i)->text().toStdString(), l->item(i)->isSelected(),
                                   l->item(i)->data(Qt::UserRole).toInt()});
    }
    for (int k = 0; k <= 4; ++k) {
        QListWidget* l = liste("WstListe", k);
        for (int i = 0; i < l->count(); ++i)
            s.wstliste[k].push_back({l->item(i)->text().toStdString(), l->item(i)->isSelected()});
    }
    s.aschiene = text("ASchieneOP");
    s.aschienetag = schienentag_;
    s.mittragend = qobject_cast<QCheckBox*>(f_.findControl("regelmittragend"))->isChecked();
    s.ogurtsnaht = qobject_cast<QCheckBox*>(f_.findControl("Ogurtsnahtregel"))->isChecked();
    s.doppelkehlnaht = qobject_cast<QCheckBox*>(f_.findControl("Doppelkehlnahtregel"))->isChecked();
    s.comboUGR = text("ComboUGR");
    s.gammassug = text("Gammassug");
    s.zwischenbiegung = text("Zwischenbiegung");
    s.quersteifenabstand = text("quersteifenabstand");
    s.hprofilreihe = text("Combo1", 4);
    s.hprofilgröße = text("Combo1", 5);
    return s;
}

// Writes the page as a rule set into the current folder, even if it was loaded from the rule
// database, which therefore stays unchanged. laden will prefer this copy next time. A failed write
// is reported but does not stop the caller.
void Optimierungsregeln::schreibeQuRegel() {
    const Regelseite s = seite();
    rules::Regelsatz satz;
    satz.datum = common::heute();
    satz.bearbeiter = p_.bearbeiter;
    satz.breitenregel = s.breitenregel;
    satz.dickenregel = s.dickenregel;
    satz.abhängigkeitsregel = s.abhängigkeitsregel;
    for (int i = 0; i <= 12; ++i) satz.festwert[satzindex(qtyp, i)] = s.festwert[i];
    // Replaces the value that the loop put in place 16, this time with the decimal sign as a
    // point.
    satz.festwert[16] = rules::mitpunkt(s.festwert[12]);
    satz.schiene = s.aschiene;
    satz.schienentag = s.aschienetag;
    satz.schienemittragend = s.mittragend;
    for (int k = 0; k <= 4; ++k)
        for (const Listeneintrag& e : s.wstliste[k])
            if (e.gewählt) satz.werkstoffe[k].push_back(e.text);
    satz.steifenhöhe = s.stwert;
    for (int n = 1; n <= 5; ++n)
        for (const Listeneintrag& e : s.stlist[n])
            if (e.gewählt) satz.steifenprofile[n].push_back(rules::steifenprofil(e.text));
    satz.plattenqualitätUG = s.comboUGR;
    satz.amass = s.amassg;
    satz.ugurtdurchgeschweißt = satz.ogurtdurchgeschweißt = s.ogurtsnaht;
    satz.ugurtdoppelkehlnaht = satz.ogurtdoppelkehlnaht = s.doppelkehlnaht;
    satz.zwischenbiegung = s.zwischenbiegung;
    satz.quersteifenabstand = s.quersteifenabstand;
    satz.hprofilreihe = s.hprofilreihe;
    satz.hprofilgröße = s.hprofilgröße;
    if (!rules::schreibeQuRegel(rules::quregelpfad(p_.pathakt, qtyp), qtyp, rules::Familie::Zweitr,
                                satz))
        common::messagemittextausgeben(102, "QuRegel." + std::to_string(qtyp));
}

// Stores the rule set first and the derived rule values after it, so the input is kept even if the
// values are refused. On refusal the page stays open with the focus on the control concerned and
// the result is false; on success the page closes.
bool Optimierungsregeln::speichern() {
    schreibeQuRegel();
    Regelseite s = seite();
    const Regelumgebung umgebung{p_.pathopt(), p_.pathdbmaterial, p_.pathtext, p_.spannweite};
    const Regeldateiergebnis e = regelwertespeichern(s, umgebung, [this](std::string_view label) {
        // Names may carry an index: "Dickenlabel(2)" is split at the bracket, and stoi reads the 2
        // and stops at the closing bracket. A name without a bracket is looked up without an
        // index.
        const std::string name(label);
        const auto auf = name.find('(');
        if (auf == std::string::npos) return text(name);
        return text(name.substr(0, auf), std::stoi(name.substr(auf + 1)));
    });
    // Cleared even when the values are refused; the next edit sets it again.
    change = false;
    meldungen(e.meldungen);
    if (!e.ok) {
        if (!e.fokus.empty()) {
            const auto auf = e.fokus.find('(');
            QWidget* ziel =
                auf == std::string::npos
                    ? f_.findControl(e.fokus)
                    : f_.findControl(e.fokus.substr(0, auf), std::stoi(e.fokus.substr(auf + 1)));
            if (ziel) ziel->setFocus();
        }
        return false;
    }
    schließen();
    return true;
}

// Removes the derived rule values of this form and closes the page. The rule set in the current
// folder stays, so the input is there again when the form is next chosen. A file that does not
// exist is no error for remove.
void Optimierungsregeln::verwerfen() {
    std::error_code fehler;
    fs::remove(regelwertepfad(p_.pathopt(), qtyp), fehler);
    change = false;
    schließen();
}

// Hides the page and its two commands. It also serves as the initial state in the constructor.
void Optimierungsregeln::schließen() {
    for (const char* name : {rahmen, "Regelspeichercommand", "Regellöschencommand"})
        f_.findControl(name)->hide();
    QComboBox* l = f_.control<QComboBox>("Querschnitt_Regeln");
    const QSignalBlocker sperre(l);
    // With no entry selected, choosing the same form again counts as a change of the list. The
    // signals are blocked so that this reset is not itself taken as a choice.
    l->setCurrentIndex(-1);
}

bool Optimierungsregeln::offen() const { return !f_.findControl(rahmen)->isHidden(); }

// Looks for a file with derived rule values for the numbers 1 to 119 and returns those found in
// ascending order. A form drops out once verwerfen has removed its file. Errors during the test
// count as not found.
std::vector<int16_t> Optimierungsregeln::formenmitregeldatei() const {
    std::vector<int16_t> formen;
    for (int16_t q = 1; q <= 119; ++q) {
        std::error_code fehler;
        if (fs::exists(regelwertepfad(p_.pathopt(), q), fehler)) formen.push_back(q);
    }
    return formen;
}

}  // namespace torvel::duo
