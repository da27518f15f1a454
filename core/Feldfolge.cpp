#include "core/Feldfolge.h"

#include "core/Feldwert.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"

namespace torvel::core {

std::optional<std::vector<std::string>> felderlesen(const std::filesystem::path& datei) {
    SeqReader r(datei);
    if (!r.isOpen()) return std::nullopt;
    std::vector<std::string> felder;
    for (std::string feld; r.readField(feld);) felder.push_back(std::move(feld));
    return felder;
}

Feldfolge::Feldfolge(const std::vector<std::string>* felder)
    : felder_(felder), gut_(felder != nullptr) {
    static const std::vector<std::string> keine;
    if (!felder_) felder_ = &keine;
}

const std::string* Feldfolge::nächstes() {
    if (gut_ && stelle_ >= felder_->size()) gut_ = false;
    return gut_ ? &(*felder_)[stelle_++] : nullptr;
}

std::string Feldfolge::text() {
    const std::string* feld = nächstes();
    return feld ? *feld : std::string();
}

float Feldfolge::zahl() {
    const std::string* feld = nächstes();
    const std::optional<float> wert = feld ? fieldFloat(*feld) : std::nullopt;
    if (!wert) gut_ = false;
    return gut_ ? *wert : 0.0f;
}

bool Feldfolge::flag() {
    const std::string* feld = nächstes();
    const std::optional<bool> wert = feld ? fieldBool(*feld) : std::nullopt;
    if (!wert) gut_ = false;
    return gut_ && *wert;
}

int16_t Feldfolge::ganz() {
    const std::string* feld = nächstes();
    const std::optional<double> zahl = feld ? parseFileNumber(*feld) : std::nullopt;
    const std::optional<int16_t> wert = zahl ? roundToInt16(*zahl) : std::nullopt;
    if (!wert) gut_ = false;
    return gut_ ? *wert : int16_t{0};
}

int16_t Feldfolge::anzahl() {
    const int16_t wert = ganz();
    if (wert < 0) gut_ = false;
    return gut_ ? wert : int16_t{0};
}

void Feldfolge::überspringen(int n) {
    for (int i = 0; i < n; ++i) nächstes();
}

}  // namespace torvel::core
