/*
 * Supplies the double-girder program's answers to the pages' questions about crane types, flags
 * and drives, through one shared instance without state.
 */
#include "project/Seitenvariante.h"

namespace torvel::project {

std::vector<Krantypoption> Zweiträgervariante::krantypen() const {
    return {{1, "Zweiträger"}, {2, "Zweiträger8"}, {3, "Hänge/Z"}, {4, "Ztr/U"}};
}

std::vector<bool> Zweiträgervariante::typflags(int16_t krantyp) const {
    return zweiträgerflags(krantyp);
}

int16_t Zweiträgervariante::krantypausflags(const std::vector<bool>& f) const {
    // Guards the two accesses below; flags beyond the second are ignored.
    if (f.size() < 2) return -1;
    return zweiträgertyp(f[0], f[1]);
}

std::vector<int> Zweiträgervariante::antriebsanordnungen(int16_t krantyp) const {
    if (krantyp == 2) return {0, 3};
    return {0, 1, 2};
}

const Seitenvariante& zweiträgervariante() {
    // Created on the first call and kept until the program ends, so callers may hold the
    // reference.
    static const Zweiträgervariante v;
    return v;
}

}  // namespace torvel::project
