#pragma once
// The report run of TorvelSolo: the chapter table, its gates and the steps that print the
// chosen chapters. A chapter plugs in by setting its procedure in Kapitelprozeduren; a
// chapter whose procedure is empty is not built yet and prints nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "project/report/Kapitellauf.h"
#include "solo/compute/kranbahn/Kranbahn.h"
#include "solo/report/Berichtszustand.h"

namespace torvel::solo {

// What the runway computation hands to its EN 1991-3 chapter.
using Kranbahnwerte = Kranbahnergebnis;

struct Kapitelprozeduren {
    using Kapitel = std::function<void(Berichtszustand&)>;
    std::function<void(Berichtszustand&, int16_t ersteller)> deckblatt;
    Kapitel basisdatenausgabe, krandatenausgabeET, Antriebsdatenausgabe, ermüdungsnachweis,
        funktionalität, transportgewichte;
    // End carriage name, guide flag, wheel base.
    std::function<void(Berichtszustand&, const std::string&, int16_t, float)> KT1Datenausgabe,
        HKTDatenausgabe;
    std::function<void(Berichtszustand&, int16_t fall)> AnschlussAusgabe, querschnittsstart,
        trägerergebnis0, trägerergebnishprofil;
    // Trolley name, its index and its direction.
    std::function<void(Berichtszustand&, const std::string&, int16_t, int16_t)> ekatzdatenausgabe;
    std::function<void(Berichtszustand&, int16_t& deltasumme, bool nurmax, int16_t ktwahl)>
        StatikNachweis;
    std::function<void(Berichtszustand&, bool& ok, int16_t fall, Kranbahnwerte&)> Kranbahnlasten;
    std::function<void(Berichtszustand&, int16_t fall, int16_t fall1, int16_t anzahlkatzen,
                       Kranbahnwerte&)>
        KranbahnlastenEC;
};

// The window's choices a run follows.
struct Berichtsauswahl : project::Berichtswahl {
    bool nurmax = true;
    int16_t ktwahl = 0;  // 0 both, 1 or 2 that end carriage only
};

// The reason a run does not start: none, no chapter chosen (27), crane data missing (21).
enum class Laufsperre { keine, keinKapitel, keineKrandaten };
Laufsperre laufsperre(const std::array<bool, 16>& box, const std::array<bool, 11>& status);

// Pages the progress bar reckons with.
int fortschrittsgewicht(const Berichtsauswahl& w, core::Krantyp krantyp);

// The cross-section sheet by section-type code: true the welded sheet, false the rolled one.
bool geschweisstesblatt(core::Querschnittscode qtyp);

class Berichtsablauf
    : public project::Kapitelschritte<Berichtszustand, Kapitelprozeduren, Kranbahnwerte> {
  public:
    Berichtsablauf(Berichtszustand& z, common::Druckfenster& fenster, const Berichtsauswahl& w,
                   const Kapitelprozeduren& p);
    ~Berichtsablauf() override;

    int16_t deltasumme() const { return versatz_; }

    void deckblatt() override;
    void auftragsdaten() override;
    void krandaten() override;
    void kopfträgerdaten() override;
    void querschnitte() override;
    void katzdaten() override;
    void statik() override;
    void ermüdung() override;

  private:
    int16_t katzenanzahl() override;
    bool anschlussfertig(bool melden);
    // The project's files, read at the first chapter that takes them and kept for the run.
    const Berichtsdateien& dateien();

    const Berichtsauswahl w_;
};

}  // namespace torvel::solo
