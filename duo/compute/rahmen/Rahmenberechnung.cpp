#include "duo/compute/rahmen/Rahmenberechnung.h"

#include <cmath>
#include <memory>

#include "duo/compute/rahmen/Schnittkraefte.h"

namespace torvel::rahmen {

namespace {

// The working tables of one run.
struct Lauf {
    Rahmenmodell modell;
    Rahmenwerte werte;
    Steifigkeiten steifigkeiten;
    std::vector<double> gesamt = std::vector<double>(MAXFREIHEITSGRADE * MAXFREIHEITSGRADE);
    std::vector<double> kopie;
    Lastmatrix last;
    Trägertafel trägerlast;
    Kragarmtafel kragarmlast;
    Kopfträgerlasttafel kopfträgerlast;
    Verschiebungen verschiebungen;
    Freigabe freigabe;
    Gesamtmatrix K() { return Gesamtmatrix(gesamt, MAXFREIHEITSGRADE); }
};

bool tabellenendlich(Rahmentabellen& t) {
    for (int g = 1; g <= 2; ++g)
        for (int c = 0; c <= 5; ++c)
            for (int lc = 1; lc <= LASTFÄLLE; ++lc) {
                for (int p = 1; p <= 3; ++p)
                    if (!std::isfinite(t.trägerschnittkräfte(g, c, lc, p))) return false;
                for (int p = 1; p <= 5; ++p)
                    if (!std::isfinite(t.kopfträgerschnittkräfte(g, c, lc, p))) return false;
                for (int j = 1; j <= 2; ++j)
                    for (int p = 1; p <= 2; ++p)
                        if (!std::isfinite(t.kragarmschnittkräfte(g, j, c, lc, p))) return false;
            }
    return true;
}

}  // namespace

Rahmenlauf rahmenberechnung(Rahmenargumente& a, Rahmentabellen& t, const Rahmenumgebung& u) {
    Rahmenlauf lauf;
    t.gefüllt = false;
    t.trägerschnittkräfte.null();
    t.kopfträgerschnittkräfte.null();
    t.kragarmschnittkräfte.null();
    auto r = std::make_unique<Lauf>();

    if (!rahmentopologie(r->modell, a.krantyp, a.führung, a.kopfträgerlängen)) return lauf;
    int meldung = 0;
    if (!stabwerte(a, u.projekt, r->modell, r->werte, r->steifigkeiten, r->K(), meldung)) {
        lauf.fehler.meldung = meldung;
        return lauf;
    }
    r->kopie = r->gesamt;
    Elementlasten z{r->last, r->modell, r->trägerlast, r->kragarmlast, r->kopfträgerlast};
    if (const int m = lastvektorenaufbauen(a, r->werte, z); m != 0) {
        lauf.fehler.meldung = m;
        return lauf;
    }

    Rahmenmodell& m = r->modell;
    const auto gelenke = m.gelenke(a.anschlussversatz.data());
    const std::vector<Lager> lager =
        m.lager(rollenversatz(a.führung, a.kopfträgerlängen, a.anschlusslänge));
    auto nummer = [&](int s, int wert) {
        m.gleichungsnummern[static_cast<std::size_t>(s)] = static_cast<int16_t>(wert);
    };
    gelenkeverdichten(r->K(), m.freiheitsgrade, r->last, LASTFÄLLE,
                      std::span<const Gelenk>(gelenke), std::span<const Lager>(lager), a.radhebel,
                      nummer);
    int NS = 0;
    if (!löserlauf(u.löser, m, r->K(), r->last, r->verschiebungen, NS, lauf.fehler)) return lauf;
    for (int lc = 1; lc <= LASTFÄLLE; ++lc)
        gelenkezurueck(
            [&](int d) -> double& { return r->verschiebungen(lc, d); },
            std::span<const Gelenk>(gelenke), std::span<const Lager>(lager), a.radhebel,
            [&](int s) { return int(m.gleichungsnummern[static_cast<std::size_t>(s)]); });

    // From here every failure is the solver's: the first number of its solution.
    const Gesamtmatrix K0(r->kopie, MAXFREIHEITSGRADE);
    if (!freigabefaktoren(K0, r->last, r->verschiebungen, a.führung, r->freigabe)) {
        lauf.fehler = {0, fehler2(NS)};
        return lauf;
    }
    const Schnittdaten d{a,
                         r->werte,
                         m,
                         r->steifigkeiten,
                         r->verschiebungen,
                         r->trägerlast,
                         r->kragarmlast,
                         r->kopfträgerlast,
                         r->freigabe};
    trägerschnittkräfte(d, t.trägerschnittkräfte);
    kopfträgerschnittkräfte(d, t.kopfträgerschnittkräfte);
    kragarmschnittkräfte(d, t.kragarmschnittkräfte);
    if (!tabellenendlich(t)) {
        lauf.fehler = {0, fehler2(NS)};
        return lauf;
    }
    t.gefüllt = true;
    lauf.rechnungok = true;
    return lauf;
}

}  // namespace torvel::rahmen
