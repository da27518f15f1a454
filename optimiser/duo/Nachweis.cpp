#include "optimiser/duo/Nachweis.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "optimiser/common/Beulen.h"
#include "statics/Kehlnaht.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::optimiser::duo {

void Pruefer::hebe(int slot, float v) {
    if (!std::isfinite(v)) {
        unendlich_ = true;
        return;
    }
    if (v > 0.0f) ueber_ = true;
    if (v_) (*v_)(slot) = std::max({(*v_)(slot), v, 0.0f});
}

namespace {

float sq(float x) { return x * x; }

struct Spannungen {
    float sigma[3][18]{}, tau[3][18]{}, sv[3][18]{};
    float s(int g, int p) const { return sigma[g][p]; }
    float maxSv(int p) const { return std::max(sv[1][p], sv[2][p]); }
    float maxAbsSigma(int p) const {
        return std::max(std::abs(sigma[1][p]), std::abs(sigma[2][p]));
    }
    float maxAbsTau(int p) const { return std::max(std::abs(tau[1][p]), std::abs(tau[2][p])); }
};

// The forms with a stress point in the middle of the top flange: St5 there, or the rail over
// the middle.
bool mitteOben(core::Querschnittscode q) {
    return core::steifenInGebrauch(q)[5] || core::gleichstegig(q);
}

// The stiffeners on each web: St1 and St3 on web 1; St2 and St4 on web 2 of the two-web forms,
// on the others web 2 takes web 1's.
struct Stegsteifen {
    int steg1 = 0, steg2 = 0;
    explicit Stegsteifen(core::Querschnittscode q) {
        const core::Steifenbelegung st = core::steifenInGebrauch(q);
        steg1 = st[1] + st[3];
        steg2 = core::zweistegig(q) ? st[2] + st[4] : steg1;
    }
};

// Panel checks of one girder; the top panels of both webs are kept for the local check.
struct Beulpruefung {
    const Regelwerte& r;
    const Nachweisdaten& d;
    const Spannungen& st;
    Pruefer& p;
    int g;
    core::Querschnittscode q;
    int N;

    float hoehe1 = 0, grenze1 = 0, chi1 = 0, unten1 = 0;  // web-1 top panel
    float grenze2 = 0, chi2 = 0, unten2 = 0;              // web-2 top panel

    float s(int punkt) const { return st.s(g, punkt); }
    void feld0(int slot, float f, float b, float t, float s1, float s2, float* grenze = nullptr,
               float* chi = nullptr) {
        float gr = 0, c = 0;
        BEULEN0(f, b, t, s1, s2, gr, c);
        p.hebe(slot, (-s1 - gr) / gr);
        if (grenze) *grenze = gr;
        if (chi) *chi = c;
    }
    void feld1(int slot, float f, float b, float t, float s1, float s2) {
        float gr = 0;
        BEULEN1(f, b, t, s1, s2, gr);
        p.hebe(slot, (-s1 - gr) / gr);
    }

