#include "optimiser/duo/Endstufe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Fortran.h"
#include "core/Girdersatz.h"
#include "core/Querschnittscode.h"
#include "core/SeqText.h"
#include "optimiser/common/Dickensuche.h"
#include "optimiser/common/Gruppen.h"
#include "optimiser/common/Kastenpruefung.h"
#include "optimiser/common/Nahtgut.h"
#include "optimiser/duo/Plattenwerte.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::optimiser::duo {

void WSTCHECK(const Laufwerte& lw, Kandidat& k, Auswahl& BASIS, float& ERGEBNISWERT) {
    const auto& r = lw.r;
    const core::Querschnittscode q = r.QUERSCHNITTSTYP;
    for (int K = 8; K <= 11; ++K) {
        if (BASIS(K) == 1) continue;
        if (core::untergurtkasten(q) && (K == 10 || K == 11)) continue;
        if (core::gleichstegig(q) && K == 11) continue;
        Auswahl probe = BASIS;
        probe(K) -= 1;
        if (core::untergurtkasten(q) && K == 8) probe(10) = probe(11) = probe(8);
        if (core::gleichstegig(q) && K == 10) probe(11) = probe(10);
        bool bestanden = false;
        // A trial material without a row for the plate is not taken.
        if (werkstoffe(lw, probe, k) && PRUEFE(lw, k, Nachweisart::Suche, bestanden) &&
            k.VERLETZUNGSSUMME <= 0.0f) {
            const float s = core::gleichstegig(q) ? k.ASU : k.AS;
            const float schott = k.FAKTORMIN * lw.SCHOTTFAKTOR * k.STEGHOEHE *
                                 (r.TANWINKEL * k.STEGHOEHE + s) / 9.81f;
            float aufwand = 0;
            AUFWAND(aufwand, k.FAKTORUG, k.FAKTOROG, k.FAKTORSTEG1, k.FAKTORSTEG2,
                    lw.a.TRAEGERLAENGE, k.STEGHOEHE, k.BO, k.BU, k.TS1, k.TS2, k.TU, k.TO);
            ERGEBNISWERT = aufwand + k.STEIFENSUMME + schott;
            BASIS(K) -= 1;
        }
    }
    werkstoffe(lw, BASIS, k);  // the candidate holds the materials of the base again
}

namespace {

struct Nachbar {
    Auswahl P;
    float AS = 0, ASU = 0;
};

}  // namespace

int ABOPTIMIERUNG(const Laufwerte& lw, Auswerter& aw, Auswahl& BASIS, float& ERGEBNISWERT) {
    const auto& r = lw.r;
    const core::Querschnittscode q = r.QUERSCHNITTSTYP;
    const bool gleicheStege = core::untergurtkasten(q) || core::gleichstegig(q);
    int unten[8], oben[8];
    std::size_t groesse = 1;
    for (int i = 1; i <= 7; ++i) {
        const int d = i == 1 || i == 3 || i == 5 ? 2 : 1;
        unten[i] = std::max(BASIS(i) - d, 1);
        oben[i] = std::min(BASIS(i) + d, r.LISTENLAENGE(i));
        groesse *= static_cast<std::size_t>(std::max(oben[i] - unten[i] + 1, 0));
    }
    // Every neighbour in loop order; entries the rules raise carry over to the next ones.
    Ablage<Nachbar> nachbarn(groesse);
    // Costs apart, for the sort: set when the rules admit a neighbour that has one.
    std::vector<float> kosten(groesse);
    std::vector<char> gueltig(groesse);
    auto setze = [&](int i, const int z[], Auswahl& K) {
        K(i) = z[i];
        if (gleicheStege && (i == 2 || i == 7)) K(7) = z[2];
    };
    auto setzeAS = [](Kandidat& k, const Nachbar& n) {
        k.AS = n.AS;
        k.ASU = n.ASU;
    };
    auto versuch = [&](Kandidat& k, Auswahl& K, int platz) {
        Nachbar n;
        float ok = 0;
        RESTRIKTION(r, K, n.AS, n.ASU, ok);
        if (platz < 0) return;
        n.P = K;
        for (int m = 8; m <= 11; ++m) n.P(m) = BASIS(m);  // the base's materials
        nachbarn.setze(platz, n);
        const auto i = static_cast<std::size_t>(platz);
        gueltig[i] = 0;
        if (ok == 0.0f) return;
        setzeAS(k, n);
        gueltig[i] = ZIELWERT(lw, n.P, k);
        kosten[i] = k.ZIEL;
    };
    auto gleich = [](const Auswahl& a, const Auswahl& b) {
        for (int i = 1; i <= Auswahl::GROESSE; ++i)
            if (a(i) != b(i)) return false;
        return true;
    };
    kastenschleife(aw, 7, unten, oben, BASIS, setze, versuch, gleich);
    const int gewaehlt = billigsterZulaessiger(
        aw, static_cast<int>(groesse), ERGEBNISWERT,
        [&](int i, float& aufwand) {
            aufwand = kosten[static_cast<std::size_t>(i)];
            return gueltig[static_cast<std::size_t>(i)] != 0;
        },
        [&](Kandidat& k, int i) {
            const Nachbar& n = nachbarn[i];
            setzeAS(k, n);
            return NACHBARPRUEFUNG(lw, n.P, k);
        });
    if (gewaehlt >= 0) {
        const Nachbar& n = nachbarn[gewaehlt];
        for (int m = 1; m <= 8; ++m) BASIS(m) = n.P(m);
        ERGEBNISWERT = kosten[static_cast<std::size_t>(gewaehlt)];
    }
    return static_cast<int>(groesse);
}

