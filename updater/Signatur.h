#pragma once
// Signed updates: the maker signs, with Ed25519, the text sha256sum prints for the
// update list and the archive; the updater checks it against the configured key.

#include <filesystem>
#include <optional>
#include <string>

namespace torvel::updater {

// What `sha256sum updateliste1 TORVEL.zip` prints for the two files: per file 64
// lower-case hex digits, two blanks, the name, LF. Nothing when a file cannot be read.
std::optional<std::string> prüfsummentext(const std::filesystem::path& liste,
                                          const std::filesystem::path& archiv);

// True when the signature file holds exactly the 64 bytes of a valid detached signature
// of that text under the key (64 hex digits). An empty or malformed key verifies nothing.
bool signaturGültig(const std::filesystem::path& liste, const std::filesystem::path& archiv,
                    const std::filesystem::path& signatur, const std::string& schlüsselHex);

}  // namespace torvel::updater
