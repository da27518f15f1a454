#include "duo/files/Fuehrungsrollen.h"

#include "project/files/Kranradfolge.h"

namespace torvel::duo {

bool prüfeführungsrollen(const std::filesystem::path& pathakt, core::Krantyp krantyp) {
    return project::kranradfolgt(pathakt / "Kranrad", core::hängekran(krantyp) ? 21 : 20);
}

}  // namespace torvel::duo
