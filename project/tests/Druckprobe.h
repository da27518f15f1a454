#pragma once
// Fixture of report print tests: a recorder as the output object at y 20, German number
// format, the shipped print texts and messages of ZProjekt and scripted boxes.
#include <gtest/gtest.h>

#include <QLocale>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/Fenster.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/RecorderOutput.h"

namespace torvel::project::test {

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
