#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/Grid.h"

namespace torvel::platform {
namespace {

class ControlTest : public ::testing::Test {
  protected:
    void SetUp() override { ensureApplication(); }
};

TEST_F(ControlTest, EachKindOffersTheTextPropertiesItHas) {
    struct Case {
        ControlKind kind;
        bool caption;
        bool text;
    };
    const Case cases[] = {
        {ControlKind::Label, true, false},
        {ControlKind::CommandButton, true, false},
        {ControlKind::CheckBox, true, false},
        {ControlKind::OptionButton, true, false},
        {ControlKind::Frame, true, false},
        {ControlKind::TextBox, false, true},
        {ControlKind::MultiLineTextBox, false, true},
        {ControlKind::ComboBox, false, true},
        {ControlKind::ListBox, false, false},
        {ControlKind::PictureBox, false, false},
        {ControlKind::Grid, false, false},
        {ControlKind::ListView, false, false},
    };
    for (const Case& c : cases) {
        Form form;
        Control control(form.addControl({c.kind, "C", "", "alt", 0, 0, 1200, 600}));
        SCOPED_TRACE(int(c.kind));
        EXPECT_EQ(control.hasCaption(), c.caption);
        EXPECT_EQ(control.hasText(), c.text);
        if (c.caption) {
            EXPECT_EQ(control.caption(), "alt");
            control.setCaption("neu, mit Ä");
            EXPECT_EQ(control.caption(), "neu, mit Ä");
        }
        if (c.text) {
            EXPECT_EQ(control.text(), "alt");
            control.setText("Übergabe");
            EXPECT_EQ(control.text(), "Übergabe");
        }
        control.setToolTipText("Hinweis");
        EXPECT_EQ(control.toolTipText(), "Hinweis");
    }
}

TEST_F(ControlTest, ListThatCannotBeTypedIntoShowsOnlyItsEntries) {
    Form form;
    auto* combo = static_cast<QComboBox*>(
        form.addControl({ControlKind::DropDownList, "Sprachcombo", "", "", 0, 0, 900, 300}));
    combo->addItems({"Deutsch", "English"});
    Control control(combo);
    control.setText("English");
    EXPECT_EQ(control.text(), "English");
    control.setText("Français");
    EXPECT_EQ(control.text(), "English");
}

TEST_F(ControlTest, GeometryIsInTwipsOfTheContainer) {
    Form form;
    form.addControls({{ControlKind::Frame, "Frame1", "", "", 300, 600, 3000, 2000},
                      {ControlKind::TextBox, "Text1", "Frame1", "", 150, 450, 1200, 300}});
    Control text(form.findControl("Text1"));
    EXPECT_EQ(text.left(), 150);
    EXPECT_EQ(text.top(), 450);
    EXPECT_EQ(text.width(), 1200);
    EXPECT_EQ(text.height(), 300);
    text.setLeft(text.left() + 1600);
    text.setWidth(text.width() + 1600);
    // Positions snap to whole screen pixels of 15 twips.
    EXPECT_NEAR(text.left(), 1750, 7.5);
    EXPECT_NEAR(text.width(), 2800, 7.5);
    EXPECT_EQ(text.top(), 450);
    EXPECT_EQ(form.findControl("Text1")->parentWidget(), form.findControl("Frame1"));
}

TEST_F(ControlTest, VisibleAndEnabledAreTheControlsOwn) {
    Form form;  // never shown
    form.addControls({{ControlKind::Frame, "Frame1", "", "", 0, 0, 3000, 2000},
                      {ControlKind::Label, "Label1", "Frame1", "x", 0, 0, 600, 300}});
    Control frame(form.findControl("Frame1"));
    Control label(form.findControl("Label1"));
    EXPECT_TRUE(label.visible());
    frame.setVisible(false);
    frame.setEnabled(false);
    EXPECT_TRUE(label.visible());
    EXPECT_TRUE(label.enabled());
    label.setVisible(false);
    EXPECT_FALSE(label.visible());
}

TEST_F(ControlTest, WalksEveryControlInCreationOrderWithoutInnerWidgets) {
    Form form;
    form.addControls({
        {ControlKind::Label, "Titel", "", "Titel", 0, 0, 900, 300},
        {ControlKind::Frame, "Frame1", "", "Rahmen", 0, 400, 4000, 3000},
        {ControlKind::OptionButton, "Option", "Frame1", "eins", 100, 300, 900, 300, 0},
        {ControlKind::OptionButton, "Option", "Frame1", "zwei", 100, 700, 900, 300, 1},
        {ControlKind::ComboBox, "Combo1", "Frame1", "", 100, 1100, 900, 300},
        {ControlKind::Grid, "Flexgrid", "", "", 0, 3500, 4000, 2000},
        {ControlKind::MultiLineTextBox, "Zusatztext", "", "", 0, 5600, 4000, 900},
        {ControlKind::PictureBox, "Picture1", "", "", 0, 6600, 4000, 900},
        {ControlKind::Label, "Im Bild", "Picture1", "", 0, 0, 900, 300},
    });
    std::vector<std::string> names;
    for (const Control& control : controlsOf(&form)) names.push_back(control.name());
    EXPECT_EQ(names,
              (std::vector<std::string>{"Titel", "Frame1", "Option(0)", "Option(1)", "Combo1",
                                        "Flexgrid", "Zusatztext", "Picture1", "Im Bild"}));
    EXPECT_EQ(form.findControl("Option", 1), form.control<QWidget>("Option(1)"));
}

TEST_F(ControlTest, GridOffersItsFormatStringAndHeadings) {
    Form form;
    auto* grid = form.controlIfAny<Grid>("G");
    EXPECT_EQ(grid, nullptr);
    grid = static_cast<Grid*>(form.addControl({ControlKind::Grid, "G", "", "", 0, 0, 4000, 2000}));
    grid->setFormatString("<Nr|^Name|>Wert");
    Control control(grid);
    ASSERT_EQ(control.grid(), grid);
    EXPECT_EQ(control.formatString(), "<Nr|^Name|>Wert");
    control.setTextMatrix(0, 1, "Name E");
    EXPECT_EQ(grid->TextMatrix(0, 1), "Name E");
    EXPECT_EQ(control.formatString(), "<Nr|^Name|>Wert");
    Control label(form.addControl({ControlKind::Label, "L", "", "", 0, 0, 100, 100}));
    EXPECT_EQ(label.grid(), nullptr);
    EXPECT_EQ(label.formatString(), "");
}

}  // namespace
}  // namespace torvel::platform
