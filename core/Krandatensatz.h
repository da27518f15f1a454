#pragma once
// The crane-data file Krandaten of both project families read once: its items as stored, in
// the blocks the family's layout gives. Plain C++.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Krandatenlayout.h"

namespace torvel::core {

// A row of a mass table: its description and its numbers as typed.
struct Massenzeile {
    std::string text;
    std::vector<std::string> werte;
};

// The items of the file as far as it goes. A file that ends early leaves the later members
// short or empty; a mass table whose count gives no number of rows (Massenanzahl), or whose
// rows are cut short, ends the blocks at that table.
struct Krandatensatz {
    std::vector<std::string> kopf;                // editor, date, then the `werte` numbers
    static constexpr std::size_t wertbeginn = 2;  // index of the first number in kopf
    std::vector<std::string> katzen;  // per trolley slot its name, "+ Y" and "- Y" flags
    // The count of each mass table as stored, also one that ended the blocks.
    std::optional<std::string> einzelanzahl, streckenanzahl;
    std::optional<std::vector<Massenzeile>> einzelmassen, streckenmassen;
    std::optional<std::string> kopfträger;
    std::vector<std::string> schluss;  // the guide flags, then the tail
    // The rows of the mass table whose rows are cut short, the last as far as it goes.
    std::vector<Massenzeile> angefangen;
    // The items the blocks did not take, to the end of the file: those after a count that
    // ended the blocks, or those beyond the tail.
    std::vector<std::string> danach;

    // Item i of a block, nullptr beyond what was read.
    static const std::string* feld(const std::vector<std::string>& block, std::size_t i) {
        return i < block.size() ? &block[i] : nullptr;
    }
    // Every item of the file in its order.
    std::vector<std::string> folge() const;
};

// The rows a mass table's count stands for; nullopt ends the blocks at that table.
using Massenanzahl = std::optional<int> (*)(std::string_view anzahl);
// The count as the files are written: a whole number from 0 to 32767 (rounded).
std::optional<int> gespeicherteanzahl(std::string_view anzahl);

// The file, or nullopt when there is no such file or it cannot be opened.
std::optional<Krandatensatz> krandatensatzlesen(const std::filesystem::path& datei,
                                                const Krandatenblöcke& blöcke,
                                                Massenanzahl anzahl = gespeicherteanzahl);
// The bytes krandatensatzlesen reads: none when there is no such file or it cannot be read.
std::optional<std::string> krandatenbytes(const std::filesystem::path& datei);
// The file's bytes in its blocks, as krandatensatzlesen gives them.
Krandatensatz krandatensatzaus(std::string bytes, const Krandatenblöcke& blöcke,
                               Massenanzahl anzahl = gespeicherteanzahl);

}  // namespace torvel::core
