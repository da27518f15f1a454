#pragma once
// The record of the fatigue chapter from the project's files: weld-detail table, stress
// history and collective, crane data, end carriage, girder, connection with its weld and bolt
// factors, trolleys with their flange bending, drives. No window.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "project/compute/Katzradspektrum.h"
#include "project/compute/Nahtgruppe.h"
#include "project/compute/Schraubenbild.h"
#include "project/compute/Statikeingaben.h"
#include "project/files/Katzwege.h"
#include "solo/compute/ermuedung/Ermuedungskapitel.h"
#include "solo/files/Berichtsdateien.h"
#include "solo/files/Kopftraegerdaten.h"

namespace torvel::solo::ermuedung {

struct Ermüdungsauftrag {
    std::filesystem::path pathakt, pathtext;
    std::filesystem::path regelordner;     // the weld-detail defaults of the rules
    std::filesystem::path materialordner;  // the material table (the girder's rail strength)
    Datenbankpfade db;
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    std::vector<bool> fertig;  // the project's status vector
    bool v2025 = true;
    float risikowert = 1;
    std::string heute;  // dd.mm.yyyy
    // The project's files as the report run read them; never null.
    std::shared_ptr<const Berichtsdateien> dateien;
    project::Listentext listentext;  // the program's combo texts (the connection's factors)
};

// How the reading ended: 0 read; 15 a status flag (0, 1, 2, 4, 5) missing; 21 a file or record
// missing or damaged. still: no detail chosen and no wheel file, the chapter prints nothing.
struct Ermüdungsdatenstand {
    int16_t meldung = 0;
    bool still = false;
};

Ermüdungsdatenstand ermüdungskapitellesen(const Ermüdungsauftrag& a, Ermüdungskapitel& k);

// The stress history of the stored lists (katzwege) as the fatigue and wheel runs take it.
project::Fahrtlisten fahrtlisten(const project::Katzwege& w);

// The weld group's unit stresses as the chapter indexes them: w(component, point).
Nahtfaktoren nahtfaktoren(const project::Nahtgruppe& g);
// A bolt table as the chapter indexes it: A(component, column) from the table's rows.
Schraubenfaktoren schraubenfaktoren(const project::Schraubentafel& t);

}  // namespace torvel::solo::ermuedung
