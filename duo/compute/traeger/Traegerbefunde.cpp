/*
 * Produces findings on two matters beside the stress proofs. For the stiffeners,
 * trägerquerschnittprüfen reads the girder file into Steifendaten and steifenprüfen compares the
 * top flange, first web and second web in turn, adding an entry where the statics functions return
 * one. verdrehungrechnen works separately, setting the largest factored wheel force's moment
 * against the resistance from the torsion constant. Both are free of shared state.
 */
#include "duo/compute/traeger/Traegerbefunde.h"

#include <cmath>

#include "core/Girdersatz.h"
#include "core/Querschnittscode.h"
#include "statics/Steifenpruefung.h"

namespace torvel::duo::statik {

namespace {

constexpr double grad = 0.0174533;
constexpr double schubmodul = 79461;

}  // namespace

bool steifenprüfungentfällt(core::Querschnittscode qtyp) {
    return core::kastenformOhneSteifen(qtyp) || core::walzprofilform(qtyp) ||
           core::überObergurtprofilband(qtyp);
}

std::optional<Steifendaten> steifendatenlesen(const std::optional<Girderdatei>& girder,
                                              core::Querschnittscode qtyp) {
    if (!girder) return std::nullopt;
    core::Girderlesung lesung = girder->kasten;
    // s has to refer into this very copy, since girderfelder is asked for the address of its
    // boxen[1].
    const core::Girdersatz& s = lesung.satz;
    // The table ends with the panel length, the diaphragm spacing.
    if (!core::girderfelder(lesung).count(&s.boxen[1]) || s.steifen.size() > 5) return std::nullopt;
    const auto zahl = [](const std::string& t) { return core::girderzahl(t); };
    Steifendaten d;
    d.stegwinkel = zahl(s.winkel);
    d.ogurtdicke = girder->ogurtdicke.kasten;
    d.steghöhe = zahl(s.HS);
    d.stegdicke = zahl(s.TS1);
    d.schottbreite = zahl(s.AS);
    d.steg2dicke = core::überUntergurtkästen(qtyp) ? zahl(s.TS2) : d.stegdicke;
    d.anzahl = static_cast<int16_t>(s.steifen.size());
    for (std::size_t j = 0; j < s.steifen.size(); ++j) {
        // Entry 0 holds the stiffener's kind k, which the checks select by, and entries 1 to 4 its
        // values. The size test above keeps j at 4 or less.
        d.steifen[j][0] = static_cast<float>(s.steifen[j].k);
        for (std::size_t i = 1; i < 5; ++i) d.steifen[j][i] = zahl(s.steifen[j].werte[i - 1]);
    }
    d.schottabstand = zahl(s.boxen[1]);
    return d;
}

std::vector<Steifenbefund> steifenprüfen(core::Querschnittscode qtyp, const Steifendaten& d,
                                         std::span<const float> sigma) {
    std::vector<Steifenbefund> befunde;
    if (steifenprüfungentfällt(qtyp) || d.anzahl < 1) return befunde;
    const bool kasten = core::einfacherKasten(qtyp) || core::hProfilObergurt(qtyp);
    const auto& letzte = d.steifen[static_cast<std::size_t>(d.anzahl - 1)];
    if (letzte[0] == 5 && kasten) {
        float b = d.schottbreite;
        // Inclined webs widen the flange at both sides: schottbreite 600, steghöhe 1000 and an
        // angle of 5 degrees give 600 + 2000 · 0.0875, about 775.
        if (core::untergurtkastenOderKeiner(qtyp))
            b = static_cast<float>(b + 2.0 * d.steghöhe * std::tan(d.stegwinkel * grad));
        const float t = d.ogurtdicke;
        // An index past the end of sigma reads as 0, so a short span causes no access outside it.
        const auto wert = [&](int i) {
            return i < static_cast<int>(sigma.size()) ? double{sigma[static_cast<std::size_t>(i)]}
                                                      : 0.0;
        };
        // Folded to at most 1; a flange without stress at either edge has no ratio.
        const double ψ = std::abs(wert(7) / wert(3));
        if (auto f = statics::flanschsteifenbefund(letzte, b, t, d.schottabstand, ψ))
            befunde.push_back({'A', 401, *f});
    }
    if (d.steifen[0][0] == 1)
        if (auto f = statics::stegsteifenbefund(d.steifen[0], d.steghöhe, d.stegdicke,
                                                d.schottabstand)) {
            const bool offen = core::zweistegig(qtyp);
            befunde.push_back({'B', static_cast<int16_t>(offen ? 403 : 402), *f});
        }
    if (d.anzahl > 1 && d.steifen[1][0] == 2 && kasten)
        if (auto f =
                statics::stegsteifenbefund(d.steifen[1], d.steghöhe, d.steg2dicke, d.schottabstand))
            befunde.push_back(
                {'C', static_cast<int16_t>(core::überUntergurtkästen(qtyp) ? 404 : 402), *f});
    return befunde;
}

std::optional<std::vector<Steifenbefund>> trägerquerschnittprüfen(
    const std::optional<Girderdatei>& girder, core::Querschnittscode qtyp,
    std::span<const float> sigma) {
    // This comes before the file is read, so that an exempt section without a file yields an empty
    // list and not the "could not be read" answer.
    if (steifenprüfungentfällt(qtyp)) return std::vector<Steifenbefund>{};
    const std::optional<Steifendaten> d = steifendatenlesen(girder, qtyp);
    if (!d) return std::nullopt;
    return steifenprüfen(qtyp, *d, sigma);
}

Verdrehung verdrehungrechnen(const Verdrehungsprüfung& e) {
    Verdrehung v;
    // With I = 1,000,000 and L = 10,000 this is 2 · 79461 · 100 = 15,892,200 Nmm.
    v.MR = static_cast<float>(2 * schubmodul * e.I / e.L);
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t c = 1; c <= 4; ++c) {
            // Row c is paired with rows c + 4 and c + 8. Forces of 10, 20 and 15 kN with phi = 1.2
            // give 13.42 + 32.16 = 45.58 and 13.42 + 24.12 = 37.54, so 45.58 counts. At z = 300
            // the moment is 13,674,000 Nmm.
            const double eigen = 1.22 * (1.1 * e.R[c][k]);
            for (const std::size_t zusatz : {c + 4, c + 8}) {
                const auto F =
                    static_cast<float>(eigen + 1.34 * (double{e.phi[k]} * e.R[zusatz][k]));
                // NaN fails any comparison, so it needs the second test to be taken over; no later
                // finite force displaces it, and the result ends up invalid.
                if (F > v.Fmax || !std::isfinite(F)) v.Fmax = F;
            }
        }
    v.M = static_cast<float>(double{e.z} * (1000.0 * v.Fmax));
    v.gültig = e.L > 0 && e.I > 0 && std::isfinite(v.MR) && std::isfinite(v.M);
    // Data that cannot be evaluated counts as failed, and so does a moment equal to the
    // resistance.
    v.versagt = !v.gültig || v.M >= v.MR;
    return v;
}

}  // namespace torvel::duo::statik
