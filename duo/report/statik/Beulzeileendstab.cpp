#include "duo/report/statik/Beulzeileendstab.h"

#include "common/Druckausgabe.h"
#include "project/report/Beulnachweis.h"

namespace torvel::duo::statik {

void endstabbeulblock(const Endstabbeulergebnis& e, project::Berichtslauf& lauf,
                      const std::string& fehlertext0) {
    const float x0 = project::beulspalte(std::to_string(e.M), std::to_string(e.K));
    bool versagt = false;
    for (const Endstabschritt& z : e.schritte) {
        float y = 0;
        common::seitenumbruch(258, y);
        if (z.programmierfehler) project::kragplattenfehler();
        if (z.zeile) project::beulzeiledrucken(y, x0, *z.zeile, versagt);
    }
    if (versagt) project::beulfehlerblock(lauf, fehlertext0);
}

}  // namespace torvel::duo::statik
