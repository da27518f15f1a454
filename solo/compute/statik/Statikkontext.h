#pragma once
// What the sections of the static chapter share during one run: the project's data as the
// set-up reads them, the derived values, the force tables and the combination state. One
// record per run, started empty; nothing survives the run. No window.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/FileBytes.h"
#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "project/compute/Statikeingaben.h"
#include "project/files/Antriebsleser.h"
#include "project/files/Katzsatz.h"
#include "project/files/Kopftraegerleser.h"
#include "solo/compute/analyse/Analyse.h"
#include "solo/files/Girder.h"
#include "solo/files/Kranradlasten.h"
#include "statics/Flanschbiegung.h"

namespace torvel::solo::statik {

// The end carriage as its reader gives it, whatever its kind.
struct Statikkopfträger {
    float radstand = 0, führungsweite = 0, ktrbreite = 0;
    std::string werkstoffkt, werkstoffkt1;
    float ogurtdickekt = 0, ugurtdickekt = 0, stegdickekt = 0, stegaussenkt = 0;
    float pufferhöhe = 0, lichtehöhe = 0, ktfläche = 0, kthöhe = 0, länge = 0;
    float steghöhekt = 0, schottbreitekt = 0, kopfplatte = 0;
    std::array<float, 2> ktnaht{};
    std::array<int16_t, 2> ktnahttyp{};
    float fyktnaht = 0;  // weld strength / 1.1; 0 when the record gives none
    float Iykt = 0, Izkt = 0, psikt = 0;
    project::Spannungspunkte ehskt;
    float Drad = 0;
    // Suspension end carriage only.
    float KtrAS = 0, ktlänge = 0, zhebel = 0, zhebel1 = 0, ktl10 = 0;
    int16_t hkttyp = 0;
    bool hprofil = false;
};

struct Statikkontext {
    // The window's members the run reads and leaves.
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    core::Querschnittscode qtyp;
    int16_t ktanschluss = 0;
    bool KtAsymm = false, boolkragarm = false, v2025 = false;
    float fybrnaht = 235, ys = 0;
    bool nurmax = true;
    int16_t Ktwahl = 0;
    std::filesystem::path pathakt;

    // Base data.
    float span = 0, fipos = 1, fstatpl = 0, fdynpl = 0;
    bool hallenbetrieb = true;
    float v3 = 0, lastwindfläche = 0, calast = 0, cabrücke = 0;
    float basiswert8 = 0, basiswert9 = 0;
    float risikobeiwert = 1;

    // Crane data.
    float kragarm1 = 0, kragarm2 = 0, radstand = 0, spurspiel = 0;
    std::string pufferstop;
    float Hkorrwert = 0, Asymwert = 0;
    int16_t anzahlkatzen = 0;
    std::array<std::string, 3> katzname;
    std::array<int16_t, 3> katzrichtung{};
    int16_t anzahlpunktmassen = 0, anzahlvertMassen = 0;
    Punktmassen punktmassen = {};
    VertMassen vertMassen = {};
    std::string ktname;
    int16_t führung = 0;

    // End carriage, its dead wheel loads (wheel 1..4, row 0) and the connection.
    Statikkopfträger kt;
    Kranradlasten kranradlast;
    project::Anschlusswerte anschluss;
    float anschlussnahtfestigkeit = 0;  // connection weld strength / 1.1

    // Trolleys (index 0..2) and the masses summed over the readers [kg].
    std::vector<project::Katzwerte> katzen;
    Radorte radort = {};
    Katzradlasten katzradlast = {}, katzradmoment = {};
    std::array<float, 3> katzmasse{}, katzlam{}, lastwert{}, fi2{}, fi2c{}, fi3{};
    std::array<std::array<float, 3>, 3> fi5ka{};
    std::array<std::array<float, 4>, 3> deltaf{};
    Katzhöhen katzl7 = {}, katzl8 = {}, katzl9 = {}, katzl10 = {}, katzwindfläche = {};
    std::array<float, 3> katzl11{};  // the angle trolley's per-trolley value s(k)
    std::array<int16_t, 3> katzN{};  // wheels per side of the angle trolley N(k)
    float katzraddm = 0;             // the angle trolley's wheel diameter D
    bool hatpufferstop = false;      // the first angle trolley's record gives its buffer stop
    float xK = 0;                    // trolley position of the largest moment
    float gesamtmasse = 0, gesamtlastmasse = 0, gesamtkatzmasse = 0;

    // Girder, and its bytes as the set-up read them for the proofs that read the file again
    // (before the set-up: the file read now).
    Trägerdaten träger;
    core::Bytequelle girderquelle = core::readFileBytes;
    float h = 0, z = 0, q = 0;  // height, shear-centre distance, weight per length [N/mm]
    float t8 = 0, t10 = 0, t12 = 0, t15 = 0, ugurtbreite = 0;
    float r1 = 0, r2 = 0, r3 = 0, r4 = 0;
    std::array<std::string, 4> hwert;  // rail boxes of codes 111..119 and 221..229

    // Drives and buffers.
    project::Antriebswerte antrieb;
    float acc = 0, verz = 0, fantr = 0, fbrems = 0, notverz = 0, fi5kr = 0, beschleunigung = 0,
          fiL = 0;
    int16_t starreführung = 0;
    float umax = 0;

    // Derived.
    float L = 0, SR = 0, a1 = 0, a2 = 0;
    float zträger = 0, zkopfträger = 0, ylage = 0;
    float trägermasse = 0;
    // Yield strengths of the girder plates, the rail-side plate and the end carriage.
    float fy8 = 0, fy10 = 0, fy12 = 0, fy15 = 0, fyr = 0;
    float fyogurtkt = 0, fystegkt = 0, fyugurtkt = 0, fystegaussenkt = 0;

    // Girder tables at the governing trolley position (T) and with the trolley at mid-span.
    Schnittkrafttabelle T, Tmitte;
    std::array<float, 17> R{};
    Schnittkrafttabelle sgr1, sgr2;
    Schnittkrafttabelle sgrktA[3], sgrktB[3];  // index 1, 2 by end carriage
    // The same with the trolleys at the far end carriage.
    Schnittkrafttabelle sgr1fern, sgr2fern;
    Schnittkrafttabelle sgrktAfern[3], sgrktBfern[3];
    Schnittkrafttabelle kragarmtabelle;

    // Local flange stresses and the governing trolley (kG, kR).
    project::Flanschspannungen flansch;
    int16_t flanschflag = 0;
    float maßgebendekatze = 0;
    int16_t nachweiskatze = 0;
    float W1 = 0, W2 = 0, W3 = 0, W4 = 0;  // angle-trolley wheel forces and mass terms
    float Lw = 0, spannungslänge = 0;

    // Combination state the girder proof leaves for the later sections and wheel proofs.
    float accw = 0, accwrad = 0, beschleunigungw = 0, beschleunigungwrad = 0, beschleunigungp = 0,
          beschleunigunglfc3 = 0, beschleunigungprad = 0;
    float fi7 = 0, gesamtwindlast = 0, windmoment = 0;
    float pufferwegkr = 0;
    float Deltaradkraftkt = 0, zhebelkt = 0;
    std::array<float, 3> fnotauska{};
};

}  // namespace torvel::solo::statik