namespace {

float fy(const Laufwerte& lw, int art, int wst, float t, float b) {
    float f = 0, faktor = 0;
    if (!WSTWERT(lw.r, art, wst, t, b, f, faktor))
        throw Laufende(Fehlercode::LOESER, "Werkstoff der Naht nicht auffindbar");
    return f;
}

}  // namespace

float NAHTDICKEN(const Laufwerte& lw, Kandidat& k, const Auswahl& B, Nahtwerte& n) {
    const auto& r = lw.r;
    const auto& a = lw.a;
    const core::Querschnittscode q = r.QUERSCHNITTSTYP;
    const bool profil = core::hProfilObergurt(q);
    float start = n.NAHTOGS;
    if (a.NAHTFLAG == 0) {
        n.NAHTUG = std::min(n.NAHTUG, 0.7f * std::min({k.TS2, k.TU, k.TS1}));
        n.NAHTOG = std::min(n.NAHTOG, 0.7f * std::min(k.TS2, k.TO));
        start = std::min(start, std::min(k.TS1, k.TO) * (r.DOPPELKEHLNAHT == 1 ? 1.4f : 0.7f));
    }
    float mindest = 2.0f;
    if (profil) {
        start = std::min({start, k.TS1, r.HPROFIL(3)});
        mindest = std::min(r.HPROFIL(3), k.TS1) / 2.0f;
    }
    const float fTO = statics::widerstandsgrenze(fy(lw, 2, B(8), k.TO, k.BO));
    const float fTS1 = statics::widerstandsgrenze(fy(lw, 3, B(10), k.TS1, k.STEGHOEHE));
    const float fpar = std::min(fTS1, fTO), ftau = 0.6f * fpar;
    const float fsenk = r.OGNAHTDURCH == 0 ? std::min(fTO, fTS1) * 0.9f : std::min(fTO, fTS1);
    const auto& U = k.SPANNUNGSKOEFF;
    const float K9 = a.KRANWERT9, K10 = a.KRANWERT10;
    const float fwnaht = nahtgrenze(r, B);
    const Nachweisdaten d = nachweisdaten(lw, k);

    auto versagt = [&](float dicke) {
        for (int komb = 1; komb <= lw.NKOMB; ++komb) {
            SGRLF(a, komb, k.LFSCHNITTGROESSEN, k.LFWAHL, k.SCHNITTGROESSEN, k.B, k.HUBFAKTOR);
            const auto& S = k.SCHNITTGROESSEN;
            // The report's proof of each combination's wheel load.
            if (a.NAHTFLAG == 1 && !(OBERGURTNAHT2025(r, a, S, d, dicke) <= 0.0f)) return true;
            const float s = komb == 2 || komb == 4 ? -1.0f : 1.0f;
            for (int g = 1; g <= 2; ++g) {
                const float Lg = g == 1 ? k.LASTLAENGE1 : k.LASTLAENGE2;
                const float l = profil ? (r.HPROFIL(1) + Lg - 2 * r.HPROFIL(4)) * a.ZUSATZFAKTOR
                                       : a.ZUSATZFAKTOR * Lg;
                float sigma = S(g, 5) * U(5, 3) + S(g, 6) * U(6, 3) + S(g, 7) * U(7, 3);
                if (a.NAHTFLAG != 1) sigma = S(g, 1) * U(1, 3) + sigma;
                const float tau = S(g, 2) * U(2, 3) + S(g, 3) * U(3, 3) + S(g, 4) * U(4, 3);
                const int m = g == 1 ? a.MASSGKATZE1 : a.MASSGKATZE2;
                const float R1 = a.LOKALRADLAST(g, 1), R2 = a.LOKALRADLAST(g, 2),
                            R3 = a.LOKALRADLAST(g, 3), R4 = a.LOKALRADLAST(g, 4);
                const float F =
                    (1.34f * R2 * a.KATZDATEN(m, 1) + 1.34f * R3 * k.B.BESCHLMAX * K9 * K10 * s +
                     1.1f * R1 * 1.22f + 1.34f * R4 * k.B.BESCHLMAX * K9 * K10 * s) *
                    a.KRANWERT14;
                if (a.NAHTFLAG != 1) {
                    const float rpar = std::abs(sigma) / fpar;
                    const float rtau = std::abs(tau) * k.TS1 / dicke / ftau;
                    const float rs = F / l / dicke / fsenk;
                    if (!(rs <= 1.0f)) return true;
                    if (!(statics::nahtverhältnis(rs, rpar, rtau) <= 1.0f)) return true;
                } else {
                    const float ss = F / l / dicke * 0.70710677f;
                    if (!(ss <= fTS1)) return true;
                    const float tw = std::abs(tau) * k.TS1 / dicke;
                    if (!(statics::nahtvergleichsspannung(ss, tw) <= fwnaht)) return true;
                }
            }
        }
        return false;
    };
    const float ergebnis = dickensuche(start, mindest, versagt);
    n.NAHTOGS = nahtmindestens(ergebnis);
    n.NAHTUG = nahtmindestens(std::min({n.NAHTUG, k.TS2 / 2, ergebnis}));
    n.NAHTOG = nahtmindestens(std::min({n.NAHTOG, k.TS2 / 2, ergebnis}));
    return ergebnis;
}

