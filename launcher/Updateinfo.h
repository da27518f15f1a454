#pragma once
// The update information updateinfo1: newest version, an optional note and an optional new
// base address of the update folder.

#include <filesystem>
#include <optional>
#include <string>

namespace torvel::launcher {

struct Updateinfo {
    std::string version;
    std::string hinweis;
    // The third item when it contains "//".
    std::optional<std::string> neueAdresse;
};

// Nothing when the file holds no item or cannot be read.
std::optional<Updateinfo> updateinfolesen(const std::filesystem::path& datei);

// The update is offered when the newest version differs from the program's own.
bool updateVerfügbar(const Updateinfo& info, const std::string& programmversion);

}  // namespace torvel::launcher
