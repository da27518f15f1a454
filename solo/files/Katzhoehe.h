#pragma once
// The height H of an angle trolley on the project's girder, worked out from the girder file
// Girder. Plain C++.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/FileBytes.h"
#include "core/Querschnittscode.h"

namespace torvel::solo {

// anordnung 0 vertical support: H = R + A19 + A1 + A3 / 2; 1 horizontal support:
// H = A7 + (A0 - A7) / 2 + A5 / 2 - e2, for rolled parts (codes 111 to 119) B / 2 + A0 - e2
// with the profile width B the file stores; codes 110 and 120 give 0. Without a girder file
// 0; nothing when the file is short or holds text where a number belongs.
// qtyp takes the file's section code; quelle gives the file's bytes.
std::optional<float> winkelkatzhöhe(const std::filesystem::path& pathakt, int16_t anordnung,
                                    float e2, core::Querschnittscode* qtyp = nullptr,
                                    const core::Bytequelle& quelle = core::readFileBytes);

}  // namespace torvel::solo
