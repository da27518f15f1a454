#pragma once
// The lines of a wheel/rail contact proof as both project programs print them for crane
// wheels, guide rollers and trolley wheels: factors, static contact force, depth zm, the
// reference contact forces and the fatigue factors. Each prints on the next line of the
// current output object at its fixed x (mm from the body margin); every number shows a
// decimal comma.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torvel::project {

// A number by its mask, or in its shortest form.
std::string kontaktzahl(double wert, std::string_view maske);
std::string kontaktzahl(float wert);

// Text 37 with ":" at xtitel, then text 454 with f1 and f2 (mask "#0.0##") at x 38.
void faktorzeilen(float xtitel, float f1, float f2);
// Text 455 and FRd,s [kN] at x 38.
void widerstandszeile(float FRd);
// zm [mm] as its text and FSd0,s [kN] at x 38.
void schubtiefezeile(const std::string& zm, float FSd);
// Text 201 with ":" at the line start, then at x 3 text 456 with the reference forces of the
// rail (text 445) and of the wheel, labelled by the print text radtext; systemformat: the two
// forces in the shown number form instead of the comma.
void ermüdungszeilen(float schiene, float rad, int radtext, bool systemformat = false);
// "   ff1 = " and the static proof's f1, which ff1 equals; the symbol f1 where there is none.
std::string ff1text(std::optional<float> f1);
// ff1 to ff4 at x 3; ff4 by the rail's cleanliness (0 clean, 1 not clean, else no line).
void ffzeile(std::optional<float> f1, double ff3, int16_t umgebung);

}  // namespace torvel::project
