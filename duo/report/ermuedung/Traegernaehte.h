#pragma once
// The weld details of the girders and detail 16 of the end carriages in the chapter
// "Ermüdungsfestigkeit": the stress ranges from the frame's force tables and the trolley
// wheel loads, and their proofs against the limit ranges of the weld-detail table.
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/Krantyp.h"
#include "duo/compute/rahmen/Rahmen.h"
#include "duo/files/Traeger.h"
#include "duo/report/Berichtszustand.h"
#include "duo/report/ermuedung/Ermuedungsdaten.h"
#include "project/compute/Punktspannung.h"
#include "project/files/Katzsatz.h"

namespace torvel::duo::ermuedung {

// φ of a trolley: the largest of φ2 and 1 + φ5 Δf of both hoist-load changes.
float hubfaktor(const project::Katzwerte& k);
// (Σ katzlam + gesamtkatzmasse) / gesamtkatzmasse; none for a trolley mass of 0.
std::optional<float> katzmassenverhältnis(const std::vector<project::Katzwerte>& katzen,
                                          float gesamtkatzmasse);

// Wheel force F_R and horizontal force F_H [N] of the governing trolley wheel on the girder's
// rail and its load-distribution length l_w [mm]; all 0 for crane types 3 and 4.
struct Radeinleitung {
    float FR = 0, FH = 0, lw = 0;
};
struct Radeinleitungseingabe {
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    int16_t qtyp0 = 0, quertyp = 0;
    float katzlast0 = 0, katzeig0 = 0, katzdeltalast = 0, katzdeltaeig = 0;
    float φ = 1, katzraddm = 0, a = 0, fi5kr = 0;
};
// t is girder j (1, 2).
Radeinleitung radeinleitung(const Radeinleitungseingabe& e, const Trägerwerte& t, int16_t j);

// The design-force sums at mid-girder: Sv vertical with the trolleys, Sh horizontal from
// the accelerations, Sk of the bridge masses and Sg against Sh.
struct Trägersummen {
    project::Kraftkomponenten Sv{}, Sh{}, Sk{}, Sg{};
};
Trägersummen trägersummen(const rahmen::Trägertafel& T, int16_t j, const std::vector<float>& φ,
                          float fi5kr, float a);

// True when the girder's section leaves detail d out (crane types 3 and 4 have no wheel
// on a rail and so no detail 3).
bool nahtausgelassen(int16_t d, int16_t quertyp, core::Krantyp krantyp);
// The stress points of detail d; empty for the details without points.
std::vector<int> detailpunkte(int16_t d, int16_t qtyp0, int16_t quertyp, int16_t npu,
                              core::Krantyp krantyp);
// The largest |σv| + |σh| + |σk| over the points [N/mm²]; a point outside the section is 0.
float punktschwingbreite(const project::Spannungspunkte& e, const std::vector<int>& punkte,
                         const Trägersummen& S, const Radeinleitung& r);
// Detail 3: F_R / l_w / t; none when l_w or t is 0.
std::optional<float> radlastschwingbreite(const Radeinleitung& r, int16_t quertyp,
                                          const Trägerwerte& t);
// Detail 7 with the flange factors c_x, c_y and the wheel force F_max [kN] of the bottom
// flange (all 0 for a trolley on a rail).
struct Flanschlast {
    float cx = 0, cy = 0, Fmax = 0;
};
float detail7schwingbreite(const project::Spannungspunkte& e, const Trägersummen& S,
                           const Flanschlast& f);
// c_x, c_y under the wheel of the decisive trolley k on the bottom flange and its largest
// wheel force F_max.
Flanschlast flanschlast(const project::Katzwerte& k, float φ, int16_t quertyp,
                        const Trägerwerte& t);

// Detail 16 of end carriage k (1, 2): the largest range over nodes and points and the node of
// the first largest (0 when all are 0). e the unit stresses of the box, öffnung those at the
// opening d (project::schnittpunkte).
struct Kopfträgerschwingbreite {
    float Δσ = 0;
    int16_t knoten = 0;
};
Kopfträgerschwingbreite kopfträgerschwingbreite(const rahmen::Kopfträgertafel& U, int16_t k,
                                                const project::Spannungspunkte& box,
                                                const project::Spannungspunkte& öffnung,
                                                int16_t npukt, const std::vector<float>& φ,
                                                float rm, float fi5kr, float a);
// The position text of the node: 280 + s_max, mirrored for end carriage 1.
int16_t kopfträgerstellentext(int16_t k, int16_t knoten);

// What the girder section leaves for the connection and the wheels.
struct Trägernahtstand {
    float ρ_min = 10;
    std::vector<float> φ;  // t
    std::optional<float> rm;
};

// The verdict at (x, y): "  <   " when Δσ_Sd ≤ Δσ_Rd, else "  >   " and the failure block;
// a range that could not be formed prints text 399 and fails. ρ_min is lowered by Δσc /
// (γMf Δσ_Sd) of a range above 0.
void nahturteil(Berichtszustand& z, const rules::Nahttabelle& tabelle, int16_t d, float x, float y,
                std::optional<float> Δσ_Sd, std::optional<float> Δσ_Rd,
                const std::string& fehlertext0, float& ρ_min);

// The girders' weld details and detail 16 of the end carriages, printed on the output object.
void trägernähte(Berichtszustand& z, const Ermüdungsdaten& d, const rahmen::Rahmentabellen& t,
                 Trägernahtstand& stand);

// The load spectrum of the base data as levels and shares.
std::vector<std::pair<float, float>> lastkollektiv(const Berichtszustand& z);

}  // namespace torvel::duo::ermuedung
