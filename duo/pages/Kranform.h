#pragma once
// The crane's form of the main window's stored crane type.
#include "core/Krantyp.h"
#include "project/pages/Hauptfenster.h"

namespace torvel::duo {

inline core::Krantyp kranform(const project::Projektzustand& z) { return z.krantyp; }

}  // namespace torvel::duo
