#pragma once
// The run of TORVELOPTANG: rule and order files, the pass search and the refinement on the
// shared search, the final design's welds and the girder file girder<n>.

#include <memory>

#include "optimiser/ang/AngBewertung.h"
#include "optimiser/common/RunFrame.h"
#include "optimiser/common/Suchlauf.h"

namespace torvel::optimiser::ang {

// One worker's evaluation for the search: penalty form, cost only, pass/fail form. A section
// of more than one cell ends the run with -5 and "Mehrzeller nicht programmiert".
class AngKontext {
  public:
    explicit AngKontext(const Bewertungsregeln& br)
        : br_(br), k_(std::make_unique<Bewertungskontext>()) {}
    bool strafform(const Entwurf& e, float& strafe, float& aufwand);
    bool kosten(const Entwurf& e, float& aufwand);
    bool pruefform(const Entwurf& e, float grenze, float& aufwand);

  private:
    void mehrzeller() const;
    const Bewertungsregeln& br_;
    std::unique_ptr<Bewertungskontext> k_;
};

// The angle-trolley program as the shared search sees it.
struct Programm {
    using Regeln = AngRegelwerte;
    using Index = Indexvektor;
    using Entwurf = ang::Entwurf;
    using Kontext = AngKontext;
    // Top flange width (3) and stiffeners are never stepped down.
    static constexpr int ABSTIEGSSLOTS[] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11};

    static int variablenzahl(const Regeln& r) { return ang::variablenzahl(r); }
    static bool schritt(const Regeln& r, Index& t, int j);
    static void RESTRIKTION(const Regeln& r, Index& t, float& AS, float& ok) {
        ang::RESTRIKTION(r, t, AS, ok);
    }
    static void GRNAM(const Regeln& r, const Index& t, float AS, Entwurf& e) {
        ang::GRNAM(r, t, AS, e);
    }
    // The box search proves the top flange between the webs over their full spacing.
    static void kastenform(const Regeln& r, Entwurf& e) {
        e.asoben = 2.0f * r.tanstegwinkel * e.HS + e.AS;
    }
};

using Suche = Suchlauf<Programm>;
using Auswerter = Kontextbank<AngKontext>;
using Suchergebnis = Suchstand<Indexvektor>;

// Finish of a found design: refinement, the final design with its welds, the girder file.
// Returns the final cost; an unwritable girder file ends the run with -4 and the cost.
float ABSCHLUSS(const Bewertungsregeln& br, Auswerter& aw, Suchergebnis& s,
                const std::string& traegerdatei);

// One run after the transfer file.
Ergebnis lauf(const Uebergabe& u);

}  // namespace torvel::optimiser::ang
