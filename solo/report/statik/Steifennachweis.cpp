#include "solo/report/statik/Steifennachweis.h"

#include <optional>

#include "project/report/Spannungsnachweise.h"
#include "solo/report/statik/Statikzeilen.h"

namespace torvel::solo {

bool prüfeträgerquerschnitt(const std::filesystem::path& pathakt, int16_t qtyp, int16_t krantyp,
                            std::span<const float> sigma, project::Berichtslauf& lauf) {
    if (steifenprüfungentfällt(qtyp)) return true;
    const std::optional<Steifendaten> d = steifendatenlesen(pathakt / "Girder", qtyp, krantyp);
    if (!d) return false;
    for (const Steifenbefund& f : steifenprüfen(qtyp, krantyp, *d, sigma)) {
        if (f.seitenumbruch) statikdruck::umbruch(250);
        project::steifenmeldung(f.verhältnis, f.text, lauf);
    }
    return true;
}

}  // namespace torvel::solo
