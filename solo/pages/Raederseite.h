#pragma once
// TorvelSolo's wheel page of the fatigue tab ("Räder", sub-button 41): the shared page with
// the single girder's layout, its crane-wheel and trolley-wheel runs and crane-data reader.
#include "project/pages/Raederseite.h"

namespace torvel::solo {

class EProjekt;
struct Katzradauftrag;

class Raederseite : public project::Raederseite {
  public:
    explicit Raederseite(EProjekt& fenster);

    void rechnekranrad() override;
    void rechnekatzrad() override;

    // What the main window hands to both wheel runs.
    Katzradauftrag auftrag() const;

  private:
    void steuerelementeanlegen();
    // One sc row: labels and boxes at the given x positions, in container at y.
    struct Zeilenort {
        int smlabel, smwert, slabel, scombo, breite;
    };
    void zeile(int i, QWidget* container, int oben, const Zeilenort& ort);
    project::Räderkran kranlesen() override;
    void zeigen(const project::Radseite& s, bool gespeichert);

    EProjekt& e_;
};

}  // namespace torvel::solo
