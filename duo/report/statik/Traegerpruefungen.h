#pragma once
// The girder's checks beside its stress proofs: the stiffness of its longitudinal stiffeners
// and the twist of a rolled girder under the wheel forces at the rail head. A passing check
// prints nothing; a failing one prints one red line and adds one failure-list entry.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "project/report/Berichtslauf.h"
#include "statics/Steifenpruefung.h"

namespace torvel::duo::statik {

using statics::Steifendaten;

// Sections without longitudinal stiffeners to check, and the rolled ones whose file has
// another layout.
bool steifenprüfungentfällt(int16_t qtyp);

// Reads the girder file up to the diaphragm spacing; nothing when it is missing, ends early
// or holds more than five stiffeners.
std::optional<Steifendaten> steifendatenlesen(const std::filesystem::path& girder, int16_t qtyp);

// One failed check: 'A' top flange, 'B' first web, 'C' second web.
struct Steifenbefund {
    char prüfung = 'A';
    int16_t text = 0;
    std::optional<double> verhältnis;  // I_st / I_req; none for a zero plate or stress ratio
};
// The failed checks in the order A, B, C, with the stresses of combination A1.
std::vector<Steifenbefund> steifenprüfen(int16_t qtyp, const Steifendaten& d,
                                         std::span<const float> sigma);

struct Querschnittsprüfung {
    std::filesystem::path pathakt;
    int16_t trägernummer = 1;  // 2: Girder2
    int16_t qtyp = 0;
    std::span<const float> sigma;  // combination A1, index = point number
};
// False, with nothing printed, when the girder file cannot be read.
bool prüfeträgerquerschnitt(const Querschnittsprüfung& e, project::Berichtslauf& lauf);

inline constexpr int16_t verdrehungsmeldung = 281;  // twist above 2 G I_T / L

struct Verdrehungsprüfung {
    float L = 0;  // girder length [mm]
    float I = 0;  // torsion constant [mm⁴]
    float z = 0;  // rail head above the shear centre [mm]
    // R[c][k]: wheel force of row c (1..12) of trolley layer k at the rail head [kN].
    std::array<std::array<float, 3>, 13> R{};
    std::array<float, 3> phi{};  // factors of rows 5..12
};
struct Verdrehung {
    bool gültig = false;  // L and I positive, the values finite
    float MR = 0, Fmax = 0, M = 0;
    bool versagt = false;
};
Verdrehung verdrehungrechnen(const Verdrehungsprüfung& e);
void prüfeverdrehung(const Verdrehungsprüfung& e, project::Berichtslauf& lauf);

}  // namespace torvel::duo::statik
