#include "core/FileLookup.h"

#include <string>

namespace torvel::core {

namespace {

// Lower case of UTF-8 text for ASCII and U+00C0 to U+00DE (but U+00D7, the multiplication
// sign), byte by byte: the Latin-1 capitals are C3 80 to C3 9E, their small letters 0x20 up.
std::string foldCase(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 0x20);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            const auto next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                out[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return out;
}

}  // namespace

std::optional<std::filesystem::path> findNoCase(const std::filesystem::path& dir,
                                                std::string_view name) {
    std::error_code ec;
    const std::filesystem::path exact = dir / std::filesystem::path(std::string(name));
    if (std::filesystem::exists(std::filesystem::symlink_status(exact, ec))) return exact;
    const std::string wanted = foldCase(name);
    std::optional<std::filesystem::path> found;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (foldCase(candidate) == wanted && (!found || candidate < found->filename().string()))
            found = it->path();
    }
    return found;
}

std::filesystem::path resolveNoCase(const std::filesystem::path& path) {
    std::filesystem::path resolved = path.root_path();
    bool matching = true;
    for (const auto& part : path.relative_path()) {
        if (matching && !part.empty() && part != "." && part != "..") {
            const auto found = findNoCase(resolved.empty() ? "." : resolved, part.string());
            if (found) {
                resolved = resolved.empty() ? found->filename() : *found;
                continue;
            }
            matching = false;
        }
        resolved /= part;
    }
    return resolved;
}

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec)) return true;
    const auto full = [](const std::filesystem::path& p) {
        std::error_code e;
        const std::filesystem::path canonical = std::filesystem::weakly_canonical(p, e);
        return e ? std::filesystem::absolute(p, e).lexically_normal() : canonical;
    };
    return full(a) == full(b);
}

}  // namespace torvel::core
