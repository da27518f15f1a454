#pragma once
// Report print tests of the single-girder program: the shared recorder fixture with the print
// texts of the single-girder main window.
#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "common/Module2.h"
#include "project/Berichtslauf.h"
#include "platform/Drawing.h"
#include "project/tests/Druckprobe.h"

namespace torvel::solo::test {

class Solodruckprobe : public project::test::Druckprobe {
  protected:
    void SetUp() override {
        Druckprobe::SetUp();
        const auto texte = std::filesystem::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";
        common::drucktextelesen(texte / "EProjektPrinttxt.D");
        common::messagedateisetzen(texte / "EProjektMessages.D");
    }
    // Texts that run into the next one on their line, or past the page's printable width
    // (195 mm), as "text | next" or "text | page"; empty when every text fits. A line holds
    // the texts within 0.35 mm of its first (Symbol letters stand 0.3 mm above).
    std::vector<std::string> überdeckungen() const {
        std::vector<platform::DrawOp> ops = r->opsOf(platform::DrawOp::Kind::Text);
        std::erase_if(ops, [](const platform::DrawOp& op) {
            return op.text.find_first_not_of(' ') == std::string::npos;
        });
        std::sort(ops.begin(), ops.end(), [](const auto& p, const auto& q) {
            return std::tie(p.page, p.pageY, p.pageX) < std::tie(q.page, q.pageY, q.pageX);
        });
        platform::DrawingOutput& a = common::ausgabe();
        const std::string schrift = a.FontName();
        const double größe = a.FontSize();
        const auto ende = [&](const platform::DrawOp& op) {
            a.setFontName(op.fontName);
            a.setFontSize(op.fontSize);
            return op.pageX + a.TextWidth(op.text);
        };
        std::vector<std::string> v;
        for (std::size_t i = 0; i < ops.size();) {
            std::size_t j = i;
            while (j < ops.size() && ops[j].page == ops[i].page &&
                   ops[j].pageY - ops[i].pageY < 0.35)
                ++j;
            std::vector<platform::DrawOp> zeile(ops.begin() + static_cast<std::ptrdiff_t>(i),
                                                ops.begin() + static_cast<std::ptrdiff_t>(j));
            std::sort(zeile.begin(), zeile.end(),
                      [](const auto& p, const auto& q) { return p.pageX < q.pageX; });
            for (std::size_t n = 0; n < zeile.size(); ++n) {
                const double e = ende(zeile[n]);
                if (e > 195.5) v.push_back(zeile[n].text + " | page");
                if (n + 1 < zeile.size() && e > zeile[n + 1].pageX + 0.2)
                    v.push_back(zeile[n].text + " | " + zeile[n + 1].text);
            }
            i = j;
        }
        a.setFontName(schrift);
        a.setFontSize(größe);
        return v;
    }
    project::Berichtslauf lauf;
    std::string fehlertext0 = "A1 Träger";
};

}  // namespace torvel::solo::test
