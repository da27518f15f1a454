#include "duo/compute/rahmen/Rahmenmodell.h"

#include <algorithm>

namespace torvel::rahmen {

using core::Krantyp;

namespace {

struct Eintrag {
    int element, anfang, ende, art;
};

void setze(Rahmenmodell& m, const Eintrag& e) {
    m.elementtabelle[e.element] = {0, static_cast<int16_t>(e.anfang), static_cast<int16_t>(e.ende),
                                   static_cast<int16_t>(e.art)};
}

}  // namespace

bool rahmentopologie(Rahmenmodell& m, core::Krantyp krantyp, int führung,
                     std::span<const double, 8> kopfträgerlängen) {
    if ((!core::mitObenlaufkatze(krantyp) && !core::mitHängekatze(krantyp)) || führung < 0 ||
        führung > 2)
        return false;
    const int knoten = krantyp == Krantyp::zweiträgerAchtrad ? 24
                       : core::hängekran(krantyp)            ? 20
                                                             : 16;
    m.elementanzahl = krantyp == Krantyp::zweiträgerAchtrad ? 20
                      : core::hängekran(krantyp)            ? 18
                                                            : 12;
    m.freiheitsgrade = 6 * knoten;
    m.lageranzahl = 5 + führung + (krantyp == Krantyp::zweiträgerAchtrad ? 4 : 0);
    for (int d = 1; d <= m.freiheitsgrade; ++d) m.gleichungsnummern[d] = 1;

    setze(m, {1, 3, 4, 1});
    setze(m, {2, 1, 2, 1});
    // With guide points inside the wheel base the outer nodes change places with the wheels.
    const bool innen = führung != 0 && kopfträgerlängen[0] < kopfträgerlängen[5];
    const Eintrag aussen[] = {{3, 12, 8, 2},   {4, 8, 7, 2},    {5, 7, 11, 2},  {6, 9, 5, -2},
                              {7, 5, 6, -2},   {8, 6, 10, -2},  {9, 15, 12, 2}, {10, 11, 16, 2},
                              {11, 13, 9, -2}, {12, 10, 14, -2}};
    const Eintrag innenliegend[] = {
        {3, 15, 8, 2},  {4, 8, 7, 2},   {5, 7, 16, 2},   {6, 13, 5, -2},  {7, 5, 6, -2},
        {8, 6, 14, -2}, {9, 12, 15, 2}, {10, 16, 11, 2}, {11, 9, 13, -2}, {12, 14, 10, -2}};
    for (const Eintrag& e :
         innen ? std::span<const Eintrag>(innenliegend) : std::span<const Eintrag>(aussen))
        setze(m, e);
    if (krantyp == Krantyp::zweiträgerAchtrad) {
        const Eintrag acht[] = {
            {4, 23, 22, 2},  {7, 18, 19, -2}, {13, 5, 17, -2}, {14, 17, 18, -2}, {15, 19, 20, -2},
            {16, 20, 6, -2}, {17, 8, 24, 2},  {18, 24, 23, 2}, {19, 22, 21, 2},  {20, 21, 7, 2}};
        for (const Eintrag& e : acht) setze(m, e);
    } else if (core::hängekran(krantyp)) {
        const Eintrag haenge[] = {{13, 19, 3, 1}, {14, 4, 20, 1},   {15, 17, 1, 1},
                                  {16, 2, 18, 1}, {17, 17, 19, -2}, {18, 20, 18, 2}};
        for (const Eintrag& e : haenge) setze(m, e);
    }
    const int gelenk[4][2] = {{5, 1}, {6, 3}, {7, 2}, {8, 4}};
    for (int g = 0; g < 4; ++g) setze(m, {m.elementanzahl + 1 + g, gelenk[g][0], gelenk[g][1], 3});

    // Every crane type, the suspension crane too, is held sideways where its guide is: the
    // wheels of end carriage 2 for wheel flanges, else the guide-roller nodes.
    std::vector<std::pair<int, int>> lager = {
        {9, führung == 0 ? 2 : 1}, {10, führung == 0 ? 2 : 1}, {11, 1}, {12, 1}};
    if (krantyp == Krantyp::zweiträgerAchtrad)
        for (int n : {17, 20, 21, 24}) lager.push_back({n, 1});
    if (führung == 0)
        lager.push_back({13, 5});
    else if (führung == 1)
        lager.insert(lager.end(), {{13, 3}, {14, 4}});
    else
        lager.insert(lager.end(), {{15, 4}, {16, 4}, {13, 5}});
    for (std::size_t s = 0; s < lager.size(); ++s) {
        const auto [n, t] = lager[s];
        m.lagertabelle[s + 1] = {0, static_cast<int16_t>(n), static_cast<int16_t>(t)};
        if (t < 3) m.gleichungsnummern[6 * (n - 1) + 3] = 0;
        if (t >= 2 && t <= 4) m.gleichungsnummern[6 * (n - 1) + 1] = 0;
        if (t == 3 || t == 5) m.gleichungsnummern[6 * (n - 1) + 2] = 0;
    }
    int c = 0;
    for (int d = 1; d <= m.freiheitsgrade; ++d)
        if (m.gleichungsnummern[d] != 0) m.gleichungsnummern[d] = static_cast<int16_t>(++c);
    m.reduziertegleichungsanzahl = c - 24;
    return true;
}

std::array<Gelenk, 4> Rahmenmodell::gelenke(const double anschlussversatz[3]) const {
    std::array<Gelenk, 4> g;
    for (int k = 0; k < 4; ++k) {
        const int e = elementanzahl + 1 + k;
        // J1 and J3 join girder 2, J2 and J4 girder 1.
        g[static_cast<std::size_t>(k)] = {anfang(e), ende(e), anschlussversatz[k % 2 == 0 ? 2 : 1]};
    }
    return g;
}

std::vector<Lager> Rahmenmodell::lager(double rollenversatz) const {
    std::vector<Lager> l;
    for (int s = 1; s <= lageranzahl; ++s) {
        const int n = lagertabelle[s][1];
        // Nodes 13 and 16 lie at the girder-2 ends of the end carriages (largest y), 14 and
        // 15 at the girder-1 ends.
        const double y = n == 13 || n == 16   ? -rollenversatz
                         : n == 14 || n == 15 ? rollenversatz
                                              : 0;
        l.push_back({n, lagertabelle[s][2], y});
    }
    return l;
}

double rollenversatz(int führung, std::span<const double, 8> kopfträgerlängen,
                     double anschlusslänge) {
    const double führungsweite = kopfträgerlängen[0], radstand = kopfträgerlängen[5];
    if (führung == 0 || führungsweite < radstand) return 0;
    return std::max(0.0, anschlusslänge - (führungsweite - radstand) / 2);
}

}  // namespace torvel::rahmen
