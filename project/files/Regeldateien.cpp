#include "project/files/Regeldateien.h"

#include <algorithm>
#include <system_error>

#include "core/SeqText.h"
#include "database/Blechdickendaten.h"
#include "database/Werkstoffdaten.h"
#include "rules/Dateizahlen.h"
#include "statics/Profiltabellen.h"
#include "statics/Schienenliste.h"

namespace torvel::project {

namespace fs = std::filesystem;

std::vector<std::string> gewählte(const std::vector<Listeneintrag>& liste) {
    std::vector<std::string> texte;
    for (const Listeneintrag& e : liste)
        if (e.gewählt) texte.push_back(e.text);
    return texte;
}

std::size_t anzahlgewählt(const std::vector<Listeneintrag>& liste) {
    return static_cast<std::size_t>(std::count_if(
        liste.begin(), liste.end(), [](const Listeneintrag& e) { return e.gewählt; }));
}

std::vector<Steifenliste> steifenlisten(const std::array<std::vector<Listeneintrag>, 6>& stlist,
                                        const std::array<bool, 6>& sichtbar,
                                        const std::array<std::string, 5>& stwert) {
    std::vector<Steifenliste> listen;
    for (std::size_t i = 1; i <= 5; ++i) {
        if (!sichtbar[i]) continue;
        Steifenliste& liste = listen.emplace_back();
        liste.nummer = static_cast<int>(i);
        if (i <= 4) liste.höhe = rules::dateizahl(stwert[i]);
        for (const Listeneintrag& e : stlist[i]) {
            if (!e.gewählt) continue;
            liste.einträge.push_back(e.text);
            liste.kosten.push_back(e.daten);
        }
    }
    return listen;
}

std::optional<rules::Meldung> zahlenprüfen(std::size_t listenwerte,
                                           const std::vector<Steifenliste>& steifen) {
    const std::size_t zahlen = listenwerte + steifenzahlen(steifen);
    if (zahlen <= maxregelzahlen) return std::nullopt;
    return rules::Meldung{meldung::zuvielezahlen, std::to_string(zahlen)};
}

std::optional<rules::Meldung> werkstoffesammeln(
    const fs::path& pathdbmaterial, const std::vector<const std::vector<Listeneintrag>*>& listen,
    float kleinste, float größte, std::size_t maxzeilen, Werkstoffauswahl& auswahl) {
    const std::optional<database::Werkstofftabelle> stähle =
        database::leseWerkstoffdaten(pathdbmaterial / "Werkstoffdaten");
    const std::optional<database::Blechtabelle> bleche =
        database::leseBlechdickendaten(pathdbmaterial / "Blechdickendaten");
    if (!stähle || !bleche) return rules::Meldung{meldung::werkstoffdaten, "Werkstoffdaten"};
    std::size_t zeilen = 0;
    for (const std::vector<Listeneintrag>* liste : listen) {
        const std::vector<std::string> gewählt = gewählte(*liste);
        if (gewählt.size() > maxwerkstoffe)
            return rules::Meldung{meldung::zuvielewerkstoffe, std::to_string(gewählt.size())};
        std::vector<Stahlwerte>& stähleliste = auswahl.listen.emplace_back();
        if (auto fehler =
                werkstoffwertespeichern(*stähle, *bleche, gewählt, kleinste, größte, stähleliste))
            return fehler;
        for (const Stahlwerte& st : stähleliste) zeilen += st.zeilen.size();
    }
    if (zeilen > maxzeilen)
        return rules::Meldung{meldung::zuvielewerkstoffzeilen, std::to_string(zeilen)};
    return std::nullopt;
}

void hprofilstahlsuchen(const fs::path& pathdbmaterial, const std::vector<Listeneintrag>& hprofil,
                        float t, Werkstoffauswahl& auswahl) {
    const std::vector<std::string> gewählt = gewählte(hprofil);
    if (!gewählt.empty()) auswahl.hprofilstahl = gewählt.front();
    const auto stähle = database::leseWerkstoffdaten(pathdbmaterial / "Werkstoffdaten");
    const auto bleche = database::leseBlechdickendaten(pathdbmaterial / "Blechdickendaten");
    if (stähle) streckgrenzesuchen(*stähle, auswahl.hprofilstahl, t, auswahl.hprofilfy);
    if (bleche) blechwertsuchen(*bleche, auswahl.hprofilstahl, t, auswahl.hprofilfaktor);
}

std::optional<rules::Meldung> hprofillesen(const fs::path& pathtext, const std::string& reihe,
                                           const std::string& größe,
                                           const std::optional<std::string>& schiene,
                                           std::array<float, 5>& hwert) {
    if (const auto profil = profillesen(pathtext, reihe, größe)) {
        for (std::size_t i = 0; i < hwert.size(); ++i) hwert[i] = rules::dateizahl((*profil)[i]);
    }
    if (!schiene) return std::nullopt;
    Schienenwerte werte{};
    leseASchiene(pathtext, *schiene, werte);
    if (hwert[1] > schienenwert(werte, 5)) return std::nullopt;
    return rules::Meldung{255};
}

void wertelisteschreiben(core::SeqWriter& w, const std::vector<float>& werte) {
    zeile(w, static_cast<int32_t>(werte.size()));
    for (float v : werte) zeile(w, v);
}

void werkstoffindexschreiben(core::SeqWriter& w,
                             const std::vector<std::vector<Stahlwerte>>& listen) {
    int32_t erste = 1;
    for (const std::vector<Stahlwerte>& liste : listen) {
        zeile(w, static_cast<int32_t>(liste.size()));
        for (const Stahlwerte& stahl : liste) {
            const auto anzahl = static_cast<int32_t>(stahl.zeilen.size());
            w.field(stahl.name).field(anzahl).field(erste);
            w.endRecord();
            erste += anzahl;
        }
    }
}

namespace {
fs::path neu(const fs::path& datei) { return fs::path(datei).concat(".neu"); }
}  // namespace

bool regeldateienschreiben(const fs::path& regeln, const fs::path& werkstoffe,
                           const std::function<bool(const fs::path&)>& regelnschreiben,
                           const std::function<bool(const fs::path&)>& werkstoffeschreiben) {
    std::error_code fehler;
    const bool geschrieben = werkstoffeschreiben(neu(werkstoffe)) && regelnschreiben(neu(regeln));
    if (geschrieben) {
        fs::rename(neu(werkstoffe), werkstoffe, fehler);
        if (!fehler) fs::rename(neu(regeln), regeln, fehler);
    }
    if (geschrieben && !fehler) return true;
    fs::remove(neu(werkstoffe), fehler);
    fs::remove(neu(regeln), fehler);
    return false;
}

bool Listensammler::weiter(const std::optional<rules::Meldung>& fehler) {
    if (!fehler) return true;
    e_.meldungen.push_back(*fehler);
    return false;
}

bool Listensammler::übernehmen(Werteliste liste, std::vector<float>& ziel) {
    e_.meldungen.insert(e_.meldungen.end(), liste.meldungen.begin(), liste.meldungen.end());
    ziel = std::move(liste.werte);
    return liste.ok;
}

bool Listensammler::breite(const std::string& regel, std::vector<float>& ziel) {
    return übernehmen(breitenregelwerte(regel), ziel);
}

bool Listensammler::dicke(const std::string& regel, const std::optional<std::vector<float>>& bleche,
                          std::vector<float>& ziel) {
    return übernehmen(dickenregelwerte(regel, bleche, kleinste_, größte_), ziel);
}

Regeldateiergebnis regeldateienspeichern(
    const fs::path& pathopt, int16_t qtyp, const std::function<bool(Regeldateiergebnis&)>& sammeln,
    const std::function<bool(const fs::path&)>& regelnschreiben,
    const std::function<bool(const fs::path&)>& werkstoffeschreiben) {
    Regeldateiergebnis ergebnis;
    if (!sammeln(ergebnis)) return ergebnis;
    const fs::path regeln = regelwertepfad(pathopt, qtyp);
    if (!regeldateienschreiben(regeln, regelwstwertepfad(pathopt, qtyp), regelnschreiben,
                               werkstoffeschreiben)) {
        ergebnis.meldungen.push_back(rules::Meldung{102, regeln.filename().string()});
        return ergebnis;
    }
    ergebnis.ok = true;
    return ergebnis;
}

fs::path regelwertepfad(const fs::path& pathopt, int16_t qtyp) {
    return pathopt / ("regelwerte" + std::to_string(qtyp) + ".dat");
}

fs::path regelwstwertepfad(const fs::path& pathopt, int16_t qtyp) {
    return pathopt / ("regelWstwerte" + std::to_string(qtyp) + ".dat");
}

}  // namespace torvel::project
