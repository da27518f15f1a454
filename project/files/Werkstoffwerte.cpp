#include "project/files/Werkstoffwerte.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Checked.h"
#include "core/SeqText.h"
#include "database/Blechdickendaten.h"
#include "database/Werkstoffdaten.h"
#include "project/files/Optimierungsregeln.h"
#include "rules/Dateizahlen.h"

namespace torvel::project {

namespace fs = std::filesystem;

namespace {

std::string ohneblanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

bool enthält(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

// The grade whose name and norm (without blanks) both occur in the entry text.
const database::Stahlsorte* sorte(const database::Werkstofftabelle& werkstoffe,
                                  const std::string& eintrag, bool nameohneblanks) {
    for (const database::Stahlsorte& s : werkstoffe.sorten) {
        const std::string name = nameohneblanks ? ohneblanks(s.name) : s.name;
        if (enthält(eintrag, name) && enthält(eintrag, ohneblanks(s.norm))) return &s;
    }
    return nullptr;
}

struct Band {
    float grenze;
    float fy;
};

// A plate thickness as the file's whole number; one beyond any whole number lies beyond every
// limit.
int32_t ganzedicke(float dicke) {
    if (const auto d = core::roundTo<int32_t>(dicke)) return *d;
    return dicke < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

// The lowest price of the plate list; 1 when none has one.
float bezugspreis(const database::Blechtabelle& bleche) {
    float preis = 0;
    for (const database::Blechdicke& platte : bleche.dicken)
        for (const database::Blechangebot& a : platte.angebote)
            if (a.kosten > 0 && (preis == 0 || a.kosten < preis)) preis = a.kosten;
    return preis > 0 ? preis : 1.0f;
}

}  // namespace

std::optional<rules::Meldung> werkstoffwertespeichern(const database::Werkstofftabelle& werkstoffe,
                                                      const database::Blechtabelle& bleche,
                                                      const std::vector<std::string>& auswahl,
                                                      float kleinste, float größte,
                                                      std::vector<Stahlwerte>& stähle) {
    const std::vector<database::Blechdicke>& platten = bleche.dicken;
    const float bezug = bezugspreis(bleche);
    for (const std::string& eintrag : auswahl) {
        Stahlwerte& stahl = stähle.emplace_back(Stahlwerte{eintrag, {}});
        const database::Stahlsorte* s = sorte(werkstoffe, eintrag, false);
        if (!s) continue;
        std::vector<Band> bänder;
        for (const database::Festigkeitszeile& z : s->zeilen) {
            if (bänder.size() == static_cast<std::size_t>(database::werkstoffzeilenMax)) break;
            bänder.push_back({rules::dateizahl(z[0]), rules::dateizahl(z[2])});
        }

        // The base cost factor: the steel's first plate with a cost.
        float grundkosten = 0;
        std::size_t erste = platten.size();
        for (std::size_t p = 0; p < platten.size() && erste == platten.size(); ++p) {
            for (const database::Blechangebot& a : platten[p].angebote)
                if (a.stahl == eintrag) grundkosten = a.kosten;
            if (grundkosten != 0) erste = p;
        }
        if (erste == platten.size()) return rules::Meldung{meldung::werkstoffdaten, eintrag};

        std::size_t band = 0;
        const std::size_t anfang = ganzedicke(platten[erste].dicke) < kleinste ? erste + 1 : 0;
        for (std::size_t p = anfang; p < platten.size(); ++p) {
            const database::Blechdicke& platte = platten[p];
            const int32_t dicke = ganzedicke(platte.dicke);
            if (dicke > größte) break;
            if (platte.angebote.empty() && dicke < kleinste) continue;
            const auto passend = std::find_if(bänder.begin(), bänder.end(),
                                              [&](const Band& b) { return dicke < b.grenze; });
            if (passend == bänder.end())
                return rules::Meldung{meldung::dickeüberband,
                                      eintrag + " " + std::to_string(dicke)};
            const auto neuesband = static_cast<std::size_t>(passend - bänder.begin());
            bool bandwechsel = neuesband != band;
            band = neuesband;
            const float fy = bänder[band].fy;

            const database::Blechangebot* letzte = nullptr;
            for (const database::Blechangebot& a : platte.angebote) {
                if (a.stahl != eintrag) continue;
                stahl.zeilen.push_back(
                    {dicke, fy, a.breite, (bandwechsel ? a.kosten : grundkosten) / bezug});
                bandwechsel = false;
                letzte = &a;
            }
            if (!letzte) {
                stahl.zeilen.push_back({dicke, fy, 0, grundkosten / bezug});
            } else if (letzte->breite != 0) {
                // Plates wider than the limit: the line without it.
                stahl.zeilen.push_back({dicke, fy, 0, grundkosten / bezug});
            }
        }
    }
    return std::nullopt;
}

bool schreibeWerkstoffwerte(const fs::path& datei,
                            const std::vector<std::vector<Stahlwerte>>& listen) {
    core::SeqWriter w(datei, core::SeqWriter::Mode::Atomic);
    for (const std::vector<Stahlwerte>& liste : listen) {
        for (const Stahlwerte& stahl : liste) {
            for (const Werkstoffzeile& z : stahl.zeilen) {
                w.field(z.dicke).field(z.fy);
                if (z.breite == 0) {
                    w.field(int32_t{0});
                } else {
                    w.field(z.breite);
                }
                w.field(z.kosten);
                w.endRecord();
            }
        }
    }
    return w.close();
}

bool streckgrenzesuchen(const database::Werkstofftabelle& werkstoffe, const std::string& stahl,
                        float t, float& fy) {
    const database::Stahlsorte* s = sorte(werkstoffe, ohneblanks(stahl), true);
    if (!s || s->zeilen.empty()) return false;
    for (const database::Festigkeitszeile& z : s->zeilen) {
        fy = rules::dateizahl(z[2]);
        if (rules::dateizahl(z[0]) >= t) break;
    }
    return true;
}

bool werkstoffwertsuchen(const fs::path& tabelle, const std::string& stahl, float t, float& fy) {
    const auto werkstoffe = database::leseWerkstoffdaten(tabelle);
    return werkstoffe && streckgrenzesuchen(*werkstoffe, stahl, t, fy);
}

bool blechwertsuchen(const database::Blechtabelle& bleche, const std::string& stahl, float t,
                     float& wert) {
    const std::string gesucht = ohneblanks(stahl);
    bool gefunden = false;
    for (const database::Blechdicke& platte : bleche.dicken) {
        if (platte.dicke != 0 && platte.dicke != t) continue;
        for (const database::Blechangebot& a : platte.angebote) {
            if (ohneblanks(a.stahl) != gesucht) continue;
            wert = a.kosten;
            gefunden = true;
        }
    }
    return gefunden;
}

}  // namespace torvel::project
