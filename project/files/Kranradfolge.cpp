#include "project/files/Kranradfolge.h"

#include <string>

#include "core/SeqText.h"

namespace torvel::project {

bool kranradfolgt(const std::filesystem::path& kranrad, int blockwerte) {
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(kranrad, fehler)) return false;
    core::SeqReader r(kranrad);
    if (!r.isOpen()) return false;
    std::string feld;
    for (int i = 0; i < blockwerte; ++i)
        if (r.atEnd() || !r.readField(feld)) return false;
    // A read error past the block counts as its end.
    return !r.atEnd() && r.readField(feld);
}

}  // namespace torvel::project
