/*
 * Carries one optimiser run from the command line to an exit status. The transfer file is read
 * first, because the folder it names is needed to build the return file's path; if that fails,
 * only a console line and a status remain. The `lauf` callback then does the work, and its stages
 * report trouble by throwing Laufende, as oeffneEingabe does. fuehreLaufAus turns either outcome
 * into one line through the functions in Laufform and hands it to schreibeRueckgabe.
 */
#include "optimiser/common/RunFrame.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <system_error>

#include "core/Rueckgabezeile.h"
#include "core/SeqText.h"
#include "optimiser/common/Gruppen.h"

namespace torvel::optimiser {

// Only trailing blanks of folder and base are dropped; inner and leading ones stay. The number is
// appended even when it is 0, so "out/", 0 and "abc " give "out/abc0.dat".
std::string FILENAME(std::string_view ordner, int nummer, std::string_view basis, bool ohneEndung) {
    auto ohneBlanks = [](std::string_view s) {
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        return s;
    };
    std::string name(ohneBlanks(ordner));
    name += ohneBlanks(basis);
    name += std::to_string(nummer);
    if (!ohneEndung) name += ".dat";
    return name;
}

std::string argumentPfad(std::string argument) {
    std::replace(argument.begin(), argument.end(), '?', ' ');
    return argument;
}

namespace {

// The result is a view into the caller's text, so that string must outlive it.
std::string_view beschnitten(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<Uebergabe> leseUebergabe(const std::filesystem::path& pfad) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pfad, ec)) return std::nullopt;
    const auto groesse = std::filesystem::file_size(pfad, ec);
    if (ec || groesse > MAXEINGABE) return std::nullopt;
    core::SeqReader leser(pfad);
    if (!leser.isOpen()) return std::nullopt;

    // The folder record is taken whole: a path may hold "/", "," and (as "?") blanks.
    std::string zeile;
    if (!leser.readLine(zeile)) return std::nullopt;
    std::string_view ordner = beschnitten(zeile);
    // The length test keeps a lone quote from counting as both opening and closing mark, which
    // would make size() - 2 wrap around.
    if (ordner.size() >= 2 && ordner.front() == '"' && ordner.back() == '"')
        ordner = ordner.substr(1, ordner.size() - 2);
    if (ordner.empty()) return std::nullopt;

    std::string codeZeile;
    if (!leser.readLine(codeZeile)) return std::nullopt;
    std::string_view code = beschnitten(codeZeile);
    // Only the part before the first comma is parsed, so "12, text" yields 12.
    if (const auto komma = code.find(','); komma != std::string_view::npos)
        code = beschnitten(code.substr(0, komma));
    Uebergabe u;
    int32_t querschnitt = 0;
    if (!core::parseFortranInteger(code, querschnitt)) return std::nullopt;
    u.QUERSCHNITTSTYP = querschnitt;
    u.ORDNER = argumentPfad(std::string(ordner));
    return u;
}

// Unlike leseUebergabe this throws, since the return file's folder is known by now and the failure
// can be recorded under `code`.
core::ListInput oeffneEingabe(const std::filesystem::path& pfad, float code) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pfad, ec))
        throw Laufende(code, "Datei fehlt: " + pfad.string());
    const auto groesse = std::filesystem::file_size(pfad, ec);
    if (ec || groesse > MAXEINGABE)
        throw Laufende(code, "Datei zu gross oder nicht lesbar: " + pfad.string());
    core::ListInput eingabe(pfad);
    if (!eingabe.isOpen()) throw Laufende(code, "Datei nicht lesbar: " + pfad.string());
    return eingabe;
}

std::string rueckgabeZeile(float erster, float zweiter) {
    return core::rückgabezeile(core::Rückgabeform::zweiträger, erster, zweiter);
}

std::string WRITEFM(float x, bool punkt) {
    // The bound lies below the int32_t maximum of 2147483647, which keeps the cast defined. NaN
    // and infinities fail the comparison and go to formatF.
    if (std::abs(x) < 2.0e9f) {
        const auto i = static_cast<int32_t>(x);
        if (static_cast<float>(i) == x) {
            if (!punkt) return core::formatI(i, 6);
            const std::string ganz = core::formatI(i, 5);
            // 12 becomes "   12.", while 123456 overflows the five columns and gives six
            // asterisks, so the field keeps its width of 6.
            return ganz.find('*') == std::string::npos ? ganz + "." : std::string(6, '*');
        }
    }
    return core::formatF(x, 8, 2);
}

