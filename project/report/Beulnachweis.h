#pragma once
// The buckling proof lines both project programs print: the line of one panel, the I-section
// group and the red failure block; the limits are computed in project/compute/Beulgrenzen.
// Stresses in N/mm² (compression negative), lengths in mm.
#include <cstdint>
#include <span>
#include <string>

#include "project/compute/Beulgrenzen.h"
#include "project/report/Berichtslauf.h"

namespace torvel::project {

// The programming-error messages of the limits: "Programmierfehler Beulen1" of an outstand,
// "Programmierfehler Beulen2" of a transverse panel.
void kragplattenfehler();
void querbeulfehler();

// A proof line of the panel from von to bis: the quantity's name at x0 - 18, its absolute
// value ending at x0 + 20, at x0 + 25 "<=   " or the given failure sign, R and the
// utilisation. Sets versagt when the value exceeds R.
void beulvergleichszeile(float& y, float x0, int16_t von, int16_t bis, const std::string& größe,
                         float wert, float R, const std::string& größer, bool& versagt);

// The same line for a value that cannot be formed (a zero divisor): the failure sign and
// text 399 in place of value and resistance. Sets versagt.
void beulzeileungültig(float& y, float x0, int16_t von, int16_t bis, const std::string& größe,
                       const std::string& größer, bool& versagt);

// The line z at the column x0; y is the line's top. Sets versagt when it fails.
void beulzeiledrucken(float& y, float x0, const Beulzeile& z, bool& versagt);

// The interaction line: text 62 and V with its comparison with 1, at xhält when V <= 1, else
// at xversagt; a V that is not finite prints text 399 and fails. Sets versagt on failure.
void interaktionszeile(double V, float xhält, float xversagt, bool& versagt);

// Width of the label of a proof line from von to bis: where its columns are placed.
float beulspalte(const std::string& von, const std::string& bis);

// Red text 49, the failure flag and fehlertext0 + " " + text 363 in the failure list.
void beulfehlerblock(Berichtslauf& lauf, const std::string& fehlertext0);

// The I-section group of iprofilbeulen: heading (double-girder variant), both lines, the
// failure block.
void beulzeileausgabe(const Iprofilbeulen& p, std::span<const float> sigma, Berichtslauf& lauf,
                      const std::string& fehlertext0, const Beulvariante& v = zweiträgerbeulen);
// The same lines as iprofilbeulen found them; gruppenüberschrift prints text 58 first.
void iprofilbeulblock(const Iprofilbeulergebnis& e, bool gruppenüberschrift, Berichtslauf& lauf,
                      const std::string& fehlertext0);

}  // namespace torvel::project
