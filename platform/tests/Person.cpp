#include "platform/tests/Person.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <iostream>

#include "platform/Dialogs.h"

// Xlib's macros (Bool, Status, None) clash with Qt's headers: it comes after them.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XI2.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace torvel::platform::test {

namespace {

// Counts the releases of keys and buttons the server delivers to the program's windows: each
// press the person makes ends with one, so a count that has caught up means all was delivered.
class Freigabezähler : public QAbstractNativeEventFilter {
  public:
    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override {
        if (art != "xcb_generic_event_t") return false;
        // An xcb event begins with its protocol code, the high bit marking a sent one; an
        // extension's event (XInput 2, which Qt reads the pointer by) names its extension in
        // the next byte and its own type at byte 8.
        const auto* bytes = static_cast<const unsigned char*>(nachricht);
        const int typ = bytes[0] & 0x7f;
        if (typ == KeyRelease || typ == ButtonRelease) ++gesehen;
        if (typ == GenericEvent && bytes[1] == xinput) {
            const int art = bytes[8] | bytes[9] << 8;
            if (art == XI_KeyRelease || art == XI_ButtonRelease) ++gesehen;
        }
        return false;
    }
    long gesehen = 0;
    int xinput = -1;  // the major opcode of XInput
};

QString ohnekürzel(QString text) { return text.remove(u'&'); }

// Whether a key held down repeats.
void wiederholen(Display* anzeige, KeyCode taste, bool an) {
    XKeyboardControl steuerung{};
    steuerung.key = taste;
    steuerung.auto_repeat_mode = an ? AutoRepeatModeDefault : AutoRepeatModeOff;
    XChangeKeyboardControl(anzeige, KBKey | KBAutoRepeatMode, &steuerung);
}

// The modal box waiting for an answer: a message box, or a window of labels and buttons alone
// (a question); a modal window to type into is the test's to work.
QWidget* frage() {
    QWidget* box = QApplication::activeModalWidget();
    if (!box || qobject_cast<QMessageBox*>(box)) return box;
    for (const QWidget* w : box->findChildren<QWidget*>())
        if (!qobject_cast<const QLabel*>(w) && !qobject_cast<const QPushButton*>(w) &&
            w->metaObject() != &QWidget::staticMetaObject &&
            w->metaObject() != &QFrame::staticMetaObject && w->isVisibleTo(box))
            return nullptr;
    return box;
}

}  // namespace

struct Person::X {
    Display* anzeige = nullptr;
    Freigabezähler zähler;
    long erwartet = 0;
    QTimer wache;
    QPointer<QWidget> beantwortet;
    // The window a box answered belongs to, to be active again once the box has gone.
    QPointer<QWidget> besitzer;
    // The key a box was answered by, held down until the box has gone.
    KeyCode gehalten = 0;
    Dialogs* vorher = nullptr;  // the boxes a test had installed
};

bool Person::verfügbar() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

Person::Person() : x_(new X) {
    if (!verfügbar()) return;
    x_->anzeige = XOpenDisplay(nullptr);
    int ereignis = 0, fehler = 0, haupt = 0, neben = 0;
    if (!x_->anzeige || !XTestQueryExtension(x_->anzeige, &ereignis, &fehler, &haupt, &neben)) {
        std::cerr << "Person: no X server with XTest\n";
        std::abort();
    }
    int erstes = 0;
    XQueryExtension(x_->anzeige, "XInputExtension", &x_->zähler.xinput, &erstes, &fehler);
    QCoreApplication::instance()->installNativeEventFilter(&x_->zähler);
    // The program's own boxes, not a test's stand-ins.
    x_->vorher = installDialogs(nullptr);
    QObject::connect(&x_->wache, &QTimer::timeout, [this] { boxbeantworten(); });
    x_->wache.start(15);
}

