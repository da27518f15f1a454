#pragma once
// Principle sketches of the end carriages on the current output object: fixed pictures in
// millimetres whose labels name the record's dimensions; the caller places them by moving
// ScaleLeft and ScaleTop.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace torvel::database {

// Box end carriage of a kind (1 single-girder, 2 double-girder with 2 wheels, 3 with 4);
// hole flag 1 draws the connection holes; variant 0 all three connections A, B and C,
// 1 to 3 one of them at the place of A.
void zeichnekt(int16_t art, int16_t loch, int16_t variante);
// H-profile end carriage: 0 both arrangements, 1 " OS < D ", 2 " OS > D ".
void zeichnehprofkt(int16_t anordnung);
// What a suspension-crane sketch shows of the crane it belongs to. The editor's sketch
// shows the guide rollers and one girder below the carriage; the report's follows the
// crane's guide kind and shows its two girders.
struct Hängeskizze {
    int16_t führung = 1;      // 1 guide rollers, 0 wheel flanges, other: neither
    bool zweiträger = false;  // two girder stubs (beside the rail also two frames)
    int16_t trägerqtyp = 0;   // the girders' section code: up to 100 two webs each, else one
};

// Suspension-crane end carriage under the rail (positions 0 and 1); omit flag 1 leaves
// out the wheel pair.
void zeichnehktkasten(int16_t lage, int16_t weglassen, const Hängeskizze& s = {});
// Suspension-crane end carriage beside the rail (positions 2 and 3).
void zeichnehktprofil(int16_t weglassen, int16_t lage, const Hängeskizze& s = {});

// --- Section block of the suspension-crane sheets ---

using Hängepunkt = std::array<float, 7>;

// The section of a position scaled to 40 mm height with its top at y0 and its stress
// points P1 to P8 (P6 for position 0); abmessung in record order (H at 2). Throws
// std::domain_error for H = 0.
void zeichnehktschnitt(int16_t lage, double y0, const std::array<float, 16>& abmessung, float ys,
                       float zs);
// A value line: the label at the line start, the value by its mask right-aligned at 45 and
// the unit behind it.
void wertzeile(const std::string& label, float wert, const char* maske, const std::string& einheit);
// Area, moments of inertia, shear areas and the centroid (YS only when asked) with the
// print texts 34, 36 and 37.
struct Hängeschnittwerte {
    float A = 0, AY = 0, AZ = 0, IT = 0, IY = 0, IZ = 0, YS = 0;
};
void schnittwertzeilen(const Hängeschnittwerte& w, bool mitYS, float zs);
// The mass per metre of the area A (mm²) on the current line, print text 38.
void massezeile(float fläche);
// Headings of the stresses at y, then a row per point of its first six values times 1000.
void spannungen(double y, const std::vector<Hängepunkt>& punkte);

}  // namespace torvel::database
