#pragma once
// A recorder as the output object of a report run, the double-girder print texts loaded
// and a chosen locale; the texts drawn are looked up by value and position.
#include <gtest/gtest.h>

#include <QLocale>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/tests/TempDir.h"
#include "platform/Application.h"
#include "platform/Drawing.h"
#include "platform/RecorderOutput.h"
#include "platform/tests/RecorderQuery.h"

namespace torvel::duo::statik::test {

namespace fs = std::filesystem;
using platform::DrawOp;

// The report window stands in as output and information window.
struct Probefenster : common::Druckfenster, common::Infofenster {
    void druckertaste() override {}
};

class Druckprobe : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ensureApplication();
        common::drucktextelesen(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" /
                                "ZProjektPrinttxt.D");
        auto recorder = std::make_unique<platform::RecorderOutput>();
        r = recorder.get();
        common::druckersetzen(std::move(recorder));
        fenster.TMPPATH = ordner.path();
        common::ausgabestart(297, false, fenster);
        a().setFontName("Times New Roman");
        a().setFontSize(12);
        a().setCurrentY(40);
    }
    void TearDown() override {
        common::ausgabeende(false);
        QLocale::setDefault(QLocale::c());
    }
    static void deutsch() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    static platform::DrawingOutput& a() { return common::ausgabe(); }
    // The print texts of a language on a cleared recorder, the output at y 40.
    void sprache(const char* kürzel) {
        common::drucktextelesen(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" /
                                (std::string("ZProjektPrinttxt.") + kürzel));
        r->clear();
        a().setCurrentY(40);
    }

    // The one text drawn as text; fails the test when there is none or several.
    DrawOp text(const std::string& t) const {
        const std::vector<DrawOp> alle = platform::test::textsOf(*r, t);
        EXPECT_EQ(alle.size(), 1u) << "\"" << t << "\"";
        if (!alle.empty()) return alle.front();
        DrawOp leer;
        leer.kind = DrawOp::Kind::Text;
        return leer;
    }
    // Right end of a drawn text, measured at its own font size.
    double rechtesende(const DrawOp& op) const {
        const double größe = a().FontSize();
        const std::string schrift = a().FontName();
        a().setFontName(op.fontName);
        a().setFontSize(op.fontSize);
        const double ende = op.x + a().TextWidth(op.text);
        a().setFontName(schrift);
        a().setFontSize(größe);
        return ende;
    }

    core::test::TempDir ordner;
    Probefenster fenster;
    platform::RecorderOutput* r = nullptr;
};

}  // namespace torvel::duo::statik::test
