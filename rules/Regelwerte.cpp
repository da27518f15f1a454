#include "rules/Regelwerte.h"

#include <algorithm>

#include "core/Zahltext.h"
#include "database/Blechdickendaten.h"

namespace torvel::rules {

namespace {

float zahl(std::string_view text) { return static_cast<float>(core::anfangszahl(text)); }

// The items of a normalised list; empty items are passed over.
std::vector<std::string> einträge(std::string_view regel) {
    std::vector<std::string> liste;
    const std::string text = normalisiere(regel, false);
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        std::size_t komma = text.find(',', anfang);
        if (komma == std::string::npos) komma = text.size();
        if (komma > anfang) liste.push_back(text.substr(anfang, komma - anfang));
        anfang = komma + 1;
    }
    return liste;
}

// A range steps out at most this many values: any further one is larger than all of them
// and can never be among the 100 smallest.
constexpr std::size_t maxbereichswerte = maxregelwerte + 1;

void bereichsammeln(std::string_view eintrag, std::vector<float>& gesammelt) {
    const std::size_t strich = eintrag.find('-');
    const std::size_t auf = eintrag.find('(', strich);
    const float unten = zahl(eintrag.substr(0, strich));
    const float oben = zahl(eintrag.substr(strich + 1, auf - strich - 1));
    const float schritt = auf == std::string_view::npos ? 0 : zahl(eintrag.substr(auf + 1));
    gesammelt.push_back(unten);
    if (!(schritt > 0)) {
        // A step the check would refuse: the two ends only.
        if (oben > unten) gesammelt.push_back(oben);
        return;
    }
    float wert = unten;
    for (std::size_t n = 1; oben > wert && n < maxbereichswerte; ++n) {
        const float neu = wert + schritt;
        if (neu == wert) break;  // the step is lost in single precision
        wert = neu > oben ? oben : neu;
        gesammelt.push_back(wert);
    }
}

struct Bereich {
    float unten;
    float oben;
};

std::optional<Bereich> alsbereich(std::string_view eintrag) {
    const std::size_t strich = eintrag.find('-');
    if (strich == std::string_view::npos) return std::nullopt;
    return Bereich{zahl(eintrag.substr(0, strich)), zahl(eintrag.substr(strich + 1))};
}

// The next item of the text: from its start up to, not including, the next ",".
std::string anweisungab(const std::string& text, std::size_t stelle) {
    return text.substr(stelle, text.find(',', stelle) - stelle);
}

}  // namespace

Regelwerte ermittlebreitenwerte(std::string_view regel) {
    Regelwerte ergebnis;
    std::vector<float> gesammelt;
    for (const std::string& eintrag : einträge(regel)) {
        if (eintrag.find('-') == std::string::npos) {
            gesammelt.push_back(zahl(eintrag));
        } else {
            bereichsammeln(eintrag, gesammelt);
        }
    }
    std::sort(gesammelt.begin(), gesammelt.end());
    gesammelt.erase(std::unique(gesammelt.begin(), gesammelt.end()), gesammelt.end());
    if (gesammelt.size() > maxregelwerte) {
        gesammelt.resize(maxregelwerte);
        ergebnis.meldungen.push_back({54});
    }
    ergebnis.werte = std::move(gesammelt);
    return ergebnis;
}

Regelwerte ermittledickenwerte(std::string_view regel,
                               const std::optional<std::vector<float>>& blechdicken) {
    Regelwerte ergebnis;
    const std::vector<std::string> liste = einträge(regel);
    if (liste.empty()) return ergebnis;
    if (!blechdicken) {
        ergebnis.meldungen.push_back({25, "No Database"});
        return ergebnis;
    }
    std::vector<bool> offen(liste.size(), true);
    float untenmarke = 0;
    float obenmarke = 0;
    bool voll = false;
    for (float dicke : *blechdicken) {
        if (voll) break;
        for (std::size_t i = 0; i < liste.size(); ++i) {
            const std::optional<Bereich> bereich = alsbereich(liste[i]);
            if (bereich) {
                if (untenmarke != 0 && untenmarke != bereich->unten) untenmarke = 0;
                if (obenmarke != 0 && obenmarke != bereich->oben) obenmarke = 0;
                if (!(bereich->unten <= dicke && dicke <= bereich->oben)) continue;
            } else if (zahl(liste[i]) != dicke) {
                continue;
            }
            if (ergebnis.werte.size() == maxregelwerte) {
                ergebnis.meldungen.push_back({54});
                voll = true;
                break;
            }
            ergebnis.werte.push_back(dicke);
            for (std::size_t j = 0; j < liste.size(); ++j)
                if (!alsbereich(liste[j]) && zahl(liste[j]) == dicke) offen[j] = false;
            if (bereich) {
                if (dicke == bereich->unten) untenmarke = bereich->unten;
                if (dicke == bereich->oben) obenmarke = bereich->oben;
                if (untenmarke != 0 && obenmarke != 0) offen[i] = false;
            }
            break;
        }
    }
    std::string unpassend;
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (offen[i]) unpassend += liste[i] + ",";
    if (!unpassend.empty()) ergebnis.meldungen.push_back({25, unpassend});
    return ergebnis;
}

std::optional<std::vector<float>> leseblechdicken(const std::filesystem::path& material) {
    if (!database::blechdickendatenBereitstellen(material)) return std::nullopt;
    const std::optional<database::Blechtabelle> tabelle =
        database::leseBlechdickendaten(material / "Blechdickendaten");
    if (!tabelle) return std::nullopt;
    std::vector<float> dicken;
    for (const database::Blechdicke& dicke : tabelle->dicken) dicken.push_back(dicke.dicke);
    return dicken;
}

std::vector<std::string> zerlegeabhängigkeitsregel(std::string_view regel) {
    std::string text = normalisiere(regel, true);
    if (text.empty()) return {};
    if (text.back() != ',') text += ',';
    std::vector<std::string> anweisungen;
    const auto anhängen = [&](std::string anweisung) {
        if (anweisungen.size() < maxanweisungen) anweisungen.push_back(std::move(anweisung));
    };
    const auto artNullOderEins = [](const Regelvariable& v) { return v.art <= 1; };

    for (const Regelvariable& v : regelvariablen()) {
        if (!artNullOderEins(v)) continue;
        const std::string anfang = std::string("IF(") + v.name;
        for (std::size_t stelle = text.find(anfang); stelle != std::string::npos;
             stelle = text.find(anfang, stelle)) {
            const std::string anweisung = anweisungab(text, stelle);
            anhängen(anweisung);
            text.erase(stelle, anweisung.size());
            if (stelle < text.size() && text[stelle] == ',' && stelle > 0 &&
                text[stelle - 1] == ',')
                text.erase(stelle, 1);
        }
    }
    for (const char* ziel : {"UO=", "AS="}) {
        const std::size_t stelle = text.find(ziel);
        if (stelle != std::string::npos) anhängen(anweisungab(text, stelle));
    }
    for (const Regelvariable& v : regelvariablen()) {
        if (!artNullOderEins(v)) continue;
        const std::string untergrenze = std::string(v.name) + "=>";
        for (std::size_t stelle = text.find(untergrenze); stelle != std::string::npos;
             stelle = text.find(untergrenze, stelle + 1)) {
            if (stelle > 0 && text[stelle - 1] == '(') continue;
            anhängen(anweisungab(text, stelle));
        }
    }
    return anweisungen;
}

}  // namespace torvel::rules
