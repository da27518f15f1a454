#pragma once
// The report window of an installation's project, opened from the main window's output tab,
// printing chosen chapters into a PDF file that is read back as text.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <initializer_list>
#include <regex>
#include <string>
#include <system_error>

#include "common/tests/Pdfdruck.h"
#include "platform/tests/Bedienung.h"
#include "solo/pages/EProjekt.h"
#include "solo/report/Berichtsfenster.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo::test {

// No "inf" or "nan" as a word (the texts hold "Kopfplattenanschluss") and no mask overflow.
inline bool ohneUngültigeZahlen(const std::string& text) {
    static const std::regex wort(R"((^|[^A-Za-z])(inf|nan)([^A-Za-z]|$))", std::regex::icase);
    return !std::regex_search(text, wort) && text.find('#') == std::string::npos;
}

class Pdfbericht {
  public:
    // bericht stays null when the project does not open or has no report window.
    explicit Pdfbericht(Soloinstallation& inst) : inst_(inst) {
        if (!fenster.laden()) return;
        bedienung::press(fenster.tastenreihe(6));
        bericht = fenster.Form1();
        if (bericht) bericht->ausdruckframeoption[2]->click();
    }

    // The text of the PDF the run writes with these check boxes; empty when none is written.
    std::string drucken(std::initializer_list<int> boxen) {
        for (int b : boxen) bericht->Ausgabencheck[static_cast<std::size_t>(b)]->setChecked(true);
        const std::filesystem::path pdf = inst_.daten() / "Bericht.pdf";
        std::error_code fehler;
        std::filesystem::remove(pdf, fehler);
        inst_.dialoge.queueText(pdf.string());
        bericht->Ausgabentaste->click();
        return std::filesystem::exists(pdf) ? common::test::pdftext(pdf) : std::string();
    }

    EProjekt fenster;
    Form1* bericht = nullptr;

  private:
    Soloinstallation& inst_;
};

}  // namespace torvel::solo::test
