#pragma once
// A report window on a test main window: the real print texts and window texts, messages
// named "M<number>", the sample double-girder project, and printers that record.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/tests/Pdfdruck.h"
#include "core/Krantyp.h"
#include "duo/report/Berichtsfenster.h"
#include "platform/RecorderOutput.h"
#include "project/tests/Testhauptfenster.h"

namespace torvel::duo::test {

namespace fs = std::filesystem;

// An infinite or undefined number or a mask overflow in a printed text.
inline bool unzahl(const std::string& text) {
    static const std::regex falsch("\\b(inf|nan)\\b|#", std::regex::icase);
    return std::regex_search(text, falsch);
}

// The six forces printed under "Schnitt <schnitt>" of the combination's heading (as
// "B5 (Schräglauf + X)") in the static proof of end carriage kt; empty when not found.
inline std::vector<double> kopfträgerschnitt(const std::string& text, int kt,
                                             const std::string& kombi, int schnitt) {
    const auto a = text.find("\nKopfträger " + std::to_string(kt) + "\nRadstellungen");
    const auto k = text.find("\n" + kombi + "\n", a);
    // The section's heading begins a line, or a page (behind its form feed).
    const std::string kopf = "Schnitt " + std::to_string(schnitt) + ":";
    auto s = text.find(kopf, k);
    while (s != std::string::npos && text[s - 1] != '\n' && text[s - 1] != '\f')
        s = text.find(kopf, s + 1);
    if (s != std::string::npos) --s;
    if (a == std::string::npos || k == std::string::npos || s == std::string::npos) return {};
    const auto z = text.find('\n', text.find('\n', s + 1) + 1) + 1;
    std::istringstream zeile(text.substr(z, text.find('\n', z) - z));
    std::vector<double> w;
    for (double x; zeile >> x;) w.push_back(x);
    return w;
}

class Berichtsfixture : public ::testing::Test {
  protected:
    project::test::Testhauptfenster haupt;
    // Every printer the window made, in order, by name.
    std::vector<std::string> druckernamen;
    std::vector<fs::path> pdfdateien;
    platform::RecorderOutput* drucker = nullptr;
    std::unique_ptr<Form1> fenster;

    // A preview run changes into the work folder; the tests go back.
    fs::path arbeitsordner = fs::current_path();
    ~Berichtsfixture() override {
        std::error_code fehler;
        fs::current_path(arbeitsordner, fehler);
    }

    Berichtsfixture() {
        auto& z = haupt.z;
        const fs::path quelle = fs::path(TORVEL_SOURCE_DIR) / "data";
        z.path0 = z.pathtext.parent_path() / "Daten";
        z.pathben = z.pathtext.parent_path() / "Arbeit";
        fs::create_directories(z.path0);
        z.projektname = "Halle 3";
        z.krantyp = core::Krantyp::zweiträger;
        for (const std::string d : {"ZProjektPrinttxt", "Form1", "DatenbankPrinttxt", "Combo"})
            for (const char* l : {"D", "E", "F"}) kopiere(quelle / "TEXTE" / (d + "." + l));
        kopiere(quelle / "TEXTE" / "Sprachen");
        std::string meldungen;
        for (int n : {1, 2, 21, 27, 36, 37, 100, 275, 1000})
            meldungen += std::to_string(n) + ",\"M" + std::to_string(n) + "\"\r\n";
        meldungen += "1001,\"Ja\"\r\n1002,\"Nein\"\r\n";
        for (const char* l : {"D", "E", "F"})
            project::test::schreibe(z.pathtext / (std::string("ZProjektMessages.") + l), meldungen);
    }

    void kopiere(const fs::path& datei) {
        fs::copy_file(datei, haupt.z.pathtext / datei.filename(),
                      fs::copy_options::overwrite_existing);
    }
    // The files of a sample double-girder project into the project folder.
    void beispielprojekt(const std::string& name = "Zweiträger") {
        const fs::path quelle = fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE" / name;
        for (const auto& e : fs::directory_iterator(quelle))
            fs::copy(e.path(), haupt.z.pathakt / e.path().filename(),
                     fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    }
    Form1& öffnen() {
        fenster = std::make_unique<Form1>(haupt);
        fenster->druckerbau = [this](const std::string& name, const fs::path& pdf) {
            auto r = std::make_unique<platform::RecorderOutput>();
            drucker = r.get();
            druckernamen.push_back(name);
            pdfdateien.push_back(pdf);
            return r;
        };
        fenster->show();
        return *fenster;
    }
    // An installation with the built frame solver, for the static and fatigue chapters.
    void mitlöser() {
        const fs::path exefiles = haupt.z.pathben.parent_path() / "Installation" / "exefiles";
        fs::create_directories(exefiles);
        fs::create_symlink(fs::path(TORVEL_BUILD_DIR) / "exefiles" / "NETSOLVE",
                           exefiles / "NETSOLVE");
        haupt.z.path00 = exefiles.parent_path();
    }
    // The chapters of the boxes to the PDF file through the real printer list, read back.
    std::string pdfseiten(const fs::path& pdf, std::initializer_list<int> boxen) {
        fenster = std::make_unique<Form1>(haupt);
        fenster->show();
        fenster->ausdruckframeoption[2]->click();
        for (int b : boxen) fenster->Ausgabencheck[static_cast<size_t>(b)]->setChecked(true);
        haupt.dialoge.queueText(pdf.string());
        fenster->Ausgabentaste->click();
        return fs::exists(pdf) ? common::test::pdftext(pdf) : std::string();
    }
    // Output on the recording printer.
    void aufdrucker() { fenster->ausdruckframeoption[1]->click(); }
    void wählen(std::initializer_list<int> boxen) {
        for (int b : boxen) fenster->Ausgabencheck[static_cast<size_t>(b)]->setChecked(true);
    }
    std::vector<std::string> meldungen() const { return haupt.meldungen(); }
    // Texts on page p of the last printout.
    std::vector<std::string> seitentexte(int p) const {
        std::vector<std::string> t;
        for (const auto& op : drucker->ops())
            if (op.kind == platform::DrawOp::Kind::Text && op.page == p) t.push_back(op.text);
        return t;
    }
    bool aufseite(int p, const std::string& text) const {
        for (const auto& t : seitentexte(p))
            if (t == text) return true;
        return false;
    }
};

}  // namespace torvel::duo::test
