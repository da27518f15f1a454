#pragma once
// The stress-history parameters sm of a single-girder crane's structure ("Mitte",
// "Schienenlast", "Kopf") run from its files: the checks before the run, the readers of base
// data, crane data, end carriage, girder, trolleys and drives into the shared computation,
// and its results as the texts and classes of the boxes SmWert 1 to 3. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "project/compute/Ermuedungsrechnung.h"
#include "project/compute/Katzradspektrum.h"
#include "solo/files/Berichtsdateien.h"
#include "solo/files/Kopftraegerdaten.h"

namespace torvel::solo {

struct Tragwerksauftrag {
    std::filesystem::path pathakt, pathtext;
    Datenbankpfade db;
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    std::vector<bool> fertig;  // the project's status vector
    // The stress history: the stored lists of the six combinations, their cycle unit and
    // the check box "Überlagert".
    project::Fahrtlisten fahrten;
    bool prozent = false;  // cycles in per cent, else a day
    bool überlagert = false;
    std::string heute;  // dd.mm.yyyy
    // The project's files as the calling page read them for this run; never null.
    std::shared_ptr<const Berichtsdateien> dateien;
};

// The inputs of the computation, or message 21 when a file or record it needs is missing or
// damaged (base data, crane data or a trolley record, end carriage, girder, drives).
// ktAsymm: an underslung crane with a second overhang, computed without it.
struct Tragwerkslesung {
    std::optional<project::Ermuedungseingaben> eingaben;
    int16_t meldung = 0;
    bool ktAsymm = false;
};
Tragwerkslesung tragwerkseingaben(const Tragwerksauftrag& a);

// The three values for SmWert 1 to 3 ("#0.0###0" with ".") and their classes. meldung 21:
// a divisor of the computation is 0 (no collective step shares a walked combination's
// payload, no cycles a day, crane speed, a reference force or range), nothing to show.
struct Tragwerkswerte {
    int16_t meldung = 0;
    bool gerechnet = false;
    std::array<float, 3> sm{};
    std::array<std::string, 3> SmWert, SCombo;
    project::Ermuedungsergebnis ergebnis;
};
Tragwerkswerte tragwerksmwerte(const project::Ermuedungseingaben& e);

// The whole run. Nothing is computed and no message given without an accepted girder or a
// stress history; message 21 when base data, drives or crane data are not accepted or the
// inputs cannot be read. The caller writes the texts into SmWert 1 to 3 and runs their
// LostFocus check, and sets KtAsymm when ktAsymm is set.
struct Tragwerkslauf {
    Tragwerkswerte werte;
    bool ktAsymm = false;
};
Tragwerkslauf rechnetragwerksmwerte(const Tragwerksauftrag& a);

}  // namespace torvel::solo
