#pragma once
// The number boxes and cells of the shown windows met by a person at a real X server: refused
// texts typed into one box after another, the focus moved on by Tab or by a click into the
// next, the program's own message boxes answered by their buttons; each box must show its own
// value again after its message, and an Accept afterwards must write what an Accept of the
// unchanged page writes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/tests/Zahlfeldprobe.h"
#include "platform/tests/Person.h"

namespace torvel::common::test {

using platform::test::Person;

// Refused texts of each kind: no number, not finite, finite only beyond a single real's range,
// and far beyond what most boxes take (a box that takes it gets its value typed again).
inline const char* const personeingaben[] = {"abc", "1e999", "nan", "1e39", außerhalb};

// The text typed over what is selected; an empty text deletes it, as a person empties a box.
inline void eintippen(Person& p, const QString& text) {
    if (text.isEmpty())
        p.taste("Delete");
    else
        p.tippen(text);
}

// A click into the box, everything in it selected and the text typed; then the focus moves on by
// Tab, or by a click into `weiter` when given. A box the click brought up (a question) leaves no
// window active where no window manager gives it back: the person clicks the box again. False
// when the box does not take the focus.
inline bool personeingeben(Person& p, QLineEdit* feld, const QString& text,
                           QWidget* weiter = nullptr) {
    p.klicken(feld);
    if (QApplication::focusWidget() != feld) p.klicken(feld);
    if (QApplication::focusWidget() != feld) return false;
    p.allesmarkieren();
    eintippen(p, text);
    if (weiter && weiter->isVisible() && weiter->isEnabled())
        p.klicken(weiter);
    else
        p.taste("Tab");
    return true;
}

// The same into a grid cell: a click on the cell brings its edit box.
inline bool personzelleeingeben(Person& p, const Zahlzelle& zelle, const QString& text) {
    const QModelIndex index = zelle.gitter->model()->index(zelle.zeile, zelle.spalte);
    zelle.gitter->scrollTo(index);
    const QRect ort = zelle.gitter->visualRect(index);
    if (ort.isEmpty()) return false;
    p.klicken(zelle.gitter->viewport(), ort.center());
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!box || box->window() != zelle.gitter->window()) return false;
    p.allesmarkieren();
    eintippen(p, text);
    p.taste("Tab");
    return true;
}

// An order of n boxes in which every two of them follow each other at least once: a closed walk
// over the edges of the complete graph (for an even n, each box is joined to one neighbour twice,
// so that every box has an even number of edges and the walk exists).
inline std::vector<std::size_t> paarfolge(std::size_t n) {
    if (n < 2) return std::vector<std::size_t>(n, 0);
    std::vector<std::multiset<std::size_t>> nachbarn(n);
    const auto verbinden = [&](std::size_t a, std::size_t b) {
        nachbarn[a].insert(b);
        nachbarn[b].insert(a);
    };
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b) verbinden(a, b);
    if (n % 2 == 0)
        for (std::size_t a = 0; a < n; a += 2) verbinden(a, a + 1);
    std::vector<std::size_t> weg, stapel{0};
    while (!stapel.empty()) {
        const std::size_t a = stapel.back();
        if (nachbarn[a].empty()) {
            weg.push_back(a);
            stapel.pop_back();
            continue;
        }
        const std::size_t b = *nachbarn[a].begin();
        nachbarn[a].erase(nachbarn[a].begin());
        nachbarn[b].erase(nachbarn[b].find(a));
        stapel.push_back(b);
    }
    return weg;
}

// The refused texts typed into the boxes in an order where every two boxes follow each other
// (`paarfolge`), each kind in turn, the focus moved on alternately by Tab and by a click into the
// next box: after each, every box tried so far shows its own value. A box that takes the text far
// beyond its range gets its value typed again. Every box the person can reach comes after every
// other box's refusal, and every second one is entered while the first's message has only just
// closed. Returns the boxes tried.
inline std::size_t personkette(Person& p, const std::vector<QLineEdit*>& alle) {
    std::vector<QLineEdit*> felder;
    for (QLineEdit* feld : alle)
        if (feld->isVisible() && feld->isEnabled()) felder.push_back(feld);
    std::map<const QLineEdit*, std::string> werte;
    for (QLineEdit* feld : felder) werte[feld] = wertform(feld->text());
    const std::vector<std::size_t> folge = paarfolge(felder.size());
    std::vector<QLineEdit*> versuchte;
    for (std::size_t i = 0; i < folge.size(); ++i) {
        QLineEdit* feld = felder[folge[i]];
        if (!feld->isVisible() || !feld->isEnabled()) continue;
        const char* eingabe = personeingaben[i % std::size(personeingaben)];
        QWidget* weiter = i % 2 && i + 1 < folge.size() ? felder[folge[i + 1]] : nullptr;
        SCOPED_TRACE(feld->window()->objectName().toStdString() + "/" +
                     feld->objectName().toStdString() + " " + eingabe);
        p.vergessen();
        if (!personeingeben(p, feld, eingabe, weiter)) {
            ADD_FAILURE() << feld->objectName().toStdString() << " takes no focus";
            continue;
        }
        if (std::find(versuchte.begin(), versuchte.end(), feld) == versuchte.end())
            versuchte.push_back(feld);
        // Taken, or refused with the typed text kept for correcting: its value typed again.
        if (eingabe == außerhalb &&
            (p.meldungen().empty() || feld->text() == QLatin1String(außerhalb))) {
            personeingeben(p, feld, QString::fromStdString(werte[feld]));
            continue;
        }
        EXPECT_FALSE(p.meldungen().empty()) << feld->objectName().toStdString();
        for (QLineEdit* f : versuchte) {
            if (!f->isVisible()) continue;
            EXPECT_EQ(wertform(f->text()), werte[f]) << f->objectName().toStdString();
        }
    }
    return versuchte.size();
}

