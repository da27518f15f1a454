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
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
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
// `gehen` (a key or a click where the person goes next). A box the click brought up (a question)
// leaves no window active where no window manager gives it back: the person clicks the box
// again. False when the box does not take the focus.
inline bool personeingeben(Person& p, QLineEdit* feld, const QString& text,
                           const std::function<void()>& gehen) {
    p.klicken(feld);
    if (QApplication::focusWidget() != feld) p.klicken(feld);
    if (QApplication::focusWidget() != feld) return false;
    p.allesmarkieren();
    eintippen(p, text);
    gehen();
    return true;
}

// The same, the focus moved on by Tab, or by a click into `weiter` when given.
inline bool personeingeben(Person& p, QLineEdit* feld, const QString& text,
                           QWidget* weiter = nullptr) {
    return personeingeben(p, feld, text, [&] {
        if (weiter && weiter->isVisible() && weiter->isEnabled())
            p.klicken(weiter);
        else
            p.taste("Tab");
    });
}

// A click on the cell, scrolled into view; false where it is not shown.
inline bool zelleklicken(Person& p, const Zahlzelle& zelle) {
    const QModelIndex index = zelle.gitter->model()->index(zelle.zeile, zelle.spalte);
    zelle.gitter->scrollTo(index);
    const QRect ort = zelle.gitter->visualRect(index);
    if (ort.isEmpty()) return false;
    p.klicken(zelle.gitter->viewport(), ort.center());
    return true;
}

// The same into a grid cell: a click on the cell brings its edit box.
inline bool personzelleeingeben(Person& p, const Zahlzelle& zelle, const QString& text) {
    if (!zelleklicken(p, zelle)) return false;
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!box || box->window() != zelle.gitter->window()) return false;
    p.allesmarkieren();
    eintippen(p, text);
    p.taste("Tab");
    return true;
}

// A closed walk from 0 over every edge of a connected graph whose every node has an even number
// of edges (each edge given at both its ends).
inline std::vector<std::size_t> geschlossenerweg(std::vector<std::multiset<std::size_t>> nachbarn) {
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

// An order of n boxes in which every two of them follow each other at least once: a closed walk
// over the edges of the complete graph. A box comes once for every two of its edges (the first
// box at the start and at the end, which count as one); where each must come `besuche` times, a
// page of few boxes takes as many more edges around the ring of its boxes as that needs. Every
// box has an even number of edges, so that the walk exists: for an even n each box is joined to
// one neighbour once more.
inline std::vector<std::size_t> paarfolge(std::size_t n, std::size_t besuche = 0) {
    if (n < 2) return std::vector<std::size_t>(n == 0 ? 0 : std::max<std::size_t>(besuche, 1), 0);
    std::vector<std::multiset<std::size_t>> nachbarn(n);
    const auto verbinden = [&](std::size_t a, std::size_t b) {
        nachbarn[a].insert(b);
        nachbarn[b].insert(a);
    };
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b) verbinden(a, b);
    // The edges each box has beyond the n - 1 of the complete graph.
    std::size_t mehr = 2 * besuche > n - 1 ? 2 * besuche - (n - 1) : 0;
    if ((n - 1 + mehr) % 2) ++mehr;
    if (mehr % 2)
        for (std::size_t a = 0; a < n; a += 2) verbinden(a, a + 1);
    for (std::size_t ring = 0; ring < mehr / 2; ++ring)
        for (std::size_t a = 0; a < n; ++a) verbinden(a, (a + 1) % n);
    return geschlossenerweg(std::move(nachbarn));
}

// The far side of außerhalb, for a box that takes that.
inline const char* const außerhalbdarüber = "99999";

// The boxes or cells a walk refuses texts in, by their place in it.
struct Kettenglieder {
    // The text typed and the box left, by a click into the box `weiter` when given, else by
    // Tab; false when it takes no focus.
    std::function<bool(std::size_t, const QString&, std::optional<std::size_t> weiter)> eingeben;
    // What it shows, in the form its own value is compared in.
    std::function<std::string(std::size_t)> wert;
    // Whether the person can reach it now.
    std::function<bool(std::size_t)> erreichbar;
    std::function<std::string(std::size_t)> name;
};

