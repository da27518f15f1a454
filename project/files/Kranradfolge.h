#pragma once
// Whether a project's crane-wheel file goes on past its first block (the guide-roller data
// follow it). Plain C++.
#include <filesystem>

namespace torvel::project {

// True when the file holds a value after its first blockwerte values; false when it is
// missing, ends there or cannot be read there.
bool kranradfolgt(const std::filesystem::path& kranrad, int blockwerte);

}  // namespace torvel::project
