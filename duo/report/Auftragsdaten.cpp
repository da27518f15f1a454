#include "duo/report/Auftragsdaten.h"

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "duo/report/Berichtsbasisdaten.h"
#include "platform/Drawing.h"

namespace torvel::duo {

void basisdatenausgabe(Berichtszustand& z) {
    project::auftragstitel();
    Auftragswerte w;
    if (!bdlesenbdausgabe(z, w)) {
        // The cycles cannot be converted without base data: the chapter ends here.
        common::ausgabe().setFontSize(14);
        common::ausgabe().Print(common::drucktext(81));
        return;
    }
    w.kollektiv1 = z.KollektivList1;
    w.kollektiv2 = z.KollektivList2;
    project::auftragsdatendrucken(w, {core::mitObenlaufkatze(z.kranform()), ":"});
}

}  // namespace torvel::duo
