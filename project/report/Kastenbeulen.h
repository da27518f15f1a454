#pragma once
// The panels of a box section's buckling group as both project programs print them, one proof
// line a panel, then the transverse stress under the trolley wheel with its interaction. Each
// program's group computes its panels with project/compute/Kastenbeulfelder.
#include "project/compute/Kastenbeulfelder.h"
#include "project/report/Beulnachweis.h"

namespace torvel::project {

// The line of panel f at the column x0 after a page-break test; sets versagt when it fails.
void kastenfelddrucken(float x0, const Kastenfeld& f, bool& versagt);
// The transverse line q and its interaction after a page-break test; a failing interaction
// starts at xversagt. Sets versagt on failure.
void querfelddrucken(float x0, float xversagt, const Querfeld& q, bool& versagt);

}  // namespace torvel::project
