#pragma once
// The static chapter's data read from the project and the database (Statikdaten) and what
// the chapter has computed when its member proofs run (Statikrechnung).
// The one header of this area that the rest of the program includes.
#include "duo/compute/statik/Statikdaten.h"
#include "duo/compute/statik/Statikrechnung.h"
