#pragma once
// German left in a window or a printout of another language: the texts of the German caption,
// print-text and list files that the chosen language's files give otherwise, looked for among
// the texts a window shows and a printout prints.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace torvel::common::test {

namespace sprachreste {

// Entries of a language file by their key: "#n" sections with "key$text" (caption files),
// "n,text" (print texts) and "n,m,text" (list texts). ";" in a print text stands for ",".
inline std::map<std::string, std::string> einträge(const std::filesystem::path& datei) {
    std::map<std::string, std::string> ergebnis;
    std::ifstream ein(datei, std::ios::binary);
    std::string abschnitt;
    for (std::string zeile; std::getline(ein, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        const std::size_t auf = zeile.find('"');
        const std::size_t zu = zeile.rfind('"');
        if (auf == std::string::npos || zu <= auf) continue;
        std::string text = zeile.substr(auf + 1, zu - auf - 1);
        if (auf > 0) {
            for (char& c : text)
                if (c == ';') c = ',';
            ergebnis[zeile.substr(0, auf)] = text;
        } else if (text.size() == 2 && text[0] == '#') {
            abschnitt = text;
        } else if (const std::size_t dollar = text.find('$'); dollar != std::string::npos) {
            ergebnis[abschnitt + text.substr(0, dollar)] = text.substr(dollar + 1);
        }
    }
    return ergebnis;
}

}  // namespace sprachreste

// The German texts of the files (names without the language letter, e.g. "Regeln",
// "RegelnPrinttxt", "Combo") that the language's files translate; a German text that is also
// the translation of another entry is no fault and left out.
inline std::set<std::string> deutscheTexte(const std::filesystem::path& texte,
                                           const std::vector<std::string>& dateien,
                                           const std::string& sprache) {
    std::set<std::string> deutsch, übersetzt;
    for (const std::string& name : dateien) {
        const auto d = sprachreste::einträge(texte / (name + ".D"));
        const auto l = sprachreste::einträge(texte / (name + "." + sprache));
        for (const auto& [schlüssel, text] : l) übersetzt.insert(text);
        for (const auto& [schlüssel, text] : d) {
            const auto eintrag = l.find(schlüssel);
            if (eintrag != l.end() && eintrag->second != text &&
                text.find_first_not_of(' ') != std::string::npos)
                deutsch.insert(text);
        }
    }
    for (const std::string& text : übersetzt) deutsch.erase(text);
    return deutsch;
}

// Every text the window shows: captions, titles, box texts and hints, list entries, grid cells
// and tool tips of its controls that are shown.
inline std::vector<std::string> gezeigteTexte(const QWidget* fenster) {
    std::vector<QString> texte{fenster->windowTitle()};
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster)) continue;
        texte.push_back(w->toolTip());
        if (const auto* l = qobject_cast<const QLabel*>(w)) texte.push_back(l->text());
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) texte.push_back(b->text());
        if (const auto* g = qobject_cast<const QGroupBox*>(w)) texte.push_back(g->title());
        if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            texte.push_back(e->text());
            texte.push_back(e->placeholderText());
        }
        if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            texte.push_back(c->placeholderText());
            for (int i = 0; i < c->count(); ++i) texte.push_back(c->itemText(i));
        }
        if (const auto* l = qobject_cast<const QListWidget*>(w))
            for (int i = 0; i < l->count(); ++i) texte.push_back(l->item(i)->text());
        if (const auto* t = qobject_cast<const QTableWidget*>(w))
            for (int r = 0; r < t->rowCount(); ++r)
                for (int s = 0; s < t->columnCount(); ++s)
                    if (const QTableWidgetItem* zelle = t->item(r, s))
                        texte.push_back(zelle->text());
    }
    std::vector<std::string> ergebnis;
    for (const QString& t : texte)
        if (!t.trimmed().isEmpty()) ergebnis.push_back(t.trimmed().toStdString());
    return ergebnis;
}

// The shown texts that are German texts of the list.
inline std::vector<std::string> deutschGezeigt(const QWidget* fenster,
                                               const std::set<std::string>& deutsch) {
    std::vector<std::string> fehler;
    for (const std::string& text : gezeigteTexte(fenster))
        if (deutsch.count(text)) fehler.push_back(text);
    return fehler;
}

// The printed texts that hold a German text of the list as a word or words of their own.
inline std::vector<std::string> deutschGedruckt(const std::vector<std::string>& gedruckt,
                                                const std::set<std::string>& deutsch) {
    const auto buchstabe = [](const std::string& s, std::size_t i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        return std::isalnum(c) || c >= 0x80;
    };
    std::vector<std::string> fehler;
    for (const std::string& zeile : gedruckt) {
        for (const std::string& text : deutsch) {
            if (text.size() < 3) continue;
            for (std::size_t stelle = zeile.find(text); stelle != std::string::npos;
                 stelle = zeile.find(text, stelle + 1)) {
                const std::size_t ende = stelle + text.size();
                if ((stelle == 0 || !buchstabe(zeile, stelle - 1)) &&
                    (ende == zeile.size() || !buchstabe(zeile, ende))) {
                    fehler.push_back(zeile + "  <- " + text);
                    break;
                }
            }
        }
    }
    return fehler;
}

}  // namespace torvel::common::test
