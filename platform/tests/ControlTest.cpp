#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Form.h"

namespace torvel::platform {
namespace {

TEST(ControlTest, LabelHasCaptionButNoText) {
  ensureApplication();
  Form form;
  form.addControls({{ControlKind::Label, "Label1", "", "Ja", 0, 0, 600, 300}});
  std::vector<Control> controls = controlsOf(&form);
  ASSERT_EQ(controls.size(), 1u);
  EXPECT_TRUE(controls[0].hasCaption());
  EXPECT_FALSE(controls[0].hasText());
  EXPECT_EQ(controls[0].caption(), "Ja");
}

}  // namespace
}  // namespace torvel::platform
