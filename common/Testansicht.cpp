#include "common/Testansicht.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>
#include <filesystem>

#include "common/Eingabe.h"
#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/Checked.h"
#include "platform/Control.h"
#include "platform/FieldColour.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

namespace fs = std::filesystem;
using torvel::platform::Control;
using torvel::platform::ControlKind;

namespace torvel::common {

namespace {

constexpr double scrollschritt = 15;  // mm per step of the scroll bar
constexpr int seitensprung = 18;      // steps of page up and page down
constexpr int breiterBildschirm = 15360;
// Title bar and frame of a window before the desktop has told their size, in pixels.
const QMargins üblicherRahmen(4, 40, 4, 4);

// A printer: sheet in, body, sheet out.
QIcon druckerbild() {
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setPen(Qt::black);
    maler.setBrush(Qt::white);
    maler.drawRect(9, 3, 14, 10);
    maler.setBrush(QColor(160, 160, 160));
    maler.drawRoundedRect(3, 12, 26, 11, 2, 2);
    maler.setBrush(Qt::white);
    maler.drawRect(9, 19, 14, 10);
    maler.drawLine(12, 23, 20, 23);
    maler.drawLine(12, 26, 18, 26);
    return QIcon(bild);
}

// The frame the desktop gives the window, at least the usual one.
QMargins rahmenvon(const QWidget& fenster) {
    const QRect außen = fenster.frameGeometry();
    const QRect innen = fenster.geometry();
    return QMargins(std::max(innen.left() - außen.left(), üblicherRahmen.left()),
                    std::max(innen.top() - außen.top(), üblicherRahmen.top()),
                    std::max(außen.right() - innen.right(), üblicherRahmen.right()),
                    std::max(außen.bottom() - innen.bottom(), üblicherRahmen.bottom()));
}

QRect freierBildschirm(const QWidget& fenster) {
    QScreen* bildschirm = fenster.screen() ? fenster.screen() : QGuiApplication::primaryScreen();
    return bildschirm->availableGeometry();
}

// Wheel notches of 120 units, away from the user positive.
int notches(const QWheelEvent* event) {
    return static_cast<int>(std::lround(event->angleDelta().y() / 120.0));
}

// Takes the wheel and the scroll bar's own handling of its arrow and page keys. The keys come to
// VScroll1_KeyDown and VScroll1_KeyUp through the window's events: its filter, installed after
// this one, sees them first.
class Scrolltasten : public QObject {
  public:
    explicit Scrolltasten(form5& fenster) : QObject(&fenster), fenster_(fenster) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            fenster_.mausrad(notches(static_cast<QWheelEvent*>(event)));
            return true;
        }
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        const int taste = static_cast<QKeyEvent*>(event)->key();
        return taste == Qt::Key_Up || taste == Qt::Key_Down || taste == Qt::Key_PageUp ||
               taste == Qt::Key_PageDown;
    }

  private:
    form5& fenster_;
};

}  // namespace