// The refused texts typed in the order `folge`, so that each box meets each kind of
// personeingaben in place A of a pair (the next refusal is another box's) and in place B (the
// last one was another box's). The kind beyond the limits only where the box has limits: first
// außerhalb, then its far side; a box that takes both has none. Each visit takes the kind its box
// has met least. A box that takes a text beyond its limits, or keeps it to be mended, gets its
// value typed again and then, in the same visit, the next kind, so that every visit ends in a
// refusal. After each refusal every box tried shows its own value. With `nachholen` what the
// order left unmet follows at its end, each between refusals of other boxes. Returns how many
// boxes were tried. `wer` tells the texts of the messages shown since it forgot them (a Person).
template <class Wer>
std::size_t personartenkette(Wer& p, std::size_t n, const std::vector<std::size_t>& folge,
                             const Kettenglieder& g, bool nachholen = true) {
    constexpr std::size_t arten = std::size(personeingaben);
    constexpr std::size_t grenzart = arten - 1;  // außerhalb
    std::vector<std::string> werte(n);
    for (std::size_t k = 0; k < n; ++k) werte[k] = g.wert(k);
    // Of each box and kind: met in place A, in place B.
    std::vector<std::array<std::array<bool, 2>, arten>> getroffen(n);
    // How many of the texts beyond the limits each box took: at 2 it has no limits.
    std::vector<int> genommen(n, 0);
    std::vector<std::size_t> besuche(n, 0);
    std::vector<bool> versucht(n, false);
    std::optional<std::pair<std::size_t, std::size_t>> vorige;  // box and kind
    const auto offen = [&](std::size_t k, std::size_t art) {
        if (art == grenzart && genommen[k] >= 2) return 0;
        return int(!getroffen[k][art][0]) + int(!getroffen[k][art][1]);
    };
    // The kind least met, in turn from the box's own place; without `mitgrenze` none beyond the
    // limits, which a box might take.
    const auto wählen = [&](std::size_t k, bool mitgrenze) {
        std::size_t beste = (k + besuche[k]) % arten;
        for (std::size_t j = 0; j < arten; ++j) {
            const std::size_t art = (k + besuche[k] + j) % arten;
            if (!mitgrenze && art == grenzart) continue;
            if (!mitgrenze && beste == grenzart) beste = art;
            if (offen(k, art) > offen(k, beste)) beste = art;
        }
        return beste;
    };
    const auto besuchen = [&](std::size_t k, std::size_t art, std::optional<std::size_t> weiter) {
        ++besuche[k];
        for (;;) {
            const char* eingabe =
                art == grenzart && genommen[k] == 1 ? außerhalbdarüber : personeingaben[art];
            SCOPED_TRACE(g.name(k) + " " + eingabe);
            p.vergessen();
            if (!g.eingeben(k, eingabe, weiter)) return;
            versucht[k] = true;
            if (art != grenzart ||
                (!p.meldungen().empty() && g.wert(k) != wertform(QString::fromLatin1(eingabe))))
                break;
            // Taken, or refused with the typed text kept for mending: its value typed again.
            if (p.meldungen().empty())
                ++genommen[k];
            else
                getroffen[k][art] = {true, true};
            g.eingeben(k, QString::fromStdString(werte[k]), std::nullopt);
            art = wählen(k, offen(k, grenzart) > 0);
        }
        EXPECT_FALSE(p.meldungen().empty()) << g.name(k);
        for (std::size_t j = 0; j < n; ++j) {
            if (versucht[j] && g.erreichbar(j)) {
                EXPECT_EQ(g.wert(j), werte[j]) << g.name(j);
            }
        }
        if (vorige && vorige->first != k) {
            getroffen[vorige->first][vorige->second][0] = true;
            getroffen[k][art][1] = true;
        }
        // A box alone has no other to pair with.
        if (n < 2) getroffen[k][art] = {true, true};
        vorige = {k, art};
    };
    // Every second box is left by a click into the next one.
    const auto gehen =
        [&](const std::vector<std::pair<std::size_t, std::optional<std::size_t>>>& schritte) {
            for (std::size_t i = 0; i < schritte.size(); ++i) {
                const auto [k, art] = schritte[i];
                if (!g.erreichbar(k)) continue;
                const bool klick = i % 2 && i + 1 < schritte.size();
                besuchen(k, art ? *art : wählen(k, true),
                         klick ? std::optional(schritte[i + 1].first) : std::nullopt);
            }
        };
    std::vector<std::pair<std::size_t, std::optional<std::size_t>>> schritte;
    for (std::size_t k : folge) schritte.push_back({k, std::nullopt});
    gehen(schritte);
    if (!nachholen) return std::size_t(std::count(versucht.begin(), versucht.end(), true));
    // What is left: each next from the box with most left but the last one's; where only the
    // last one's is left, and after the last, the first other box comes in between.
    std::vector<std::vector<std::size_t>> rest(n);
    for (std::size_t k = 0; k < n; ++k) {
        // Not one that took no focus.
        if (!g.erreichbar(k) || (besuche[k] && !versucht[k])) continue;
        for (std::size_t art = 0; art < arten; ++art)
            if (offen(k, art)) rest[k].push_back(art);
    }
    schritte.clear();
    std::optional<std::size_t> zuletzt;
    if (vorige) zuletzt = vorige->first;
    const auto dazwischen = [&] {
        for (std::size_t j = 0; j < n; ++j)
            if (j != zuletzt && g.erreichbar(j)) {
                schritte.push_back({j, wählen(j, false)});
                zuletzt = j;
                return;
            }
    };
    for (;;) {
        std::optional<std::size_t> k;
        for (std::size_t j = 0; j < n; ++j)
            if (j != zuletzt && !rest[j].empty() && (!k || rest[j].size() > rest[*k].size())) k = j;
        if (!k && zuletzt && !rest[*zuletzt].empty()) {
            k = zuletzt;
            dazwischen();
        }
        if (!k) break;
        schritte.push_back({*k, rest[*k].back()});
        rest[*k].pop_back();
        zuletzt = k;
    }
    if (!schritte.empty()) dazwischen();
    gehen(schritte);
    return std::size_t(std::count(versucht.begin(), versucht.end(), true));
}

