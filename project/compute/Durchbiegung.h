#pragma once
// Mid-span deflections and natural frequencies of a crane girder: a simply supported beam,
// for suspension cranes with a cantilever at each end, loaded by its own weight, the
// additional masses of the crane data, the trolleys' dead weight and the hoist load.
// Plain C++, single precision as the report computes.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/FileBytes.h"
#include "core/Krantyp.h"
#include "project/files/Katzsatz.h"

namespace torvel::project {

// Deflection factor of a point load at x on a span L: P at x deflects mid-span by
// h * P / (6 EI).
float durchbiegungshilfswert(float L, float x);

// Section values of a girder file for the deflections: A with a rail that does not act in
// the section, Iy, Iz, the volume of one diaphragm Vd and the diaphragm spacing sd.
struct Metergewichtwerte {
    float Iy = 0, Iz = 0, A = 0, Vd = 0, sd = 1;
};

// Reads a girder file; rails "A.." are looked up in the rail list of pathtext (a rail not
// listed adds nothing). Nothing when the file is missing, ends early or holds no number
// where one is read. bytes: how the girder file is read.
std::optional<Metergewichtwerte> metergewichtlesen(
    const std::filesystem::path& girder, const std::filesystem::path& pathtext,
    const core::Bytequelle& bytes = core::readFileBytes);

// The share of the load-handling device in the mean of both hook positions moves from the
// hoist-load wheel slots to the dead-weight slots (all three arrangements).
void lastanteilverschieben(std::vector<Katzwerte>& katzen);

struct Durchbiegungseingabe {
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    int16_t träger = 1;    // 1 or 2
    float L = 0;           // span between the supports
    float a1 = 0, a2 = 0;  // cantilevers (suspension crane)
    Metergewichtwerte q;
    // Crane-data tables: girder number, mass, X, Y, Z / girder, mass per m, X, Y0, Y1, Z.
    std::vector<std::array<float, 5>> einzelmassen;
    std::vector<std::array<float, 6>> streckenmassen;
    std::vector<Katzwerte> katzen;  // loads prepared by lastanteilverschieben
    float ms = 0;                   // half the end strut's mass (suspension crane)
    int16_t lastführung = 0;        // 1 rigid load guidance
};

struct Durchbiegungsergebnis {
    float f0 = 0, f1 = 0, f2 = 0, f3 = 0, f4 = 0;
    float meq = 0, mt = 0, mp = 0, fv = 0, fh = 0;
    float w0 = 0, uk = 0, us = 0, Mk = 0;
};

// Nothing when a value cannot be formed (span, stiffness or spacing 0, a mass sum that is
// not positive under a root, a result that is not finite).
std::optional<Durchbiegungsergebnis> durchbiegungen(const Durchbiegungseingabe& e);

// Frequency limits [Hz] for a span L [mm]; satzB for the drive-kind code 1.
float fvgrenze(float L, bool satzB);
float fhgrenze(float L, bool satzB);

}  // namespace torvel::project
