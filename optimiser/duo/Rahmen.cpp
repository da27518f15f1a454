#include "optimiser/duo/Rahmen.h"

#include "core/Krantyp.h"
#include "optimiser/common/RunFrame.h"
#include "statics/Gelenkreduktion.h"

namespace torvel::optimiser::duo {

void STRUKTURKONSTANTE(const Auftragswerte& a, Rahmen& r) {
    if (a.FUEHRUNGSART < 0 || a.FUEHRUNGSART > 2)
        throw Laufende(Fehlercode::AUFTRAGSDATEI, "Führungsart " + std::to_string(a.FUEHRUNGSART));
    const bool kragarme = core::hängekran(a.KRANTYP);
    r.NLAGER = 5 + a.FUEHRUNGSART;
    r.NSTAB = kragarme ? 16.0f : 12.0f;
    r.NDOF = r.NMATRIX = kragarme ? 120 : 96;
    for (int d = 1; d <= r.NDOF; ++d) r.GLEICHUNGSNUMMER(d) = 1;

    const int elemente[16][3] = {
        {3, 4, 1},  {1, 2, 1},   {12, 8, 2},  {8, 7, 2},   {7, 11, 2},  {9, 5, -2},
        {5, 6, -2}, {6, 10, -2}, {15, 12, 2}, {11, 16, 2}, {13, 9, -2}, {10, 14, -2},
        {19, 3, 1}, {4, 20, 1},  {17, 1, 1},  {2, 18, 1},
    };
    const int nstab = static_cast<int>(r.NSTAB);
    for (int e = 1; e <= nstab; ++e) {
        r.KNOTEN1(e) = elemente[e - 1][0];
        r.KNOTEN2(e) = elemente[e - 1][1];
        r.ELEMENTTYP(e) = elemente[e - 1][2];
    }
    const int traegerende[] = {1, 3, 2, 4};
    for (int i = 1; i <= 4; ++i) {
        r.KNOTEN1(nstab + i) = 4 + i;
        r.KNOTEN2(nstab + i) = traegerende[i - 1];
        r.ELEMENTTYP(nstab + i) = 3;
    }

    const int lager[3][7][2] = {
        {{9, 2}, {10, 2}, {11, 1}, {12, 1}, {13, 5}},
        {{9, 1}, {10, 1}, {11, 1}, {12, 1}, {13, 3}, {14, 4}},
        {{9, 1}, {10, 1}, {11, 1}, {12, 1}, {15, 4}, {16, 4}, {13, 5}},
    };
    for (int k = 1; k <= r.NLAGER; ++k) {
        const int n = lager[a.FUEHRUNGSART][k - 1][0], c = lager[a.FUEHRUNGSART][k - 1][1];
        r.LAGERKNOTEN(k) = n;
        r.LAGERART(k) = c;
        if (c < 3) r.GLEICHUNGSNUMMER(6 * n - 3) = 0;
        if (c >= 2 && c <= 4) r.GLEICHUNGSNUMMER(6 * n - 5) = 0;
        if (c == 3 || c == 5) r.GLEICHUNGSNUMMER(6 * n - 4) = 0;
    }
    int zaehler = 0;
    for (int d = 1; d <= r.NMATRIX; ++d)
        if (r.GLEICHUNGSNUMMER(d) != 0) r.GLEICHUNGSNUMMER(d) = ++zaehler;
    r.NGLEICHUNG = zaehler - 24;
}

}  // namespace torvel::optimiser::duo

namespace torvel::optimiser::duo {

void FEHLHEBEL(Rahmen& r, std::span<double> KG, Lastmatrix& LASTMATRIX, int nlf,
               float ANSCHLUSSHEBEL, float LAGERHEBEL) {
    const int nstab = static_cast<int>(r.NSTAB);
    rahmen::Gelenk gelenke[4];
    for (int m = nstab + 1; m <= nstab + 4; ++m)
        gelenke[m - nstab - 1] = {r.KNOTEN1(m), r.KNOTEN2(m), ANSCHLUSSHEBEL};
    rahmen::Lager lager[10];
    for (int k = 1; k <= r.NLAGER; ++k) lager[k - 1] = {r.LAGERKNOTEN(k), r.LAGERART(k)};
    rahmen::gelenkeverdichten(rahmen::Gesamtmatrix(KG, r.NMATRIX), r.NDOF, LASTMATRIX, nlf,
                              std::span<const rahmen::Gelenk>(gelenke),
                              std::span<const rahmen::Lager>(lager, r.NLAGER), LAGERHEBEL,
                              [&](int s, int m) { r.GLEICHUNGSNUMMER(s) = m; });
}

}  // namespace torvel::optimiser::duo
