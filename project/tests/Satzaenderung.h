#pragma once
// Cut and damaged copies of a record for the tests of its readers.
#include <filesystem>
#include <string>
#include <vector>

#include "project/tests/Dateitext.h"

namespace torvel::project::test {

constexpr std::size_t ganz = std::string::npos;

// The record's text with line `stelle` replaced by `ersatz` and its lines from `ab` on
// dropped; ganz leaves it.
inline std::string geändert(const std::filesystem::path& satz, std::size_t ab,
                            std::size_t stelle = ganz, const std::string& ersatz = "") {
    std::vector<std::string> z = zeilen(lies(satz));
    if (stelle < z.size()) z[stelle] = ersatz;
    if (ab < z.size()) z.resize(ab);
    return zeilentext(z);
}

}  // namespace torvel::project::test
