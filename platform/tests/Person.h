#pragma once
// A person at a real X server: the pointer moved and its button pressed, keys pressed and
// released, all through the server's XTest extension, so that the window system orders focus,
// activation and modal boxes as it does for a user. The program's own message boxes are
// answered by their buttons when they come up, by a click or by a key; their texts are kept. So
// are the program's own question windows (a modal window of buttons and labels).
// While a person is there, the program shows its own boxes, never a test's stand-ins.
// Only on the platform xcb; elsewhere verfügbar() is false and a test skips.
#include <QPoint>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QWidget;

namespace torvel::platform::test {

class Person {
  public:
    // How a box is answered: the button's caption (empty: the box's default button, or the
    // button its question gives the focus) and whether by a click (else by Return, which only
    // the default button takes; held down until the box has gone, as a person lets go of a key
    // after the box has closed on it, so that its release comes to the window beneath).
    struct Antwort {
        QString knopf;
        bool maus = true;
    };
    // Given the box's text: a message box's text, a question window's labels one a line.
    using Antworter = std::function<Antwort(const QString& text)>;

    Person();
    ~Person();
    Person(const Person&) = delete;
    Person& operator=(const Person&) = delete;

    static bool verfügbar();

    // A click with the left button at the point of the widget (its middle when none given).
    void klicken(const QWidget* widget);
    void klicken(const QWidget* widget, QPoint punkt);
    // The list opened by a click and the entry clicked in it; false when it is not chosen then.
    bool wählen(QComboBox* liste, int eintrag);
    // The text typed key by key (Shift where the character needs it); a key that brings a
    // message box is the last, as a person stops typing at a message.
    void tippen(const QString& text);
    // One key by its X keysym name ("Tab", "Return", "BackSpace", "End", "Home"), with Shift
    // or Control held.
    void taste(const char* name, bool shift = false, bool strg = false);
    // Everything in the focused box selected: End, then Shift+Home (Ctrl+A is a character a
    // box's key filter may take).
    void allesmarkieren() {
        taste("End");
        taste("Home", true);
    }

    // As a window manager does: once a box has been answered and has gone, the window it
    // belongs to is active again before the person goes on. Off by default (Xvfb has none).
    void fensterzurückgeben(bool an) { zurückgeben_ = an; }
    // How each box is answered from now on; by default its default button by a click.
    void antworten(Antworter antworter) { antworter_ = std::move(antworter); }
    // The texts of the boxes answered so far; cleared by vergessen.
    const std::vector<std::string>& meldungen() const { return meldungen_; }
    void vergessen() { meldungen_.clear(); }

    // Waits until the server has delivered all that was sent, every box that came up has been
    // answered and the program has done what follows from it.
    void abwarten();

  private:
    void senden(const std::function<void()>& ereignisse, int freigaben);
    void boxbeantworten();

    struct X;
    X* x_;
    Antworter antworter_;
    bool zurückgeben_ = false;
    std::vector<std::string> meldungen_;
};

}  // namespace torvel::platform::test
