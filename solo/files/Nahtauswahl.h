#pragma once
// Which weld details of the catalogue a single-girder crane offers, and what the structure
// page reads to decide it: the girder's section code and the end carriage's connection.
// Plain C++.
#include <cstdint>
#include <filesystem>

#include "core/FileBytes.h"
#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "solo/files/Krandatenpruefung.h"

namespace torvel::solo {

struct Nahtfilter {
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    core::Querschnittscode qtyp;  // section code of the girder; 102, 110 rolled H-profiles
    int16_t ktanschluss = 0;      // 1 for every suspension crane
    int16_t ktart = 0;            // 3 H-profile end carriage
};

bool nahtangeboten(const Nahtfilter& f, int naht);

struct Berichtsdateien;

// The first value of the project's Girder file, its bytes from girder; 0 when it is missing or
// unreadable.
core::Querschnittscode qtyplesen(const std::filesystem::path& pathakt,
                                 const core::Bytequelle& girder = core::readFileBytes);

// Connection kind and end-carriage kind of the end carriage the crane data of gelesen name,
// looked up in db: suspension cranes 1 and 0; no end carriage named, 0 and 0.
void ktanschlusslesen(const Berichtsdateien& gelesen, const Kopftrordner& db, Nahtfilter& f);

// Length along the girder (the first three geometry values) and reference point (the fourth)
// of a single-girder trolley record, its bytes from bytes; false when it cannot be read that
// far.
bool katzmaßelesenET(const std::filesystem::path& satz, float& laenge, float& bezug,
                     const core::Bytequelle& bytes = core::readFileBytes);

}  // namespace torvel::solo
