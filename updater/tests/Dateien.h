#pragma once
// Whole files read and written in the updater's tests.

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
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

// What the command prints.
inline std::string ausgabe(const std::string& befehl) {
    std::string text;
    if (FILE* p = ::popen(befehl.c_str(), "r")) {
        std::array<char, 4096> puffer{};
        while (const auto n = std::fread(puffer.data(), 1, puffer.size(), p))
            text.append(puffer.data(), n);
        ::pclose(p);
    }
    return text;
}

// Every entry below the folder with its mode and, for a file, its content.
inline std::map<std::string, std::string> abbild(const std::filesystem::path& ordner) {
    std::map<std::string, std::string> bild;
    for (const auto& e : std::filesystem::recursive_directory_iterator(ordner)) {
        struct stat st {};
        ::lstat(e.path().c_str(), &st);
        bild[std::filesystem::relative(e.path(), ordner).string()] =
            std::to_string(st.st_mode & 07777) + ":" +
            (e.is_regular_file() ? inhalt(e.path()) : "");
    }
    return bild;
}

}  // namespace torvel::updater::test
