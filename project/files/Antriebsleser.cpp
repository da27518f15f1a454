#include "project/files/Antriebsleser.h"

#include <string>

#include "core/NumberFormat.h"
#include "project/files/Antriebsdatei.h"

namespace torvel::project {

namespace fs = std::filesystem;

bool beschleunigungenableiten(Antriebswerte& w, float gesamtmasse, float gesamtlastmasse) {
    const float m = gesamtmasse + gesamtlastmasse;
    if (m == 0) return false;
    if (w.acc == 0) w.acc = 1000 * w.fantr / m;
    if (w.verz == 0) w.verz = 1000 * w.fbrems / m;
    w.beschleunigung = w.verz > w.acc ? w.verz : w.acc;
    w.notverz = 1000 * w.fnotaus / m;
    if ((w.accka == 0 || w.verzka == 0) && gesamtlastmasse == 0) return false;
    if (w.accka == 0) w.accka = 1000 * w.fantrka / gesamtlastmasse;
    if (w.verzka == 0) w.verzka = 1000 * w.fbremska / gesamtlastmasse;
    return true;
}

bool antriebslesen(const fs::path& datei, const Antriebsvariante& variante, int16_t krantyp,
                   int16_t anzahlkatzen, float& gesamtmasse, float gesamtlastmasse, int16_t fall,
                   int16_t fall1, Antriebswerte& w) {
    Antriebsdaten a;
    if (!antriebsdatenlesen(datei, a).ok()) return false;
    w.antriebsindex = variante.anordnung ? variante.anordnung(krantyp, a.anordnung) : a.anordnung;
    w.starreführung = a.lastführung ? 1 : 0;
    w.mkoppelung = a.koppelung ? 1 : 0;
    // Lines 11 to 37 in file order; the two dynamic factors of the buffers are not used.
    float kranpufferbeiwert = 0, katzpufferbeiwert = 0;
    float* werte[antriebswerte] = {&w.vmax,
                                   &w.acc,
                                   &w.verz,
                                   &w.fantr,
                                   &w.fbrems,
                                   &w.vmaxka,
                                   &w.accka,
                                   &w.verzka,
                                   &w.fantrka,
                                   &w.fbremska,
                                   &w.fnotaus,
                                   &w.fnotauska,
                                   &w.fpumax,
                                   &w.uMax,
                                   &w.schi,
                                   &w.puffergewicht,
                                   &kranpufferbeiwert,
                                   &w.fpumaxka,
                                   &w.umaxka,
                                   &w.schika,
                                   &w.katzpuffergewicht,
                                   &katzpufferbeiwert,
                                   &w.fi5kr,
                                   &w.antriebsmasse,
                                   &w.antriebslage,
                                   &w.fiL,
                                   &w.vpuffer};
    for (std::size_t i = 0; i < antriebswerte; ++i) {
        const std::string& text = a.wert[i];
        if (text.empty()) {
            *werte[i] = 0;
            continue;
        }
        const auto zahl = core::parseFileNumber(text);
        if (!zahl) return false;
        *werte[i] = static_cast<float>(*zahl);
    }
    if (fall1 == 0) {
        gesamtmasse += 4 * w.puffergewicht;
        gesamtmasse += anzahlkatzen * 2 * w.katzpuffergewicht;
        gesamtmasse += fahrantriebszahl(a.anordnung, krantyp) * w.antriebsmasse;
    }
    return fall != 0 || beschleunigungenableiten(w, gesamtmasse, gesamtlastmasse);
}

}  // namespace torvel::project
