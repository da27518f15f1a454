#include "project/files/Krandatenfolge.h"

#include <algorithm>

#include "core/Feldwert.h"
#include "core/NumberFormat.h"

namespace torvel::project {

namespace fs = std::filesystem;

std::string mitpunkt(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

void katzplatzschreiben(core::SeqWriter& w, Katzplatz& k) {
    if (k.name.empty()) k.name = "0";
    w.field(std::string_view(k.name)).endRecord();
    w.field(k.plusY).endRecord();
    w.field(k.minusY).endRecord();
}

void massenschreiben(core::SeqWriter& w, const std::vector<Massenzeile>& zeilen, int werte) {
    w.line(" " + std::to_string(zeilen.size()) + " ");
    for (const Massenzeile& zeile : zeilen) {
        w.field(std::string_view(zeile.text)).endRecord();
        for (std::size_t c = 0; c < static_cast<std::size_t>(werte); ++c)
            w.line(c < zeile.werte.size() ? mitpunkt(zeile.werte[c]) : std::string());
    }
}

Katzenwahl suchekatze(const fs::path& krandaten, const core::Krandatenblöcke& b) {
    return suchekatze(core::krandatensatzlesen(krandaten, b));
}

Katzenwahl suchekatze(const std::optional<core::Krandatensatz>& satz) {
    Katzenwahl wahl;
    if (!satz) return wahl;
    // The named trolleys close up in slot order, so that the first anzahlkatzen entries are
    // the trolleys wherever an empty slot stood; the empty slots follow as "0". The slots
    // end at the first one cut short or with a flag that is none.
    for (std::string& name : wahl.katzname) name = "0";
    for (std::size_t k = 0; k < 3 && 3 * k + 2 < satz->katzen.size(); ++k) {
        const std::string& name = satz->katzen[3 * k];
        const std::optional<bool> plusY = core::fieldBool(satz->katzen[3 * k + 1]);
        const std::optional<bool> minusY = core::fieldBool(satz->katzen[3 * k + 2]);
        if (!plusY || !minusY) break;
        if (name == "0" || name.empty()) continue;
        const auto n = static_cast<std::size_t>(wahl.anzahlkatzen++);
        wahl.katzname[n] = name;
        wahl.Richtung[n] = *minusY ? 1 : 0;
    }
    return wahl;
}

}  // namespace torvel::project
