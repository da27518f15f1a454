#pragma once
// The section engine's result file as stored: its items in the order the engine writes them,
// read by the field rules of every data file (one value a line), and how far the layout goes.
// Each reader keeps its own rule for numbers and for a short or damaged file. Plain C++.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::section {

// The result's layout: code and tangent, the section values A, AY, AZ, IT, IY, IZ, ys, zs
// (written negative) and the angle, the shear centre, five stiffener numbers, then the stress
// points of seven unit stresses each. The error form is one line holding fehlermarke.
namespace ausgabelayout {
inline constexpr std::size_t querschnittswerte = 2;
inline constexpr std::size_t zs = 9;
inline constexpr std::size_t schubmittelpunkt = 11;
inline constexpr std::size_t steifen = 5;
inline constexpr std::size_t spannungspunkte = 18;
inline constexpr std::size_t punktwerte = 7;
inline constexpr std::string_view fehlerzeile = "  Fehler Beim Lesen/Schreiben von   Inputfile   ";
inline constexpr std::string_view fehlermarke = "Fehler";
}  // namespace ausgabelayout

struct Querschnittsausgabe {
    std::vector<std::string> posten;  // every item to the end of the file, trimmed

    // The first item holds the error marker.
    bool fehlerform() const;
    // Code to the last stiffener number are there.
    bool kopfganz() const { return posten.size() >= ausgabelayout::spannungspunkte; }
};

// The file, or nullopt when it cannot be opened.
std::optional<Querschnittsausgabe> querschnittsausgabelesen(const std::filesystem::path& datei);

// The file's lines as stored, each without its line feed (a carriage return kept), for the
// readers that take the result a value a line; nullopt when it cannot be opened.
std::optional<std::vector<std::string>> querschnittsausgabezeilen(
    const std::filesystem::path& datei);

}  // namespace torvel::section
