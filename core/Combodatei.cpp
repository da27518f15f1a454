#include "core/Combodatei.h"

#include "core/SeqText.h"

namespace torvel::core {

std::optional<std::vector<Combosatz>> combosätzelesen(const std::filesystem::path& datei) {
    SeqReader r(datei);
    if (!r.isOpen()) return std::nullopt;
    std::vector<Combosatz> sätze;
    Combosatz s;
    while (r.readInt32(s.liste) && r.readInt32(s.nummer) && r.readField(s.text)) sätze.push_back(s);
    return sätze;
}

std::optional<std::vector<Comboeintrag>> combodateilesen(const std::filesystem::path& datei) {
    const auto sätze = combosätzelesen(datei);
    if (!sätze) return std::nullopt;
    const auto sechzehnbit = [](int32_t zahl) { return zahl >= INT16_MIN && zahl <= INT16_MAX; };
    std::vector<Comboeintrag> einträge;
    for (const Combosatz& s : *sätze) {
        // A 16-bit number cannot hold it: the reading ends there.
        if (!sechzehnbit(s.liste) || !sechzehnbit(s.nummer)) break;
        einträge.push_back({static_cast<int16_t>(s.liste), static_cast<int16_t>(s.nummer), s.text});
    }
    return einträge;
}

std::optional<std::string> combotext(const std::vector<Comboeintrag>& einträge, int16_t liste,
                                     int16_t nummer) {
    for (const Comboeintrag& e : einträge)
        if (e.liste == liste && e.nummer == nummer) return e.text;
    return std::nullopt;
}

std::optional<std::string> formnamelesen(const std::filesystem::path& datei, int code) {
    const auto einträge = combodateilesen(datei);
    if (!einträge) return std::nullopt;
    // A code beyond 16 bits names no item.
    if (code < INT16_MIN || code > INT16_MAX) return std::string();
    return combotext(*einträge, 1, static_cast<int16_t>(code)).value_or(std::string());
}

}  // namespace torvel::core
