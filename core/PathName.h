#pragma once
// Names that come from data or from a user and become part of a path.

#include <string_view>

namespace torvel::core {

// True for one path component that stays inside its folder: not empty, no "/" or "\", not
// "." or "..", no control characters.
bool isSinglePathComponent(std::string_view name);

}  // namespace torvel::core
