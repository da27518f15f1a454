#include "database/Satzliste.h"

#include <QComboBox>
#include <QLineEdit>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Namen.h"
#include "core/PathName.h"
#include "database/Datenbank.h"
#include "platform/Drawing.h"
#include "platform/Grid.h"
#include "platform/PictureBox.h"

namespace torvel::database {

namespace {

constexpr std::size_t längsterDateiname = 255;

// The length of the longest start of the text that ends on a whole UTF-8 character and
// holds at most n bytes.
std::size_t ganzeZeichen(const std::string& text, std::size_t n) {
    if (n >= text.size()) return text.size();
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return n;
}

}  // namespace

std::string namensfehler(const std::string& name) {
    std::string zeichen = common::prüfedateiname(name);
    if (!zeichen.empty()) return zeichen;
    if (name.empty()) return {};
    if (!core::isSinglePathComponent(name)) return name;
    if (name.size() <= längsterDateiname) return {};
    // Shows the start of what does not fit.
    const std::size_t rest = ganzeZeichen(name, längsterDateiname);
    const std::string zuviel = name.substr(rest);
    const std::size_t gezeigt = ganzeZeichen(zuviel, 20);
    return "..." + zuviel.substr(0, gezeigt) + (gezeigt < zuviel.size() ? "..." : "");
}

bool namensprüfung(QLineEdit* name) {
    const std::string zeichen = namensfehler(name->text().toStdString());
    if (zeichen.empty()) return true;
    common::messagemittextausgeben(48, "\r\n     " + zeichen);
    name->clear();
    name->setFocus();
    return false;
}

void listeeinfügen(QComboBox* liste, const QString& name) {
    int stelle = 0;
    while (stelle < liste->count() &&
           QString::compare(liste->itemText(stelle), name, Qt::CaseInsensitive) < 0)
        ++stelle;
    liste->insertItem(stelle, name);
}

bool listeenthält(const QComboBox* liste, const QString& name) {
    for (int i = 0; i < liste->count(); ++i) {
        if (liste->itemText(i) == name) return true;
    }
    return false;
}

void listenschrift(QComboBox* liste) {
    QFont schrift = liste->font();
    schrift.setPointSizeF(liste->count() < 15 ? 14 : 12);
    liste->setFont(schrift);
}

void prinzipvorbereiten(Datenbank& fenster, platform::PictureBox* bild) {
    fenster.picturename = bild;
    common::bildzielsetzen(fenster);
    platform::DrawingOutput& o = common::ausgabe();
    o.Cls();
    o.setFontName("Times New Roman");
    o.setFontSize(12);
    o.setFontBold(false);
    o.setFontItalic(false);
    o.setDrawWidth(common::strichstärke(1));
}

void ohneRollbalken(platform::Grid* gitter) {
    gitter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gitter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace torvel::database
