#pragma once
// The report run of TorvelSolo: the chapter table, its gates and the steps that print the
// chosen chapters. A chapter plugs in by setting its procedure in Kapitelprozeduren; a
// chapter whose procedure is empty is not built yet and prints nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "project/report/Kapitellauf.h"
#include "solo/report/Berichtszustand.h"
#include "solo/report/kranbahn/Kranbahnergebnis.h"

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
struct Berichtsauswahl {
    std::array<bool, 16> box{};
    int16_t ersteller = 0;
    bool nurmax = true;
    int16_t ktwahl = 0;   // 0 both, 1 or 2 that end carriage only
    int16_t option1 = 1;  // 0 EN 15011, 1 EN 1991-3, 2 both
    int32_t startseite = 1;
};

class Berichtsablauf;

using Kapitel = project::Kapitelzeile<Berichtsablauf>;
const std::vector<Kapitel>& kapiteltabelle();

// The reason a run does not start: none, no chapter chosen (27), crane data missing (21).
enum class Laufsperre { keine, keinKapitel, keineKrandaten };
Laufsperre laufsperre(const Berichtsauswahl& w, const std::array<bool, 11>& status);

// Pages the progress bar reckons with.
int fortschrittsgewicht(const Berichtsauswahl& w, int16_t krantyp);

// The cross-section sheet by section-type code: true the welded sheet, false the rolled one.
bool geschweisstesblatt(int16_t qtyp);

class Berichtsablauf : public project::Kapitellauf {
  public:
    Berichtsablauf(Berichtszustand& z, common::Druckfenster& fenster, const Berichtsauswahl& w,
                   const Kapitelprozeduren& p);

    // Failures, contents and printed flags cleared.
    void vorbereiten();
    // The chosen chapters in box order; an error escaping a chapter becomes a failure line
    // naming it and the next chapter follows.
    void kapiteldrucken();
    int16_t deltasumme() const { return deltasumme_; }

    void deckblatt();
    void auftragsdaten();
    void krandaten();
    void kopfträgerdaten();
    void anschluss();
    void querschnitte();
    void katzdaten();
    void antriebsdaten();
    void statik();
    void ermüdung();
    void funktionalität();
    void kranbahn();
    void transport();
    void inhalt();

  private:
    bool anschlussfertig(bool melden);

    Berichtszustand& z_;
    const Berichtsauswahl& w_;
    const Kapitelprozeduren& p_;
    Kranbahnwerte kranbahn_;
    int16_t deltasumme_ = 0;
};

}  // namespace torvel::solo
