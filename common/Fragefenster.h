#pragma once
// The yes/no question box: question and button captions from the calling window,
// the answer (6 yes, 7 no) back into it. It opens centred on the calling window;
// Escape answers no.
#include <string>

#include "platform/Form.h"

class QLabel;
class QPushButton;

namespace torvel::common {

struct Fragefenster;

class Form7 : public platform::Form {
    Q_OBJECT
  public:
    explicit Form7(Fragefenster& rufendeform);

    Fragefenster& rufendeform;
    bool unbeantwortet = true;

    QPushButton* Commandtaste(int k) const { return tasten_[k - 1]; }
    QLabel* Label1(int i) const { return labels_[i - 1]; }

    void Commandtaste_Click(int k);
    // Under scripted dialogs: vbYes presses the yes button, any other answer the no button.
    void answerScripted(int answer) override;

  protected:
    bool queryUnload(int unloadMode) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void laden();

    QPushButton* tasten_[2];
    QLabel* labels_[4];
};

// The question as every asking window puts it: returns the answer, 6 yes or 7 no.
int16_t emsgbox(Fragefenster& fenster, const std::string& text, int16_t taste);
// Whether the edits not yet accepted on the page of the tab captioned tastentext may go:
// messages 10 and 11 around the caption, the focus on no; true on yes.
bool änderungenverwerfen(Fragefenster& fenster, const std::string& tastentext);

}  // namespace torvel::common
