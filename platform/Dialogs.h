#pragma once
// Every message box, question box, input box and file chooser of the system goes
// through one installed Dialogs: Qt boxes in the programs, scripted answers in tests.
#include <deque>
#include <string>
#include <vector>

namespace torvel::platform {

class Form;

// Answers, as the system's message boxes return them.
enum : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };
// Styles: one button set plus one icon plus one default button.
enum : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// The buttons of a style, in their order on the box.
std::vector<int> buttonsOfStyle(int style);
// The answer of Escape and of the close box: Cancel, else No, else Abort, else OK.
int escapeAnswer(int style);

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // Message box; an empty title shows the program's name. Returns the answer.
    virtual int msgBox(const std::string& text, int style = vbOKOnly,
                       const std::string& title = {}) = 0;
    // Input box; returns the typed text, or empty when cancelled.
    virtual std::string inputBox(const std::string& prompt, const std::string& title = {},
                                 const std::string& defaultText = {}) = 0;
    // Input box whose typing is masked; the text is handed back and kept nowhere else.
    virtual std::string passwordBox(const std::string& prompt, const std::string& title) = 0;
    // File choosers; the filter is Qt's ("Bilder (*.bmp *.jpg)"); empty when cancelled.
    virtual std::string openFileName(const std::string& title, const std::string& folder,
                                     const std::string& filter = {}) = 0;
    virtual std::string saveFileName(const std::string& title, const std::string& path,
                                     const std::string& filter = {}) = 0;
    virtual std::string folderName(const std::string& title, const std::string& folder) = 0;
    // One item of a list (the printers), current preselected; empty when cancelled.
    virtual std::string chooseItem(const std::string& title, const std::string& prompt,
                                   const std::vector<std::string>& items,
                                   const std::string& current) = 0;
    // Shows one of the system's own modal windows (the question box) and returns
    // when it has been answered and hidden.
    virtual void showModal(Form& form) = 0;
};

// The installed Dialogs; QtDialogs until another is installed.
Dialogs& dialogs();
// Installs a Dialogs (null: back to QtDialogs) and returns the one installed before.
Dialogs* installDialogs(Dialogs* dialogs);

class QtDialogs : public Dialogs {
  public:
    int msgBox(const std::string& text, int style, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    std::string passwordBox(const std::string& prompt, const std::string& title) override;
    std::string openFileName(const std::string& title, const std::string& folder,
                             const std::string& filter) override;
    std::string saveFileName(const std::string& title, const std::string& path,
                             const std::string& filter) override;
    std::string folderName(const std::string& title, const std::string& folder) override;
    std::string chooseItem(const std::string& title, const std::string& prompt,
                           const std::vector<std::string>& items,
                           const std::string& current) override;
    void showModal(Form& form) override;
};

// Records every box and answers from a queue; never blocks. Installs itself
// while it lives and puts the previous Dialogs back at its end.
class ScriptedDialogs : public Dialogs {
  public:
    enum class Kind { Message, Input, Password, OpenFile, SaveFile, Folder, Choice, Window };
    struct Shown {
        Kind kind{};
        std::string text{};   // message, prompt, or the texts of a window's visible labels
        std::string title{};  // title, or the window's caption
        int style = 0;
        std::string path{};                // the path or folder a chooser opens with
        std::vector<std::string> items{};  // the list of a choice
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Answers for message boxes and windows, taken in order.
    void queueAnswer(int answer);
    // Texts for input and password boxes, file choosers and choices, taken in order; for a
    // choice the item chosen, empty to cancel (without a text: the current item).
    void queueText(const std::string& text);
    // Answer when the queue is empty; 0 (the default) answers the style's first
    // button (the default button when the style names one).
    void setDefaultAnswer(int answer) { defaultAnswer_ = answer; }
    // A message box shown runs the events that wait, as a modal box's own event loop does.
    void setModalLoop(bool on) { modalLoop_ = on; }

    const std::vector<Shown>& shown() const { return shown_; }
    std::vector<std::string> texts() const;
    bool wasShown(const std::string& textPart) const;
    void clear() { shown_.clear(); }

    int msgBox(const std::string& text, int style, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    // Records the prompt only, never the answer.
    std::string passwordBox(const std::string& prompt, const std::string& title) override;
    std::string openFileName(const std::string& title, const std::string& folder,
                             const std::string& filter) override;
    std::string saveFileName(const std::string& title, const std::string& path,
                             const std::string& filter) override;
    std::string folderName(const std::string& title, const std::string& folder) override;
    std::string chooseItem(const std::string& title, const std::string& prompt,
                           const std::vector<std::string>& items,
                           const std::string& current) override;
    // Records the window and hands it the next answer (Form::answerScripted).
    void showModal(Form& form) override;

  private:
    int nextAnswer(int style);
    std::string nextText(const std::string& fallback);

    std::vector<Shown> shown_;
    std::deque<int> answers_;
    std::deque<std::string> textAnswers_;
    int defaultAnswer_ = 0;
    bool modalLoop_ = false;
    Dialogs* previous_ = nullptr;
};

}  // namespace torvel::platform
