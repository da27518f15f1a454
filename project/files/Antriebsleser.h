#pragma once
// The drive and buffer values of a project's drive file as the pages and the report take
// them, with the masses and accelerations derived from them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/Krantyp.h"

namespace torvel::project {

struct Antriebswerte {
    int16_t antriebsindex = 0;  // arrangement as the crane type takes it; -1 none chosen
    int16_t starreführung = 0;
    int16_t mkoppelung = 0;
    float vmax = 0, acc = 0, verz = 0, fantr = 0, fbrems = 0;
    float vmaxka = 0, accka = 0, verzka = 0, fantrka = 0, fbremska = 0;
    float fnotaus = 0, fnotauska = 0;
    float fpumax = 0, uMax = 0, schi = 0, puffergewicht = 0;
    float fpumaxka = 0, umaxka = 0, schika = 0, katzpuffergewicht = 0;
    float fi5kr = 0, antriebsmasse = 0, antriebslage = 0, fiL = 0, vpuffer = 0;
    float notverz = 0, beschleunigung = 0;
};

// Reads lines 1 to 37. fall 0 derives accelerations read as 0 and the emergency-stop
// deceleration; fall1 0 adds buffer and drive masses to gesamtmasse. In: acc, verz,
// accka, verzka are taken from the file. The arrangement and the number of travel drives,
// whose masses count, follow the crane type (anordnungfürkrantyp, fahrantriebszahl). False for a
// missing or short file, a value that is no number, or a zero mass where a derivation divides by it
// (what was read stays).
bool antriebslesen(const std::filesystem::path& datei, core::Krantyp krantyp, int16_t anzahlkatzen,
                   float& gesamtmasse, float gesamtlastmasse, int16_t fall, int16_t fall1,
                   Antriebswerte& w);
// The same from the file's bytes as read once (none: the file could not be read).
bool antriebslesen(const std::optional<std::string>& bytes, core::Krantyp krantyp,
                   int16_t anzahlkatzen, float& gesamtmasse, float gesamtlastmasse, int16_t fall,
                   int16_t fall1, Antriebswerte& w);

// The derivations of fall 0 from the totals gesamtmasse (crane with drives and buffers) and
// gesamtlastmasse: accelerations read as 0, beschleunigung, notverz. False where a mass to
// divide by is 0 (the values derived before stay).
bool beschleunigungenableiten(Antriebswerte& w, float gesamtmasse, float gesamtlastmasse);

}  // namespace torvel::project
