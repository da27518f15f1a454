#pragma once
// Whether the crane-wheel file of a project holds guide-roller data. Plain C++.
#include <cstdint>
#include <filesystem>

#include "core/Krantyp.h"

namespace torvel::duo {

// True when <pathakt>/Kranrad goes on past its wheel and rail block (20 values, 21 for the
// suspension crane, type 3); false when it is missing or ends there.
bool prüfeführungsrollen(const std::filesystem::path& pathakt, core::Krantyp krantyp);

}  // namespace torvel::duo
