#pragma once
// Number texts typed with "," or ".", the input check with message 1, comma hiding in
// stored texts, focus moves by key and the grid cell edit box.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Zahlpruefung.h"
#include "core/Zahltext.h"

class QLineEdit;
class QString;
class QWidget;

namespace torvel::platform {
class Grid;
}

namespace torvel::common {

struct Eingabefenster;

// The number checks are plain, in core/Zahlpruefung.
using core::istnumerisch;
using core::prüfeganzzahl;
using core::prüfezahl;
// A typed number as its file keeps it: "." as decimal sign, no blanks, a number with an
// exponent written out (1e5 as 100000); none for no number or no finite single value.
std::optional<std::string> zahlinnormalform(std::string_view text);
// The input rule of every number box and cell: the text in its file's form, or false after
// message 1 (or the message keinezahl names) when it is no number or not finite. An empty text
// or a lone sign (a number being begun) passes as it is.
bool prüfezahleingabe(std::string& text, int16_t keinezahl = 1);
bool prüfezahleingabe(QString& text, int16_t keinezahl = 1);
// Every number box and cell edit box owns a value: what the program last put into it or what
// was last accepted from it (a box left without being held back). A refusal gives back that
// value, the box's own, never one another box held; when the box got its focus plays no part.
std::string eigenerwert(const QLineEdit* feld);
// The box's text is its own value from now on: loaded or accepted.
void wertannehmen(QLineEdit* feld);
// The box shows its own value again.
void wertzurück(QLineEdit* feld);
// The text typed written anew (in the file's form) before its limits are checked; the box's own
// value stays what it was.
void textsetzen(QLineEdit* feld, const QString& text);
// The rule on a box that is left: it holds its number in the file's form, or gets its own
// value back after message 1 (or keinezahl); a sign alone is refused here. What it takes is not
// yet its own value: the caller's limits may still refuse it.
bool zahlfeldprüfen(QLineEdit* feld, int16_t keinezahl = 1);
// What a box's limits say of a value: 0 when they take it, else the number of the message that
// refuses it, with the text shown after that message (the limit passed), if any. A rule that
// gives a number alone gives its message alone.
struct Regelbefund {
    Regelbefund(int16_t nummer = 0) : meldung(nummer) {}
    Regelbefund(int16_t nummer, std::string text) : meldung(nummer), zusatz(std::move(text)) {}
    int16_t meldung;
    std::string zusatz;
};
// A box's own limits.
using Zahlregel = std::function<Regelbefund(float)>;
// The whole rule of a number box that is left: empty or a number the limits take passes, in the
// file's form, and is the box's own value; any other text gets its message (keinezahl for one
// that is no finite number), the box's own value back and the focus. With `nachbessern` a
// number the limits refuse stays for its user to mend.
bool zahlfeldverlassen(QLineEdit* feld, const Zahlregel& regel = {}, int16_t keinezahl = 1,
                       bool nachbessern = false);
// The rule of a box or cell edit box checked at each change: what is being typed (nothing, a
// sign alone, a number the limits take) stands as typed; any other text gets its message and
// the box's own value back, without a further change event.
bool zahltippenprüfen(QLineEdit* feld, const Zahlregel& regel = {});
// A number box with its limits, for the check before a page's values are written. A box whose
// value is required names itself for the list of missing values; one without a name may stay
// empty. A text that is no finite number gets message keinezahl. One to mend keeps a number its
// limits refuse when it is left.
struct Zahlfeld {
    QLineEdit* feld;
    Zahlregel regel;
    std::string pflichtname = {};
    int16_t keinezahl = 1;
    bool nachbessern = false;
};
// The check before writing: every box the user can reach (shown and enabled) is empty or holds
// a number its limits take; one with an exponent gets it written out. The first that does not
// gets its message and the focus, keeps its text (its own value stays what it was) and is
// returned; null when all pass.
QLineEdit* abgewiesenesfeld(const std::vector<Zahlfeld>& felder);
// The number boxes of one page, each entered once when the page is built with its limits: the
// same entry serves the check on leaving the box and the check before the page is written.
// A box entered is marked as a number box, whatever it holds (see zahlfeldeingetragen).
class Eingabeliste {
  public:
    void eintragen(QLineEdit* feld, Zahlregel regel = {}, std::string pflichtname = {},
                   int16_t keinezahl = 1);
    // A box whose refused number stays for its user to mend.
    void nachbesserneintragen(QLineEdit* feld, Zahlregel regel);
    // zahlfeldverlassen with the box's own limits and messages; a box not entered has none.
    bool verlassen(QLineEdit* feld) const;
    // The message the box's own limits give for wert, 0 when they take it (or it has none).
    int16_t meldung(const QLineEdit* feld, float wert) const;
    // abgewiesenesfeld over every box entered.
    QLineEdit* abgewiesen() const;
    // The names of every required box the user can reach that is empty, in the order entered
    // ("Länge, Breite"); empty when none is missing.
    std::string fehlende() const;
    // The first box fehlende names, or null.
    QLineEdit* erstesfehlendes() const;
    // A required box named anew, as its page labels it once the language file has set the
    // captions.
    void benennen(const QLineEdit* feld, std::string pflichtname);
    const std::vector<Zahlfeld>& felder() const { return felder_; }
    void leeren() { felder_.clear(); }

  private:
    const Zahlfeld* eintrag(const QLineEdit* feld) const;
    std::vector<Zahlfeld> felder_;
};
// Whether a page entered the box in its number list: a number box even while it is empty.
bool zahlfeldeingetragen(const QLineEdit* feld);
// core::textzuzahl of a box's text.
float textzuzahl(const QString& text);
std::string kommaverbergen(std::string_view text);
std::string kommazurück(std::string_view text);

// Key-release handling of an input field with its neighbours (any may be null):
// Enter, arrows move the focus; any other key that edited the box sets geändert. The key code
// is cleared.
void pfeiltastenfokus(bool& geändert, int& keyCode, QWidget* feld, QWidget* nächstes,
                      QWidget* rechts, QWidget* links, QWidget* oben, QWidget* unten);

// Places the window's edit box over the grid's current cell and starts editing it.
void zellentextboxsetzen(platform::Grid& grid, QLineEdit* box, Eingabefenster& fenster,
                         QWidget* frame);

}  // namespace torvel::common
