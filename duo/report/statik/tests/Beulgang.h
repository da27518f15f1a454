#pragma once
// The course of a printed buckling block, shared with the single-girder tests.
#include "project/tests/Beulgang.h"

namespace torvel::duo::statik::test {
using project::test::beulgang;
}  // namespace torvel::duo::statik::test
