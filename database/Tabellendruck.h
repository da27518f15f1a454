#pragma once
// What the printed tables of the database share, on the current output object.
#include <string>

namespace torvel::database {

// Font "Times New Roman", plain, x = 0 lying 20 mm inside the page; page numbers on.
void tabellebeginnen(int16_t& seitenzahl);
// An empty line, the title at the given size, an empty line.
void tabellentitel(const std::string& titel, double größe);
// Prints the text so that it ends at x, on line y; the line is ended.
void druckerechts(double x, double y, const std::string& text);
// Prints the text from x on line y; the line is ended.
void druckelinks(double x, double y, const std::string& text);
// The box that reports a failed printout.
void druckfehler();

}  // namespace torvel::database
