#pragma once
// The double-girder readers take the shared girder-file reading under their own names.
#include "project/files/Feldleser.h"

namespace torvel::duo {

using project::datumzahl;
using project::Feldleser;
using project::zahlvon;

}  // namespace torvel::duo
