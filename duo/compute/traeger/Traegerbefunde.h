#pragma once
// The girder's checks beside its stress proofs: the stiffness of its longitudinal stiffeners
// and the twist of a rolled girder under the wheel forces at the rail head, as findings.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/Querschnittscode.h"
#include "duo/files/Girderdatei.h"
#include "statics/Steifenpruefung.h"

namespace torvel::duo::statik {

using statics::Steifendaten;

// Sections without longitudinal stiffeners to check, and the rolled ones whose file has
// another layout.
bool steifenprüfungentfällt(core::Querschnittscode qtyp);

// The girder file's records up to the diaphragm spacing; nothing when it is missing, ends early
// or holds more than five stiffeners.
std::optional<Steifendaten> steifendatenlesen(const std::optional<Girderdatei>& girder,
                                              core::Querschnittscode qtyp);

// One failed check: 'A' top flange, 'B' first web, 'C' second web.
struct Steifenbefund {
    char prüfung = 'A';
    int16_t text = 0;
    std::optional<double> verhältnis;  // I_st / I_req; none for a zero plate or stress ratio
};
// The failed checks in the order A, B, C, with the stresses of combination A1.
std::vector<Steifenbefund> steifenprüfen(core::Querschnittscode qtyp, const Steifendaten& d,
                                         std::span<const float> sigma);
// The failed checks of a girder by its file; none for a section without checks, nothing when
// the file could not be read.
std::optional<std::vector<Steifenbefund>> trägerquerschnittprüfen(
    const std::optional<Girderdatei>& girder, core::Querschnittscode qtyp,
    std::span<const float> sigma);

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

}  // namespace torvel::duo::statik
