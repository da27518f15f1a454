#include "duo/compute/rahmen/Loeserlauf.h"

#include <string>

#include "core/Fortran.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"

namespace torvel::rahmen {

namespace fs = std::filesystem;

std::string systemzahl(double v) { return core::numberText(v); }

namespace {

bool systemschreiben(const fs::path& datei, const Rahmenmodell& m, const Gesamtmatrix& K,
                     const Lastmatrix& P) {
    core::SeqWriter aus(datei);
    if (!aus.isOpen()) return false;
    const int n = m.freiheitsgrade;
    auto frei = [&](int d) { return m.gleichungsnummern[static_cast<std::size_t>(d)] > 0; };
    aus.line(std::to_string(m.reduziertegleichungsanzahl) + ',' + std::to_string(LASTFÄLLE));
    for (int r = 1; r <= n; ++r)
        if (frei(r))
            for (int s = 1; s <= n; ++s)
                if (frei(s)) aus.line(systemzahl(K(r, s)));
    for (int lc = 1; lc <= LASTFÄLLE; ++lc)
        for (int d = 1; d <= n; ++d)
            if (frei(d)) aus.line(systemzahl(P(lc, d)));
    return aus.close();
}

// The solution of this system: NS = N and 67 right-hand sides, every value a number.
bool lösunglesen(const fs::path& datei, const Rahmenmodell& m, Verschiebungen& u, int& NS) {
    core::ListInput ein(datei);
    NS = 0;
    if (!ein.isOpen()) return false;
    int32_t ns = 0, rs = 0;
    // The first number stands in the message even when the second is missing.
    const bool kopf = ein.read(ns, rs);
    NS = ns;
    if (!kopf) return false;
    if (ns != m.reduziertegleichungsanzahl || rs != LASTFÄLLE) return false;
    std::vector<double> werte(static_cast<std::size_t>(ns) * LASTFÄLLE);
    if (!ein.readArray(std::span<double>(werte))) return false;
    std::size_t i = 0;
    for (int lc = 1; lc <= LASTFÄLLE; ++lc)
        for (int d = 1; d <= m.freiheitsgrade; ++d) {
            u(lc, d) = 0;
            if (m.gleichungsnummern[static_cast<std::size_t>(d)] > 0) u(lc, d) = werte[i++];
        }
    return true;
}

}  // namespace

bool löserlauf(const Löserordner& o, const Rahmenmodell& m, const Gesamtmatrix& K,
               const Lastmatrix& P, Verschiebungen& u, int& NS, Rahmenfehler& fehler) {
    NS = 0;
    const fs::path system = o.pathben / "Übergabe4.dat", eingabe = o.pathben / "Übergabe2.dat",
                   lösung = o.pathben / "Übergabe3.dat";
    const fs::path exefiles = o.path00 / "exefiles";
    std::error_code f;
    // A solution left from an earlier run must never be read as this one's.
    fs::remove(lösung, f);
    if (!systemschreiben(system, m, K, P) ||
        !fs::copy_file(system, eingabe, fs::copy_options::overwrite_existing, f)) {
        fehler = {MELDUNG_LÖSERSTART, {}};
        return false;
    }
    const Lösereingang eingang =
        o.start ? o.start(exefiles, eingabe, lösung, o.frist) : Lösereingang::nichtgestartet;
    if (eingang != Lösereingang::genommen) {
        fs::remove(eingabe, f);
        // Not taken: ended at the time-out, or gone without taking its input.
        fehler = eingang == Lösereingang::nichtgestartet ? Rahmenfehler{MELDUNG_LÖSERSTART, {}}
                                                         : Rahmenfehler{0, "Fehler 1 in NETSOLVE"};
        return false;
    }
    if (!lösunglesen(lösung, m, u, NS)) {
        fehler = {0, fehler2(NS)};
        return false;
    }
    return true;
}

}  // namespace torvel::rahmen
