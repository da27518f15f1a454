#pragma once
// The crane-wheel spectra of a single-girder project run from its files: the checks before the
// run, the stored page values, the readers of crane data, end carriage, girder, trolleys,
// drives, the silent runway-load run and the guide-roller block into the spectrum's inputs,
// and the results into the wheel page's boxes and the project's KranradSmc. No window.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "project/compute/Katzradspektrum.h"
#include "project/files/KranradSmc.h"
#include "solo/compute/kranbahn/Kranbahn.h"
#include "solo/compute/raeder/Katzradlauf.h"
#include "solo/compute/raeder/Kranradermuedung.h"
#include "solo/compute/raeder/Kranradrechnung.h"
#include "solo/files/Kopftraegerdaten.h"

namespace torvel::solo {

// What the main window holds when it starts the run: the same as for the trolley wheels.
using Kranradauftrag = Katzradauftrag;

// The inputs of the spectra, or message 21 when a file or record they need is missing or
// damaged (crane data or a named trolley's record, end carriage, girder, drives, base data,
// or a runway-load run that fails). ktanschluss: as the end-carriage reader set it.
struct Kranradlesung {
    std::optional<Kranradspektrumeingaben> eingaben;
    int16_t meldung = 0;
    int16_t ktanschluss = 0;
};
// kranradzahl, bahnanteil: the page's adjustment values 1 and 2.
Kranradlesung kranradspektrumlesen(const Kranradauftrag& a, float kranradzahl, float bahnanteil);

// The whole run. The stored values of KranradSmc are shown first, then the new crane-wheel,
// rail and (guide rollers) roller values with their classes; KranradSmc is rewritten after the
// rail and again after the rollers. meldungen: the messages to show in order (21 stops the run
// with nothing computed or written; 2 for a wheel or rail value above 8).
struct Kranradlauf {
    std::vector<int16_t> meldungen;
    bool gerechnet = false;
    bool gespeichert = false;  // every write of KranradSmc went through
    std::optional<int16_t> ktanschluss;
    bool KtAsymm = false;
    Kranradspektrumwerte werte;
};
Kranradlauf rechnekranrad(const Kranradauftrag& a, project::Radseite& seite);

// The crane-wheel fatigue inputs of the fatigue chapter before the forces are formed (the
// caller adds its moment terms): the runway loads computed silently give the wheel loads of
// load case 5, the turning moments and the wheel base of the crane data; with guide rollers
// the number of rollers comes from Kranrad. e holds the chapter's own values. False (message
// 21, no forces) when the runway run fails.
bool kranradermüdungseingabenlesen(const Kranbahnauftrag& a, Kranradermüdungseingaben& e,
                                   bool ohneKontaktzeile);

}  // namespace torvel::solo
