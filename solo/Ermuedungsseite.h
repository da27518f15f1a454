#pragma once
// The structure page of TorvelSolo's fatigue tab ("Tragwerk", sub-button 42): the shared page
// with the single girder's catalogue filter, its rules-folder default table and the message
// numbers of its stress history.
#include <cstdint>
#include <functional>

#include "project/Tragwerksseite.h"
#include "solo/Nahtauswahl.h"

namespace torvel::solo {

class EProjekt;

class Ermuedungsseite : public project::Tragwerksseite {
  public:
    explicit Ermuedungsseite(EProjekt& fenster);

    // Button 4 "Ermüdung": the base data's risk coefficient read (message 177 from 1.2 on);
    // the caller then shows the sub-buttons 41 and 42.
    void ermüdungstart();

    // The sm computation of the structure, plugged in by the main window; unset, the boxes
    // keep their values.
    std::function<void(Ermuedungsseite&)> smrechnung;

    float risikowert = 1.0f;
    Nahtfilter filter;  // as read by the last entry

  private:
    static project::Tragwerksvariante variante(EProjekt& fenster, Ermuedungsseite* seite);
    project::Nahtdatenladung nahtdatenlesen();

    EProjekt& f_;
};

}  // namespace torvel::solo
