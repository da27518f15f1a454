#include "common/Systemformat.h"

#include <QLocale>


namespace torvel::common {

core::NumberLocale systemZahlenformat() {
  const QLocale locale;
  return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

std::string zahlAlsText(float wert) { return core::numberTextSingle(wert, systemZahlenformat()); }

}  // namespace torvel::common
