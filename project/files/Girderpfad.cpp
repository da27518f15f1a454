#include "project/files/Girderpfad.h"

#include <string>

#include "core/FileLookup.h"

namespace torvel::project {

namespace fs = std::filesystem;

fs::path girderpfad(const fs::path& pathakt, std::string_view name) {
    return core::findNoCase(pathakt, name).value_or(pathakt / std::string(name));
}

fs::path trägerpfad(const fs::path& pathakt, int16_t brindex) {
    if (brindex == 2)
        if (auto girder2 = core::findNoCase(pathakt, "Girder2")) return *girder2;
    return girderpfad(pathakt);
}

void girderentfernen(const fs::path& pathakt, std::string_view name) {
    std::error_code fehler;
    while (const auto datei = core::findNoCase(pathakt, name))
        if (!fs::remove(*datei, fehler)) return;
}

}  // namespace torvel::project
