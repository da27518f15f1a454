#include "database/Tabelleneditor.h"

#include <string>

#include "common/Programmumgebung.h"

namespace torvel::database {

bool schadenmelden(const std::optional<Tabellenschaden>& schaden) {
    if (!schaden) return false;
    common::messagemittextausgeben(993,
                                   "\r\n" + schadenstelle(*schaden, common::messagetextlesen(994)));
    return true;
}

}  // namespace torvel::database
