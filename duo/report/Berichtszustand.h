#pragma once
// The double-girder report's shared state: what the report window copies from the main
// window at load and what its chapters read and leave during a run.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/FileBytes.h"
#include "core/Krantyp.h"
#include "duo/files/Berichtsdateien.h"
#include "project/report/Berichtsgrundlage.h"

namespace torvel::duo {

// The double-girder crane types: 1 "Zweiträger", 2 "Zweiträger8", 3 "Hänge/Z", 4 "Ztr/U".
struct Berichtszustand : project::Berichtsgrundlage {
    // The crane's form, krantyp.
    core::Krantyp kranform() const { return krantyp; }
    // Load spectrum of the base data, one step a line (share of load, share of cycles).
    std::vector<std::string> KollektivList1, KollektivList2;
    // Caption of the edition of EN 13001-3-1 in force.
    std::string normversiontext;

    // The main window's asymmetric end carriage (second wheel base radstand1) and its
    // connection type ktanschluss that the crane sketches use.
    bool KtAsymm = false;
    float radstand1 = 0;
    int16_t ktanschluss = 0;
    // Design forces of a crane wheel and a guide roller [kN], from the static wheel proof.
    float Fradmax = 0, Frollenmax = 0;

    // The static proofs' choices of the report window: bridges and end carriages (0 both,
    // 1 or 2 that one only) and "Nur  Max" of StatischeFestigkeit.
    int16_t brückenwahl = 0, kopfträgerwahl = 0;
    bool nurmax = true;
    // A chapter that sends the user back to a tab of the main window sets it (-1 none); the
    // run ends after that chapter and the report window closes.
    int16_t verlassen = -1;
    // The project's files as the run in progress read them; empty outside a run. The run
    // alone changes it, where it rewrites a file it holds (girder2übernehmen).
    std::shared_ptr<Berichtsdateien> dateien;
};

// The run's record when it was read for the report's project and crane type; else none: no
// run is in progress, or a chapter changed the crane type and with it the trolley folder.
const Berichtsdateien* berichtsdateien(const Berichtszustand& z);
// The project's files as the chapters take them (crane data, base data, girders, ...): the
// run's record; outside a run for the report's project and crane type, the files read now,
// once for the caller.
std::shared_ptr<const Berichtsdateien> laufdateien(const Berichtszustand& z);
// How the chapters read a file: from laufdateien's record, which the source holds.
core::Bytequelle berichtsbytes(const Berichtszustand& z);
// The run's record takes the bytes of Girder2 the run has just written (nothing outside a run
// for this project).
void girder2übernehmen(Berichtszustand& z, std::string bytes);

}  // namespace torvel::duo
