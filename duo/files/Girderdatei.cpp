#include "duo/files/Girderdatei.h"

#include <utility>

namespace torvel::duo {

Girderdatei girderdateilesen(std::string bytes) {
    Girderdatei d;
    d.kopf = core::girderkopflesen(bytes);
    d.code = d.kopf.code ? core::girderfeldganz(*d.kopf.code) : std::nullopt;
    d.kasten = core::girdersatzlesen(bytes);
    d.walz = core::walzträgersatzlesen(bytes, true);
    d.ogurtdicke.kasten = core::girderzahl(d.kasten.satz.TO);
    d.ogurtdicke.walz = core::girderzahl(d.walz.satz.profil[3]);
    d.bytes = std::move(bytes);
    return d;
}

std::optional<Girderdatei> girderdateilesen(const std::optional<std::string>& bytes) {
    if (!bytes) return std::nullopt;
    return girderdateilesen(*bytes);
}

}  // namespace torvel::duo
