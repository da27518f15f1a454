#include "solo/report/statik/Steifennachweis.h"

#include "project/report/Spannungsnachweise.h"
#include "solo/report/statik/Statikzeilen.h"

namespace torvel::solo {

void steifenzeilen(const Steifenprüfung& p, project::Berichtslauf& lauf) {
    for (const Steifenbefund& f : p.befunde) {
        if (f.seitenumbruch) statikdruck::umbruch(250);
        project::steifenmeldung(f.verhältnis, f.text, lauf);
    }
}

}  // namespace torvel::solo
