#include "database/antriebe/Antriebsdruck.h"

#include <optional>
#include <vector>

#include "common/Druckausgabe.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "database/Tabellendatei.h"
#include "database/Tabellendruck.h"
#include "database/antriebe/Antriebsdaten.h"
#include "database/antriebe/Satztabelle.h"
#include "platform/Drawing.h"

namespace torvel::database {

namespace {

using Satz = std::vector<std::string>;

// A stored number text with the mask, in the system's notation; an empty line prints as
// nothing.
std::string maske(const std::string& text, const char* format) {
    if (text.empty()) return {};
    return core::formatMaskSingle(zahlwert(text), format, common::systemZahlenformat());
}

// The records of the table, or nullopt when it is missing. A short last record is left
// out and reported through kurz.
std::optional<std::vector<Satz>> ganzeSätze(const std::filesystem::path& datei, int zeilen,
                                            bool& kurz) {
    std::error_code fehler;
    if (!std::filesystem::exists(datei, fehler)) return std::nullopt;
    auto sätze = satzwerte(datei, zeilen);
    if (!sätze) sätze.emplace();
    kurz = !sätze->empty() && static_cast<int>(sätze->back().size()) < zeilen;
    if (kurz) sätze->pop_back();
    return sätze;
}

void überschrift(const std::string& titel, int16_t& seitenzahl) {
    tabellebeginnen(seitenzahl);
    platform::DrawingOutput& a = common::ausgabe();
    a.setFontSize(20);
    a.Print();
    a.Print(titel);
}

void seitenumbruch() {
    float y = 0;
    common::seitenumbruch(250, y);
}

// "label =   value unit" from x on line y.
void wertdrucken(double x, double y, const std::string& label, const std::string& wert,
                 const std::string& einheit) {
    druckelinks(x, y, label + " =   " + wert + (einheit.empty() ? "" : " " + einheit));
}

void fahrzeilen(const Satz& s, const Antriebsbeschriftung& t) {
    platform::DrawingOutput& a = common::ausgabe();
    const auto wert = [&](int i) { return s[static_cast<std::size_t>(antriebWerte + i)]; };
    double y = a.CurrentY();
    wertdrucken(10, y, t.wert[2], maske(wert(2), "###,###.#0"), t.mmin);
    if (!wert(3).empty()) {
        wertdrucken(55, y, t.wert[3], maske(wert(3), "##0.#0"), "");
        wertdrucken(110, y, t.wert[4], maske(wert(4), "##0.#0"), t.ms2);
    }
    if (!wert(5).empty()) {
        y = a.CurrentY();
        wertdrucken(10, y, t.wert[5], maske(wert(5), "###,###.#0"), t.kn);
        wertdrucken(100, y, t.wert[6], maske(wert(6), "###,###.#0"), t.kn);
    }
    // Trolley drives may have no emergency-stop force: no line without a value.
    if (!wert(7).empty())
        wertdrucken(10, a.CurrentY(), t.wert[7], maske(wert(7), "###,###.#0"), t.kn);
}

void kranzeilen(const Satz& s, const Antriebsbeschriftung& t) {
    platform::DrawingOutput& a = common::ausgabe();
    const auto wert = [&](int i) { return s[static_cast<std::size_t>(antriebWerte + i)]; };
    double y = a.CurrentY();
    druckelinks(10, y, t.wert[0] + " = ");
    druckelinks(20 + a.TextWidth(t.wert[0]), y, maske(wert(0), "###,###.#0") + " " + t.kg);
    druckelinks(70, y, t.wert[1] + " = ");
    druckelinks(75 + a.TextWidth(t.wert[1] + " = "), y, maske(wert(1), "###,###.#0") + " " + t.mm);
    y = a.CurrentY();
    const int spiel = ganzzahl(s[antriebGetriebespiel]);
    const std::string getriebe =
        spiel == 0 || spiel == 1 ? t.getriebe[static_cast<std::size_t>(spiel)] : "";
    druckelinks(10, y, t.getriebespiel + "   " + getriebe);
    druckelinks(70, y, t.motorart ? t.motorart(ganzzahl(s[antriebMotorart])) : "");
}

void namenszeile(const Satz& s) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setFontSize(18);
    a.Print(core::decodeCommas(s[0]));
    a.setFontSize(14);
}

// The frame of both tables: the heading, the records, and the report of a table cut
// short. A missing table prints nothing.
void tabelledrucken(const std::filesystem::path& datei, int zeilen, const std::string& titel,
                    int16_t& seitenzahl,
                    const std::function<void(const std::vector<Satz>&)>& sätze) {
    bool kurz = false;
    const std::optional<std::vector<Satz>> gelesen = ganzeSätze(datei, zeilen, kurz);
    if (!gelesen) return;
    überschrift(titel, seitenzahl);
    sätze(*gelesen);
    if (kurz) druckfehler();
}

}  // namespace

