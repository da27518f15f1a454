#include "core/Querschnittscode.h"

namespace torvel::core {

namespace {

bool zwischen(Querschnittscode q, int unter, int über) {
    return q.wert() > unter && q.wert() < über;
}

}  // namespace

bool untergurtkasten(Querschnittscode q) { return zwischen(q, 0, 10); }
bool zweistegig(Querschnittscode q) { return zwischen(q, 10, 30) || hProfilObergurt(q); }
bool gleichstegig(Querschnittscode q) { return zwischen(q, 30, 50); }
bool hProfilObergurt(Querschnittscode q) { return zwischen(q, 110, 120); }
bool mitHProfil(Querschnittscode q) { return hProfilObergurt(q) || zwischen(q, 220, 230); }
bool mitZweiterSchiene(Querschnittscode q) {
    return zwischen(q, 200, 220) || zwischen(q, 220, 230);
}
bool zweizellig(Querschnittscode q) { return q.wert() > 300; }
bool gewalzterSteg(Querschnittscode q) { return zwischen(q, 50, 60); }

bool walzträgercode(Querschnittscode q, bool zweiträger) {
    const int c = q.wert();
    return c == 102 || c == 110 || (zweiträger && c == 103);
}

}  // namespace torvel::core
