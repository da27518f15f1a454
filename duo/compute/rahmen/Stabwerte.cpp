#include "duo/compute/rahmen/Stabwerte.h"

#include <cmath>
#include <optional>
#include <vector>

#include "core/FileLookup.h"
#include "core/Zahltext.h"
#include "duo/compute/rahmen/Ergebnispacken.h"
#include "duo/files/Stabdateien.h"

namespace torvel::rahmen {

using core::Krantyp;

namespace {

std::optional<duo::Stabdatei> projektdatei(const Projektdateien& p, const char* name) {
    const auto datei = core::findNoCase(p.pathakt, name);
    if (!datei) return std::nullopt;
    return duo::stabdateilesen(*datei, p.bytequelle);
}

}  // namespace

void trägerwerte(const Rahmenargumente& a, Rahmenwerte& w, std::array<double, 3>& I1,
                 std::array<double, 3>& I2, std::array<double, 3>& A, std::array<double, 3>& It) {
    std::array<double, 13> gepackt = a.trägerquerschnittswerte;
    ergebnispacken(1, gepackt, {&I1, &I2, &A, &It, &w.trägerwinkel, &w.achshöhe});
    // The girder's own weight is its plates' and its diaphragms', as in the crane mass.
    for (std::size_t g = 1; g <= 2; ++g)
        w.trägereigenlast[g] = static_cast<float>(A[g] * 7.85 * 9.81 / 1000000 + a.schottlast[g]);
    w.feldlänge = static_cast<float>(a.trägerlänge);
    if (core::hängekran(a.krantyp))
        w.feldlänge = static_cast<float>(a.trägerlänge - a.kraglänge1 - a.kraglänge2);
}

bool stabwerte(Rahmenargumente& a, const Projektdateien& p, const Rahmenmodell& m, Rahmenwerte& w,
               Steifigkeiten& k, const Gesamtmatrix& S, int& meldung) {
    meldung = 0;
    std::array<double, 3> I1{}, I2{}, A{}, It{};
    trägerwerte(a, w, I1, I2, A, It);
    if (a.anschlusslänge == 0) a.anschlusslänge = 100;
    auto& kl = a.kopfträgerlängen;
    const core::Krantyp typ = a.krantyp;

    // Coupling of the eight-wheel crane: the room left between inner wheel and coupling.
    double koppellänge = 0;
    duo::Querschnittswerte koppel;
    if (typ == Krantyp::zweiträgerAchtrad) {
        double s = kl[1] + kl[3];
        if (kl[0] < kl[5] && a.führung != 0) s += a.anschlusslänge;
        const auto datei = projektdatei(p, "koppel");
        if (!datei) return false;
        w.koppelart = datei->art;
        koppel = datei->werte;
        if (w.koppelart == 0) koppel.IY = 0;
        w.eigengewichtsfläche2 = koppel.A;
        koppellänge = core::textzuzahl(datei->feld[0]);
        kl[7] = koppellänge;
        kl[6] = kl[5] / 2 - s - kl[7] / 2;
        if (kl[6] <= 0) {
            meldung = w.koppelart == 0 ? MELDUNG_KOPPELBLECH : MELDUNG_KOPPELSTANGE;
            return false;
        }
    }
    std::optional<duo::Querschnittswerte> endstab;
    if (core::hängekran(typ) && p.endstabEingegeben)
        if (const auto datei = projektdatei(p, "Endstab")) endstab = datei->werte;

    // Every element must have a length: a member of none would divide by zero.
    std::vector<double> längen = {w.feldlänge, kl[1], kl[2], a.anschlusslänge};
    if (typ == Krantyp::zweiträgerAchtrad)
        längen.insert(längen.end(), {kl[3], kl[4], koppellänge});
    else
        längen.push_back(a.trägerabstand);
    if (core::hängekran(typ)) längen.insert(längen.end(), {a.kraglänge1, a.kraglänge2});
    if (endstab) längen.push_back(a.spurweite);
    for (double l : längen)
        if (!(l > 0)) {
            meldung = MELDUNG_ELEMENTLÄNGE;
            return false;
        }

    // Girders and cantilevers, turned by the section angle unless it is 0.
    auto gedreht = [&](const Matrix12& lokal, int g) {
        if (w.trägerwinkel[static_cast<std::size_t>(g)] == 0) return lokal;
        Matrix12 d;
        drehungumstabachse(lokal, d, w.trägerwinkel[static_cast<std::size_t>(g)]);
        return d;
    };
    auto einbauen = [&](int e, const Matrix12& K) {
        elementeinbauen(S, K, m.anfang(e), m.ende(e));
    };
    for (std::size_t g = 1; g <= 2; ++g) {
        elementsteifigkeit<double>(k.träger[g], w.feldlänge, A[g], I1[g], I2[g], It[g]);
        if (core::hängekran(typ)) {
            elementsteifigkeit<double>(k.kragarm[g][1], a.kraglänge1, A[g], I1[g], I2[g], It[g]);
            elementsteifigkeit<double>(k.kragarm[g][2], a.kraglänge2, A[g], I1[g], I2[g], It[g]);
        }
    }
    for (int g = 1; g <= 2; ++g) {
        const std::size_t gi = static_cast<std::size_t>(g);
        einbauen(g, gedreht(k.träger[gi], g));
        if (core::hängekran(typ)) {
            einbauen(2 * g + 11, gedreht(k.kragarm[gi][1], g));
            einbauen(2 * g + 12, gedreht(k.kragarm[gi][2], g));
        }
    }
    if (endstab) {
        Matrix12 lokal, d;
        elementsteifigkeit<double>(lokal, a.spurweite, endstab->A, endstab->IY, endstab->IZ,
                                   endstab->IT);
        w.endstabmasse = static_cast<float>(
            7.85 * endstab->A * ((a.trägerbreite[1] + a.trägerbreite[2]) / 2.0 + a.spurweite) /
            2000000);
        drehungumhochachse(lokal, d, 1);
        einbauen(17, d);
        drehungumhochachse(lokal, d, -1);
        einbauen(18, d);
    }

    // End carriages: position 1..5 of each, the middle one the coupling beam of type 2.
    auto kopfträger = [&](double L, double Ak, double I1k, double I2k, double Itk) {
        Matrix12 K;
        elementsteifigkeit<double>(K, L, Ak, I1k, I2k, Itk);
        return K;
    };
    auto kt = [&](double L) {
        return kopfträger(L, a.eigengewichtsfläche1, a.kopfträgerträgheit1, a.kopfträgerträgheit2,
                          a.kopfträgertorsion);
    };
    const Matrix12 mitte = typ == Krantyp::zweiträgerAchtrad
                               ? kopfträger(koppellänge, koppel.A, koppel.IY, koppel.IZ, koppel.IT)
                               : kt(a.trägerabstand);
    const double länge1[6] = {0, kl[1], 0, kl[2], kl[3], kl[4]};
    const double länge2[6] = {0, kl[2], 0, kl[1], kl[4], kl[3]};
    for (int pos = 1; pos <= 5; ++pos) {
        if (typ != Krantyp::zweiträgerAchtrad && pos > 3) continue;
        k.kopfträger[1][static_cast<std::size_t>(pos)] = pos == 2 ? mitte : kt(länge1[pos]);
        k.kopfträger[2][static_cast<std::size_t>(pos)] = pos == 2 ? mitte : kt(länge2[pos]);
    }
    const Matrix12 anschluss = kt(a.anschlusslänge);
    const Matrix12 innen = typ == Krantyp::zweiträgerAchtrad ? kt(kl[6]) : Matrix12{};
    // Element, its local matrix; end carriage 1 is turned with σ -1, end carriage 2 with +1.
    // The kept positions: 3, 4, 5 and 17, 20 of end carriage 1; 6, 7, 8 and 13, 16 of 2.
    struct Platz {
        int element, kopfträger, position;
    };
    static constexpr Platz plätze[] = {{3, 1, 1}, {4, 1, 2},  {5, 1, 3},  {6, 2, 1},  {7, 2, 2},
                                       {8, 2, 3}, {17, 1, 4}, {20, 1, 5}, {13, 2, 4}, {16, 2, 5}};
    auto lokal = [&](int e) -> const Matrix12& {
        for (const Platz& p : plätze)
            if (p.element == e)
                return k.kopfträger[static_cast<std::size_t>(p.kopfträger)]
                                   [static_cast<std::size_t>(p.position)];
        return e >= 9 && e <= 12 ? anschluss : innen;  // outer parts; 14, 15, 18, 19
    };
    auto kopfeinbauen = [&](int e) {
        const bool eins = (e >= 3 && e <= 5) || e == 9 || e == 10 || e >= 17;
        Matrix12 d;
        drehungumhochachse(lokal(e), d, eins ? -1 : 1);
        einbauen(e, d);
    };
    for (int e = 3; e <= 12; ++e) kopfeinbauen(e);
    if (typ == Krantyp::zweiträgerAchtrad)
        for (int e : {17, 18, 19, 20, 16, 15, 14, 13}) kopfeinbauen(e);
    return true;
}

}  // namespace torvel::rahmen
