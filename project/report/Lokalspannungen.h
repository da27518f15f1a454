#pragma once
// The proof lines of the local flange stresses under the trolley wheels at the flange points 0
// to 3 of both flange halves, as both project programs print them; the values come from
// project/compute/Lokalspannung.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "common/Fenster.h"
#include "project/compute/Lokalspannung.h"
#include "project/report/Spannungsnachweise.h"
#include "statics/Flanschbiegung.h"

namespace torvel::project {

// The halves and lines of a computed proof ("Nur  Max" leaves out a half's lines that the
// other half exceeds, never a failing one); one failure entry fehlereintrag when a line fails.
void lokalzeilen(const Lokalbefund& b, int fehlereintrag, Berichtsziel& ziel);

// The line of point p = 0..3 (text 54, the label, the value at 108, the comparison at 113),
// point 2 compared by its magnitude; a limit of 0 or less or a value that is not finite fails
// with text 399. beschriftung replaces the point's usual label. False when the line fails.
bool lokalpunktzeile(int p, float t, float grenze, const char* beschriftung = nullptr);
// The page-break test before a point line.
void lokalumbruch();

// The range messages of the box flange's formulas, joined in one information box of 5 lines;
// nothing without a message.
void flanschmeldungenzeigen(const std::vector<int16_t>& meldungen, common::Infofenster& fenster);

}  // namespace torvel::project
