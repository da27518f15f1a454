#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <new>
#include <stdexcept>

#include "platform/Application.h"
#include "platform/Dialogs.h"

namespace torvel::platform {
namespace {

// An exception from a handler ends that handler only: the user is told, and the next event
// of the same window is handled as usual.
TEST(ApplicationTest, ExceptionFromAHandlerShowsAMessageAndTheWindowGoesOn) {
    ensureApplication();
    ASSERT_NE(dynamic_cast<Application*>(QCoreApplication::instance()), nullptr);
    ScriptedDialogs scripted;

    QWidget window;
    QPushButton button(&window);
    QLineEdit edit(&window);
    edit.move(0, 40);
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] {
        if (++clicks == 1) throw std::bad_alloc();
    });
    QObject::connect(&edit, &QLineEdit::textChanged, [](const QString& text) {
        if (text == "x") throw std::runtime_error("Tabelle beschädigt");
    });
    window.show();

    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(scripted.shown().size(), 1u);
    EXPECT_EQ(scripted.shown()[0].text, Application::failureMessage(std::bad_alloc()));
    EXPECT_EQ(scripted.shown()[0].style, vbCritical);

    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(scripted.shown().size(), 1u);

    QTest::keyClick(&edit, Qt::Key_X);
    ASSERT_EQ(scripted.shown().size(), 2u);
    EXPECT_TRUE(scripted.wasShown("Tabelle beschädigt"));
    QTest::keyClick(&edit, Qt::Key_Y);
    EXPECT_EQ(edit.text(), "xy");
    EXPECT_EQ(scripted.shown().size(), 2u);
    EXPECT_TRUE(button.isEnabled());
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace torvel::platform