float NAHTDICKENUG(const Laufwerte& lw, Kandidat& k, const Auswahl& B, Nahtwerte& n) {
    const auto& r = lw.r;
    const auto& a = lw.a;
    const float f = statics::widerstandsgrenze(fy(lw, 3, B(10), k.TS1, k.STEGHOEHE));
    float start = n.NAHTUG;
    if (a.NAHTFLAG == 0) {
        n.NAHTOG = std::min(n.NAHTOG, 0.7f * std::min(k.TO, k.TS1));
        start = std::min(k.TU, k.TS1) * (r.DOPPELKEHLNAHT == 1 ? 1.4f : 0.7f);
    }
    const auto& U = k.SPANNUNGSKOEFF;
    const float fwnaht = nahtgrenze(r, B);
    auto versagt = [&](float dicke) {
        for (int g = 1; g <= 2; ++g)
            for (int komb = 1; komb <= lw.NKOMB; ++komb) {
                SGRLF(a, komb, k.LFSCHNITTGROESSEN, k.LFWAHL, k.SCHNITTGROESSEN, k.B, k.HUBFAKTOR);
                const auto& S = k.SCHNITTGROESSEN;
                float sg[2], tg[2];
                const int punkte[2] = {2, 6};
                for (int i = 0; i < 2; ++i) {
                    const int p = punkte[i];
                    sg[i] = S(g, 6) * U(6, p) + S(g, 5) * U(5, p);
                    if (a.NAHTFLAG != 1) sg[i] = S(g, 1) * U(1, p) + sg[i];
                    tg[i] = S(g, 3) * U(3, p) + S(g, 2) * U(2, p) + S(g, 4) * U(4, p);
                }
                const float F = lw.RADLASTANTEIL * S(g, 7);
                float L = ((k.BU - k.AS) / 2 - lw.RADABSTAND - k.TS1) * dicke * 2;
                const float tmax = std::max(std::abs(tg[0]), std::abs(tg[1]));
                float v;
                if (a.NAHTFLAG != 1) {
                    if (r.OGNAHTDURCH != 1) L = L * 0.9f;
                    const float ss = F / L * 1000.0f;
                    const float es = std::max((ss - f) / f, 0.0f);
                    const float rs = ss / f, rp = std::max(sg[1], sg[0]) / f;
                    const float rt = tmax * 0.6f * k.TS1 / dicke / f;
                    v = std::max(es, statics::nahtverhältnis(rs, rp, rt) - 1.0f);
                } else {
                    const float ss = F / L * 1000.0f * 0.70710677f;
                    const float tw = tmax * k.TS1 / dicke;
                    v = std::max((ss - f) / f,
                                 (statics::nahtvergleichsspannung(ss, tw) - fwnaht) / fwnaht);
                }
                if (!(v <= 0.0f)) return true;  // also when the weld has no length beside the wheel
            }
        return false;
    };
    const float ergebnis = dickensuche(start, 2.0f, versagt);
    n.NAHTUG = ergebnis;
    if (a.NAHTFLAG == 1) {
        n.NAHTOG = std::min(k.TS1 / 2, ergebnis);
    } else {
        const float t = std::min(k.TS1, k.TU);
        const float s = start == 0.7f * t || start == 1.4f * t ? t : start;
        n.NAHTUG = std::min(s, ergebnis);
        n.NAHTOG = std::min(n.NAHTOG, n.NAHTUG);
    }
    n.NAHTUG = nahtmindestens(n.NAHTUG);
    n.NAHTOG = nahtmindestens(n.NAHTOG);
    return ergebnis;
}

