#pragma once
// The trolley-wheel spectra of a single-girder project run from its files: the checks before
// the run, the stored page values, the readers of crane data, end carriage, girder, trolleys
// and drives into the spectrum's inputs, and the results into the wheel page's boxes and the
// project's KranradSmc. No window.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "project/files/Antriebsleser.h"
#include "project/files/Katzsatz.h"
#include "project/files/KranradSmc.h"
#include "solo/compute/raeder/Katzradrechnung.h"
#include "solo/files/Berichtsdateien.h"
#include "solo/files/Kopftraegerdaten.h"
#include "solo/files/Krandaten.h"
#include "solo/files/Laufkatzen.h"

namespace torvel::solo {

struct Katzradauftrag {
    std::filesystem::path pathakt, pathtext;
    Datenbankpfade db;
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    std::vector<bool> fertig;
    bool prozent = false;  // cycles in per cent, else a day
    project::Fahrtlisten fahrten;
    std::string heute;  // dd.mm.yyyy
    // The report run's read of the project's files; none or another project's: each run reads
    // them once for itself (laufdateien).
    std::shared_ptr<const Berichtsdateien> dateien;
};

// The readers both wheel runs share besides the crane data, each of the project's files read
// (gelesen): the named trolleys' records (their masses added to summen) and the drive file
// (false when it is missing or cannot be read).
std::optional<Katzgruppe> katzgruppelesen(const Katzradauftrag& a, const Berichtsdateien& gelesen,
                                          const Kranstatik& kd, float span, float ktrbreite,
                                          project::Massensummen& summen);
bool antriebswertelesen(const Katzradauftrag& a, const Berichtsdateien& gelesen,
                        int16_t anzahlkatzen, project::Massensummen& summen,
                        project::Antriebswerte& aw);

// The base values both wheel spectra take: capacity, span, cycles in thousands, kQ, crane path
// and the load collective; false when Basisdaten cannot be read.
template <class Eingaben>
bool basiswertelesen(const Berichtsdateien& gelesen, Eingaben& e);

// The inputs of the spectra, or message 21 when a file or record they need is missing or
// damaged (crane data or a trolley record, end carriage, girder, drives, base data).
// hängekopfträger: a suspension crane's end carriage was read (ktanschluss becomes 1).
struct Katzradlesung {
    std::optional<Katzradspektrumeingaben> eingaben;
    int16_t meldung = 0;
    bool hängekopfträger = false;
};
// w3 is the page's number of trolley wheels.
Katzradlesung katzradspektrumlesen(const Katzradauftrag& a, float w3);

// The whole run. The stored values of KranradSmc are shown first, then the new trolley and
// trolley-rail values and their classes; KranradSmc is rewritten from the page (gespeichert
// false: not written, the old file kept; the caller names it). meldung: the message to show
// (0 none); nothing is computed or written when it is not 0 or the checks stop the run.
struct Katzradlauf {
    int16_t meldung = 0;
    bool gerechnet = false;
    bool gespeichert = false;
    bool hängekopfträger = false;
    int anzahlkatzen = 0;
};
Katzradlauf rechnekatzrad(const Katzradauftrag& a, project::Radseite& seite);

}  // namespace torvel::solo
