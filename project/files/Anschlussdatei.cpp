/*
 * Writes and reads a project's connection file and computes a plate mass from one. Writer and
 * reader walk the same unlabelled sequence of lines, so a change of order in one needs the same
 * change in the other. Reading passes one SeqReader from the record reader on to the welded or the
 * bolted tail. Each tail raises `stand` only after a whole block was read, so a caller can tell
 * which values count.
 */
#include "project/files/Anschlussdatei.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "core/FileLookup.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"
#include "database/Tabellendatei.h"

namespace torvel::project {

namespace fs = std::filesystem;
using database::ganzzahlzeile;

namespace {

std::vector<std::string> zellen(const std::vector<std::string>& texte) {
    std::vector<std::string> aus;
    aus.reserve(texte.size());
    for (const std::string& t : texte) aus.push_back(core::kommazupunkt(t));
    return aus;
}

// The order is the file order: geschraubtlesen reads the same ten numbers back in this sequence,
// with both forces of index 0 before those of index 1. anschlussschreiben goes through the list
// twice, first to check the values and then to write them.
std::vector<float> gespeicherteWerte(const KtAnschluss& a) {
    const Schraubensteifigkeit& s = a.werte.steifigkeit;
    const Grenzkräfte& g = a.werte.grenzen;
    return {a.vorspannung, s.cS,     s.A,      s.cP,     s.phin,
            g.FVmax,       g.Ft1[0], g.Ft2[0], g.Ft1[1], g.Ft2[1]};
}

// Reads a number as the page shows it ("5" for "5.0").
bool zahltext(core::SeqReader& r, std::string& text) {
    float wert = 0;
    if (!r.readFloat(wert)) return false;
    text = core::numberTextSingle(wert);
    return true;
}

// The weld material ends the file; a file of the old edition ends before it.
void nahtmateriallesen(core::SeqReader& r, Anschlusslesung& l) {
    std::string text;
    // The end is tested before reading: a file that stops here is complete and gets the default,
    // while a line that is there but fails to read leaves the stage at flags.
    if (r.atEnd()) {
        l.datei.nahtmaterial = "235";
    } else if (zahltext(r, text)) {
        l.datei.nahtmaterial = text;
    } else {
        return;
    }
    l.stand = Anschlussstand::vollständig;
}

// The && chain keeps the file order and stops at the first failing line. Fields read before it
// keep their new values although the caller does not raise the stage.
bool nähtelesen(core::SeqReader& r, KtAnschluss& a) {
    return zahltext(r, a.gurtnaht) && r.readInt16(a.gurtdurch) && zahltext(r, a.stegnaht) &&
           r.readInt16(a.stegdurch);
}

// The welded tail has the web connection weld before the flag, and the flag is nahtnw alone. In
// the bolted tail the flag comes first and also carries gleit.
void geschweißtlesen(core::SeqReader& r, Anschlusslesung& l) {
    KtAnschluss& a = l.datei;
    if (!nähtelesen(r, a)) return;
    l.stand = Anschlussstand::nähte;
    if (!zahltext(r, a.steganschluss) || !r.readInt16(a.nahtnw)) return;
    l.stand = Anschlussstand::flags;
    nahtmateriallesen(r, l);
}

void geschraubtlesen(core::SeqReader& r, Anschlusslesung& l) {
    KtAnschluss& a = l.datei;
    for (int16_t& code : a.listen) {
        if (!r.readInt16(code)) return;
    }
    l.stand = Anschlussstand::listen;
    if (!nähtelesen(r, a)) return;
    l.stand = Anschlussstand::nähte;
    if (!r.readFloat(a.vorspannung)) return;
    l.vorspannungtext = core::numberTextSingle(a.vorspannung);
    l.stand = Anschlussstand::vorspannung;
    Schraubensteifigkeit& s = a.werte.steifigkeit;
    Grenzkräfte& g = a.werte.grenzen;
    for (float* wert : {&s.cS, &s.A, &s.cP, &s.phin, &g.FVmax}) {
        if (!r.readFloat(*wert)) return;
    }
    // Set before the Ft values are read, so the text is there even when one of those fails and the
    // stage remains vorspannung.
    l.FVmaxtext = core::numberTextSingle(g.FVmax);
    for (float* wert : {&g.Ft1[0], &g.Ft2[0], &g.Ft1[1], &g.Ft2[1]}) {
        if (!r.readFloat(*wert)) return;
    }
    l.stand = Anschlussstand::werte;
    int16_t flags = 0;
    if (!r.readInt16(flags)) return;
    // Undoes the writer's nahtnw + 10 * gleit: 11 gives gleit 1 and nahtnw 1, 10 gives 1 and 0, 1
    // gives 0 and 1. The split holds for a nahtnw of 0 or 1.
    a.gleit = flags > 1 ? 1 : 0;
    a.nahtnw = static_cast<int16_t>(flags > 1 ? flags - 10 : flags);
    l.stand = Anschlussstand::flags;
    std::string feld;
    // Taken as raw text, not through zahltext, because a blank line and a written 0 must stay
    // distinguishable for steganschlussleer.
    if (!r.readField(feld)) return;
    const std::optional<double> wert = core::parseFileNumber(feld);
    // The negated comparison also rejects NaN, and the bound keeps the later cast to float within
    // range.
    if (!wert || !(std::fabs(*wert) <= std::numeric_limits<float>::max())) return;
    a.steganschlussleer = feld.find_first_not_of(' ') == std::string::npos;
    a.steganschluss = core::numberTextSingle(static_cast<float>(*wert));
    nahtmateriallesen(r, l);
}

}  // namespace

bool anschlussschreiben(const fs::path& datei, const KtAnschluss& a) {
    const bool geschweißt = a.satz.code.variante == database::varianteD;
    if (!geschweißt) {
        // Checked before the writer opens, so a value that is not finite ends the call before any
        // file is touched. The welded tail writes none of these numbers.
        for (float wert : gespeicherteWerte(a)) {
            if (!std::isfinite(wert)) return false;
        }
    }
    core::SeqWriter w(datei, core::SeqWriter::Mode::Atomic);
    if (!w.isOpen()) return false;
    database::Anschlusssatz satz = a.satz;
    satz.löcher = zellen(satz.löcher);
    satz.löcher2 = zellen(satz.löcher2);
    satz.maße = zellen(satz.maße);
    database::schreibeAnschlusssatz(w, satz, a.flagzeile);
    const auto nähte = [&w, &a] {
        w.line(core::kommazupunkt(a.gurtnaht));
        w.line(ganzzahlzeile(a.gurtdurch));
        w.line(core::kommazupunkt(a.stegnaht));
        w.line(ganzzahlzeile(a.stegdurch));
    };
    if (geschweißt) {
        nähte();
        w.line(core::kommazupunkt(a.steganschluss));
        w.line(ganzzahlzeile(a.nahtnw));
        w.line(core::kommazupunkt(a.nahtmaterial.value_or("")));
        return w.close();
    }
    for (int16_t code : a.listen) w.line(ganzzahlzeile(code));
    nähte();
    for (float wert : gespeicherteWerte(a)) w.line(core::numberTextSingle(wert));
    w.line(ganzzahlzeile(a.nahtnw + 10 * a.gleit));
    w.line(a.steganschlussleer ? std::string() : core::kommazupunkt(a.steganschluss));
    // Without a material the line is left out, and the file then reads back as "235", not as an
    // empty optional.
    if (a.nahtmaterial) w.line(core::kommazupunkt(*a.nahtmaterial));
    return w.close();
}

Anschlusslesung anschlussdatenlesen(const fs::path& datei, bool flagzeile,
                                    const core::Bytequelle& bytequelle) {
    Anschlusslesung l;
    l.datei.flagzeile = flagzeile;
    auto bytes = bytequelle(core::resolveNoCase(datei));
    if (!bytes) return l;
    core::SeqReader r = core::SeqReader::fromBytes(std::move(*bytes));
    const database::Anschlusslesung satz = database::leseAnschlusssatz(r, flagzeile);
    l.datei.satz = satz.satz;
    l.satzstand = satz.stand;
    // For a welded connection the record is enough once its code was read; a bolted one must be
    // complete. Otherwise `stand` stays keiner and satzstand tells how far the record got.
    if (satz.stand == database::Lesestand::code && satz.satz.code.variante == database::varianteD) {
        l.stand = Anschlussstand::satz;
        geschweißtlesen(r, l);
    } else if (satz.stand == database::Lesestand::vollständig) {
        l.stand = Anschlussstand::satz;
        geschraubtlesen(r, l);
    }
    return l;
}

float anschlussmasselesen(const fs::path& projekt, const core::Bytequelle& bytequelle) {
    auto bytes = bytequelle(core::resolveNoCase(projekt / "KtAnschluss"));
    if (!bytes) return 0;
    core::SeqReader r = core::SeqReader::fromBytes(std::move(*bytes));
    const database::Anschlusslesung l = database::leseAnschlusssatz(r);
    const database::Anschlusscode& code = l.satz.code;
    if (l.stand != database::Lesestand::vollständig || code.variante == database::varianteD ||
        code.richtung != 0) {
        return 0;
    }
    const std::vector<std::string>& g = l.satz.maße;
    // A second row of holes moves the later cells on by one: hs goes from 1 to 2, w from 4 to 5, t
    // from 7 to 8, or to 9 with thread.
    const std::size_t s = l.satz.löcher2.empty() ? 0 : 1;
    // The plate's edge is dw with nut and with thread; its thickness Tc, or TI with thread.
    const std::size_t hs = 1 + s, w = 4 + s, t = 7 + s + (code.gewinde != 0 ? 1 : 0);
    // t is the largest index used, so this one test covers the other cells too.
    if (g.size() > 13 || t >= g.size()) return 0;
    const auto wert = [&g](std::size_t i) { return database::zahlwert(g[i]); };
    // With cells of 200 and 50 for the width, 400 for hs and 20 for t: 300 * 400 * 20 * 7.85 /
    // 1000000 = 18.84.
    return (wert(0) + 2.0f * wert(w)) * wert(hs) * wert(t) * 7.85f / 1000000.0f;
}

}  // namespace torvel::project