bool ERGEBNISSPEICHER(const Laufwerte& lw, const Kandidat& k, const Auswahl& B, const Nahtwerte& n,
                      const std::filesystem::path& pfad) {
    const auto& r = lw.r;
    const auto& a = lw.a;
    const int q = r.QUERSCHNITTSTYP.wert();
    const auto N = [](float x) { return WRITEFM(x); };
    const auto E = [](float x) { return core::formatE(x, 15, 8); };
    core::Girdersatz s;
    s.code = q;
    s.winkel = N(r.WINKEL);
    s.BO = N(k.BO);
    s.TO = N(k.TO);
    s.BU = N(k.BU);
    s.TU = N(k.TU);
    s.HS = N(k.HS);
    s.TS1 = N(k.TS1);
    // Codes 31 to 39 space their webs at the bottom flange.
    s.AS = N(core::gleichstegig(q) ? k.ASU : k.AS);
    s.TS2 = N(k.TS2);
    s.mittragend = r.SCHIENEMITTRAGEND;
    s.schiene = {N(r.SCHIENENBREITE), N(r.SCHIENENHOEHE), core::formatI(r.SCHIENEMITTRAGEND, 5)};
    for (int i = 1; i <= 5; ++i) s.hwert[static_cast<std::size_t>(i - 1)] = N(r.HPROFIL(i));
    // Only the stiffeners the section has.
    for (int i = 1; i <= r.ANZAHLSTEIFEN; ++i) {
        if (r.STEIFENNUMMER(i) == 0) continue;
        core::Girdersatz::Steife st{r.STEIFENNUMMER(i), {}};
        for (int j = 1; j <= 4; ++j) st.werte[static_cast<std::size_t>(j - 1)] = N(k.STEIFEN(j, i));
        s.steifen.push_back(st);
    }
    if (!core::untergurtkasten(q)) {
        s.boxen = {N(r.SCHOTTDICKE),    N(r.SCHOTTABSTAND),   N(r.SCHIENENHOEHE),
                   N(r.SCHIENENBREITE), N(n.NAHTOG),          N(n.NAHTUG),
                   N(r.WINKEL),         N(r.ZWISCHENBIEGUNG), N(n.NAHTOGS)};
        s.naht = N(r.SCHIENENZUSCHLAG);
    } else {
        // Below code 10 the rail's two boxes hold zeros.
        s.boxen = {N(r.SCHOTTDICKE), N(r.SCHOTTABSTAND), core::formatI(0, 5), core::formatI(0, 5),
                   N(n.NAHTOG),      N(n.NAHTUG),        N(r.WINKEL),         N(r.UGFESTWERT)};
    }
    const auto namen = werkstoffnamen(r, B);
    for (std::size_t i = 0; i < namen.size(); ++i) s.werkstoff[i] = std::string(namen[i]);
    s.fy = N(nahtgut(r, B));
    s.durchgeschweißt = r.OGNAHTDURCH;
    s.doppelkehlnaht = r.DOPPELKEHLNAHT;
    s.güte = r.UGGUETE;
    s.gammasm = core::formatF(r.GAMMASSUG, 4, 2);
    for (int i = 1; i <= 3; ++i) s.htext[static_cast<std::size_t>(i - 1)] = r.HPROFILTEXTE(i);
    // The date whole (a short date may hold blanks or commas); the girder name left empty.
    s.bearbeiter = a.BEARBEITER;
    s.datum = a.DATUM;
    s.ergebniscode = core::formatI(q, 5);
    s.tangens = E(r.TANWINKEL);
    const float apsi = std::abs(k.Q.ALPHA) < 1.0e-6f ? 0.0f : k.Q.ALPHA;
    const float ys = std::abs(k.Q.YS) < 1.0e-6f ? 0.0f : k.Q.YS;
    for (float x :
         {k.Q.F, k.Q.AY, k.Q.AZ, k.Q.IT, k.Q.IY, k.Q.IZ, ys, -k.Q.ZS, apsi, k.Q.YM, k.Q.ZM})
        s.werte.push_back(E(x));
    for (int i = 1; i <= 5; ++i)
        s.arten[static_cast<std::size_t>(i - 1)] = i <= r.ANZAHLSTEIFEN ? r.STEIFENNUMMER(i) : 0;
    for (int p = 1; p <= k.NPUNKTE; ++p) {
        std::array<std::string, 7> punkt;
        for (int c = 1; c <= 7; ++c)
            punkt[static_cast<std::size_t>(c - 1)] = E(k.SPANNUNGSKOEFF(c, p));
        s.punkte.push_back(punkt);
    }
    core::SeqWriter w(pfad, core::SeqWriter::Mode::Atomic);
    if (!w.isOpen()) return false;
    for (const std::string& zeile : core::girdersatzzeilen(s)) w.line(zeile);
    return w.close();
}

