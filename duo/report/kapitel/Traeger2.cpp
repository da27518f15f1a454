/*
 * Forms Girder2, takes the result into the report state and records it in the status file. State
 * and flag change only after forming has succeeded.
 */
#include "duo/report/kapitel/Traeger2.h"

#include <utility>
#include <vector>

#include "common/Programmumgebung.h"
#include "duo/files/Traeger2bildung.h"
#include "project/files/Girderpfad.h"
#include "project/files/Projektstatus.h"

namespace torvel::duo::bericht {

void träger2schreiben(Berichtszustand& z) {
    auto geschrieben = girder2bilden(z.projekt.pathakt, berichtsbytes(z));
    if (!geschrieben) {
        common::messagemittextausgeben(330,
                                       project::girderpfad(z.projekt.pathakt, "Girder2").string());
        return;
    }
    girder2übernehmen(z, std::move(*geschrieben));
    fertigflagschreiben(z, 6, 1);
}

bool fertigflagschreiben(Berichtszustand& z, int16_t index, int16_t wert) {
    // An index outside the vector also gives false, with nothing changed or written. Otherwise the
    // entry changes in memory first, because the file is rewritten from the whole vector.
    if (index < 0 || index >= static_cast<int16_t>(z.statusvektor.size())) return false;
    z.statusvektor[static_cast<std::size_t>(index)] = wert != 0;
    return project::fertigschreiben(
        z.projekt.pathakt / "fertig",
        std::vector<bool>(z.statusvektor.begin(), z.statusvektor.end()));
}

}  // namespace torvel::duo::bericht
