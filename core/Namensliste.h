#pragma once
// The list of names a message shows after its text ("R, Spiel").

#include <string>

namespace torvel::core {

// Adds name to the list, after ", " unless the list is still empty.
inline void nennen(std::string& liste, const std::string& name) {
    if (!liste.empty()) liste += ", ";
    liste += name;
}

}  // namespace torvel::core