Person::~Person() {
    x_->wache.stop();
    if (x_->anzeige) {
        installDialogs(x_->vorher);
        QCoreApplication::instance()->removeNativeEventFilter(&x_->zähler);
        XCloseDisplay(x_->anzeige);
    }
    delete x_;
}

void Person::senden(const std::function<void()>& ereignisse, int freigaben) {
    ereignisse();
    XSync(x_->anzeige, False);
    x_->erwartet += freigaben;
}

void Person::klicken(const QWidget* widget) { klicken(widget, widget->rect().center()); }

void Person::klicken(const QWidget* widget, QPoint punkt) {
    if (QWindow* fenster = widget->window()->windowHandle())
        static_cast<void>(QTest::qWaitForWindowExposed(fenster));
    const qreal faktor = widget->devicePixelRatioF();
    const QPoint ort = widget->mapToGlobal(punkt) * faktor;
    senden(
        [&] {
            XTestFakeMotionEvent(x_->anzeige, -1, ort.x(), ort.y(), CurrentTime);
            XTestFakeButtonEvent(x_->anzeige, 1, True, CurrentTime);
            XTestFakeButtonEvent(x_->anzeige, 1, False, CurrentTime);
        },
        1);
    abwarten();
}

bool Person::wählen(QComboBox* liste, int eintrag) {
    klicken(liste);
    QAbstractItemView* einträge = liste->view();
    const QModelIndex index = einträge->model()->index(eintrag, liste->modelColumn());
    if (!index.isValid() || !einträge->isVisible()) return false;
    einträge->scrollTo(index);
    klicken(einträge->viewport(), einträge->visualRect(index).center());
    return liste->currentIndex() == eintrag;
}

void Person::taste(const char* name, bool shift, bool strg) {
    const KeySym zeichen = XStringToKeysym(name);
    const KeyCode code = zeichen == NoSymbol ? 0 : XKeysymToKeycode(x_->anzeige, zeichen);
    if (!code) {
        std::cerr << "Person: no key for " << name << "\n";
        std::abort();
    }
    // A character on the key's second level needs Shift.
    shift = shift || XkbKeycodeToKeysym(x_->anzeige, code, 0, 0) != zeichen;
    const KeyCode umschalt = XKeysymToKeycode(x_->anzeige, XK_Shift_L);
    const KeyCode steuerung = XKeysymToKeycode(x_->anzeige, XK_Control_L);
    senden(
        [&] {
            if (strg) XTestFakeKeyEvent(x_->anzeige, steuerung, True, CurrentTime);
            if (shift) XTestFakeKeyEvent(x_->anzeige, umschalt, True, CurrentTime);
            XTestFakeKeyEvent(x_->anzeige, code, True, CurrentTime);
            XTestFakeKeyEvent(x_->anzeige, code, False, CurrentTime);
            if (shift) XTestFakeKeyEvent(x_->anzeige, umschalt, False, CurrentTime);
            if (strg) XTestFakeKeyEvent(x_->anzeige, steuerung, False, CurrentTime);
        },
        1 + int(shift) + int(strg));
    abwarten();
}

void Person::tippen(const QString& text) {
    const std::size_t gezeigt = meldungen_.size();
    for (const QChar c : text) {
        if (meldungen_.size() > gezeigt) return;
        // Keysym names of the characters a number box or a rule meets that are no letter or
        // digit.
        const char* name = c == u'.'   ? "period"
                           : c == u',' ? "comma"
                           : c == u'-' ? "minus"
                           : c == u'+' ? "plus"
                           : c == u' ' ? "space"
                           : c == u'/' ? "slash"
                           : c == u'(' ? "parenleft"
                           : c == u')' ? "parenright"
                           : c == u'=' ? "equal"
                           : c == u'<' ? "less"
                           : c == u'>' ? "greater"
                           : c == u'*' ? "asterisk"
                                       : nullptr;
        const std::string eines = QString(c).toStdString();
        taste(name ? name : eines.c_str());
    }
}

