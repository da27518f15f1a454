#pragma once
// The steps every report run shares, in both project programs: the page break before a
// chapter, the page numbers from the start page, the contents slot and printed flag, the
// contents page, and a chapter that stops on an error. Each program's run derives from it
// with its own chapter table and gates.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "project/report/Berichtsgrundlage.h"

namespace torvel::common {
class Druckfenster;
}

namespace torvel::project {

// A chapter of the report window: its box, the box's default caption and the print text of
// its contents title (0: no contents entry).
struct Kapitelkopf {
    int16_t box;
    const char* caption;
    int16_t titel;
};
// The chapters of both programs' reports in box order; box 14 is the contents page.
const std::array<Kapitelkopf, 14>& kapitelköpfe();

// A row of a program's chapter table: the chapter and the run's step that prints it.
template <class Lauf>
struct Kapitelzeile : Kapitelkopf {
    void (Lauf::*drucken)();
};
// The table from the steps of the chapters in box order.
template <class Lauf>
std::vector<Kapitelzeile<Lauf>> kapiteltabelle(const std::array<void (Lauf::*)(), 14>& drucken) {
    std::vector<Kapitelzeile<Lauf>> t;
    for (size_t i = 0; i < drucken.size(); ++i) t.push_back({kapitelköpfe()[i], drucken[i]});
    return t;
}

class Kapitellauf {
  public:
    // printtexte: the program's print-text file without its language ("EProjektPrinttxt").
    Kapitellauf(Berichtsgrundlage& lauf, common::Druckfenster& fenster, int32_t startseite,
                std::string printtexte);
    virtual ~Kapitellauf() = default;

    // True while no chapter has printed.
    bool nichtsgedruckt() const { return start_; }
    // True once the output was started for this run.
    bool begonnen() const { return begonnen_; }

    // Called once, before the first chapter prints; empty: the output was started before
    // the run.
    std::function<void()> ausgabebeginnen;

  protected:
    // The output started, unless it was.
    void beginnen();
    // Page break unless first, page numbering, contents slot and printed flag; seitebehalten
    // keeps the page a slot stored before.
    void prolog(int16_t box, int slot, const std::string& titel, bool seitebehalten = false);
    // Runs one chapter; an error escaping it becomes a failure line naming the chapter, and
    // the run goes on.
    void sicherdrucken(const Kapitelkopf& k, const std::function<void()>& kapitel);
    // The print texts of the program, and those of the database editor for its sheets.
    void eigenetexte();
    void datenbanktexte();
    // The contents page on a page of its own; its footer carries no number.
    void inhaltdrucken();

    Berichtsgrundlage& lauf_;
    common::Druckfenster& f_;
    int32_t startseite_;
    std::string printtexte_;
    bool start_ = true;

  private:
    bool begonnen_ = false;
};

// The start page typed in the report window: a whole number of at least 1, else 1.
int32_t startseite(const std::string& text);

}  // namespace torvel::project
