#include "database/katzen/Katzfelder.h"

#include "core/Feldwert.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"

namespace torvel::database {

std::optional<std::vector<std::string>> katzfelderlesen(const std::filesystem::path& datei) {
    core::SeqReader r(datei);
    if (!r.isOpen()) return std::nullopt;
    std::vector<std::string> felder;
    for (std::string feld; r.readField(feld);) felder.push_back(std::move(feld));
    return felder;
}

const std::string* Katzfolge::nächstes() {
    if (gut && stelle_ >= felder_.size()) gut = false;
    return gut ? &felder_[stelle_++] : nullptr;
}

std::string Katzfolge::text() {
    const std::string* feld = nächstes();
    return feld ? *feld : std::string();
}

float Katzfolge::zahl() {
    const std::string* feld = nächstes();
    const std::optional<float> wert = feld ? core::fieldFloat(*feld) : std::nullopt;
    if (!wert) gut = false;
    return gut ? *wert : 0.0f;
}

bool Katzfolge::flag() {
    const std::string* feld = nächstes();
    const std::optional<bool> wert = feld ? core::fieldBool(*feld) : std::nullopt;
    if (!wert) gut = false;
    return gut && *wert;
}

int16_t Katzfolge::ganz() {
    const std::string* feld = nächstes();
    const std::optional<double> zahl = feld ? core::parseFileNumber(*feld) : std::nullopt;
    const std::optional<int16_t> wert = zahl ? core::roundToInt16(*zahl) : std::nullopt;
    if (!wert) gut = false;
    return gut ? *wert : int16_t{0};
}

void Katzfolge::überspringen(int n) {
    for (int i = 0; i < n; ++i) nächstes();
}

}  // namespace torvel::database
