#pragma once
// Writing one unpacked file: its folder tree, the bytes through a temporary file and a
// rename, and the file time the archive recorded in MS-DOS form.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace torvel::updater {

std::string PathSeparator();

// The folder part of the path, ending with "/"; "\" in the path becomes "/" there too.
// A bare name gives the current folder.
std::string FolderOfPath(std::string& path);

// True when the folder exists at the end; missing parents are created. The current
// folder is left as it is. A failure shows the setup message.
bool CreateFolderTree(const std::string& path);

// The local moment the two fields encode; nothing when they encode no valid moment.
std::optional<std::time_t> DosToDate(std::uint16_t datum, std::uint16_t zeit);

// Last-write time d, last-access time now.
bool SetFileTimes(const std::string& path, std::time_t lastWrite);
bool SetFileTimesFromDos(const std::string& path, std::uint16_t datum, std::uint16_t zeit);

// 0 written, nonzero failure. The bytes go to a temporary file beside the target, which
// is renamed over it; a target that is no regular file or that its owner may not write
// is left alone.
int WriteUnpackedFile(const std::string& name, std::string folder,
                      const std::vector<std::uint8_t>& data, std::uint16_t datum,
                      std::uint16_t zeit);

// Writes the bytes to a new temporary file in the folder; its path, or empty on failure.
std::string schreibeTemporär(const std::string& folder, const std::string& name,
                             const std::uint8_t* data, std::size_t n);

// False when the path exists as something other than a regular file, or as a file
// without write permission for its owner.
bool ersetzbar(const std::string& path);

}  // namespace torvel::updater
