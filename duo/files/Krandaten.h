#pragma once
// The crane-data file Krandaten of a double-girder project: its writer, a reader of the
// whole file and the readers the pages and the report use of it. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Krandatensatz.h"
#include "core/Krantyp.h"
#include "project/files/Krandatenfolge.h"
#include "project/files/Massenloeschen.h"

namespace torvel::duo {

using project::Katzplatz;
using project::Massenzeile;

// The items as the tab holds them: values as texts, empty when not given.
struct Krandaten {
    std::string bearbeiter;  // with its commas; written with "??"
    std::string datum;
    std::array<std::string, 8> wert;  // crane-data values 0 to 7
    std::array<Katzplatz, 3> katze;
    std::vector<Massenzeile> einzelmassen, streckenmassen;
    std::string kopfträger = "0";
    std::array<bool, 3> führung = {true, false, false};
};

inline constexpr const project::Krandatenblöcke& krandatenblöcke = core::zweiträgerblöcke;

std::filesystem::path krandatenpfad(const std::filesystem::path& pathakt);

// Writes the file through a temporary one; false (old file kept) when it cannot be
// written. Values 4 and 5 are cut at their first "." (the given data are changed so).
bool krandatenschreiben(const std::filesystem::path& datei, Krandaten& daten);

// The file's fields as read once, for the readers below that take them; none when the file
// cannot be read.
using Kransatz = std::optional<core::Krandatensatz>;
Kransatz kransatzlesen(const std::filesystem::path& pathakt);

// The whole file; nothing when it is missing or ends before value 7.
std::optional<Krandaten> krandatenladen(const std::filesystem::path& datei);
std::optional<Krandaten> krandatenladen(const Kransatz& satz);

// Trolleys named; no file: none.
project::Katzenwahl suchekatze(const std::filesystem::path& pathakt);

struct Kopfträgerwahl {
    std::string ktname;
    bool ok = false;    // false: the project has no crane data
    int16_t fall3 = 0;  // 1 when wheel flanges are not the guide kind
    float radstand1 = 0, radstand2 = 0;
};
// The end carriage and wheel bases; a file that ends early counts as no crane data.
Kopfträgerwahl sucheKtname(const std::filesystem::path& pathakt);
Kopfträgerwahl sucheKtname(const Kransatz& satz);

// R1, the second wheel base of an asymmetric end carriage, where the crane-data page keeps it:
// value 1 for crane type 1, value 7 for types 3 and 4 (0 when empty). None for type 2, without
// the file, or when the file ends before the value or holds no number there.
std::optional<float> radstandlesen(const std::filesystem::path& pathakt, core::Krantyp krantyp);

// Everything at once, with the added mass and the check that each named trolley has its
// database record in katzordner.
struct Krandatenlesung {
    bool gelesen = false;  // false: file missing or short, or a trolley record missing
    float wert0 = 0, wert1 = 0, wert7 = 0, wert2 = 0, wert6 = 0, wert3 = 0;
    std::string p1p2;
    int16_t anzahlkatzen = 0;
    std::array<std::string, 3> katzname;
    std::array<int16_t, 3> richtung = {0, 0, 0};  // 1 "+ Y", 2 "- Y"
    std::vector<std::array<float, 5>> einzelmassen;
    float zusatzmasse = 0;
    std::vector<std::array<float, 6>> streckenmassen;
    std::string kopfträger;
    int16_t führung = -1;  // index of the guide option set; -1 none
};
Krandatenlesung krandatenlesen(const std::filesystem::path& pathakt,
                               const std::filesystem::path& katzordner);
Krandatenlesung krandatenlesen(const Kransatz& satz, const std::filesystem::path& katzordner);

}  // namespace torvel::duo
