#include "optimiser/ang/AngLastfaelle.h"

#include <algorithm>
#include <cmath>

#include "core/Querschnittscode.h"
#include "optimiser/common/Funktional.h"
#include "statics/Flanschbiegung.h"

namespace torvel::optimiser::ang {

namespace {

constexpr float G = solo::ERDBESCHLEUNIGUNG;

// Factors of one load case on the columns of the basic table and on the wheel loads.
struct Faktoren {
    float staendig = 0, kranmasse = 0, wind = 0;
    float hublast[solo::MAXKATZEN] = {0, 0, 0}, hubmasse[solo::MAXKATZEN] = {0, 0, 0};
    float lastrad = 0, katzrad = 0, H = 0;  // wheel forces: hoist load, trolley, inertia
    bool puffer = false;                    // inertia of the trolley weight only
};

Faktoren lastfallfaktoren(const Auftragswertesatz& a, int fall, const Beschleunigungswerte& b,
                          float puffer, float s) {
    const int n = a.katzenzahl, m = a.radkatze;
    const float a1 = b.auftragsbeschleunigung1, f5 = a.fi5kran, pk = a.pklassenfaktor;
    const float w = a.imfreien != 0 ? 1.0f : 0.0f;
    const bool g = a.starrefuehrung == 1.0f;
    Faktoren f;
    auto hub = [&](auto faktor) {
        for (int k = 1; k <= n; ++k) f.hublast[k - 1] = faktor(k);
    };
    auto traegheit = [&](float t, float katzen) {
        f.kranmasse = t;
        for (int k = 0; k < n; ++k) f.hubmasse[k] = katzen;
    };
    switch (fall) {
        case 1:
            f.staendig = 1.1f * 1.22f;
            hub([&](int k) { return 1.34f * a.fi2(k); });
            f.H = f5 * pk * 1.34f * a1 * s;
            traegheit(f.H, f.H);
            f.lastrad = 1.34f * a.fi2(m);
            f.katzrad = 1.1f * 1.22f;
            break;
        case 3:
            f.staendig = 1.22f;
            hub([&](int k) { return 1 + pk * a.lastzuschlag1(k) * 1.34f; });
            f.H = f5 * pk * 1.34f * b.maxbeschleunigung * s;
            traegheit(f.H, f.H);
            f.lastrad = 1 + pk * a.lastzuschlag1(m) * 1.34f;
            f.katzrad = 1.22f;
            break;
        case 5:
            f.staendig = 1.1f * 1.1f;
            hub([&](int k) { return 1.1f * a.fi2c(k); });
            f.lastrad = 1.1f * a.fi2c(m);
            f.katzrad = 1.1f * 1.1f;
            break;
        case 6:
            f.staendig = 1.1f * 1.1f;
            hub([&](int) { return 1.1f * a.pruefstatisch; });
            f.wind = -w * 0.16f * 1.16f * s;
            f.lastrad = 1.1f * a.pruefstatisch;
            f.katzrad = 1.1f * 1.1f;
            break;
        case 7:
            f.staendig = 1.1f * 1.1f;
            hub([&](int k) { return 1.1f * a.pruefdynamisch * (1 + a.fi2(k)) * 0.5f; });
            f.H = f5 * 1.1f * b.massenbeschleunigung * s;
            traegheit(f.H, f.H * a.pruefdynamisch);
            f.wind = -w * 0.16f * 1.16f * s;
            f.lastrad = 1.1f * a.pruefdynamisch * (1 + a.fi2(m)) * 0.5f;
            f.katzrad = 1.1f * 1.1f;
            break;
        case 8: {
            f.staendig = 1.1f;
            hub([&](int) { return 1.1f; });
            const float t = a.fi7 * 1.1f * puffer * s;
            traegheit(t, g ? t : 0.0f);
            f.H = t;
            f.puffer = true;
            f.lastrad = 1.1f;
            f.katzrad = 1.1f;
            break;
        }
        case 10:
            f.staendig = 1.1f;
            hub([&](int k) { return 1 + 1.1f * a.lastzuschlag2(k); });
            f.H = f5 * 1.1f * b.beschleunigung3 * s;
            traegheit(f.H, f.H);
            f.lastrad = 1 + 1.1f * a.lastzuschlag2(m);
            f.katzrad = 1.1f;
            break;
        case 12:
            f.staendig = 1.1f;
            hub([&](int) { return 1.1f * a.fil; });
            f.lastrad = 1.1f * a.fil;
            f.katzrad = 1.1f;
            break;
        case 13:
            f.staendig = 1.1f * 1.16f;
            hub([&](int k) { return 1.22f * a.fi2(k); });
            f.H = f5 * pk * 1.22f * b.beschleunigung1 * s;
            traegheit(f.H, f.H);
            f.wind = -1.22f * s;
            f.lastrad = 1.22f * a.fi2(m);
            f.katzrad = 1.16f;
            break;
        default:  // 15
            f.staendig = 1.16f;
            hub([&](int k) { return 1 + pk * a.lastzuschlag1(k) * 1.22f; });
            f.H = f5 * pk * 1.22f * b.windbeschleunigung * s;
            traegheit(f.H, f.H);
            f.wind = -1.22f * s;
            f.lastrad = 1 + pk * a.lastzuschlag1(m) * 1.22f;
            f.katzrad = 1.16f;
            break;
    }
    return f;
}

// Cases 3 and 4 keep their wheel forces for the fatigue proof.
void radkraefte(int lastfall, const Schnittgroessen& S, const Auftragswertesatz& a,
                Radkraefte& rk) {
    if (lastfall != 3 && lastfall != 4) return;
    if (S(6) > a.ermuedungsradlast) rk.radkraftlf = S(6);
    if (S(7) > rk.radlastlf) rk.radlastlf = S(7);
}

}  // namespace

float schienenmasse(const AngRegelwerte& r) {
    if (r.schienenbreite > 0) return r.schienenbreite * r.schienenhoehe * 7.85e-6f * 1000.0f;
    if (r.schienenbreite < 0) return 7.85e-6f * r.schienenwert3 * 1000.0f;
    return 0.0f;
}

float feldgewicht(const AngRegelwerte& r, float flaeche, float eigengewichtsfaktor,
                  float schottgewichtsfaktor, float HS2, float AS) {
    float g = flaeche * eigengewichtsfaktor + HS2 * AS * schottgewichtsfaktor;
    if (r.schienemittragend == 0) {
        if (r.schienenbreite > 0)
            g += r.schienenbreite * r.schienenhoehe * eigengewichtsfaktor;
        else if (r.schienenbreite < 0)
            g += r.schienenwert3 * eigengewichtsfaktor;
    }
    return g;
}

void SGROHNEFAK(const AngRegelwerte& r, const Auftragswertesatz& a, float flaeche,
                float eigengewichtsfaktor, float schottgewichtsfaktor, float HS, float HS2,
                float AS, float TO, float TU, float TS1, float YS, float ZS, float apsi,
                float& feldgewicht_, float& traegermasse, Schnitttabelle& U) {
    const float L = a.spannweite;
    const int n = a.katzenzahl;
    const float hs = HS2 + TO + TU - ZS;
    const float hr = r.schienenhoehe + hs;

    feldgewicht_ = feldgewicht(r, flaeche, eigengewichtsfaktor, schottgewichtsfaktor, HS2, AS);
    const float fg = feldgewicht_;
    traegermasse = fg / G * 1000.0f;
    const float sm = schienenmasse(r);

    for (int i = 1; i <= 7; ++i) {
        for (int c = 1; c <= 9; ++c) U(i, c) = a.auftragsschnittgroessen(i, c);
        U(i, 10) = U(i, 11) = 0.0f;
    }
    U(2, 1) += (1 - 2 * a.querkraftort / L) * fg * 0.5f;
    U(4, 1) -= L * fg * 0.125f;
    if (r.schienemittragend == 0) {
        U(3, 1) += ((AS + TS1) / 2 + YS) * (G * sm / 1000.0f);
        U(3, n + 2) += hs * (sm / 1000.0f);
    }
    U(1, n + 2) = -U(2, 1) / G;
    U(5, n + 2) += L * fg * 0.125f / G;
    U(3, n + 2) += hs * U(6, n + 2);
    U(3, n + 2) += hr * U(7, n + 2);
    for (int k = 1; k <= n; ++k) U(3, n + 2 + k) = hr * U(7, n + 2 + k);
    if (a.imfreien == 1) {
        const float h = HS + TO + r.schienenhoehe;
        U(1, 9) += h * U(2, 9);
        U(2, 9) = 0;
        U(5, 9) += h * U(4, 9);
        U(4, 9) = 0;
        U(3, 9) += hr * U(7, 9);
    }

    const float sn = std::sin(apsi), cs = std::cos(apsi);
    for (int c = 1; c <= 9; ++c) {
        const float q1 = U(1, c), q2 = U(2, c);
        U(1, c) = sn * q2 + cs * q1;
        U(2, c) = cs * q2 - sn * q1;
        const float m4 = U(4, c), m5 = U(5, c);
        U(4, c) = sn * m5 + cs * m4;
        U(5, c) = cs * m5 - sn * m4;
    }
}

void FLANSCH0(const AngRegelwerte& r, float B, float t, float tw, float s, float n,
              Feld<float, 6>& FW) {
    float c0 = (B - s) / 2.0f, breite = B;
    if (core::hProfilObergurt(r.querschnittstyp)) {
        c0 = r.hprofilwerte(2) / 2.0f + (B - s) - tw / 2.0f;
        breite = 2.0f * c0 + s + tw;
    }
    flanschwerte(c0, breite, t, tw, n, r.schotthmass, FW);
}

void winkelflansch(const AngRegelwerte& r, const Auftragswertesatz& a, const Entwurf& e,
                   Feld<float, 6>& FW, float& geometrie, float& nahtlaenge) {
    project::Flanschgeometrie g;
    g.n = a.strebenabstand;
    g.t = e.TO, g.b = e.BO, g.s = e.TS2, g.a = e.AS, g.l = e.HS;
    const auto f = project::flanschbiegungrechnen(false, g);
    const project::Flanschspannungen s = f.value_or(project::Flanschspannungen{});
    FW(1) = s.sigmax0, FW(2) = s.sigmay0, FW(3) = s.sigmax1;
    FW(4) = s.sigmay1, FW(5) = s.sigmax2, FW(6) = s.sigmaz3;
    const float zusatz = core::hProfilObergurt(r.querschnittstyp) ? r.hprofilwerte(2) / 2 : 0;
    nahtlaenge = e.BO + zusatz - e.AS - 2 * e.TS2 - 2 * a.strebenabstand;
    // The shortfall of the outstand against the larger of the wheel's distance and the web,
    // and of the weld's length, each over its own measure; a little more, so that it counts.
    const float ueberstand = (e.BO - e.AS) / 2, noetig = std::max(g.n, g.s);
    geometrie = 0;
    if (!f) geometrie = 0.01f + std::max(0.0f, (noetig - ueberstand) / noetig);
    if (a.nahtoption == 1 && !(nahtlaenge > 0))
        geometrie = std::max(geometrie, 0.01f - nahtlaenge / e.BO);
}

std::optional<Winkelradwerte> winkelradwerte(const AngRegelwerte& r, const Auftragswertesatz& a,
                                             float BO, float AS, float TS1, float TS2) {
    if (!a.winkelrad) return std::nullopt;
    const statics::Winkelradpaar paar{a.radlastkatze, a.radlastlast, a.radmomentkatze,
                                      a.radmomentlast};
    const float c = statics::momentenhebel(AS, BO, TS2, a.strebenabstand);
    Winkelradwerte w;
    w.lasten = statics::winkelradlasten(paar, a.hebelL7, a.hebelL9, c);
    const float r2 = core::hProfilObergurt(r.querschnittstyp) ? r.hprofilwerte(2) / 2 : 0;
    w.a0 = statics::radhebel(r.querschnittstyp, AS, BO, TS1, r2, a.strebenabstand);
    w.waagrecht = !core::mitZweiterSchiene(r.querschnittstyp) || a.radlastschalter == 1;
    return w;
}

void SGRLF(const Auftragswertesatz& a, int lastfall, const Schnitttabelle& U, Schnittgroessen& S,
           const Beschleunigungswerte& b, float pufferverzoegerung, float radabstand,
           Radkraefte& rk, const Winkelradwerte* rad) {
    for (int i = 1; i <= 6; ++i) S(i) = 0.0f;
    float s = U(3, 1) >= 0 ? 1.0f : -1.0f;
    int fall = lastfall;
    if (fall < 1 || fall > 16) fall = 2;
    switch (fall) {
        case 2:
        case 4:
        case 9:
        case 11:
        case 14:
        case 16:
            s = -s;
            fall = fall - 1;
            break;
        default:
            break;
    }
    const Faktoren f = lastfallfaktoren(a, fall, b, pufferverzoegerung, s);
    const int n = a.katzenzahl;
    for (int i = 1; i <= 5; ++i) {
        float summe = f.staendig * U(i, 1);
        for (int k = 1; k <= n; ++k) summe += f.hublast[k - 1] * U(i, 1 + k);
        summe += f.kranmasse * U(i, n + 2);
        for (int k = 1; k <= n; ++k) summe += f.hubmasse[k - 1] * U(i, n + 2 + k);
        summe += f.wind * U(i, 9);
        S(i) = a.gamman * summe;
    }

    if (rad) {
        const statics::Winkelradlasten& w = rad->lasten;
        const float eigen = f.katzrad * w.wE - f.H * w.wEa;
        const float hub = f.lastrad * w.wH - (f.puffer ? 0.0f : f.H) * w.wHa;
        S(6) = eigen + hub;
        S(7) = rad->waagrecht ? statics::winkelradkraft(rad->a0, a.hebelL10, a.hebelL8,
                                                        a.strebenzahl, hub, eigen)
                              : 0.0f;
        radkraefte(lastfall, S, a, rk);
        return;
    }
    const float Q = f.lastrad * a.radlastlast, P = f.katzrad * a.radlastkatze;
    S(6) = Q + P;
    if (a.radlastschalter != 1) return;
    const float traegheit =
        f.puffer ? (a.katzhebelh * a.radlastkatze / G) * f.H
                 : ((a.lasthebelh * a.radlastlast + a.katzhebelh * a.radlastkatze) / G) * f.H;
    const float C = (Q * a.lasthebelv + P * a.katzhebelv - traegheit) / radabstand;
    S(6) = Q + P + C;
    S(7) = 2 * C / static_cast<float>(a.katzradzahl);
    radkraefte(lastfall, S, a, rk);
}

}  // namespace torvel::optimiser::ang
