#pragma once
// The parts of the report's cover sheet both project programs print alike: logo, title,
// edition, project and order texts, the crane line's place and the creator line.
#include <array>
#include <filesystem>
#include <string>

#include "core/FileBytes.h"

namespace torvel::project {

// The logo file of the data folder: the last of bmp, ico, jpg, gif that exists; none: empty.
// Pictures in wmf form are not read.
std::filesystem::path firmenlogo(const std::filesystem::path& path0);

// The logo box w x h fitted to a picture of pw x ph units, aspect kept: w and h become the
// drawn size.
void logomass(float pw, float ph, float& w, float& h);

// The capacity [kg] of the trolley record name in ordner: its item feld (counted from 1); a
// record that ends before keeps last. False when the record does not exist or the name is not
// one path component. bytes: how the record is read.
bool katzlast(const std::filesystem::path& ordner, const std::string& name, int feld, float& last,
              const core::Bytequelle& bytes = core::readFileBytes);

struct Deckblattkopf {
    std::filesystem::path path0, pathakt;
    std::array<std::string, 2> logoxy{"100", "14"};  // largest logo width and height [mm]
    std::string normversiontext;                     // the edition in force
    std::string projektname;
};

// Font and margin of the page, the logo, print text 75 at y 100, the edition, print text 77
// with the project at y 120 and the order texts 390, 391 of Zusatzdaten.
void deckblattkopf(const Deckblattkopf& k);

// The crane line centred 20 mm below the current line.
void deckblattkranzeile(const std::string& zeile);

// Today's date and the editor at y 250 in size 12.
void deckblattersteller(const std::string& bearbeiter);

}  // namespace torvel::project
