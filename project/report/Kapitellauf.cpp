#include "project/report/Kapitellauf.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "common/Eingabe.h"
#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/Zahltext.h"
#include "project/report/Berichtsinhalt.h"

namespace torvel::project {

namespace {
// Failure line of a chapter that stopped on an error.
constexpr int16_t meldungKapitelfehler = 37;
// The word before a record's line number.
constexpr int16_t meldungZeile = 350;
}  // namespace

void wertefehlermelden(const Wertefehler& f) {
    common::messagemittextausgeben(
        meldungUnvollständig, "  " + f.satz + ", " + common::messagetextlesen(meldungZeile) + " " +
                                  std::to_string(f.zeile));
}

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

bool kapitelgewählt(const std::array<bool, 16>& box) {
    for (size_t i = 0; i <= 12; ++i)
        if (box[i]) return true;
    return false;
}

const std::string& kapiteltitel(int16_t box) {
    return common::drucktext(kapitelköpfe()[static_cast<size_t>(box)].titel);
}

Kapitellauf::Kapitellauf(Berichtsgrundlage& lauf, common::Druckfenster& fenster,
                         const Berichtswahl& w, std::string printtexte)
    : lauf_(lauf),
      f_(fenster),
      box_(w.box),
      ersteller_(w.ersteller),
      option1_(w.option1),
      startseite_(w.startseite),
      printtexte_(std::move(printtexte)) {}

void Kapitellauf::vorbereiten() {
    lauf_.fehlerliste.clear();
    lauf_.fehlervermerkt = false;
    lauf_.kapitelgedruckt.fill(0);
    lauf_.inhaltstitel.fill("");
    lauf_.inhaltseite.fill(0);
    versatz_ = 0;
    start_ = true;
}

void Kapitellauf::kapiteldrucken() {
    using Schritt = void (Kapitellauf::*)();
    static constexpr std::array<Schritt, 14> schritte = {
        &Kapitellauf::deckblatt,       &Kapitellauf::auftragsdaten,  &Kapitellauf::krandaten,
        &Kapitellauf::kopfträgerdaten, &Kapitellauf::anschluss,      &Kapitellauf::querschnitte,
        &Kapitellauf::katzdaten,       &Kapitellauf::antriebsdaten,  &Kapitellauf::statik,
        &Kapitellauf::ermüdung,        &Kapitellauf::funktionalität, &Kapitellauf::kranbahn,
        &Kapitellauf::transport,       &Kapitellauf::inhalt};
    for (size_t i = 0; i < schritte.size(); ++i) {
        const Kapitelkopf& k = kapitelköpfe()[i];
        if (beendet()) return;
        if (!box_[static_cast<size_t>(k.box)] || ausgelassen(k.box)) continue;
        sicherdrucken(k, [&] { (this->*schritte[i])(); });
    }
}

void Kapitellauf::eigenetexte() {
    common::drucktextelesen(lauf_.projekt.pathtext /
                            (printtexte_ + "." + lauf_.projekt.printersprache));
}

void Kapitellauf::datenbanktexte() {
    common::drucktextelesen(lauf_.projekt.pathtext /
                            ("DatenbankPrinttxt." + lauf_.projekt.printersprache));
}

bool Kapitellauf::anschlussvorhanden() const {
    std::error_code fehler;
    return lauf_.statusvektor[4] &&
           std::filesystem::exists(lauf_.projekt.pathakt / "KtAnschluss", fehler);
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

void Kapitellauf::deckblattdrucken(const std::function<void()>& drucken) {
    beginnen();
    lauf_.kapitelgedruckt[0] = -1;
    drucken();
    start_ = false;
}

void Kapitellauf::kapitel(int16_t box, const std::function<void()>& drucken) {
    prolog(box, box + versatz_, kapiteltitel(box));
    drucken();
    start_ = false;
}

void Kapitellauf::katzenkapitel(
    int16_t anzahl, const std::array<std::string, 3>& namen,
    const std::function<void(int16_t slot, const std::string& name)>& drucken) {
    if (drucken) {
        for (int16_t i = 0; i < anzahl && i < 3; ++i) {
            const std::string& name = namen[static_cast<size_t>(i)];
            if (name == "0") continue;
            if (i >= 1 && name == namen[0]) continue;
            if (i == 2 && name == namen[1]) continue;
            eigenetexte();
            prolog(6, 6 + i, kapiteltitel(6) + " " + name);
            datenbanktexte();
            drucken(i, name);
            start_ = false;
        }
    }
    versatz_ = static_cast<int16_t>(anzahl - 1);
    eigenetexte();
}

void Kapitellauf::kranbahnkapitel(const std::function<void(bool& ok, int16_t fall)>& lasten,
                                  const std::function<void(int16_t träger)>& ec) {
    kapitel(11, [&] {
        bool ok = false;
        const bool en15011 = option1_ == 0 || option1_ == 2;
        const bool en1991 = option1_ == 1 || option1_ == 2;
        if (en15011) {
            lasten(ok, 0);
            if (en1991) {
                float y = 0;
                common::seitenumbruch(0, y);
            }
        } else {
            lasten(ok, 2);
        }
        if (en1991 && ok && ec) {
            ec(0);
            ec(1);
        }
    });
}

void Kapitellauf::inhalt() {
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
