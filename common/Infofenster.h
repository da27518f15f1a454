#pragma once
// The information box: a longer text of the calling window with an OK button.
#include <cstdint>
#include <string>

#include "platform/Form.h"

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace torvel::common {

struct Infofenster;

class Form2 : public platform::Form {
    Q_OBJECT
  public:
    explicit Form2(Infofenster& rufendeform);

    Infofenster& rufendeform;
    QFrame* Frame1;
    QPlainTextEdit* Text1;
    QPushButton* Command1;
};

// The information as the report windows show it: text and its number of lines.
void msgbx(Infofenster& fenster, const std::string& text, int16_t zeilen);

}  // namespace torvel::common
