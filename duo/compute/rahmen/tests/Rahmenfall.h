#pragma once
// Cranes of every type for the frame analysis tests, and an installation with a solver.

#include <filesystem>
#include <string>
#include <vector>

#include "duo/compute/rahmen/Rahmenberechnung.h"

namespace torvel::rahmen::test {

// A crane symmetric about both girders and both end carriages: two trolleys, wind, point and
// distributed masses on the span; type 3 with cantilevers of 2000 mm.
Rahmenargumente beispielkran(int krantyp);

// Koppel (0 plate, 1 bar; coupling length 800) and Endstab in the project folder.
void koppelschreiben(const std::filesystem::path& projekt, int art);
void endstabschreiben(const std::filesystem::path& projekt);

// A system file as read back: N, the matrix row by row, the right-hand sides.
struct Gleichungssystem {
    int n = 0, nrhs = 0;
    std::vector<double> a, b;
    double A(int i, int j) const { return a[static_cast<std::size_t>((i - 1) * n + j - 1)]; }
    double B(int i, int lc) const { return b[static_cast<std::size_t>((lc - 1) * n + i - 1)]; }
};
Gleichungssystem systemlesen(const std::filesystem::path& datei);
// The solution file: X(i, lc).
struct Loesung {
    int n = 0, nrhs = 0;
    std::vector<double> x;
    double X(int i, int lc) const { return x[static_cast<std::size_t>((lc - 1) * n + i - 1)]; }
};
Loesung loesunglesen(const std::filesystem::path& datei);

// An installation in `wurzel`: exefiles/NETSOLVE the built solver (empty script), a stand-in
// script or none ("-"), the user's work folder and a project folder. The solver's start
// (umgebung.löser.start) is the caller's.
struct Installation {
    std::filesystem::path wurzel;
    explicit Installation(const std::filesystem::path& wurzel, const std::string& skript = {},
                          const std::string& benutzer = "Benutzer");
    Rahmenumgebung umgebung;
};

}  // namespace torvel::rahmen::test
