#pragma once
// Fixture of the drawing tests: the recorder as the output object, a section's page values and
// the scripted dialogs, with look-ups of the recorded texts, lines and boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/RecorderOutput.h"
#include "sectioncalc/Querschnittszeichnungen.h"

namespace torvel::sectioncalc::probe {

using platform::DrawOp;

class Blatt : public common::Druckfenster {
  public:
    void druckertaste() override {}
};

class Zeichnung : public testing::Test {
  protected:
    void SetUp() override {
        platform::ensureApplication();
        auto recorder = std::make_unique<platform::RecorderOutput>();
        rec = recorder.get();
        common::druckersetzen(std::move(recorder));
        common::ausgabestart(295, false, blatt);
        rec->clear();
        bild.pathtext = std::filesystem::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";
    }

    void felder(std::initializer_list<std::pair<int, const char*>> werte) {
        for (auto [i, text] : werte) bild.felder.abmessung[i] = text;
    }
    void steife(int row, const char* ort) {
        bild.felder.steifen[row] = {ort, "60", "20", "6", true};
    }

    const DrawOp& label(const std::string& text) const {
        const DrawOp* op = rec->findText(text);
        if (!op) throw std::runtime_error("no label " + text);
        return *op;
    }
    bool hat(const std::string& text) const { return rec->findText(text) != nullptr; }
    // The x of a text's middle, measured in its own font.
    double mitte(const DrawOp& op) const {
        rec->setFontName(op.fontName);
        rec->setFontSize(op.fontSize);
        return op.pageX + rec->TextWidth(op.text) / 2;
    }
    // The box of the given page corners, if drawn.
    bool hatBox(double x1, double y1, double x2, double y2, double tol = 0.01) const {
        for (const DrawOp& op : rec->opsOf(DrawOp::Kind::Box)) {
            const double ax = std::min(op.pageX, op.pageX2), bx = std::max(op.pageX, op.pageX2);
            const double ay = std::min(op.pageY, op.pageY2), by = std::max(op.pageY, op.pageY2);
            if (std::abs(ax - std::min(x1, x2)) < tol && std::abs(bx - std::max(x1, x2)) < tol &&
                std::abs(ay - std::min(y1, y2)) < tol && std::abs(by - std::max(y1, y2)) < tol)
                return true;
        }
        return false;
    }
    // A line between the two points, in either direction.
    bool hatLinie(double x1, double y1, double x2, double y2, double tol = 0.01) const {
        auto nah = [&](double a, double b) { return std::abs(a - b) < tol; };
        for (const DrawOp& op : rec->opsOf(DrawOp::Kind::Line)) {
            if ((nah(op.pageX, x1) && nah(op.pageY, y1) && nah(op.pageX2, x2) &&
                 nah(op.pageY2, y2)) ||
                (nah(op.pageX, x2) && nah(op.pageY, y2) && nah(op.pageX2, x1) &&
                 nah(op.pageY2, y1)))
                return true;
        }
        return false;
    }

    // Every text of the given texts whose box meets the box of another text, or of a line too,
    // as "a at x, y meets b at x1, y1 to x2, y2".
    std::vector<std::string> treffen(const std::vector<std::string>& wer, bool linien) const {
        struct Feld {
            std::string text;
            double x1, y1, x2, y2;
        };
        std::vector<Feld> felder;
        for (const DrawOp& op : rec->opsOf(DrawOp::Kind::Text)) {
            if (op.text.find_first_not_of(' ') == std::string::npos) continue;
            rec->setFontName(op.fontName);
            rec->setFontSize(op.fontSize);
            felder.push_back({op.text, op.pageX, op.pageY, op.pageX + rec->TextWidth(op.text),
                              op.pageY + rec->TextHeight(op.text)});
        }
        if (linien)
            for (const DrawOp& op : rec->opsOf(DrawOp::Kind::Line))
                felder.push_back({"line", std::min(op.pageX, op.pageX2),
                                  std::min(op.pageY, op.pageY2), std::max(op.pageX, op.pageX2),
                                  std::max(op.pageY, op.pageY2)});
        std::vector<std::string> v;
        for (const Feld& s : felder) {
            if (std::find(wer.begin(), wer.end(), s.text) == wer.end()) continue;
            for (const Feld& f : felder)
                if (&f != &s && s.x1 < f.x2 && f.x1 < s.x2 && s.y1 < f.y2 && f.y1 < s.y2)
                    v.push_back(s.text + " at " + std::to_string(s.x1) + ", " +
                                std::to_string(s.y1) + " meets " + f.text + " at " +
                                std::to_string(f.x1) + ", " + std::to_string(f.y1) + " to " +
                                std::to_string(f.x2) + ", " + std::to_string(f.y2));
        }
        return v;
    }

    Blatt blatt;
    platform::RecorderOutput* rec = nullptr;
    Querschnittsbild bild;
    platform::ScriptedDialogs dialoge;
};

inline Steifenflags flags(std::initializer_list<int> k) {
    Steifenflags f{};
    for (int i : k) f[i] = true;
    return f;
}

}  // namespace torvel::sectioncalc::probe
