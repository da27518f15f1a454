#include "duo/compute/rahmen/Schnittkraefte.h"

#include <cmath>

namespace torvel::rahmen {

using core::Krantyp;

bool freigabefaktoren(const Gesamtmatrix& K0, const Lastmatrix& P, const Verschiebungen& u,
                      int führung, Freigabe& f) {
    f = {};
    // Only wheel flanges are released; guide rollers keep their supports.
    f.gilt = führung == 0;
    // Every case but the cantilevers' 66 and 67: the unit lateral cases of all wheels too, so
    // that the skew forces of every wheel meet the same supports.
    f.bis = LASTFÄLLE - 2;
    if (!f.gilt) return true;
    // A reaction is the elastic force less the load placed at the held point itself: a
    // lateral force at a wheel of end carriage 2 is carried over to end carriage 1 as well.
    std::array<double, 68> R49{}, R55{};
    for (int lc = 1; lc <= LASTFÄLLE; ++lc) {
        R49[static_cast<std::size_t>(lc)] = -P(lc, 49);
        R55[static_cast<std::size_t>(lc)] = -P(lc, 55);
    }
    for (int d = 1; d <= MAXFREIHEITSGRADE; ++d)
        for (int lc = 1; lc <= LASTFÄLLE; ++lc) {
            R49[static_cast<std::size_t>(lc)] =
                K0(49, d) * u(lc, d) + R49[static_cast<std::size_t>(lc)];
            R55[static_cast<std::size_t>(lc)] =
                K0(55, d) * u(lc, d) + R55[static_cast<std::size_t>(lc)];
        }
    const double A11 = R49[64], A12 = R49[65], A21 = R55[64], A22 = R55[65];
    const float det = static_cast<float>(A11 * A22 - A12 * A21);
    if (det == 0 || !std::isfinite(det)) return false;
    for (int lc = 1; lc <= f.bis; ++lc) {
        const double r1 = R49[static_cast<std::size_t>(lc)], r2 = R55[static_cast<std::size_t>(lc)];
        f.x[1][static_cast<std::size_t>(lc)] = (-r1 * A22 + r2 * A12) / det;
        f.x[2][static_cast<std::size_t>(lc)] = (-r2 * A11 + r1 * A21) / det;
    }
    return true;
}

namespace {

constexpr int N = 0, QY = 1, QZ = 2, MX = 3, MY = 4, MZ = 5;

struct Endterme {
    double N0, T0, Qy0, Qz0, My0, Mz0;
};

// Girder and cantilever: displacements turned into the principal axes of the section.
Endterme trägerenden(const Schnittdaten& d, const Matrix12& k, int element, double psi, int lc) {
    const int s = 6 * (d.m.anfang(element) - 1), e = 6 * (d.m.ende(element) - 1);
    const double c = std::cos(psi), r = std::sin(psi);
    auto lokal = [&](int o, double(&v)[7]) {
        double w[7];
        for (int i = 1; i <= 6; ++i) w[i] = d.u(lc, o + i);
        v[1] = w[1];
        v[2] = c * w[2] + r * w[3];
        v[3] = c * w[3] - r * w[2];
        v[4] = w[4];
        v[5] = c * w[5] + r * w[6];
        v[6] = c * w[6] - r * w[5];
    };
    double a[7], b[7];
    lokal(s, a);
    lokal(e, b);
    return {k(1, 1) * (a[1] - b[1]),
            k(4, 4) * (a[4] - b[4]),
            k(2, 2) * (a[2] - b[2]) + k(2, 6) * a[6] + k(2, 12) * b[6],
            k(3, 3) * (a[3] - b[3]) + k(3, 5) * a[5] + k(3, 11) * b[5],
            k(5, 3) * (a[3] - b[3]) + k(5, 5) * a[5] + k(5, 11) * b[5],
            k(6, 2) * (a[2] - b[2]) + k(6, 6) * a[6] + k(6, 12) * b[6]};
}

void speichere(float& ziel, double wert) { ziel = static_cast<float>(wert); }

}  // namespace

void trägerschnittkräfte(const Schnittdaten& d, Trägertafel& T) {
    const double L = d.w.feldlänge, kb = d.a.ktrbreite;
    for (int g = 1; g <= 2; ++g) {
        const std::size_t gi = static_cast<std::size_t>(g);
        for (int lc = 1; lc <= LASTFÄLLE; ++lc) {
            const Endterme t = trägerenden(d, d.k.träger[gi], g, d.w.trägerwinkel[gi], lc);
            auto x = [&](int c, int p) -> float& { return T(g, c, lc, p); };
            auto s = [&](int c, int p) -> double { return d.trägerlast(g, c, lc, p); };
            for (int p = 1; p <= 3; ++p) {
                speichere(x(N, p), x(N, p) + s(N, p) - t.N0);
                speichere(x(MX, p), x(MX, p) + s(MX, p) - t.T0);
            }
            speichere(x(QY, 1), x(QY, 1) + s(QY, 1) - t.Qy0);
            speichere(x(QZ, 1), x(QZ, 1) + s(QZ, 1) - t.Qz0);
            speichere(x(MY, 1), x(MY, 1) + s(MY, 1) - t.My0);
            speichere(x(MY, 1), x(MY, 1) + kb * x(QZ, 1) / 2);
            speichere(x(MZ, 1), x(MZ, 1) + s(MZ, 1) - t.Mz0);
            speichere(x(MZ, 1), x(MZ, 1) - kb * x(QY, 1) / 2);
            for (int p = 2; p <= 3; ++p) {
                speichere(x(QY, p), x(QY, p) + s(QY, p) - t.Qy0);
                speichere(x(QZ, p), x(QZ, p) + s(QZ, p) - t.Qz0);
                speichere(x(MY, p), x(MY, p) + s(MY, p) - t.My0);
                speichere(x(MY, p), x(MY, p) - (p == 2 ? L * t.Qz0 / 2 : L * t.Qz0));
                if (p == 3) speichere(x(MY, 3), x(MY, 3) - kb * x(QZ, 3) / 2);
                speichere(x(MZ, p), x(MZ, p) + s(MZ, p) - t.Mz0);
                speichere(x(MZ, p), x(MZ, p) + (p == 2 ? L * t.Qy0 / 2 : L * t.Qy0));
                if (p == 3) speichere(x(MZ, 3), x(MZ, 3) + kb * x(QY, 3) / 2);
            }
        }
        if (d.freigabe.gilt)
            for (int lc = 1; lc <= d.freigabe.bis; ++lc)
                for (int c = 0; c <= 5; ++c)
                    speichere(T(g, c, lc, 3),
                              T(g, c, lc, 3) +
                                  d.freigabe.x[1][static_cast<std::size_t>(lc)] * T(g, c, 64, 3) +
                                  d.freigabe.x[2][static_cast<std::size_t>(lc)] * T(g, c, 65, 3));
        // Point 3 is seen from the other end: every load case alike.
        for (int lc = 1; lc <= LASTFÄLLE; ++lc) {
            T(g, QZ, lc, 3) = -T(g, QZ, lc, 3);
            T(g, MZ, lc, 3) = -T(g, MZ, lc, 3);
        }
    }
}

namespace {

// One end-carriage element in global components; σ -1 for end carriage 1.
struct Kopfende {
    double N, Mx, Qz0, My0, Qy0, Mz0;
    double My(double x) const { return -My0 - x * Qz0; }
    double Mz(double x) const { return -Mz0 + x * Qy0; }
};

Kopfende kopfende(const Schnittdaten& d, const Matrix12& k, int element, double sigma, int lc) {
    const int s = 6 * (d.m.anfang(element) - 1), e = 6 * (d.m.ende(element) - 1);
    double a[7], b[7];
    for (int i = 1; i <= 6; ++i) {
        a[i] = d.u(lc, s + i);
        b[i] = d.u(lc, e + i);
    }
    Kopfende r;
    r.N = sigma * k(1, 1) * (a[2] - b[2]);
    r.Mx = sigma * k(4, 4) * (a[5] - b[5]);
    r.Qz0 = k(3, 3) * (a[3] - b[3]) + sigma * (k(3, 5) * a[4] + k(3, 11) * b[4]);
    r.My0 = k(5, 3) * (a[3] - b[3]) + sigma * (k(5, 5) * a[4] + k(5, 11) * b[4]);
    r.Qy0 = sigma * (k(2, 2) * (a[1] - b[1]) + sigma * (k(2, 6) * a[6] + k(2, 12) * b[6]));
    r.Mz0 = sigma * (k(6, 2) * (a[1] - b[1]) + sigma * (k(6, 6) * a[6] + k(6, 12) * b[6]));
    return r;
}

}  // namespace

void kopfträgerschnittkräfte(const Schnittdaten& d, Kopfträgertafel& G) {
    const auto& kl = d.a.kopfträgerlängen;
    const bool acht = d.a.krantyp == Krantyp::zweiträgerAchtrad;
    const double u = d.a.trägerabstand;
    for (int e = 1; e <= 2; ++e) {
        const double sigma = e == 1 ? -1 : 1;
        const std::size_t ei = static_cast<std::size_t>(e);
        // Load case 1 takes the end-carriage weights at the points of this element.
        auto eigengewicht = [&](int lc, int p) {
            if (lc != 1) return;
            speichere(G(e, QZ, 1, p), G(e, QZ, 1, p) + d.kopfträgerlast(e, QZ, 1, p));
            speichere(G(e, MY, 1, p), G(e, MY, 1, p) + d.kopfträgerlast(e, MY, 1, p));
        };
        for (int q = 1; q <= 3; ++q) {
            if (q == 2 && acht) continue;
            const int m = 3 * e + q - 1;
            int p = q;
            if (e == 1 && q == 3) p = 5;
            if (e == 2 && q == 1) p = 5;
            if (e == 2 && q == 3) p = 1;
            for (int lc = 1; lc <= LASTFÄLLE; ++lc) {
                const Kopfende r =
                    kopfende(d, d.k.kopfträger[ei][static_cast<std::size_t>(q)], m, sigma, lc);
                const std::vector<int> punkte =
                    q == 2 ? std::vector<int>{2, 3, 4} : std::vector<int>{p};
                for (int n : punkte) {
                    speichere(G(e, N, lc, n), r.N);
                    speichere(G(e, MX, lc, n), r.Mx);
                    speichere(G(e, QZ, lc, n), -r.Qz0);
                    speichere(G(e, QY, lc, n), -r.Qy0);
                }
                auto momente = [&](int n, double x) {
                    speichere(G(e, MY, lc, n), r.My(x));
                    speichere(G(e, MZ, lc, n), r.Mz(x));
                };
                if (q == 1) momente(p, e == 1 ? kl[1] : kl[2]);
                if (q == 3) momente(p, 0);
                if (q == 2) {
                    momente(e == 1 ? 2 : 4, 0);
                    momente(3, u / 2);
                    momente(e == 1 ? 4 : 2, u);
                    for (int n : {2, 4, 3}) eigengewicht(lc, n);
                } else {
                    eigengewicht(lc, p);
                }
            }
        }
        if (!acht) continue;
        // The eight-wheel crane: points 2 to 4 from the elements at the joints and the
        // coupling beam, each with its own matrix.
        const int elemente[3] = {18 - e, 3 * e + 1, 27 - 7 * e};
        const int positionen[2][3] = {{4, 2, 5}, {5, 2, 4}};
        for (int i = 0; i < 3; ++i) {
            const int p = i + 2, m = elemente[i];
            const Matrix12& k = d.k.kopfträger[ei][static_cast<std::size_t>(positionen[e - 1][i])];
            double x = 0;
            if (e == 1 && p == 4) x = kl[4];
            if (e == 2 && p == 2) x = kl[3];
            for (int lc = 1; lc <= LASTFÄLLE; ++lc) {
                const Kopfende r = kopfende(d, k, m, sigma, lc);
                speichere(G(e, N, lc, p), r.N);
                speichere(G(e, MX, lc, p), r.Mx);
                speichere(G(e, QZ, lc, p), -r.Qz0);
                speichere(G(e, MY, lc, p), r.My(x));
                speichere(G(e, QY, lc, p), -r.Qy0);
                speichere(G(e, MZ, lc, p), r.Mz(x));
                eigengewicht(lc, p);
            }
        }
    }
    if (d.freigabe.gilt)
        for (int lc = 1; lc <= d.freigabe.bis; ++lc)
            for (int n = 0; n <= 5; ++n)
                for (int p = 1; p <= 5; ++p)
                    speichere(G(1, n, lc, p),
                              G(1, n, lc, p) +
                                  d.freigabe.x[1][static_cast<std::size_t>(lc)] * G(1, n, 64, p) +
                                  d.freigabe.x[2][static_cast<std::size_t>(lc)] * G(1, n, 65, p));
}

void kragarmschnittkräfte(const Schnittdaten& d, Kragarmtafel& X) {
    if (!core::hängekran(d.a.krantyp)) return;
    for (int c = 1; c <= 2; ++c)
        for (int g = 1; g <= 2; ++g) {
            const std::size_t gi = static_cast<std::size_t>(g), ci = static_cast<std::size_t>(c);
            const int m = 2 * g + c + 10;
            const double Lc = c == 1 ? d.a.kraglänge1 : d.a.kraglänge2;
            for (int lc = 1; lc <= LASTFÄLLE; ++lc) {
                const Endterme t = trägerenden(d, d.k.kragarm[gi][ci], m, d.w.trägerwinkel[gi], lc);
                auto x = [&](int n, int p) -> float& { return X(g, c, n, lc, p); };
                // The element-load value, then the end term: two stores.
                auto zwei = [&](int n, int p, double ende) {
                    speichere(x(n, p), x(n, p) + d.kragarmlast(g, c, n, lc, p));
                    speichere(x(n, p), x(n, p) - ende);
                };
                for (int p = 1; p <= 2; ++p) {
                    zwei(N, p, t.N0);
                    zwei(MX, p, t.T0);
                }
                zwei(QY, 1, t.Qy0);
                zwei(QZ, 1, t.Qz0);
                zwei(MY, 1, t.My0);
                zwei(MZ, 1, t.Mz0);
                zwei(QY, 2, t.Qy0);
                zwei(QZ, 2, t.Qz0);
                zwei(MY, 2, t.My0);
                speichere(x(MY, 2), x(MY, 2) - Lc * t.Qz0);
                zwei(MZ, 2, t.Mz0);
                speichere(x(MZ, 2), x(MZ, 2) + Lc * t.Qy0);
            }
        }
    if (d.freigabe.gilt)
        for (int g = 1; g <= 2; ++g)
            for (int lc = 1; lc <= d.freigabe.bis; ++lc)
                for (int n = 0; n <= 5; ++n)
                    speichere(
                        X(g, 2, n, lc, 1),
                        X(g, 2, n, lc, 1) +
                            d.freigabe.x[1][static_cast<std::size_t>(lc)] * X(g, 2, n, 64, 1) +
                            d.freigabe.x[2][static_cast<std::size_t>(lc)] * X(g, 2, n, 65, 1));
}

}  // namespace torvel::rahmen
