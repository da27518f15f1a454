// A control asked for by a name its window lacks, or as another type, fails the test that
// asks; the look-up of a control the window may lack stays silent.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "platform/Application.h"
#include "platform/Form.h"

namespace torvel::platform {
namespace {

// The failure macros take no local variables.
Form* fenster = nullptr;

TEST(ControlLookup, AMissingNameOrAnotherTypeFailsTheTestWithWhatWasAsked) {
    ensureApplication();
    Form form;
    form.setObjectName("Haupt");
    form.addControl({ControlKind::CommandButton, "Los", "", "Los", 0, 0, 1000, 375});
    form.addControl({ControlKind::Label, "Hinweis", "", "", 0, 400, 1000, 375, 2});
    fenster = &form;
    EXPECT_NONFATAL_FAILURE(fenster->findControl("Lso"), "window Haupt has no control Lso");
    EXPECT_NONFATAL_FAILURE(fenster->control<QLabel>("Hinweis", 3),
                            "window Haupt has no control Hinweis(3)");
    EXPECT_NONFATAL_FAILURE(fenster->control<QLabel>("Los"),
                            "control Los of window Haupt is a QPushButton, not a QLabel");
    fenster = nullptr;

    EXPECT_EQ(form.control<QPushButton>("Los")->text(), "Los");
    EXPECT_NE(form.control<QLabel>("Hinweis", 2), nullptr);
    EXPECT_EQ(form.findControlIfAny("Lso"), nullptr);
    EXPECT_EQ(form.controlIfAny<QLabel>("Hinweis", 3), nullptr);
    EXPECT_EQ(form.controlIfAny<QLabel>("Los"), nullptr);
    EXPECT_EQ(form.controlIfAny<QLabel>("Hinweis", 2), form.control<QLabel>("Hinweis", 2));
}

}  // namespace
}  // namespace torvel::platform
