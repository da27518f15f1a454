#pragma once
// Files written on a system that ignores letter case are found whatever their case.

#include <filesystem>
#include <optional>
#include <string_view>

namespace torvel::core {

// The entry of dir named name: the exact name when it exists, else the first (in name order)
// whose name differs only in letter case (ASCII and the Latin-1 letters, umlauts included).
std::optional<std::filesystem::path> findNoCase(const std::filesystem::path& dir,
                                                std::string_view name);

// The path with every component that does not exist as written replaced by an existing one
// that differs only in letter case; from the first component found neither way on, the path
// stays as written.
std::filesystem::path resolveNoCase(const std::filesystem::path& path);

// True when both paths name one file: the same entry however spelt (./x, a/../x, through a
// symbolic link), or one file under two names.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace torvel::core
