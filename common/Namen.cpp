#include "common/Namen.h"

#include <QLineEdit>
#include <algorithm>

#include "common/Fenster.h"

namespace torvel::common {

std::string prüfedateiname(std::string_view text) {
    for (char c : std::string_view("\\/:*\"<>?|,"))
        if (text.find(c) != std::string_view::npos) return std::string(1, c);
    return {};
}

void namengroßschreiben(Eingabefenster& fenster, QLineEdit* box, int keyCode) {
    if (keyCode == 13 || (keyCode >= 37 && keyCode <= 40)) return;
    if (keyCode == 8) {
        fenster.rücktaste = true;
        return;
    }
    if (fenster.rücktaste) return;
    QString text = box->text();
    const int cursor = box->cursorPosition();
    const bool amEnde = cursor == text.size();
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks] == ' ') ++blanks;
    if (blanks > 0) {
        box->setText(text.remove(0, blanks));
        box->setCursorPosition(std::max<qsizetype>(0, cursor - blanks));
    }
    if (text.size() == 1) {
        box->setText(text.toUpper());
        box->setCursorPosition(1);
    } else if (text.size() > 1 && amEnde) {
        const QChar vorletztes = text[text.size() - 2];
        if (vorletztes == '-' || vorletztes == ' ') {
            text.replace(text.size() - 1, 1, text.right(1).toUpper());
            box->setText(text);
        }
        box->setCursorPosition(text.size());
    }
}

}  // namespace torvel::common
