#pragma once
// Project files of one value a line (CR LF): a writer that collects the lines and a reader
// that takes them back, marking the first line that is missing or holds no valid code.
// Plain C++.
#include <charconv>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "project/files/Basisdatei.h"

namespace torvel::project {

class Zeilendatei {
  public:
    void text(const std::string& t) {
        out_.append(t);
        out_.append("\r\n");
    }
    void zahl(int v) { text(std::to_string(v)); }
    // A whole number as the line-print statement writes it: " 0", "-1".
    void ganz(int v) { text(core::strText(v)); }
    std::string ergebnis() { return std::move(out_); }

  private:
    std::string out_;
};

inline std::string getrimmt(std::string_view s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return std::string(s.substr(a, e - a + 1));
}

// Reads the file line by line; a value ends at a comma, as the sequential input takes it.
class Zeilenleser {
  public:
    explicit Zeilenleser(const std::filesystem::path& datei) : r_(datei) {}
    explicit Zeilenleser(core::SeqReader r) : r_(std::move(r)) {}
    bool offen() const { return r_.isOpen(); }
    bool weiter() const { return !r_.atEnd(); }
    Dateilesung stand() const { return stand_; }

    void text(std::string& v) {
        std::string z;
        if (!zeile(z)) return;
        z = getrimmt(z);
        if (z.size() >= 2 && z.front() == '"') {
            const auto q = z.find('"', 1);
            v = z.substr(1, q == std::string::npos ? std::string::npos : q - 1);
            return;
        }
        v = getrimmt(z.substr(0, z.find(',')));
    }

    // A code within [von, bis]; anything else keeps `v` and marks the file damaged.
    void zahl(int16_t& v, int von, int bis) {
        std::string z;
        if (!zeile(z)) return;
        z = getrimmt(z.substr(0, z.find(',')));
        int n = 0;
        const auto [p, ec] = std::from_chars(z.data(), z.data() + z.size(), n);
        if (z.empty() || ec != std::errc() || p != z.data() + z.size() || n < von || n > bis) {
            schaden();
            return;
        }
        v = static_cast<int16_t>(n);
    }

  private:
    bool zeile(std::string& z) {
        ++nr_;
        if (!r_.readLine(z)) {
            schaden();
            return false;
        }
        return true;
    }
    void schaden() {
        if (stand_.ok()) stand_ = {Dateilesung::Stand::fehlerhaft, nr_};
    }

    core::SeqReader r_;
    int nr_ = 0;
    Dateilesung stand_;
};

// Reads every line as a text, as stored: a code line is passed over and leaves its value, so
// only a missing line marks the file.
class Zeilentexte {
  public:
    explicit Zeilentexte(const std::filesystem::path& datei) : l_(datei) {}
    explicit Zeilentexte(core::SeqReader r) : l_(std::move(r)) {}
    bool offen() const { return l_.offen(); }
    bool weiter() const { return l_.weiter(); }
    Dateilesung stand() const { return l_.stand(); }

    void text(std::string& v) { l_.text(v); }
    void zahl(int16_t&, int, int) {
        std::string übergangen;
        l_.text(übergangen);
    }

  private:
    Zeilenleser l_;
};

}  // namespace torvel::project
