#include "duo/Kastenkopftraeger.h"

namespace torvel::duo {

std::optional<Kastenkopftrwerte> ktlesen4R(const std::filesystem::path& filename, int16_t krantyp,
                                           float radstand, float führung, float& gesamtmasse) {
    auto s = project::kastenkopftrlesen(filename, radstand, führung, krantyp == 2, gesamtmasse);
    if (!s) return std::nullopt;
    Kastenkopftrwerte& w = s->w;
    // Type B wins when both flags are set.
    w.ktanschluss = static_cast<int16_t>(s->flagB ? 1 : s->flagA ? 2 : 0);
    // The section through d where the record has one; the main section's values that
    // follow the stress points replace them.
    const database::Kastenquerschnitt& q = s->querschnitt;
    w.q = project::kopftrquerschnitt(q.haupt ? *q.haupt : q.lauf);
    w.q.psikt = q.lauf.psi;
    w.ehskt = q.punkte;
    return w;
}

}  // namespace torvel::duo
