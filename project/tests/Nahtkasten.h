#pragma once
// A box girder end of the weld group tests: 400/400 × 20, webs 10 at a clear width of 300,
// connection as high as the web (1200), flange welds 5, web welds 4: no cap binds.
#include "project/compute/Nahtgruppe.h"

namespace torvel::project::test {

inline Anschlussnahtwerte nahtkasten() {
    Anschlussnahtwerte w;
    w.anschlussnaht = {5, 4, 235};
    w.ogurtbreite = w.ugurtbreite = 400;
    w.ogurtdicke = w.ugurtdicke = 20;
    w.anschlusshöhe = w.steghöheanschluss = 1200;
    w.schottbreite = 300;
    w.stegdicke = 10;
    return w;
}

}  // namespace torvel::project::test