    void laufen(float Lg, float F7, Nachweisart art) {
        const float W = d.LICHTWEITE, HS = d.HS;
        const float S1 = d.S[1], S2 = d.S[2], S3 = d.S[3], S4 = d.S[4];
        const bool profil = core::hProfilObergurt(q);
        if (!profil) {
            if (s(4) > s(8))
                feld1(7, d.FYDOG, (d.BO - W) / 2 - d.TS2, d.TO, s(8), s(7));
            else
                feld1(7, d.FYDOG, (d.BO - W) / 2 - d.TS1, d.TO, s(4), s(3));
        } else {
            const float bp = (r.HPROFIL(2) - r.HPROFIL(3)) / 2;
            const float b2 = bp + d.BO - W - d.TS2;
            const float m = (s(4) + s(N)) / 2;
            if (s(4) > s(N)) {
                feld1(7, d.FYDPROFIL, bp, r.HPROFIL(4), m, s(4));
                feld1(7, d.FYDOG, b2, d.TO, s(8), s(7));
            } else {
                feld1(7, d.FYDPROFIL, bp, r.HPROFIL(4), s(4), m);
                feld1(7, d.FYDOG, b2, d.TO, s(7), s(8));
            }
        }
        const Stegsteifen steifen(q);
        const bool zweisteg = core::zweistegig(q);
        if (steifen.steg1 == 0) {
            feld0(9, d.FYDSTEG2, HS, d.TS2, s(7), s(6), &grenze2, &chi2);
            unten2 = s(6);
            feld0(8, d.FYDSTEG1, HS, d.TS1, s(3), s(2), &grenze1, &chi1);
            hoehe1 = HS;
            unten1 = s(2);
        }
        const bool vollOhneSchiene = !(core::überEinfachenKästen(q) && r.SCHIENEMITTRAGEND == 1);
        if (!core::steifenInGebrauch(q)[5] && vollOhneSchiene) {
            if (s(4) >= s(8))
                feld0(10, d.FYDOG, W, d.TO, s(7), s(3));
            else
                feld0(10, d.FYDOG, W, d.TO, s(3), s(7));
        }
        if (mitteOben(q)) {
            const int j = profil ? N - 2 : N;
            if (s(4) > s(8))
                feld0(10, d.FYDOG, W / 2, d.TO, s(7), s(j));
            else
                feld0(10, d.FYDOG, W / 2, d.TO, s(3), s(j));
        }
        if (steifen.steg1 == 1) {
            hoehe1 = (1 - S1 / 100) * HS;
            feld0(8, d.FYDSTEG1, hoehe1, d.TS1, s(3), s(9), &grenze1, &chi1);
            unten1 = s(9);
            if (s(9) < 0) feld0(8, d.FYDSTEG1, S1 / 100 * HS, d.TS1, s(9), s(2));
        }
        if (steifen.steg2 == 0 && steifen.steg1 > 0) {
            feld0(9, d.FYDSTEG2, HS, d.TS2, s(7), s(6), &grenze2, &chi2);
            unten2 = s(6);
        }
        if (steifen.steg2 == 1) {
            const float S = zweisteg ? S2 : S1;
            feld0(9, d.FYDSTEG2, (1 - S / 100) * HS, d.TS2, s(7), s(10), &grenze2, &chi2);
            unten2 = s(10);
            if (s(10) < 0) feld0(9, d.FYDSTEG2, S / 100 * HS, d.TS2, s(10), s(6));
        }
        if (steifen.steg1 == 2) {
            const float su = S1, sl = zweisteg ? S3 : S2;
            const float b1 = (1 - su / 100) * HS, b2 = sl / 100 * HS;
            hoehe1 = b1;
            feld0(8, d.FYDSTEG1, b1, d.TS1, s(3), s(9), &grenze1, &chi1);
            unten1 = s(9);
            if (s(11) < 0) feld0(8, d.FYDSTEG1, b2, d.TS1, s(11), s(2));
            if (s(9) < 0) feld0(8, d.FYDSTEG1, HS - b1 - b2, d.TS1, s(9), s(11));
        }
        if (steifen.steg2 == 2) {
            const float su = zweisteg ? S2 : S1, sl = zweisteg ? S4 : S2;
            const float b1 = (1 - su / 100) * HS, b2 = sl / 100 * HS;
            feld0(9, d.FYDSTEG2, b1, d.TS2, s(7), s(10), &grenze2, &chi2);
            unten2 = s(10);
            if (s(12) < 0) feld0(9, d.FYDSTEG2, b2, d.TS2, s(12), s(6));
            if (s(10) < 0) feld0(9, d.FYDSTEG2, HS - b1 - b2, d.TS2, s(10), s(12));
        }
        if (zweisteg) {
            const float c = art == Nachweisart::Suche ? Lg * r_ZUSATZFAKTOR : Lg;
            lokal(8, c, F7 / c / d.TS1, s(3), grenze1, chi1, unten1);
        } else if (core::gleichstegig(q)) {
            const float c = Lg + W;
            const float sy = 0.5f * F7 / c / d.TS1;
            lokal(8, c, sy, s(3), grenze1, chi1, unten1);
            lokal(9, c, sy, s(7), grenze2, chi2, unten1);
        }
    }

    // Local wheel-load stress of a web's top panel and its interaction with the panel stress.
    void lokal(int slot, float c, float sy, float sx, float gx, float chix, float unten) {
        float gy = 0, chiy = 0;
        BEULEN2(d.FYSTEG1, hoehe1, d.TS1, s(3), unten, c, r.SCHOTTABSTAND, gy, chiy);
        p.hebe(slot, (sy - gy) / gy);
        const float e1 = 1 + sq(sq(chix)), e2 = 1 + sq(sq(chiy));
        const float I = std::pow(std::abs(sx) / gx, e1) + std::pow(std::abs(sy) / gy, e2) +
                        std::abs(sy * sx) / (gy * gx);
        p.hebe(slot, I - 1);
    }

