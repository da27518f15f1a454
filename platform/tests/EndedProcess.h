#pragma once
// The id of a process that has ended: what a killed program leaves in the names of its files.
#include <chrono>
#include <cstdint>

#include "platform/Application.h"
#include "platform/Process.h"

namespace torvel::platform::test {

inline std::int64_t endedProcessId() {
    ensureApplication();
    Process ended;
    if (!ended.start("true", {})) return 0;
    waitUntil([] { return false; }, std::chrono::seconds(10), &ended);
    return ended.isRunning() ? 0 : ended.id();
}

}  // namespace torvel::platform::test
