#pragma once
// The girder record as the stiffener check of the single-girder section takes it. Plain C++.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/FileBytes.h"
#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "statics/Steifenpruefung.h"

namespace torvel::solo {

using statics::Steifendaten;

// Reads the girder record up to the panel length (schottabstand); the second web's height replaces
// the first's on angle-trolley sections above 200. Nothing when the record is missing, ends early
// or holds more than five stiffeners. quelle gives the file's bytes.
std::optional<Steifendaten> steifendatenlesen(const std::filesystem::path& girder,
                                              core::Querschnittscode qtyp, core::Krantyp krantyp,
                                              const core::Bytequelle& quelle = core::readFileBytes);

}  // namespace torvel::solo
