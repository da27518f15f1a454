#pragma once
// A new mail to an address in the desktop's mail program.
#include <string>

namespace torvel::platform {

// The desktop's registered handler of a URL scheme ("mailto"), as the name of
// its desktop entry; empty when none is registered or it cannot be asked.
std::string registeredSchemeHandler(const std::string& scheme);

// Opens a new mail to the address with the registered mailto handler; false when
// there is none or it could not be started.
bool openMailTo(const std::string& address);

}  // namespace torvel::platform
