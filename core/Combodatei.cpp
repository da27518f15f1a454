#include "core/Combodatei.h"

#include "core/SeqText.h"

namespace torvel::core {

std::optional<std::vector<Comboeintrag>> combodateilesen(const std::filesystem::path& datei) {
    SeqReader r(datei);
    if (!r.isOpen()) return std::nullopt;
    std::vector<Comboeintrag> einträge;
    Comboeintrag e;
    while (r.readInt16(e.liste) && r.readInt16(e.nummer) && r.readField(e.text))
        einträge.push_back(e);
    return einträge;
}

std::optional<std::string> combotext(const std::vector<Comboeintrag>& einträge, int16_t liste,
                                     int16_t nummer) {
    for (const Comboeintrag& e : einträge)
        if (e.liste == liste && e.nummer == nummer) return e.text;
    return std::nullopt;
}

}  // namespace torvel::core
