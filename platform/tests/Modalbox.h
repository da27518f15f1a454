#pragma once
// Acts on the next modal window of a production box (a Qt message box or a modal
// Form) while the code under test waits in its event loop; a window the action
// leaves open is hidden after a few seconds, so that no test hangs.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace torvel::platform::test {

inline void onNextModal(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, act] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box && clock->elapsed() < 5000) return;
        poll->stop();
        poll->deleteLater();
        if (!box) return;
        QPointer<QWidget> guard(box);
        QTimer::singleShot(3000, [guard] {
            if (guard) guard->hide();
        });
        act(box);
    });
    poll->start(10);
}

// A key pressed where the window has its focus, passed on to the window when unused.
inline void pressKey(QWidget* window, int key) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

}  // namespace torvel::platform::test
