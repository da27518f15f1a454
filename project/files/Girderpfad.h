#pragma once
// Where a project's girder files (Girder, Girder2) are: a project written on a system that
// ignores letter case may spell them girder or GIRDER. Plain C++.
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace torvel::project {

// The girder file name (Girder, Girder2) of the project folder pathakt as the folder spells
// it: the exact name when it exists, else one that differs only in letter case, else
// pathakt / name (the name a new file is written under).
std::filesystem::path girderpfad(const std::filesystem::path& pathakt,
                                 std::string_view name = "Girder");
// The file of girder brindex: Girder2 for 2 when it exists, else Girder.
std::filesystem::path trägerpfad(const std::filesystem::path& pathakt, int16_t brindex);
// Removes the girder file name of pathakt in every letter case it is spelt in.
void girderentfernen(const std::filesystem::path& pathakt, std::string_view name);

}  // namespace torvel::project
