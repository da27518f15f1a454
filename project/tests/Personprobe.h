#pragma once
// A tab of a project program met by a person at a real X server (common/tests/Personprobe.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "common/tests/Personprobe.h"
#include "project/tests/Zahlfeldprobe.h"

namespace torvel::project::test {

using common::test::Person;

// The tab opened by clicks on its buttons, its boxes' own values typed again and accepted: what
// it writes is the measure. Then twice (maus true, then false) the tab opened again and the
// refused typing done by eingeben, which returns the box it ended in; Accept by a click, then
// from the keyboard by Tab on from that box. Both times the project's files are byte for byte as
// the unchanged Accept wrote them. The program's boxes are answered as antworter says (by default
// their default button).
template <class Hauptfenster>
void personlauf(Hauptfenster& haupt, const std::filesystem::path& projekt,
                const std::vector<int16_t>& tasten, Person::Antworter antworter,
                const std::function<QLineEdit*(Person&, bool maus)>& eingeben) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    p.antworten(std::move(antworter));
    haupt.show();
    const auto öffnen = [&] {
        for (int16_t taste : tasten) p.klicken(haupt.tastenreihe(taste));
    };
    öffnen();
    // An Accept without refused typing: each box's own value typed again.
    for (QLineEdit* feld : common::test::zahlfelder())
        common::test::personeingeben(p, feld, feld->text());
    p.klicken(übernahmetaste(haupt));
    const auto gespeichert = projektdateien(projekt);
    for (const bool maus : {true, false}) {
        SCOPED_TRACE(maus ? "Accept by a click" : "Accept from the keyboard");
        öffnen();
        QLineEdit* zuletzt = eingeben(p, maus);
        p.vergessen();
        if (maus) {
            p.klicken(übernahmetaste(haupt));
        } else {
            ASSERT_NE(zuletzt, nullptr) << "no box to go on from";
            common::test::personannehmentaste(p, zuletzt, übernahmetaste(haupt));
        }
        common::test::dateiengleich(projektdateien(projekt), gespeichert);
    }
}

// The refused texts typed into the tab's boxes one after another (and into its cells), accepted
// by a click; then the same in the other order, accepted from the keyboard.
template <class Hauptfenster>
void personprüfen(Hauptfenster& haupt, const std::filesystem::path& projekt,
                  const std::vector<int16_t>& tasten, bool zellen = false,
                  Person::Antworter antworter = {}) {
    personlauf(haupt, projekt, tasten, std::move(antworter), [zellen](Person& p, bool maus) {
        std::vector<QLineEdit*> felder = common::test::zahlfelder();
        if (!maus) std::reverse(felder.begin(), felder.end());
        std::size_t versucht = common::test::personkette(p, felder);
        if (zellen) versucht += common::test::personzellenkette(p);
        EXPECT_GT(versucht, 0u);
        return felder.empty() ? nullptr : felder.back();
    });
}

}  // namespace torvel::project::test
