#pragma once
// The base data of the runway chapters and the classes S and C as the double-girder report
// reads them: through its base-data reader, which also sets the crane type.
#include <string>

#include "duo/report/Berichtszustand.h"
#include "project/compute/Bahnlastklassen.h"

namespace torvel::duo::kranbahn {

// False, after message 100 with the path, without base data (b is then all zero and empty).
bool bdlesenbahnlasten(Berichtszustand& z, project::Bahnlastbasis& b);

// Both read the base data afresh.
void sklassentextbahn(Berichtszustand& z, std::string& klasse, float lamfaktor);
void cklassentext(Berichtszustand& z, std::string& klasse);

}  // namespace torvel::duo::kranbahn
