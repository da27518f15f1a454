// Scaled two-cell box-girder drawing of the double-girder program: girder 1 with the second
// cell on the right, girder 2 mirrored.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/Zeichenelemente.h"
#include "sectioncalc/Kastenquerschnitt.h"
#include "sectioncalc/Tabellen.h"
#include "sectioncalc/Zeichnungsrahmen.h"

namespace torvel::sectioncalc {

using namespace rahmen;

namespace {

std::string punktname(int n) { return "P" + std::to_string(n); }

// A stress point: leader by a step, label at x offsets chosen by girder (any other fall: the
// point's x).
struct Punktsetzer {
    int fall;
    void operator()(int n, float x, float y, float dx, float dy, float x1, float x2,
                    float ly) const {
        linie(x, y, dx, dy);
        const float lx = fall == 1 ? x + x1 : fall == 2 ? x + x2 : x;
        text(lx, ly, punktname(n));
    }
};

}  // namespace

void zeichnequerschnitt01(Zweizellerquerschnitt& q, float cy0, float& cy1,
                          const Zweizellervariante& v) {
    if (q.ASchieneT != "A-Sch") {
        std::array<std::string, 8> werte;
        leseASchiene(q.pathtext, q.ASchieneT, werte);
        q.bsch = zahl(werte[0]);
        q.hosch = zahl(werte[3]);
        q.bschfuss = zahl(werte[5]);
    }
    const float ü = (q.brug - q.abst - q.abst3 - q.dst1 - q.dst2 - q.dst3) / 2;
    const float w2 = ü + q.dst1 + q.abst + q.dst2;
    float B = v.obergurtImMaß ? std::max(q.brog, q.brug) : q.brug;
    if (q.dst3 + q.abst3 + ü < q.brog3) B = ü + q.abst + q.dst1 + q.dst2 + q.brog3;
    const float m = maßstab(B, q.hst);
    const int fall = static_cast<int>(q.fall1);
    const bool g2 = fall == 2;
    const float s = g2 ? -1.0f : 1.0f;
    const float x0 = g2 ? 133 + m / 2 * B : 133 - m / 2 * B;
    auto X = [&](float d) { return x0 + s * m * d; };
    const float y0 = cy0;
    const float yb = y0 + m * (q.hst + q.dog + q.dug);
    const float y3 = yb - m * (q.hst3 + q.dug + q.dog3);
    auto yst = [&](int k) { return y0 + m * (q.dog + (1 - q.sth[k] / 100) * q.hst); };
    cy1 = yb;

    strich(2);
    box(x0, yb - m * q.dug, s * m * q.brug, m * q.dug);
    box(X(ü), y0 + m * q.dog, s * m * q.dst1, m * q.hst);
    box(X(ü + q.dst1 + q.abst), y0 + m * q.dog, s * m * q.dst2, m * q.hst);
    const float xOG = x0 + s * m * (ü + (q.dst1 + q.abst + q.dst2) / 2 - q.brog / 2);
    box(xOG, y0, s * m * q.brog, m * q.dog);
    box(X(q.brug - ü - q.dst3), yb - m * (q.hst3 + q.dug), s * m * q.dst3, m * q.hst3);
    box(X(w2), y3, s * m * q.brog3, m * q.dog3);
    const float xKopf = X(q.brug - ü - (q.bsch + q.dst3) / 2);
    if (q.ASchieneT != "A-Sch") {
        box(xKopf, y3 - m * q.hosch, s * m * q.bsch, m * q.hosch / 2);
        box(X(q.brug - ü - (q.bschfuss + q.dst3) / 2), y3, s * m * q.bschfuss, -0.6f);
        for (float d : {-q.bsch / 4, q.bsch / 4})
            linie(X(q.brug - ü - q.dst3 / 2 + d), y3, 0, -m * q.hosch / 2);
    } else {
        box(xKopf, y3 - m * q.hosch, s * m * q.bsch, m * q.hosch);
    }

    for (int k = 1; k <= 5; ++k) {
        const int art = static_cast<int>(q.st0[k]);
        if (art == 1 || art == 3) {
            linie(X(ü + q.dst1), yst(k), s * m * q.stl1[k], 0);
            linie(X(ü + q.dst1 + q.stl1[k]), yst(k), 0, m * q.stl2[k]);
        } else if (art == 2 || art == 4) {
            linie(X(ü + q.dst1 + q.abst), yst(k), -s * m * q.stl1[k], 0);
            linie(X(ü + q.dst1 + q.abst - q.stl1[k]), yst(k), 0, m * q.stl2[k]);
        } else if (art == 5) {
            linie(X(ü + q.dst1 + q.abst / 2), y0 + m * q.dog, 0, m * q.stl1[k]);
            linie(X(ü + q.dst1 + q.abst / 2), y0 + m * (q.dog + q.stl1[k]), -s * m * q.stl2[k], 0);
        }
    }

    strich(1);
    schrift(8);
    // A Y that would stand on a web goes above its arrow, right of the web.
    const float ax = x0 + s * m * q.brug / 2 + m * q.ys;
    const float ay = y0 + m * (q.hst + q.dog + q.dug / 2 - q.zs);
    const Feld yfeld = common::achsenkreuzfelder(ax, ay, q.apsi)[1];
    float ydx = 0, ydy = 0;
    for (const auto& [von, dicke] : {std::pair{ü, q.dst1}, std::pair{ü + q.dst1 + q.abst, q.dst2},
                                     std::pair{q.brug - ü - q.dst3, q.dst3}}) {
        const float a = X(von), b = X(von + dicke);
        if (yfeld.x1 > std::min(a, b) && yfeld.x0 < std::max(a, b)) {
            ydx = std::max(a, b) + 0.4f - yfeld.x0;
            ydy = -(yfeld.y1 - yfeld.y0) - 1;
            break;
        }
    }
    common::zeichneachsenkreuz(ax, ay, q.apsi, ydx, ydy);

    common::zeichnemaßwert(x0 - 5 * s, y0, q.hst + q.dog + q.dug, m, 2);
    linie(x0 - 6 * s, y0, 10 * s, 0);
    linie(x0 - 6 * s, yb, 10 * s, 0);
    float x = x0 + s * m * (ü + q.dst1 + q.abst / 2) - m * q.brog / 2 - (g2 ? m * q.dst2 / 2 : 0);
    common::zeichnemaßwert(x, y0 - 6, q.brog, m, 1);
    linie(x, y0 - 7, 0, 7);
    linie(x + m * q.brog, y0 - 7, 0, 7);
    x = X(ü + q.dst1) - (g2 ? m * q.abst : 0);
    common::zeichnemaßwert(x, yb - m * q.hst3 / 2, q.abst, m, 1);
    x = g2 ? x0 - m * q.brug : x0;
    common::zeichnemaßwert(x, yb + 5, q.brug, m, 1);
    linie(x, yb + 6, 0, -6);
    linie(x + m * q.brug, yb + 6, 0, -6);
    x = X(w2) - (g2 ? m * q.abst3 : 0);
    common::zeichnemaßwert(x, yb - m * q.hst3 / 2, q.abst3, m, 1);
    const float zelle = q.dog3 + q.hst3 + q.dug;
    const float xFern = x0 + s * m * B;
    common::zeichnemaßwert(xFern + v.zellenhöhe * s, yb - m * zelle, zelle, m, 2);
    linie(xFern + (v.zellenhöhe + 1) * s, yb, -10 * s, 0);
    linie(xFern + (v.zellenhöhe + 1) * s, yb - m * zelle, -10 * s, 0);
    x = g2 ? x0 - m * (w2 + q.brog3) : x0 + m * w2;
    const float yPlatte = y3 - m * q.hosch - 5;
    common::zeichnemaßwert(x, yPlatte, q.brog3, m, 1);
    linie(g2 ? x : x + m * q.brog3, yPlatte - 1, 0, 6 + m * q.hosch);
    const float yStege = yb - 0.65f * m * q.hst3;
    common::zeichnemaßaußen(X(ü), yStege, q.dst1, m, g2 ? 1 : 3);
    common::zeichnemaßaußen(X(w2), yStege, q.dst2, m, g2 ? 3 : 1);
    common::zeichnemaßaußen(X(g2 ? q.brug - ü - q.dst3 : w2 + q.abst3), yStege, q.dst3, m,
                            g2 ? 1 : 3);
    const float xTO = X(ü + q.dst1 + (q.abst + q.brog) / 2);
    common::zeichnemaßaußen(xTO + (g2 ? -10 : 8), y0 + m * q.dog, q.dog, m, 2);
    linie(xTO, y0, g2 ? -11 : 9, 0);
    linie(xTO, y0 + m * q.dog, g2 ? -11 : 9, 0);
    common::zeichnemaßaußen(X(ü + q.abst / 2), yb - m * q.dug, q.dug, m, 4);
    common::zeichnemaßaußen(X(w2 + v.zellenplattendicke * q.abst3), y3, q.dog3, m, 4);

    // The stiffener sizes keep clear of the position dimensions and of each other.
    std::vector<Feld> belegt;
    auto stellungsmaß = [&](float x, float y, float länge) {
        common::zeichnemaßwert(x, y, länge, m, 2);
        belegt.push_back(common::maßwertfeld(x, y, länge, m, 2));
    };
    schrift(7);
    for (int k = 1; k <= 4; ++k) {
        const int art = static_cast<int>(q.st0[k]);
        if (art == 1 || art == 3) {
            const float xm = X(ü + q.dst1) + 3 * s;
            if (art == 1)
                stellungsmaß(xm, y0 + m * q.dog, (100 - q.sth[1]) * q.hst * 0.01f);
            else
                stellungsmaß(xm, yst(1), (q.sth[1] - q.sth[3]) * q.hst * 0.01f);
        } else if (art == 2 || art == 4) {
            const float xm = X(ü + q.dst1 + q.abst) - 3 * s;
            if (art == 2)
                stellungsmaß(xm, y0 + m * q.dog, (100 - q.sth[k]) * q.hst * 0.01f);
            else
                stellungsmaß(xm, yst(2), (q.sth[2] - q.sth[k]) * q.hst * 0.01f);
        }
    }

    schrift(6);
    for (int k = 1; k <= 5; ++k) {
        const int art = static_cast<int>(q.st0[k]);
        Eingaben e;
        e.L1[k] = q.stl1[k];
        e.L2[k] = q.stl2[k];
        e.t[k] = q.stdi[k];
        if (art == 1 || art == 3)
            steifengröße(e, k, X(ü + q.dst1 + q.stl1[k]) + 0.5f * s, yst(k) - 1, g2, &belegt);
        else if (art == 2 || art == 4)
            steifengröße(e, k, X(ü + q.dst1 + q.abst - q.stl1[k]) - 0.5f * s, yst(k) - 1, !g2,
                         &belegt);
        else if (art == 5)
            steifengröße(e, k, X(ü + q.dst1 + q.abst / 2) + 1 + (g2 ? m * q.stl2[k] : 0),
                         y0 + m * (q.dog + q.stl1[k]) + 0.5f, true, &belegt);
    }
    const float yr = y3 - m * q.hosch;
    linie(xKopf, yr, -s, -1);
    const std::string schiene =
        q.ASchieneT != "A-Sch" ? q.ASchieneT : zahltext(q.bsch) + "x" + zahltext(q.hosch);
    const float xText = fall == 1   ? xKopf - textbreite(schiene) - 0.5f
                        : fall == 2 ? xKopf + 1
                                    : xKopf;
    text(xText, yr - 3, schiene);

    schrift(7);
    const Punktsetzer punkt{fall};
    const float xOGEnde = x0 + s * m * (ü + (q.dst1 + q.abst + q.dst2) / 2 + q.brog / 2);
    // Below a leader that runs down, the label's top meets the leader's end.
    punkt(1, x0, yb, -3 * s, 3, -5, 5, yb + 2.8f);
    punkt(2, X(ü), yb - m * q.dug, -3 * s, -3, -5, 5, yb - 6);
    punkt(3, X(ü), y0 + m * q.dog, -3 * s, 3, -5, 5, y0 + m * q.dog + 2.8f);
    punkt(4, xOG, y0, -3 * s, -3, -5, 5, y0 - 6);
    punkt(5, X(q.brug), yb, 3 * s, 3, 2, -6, yb + 2.8f);
    punkt(6, X(q.brug - ü), yb - m * q.dug, 3 * s, -3, 2, -6, yb - 6);
    punkt(7, X(w2), y0 + m * q.dog, 3 * s, 3, 4, -6, y0 + m * q.dog + 2);
    punkt(8, xOGEnde, y0, 3 * s, -3, 3, -6, y0 - 6);
    int c = 8;
    for (int k = 1; k <= 5; ++k) {
        const int art = static_cast<int>(q.st0[k]);
        if (art == 0) continue;
        ++c;
        if (art == 1 || art == 3) {
            const float y = yst(art);
            punkt(c, X(ü), y, -2 * s, 2, -5, 3, y + 1);
        } else if (art == 2 || art == 4) {
            const float y = yst(art);
            punkt(c, X(w2), y, 2 * s, 2, 3, -6, y + 1);
        } else if (art == 5) {
            const float xm = x0 + s * m * (ü + (q.dst1 + q.abst + q.dst2) / 2);
            linie(xm, y0, 2, -2);
            text(xm + 2.5f, y0 - 4, punktname(c));
        }
    }
    float y = yb - m * (q.dug / 2 + q.hst3);
    punkt(c + 1, X(q.brug - ü), y, 2 * s, 2, 2.5f, -6, y + 1);
    y = yb - m * (q.dug / 2 + q.hst3 + q.dog3);
    punkt(c + 2, X(w2 + q.brog3), y, 3 * s, -3, 2.5f, -6, y - 5);
    y = yb - m * (q.dug / 2 + q.hst3 + q.dog3 / 2);
    punkt(c + 3, X(ü + q.dst1 + q.abst), y, -3 * s, 3, -6, 3, y + 3);
    y = yb - m * q.dug / 2;
    punkt(c + 4, X(ü + q.dst1 + q.abst + q.dst2 / 2), y, -3 * s, -3, -6, 3, y - 6);
    cy1 = yb + 10;
}

}  // namespace torvel::sectioncalc
