#pragma once
// The crane data rewritten without their mass rows, as a reduced span makes them void.
#include <filesystem>

#include "core/Krandatenlayout.h"

namespace torvel::project {

using core::Krandatenblöcke;

// Rewrites the file item by item in the quoted-record form (texts quoted, numbers bare with
// an empty one as 0, flags #TRUE#/#FALSE#), both mass tables as the count 0. Through a
// temporary file: false (file short or damaged, or not writable) leaves it as it was.
bool massenlöschen(const std::filesystem::path& krandaten, const Krandatenblöcke& b);

}  // namespace torvel::project
