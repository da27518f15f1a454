#pragma once
// A field of a sequential-text file already read, taken as a Boolean, or as a number the way
// SeqReader::readFloat and readInt16 take it.
#include <cstdint>
#include <optional>
#include <string_view>

namespace torvel::core {

// #TRUE# / #FALSE#, True / False, or a number (0 is false); nullopt for anything else.
std::optional<bool> fieldBool(std::string_view field);
// A number with "," or "."; an empty field is 0; nullopt beyond single precision.
std::optional<float> fieldFloat(std::string_view field);
// A number rounded half to even; an empty field is 0; nullopt beyond 16 bits.
std::optional<int16_t> fieldInt16(std::string_view field);

}  // namespace torvel::core
