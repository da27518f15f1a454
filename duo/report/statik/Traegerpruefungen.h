#pragma once
// The printed checks of the girder beside its stress proofs (duo/compute/Traegerbefunde): a
// passing check prints nothing; a failing one prints one red line and adds one failure-list
// entry.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "duo/compute/Traegerbefunde.h"
#include "project/report/Berichtslauf.h"

namespace torvel::duo::statik {

struct Querschnittsprüfung {
    std::filesystem::path pathakt;
    int16_t trägernummer = 1;  // 2: Girder2
    int16_t qtyp = 0;
    std::span<const float> sigma;  // combination A1, index = point number
};
// False, with nothing printed, when the girder file cannot be read.
bool prüfeträgerquerschnitt(const Querschnittsprüfung& e, project::Berichtslauf& lauf);
void steifenbefundedrucken(const std::vector<Steifenbefund>& befunde, project::Berichtslauf& lauf);

void verdrehungdrucken(const Verdrehung& v, project::Berichtslauf& lauf);

}  // namespace torvel::duo::statik
