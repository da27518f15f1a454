#pragma once
// The cover sheet of the double-girder report: logo, title, edition, project, order and
// drawing texts, capacity line and, on request, date and editor.
#include <cstdint>
#include <filesystem>

#include "duo/report/Berichtszustand.h"

namespace torvel::duo {

// The logo file of the data folder: the last of bmp, ico, jpg, gif that exists; none: empty.
// Pictures in wmf form are not read.
std::filesystem::path firmenlogo(const std::filesystem::path& path0);

// The logo box w x h fitted to a picture of pw x ph units, aspect kept: w and h become the
// drawn size.
void logomass(float pw, float ph, float& w, float& h);

void deckblatt(Berichtszustand& z, int16_t ersteller);

}  // namespace torvel::duo
