/*
 * Gives a page window its material list, input colours, copy of the tab row, captions and sketch
 * target, and carries tab switches and closing back to the main window. The functions keep no
 * state of their own: they work on the form, main window and flags handed in. The two ways out of
 * a page depend on the caller's change flag: a tab switch is refused while it is set, closing asks
 * one question more.
 */
#include "project/pages/Seitenhilfen.h"

#include <QFont>
#include <QWidget>

#include "common/Fenster.h"
#include "common/Fragefenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "database/Werkstoffdaten.h"
#include "platform/Dialogs.h"
#include "platform/FieldColour.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "project/pages/Hauptfenster.h"

namespace torvel::project {

std::vector<QString> werkstoffliste(const std::filesystem::path& pathdbmaterial) {
    namespace fs = std::filesystem;
    std::vector<QString> namen;
    const fs::path pfad = pathdbmaterial / "Werkstoffdaten";
    // Taking the error code keeps the file checks from throwing; a path that cannot be examined
    // counts as missing.
    std::error_code fehler;
    if (!fs::is_regular_file(pfad, fehler)) {
        const fs::path grund = pathdbmaterial / "Werkstoffgrunddaten";
        if (!fs::is_regular_file(grund, fehler)) {
            platform::dialogs().msgBox(grund.string() + " fehlt/missing!", platform::vbCritical);
            return namen;
        }
        database::werkstoffdatenBereitstellen(pathdbmaterial);
    }
    // An empty result here leaves the list empty without a message; the box above appears only
    // when both files are missing.
    if (const auto sorten = database::leseWerkstofffolge(pfad)) {
        for (const database::Stahlsorte& sorte : *sorten)
            namen.push_back(qs(sorte.name + " , " + sorte.norm));
    }
    return namen;
}

void färben(QWidget* eingabe, Eingabefarbe farbe) {
    if (!eingabe) return;
    switch (farbe) {
        case Eingabefarbe::fokus:
            platform::setFieldColour(eingabe, platform::lightYellow);
            break;
        case Eingabefarbe::gelb:
            platform::setFieldColour(eingabe, platform::yellow);
            break;
        case Eingabefarbe::weiß:
            platform::setFieldColour(eingabe, platform::white);
            break;
    }
}

// A box that is hidden or disabled, itself or through its parent, cannot take the focus, so it
// falls to the button. leer may be null, taste may not.
void fokusnachabweisung(QWidget* leer, QWidget* taste) {
    (leer && leer->isVisible() && leer->isEnabled() ? leer : taste)->setFocus();
}

void tastenreiheanlegen(platform::Form& seite, std::span<const Tastenplatz> haupttasten,
                        int eigene) {
    for (const Tastenplatz& t : haupttasten) {
        // Only entries with a negative reihe that are not info buttons belong to this row.
        if (t.reihe >= 0 || t.info) continue;
        if (t.index == eigene) {
            seite.addControl({platform::ControlKind::Label, "tastedown", "", t.caption, t.left, 0,
                              t.breite, Tastenreihe::höhe});
            continue;
        }
        QWidget* knopf =
            seite.addControl({platform::ControlKind::CommandButton, "tastenreihe", "", t.caption,
                              t.left, 0, t.breite, Tastenreihe::höhe, t.index});
        QFont f = knopf->font();
        f.setBold(true);
        f.setPointSizeF(8.25);
        knopf->setFont(f);
    }
}

int tastenlinks(std::span<const Tastenplatz> haupttasten, int16_t index, bool info) {
    const Tastenplatz* platz = tastenplatz(haupttasten, index, info);
    // 0 also stands for a button that was not found, so a caller cannot tell it from a button at
    // the left edge.
    return platz ? tastenlinks(haupttasten, *platz) : 0;
}

void seitentextesetzen(platform::Form& seite, Hauptfenster& haupt, const std::string& seitenname) {
    const auto& z = haupt.zustand();
    const std::string name = haupt.fenstername();
    const std::string sprache = z.oberflächensprache;
    common::formtextelesen(&seite, z.pathtext / (name + "." + sprache));
    // The page's own captions beside the main window's.
    const auto eigene = z.pathtext / (seitenname + "." + sprache);
    std::error_code ec;
    if (std::filesystem::exists(eigene, ec)) common::formtextelesen(&seite, eigene);
    common::messagedateisetzen(z.pathtext / (name + "Messages." + sprache));
}

void seitewechseln(platform::Form& seite, Hauptfenster& haupt, bool change, bool& stumm,
                   int index) {
    // The refusal comes before stumm is touched, so a page that stays open still asks when it is
    // closed later.
    if (change) {
        common::messageausgeben(9);
        return;
    }
    stumm = true;
    haupt.tastenreihe_Click(static_cast<int16_t>(index));
    seite.hide();
    seite.unload();
}

bool schließenabbrechen(common::Fragefenster& seite, Hauptfenster& haupt, bool change,
                        const std::string& tastentext) {
    seite.focustaste = 2;
    // 6 is the Yes answer; anything else keeps the page. With change false, one Yes ends the
    // program; with change true, änderungenverwerfen must agree as well.
    if (common::emsgbox(seite, common::messagetextlesen(1000), 2) != 6) return true;
    if (change && !common::änderungenverwerfen(seite, tastentext)) return true;
    haupt.programmende();
    return false;
}

void skizzenziel(common::Druckfenster& fenster, platform::PictureBox* bild) {
    // The target is set before Cls, so that the clearing meets the new picture box and not the
    // previous output. bild must not be null.
    fenster.picturename = bild;
    common::bildzielsetzen(fenster);
    fenster.testansicht = true;
    common::ausgabe().Cls();
    bild->show();
    bild->raise();
}

}  // namespace torvel::project
