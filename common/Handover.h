#pragma once
// The hand-over file inifile2 of the data folder: user, interface language and an optional
// third item (the project name from the launcher, "0" from the updater), one item a line.
#include <filesystem>
#include <optional>
#include <string>

namespace torvel::common {

struct Handover {
    std::string user;
    std::string language;
    std::optional<std::string> third;
};

std::filesystem::path handoverPath(const std::filesystem::path& dataFolder);

// Reads the file and deletes it. Nothing when it is absent or holds fewer than two items
// (it is deleted all the same). "??" in the user name is turned back into ",".
std::optional<Handover> readHandover(const std::filesystem::path& dataFolder);

// The launcher writes the user name as it stands; every other program hides its commas as
// "??". False when the file could not be written.
enum class UserCommas { AsTyped, Hidden };
bool writeHandover(const std::filesystem::path& dataFolder, const Handover& handover,
                   UserCommas commas);

}  // namespace torvel::common
