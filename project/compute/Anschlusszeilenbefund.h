#pragma once
// One design row of a girder-to-end-carriage connection proved: its forces, the bolt checks
// where the connection is bolted and the checks at the ten points of a welded connection
// section, with their verdicts. Both programs' connection proofs carry one per row. Plain C++.
#include "project/compute/Anschlusspruefung.h"
#include "project/compute/Nahtgruppe.h"

namespace torvel::project {

struct Anschlusszeilenbefund {
    Anschlusszeile F{};  // the design row
    // A bolted connection prints its bolt lines; they are proved where the pattern has factor
    // tables. ecken: four corner bolts in two rows (end-carriage connection type 1), else a
    // +Y and a -Y side.
    bool geschraubt = false, schraubengeprüft = false, ecken = false;
    Schraubenlinienwerte schraubenwerte;
    Schraubenprüfung schrauben;
    // The points of a welded connection section: the 2025 edition's weld lines or the stress
    // ratios. nahtwerte leaves its table P empty; the record holds the table in nahttafel.
    bool nahtgeprüft = false, v2025 = false;
    Anschlusspunktwerte nahtwerte;
    Nahttafel nahttafel{};
    Anschlusspunktprüfung punkte;

    // The weld values with their table pointing into this record.
    Anschlusspunktwerte punktwerte() const;
    // A bolted connection fails its bolts where they fail or cannot be proved.
    bool schraubenversagt() const {
        return geschraubt && (!schraubengeprüft || schrauben.versagt());
    }
    bool nahtversagt() const { return nahtgeprüft && punkte.versagt(); }
    bool versagt() const { return schraubenversagt() || nahtversagt(); }
};

// The bolt checks of row b from the pattern's values w, which take the row's forces.
void schraubenprüfen(Anschlusszeilenbefund& b, Schraubenlinienwerte w, bool ecken);

// The point checks of row b from w, which takes the row's forces, and the stress table per unit
// force (none: no point can be proved).
void nahtprüfen(Anschlusszeilenbefund& b, Anschlusspunktwerte w, const Nahttafel* tafel,
                bool v2025);

}  // namespace torvel::project
