#pragma once
// Name-input routines of the name boxes (users, projects, database records).
#include <string>
#include <string_view>

class QLineEdit;

namespace torvel::common {

struct Eingabefenster;

// The first of \ / : * " < > ? | , that occurs in the text, or an empty text.
std::string prüfedateiname(std::string_view text);

// Key-release routine of a name box: capitalises the first letter and every letter typed
// after a blank or "-". Backspace (8) sets the window's rücktaste, which switches the routine off
// until the caller clears it; Enter (13) and the arrows (37 to 40) do nothing.
void namengroßschreiben(Eingabefenster& fenster, QLineEdit* box, int keyCode);

}  // namespace torvel::common
