#include "duo/Fuehrungsrollen.h"

#include <string>

#include "core/SeqText.h"

namespace torvel::duo {

bool prüfeführungsrollen(const std::filesystem::path& pathakt, int16_t krantyp) {
    const std::filesystem::path datei = pathakt / "Kranrad";
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(datei, fehler)) return false;
    core::SeqReader r(datei);
    if (!r.isOpen()) return false;
    std::string feld;
    const int block = krantyp == 3 ? 21 : 20;
    for (int i = 0; i < block; ++i)
        if (r.atEnd() || !r.readField(feld)) return false;
    // A read error past the block counts as its end.
    return !r.atEnd() && r.readField(feld);
}

}  // namespace torvel::duo
