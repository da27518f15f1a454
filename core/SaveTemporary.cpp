#include "core/SaveTemporary.h"

#include <algorithm>
#include <charconv>

namespace torvel::core {
namespace {

constexpr std::string_view mark = ".tmp";
constexpr std::size_t longestName = 255;

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string temporaryName(std::string_view targetName, long writerId, unsigned number) {
    const std::string suffix =
        std::string(mark) + std::to_string(writerId) + "-" + std::to_string(number);
    std::string name(targetName);
    if (name.size() + suffix.size() > longestName) name.resize(longestName - suffix.size());
    return name + suffix;
}

long temporaryWriterId(std::string_view fileName) {
    const std::size_t at = fileName.rfind(mark);
    if (at == std::string_view::npos || at == 0) return 0;
    const std::string_view rest = fileName.substr(at + mark.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos) return 0;
    const std::string_view id = rest.substr(0, dash);
    if (!allDigits(id) || !allDigits(rest.substr(dash + 1))) return 0;
    long value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    return error == std::errc() && end == id.data() + id.size() ? value : 0;
}

}  // namespace torvel::core
