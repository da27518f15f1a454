#pragma once
// The proof of an optimiser's result girder before the optimisation page offers it: on a copy
// of the project that holds the result as its girder, written as the take-over writes it, the
// static chapter's set-up and its trolley-wheel proof. The project's own files stay untouched.
#include <QTemporaryDir>
#include <filesystem>
#include <optional>

#include "project/pages/Optimierungslauf.h"
#include "solo/compute/raeder/Raeder.h"
#include "solo/compute/statik/Statik.h"

namespace torvel::solo {

// The report run's folders and settings (pathakt the project's folder; the run's files are
// read by the proof), how the take-over writes a result and the folder the copy is made in.
struct Ergebnisprobeauftrag {
    statik::Statikauftrag bericht;
    project::Girderdatei girderdatei = project::Girderdatei::einträger;
    std::filesystem::path werkstoffdaten;  // the grade list the take-over spells materials by
    std::filesystem::path arbeitsordner;
};

// A copy of the project's files in a new folder below arbeitsordner, holding the result as
// its girder, written as the take-over writes it; the folder goes with the object. The
// project's own files are only read.
class Ergebniskopie {
  public:
    enum class Stand { kopiert, ohneErgebnis, nichtgeschrieben };
    Ergebniskopie(const std::filesystem::path& pathakt, const std::filesystem::path& ergebnis,
                  project::Girderdatei art, const std::filesystem::path& werkstoffdaten,
                  const std::filesystem::path& arbeitsordner);

    Stand stand() const { return stand_; }
    // The copy's project folder; empty unless kopiert.
    const std::filesystem::path& ordner() const { return pfad_; }

  private:
    QTemporaryDir ordner_;
    std::filesystem::path pfad_;
    Stand stand_ = Stand::nichtgeschrieben;
};

// The report's trolley-wheel static proof of the project in a.pathakt, after the static
// chapter's set-up and what its girder proof hands on; nothing when the set-up or the
// proof's files cannot be read.
std::optional<statik::Katzradbeweis> katzradprobe(statik::Statikauftrag a);

// Whether that proof passes on the result girder file, in a copy of the project: every
// combination's largest wheel force below F_Rd, no wheel lifting. Bestanden for a project
// without a Katzrad file, which the report does not prove; nicht bestanden for a missing
// result or a proof that cannot be made on the copy; ohne Kopie when the copy cannot be
// written in the work folder (the result is then not judged).
enum class Ergebnisprobe { bestanden, nichtbestanden, ohneKopie };
Ergebnisprobe katzradbewiesen(const Ergebnisprobeauftrag& a, const std::filesystem::path& ergebnis);

}  // namespace torvel::solo
