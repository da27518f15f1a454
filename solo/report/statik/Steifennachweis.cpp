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

bool prüfeträgerquerschnitt(const std::filesystem::path& pathakt, int16_t qtyp, int16_t krantyp,
                            std::span<const float> sigma, project::Berichtslauf& lauf) {
    const Steifenprüfung p = steifenprüfung(pathakt / "Girder", qtyp, krantyp, sigma);
    steifenzeilen(p, lauf);
    return p.geprüft || steifenprüfungentfällt(qtyp);
}

}  // namespace torvel::solo