// The order the cells are refused in: within each grid every two of its cells follow each other
// (`paarfolge`); a grid of more than `paarzellen` cells takes that walk over as many cells spread
// over it, then each of its other cells once. Last, one cell of each grid follows one of every
// other grid. So the run grows with the cells, not with their pairs.
inline std::vector<std::size_t> zellenfolge(const std::vector<Zahlzelle>& zellen,
                                            std::size_t paarzellen = 8) {
    std::vector<std::vector<std::size_t>> gitter;
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        if (i == 0 || zellen[i].gitter != zellen[i - 1].gitter) gitter.emplace_back();
        gitter.back().push_back(i);
    }
    std::vector<std::size_t> folge;
    for (const std::vector<std::size_t>& g : gitter) {
        const std::size_t n = g.size();
        const std::size_t m = std::min(n, paarzellen);
        // m cells spread from the first to the last; the others follow one by one.
        std::vector<std::size_t> gepaart;
        for (std::size_t k = 0; k < m; ++k) gepaart.push_back(m < 2 ? 0 : k * (n - 1) / (m - 1));
        for (std::size_t k : paarfolge(m)) folge.push_back(g[gepaart[k]]);
        for (std::size_t k = 0; k < n; ++k)
            if (std::find(gepaart.begin(), gepaart.end(), k) == gepaart.end())
                folge.push_back(g[k]);
    }
    if (gitter.size() > 1)
        for (std::size_t k : paarfolge(gitter.size())) folge.push_back(gitter[k].front());
    return folge;
}

// The same over the number cells, in the order of `zellenfolge`, each kind in turn: after each,
// every cell tried so far shows its own value. A cell that takes the text far beyond its range
// gets its value typed again. Returns the cells tried.
inline std::size_t personzellenkette(Person& p) {
    const std::vector<Zahlzelle> zellen = zahlzellen();
    const auto text = [](const Zahlzelle& z) { return z.gitter->TextMatrix(z.zeile, z.spalte); };
    std::vector<std::string> werte;
    for (const Zahlzelle& z : zellen) werte.push_back(text(z));
    const std::vector<std::size_t> folge = zellenfolge(zellen);
    std::set<std::size_t> versuchte;
    for (std::size_t i = 0; i < folge.size(); ++i) {
        const std::size_t c = folge[i];
        const Zahlzelle& zelle = zellen[c];
        const char* eingabe = personeingaben[i % std::size(personeingaben)];
        SCOPED_TRACE(zelle.gitter->objectName().toStdString() + " " + std::to_string(zelle.zeile) +
                     "," + std::to_string(zelle.spalte) + " " + eingabe);
        p.vergessen();
        if (!personzelleeingeben(p, zelle, eingabe)) continue;
        versuchte.insert(c);
        if (eingabe == außerhalb &&
            (p.meldungen().empty() || text(zelle) == std::string(außerhalb))) {
            // A click on the same cell at once would be a double click.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            personzelleeingeben(p, zelle, QString::fromStdString(werte[c]));
            continue;
        }
        EXPECT_FALSE(p.meldungen().empty());
        for (std::size_t j : versuchte)
            EXPECT_EQ(text(zellen[j]), werte[j]) << zellen[j].zeile << "," << zellen[j].spalte;
    }
    return versuchte.size();
}

// Two states of a folder compared file by file; a file that differs is named with its first
// line that differs.
inline void dateiengleich(const std::map<std::string, std::string>& ist,
                          const std::map<std::string, std::string>& soll) {
    const auto zeilen = [](const std::string& text) {
        std::vector<std::string> z;
        std::size_t a = 0;
        for (std::size_t e; (e = text.find('\n', a)) != std::string::npos; a = e + 1)
            z.push_back(text.substr(a, e - a));
        z.push_back(text.substr(a));
        return z;
    };
    for (const auto& [name, text] : soll) {
        const auto es = ist.find(name);
        if (es == ist.end()) {
            ADD_FAILURE() << name << " is gone";
            continue;
        }
        if (es->second == text) continue;
        const std::vector<std::string> a = zeilen(es->second), b = zeilen(text);
        std::size_t i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
        ADD_FAILURE() << name << " line " << i + 1 << ": \"" << (i < a.size() ? a[i] : "")
                      << "\", was \"" << (i < b.size() ? b[i] : "") << "\"";
    }
    for (const auto& [name, text] : ist)
        if (!soll.count(name)) ADD_FAILURE() << name << " is new";
}

// Accept from the keyboard: a click into the box `von` (the window is active again after a
// message box, where no window manager gives it back), then Tab until the button has the focus
// (the boxes passed check themselves as they are left), then Space. A box that a box passed
// brings up (a question) leaves no window active: the person clicks where the focus stands.
inline void personannehmentaste(Person& p, QWidget* von, QPushButton* taste) {
    p.klicken(von);
    for (int i = 0; i < 80 && QApplication::focusWidget() != taste; ++i) {
        if (QWidget* stehend = von->window()->focusWidget();
            !QApplication::focusWidget() && stehend)
            p.klicken(stehend);
        p.taste("Tab");
    }
    std::string gemeldet;
    for (const std::string& m : p.meldungen()) gemeldet += " | " + m;
    ASSERT_EQ(QApplication::focusWidget(), taste)
        << "Tab never reaches " << taste->objectName().toStdString() << "; shown:" << gemeldet;
    p.taste("space");
}

}  // namespace torvel::common::test
