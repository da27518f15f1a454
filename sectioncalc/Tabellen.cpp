#include "sectioncalc/Tabellen.h"

#include "core/Combodatei.h"

namespace torvel::sectioncalc {

namespace {

// Sub-numbers of the list file that each family takes.
bool inFamilie(int16_t option, int32_t unternummer) {
    switch (option) {
        case 0:
            return unternummer < 10;
        case 1:
            return unternummer >= 10 && unternummer <= 19;
        case 2:
            return unternummer >= 30 && unternummer <= 39;
        case 4:
            return unternummer >= 200 && unternummer <= 229;
        case 5:
            return unternummer >= 50 && unternummer <= 58;
        case 6:
            return unternummer >= 110 && unternummer <= 119;
        case 7:
            return unternummer >= 310 && unternummer <= 319;
        default:
            return false;
    }
}

}  // namespace

std::optional<std::vector<Querschnittsform>> querschnittsformen(
    const std::filesystem::path& listdatei, int16_t option) {
    std::error_code ec;
    if (!std::filesystem::exists(listdatei, ec)) return std::nullopt;
    std::vector<Querschnittsform> formen;
    // A file that is there but cannot be read offers no form.
    const auto sätze = core::combosätzelesen(listdatei);
    if (!sätze) return formen;
    for (const core::Combosatz& s : *sätze)
        if (s.liste == 1 && inFamilie(option, s.nummer))
            formen.push_back({static_cast<int16_t>(s.nummer), s.text});
    return formen;
}

}  // namespace torvel::sectioncalc
