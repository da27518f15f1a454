#include "rules/Nahtdaten.h"

#include <cmath>

#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "rules/Dateizahlen.h"

namespace torvel::rules {

namespace fs = std::filesystem;

fs::path nahtdatenpfad(const fs::path& regelordner) { return regelordner / "Ermüdungsnahtdaten"; }

namespace {

// A table value; with the sign position a blank before a value not below 0 and no zero
// before the point (" 71", " .5", "-2").
std::string tabellenwert(float wert, bool vorzeichenstelle) {
    if (!vorzeichenstelle) return core::numberTextSingle(wert);
    std::string text = core::numberTextSingle(std::fabs(wert));
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    return (wert < 0 ? "-" : " ") + text;
}

}  // namespace

bool schreibeNahtdaten(const fs::path& datei, const std::string& bearbeiter,
                       const std::string& datum, const Nahttabelle& tabelle,
                       const std::array<std::string, 3>& sm, bool vorzeichenstelle) {
    core::SeqWriter w(datei, core::SeqWriter::Mode::Atomic);
    w.line(core::encodeCommas(bearbeiter));
    w.line(datum);
    w.line(" " + std::to_string(nahtzeilen) + " ");
    w.line(" " + std::to_string(nahtspalten) + " ");
    for (int r = 1; r <= nahtzeilen; ++r)
        for (int c = 1; c <= nahtspalten; ++c)
            w.line(tabellenwert(tabelle[r][c], vorzeichenstelle));
    for (const std::string& wert : sm) w.line(mitpunkt(wert));
    return w.close();
}

std::optional<Nahtdatenlesung> leseNahtdaten(const fs::path& datei, Nahttabelle& tabelle) {
    std::error_code fehler;
    if (!fs::is_regular_file(datei, fehler)) return std::nullopt;
    core::SeqReader r(datei);
    if (!r.isOpen()) return std::nullopt;
    Nahtdatenlesung lesung;
    std::string zeilen, spalten;
    if (!(r.readLine(lesung.kopf.bearbeiter) && r.readLine(lesung.kopf.datum) &&
          r.readLine(zeilen) && r.readLine(spalten)))
        return lesung;
    const std::optional<int> zeilenzahl = dateiganzzahl(zeilen);
    const std::optional<int> spaltenzahl = dateiganzzahl(spalten);
    if (!zeilenzahl || !spaltenzahl) {
        lesung.beschädigteZeile = zeilenzahl ? 4 : 3;
        return lesung;
    }
    if (*zeilenzahl < 1 || *spaltenzahl < 1) return lesung;
    int zeilennummer = 4;
    std::string wert;
    for (int zeile = 1; zeile <= *zeilenzahl; ++zeile) {
        for (int spalte = 1; spalte <= *spaltenzahl; ++spalte) {
            if (!r.readLine(wert)) return lesung;
            ++zeilennummer;
            // A value outside the table ends the reading.
            if (zeile > nahtzeilen || spalte > nahtspalten) return lesung;
            // Columns 4 to 8 hold list positions and codes, whole numbers on the page.
            if (!(spalte >= 4 ? dateiganzzahl(wert).has_value() : dateisingle(wert).has_value())) {
                lesung.beschädigteZeile = zeilennummer;
                return lesung;
            }
            tabelle[zeile][spalte] = dateizahl(wert);
        }
    }
    std::array<std::string, 3> sm;
    for (std::string& text : sm)
        if (!r.readLine(text)) return lesung;
    lesung.sm = sm;
    return lesung;
}

}  // namespace torvel::rules
