#include "solo/report/kapitel/Antriebsdatenausgabe.h"

#include "project/report/Antriebsausgabe.h"
#include "solo/report/Berichtsdatenbank.h"

namespace torvel::solo {

void Antriebsdatenausgabe(Berichtszustand& z) {
    const auto dateien = laufdateien(z);
    project::Antriebsausgabe aufruf;
    aufruf.pathakt = z.projekt.pathakt;
    aufruf.bytequelle = bytequelle(*dateien);
    aufruf.pathtext = z.projekt.pathtext;
    aufruf.printersprache = z.projekt.printersprache;
    aufruf.fenster = z.rufendeform;
    if (!project::antriebsdatenabschnitt(aufruf)) return;
    kranradkontaktausgabe(z);
    katzradkontaktausgabe(z);
}

}  // namespace torvel::solo