    float r_ZUSATZFAKTOR = 0;
};

// The shear stress of girder g at point k of a combination, girder 2 mirrored.
float schub(const section::Einheitsspannungen& C, const Schnittgroessen& F, int g, int k) {
    const float vz = g == 1 ? 1.0f : -1.0f;
    return C(2, k) * F(g, 2) + vz * C(3, k) * F(g, 3) + vz * C(4, k) * F(g, 4);
}

// How far a weld of the 2025 edition exceeds its limits; 1 where it cannot be proved.
float überschreitung(const statics::Naht2025& n, float fw) {
    if (!n.gültig) return 1.0f;
    return std::max((std::abs(n.senkrecht) - n.grenze) / n.grenze, (n.sigmav - fw) / fw);
}

}  // namespace

float obergurtnahtgroesst(const Regelwerte& r, float TS1) {
    return core::hProfilObergurt(r.QUERSCHNITTSTYP) ? std::min({r.NAHTOGS, TS1, r.HPROFIL(3)})
                                                    : r.NAHTOGS;
}

float OBERGURTNAHT2025(const Regelwerte& r, const Auftragswerte& a, const Schnittgroessen& F,
                       const Nachweisdaten& d, float aNaht) {
    const core::Querschnittscode q = r.QUERSCHNITTSTYP;
    const bool profil = core::hProfilObergurt(q);
    const auto& C = *d.SPANNUNGSKOEFF;
    int16_t puffer[2];
    std::span<const int16_t> punkte =
        statics::nahtpunkte(q, static_cast<int16_t>(d.NPUNKTE), puffer);
    if (profil) {
        puffer[0] = static_cast<int16_t>(d.NPUNKTE - 1);
        punkte = {puffer, 1};
    }
    float grösste = -1.0f;
    for (int g = 1; g <= 2; ++g) {
        const float Lg = g == 1 ? d.LASTLAENGE1 : d.LASTLAENGE2;
        const float l = (profil ? r.HPROFIL(1) + Lg - 2 * r.HPROFIL(4) : Lg) * a.ZUSATZFAKTOR;
        const float R = F(g, 7) / 1000.0f;  // kN
        for (const int16_t k : punkte) {
            const float tau = schub(C, F, g, k);
            const statics::Naht2025 n =
                profil ? statics::profilnaht2025rechnen(tau, d.FYSTEG1, r.HPROFILFY, d.FWNAHT,
                                                        aNaht, d.TS1, r.HPROFIL(3), l, R)
                       : statics::naht2025rechnen(tau, d.FYSTEG1, d.FWNAHT, aNaht, d.TS1, l, R);
            grösste = std::max(grösste, überschreitung(n, d.FWNAHT));
        }
    }
    return grösste;
}

