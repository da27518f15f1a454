#pragma once
// The static proof of the two end carriages: basic internal forces, and for every load
// combination of groups A, B and C the design forces, buffer travels, stresses and the von
// Mises, weld and plate-buckling lines, printed on the report's output object.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "duo/compute/Kopftraegerpuffer.h"
#include "duo/compute/rahmen/Rahmenargumente.h"
#include "duo/report/Berichtszustand.h"
#include "duo/report/kranbahn/Kranbahnlasten.h"
#include "project/files/Antriebsleser.h"
#include "project/files/Katzsatz.h"
#include "project/files/Kopftraegerleser.h"
#include "project/report/Kopftraegerlinien.h"

namespace torvel::duo::statik {

// What the chapter's dispatcher hands to the end-carriage proof.
struct Kopfträgerstatikdaten {
    const rahmen::Kopfträgertafel* rahmen = nullptr;  // frame results, N and Nmm
    int16_t ktwahl = 0;                               // 0 both, 1 or 2 only that end carriage
    float span = 0;                                   // crane type 3: less both cantilevers
    int16_t anzahlkatzen = 1;
    std::span<const project::Katzwerte> katzen;  // fi2, fi2c, fi5ka, deltaf per trolley
    // Wheel positions [trolley 0..2][end carriage 1..2][wheel 1..2] [mm].
    std::array<std::array<std::array<float, 3>, 3>, 3> radort{};
    std::array<float, 3> katzmasse{}, lastwert{};  // per trolley [kg]
    int16_t führung = 0;                           // 0 wheel flanges, 1 or 2 guide rollers
    float klassenfaktor = 1, risikobeiwert = 1;
    float statischeprüflast = 0, dynamischeprüflast = 0;              // test-load factors (% / 100)
    bool ohnewind = true;                                             // crane in a hall
    float windkraft = 0;                                              // on the crane [kN]
    float gesamtkatzmasse = 0, gesamtmasse = 0, gesamtlastmasse = 0;  // [kg]
    project::Antriebswerte antrieb;                                   // the project's drive data
    Schräglauftabelle schräglaufkraft{};
    int16_t hkttyp = 0;  // box end carriage of a suspension crane: type 0..3
    project::Spannungspunkte ehskt;
    project::Spannungspunkte ehsktöffnung;  // at the opening d of a box, where there is one
    float psikt = 0;
    float ktrbreite = 0;
    // Section, plates, yield strengths and welds; its stresses are set here.
    project::Kopfträgerlinienwerte linien;
};

// The two buffer impacts the proof works with (kopfträgerpuffer of d's values).
Kopfträgerpuffer kopfträgerpuffer(const Kopfträgerstatikdaten& d);

// The buffer-travel line of C4: travel against its limit, on failure text 261 in red at
// 80 mm and one failure-list line. katze: the trolley's ("umaxka"), else the crane's.
void pufferwegausgabe(float weg, float grenze, bool katze, project::Berichtslauf& lauf,
                      const std::string& fehlertext0);

// The proof; inhaltzähler counts the contents entries of the run, one per end carriage.
Kopfträgerpuffer kopfträgerstatik(const Kopfträgerstatikdaten& d, Berichtszustand& z, bool nurmax,
                                  int16_t& inhaltzähler);

}  // namespace torvel::duo::statik
