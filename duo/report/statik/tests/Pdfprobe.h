#pragma once
// A print to a PDF file in the middle of a recorder test, read back with pdftotext.
#include <QProcess>
#include <functional>
#include <memory>
#include <string>

#include "duo/report/statik/tests/Druckprobe.h"

namespace torvel::duo::statik::test {

class Pdfprobe : public Druckprobe {
  protected:
    // Prints inhalt on a fresh PDF page from y 40 mm, then records again; the page's text.
    std::string pdftext(const std::function<void()>& inhalt) {
        common::ausgabeende(false);
        const fs::path pdf = ordner.path() / "probe.pdf";
        common::druckerwählen("PDF", pdf);
        common::ausgabestart(297, false, fenster);
        a().setFontName("Times New Roman");
        a().setCurrentY(40);
        inhalt();
        common::ausgabeende(false);
        auto recorder = std::make_unique<platform::RecorderOutput>();
        r = recorder.get();
        common::druckersetzen(std::move(recorder));
        common::ausgabestart(297, false, fenster);
        QProcess p;
        p.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
        if (!p.waitForFinished(30000)) return {};
        return p.readAllStandardOutput().toStdString();
    }
};

}  // namespace torvel::duo::statik::test