void NACHWEIS(const Regelwerte& r, const Auftragswerte& a, const Schnittgroessen& F,
              const Nachweisdaten& d, Nachweisart art, Pruefer& p) {
    const core::Querschnittscode q = r.QUERSCHNITTSTYP;
    const int N = d.NPUNKTE;
    const auto& C = *d.SPANNUNGSKOEFF;
    const bool endstufe = art == Nachweisart::Endstufe;
    const bool untergurt = core::untergurtkasten(q);

    float a1 = std::min({0.7f * d.TS2, r.NAHTUG, 0.7f * d.TU});
    float a2 = std::min({0.7f * d.TS1, r.NAHTUG, 0.7f * d.TU});
    float a3 = std::min({0.7f * d.TS2, r.NAHTOG, 0.7f * d.TO});
    float a4 = std::min(d.TS1, d.TO) * (r.DOPPELKEHLNAHT == 1 ? 1.4f : 0.7f);
    a1 = std::max(a1, 2.0f);
    a2 = std::max(a2, 2.0f);
    a3 = std::max(a3, 2.0f);
    a4 = std::max(a4, 2.0f);
    if (core::hProfilObergurt(q)) a4 = std::min({r.NAHTOGS, d.TS1, r.HPROFIL(4)});

    Spannungen st;
    // The two-web forms carry the wheel load's stress beside the normal force's, as the
    // report adds them.
    const bool radlastX = core::zweistegig(q);
    for (int g = 1; g <= 2; ++g) {
        const float vz = g == 1 ? 1.0f : -1.0f;
        for (int k = 1; k <= N; ++k) {
            float x = C(1, k) * F(g, 1);
            if (radlastX) x = x + C(7, k) * F(g, 7);
            const float s = C(5, k) * F(g, 5) + vz * C(6, k) * F(g, 6) + x;
            const float t = schub(C, F, g, k);
            st.sigma[g][k] = s;
            st.tau[g][k] = t;
            st.sv[g][k] = statics::vergleichsspannung(s, t);
        }
    }

    const float GUG = d.GRENZUG, GS1 = d.GRENZSTEG1, GS2 = d.GRENZSTEG2, GOG = d.GRENZOG;
    // 3.1 bottom flange
    p.hebe(1, (std::max(st.maxSv(1), st.maxSv(5)) - GUG) / GUG);
    float w = 0.0f;
    if (untergurt) {
        const auto& FB = d.FLANSCHBIEGUNG;
        for (int g = 1; g <= 2; ++g) {
            w = d.RADLASTANTEIL * F(g, 7);
            const float rho = d.RADABSTAND / ((d.BU - d.AS) / 2);
            float x = std::max(st.s(g, 1), st.s(g, 5)) + 0.75f * FB(5) * w;
            p.hebe(23, (x - GUG) / GUG);
            x = std::max(st.s(g, 1) - (st.s(g, 1) - st.s(g, 2)) * rho,
                         st.s(g, 5) - (st.s(g, 5) - st.s(g, 6)) * rho) +
                0.75f * FB(3) * w;
            p.hebe(22, (statics::zweiachsigevergleichsspannung(x, 0.75f * FB(4) * w) - GUG) / GUG);
            x = std::max(st.s(g, 2), st.s(g, 6)) + 0.75f * FB(1) * w;
            p.hebe(21, (statics::zweiachsigevergleichsspannung(x, 0.75f * FB(2) * w) - GS1) / GS1);
            const float L = d.FYSTEG1 / (r.GAMMASSUG * 1.1f);
            p.hebe(24, (FB(6) * w - L) / L);
        }
    }
    // Bottom welds at points 2 and 6.
    auto untereNaht = [&](int punkt, float Lp, float ts, float aNaht, float grenzSteg,
                          bool immerU) {
        const float s = st.maxAbsSigma(punkt) / Lp;
        const float t = st.maxAbsTau(punkt) * 0.6f * ts / aNaht / grenzSteg;
        const float u = statics::nahtverhältnis(s, t);
        const bool druck = core::mitHängekatze(a.KRANTYP) && a.NAHTFLAG == 0;
        const bool mitU =
            endstufe ? (immerU || a.NAHTFLAG != 1) : core::mitObenlaufkatze(a.KRANTYP);
        if (mitU) p.hebe(17, u - 1);
        if (!druck) return;
        float A = 2 * a2 * ((d.BU - d.AS) / 2 - d.RADABSTAND - ts);
        if (r.OGNAHTDURCH != 1) A = A * 0.9f;
        float pr = 0.0f;
        if (A > 0.0f)
            pr = w / A * 1000.0f;
        else if (w != 0.0f) {
            p.hebe(17, 1.0f);  // no weld length left beside the wheel: cannot carry it
            return;
        }
        p.hebe(17, (pr - grenzSteg) / grenzSteg);
        const float rr = pr / grenzSteg;
        p.hebe(18, statics::nahtverhältnis(rr, s, t) - 1);
    };
    // 3.2
    const float L2 = std::min(GUG, GS1);
    p.hebe(2, (st.maxSv(2) - L2) / L2);
    untereNaht(2, L2, d.TS1, a2, GS1, false);
    // 3.3
    const float L3 = std::min({GS1, d.GRENZSTEG1OBEN, GOG});
    p.hebe(3, (st.maxSv(3) - L3) / L3);
    if (!untergurt && !(endstufe && a.NAHTFLAG == 1)) {
        const bool profil = core::hProfilObergurt(q);
        const int pk = profil ? N - 1 : 3;
        const float s = st.maxAbsSigma(pk) / L3;
        const float t = st.maxAbsTau(pk) * d.TS1 / a4 / d.GRENZNAHTSCHUB;
        float qd = 0.0f;
        for (int g = 1; g <= 2; ++g) {
            const float Lg = g == 1 ? d.LASTLAENGE1 : d.LASTLAENGE2;
            const float laenge = profil ? r.HPROFIL(1) + Lg - 2 * r.HPROFIL(4) : Lg;
            qd = std::max(qd, F(g, 7) / (laenge * a.ZUSATZFAKTOR) / a4);
        }
        const float rr = qd / d.GRENZNAHTDRUCK;
        p.hebe(19, (qd - d.GRENZNAHTDRUCK) / d.GRENZNAHTDRUCK);
        p.hebe(19, statics::nahtverhältnis(rr, s, t) - 1);
    }
    if (!untergurt && a.NAHTFLAG == 1)
        p.hebe(19, OBERGURTNAHT2025(r, a, F, d, obergurtnahtgroesst(r, d.TS1)));
    // 3.4
    p.hebe(4, (st.maxSv(4) - d.GRENZOGRAND) / d.GRENZOGRAND);
    p.hebe(4, (st.maxSv(8) - GOG) / GOG);
    // 3.5
    const float L6 = std::min(GS2, GUG);
    p.hebe(5, (st.maxSv(6) - L6) / L6);
    untereNaht(6, L6, d.TS2, a1, GS2, true);
    // 3.6
    const float L7 = std::min(GOG, GS2);
    p.hebe(6, (st.maxSv(7) - L7) / L7);
    {
        const float s = st.maxAbsSigma(7) / GOG;
        const float t = st.maxAbsTau(7) * 0.6f * d.TS2 / a3 / L7;
        p.hebe(18, statics::nahtverhältnis(s, t) - 1);
    }
    // 3.7
    if (core::gleichstegig(q)) {
        const float sz = C(7, N) * F(1, 7);
        float u = 0;
        for (int g = 1; g <= 2; ++g) {
            const float sg = st.s(g, N);
            u = std::max(u, statics::vergleichsspannungsquadrat(sg, sz, st.tau[1][N]));
        }
        p.hebe(15, u / (GOG * GOG) - 1);
    }
    // 4: plate buckling, both girders
    for (int g = 1; g <= 2; ++g) {
        Beulpruefung b{r, d, st, p, g, q, N};
        b.r_ZUSATZFAKTOR = a.ZUSATZFAKTOR;
        b.laufen(g == 1 ? d.LASTLAENGE1 : d.LASTLAENGE2, F(g, 7), art);
    }
}

