/*
 * Carries the opening, checking, saving and closing that bar pages have in common, while the
 * derived page supplies its frame, its input check and its writing. The window's change flag
 * steers the way out: it blocks leaving and decides whether accepting checks and saves at all.
 * rahmen_ starts as null, so a derived page must set it before the page is shown or closed.
 */
#include "duo/pages/Stabseite.h"

#include <QLabel>
#include <QPushButton>

#include "common/Programmumgebung.h"
#include "core/Zahltext.h"
#include "duo/compute/stabquerschnitt/Stabquerschnitt.h"
#include "platform/Grid.h"
#include "project/pages/Zelleneditor.h"

namespace torvel::duo {

namespace fs = std::filesystem;

// Only the pointer to the file name is kept, so the text must outlive the page, as a string
// literal does.
Stabseite::Stabseite(ZProjekt& fenster, int16_t tab, Stabdateiart art, const char* dateiname)
    : f_(fenster), editor_(fenster.zelleneditor()), tab_(tab), art_(art), dateiname_(dateiname) {}

fs::path Stabseite::datei() const { return f_.z.pathakt / dateiname_; }

void Stabseite::kopfsetzen() {
    f_.namebearbeiter->setText(QString::fromStdString(f_.z.bearbeiter));
    f_.Datum->setText(QString::fromStdString(common::datumanzeige(heute())));
}

// A missing file gives nothing without a message; the error code keeps exists from throwing. The
// labels change only after a successful read.
std::optional<Stabdatei> Stabseite::dateiladen() {
    std::error_code fehler;
    if (!fs::exists(datei(), fehler)) return std::nullopt;
    std::optional<Stabdatei> inhalt = stabdateilesen(datei());
    if (!inhalt) {
        common::messagemittextausgeben(101, datei().string());
        return std::nullopt;
    }
    f_.Datum->setText(QString::fromStdString(common::datumanzeige(inhalt->datum)));
    f_.namebearbeiter->setText(QString::fromStdString(inhalt->bearbeiter));
    return inhalt;
}

void Stabseite::rahmenzeigen() {
    rahmen_->raise();
    rahmen_->show();
    f_.Frame_Übernahme->show();
    editor_.rufframe = rahmen_;
}

bool Stabseite::verlassen() {
    if (f_.z.change) {
        common::messageausgeben(9);
        f_.Übernehmen->setFocus();
        return false;
    }
    rahmen_->hide();
    f_.Frame_Übernahme->hide();
    f_.z.mausclick = false;
    f_.z.einleszustand = false;
    return true;
}

// An unchanged page closes without check or write. A failed check skips the save, and either
// failure leaves the frame open.
bool Stabseite::übernehmen() {
    if (f_.z.change) {
        if (!prüfen() || !speichern()) return false;
        f_.fertigvektorout(7, -1);
    }
    rahmen_->hide();
    f_.seiteabgeschlossen(tab_);
    return true;
}

void Stabseite::verwerfen() {
    rahmen_->hide();
    f_.seiteabgeschlossen(tab_);
}

void Stabseite::zellefehler(int gitterindex, int spalte) {
    common::messageausgeben(2);
    platform::Grid* gitter = editor_.gitter(gitterindex);
    // Cell and grid index are set first because platzieren takes no arguments.
    gitter->setRow(1);
    gitter->setCol(spalte);
    editor_.flexindex = static_cast<int16_t>(gitterindex);
    editor_.platzieren();
}

bool Stabseite::zellenprüfen(int gitterindex, int n, std::array<float, 4>& wert) {
    const platform::Grid* gitter = editor_.gitter(gitterindex);
    for (int spalte = 0; spalte < n; ++spalte) {
        float& zahl = wert[static_cast<std::size_t>(spalte)];
        zahl = core::textzuzahl(gitter->TextMatrix(1, spalte));
        // Written as a negation so that NaN is refused too. n may be at most 4, the size of wert.
        if (!(zahl > 0)) {
            zellefehler(gitterindex, spalte);
            return false;
        }
    }
    return true;
}

// Equality is refused: with tg = 10, H = 20 fails at column 2, as 20 is not above 20. A failing
// kastenquerschnitt is also reported at B.
bool Stabseite::kastenprüfen(int gitterindex, float ts, float tg, float H, float B) {
    if (!(H > 2 * tg)) {
        zellefehler(gitterindex, 2);
        return false;
    }
    if (!(B > 2 * ts) || !kastenquerschnitt(ts, tg, H, B)) {
        zellefehler(gitterindex, 3);
        return false;
    }
    return true;
}

Stabdatei Stabseite::neuedatei() {
    Stabdatei inhalt;
    inhalt.bearbeiter = f_.z.bearbeiter;
    // The file keeps the files' form, the footer the desktop's.
    inhalt.datum = heute();
    f_.Datum->setText(QString::fromStdString(common::datumanzeige(inhalt.datum)));
    return inhalt;
}

bool Stabseite::schreiben(const Stabdatei& inhalt) {
    if (stabdateischreiben(datei(), art_, inhalt)) return true;
    common::messagemittextausgeben(102, datei().string());
    return false;
}

}  // namespace torvel::duo
