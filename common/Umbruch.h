#pragma once
// Where the report's lines break: a block kept on one page with what ends it, a text broken to
// a column.
#include <string>

namespace torvel::common {

// The text from the current x in lines that end before ende (current coordinates), broken at
// blanks; a word longer than the column stands on a line of its own.
void druckeumbrochen(const std::string& text, double ende);

// A block of the given height [mm] kept on one page: a new page before it where it would not end
// above the body's end, and while it prints the page-break tests inside it hold off unless a
// line would pass that end. A block taller than a page, or of no height, breaks where its lines
// need.
class Blockhalt {
  public:
    explicit Blockhalt(double höhe);
    ~Blockhalt();
    Blockhalt(const Blockhalt&) = delete;
    Blockhalt& operator=(const Blockhalt&) = delete;

  private:
    bool hält_ = false;
};

// Before a chapter's last block but one, as high as the block before it (höhe, 0 where
// unknown): a new page where the last block would start below grenze, the test before each
// block, and so stand alone on the chapter's last page.
void vorletzterblock(double höhe, double grenze);

}  // namespace torvel::common
