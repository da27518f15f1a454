#pragma once
// The course of a printed buckling block: headings 58, 271, 272, interaction lines "62" and
// the point pairs of the proof lines ("3-4" for "(Pt3-Pt4):"), in print order.
#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "platform/RecorderOutput.h"

namespace torvel::project::test {

inline std::vector<std::string> beulgang(const platform::RecorderOutput& r) {
    const auto t = [](int n) { return common::drucktext(n); };
    std::vector<std::string> v;
    const std::string zeile = t(59) + "  (Pt";
    for (const std::string& s : r.texts()) {
        for (int n : {58, 271, 272})
            if (s == t(n)) v.push_back(std::to_string(n));
        if (s.rfind(t(62), 0) == 0) v.push_back("62");
        if (s.rfind(zeile, 0) == 0) {
            std::string p = s.substr(zeile.size());
            p = p.substr(0, p.find(')'));  // without "):" and what follows on the label
            p.replace(p.find("-Pt"), 3, "-");
            v.push_back(p);
        }
    }
    return v;
}

}  // namespace torvel::project::test
