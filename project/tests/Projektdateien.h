#pragma once
// A project folder's files as the page round trips of both programs compare them: by name,
// each line that only says when (or, where asked, by whom) the file was written blanked.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "project/tests/Dateitext.h"

namespace torvel::project::test {

struct Projektvergleich {
    bool ohneBearbeiter = false;  // the editor lines of the samples' users blanked too
    bool mitStatus = true;        // the status file "fertig" compared
};

// Without the lock and the log, which a program writes anew.
inline std::map<std::string, std::string> projektdateien(const std::filesystem::path& ordner,
                                                         const Projektvergleich& v) {
    static const std::regex datum(R"re((^|\n)"?\d\d\.\d\d\.\d{4}"?\r)re");
    static const std::regex bearbeiter(R"re((^|\n)"?(Administrator|Torvel)"?\r)re");
    std::map<std::string, std::string> dateien;
    for (const auto& e : std::filesystem::recursive_directory_iterator(ordner)) {
        if (!e.is_regular_file()) continue;
        const std::string name = std::filesystem::relative(e.path(), ordner).string();
        if ((name == "fertig" && !v.mitStatus) || name == "handle.tmp" ||
            e.path().extension() == ".log")
            continue;
        std::string text = std::regex_replace(lies(e.path()), datum, "$1<Datum>\r");
        if (v.ohneBearbeiter) text = std::regex_replace(text, bearbeiter, "$1<Bearbeiter>\r");
        dateien[name] = text;
    }
    return dateien;
}

// Every shipped file written again as it was, and no other file.
inline void gleicheprojektdateien(const std::map<std::string, std::string>& geliefert,
                                  const std::map<std::string, std::string>& geschrieben) {
    for (const auto& [name, text] : geliefert) {
        SCOPED_TRACE(name);
        const auto g = geschrieben.find(name);
        ASSERT_NE(g, geschrieben.end());
        EXPECT_EQ(g->second, text);
    }
    for (const auto& [name, text] : geschrieben) EXPECT_TRUE(geliefert.count(name)) << name;
}

}  // namespace torvel::project::test
