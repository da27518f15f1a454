#pragma once
// The reduced frame system handed to NETSOLVE through the user's work folder, and the
// displacements read back.

#include <chrono>
#include <filesystem>
#include <functional>

#include "duo/compute/rahmen/Elementlasten.h"
#include "duo/compute/rahmen/Rahmenargumente.h"

namespace torvel::rahmen {

inline constexpr int LASTFÄLLE = 67;
inline constexpr int MELDUNG_LÖSERSTART = 231;  // system not written or solver not started

enum class Lösereingang { genommen, nichtgestartet, nichtgenommen };

// Starts NETSOLVE in exefiles on the input and the solution file and waits up to frist until
// it has taken its input (the input file is gone); a solver still running at the time-out is
// ended.
using Löserstart = std::function<Lösereingang(
    const std::filesystem::path& exefiles, const std::filesystem::path& eingabe,
    const std::filesystem::path& lösung, std::chrono::milliseconds frist)>;

struct Löserordner {
    std::filesystem::path pathben;  // exchange files
    std::filesystem::path path00;   // installation, NETSOLVE in exefiles
    std::chrono::milliseconds frist{5500};
    Löserstart start;  // none: the solver counts as not started
};

// (load case 0..67, degree of freedom 0..144)
using Verschiebungen = Tafel<double, 67, MAXFREIHEITSGRADE>;

// The value of a system file: 15 significant digits, "." and an exponent where needed.
std::string systemzahl(double v);

// Writes Übergabe4.dat (N = the free equations after the reduction, 67 right-hand sides),
// copies it to Übergabe2.dat, removes a stale Übergabe3.dat, runs NETSOLVE through o.start
// and reads its solution into u at the free degrees of freedom. NS is the solution's first
// number (0 when it is none). False with the failure: message 231 when the system was not
// written or the solver not started, "Fehler 1 in NETSOLVE" when it did not take its input
// (the input is removed in both cases), "Fehler 2 in NETSOLVE: NS" for a solution that is
// not this system's.
bool löserlauf(const Löserordner& o, const Rahmenmodell& m, const Gesamtmatrix& K,
               const Lastmatrix& P, Verschiebungen& u, int& NS, Rahmenfehler& fehler);

inline std::string fehler2(int NS) { return "Fehler 2 in NETSOLVE: " + std::to_string(NS); }

}  // namespace torvel::rahmen
