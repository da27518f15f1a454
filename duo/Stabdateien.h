#pragma once
// The project files `Endstab` (end-stop bar) and `Koppel` (coupling): user, date, kind, four
// texts, the six section values A, AY, AZ, IT, IY, IZ on one line and 15 reserve lines "0".
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "duo/Stabquerschnitt.h"

namespace torvel::duo {

enum class Stabdateiart {
    Endstab,  // kind as a bare number
    Koppel,   // kind as a quoted text
};

struct Stabdatei {
    std::string bearbeiter;  // with its commas; stored with "??"
    std::string datum;
    int16_t art = 0;
    // Lines 4 to 7: box ts, tg, H, B; profile family, size, h, b; bar LS, t, H, B; plate LS,
    // BP, TP, "0".
    std::array<std::string, 4> feld;
    Querschnittswerte werte;
};

// Replaces the file only when it is written whole; false leaves the old one.
bool stabdateischreiben(const std::filesystem::path& datei, Stabdateiart art,
                        const Stabdatei& inhalt);

// The whole file; nothing when it is missing, short, longer than its 28 items, has another
// kind than 0 or 1, or a section value that is not a finite number.
// Reads both kinds: the kind line bare or quoted.
std::optional<Stabdatei> stabdateilesen(const std::filesystem::path& datei);

}  // namespace torvel::duo
