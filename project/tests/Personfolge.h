#pragma once
// Refused texts typed into named boxes of a project tab one after another by a person at a real
// X server (project/tests/Personprobe.h): each box keeps its own value, and Accept writes nothing
// of what was refused.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "platform/Grid.h"
#include "project/tests/Personprobe.h"

namespace torvel::project::test {

// The question whether the stored stress history may go answered yes; every other box by its
// default button.
inline Person::Antworter stressgeschichtefort() {
    const QString frage = QString::fromStdString(common::messagetextlesen(59));
    return
        [frage](const QString& text) { return Person::Antwort{text.contains(frage) ? "Ja" : ""}; };
}

// A text typed into the box of that name. With `bereich` the refusal is message `meldung`
// followed by that text (the box and its range), and the focus goes back into the box.
struct Abweisung {
    const char* feld;
    const char* eingabe;
    const char* bereich = nullptr;
    int16_t meldung = 2;
};

// The texts typed into the boxes named in turn, left alternately by Tab and by a click into the
// next one named: each brings a message (the one named, where a step names it) and leaves every
// box named so far with its own value.
// Accepted by a click, and after the same again from the keyboard: the project's files are byte
// for byte as an Accept of the unchanged tab wrote them (personlauf). With `fenstermanager` the
// window is active again after each answered box, as a window manager makes it.
template <class Hauptfenster>
void folgeprüfen(Hauptfenster& haupt, const std::filesystem::path& projekt,
                 const std::vector<int16_t>& tasten, std::initializer_list<Abweisung> folge,
                 Person::Antworter antworter = {}, bool fenstermanager = false) {
    const std::vector<Abweisung> schritte(folge);
    personlauf(
        haupt, projekt, tasten, std::move(antworter),
        [&schritte, fenstermanager](Person& p, bool) -> QLineEdit* {
            p.fensterzurückgeben(fenstermanager);
            using common::test::wertform;
            std::vector<QLineEdit*> felder;
            for (const Abweisung& a : schritte) {
                felder.push_back(common::test::gezeigt<QLineEdit>(a.feld));
                if (!felder.back()) {
                    ADD_FAILURE() << a.feld << " not shown";
                    return nullptr;
                }
            }
            std::map<QLineEdit*, std::string> werte;
            for (std::size_t i = 0; i < schritte.size(); ++i) {
                QLineEdit* feld = felder[i];
                SCOPED_TRACE(std::string(schritte[i].feld) + " " + schritte[i].eingabe);
                werte.try_emplace(feld, wertform(feld->text()));
                QWidget* weiter = i % 2 && i + 1 < felder.size() ? felder[i + 1] : nullptr;
                p.vergessen();
                EXPECT_TRUE(common::test::personeingeben(p, feld, schritte[i].eingabe, weiter))
                    << "takes no focus";
                EXPECT_FALSE(p.meldungen().empty());
                if (schritte[i].bereich) {
                    p.abwarten();
                    EXPECT_EQ(p.meldungen(), std::vector<std::string>{
                                                 common::messagetextlesen(schritte[i].meldung) +
                                                 " " + schritte[i].bereich});
                    EXPECT_EQ(QApplication::focusWidget(), feld) << "the focus is elsewhere";
                }
                for (const auto& [f, wert] : werte)
                    EXPECT_EQ(wertform(f->text()), wert) << f->objectName().toStdString();
            }
            return felder.back();
        });
}

// A box emptied by a person: a click into it, everything in it selected and deleted, then Tab.
inline void personleeren(Person& p, QLineEdit* feld) {
    p.klicken(feld);
    if (QApplication::focusWidget() != feld) p.klicken(feld);
    ASSERT_EQ(QApplication::focusWidget(), feld) << feld->objectName().toStdString();
    p.allesmarkieren();
    p.taste("BackSpace");
    p.taste("Tab");
}

// Two required boxes emptied by a person, then a refused text typed into a third and Accept
// clicked at once: the refusal stops the write (the project's files byte for byte as they were)
// and the box shows its own value. Then a click on `nennen` (by default Accept again) shows one
// message that names both emptied boxes after its text `kopf`. With `wiedereingeben` the first
// box gets its own value typed again before all this (a question it brings is answered first),
// that message too leaves the files as they were, and at the end the emptied boxes get their
// values typed again: Accept from the keyboard writes byte for byte what an Accept of the tab
// opened again unchanged writes.
template <class Hauptfenster>
void leerfolgeprüfen(Hauptfenster& haupt, const std::filesystem::path& projekt,
                     const std::vector<int16_t>& tasten, std::array<const char*, 2> leer,
                     Abweisung abgewiesen, std::array<std::string, 2> namen,
                     const std::string& kopf, Person::Antworter antworter = {},
                     const char* nennen = nullptr, bool wiedereingeben = false) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    p.antworten(std::move(antworter));
    haupt.show();
    const auto öffnen = [&] {
        for (int16_t taste : tasten) p.klicken(haupt.tastenreihe(taste));
    };
    öffnen();
    if (wiedereingeben) {
        QLineEdit* erstes = common::test::gezeigt<QLineEdit>(leer[0]);
        ASSERT_NE(erstes, nullptr) << leer[0];
        common::test::personeingeben(p, erstes, erstes->text());
    }
    const auto vorher = projektdateien(projekt);
    std::array<QLineEdit*, 2> geleert{};
    std::array<QString, 2> werte;
    for (std::size_t k = 0; k < leer.size(); ++k) {
        QLineEdit* feld = common::test::gezeigt<QLineEdit>(leer[k]);
        ASSERT_NE(feld, nullptr) << leer[k];
        ASSERT_FALSE(feld->text().isEmpty()) << leer[k] << " holds no value to empty";
        geleert[k] = feld;
        werte[k] = feld->text();
        personleeren(p, feld);
        EXPECT_TRUE(feld->text().isEmpty()) << leer[k];
    }
    QLineEdit* feld = common::test::gezeigt<QLineEdit>(abgewiesen.feld);
    ASSERT_NE(feld, nullptr) << abgewiesen.feld;
    const std::string eigen = common::test::wertform(feld->text());
    p.klicken(feld);
    if (QApplication::focusWidget() != feld) p.klicken(feld);
    p.allesmarkieren();
    p.vergessen();
    p.tippen(abgewiesen.eingabe);
    p.klicken(übernahmetaste(haupt));
    EXPECT_FALSE(p.meldungen().empty()) << abgewiesen.feld << " " << abgewiesen.eingabe;
    EXPECT_EQ(common::test::wertform(feld->text()), eigen) << abgewiesen.feld;
    common::test::dateiengleich(projektdateien(projekt), vorher);

