#include "rules/Materiallisten.h"

#include <algorithm>

#include "core/Zahltext.h"
#include "database/Blechdickendaten.h"
#include "database/Steifendaten.h"

namespace torvel::rules {

std::vector<std::string> werkstoffnamen(const database::Blechtabelle& tabelle) {
    std::vector<std::string> namen;
    for (const database::Blechdicke& dicke : tabelle.dicken) {
        for (const database::Blechangebot& angebot : dicke.angebote) {
            if (angebot.kosten == 0) continue;
            if (std::find(namen.begin(), namen.end(), angebot.stahl) == namen.end())
                namen.push_back(angebot.stahl);
        }
    }
    return namen;
}

std::vector<std::string> steifeneinträge(const database::Steifentabelle& tabelle) {
    std::vector<std::string> einträge;
    for (const database::Steife& steife : tabelle.steifen)
        einträge.push_back(core::entferneleerzeichen(steife.l1 + "*" + steife.l2 + "*" + steife.t));
    return einträge;
}

std::string steifenprofil(const std::string& eintrag) {
    return core::entferneleerzeichen(eintrag.substr(0, eintrag.find('(')));
}

void steifennummerieren(std::vector<Steifeneintrag>& liste) {
    int rang = 1;
    for (Steifeneintrag& eintrag : liste) {
        eintrag.text = steifenprofil(eintrag.text);
        if (eintrag.angekreuzt) eintrag.text += "  (" + std::to_string(rang++) + ")";
    }
}

}  // namespace torvel::rules
