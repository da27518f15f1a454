#include "common/Programmumgebung.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "core/Combodatei.h"
#include "core/FileLookup.h"
#include "core/SeqText.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

namespace fs = std::filesystem;
using torvel::core::SeqReader;
using torvel::platform::Control;
using torvel::platform::controlsOf;

namespace torvel::common {

namespace {

// Indices 0 to 500 always answer, empty when no file named them; a file's higher index widens
// the table, so no text of it is left out.
constexpr std::size_t drucktextmindestzahl = 501;

struct Sprachdateien {
    fs::path messagedatei;
    fs::path combodatei;
    fs::path drucktextdatei;
    std::vector<std::string> drucktexte = std::vector<std::string>(drucktextmindestzahl);
};

Sprachdateien& zustand() {
    static Sprachdateien z;
    return z;
}

// In message, print-text and list-text files ";" stands for ",".
std::string semikolonzukomma(std::string text) {
    for (char& c : text)
        if (c == ';') c = ',';
    return text;
}

void meldung(const std::string& text, int stil = platform::vbOKOnly) {
    platform::dialogs().msgBox(text, stil);
}

// The file as named, or as written on a system that ignores letter case; empty when there is none.
fs::path vorhandenedatei(const fs::path& pfad) {
    const fs::path gefunden = core::resolveNoCase(pfad);
    std::error_code fehler;
    return fs::is_regular_file(gefunden, fehler) ? gefunden : fs::path();
}

bool istmarke(const std::string& feld) { return !feld.empty() && feld.front() == '#'; }

void verändere(QWidget* control, int dleft, int dwidth) {
    Control c(control);
    if (dleft != 0) c.setLeft(c.left() + dleft);
    if (dwidth == 0) return;
    // A window keeps a fixed size, which only its own size setting changes.
    if (auto* fenster = qobject_cast<platform::Form*>(control))
        fenster->setFormSize(fenster->formWidth() + dwidth, fenster->formHeight());
    else
        c.setWidth(c.width() + dwidth);
}

// One entry "old$new" of a caption file applied to every control that carries the old text.
void eintraganwenden(QWidget* fenster, int sektion, const std::string& alt,
                     const std::string& neu) {
    for (Control& c : controlsOf(fenster)) {
        switch (sektion) {
            case 2:
            case 3:
                if (c.hasCaption() && c.caption() == alt) c.setCaption(neu);
                // A list's prompt is its caption while nothing is chosen.
                if (auto* liste = qobject_cast<QComboBox*>(c.widget());
                    liste && liste->placeholderText() == QString::fromStdString(alt))
                    liste->setPlaceholderText(QString::fromStdString(neu));
                break;
            case 4:
                if (c.grid() && c.formatString() == alt) {
                    size_t anfang = 0;
                    for (int spalte = 0;; ++spalte) {
                        const size_t strich = neu.find('|', anfang);
                        c.setTextMatrix(
                            0, spalte,
                            neu.substr(anfang, strich == std::string::npos ? std::string::npos
                                                                           : strich - anfang));
                        if (strich == std::string::npos) break;
                        anfang = strich + 1;
                    }
                }
                break;
            case 5:
                if (c.hasText() && c.text() == alt) c.setText(neu);
                break;
            case 6:
                if (c.toolTipText() == alt) c.setToolTipText(neu);
                break;
        }
    }
}

void fehlendesdollarzeichen(const fs::path& pfad, const std::string& feld) {
    meldung("Fehler/Error in " + pfad.string() + "\nDas $-Zeichen fehlt bei \n" + feld);
}

}  // namespace

void datenpfadlesen(fs::path& basis, fs::path& daten) {
    std::error_code fehler;
    basis = fs::current_path(fehler).parent_path();
    daten = basis / "Daten";
    const fs::path inifile = basis / "exefiles" / "inifile";
    const fs::path datei = vorhandenedatei(inifile);
    if (datei.empty()) return;
    SeqReader reader(datei);
    std::string feld;
    if (reader.isOpen() && reader.readField(feld)) daten = feld;
}

bool wechsleordner(const fs::path& pfad, bool erstellen) {
    std::error_code fehler;
    fs::current_path(pfad, fehler);
    if (!fehler) return true;
    if (!erstellen) return false;
    fehler.clear();
    fs::create_directory(pfad, fehler);
    if (fehler) return false;
    fs::current_path(pfad, fehler);
    return !fehler;
}

void verschiebe1600(QWidget* control) { verändere(control, 1600, 0); }
void verschiebe800(QWidget* control) { verändere(control, 800, 0); }
void verbreitere1600(QWidget* control) { verändere(control, 0, 1600); }

void formtextelesen(QWidget* fenster, const fs::path& pfad) {
    const fs::path datei = vorhandenedatei(pfad);
    if (datei.empty()) {
        meldung("File " + pfad.string() + " fehlt/missing!",
                platform::vbOKOnly | platform::vbCritical);
        return;
    }
    SeqReader reader(datei);
    std::string feld;
    if (!reader.isOpen() || !reader.readField(feld) || !istmarke(feld)) return;
    for (;;) {
        const std::string nummer = feld.substr(1);
        if (nummer.size() != 1 || nummer[0] < '1' || nummer[0] > '6') return;
        const int sektion = nummer[0] - '0';
        if (sektion == 1) {
            if (!reader.readField(feld)) return;
            const size_t dollar = feld.find('$');
            if (dollar == std::string::npos) return fehlendesdollarzeichen(pfad, feld);
            fenster->setWindowTitle(QString::fromStdString(feld.substr(dollar + 1)));
            if (!reader.readField(feld) || !istmarke(feld)) return;
            continue;
        }
        for (;;) {
            if (!reader.readField(feld)) return;
            if (istmarke(feld)) break;
            const size_t dollar = feld.find('$');
            if (dollar == std::string::npos) return fehlendesdollarzeichen(pfad, feld);
            eintraganwenden(fenster, sektion, feld.substr(0, dollar), feld.substr(dollar + 1));
        }
    }
}

fs::path sprachdatei(const std::string& fenstername) {
    const fs::path& messages = zustand().messagedatei;
    if (messages.empty() || messages.extension().empty()) return {};
    return messages.parent_path() / (fenstername + messages.extension().string());
}

void qtsprachesetzen(const std::string& sprache) {
    static QTranslator* übersetzer = nullptr;
    if (!QCoreApplication::instance()) return;
    if (übersetzer) {
        QCoreApplication::removeTranslator(übersetzer);
        delete übersetzer;
        übersetzer = nullptr;
    }
    const char* qtsprache = sprache == "D" ? "de" : sprache == "F" ? "fr" : nullptr;
    if (!qtsprache) return;
    auto neu = std::make_unique<QTranslator>();
    if (!neu->load(QStringLiteral("qtbase_") + QLatin1String(qtsprache),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    übersetzer = neu.release();
    QCoreApplication::installTranslator(übersetzer);
}

void messagedateisetzen(const fs::path& pfad) {
    zustand().messagedatei = pfad;
    // The extension is the interface language's letter.
    const std::string endung = pfad.extension().string();
    if (!endung.empty()) qtsprachesetzen(endung.substr(1));
}
void combodateisetzen(const fs::path& pfad) { zustand().combodatei = pfad; }

std::string messagetextlesen(int16_t nummer) {
    return messagetextlesen(zustand().messagedatei, nummer);
}

std::string messagetextlesen(const fs::path& messagedatei, int16_t nummer) {
    const std::string dateifehlt = "Message-File  fehlt/ missing";
    const fs::path datei = vorhandenedatei(messagedatei);
    if (datei.empty()) return dateifehlt;
    SeqReader reader(datei);
    if (!reader.isOpen()) return dateifehlt;
    int16_t n = 0;
    std::string text;
    while (!reader.atEnd()) {
        if (!reader.readInt16(n) || !reader.readField(text)) return dateifehlt;
        if (n == nummer) return semikolonzukomma(text);
    }
    return "Message-Text fehlt/missing:" + std::to_string(nummer);
}

void messageausgeben(int16_t nummer) { meldung(messagetextlesen(nummer)); }

void messagemittextausgeben(int16_t nummer, const std::string& text) {
    meldung(messagetextlesen(nummer) + " " + text);
}

void drucktextelesen(const fs::path& pfad) {
    Sprachdateien& z = zustand();
    z.drucktextdatei = pfad;
    const fs::path datei = vorhandenedatei(pfad);
    if (datei.empty()) {
        meldung("Printtxt-File  fehlt/ missing");
        return;
    }
    SeqReader reader(datei);
    int16_t index = 0;
    std::string text;
    while (reader.isOpen() && !reader.atEnd()) {
        if (!reader.readInt16(index) || index < 0) return;
        if (!reader.readField(text)) return;
        const auto i = static_cast<std::size_t>(index);
        if (i >= z.drucktexte.size()) z.drucktexte.resize(i + 1);
        z.drucktexte[i] = semikolonzukomma(text);
    }
}

const std::string& drucktext(int index) { return zustand().drucktexte.at(index); }

std::string combotextlesen(int16_t nummer, int16_t unternummer) {
    const fs::path datei = vorhandenedatei(zustand().combodatei);
    if (datei.empty()) {
        meldung("Combotxt-File  fehlt/ missing");
        return {};
    }
    const auto einträge = core::combodateilesen(datei);
    if (const auto text = einträge ? core::combotext(*einträge, nummer, unternummer) : std::nullopt)
        return semikolonzukomma(*text);
    meldung("Combo-Text Nr." + std::to_string(nummer) + "  fehlt/missing");
    return {};
}

}  // namespace torvel::common
