#include "optimiser/solo/SoloLastfaelle.h"

#include <cmath>

#include "core/Krantyp.h"
#include "optimiser/common/Funktional.h"
#include "statics/Pufferstoss.h"

namespace torvel::optimiser::solo {

namespace {

constexpr float G = ERDBESCHLEUNIGUNG;
constexpr float EMODUL = 206100.0f;
constexpr float ZWEIPI = 6.28319f;

// Torsion terms and wind, common to the span's and the cantilevers' tables.
void torsionUndWind(const Auftragswertesatz& a, float steghoehe, float TO, float TU, float ZS,
                    Schnitttabelle& U) {
    const int n = a.katzenzahl;
    U(3, n + 2) += U(7, n + 2) * ZS + (steghoehe - ZS) * U(6, n + 2);
    for (int k = 1; k <= n; ++k) U(3, n + 2 + k) = (ZS - TU) * U(7, n + 2 + k);
    if (a.imfreien == 1) {
        const float h = steghoehe + TU + TO;
        U(1, 9) += h * U(2, 9);
        U(2, 9) = 0;
        U(5, 9) += h * U(4, 9);
        U(4, 9) = 0;
        U(3, 9) += U(7, 9) * ZS;
    }
}

// Factors of one load case on the columns of the basic table.
struct Faktoren {
    float staendig = 0, kragarm = 0, kranmasse = 0, kragarmmasse = 0, wind = 0;
    float hublast[MAXKATZEN] = {0, 0, 0}, hubmasse[MAXKATZEN] = {0, 0, 0};
    float V = 0, Cd = 0;  // wheel loads: vertical part, couple times wheel-line distance
    bool paar = true;     // false: both wheel loads equal V
};

Faktoren lastfallfaktoren(const Auftragswertesatz& a, int lastfall, const Beschleunigungswerte& b,
                          float puffer, float s) {
    const int n = a.katzenzahl, m = a.radkatze;
    const float a1 = b.auftragsbeschleunigung1, f5 = a.fi5kran, pk = a.pklassenfaktor;
    const float w = a.imfreien != 0 ? 1.0f : 0.0f;
    const float g = a.starrefuehrung == 1.0f ? 1.0f : 0.0f;
    const float rll = a.radlastlast, rlk = a.radlastkatze, ml = a.momentlast, mk = a.momentkatze;
    Faktoren f;
    auto traegheit = [&](float t) {
        f.kranmasse = t;
        for (int k = 0; k < n; ++k) f.hubmasse[k] = t;
    };
    switch (lastfall) {
        case 2:
            f.staendig = 1.22f;
            f.kragarm = 1.1f * 0.95f;
            for (int k = 1; k <= n; ++k) f.hublast[k - 1] = 1 + pk * a.lastzuschlag1(k) * 1.34f;
            traegheit(f5 * pk * 1.34f * b.maxbeschleunigung * s);
            f.kragarmmasse = f5 * pk * 1.34f * a1 * s;
            f.V = 1.34f * a.radlastzuschlag1 * rll + 1.22f * rlk;
            f.Cd = 1.34f * f5 * b.maxbeschleunigung * (ml + 1.22f * mk);
            break;
        case 3:
            f.staendig = 1.1f * 1.16f;
            f.kragarm = 1.1f * 0.97f;
            for (int k = 1; k <= n; ++k) f.hublast[k - 1] = 1.22f * a.fi2(k);
            traegheit(f5 * pk * 1.22f * b.beschleunigung1 * s);
            f.kragarmmasse = f5 * pk * 1.22f * a1 * s;
            f.wind = -1.22f * s;
            f.V = 1.22f * a.fi2(m) * rll + 1.1f * 1.16f * rlk;
            f.Cd = 1.22f * f5 * b.beschleunigung1 * (ml + 1.16f * mk) + a.windmomentrad;
            break;
        case 4:
            f.staendig = 1.16f;
            f.kragarm = 1.1f * 0.97f;
            for (int k = 1; k <= n; ++k) f.hublast[k - 1] = 1 + pk * a.lastzuschlag1(k) * 1.22f;
            traegheit(f5 * pk * 1.22f * b.windbeschleunigung * s);
            f.kragarmmasse = f5 * pk * 1.22f * a1 * s;
            f.wind = -1.22f * s;
            f.V = 1.22f * a.radlastzuschlag1 * rll + 1.16f * rlk;
            f.Cd = 1.22f * f5 * b.windbeschleunigung * (ml + 1.16f * mk) + a.windmomentrad;
            break;
        case 5:
            f.staendig = f.kragarm = 1.1f * 1.1f;
            for (int k = 1; k <= n; ++k) f.hublast[k - 1] = 1.1f * a.fi2c(k);
            f.V = 1.1f * a.radfi2c * rll + 1.1f * 1.1f * rlk;
            f.paar = false;
            break;
        case 6:
            f.staendig = f.kragarm = 1.1f * 1.1f;
            for (int k = 1; k <= n; ++k) f.hublast[k - 1] = 1.1f * a.pruefstatisch;
            f.wind = -w * 0.16f * 1.16f * s;
            f.V = 1.1f * a.pruefstatisch * rll + 1.1f * 1.1f * rlk;
            f.Cd = w * 0.16f * a.windmomentrad;
            break;
        case 7: {
            f.staendig = f.kragarm = 1.1f * 1.1f;
            for (int k = 1; k <= n; ++k)
                f.hublast[k - 1] = 1.1f * a.pruefdynamisch * (1 + a.fi2(k)) * 0.5f;
            const float t = f5 * 1.1f * b.massenbeschleunigung * s;
            f.kranmasse = t;
            for (int k = 0; k < n; ++k) f.hubmasse[k] = t * a.pruefdynamisch;
            f.kragarmmasse = t;
            f.wind = -w * 0.16f * 1.16f * s;
            f.V = 1.1f * a.pruefdynamisch * (1 + a.fi2(m)) * 0.5f * rll + 1.1f * 1.1f * rlk;
            f.Cd = 1.1f * f5 * b.massenbeschleunigung * (ml + 1.1f * mk) + a.windmomentrad;
            break;
        }
        case 8: {
            f.staendig = f.kragarm = 1.1f;
            for (int k = 0; k < n; ++k) f.hublast[k] = 1.1f;
            const float t = a.fi7 * 1.1f * puffer * s;
            f.kranmasse = t;
            for (int k = 0; k < n; ++k) f.hubmasse[k] = g * t;
            f.kragarmmasse = t;
            f.V = 1.1f * rll + 1.1f * rlk;
            // The buffer tips the trolley with its load hanging or guided, as the report's
            // buffer combination takes the wheel forces.
            f.Cd = 1.1f * a.fi7 * puffer * (1.1f * mk + ml);
            break;
        }
        case 9:
            f.staendig = f.kragarm = 1.1f;
            for (int k = 1; k <= n; ++k) f.hublast[k - 1] = 1 + 1.1f * a.lastzuschlag2(k);
            traegheit(f5 * 1.1f * b.beschleunigung3 * s);
            f.kragarmmasse = f5 * 1.1f * b.beschleunigung3 * s;
            f.V = 1.1f * (1 + a.lastzuschlag2(m)) * rll + 1.1f * rlk;
            f.Cd = 1.1f * f5 * b.beschleunigung3 * (ml + 1.1f * 1.1f * mk);
            break;
        case 10:
            f.staendig = f.kragarm = 1.1f;
            for (int k = 0; k < n; ++k) f.hublast[k] = 1.1f * a.fil;
            f.V = 1.1f * a.fil * rll + 1.1f * rlk;
            f.paar = false;
            break;
        default:  // case 1
            f.staendig = 1.1f * 1.22f;
            f.kragarm = 1.1f * 0.95f;
            for (int k = 1; k <= n; ++k) f.hublast[k - 1] = 1.34f * a.fi2(k);
            traegheit(f5 * pk * 1.34f * a1 * s);
            f.kragarmmasse = f5 * pk * 1.34f * a1 * s;
            f.V = 1.34f * a.fi2(m) * rll + 1.1f * 1.22f * rlk;
            f.Cd = 1.34f * f5 * a1 * (ml + 1.1f * 1.22f * mk);
            break;
    }
    return f;
}

}  // namespace

void SGROHNEFAK(const Auftragswertesatz& a, float tanstegwinkel, float flaeche,
                float eigengewichtsfaktor, float schottgewichtsfaktor, float steghoehe, float AS,
                float TO, float TU, float ZS, Traegergewicht& gw, Schnitttabelle& U) {
    const int n = a.katzenzahl;
    const float L = a.spannweite;
    const float Lges = a.kragarm1 + L + a.kragarm2;
    gw.traegergewicht =
        flaeche * eigengewichtsfaktor +
        (steghoehe * AS + steghoehe * steghoehe * tanstegwinkel) * schottgewichtsfaktor;
    gw.traegermasse = gw.traegergewicht / G * 1000.0f;
    gw.feldgewicht = L * gw.traegergewicht / Lges;
    const float W1 = a.kragarm1 * gw.traegergewicht / Lges;
    const float W2 = a.kragarm2 * gw.traegergewicht / Lges;

    const Schnitttabelle& A = a.auftragsschnittgroessen;
    for (int i = 1; i <= 7; ++i) {
        for (int c = 1; c <= 9; ++c) U(i, c) = A(i, c);
        U(i, 10) = U(i, 11) = 0;
    }
    U(2, 1) += (1 - 2 * a.querkraftort / L) * gw.feldgewicht * 0.5f;
    U(4, 1) -= L * gw.feldgewicht * 0.125f;
    if (core::hängekran(a.krantyp)) {
        U(4, 10) = (a.kragarm2 * W2 + a.kragarm1 * W1) / 4;
        U(4, 10) += A(4, 10);
        U(2, 10) = ((a.kragarm1 * W1 - a.kragarm2 * W2) / L) / 2;
        U(1, 11) = -U(2, 10) / G;
        U(2, 10) += A(2, 10);
        U(3, 11) = A(3, 10) / G;
        U(5, 11) = -U(4, 10) / G;
    }
    U(1, n + 2) = -U(2, 1) / G;
    U(5, n + 2) += L * gw.feldgewicht * 0.125f / G;
    torsionUndWind(a, steghoehe, TO, TU, ZS, U);
}

void SGROHNEFAKKA(const Auftragswertesatz& a, int nummer, float laenge, float traegergewicht,
                  float steghoehe, float TO, float TU, float ZS, Schnitttabelle& U) {
    const int n = a.katzenzahl;
    const Schnitttabelle& K = a.kragarmschnittgroessen[nummer == 2 ? 1 : 0];
    for (int r = 1; r <= 7; ++r) {
        for (int c = 1; c <= 9; ++c) U(r, c) = K(r, c);
        U(r, 10) = U(r, 11) = 0;
    }
    const float s = nummer == 2 ? -1.0f : 1.0f;
    const float w = traegergewicht * laenge / (a.kragarm1 + a.spannweite + a.kragarm2);
    U(2, 1) += s * w;
    U(4, 1) += w * laenge / 2;
    U(1, n + 2) = U(2, 1) / G;
    U(5, n + 2) = -U(4, 1) / G;
    torsionUndWind(a, steghoehe, TO, TU, ZS, U);
}

void SGRLF(const Auftragswertesatz& a, int lastfall, const Schnitttabelle& U, Schnittgroessen& S,
           const Beschleunigungswerte& b, float pufferverzoegerung, float BU, float& radlast1,
           float& radlast2, bool kragarmspalten) {
    const int n = a.katzenzahl;
    const float s = U(3, 1) >= 0 ? 1.0f : -1.0f;
    const Faktoren f = lastfallfaktoren(a, lastfall, b, pufferverzoegerung, s);
    for (int i = 1; i <= 5; ++i) {
        float r = f.staendig * U(i, 1);
        for (int k = 1; k <= n; ++k) r += f.hublast[k - 1] * U(i, k + 1);
        r += f.kranmasse * U(i, n + 2);
        for (int k = 1; k <= n; ++k) r += f.hubmasse[k - 1] * U(i, n + 2 + k);
        r += f.wind * U(i, 9);
        if (kragarmspalten) r += f.kragarm * U(i, 10) + f.kragarmmasse * U(i, 11);
        S(i) = a.gamman * r;
    }
    const float C = f.paar ? f.Cd / (BU - 2 * a.radrandabstand) : 0.0f;
    radlast1 = f.V + C;
    radlast2 = f.V - C;
}

Funktionalwerte FUNKTIONAL(const Auftragswertesatz& a, float traegergewicht, float IY, float IZ) {
    const float L = a.spannweite, L3 = a.spannweite3;
    const float EI = EMODUL * IY, K = 48 * EI;
    float Wq = traegergewicht;
    if (core::hängekran(a.krantyp)) Wq = traegergewicht * L / (a.kragarm1 + L + a.kragarm2);
    const float fq = (L3 * Wq * 13.0209f + a.biegezusatzlast) / EI;
    const float fa = a.biegeeinzellast / EI;
    Funktionalwerte f;
    f.durchbiegunglast = a.biegelast / EI;
    f.durchbiegung = fq + f.durchbiegunglast + fa;
    const float ma = K * fa / (L3 * G);
    const float mb = K * f.durchbiegunglast / (L3 * G);
    const float mq = fq * 384 * EI / (G * 5 * L3);
    float mk = 0;
    if (core::hängekran(a.krantyp)) {
        const float q = Wq / L * 1000;
        f.durchbiegung += a.biegekragarm / EI;
        f.durchbiegung -=
            (a.kragarm2 * a.kragarm2 + a.kragarm1 * a.kragarm1) * q / (EI * 32) * L * L;
        mk = a.massekragarmfaktor * q + a.massekragarm;
    }
    f.eigenfrequenzv = std::sqrt(K * 1000 / ((0.4857f * mq + ma + mk + mb) * L3)) / ZWEIPI;
    const float g = a.starrefuehrung == 1.0f ? 1.0f : 0.0f;
    f.eigenfrequenzh =
        std::sqrt(100 * EMODUL * IZ /
                  ((0.45f * (a.massezusatzlast + mq) + a.masseeinzellast + g * a.masselast) * L3) *
                  1000) /
        ZWEIPI;
    return f;
}

void ACCWERTE(const Auftragswertesatz& a, float traegermasse, float gesamthoehe,
              Beschleunigungswerte& b) {
    const float m = a.lastmasse + traegermasse + a.kranmasse;
    const float a1 =
        a.auftragsbeschleunigung1 == 0 ? a.antriebskraft1 * 1000 / m : a.auftragsbeschleunigung1;
    const float a2 =
        a.auftragsbeschleunigung2 == 0 ? a.antriebskraft2 * 1000 / m : a.auftragsbeschleunigung2;
    b.maxbeschleunigung = a2 > a1 ? a2 : a1;
    b.beschleunigung1 = a1;
    b.auftragsbeschleunigung1 = a1;
    b.massenbeschleunigung =
        m * b.maxbeschleunigung / (a.kranmasse + traegermasse + a.pruefdynamisch * a.lastmasse);
    b.beschleunigung3 = a.antriebskraft3 * 1000 / m;
    b.windbeschleunigung = 0;
    if (a.imfreien == 1) {
        const float w = a.windkrafthoehe * gesamthoehe + a.windkraftkran;
        if (a.antriebskraft1 != 0) b.beschleunigung1 = (a.antriebskraft1 - w) * 1000 / m;
        const float zweiter = a.antriebskraft2 != 0 ? (a.antriebskraft2 - w) * 1000 / m : 0.0f;
        if (b.beschleunigung1 > a1) b.beschleunigung1 = a1;
        float bw = b.beschleunigung1 > zweiter ? b.beschleunigung1 : zweiter;
        if (bw > b.maxbeschleunigung) bw = b.maxbeschleunigung;
        b.windbeschleunigung = bw;
    }
}

void PUFFER(const Auftragswertesatz& a, float traegermasse, Puffer& p) {
    const float xi = a.pufferkennwert, c = a.pufferkonstante;
    const float m = a.kranmasse + traegermasse - a.pufferabzugsmasse;
    p.pufferverzoegerung =
        statics::kranpufferstoß(m, a.lastmasse, a.starrefuehrung == 1.0f, a.stossenergie, xi, c)
            .verzögerung;
    if (core::hängekran(a.krantyp)) {
        const float e = a.massenexzentrizitaet;
        const float m1 = a.seitenmasse + (m - a.seitenmasse) * (1 + e) / 2;
        const float m2 = a.seitenmasse + (m - a.seitenmasse) * (1 - e) / 2;
        p.pufferverzoegerung1 = 1000 * pufferkraft(a.stossenergie * m1, xi, c) / m1;
        p.pufferverzoegerung2 = 1000 * pufferkraft(a.stossenergie * m2, xi, c) / m2;
    }
}

}  // namespace torvel::optimiser::solo