void Person::abwarten() {
    QElapsedTimer uhr;
    uhr.start();
    const auto ruhig = [this] {
        if (x_->zähler.gesehen < x_->erwartet || frage()) return false;
        if (x_->besitzer) {
            if (x_->besitzer->isVisible() && !x_->besitzer->isActiveWindow()) {
                x_->besitzer->activateWindow();
                static_cast<void>(QTest::qWaitForWindowActive(x_->besitzer));
            }
            x_->besitzer = nullptr;
            return false;
        }
        if (!x_->gehalten) return true;
        // The key that answered a box is let go once the box has gone.
        senden([&] { XTestFakeKeyEvent(x_->anzeige, x_->gehalten, False, CurrentTime); }, 1);
        wiederholen(x_->anzeige, x_->gehalten, true);
        x_->gehalten = 0;
        return false;
    };
    // Twice quiet, a while apart: what a delivered event posts has run as well.
    for (int ruhe = 0; ruhe < 2 && uhr.elapsed() < 5000;) {
        QTest::qWait(ruhe ? 25 : 5);
        ruhe = ruhig() ? ruhe + 1 : 0;
    }
    if (x_->zähler.gesehen < x_->erwartet) {
        // Sent where no window of the program took it; go on from here.
        std::cerr << "Person: " << x_->erwartet - x_->zähler.gesehen << " releases not delivered\n";
        x_->zähler.gesehen = x_->erwartet;
    }
}

void Person::boxbeantworten() {
    QWidget* box = frage();
    if (!box || !box->isVisible() || box == x_->beantwortet) return;
    QWindow* fenster = box->windowHandle();
    if (!fenster || !fenster->isExposed()) return;
    QString text;
    QList<QAbstractButton*> knöpfe;
    QAbstractButton* vorgabe = nullptr;
    if (auto* meldung = qobject_cast<QMessageBox*>(box)) {
        text = meldung->text();
        knöpfe = meldung->buttons();
        vorgabe = meldung->defaultButton();
    } else {
        for (const QLabel* zeile : box->findChildren<QLabel*>())
            if (zeile->isVisible() && !zeile->text().isEmpty()) text += zeile->text() + u'\n';
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->isVisible()) knöpfe.push_back(b);
        vorgabe = qobject_cast<QAbstractButton*>(box->focusWidget());
    }
    const Antwort antwort = antworter_ ? antworter_(text) : Antwort{};
    QAbstractButton* knopf = vorgabe;
    for (QAbstractButton* b : knöpfe)
        if (!antwort.knopf.isEmpty() && ohnekürzel(b->text()) == antwort.knopf) knopf = b;
    if (!knopf) knopf = knöpfe.value(0);
    if (!knopf) return;
    x_->beantwortet = box;
    if (zurückgeben_) {
        QWidget* eigner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        x_->besitzer = eigner ? eigner : QApplication::activeWindow();
    }
    meldungen_.push_back(text.trimmed().toStdString());
    const bool taste = !antwort.maus && box->isActiveWindow() && knopf == vorgabe &&
                       qobject_cast<QMessageBox*>(box);
    const QPoint ort = knopf->mapToGlobal(knopf->rect().center()) * knopf->devicePixelRatioF();
    const KeyCode eingabe = XKeysymToKeycode(x_->anzeige, XK_Return);
    if (taste) {
        // Held without repeating however long the program takes to close the box.
        wiederholen(x_->anzeige, eingabe, false);
        senden([&] { XTestFakeKeyEvent(x_->anzeige, eingabe, True, CurrentTime); }, 0);
        x_->gehalten = eingabe;
        return;
    }
    senden(
        [&] {
            XTestFakeMotionEvent(x_->anzeige, -1, ort.x(), ort.y(), CurrentTime);
            XTestFakeButtonEvent(x_->anzeige, 1, True, CurrentTime);
            XTestFakeButtonEvent(x_->anzeige, 1, False, CurrentTime);
        },
        1);
}

}  // namespace torvel::platform::test
