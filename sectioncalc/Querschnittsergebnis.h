#pragma once
// The section engine's result file as the section calculator reads it.
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace torvel::sectioncalc {

struct Querschnittsergebnis {
    enum class Stand { Fehlt, Fehler, Gelesen };
    Stand stand = Stand::Fehlt;
    int16_t code = 0;
    float A = 0, AY = 0, AZ = 0, IT = 0, IY = 0, IZ = 0;
    float ys = 0, zs = 0, apsi = 0;
    float ysmp = 0, zsmp = 0;                  // shear centre
    std::array<bool, 6> steifen{};             // index 1 to 5: St1 to St5 present
    std::vector<std::array<float, 7>> punkte;  // unit stresses 1 to 7 per stress point
};

constexpr std::size_t maxSpannungspunkte = 17;

// Reads the result: Fehlt without the file, Fehler when its first value contains "Fehler".
// zs is kept as its absolute value (the engine writes it negative).
Querschnittsergebnis leseQuerschnittsergebnis(const std::filesystem::path& datei);

}  // namespace torvel::sectioncalc