// The boxes `felder`, then the cells `zellen`, as the links of a walk. A box is left by a click
// into the next box or cell when one is given, else by Tab; a cell by Tab.
inline Kettenglieder kettenglieder(Person& p, std::vector<QLineEdit*> felder,
                                   std::vector<Zahlzelle> zellen) {
    const std::size_t n = felder.size();
    // The cell last clicked: a click on it again at once would be a double click.
    auto zuletzt = std::make_shared<std::optional<std::size_t>>();
    return {
        .eingeben =
            [&p, felder, zellen, n, zuletzt](std::size_t k, const QString& text,
                                             std::optional<std::size_t> weiter) {
                if (k >= n) {
                    if (*zuletzt == k) QTest::qWait(QApplication::doubleClickInterval() + 50);
                    *zuletzt = k;
                    return personzelleeingeben(p, zellen[k - n], text);
                }
                *zuletzt = std::nullopt;
                const bool genommen = personeingeben(p, felder[k], text, [&] {
                    if (weiter && *weiter >= n) {
                        if (zelleklicken(p, zellen[*weiter - n])) *zuletzt = *weiter;
                        return;
                    }
                    QWidget* nächstes = weiter ? felder[*weiter] : nullptr;
                    if (nächstes && nächstes->isVisible() && nächstes->isEnabled())
                        p.klicken(nächstes);
                    else
                        p.taste("Tab");
                });
                if (!genommen)
                    ADD_FAILURE() << felder[k]->objectName().toStdString() << " takes no focus";
                return genommen;
            },
        .wert =
            [felder, zellen, n](std::size_t k) {
                if (k < n) return wertform(felder[k]->text());
                const Zahlzelle& z = zellen[k - n];
                return z.gitter->TextMatrix(z.zeile, z.spalte);
            },
        .erreichbar =
            [felder, n](std::size_t k) {
                return k >= n || (felder[k]->isVisible() && felder[k]->isEnabled());
            },
        .name =
            [felder, zellen, n](std::size_t k) {
                if (k < n)
                    return felder[k]->window()->objectName().toStdString() + "/" +
                           felder[k]->objectName().toStdString();
                const Zahlzelle& z = zellen[k - n];
                return z.gitter->objectName().toStdString() + " " + std::to_string(z.zeile) + "," +
                       std::to_string(z.spalte);
            },
    };
}

