#include "database/katzen/Katzdatenblatt.h"

#include <QLabel>

#include "common/Eingabe.h"
#include "database/Datenbank.h"
#include "database/Tabellendruck.h"
#include "database/katzen/Katzseite.h"

namespace torvel::database {

namespace {

void fußzeilesetzen(Datenbank& fenster, int16_t flag) {
    if (flag != 0) return;
    fenster.projektname = common::kommazurück(fenster.namebearbeiter->text().toStdString()) + "  " +
                          fenster.Datum->text().toStdString();
}

}  // namespace

void ekatzdatenblatt(Datenbank& fenster, int16_t flag, const std::string& name, int16_t art) {
    const bool winkel = art == 1;
    if (ekatzseite((winkel ? fenster.pathdbwk : fenster.pathdbek) / name, winkel, name))
        fußzeilesetzen(fenster, flag);
}

void zkatzdatenblatt(Datenbank& fenster, int16_t flag, const std::string& name, int16_t editor) {
    if (editor != 10 && editor != 12) return druckfehler();
    const bool hängekran = editor == 10;
    zkatzseite((hängekran ? fenster.pathdb2thk : fenster.pathdbzk) / name,
               hängekran ? Katzenart::hängekran : Katzenart::zweischienen, name, {},
               [&] { fußzeilesetzen(fenster, flag); });
}

}  // namespace torvel::database
