#pragma once
// The double-girder report's shared state: what the report window copies from the main
// window at load and what its chapters read and leave during a run.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "project/Berichtslauf.h"
#include "project/Hauptfenster.h"

namespace torvel::duo {

struct Berichtszustand : project::Berichtslauf {
    // The caller's folders and settings (pathakt, pathdb..., printersprache, V2025).
    project::Projektzustand projekt;
    // The main window that opened the report; its drawings serve the chapters.
    project::Hauptfenster* rufendeform = nullptr;
    // 1 "Zweiträger", 2 "Zweiträger8", 3 "Hänge/Z", 4 "Ztr/U": from the base data.
    int16_t krantyp = 0;
    // The project's status flags from `fertig`.
    std::array<bool, 11> statusvektor{};
    // Section-type code last read from `Girder` or `Girder2`; 0 in a fresh window.
    int16_t trägerqtyp = 0;
    // Load spectrum of the base data, one step a line (share of load, share of cycles).
    std::vector<std::string> KollektivList1, KollektivList2;
    // Logo box of the cover sheet [mm], as typed in the report window.
    std::array<std::string, 2> logoxy{"100", "14"};
    // Caption of the edition of EN 13001-3-1 in force.
    std::string normversiontext;
    // "Nur  Max" of the option StatischeFestigkeit: the static proofs print the governing
    // lines only; false for "All".
    bool nurMax = true;

    // The main window's asymmetric end carriage (second wheel base radstand1), its
    // connection type ktanschluss that the crane sketches use, and the caption of its
    // end-strut tab button.
    bool KtAsymm = false;
    float radstand1 = 0;
    int16_t ktanschluss = 0;
    std::string endstabtitel = "Querstab";
    // Design forces of a crane wheel and a guide roller [kN], from the static wheel proof.
    float Fradmax = 0, Frollenmax = 0;
};

}  // namespace torvel::duo
