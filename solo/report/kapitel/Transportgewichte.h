#pragma once
// The transport chapter of the single-girder report and the readers of its components:
// mass and transport sizes of girder, additional masses, drives, buffers, end carriages and
// trolleys.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/FileBytes.h"
#include "core/Krantyp.h"
#include "database/kopftraeger/Kopftrfelder.h"
#include "project/compute/Kopftraegertransport.h"
#include "solo/report/Berichtszustand.h"

namespace torvel::solo {

using project::Kopftrtransport;

// Buffer and drive masses [kg]; both 0 without the project's drive data. The file's bytes from
// bytes (katzlesenTG alike).
void antriebTG(const std::filesystem::path& pathakt, float& gewichtPF, float& gewichtantr,
               const core::Bytequelle& bytes = core::readFileBytes);

// A box end carriage: lx = 2 o + radstand, lz = h + hc, mass 2 (m1 + m2) + lx A ρ, one
// guide-roller set mf.
std::optional<Kopftrtransport> ktlesenETTG(const std::filesystem::path& filename, float radstand);
std::optional<Kopftrtransport> ktlesenETTG(const std::optional<database::Kopftrfelder>& satz,
                                           float radstand);

// A trolley record: its mass, the mass of its load-handling device and its length.
struct Katztransport {
    float gewicht = 0, gewichtlam = 0, lx = 0;
};
std::optional<Katztransport> katzlesenTG(const std::filesystem::path& datei,
                                         const core::Bytequelle& bytes = core::readFileBytes);

// The girder's transport length: the span, less the end-carriage width where the girder
// does not rest on the end carriage (connection other than B) and the crane is not a
// suspension crane.
float transportlänge(core::Krantyp krantyp, int16_t ktanschluss, float span, float ktrbreite);

// Prints nothing unless drives, crane data and cross-section are done. A missing trolley
// record, end-carriage record or girder file: message 21 and no table.
void transportgewichte(Berichtszustand& z);

}  // namespace torvel::solo
