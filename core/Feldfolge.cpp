#include "core/Feldfolge.h"

#include "core/Feldwert.h"
#include "core/FileBytes.h"
#include "core/SeqText.h"

namespace torvel::core {

std::optional<std::vector<std::string>> felderlesen(const std::filesystem::path& datei) {
    auto bytes = readFileBytes(datei);
    if (!bytes) return std::nullopt;
    return bytefelder(std::move(*bytes));
}

std::vector<std::string> bytefelder(std::string bytes) {
    SeqReader r = SeqReader::fromBytes(std::move(bytes));
    std::vector<std::string> felder;
    for (std::string feld; r.readField(feld);) felder.push_back(std::move(feld));
    return felder;
}

std::string Feldnahme::text(const std::string* feld) {
    if (!feld) gut_ = false;
    return gut_ ? *feld : std::string();
}

float Feldnahme::zahl(const std::string* feld) {
    const std::optional<float> wert = gut_ && feld ? fieldFloat(*feld) : std::nullopt;
    if (!wert) gut_ = false;
    return gut_ ? *wert : 0.0f;
}

bool Feldnahme::flag(const std::string* feld) {
    const std::optional<bool> wert = gut_ && feld ? fieldBool(*feld) : std::nullopt;
    if (!wert) gut_ = false;
    return gut_ && *wert;
}

int16_t Feldnahme::ganz(const std::string* feld) {
    const std::optional<int16_t> wert = gut_ && feld ? fieldInt16(*feld) : std::nullopt;
    if (!wert) gut_ = false;
    return gut_ ? *wert : int16_t{0};
}

int16_t Feldnahme::anzahl(const std::string* feld) {
    const int16_t wert = ganz(feld);
    if (wert < 0) gut_ = false;
    return gut_ ? wert : int16_t{0};
}

Feldfolge::Feldfolge(const std::vector<std::string>* felder) : felder_(felder) {
    static const std::vector<std::string> keine;
    if (!felder_) {
        felder_ = &keine;
        enden();
    }
}

const std::string* Feldfolge::nächstes() {
    if (gut() && stelle_ >= felder_->size()) enden();
    return gut() ? &(*felder_)[stelle_++] : nullptr;
}

void Feldfolge::überspringen(int n) {
    for (int i = 0; i < n; ++i) nächstes();
}

}  // namespace torvel::core