    p.vergessen();
    QWidget* taste = nennen ? common::test::gezeigt<QPushButton>(nennen) : übernahmetaste(haupt);
    ASSERT_NE(taste, nullptr);
    p.klicken(taste);
    const auto& meldungen = p.meldungen();
    const auto nennt = [&](const std::string& text) {
        const auto anfang = text.find(kopf);
        if (anfang == std::string::npos) return false;
        const auto a = text.find(namen[0], anfang), b = text.find(namen[1], anfang);
        return a != std::string::npos && b != std::string::npos && a < b;
    };
    EXPECT_EQ(std::count_if(meldungen.begin(), meldungen.end(), nennt), 1)
        << "one message names " << namen[0] << " and " << namen[1]
        << "; shown: " << (meldungen.empty() ? std::string("none") : meldungen.front());
    if (!wiedereingeben) return;
    common::test::dateiengleich(projektdateien(projekt), vorher);
    SCOPED_TRACE("values typed again, Accept from the keyboard");
    for (std::size_t k = 0; k < geleert.size(); ++k)
        common::test::personeingeben(p, geleert[k], werte[k]);
    p.vergessen();
    common::test::personannehmentaste(p, geleert.back(), übernahmetaste(haupt));
    // Accepted: no message, so the comparison below is with files this Accept wrote.
    EXPECT_TRUE(p.meldungen().empty()) << "shown: " << p.meldungen().front();
    const auto nachher = projektdateien(projekt);
    öffnen();
    p.klicken(übernahmetaste(haupt));
    common::test::dateiengleich(projektdateien(projekt), nachher);
}

// The main window shown and a tab opened by the person's clicks on its buttons.
template <class Hauptfenster>
void taböffnen(Person& p, Hauptfenster& haupt, const std::vector<int16_t>& tasten) {
    haupt.show();
    for (int16_t taste : tasten) p.klicken(haupt.tastenreihe(taste));
}

