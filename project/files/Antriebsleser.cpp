/*
 * Turns the texts of a drive file into numbers, adds the drive and buffer masses to the crane's
 * total and derives accelerations that were left at 0. A table of member pointers links each place
 * in the file to its target. The masses must be added before the derivation, which divides by the
 * total.
 */
#include "project/files/Antriebsleser.h"

#include <array>
#include <string>

#include "core/FileBytes.h"
#include "core/NumberFormat.h"
#include "project/files/Antriebsdatei.h"

namespace torvel::project {

namespace fs = std::filesystem;

namespace {

// Where each value of the file goes; the two dynamic factors of the buffers are read as
// numbers but not used.
constexpr auto werteziel = [] {
    using W = Antriebswert;
    using A = Antriebswerte;
    // Starts with null member pointers; antriebslesen tests each entry before writing through it,
    // so a value without a target is parsed and then dropped.
    std::array<float A::*, antriebswerte> z{};
    z[W::vmax] = &A::vmax;
    z[W::acc] = &A::acc;
    z[W::verz] = &A::verz;
    z[W::fantr] = &A::fantr;
    z[W::fbrems] = &A::fbrems;
    z[W::vmaxka] = &A::vmaxka;
    z[W::accka] = &A::accka;
    z[W::verzka] = &A::verzka;
    z[W::fantrka] = &A::fantrka;
    z[W::fbremska] = &A::fbremska;
    z[W::fnotaus] = &A::fnotaus;
    z[W::fnotauska] = &A::fnotauska;
    z[W::fpumax] = &A::fpumax;
    z[W::uMax] = &A::uMax;
    z[W::schi] = &A::schi;
    z[W::puffergewicht] = &A::puffergewicht;
    z[W::fpumaxka] = &A::fpumaxka;
    z[W::umaxka] = &A::umaxka;
    z[W::schika] = &A::schika;
    z[W::katzpuffergewicht] = &A::katzpuffergewicht;
    z[W::fi5kr] = &A::fi5kr;
    z[W::antriebsmasse] = &A::antriebsmasse;
    z[W::antriebslage] = &A::antriebslage;
    z[W::fiL] = &A::fiL;
    z[W::vpuffer] = &A::vpuffer;
    return z;
}();

}  // namespace

bool beschleunigungenableiten(Antriebswerte& w, float gesamtmasse, float gesamtlastmasse) {
    const float m = gesamtmasse + gesamtlastmasse;
    if (m == 0) return false;
    // Only 0 counts as not given; any other value from the file stays. With fantr 4 and masses of
    // 15000 and 5000, acc becomes 1000 * 4 / 20000 = 0.2.
    if (w.acc == 0) w.acc = 1000 * w.fantr / m;
    if (w.verz == 0) w.verz = 1000 * w.fbrems / m;
    w.beschleunigung = w.verz > w.acc ? w.verz : w.acc;
    w.notverz = 1000 * w.fnotaus / m;
    // A load mass of 0 fails only when a trolley value has to be derived; with both given, no
    // division by it takes place.
    if ((w.accka == 0 || w.verzka == 0) && gesamtlastmasse == 0) return false;
    if (w.accka == 0) w.accka = 1000 * w.fantrka / gesamtlastmasse;
    if (w.verzka == 0) w.verzka = 1000 * w.fbremska / gesamtlastmasse;
    return true;
}

bool antriebslesen(const fs::path& datei, core::Krantyp krantyp, int16_t anzahlkatzen,
                   float& gesamtmasse, float gesamtlastmasse, int16_t fall, int16_t fall1,
                   Antriebswerte& w) {
    std::error_code ec;
    return antriebslesen(fs::is_regular_file(datei, ec) ? core::readFileBytes(datei) : std::nullopt,
                         krantyp, anzahlkatzen, gesamtmasse, gesamtlastmasse, fall, fall1, w);
}

bool antriebslesen(const std::optional<std::string>& bytes, core::Krantyp krantyp,
                   int16_t anzahlkatzen, float& gesamtmasse, float gesamtlastmasse, int16_t fall,
                   int16_t fall1, Antriebswerte& w) {
    Antriebsdaten a;
    if (!antriebsdatenlesen(bytes, a).ok()) return false;
    w.antriebsindex = anordnungfürkrantyp(a.anordnung, krantyp);
    w.starreführung = a.lastführung ? 1 : 0;
    w.mkoppelung = a.koppelung ? 1 : 0;
    for (std::size_t i = 0; i < antriebswerte; ++i) {
        const std::string& text = a.wert[i];
        float v = 0;
        // An empty text counts as 0 and so can trigger the derivation. A text that is no number
        // ends the call before gesamtmasse is changed.
        if (!text.empty()) {
            const auto zahl = core::parseFileNumber(text);
            if (!zahl) return false;
            v = static_cast<float>(*zahl);
        }
        if (werteziel[i]) w.*werteziel[i] = v;
    }
    // gesamtmasse belongs to the caller and grows with each such call, so a second call on the
    // same total counts the masses twice. Buffers of 10, trolley buffers of 5 on two trolleys and
    // four drives of 50 add 40 + 20 + 200 = 260.
    if (fall1 == 0) {
        gesamtmasse += 4 * w.puffergewicht;
        gesamtmasse += anzahlkatzen * 2 * w.katzpuffergewicht;
        gesamtmasse += fahrantriebszahl(a.anordnung, krantyp) * w.antriebsmasse;
    }
    // With another `fall` the derivation is skipped, and beschleunigung and notverz keep what `w`
    // held before.
    return fall != 0 || beschleunigungenableiten(w, gesamtmasse, gesamtlastmasse);
}

}  // namespace torvel::project
