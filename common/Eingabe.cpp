/*
 * Checks the numbers a user types into input boxes and moves the focus between boxes. A box has an
 * own value: its text while Qt counts it as unmodified, otherwise the text an application-wide
 * event filter stored before the first edit. The checks turn input into a normal form, ask the
 * box's rule, show a message on rejection and in most cases put the own value back. Eingabeliste
 * ties boxes to rules and required names, for checks on leaving one box and on accepting a whole
 * window.
 */
#include "common/Eingabe.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QString>
#include <QTextCursor>
#include <algorithm>
#include <cmath>

#include "common/Bereichsbefund.h"
#include "common/Fenster.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Namensliste.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"
#include "platform/Control.h"
#include "platform/Grid.h"

namespace torvel::common {

namespace {

// A box the user can reach: shown and enabled.
bool erreichbar(const QLineEdit* feld) { return feld->isVisible() && feld->isEnabled(); }

// A required box the user can reach and has left empty.
bool fehlt(const Zahlfeld& z) {
    // Boxes that are hidden or disabled don't count as missing, as the user could not fill them
    // in.
    return !z.pflichtname.empty() && erreichbar(z.feld) && z.feld->text().trimmed().isEmpty();
}

// Text and caret of the input fields the windows use.
QLineEdit* zeile(QWidget* feld) {
    // A combo box has a line edit only while it is editable; otherwise this yields null and the
    // callers fall back to empty text or position 0.
    if (auto* box = qobject_cast<QLineEdit*>(feld)) return box;
    if (auto* combo = qobject_cast<QComboBox*>(feld)) return combo->lineEdit();
    return nullptr;
}

QString feldtext(QWidget* feld) {
    if (QLineEdit* box = zeile(feld)) return box->text();
    if (auto* mehrzeilig = qobject_cast<QPlainTextEdit*>(feld)) return mehrzeilig->toPlainText();
    return {};
}

int caret(QWidget* feld) {
    if (QLineEdit* box = zeile(feld)) return box->cursorPosition();
    if (auto* mehrzeilig = qobject_cast<QPlainTextEdit*>(feld))
        return mehrzeilig->textCursor().position();
    return 0;
}

// Length of the text without trailing blanks.
int textende(QWidget* feld) {
    const QString text = feldtext(feld);
    // Only plain blanks are cut: "ab  " has the end 2.
    int länge = text.size();
    while (länge > 0 && text[länge - 1] == u' ') --länge;
    return länge;
}

void setzecaret(QWidget* feld, int position) {
    if (QLineEdit* box = zeile(feld)) {
        box->setCursorPosition(position);
    } else if (auto* mehrzeilig = qobject_cast<QPlainTextEdit*>(feld)) {
        QTextCursor cursor = mehrzeilig->textCursor();
        cursor.setPosition(position);
        mehrzeilig->setTextCursor(cursor);
    }
}

}  // namespace

std::optional<std::string> zahlinnormalform(std::string_view text) {
    const std::optional<double> zahl = core::parseFileNumber(text);
    // The value must fit a float: 1e39 is a valid double but becomes infinite as a float, so it is
    // refused.
    if (!zahl || !std::isfinite(static_cast<float>(*zahl))) return std::nullopt;
    std::string normal = core::entferneleerzeichen(core::kommazupunkt(text));
    // Only input with an exponent letter is written anew from its value. Other numbers keep the
    // digits as typed, so 1.50 does not turn into 1.5.
    if (normal.find_first_of("eEdD") != std::string::npos)
        normal = core::numberTextSingle(static_cast<float>(*zahl));
    return normal;
}

bool prüfezahleingabe(std::string& text, int16_t keinezahl) {
    // Commas turn into points before they are counted, so "1,234.5" has two points and is refused.
    // The caller's text keeps this change even when the check fails.
    std::replace(text.begin(), text.end(), ',', '.');
    // Nothing or a sign alone: a number being begun.
    if (text.empty() || text == "+" || text == "-") return true;
    std::optional<std::string> normal;
    if (std::count(text.begin(), text.end(), '.') < 2 && prüfezahl(text))
        normal = zahlinnormalform(text);
    if (!normal) {
        messageausgeben(keinezahl);
        return false;
    }
    text = *normal;
    return true;
}

bool prüfezahleingabe(QString& text, int16_t keinezahl) {
    std::string eingabe = text.toStdString();
    const bool gültig = prüfezahleingabe(eingabe, keinezahl);
    text = QString::fromStdString(eingabe);
    return gültig;
}

float textzuzahl(const QString& text) { return core::textzuzahl(text.toStdString()); }

std::string kommaverbergen(std::string_view text) { return core::encodeCommas(text); }

std::string kommazurück(std::string_view text) { return core::decodeCommas(text); }

namespace {

// What the limits say of a number text; nothing to say when there are none.
Regelbefund regelbefund(const Zahlregel& regel, std::string_view zahl) {
    return regel ? regel(core::textzuzahl(zahl)) : Regelbefund{};
}

}  // namespace

namespace {

constexpr const char* eigenerwertname = "torvelEigenerWert";

// The text the program put into a box, kept when its user begins to change it: every event by
// which a user edits a box passes here first, before the box takes it. Nothing depends on
// when the box got its focus, which a modal message box can reorder.
class Eigenwertwache : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        switch (ereignis->type()) {
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride:
            case QEvent::InputMethod:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::ContextMenu:
            case QEvent::Drop:
                if (auto* widget = qobject_cast<QWidget*>(ziel))
                    if (QLineEdit* feld = zeile(widget); feld && !feld->isModified())
                        feld->setProperty(eigenerwertname, feld->text());
                break;
            default:
                break;
        }
        // The event is only observed; returning true would swallow it and the box would get no
        // input.
        return false;
    }
};

