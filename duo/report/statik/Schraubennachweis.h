#pragma once
// The bolt section of a bridge's connection in the static chapter: the bolt force
// coefficients per unit internal force, preload and slip data and the two tension
// resistances, of which the governing one goes to the connection proof.
#include "duo/compute/anschluss/Anschluss.h"
#include "project/report/Spannungsnachweise.h"

namespace torvel::duo::statik {

// The note under a suspension crane's bolt section: N, Mx and My with reversed sign.
inline constexpr int textHängekranvorzeichen = 498;

// Computes the section into e (schraubenrechnung) and prints it from the current line; it
// breaks no page. A welded connection prints its heading only and leaves e as it was. A
// pattern whose tables cannot be formed prints a failed line and enters the failure list.
void schraubennachweis(const Schraubennachweiswerte& w, Schraubennachweisergebnis& e,
                       project::Berichtsziel& ziel);

}  // namespace torvel::duo::statik
