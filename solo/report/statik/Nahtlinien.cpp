#include "solo/report/statik/Nahtlinien.h"

#include "project/report/Anschlusslinien.h"
#include "project/report/Spannungsnachweise.h"

namespace torvel::solo {

void nahtblöcke(const std::vector<project::Nahtblock>& nähte, project::Berichtsziel& ziel) {
    for (const project::Nahtblock& n : nähte) project::nahtblockausgabe(n, ziel, true);
}

namespace {

// The row's forces; without a table or with a row outside it nothing can be proved.
project::Anschlusspunktwerte anschlusspunkte(const Anschlussnahtzeile& z) {
    project::Anschlusspunktwerte p;
    p.P = z.einheitsspannungen;
    p.interaktionsmaske = "#0.0##";
    p.tafelgültig =
        z.schnittkräfte != nullptr && z.zeile >= 0 && z.zeile < Schnittkrafttabelle::zeilen;
    if (p.tafelgültig)
        for (int k = 0; k < Schnittkrafttabelle::komponenten; ++k)
            p.F[static_cast<std::size_t>(k)] = (*z.schnittkräfte)(k, z.zeile);
    return p;
}

}  // namespace

void spannungsausgabe7(float& y, const Anschlussnahtzeile& z, float fy, float fyB, float fyC,
                       int16_t nahtflag, project::Berichtsziel& ziel) {
    project::Anschlusspunktwerte p = anschlusspunkte(z);
    p.fysteg1 = fy, p.fyog = fyB, p.fyug = fyC;
    p.durchgeschweisst[1] = nahtflag;
    project::spannungsausgabe7(y, p, ziel);
}

}  // namespace torvel::solo
