#include "duo/report/statik/Traegerbeulen.h"

#include <stdexcept>
#include <string>

#include "common/Module1.h"
#include "common/Module2.h"
#include "platform/Drawing.h"
#include "project/report/Beulnachweis.h"

namespace torvel::duo::statik {

namespace {

float punkt(std::span<const float> sigma, int16_t i) {
    if (i < 0 || static_cast<std::size_t>(i) >= sigma.size())
        throw std::out_of_range("Spannungspunkt " + std::to_string(i));
    return sigma[static_cast<std::size_t>(i)];
}

void umbruch() {
    float y = 0;
    common::seitenumbruch(258, y);
}

// A web panel under the transverse stress of the wheel load.
struct Querfeld {
    float fy = 0, breite = 0, t = 0;
    float sigma1 = 0, sigma2 = 0;  // edge stresses in the order of the resistance
    float lastlänge = 0, feldlänge = 0, F = 0;
    int16_t von = 0, bis = 0;
};

// Heading 272, the transverse line and, with a longitudinal panel, the interaction with its
// stress sx; the interaction line starts at the left margin when it fails.
void querprüfung(const Querfeld& q, float x0, const project::Beulgrenze* längs, float sx,
                 Beulbericht& b, bool& versagt) {
    umbruch();
    common::ausgabe().Print(common::drucktext(272));
    const bool bestimmt = q.lastlänge > 0 && q.t > 0 && q.feldlänge > 0 && q.fy > 0;
    const auto sigmay = bestimmt ? static_cast<float>(1000.0 * q.F / q.lastlänge / q.t) : 0.0f;
    umbruch();
    float y = 0;
    if (!bestimmt) {
        project::beulzeileungültig(y, x0, q.von, q.bis, "Abs(sigma - y) = ", ">     ", versagt);
        return;
    }
    const project::Querbeulgrenze g =
        project::beulwertquer(q.fy, q.breite, q.t, q.sigma1, q.sigma2, q.lastlänge, q.feldlänge);
    if (g.seitenverhältnisklein) b.infotext = common::messagetextlesen(988);
    project::beulvergleichszeile(y, x0, q.von, q.bis, "Abs(sigma - y) = ", sigmay, g.R, ">     ",
                                 versagt);
    if (längs)
        project::interaktionszeile(project::beulinteraktion(sx, *längs, sigmay, g), x0 - 18, 0,
                                   versagt);
}

}  // namespace

void beulausgabehprofil(const Hprofilbeulwerte& w, std::span<const float> sigma, Beulbericht& b) {
    const auto s = [&](int16_t i) { return punkt(sigma, i); };
    // Top flange: the free edge of the outstand with the smaller stress; a tie takes point 4.
    const int16_t rand = s(4) > s(6) ? 6 : 4;
    const float x0 = project::beulspalte("3", std::to_string(rand));
    umbruch();
    bool versagt = false;
    float y = 0;
    const float c = (w.ogurtbreite - w.stegdicke) / 2;
    const float R = project::beulwertkragplatte(w.fyog, c, w.ogurtdicke, s(rand), s(3));
    project::beulverhältnisausgabe(y, x0, 3, rand, sigma, R, versagt);
    const project::Beulgrenze steg =
        project::beulwertberechnen(w.fysteg, w.steghöhe, w.stegdicke, s(3), s(2));
    project::beulverhältnisausgabe(y, x0, 2, 3, sigma, steg.R, versagt);
    // Trolleys on the top flange load the web transversely.
    if (b.krantyp <= 2)
        querprüfung({w.fysteg, w.steghöhe, w.stegdicke, s(3), s(2), w.lastlänge, w.feldlänge,
                     w.bemessungsradlast, 3, 2},
                    x0, &steg, s(3), b, versagt);
    if (versagt) project::beulfehlerblock(b.lauf, b.fehlertext0);
}

void beulausgabedreisteg(const Dreistegbeulwerte& w, std::span<const float> sigma, Beulbericht& b) {
    const auto steg = static_cast<int16_t>(w.punktanzahl - 3);
    const float ss = punkt(sigma, steg), s2 = punkt(sigma, 2);
    const float x0 = project::beulspalte("12", "12");
    umbruch();
    bool versagt = false;
    // Longitudinal stress only where the third web is compressed at its top.
    const bool gedrückt = ss < 0;
    project::Beulgrenze längs;
    if (gedrückt) {
        längs = project::beulwertberechnen(w.fysteg3, w.Hs3, w.Ts3, ss, s2);
        float y = 0;
        project::beulverhältnisausgabe(y, x0, 2, steg, sigma, längs.R, versagt);
    }
    querprüfung({w.fysteg3, w.Hs3, w.Ts3, ss, s2, w.lastlänge, w.schottabstand, w.bemessungsradlast,
                 steg, 2},
                x0, gedrückt ? &längs : nullptr, ss, b, versagt);
    if (versagt) project::beulfehlerblock(b.lauf, b.fehlertext0);
}

void trägerbeulnachweis(const Trägerbeulwerte& w, std::span<const float> sigma, Beulbericht& b) {
    const Kastenbeulwerte& k = w.kasten;
    if (k.qtyp == 102 || k.qtyp == 103 || k.qtyp == 110) {
        Hprofilbeulwerte h;
        h.feldlänge = w.stützweite;
        h.fysteg = w.brücke == 2 ? k.fysteg2 : k.fysteg;
        h.fyog = k.fyog;
        h.steghöhe = k.steghöhe, h.stegdicke = k.stegdicke;
        h.ogurtdicke = k.ogurtdicke, h.ogurtbreite = k.ogurtbreite;
        h.lastlänge = k.lastlänge, h.bemessungsradlast = k.radlast;
        beulausgabehprofil(h, sigma, b);
    } else {
        beulnachweisausgabe(k, sigma, b);
    }
    if (k.qtyp > 300) {
        Dreistegbeulwerte d;
        d.schottabstand = k.schottabstand;
        d.fysteg3 = w.fysteg3;
        d.Hs3 = k.Hs3, d.Ts3 = w.Ts3;
        d.punktanzahl = k.npu;
        d.lastlänge = k.lastlänge, d.bemessungsradlast = k.radlast;
        beulausgabedreisteg(d, sigma, b);
    }
}

}  // namespace torvel::duo::statik