void wacheeinrichten() {
    // The filter sits on the application and so sees events for the boxes of all windows. The
    // application is its parent and deletes it.
    QCoreApplication::instance()->installEventFilter(new Eigenwertwache(qApp));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(wacheeinrichten)

void textsetzen(QLineEdit* feld, const QString& text) {
    // Must be read first: setText clears the modified flag, after which the new text would pass
    // for the own value. With own value "5" and "2e3" being rewritten, a later rejection still
    // returns to "5".
    const QString eigen = QString::fromStdString(eigenerwert(feld));
    feld->setText(text);
    feld->setProperty(eigenerwertname, eigen);
    feld->setModified(true);
}

std::string eigenerwert(const QLineEdit* feld) {
    // Unchanged since the program set it or accepted it: the text is the box's own value.
    if (!feld->isModified()) return feld->text().toStdString();
    return feld->property(eigenerwertname).toString().toStdString();
}

void wertannehmen(QLineEdit* feld) {
    feld->setProperty(eigenerwertname, feld->text());
    feld->setModified(false);
}

// setText also clears the modified flag, so the box counts as unchanged afterwards.
void wertzurück(QLineEdit* feld) { feld->setText(QString::fromStdString(eigenerwert(feld))); }

bool zahltippenprüfen(QLineEdit* feld, const Zahlregel& regel) {
    std::string text = feld->text().toStdString();
    // A number being begun is let through here; zahlfeldprüfen refuses the lone sign when the box
    // is checked as a whole.
    if (text.empty() || text == "+" || text == "-") return true;
    bool gut = prüfezahleingabe(text);
    if (gut) {
        if (const Regelbefund befund = regelbefund(regel, text); befund.meldung) {
            befundausgeben(befund);
            gut = false;
        }
    }
    if (!gut) {
        // Keeps the box's own signals quiet while the text goes back, so that a slot connected to
        // a text change is not entered again from within this check.
        const QSignalBlocker still(feld);
        feld->setText(QString::fromStdString(eigenerwert(feld)));
    }
    return gut;
}

bool zahlfeldprüfen(QLineEdit* feld, int16_t keinezahl) {
    QString text = feld->text();
    // A sign alone is a number begun, no number left behind.
    const bool nurvorzeichen = text.trimmed() == u"+" || text.trimmed() == u"-";
    if (nurvorzeichen) messageausgeben(keinezahl);
    // The order matters: a lone sign has already had its message, and prüfezahleingabe would
    // accept it.
    if (nurvorzeichen || !prüfezahleingabe(text, keinezahl)) {
        wertzurück(feld);
        return false;
    }
    // Writes the normal form into the box, for example "1.5" for "1,5", without touching the own
    // value that a rule may still require.
    if (text != feld->text()) textsetzen(feld, text);
    return true;
}

bool zahlfeldverlassen(QLineEdit* feld, const Zahlregel& regel, int16_t keinezahl,
                       bool nachbessern) {
    // An emptied box passes, but it is not accepted as a new own value. Whether it may stay empty
    // is decided by fehlende.
    if (feld->text().isEmpty()) return true;
    bool gut = zahlfeldprüfen(feld, keinezahl);
    if (gut) {
        if (const Regelbefund befund = regelbefund(regel, feld->text().toStdString());
            befund.meldung) {
            befundausgeben(befund);
            // With nachbessern the refused number stays in the box for correction. Input that is
            // no number has gone back in zahlfeldprüfen regardless.
            if (!nachbessern) wertzurück(feld);
            gut = false;
        }
    }
    if (gut) wertannehmen(feld);
    if (!gut && feld->isVisible()) feld->setFocus();
    return gut;
}

// Stops at the first box refused, gives it the focus and returns it, so one call reports one
// fault. The refused input stays in the box. Null means that no reachable, filled box was refused.
QLineEdit* abgewiesenesfeld(const std::vector<Zahlfeld>& felder) {
    for (const Zahlfeld& z : felder) {
        QLineEdit* feld = z.feld;
        const std::string eingabe = feld->text().toStdString();
        if (eingabe.empty() || !erreichbar(feld)) continue;
        std::string zahl = eingabe;
        const bool nurvorzeichen = zahl == "+" || zahl == "-";
        if (nurvorzeichen) messageausgeben(z.keinezahl);
        bool gut = !nurvorzeichen && prüfezahleingabe(zahl, z.keinezahl);
        if (gut) {
            // Only a number with an exponent is written anew: the box keeps its decimal sign.
            if (zahl != core::entferneleerzeichen(core::kommazupunkt(eingabe)))
                textsetzen(feld, QString::fromStdString(zahl));
            if (const Regelbefund befund = regelbefund(z.regel, zahl); befund.meldung) {
                befundausgeben(befund);
                gut = false;
            }
        }
        if (!gut) {
            feld->setFocus();
            return feld;
        }
    }
    return nullptr;
}

namespace {

constexpr const char* zahlfeldname = "torvelZahlfeld";

}  // namespace

// A box without the property yields an invalid QVariant, which reads as false.
bool zahlfeldeingetragen(const QLineEdit* feld) { return feld->property(zahlfeldname).toBool(); }

void Eingabeliste::eintragen(QLineEdit* feld, Zahlregel regel, std::string pflichtname,
                             int16_t keinezahl) {
    feld->setProperty(zahlfeldname, true);
    felder_.push_back({feld, std::move(regel), std::move(pflichtname), keinezahl});
}

void Eingabeliste::nachbesserneintragen(QLineEdit* feld, Zahlregel regel) {
    feld->setProperty(zahlfeldname, true);
    // Has no required name, so such a box is not reported as missing; it uses message 1 when the
    // input is no number.
    felder_.push_back({feld, std::move(regel), {}, 1, true});
}

// The pointer leads into felder_, so it must not be kept across another registration, which may
// move the entries. If a box was registered twice, the first entry counts.
const Zahlfeld* Eingabeliste::eintrag(const QLineEdit* feld) const {
    const auto z = std::find_if(felder_.begin(), felder_.end(),
                                [feld](const Zahlfeld& f) { return f.feld == feld; });
    return z == felder_.end() ? nullptr : &*z;
}

bool Eingabeliste::verlassen(QLineEdit* feld) const {
    const Zahlfeld* z = eintrag(feld);
    return z ? zahlfeldverlassen(feld, z->regel, z->keinezahl, z->nachbessern)
             : zahlfeldverlassen(feld);
}

int16_t Eingabeliste::meldung(const QLineEdit* feld, float wert) const {
    const Zahlfeld* z = eintrag(feld);
    // 0 stands for no objection as well as for a box without entry or rule.
    return z && z->regel ? z->regel(wert).meldung : 0;
}

QLineEdit* Eingabeliste::abgewiesen() const { return abgewiesenesfeld(felder_); }

std::string Eingabeliste::fehlende() const {
    std::string namen;
    for (const Zahlfeld& z : felder_)
        if (fehlt(z)) core::nennen(namen, z.pflichtname);
    return namen;
}

QLineEdit* Eingabeliste::erstesfehlendes() const {
    for (const Zahlfeld& z : felder_)
        if (fehlt(z)) return z.feld;
    return nullptr;
}

void Eingabeliste::benennen(const QLineEdit* feld, std::string pflichtname) {
    // Renames only boxes that are already required; an optional box can't be made required this
    // way. The name is copied, not moved, because several entries may match.
    for (Zahlfeld& z : felder_)
        if (z.feld == feld && !z.pflichtname.empty()) z.pflichtname = pflichtname;
}

void pfeiltastenfokus(bool& geändert, int& keyCode, QWidget* feld, QWidget* nächstes,
                      QWidget* rechts, QWidget* links, QWidget* oben, QWidget* unten) {
    QWidget* ziel = nullptr;
    switch (keyCode) {
        case 13:
            ziel = nächstes;
            break;
        case 38:
            ziel = oben;
            break;
        case 40:
            ziel = unten;
            break;
        case 37:
            // The arrow first moves within the text and leaves the box only from its beginning; to
            // the right it leaves from the end of the text without trailing blanks.
            if (caret(feld) == 0) ziel = links;
            break;
        case 39:
            if (caret(feld) == textende(feld)) ziel = rechts;
            break;
        default:
            // A key that left the box as it was (Tab, Shift, Home) changes nothing.
            if (const auto* box = qobject_cast<const QLineEdit*>(feld); !box || box->isModified())
                geändert = true;
            break;
    }
    if (ziel && ziel->isVisible()) {
        ziel->setFocus();
        // Coming from the right, the caret goes to the end of the text, so that further left
        // arrows walk through it.
        if (ziel == links) setzecaret(ziel, textende(ziel));
    }
    // Cleared for each key, used or not; a caller that still needs the code has to read it before
    // the call.
    keyCode = 0;
}

void zellentextboxsetzen(platform::Grid& grid, QLineEdit* box, Eingabefenster& fenster,
                         QWidget* frame) {
    using platform::Control;
    Control b(box);
    const Control g(&grid);
    // The cell's position is relative to the grid and the grid's to its frame, so the offsets add
    // up: 100 + 200 + 50 puts the box at 350. Without a frame the last part is 0.
    const int rahmenlinks = frame ? Control(frame).left() : 0;
    const int rahmenoben = frame ? Control(frame).top() : 0;
    b.setWidth(0);
    b.setLeft(grid.CellLeft() + g.left() + rahmenlinks);
    b.setTop(grid.CellTop() + g.top() + rahmenoben);
    b.setHeight(grid.CellHeight() - 10);
    b.setWidth(grid.CellWidth());
    // The cell's text is kept in the window and, through wertannehmen, becomes the box's own
    // value, so a rejected input returns to what the cell held.
    fenster.textsave = grid.Text();
    box->setText(QString::fromStdString(fenster.textsave));
    wertannehmen(box);
    fenster.rücktaste = false;
    box->show();
    box->setFocus();
    box->raise();
    box->setCursorPosition(box->text().size());
}

}  // namespace torvel::common
