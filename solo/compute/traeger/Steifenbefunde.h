#pragma once
// Stiffness check of the longitudinal stiffeners of the single-girder section: the top-flange
// stiffener, the first web stiffener and, on an angle-trolley girder with webs of two
// thicknesses, the first stiffener of the second web. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "core/FileBytes.h"
#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "solo/files/Steifendaten.h"

namespace torvel::solo {

// Sections without longitudinal stiffeners, and the rolled girders whose record has another
// layout.
bool steifenprüfungentfällt(core::Querschnittscode qtyp);

// One failed check in print order.
struct Steifenbefund {
    int16_t text = 0;                  // 401 flange, 402 to 404 webs
    std::optional<double> verhältnis;  // I_st / I_req; none for a zero plate value
    bool seitenumbruch = false;        // the first-web line follows a page-break test
};
std::vector<Steifenbefund> steifenprüfen(core::Querschnittscode qtyp, core::Krantyp krantyp,
                                         const Steifendaten& d, std::span<const float> sigma);

// The check of a section on its girder file.
struct Steifenprüfung {
    // False for a section without stiffeners to check and for a girder file without a readable
    // record.
    bool geprüft = false;
    std::vector<Steifenbefund> befunde;

    bool versagt() const { return !befunde.empty(); }
};
Steifenprüfung steifenprüfung(const std::filesystem::path& girder, core::Querschnittscode qtyp,
                              core::Krantyp krantyp, std::span<const float> sigma,
                              const core::Bytequelle& quelle = core::readFileBytes);

}  // namespace torvel::solo
