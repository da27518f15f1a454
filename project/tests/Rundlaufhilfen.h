#pragma once
// What the round trips of both project programs share: an optimiser's girder file by its
// records, a number of a printed report, the locale of the test and of the programs it starts,
// and the look for message boxes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/Testansicht.h"
#include "common/tests/Pdfdruck.h"
#include "platform/Dialogs.h"
#include "sectionengine/Querschnittsausgabe.h"

namespace torvel::project::test {

// The records of a girder file, blanks and quotes taken off.
inline std::vector<std::string> girdersätze(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::istringstream in(std::string(std::istreambuf_iterator<char>(ein), {}));
    std::vector<std::string> z;
    for (std::string zeile; std::getline(in, zeile);) {
        while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == ' ')) zeile.pop_back();
        const auto a = zeile.find_first_not_of(' ');
        zeile.erase(0, a == std::string::npos ? zeile.size() : a);
        if (zeile.size() >= 2 && zeile.front() == '"' && zeile.back() == '"')
            zeile = zeile.substr(1, zeile.size() - 2);
        z.push_back(zeile);
    }
    return z;
}

// The records of a girder file one after the other; "<Ende>" past the last.
class Satzfolge {
  public:
    explicit Satzfolge(const std::filesystem::path& datei) : z_(girdersätze(datei)) {}
    std::string weiter() { return i_ < z_.size() ? z_[i_++] : std::string("<Ende>"); }
    void überspringe(std::size_t n) { i_ += n; }

  private:
    std::vector<std::string> z_;
    std::size_t i_ = 0;
};

// Whether a record of the girder file is `text` (blanks and quotes aside).
inline bool satzda(const std::filesystem::path& datei, const std::string& text) {
    const std::vector<std::string> z = girdersätze(datei);
    return std::find(z.begin(), z.end(), text) != z.end();
}

// A blank typed after the girder name and taken back, as a user marks the page changed without
// changing it.
inline void namenneutippen(QLineEdit* name) {
    name->setFocus();
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClick(name, Qt::Key_Space);
    QTest::keyClick(name, Qt::Key_Backspace);
}

// The area A of the section the engine last computed for the user (its output file in the
// user's work folder: code, tangent, A, ...).
inline double motorfläche(const std::filesystem::path& pathben) {
    const auto ausgabe = section::querschnittsausgabelesen(pathben / "Übergabe1.dat");
    return std::stod(ausgabe.value().posten.at(section::ausgabelayout::querschnittswerte));
}

// The first number after `marke` in a report's text: a decimal point, no thousands sign.
inline double zahlnach(const std::string& t, const std::string& marke) {
    const auto p = t.find(marke);
    if (p == std::string::npos) return NAN;
    std::istringstream in(t.substr(p + marke.size()));
    std::string wort;
    while (in >> wort) {
        char* ende = nullptr;
        const double wert = std::strtod(wort.c_str(), &ende);
        if (ende != wort.c_str() && *ende == '\0') return wert;
    }
    return NAN;
}

