#include "database/Satzliste.h"

#include <QComboBox>
#include <QLineEdit>

#include "common/Module1.h"
#include "common/Module2.h"
#include "common/Namen.h"
#include "core/PathName.h"
#include "database/Datenbank.h"
#include "platform/Drawing.h"
#include "platform/Grid.h"
#include "platform/PictureBox.h"

namespace torvel::database {

bool namensprüfung(QLineEdit* name) {
    const std::string text = name->text().toStdString();
    std::string zeichen = common::prüfedateiname(text);
    if (zeichen.empty() && !text.empty() && !core::isSinglePathComponent(text)) zeichen = text;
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
