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

#include "duo/compute/rahmen/Rahmen.h"
#include "duo/report/Berichtszustand.h"
#include "duo/report/kranbahn/Kranbahnlasten.h"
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
    std::function<void(Berichtszustand&, int16_t, const std::string&, int16_t, bool, core::Krantyp)>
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
struct Berichtsauswahl : project::Berichtswahl {
    bool kranplan = false;  // Frame_Katzpos shown and "mitKP" chosen
};

class Berichtsablauf
    : public project::Kapitelschritte<Berichtszustand, Kapitelprozeduren, Kranbahnwerte> {
  public:
    Berichtsablauf(Berichtszustand& z, common::Druckfenster& fenster, const Berichtsauswahl& w,
                   const Kapitelprozeduren& p);
    ~Berichtsablauf() override;

    // Failures and flags cleared, the connection checked for the proof chapters, the
    // project's files read for the chapters.
    void vorbereiten() override;

    void krandaten() override;
    void kopfträgerdaten() override;
    void querschnitte() override;
    void katzdaten() override;
    void statik() override;
    void ermüdung() override;

  private:
    // A chapter that sent the user back to the main window ends the run; without the
    // connection the proof chapters are left out.
    bool beendet() const override { return z_.verlassen >= 0; }
    bool ausgelassen(int16_t box) const override { return block_ && box >= 8 && box <= 12; }
    int16_t katzenanzahl() override { return katzenlesen().anzahl; }
    Katzenslots katzenlesen();
    // Base and crane data, read before the first chapter and kept for the run; read again by
    // the proof chapters when a chapter changed the crane type.
    void dateienlesen();

    const Berichtsauswahl w_;
    rahmen::Rahmentabellen tabellen_;
    bool block_ = false;
};

}  // namespace torvel::duo
