#pragma once
// The report run of TorvelDuo: the chapter table and the steps that print the chosen
// chapters on the current output object, number the pages and fill the contents slots.
// A chapter plugs in by setting its procedure in Kapitelprozeduren; a chapter whose
// procedure is empty is not built yet and prints nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "duo/report/Berichtszustand.h"
#include "duo/report/kranbahn/Kranbahnlasten.h"
#include "duo/report/rahmen/Rahmenargumente.h"
#include "project/report/Kapitellauf.h"

namespace torvel::common {
class Druckfenster;
}

namespace torvel::duo {

// The trolley slots of the crane data: names ("0" for an empty slot) and minus-Y flags.
struct Katzenslots {
    int16_t anzahl = 0;
    std::array<std::string, 3> name{"0", "0", "0"};
    std::array<bool, 3> minusY{};
};

struct Kapitelprozeduren {
    using Kapitel = std::function<void(Berichtszustand&)>;
    std::function<void(Berichtszustand&, int16_t ersteller)> deckblatt;
    Kapitel basisdatenausgabe, krandatenausgabe, zeichnekranausgabe, koppelausgabe, endstabausgabe,
        träger2schreiben, Antriebsdatenausgabe, funktionalität, transportgewichte;
    // End-carriage name, file flag, guide flag, wheel bases R and R1.
    std::function<void(Berichtszustand&, std::string&, bool&, int16_t&, float&, float&)>
        krandatenwertelesen;
    std::function<void(Berichtszustand&, int16_t, const std::string&, int16_t, float)>
        KT1Datenausgabe;
    std::function<void(Berichtszustand&, const std::string&, int16_t, float)> HKTDatenausgabe;
    std::function<void(Berichtszustand&, int16_t)> AnschlussAusgabe, trägerergebnisausgabe;
    std::function<void(Berichtszustand&, Katzenslots&)> katzenanzahllesen;
    std::function<void(Berichtszustand&, int16_t, const std::string&, int16_t, bool, int16_t)>
        katzdatenausgabe;
    std::function<void(Berichtszustand&, int16_t& kapitelversatz, rahmen::Rahmentabellen&)>
        statikausgabe;
    std::function<void(Berichtszustand&, int16_t statik, rahmen::Rahmentabellen&)>
        ermüdungsnachweis;
    std::function<void(Berichtszustand&, bool& ok, int16_t fall, Kranbahnwerte&)> Kranbahnlasten;
    std::function<void(Berichtszustand&, int16_t fall, int16_t fall1, int16_t anzahlkatzen,
                       Kranbahnwerte&)>
        KranbahnlastenEC;
    // False when a trolley end stop does not fit the end carriages.
    std::function<bool(Berichtszustand&)> prüfepufferanschlag;
};

// The chapters built so far (see the README of this folder).
Kapitelprozeduren kapitelprozeduren();

// The window's choices a run follows.
struct Berichtsauswahl {
    std::array<bool, 16> box{};
    int16_t ersteller = 0;
    bool kranplan = false;  // Frame_Katzpos shown and "mitKP" chosen
    int16_t option1 = 1;    // 0 EN 15011, 1 EN 1991-3, 2 both
    int32_t startseite = 1;
};

class Berichtsablauf;

using Kapitel = project::Kapitelzeile<Berichtsablauf>;
const std::vector<Kapitel>& kapiteltabelle();

class Berichtsablauf : public project::Kapitellauf {
  public:
    Berichtsablauf(Berichtszustand& z, common::Druckfenster& fenster, const Berichtsauswahl& w,
                   const Kapitelprozeduren& p);

    // Failures and flags cleared, the connection checked for the proof chapters.
    void vorbereiten();
    // The chosen chapters in box order; an error escaping a chapter becomes a failure line
    // and the next chapter follows.
    void kapiteldrucken();
    bool blockiert() const { return block_; }
    int16_t kapitelversatz() const { return kapitelversatz_; }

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
    Katzenslots katzenlesen();

    Berichtszustand& z_;
    const Berichtsauswahl& w_;
    const Kapitelprozeduren& p_;
    rahmen::Rahmentabellen tabellen_;
    Kranbahnwerte kranbahn_;
    int16_t kapitelversatz_ = 0;
    bool block_ = false;
};

}  // namespace torvel::duo
