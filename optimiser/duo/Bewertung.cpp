/*
 * Takes one candidate from list positions to plates, materials, section values, a solved frame and
 * finally violations or a pass/fail answer. Laufwerte holds what is fixed for the run, while
 * Kandidat holds every intermediate result and is overwritten by the next evaluation. BEWERTE and
 * NACHBARPRUEFUNG run the same chain of ZIELWERT, querschnitt, RAHMENANALYSE and PRUEFE; each step
 * reads fields the one before has written, so the order cannot be changed. A false result stops
 * the chain early and leaves the later fields of the candidate as they were.
 */
#include "optimiser/duo/Bewertung.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "optimiser/common/Kastenquerschnitt.h"
#include "optimiser/common/Nahtgut.h"
#include "optimiser/common/RunFrame.h"
#include "optimiser/duo/Plattenwerte.h"
#include "sectionengine/TORVELCALCEFORM.h"
#include "sectionengine/TORVELCALCFORM.h"
#include "statics/Gelenkreduktion.h"
#include "statics/Vergleichsspannung.h"

// LAPACK's solver for A·X = B by LU factorisation. Matrices are column-major and every argument
// goes by pointer; `a` is overwritten by the factors and `b` by the solution.
extern "C" void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv,
                       double* b, const int* ldb, int* info);

