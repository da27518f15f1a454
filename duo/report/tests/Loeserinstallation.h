#pragma once
// An installation of the frame analysis tests whose solver the report starts.

#include "duo/compute/rahmen/tests/Rahmenfall.h"
#include "duo/report/Loeserstart.h"

namespace torvel::duo::test {

struct Löserinstallation : rahmen::test::Installation {
    explicit Löserinstallation(const std::filesystem::path& wurzel, const std::string& skript = {},
                               const std::string& benutzer = "Benutzer")
        : Installation(wurzel, skript, benutzer) {
        umgebung.löser.start = löserstarten;
    }
};

}  // namespace torvel::duo::test
