#include "project/compute/Katzradspektrum.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/Gewichtskraft.h"
#include "project/files/KranradSmc.h"

namespace torvel::project {

namespace {

constexpr double zehndrittel = 10.0 / 3.0;
constexpr float untergrenze = 0.008f;

// CInt/CLng: to the nearest integer, a half to the even one; none out of range.
bool ganzzahl(float v, int32_t& ergebnis) {
    if (!std::isfinite(v) || std::fabs(v) > 2147483000.0f) return false;
    ergebnis = static_cast<int32_t>(std::nearbyint(v));
    return true;
}

// A sum that takes n·F^(10/3); a negative load cannot be raised and a sum that would leave
// single precision keeps its value.
void addiere(float& summe, double faktor, float F) {
    if (F < 0) return;
    const double neu =
        static_cast<double>(summe) + faktor * std::pow(static_cast<double>(F), zehndrittel);
    if (std::isfinite(neu) && std::fabs(neu) <= FLT_MAX) summe = static_cast<float>(neu);
}

float teile(float a, float b) { return b != 0 ? a / b : 0; }

// Cube root of the share-weighted mean of L³ over the levels that pass.
template <class Auswahl>
float würfelmittel(const std::vector<std::pair<float, float>>& kollektiv, Auswahl gehört) {
    float anteil = 0;
    for (const auto& [L, f] : kollektiv)
        if (gehört(L)) anteil += f;
    const float F = anteil > 0 ? 100 / anteil : 0;
    float summe = 0;
    for (const auto& [L, f] : kollektiv)
        if (gehört(L))
            summe = static_cast<float>(summe + std::pow(static_cast<double>(L), 3) * f / 100 * F);
    return summe > 0 ? static_cast<float>(std::cbrt(static_cast<double>(summe))) : 0;
}

// The levels above the larger part's payload Qa up to the group's summed payload Q, shared
// among the group by its payloads.
void gruppenlast(const std::array<float, 3>& lastwert, const Kollektivstufen& kollektiv,
                 std::initializer_list<int> gruppe, float Qa, int k, Äquivalenttabelle& äq) {
    float summe = 0;
    for (int t : gruppe) summe += lastwert[t];
    const float Q = summe / 100;
    const float S = würfelmittel(kollektiv, [Q, Qa](float L) { return Q >= L && L >= Qa; });
    for (int t : gruppe) äq[t][k] = S * teile(lastwert[t], summe);
}

double kQwurzel(float kQ) { return std::cbrt(std::max(0.0, static_cast<double>(kQ))); }

// A lone trolley that lifts the capacity (within 1 %), or one without a collective, takes the
// kQ value of its payload P = lastwert / 100.
bool auskQ(int anzahlkatzen, float lastwert0, float tragfähigkeit,
           const Kollektivstufen& kollektiv) {
    if (anzahlkatzen != 1) return false;
    const float abstand = std::fabs(static_cast<float>(lastwert0 / 100) - tragfähigkeit);
    return abstand <= static_cast<float>(0.01f * tragfähigkeit) || kollektiv.empty();
}

}  // namespace

Äquivalenttabelle katzlastäquivalent(int anzahlkatzen, const std::array<float, 3>& lastwert,
                                     float kQ, float tragfähigkeit,
                                     const Kollektivstufen& kollektiv) {
    Äquivalenttabelle äq{};
    const auto P = [&lastwert](int t) { return static_cast<float>(lastwert[t] / 100); };
    if (anzahlkatzen == 1) {
        äq[0][0] = static_cast<float>(kQwurzel(kQ) * P(0));
        if (auskQ(anzahlkatzen, lastwert[0], tragfähigkeit, kollektiv)) return äq;
    }
    for (int t = 0; t < anzahlkatzen && t < 3; ++t) {
        const float Pt = P(t);
        äq[t][0] = würfelmittel(kollektiv, [Pt](float L) { return Pt >= L; });
    }
    if (anzahlkatzen > 1) gruppenlast(lastwert, kollektiv, {0, 1}, std::max(P(0), P(1)), 1, äq);
    if (anzahlkatzen == 3) {
        gruppenlast(lastwert, kollektiv, {1, 2}, std::max(P(1), P(2)), 2, äq);
        const float Qa = std::max(lastwert[0] + lastwert[1], lastwert[1] + lastwert[2]) / 100;
        gruppenlast(lastwert, kollektiv, {0, 1, 2}, Qa, 3, äq);
    }
    return äq;
}

std::array<float, 6> arbeitsspielsumme(int anzahlkatzen, const Fahrtlisten& fahrten) {
    std::array<float, 6> summe{};
    const auto besteht = [anzahlkatzen](int g) {
        if (anzahlkatzen == 1) return g == 1;
        if (anzahlkatzen == 2) return g != 3 && g != 5;
        return true;
    };
    for (int g = 1; g <= 6; ++g)
        if (besteht(g))
            for (const Fahrtwerte& q : fahrten[g - 1]) summe[g - 1] += q[3];
    if (anzahlkatzen == 2) {
        const float T = summe[0] + summe[1] + summe[3];
        summe[0] = summe[1] = T;
    } else if (anzahlkatzen == 3) {
        float T = 0;
        for (float s : summe) T += s;
        summe[0] = summe[1] = summe[2] = T;
    }
    return summe;
}

Äquivalenttabelle katzradlastäquivalent(int anzahlkatzen, const std::array<float, 3>& lastwert,
                                        float kQ, float tragfähigkeit,
                                        const Kollektivstufen& kollektiv) {
    Äquivalenttabelle äq = katzlastäquivalent(anzahlkatzen, lastwert, kQ, tragfähigkeit, kollektiv);
    if (auskQ(anzahlkatzen, lastwert[0], tragfähigkeit, kollektiv))
        äq[0][0] = static_cast<float>(kQwurzel(kQ) * core::kNAusKg(lastwert[0]));
    return äq;
}

Radanteile katzradanteile(float katzlam, float lastwert, const Radlastteile& r, float Qe) {
    Radanteile a{};
    const float gesamt = lastwert + katzlam;
    // The share of the full hoisted weight that the equivalent payload and the load-handling
    // device make, both in kN.
    const float h = teile(core::kNAusKg(katzlam) + Qe, core::kNAusKg(gesamt));
    const float lam = teile(katzlam, gesamt);
    for (int w = 1; w <= 4; ++w) {
        const auto& p = r.teile[w];
        a[w][1] = p[1];
        a[w][2] = h * p[2] * 0.95f;
        a[w][3] = p[3];
        a[w][4] = h * p[4] * 0.95f;
        a[w][5] = p[2] * lam;
        a[w][6] = p[4] * lam;
    }
    return a;
}

namespace {

enum class Last { beladen, leerrad, leerschiene };

float radlast(const Radanteile& a, int w, Last last, float acc, int zone) {
    const float z = static_cast<float>(zone);
    switch (last) {
        case Last::beladen:
            return a[w][1] + a[w][2] + acc * a[w][3] * z + acc * a[w][4] * z;
        case Last::leerrad:
            return a[w][1] + a[w][5] + acc * a[w][3] * z + acc * a[w][6] * z;
        case Last::leerschiene:
            break;
    }
    return a[w][1] + a[w][5] + acc * a[w][6] * z;
}

// One contact per wheel revolution of a travel of length s.
void radfahrt(const Passdaten& p, float s, float n, Last last, int richtung, Katzradsummen& sum) {
    if (!(p.radumfang > 0)) return;
    int32_t N = 0;
    if (!ganzzahl(s / p.radumfang, N)) return;
    const Fahrkennwerte& f = p.fahrt;
    for (int32_t i = 0; i <= N; ++i) {
        const float zeit = rechnekatzfahrt(s, p.radumfang, f.accka, f.vT, f.saT, f.taT, i);
        const int zone = richtung * bestimmefahrzone(zeit, f.taK, f.tcK);
        for (int w = 1; w <= 4; ++w)
            addiere(sum.rad[w], n, radlast(*p.anteile, w, last, p.acc, zone));
    }
}

// One contact per rail point an axle passes, from the point of `von` in the travel's
// direction (vorwärts: to larger points).
void schienenfahrt(const Passdaten& p, float von, float s, bool vorwärts, float n, Last last,
                   int richtung, Katzradsummen& sum) {
    const float schritt = p.schienenschritt;
    if (!(schritt > 0)) return;
    int32_t p1 = 0, p2 = 0, m = 0;
    if (!ganzzahl(von / schritt + static_cast<float>(p.versatz.first), p1) ||
        !ganzzahl(von / schritt + static_cast<float>(p.versatz.second), p2) ||
        !ganzzahl(s / schritt, m))
        return;
    if (vorwärts) {
        if (p1 < 0) p1 = 0;
        if (m + p2 > 100) m = 100 - p2;
    } else {
        if (p.rückkappen && p2 > 100) p2 = 100;
        if (p1 - m < 0) m = p1;
    }
    const int32_t d = vorwärts ? 1 : -1;
    const double faktor = static_cast<double>(p.radfaktor) * n;
    const Fahrkennwerte& f = p.fahrt;
    const auto setze = [&](std::array<float, 101>& schiene, int32_t punkt, int w, int zone) {
        if (punkt < 0 || punkt > 100) return;
        addiere(schiene[static_cast<std::size_t>(punkt)], faktor,
                radlast(*p.anteile, w, last, p.acc, zone));
    };
    for (int32_t i = 0; i <= m; ++i) {
        const float zeit = rechnekatzfahrt(s, schritt, f.accka, f.vT, f.saT, f.taT, i);
        const int zone = richtung * bestimmefahrzone(zeit, f.taK, f.tcK);
        setze(sum.schiene1, p1 + d * i, 1, zone);
        setze(sum.schiene2, p1 + d * i, 3, zone);
        setze(sum.schiene1, p2 + d * i, 2, zone);
        setze(sum.schiene2, p2 + d * i, 4, zone);
    }
}

}  // namespace

void arbeitsspiel(const Passdaten& p, const Fahrtwerte& q, float n, Katzradsummen& s) {
    // Loaded from the start to the end point; the empty return with the crane travelling
    // the other way.
    const float beladen = std::fabs(q[0] - q[1]);
    radfahrt(p, beladen, n, Last::beladen, 1, s);
    schienenfahrt(p, q[0], beladen, q[1] >= q[0], n, Last::beladen, 1, s);
    const float leer = std::fabs(q[1] - q[2]);
    radfahrt(p, leer, n, Last::leerrad, -1, s);
    const Last leerlast = p.leerschiene == Leerschiene::wieRad ? Last::leerrad : Last::leerschiene;
    schienenfahrt(p, q[1], leer, q[2] > q[1], n, leerlast, -1, s);
}

namespace {

// r·ν of a normalised sum, rounded to single precision.
float anteil(float summe, float bezug, float arbeitsspiele, double nu) {
    if (bezug > 0) {
        const double normiert = summe / std::pow(static_cast<double>(bezug), zehndrittel);
        if (std::isfinite(normiert) && std::fabs(normiert) <= FLT_MAX)
            summe = static_cast<float>(normiert);
    }
    const float r = arbeitsspiele * summe * 1000;
    const double wert = static_cast<double>(r) * nu;
    return std::isfinite(wert) && std::fabs(wert) <= FLT_MAX ? static_cast<float>(wert) : 0;
}

}  // namespace

float katzradsc(const std::array<float, 5>& rad, float maxkatzradlast, float arbeitsspiele,
                float ADKrRad3) {
    // A stored count of 0 or less would divide by it: the page's default 1 counts.
    const double nu = 1.0 / 6400000 / (ADKrRad3 > 0 ? ADKrRad3 : 1.0f);
    float sc = 0;
    if (maxkatzradlast > 0)
        for (int w = 1; w <= 4; ++w)
            sc = std::max(sc, anteil(rad[w], maxkatzradlast, arbeitsspiele, nu));
    return untergrenze > sc ? untergrenze : sc;
}

float katzschienensc(const Katzradsummen& s, float maxkatzradlastalle, float arbeitsspiele) {
    const double nu = 1.0 / 6400000;
    float sc = 0;
    if (!(maxkatzradlastalle > 0)) return 0;
    for (std::size_t i = 0; i <= 100; ++i) {
        sc = std::max(sc, anteil(s.schiene1[i], maxkatzradlastalle, arbeitsspiele, nu));
        sc = std::max(sc, anteil(s.schiene2[i], maxkatzradlastalle, arbeitsspiele, nu));
    }
    return sc;
}

std::string katzsctext(float sc) {
    if (sc == untergrenze) return "0.008";
    return smctext(sc);
}

Katzradhalt katzradvoraussetzung(const std::vector<bool>& fertig,
                                 const std::filesystem::path& pathakt, const Fahrtlisten& fahrten) {
    const auto gesetzt = [&fertig](std::size_t i) { return i < fertig.size() && fertig[i]; };
    std::error_code fehler;
    if (!gesetzt(5) || !std::filesystem::is_regular_file(pathakt / "Katzrad", fehler))
        return Katzradhalt::still;
    if (!gesetzt(0) || !gesetzt(1) || !gesetzt(2)) return Katzradhalt::meldung21;
    if (std::all_of(fahrten.begin(), fahrten.end(), [](const auto& f) { return f.empty(); }))
        return Katzradhalt::still;
    return Katzradhalt::keiner;
}

}  // namespace torvel::project
