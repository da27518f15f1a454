#include "sectionengine/Querschnittsausgabe.h"

#include <fstream>
#include <iterator>

#include "core/Feldfolge.h"

namespace torvel::section {

bool Querschnittsausgabe::fehlerform() const {
    return !posten.empty() && posten.front().find(ausgabelayout::fehlermarke) != std::string::npos;
}

std::optional<Querschnittsausgabe> querschnittsausgabelesen(const std::filesystem::path& datei) {
    auto felder = core::felderlesen(datei);
    if (!felder) return std::nullopt;
    return Querschnittsausgabe{std::move(*felder)};
}

std::optional<std::vector<std::string>> querschnittsausgabezeilen(
    const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) return std::nullopt;
    const std::string inhalt{std::istreambuf_iterator<char>(ein), {}};
    std::vector<std::string> zeilen;
    for (std::size_t anfang = 0; anfang < inhalt.size();) {
        std::size_t ende = inhalt.find('\n', anfang);
        if (ende == std::string::npos) ende = inhalt.size();
        zeilen.push_back(inhalt.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return zeilen;
}

}  // namespace torvel::section
