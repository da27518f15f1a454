#pragma once
// Transport values of an H-profile end carriage (HProfKopftr record): mass with its wheels
// and head plates, guide-roller mass, length, width and height. Plain C++.
#include <filesystem>
#include <optional>

namespace torvel::project {

struct Kopftrtransport {
    float ktrbreite = 0, gewicht = 0, gewichtFR = 0, lx = 0, LZ = 0;
};

// The record at filename for a wheel base radstand; nothing when it is missing or short.
std::optional<Kopftrtransport> ktlesenHProfTG(const std::filesystem::path& filename,
                                              float radstand);

}  // namespace torvel::project
