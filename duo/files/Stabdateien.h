#pragma once
// The project files `Endstab` (end-stop bar) and `Koppel` (coupling): user, date, kind, four
// texts, the six section values A, AY, AZ, IT, IY, IZ on one line and 15 reserve lines "0".
#include <array>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>

#include "core/FileBytes.h"

namespace torvel::duo {

// Section values in mm² and mm⁴.
struct Querschnittswerte {
    double A = 0, AY = 0, AZ = 0, IT = 0, IY = 0, IZ = 0;
};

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

inline constexpr int stabreservezeilen = 15;
inline constexpr int stabposten = 13 + stabreservezeilen;

// The items of the file as stored, in file order.
struct Stabdateitexte {
    std::string bearbeiter;  // commas stored as "??"
    std::string datum, art;
    std::array<std::string, 4> feld;   // lines 4 to 7
    std::array<std::string, 6> werte;  // line 8
    std::array<std::string, stabreservezeilen> reserve;
};

// The walk: every item in file order with the line it stands on. The Gang's
// `bool operator()(std::string& text, int zeile)` reads it by the caller's rule (over const
// texts it takes them as stored); false ends the walk. Returns how many items were read.
template <class Gang, class Texte>
requires std::same_as<std::remove_const_t<Texte>, Stabdateitexte>
int stabdateigang(Gang& g, Texte& t) {
    int gelesen = 0;
    const auto lies = [&](auto& text, int zeile) {
        if (!g(text, zeile)) return false;
        ++gelesen;
        return true;
    };
    if (!lies(t.bearbeiter, 1) || !lies(t.datum, 2) || !lies(t.art, 3)) return gelesen;
    for (int i = 0; i < 4; ++i)
        if (!lies(t.feld[static_cast<std::size_t>(i)], 4 + i)) return gelesen;
    for (auto& wert : t.werte)
        if (!lies(wert, 8)) return gelesen;
    for (int i = 0; i < stabreservezeilen; ++i)
        if (!lies(t.reserve[static_cast<std::size_t>(i)], 9 + i)) return gelesen;
    return gelesen;
}

struct Stabdateilesung {
    Stabdateitexte texte;
    int gelesen = 0;    // items read
    bool mehr = false;  // an item after the last reserve line

    // Item n (from 1, in file order) as stored; nullptr when the reading ended before it.
    const std::string* posten(int n) const;
};

// Every item read as a field, as far as the file goes; nothing when it cannot be opened.
// bytes: how the file is read (stabdateilesen alike).
std::optional<Stabdateilesung> stabdateifelder(const std::filesystem::path& datei,
                                               const core::Bytequelle& bytes = core::readFileBytes);

// Replaces the file only when it is written whole; false leaves the old one.
bool stabdateischreiben(const std::filesystem::path& datei, Stabdateiart art,
                        const Stabdatei& inhalt);

// The whole file; nothing when it is missing, short, longer than its 28 items, has another
// kind than 0 or 1, or a section value that is not a finite number.
// Reads both kinds: the kind line bare or quoted.
std::optional<Stabdatei> stabdateilesen(const std::filesystem::path& datei,
                                        const core::Bytequelle& bytes = core::readFileBytes);

}  // namespace torvel::duo
