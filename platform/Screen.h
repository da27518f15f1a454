#pragma once
// The screen as the windows' layouts see it.
#include <optional>

namespace torvel::platform {

// Width of the primary screen in twips (0 without a screen). A test sets the width it needs;
// nothing set returns to the real screen.
int screenWidthTwips();
void setScreenWidthTwips(std::optional<int> twips);

}  // namespace torvel::platform
