#pragma once
// What the printed tables of the database share, on the current output object.
#include <cstdint>
#include <optional>
#include <string>

#include "database/Tabellendatei.h"

namespace torvel::database {

// Font "Times New Roman", plain, x = 0 lying 20 mm inside the page; page numbers on.
void tabellebeginnen(int16_t& seitenzahl);
// An empty line, the title at the given size, an empty line.
void tabellentitel(const std::string& titel, double größe);
// Under the title of a table read only as far as its damage: print text 65 in bold, then
// the file and the record where the reading stopped, in a smaller font. Nothing for a
// sound table.
void schadenhinweis(const std::optional<Tabellenschaden>& schaden);
// Prints the text so that it ends at x, on line y; the line is ended.
void druckerechts(double x, double y, const std::string& text);
// Prints the text from x on line y; the line is ended.
void druckelinks(double x, double y, const std::string& text);
// The box that reports a failed printout.
void druckfehler();

}  // namespace torvel::database
