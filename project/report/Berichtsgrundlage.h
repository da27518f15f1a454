#pragma once
// What the report window of either project program copies from its main window and hands
// to every chapter of a run.
#include <array>
#include <cstdint>
#include <string>

#include "common/Fenster.h"
#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "project/pages/Hauptfenster.h"
#include "project/report/Berichtslauf.h"

namespace torvel::project {

struct Berichtsgrundlage : Berichtslauf {
    // The caller's folders and settings (pathakt, pathdb..., printersprache, V2025).
    Projektzustand projekt;
    // The main window that opened the report; its drawings serve the chapters.
    Hauptfenster* rufendeform = nullptr;
    // The program's crane type, from the base data.
    core::Krantyp krantyp = core::Krantyp::keiner;
    // The project's status flags from `fertig`.
    std::array<bool, 11> statusvektor{};
    // Section-type code last read from the girder file; 0 in a fresh window.
    core::Querschnittscode trägerqtyp;
    // Logo box of the cover sheet [mm], as typed in the report window.
    std::array<std::string, 2> logoxy{"100", "14"};
    // The report window's information box; none: informations are not shown.
    common::Infofenster* infofenster = nullptr;
};

}  // namespace torvel::project
