#pragma once
// The taker of crane-data items the programs used before the block and field takers, kept to
// compare those with: it reads items in order straight from the file; the first item missing
// or unreadable ends the reading, and every later item reads empty.
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "core/Checked.h"
#include "core/Feldwert.h"
#include "core/SeqText.h"

namespace torvel::project::test {

// The file, or nothing when it does not exist.
inline std::optional<core::SeqReader> krandatei(const std::filesystem::path& datei) {
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(datei, fehler)) return std::nullopt;
    return core::SeqReader(datei);
}

struct Krandatenfolge {
    core::SeqReader& r;
    bool gut = true;

    std::string text() {
        std::string feld;
        if (gut && !r.readField(feld)) gut = false;
        return gut ? feld : std::string();
    }
    bool flag() {
        std::string feld;
        std::optional<bool> wert;
        if (gut && r.readField(feld)) wert = core::fieldBool(feld);
        if (!wert) gut = false;
        return gut && *wert;
    }
    float zahl() {
        float wert = 0;
        if (gut && (r.atEnd() || !r.readFloat(wert))) gut = false;
        return gut ? wert : 0;
    }
    // A number taken whole, its fraction dropped; one beyond Int's range is damage.
    template <class Int>
    Int ganzzahl() {
        return ganz<Int>(zahl());
    }
    // `wert` taken whole in the same way.
    template <class Int>
    Int ganz(float wert) {
        const auto v = core::truncateTo<Int>(wert);
        if (!v) gut = false;
        return gut ? *v : 0;
    }
    // A count of table rows; negative counts as damage.
    int16_t anzahl() {
        int16_t wert = 0;
        if (gut && (!r.readInt16(wert) || wert < 0)) gut = false;
        return gut ? wert : 0;
    }
    void überspringen(int felder) {
        for (int i = 0; gut && i < felder; ++i) text();
    }
};

}  // namespace torvel::project::test
