#include "solo/report/statik/Steifennachweis.h"

#include <cmath>

#include "project/compute/Steifenpruefung.h"
#include "project/files/Feldleser.h"
#include "project/report/Nachweisdruck.h"
#include "project/report/Spannungsnachweise.h"
#include "solo/report/statik/Statikzeilen.h"

namespace torvel::solo {

namespace {

constexpr double grad = 0.0174533;

// σ(3) / σ(7) folded to at most 1; 0 when either edge has no stress.
double spannungsverhältnis(std::span<const float> sigma) {
    const float s3 = project::punktwert(sigma, 3), s7 = project::punktwert(sigma, 7);
    if (s3 == 0 || s7 == 0) return 0;
    const double psi = std::abs(double{s3} / s7);
    return psi > 1 ? 1 / psi : psi;
}

int16_t stegtext(int16_t qtyp) {
    if (qtyp < 10 || (qtyp > 30 && qtyp < 110)) return 402;
    if ((qtyp > 10 && qtyp < 30) || qtyp > 110) return 403;
    return 0;
}

int16_t steg2text(int16_t qtyp) {
    if (!(qtyp < 30 || qtyp > 110)) return 0;
    if (qtyp > 10) return 404;
    if (qtyp < 10) return 402;
    return 0;
}

}  // namespace

bool steifenprüfungentfällt(int16_t qtyp) {
    return (qtyp > 120 && qtyp < 200) || qtyp == 1 || qtyp == 11 || qtyp == 51 || qtyp == 102 ||
           qtyp == 110 || qtyp == 111 || qtyp == 211 || qtyp == 221;
}

std::optional<Steifendaten> steifendatenlesen(const std::filesystem::path& girder, int16_t qtyp,
                                              int16_t krantyp) {
    project::Feldleser l(girder);
    Steifendaten d;
    project::steifenkopflesen(l, d);
    if (krantyp == 1) {
        l.zahl(d.steg2dicke);
        if (qtyp > 200) l.zahl(d.steghöhe);
        int16_t schiene = 0;
        l.ganz(schiene);
        int k = (schiene == 1 ? 4 : 2) - (qtyp < 200 ? 1 : 0);
        if ((qtyp > 110 && qtyp < 120) || (qtyp > 220 && qtyp < 230)) k += 5;
        l.überspringe(k);
    }
    if (!project::steifentabellelesen(l, d)) return std::nullopt;
    return d;
}

std::vector<Steifenbefund> steifenprüfen(int16_t qtyp, int16_t krantyp, const Steifendaten& d,
                                         std::span<const float> sigma) {
    std::vector<Steifenbefund> befunde;
    if (steifenprüfungentfällt(qtyp) || d.anzahl < 1) return befunde;
    const auto& letzte = d.steifen[static_cast<std::size_t>(d.anzahl - 1)];
    if (letzte[0] == 5) {
        const auto b =
            static_cast<float>(d.schottbreite + 2.0 * d.steghöhe * std::sin(d.stegwinkel * grad));
        if (auto f = project::flanschsteifenbefund(letzte, b, d.ogurtdicke, d.schottabstand,
                                                   spannungsverhältnis(sigma)))
            befunde.push_back({401, *f, false});
    }
    if (d.steifen[0][0] == 1)
        if (auto f =
                project::stegsteifenbefund(d.steifen[0], d.steghöhe, d.stegdicke, d.schottabstand))
            if (const int16_t text = stegtext(qtyp)) befunde.push_back({text, *f, true});
    if (krantyp == 1 && d.stegdicke != d.steg2dicke && d.anzahl > 1 && d.steifen[1][0] == 2)
        if (auto f =
                project::stegsteifenbefund(d.steifen[1], d.steghöhe, d.steg2dicke, d.schottabstand))
            if (const int16_t text = steg2text(qtyp)) befunde.push_back({text, *f, false});
    return befunde;
}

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
