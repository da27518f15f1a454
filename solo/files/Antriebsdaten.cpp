#include "solo/files/Antriebsdaten.h"

#include "solo/files/Berichtsdateien.h"

namespace torvel::solo {

bool antriebslesen(const std::filesystem::path& filename, int16_t anzahlkatzen, float& gesamtmasse,
                   float gesamtlastmasse, Kranradlasten& kranradlast, int16_t fall,
                   project::Antriebswerte& w, const core::Bytequelle& bytes) {
    // No double-girder form: the arrangement as stored; 0 has four drives.
    if (!project::antriebslesen(regulärbytes(bytes, filename), core::Krantyp::keiner, anzahlkatzen,
                                gesamtmasse, gesamtlastmasse, 1, 0, w))
        return false;
    constexpr float g = 9.81f;
    for (int i = 1; i <= 4; ++i) kranradlast(i, 0) += w.puffergewicht * g / 1000;
    for (int i = 1; i <= 4; ++i)
        kranradlast(i, 0) += anzahlkatzen * w.katzpuffergewicht / 2 * g / 1000;
    for (int i = 1; i <= 4; ++i) {
        const bool angetrieben = w.antriebsindex == 0 || (w.antriebsindex == 1 && i % 2 == 1) ||
                                 (w.antriebsindex == 2 && i % 2 == 0);
        if (angetrieben) kranradlast(i, 0) += w.antriebsmasse * g / 1000;
    }
    return fall != 0 || project::beschleunigungenableiten(w, gesamtmasse, gesamtlastmasse);
}

}  // namespace torvel::solo
