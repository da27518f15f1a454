#include "duo/files/Kastenkopftraeger.h"

namespace torvel::duo {

using core::Krantyp;

std::optional<Kastenkopftrwerte> ktlesen4R(const std::filesystem::path& filename,
                                           core::Krantyp krantyp, float radstand, float führung,
                                           float& gesamtmasse, const core::Bytequelle& bytes) {
    return ktlesen4R(database::kopftrfelderlesen(filename, bytes), krantyp, radstand, führung,
                     gesamtmasse);
}

std::optional<Kastenkopftrwerte> ktlesen4R(const std::optional<database::Kopftrfelder>& satz,
                                           core::Krantyp krantyp, float radstand, float führung,
                                           float& gesamtmasse) {
    auto s = project::kastenkopftrlesen(satz, radstand, führung,
                                        krantyp == Krantyp::zweiträgerAchtrad, gesamtmasse);
    if (!s) return std::nullopt;
    Kastenkopftrwerte& w = s->w;
    // Type B wins when both flags are set.
    w.ktanschluss = static_cast<int16_t>(s->flagB ? 1 : s->flagA ? 2 : 0);
    // The closed box, from the record's second block where it has one; the run through the
    // opening d only where the opening is.
    const database::Kastenquerschnitt& q = s->querschnitt;
    w.q = project::kopftrquerschnitt(q.haupt ? *q.haupt : q.lauf);
    w.q.psikt = q.haupt ? q.haupt->psi : q.lauf.psi;
    w.ehskt = q.punkte;
    if (s->d != 0 && q.hauptpunkte) {
        w.ehskt = *q.hauptpunkte;
        w.ehsktöffnung = project::kastenöffnungspunkte(*q.hauptpunkte, q.punkte, w.steghöhekt, s->d,
                                                       w.stegdickekt, w.stegaussenkt);
    }
    return w;
}

}  // namespace torvel::duo
