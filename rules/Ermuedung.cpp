/*
 * Looks up and converts the figures of a fatigue check, with fixed tables and no state kept
 * between calls. A typed sm goes through prüfesm, which cleans and checks the text and gets its
 * class from sklasse; smtext leads back from a class text to an sm. For a weld, nahtkatalog names
 * the picture and list codes, detailwert and bedingungsverschiebung read base value and shift out
 * of the chosen entry texts, and kerbfallverschieben joins the two into the final category.
 * nahtbildgröße is keyed by the same picture codes that nahtkatalog hands out.
 */
#include "rules/Ermuedung.h"

#include <algorithm>
#include <cmath>

#include "core/Checked.h"
#include "core/NumberFormat.h"

namespace torvel::rules {

namespace {

// Rising upper bounds of the classes, the last class having none: the number of bounds below an sm
// is its class index, so eleven bounds part twelve classes.
constexpr std::array<float, 11> klassengrenzen{0.002f, 0.004f, 0.008f, 0.016f, 0.032f, 0.063f,
                                               0.125f, 0.25f,  0.5f,   1.0f,   2.0f};

bool istzahl(std::string_view text) {
    const core::NumberLocale punkt{".", ""};
    return core::parseNumber(text, punkt).has_value();
}

}  // namespace

std::optional<float> gammamf(int zugang, int gefährdung) {
    static constexpr float tabelle[3][3] = {
        {1.15f, 1.05f, 1.0f}, {1.2f, 1.1f, 1.05f}, {1.25f, 1.15f, 0.0f}};
    // Refused before the table is read, so its 0.0 is never returned. A list without a selection,
    // position -1, falls to the next check and gives 1.0.
    if (zugang == 2 && gefährdung == 2) return std::nullopt;
    if (zugang < 0 || zugang > 2 || gefährdung < 0 || gefährdung > 2) return 1.0f;
    return tabelle[zugang][gefährdung];
}

std::string gammamftext(float wert) {
    const std::string text = core::numberTextSingle(wert);
    return text == "1" ? "1.0" : text;
}

const std::array<const char*, anzahlsklassen>& sklassen() {
    static const std::array<const char*, anzahlsklassen> namen{
        "S02", "S01", "S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9"};
    return namen;
}

int sklasse(float sm) {
    int klasse = 0;
    for (float grenze : klassengrenzen)
        if (sm > grenze) ++klasse;
    return klasse;
}

std::string sklassentext(float sm) { return sklassen()[sklasse(sm)]; }

std::string scklassentext(float sm) {
    int klasse = 0;
    for (std::size_t i = 2; i < klassengrenzen.size(); ++i)
        if (sm > klassengrenzen[i]) ++klasse;
    return "Sc" + std::to_string(klasse);
}

// Takes S and Sc texts alike by their last digit; only the three-character "S02" and "S01" are
// told apart first. A text of any other length gives 0.008.
std::string smtext(std::string_view klasse) {
    const bool sc = klasse.size() == 3 && klasse[1] == 'c';
    if (klasse.size() == 3 && !sc) return klasse[2] == '2' ? "0.002" : "0.004";
    if (klasse.size() != 2 && !sc) return "0.008";
    const int d = klasse.back() - '0';
    float wert = 0.008f;
    // Doubling from 0.008 would give 0.064, which lies above the bound 0.063 and would be read
    // back as class 4.
    if (d == 3) {
        return "0.063";
    } else if (d == 1 || d == 2) {
        wert = std::pow(2.0f, static_cast<float>(d)) * 0.008f;
    } else if (d >= 4 && d <= 9) {
        // Class 4 gives 0.125 and class 9 gives 32 * 0.125 = 4, above the last bound 2, so sklasse
        // leads back to S9.
        wert = std::pow(2.0f, static_cast<float>(d - 4)) * 0.125f;
    }
    return core::numberTextSingle(wert);
}

// The class is set only when meldung stays 0; callers must look at meldung before they use it.
Smprüfung prüfesm(std::string_view eingabe) {
    Smprüfung ergebnis{std::string(eingabe), std::nullopt, 0};
    std::replace(ergebnis.text.begin(), ergebnis.text.end(), ',', '.');
    if (std::count(ergebnis.text.begin(), ergebnis.text.end(), '.') > 1 ||
        !istzahl(ergebnis.text)) {
        ergebnis.meldung = 1;
        return ergebnis;
    }
    const float sm = static_cast<float>(core::parseFileNumber(ergebnis.text).value_or(0));
    // Beyond a single real's range is no number either.
    if (!std::isfinite(sm)) {
        ergebnis.meldung = 1;
    } else if (!(sm > 0)) {
        ergebnis.meldung = 12;
    } else if (sm > 8) {
        ergebnis.meldung = 2;
    } else {
        ergebnis.klasse = sklasse(sm);
    }
    return ergebnis;
}

const std::array<float, 25>& kerbfallreihe() {
    static constexpr std::array<float, 25> reihe{0,   25,  28,  32,  36,  40,  45,  50,  56,
                                                 63,  71,  80,  90,  100, 112, 125, 140, 160,
                                                 180, 200, 225, 250, 280, 315, 355};
    return reihe;
}

std::string kerbfallverschieben(float wert, int schritte) {
    const std::array<float, 25>& reihe = kerbfallreihe();
    // The search skips position 0, so a value of 0 counts as not in the series. Exact comparison
    // works because the categories are whole numbers.
    const auto stelle = std::find(reihe.begin() + 1, reihe.end(), wert);
    if (stelle == reihe.end()) return core::numberTextSingle(wert);
    // 100 stands at position 13; a shift of -2 leads to position 11, which is 80.
    const long ziel = std::clamp<long>((stelle - reihe.begin()) + schritte, 0, 24);
    return core::numberTextSingle(reihe[ziel]);
}

float detailwert(std::string_view eintrag) {
    const std::size_t doppelpunkt = eintrag.find(':');
    if (doppelpunkt == std::string_view::npos) return 0;
    return static_cast<float>(core::parseFileNumber(eintrag.substr(0, doppelpunkt)).value_or(0));
}

int bedingungsverschiebung(std::string_view eintrag) {
    const std::size_t nc = eintrag.find("NC:");
    if (nc == std::string_view::npos) return 0;
    // An entry starting "-1 NC:" gives -1; a text before the mark that is no number gives 0, no
    // shift.
    const double wert = core::parseFileNumber(eintrag.substr(0, nc)).value_or(0);
    return core::roundAwayTo<int>(wert).value_or(0);
}

Nahtkatalogeintrag nahtkatalog(int naht, Katalogvariante variante) {
    const auto einbild = [](int code, bool bedingungen, int m = 3) {
        return Nahtkatalogeintrag{{code}, code, bedingungen ? code + 1 : 0, m, false};
    };
    // No list codes here: they follow from the picture the user clicks.
    const auto auswahl = [](std::vector<int> bilder) {
        return Nahtkatalogeintrag{std::move(bilder), 0, 0, 3, false};
    };
    // Exceptions come before the common table. Weld 23 of a girder that has it passes through to
    // the switch and gets 2301 there.
    if (variante.projekt) {
        if (naht == 24) return einbild(101, true);
        if (naht == 21 || naht == 22) return einbild(variante.V2025 ? 2201 : 2101, false, 5);
        if (naht == 23 && !variante.naht23) return {};
    }
    switch (naht) {
        case 1:
        case 6:
        case 16:
            return einbild(101, true);
        case 2:
        case 8:
        case 10:
            return auswahl({201, 203, 205});
        case 3:
            return auswahl({301, 303, 305, 307});
        case 4:
        case 9:
        case 11:
            return auswahl({401, 403});
        case 5:
            return einbild(501, true);
        case 7:
            return einbild(701, true);
        case 12:
            return einbild(1201, true);
        case 13:
            // Written out because einbild leaves schub false.
            return {{1301}, 1301, 1302, 5, true};
        case 14:
        case 15:
            return einbild(1401, true);
        case 17:
            return einbild(1701, true);
        case 18:
        case 19:
        case 20:
            return einbild(1801, false);
        case 21:
        case 22:
            return einbild(2201, false, 5);
        case 23:
            return einbild(2301, true);
        case 30:
            // A detail list without a picture: bilder is empty although the weld is known, so
            // callers must test it before taking its first element.
            return {{}, 3001, 0, 3, false};
        default:
            return {};
    }
}

bool nahtangeboten(Familie familie, int naht) {
    switch (familie) {
        case Familie::Eintr:
            return naht != 3 && naht != 17 && naht != 23;
        case Familie::Zweitr:
            return naht != 7 && naht != 23;
        case Familie::Wkatz:
            return naht != 7;
    }
    return true;
}

// A picture code added to nahtkatalog needs a case here too, or its box gets no extent on the
// page.
Bildgröße nahtbildgröße(int code) {
    switch (code) {
        case 101:
            return {4515, 2370};
        case 201:
        case 203:
            return {2640, 2610};
        case 205:
            return {3200, 2595};
        case 301:
            return {1950, 2535};
        case 303:
            return {1980, 2670};
        case 305:
            return {2085, 2670};
        case 307:
            return {2985, 2760};
        case 401:
        case 403:
            return {2940, 2865};
        case 501:
            return {3495, 3195};
        case 701:
            return {4920, 2895};
        case 1201:
            return {3600, 3465};
        case 1301:
            return {2595, 3315};
        case 1401:
            return {2625, 3045};
        case 1701:
            return {4410, 3255};
        case 1801:
            return {2925, 2640};
        case 2101:
        case 2201:
            return {4590, 2400};
        case 2301:
            return {4395, 3135};
        default:
            return {};
    }
}

}  // namespace torvel::rules
