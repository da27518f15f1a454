#include "project/pages/Tastenreihe.h"

#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"
#include "platform/Twips.h"
#include "project/pages/Hauptfenster.h"

namespace torvel::project {

namespace {

using platform::ControlKind;

// When a press closes a sub-row: a press outside offenvon..offenbis, and for the rows of 4
// and 5 only while their main button or one of its sub-buttons is current.
struct Schließregel {
    int16_t haupttaste;
    bool nurvonihr;
    int16_t offenvon, offenbis;
};
constexpr Schließregel schließregeln[] = {{5, true, 50, 59}, {4, true, 40, 50}, {1, false, 1, 1}};

bool zwischen(int wert, int von, int bis) { return wert >= von && wert <= bis; }

}  // namespace

const Tastenplatz* tastenplatz(std::span<const Tastenplatz> tabelle, int16_t index, bool info) {
    for (const Tastenplatz& t : tabelle)
        if (t.index == index && t.info == info) return &t;
    return nullptr;
}

int tastenlinks(std::span<const Tastenplatz> tabelle, const Tastenplatz& platz) {
    const Tastenplatz* bezug = platz.bezug >= 0 ? tastenplatz(tabelle, platz.bezug) : nullptr;
    if (!bezug || platz.platz == Platz::fest) return platz.left;
    const int links = tastenlinks(tabelle, *bezug);
    if (platz.platz == Platz::nach) return links + bezug->breite;
    if (platz.platz == Platz::vor) return links - platz.breite;
    return links;
}

Tastenreihe::Tastenreihe(platform::Form& fenster, std::span<const Tastenplatz> tabelle,
                         std::function<void(int16_t)> tastenklick,
                         std::function<void(int16_t)> infoklick)
    : fenster_(fenster), tabelle_(tabelle) {
    for (const Tastenplatz& t : tabelle_) {
        const int oben = t.reihe < 0 ? 0 : zweitereihe;
        QWidget* k =
            fenster_.addControl({ControlKind::CommandButton, t.info ? "InfoCommand" : "tastenreihe",
                                 "", t.caption, t.left, oben, t.breite, höhe, t.index});
        k->setVisible(t.reihe < 0);
        const int16_t index = t.index;
        const auto& klick = t.info ? infoklick : tastenklick;
        if (klick) fenster_.connectEvents(k, {.click = [klick, index] { klick(index); }});
    }
    tastedown_ = qobject_cast<QLabel*>(
        fenster_.addControl({ControlKind::Label, "tastedown", "", "", 0, 0, 1600, höhe}));
    tastedown_->setStyleSheet("background-color: #FFFF80; border: 1px solid black;");
    tastedown_->setAlignment(Qt::AlignCenter);
    tastedown_->hide();
}

QPushButton* Tastenreihe::taste(int index) const {
    return fenster_.controlIfAny<QPushButton>("tastenreihe", index);
}

QPushButton* Tastenreihe::info(int index) const {
    return fenster_.control<QPushButton>("InfoCommand", index);
}

QWidget* Tastenreihe::knopf(const Tastenplatz& platz) const {
    return platz.info ? info(platz.index) : taste(platz.index);
}

void Tastenreihe::unterreihenschließen(int16_t aktuell, int16_t indexclick) {
    for (const Schließregel& r : schließregeln) {
        const int16_t eigene = r.haupttaste * 10;
        const bool vonihr = aktuell == r.haupttaste || (aktuell > eigene && aktuell < eigene + 10);
        if ((r.nurvonihr && !vonihr) || zwischen(indexclick, r.offenvon, r.offenbis)) continue;
        for (const Tastenplatz& t : tabelle_)
            if (t.reihe == r.haupttaste) knopf(t)->hide();
    }
}

void Tastenreihe::drücken(Projektzustand& z, int16_t indexclick) {
    QPushButton* neu = taste(indexclick);
    if (!neu) return;
    z.einleszustand = false;
    if (z.tastenindex >= 0)
        if (QPushButton* alt = taste(z.tastenindex)) alt->show();
    unterreihenschließen(z.tastenindex, indexclick);
    tastedown_->setText(neu->text());
    neu->hide();
    tastedown_->setGeometry(neu->geometry());
    tastedown_->show();
    tastedown_->raise();
    z.tastenindex = indexclick;
}

void Tastenreihe::öffnen(int16_t haupttaste) {
    const int oben = platform::twipsToPixels(zweitereihe);
    for (const Tastenplatz& t : tabelle_) {
        if (t.reihe != haupttaste) continue;
        QWidget* k = knopf(t);
        k->move(platform::twipsToPixels(tastenlinks(tabelle_, t)), oben);
        k->show();
    }
}

void Tastenreihe::abschließen(int16_t tab) {
    if (QPushButton* k = taste(tab)) k->show();
    tastedown_->hide();
}

}  // namespace torvel::project
