#pragma once
// The pages of a report as printed: the words pdftotext -bbox reads back and what the printer
// drew, checked for ink outside the footer frame's width, strokes left of the text margin, a
// footer out of its place, words over labels and headings at a page's foot.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/RecorderOutput.h"
#include "project/tests/Inhaltspruefung.h"

namespace torvel::project::test {

inline constexpr double mmjepunkt = 25.4 / 72;
// Where the PDF printer's page begins on the paper, in mm from its left and top edges.
inline constexpr double pdfrand = 5;
// The top of the footer frame on the paper [mm].
inline constexpr double fußzeileoben = 283;

inline std::string mm(double x) {
    char b[16];
    std::snprintf(b, sizeof b, "%.1f", x);
    return b;
}

// The right end of each page's footer frame: the last box drawn on the page (from 1).
inline std::map<int, double> fußrahmenenden(const std::vector<platform::DrawOp>& ops) {
    std::map<int, double> ende;
    for (const platform::DrawOp& op : ops)
        if (op.kind == platform::DrawOp::Kind::Box)
            ende[op.page] = std::max(op.pageX, op.pageX2);
    return ende;
}

// Every page on which a stroke or a word reaches past the right end of its footer frame (by
// more than a line's width), as "page n: ink to x mm" with the farthest reach from the paper's
// left edge.
inline std::vector<std::string> tintejenseits(const std::vector<platform::DrawOp>& ops,
                                             const std::vector<Pdfwort>& wörter) {
    const std::map<int, double> rahmen = fußrahmenenden(ops);
    std::map<int, double> weiteste;
    const auto reicht = [&](int seite, double x) {
        const auto r = rahmen.find(seite);
        if (r == rahmen.end() || x <= r->second + 0.3) return;
        weiteste[seite] = std::max(weiteste[seite], x + pdfrand);
    };
    for (const platform::DrawOp& op : ops)
        if (op.kind != platform::DrawOp::Kind::Text)
            reicht(op.page, std::max(op.pageX, op.pageX2));
    for (const Pdfwort& w : wörter) reicht(static_cast<int>(w.seite), w.x1 * mmjepunkt - pdfrand);
    std::vector<std::string> v;
    for (const auto& [seite, x] : weiteste)
        v.push_back("page " + std::to_string(seite) + ": ink to " + mm(x) + " mm");
    return v;
}

// Every page on which a drawing's stroke begins left of the page's text margin (by more than a
// line's width), as "page n: stroke from x mm, margin at m mm" in mm from the paper's left
// edge. The margin is where the footer frame or the page's text (14 pt and up, headings
// included; a drawing's labels are smaller) begins, whichever lies further left.
inline std::vector<std::string> strichevordemrand(const std::vector<platform::DrawOp>& ops) {
    using K = platform::DrawOp::Kind;
    std::map<int, double> rand;
    for (const platform::DrawOp& op : ops)
        if (op.kind == K::Box) rand[op.page] = std::min(op.pageX, op.pageX2);
    for (const platform::DrawOp& op : ops)
        if (op.kind == K::Text && op.fontSize >= 14 && rand.count(op.page))
            rand[op.page] = std::min(rand[op.page], op.pageX);
    std::map<int, double> links;
    for (const platform::DrawOp& op : ops) {
        const bool strich = op.kind == K::Line || op.kind == K::Box || op.kind == K::Arc;
        const auto r = rand.find(op.page);
        if (!strich || r == rand.end()) continue;
        const double x = op.kind == K::Arc ? op.pageX - op.rx : std::min(op.pageX, op.pageX2);
        if (x >= r->second - 0.3) continue;
        const auto [l, neu] = links.try_emplace(op.page, x);
        if (!neu) l->second = std::min(l->second, x);
    }
    std::vector<std::string> v;
    for (const auto& [seite, x] : links)
        v.push_back("page " + std::to_string(seite) + ": stroke from " + mm(x + pdfrand) +
                    " mm, margin at " + mm(rand[seite] + pdfrand) + " mm");
    return v;
}

// Every page whose footer line (the words inside the footer frame: project, page number,
// version) begins or ends elsewhere than the first page's, by more than half a millimetre, as
// "page n: footer at a to b mm, page 1 at c to d mm", or that has no footer line.
inline std::vector<std::string> fußzeilensprünge(const std::vector<Pdfwort>& wörter) {
    std::map<std::size_t, std::pair<double, double>> lage;
    std::size_t seiten = 0;
    for (const Pdfwort& w : wörter) {
        seiten = std::max(seiten, w.seite);
        if (w.y0 * mmjepunkt < fußzeileoben || w.y1 * mmjepunkt > fußzeileoben + 8) continue;
        const double x0 = w.x0 * mmjepunkt, x1 = w.x1 * mmjepunkt;
        const auto [it, neu] = lage.try_emplace(w.seite, x0, x1);
        it->second = {std::min(it->second.first, x0), std::max(it->second.second, x1)};
    }
    std::vector<std::string> v;
    const auto erste = lage.find(1);
    if (erste == lage.end()) return {"page 1: no footer"};
    const auto [a, b] = erste->second;
    for (std::size_t s = 2; s <= seiten; ++s) {
        const auto l = lage.find(s);
        if (l == lage.end()) {
            v.push_back("page " + std::to_string(s) + ": no footer");
        } else if (std::abs(l->second.first - a) > 0.5 || std::abs(l->second.second - b) > 0.5) {
            v.push_back("page " + std::to_string(s) + ": footer at " + mm(l->second.first) +
                        " to " + mm(l->second.second) + " mm, page 1 at " + mm(a) + " to " +
                        mm(b) + " mm");
        }
    }
    return v;
}

// Every label of a drawing (a word below 9 pt) printed over a word of the page's text, as
// "page n: 'label' over 'word'".
inline std::vector<std::string> beschriftungenübertext(const std::vector<Pdfwort>& wörter) {
    static const std::regex zeichen("[[:alnum:]]");
    std::vector<const Pdfwort*> klein, groß;
    for (const Pdfwort& p : wörter)
        if (std::regex_search(p.text, zeichen)) (p.y1 - p.y0 < 9 ? klein : groß).push_back(&p);
    std::vector<std::string> v;
    for (const Pdfwort* k : klein)
        for (const Pdfwort* g : groß)
            if (übereinander(*k, *g)) v.push_back(überdeckung(*k, *g));
    return v;
}

// A line that announces what follows it: it ends with a colon and holds no value of its own
// ("Flanschhälfte 1:", "Radorte Rad 1 und Rad 2 [mm]):").
inline bool kopfzeile(const std::string& zeile) {
    static const std::regex kopf(R"(^[^=<>]*:\s*$)");
    return std::regex_search(zeile, kopf);
}

// The pages between cover and contents (numbered from 1) whose last line of text stands at the
// foot (below 245 mm) and holds no number, or announces what follows by its colon: a heading
// whose lines went on to the next page, as "page n: 'heading'". A line inside a table's box or
// right below its last stroke is the table's note.
inline std::vector<std::string> köpfeamfuß(const std::vector<Pdfwort>& wörter,
                                           const std::vector<platform::DrawOp>& ops) {
    static const std::regex ziffer("[0-9]");
    std::map<std::size_t, std::vector<const Pdfwort*>> seiten;
    for (const Pdfwort& w : wörter)
        if (w.y1 * mmjepunkt < fußzeileoben) seiten[w.seite].push_back(&w);
    const std::size_t letzte = seiten.empty() ? 0 : seiten.rbegin()->first;
    std::vector<std::string> v;
    for (auto& [seite, w] : seiten) {
        if (seite == 1 || seite == letzte) continue;
        double unten = 0;
        for (const Pdfwort* p : w) unten = std::max(unten, p->y1);
        double oben = unten * mmjepunkt;
        for (const Pdfwort* p : w)
            if (p->y1 > unten - 1 / mmjepunkt) oben = std::min(oben, p->y0 * mmjepunkt);
        const bool vermerk = std::any_of(ops.begin(), ops.end(), [&](const platform::DrawOp& op) {
            if (op.page != static_cast<int>(seite) || op.kind == platform::DrawOp::Kind::Text)
                return false;
            const double y0 = std::min(op.pageY, op.pageY2) + pdfrand,
                         y1 = std::max(op.pageY, op.pageY2) + pdfrand;
            const bool darunter = y1 > oben - 2.5 && y1 < oben + 0.5;
            const bool darin = op.kind == platform::DrawOp::Kind::Box && y0 < oben && y1 > oben;
            return darunter || darin;
        });
        if (vermerk) continue;
        std::sort(w.begin(), w.end(), [](auto* a, auto* b) { return a->x0 < b->x0; });
        std::string zeile;
        for (const Pdfwort* p : w)
            if (p->y1 > unten - 1 / mmjepunkt) zeile += (zeile.empty() ? "" : " ") + p->text;
        std::string ohneeinheit = std::regex_replace(zeile, std::regex("\\*\\*2"), "");
        if (unten * mmjepunkt > 245 &&
            (!std::regex_search(ohneeinheit, ziffer) || kopfzeile(zeile)))
            v.push_back("page " + std::to_string(seite) + ": '" + zeile + "'");
    }
    return v;
}

// The pages between cover and contents (numbered from 1) that hold three lines or fewer above
// their footer line: the tail of a block torn from it, or a heading with one sentence. A chapter
// of the contents (an entry not indented) that is one sentence keeps its own page.
inline std::vector<std::size_t> kurzseiten(const std::vector<std::string>& seiten) {
    std::vector<std::size_t> v;
    if (seiten.empty()) return v;
    std::vector<std::string> kapitel;
    for (const Inhaltszeile& e : inhaltszeilen(seiten.back()))
        if (seiten.back().find("\n" + e.titel) != std::string::npos) kapitel.push_back(e.titel);
    for (std::size_t p = 1; p + 1 < seiten.size(); ++p) {
        const std::vector<std::string> z = textzeilen(seiten[p]);
        if (z.size() > 3) continue;
        const bool eigenes = !z.empty() && std::any_of(kapitel.begin(), kapitel.end(), [&](auto& t) {
            return z.front().compare(z.front().find_first_not_of(' '), t.size(), t) == 0;
        });
        if (!eigenes) v.push_back(p + 1);
    }
    return v;
}

}  // namespace torvel::project::test