// The locale of the test ("C" or "de_DE.UTF-8") and of every program it starts; put back at
// the end.
class Gebietsumgebung {
  public:
    explicit Gebietsumgebung(const std::string& locale) {
        if (const char* alt = std::getenv("LC_ALL")) alt_ = alt;
        setenv("LC_ALL", locale.c_str(), 1);
        QLocale::setDefault(locale == "C" ? QLocale::c()
                                          : QLocale(QLocale::German, QLocale::Germany));
    }
    ~Gebietsumgebung() {
        if (alt_)
            setenv("LC_ALL", alt_->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }
    Gebietsumgebung(const Gebietsumgebung&) = delete;
    Gebietsumgebung& operator=(const Gebietsumgebung&) = delete;

  private:
    std::optional<std::string> alt_;
};

// The round trip's locale and user, the programs it starts copied from the build tree
// (path, name), then the project program's main window loaded and shown.
template <class Fenster, class Installation>
std::unique_ptr<Fenster> rundlaufstarten(
    Installation& inst, std::optional<Gebietsumgebung>& gebiet, const char* locale,
    const char* benutzer, std::initializer_list<std::pair<const char*, const char*>> programme) {
    gebiet.emplace(locale);
    inst.übergeben(benutzer);
    for (const auto& [von, nach] : programme)
        std::filesystem::copy_file(von, inst.exefiles() / nach);
    auto f = std::make_unique<Fenster>();
    if (!f->laden()) {
        ADD_FAILURE() << "the main window did not load";
        return nullptr;
    }
    f->show();
    return f;
}

// Waits up to two minutes for the optimiser run that `watch` polls; false when it still runs.
inline bool laufabwarten(const QTimer* watch) {
    for (int i = 0; i < 1200 && watch->isActive(); ++i) QTest::qWait(100);
    return !watch->isActive();
}

// No message or information box since the last look; the file chooser of a PDF is none.
inline void keinfehler(platform::ScriptedDialogs& dialoge) {
    for (const auto& d : dialoge.shown())
        if (d.kind != platform::ScriptedDialogs::Kind::SaveFile)
            ADD_FAILURE() << static_cast<int>(d.kind) << " " << d.title << ": " << d.text;
    dialoge.clear();
}

// Three optimiser runs ("neue opt" between them), then the fatigue page of the structure: its
// weld list holds each entry once.
template <class Hauptfenster>
void dreiläufeundermüdungsliste(Hauptfenster& f, platform::ScriptedDialogs& dialoge) {
    auto& o = f.optimierungsseite();
    f.template control<QPushButton>("tastenreihe", 3)->click();
    for (int lauf = 0; lauf < 3; ++lauf) {
        if (lauf > 0) o.ErgebnisCommand3->click();
        o.OpStart->click();
        ASSERT_TRUE(laufabwarten(o.progressTimer1));
    }
    keinfehler(dialoge);
    f.template control<QPushButton>("tastenreihe", 4)->click();
    f.template control<QPushButton>("tastenreihe", 42)->click();
    const QComboBox* liste = f.ermüdungsseite().nahtcombo;
    ASSERT_GT(liste->count(), 0);
    std::set<std::string> einmal;
    for (int i = 0; i < liste->count(); ++i)
        EXPECT_TRUE(einmal.insert(liste->itemText(i).toStdString()).second)
            << liste->itemText(i).toStdString();
}

// The chapters of the boxes printed through the report window's PDF entry; the text of the
// PDF and the failures the run listed.
struct Kapiteldruck {
    std::string text;
    std::vector<std::string> fehler;
};
template <class Berichtsfenster>
Kapiteldruck kapiteldrucken(Berichtsfenster& b, platform::ScriptedDialogs& dialoge,
                            const std::filesystem::path& pdf,
                            std::initializer_list<std::size_t> boxen) {
    b.ausdruckframeoption[2]->click();
    for (std::size_t i = 0; i < b.Ausgabencheck.size(); ++i)
        if (b.Ausgabencheck[i])
            b.Ausgabencheck[i]->setChecked(std::find(boxen.begin(), boxen.end(), i) != boxen.end());
    dialoge.queueText(pdf.string());
    b.Ausgabentaste->click();
    // The windows the run opens at its end (the failures, a note) are the only ones allowed.
    for (const auto& d : dialoge.shown())
        if (d.kind != platform::ScriptedDialogs::Kind::SaveFile &&
            d.kind != platform::ScriptedDialogs::Kind::Window)
            ADD_FAILURE() << static_cast<int>(d.kind) << " " << d.title << ": " << d.text;
    dialoge.clear();
    // Kept for a look when a screenshot folder is set.
    if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS")) {
        std::error_code ec;
        std::filesystem::copy_file(pdf, std::filesystem::path(ordner) / pdf.filename(),
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    return {common::test::pdftext(pdf), b.bericht.fehlerliste};
}

// A report's failure lines split into those of the girder's neighbours (a line that begins
// with one of `nachbarn`: the connection, the end carriage) and the girder's own.
inline std::pair<std::vector<std::string>, std::vector<std::string>> fremdefehler(
    const std::vector<std::string>& fehler, std::initializer_list<std::string> nachbarn) {
    std::pair<std::vector<std::string>, std::vector<std::string>> teile;
    for (const std::string& z : fehler) {
        const bool fremd = std::any_of(nachbarn.begin(), nachbarn.end(),
                                       [&](const std::string& n) { return z.rfind(n, 0) == 0; });
        (fremd ? teile.first : teile.second).push_back(z);
    }
    return teile;
}

// The chapters "Querschnittsdaten" (box 5) and "Transportdaten" (box 12) printed through the
// report window's PDF entry, without a failure; the text of the PDF.
template <class Berichtsfenster>
std::string kapitelalspdf(Berichtsfenster& b, platform::ScriptedDialogs& dialoge,
                          const std::filesystem::path& pdf) {
    Kapiteldruck d = kapiteldrucken(b, dialoge, pdf, {5, 12});
    for (const std::string& fehler : d.fehler) ADD_FAILURE() << fehler;
    return d.text;
}

// The section computed again through the page's view button and accepted, then the chapters
// printed from the report window of tab 6 (kapitelalspdf); the PDF's text.
template <class Hauptfenster, class Seite>
std::string rechnenunddrucken(Hauptfenster& f, const Seite& s, platform::ScriptedDialogs& dialoge,
                              const std::filesystem::path& pdf) {
    QTest::mouseClick(f.Ansichtstaste, Qt::LeftButton);
    keinfehler(dialoge);
    common::vorschaufenster().hide();
    EXPECT_TRUE(s.querschnittgerechnet);
    QTest::mouseClick(f.Übernehmen, Qt::LeftButton);
    keinfehler(dialoge);
    EXPECT_FALSE(f.z.change) << "the section was not accepted";
    f.template control<QPushButton>("tastenreihe", 6)->click();
    if (!f.Form1()) {
        ADD_FAILURE() << "no report window";
        return {};
    }
    return kapitelalspdf(*f.Form1(), dialoge, pdf);
}

}  // namespace torvel::project::test