namespace torvel::optimiser::duo {

namespace {

// Marks the connection nodes' degrees of freedom with the negative number of their girder-end
// partner, as the lever links do.
void markiereAnschluesse(Rahmen& r) {
    // The four connections are stored in the element tables directly behind the real members, at
    // NSTAB+1 to NSTAB+4.
    const int nstab = static_cast<int>(r.NSTAB);
    // Node j owns the numbers 6j-5 to 6j. With KNOTEN1 = 9, KNOTEN2 = 4 and k = 2, entry 50
    // receives -20.
    for (int m = nstab + 1; m <= nstab + 4; ++m)
        for (int k = 1; k <= 6; ++k)
            r.GLEICHUNGSNUMMER(6 * r.KNOTEN1(m) - 6 + k) = -(6 * r.KNOTEN2(m) - 6 + k);
}

}  // namespace

// Both arguments are kept as references, so the rules and the order must outlive this object and
// every Kandidat evaluated with it.
Laufwerte::Laufwerte(const Regelwerte& regeln, const Auftragswerte& auftrag)
    : r(regeln), a(auftrag) {
    // The nodes and NSTAB must be set before the connections are marked, and the marking must be
    // done before the free numbers are collected, since only positive entries count as unknowns.
    STRUKTURKONSTANTE(a, rahmen);
    markiereAnschluesse(rahmen);
    for (int d = 1; d <= rahmen.NDOF; ++d)
        if (rahmen.GLEICHUNGSNUMMER(d) > 0) frei.push_back(d);
    // Becomes a stress limit when multiplied by FYUG; werkstoffe uses it for lower flanges from 15
    // thick.
    GRENZFAKTORUG = 1.0f / (r.GAMMASSUG * 1.1f);
    // SPANNWEITE / SCHOTTABSTAND is the number of diaphragms, kept as a fraction and not rounded:
    // 21000 / 2000 counts as 10.5. Only the cross-sectional area is still missing, which depends
    // on the candidate.
    SCHOTTFAKTOR = r.SCHOTTDICKE * EISENGEWICHT / r.SCHOTTABSTAND * a.SPANNWEITE / 1000.0f;
    // The rules give the limits as divisors of the span: 750 with a span of 15000 allows a
    // deflection of 20.
    DURCHBIEGUNGSGRENZE1 = a.SPANNWEITE / r.DURCHBIEGUNGSGRENZE1;
    DURCHBIEGUNGSGRENZE2 = a.SPANNWEITE / r.DURCHBIEGUNGSGRENZE2;
    // The index is checked because KATZWERTA and KATZWERTB are read with it; outside 1 to 3 the
    // wheel distance stays 0 and the load share 1.
    if (a.MASSGKATZE1 >= 1 && a.MASSGKATZE1 <= 3) {
        RADABSTAND = a.KATZWERTB(a.MASSGKATZE1);
        RADLASTANTEIL = a.KATZWERTA(a.MASSGKATZE1) > 0.0f ? 0.5f : 1.0f;
    }
    NKOMB = a.WINDFALL == 0 ? 12 : 14;
    // The girder file carries the rules' rail width as the rail head, zeros below code 10.
    const float bh = !core::untergurtkasten(r.QUERSCHNITTSTYP) ? std::abs(r.SCHIENENBREITE) : 0.0f;
    // These proofs depend on the rail and the trolleys but on no plate, so one pass here serves
    // the whole search. PRUEFE turns the flag into a violation of every candidate.
    for (const project::Katzradermüdungsnachweis& n : a.KATZRADNACHWEISE)
        if (!n.erfüllt(bh)) KATZRADFEHLER = true;
    const char* hook = std::getenv("TORVELOPT_LOESERTESTFEHLER");
    loeserTestfehler = hook != nullptr && hook[0] == '1';
}

// Allocates the buffers at their full size, so RAHMENANALYSE can refill them without allocating.
// The total matrix covers all NMATRIX degrees of freedom, the system matrix only the free ones;
// loads and displacements hold one column per load case.
Kandidat::Kandidat(const Laufwerte& lw) : rahmen(lw.rahmen) {
    const auto n = static_cast<std::size_t>(rahmen.NMATRIX);
    const auto m = lw.frei.size();
    const auto nlf = static_cast<std::size_t>(std::max(lw.a.NLF, 1));
    GESAMTSTEIFIGKEIT.assign(n * n, 0.0);
    SYSTEMMATRIX.assign(m * m, 0.0);
    RECHTESEITEN.assign(m * nlf, 0.0);
    VERSCHIEBUNG.assign(n * nlf, 0.0);
    PIVOT.assign(m, 0);
}

// LISTENANFANG is the offset before a list's first value and positions count from 1: with an
// offset of 12, position 3 reads REGELWERT(15).
void GRNAM(const Regelwerte& r, const Auswahl& P, Kandidat& k) {
    auto wert = [&](int liste) { return r.REGELWERT(r.LISTENANFANG(liste) + P(liste)); };
    k.HS = wert(1);
    k.TS1 = wert(2);
    k.BO = wert(3);
    k.TO = wert(4);
    k.BU = wert(5);
    k.TU = wert(6);
    k.TS2 = wert(7);
    // HS is measured along the inclined web; the frame and section geometry need its vertical
    // height.
    k.STEGHOEHE = r.COSWINKEL * k.HS;
    k.STEIFENSUMME = 0.0f;
    for (int i = 1; i <= 5; ++i) k.STEIFEN(1, i) = r.STEIFENLAGE(i);
    for (int i = 1; i <= r.ANZAHLSTEIFEN; ++i) {
        // A stiffener record is four consecutive values, three for STEIFEN and the last its cost.
        // Position 3 therefore begins 8 values after position 1. The stiffeners' positions follow
        // the seven plates and four materials, from P(12) on.
        const int p = r.LISTENANFANG(8 + i) + 4 * P(11 + i) - 4;
        k.STEIFEN(2, i) = r.REGELWERT(p);
        k.STEIFEN(3, i) = r.REGELWERT(p + 1);
        k.STEIFEN(4, i) = r.REGELWERT(p + 2);
        const float kosten = r.REGELWERT(p + 3);
        k.STEIFENSUMME = k.STEIFENSUMME + kosten;
        // In these sections the first two stiffeners are charged twice: a cost of 5 adds 10 to the
        // sum.
        if (i <= 2 &&
            (core::gleichstegig(r.QUERSCHNITTSTYP) || core::hProfilObergurt(r.QUERSCHNITTSTYP)))
            k.STEIFENSUMME = k.STEIFENSUMME + kosten;
    }
}

void QUERSCHNITTE(const Regelwerte& r, Kandidat& k) {
    using namespace section;
    const int q = r.QUERSCHNITTSTYP.wert();
    // The two-web codes state this value in percent, so 20 becomes 0.2; the others use it as it
    // stands.
    const float ZF = core::zweistegig(q) ? r.ZWISCHENBIEGUNG / 100.0f : r.ZWISCHENBIEGUNG;
    const float as = core::gleichstegig(q) ? k.ASU : k.AS;
    Steife s[6];
    for (int i = 1; i <= 5; ++i)
        s[i] = {k.STEIFEN(1, i), k.STEIFEN(2, i), k.STEIFEN(3, i), k.STEIFEN(4, i)};
    const Kastenmasse km{k.BO, k.TO, k.STEGHOEHE, k.TS1, k.TS2, as, k.BU, k.TU};
    const float SB = r.MITSCHIENENBREITE, SH = r.MITSCHIENENHOEHE, TW = r.TANWINKEL;
    const float SA = r.SCHOTTABSTAND;
    auto& E = k.SPANNUNGSKOEFF;
    // The routines write into a copy, which goes back to Q only at the end. An early return thus
    // leaves Q untouched.
    Querschnittswerte w = k.Q;
    const float apsiVorher = k.Q.ALPHA;
    // Shared argument order of the routines for codes 1 to 6: the stiffeners, none to three, are
    // spliced in between the plates and TW.
    auto ost = [&](auto f, auto... st) {
        f(k.BO, k.TO, k.STEGHOEHE, k.TS1, as, k.BU, k.TU, st..., TW, E, w, Kernversion::A);
    };
    const Walzprofil P{r.HPROFIL(1), r.HPROFIL(2), r.HPROFIL(3), r.HPROFIL(4), r.HPROFIL(5)};
    const auto A = Kernversion::A;
    int n = k.NPUNKTE;
    // Each case pairs a routine with the number of check points it fills. NPUNKTE goes on to the
    // proofs, so the two must be changed together.
    switch (q) {
        case 1:
            ost(KOSTOSA);
            n = 8;
            break;
        case 2:
            ost(K2STOSA, s[1]);
            n = 10;
            break;
        case 3:
            ost(K3STOSA, s[1], s[2]);
            n = 11;
            break;
        case 4:
            ost(K4STOSA, s[1], s[2]);
            n = 12;
            break;
        case 5:
            ost(K5STOSA, s[1], s[2], s[3]);
            n = 13;
            break;
        case 6:
            // The lambda names the function only at the call, so its arguments are resolved there
            // and no function pointer has to be formed.
            ost([](auto&&... x) { K1STOSA(x...); }, s[1]);
            n = 9;
            break;
        case 31:
            K00STMMSA(km, SB, SH, TW, E, w, ZF, SA);
            n = 9;
            break;
        case 33:
            K10STMMSA(km, s[1], SB, SH, TW, E, w, ZF, SA);
            n = 11;
            break;
        case 35:
            K20STMMSA(km, s[1], s[2], SB, SH, TW, E, w, ZF, SA);
            n = 13;
            break;
        case 36:
            K01STMMSA(km, s[1], SB, SH, TW, E, w, ZF, SA);
            n = 9;
            break;
        case 37:
            K11STMMSA(km, s[1], s[2], SB, SH, TW, E, w, ZF, SA);
            n = 11;
            break;
        case 39:
            K21STMMSA(km, s[1], s[2], s[3], SB, SH, TW, E, w, ZF, SA);
            n = 13;
            break;
        // Two-web boxes and H-profile sections without a case of their own go to
        // kastenquerschnitt, which returns the number of points itself.
        default:
            // No routine: the outputs stay.
            if (!core::zweistegkasten(q) && !core::hProfilObergurt(q)) return;
            n = kastenquerschnitt(q, km, s, SB, SH, TW, E, w, ZF, SA, A, P);
            break;
    }
    // The lower-flange boxes without St5 are not handed the principal-axis angle.
    if (core::untergurtkasten(q) && !core::steifenInGebrauch(q)[5]) w.ALPHA = apsiVorher;
    k.Q = w;
    k.NPUNKTE = n;
}

namespace {

// Candidate geometry of the frame (end-carriage pieces, heights, levers, load lengths).
void geometrie(const Laufwerte& lw, Kandidat& k) {
    // Needs the centroid distances in Q, so QUERSCHNITTE must have run. Its lengths feed the
    // end-carriage matrices, its levers the load cases and the connections.
    const auto& r = lw.r;
    const auto& a = lw.a;
    const core::Querschnittscode q = r.QUERSCHNITTSTYP;
    const float ZS = k.Q.ZS, YS = k.Q.YS;
    // Lower-flange boxes set no load lengths below; without the reset they would keep those of an
    // earlier evaluation.
    k.LASTLAENGE1 = k.LASTLAENGE2 = 0.0f;
    if (!core::untergurtkasten(q)) {
        k.LKOPF2 = 2.0f * (k.STEGHOEHE * r.TANWINKEL - YS) + k.AS + a.SPURWEITE;
        // The two outer pieces share what the middle one leaves of RADSTAND: 4000 with a middle
        // piece of 2200 gives 900 each.
        k.LKOPF1 = (a.RADSTAND - k.LKOPF2) / 2.0f;
        k.GESAMTHOEHE = k.TO + k.STEGHOEHE + k.TU + r.SCHIENENHOEHE;
        k.ANSCHLUSSHEBEL = a.ANSCHLUSSHOEHE + ZS - k.GESAMTHOEHE;
        k.SCHIENENEXZ = k.HS * r.TANWINKEL + k.AS / 2.0f - YS;
        k.SCHIENENHEBEL = k.GESAMTHOEHE - ZS;
        // For an H-profile the height measures already contain twice HPROFIL(4) from the reading
        // of the order, so the top flange thickness is not added.
        const bool profil = core::hProfilObergurt(q);
        k.LASTLAENGE1 = profil ? a.HOEHENMASS1 : 2.0f * k.TO + a.HOEHENMASS1;
        k.LASTLAENGE2 = profil ? a.HOEHENMASS2 : 2.0f * k.TO + a.HOEHENMASS2;
    }
    // Not an else branch: a crane with a suspended trolley replaces the lengths and levers set
    // above, whatever the section, while the load lengths from above remain.
    if (core::mitHängekatze(a.KRANTYP)) {
        k.LKOPF2 = a.SPURWEITE;
        k.LKOPF1 = (a.RADSTAND - a.SPURWEITE) / 2.0f;
        k.GESAMTHOEHE = k.TO + k.STEGHOEHE + k.TU;
        k.ANSCHLUSSHEBEL = a.ANSCHLUSSHOEHE + ZS + k.TU / 2.0f;
        k.SCHIENENEXZ = 0.0f;
        k.SCHIENENHEBEL = k.TU / 2.0f - ZS;
    }
}

// A plain function of one signature, because the overloaded std::isfinite cannot be handed to
// std::all_of by name.
bool endlich(float x) { return std::isfinite(x); }

}  // namespace

void GESAMTAUFBAU(const Laufwerte& lw, Kandidat& k) {
    const auto& a = lw.a;
    Rahmen& rh = k.rahmen;
    const int n = rh.NMATRIX;
    const float SPW = a.SPANNWEITE;

    Matrix12 t1, t2, kopf[3], kopfA[3], kopfB[3], krag1, krag2;
    // KTRAEGER stays in the girder's principal axes. Only the copies t1 and t2 are turned by ALPHA
    // for assembly, and RAHMENANALYSE later needs the unturned matrix to recover the section
    // forces.
    STEIFIGKEITSMATRIX(k.KTRAEGER, SPW, k.Q.F, k.Q.IY, k.Q.IZ, k.Q.IT);
    STEIFIGKEITSMATRIXALFA(k.KTRAEGER, t1, k.Q.ALPHA);
    STEIFIGKEITSMATRIX2(t1, t2);
    if (core::hängekran(a.KRANTYP)) {
        STEIFIGKEITSMATRIX(krag1, a.KRAGLAENGE1, k.Q.F, k.Q.IY, k.Q.IZ, k.Q.IT);
        STEIFIGKEITSMATRIX(krag2, a.KRAGLAENGE2, k.Q.F, k.Q.IY, k.Q.IZ, k.Q.IT);
    }
    // Must come before the array below, which reads LKOPF1 and LKOPF2.
    geometrie(lw, k);
    const float laengen[3] = {k.LKOPF1, k.LKOPF2, a.KOPFENDLAENGE};
    for (int i = 0; i < 3; ++i) {
        STEIFIGKEITSMATRIX(kopf[i], laengen[i], a.KOPFFLAECHE, a.KOPFIY, a.KOPFIZ, a.KOPFIT);
        // Each end-carriage piece is needed in two orientations, told apart by the sign of the
        // last argument.
        STEIFIGKEITSMATRIXGAMMA(kopf[i], kopfA[i], -1.0f);
        STEIFIGKEITSMATRIXGAMMA(kopf[i], kopfB[i], 1.0f);
    }

    // The buffers still hold the previous candidate, so stiffness, loads and member forces start
    // from zero.
    std::fill(k.GESAMTSTEIFIGKEIT.begin(), k.GESAMTSTEIFIGKEIT.end(), 0.0);
    k.LASTMATRIX = Lastmatrix{};
    k.SCHNITTKRAEFTE = Lastfallschnitt{};
    // Entry e-1 belongs to element e: 1 and 2 are the girders, 3 to 12 the end-carriage pieces, 13
    // to 16 the cantilevers. The order must match the node tables of Rahmen, and NSTAB may not
    // exceed 16.
    const Matrix12* matrix[16] = {&t1,       &t2,       &kopfA[0], &kopfA[1], &kopfA[0], &kopfB[0],
                                  &kopfB[1], &kopfB[0], &kopfA[2], &kopfA[2], &kopfB[2], &kopfB[2],
                                  &krag1,    &krag2,    &krag1,    &krag2};
    const int nstab = static_cast<int>(rh.NSTAB);
    for (int e = 1; e <= nstab; ++e)
        GESAMTMATRIX(k.GESAMTSTEIFIGKEIT, n, *matrix[e - 1], rh.KNOTEN1(e), rh.KNOTEN2(e));
}

// Builds the full matrix, reduces it to the free degrees of freedom, solves all load cases at once
// and spreads the solution back over all nodes. The girders' section forces are then formed from
// the end displacements plus each load's own share.
bool RAHMENANALYSE(const Laufwerte& lw, Kandidat& k) {
    const auto& a = lw.a;
    Rahmen& rh = k.rahmen;
    const int n = rh.NMATRIX, nlf = a.NLF;
    const float SPW = a.SPANNWEITE;
    const int nstab = static_cast<int>(rh.NSTAB);
    // Comes first because it clears the load matrices and sets the heights and levers that go into
    // `lf`.
    GESAMTAUFBAU(lw, k);

    const double c = std::cos(static_cast<double>(k.Q.ALPHA));
    const double sn = std::sin(static_cast<double>(k.Q.ALPHA));
    Lastfallwerte lf{k.Q.F,         k.Q.ALPHA,       k.Q.ZS,           k.GESAMTHOEHE,
                     k.SCHIENENEXZ, k.SCHIENENHEBEL, k.ZUSATZEIGENLAST};
    k.QEIG = LASTFALLERZEUGER(a, lw.r, k.LASTMATRIX, k.SCHNITTKRAEFTE, lf);
    // Works on the full stiffness and load matrices, so it belongs after the load cases and before
    // the free rows are picked out.
    FEHLHEBEL(rh, k.GESAMTSTEIFIGKEIT, k.LASTMATRIX, nlf, k.ANSCHLUSSHEBEL, a.LAGERHEBEL);

    const int m = static_cast<int>(lw.frei.size());
    // Picks rows and columns of the free numbers: with frei = {1, 2, 5}, column 3 of the system is
    // column 5 of the full matrix, reduced to its rows 1, 2 and 5.
    for (int j = 0; j < m; ++j) {
        const double* spalte = &k.GESAMTSTEIFIGKEIT[static_cast<std::size_t>(lw.frei[j] - 1) * n];
        double* ziel = &k.SYSTEMMATRIX[static_cast<std::size_t>(j) * m];
        for (int i = 0; i < m; ++i) ziel[i] = spalte[lw.frei[i] - 1];
    }
    for (int l = 1; l <= nlf; ++l)
        for (int i = 0; i < m; ++i)
            k.RECHTESEITEN[static_cast<std::size_t>((l - 1) * m + i)] = k.LASTMATRIX(l, lw.frei[i]);

    // The test hook passes a leading dimension of 0, which the check below reports as argument 4.
    const int lda = lw.loeserTestfehler ? 0 : m;
    // 1, 2 and 4 are the places of N, NRHS and LDA in dgesv's argument list. Testing them here
    // ends the run with its own error code instead of inside LAPACK's error handler.
    if (m < 1 || nlf < 0 || lda < m)
        throw Laufende(Fehlercode::LOESER, " ** Fehler bei Aufruf DGESV Parameter " +
                                               std::string(m < 1 ? " 1" : (nlf < 0 ? " 2" : " 4")) +
                                               "mit illegalem Wert");
    int info = 0;
    // Factors and solution replace the matrix and the loads in place; the next evaluation refills
    // both, so nothing has to be saved.
    dgesv_(&m, &nlf, k.SYSTEMMATRIX.data(), &lda, k.PIVOT.data(), k.RECHTESEITEN.data(), &m, &info);
    if (info != 0) return false;  // singular frame: the candidate is not judged

    // Numbers and load cases count from 1: with n = 60, number 3 of load case 2 is element 62 of
    // the vector.
    auto U = [&](int d, int l) -> double& {
        return k.VERSCHIEBUNG[static_cast<std::size_t>((l - 1) * n + d - 1)];
    };
    // Numbers that are not free must read as zero and not as the displacement of an earlier
    // candidate.
    std::fill(k.VERSCHIEBUNG.begin(), k.VERSCHIEBUNG.end(), 0.0);
    for (int l = 1; l <= nlf; ++l)
        for (int i = 0; i < m; ++i) {
            const double x = k.RECHTESEITEN[static_cast<std::size_t>((l - 1) * m + i)];
            // A nearly singular matrix can pass with info = 0 and still yield infinite or NaN
            // displacements.
            if (!std::isfinite(x)) return false;
            U(lw.frei[i], l) = x;
        }
    // Restores the displacements of the nodes that were coupled before the solution, using the
    // same lever as FEHLHEBEL.
    rahmen::Gelenk gelenke[4];
    for (int mm = nstab + 1; mm <= nstab + 4; ++mm)
        gelenke[mm - nstab - 1] = {rh.KNOTEN1(mm), rh.KNOTEN2(mm), k.ANSCHLUSSHEBEL};
    // Room for ten supports; NLAGER may not be larger.
    rahmen::Lager lager[10];
    for (int s = 1; s <= rh.NLAGER; ++s) lager[s - 1] = {rh.LAGERKNOTEN(s), rh.LAGERART(s)};
    for (int l = 1; l <= nlf; ++l)
        rahmen::gelenkezurueck([&](int d) -> double& { return U(d, l); },
                               std::span<const rahmen::Gelenk>(gelenke),
                               std::span<const rahmen::Lager>(lager, rh.NLAGER), a.LAGERHEBEL,
                               [&](int s) { return rh.GLEICHUNGSNUMMER(s); });

    const Matrix12& K = k.KTRAEGER;
    for (int g = 1; g <= 2; ++g) {
        const int p = 6 * rh.KNOTEN1(g) - 6, qq = 6 * rh.KNOTEN2(g) - 6;
        // The girders are mirror images, so the second is turned by the opposite angle.
        const double s = g == 1 ? sn : -sn;
        for (int l = 1; l <= nlf; ++l) {
            const double uA = U(p + 1, l), uB = U(qq + 1, l), rxA = U(p + 4, l), rxB = U(qq + 4, l);
            // Displacements and rotations are turned into the principal axes in which KTRAEGER is
            // given. With ALPHA = 0 they pass through unchanged.
            const double vA = c * U(p + 2, l) + s * U(p + 3, l);
            const double wA = c * U(p + 3, l) - s * U(p + 2, l);
            const double ryA = c * U(p + 5, l) + s * U(p + 6, l);
            const double rzA = c * U(p + 6, l) - s * U(p + 5, l);
            const double vB = c * U(qq + 2, l) + s * U(qq + 3, l);
            const double wB = c * U(qq + 3, l) - s * U(qq + 2, l);
            const double ryB = c * U(qq + 5, l) + s * U(qq + 6, l);
            const double rzB = c * U(qq + 6, l) - s * U(qq + 5, l);
            // End forces at the first node. Translations enter as differences between the ends,
            // because a prismatic beam's terms for the far end are those of the near end with the
            // sign reversed; the rotations need both terms.
            const double Mx = (rxA - rxB) * K(4, 4);
            const double MyA = ryB * K(5, 11) + ryA * K(5, 5) + (wA - wB) * K(5, 3);
            const double MzA = rzB * K(6, 12) + rzA * K(6, 6) + (vA - vB) * K(6, 2);
            const double Qz = ryB * K(3, 11) + ryA * K(3, 5) + (wA - wB) * K(3, 3);
            const double Qy = rzB * K(2, 12) + rzA * K(2, 6) + (vA - vB) * K(2, 2);
            auto S = [&](int comp) { return static_cast<double>(k.SCHNITTKRAEFTE(g, comp, l)); };
            auto& R = k.LFSCHNITTGROESSEN;
            R(g, 1, l) = static_cast<float>(S(1) - (uA - uB) * K(1, 1));
            R(g, 2, l) = static_cast<float>(S(2) - Qy);
            R(g, 3, l) = static_cast<float>(S(3) - Qz);
            R(g, 4, l) = static_cast<float>(S(4) - Mx);
            // The end moment is carried to mid-span by the shear over half the span: Qz = 10 and a
            // span of 20000 shift it by 100000. Component 6 does the same with the opposite sign.
            R(g, 5, l) = static_cast<float>(S(5) - MyA - SPW * Qz / 2);
            R(g, 6, l) = static_cast<float>(S(6) - MzA + SPW * Qy / 2);
            R(g, 7, l) = k.SCHNITTKRAEFTE(g, 7, l);
            for (int comp = 1; comp <= 7; ++comp)
                if (!endlich(R(g, comp, l))) return false;
        }
    }
    // Two load cases per trolley compete, and LFWAHL records which has the larger moment in
    // absolute value: 120 against -150 gives 1, a tie gives 0.
    const int paare[3][2] = {{3, 4}, {9, 10}, {13, 14}};
    for (int g = 1; g <= 2; ++g)
        for (int t = 1; t <= 3; ++t) {
            k.LFWAHL(g, t) = 0;
            // Load cases of absent trolleys are not read: one trolley without wind has only 8
            // cases, while the second pair is 9 and 10.
            if (t > a.NKATZ) continue;
            if (std::abs(k.LFSCHNITTGROESSEN(g, 5, paare[t - 1][0])) <
                std::abs(k.LFSCHNITTGROESSEN(g, 5, paare[t - 1][1])))
                k.LFWAHL(g, t) = 1;
        }
    return true;
}

// Everything is copied except the stress coefficients, which are passed as a pointer. The
// candidate must therefore live, and keep its section, as long as the result is used.
Nachweisdaten nachweisdaten(const Laufwerte& lw, const Kandidat& k) {
    const core::Querschnittscode q = lw.r.QUERSCHNITTSTYP;
    Nachweisdaten d;
    d.SPANNUNGSKOEFF = &k.SPANNUNGSKOEFF;
    d.NPUNKTE = k.NPUNKTE;
    d.HS = k.HS;
    d.BU = k.BU;
    d.AS = core::gleichstegig(q) ? k.ASU : k.AS;
    d.BO = k.BO;
    d.LICHTWEITE = k.LICHTWEITE;
    d.TO = k.TO;
    d.TU = k.TU;
    d.TS1 = k.TS1;
    d.TS2 = k.TS2;
    d.LASTLAENGE1 = k.LASTLAENGE1;
    d.LASTLAENGE2 = k.LASTLAENGE2;
    d.GRENZUG = k.GRENZUG;
    d.GRENZOG = k.GRENZOG;
    d.FYSTEG1 = k.FYSTEG1;
    d.GRENZSTEG1 = k.GRENZSTEG1;
    d.GRENZSTEG2 = k.GRENZSTEG2;
    d.FYDSTEG1 = k.FYDSTEG1;
    d.FYDSTEG2 = k.FYDSTEG2;
    d.FYDOG = k.FYDOG;
    d.GRENZNAHTSCHUB = k.GRENZNAHTSCHUB;
    d.GRENZNAHTDRUCK = k.GRENZNAHTDRUCK;
    d.GRENZOGRAND = k.GRENZOGRAND;
    d.GRENZSTEG1OBEN = k.GRENZSTEG1OBEN;
    d.FYDPROFIL = k.FYDPROFIL;
    for (int i = 1; i <= 4; ++i) d.S[i] = k.STEIFEN(1, i);
    d.FLANSCHBIEGUNG = k.FLANSCHBIEGUNG;
    d.RADLASTANTEIL = lw.RADLASTANTEIL;
    d.RADABSTAND = lw.RADABSTAND;
    d.FWNAHT = k.FWNAHT;
    return d;
}

std::array<std::string_view, 4> werkstoffnamen(const Regelwerte& r, const Auswahl& P) {
    const auto name = [&](int wst, int art) {
        // A position outside 1 to 10 yields an empty name instead of reading past the table.
        return wst >= 1 && wst <= 10 ? std::string_view(r.WSTNAME(wst, art)) : std::string_view();
    };
    if (!core::untergurtkasten(r.QUERSCHNITTSTYP))
        return {name(P(8), 2), name(P(9), 1), name(P(10), 3), name(P(11), 4)};
    // The order differs from the one above: here the bottom flange comes first.
    return {name(P(9), 1), name(P(8), 2), std::string_view(), std::string_view()};
}

float nahtgut(const Regelwerte& r, const Auswahl& P) {
    return schweissgut(r.NAHTFY, werkstoffnamen(r, P));
}

float nahtgrenze(const Regelwerte& r, const Auswahl& P) {
    return statics::widerstandsgrenze(nahtgut(r, P));
}

// Looks up strength and cost factor by material, thickness and width, so GRNAM must have set the
// plates. The material lists are numbered bottom flange, top flange, web 1, web 2, while P names
// the top flange first.
bool werkstoffe(const Laufwerte& lw, const Auswahl& P, Kandidat& k) {
    const auto& r = lw.r;
    const core::Querschnittscode q = r.QUERSCHNITTSTYP;
    if (!WSTWERT(r, 2, P(8), k.TO, k.BO, k.FYOG, k.FAKTOROG)) return false;
    if (!WSTWERT(r, 1, P(9), k.TU, k.BU, k.FYUG, k.FAKTORUG)) return false;
    if (!WSTWERT(r, 3, P(10), k.TS1, k.STEGHOEHE, k.FYSTEG1, k.FAKTORSTEG1)) return false;
    // Equal webs share the material of web 1, and P(11) has no effect here.
    if (core::gleichstegig(q)) {
        k.FYSTEG2 = k.FYSTEG1;
        k.FAKTORSTEG2 = k.FAKTORSTEG1;
    } else if (!WSTWERT(r, 4, P(11), k.TS2, k.STEGHOEHE, k.FYSTEG2, k.FAKTORSTEG2)) {
        return false;
    }
    k.FAKTORMIN = std::min({k.FAKTORSTEG2, k.FAKTORSTEG1, k.FAKTORUG, k.FAKTOROG});
    // The plates' limit is the report's, so that no candidate passes here and fails there.
    using statics::grenzspannungrechnen;
    k.GRENZUG = grenzspannungrechnen(k.FYUG);
    k.GRENZOG = grenzspannungrechnen(k.FYOG);
    k.GRENZSTEG1 = grenzspannungrechnen(k.FYSTEG1);
    k.GRENZSTEG2 = grenzspannungrechnen(k.FYSTEG2);
    k.GRENZUG2 = k.GRENZUG;
    // For FYUG = 235 and GAMMASSUG = 1.2 a flange of 15 is limited to 235 / 1.32 = 178, one of 14
    // to 235 / 1.1 = 213.6.
    if (core::untergurtkasten(q))
        k.GRENZUG2 = k.TU >= 15.0f ? lw.GRENZFAKTORUG * k.FYUG : statics::widerstandsgrenze(k.FYUG);
    k.GRENZOGRAND = k.GRENZOG;
    k.GRENZSTEG1OBEN = k.GRENZSTEG1;
    // With an H-profile on top, the upper edge and the top of the web take the profile's strength
    // instead of the plates'.
    if (core::hProfilObergurt(q))
        k.GRENZOGRAND = k.GRENZSTEG1OBEN = grenzspannungrechnen(r.HPROFILFY);
    k.FYDSTEG1 = statics::widerstandsgrenze(k.FYSTEG1);
    k.FYDSTEG2 = statics::widerstandsgrenze(k.FYSTEG2);
    k.FYDOG = statics::widerstandsgrenze(k.FYOG);
    k.FYDUG = statics::widerstandsgrenze(k.FYUG);
    k.FYDPROFIL = core::hProfilObergurt(q) ? statics::widerstandsgrenze(r.HPROFILFY) : k.FYDOG;
    // The weakest of the joined parts governs the weld. A value of 200 gives 120 in shear and,
    // under pressure, 180 when DOPPELKEHLNAHT is 0, else 200.
    const float mmin = std::min({k.GRENZSTEG1OBEN, k.FYDOG, k.FYDSTEG1});
    k.GRENZNAHTSCHUB = 0.6f * mmin;
    k.GRENZNAHTDRUCK = r.DOPPELKEHLNAHT == 0 ? mmin * 0.9f : mmin;
    k.FWNAHT = nahtgrenze(r, P);
    return true;
}

namespace {

// Section values, clear width, diaphragm weight and the bottom flange's local factors.
void querschnitt(const Laufwerte& lw, Kandidat& k) {
    const auto& r = lw.r;
    const core::Querschnittscode q = r.QUERSCHNITTSTYP;
    const float as = core::gleichstegig(q) ? k.ASU : k.AS;
    // Inclined webs move apart over the height: tan 0.1, height 1000 and AS 400 give a width of
    // 600.
    k.LICHTWEITE = core::gleichstegig(q) ? k.AS : 2.0f * r.TANWINKEL * k.STEGHOEHE + k.AS;
    QUERSCHNITTE(r, k);
    // tan · height + as is the mean width of the trapezoid between the webs: for the same box 1000
    // · (100 + 400) = 500000, multiplied by the run's diaphragm factor.
    k.ZUSATZEIGENLAST = k.STEGHOEHE * lw.SCHOTTFAKTOR * (r.TANWINKEL * k.STEGHOEHE + as);
    if (core::untergurtkasten(q))
        FLANSCH0(k.BU, k.TU, k.TS1, k.AS, lw.RADABSTAND, r.UGFESTWERT, k.FLANSCHBIEGUNG);
}

bool alleEndlich(const Kandidat& k) {
    // Stops an unusable section before the far costlier frame analysis.
    for (int i = 1; i <= 6; ++i)
        if (!endlich(k.FLANSCHBIEGUNG(i))) return false;
    const float werte[] = {k.Q.F, k.Q.IY, k.Q.IZ, k.Q.IT, k.Q.ALPHA, k.Q.YS, k.Q.ZS};
    return std::all_of(std::begin(werte), std::end(werte), endlich);
}

}  // namespace

// The search needs to know how far a candidate misses, so violations are collected; the final
// stage passes no array, and VERLETZUNGEN and its sum stay 0. The result only says whether the
// numbers are finite, `bestanden` whether the proofs hold.
bool PRUEFE(const Laufwerte& lw, Kandidat& k, Nachweisart art, bool& bestanden) {
    const auto& a = lw.a;
    const bool suche = art == Nachweisart::Suche;
    k.VERLETZUNGEN.fuellen(0.0f);
    Pruefer p(suche ? &k.VERLETZUNGEN : nullptr);
    // Only the search checks these here; for the final stage NACHBARPRUEFUNG has already screened
    // deflection and frequencies.
    if (suche) {
        for (int i = 1; i <= 2; ++i) {
            k.FUNKTION[i - 1] = FUNKTIONAL(a, i, k.Q.IY, k.Q.IZ, k.QEIG);
            const auto& f = k.FUNKTION[i - 1];
            // Violations are relative to their limit: a deflection of 25 against 20 gives 0.25.
            // Frequencies are lower bounds, so the difference is reversed: 1.5 against 2.0 also
            // gives 0.25.
            p.hebe(11, (f.DURCHBIEGUNG - lw.DURCHBIEGUNGSGRENZE1) / lw.DURCHBIEGUNGSGRENZE1);
            p.hebe(14, (f.TEILDURCHBIEGUNG - lw.DURCHBIEGUNGSGRENZE2) / lw.DURCHBIEGUNGSGRENZE2);
            p.hebe(12, (lw.r.FREQUENZGRENZE2 - f.FV) / lw.r.FREQUENZGRENZE2);
            p.hebe(13, (lw.r.FREQUENZGRENZE1 - f.FH) / lw.r.FREQUENZGRENZE1);
        }
    }
    const Nachweisdaten d = nachweisdaten(lw, k);
    // Each combination overwrites SCHNITTGROESSEN, so its proof must follow at once. The
    // accelerations in B must be set before.
    for (int komb = 1; komb <= lw.NKOMB; ++komb) {
        SGRLF(a, komb, k.LFSCHNITTGROESSEN, k.LFWAHL, k.SCHNITTGROESSEN, k.B, k.HUBFAKTOR);
        NACHWEIS(lw.r, a, k.SCHNITTGROESSEN, d, art, p);
    }
    ERMUDNACHWEIS(lw.r, a, k.LFSCHNITTGROESSEN, k.LFWAHL, k.B.BESCHLMAX, d, k.HUBFAKTOR, art, p);
    p.hebe(7, lw.KATZRADFEHLER ? 1.0f : 0.0f);
    float summe = 0.0f;
    for (int i = 1; i <= 25; ++i) summe = summe + k.VERLETZUNGEN(i);
    k.VERLETZUNGSSUMME = summe;
    bestanden = !p.ueberschritten();
    return !p.unendlich() && endlich(summe);
}

bool ZIELWERT(const Laufwerte& lw, const Auswahl& P, Kandidat& k) {
    const auto& r = lw.r;
    const core::Querschnittscode q = r.QUERSCHNITTSTYP;
    // Plates come before materials, because the strength is looked up with the plate's thickness.
    GRNAM(r, P, k);
    if (!werkstoffe(lw, P, k)) return false;
    const float as = core::gleichstegig(q) ? k.ASU : k.AS;
    // Diaphragms are charged at the lowest cost factor of the plates; the division by 9.81 turns
    // their weight back into a mass.
    k.SCHOTTAUFWAND =
        k.FAKTORMIN * lw.SCHOTTFAKTOR * k.STEGHOEHE * (r.TANWINKEL * k.STEGHOEHE + as) / 9.81f;
    AUFWAND(k.AUFWANDWERT, k.FAKTORUG, k.FAKTOROG, k.FAKTORSTEG1, k.FAKTORSTEG2, lw.a.TRAEGERLAENGE,
            k.STEGHOEHE, k.BO, k.BU, k.TS1, k.TS2, k.TU, k.TO);
    // Float sums depend on their grouping, so another order could change the last digits and with
    // them a comparison between near-equal candidates.
    k.ZIEL = (k.STEIFENSUMME + k.AUFWANDWERT) + k.SCHOTTAUFWAND;
    return endlich(k.ZIEL);
}

namespace {

// Section, frame, accelerations and buffer of a candidate whose plates and materials are set.
bool rahmenUndDynamik(const Laufwerte& lw, Kandidat& k) {
    // Also supplies QEIG and GESAMTHOEHE for the calls below.
    if (!RAHMENANALYSE(lw, k)) return false;
    ACCWERTE(lw.a, k.QEIG, k.GESAMTHOEHE, k.B);
    k.B.PUFFERVERZ = PUFFER(lw.a, k.QEIG);
    const float dyn[] = {k.B.BESCHLMAX,  k.B.BESCHLWIND,  k.B.BREMSWIND, k.B.BESCHLTEILLAST,
                         k.B.PUFFERVERZ, k.B.NOTHALTVERZ, k.QEIG};
    return std::all_of(std::begin(dyn), std::end(dyn), endlich);
}

}  // namespace

// The cheap steps come first, so a missing material costs no frame analysis. `bestanden` is
// dropped: a candidate that fails its proofs still returns true, and its violations carry the
// verdict.
bool BEWERTE(const Laufwerte& lw, const Auswahl& P, Kandidat& k) {
    if (!ZIELWERT(lw, P, k)) return false;
    querschnitt(lw, k);
    if (!alleEndlich(k) || !rahmenUndDynamik(lw, k)) return false;
    bool bestanden = false;
    return PRUEFE(lw, k, Nachweisart::Suche, bestanden);
}

bool NACHBARPRUEFUNG(const Laufwerte& lw, const Auswahl& P, Kandidat& k) {
    const auto& r = lw.r;
    const auto& a = lw.a;
    if (!ZIELWERT(lw, P, k)) return false;
    querschnitt(lw, k);
    if (!alleEndlich(k)) return false;
    // Deflection and frequencies first: they need no frame.
    const float qeig =
        (r.SCHIENENGEWICHT + EISENGEWICHT * k.Q.F) + k.ZUSATZEIGENLAST / (a.SPANNWEITE / 1000.0f);
    // The self-weight is estimated from rail, section area and diaphragms, the latter spread over
    // the span: 4000 over 20000 adds 200.
    for (int i = 1; i <= 2; ++i) {
        const Funktionalwerte f = FUNKTIONAL(a, i, k.Q.IY, k.Q.IZ, qeig);
        const float v[] = {(f.DURCHBIEGUNG - lw.DURCHBIEGUNGSGRENZE1) / lw.DURCHBIEGUNGSGRENZE1,
                           (f.TEILDURCHBIEGUNG - lw.DURCHBIEGUNGSGRENZE2) / lw.DURCHBIEGUNGSGRENZE2,
                           (r.FREQUENZGRENZE2 - f.FV) / r.FREQUENZGRENZE2,
                           (r.FREQUENZGRENZE1 - f.FH) / r.FREQUENZGRENZE1};
        // Written as a negation so that NaN is rejected too; a value exactly on its limit passes.
        for (float x : v)
            if (!(x <= 0.0f)) return false;
    }
    if (!rahmenUndDynamik(lw, k)) return false;
    bool bestanden = false;
    // Both answers count: finite numbers and every proof held.
    return PRUEFE(lw, k, Nachweisart::Endstufe, bestanden) && bestanden;
}

}  // namespace torvel::optimiser::duo