// The boxes of `alle` the person can reach now.
inline std::vector<QLineEdit*> erreichbarefelder(const std::vector<QLineEdit*>& alle) {
    std::vector<QLineEdit*> felder;
    for (QLineEdit* feld : alle)
        if (feld->isVisible() && feld->isEnabled()) felder.push_back(feld);
    return felder;
}

// The refused texts typed into the boxes (personartenkette) in an order where every two boxes
// follow each other (`paarfolge`): every box the person can reach comes after every other box's
// refusal, and every second one is entered while the first's message has only just closed. With
// `allearten` each box meets every kind, first and second in a pair; without, the walk over the
// pairs alone, each visit of the kind its box has met least (a second walk of the same page,
// say). Returns the boxes tried.
inline std::size_t personkette(Person& p, const std::vector<QLineEdit*>& alle,
                               bool allearten = true) {
    const std::vector<QLineEdit*> felder = erreichbarefelder(alle);
    return personartenkette(p, felder.size(),
                            paarfolge(felder.size(), allearten ? std::size(personeingaben) : 0),
                            kettenglieder(p, felder, {}), allearten);
}

// The order the cells are refused in: within each grid every two of its cells follow each other
// (`paarfolge`, each cell `besuche` times); a grid of more than `paarzellen` cells takes that walk
// over as many cells spread over it, then its other cells one after another, all of them
// `besuche` times over (at least once), each between two others. Last, one cell of each grid
// follows one of every other grid. So the run grows with the cells, not with their pairs.
inline std::vector<std::size_t> zellenfolge(const std::vector<Zahlzelle>& zellen,
                                            std::size_t paarzellen = 8, std::size_t besuche = 0) {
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
        // A grid of one cell pairs with the other grids' at the end.
        for (std::size_t k : paarfolge(m, m > 1 ? besuche : 0)) folge.push_back(g[gepaart[k]]);
        std::vector<std::size_t> andere;
        for (std::size_t k = 0; k < n; ++k)
            if (std::find(gepaart.begin(), gepaart.end(), k) == gepaart.end()) andere.push_back(k);
        for (std::size_t runde = 0; runde < std::max<std::size_t>(besuche, 1); ++runde)
            for (std::size_t k : andere) {
                // A single other cell comes after a paired one each time.
                if (folge.back() == g[k]) folge.push_back(g[gepaart[runde % m]]);
                folge.push_back(g[k]);
            }
    }
    if (gitter.size() > 1)
        for (std::size_t k : paarfolge(gitter.size())) folge.push_back(gitter[k].front());
    return folge;
}

// The same over the number cells, in the order of `zellenfolge`. Returns the cells tried.
inline std::size_t personzellenkette(Person& p, bool allearten = true) {
    const std::vector<Zahlzelle> zellen = zahlzellen();
    return personartenkette(p, zellen.size(),
                            zellenfolge(zellen, 8, allearten ? std::size(personeingaben) : 0),
                            kettenglieder(p, {}, zellen), allearten);
}

