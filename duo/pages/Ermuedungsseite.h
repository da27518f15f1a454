#pragma once
// The structure page of the fatigue tab ("Tragwerk") on TorvelDuo's main window: the shared
// page with the double girder's section code, weld filter, default table and sm computation.
#include <cstdint>

#include "duo/compute/ermuedung/Ermuedung.h"
#include "duo/pages/ZProjekt.h"
#include "project/files/Basisdatei.h"
#include "project/pages/Tragwerksseite.h"

namespace torvel::project {
struct Ermuedungsergebnis;
}

namespace torvel::duo {

using project::klassezeigen;

// The base-data page's values as the fatigue computations of the structure and the wheels
// take them.
Basiswerte basiswerte(const project::Basisdaten& b);

class Ermuedungsseite : public project::Tragwerksseite {
  public:
    explicit Ermuedungsseite(ZProjekt& fenster);

    // Computes sm of "Mitte", "Schienenlast" and "Kopf" from the stress history.
    void rechnetragwerksmwerte();
    // The result into the boxes: a value that could not be formed leaves its box and class.
    void smwerteübernehmen(const project::Ermuedungsergebnis& ergebnis);

  private:
    project::Tragwerksvariante variante(ZProjekt& fenster);

    ZProjekt& f_;
    project::Projektzustand& z_;
};

}  // namespace torvel::duo
