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

bool Listensammler::werkstoffzeilen(const fs::path& pathdbmaterial,
                                    const std::array<std::vector<Listeneintrag>, 5>& wstliste,
                                    const std::vector<int>& listen, std::size_t maxzeilen,
                                    Werkstoffauswahl& auswahl) {
    std::vector<const std::vector<Listeneintrag>*> gewählt;
    for (int k : listen) gewählt.push_back(&wstliste[static_cast<std::size_t>(k)]);
    return weiter(
        werkstoffesammeln(pathdbmaterial, gewählt, kleinste_, größte_, maxzeilen, auswahl));
}

bool Listensammler::regelnundsteifen(const std::string& regel, const Regeltabelle& tabelle,
                                     const std::array<std::vector<Listeneintrag>, 6>& stlist,
                                     const std::array<bool, 6>& stsichtbar,
                                     const std::array<std::string, 5>& stwert, Regeldaten& d) {
    Regelsätze sätze = abhängigkeitsregelnkodieren(regel, tabelle);
    if (!weiter(sätze.fehler)) return false;
    d.regelsätze = std::move(sätze.sätze);
    d.steifen = steifenlisten(stlist, stsichtbar, stwert);
    std::size_t listenwerte = 0;
    for (const std::vector<float>& liste : d.listen) listenwerte += liste.size();
    return weiter(zahlenprüfen(listenwerte, d.steifen));
}

Abweisung fehlteingabe(const std::string& was, std::string fokus) {
    return {{meldung::fehlteingabe, "\r\n" + was}, std::move(fokus)};
}

namespace {

std::string ohneblanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace

std::string feldname(const char* name, int i) {
    return std::string(name) + "(" + std::to_string(i) + ")";
}

std::optional<Abweisung> steifenundregelnprüfen(
    const std::array<std::vector<Listeneintrag>, 6>& stlist, const std::array<bool, 6>& stsichtbar,
    const std::array<std::string, 3>& breitenregel, const std::array<std::string, 3>& dickenregel,
    const Beschriftung& b) {
    for (std::size_t i = 1; i <= 5; ++i)
        if (stsichtbar[i] && anzahlgewählt(stlist[i]) == 0)
            return fehlteingabe("ST" + std::to_string(i), "");
    for (int i = 0; i <= 2; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (ohneblanks(dickenregel[k]).empty())
            return fehlteingabe(b(feldname("Dickenlabel", i)), feldname("Dickenregel", i));
        if (ohneblanks(breitenregel[k]).empty())
            return fehlteingabe(b(feldname("BreitenLabel", i)), feldname("BreitenRegel", i));
    }
    return std::nullopt;
}

std::optional<Abweisung> hprofilprüfen(const fs::path& pathtext, const std::string& reihe,
                                       const std::string& größe,
                                       const std::optional<std::string>& schiene,
                                       const Beschriftung& b, std::string_view bezeichnung,
                                       std::array<float, 5>& hwert) {
    if (reihe.empty() || größe.empty()) return fehlteingabe(b(bezeichnung), "");
    if (auto fehler = hprofillesen(pathtext, reihe, größe, schiene, hwert))
        return Abweisung{*fehler, ""};
    return std::nullopt;
}

void regelwertekopf(core::SeqWriter& w, int16_t qtyp,
                    const std::vector<std::vector<float>>& listen) {
    zeile(w, int32_t{qtyp});
    zeile(w, static_cast<int32_t>(listen.size()));
    for (const std::vector<float>& liste : listen) wertelisteschreiben(w, liste);
}

void hprofilstahlschreiben(core::SeqWriter& w, const Werkstoffauswahl& auswahl) {
    zeile(w, auswahl.hprofilstahl);
    w.field(auswahl.hprofilfy).field(auswahl.hprofilfaktor);
    w.endRecord();
}

bool regelwerteschluss(core::SeqWriter& w, const Regeldaten& d, bool druckform, float spannweite,
                       float nahtfy) {
    werkstoffindexschreiben(w, d.werkstoffe.listen);
    abhängigkeitsregelnspeichern(w, d.regelsätze, druckform);
    steifenlistenspeichern(w, d.steifen, spannweite);
    zeile(w, nahtfy);
    return w.close();
}

Regeldateiergebnis regeldateienspeichern(
    const std::optional<Abweisung>& abweisung, const fs::path& pathopt, int16_t qtyp,
    const std::function<bool(Regeldateiergebnis&, Regeldaten&)>& sammeln,
    const std::function<bool(const fs::path&, const Regeldaten&)>& schreiben) {
    Regeldateiergebnis ergebnis;
    if (abweisung) {
        ergebnis.meldungen.push_back(abweisung->meldung);
        ergebnis.fokus = abweisung->fokus;
        return ergebnis;
    }
    Regeldaten daten;
    if (!sammeln(ergebnis, daten)) return ergebnis;
    const fs::path regeln = regelwertepfad(pathopt, qtyp);
    if (!regeldateienschreiben(
            regeln, regelwstwertepfad(pathopt, qtyp),
            [&](const fs::path& datei) { return schreiben(datei, daten); },
            [&](const fs::path& datei) {
                return schreibeWerkstoffwerte(datei, daten.werkstoffe.listen);
            })) {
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
