#pragma once
// The frame analysis of the double-girder bridge: model, element matrices, 67 load cases,
// the NETSOLVE run and the internal forces of girders, end carriages and cantilevers. It
// shows nothing: a failure comes back for the report window to show.

#include "duo/compute/rahmen/Loeserlauf.h"
#include "duo/compute/rahmen/Stabwerte.h"

namespace torvel::rahmen {

struct Rahmenumgebung {
    Projektdateien projekt;
    Löserordner löser;
};

struct Rahmenlauf {
    bool rechnungok = false;
    Rahmenfehler fehler;  // empty also for a failure that shows nothing
};

// Clears and fills the tables; they count as filled only after a successful analysis.
Rahmenlauf rahmenberechnung(Rahmenargumente& a, Rahmentabellen& t, const Rahmenumgebung& u);

}  // namespace torvel::rahmen
