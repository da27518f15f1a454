#include "project/files/Katzdateien.h"

#include <utility>

#include "core/FileBytes.h"
#include "core/PathName.h"

namespace torvel::project {

namespace {

core::Bytequelle bytesvon(const std::string& bytes) {
    return [&bytes](const std::filesystem::path&) { return std::optional(bytes); };
}

}  // namespace

Katzdatei katzdateilesen(std::string bytes, database::Katzenart art) {
    Katzdatei k;
    k.satz = database::leseKatze({}, art, bytesvon(bytes));
    k.bytes = std::move(bytes);
    return k;
}

void Katzdateien::lesen(const std::filesystem::path& datei) {
    if (dateien.contains(datei)) return;
    auto bytes = core::readFileBytes(datei);
    dateien.emplace(datei,
                    bytes ? std::optional(katzdateilesen(std::move(*bytes), art)) : std::nullopt);
}

void Katzdateien::lesen(const std::filesystem::path& ordner, std::span<const std::string> namen) {
    for (const std::string& name : namen)
        if (name != "0" && core::isSinglePathComponent(name)) lesen(ordner / name);
}

const std::optional<Katzdatei>* Katzdateien::finden(const std::filesystem::path& datei) const {
    const auto k = dateien.find(datei);
    return k != dateien.end() ? &k->second : nullptr;
}

std::optional<database::Katzdatensatz> katzsatz(const Katzdateien* gelesen,
                                                const std::filesystem::path& datei,
                                                database::Katzenart art) {
    const auto* k = gelesen ? gelesen->finden(datei) : nullptr;
    if (!k) return database::leseKatze(datei, art);
    if (!*k) return std::nullopt;
    // The record was read for the folder's kind; another kind reads the bytes by its layout.
    if (art == gelesen->art) return (*k)->satz;
    return database::leseKatze(datei, art, bytesvon((*k)->bytes));
}

std::optional<database::Katzfelder> katzfelder(const Katzdateien* gelesen,
                                               const std::filesystem::path& datei,
                                               database::Katzenart art) {
    const auto* k = gelesen ? gelesen->finden(datei) : nullptr;
    if (!k) return database::katzfelderlesen(datei, art);
    if (!*k) return std::nullopt;
    return database::katzfelderlesen(datei, art, bytesvon((*k)->bytes));
}

}  // namespace torvel::project