// An order of `felder` boxes (0 to felder - 1) and the cells (felder on) in which a box and a
// cell follow each other by turns, and every box comes before and after each cell of a grid of
// up to `paarzellen` cells, and of as many cells spread over a larger grid (as zellenfolge
// spreads them): a closed walk from box 0 over the edges between them. Where boxes or cells
// would meet an odd number of the others, two of them follow each other once more. Empty
// without boxes or cells.
inline std::vector<std::size_t> feldzellenfolge(std::size_t felder,
                                                const std::vector<Zahlzelle>& zellen,
                                                std::size_t paarzellen = 8) {
    std::vector<std::size_t> gepaart;
    for (std::size_t i = 0; i < zellen.size();) {
        std::size_t ende = i;
        while (ende < zellen.size() && zellen[ende].gitter == zellen[i].gitter) ++ende;
        const std::size_t n = ende - i, m = std::min(n, paarzellen);
        for (std::size_t k = 0; k < m; ++k)
            gepaart.push_back(i + (m < 2 ? 0 : k * (n - 1) / (m - 1)));
        i = ende;
    }
    if (!felder || gepaart.empty()) return {};
    const std::size_t knoten = felder + gepaart.size();
    std::vector<std::multiset<std::size_t>> nachbarn(knoten);
    const auto verbinden = [&](std::size_t a, std::size_t b) {
        nachbarn[a].insert(b);
        nachbarn[b].insert(a);
    };
    for (std::size_t a = 0; a < felder; ++a)
        for (std::size_t b = felder; b < knoten; ++b) verbinden(a, b);
    std::vector<std::size_t> ungerade;
    for (std::size_t a = 0; a < knoten; ++a)
        if (nachbarn[a].size() % 2) ungerade.push_back(a);
    for (std::size_t i = 0; i + 1 < ungerade.size(); i += 2)
        verbinden(ungerade[i], ungerade[i + 1]);
    std::vector<std::size_t> folge = geschlossenerweg(std::move(nachbarn));
    for (std::size_t& k : folge)
        if (k >= felder) k = felder + gepaart[k - felder];
    return folge;
}

// The refused texts typed into the shown boxes of `alle` and the number cells by turns
// (`feldzellenfolge`): each box comes after and before the refusal of each cell paired with it,
// each visit of the kind its box or cell has met least. Returns the boxes and cells tried.
inline std::size_t personfeldzellenkette(Person& p, const std::vector<QLineEdit*>& alle) {
    const std::vector<QLineEdit*> felder = erreichbarefelder(alle);
    const std::vector<Zahlzelle> zellen = zahlzellen();
    return personartenkette(p, felder.size() + zellen.size(),
                            feldzellenfolge(felder.size(), zellen),
                            kettenglieder(p, felder, zellen), false);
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

// Tab, or Shift+Tab with `zurück`, until the button has the focus (the boxes passed check
// themselves as they are left), then Space. A box that a box passed brings up (a question)
// leaves no window of `fenster`'s active: the person clicks where the focus stands.
inline void persontabbistaste(Person& p, QWidget* fenster, QPushButton* taste, bool zurück) {
    for (int i = 0; i < 80 && QApplication::focusWidget() != taste; ++i) {
        if (QWidget* stehend = fenster->window()->focusWidget();
            !QApplication::focusWidget() && stehend)
            p.klicken(stehend);
        p.taste("Tab", zurück);
    }
    std::string gemeldet;
    for (const std::string& m : p.meldungen()) gemeldet += " | " + m;
    ASSERT_EQ(QApplication::focusWidget(), taste)
        << "Tab never reaches " << taste->objectName().toStdString() << "; shown:" << gemeldet;
    p.taste("space");
}

// Accept from the keyboard: a click into the box `von` (the window is active again after a
// message box, where no window manager gives it back), then Tab to the button and Space.
inline void personannehmentaste(Person& p, QWidget* von, QPushButton* taste) {
    p.klicken(von);
    persontabbistaste(p, von, taste, false);
}

// The same from a number cell: a click on it brings its edit box. Tab there moves on to the
// next cell, so the person goes back to the button by Shift+Tab.
inline void personannehmentaste(Person& p, const Zahlzelle& von, QPushButton* taste) {
    zelleklicken(p, von);
    persontabbistaste(p, von.gitter, taste, true);
}

}  // namespace torvel::common::test
