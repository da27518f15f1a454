#pragma once
// A printout printed from the preview to a PDF file through the printer choice, and
// the text of that file as pdftotext lays it out.
#include <QProcess>
#include <QPushButton>
#include <filesystem>
#include <string>

#include "common/Testansicht.h"
#include "platform/Dialogs.h"
#include "platform/PrinterOutput.h"

namespace torvel::common::test {

// Presses the preview's print button and chooses the PDF writer and the file.
inline void alsPdfDrucken(platform::ScriptedDialogs& dialoge, const std::filesystem::path& pdf) {
    dialoge.queueText(platform::pdfPrinterName);
    dialoge.queueText(pdf.string());
    vorschaufenster().Command1->click();
}

// The text as pdftotext lays it out; with "-bbox" each word with its box, page by page.
inline std::string pdftext(const std::filesystem::path& pdf, const char* art = "-layout") {
    QProcess leser;
    leser.start("pdftotext", {art, QString::fromStdString(pdf.string()), "-"});
    if (!leser.waitForFinished(20000)) return {};
    return leser.readAllStandardOutput().toStdString();
}

}  // namespace torvel::common::test