bool schreibeRueckgabe(const std::filesystem::path& pfad, const std::string& zeile) {
    core::SeqWriter schreiber(pfad, core::SeqWriter::Mode::Atomic);
    if (!schreiber.isOpen()) return false;
    schreiber.line(zeile);
    return schreiber.close();
}

bool schreibeRueckgabe(const std::filesystem::path& pfad, float erster, float zweiter) {
    return schreibeRueckgabe(pfad, rueckgabeZeile(erster, zweiter));
}

namespace {

void warteAufEnter(bool vonHand) {
    if (!vonHand || !::isatty(STDIN_FILENO)) return;
    // A stream left at end of file or in a failed state would make getline return at once, without
    // waiting.
    std::cin.clear();
    std::string zeile;
    std::getline(std::cin, zeile);
}

}  // namespace

int fuehreLaufAus(int argc, const char* const* argv, const Lauf& lauf, std::ostream& konsole,
                  const Laufform& form) {
    const bool vonHand = argc < 2;
    const std::filesystem::path uebergabePfad = vonHand
                                                    ? std::filesystem::path(form.uebergabename)
                                                    : std::filesystem::path(argumentPfad(argv[1]));

    const std::optional<Uebergabe> uebergabe = leseUebergabe(uebergabePfad);
    if (!uebergabe) {
        konsole << "Fehler " << core::formatF(-4.0, 5, 1)
                << ": Übergabedatei nicht lesbar: " << uebergabePfad.string() << std::endl;
        warteAufEnter(vonHand);
        return AUSGANG_UEBERGABE;
    }
    const std::filesystem::path rueckgabe = FILENAME(uebergabe->ORDNER, 0, form.rueckgabename);

    Ergebnis ergebnis;
    float fehler = 0.0f, wert = 0.0f;
    std::string meldung;
    // Laufende derives from std::exception, so its handler must come first or its code and second
    // value would be lost. The other handlers leave `wert` at 0.
    try {
        ergebnis = lauf(*uebergabe);
    } catch (const Laufende& e) {
        fehler = e.FEHLERCODE;
        wert = e.WERT;
        meldung = e.what();
    } catch (const std::bad_alloc&) {
        fehler = Fehlercode::LOESER;
        meldung = "Speicher erschöpft";
    } catch (const std::exception& e) {
        fehler = Fehlercode::LOESER;
        meldung = e.what();
    }

    // Zero means success here, so a thrown Laufende needs a non-zero code. A search without an
    // admissible section returns its -1 in `ergebnis` and passes this test.
    if (fehler != 0.0f) {
        konsole << "Fehler " << core::formatF(fehler, 5, 1) << ": " << meldung << std::endl;
        const bool geschrieben = schreibeRueckgabe(rueckgabe, form.fehlerzeile(fehler, wert));
        if (!geschrieben)
            konsole << "Fehler: Rückgabedatei nicht schreibbar: " << rueckgabe.string()
                    << std::endl;
        warteAufEnter(vonHand);
        return geschrieben ? AUSGANG_FEHLER : AUSGANG_RUECKGABE;
    }
    if (!schreibeRueckgabe(rueckgabe,
                           form.ergebniszeile(ergebnis.ERGEBNISCODE, ergebnis.ERGEBNISWERT))) {
        konsole << "Fehler: Rückgabedatei nicht schreibbar: " << rueckgabe.string() << std::endl;
        warteAufEnter(vonHand);
        return AUSGANG_RUECKGABE;
    }
    return AUSGANG_OK;
}

// Cuts after n UTF-8 characters rather than bytes, by not counting continuation bytes (10xxxxxx).
// "Über" with n = 2 stops at byte 3, where the third character starts, and gives "Üb". Shorter
// text comes back whole, without padding.
std::string textFeld(const std::string& text, std::size_t n) {
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80 && zeichen++ == n) return text.substr(0, i);
    }
    return text;
}

}  // namespace torvel::optimiser
