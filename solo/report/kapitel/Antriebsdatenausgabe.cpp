#include "solo/report/kapitel/Antriebsdatenausgabe.h"

#include "project/report/Antriebsausgabe.h"

namespace torvel::solo {

void Antriebsdatenausgabe(Berichtszustand& z) {
    project::Antriebsausgabe aufruf;
    aufruf.pathakt = z.projekt.pathakt;
    aufruf.bytequelle = bytequelle(z.dateien.get());
    aufruf.pathtext = z.projekt.pathtext;
    aufruf.printersprache = z.projekt.printersprache;
    aufruf.fenster = z.rufendeform;
    if (!project::antriebsdatenabschnitt(aufruf)) return;
    kranradkontaktausgabe(z);
    katzradkontaktausgabe(z);
}

}  // namespace torvel::solo
