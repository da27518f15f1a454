#pragma once
// Small helpers of the rules editor's pages over their controls.
#include <string>
#include <vector>

#include "common/Systemformat.h"

class QListWidget;
class QWidget;

namespace torvel::rules {

using common::heute;
// Text of a text box, combo box, label or button.
std::string text(const QWidget* feld);
// Sets it; a combo box that cannot be typed into selects the entry of that text.
void setzetext(QWidget* feld, const std::string& inhalt);
// An input with the focus is light yellow, otherwise white.
void färben(QWidget* feld, bool gelb);
// The texts of the ticked entries of a list, top to bottom.
std::vector<std::string> angekreuzt(const QListWidget* liste);

}  // namespace torvel::rules