namespace {

// The base evaluated again from its own positions: its spacings, materials and limits, not
// those of the last candidate. False when it is not admissible.
bool bewerteBasis(const Laufwerte& lw, Auswahl& basis, Kandidat& k) {
    for (int p = 12; p <= 16; ++p)
        if (basis(p) > 1) basis(p) = 1;
    float ok = 0;
    RESTRIKTION(lw.r, basis, k.AS, k.ASU, ok);
    return ok != 0.0f && BEWERTE(lw, basis, k) && k.VERLETZUNGSSUMME <= 0.0f;
}

}  // namespace

float ENDSTUFE(const Laufwerte& lw, Auswerter& aw, const Suchergebnis& e,
               const std::filesystem::path& pfad) {
    const auto k = std::make_unique<Kandidat>(lw);
    Auswahl basis = e.BASIS;
    if (!bewerteBasis(lw, basis, *k))
        throw Laufende(Fehlercode::LOESER, "Ergebnis der Suche nicht nachvollziehbar");
    float wert = k->ZIEL;
    WSTCHECK(lw, *k, basis, wert);
    const Auswahl vorher = basis;
    ABOPTIMIERUNG(lw, aw, basis, wert);
    bool anders = false;
    for (int m = 1; m <= 16; ++m) anders = anders || basis(m) != vorher(m);
    // The chosen design's own forces, LFWAHL and section for the welds and the file.
    if (anders && !bewerteBasis(lw, basis, *k))
        throw Laufende(Fehlercode::LOESER, "Nachbar der Endstufe nicht nachvollziehbar");
    Nahtwerte n{lw.r.NAHTUG, lw.r.NAHTOG, lw.r.NAHTOGS};
    if (!core::untergurtkasten(lw.r.QUERSCHNITTSTYP))
        NAHTDICKEN(lw, *k, basis, n);
    else
        NAHTDICKENUG(lw, *k, basis, n);
    if (!ERGEBNISSPEICHER(lw, *k, basis, n, pfad))
        throw Laufende(Fehlercode::TRAEGERDATEI, "Trägerdatei nicht schreibbar: " + pfad.string());
    return wert;
}

}  // namespace torvel::optimiser::duo
