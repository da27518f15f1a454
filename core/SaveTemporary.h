#pragma once
// The name of a save's temporary beside its target, "<name>.tmp<pid>-<n>": it names the process
// that writes it, so that one left by a killed save can be told from one being written.
#include <string>
#include <string_view>

namespace torvel::core {

// The temporary's name for the target's file name, cut so that the longest file name still has
// one.
std::string temporaryName(std::string_view targetName, long writerId, unsigned number);

// The writer's process id in a temporary's name, or 0 for any other name.
long temporaryWriterId(std::string_view fileName);

}  // namespace torvel::core
