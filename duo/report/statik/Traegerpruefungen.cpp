#include "duo/report/statik/Traegerpruefungen.h"

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "platform/Drawing.h"
#include "project/report/Spannungsnachweise.h"

namespace torvel::duo::statik {

void steifenbefundedrucken(const std::vector<Steifenbefund>& befunde, project::Berichtslauf& lauf) {
    for (const Steifenbefund& f : befunde) {
        if (f.prüfung == 'B') {
            float y = 0;
            common::seitenumbruch(250, y);
        }
        project::steifenmeldung(f.verhältnis, f.text, lauf);
    }
}

void verdrehungdrucken(const Verdrehung& v, project::Berichtslauf& lauf) {
    if (!v.versagt) return;
    std::string meldung = common::messagetextlesen(verdrehungsmeldung);
    if (!v.gültig) meldung += " (" + common::drucktext(399) + ")";
    float y = 0;
    common::seitenumbruch(200, y);
    lauf.fehlereintragen(meldung);
    auto& a = common::ausgabe();
    a.setFontSize(16);
    a.Print();
    a.setForeColor(platform::vbRed);
    a.Print(meldung);
    a.setForeColor(platform::vbBlack);
}

}  // namespace torvel::duo::statik