// A value beyond its box's limits typed by a person on the tab opened by clicks on `tasten`: one
// message, message 2 followed by `bereich` (the box as the tab labels it and its range); the
// focus back in the box, which shows its own value again.
template <class Hauptfenster>
void bereichsmeldungprüfen(Hauptfenster& haupt, const std::vector<int16_t>& tasten,
                           const char* name, const char* eingabe, const std::string& bereich) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    p.fensterzurückgeben(true);
    taböffnen(p, haupt, tasten);
    QLineEdit* feld = common::test::gezeigt<QLineEdit>(name);
    ASSERT_NE(feld, nullptr) << name;
    const QString vorher = feld->text();
    p.vergessen();
    ASSERT_TRUE(common::test::personeingeben(p, feld, eingabe));
    p.abwarten();
    EXPECT_EQ(p.meldungen(), std::vector<std::string>{common::messagetextlesen(2) + " " + bereich});
    EXPECT_EQ(QApplication::focusWidget(), feld);
    EXPECT_EQ(feld->text(), vorher);
}

// A value the box takes but Accept refuses, typed by a person: Accept by a click brings one
// message, `meldung` whole, puts the focus into the box and writes nothing.
template <class Hauptfenster>
void annahmemeldungprüfen(Hauptfenster& haupt, const std::filesystem::path& projekt,
                          const std::vector<int16_t>& tasten, const char* name, const char* eingabe,
                          const std::string& meldung) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    const auto vorher = projektdateien(projekt);
    Person p;
    p.fensterzurückgeben(true);
    taböffnen(p, haupt, tasten);
    QLineEdit* feld = common::test::gezeigt<QLineEdit>(name);
    ASSERT_NE(feld, nullptr) << name;
    ASSERT_TRUE(common::test::personeingeben(p, feld, eingabe));
    p.vergessen();
    p.klicken(übernahmetaste(haupt));
    p.abwarten();
    EXPECT_EQ(p.meldungen(), std::vector<std::string>{meldung});
    EXPECT_EQ(QApplication::focusWidget(), feld);
    common::test::dateiengleich(projektdateien(projekt), vorher);
}

// A mass row the crane-data check stops at, typed by a person into the cell `getippt`: Accept by
// a click brings one message beginning with `kopf`, answered by its button, and writes nothing;
// the cell editor then stands over the cell `ziel` with the focus. The person empties the typed
// cell again and accepts from the keyboard (Tab on from the box `von`): the files are byte for
// byte what an Accept of the tab opened again unchanged writes.
template <class Hauptfenster>
void massenhaltprüfen(Hauptfenster& haupt, const std::filesystem::path& projekt,
                      const std::vector<int16_t>& tasten, common::test::Zahlzelle getippt,
                      const QString& text, common::test::Zahlzelle ziel, const std::string& kopf,
                      const char* von) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    const auto öffnen = [&] { taböffnen(p, haupt, tasten); };
    öffnen();
    const auto vorher = projektdateien(projekt);
    ASSERT_TRUE(common::test::personzelleeingeben(p, getippt, text));
    p.vergessen();
    p.klicken(übernahmetaste(haupt));
    ASSERT_EQ(p.meldungen().size(), 1u);
    EXPECT_EQ(p.meldungen()[0].rfind(kopf, 0), 0u) << p.meldungen()[0];
    common::test::dateiengleich(projektdateien(projekt), vorher);
    // The window's focus: where no window manager gives the window back, none is active.
    const auto* feld = qobject_cast<QLineEdit*>(ziel.gitter->window()->focusWidget());
    ASSERT_NE(feld, nullptr) << "the focus is in no box";
    EXPECT_TRUE(feld->isVisible());
    EXPECT_EQ(ziel.gitter->Row(), ziel.zeile);
    EXPECT_EQ(ziel.gitter->Col(), ziel.spalte);
    const QRect ort = ziel.gitter->visualRect(ziel.gitter->model()->index(ziel.zeile, ziel.spalte));
    const QRect zelle(ziel.gitter->viewport()->mapToGlobal(ort.topLeft()), ort.size());
    EXPECT_TRUE(zelle.contains(feld->mapToGlobal(feld->rect().center())))
        << "the box with the focus stands elsewhere than over the cell";

    SCOPED_TRACE("the typed cell emptied, Accept from the keyboard");
    ASSERT_TRUE(common::test::personzelleeingeben(p, getippt, ""));
    p.vergessen();
    QLineEdit* box = common::test::gezeigt<QLineEdit>(von);
    ASSERT_NE(box, nullptr) << von;
    common::test::personannehmentaste(p, box, übernahmetaste(haupt));
    EXPECT_TRUE(p.meldungen().empty()) << "shown: " << p.meldungen().front();
    const auto nachher = projektdateien(projekt);
    öffnen();
    p.klicken(übernahmetaste(haupt));
    common::test::dateiengleich(projektdateien(projekt), nachher);
}

