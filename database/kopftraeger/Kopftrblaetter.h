#pragma once
// Result sheets of the end-carriage records on the current output object: one page with
// the record's inputs, its section values beside a scaled sketch of the section, the
// stresses at its points and its principle sketch. The caller starts and ends the output;
// a sheet that cannot go on shows "Printererror" and returns.
#include <cstdint>
#include <string>

namespace torvel::database {

class Datenbank;

// Box end carriage of a kind: 1 Kopftr, 2 ZKopftr2, 3 ZKopftr4.
void ktergebnisblatt(Datenbank& fenster, const std::string& name, int16_t art);
void hprofktergebnisblatt(Datenbank& fenster, const std::string& name);
void hktergebnisblatt(Datenbank& fenster, const std::string& name);

}  // namespace torvel::database
