#pragma once
// Reading a girder file field by field, as the stiffener check reads it, and the number rule
// of the girder readers. Plain C++.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "core/Girdersatz.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"

namespace torvel::project {

inline std::optional<float> zahlvon(const std::string& text) {
    const auto wert = core::parseFileNumber(core::entferneleerzeichen(text));
    if (!wert || !std::isfinite(*wert) || std::abs(*wert) > 3.4e38) return std::nullopt;
    return static_cast<float>(*wert);
}

// Reads field by field. Strict, a missing field or a text where a number belongs ends the
// read; after the date line of a plated file the failing step is skipped and reading goes
// on.
class Feldleser {
  public:
    explicit Feldleser(const std::filesystem::path& datei) : l_(datei), ok_(l_.isOpen()) {}
    // Over the bytes of a file already read.
    explicit Feldleser(core::SeqReader leser) : l_(std::move(leser)), ok_(l_.isOpen()) {}
    bool text(std::string& t) {
        std::string feld;
        if (!ok_) return fehler();
        if (!l_.readField(feld)) {
            ende_ = true;
            return fehler();
        }
        t = feld;
        return true;
    }
    std::string text() {
        std::string t;
        text(t);
        return t;
    }
    bool zahl(float& z) {
        std::string feld;
        if (!text(feld)) return false;
        const auto wert = zahlvon(feld);
        if (!wert) return fehler();
        z = *wert;
        return true;
    }
    float zahl() {
        float z = 0;
        zahl(z);
        return z;
    }
    bool ganz(int16_t& n) {
        float z = 0;
        if (!zahl(z)) return false;
        const double r = core::roundHalfEven(z);
        if (r < -32768 || r > 32767) return fehler();
        n = static_cast<int16_t>(r);
        return true;
    }
    void überspringe(int n) {
        for (int i = 0; i < n; ++i) text();
    }
    bool atEnd() const { return l_.atEnd(); }
    // From here on a failing read leaves its value and reading goes on.
    void nachsichtig() { nachsichtig_ = true; }
    bool ok() const { return ok_; }
    // A read has met the end of the file.
    bool endeerreicht() const { return ende_; }

  private:
    bool fehler() {
        if (!nachsichtig_) ok_ = false;
        return false;
    }
    core::SeqReader l_;
    bool ok_;
    bool nachsichtig_ = false;
    bool ende_ = false;
};

// dd.mm.yyyy with a day and month that exist, as yyyymmdd.
inline std::optional<int32_t> datumzahl(const std::string& t) { return core::girderdatum(t); }

}  // namespace torvel::project
