#pragma once
// The Qt application object of every Torvel program. Its event boundary keeps an exception
// from leaving a window handler: the user sees a message and the window stays usable.

#include <QApplication>
#include <string>

namespace torvel::platform {

class Application : public QApplication {
  public:
    Application(int& argc, char** argv);

    // Delivers the event; an exception from its handler ends only that handler.
    bool notify(QObject* receiver, QEvent* event) override;

    // The message shown for an exception that reached the event boundary.
    static std::string failureMessage(const std::exception& e);
};

// Creates an Application when no application object exists yet; it lives until the program
// ends.
void ensureApplication();

}  // namespace torvel::platform
