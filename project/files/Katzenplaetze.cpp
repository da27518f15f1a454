#include "project/files/Katzenplaetze.h"

#include "core/PathName.h"

namespace torvel::project {

namespace fs = std::filesystem;

bool katzenplätzelesen(Krandatenwerte& f, const std::vector<std::string>& katzen,
                       const fs::path& katzordner, int16_t& anzahl,
                       std::array<std::string, 3>& namen, std::array<int16_t, 3>& richtung) {
    anzahl = 0;
    // GCC 12's string code warns of an overlap here that cannot happen (-Wrestrict).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    for (std::string& name : namen) name = "0";
#pragma GCC diagnostic pop
    for (std::size_t k = 0; k < 3 && f.gut(); ++k) {
        const std::string name = f.text(katzen, 3 * k);
        const bool benannt = f.gut() && name != "0";
        const auto n = static_cast<std::size_t>(anzahl);
        if (benannt) {
            namen[n] = name;
            ++anzahl;
            std::error_code fehler;
            if (!core::isSinglePathComponent(name) ||
                !fs::is_regular_file(katzordner / name, fehler))
                return false;
        }
        const bool plus = f.flag(katzen, 3 * k + 1);
        const bool minus = f.flag(katzen, 3 * k + 2);
        if (!benannt) continue;
        if (plus) richtung[n] = 1;
        if (minus) richtung[n] = 2;
    }
    return true;
}

}  // namespace torvel::project
