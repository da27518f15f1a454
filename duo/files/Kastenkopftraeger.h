#pragma once
// The box end carriages of the double-girder cranes (ZKopftr2, ZKopftr4) as the proofs take
// them: plates, weld data, section and stress-point values, length and masses. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/FileBytes.h"
#include "core/Krantyp.h"
#include "project/files/Kopftraegerleser.h"

namespace torvel::duo {

// ktanschluss: 2 connection type A, 1 type B, 0 type C; q and ehskt the closed box,
// ehsktöffnung the section at the opening d where the record has one.
using project::Kastenkopftrwerte;

// The record at filename for a wheel base radstand; führung 0 without guide rollers.
// Nothing when the record is missing, short or damaged; gesamtmasse grows by the mass of
// both end carriages only when the record is read. bytes: how the record is read.
std::optional<Kastenkopftrwerte> ktlesen4R(const std::filesystem::path& filename,
                                           core::Krantyp krantyp, float radstand, float führung,
                                           float& gesamtmasse,
                                           const core::Bytequelle& bytes = core::readFileBytes);
// The same from the record already read (nothing: no record).
std::optional<Kastenkopftrwerte> ktlesen4R(const std::optional<database::Kopftrfelder>& satz,
                                           core::Krantyp krantyp, float radstand, float führung,
                                           float& gesamtmasse);

}  // namespace torvel::duo
