#pragma once
// Transport values of an end carriage (box, H-profile and suspension-crane records): mass
// with its wheels and head plates, guide-roller mass, length, width and height. Plain C++.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "project/files/Transportsaetze.h"

namespace torvel::project {

// gewichtFR is one guide-roller set Mf: the guided end carriage carries two, one at each end.
struct Kopftrtransport {
    float ktrbreite = 0, gewicht = 0, gewichtFR = 0, lx = 0, LZ = 0;
};

// A box end carriage, or one half of a coupled one, of length lx: 2 (m1 + m2) + lx A ρ.
Kopftrtransport kastentransport(const Kastentransportsatz& s, float lx);

// The record at filename for a wheel base radstand; nothing when it is missing or short.
// bytes: how the record is read (ktlesenHKTTG alike).
std::optional<Kopftrtransport> ktlesenHProfTG(const std::filesystem::path& filename, float radstand,
                                              const core::Bytequelle& bytes = core::readFileBytes);

// A suspension-crane end carriage with all its attached masses; führung not 0 adds its guide
// rollers (eight sets under the rail, four beside it), so gewichtFR stays 0.
std::optional<Kopftrtransport> ktlesenHKTTG(const std::filesystem::path& filename, float radstand,
                                            int16_t führung,
                                            const core::Bytequelle& bytes = core::readFileBytes);

}  // namespace torvel::project
