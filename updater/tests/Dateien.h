#pragma once
// Whole files read and written in the updater's tests.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace torvel::updater::test {

inline std::string inhalt(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Creates the missing folders first.
inline void schreiben(const std::filesystem::path& p, const std::string& s) {
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << s;
}

}  // namespace torvel::updater::test
