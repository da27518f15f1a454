#pragma once
// The shipped suspension box "HK Kasten 300x250" as a checking engineer computes it by hand,
// and the end-carriage proofs of a printed report read back: each block's forces and the
// normal stress printed for its point.
#include <array>
#include <regex>
#include <string>
#include <vector>

namespace torvel::project::test {

// BO = BU = 250, TO = TU = 12, H = 300 (the whole section), TS = 8, AS = 160 between the webs:
// web 300 - 2 x 12 = 276, web middles at y = 160/2 + 8/2 = 84.
//   A  = 2 x 250 x 12 + 2 x 8 x 276 = 10416 mm2
//   Iy = 2 x 250 x 12^3/12 + 2 x 3000 x 144^2 + 2 x 8 x 276^3/12 = 152520768 mm4
//   Iz = 2 x 12 x 250^3/12 + 2 x 8 x 276 x 84^2 + 2 x 276 x 8^3/12 = 62432848 mm4
struct Haengekasten {
    static constexpr double A = 10416, Iy = 152520768, Iz = 62432848;
    // The points as the sheet draws them (z up, y to the left, from the centroid): P1, P5, P4,
    // P8 at the flange tips of the outer faces (z = -+150, y = -+125), P2, P6, P3, P7 where the
    // webs meet the flanges' inner faces (z = -+138, y = -+84).
    static constexpr std::array<std::array<double, 2>, 8> zy = {{{-150, -125},
                                                                 {-138, -84},
                                                                 {138, -84},
                                                                 {150, -125},
                                                                 {-150, 125},
                                                                 {-138, 84},
                                                                 {138, 84},
                                                                 {150, 125}}};
    // sigma = N/A + My z/Iy + Mz y/Iz in N/mm2, forces in kN and Nm as the report prints them.
    static double sigma(int punkt, double N, double My, double Mz) {
        const auto& p = zy[static_cast<std::size_t>(punkt - 1)];
        return 1000 * N / A + 1000 * My * p[0] / Iy + 1000 * Mz * p[1] / Iz;
    }
};

// One printed proof: the six forces of its row and the point and normal stress below them.
struct Kastennachweis {
    std::array<double, 6> kraft{};  // N, Qy, Qz, Mx, My, Mz
    int punkt = 0;
    double sigma = 0;
};

// Every proof of the text: a row of six numbers under the "N [kN]" heading, then the
// "Pt n   Sigma = s" line of the stresses at the proof points.
inline std::vector<Kastennachweis> kastennachweise(const std::string& text) {
    static const std::string zahl = "(-?[0-9.]+e[-+][0-9]+)";
    static const std::regex block("N \\[kN\\][^\\n]*\\n\\s*" + zahl + "\\s+" + zahl + "\\s+" +
                                  zahl + "\\s+" + zahl + "\\s+" + zahl + "\\s+" + zahl +
                                  "\\s*\\n[^\\n]*\\n\\s*Pt (\\d+)\\s+Sigma = (-?[0-9.]+)");
    std::vector<Kastennachweis> v;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), block);
         it != std::sregex_iterator(); ++it) {
        Kastennachweis n;
        for (std::size_t i = 0; i < 6; ++i) n.kraft[i] = std::stod((*it)[i + 1]);
        n.punkt = std::stoi((*it)[7]);
        n.sigma = std::stod((*it)[8]);
        v.push_back(n);
    }
    return v;
}

}  // namespace torvel::project::test
