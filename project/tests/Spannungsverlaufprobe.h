#pragma once
// The stress history of a project program's fatigue page, opened by "Rechne", met by a person at
// a real X server (project/tests/Personprobe.h): a motion typed into its four boxes, within the
// first trolley's travel; the main window's Accept takes it into the lists and writes katzwege.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "project/pages/Spannungsverlaufseite.h"
#include "project/tests/Dateitext.h"
#include "project/tests/Personprobe.h"

namespace torvel::project::test {

namespace spannungsverlauf {

inline std::vector<QLineEdit*> boxen(const Spannungsverlaufseite& s) {
    const auto& k = s.Katzkoordinaten;
    return {k[0], k[1], k[2], k[3]};
}

// The message of a position beyond the first trolley's lower limit, as the page writes it.
inline std::string untermeldung(const Spannungsverlaufseite& s) {
    return common::messagetextlesen(58) + " < " + common::zahlAlsText(s.katzgrenzen[0].unten);
}

// The same beyond its upper limit.
inline std::string übermeldung(const Spannungsverlaufseite& s) {
    return common::messagetextlesen(58) + " > " + common::zahlAlsText(s.katzgrenzen[0].oben);
}

// The fatigue page opened by its tabs where it is not open, then "Rechne", then the motion typed:
// from the lower limit to the upper, a middle point and one cycle. The last box is left by a
// click into the first: Tab would enter the small box beside it, which takes the motion into the
// lists at once.
template <class Hauptfenster>
void öffnen(Person& p, Hauptfenster& haupt) {
    QPushButton* rechne = haupt.ermüdungsseite().Ermüdungscommand1;
    if (!rechne->isVisible())
        for (int16_t taste : {4, 42}) p.klicken(haupt.tastenreihe(taste));
    ASSERT_TRUE(rechne->isVisible());
    p.klicken(rechne);
    Spannungsverlaufseite& s = haupt.ermüdungsseite().spannungsverlauf();
    ASSERT_TRUE(s.sichtbar());
    const Katzgrenze g = s.katzgrenzen[0];
    const auto ganz = [](float x) { return QString::number(static_cast<int>(x)); };
    const std::array<QString, 4> fahrt = {ganz(std::ceil(g.unten)), ganz(std::floor(g.oben)),
                                          ganz((g.unten + g.oben) / 2), "1"};
    const std::vector<QLineEdit*> k = boxen(s);
    for (std::size_t i = 0; i < fahrt.size(); ++i)
        EXPECT_TRUE(common::test::personeingeben(p, k[i], fahrt[i], i == 3 ? k[0] : nullptr));
}

}  // namespace spannungsverlauf

// The three positions refused in turn over every pair of them, then each beyond the travel in
// turn (A, then B, then C: message 58 with the limit passed); the cycles box refused by each kind
// after them, left by a click into another box. After each refusal every box shows its own value.
// Accept by a click and from the keyboard takes the motion in and writes the project's files byte
// for byte as after the motion typed alone.
template <class Hauptfenster>
void stressgeschichtelauf(Hauptfenster& haupt, const std::filesystem::path& projekt) {
    using common::test::wertform;
    haupt.show();
    Spannungsverlaufseite& s = haupt.ermüdungsseite().spannungsverlauf();
    personseitenlauf(
        [&](Person& p) { spannungsverlauf::öffnen(p, haupt); },
        [&] { return übernahmetaste(haupt); },
        [&, gespeichert = lies(projekt / "katzwege")] {
            EXPECT_NE(lies(projekt / "katzwege"), gespeichert) << "the motion was not taken in";
            return projektdateien(projekt);
        },
        {},
        [&](Person& p, bool maus) -> QLineEdit* {
            const std::vector<QLineEdit*> k = spannungsverlauf::boxen(s);
            std::vector<QLineEdit*> koordinaten(k.begin(), k.begin() + 3);
            if (!maus) std::reverse(koordinaten.begin(), koordinaten.end());
            EXPECT_EQ(common::test::personkette(p, koordinaten), 3u);
            std::vector<std::string> werte;
            for (QLineEdit* feld : k) werte.push_back(wertform(feld->text()));
            const auto eigen = [&] {
                for (std::size_t j = 0; j < k.size(); ++j)
                    EXPECT_EQ(wertform(k[j]->text()), werte[j]) << j;
            };
            for (std::size_t i = 0; i < koordinaten.size(); ++i) {
                SCOPED_TRACE(koordinaten[i]->objectName().toStdString() + " beyond the travel");
                p.vergessen();
                QWidget* weiter = i % 2 ? koordinaten[(i + 1) % 3] : nullptr;
                EXPECT_TRUE(common::test::personeingeben(p, koordinaten[i], common::test::außerhalb,
                                                         weiter));
                EXPECT_EQ(p.meldungen(),
                          std::vector<std::string>{spannungsverlauf::untermeldung(s)});
                eigen();
            }
            for (std::size_t i = 0; i < 3; ++i) {
                const char* eingabe = common::test::personeingaben[i];
                SCOPED_TRACE(std::string("cycles ") + eingabe);
                p.vergessen();
                EXPECT_TRUE(common::test::personeingeben(p, k[3], eingabe, k[i]));
                EXPECT_FALSE(p.meldungen().empty());
                eigen();
            }
            return koordinaten.back();
        },
        [] { return std::vector<QLineEdit*>{}; });
}

// A start point below the travel, then an end point above it, typed and Accept clicked at once:
// one message each, 58 with the limit passed; the box shows the point it held, nothing is written
// and the page stays open. Accept clicked again takes the motion in.
template <class Hauptfenster>
void stressgeschichteaußerhalbannehmen(Hauptfenster& haupt, const std::filesystem::path& projekt) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    haupt.show();
    Person p;
    spannungsverlauf::öffnen(p, haupt);
    Spannungsverlaufseite& s = haupt.ermüdungsseite().spannungsverlauf();
    const std::string vorher = lies(projekt / "katzwege");
    const struct {
        QLineEdit* feld;
        const char* eingabe;
        std::string meldung;
    } fälle[] = {
        {s.Katzkoordinaten[0], common::test::außerhalb, spannungsverlauf::untermeldung(s)},
        {s.Katzkoordinaten[1], common::test::außerhalbdarüber, spannungsverlauf::übermeldung(s)},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.eingabe);
        const QString eigen = f.feld->text();
        p.klicken(f.feld);
        p.allesmarkieren();
        p.tippen(f.eingabe);
        p.vergessen();
        p.klicken(übernahmetaste(haupt));
        EXPECT_EQ(p.meldungen(), std::vector<std::string>{f.meldung});
        EXPECT_EQ(f.feld->text(), eigen);
        EXPECT_EQ(lies(projekt / "katzwege"), vorher);
        EXPECT_TRUE(s.sichtbar()) << "the page was left";
    }
    p.vergessen();
    p.klicken(übernahmetaste(haupt));
    EXPECT_EQ(p.meldungen(), std::vector<std::string>{});
    EXPECT_FALSE(s.sichtbar());
    EXPECT_NE(lies(projekt / "katzwege"), vorher);
}

}  // namespace torvel::project::test
