#pragma once
// Small print pieces of the proof lines both project programs print: masks in the system's
// number format, right-aligned values, the page-break test before a row and the red failure
// block of a proof.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "project/compute/Vergleichsgrenzen.h"
#include "project/report/Berichtslauf.h"

namespace torvel::project {

// Where a proof block reports: the run's failure list, the block's failure name and the
// "Nur  Max" choice.
struct Berichtsziel {
    Berichtslauf& lauf;
    const std::string& fehlertext0;
    bool nurMax = true;  // "Nur  Max"; false for "All"
};

std::string nachweismaske(double wert, const char* maske);
// The mask with more places after its point (a mask that ends in its decimals).
std::string genauer(const char* maske, int mehr);
// How many places a failed check "wert > grenze (anteil %)" prints beyond its masks, at most
// three: the fewest with which the printed value stands above the printed limit and the
// printed share above 100, so that the printed numbers show the failure. 0 when the check
// passes or when the masks show it already.
int fehlstellen(double wert, double grenze, const char* maske, const char* anteilmaske);
void druckebei(double x, double y, const std::string& text);
void rechtsbündigbei(double kante, double y, const std::string& text);
// druckebei and rechtsbündigbei for a text that follows another on its line, which ends at
// ende: at its place, or common::textabstand after ende where that text reaches further (right
// at ende for a text that starts with a blank). Both return the right end of the text.
double druckehinter(double x, double ende, double y, const std::string& text);
double rechtsbündighinter(double kante, double ende, double y, const std::string& text);
// The page-break test with the given limit; the row's y.
float umbruchzeile(int16_t grenze);
// The print text of the title of load-combination group 1 (A), 2 (B) or 3 (C).
constexpr int kombinationsgruppentext(int gruppe) {
    return gruppe == 1 ? 47 : gruppe == 2 ? 65 : 67;
}
// Opening a combination group: the page-break test at 220 mm and an empty line in 14 pt; then,
// for a group that is printed, its title at the left margin, on the next page unless its
// first combination's head fits below it.
void kombinationsgruppenabstand();
void kombinationsgruppentitel(int gruppe);
// The weld heading: an empty line, the page-break test at 250 mm and text 57; its y.
float nahtüberschrift();
// Text 49 in red at the left margin and one failure entry: fehlertext0 and the given text.
void nachweisfehlerblock(Berichtsziel& ziel, int text);

// A proof the inputs cannot make: "not proved: " and the reason (print text grund) in red at
// x (the left margin by default), and the same line as a failure entry after fehlertext0.
inline constexpr int textNichtNachgewiesen = 490;
// The reason for a bottom or wheel flange whose geometry the local-bending formulas cannot take.
inline constexpr int textFlanschgeometrie = 492;
// The reason for a wheel/rail contact whose rail has no hardness.
inline constexpr int textKeineSchienenhärte = 493;
// The reason for a wheel fatigue proof without sc: no stress history to compute it from and
// none typed on the wheel page (a row stored without sc reads back as 0).
inline constexpr int textOhneSc = 489;
void nichtnachgewiesen(Berichtslauf& lauf, const std::string& fehlertext0, int grund, double x = 0);
void nichtnachgewiesen(Berichtslauf& lauf, const std::string& fehlertext0, const std::string& grund,
                       double x = 0);

// The buffer-travel line of a C4 combination: travel against its limit (named grenzname,
// "umax" or "umaxka"), a travel at the limit passes; above it, or not finite, text 261 in red
// at 80 mm and one failure entry fehlertext0 & text 260.
void pufferwegausgabe(float weg, float grenze, const std::string& grenzname, Berichtslauf& lauf,
                      const std::string& fehlertext0);

// The stress legend of the 2025 edition on the current line from x 14: each perpendicular
// shear stress equals the perpendicular normal stress, the normal stresses underlined.
void spannungslegende();

}  // namespace torvel::project
