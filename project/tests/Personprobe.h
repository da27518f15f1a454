#pragma once
// A tab of a project program met by a person at a real X server (common/tests/Personprobe.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/tests/Personprobe.h"
#include "project/tests/Zahlfeldprobe.h"

namespace torvel::project::test {

using common::test::Person;

// A page opened by `öffnen`, its boxes' own values typed again and accepted by the button
// `annahme` gives: what `dateien` then reads is the measure. Then twice (maus true, then false)
// the page opened again and the refused typing done by eingeben, which returns the box it ended
// in; Accept by a click, then from the keyboard by Tab on from that box. Both times the files are
// byte for byte as the unchanged Accept wrote them. The program's boxes are answered as antworter
// says (by default their default button). `felder` gives the boxes the unchanged Accept types
// again (by default every shown number box); with `zellen` it types every number cell's value
// again too. Where eingeben ends in no box, the keyboard's Accept starts from the last cell.
inline void personseitenlauf(
    const std::function<void(Person&)>& öffnen, const std::function<QPushButton*()>& annahme,
    const std::function<std::map<std::string, std::string>()>& dateien, Person::Antworter antworter,
    const std::function<QLineEdit*(Person&, bool maus)>& eingeben,
    const std::function<std::vector<QLineEdit*>()>& felder = common::test::zahlfelder,
    bool zellen = false) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    p.antworten(std::move(antworter));
    öffnen(p);
    // An Accept without refused typing: each box's own value typed again.
    for (QLineEdit* feld : felder()) common::test::personeingeben(p, feld, feld->text());
    if (zellen)
        for (const common::test::Zahlzelle& z : common::test::zahlzellen())
            common::test::personzelleeingeben(
                p, z, QString::fromStdString(z.gitter->TextMatrix(z.zeile, z.spalte)));
    p.klicken(annahme());
    const auto gespeichert = dateien();
    for (const bool maus : {true, false}) {
        SCOPED_TRACE(maus ? "Accept by a click" : "Accept from the keyboard");
        öffnen(p);
        QLineEdit* zuletzt = eingeben(p, maus);
        p.vergessen();
        if (maus) {
            p.klicken(annahme());
        } else if (zuletzt) {
            common::test::personannehmentaste(p, zuletzt, annahme());
        } else {
            const std::vector<common::test::Zahlzelle> z = common::test::zahlzellen();
            ASSERT_FALSE(z.empty()) << "no box and no cell to go on from";
            common::test::personannehmentaste(p, z.back(), annahme());
        }
        common::test::dateiengleich(dateien(), gespeichert);
    }
}

// The same on a tab of a project program opened by clicks on its buttons, accepted by its own
// Accept; the measure is the project's files.
template <class Hauptfenster>
void personlauf(Hauptfenster& haupt, const std::filesystem::path& projekt,
                const std::vector<int16_t>& tasten, Person::Antworter antworter,
                const std::function<QLineEdit*(Person&, bool maus)>& eingeben,
                bool zellen = false) {
    haupt.show();
    personseitenlauf(
        [&](Person& p) {
            for (int16_t taste : tasten) p.klicken(haupt.tastenreihe(taste));
        },
        [&] { return übernahmetaste(haupt); }, [&] { return projektdateien(projekt); },
        std::move(antworter), eingeben, common::test::zahlfelder, zellen);
}

// The refused texts typed into the shown boxes one after another (and into the cells): every
// kind into each before an Accept by a click; over every pair in the other order before one
// from the keyboard.
inline std::function<QLineEdit*(Person&, bool maus)> personketten(bool zellen = false) {
    return [zellen](Person& p, bool maus) {
        std::vector<QLineEdit*> felder = common::test::zahlfelder();
        if (!maus) std::reverse(felder.begin(), felder.end());
        std::size_t versucht = common::test::personkette(p, felder, maus);
        if (zellen) versucht += common::test::personzellenkette(p, maus);
        EXPECT_GT(versucht, 0u);
        return felder.empty() ? nullptr : felder.back();
    };
}

// The refused texts typed into the shown boxes and the number cells by turns, each box before
// and after each cell paired with it (common::test::personfeldzellenkette), before an Accept by a
// click; the boxes in the other order before one from the keyboard.
inline QLineEdit* personfeldzellenkette(Person& p, bool maus) {
    std::vector<QLineEdit*> felder = common::test::zahlfelder();
    if (!maus) std::reverse(felder.begin(), felder.end());
    EXPECT_GT(common::test::personfeldzellenkette(p, felder), 0u);
    return felder.empty() ? nullptr : felder.back();
}

// The refused texts typed into the tab's boxes one after another (and into its cells, whose
// values the unchanged Accept types again too), accepted by a click; then the same in the other
// order, accepted from the keyboard.
template <class Hauptfenster>
void personprüfen(Hauptfenster& haupt, const std::filesystem::path& projekt,
                  const std::vector<int16_t>& tasten, bool zellen = false,
                  Person::Antworter antworter = {}) {
    personlauf(haupt, projekt, tasten, std::move(antworter), personketten(zellen), zellen);
}

}  // namespace torvel::project::test
