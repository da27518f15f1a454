#pragma once
// The chapter "Statische Festigkeit" of TorvelSolo: the completion check, the set-up, the
// local flange stresses, the girder proof, the cantilevers, the end-carriage frame and proofs
// and the wheel proofs; the connection sections plug in through named slots. A slot left
// empty is not built yet: its section and its contents lines are left out.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "project/Berichtslauf.h"
#include "solo/report/Berichtszustand.h"
#include "solo/report/statik/Statikkontext.h"

namespace torvel::solo::statik {

// What a section sees of the run: the shared record, the report run with its failure list,
// and the chapter's contents lines.
class Statiklauf {
  public:
    Statiklauf(Statikkontext& k, project::Berichtslauf& lauf, int16_t& deltasumme)
        : k(k), lauf(lauf), deltasumme_(deltasumme) {}
    // A contents line of the chapter in the next slot, with the current page.
    void inhaltszeile(const std::string& text);
    int16_t deltasumme() const { return deltasumme_; }

    Statikkontext& k;
    project::Berichtslauf& lauf;

  private:
    int16_t& deltasumme_;
};

// The slotted sections, in the chapter's order.
struct Statikschritte {
    using Schritt = std::function<void(Statiklauf&)>;
    using Seitenschritt = std::function<void(Statiklauf&, int16_t seite)>;
    // Connection data and their fit check; false ends the connection part.
    std::function<bool(Statiklauf&)> anschlussdaten;
    // The general connection part: variant 4 with ktanschluss other than 1, or the others.
    std::function<void(Statiklauf&, bool variante4)> anschlussteil;
    // The connection proof of end carriage 1 or 2, on a new page after its contents line 7.
    Seitenschritt anschlussnachweis;
};

// The completion flags 0, 1, 2, 4 and 5 by the captions of their buttons.
using Tastenbeschriftung = std::array<std::string, 6>;

// The chapter on the current output object. deltasumme receives the offset after the last
// contents line; the report state keeps KtAsymm and ktanschluss as the run left them.
void StatikNachweis(Berichtszustand& z, int16_t& deltasumme, bool nurmax, int16_t Ktwahl,
                    const Tastenbeschriftung& tasten, const Statikschritte& schritte = {});

// Print text 39 and the wheel positions of the trolleys in the governing position.
void radortausgabe(const Statikkontext& k);

}  // namespace torvel::solo::statik
