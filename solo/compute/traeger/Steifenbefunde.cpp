/*
 * Turns stiffeners that are too weak into numbered findings for printing. steifenprüfung leaves
 * out exempt sections, reads the stiffener data from the girder file and passes them to
 * steifenprüfen, which takes the shortfalls from the statics library and picks a text by place and
 * section code. The stresses enter only through the ratio of points 3 and 7.
 */
#include "solo/compute/traeger/Steifenbefunde.h"

#include <cmath>
#include <vector>

#include "core/Querschnittscode.h"
#include "project/compute/Vergleichsgrenzen.h"
#include "statics/Steifenpruefung.h"

namespace torvel::solo {

namespace {

// σ(3) / σ(7) folded to at most 1; 0 when either edge has no stress.
double spannungsverhältnis(std::span<const float> sigma) {
    const float s3 = project::punktwert(sigma, 3), s7 = project::punktwert(sigma, 7);
    // Keeps the division below from a zero divisor.
    if (s3 == 0 || s7 == 0) return 0;
    const double psi = std::abs(double{s3} / s7);
    // Folding makes the order of the edges irrelevant: 50 to -100 and -100 to 50 both give 0.5.
    // The sign is dropped.
    return psi > 1 ? 1 / psi : psi;
}

// Text number for the first web; 0 means that the section has none, and the caller then adds no
// finding.
int16_t stegtext(core::Querschnittscode q) {
    if (core::untergurtkastenOderKeiner(q) ||
        (core::überEinfachenKästen(q) && core::vorHProfilband(q)))
        return 402;
    if (core::grundkasten(q) || core::überGewalztemHProfil(q)) return 403;
    return 0;
}

int16_t steg2text(core::Querschnittscode q) {
    if (!(core::einfacherKasten(q) || core::überGewalztemHProfil(q))) return 0;
    if (core::überUntergurtkästen(q)) return 404;
    if (core::untergurtkastenOderKeiner(q)) return 402;
    return 0;
}

}  // namespace

bool steifenprüfungentfällt(core::Querschnittscode qtyp) {
    return statics::einträgersteifenentfallen(qtyp.wert());
}

std::vector<Steifenbefund> steifenprüfen(core::Querschnittscode qtyp, core::Krantyp krantyp,
                                         const Steifendaten& d, std::span<const float> sigma) {
    std::vector<Steifenbefund> befunde;
    const statics::Steifenmängel m =
        statics::einträgersteifenmängel(qtyp.wert(), krantyp, d, spannungsverhältnis(sigma));
    // The findings keep the order of the shortfall list, which is thereby the print order.
    for (int16_t i = 0; i < m.anzahl; ++i) {
        const statics::Steifenmangel& f = m.liste[static_cast<std::size_t>(i)];
        switch (f.ort) {
            case statics::Steifenort::obergurt:
                befunde.push_back({401, f.verhältnis, false});
                break;
            case statics::Steifenort::steg:
                if (const int16_t text = stegtext(qtyp))
                    befunde.push_back({text, f.verhältnis, true});
                break;
            case statics::Steifenort::steg2:
                if (const int16_t text = steg2text(qtyp))
                    befunde.push_back({text, f.verhältnis, false});
                break;
        }
    }
    return befunde;
}

Steifenprüfung steifenprüfung(const std::filesystem::path& girder, core::Querschnittscode qtyp,
                              core::Krantyp krantyp, std::span<const float> sigma,
                              const core::Bytequelle& quelle) {
    Steifenprüfung p;
    // Must come before the file is read, since the record of some of these sections has another
    // layout.
    if (steifenprüfungentfällt(qtyp)) return p;
    const std::optional<Steifendaten> d = steifendatenlesen(girder, qtyp, krantyp, quelle);
    // geprüft stays false here and versagt reports no failure, so a caller has to look at geprüft
    // to tell an unread record from a passed check.
    if (!d) return p;
    p.geprüft = true;
    p.befunde = steifenprüfen(qtyp, krantyp, *d, sigma);
    return p;
}

}  // namespace torvel::solo