form5::form5() {
    setObjectName(QStringLiteral("form5"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFormSize(13605, 15960);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Dark);
    addControls({
        {ControlKind::PictureBox, "Picture1", "", "", 840, 0, 11622, 50173},
        {ControlKind::PictureBox, "Picture2", "", "", 840, 16845, 11622, 50173},
        {ControlKind::PictureBox, "Picture3", "", "", 840, 17520, 11622, 50173},
        {ControlKind::TextBox, "anzahl", "", "1", 12607, 4876, 680, 480},
        {ControlKind::CommandButton, "Command1", "", "", 12600, 3960, 735, 735},
        {ControlKind::VScrollBar, "VScroll1", "", "", 12840, 360, 375, 3135},
    });
    Picture1 = control<platform::PictureBox>("Picture1");
    Picture2 = control<platform::PictureBox>("Picture2");
    Picture3 = control<platform::PictureBox>("Picture3");
    bilder_ = {nullptr, Picture1, Picture2, Picture3};
    Picture2->hide();
    Picture3->hide();

    anzahl = control<QLineEdit>("anzahl");
    anzahl->setAlignment(Qt::AlignCenter);
    anzahl->setMaxLength(1);
    QFont groß = anzahl->font();
    groß.setPointSizeF(13.5);
    anzahl->setFont(groß);
    anzahl->hide();

    Command1 = control<QPushButton>("Command1");
    Command1->setIcon(QIcon::fromTheme("document-print", druckerbild()));
    Command1->setIconSize(Command1->size() * 0.6);

    VScroll1 = control<QScrollBar>("VScroll1");
    VScroll1->setMinimum(0);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(5);
    VScroll1->installEventFilter(new Scrolltasten(*this));
    for (QWidget* rechts : {static_cast<QWidget*>(anzahl), static_cast<QWidget*>(Command1),
                            static_cast<QWidget*>(VScroll1)})
        rechts->raise();

    // The arrow keys act on key down, the page keys on key up.
    platform::ControlEvents scroll;
    scroll.change = [this] { VScroll1_Change(); };
    scroll.keyDown = [this](int& keyCode, int) { VScroll1_KeyDown(keyCode); };
    scroll.keyUp = [this](int& keyCode, int) { VScroll1_KeyUp(keyCode); };
    connectEvents(VScroll1, scroll);

    platform::ControlEvents kopien;
    kopien.keyPress = [](int& keyAscii) {
        if (keyAscii == 13) keyAscii = 0;
    };
    kopien.gotFocus = [this] { platform::setFieldColour(anzahl, platform::yellow); };
    kopien.change = [this] { zahltippenprüfen(anzahl); };
    kopien.lostFocus = [this] {
        if (anzahl->text().isEmpty()) anzahl->setText("1");
        platform::setFieldColour(anzahl, platform::white);
    };
    connectEvents(anzahl, kopien);

    platform::ControlEvents drucken;
    drucken.click = [this] { Command1_Click(); };
    connectEvents(Command1, drucken);
}

void form5::laden() {
    beschäftigt_ = false;
    if (!eingerichtet_) {
        const QRect bildschirm = QGuiApplication::primaryScreen()->geometry();
        int breite = 13605;
        if (platform::pixelsToTwips(bildschirm.width()) >= breiterBildschirm) {
            breite += 1600;
            const int mm12 = static_cast<int>(std::lround(platform::mmToTwips(12)));
            const int mm20 = static_cast<int>(std::lround(platform::mmToTwips(20)));
            Control(Picture1).setLeft(Control(Picture1).left() + mm12);
            Control(Picture2).setLeft(Control(Picture1).left());
            Control(Picture3).setLeft(Control(Picture1).left());
            for (QWidget* rechts : {static_cast<QWidget*>(VScroll1),
                                    static_cast<QWidget*>(Command1), static_cast<QWidget*>(anzahl)})
                Control(rechts).setLeft(Control(rechts).left() + mm20);
        }
        setFormSize(breite, formHeight());
        eingerichtet_ = true;
    }
    einpassen(freierBildschirm(*this), rahmenvon(*this));
    // Design texts first, as a window loads them, then those of the program's language.
    setCaption("Testansicht");
    Command1->setToolTip("Drucken");
    if (const fs::path datei = sprachdatei("form5"); !datei.empty()) formtextelesen(this, datei);
    geladen_ = true;
    if (rufform5) rufform5->anzahldrucke1 = 1;
    streifen_ = {0, 1, 2, 3};
    reihe_ = {0, 1, 2, 3};
    offset = 0;
}

void form5::einpassen(const QRect& frei, const QMargins& rahmen) {
    const int höhe = frei.height() - rahmen.top() - rahmen.bottom();
    setFormSize(formWidth(), platform::pixelsToTwips(höhe));
    const int außenbreite = width() + rahmen.left() + rahmen.right();
    move(frei.left() + std::max(0, (frei.width() - außenbreite) / 2), frei.top());
}

void form5::zeigen() {
    show();
    // Now the desktop may have told the real frame.
    einpassen(freierBildschirm(*this), rahmenvon(*this));
    raise();
    activateWindow();
    VScroll1->setFocus();
}

void form5::streifenlegen(int i, double oben, double höhe, bool sichtbar) {
    höhe_[i] = höhe;
    bild(i).output().setPageHeight(höhe);
    schieben(i, oben);
    bild(i).setVisible(sichtbar);
}

void form5::schieben(int i, double oben) {
    oben_[i] = oben;
    bild(i).move(bild(i).x(), static_cast<int>(std::lround(platform::mmToPixels(oben))));
}

void form5::streifenladen(int box, int streifen, double höhe) {
    platform::PictureBox& b = bild(box);
    if (rufform5)
        b.output().loadPicture((rufform5->TMPPATH / (std::to_string(streifen) + ".bmp")).string());
    b.output().setPageHeight(höhe);
    höhe_[box] = höhe;
    streifen_[box] = streifen;
}

void form5::VScroll1_Change() {
    if (beschäftigt_) return;
    beschäftigt_ = true;
    const int v = VScroll1->value();
    const double oben = -scrollschritt * v;
    const int m = static_cast<int>(scrollschritt * v) / static_cast<int>(vollerStreifen) + 1;
    if (Seiten < 10 || (streifen_[1] == 1 && m < 3)) {
        schieben(1, oben);
        for (int i = 2; i <= 3; ++i) schieben(i, streifenoben(i - 1) + höhe_[i - 1]);
        beschäftigt_ = false;
        return;
    }
    const int a = streifen_[reihe_[2]];
    if (m == a - 1) {
        streifenladen(reihe_[3], m - 1, vollerStreifen);
        offset -= static_cast<int32_t>(vollerStreifen);
        reihe_ = {0, reihe_[3], reihe_[1], reihe_[2]};
    } else if (m == a + 1 && m < maxind) {
        streifenladen(reihe_[1], m + 1, m + 1 == maxind ? letztheight : vollerStreifen);
        offset += static_cast<int32_t>(vollerStreifen);
        reihe_ = {0, reihe_[2], reihe_[3], reihe_[1]};
    } else if (m != a && m != a + 1) {
        sprung(m, oben);
        if (m == maxind) {
            beschäftigt_ = false;
            return;
        }
    }
    anordnen(oben);
    beschäftigt_ = false;
}

// The view jumped: the middle box takes strip m, the others its neighbours.
void form5::sprung(int m, double oben) {
    for (int i = 1; i <= 3; ++i) bild(i).hide();
    if (m == 1) {
        for (int i = 1; i <= 3; ++i) streifenladen(i, i, vollerStreifen);
        reihe_ = {0, 1, 2, 3};
        offset = 0;
    } else {
        const int d = (m - 1) % 3 + 1;
        reihe_ = d == 2   ? std::array<int, 4>{0, 1, 2, 3}
                 : d == 1 ? std::array<int, 4>{0, 3, 1, 2}
                          : std::array<int, 4>{0, 2, 3, 1};
        offset = static_cast<int32_t>((m - 2) * vollerStreifen);
        streifenladen(reihe_[2], m, m == maxind ? letztheight : vollerStreifen);
        streifenladen(reihe_[1], m - 1, vollerStreifen);
        if (m < maxind) {
            streifenladen(reihe_[3], m + 1, vollerStreifen);
        } else {
            // The third box stays parked above the top box, counted as strip m - 2.
            streifen_[reihe_[3]] = m - 2;
            const double obenbox = oben + offset;
            schieben(reihe_[1], obenbox);
            schieben(reihe_[2], obenbox + höhe_[reihe_[1]]);
            schieben(reihe_[3], obenbox - vollerStreifen);
        }
    }
    for (int i = 1; i <= 3; ++i) bild(i).show();
}

void form5::anordnen(double oben) {
    const double obenbox = oben + offset;
    schieben(reihe_[1], obenbox);
    const double mitteoben = obenbox + höhe_[reihe_[1]];
    schieben(reihe_[2], mitteoben);
    if (streifen_[reihe_[2]] != maxind) schieben(reihe_[3], mitteoben + höhe_[reihe_[2]]);
}

void form5::mausrad(int n) {
    const int v = VScroll1->value();
    if (v - n >= 0 && v - n < VScroll1->maximum()) VScroll1->setValue(v - n);
}

void form5::wheelEvent(QWheelEvent* event) {
    mausrad(notches(event));
    event->accept();
}

void form5::VScroll1_KeyDown(int keyCode) {
    const int v = VScroll1->value();
    const int m = VScroll1->maximum();
    if (keyCode == 40) VScroll1->setValue(v + 1 < m ? v + 1 : m);
    if (keyCode == 38) VScroll1->setValue(v - 1 > 1 ? v - 1 : 0);
}

void form5::VScroll1_KeyUp(int keyCode) {
    const int v = VScroll1->value();
    const int m = VScroll1->maximum();
    if (keyCode == 34) VScroll1->setValue(v + seitensprung < m ? v + seitensprung : m);
    if (keyCode == 33) VScroll1->setValue(v - seitensprung > 1 ? v - seitensprung : 0);
}

void form5::Command1_Click() {
    Druckfenster* fenster = rufform5;
    if (fenster)
        fenster->anzahldrucke1 = core::truncateTo<int32_t>(textzuzahl(anzahl->text())).value_or(1);
    // Cancelled, or no such printer: the preview stays.
    if (!druckerauswahl(fenster ? fenster->projektname : std::string())) return;
    unload();
    if (fenster) fenster->druckertaste();
}

bool form5::queryUnload(int) {
    if (rufform5) {
        for (int k = 1; k <= maxind; ++k) {
            std::error_code fehler;
            fs::remove(rufform5->TMPPATH / (std::to_string(k) + ".bmp"), fehler);
        }
    }
    for (int i = 1; i <= 3; ++i) bild(i).output().Cls();
    if (auto* fenster = dynamic_cast<QWidget*>(rufform5)) fenster->show();
    geladen_ = false;
    return false;
}

form5& vorschaufenster() {
    static form5* fenster = new form5;
    return *fenster;
}

}  // namespace torvel::common
