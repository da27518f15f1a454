#include "database/anschluss/Anschlussdaten.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/NumberFormat.h"
#include "core/SeqText.h"

namespace torvel::database {

namespace fs = std::filesystem;

namespace {

int nächste(double wert) { return static_cast<int>(core::roundHalfEven(wert)); }

}  // namespace

std::string ganzzahlzeile(int wert) { return " " + std::to_string(wert) + " "; }

std::string codetext(const Anschlusscode& code) {
    std::string text = std::to_string(code.variante);
    if (code.gewinde != 0)
        return text + "." + std::to_string(code.richtung) + std::to_string(code.gewinde);
    if (code.richtung != 0) return text + "." + std::to_string(code.richtung);
    return text;
}

Anschlusscode codelesen(float wert) {
    Anschlusscode code;
    code.variante = static_cast<int16_t>(nächste(wert));
    const float rest = wert - static_cast<float>(code.variante);
    code.richtung = static_cast<int16_t>(nächste(rest * 10.0f));
    code.gewinde = static_cast<int16_t>(nächste(rest * 100.0f) - 10 * code.richtung);
    return code;
}

std::string anzahltext(int n, int m) {
    if (m == 0) return std::to_string(n);
    std::string hundertstel = (m < 10 ? "0" : "") + std::to_string(m);
    if (hundertstel.back() == '0') hundertstel.pop_back();
    return std::to_string(n) + "." + hundertstel;
}

void anzahllesen(float wert, int& n, int& m) {
    n = nächste(wert);
    m = nächste((wert - static_cast<float>(n)) * 100.0f);
}

std::vector<std::string> maßköpfe(Anschlussart art, bool zweiSpalten, int16_t variante) {
    std::vector<std::string> köpfe{"BL"};
    if (zweiSpalten && art == Anschlussart::seitlich) köpfe.push_back("BLm");
    if (art == Anschlussart::seitlich) köpfe.push_back("HS");
    for (const char* name : {"M", "dh", "dw", "L2", "Lk", "Tc"}) köpfe.push_back(name);
    switch (variante) {
        case varianteB:
            köpfe.insert(köpfe.end(), {"TI", "dS", "tS", "tw"});
            break;
        case varianteC:
            köpfe.insert(köpfe.end(), {"LS", "dS", "tw"});
            break;
        default:
            köpfe.insert(köpfe.end(), {"TI", "tw"});
            break;
    }
    return köpfe;
}

int maßspalte(const std::vector<std::string>& köpfe, const std::string& name) {
    const auto gefunden = std::find(köpfe.begin(), köpfe.end(), name);
    return gefunden == köpfe.end() ? -1 : static_cast<int>(gefunden - köpfe.begin());
}

bool schreibeAnschluss(const fs::path& datei, const Anschlusssatz& satz) {
    core::SeqWriter w(datei, core::SeqWriter::Mode::Atomic);
    if (!w.isOpen()) return false;
    schreibeAnschlusssatz(w, satz);
    return w.close();
}

void schreibeAnschlusssatz(core::SeqWriter& w, const Anschlusssatz& satz, bool flagzeile) {
    w.valueLine(core::encodeCommas(satz.bearbeiter));
    w.valueLine(satz.datum);
    w.line(codetext(satz.code));
    if (satz.code.variante == varianteD) return;
    w.line(anzahltext(static_cast<int>(satz.löcher.size()), static_cast<int>(satz.löcher2.size())));
    for (const std::string& loch : satz.löcher) w.line(loch);
    for (const std::string& loch : satz.löcher2) w.line(loch);
    if (satz.code.richtung == 1 && flagzeile) w.line(ganzzahlzeile(satz.nureineSpalte));
    w.line(ganzzahlzeile(static_cast<int>(satz.maße.size())));
    for (const std::string& maß : satz.maße) w.valueLine(maß);
}

Anschlusslesung leseAnschluss(const fs::path& datei) {
    core::SeqReader r(datei);
    if (!r.isOpen()) return {};
    return leseAnschlusssatz(r);
}

Anschlusslesung leseAnschlusssatz(core::SeqReader& r, bool flagzeile) {
    Anschlusslesung l;
    Anschlusssatz& s = l.satz;
    std::string feld;
    if (!r.readField(feld)) return l;
    s.bearbeiter = core::decodeCommas(feld);
    if (!r.readField(s.datum)) return l;
    l.stand = Lesestand::kopf;
    float wert = 0;
    // The digits are taken by rounding, so the value must lie in 16 bits first.
    if (!r.readFloat(wert) || !(std::fabs(wert) <= INT16_MAX)) return l;
    s.code = codelesen(wert);
    // Digits no writer forms (an empty code line reads as 0) mark a damaged record.
    if (s.code.variante < varianteB || s.code.variante > varianteD || s.code.richtung < 0 ||
        s.code.richtung > 2 || s.code.gewinde < 0 || s.code.gewinde > 1)
        return l;
    l.stand = Lesestand::code;
    if (s.code.variante == varianteD) return l;
    if (!r.readFloat(wert) || !(wert >= 0 && wert <= INT16_MAX)) return l;
    anzahllesen(wert, l.n, l.m);
    if (l.n < 0 || l.m < 0) return l;
    l.stand = Lesestand::anzahl;
    const auto zeilenlesen = [&r, &feld](std::vector<std::string>& ziel, int anzahl) {
        for (int i = 0; i < anzahl; ++i) {
            float zahl = 0;
            if (!r.readFloat(zahl)) return false;
            ziel.push_back(core::numberTextSingle(zahl));
        }
        return true;
    };
    if (!zeilenlesen(s.löcher, l.n)) return l;
    l.stand = Lesestand::löcher;
    if (!zeilenlesen(s.löcher2, l.m)) return l;
    l.stand = Lesestand::löcher2;
    if (s.code.richtung == 1 && flagzeile && !r.readInt16(s.nureineSpalte)) return l;
    l.stand = Lesestand::flag;
    int16_t spalten = 0;
    if (!r.readInt16(spalten) || spalten < 0) return l;
    for (int i = 0; i < spalten; ++i) {
        if (!r.readField(feld)) return l;
        s.maße.push_back(feld);
    }
    l.stand = Lesestand::vollständig;
    return l;
}

std::optional<int16_t> anschlussrichtung(const fs::path& datei) {
    const Anschlusslesung l = leseAnschluss(datei);
    if (l.stand < Lesestand::code) return std::nullopt;
    return l.satz.code.richtung;
}

std::vector<std::string> anschlussnamen(const fs::path& ordner, Anschlussart art) {
    std::vector<std::string> namen;
    std::error_code fehler;
    for (const fs::directory_entry& eintrag : fs::directory_iterator(ordner, fehler)) {
        if (!eintrag.is_regular_file(fehler)) continue;
        const std::optional<int16_t> richtung = anschlussrichtung(eintrag.path());
        if (!richtung) continue;
        const bool verbund = *richtung != 0;
        if (verbund != (art == Anschlussart::verbund)) continue;
        namen.push_back(eintrag.path().filename().string());
    }
    std::sort(namen.begin(), namen.end());
    namen.erase(std::unique(namen.begin(), namen.end()), namen.end());
    return namen;
}

}  // namespace torvel::database
