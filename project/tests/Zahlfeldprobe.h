#pragma once
// The keyboard check of every number box, run on the tabs and pages of a project program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "common/tests/Zahlfeldprobe.h"
#include "platform/Dialogs.h"

namespace torvel::project::test {

using common::test::ordnerinhalt;
using common::test::tippen;
using common::test::zahlfelder;
using common::test::zahlfeldernachtippen;
using common::test::zahlfelderprüfen;

// The project's files but its log, which gains a line at each Accept.
inline std::map<std::string, std::string> projektdateien(const std::filesystem::path& projekt) {
    auto inhalt = ordnerinhalt(projekt);
    std::erase_if(inhalt, [](const auto& e) { return e.first.ends_with(".log"); });
    return inhalt;
}

// The open page's own Accept: that of a shown page window, else the main window's.
template <class Hauptfenster>
QPushButton* übernahmetaste(Hauptfenster& haupt) {
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        if (fenster == &haupt || !fenster->isVisible()) continue;
        auto* taste = fenster->findChild<QPushButton*>("Übernehmen");
        if (taste && taste->isVisible()) return taste;
    }
    return haupt.Übernehmen;
}

// What a tab is met with at the keyboard: its own values typed again, and the refused entries
// typed over them (returning how many were tried).
struct Probe {
    std::function<void()> nachtippen;
    std::function<std::size_t(platform::ScriptedDialogs&)> prüfen;
};
inline const Probe felderprobe{zahlfeldernachtippen,
                               [](platform::ScriptedDialogs& d) { return zahlfelderprüfen(d); }};
inline const Probe zellenprobe{common::test::zahlzellennachtippen, common::test::zahlzellenprüfen};

// A value outside its column's range typed into every number cell of one grid's column (-1:
// every column): the message, and the cell's own value back.
inline Probe grenzprobe(const char* gitter, int spalte, const char* eingabe, int16_t meldung) {
    return {common::test::zahlzellennachtippen, [=](platform::ScriptedDialogs& dialoge) {
                std::size_t versucht = 0;
                for (const common::test::Zahlzelle& zelle : common::test::zahlzellen()) {
                    if (zelle.gitter->objectName() != QLatin1String(gitter) ||
                        (spalte >= 0 && zelle.spalte != spalte))
                        continue;
                    SCOPED_TRACE(std::to_string(zelle.zeile) + "," + std::to_string(zelle.spalte));
                    const std::string vorher = zelle.gitter->TextMatrix(zelle.zeile, zelle.spalte);
                    dialoge.clear();
                    if (!common::test::zelletippen(zelle, eingabe, &dialoge)) continue;
                    EXPECT_EQ(zelle.gitter->TextMatrix(zelle.zeile, zelle.spalte), vorher);
                    EXPECT_TRUE(dialoge.wasShown(common::messagetextlesen(meldung)))
                        << testing::PrintToString(dialoge.texts());
                    ++versucht;
                }
                return versucht;
            }};
}

// A tab of a project program opened by its presses (its row's button first where it sits in a
// sub-row), its boxes (or cells) typed again as they stand and accepted; opened again, every
// refused entry typed into every one; then accepted: the project's files are as the first
// Accept wrote them.
template <class Hauptfenster>
void tabprüfen(Hauptfenster& haupt, platform::ScriptedDialogs& dialoge,
               const std::filesystem::path& projekt, const std::vector<int16_t>& tasten,
               const Probe& probe = felderprobe) {
    const auto öffnen = [&] {
        for (int16_t taste : tasten) haupt.tastenreihe(taste)->click();
    };
    haupt.show();
    QApplication::setActiveWindow(&haupt);
    öffnen();
    probe.nachtippen();
    übernahmetaste(haupt)->click();
    const auto gespeichert = projektdateien(projekt);
    dialoge.clear();
    öffnen();
    EXPECT_GT(probe.prüfen(dialoge), 0u);
    dialoge.clear();
    übernahmetaste(haupt)->click();
    EXPECT_EQ(projektdateien(projekt), gespeichert);
}

// The same in a program's main window of its own, on the project of the installation.
template <class Hauptfenster, class Installation>
void tabprüfen(Installation& inst, const std::vector<int16_t>& tasten,
               const Probe& probe = felderprobe) {
    Hauptfenster haupt;
    ASSERT_TRUE(haupt.laden());
    tabprüfen(haupt, inst.dialoge, inst.projekt(), tasten, probe);
}

inline std::string tabname(const std::vector<int16_t>& tasten) {
    std::string text = "Tab";
    for (int16_t taste : tasten) text += "_" + std::to_string(taste);
    return text;
}

}  // namespace torvel::project::test
