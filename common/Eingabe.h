#pragma once
// Number texts typed with "," or ".", the input check with message 1, comma hiding in
// stored texts, focus moves by key and the grid cell edit box.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Zahltext.h"

class QLineEdit;
class QString;
class QWidget;

namespace torvel::platform {
class Grid;
}

namespace torvel::common {

struct Eingabefenster;

// The system's decimal sign, "." or ","; determined at first use and again by
// ermittledezimalzeichen.
const std::string& dezimalzeichen();
void ermittledezimalzeichen();

// Whether the text is a number as the system reads one: sign, digits with the system's
// grouping sign, the system's decimal sign, exponent; blanks around it allowed.
bool istnumerisch(std::string_view text);

bool prüfeganzzahl(std::string_view text);
// Acceptable as a number while it is being typed.
bool prüfezahl(std::string_view text);
// A typed number as its file keeps it: "." as decimal sign, no blanks, a number with an
// exponent written out (1e5 as 100000); none for no number or no finite single value.
std::optional<std::string> zahlinnormalform(std::string_view text);
// The input rule of every number box and cell: the text in its file's form, or false after
// message 1 when it is no number or not finite. An empty text or a lone sign (a number being
// begun) passes as it is.
bool prüfezahleingabe(std::string& text);
bool prüfezahleingabe(QString& text);
// The rule on a box that is left: it holds its number in the file's form, or gets its own
// value before the typing, vorher, back after message 1; a sign alone is refused here.
bool zahlfeldprüfen(QLineEdit* feld, const std::string& vorher);
// A box's own limits: 0 for a value it takes, else the number of the message that refuses it.
using Zahlregel = std::function<int16_t(float)>;
// The whole rule of a number box that is left: empty or a number the limits take passes, in the
// file's form; any other text gets its message, the value before back and the focus.
bool zahlfeldverlassen(QLineEdit* feld, const std::string& vorher, const Zahlregel& regel = {});
// The rule of a box or cell edit box checked at each change: what is being typed (nothing, a
// sign alone, a number the limits take) stands as typed; any other text gets its message and
// vorher back, without a further change event.
bool zahltippenprüfen(QLineEdit* feld, const std::string& vorher, const Zahlregel& regel = {});
// A number box with its limits, for the check before a page's values are written.
struct Zahlfeld {
    QLineEdit* feld;
    Zahlregel regel;
};
// The check before writing: every box the user can reach (shown and enabled) is empty or holds
// a number its limits take; one with an exponent gets it written out. The first that does not
// gets its message and the focus, keeps its text and is returned; null when all pass.
QLineEdit* abgewiesenesfeld(const std::vector<Zahlfeld>& felder);
// core::textzuzahl of a box's text.
float textzuzahl(const QString& text);
std::string kommaverbergen(std::string_view text);
std::string kommazurück(std::string_view text);

// Key-release handling of an input field with its neighbours (any may be null):
// Enter, arrows move the focus; any other key sets geändert. The key code is cleared.
void pfeiltastenfokus(bool& geändert, int& keyCode, QWidget* feld, QWidget* nächstes,
                      QWidget* rechts, QWidget* links, QWidget* oben, QWidget* unten);

// Places the window's edit box over the grid's current cell and starts editing it.
void zellentextboxsetzen(platform::Grid& grid, QLineEdit* box, Eingabefenster& fenster,
                         QWidget* frame);

}  // namespace torvel::common
