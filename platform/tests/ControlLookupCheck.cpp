// Linked into every test program that builds windows: a control asked for by a name its
// window does not have, or as another type, fails the running test with what was asked.
#include <gtest/gtest.h>

#include "platform/Form.h"

namespace {

const bool eingerichtet = [] {
    torvel::platform::setControlLookupReporter(
        [](const std::string& fault) { ADD_FAILURE() << "control lookup: " << fault; });
    return true;
}();

}  // namespace