void antriebstabelle(const std::filesystem::path& datei, const Antriebsbeschriftung& text,
                     int16_t& seitenzahl) {
    tabelledrucken(datei, antriebszeilen, text.titel, seitenzahl,
                   [&](const std::vector<Satz>& sätze) {
                       platform::DrawingOutput& a = common::ausgabe();
                       a.Print();
                       a.Print(text.fahrart[0]);
                       for (const Satz& s : sätze) {
                           if (ganzzahl(s[antriebFahrart]) == 1) continue;
                           seitenumbruch();
                           a.Print();
                           namenszeile(s);
                           kranzeilen(s, text);
                           fahrzeilen(s, text);
                       }
                       a.Print();
                       a.setFontSize(20);
                       a.Print(text.fahrart[1]);
                       for (const Satz& s : sätze) {
                           if (ganzzahl(s[antriebFahrart]) == 0) continue;
                           a.Print();
                           seitenumbruch();
                           namenszeile(s);
                           fahrzeilen(s, text);
                       }
                   });
}

void puffertabelle(const std::filesystem::path& datei, const Pufferbeschriftung& text,
                   int16_t& seitenzahl) {
    tabelledrucken(
        datei, pufferzeilen, text.titel, seitenzahl, [&](const std::vector<Satz>& sätze) {
            platform::DrawingOutput& a = common::ausgabe();
            for (const Satz& s : sätze) {
                const auto wert = [&](int i) {
                    return s[static_cast<std::size_t>(pufferWerte + i)];
                };
                seitenumbruch();
                a.Print();
                a.setFontSize(18);
                const int kennlinie = ganzzahl(s[pufferKennlinie]);
                const std::string art = kennlinie >= 0 && kennlinie <= 2
                                            ? text.kennlinie[static_cast<std::size_t>(kennlinie)]
                                            : "";
                a.Print(core::decodeCommas(s[0]) + " :  " + text.typ + "  " + art);
                a.setFontSize(14);
                const double y = a.CurrentY();
                const auto rechtsbündig = [&](double ende, const std::string& zahl,
                                              const std::string& rest) {
                    druckelinks(ende - a.TextWidth(zahl), y, zahl + rest);
                };
                druckelinks(10, y, text.fmax + " = ");
                rechtsbündig(42, maske(wert(0), "###,###.#0"), " " + text.kn);
                druckelinks(58, y, text.umax + " = ");
                rechtsbündig(92, maske(wert(1), "###,###.#0"), " " + text.mm);
                a.setFontName("Symbol");
                druckelinks(110, y, "x = ");
                rechtsbündig(128, maske(wert(2), "#0.#0"), "");
                a.setFontName("Times New Roman");
                druckelinks(133, y, text.masse + " = ");
                rechtsbündig(165, maske(wert(3), "###,##0.#0"), " " + text.kg);
            }
        });
}

}  // namespace torvel::database
