#pragma once
// The closing section of the chapter "Ermüdungsfestigkeit": the wheel/rail contacts of the
// crane wheels, the guide rollers and the trolley wheels against their limit design contact
// force FRd,f = F / γcf · fft / sc^(1/m).
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/Krantyp.h"
#include "duo/files/Katzradleser.h"
#include "duo/report/Berichtszustand.h"
#include "project/files/Katzwege.h"
#include "project/files/KranradSmc.h"
#include "statics/Radkontaktformeln.h"

namespace torvel::duo::ermuedung {

// What the section takes of the chapter's set-up. Masses [kg], lengths [mm], accelerations
// [m/s²]; arrays per trolley 0..2.
struct Radermüdungsdaten {
    int16_t führung = 0;  // 0 wheel flanges, 1 and 2 guide rollers (end-carriage record)
    float ktl10 = 0;      // suspension-crane end carriage
    bool nahtdatenvorhanden = false;
    std::optional<project::Katzwege> wege;
    float risikowert = 1;
    float acc = 0, verz = 0;  // crane travel
    float katzspur = 0;
    std::array<float, 3> katzmasse{}, katzlam{}, lastwert{}, katzL7{}, KatzL9{}, katzLa{};
};

// The trolleys' masses and levers of a list of trolley values that name them alike (the
// project's trolley values, the order file's trolleys), at most three.
template <class Katzen>
void katzwerteübernehmen(const Katzen& katzen, Radermüdungsdaten& r) {
    for (std::size_t k = 0; k < katzen.size() && k < 3; ++k) {
        const auto& w = katzen[k];
        r.katzmasse[k] = w.katzmasse;
        r.katzlam[k] = w.katzlam;
        r.lastwert[k] = w.lastwert;
        r.katzL7[k] = w.katzL7;
        r.KatzL9[k] = w.KatzL9;
        r.katzLa[k] = w.katzLa;
    }
}

// Reference contact forces [kN] of the crane wheel, its rail and a guide roller, and the
// contact factors fft of wheel (1) and guide roller (2). fft(1) is 0 when the skew has no
// reference length; everything is 0 when the wheel block of `Kranrad` cannot be read.
struct Kranradkontakt {
    bool gelesen = false;
    std::array<float, 3> fft{};
    float FRad = 0, FSchiene = 0, FRolle = 0;
};
Kranradkontakt kranradkontaktlesen(Berichtszustand& z);

using project::grenzkontaktkraft;

// The design force [kN] of the most loaded wheel of trolley j: dead weight and load of its
// record with their changes by the crane's acceleration, times the risk factor; halved on a
// suspension crane with La above 0. Nothing when a divisor is 0.
std::optional<float> katzradkraft(const bericht::Laufkatzwerte& katze, const Radermüdungsdaten& d,
                                  core::Krantyp krantyp, int j);

// The proof of trolley j's wheels: what its limits take of the project's files and its design
// force (none when it cannot be formed). Nothing when the files hold no wheel set for the
// trolley: the chapter names the missing data and proves nothing.
using Katzradnachweis = project::Katzradermüdungsnachweis;
std::optional<Katzradnachweis> katzradnachweis(const Radermüdungsdaten& d,
                                               const project::Radsmclesung& s,
                                               const bericht::Katzradträger& träger,
                                               const std::optional<bericht::Katzradwerte>& rad,
                                               core::Krantyp krantyp, int j);
// Every trolley's proof from the project's files, as the chapter makes them; empty when the
// chapter proves no trolley wheels (no `KranradSmc` or no `Katzrad`).
std::vector<std::optional<Katzradnachweis>> katzradnachweise(
    const std::filesystem::path& pathakt, const Datenbankordner& db,
    const std::filesystem::path& pathdbmaterial, core::Krantyp krantyp, const Radermüdungsdaten& d);

// The section. Nothing without `KranradSmc`; the crane wheels and guide rollers need
// `Kranrad`, the trolley wheels `Katzrad`. Leaves z.Fradmax as the last force compared.
void radermüdung(Berichtszustand& z, const Radermüdungsdaten& d);

}  // namespace torvel::duo::ermuedung
