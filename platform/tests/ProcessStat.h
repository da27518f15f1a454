#pragma once
// What /proc tells of a process: its name, its state ('Z' for one that ended and was not reaped)
// and its parent.
#include <sys/types.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace torvel::platform::test {

struct ProcessStat {
    std::string name;
    char state = 0;
    pid_t parent = 0;
};

// Nothing when no such process is left.
inline std::optional<ProcessStat> processStat(pid_t id) {
    std::ifstream in("/proc/" + std::to_string(id) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    // "id (name) state parent ..."; the name may hold blanks and brackets.
    const std::size_t open = line.find('('), close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close + 4 >= line.size())
        return std::nullopt;
    return ProcessStat{line.substr(open + 1, close - open - 1), line[close + 2],
                       pid_t(std::atoi(line.c_str() + close + 4))};
}

}  // namespace torvel::platform::test
