#include "platform/Application.h"

#include <QApplication>

namespace torvel::platform {

void ensureApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "torvel";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
}

}  // namespace torvel::platform
