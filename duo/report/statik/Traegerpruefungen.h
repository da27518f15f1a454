#pragma once
// The printed checks of the girder beside its stress proofs (duo/compute/Traegerbefunde): a
// passing check prints nothing; a failing one prints one red line and adds one failure-list
// entry.
#include <vector>

#include "duo/compute/traeger/Traeger.h"
#include "project/report/Berichtslauf.h"

namespace torvel::duo::statik {

void steifenbefundedrucken(const std::vector<Steifenbefund>& befunde, project::Berichtslauf& lauf);

void verdrehungdrucken(const Verdrehung& v, project::Berichtslauf& lauf);

}  // namespace torvel::duo::statik
