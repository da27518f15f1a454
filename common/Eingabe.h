#pragma once
// Number texts typed with "," or ".", the input check with message 1, comma hiding in
// stored texts, focus moves by key and the grid cell edit box.
#include <string>
#include <string_view>

class QLineEdit;
class QString;
class QWidget;

namespace torvel::platform {
class Grid;
}

namespace torvel::common {

struct Eingabefenster;

// The system's decimal sign, "." or ","; determined at first use and again by ermittledezimalzeichen.
const std::string& dezimalzeichen();
void ermittledezimalzeichen();

// Whether the text is a number as the system reads one: sign, digits with the system's
// grouping sign, the system's decimal sign, exponent; blanks around it allowed.
bool istnumerisch(std::string_view text);

std::string entferneleerzeichen(std::string_view text);
bool prüfeganzzahl(std::string_view text);
// Acceptable as a number while it is being typed.
bool prüfezahl(std::string_view text);
// Turns every "," of the text into "."; false after message 1 when it is no number.
bool prüfezahleingabe(std::string& text);
bool prüfezahleingabe(QString& text);
std::string punktzukomma(std::string_view text);
std::string kommazupunkt(std::string_view text);
// The number a text typed with "," or "." as decimal sign stands for; 0 for no number.
float textzuzahl(std::string_view text);
float textzuzahl(const QString& text);
inline float textzuzahl(const char* text) { return textzuzahl(std::string_view(text)); }
std::string kommaverbergen(std::string_view text);
std::string kommazurück(std::string_view text);

// Key-release handling of an input field with its neighbours (any may be null):
// Enter, arrows move the focus; any other key sets geändert. The key code is cleared.
void pfeiltastenfokus(bool& geändert, int& keyCode, QWidget* feld, QWidget* nächstes, QWidget* rechts,
                      QWidget* links, QWidget* oben, QWidget* unten);

// Places the window's edit box over the grid's current cell and starts editing it.
void zellentextboxsetzen(platform::Grid& grid, QLineEdit* box, Eingabefenster& fenster, QWidget* frame);

}  // namespace torvel::common
