#pragma once
// Base of the system's windows: a fixed size in twips, controls declared in one
// table at absolute twip positions, and the event order the windows rely on.
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

namespace torvel::platform {

enum class ControlKind {
    TextBox,           // QLineEdit
    MultiLineTextBox,  // QPlainTextEdit
    ComboBox,          // QComboBox, editable
    DropDownList,      // QComboBox that cannot be typed into
    ListBox,           // QListWidget
    CheckBox,          // QCheckBox
    OptionButton,      // QRadioButton, grouped by its container
    CommandButton,     // QPushButton
    Label,             // QLabel
    Frame,             // QGroupBox with its caption as title
    BorderlessFrame,   // QFrame
    PictureBox,        // platform PictureBox
    Grid,              // platform Grid
    ListView,          // QTreeWidget
    VScrollBar,        // QScrollBar, vertical
    HScrollBar,        // QScrollBar, horizontal
};

// One row of a window's control table. An index >= 0 makes the control a
// member of the control array `name`, named "name(index)".
struct ControlSpec {
    ControlKind kind;
    std::string name;
    std::string container;  // empty: the window itself
    std::string caption;    // caption, or text of text and combo boxes
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int index = -1;
};

// Handlers of one control; each is optional. Key codes are the system's
// (13 Enter, 37-40 arrows, 65-90 letters), shift is 1 Shift, 2 Ctrl, 4 Alt.
// Setting keyAscii to 0 in keyPress swallows the key; another value replaces it.
// Setting cancel in validate keeps the focus in the control, and no lostFocus follows.
struct ControlEvents {
    std::function<void()> click{};
    std::function<void()> dblClick{};
    std::function<void()> change{};
    std::function<void()> gotFocus{};
    std::function<void()> lostFocus{};
    std::function<void()> scroll{};  // grids
    std::function<void(bool& cancel)> validate{};
    std::function<void(int& keyCode, int shift)> keyDown{};
    std::function<void(int& keyAscii)> keyPress{};
    std::function<void(int& keyCode, int shift)> keyUp{};
    // Mouse position in twips relative to the control.
    std::function<void(int button, int shift, double x, double y)> mouseDown{};
    std::function<void(int button, int shift, double x, double y)> mouseUp{};
};

// Unload modes as the system passes them to QueryUnload.
enum UnloadMode : int {
    vbFormControlMenu = 0,
    vbFormCode = 1,
    vbAppWindows = 2,
    vbAppTaskManager = 3
};

// The window boxes belong to: the active window, else the window last active
// while still shown; null when there is none. `except` is never returned.
QWidget* ownerWindow(const QWidget* except = nullptr);
// Moves a window so that it stands centred on its owner (without one: on the
// screen), kept inside the owner's screen.
void centreOn(QWidget* window, const QWidget* owner);
// Grows every control of the window that is too narrow for its caption or its widest entry,
// where the room beside it is free. A window does this each time it is shown.
void fitTexts(QWidget* window);

// Called with a description when a window is asked for a control it does not have, or for one
// of another type. Programs install none; the tests install one that fails the test.
void setControlLookupReporter(std::function<void(const std::string& fault)> reporter);
void reportControlLookup(const std::string& fault);

class Form : public QWidget {
    Q_OBJECT
  public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    std::string caption() const;
    void setCaption(const std::string& caption);
    // Fixed outer size of the window in twips.
    void setFormSize(int widthTwips, int heightTwips);
    int formWidth() const;
    int formHeight() const;

    // Creates the controls of the table in its order; a container must come before
    // what it holds.
    void addControls(std::initializer_list<ControlSpec> table);
    QWidget* addControl(const ControlSpec& spec);

    // A control by name, or by array name and index; null when absent or of another type, which
    // goes to the control lookup reporter.
    template <class T = QWidget>
    T* control(const std::string& name, int index = -1) const {
        QWidget* found = findControl(name, index);
        T* typed = qobject_cast<T*>(found);
        if (found && !typed) reportWrongType(found, T::staticMetaObject.className());
        return typed;
    }
    QWidget* findControl(const std::string& name, int index = -1) const;
    // The same for a control the window may lack: null without a report.
    template <class T = QWidget>
    T* controlIfAny(const std::string& name, int index = -1) const {
        return qobject_cast<T*>(findControlIfAny(name, index));
    }
    QWidget* findControlIfAny(const std::string& name, int index = -1) const;

    // Connects the handlers of one control; a second call replaces them.
    void connectEvents(QWidget* control, ControlEvents events);

    // Unload from code; false when QueryUnload or Unload cancelled it.
    bool unload();
    // Shows the window modally, centred on its owner, and returns when it is
    // hidden or unloaded.
    void showModal();
    // The window a modal showing centres on; without one, ownerWindow().
    void setOwner(QWidget* owner) { owner_ = owner; }
    // Under ScriptedDialogs: act as if the user had given this answer (vbYes,
    // vbNo, vbOK, ...). The default unloads the window.
    virtual void answerScripted(int answer);

  private:
    void reportWrongType(const QWidget* found, const char* wanted) const;

  protected:
    // Return true to keep the window open.
    virtual bool queryUnload(int unloadMode);
    // Last call before the window goes; set cancel to keep it.
    virtual void formUnload(bool& cancel);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  signals:
    void hidden();
    // The window has gone: by unload() or by its close box.
    void unloaded();

  private:
    bool tryUnload(int unloadMode);
    void connectSignals(QWidget* control);
    ControlEvents* eventsOf(QObject* control);
    bool keyPressed(QWidget* control, ControlEvents& events, QKeyEvent* key);
    bool focusLost(QWidget* control, ControlEvents& events, QWidget* next, bool byMouse);
    void focusMovedUnseen(QObject* next);
    void growToContent();

    std::map<QObject*, ControlEvents> events_;
    QObject* replayingKeyOf_ = nullptr;
    // The control that received the press of each key held down, so that its KeyUp goes to it
    // alone: a release without its press (a message box closed by Enter) is no key of a box.
    std::map<int, QPointer<QWidget>> pressedIn_;
    // The control that has the focus as its events tell it, until it is left; the one whose
    // Validate runs now; and the one whose refusal is taking the focus back.
    QPointer<QWidget> entered_;
    QPointer<QWidget> leaving_;
    QPointer<QWidget> holding_;
    QPointer<QWindow> watchedWindow_;
    QPointer<QWidget> owner_;
    // Where the last showing centred the window; a window moved since keeps its place.
    std::optional<QPoint> centredAt_;
};

}  // namespace torvel::platform
