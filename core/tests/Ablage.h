#pragma once
// Stored runs of a console engine: a folder of cases whose file "status" lists each case with
// the exit status the engine gave it, "<case> <status>" a line.

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace torvel::core::test {

inline std::map<std::string, int> gespeicherteFaelle(const std::filesystem::path& ablage) {
    std::map<std::string, int> faelle;
    std::ifstream in(ablage / "status");
    std::string fall;
    int status = 0;
    while (in >> fall >> status) faelle[fall] = status;
    return faelle;
}

}  // namespace torvel::core::test
