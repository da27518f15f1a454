#pragma once
// Decompression of zip entries: raw Deflate through zlib and Deflate64 of our own.
// Both stop at the stated size and give back what they produced so far on damaged data.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace torvel::updater {

std::vector<std::uint8_t> inflateRoh(const std::uint8_t* daten, std::size_t n,
                                     std::size_t erwartet);
std::vector<std::uint8_t> inflate64(const std::uint8_t* daten, std::size_t n, std::size_t erwartet);

}  // namespace torvel::updater
