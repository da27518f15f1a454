#pragma once
// The strut files Endstab and Koppel as the samples and the writer hold them, and their
// damaged copies: cut after every line, every line replaced by a text of another kind.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/FileBytes.h"
#include "duo/files/Stabdateien.h"

namespace torvel::duo::test {

// What a line is replaced with: a word, nothing, a fraction, beyond 16 bits, beyond single
// precision, two items.
inline const std::vector<std::string> stabersatztexte{"x", "", "1.7", "70000", "1E39", "a,b"};

struct Stabfall {
    std::string name;
    std::vector<std::string> zeilen;    // the good file's lines
    std::size_t zeile = 0;              // 1-based: the line replaced, or the last line kept
    std::optional<std::string> ersatz;  // nothing: the file is cut after `zeile`
    std::string inhalt;

    bool geschnitten() const { return !ersatz; }
    bool ersetzt(std::size_t z) const { return ersatz && zeile == z; }
    // Line z as the copy holds it.
    const std::string& text(std::size_t z) const { return ersetzt(z) ? *ersatz : zeilen[z - 1]; }
    // The items of lines ab to the end of the copy, without their quotes.
    std::vector<std::string> posten(std::size_t ab) const {
        std::vector<std::string> p;
        for (std::size_t z = ab; z <= (ersatz ? zeilen.size() : zeile); ++z) {
            const std::string& t = text(z);
            if (t.size() >= 2 && t.front() == '"' && t.back() == '"') {
                p.push_back(t.substr(1, t.size() - 2));
                continue;
            }
            for (std::size_t a = 0, e;; a = e + 1) {
                e = std::min(t.find(',', a), t.size());
                p.push_back(t.substr(a, e - a));
                if (e == t.size()) break;
            }
        }
        return p;
    }
};

inline std::vector<std::string> stabzeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    for (std::size_t a = 0, e; a < text.size(); a = e + 2) {
        e = text.find("\r\n", a);
        if (e == std::string::npos) e = text.size();
        zeilen.push_back(text.substr(a, e - a));
    }
    return zeilen;
}

// The good file itself (cut after its last line), every shorter cut and every replacement.
inline std::vector<Stabfall> stabfälle(const std::string& name, const std::string& gut) {
    const std::vector<std::string> zeilen = stabzeilen(gut);
    std::vector<Stabfall> fälle;
    const auto datei = [&](std::size_t bis, std::size_t ersetzt, const std::string* ersatz) {
        std::string text;
        for (std::size_t z = 1; z <= bis; ++z)
            text += (z == ersetzt ? *ersatz : zeilen[z - 1]) + "\r\n";
        return text;
    };
    for (std::size_t z = 0; z <= zeilen.size(); ++z)
        fälle.push_back({name + " cut after line " + std::to_string(z), zeilen, z, std::nullopt,
                         datei(z, 0, nullptr)});
    for (std::size_t z = 1; z <= zeilen.size(); ++z)
        for (const std::string& e : stabersatztexte)
            fälle.push_back({name + " line " + std::to_string(z) + " \"" + e + "\"", zeilen, z, e,
                             datei(zeilen.size(), z, &e)});
    return fälle;
}

// The good files: the samples' and those the writer writes of both kinds (in ordner/gut).
inline std::vector<std::pair<std::string, std::string>> stabbeispiele(
    const std::filesystem::path& ordner) {
    namespace fs = std::filesystem;
    const auto bytes = [](const fs::path& p) { return core::readFileBytes(p).value_or(""); };
    const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE";
    const fs::path gut = ordner / "gut";
    fs::create_directories(gut);
    const Stabdatei box{"Meier, Anna",
                        "17.12.2026",
                        0,
                        {"10", "12", "300", "200"},
                        {10320, 4000, 5000, 1.341723e8, 1.346314e8, 6.5864e7}};
    const Stabdatei blech{"Meier, Anna",
                          "17.12.2026",
                          1,
                          {"1500", "100", "20", "0"},
                          {2000, 1666.667, 1666.667, 233621.3, 66666.66, 1666667}};
    stabdateischreiben(gut / "Endstab", Stabdateiart::Endstab, box);
    stabdateischreiben(gut / "Koppel", Stabdateiart::Koppel, blech);
    return {{"sample Endstab", bytes(daten / "HängeZ" / "Endstab")},
            {"sample Koppel", bytes(daten / "Zweiträger8" / "Koppel")},
            {"written Endstab", bytes(gut / "Endstab")},
            {"written Koppel", bytes(gut / "Koppel")}};
}

}  // namespace torvel::duo::test
