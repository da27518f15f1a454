#include "core/Girderkopf.h"

#include <cmath>

#include "core/Checked.h"
#include "core/FileBytes.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"

namespace torvel::core {

std::optional<Girderkopf> girderkopflesen(const std::filesystem::path& datei) {
    auto bytes = readFileBytes(datei);
    if (!bytes) return std::nullopt;
    return girderkopflesen(std::move(*bytes));
}

Girderkopf girderkopflesen(std::string bytes) {
    SeqReader r = SeqReader::fromBytes(std::move(bytes));
    Girderkopf k;
    std::string feld;
    for (std::optional<std::string>* ziel : {&k.code, &k.winkel}) {
        if (!r.readField(feld)) break;
        *ziel = feld;
    }
    return k;
}

std::optional<float> girderfeldzahl(const std::string& feld) {
    const auto wert = parseFileNumber(entferneleerzeichen(feld));
    if (!wert || !std::isfinite(*wert) || std::abs(*wert) > 3.4e38) return std::nullopt;
    return static_cast<float>(*wert);
}

std::optional<int16_t> girderfeldganz(const std::string& feld) {
    const auto wert = girderfeldzahl(feld);
    return wert ? roundTo<int16_t>(*wert) : std::nullopt;
}

}  // namespace torvel::core
