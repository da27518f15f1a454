#pragma once
// The pages of a report as printed, checked for what the word lists alone miss: a page that
// holds only the end of a block, and a stroke drawn through a word.
#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "platform/RecorderOutput.h"
#include "project/tests/Seitenbild.h"

namespace torvel::project::test {

// The body of a page that opens no chapter of its own must reach further down than this [mm]:
// a quarter of the body's height.
inline constexpr double kurzerkörper = 60;

// The pages between cover and contents (numbered from 1) whose body, from its first line to its
// last, is shorter than kurzerkörper, opens with no chapter's or sheet's heading (20 points) and
// holds at most one load combination's title ("C7 (..."): the end of a block begun on the page
// before, or the last block of a chapter torn from the blocks before it, as "page n: 'first
// line' ... 'last line'".
inline std::vector<std::string> blockresteallein(const std::vector<Pdfwort>& wörter) {
    static const std::regex titel(R"(^[ABC]\d+\s*\()");
    // The lines of each page's body: words by their top, in points, left to right.
    std::map<std::size_t, std::map<long, std::vector<const Pdfwort*>>> seiten;
    std::size_t letzte = 0;
    for (const Pdfwort& w : wörter) {
        letzte = std::max(letzte, w.seite);
        if (w.y1 * mmjepunkt < fußzeileoben) seiten[w.seite][std::lround(w.y0)].push_back(&w);
    }
    std::vector<std::string> v;
    for (auto& [seite, zeilen] : seiten) {
        if (seite == 1 || seite == letzte) continue;
        double oben = 1e9, unten = 0, größte = 0;
        int titelzahl = 0;
        std::vector<std::string> texte;
        for (auto& [y, z] : zeilen) {
            std::sort(z.begin(), z.end(), [](auto* a, auto* b) { return a->x0 < b->x0; });
            std::string text;
            for (const Pdfwort* w : z) {
                text += (text.empty() ? "" : " ") + w->text;
                oben = std::min(oben, w->y0);
                unten = std::max(unten, w->y1);
                größte = std::max(größte, w->y1 - w->y0);
            }
            if (std::regex_search(text, titel)) ++titelzahl;
            texte.push_back(text);
        }
        // 20 points set a word 22 points high, 14 points 15.5.
        if (größte > 19 || titelzahl > 1 || (unten - oben) * mmjepunkt >= kurzerkörper) continue;
        v.push_back("page " + std::to_string(seite) + ": '" + texte.front() + "' ... '" +
                    texte.back() + "'");
    }
    return v;
}

// Every word of a page (a letter or digit in it, a drawing's label as well as the text)
// through whose letters a stroke runs: a line, or a box's edge, crossing the word's box inside
// its ink (the middle of its height, clear of its ends by 0.3 mm), as "page n: stroke through
// 'word' at x, y mm" with the word's top left corner from the paper's edges. A stroke that ends
// at a word's edge, underlines it or stands between two words touches none.
inline std::vector<std::string> strichedurchwörter(const std::vector<platform::DrawOp>& ops,
                                                   const std::vector<Pdfwort>& wörter) {
    struct Strich {
        double x0, y0, x1, y1;
    };
    std::map<int, std::vector<Strich>> striche;
    for (const platform::DrawOp& op : ops) {
        const double x0 = op.pageX + pdfrand, y0 = op.pageY + pdfrand, x1 = op.pageX2 + pdfrand,
                     y1 = op.pageY2 + pdfrand;
        auto& s = striche[op.page];
        if (op.kind == platform::DrawOp::Kind::Line) {
            s.push_back({x0, y0, x1, y1});
        } else if (op.kind == platform::DrawOp::Kind::Box) {
            s.push_back({x0, y0, x1, y0});
            s.push_back({x1, y0, x1, y1});
            s.push_back({x1, y1, x0, y1});
            s.push_back({x0, y1, x0, y0});
        }
    }
    // A segment meets the rectangle when, clipped to its x and y bands, a part of it is left.
    const auto trifft = [](Strich s, double l, double o, double r, double u) {
        double t0 = 0, t1 = 1;
        const double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
        const auto band = [&](double p, double d, double a, double b) {
            if (std::abs(d) < 1e-9) return p >= a && p <= b;
            double ta = (a - p) / d, tb = (b - p) / d;
            if (ta > tb) std::swap(ta, tb);
            t0 = std::max(t0, ta);
            t1 = std::min(t1, tb);
            return t0 <= t1;
        };
        return band(s.x0, dx, l, r) && band(s.y0, dy, o, u) && t0 <= t1;
    };
    static const std::regex zeichen("[[:alnum:]]");
    std::vector<std::string> v;
    for (const Pdfwort& w : wörter) {
        if (!std::regex_search(w.text, zeichen)) continue;
        const auto s = striche.find(static_cast<int>(w.seite));
        if (s == striche.end()) continue;
        const double h = (w.y1 - w.y0) * mmjepunkt;
        const double l = w.x0 * mmjepunkt + 0.3, r = w.x1 * mmjepunkt - 0.3,
                     o = w.y0 * mmjepunkt + 0.3 * h, u = w.y1 * mmjepunkt - 0.3 * h;
        if (l >= r) continue;
        if (std::any_of(s->second.begin(), s->second.end(),
                        [&](const Strich& st) { return trifft(st, l, o, r, u); }))
            v.push_back("page " + std::to_string(w.seite) + ": stroke through '" + w.text +
                        "' at " + mm(w.x0 * mmjepunkt) + ", " + mm(w.y0 * mmjepunkt) + " mm");
    }
    return v;
}

}  // namespace torvel::project::test
