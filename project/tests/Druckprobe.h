#pragma once
// Fixture of report print tests: a recorder as the output object at y 20, the German
// desktop, the shipped print texts and messages of ZProjekt and scripted boxes.
#include <gtest/gtest.h>

#include <QLocale>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/RecorderOutput.h"

namespace torvel::project::test {

// Texts that run into the next one on their line, or past the page's printable width
// (195 mm), as "text | next" or "text | page"; empty when every text fits. A line holds
// the texts within 0.35 mm of its first (Symbol letters stand 0.3 mm above). Each text is
// measured in its own font on r; texts smaller than kleinste (pt) are left out, and so are
// the "_" marks drawn under a label's " |" (the perpendicular sign), which lie within it.
inline std::vector<std::string> überdeckungen(platform::RecorderOutput& r, double kleinste = 0) {
    std::vector<platform::DrawOp> ops = r.opsOf(platform::DrawOp::Kind::Text);
    std::erase_if(ops, [&](const platform::DrawOp& op) {
        return op.text.find_first_not_of(' ') == std::string::npos || op.text == "_" ||
               op.fontSize < kleinste;
    });
    std::sort(ops.begin(), ops.end(), [](const auto& p, const auto& q) {
        return std::tie(p.page, p.pageY, p.pageX) < std::tie(q.page, q.pageY, q.pageX);
    });
    const std::string schrift = r.FontName();
    const double größe = r.FontSize();
    const auto ende = [&](const platform::DrawOp& op) {
        r.setFontName(op.fontName);
        r.setFontSize(op.fontSize);
        return op.pageX + r.TextWidth(op.text);
    };
    std::vector<std::string> v;
    for (std::size_t i = 0; i < ops.size();) {
        std::size_t j = i;
        while (j < ops.size() && ops[j].page == ops[i].page && ops[j].pageY - ops[i].pageY < 0.35)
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
    r.setFontName(schrift);
    r.setFontSize(größe);
    return v;
}

class Druckprobe : public ::testing::Test {
  protected:
    struct Druckziel : common::Druckfenster {
        void druckertaste() override {}
    };

    void SetUp() override {
        platform::ensureApplication();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto texte = std::filesystem::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";
        common::drucktextelesen(texte / "ZProjektPrinttxt.D");
        common::messagedateisetzen(texte / "ZProjektMessages.D");
        auto recorder = std::make_unique<platform::RecorderOutput>(2.4);
        r = recorder.get();
        common::druckersetzen(std::move(recorder));
        common::ausgabestart(297, false, fenster);
        r->clear();
        r->setCurrentY(20);
    }
    void TearDown() override {
        common::druckersetzen(nullptr);
        QLocale::setDefault(QLocale::c());
    }
    const std::string& t(int n) const { return common::drucktext(n); }
    bool gedruckt(const std::string& s) const { return r->findText(s) != nullptr; }
    // The texts printed in red, in order.
    std::vector<std::string> rot() const {
        std::vector<std::string> v;
        for (const platform::DrawOp& op : r->opsOf(platform::DrawOp::Kind::Text))
            if (op.color == platform::vbRed) v.push_back(op.text);
        return v;
    }

    // Nothing printed shows an infinite or undefined number or a mask overflow.
    // The point numbers of the "Pt n" labels, in print order.
    std::vector<int> punktlabels() const {
        std::vector<int> v;
        for (const std::string& s : r->texts())
            if (s.rfind("Pt ", 0) == 0) v.push_back(std::stoi(s.substr(3)));
        return v;
    }
    void keinunendlich() const {
        for (const std::string& s : r->texts()) {
            EXPECT_EQ(s.find("inf"), std::string::npos) << s;
            EXPECT_EQ(s.find("nan"), std::string::npos) << s;
            EXPECT_EQ(s.find('#'), std::string::npos) << s;
        }
    }

    Druckziel fenster;
    platform::RecorderOutput* r = nullptr;
    platform::ScriptedDialogs dialoge;
};

}  // namespace torvel::project::test
