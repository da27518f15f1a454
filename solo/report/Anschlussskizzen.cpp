/*
 * Passes the single girder's connection sketches to the shared drawing functions and sets the
 * picture they draw on. The class methods do not choose a target themselves, so the two page
 * functions call bildziel first. For the connection sheet, blattskizzen only stores the sketch
 * object and its settings in the form; it draws nothing.
 */
#include "solo/report/Anschlussskizzen.h"

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "database/anschluss/Anschlusszeichnungen.h"
#include "platform/Drawing.h"
#include "platform/PictureBox.h"
#include "project/report/Anschlussblatt.h"

namespace torvel::solo {

void Anschlussskizzen::zeichneanschluss(int16_t fall, int16_t fall1, core::Querschnittscode qtyp) {
    database::zeichneanschluss(fall, fall1, qtyp, database::einträgerskizzen);
}

void Anschlussskizzen::zeichneanschlussB(int16_t fall, const std::string& textsprache) {
    database::zeichneanschlussB(fall, textsprache);
}

void Anschlussskizzen::zeichneanschluss1(int16_t variante, int16_t variante1) {
    database::zeichneanschluss1(variante, variante1, database::einträgerskizzen);
}

namespace {

// The picture has to be entered in f before bildzielsetzen(f), and Cls has to come after it,
// because it clears whichever output object is current at that moment.
void bildziel(common::Druckfenster& f, platform::PictureBox& bild) {
    f.picturename = &bild;
    f.testansicht = true;
    common::bildzielsetzen(f);
    common::ausgabe().Cls();
    bild.show();
    bild.raise();
}

}  // namespace

void ansichtzeichnen(common::Druckfenster& f, platform::PictureBox& Picture3, int16_t ktanschluss,
                     int16_t richtung, const std::string& sprache, core::Querschnittscode qtyp) {
    bildziel(f, Picture3);
    Anschlussskizzen skizzen;
    if (ktanschluss == 1)
        skizzen.zeichneanschlussB(richtung == 2 ? 2 : 1, sprache);
    else
        skizzen.zeichneanschluss(0, 0, qtyp);
}

void schnittzeichnen(common::Druckfenster& f, platform::PictureBox& Picture4, int16_t variante,
                     int16_t variante1) {
    bildziel(f, Picture4);
    Anschlussskizzen().zeichneanschluss1(variante, variante1);
}

void blattskizzen(project::Anschlussblattform& form, Anschlussskizzen& skizzen, int16_t fall,
                  const std::string& printersprache, const std::string& oberflächensprache) {
    // The form keeps only the address, so skizzen must live as long as the form uses it. A
    // temporary, as in schnittzeichnen, would not do here.
    form.zeichnungen = &skizzen;
    form.sprache = fall == 2 ? printersprache : oberflächensprache;
    form.schnittversatz = 74;
}

}  // namespace torvel::solo
