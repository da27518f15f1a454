#pragma once
// What a program that was killed or crashed leaves behind: its private temporary folder and the
// temporaries of the saves it was writing. Each is named after its process, so that the next
// program can tell it from the files of one that still runs, and remove it.
#include <filesystem>
#include <string>

namespace torvel::platform {

// The name template of a program's private temporary folder in the base folder, for
// QTemporaryDir: "torvel-<program>-<pid>-XXXXXX".
std::string privateFolderTemplate(const std::filesystem::path& base, const std::string& program);

// Removes the private folders of that program in the base folder whose process no longer runs.
// Folders of other programs, of other users and of an older naming stay.
void removeAbandonedPrivateFolders(const std::filesystem::path& base, const std::string& program);

// Removes the temporaries of saves in the folder and its sub-folders whose process no longer
// runs. For a folder the caller holds under its lock.
void removeAbandonedTemporaries(const std::filesystem::path& folder);

}  // namespace torvel::platform
