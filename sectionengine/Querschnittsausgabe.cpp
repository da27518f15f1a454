#include "sectionengine/Querschnittsausgabe.h"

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

}  // namespace torvel::section