// What a person sees of the controls of the shown windows: by name, whether each box, list, check
// box, option and grid is shown, and its text, state or cells.
inline std::map<std::string, std::string> seitenbild() {
    std::map<std::string, std::string> bild;
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        if (!fenster->isVisible()) continue;
        for (QWidget* w : fenster->findChildren<QWidget*>()) {
            const std::string name = w->objectName().toStdString();
            std::string zustand;
            if (auto* box = qobject_cast<QLineEdit*>(w))
                zustand = box->text().toStdString();
            else if (auto* liste = qobject_cast<QComboBox*>(w))
                zustand = liste->currentText().toStdString();
            else if (auto* knopf = qobject_cast<QAbstractButton*>(w); knopf && knopf->isCheckable())
                zustand = knopf->isChecked() ? "an" : "aus";
            else if (auto* gitter = qobject_cast<platform::Grid*>(w))
                for (int r = 0; r < gitter->Rows(); ++r)
                    for (int c = 0; c < gitter->Cols(); ++c)
                        zustand += gitter->TextMatrix(r, c) + "|";
            else
                continue;
            if (name.empty() || w->objectName().startsWith("qt_")) continue;
            bild[name] = (w->isVisible() ? "gezeigt " : "verborgen ") + zustand;
        }
    }
    return bild;
}

// A refused Accept leaves the tab as the person left it. The tab opened by clicks on `tasten`,
// one box typed again with its own value and accepted gives what an unchanged Accept writes.
// Opened again, the person does `tun`; Accept by a click brings one message, `meldung` whole,
// writes nothing, changes no control and gives the focus to the box `fokus`. The person then
// does `beheben`: Accept from the keyboard, on from the box `von`, writes byte for byte what the
// unchanged Accept wrote.
template <class Hauptfenster>
void abweisungprüfen(Hauptfenster& haupt, const std::filesystem::path& projekt,
                     const std::vector<int16_t>& tasten, const std::function<void(Person&)>& tun,
                     const std::string& meldung, const char* fokus,
                     const std::function<void(Person&)>& beheben, const char* von) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    const auto öffnen = [&] { taböffnen(p, haupt, tasten); };
    öffnen();
    QLineEdit* ab = common::test::gezeigt<QLineEdit>(von);
    ASSERT_NE(ab, nullptr) << von;
    common::test::personeingeben(p, ab, ab->text());
    p.klicken(übernahmetaste(haupt));
    const auto gespeichert = projektdateien(projekt);

    öffnen();
    tun(p);
    const auto bild = seitenbild();
    p.vergessen();
    p.klicken(übernahmetaste(haupt));
    EXPECT_EQ(p.meldungen(), std::vector<std::string>{meldung});
    common::test::dateiengleich(projektdateien(projekt), gespeichert);
    const auto danach = seitenbild();
    for (const auto& [name, zustand] : bild) {
        const auto z = danach.find(name);
        EXPECT_EQ(z == danach.end() ? std::string("gone") : z->second, zustand) << name;
    }
    const QWidget* ziel = common::test::gezeigt<QLineEdit>(fokus);
    ASSERT_NE(ziel, nullptr) << fokus << " not shown";
    EXPECT_EQ(ziel->window()->focusWidget(), ziel) << "the focus is elsewhere than in " << fokus;

    SCOPED_TRACE("mended, Accept from the keyboard");
    beheben(p);
    p.vergessen();
    ab = common::test::gezeigt<QLineEdit>(von);
    ASSERT_NE(ab, nullptr) << von;
    common::test::personannehmentaste(p, ab, übernahmetaste(haupt));
    EXPECT_EQ(p.meldungen(), std::vector<std::string>{});
    common::test::dateiengleich(projektdateien(projekt), gespeichert);
}

}  // namespace torvel::project::test