void ERMUDNACHWEIS(const Regelwerte& r, const Auftragswerte& a, const Lastfallschnitt& LF,
                   const Lfwahl& LFWAHL, float BESCHLMAX, const Nachweisdaten& d,
                   Feld<float, 3>& HUBFAKTOR, Nachweisart art, Pruefer& p) {
    const core::Querschnittscode q = r.QUERSCHNITTSTYP;
    const bool zweisteg = core::zweistegig(q);
    const core::Steifenbelegung steifen = core::steifenInGebrauch(q);
    const bool profil = core::hProfilObergurt(q);
    const int N = d.NPUNKTE;
    const auto& U = *d.SPANNUNGSKOEFF;
    const float K9 = a.KRANWERT9;
    const int vAnfang[] = {3, 9, 13}, hAnfang[] = {7, 11, 15};
    for (int t = 1; t <= a.NKATZ; ++t)
        HUBFAKTOR(t) = std::max({1 + a.KATZDATEN(t, 6) * a.KATZDATEN(t, 4),
                                 1 + a.KATZDATEN(t, 7) * a.KATZDATEN(t, 5), a.KATZDATEN(t, 1)});

    for (int g = 1; g <= 2; ++g) {
        const int m = g == 1 ? a.MASSGKATZE1 : a.MASSGKATZE2;
        const float R1 = a.LOKALRADLAST(g, 1), R2 = a.LOKALRADLAST(g, 2), R3 = a.LOKALRADLAST(g, 3),
                    R4 = a.LOKALRADLAST(g, 4);
        const float l = g == 1 ? d.LASTLAENGE1 : d.LASTLAENGE2;
        const float A = profil ? (a.ZUSATZFAKTOR * l + r.HPROFIL(1) - 2 * r.HPROFIL(4)) * d.TS1
                               : a.ZUSATZFAKTOR * l * d.TS1;
        float smin[18]{}, smax[18]{};
        {
            float Q[8];
            for (int k = 1; k <= 6; ++k) Q[k] = 1.1f * LF(g, k, 5) * K9 * BESCHLMAX;
            for (int pk = 1; pk <= N; ++pk)
                smin[pk] = -std::abs(Q[1] * U(1, pk) + Q[6] * U(6, pk) + Q[5] * U(5, pk));
        }
        for (int j = 1; j <= 4; ++j) {
            const float s = j == 1 || j == 3 ? 1.0f : -1.0f;
            auto f = [&](int t) { return j <= 2 ? a.KATZDATEN(t, 1) : HUBFAKTOR(t); };
            float Q[8];
            for (int k = 1; k <= 6; ++k) {
                float sum =
                    (LF(g, k, 5) + LF(g, k, 6)) * 1.1f * K9 * BESCHLMAX * s + 1.1f * LF(g, k, 2);
                for (int t = 1; t <= a.NKATZ; ++t) {
                    const float V = LF(g, k, vAnfang[t - 1] + LFWAHL(g, t));
                    const float H = LF(g, k, hAnfang[t - 1] + LFWAHL(g, t));
                    sum = sum + (K9 * H * BESCHLMAX * s + f(t) * V);
                }
                Q[k] = sum;
            }
            Q[7] = f(m) * R2 + R3 * BESCHLMAX * K9 * s + 1.1f * R1 + R4 * BESCHLMAX * K9 * s;
            for (int pk = 1; pk <= N; ++pk) {
                const float mz = g == 1 ? Q[6] * U(6, pk) : -Q[6] * U(6, pk);
                smax[pk] = std::abs(Q[1] * U(1, pk) + mz + Q[5] * U(5, pk) + Q[7] * U(7, pk));
            }
            auto dd = [&](int pk) { return pk <= N ? smax[pk] - smin[pk] : 0.0f; };
            auto mx = [&](int x, int y) { return std::max(dd(x), dd(y)); };
            auto mxAbs = [&](int x, int y) { return std::max(std::abs(dd(x)), std::abs(dd(y))); };
            for (int i = 1; i <= a.NERMUEDUNG; ++i) {
                const float L = a.ERMUEDUNGSWERTE(i);
                if (L == 0.0f) continue;
                auto pruefe = [&](int slot, float delta) { p.hebe(slot, (delta - L) / L); };
                switch (i) {
                    case 1:
                        pruefe(4, profil && art == Nachweisart::Suche ? std::max(dd(7), 0.0f)
                                                                      : mx(7, 3));
                        break;
                    case 2:
                        pruefe(4, mx(8, 4));
                        break;
                    case 3:
                        // No wheel-load area without a load-spread length (the lower-flange boxes).
                        if (core::untergurtkasten(q) && A == 0.0f) break;
                        pruefe(4, Q[7] / A);
                        break;
                    case 4:
                    case 18:
                        pruefe(4, mx(7, 3));
                        break;
                    case 5:
                        if (mitteOben(q)) pruefe(4, dd(profil ? N - 2 : N));
                        break;
                    case 6:
                    case 9:
                    case 19:
                        pruefe(1, mx(6, 2));
                        break;
                    case 7: {
                        const float W = d.RADLASTANTEIL * Q[7];
                        const float B = std::max(std::abs(dd(5)), std::abs(dd(2))) -
                                        d.FLANSCHBIEGUNG(1) * 0.75f * W;
                        const float Cc = -d.FLANSCHBIEGUNG(2) * 0.75f * W;
                        pruefe(24, statics::zweiachsigevergleichsspannung(B, Cc));
                        break;
                    }
                    case 8:
                        pruefe(1, mx(5, 1));
                        break;
                    case 10:
                    case 11:
                    case 20:
                        pruefe(3, mx(7, 3));
                        pruefe(2, mx(6, 2));
                        break;
                    case 12:
                        // The web stiffeners' welds: none on a two-web box without stiffeners;
                        // web 2's at point 10 where it has one.
                        if (zweisteg && !steifen[1]) break;
                        pruefe(3,
                               (zweisteg ? steifen[2] : core::gleichstegig(q)) ? mx(10, 9) : dd(9));
                        break;
                    case 17:
                        pruefe(4, dd(3));
                        break;
                    case 21:
                        pruefe(4, mxAbs(8, 4));
                        break;
                    case 22:
                        pruefe(1, mxAbs(5, 1));
                        break;
                    default:
                        break;
                }
            }
        }
    }
}

}  // namespace torvel::optimiser::duo
