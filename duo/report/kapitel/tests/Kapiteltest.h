#pragma once
// A report run of one chapter on the recorder (or the PDF writer): the sample projects and the
// seed database copied to a temporary folder, the print texts and messages of the
// double-girder program loaded, scripted dialogs.
#include <QLocale>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/tests/TempDir.h"
#include "duo/report/Berichtszustand.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/RecorderOutput.h"
#include "project/tests/Dateitext.h"

namespace torvel::duo::bericht::test {

namespace fs = std::filesystem;

struct Testdruckfenster : common::Druckfenster {
    void druckertaste() override {}
};

class Kapiteltest {
  public:
    explicit Kapiteltest(const std::string& projekt, int16_t krantyp) {
        platform::ensureApplication();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const fs::path quelle = fs::path(TORVEL_SOURCE_DIR) / "data";
        fs::copy(quelle / "ZPROJEKTE" / projekt, akt(), fs::copy_options::recursive);
        fs::copy(quelle / "DATENBANK", db(), fs::copy_options::recursive);
        common::drucktextelesen(quelle / "TEXTE" / "ZProjektPrinttxt.D");
        common::messagedateisetzen(quelle / "TEXTE" / "ZProjektMessages.D");
        z.projekt.pathakt = akt();
        z.projekt.pathdb = db();
        z.projekt.pathtext = quelle / "TEXTE";
        z.krantyp = core::zweiträgerkrantyp(krantyp);
        z.statusvektor.fill(true);
        fenster.TMPPATH = ordner.path() / "tmp";
        fenster.projektname = projekt;
        fs::create_directories(fenster.TMPPATH);
    }
    ~Kapiteltest() { QLocale::setDefault(QLocale::c()); }

    fs::path akt() const { return ordner.path() / "projekt"; }
    fs::path db() const { return ordner.path() / "db"; }

    // The chapter on a fresh recorder.
    platform::RecorderOutput& drucken(const std::function<void(Berichtszustand&)>& kapitel) {
        auto recorder = std::make_unique<platform::RecorderOutput>();
        platform::RecorderOutput& r = *recorder;
        common::druckersetzen(std::move(recorder));
        common::ausgabestart(4200, false, fenster);
        kapitel(z);
        common::ausgabeende(false);
        return r;
    }
    // The chapter as a PDF file.
    void pdf(const std::function<void(Berichtszustand&)>& kapitel, const fs::path& datei) {
        common::druckerwählen("PDF", datei);
        common::ausgabestart(4200, false, fenster);
        kapitel(z);
        common::ausgabeende(false);
    }

    core::test::TempDir ordner;
    platform::ScriptedDialogs dialoge;
    Testdruckfenster fenster;
    Berichtszustand z;
};

// A text file's lines (CRLF) and back.
using project::test::zeilen;
using project::test::zeilentext;

// A number as printed on every desktop: a decimal point and no thousands sign (a thousands
// comma ends the number).
inline double gedruckt(std::string text) {
    std::string t;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || c == '-' || c == '.')
            t += c;
        else if (!t.empty())
            break;
    }
    return std::stod(t);
}

// The left end of the leftmost and the right end of the rightmost stroke on the page [mm], of
// the strokes that begin above bis: a page's sketches begin at the text margin (20) and end
// inside the footer frame (195).
inline std::pair<double, double> strichbreite(const platform::RecorderOutput& r, double bis = 1e9) {
    std::pair<double, double> b{1e9, -1e9};
    for (const platform::DrawOp& op : r.ops()) {
        using K = platform::DrawOp::Kind;
        if (op.kind != K::Line && op.kind != K::Box && op.kind != K::Arc) continue;
        if (std::min(op.pageY, op.pageY2) >= bis) continue;
        const double x0 = op.kind == platform::DrawOp::Kind::Arc ? op.pageX - op.rx
                                                                 : std::min(op.pageX, op.pageX2);
        const double x1 = op.kind == platform::DrawOp::Kind::Arc ? op.pageX + op.rx
                                                                 : std::max(op.pageX, op.pageX2);
        b = {std::min(b.first, x0), std::max(b.second, x1)};
    }
    return b;
}

}  // namespace torvel::duo::bericht::test
