#pragma once
// The single-girder report's state: the crane's form (an underslung or angle trolley, or a
// suspension crane) and what its chapters leave for the later ones.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "project/report/Berichtsgrundlage.h"
#include "solo/files/Berichtsdateien.h"
#include "solo/files/Krandaten.h"

namespace torvel::solo {

struct Berichtszustand : project::Berichtsgrundlage {
    // Database folders of the trolleys (underslung and suspension, angle) and end carriages.
    std::filesystem::path pathdbek, pathdbwk, pathdbkt, pathdbHprofKt, pathdbhkt;
    // Left by the crane-data chapter.
    bool KtAsymm = false, Hkorrektur = false;
    int16_t ktanschluss = 0;
    // The project's files as the run in progress read them; empty outside a run.
    std::shared_ptr<const Berichtsdateien> dateien;
};

// The crane-data readers' view of the report's project.
inline Kranprojekt kranprojekt(const Berichtszustand& z) {
    Kranprojekt p;
    p.pathakt = z.projekt.pathakt;
    p.pathdbek = z.pathdbek;
    p.pathdbwk = z.pathdbwk;
    p.krantyp = z.krantyp;
    return p;
}

}  // namespace torvel::solo
