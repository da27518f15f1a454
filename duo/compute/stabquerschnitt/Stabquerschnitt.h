#pragma once
// Section values of the end-stop bar and the coupling: a welded box of four plates, a rolled
// I/H profile, a flat plate. Lengths in mm, results in mm² and mm⁴, computed in double.
#include <optional>

#include "duo/files/Stabdateien.h"

namespace torvel::duo {

// Box of two webs ts and two flanges tg, overall height H and width B. Nothing when a
// thickness or size is not positive or the box has no web or no flange left between its
// plates (H <= 2 tg, B <= 2 ts): its values would be negative or not finite.
std::optional<Querschnittswerte> kastenquerschnitt(double ts, double tg, double H, double B);

// Rolled profile of height h, width b, web tw, flange tf and root radius r.
Querschnittswerte walzprofilquerschnitt(double h, double b, double tw, double tf, double r);

// Coupling plate of width BP and thickness TP.
Querschnittswerte blechquerschnitt(double BP, double TP);

}  // namespace torvel::duo
