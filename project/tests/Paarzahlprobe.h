#pragma once
// The two count boxes of a connection page with two bolt columns, n (Anschlussdaten(0)) and
// m (Anschlussdaten(1), a whole number from 1 to n), met by a person at a real X server
// (project/tests/Personprobe.h) on a project whose page shows both.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "platform/Grid.h"
#include "project/tests/Personprobe.h"

namespace torvel::project::test {

namespace paarzahl {

inline QLineEdit* box(const char* name) {
    QLineEdit* b = common::test::gezeigt<QLineEdit>(name);
    EXPECT_NE(b, nullptr) << name;
    return b;
}

// The texts of a coordinate grid's value row; none while it is hidden.
inline std::vector<std::string> zellen(const char* gitter, int zeile) {
    const auto* g = common::test::gezeigt<platform::Grid>(gitter);
    std::vector<std::string> z;
    if (g)
        for (int c = 1; c < g->Cols(); ++c) z.push_back(g->TextMatrix(zeile, c));
    return z;
}

inline std::vector<std::string> mzellen() { return zellen("Flexgrid(8)", 0); }
inline std::vector<std::string> nzellen() { return zellen("Flexgrid(6)", 1); }

// Messages were shown, every one of them message n.
inline bool nur(const std::vector<std::string>& meldungen, int16_t n) {
    const std::string text = common::messagetextlesen(n);
    return !meldungen.empty() && std::all_of(meldungen.begin(), meldungen.end(),
                                             [&](const std::string& m) { return m == text; });
}

// The number a count box shows.
inline int zahl(const QLineEdit* feld) { return feld->text().toInt(); }

}  // namespace paarzahl

// personseitenlauf on the connection tab the buttons `tasten` open, the project's files the
// measure; eingeben is given the boxes n and m. With `fenstermanager` the window is active
// again after each answered box.
template <class Hauptfenster>
void paarseitenlauf(
    Hauptfenster& haupt, const std::filesystem::path& projekt, const std::vector<int16_t>& tasten,
    bool fenstermanager,
    const std::function<QLineEdit*(Person&, QLineEdit* n, QLineEdit* m)>& eingeben) {
    haupt.show();
    personseitenlauf(
        [&](Person& p) {
            for (int16_t taste : tasten) p.klicken(haupt.tastenreihe(taste));
        },
        [&] { return übernahmetaste(haupt); }, [&] { return projektdateien(projekt); }, {},
        [&](Person& p, bool) -> QLineEdit* {
            p.fensterzurückgeben(fenstermanager);
            QLineEdit* n = paarzahl::box("Anschlussdaten(0)");
            QLineEdit* m = paarzahl::box("Anschlussdaten(1)");
            return n && m ? eingeben(p, n, m) : nullptr;
        });
}

// Each text the limits of m refuse (above n, no whole number, below 1) is refused with the same
// message when the box is left by Tab and when Accept is clicked while the text stands in it;
// each time the box and its grid show their own values again and nothing is written. A text
// that is no number is refused at its key, with message 2 as well, and never stands in the box.
// Accept by a click and from the keyboard then writes byte for byte what an unchanged Accept
// writes. With `fenstermanager` the window is active again after each answered box.
template <class Hauptfenster>
void mzahlprüfen(Hauptfenster& haupt, const std::filesystem::path& projekt,
                 const std::vector<int16_t>& tasten, bool fenstermanager) {
    using common::test::personeingeben;
    struct Fall {
        std::string text;
        int16_t meldung;
        bool amschluss = true;  // refused when left, not at a key
    };
    paarseitenlauf(haupt, projekt, tasten, fenstermanager,
                   [&](Person& p, QLineEdit* n, QLineEdit* m) -> QLineEdit* {
                       const QString eigen = m->text();
                       const std::vector<std::string> zellen = paarzahl::mzellen();
                       EXPECT_EQ(zellen.size(), static_cast<std::size_t>(paarzahl::zahl(m)));
                       const std::string über = std::to_string(paarzahl::zahl(n) + 1);
                       const std::string weitüber = std::to_string(paarzahl::zahl(n) + 3);
                       const Fall fälle[] = {{weitüber, 2},      {über, 2},
                                             {"1.5", 2},         {"0", 12},
                                             {"2.5", 2},         {"abc", 2, false},
                                             {"1e39", 2, false}, {"1e999", 2, false}};
                       const auto seite = projektdateien(projekt);
                       for (const Fall& f : fälle) {
                           SCOPED_TRACE(f.text);
                           p.vergessen();
                           EXPECT_TRUE(personeingeben(p, m, QString::fromStdString(f.text)));
                           EXPECT_TRUE(paarzahl::nur(p.meldungen(), f.meldung)) << "left by Tab";
                           EXPECT_EQ(m->text(), eigen);
                           EXPECT_EQ(paarzahl::mzellen(), zellen);
                           if (!f.amschluss) continue;
                           p.klicken(m);
                           if (QApplication::focusWidget() != m) p.klicken(m);
                           p.allesmarkieren();
                           p.vergessen();
                           p.tippen(QString::fromStdString(f.text));
                           p.klicken(übernahmetaste(haupt));
                           EXPECT_TRUE(paarzahl::nur(p.meldungen(), f.meldung)) << "Accept clicked";
                           EXPECT_EQ(m->text(), eigen);
                           EXPECT_EQ(paarzahl::mzellen(), zellen);
                           EXPECT_TRUE(m->isVisible()) << "the page was left";
                           common::test::dateiengleich(projektdateien(projekt), seite);
                       }
                       return m;
                   });
}

// n lowered below the stored m and left by Tab, without a message: the pair is refused, not a
// box. m is then left by Tab as it stands without a message, and after a refused m above n
// with that one message only, the box showing its own value, and left again without one: no
// message comes twice. Accept clicked: message 2 alone, m with the focus, the files as they
// were. Then n is mended (typed again with the coordinates its lowering cleared): Accept by a
// click and from the keyboard writes byte for byte what an unchanged Accept writes.
template <class Hauptfenster>
void paarmitnmendenprüfen(Hauptfenster& haupt, const std::filesystem::path& projekt,
                          const std::vector<int16_t>& tasten, bool fenstermanager) {
    using common::test::personeingeben;
    paarseitenlauf(
        haupt, projekt, tasten, fenstermanager,
        [&](Person& p, QLineEdit* n, QLineEdit* m) -> QLineEdit* {
            const QString neigen = n->text(), meigen = m->text();
            const std::vector<std::string> nzellen = paarzahl::nzellen();
            const auto seite = projektdateien(projekt);
            const QString tiefer = QString::number(paarzahl::zahl(m) - 1);
            const auto verlassen = [&](QLineEdit* feld, const QString& text) {
                p.vergessen();
                EXPECT_TRUE(personeingeben(p, feld, text));
                EXPECT_NE(QApplication::focusWidget(), feld) << "the focus stays";
            };
            verlassen(n, tiefer);
            EXPECT_EQ(p.meldungen(), std::vector<std::string>{}) << "n lowered";
            EXPECT_EQ(n->text(), tiefer);
            verlassen(m, meigen);
            EXPECT_EQ(p.meldungen(), std::vector<std::string>{}) << "m left as it stands";
            p.vergessen();
            EXPECT_TRUE(personeingeben(p, m, QString::number(paarzahl::zahl(n) + 3)));
            EXPECT_TRUE(paarzahl::nur(p.meldungen(), 2)) << "m above n";
            EXPECT_EQ(p.meldungen().size(), 1u);
            EXPECT_EQ(m->text(), meigen);
            if (QApplication::focusWidget() == m) {
                p.vergessen();
                p.taste("Tab");
                EXPECT_EQ(p.meldungen(), std::vector<std::string>{}) << "m left again";
                EXPECT_NE(QApplication::focusWidget(), m);
            }
            p.klicken(n);
            p.vergessen();
            p.klicken(übernahmetaste(haupt));
            EXPECT_TRUE(paarzahl::nur(p.meldungen(), 2)) << "Accept of the pair";
            EXPECT_EQ(p.meldungen().size(), 1u);
            EXPECT_TRUE(m->isVisible()) << "the page was left";
            EXPECT_EQ(m->text(), meigen);
            EXPECT_EQ(n->text(), tiefer);
            common::test::dateiengleich(projektdateien(projekt), seite);

            verlassen(n, neigen);
            EXPECT_EQ(p.meldungen(), std::vector<std::string>{}) << "n mended";
            const std::vector<std::string> jetzt = paarzahl::nzellen();
            EXPECT_EQ(jetzt.size(), nzellen.size());
            auto* gitter = common::test::gezeigt<platform::Grid>("Flexgrid(6)");
            for (std::size_t c = 0; gitter && c < jetzt.size() && c < nzellen.size(); ++c) {
                if (jetzt[c] == nzellen[c]) continue;
                // A click on the cell just left would be a double click.
                QTest::qWait(QApplication::doubleClickInterval() + 50);
                EXPECT_TRUE(common::test::personzelleeingeben(
                    p, {gitter, 1, static_cast<int>(c) + 1}, QString::fromStdString(nzellen[c])));
            }
            EXPECT_EQ(paarzahl::nzellen(), nzellen);
            return n;
        });
}

// The same pair mended in m instead: m typed as the lowered n, each left without a message;
// Accept writes line 4 of the connection file as n + m / 100 of the pair typed.
template <class Hauptfenster>
void paarmitmmendenprüfen(Hauptfenster& haupt, const std::filesystem::path& projekt,
                          const std::vector<int16_t>& tasten, const std::string& anschlussdatei,
                          const std::string& zeile4) {
    using common::test::personeingeben;
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    haupt.show();
    for (int16_t taste : tasten) p.klicken(haupt.tastenreihe(taste));
    QLineEdit* n = paarzahl::box("Anschlussdaten(0)");
    QLineEdit* m = paarzahl::box("Anschlussdaten(1)");
    if (!n || !m) return;
    const QString tiefer = QString::number(paarzahl::zahl(m) - 1);
    p.vergessen();
    EXPECT_TRUE(personeingeben(p, n, tiefer));
    EXPECT_TRUE(personeingeben(p, m, tiefer));
    EXPECT_EQ(p.meldungen(), std::vector<std::string>{});
    EXPECT_EQ(paarzahl::mzellen().size(), static_cast<std::size_t>(paarzahl::zahl(m)));
    p.klicken(übernahmetaste(haupt));
    EXPECT_EQ(p.meldungen(), std::vector<std::string>{});
    EXPECT_FALSE(m->isVisible()) << "the page stays open";
    std::vector<std::string> z;
    {
        std::ifstream in(projekt / anschlussdatei, std::ios::binary);
        for (std::string l; std::getline(in, l);) z.push_back(l.substr(0, l.find('\r')));
    }
    ASSERT_GT(z.size(), 3u);
    EXPECT_EQ(z[3], zeile4);
}

}  // namespace torvel::project::test
