#include "platform/Application.h"

#include <QApplication>

namespace torvel::platform {

void ensureApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "torvel";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own objects may still refer to it while the program ends.
    new QApplication(argc, argv);
}

}  // namespace torvel::platform
