#pragma once
// The fatigue proofs of the girder-to-end-carriage connections: the welds of the connection
// section (details 13, 14 and 15) and its bolts (detail 30) at both ends of each chosen girder,
// then the line of the S class that the weakest detail of the chapter allows.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "core/Krantyp.h"
#include "duo/compute/rahmen/Rahmen.h"
#include "duo/report/Berichtszustand.h"
#include "project/compute/Nahtgruppe.h"
#include "project/compute/Statikeingaben.h"
#include "rules/Nahtdaten.h"

namespace torvel::duo::ermuedung {

// The girder of one bridge as its connection section takes it.
struct Anschlussträger {
    int16_t quertyp = 0;
    double apsi = 0;  // principal-axis angle of the section [rad]
    float ogurtbreite = 0, ugurtbreite = 0, ogurtdicke = 0, ugurtdicke = 0;
    float schottbreite = 0, stegdicke = 0, steg2dicke = 0, stegwinkel = 0, trägerhöhe = 0;
    float As3 = 0, Ts3 = 0;  // a two-cell girder's second clear width and web 3
};

// Arrays marked b are indexed by bridge 1 and 2, those marked t by trolley 0..2.
struct Anschlussermüdungsdaten {
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    int16_t anschluss = 0;  // connection type of the end carriage; suspension cranes take 1
    bool V2025 = true;
    int16_t brückenwahl = 0;  // 0 both bridges, 1 or 2 that bridge only
    // The girder forces of the run [N, N·mm]; the end carriages' tables are not read.
    const rahmen::Rahmentabellen* tabellen = nullptr;
    int16_t anzahlkatzen = 1;
    std::array<float, 3> φ{};  // t: dynamic factor of the trolley
    float rm = 1;              // trolley mass ratio
    float fi5kr = 0;
    float a = 0;  // the larger of deceleration and acceleration of the crane [m/s²]
    std::array<Anschlussträger, 3> träger{};  // b
    float kthöhe = 0;                         // end-carriage height [mm]
    rules::Nahttabelle ermüdungsspeicher{};
    std::array<float, 3> swert{};
    float lastkollektivwert = 0;
    // Load spectrum (load level, share in per cent), the highest level first.
    std::vector<std::pair<float, float>> kollektiv;
    // b: as anschlussverbindungenlesen leaves them.
    std::array<project::Anschlusswerte, 3> verbindung{};
};

// The connection type the section proves with: 1 on a suspension crane.
int16_t anschlusstyp(const Anschlussermüdungsdaten& d);

// Reads KtAnschluss for bridge 1 and KtAnschluss2 for bridge 2; without KtAnschluss2 bridge 2
// takes the connection of bridge 1. Before the 2025 edition the welds of each bridge are
// limited by the plates of its own girder. Needs krantyp, anschluss, V2025 and the quertyp.
// dateien: the project's files the connections and girders are taken from.
void anschlussverbindungenlesen(const std::filesystem::path& pathakt, Anschlussermüdungsdaten& d,
                                const Berichtsdateien& dateien);

// Forces at the girder ends (component N, Qy, Qz, Mx, My, Mz; end 1 and 2).
using Anschlusskräfte = std::array<std::array<float, 6>, 6>;

// Turns the forces of both ends about the girder axis into the principal axes; at end 1 the
// connection's axes then reverse Qz and Mz.
void anschlusskräftedrehen(Anschlusskräfte& X, float c, float s);

// Vertical forces with the trolleys (Fo), the unloaded crane (Fu), horizontal forces (Fh)
// and of these the bridge masses' share (Fk) at both ends of girder k, in principal axes.
struct Anschlusslasten {
    Anschlusskräfte Fo{}, Fu{}, Fh{}, Fk{};
};
Anschlusslasten anschlusslasten(const Anschlussermüdungsdaten& d, int16_t k);

// The stress range of a weld detail (13 shear at points 9, 10; 14 at 2, 3, 6, 7; 15 at 1, 4,
// 5, 8) at end e from the weld group's unit stresses (point 1..10, component 1..6).
float nahtschwingbreite(const project::Nahttafel& c, const Anschlusslasten& F, int16_t detail,
                        int16_t e);

// The section for the chosen bridges and the S-class line. rhomin, the smallest reserve
// Δσc / (γMf · Δσ_Sd) of the chapter so far, is lowered by every proved end. Failed proofs
// print red and enter the run's failure list.
void anschlussermüdung(Berichtszustand& z, const Anschlussermüdungsdaten& d, float& rhomin);

}  // namespace torvel::duo::ermuedung
