#include <gtest/gtest.h>

#include <memory>

#include "platform/Application.h"
#include "platform/tests/ButtonCheck.h"

namespace torvel::platform {
namespace {

using test::unconnectedAfterEveryPress;

// A main window whose button 1 opens a sub-row (11, 12) that closes with any press of it, as a
// project program's drives row does; each sub-button opens a page window of its own, whose
// button "Los" only the page of 11 connects. Button 9 is the way out.
class Reihenfenster : public Form {
  public:
    Reihenfenster() {
        setObjectName("Haupt");
        for (int i : {0, 1, 9, 11, 12})
            addControl(
                {ControlKind::CommandButton, "reihe", "", std::to_string(i), 0, 0, 900, 375, i});
        for (int i : {11, 12}) reihe(i)->hide();
        for (int i : {0, 1, 11, 12}) connectEvents(reihe(i), {.click = [this, i] { gedrückt(i); }});
        connectEvents(reihe(9), {.click = [this] { beendet = true; }});
    }
    QPushButton* reihe(int i) const { return controlIfAny<QPushButton>("reihe", i); }

    bool beendet = false;
    std::unique_ptr<Form> seite;

  private:
    void gedrückt(int i) {
        for (int k : {11, 12}) reihe(k)->setVisible(i == 1);
        if (i < 10) return;
        seite = std::make_unique<Form>();
        seite->setObjectName(QString("Seite%1").arg(i));
        QWidget* los =
            seite->addControl({ControlKind::CommandButton, "Los", "", "", 0, 0, 900, 375});
        if (i == 11) seite->connectEvents(los, {.click = [] {}});
    }
};

TEST(ButtonCheckTest, EverySiblingOfASubRowThatClosesOnItsPressIsPressed) {
    ensureApplication();
    Reihenfenster fenster;
    EXPECT_EQ(unconnectedAfterEveryPress(&fenster, [&](int i) { return fenster.reihe(i); }),
              std::vector<std::string>{"Seite12/Los"});
    EXPECT_FALSE(fenster.beendet);
}

}  // namespace
}  // namespace torvel::platform
