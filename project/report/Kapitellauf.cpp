#include "project/report/Kapitellauf.h"

#include <cmath>
#include <exception>
#include <utility>

#include "common/Eingabe.h"
#include "common/Fenster.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "core/Zahltext.h"
#include "project/report/Berichtsinhalt.h"

namespace torvel::project {

namespace {
// Failure line of a chapter that stopped on an error.
constexpr int16_t meldungKapitelfehler = 37;
}  // namespace

const std::array<Kapitelkopf, 14>& kapitelköpfe() {
    static const std::array<Kapitelkopf, 14> köpfe = {{
        {0, "Deckblatt", 0},
        {1, "Auftragsdaten", 158},
        {2, "Krandaten", 159},
        {3, "Kopfträgerdaten", 160},
        {4, "Kopfträgeranschluss", 174},
        {5, "Querschnittsdaten", 161},
        {6, "Katzdaten", 162},
        {7, "Antriebsdaten", 163},
        {8, "Statische Festigkeit", 164},
        {9, "Ermüdungsfestigkeit", 201},
        {10, "Funktionalität", 218},
        {11, "Kranbahnbelastung", 165},
        {12, "Transportdaten", 470},
        {14, "Inhalt", 156},
    }};
    return köpfe;
}

Kapitellauf::Kapitellauf(Berichtsgrundlage& lauf, common::Druckfenster& fenster, int32_t startseite,
                         std::string printtexte)
    : lauf_(lauf), f_(fenster), startseite_(startseite), printtexte_(std::move(printtexte)) {}

void Kapitellauf::eigenetexte() {
    common::drucktextelesen(lauf_.projekt.pathtext /
                            (printtexte_ + "." + lauf_.projekt.printersprache));
}

void Kapitellauf::datenbanktexte() {
    common::drucktextelesen(lauf_.projekt.pathtext /
                            ("DatenbankPrinttxt." + lauf_.projekt.printersprache));
}

void Kapitellauf::beginnen() {
    if (begonnen_) return;
    begonnen_ = true;
    if (ausgabebeginnen) ausgabebeginnen();
}

void Kapitellauf::prolog(int16_t box, int slot, const std::string& titel, bool seitebehalten) {
    beginnen();
    if (!start_) {
        float y = 0;
        common::seitenumbruch(0, y);
    }
    if (box > 0 && f_.seitenzahl == 0) f_.seitenzahl = static_cast<int16_t>(startseite_);
    if (slot >= 0 && slot < static_cast<int>(lauf_.inhaltstitel.size())) {
        lauf_.inhaltstitel[static_cast<size_t>(slot)] = titel;
        if (!seitebehalten) lauf_.inhaltseite[static_cast<size_t>(slot)] = f_.seitenzahl;
    }
    lauf_.kapitelgedruckt[static_cast<size_t>(box)] = -1;
}

void Kapitellauf::sicherdrucken(const Kapitelkopf& k, const std::function<void()>& kapitel) {
    try {
        kapitel();
    } catch (const std::exception&) {
        // A chapter that began keeps its page; the next one starts on a new page.
        if (k.box == 0 || lauf_.kapitelgedruckt[static_cast<size_t>(k.box)] == -1) start_ = false;
        // The message speaks the interface language: the chapter's name too.
        common::drucktextelesen(lauf_.projekt.pathtext /
                                (printtexte_ + "." + lauf_.projekt.oberflächensprache));
        const std::string name = k.titel > 0 ? common::drucktext(k.titel) : k.caption;
        eigenetexte();
        lauf_.fehlereintragen(common::messagetextlesen(meldungKapitelfehler) + "  " + name);
    }
}

void Kapitellauf::inhaltdrucken() {
    if (start_) return;
    float y = 0;
    common::seitenumbruch(0, y);
    inhaltprint(lauf_);
    lauf_.kapitelgedruckt[14] = -1;
    f_.seitenzahl = 0;
}

int32_t startseite(const std::string& text) {
    if (!common::prüfeganzzahl(text)) return 1;
    const float wert = core::textzuzahl(text);
    return wert >= 1 && wert < 32767 ? static_cast<int32_t>(std::lround(wert)) : 1;
}

}  // namespace torvel::project
