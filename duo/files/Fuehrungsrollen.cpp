#include "duo/files/Fuehrungsrollen.h"

#include "project/files/Kranradfolge.h"

namespace torvel::duo {

bool prüfeführungsrollen(const std::filesystem::path& pathakt, int16_t krantyp) {
    return project::kranradfolgt(pathakt / "Kranrad", krantyp == 3 ? 21 : 20);
}

}  // namespace torvel::duo
