#pragma once
// The one-page data sheet of a saved connection record: name, bolt-pattern sketch,
// column positions, hole coordinates, section sketch and bolt, plate, washer and spacer
// dimensions, read from the record file as stored.
#include <string>

namespace torvel::database {

class Datenbank;

// Print kind of the sheet, repeated on the printer by the preview's print button.
inline constexpr int16_t druckartAnschluss = 17;

// The whole printout on the window's output target (preview or printer). A record that
// cannot be read whole prints nothing and shows no message.
void anschlussdatenblatt(Datenbank& fenster, const std::string& name);
// The page alone, on an output that is already started; false when the record cannot be
// read whole (nothing is drawn then).
bool anschlussseite(Datenbank& fenster, const std::string& name);

}  // namespace torvel::database
