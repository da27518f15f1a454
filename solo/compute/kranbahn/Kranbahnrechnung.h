#pragma once
// The crane runway loads of a single-girder crane to EN 15011, computed: the project's crane
// data, girder, end-carriage, drive and trolley records turned into the wheel loads of the four
// crane wheels (crane alone and trolleys at both hook approaches), corrected for the frame,
// with the drive moments, buffer forces and skewing forces. Plain C++; nothing is printed.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "core/Krantyp.h"
#include "solo/compute/kranbahn/Kranbahnergebnis.h"
#include "solo/files/Berichtsdateien.h"
#include "solo/files/Kopftraegerdaten.h"

namespace torvel::solo {

// The main window's members a run reads.
struct Kranbahnauftrag {
    std::filesystem::path pathakt;   // project folder
    std::filesystem::path pathtext;  // texts folder with the rail list
    Datenbankpfade db;
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    int16_t ktanschluss = 0;  // 1: no connection mass
    // The project's files as the report run or the calling page read them; never null.
    std::shared_ptr<const Berichtsdateien> dateien;
};

// What the printout shows besides the results.
struct Kranbahndruckwerte {
    float hebelarm = 0;                               // divisor of the drive moments
    std::array<float, 3> pufferkraft{}, pufferweg{};  // crane cases 0 and 2, index 2 trolley
    float fantrka = 0, fbremska = 0;
    float mue0 = 0, alpha = 0, vpuffer = 0;
};

enum class Kranbahnstand {
    gerechnet,
    fehler,      // message 21 unless the caller computes silently
    fehlerimmer  // message 21 in every mode: end carriage or girder file missing
};

Kranbahnstand kranbahnrechnen(const Kranbahnauftrag& a, Kranbahnergebnis& e, Kranbahndruckwerte& d);

// Frame correction of the load cases 0 to kmax: a wheel base, l the span between the runways,
// x1 the girder axis from wheels x.1, eps the eccentricity of the girder load, I of the end
// carriage and IT of the girder [mm⁴]. A diagonal force X moves between the wheel pairs; the
// sum on each runway side stays. False (nothing changed) without a wheel base or stiffness.
bool radlastausgleichen(Bahnradlasten& radlast, float a, float l, float x1, float eps, float I,
                        float IT, int16_t kmax);

// Suspension crane: cases 0 to 4 moved onto the runways ü1 and ü2 inside the girder ends, the
// frame correction of the dead load, the end-carriage masses masse[1..4] [kg] added to it,
// cases 5 and 6 formed. False as radlastausgleichen.
bool radlastenverteilenHK(Bahnradlasten& radlast, const std::array<float, 5>& masse, float l,
                          float ü1, float ü2, float a, float I, float IT);

}  // namespace torvel::solo
