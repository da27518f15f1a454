#pragma once
// The drive table Material/Antriebsdaten: records of 15 lines (name, editor, date,
// travel kind, gear play, motor kind, nine values) and the buffer table
// Material/Pufferdaten: records of 9 lines (name, editor, date, characteristic, Fmax,
// Umax, shape factor, mass, cost).
#include <array>
#include <string>
#include <vector>

namespace torvel::database {

inline constexpr int antriebszeilen = 15;
inline constexpr int pufferzeilen = 9;
inline constexpr const char* antriebsdatei = "Antriebsdaten";
inline constexpr const char* pufferdatei = "Pufferdaten";

// The first lines of every record, counted from 0.
enum Satzkopf : int {
    satzName = 0,
    satzBearbeiter = 1,
    satzDatum = 2,
};

// Lines of a drive record after its head.
enum Antriebszeile : int {
    antriebFahrart = 3,  // "0" crane travel, "1" trolley travel
    antriebGetriebespiel = 4,
    antriebMotorart = 5,
    antriebWerte = 6,  // the nine values of the boxes 0 to 8
};

// Lines of a buffer record after its head.
enum Pufferzeile : int {
    pufferKennlinie = 3,  // 0 linear, 1 constant, 2 given by the shape factor
    pufferWerte = 4,      // Fmax, Umax, shape factor, mass, cost
};

// The drive inputs that a save needs and that are empty, as the indices of their labels
// in the order of the message: for crane travel mass, position and emergency-stop force;
// the speed; acceleration unless the drive-force sum is given; deceleration unless the
// braking-force sum is given.
std::vector<int> fehlendeAntriebsangaben(bool kranfahrt, const std::array<std::string, 9>& werte);

// The characteristic as stored: the index printed as an integer, a blank before it.
std::string kennlinienzeile(int index);

}  // namespace torvel::database
