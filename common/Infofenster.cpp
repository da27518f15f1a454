#include "common/Infofenster.h"

#include <QCoreApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/Fenster.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"

using torvel::platform::Control;
using torvel::platform::ControlKind;

namespace torvel::common {

Form2::Form2(Infofenster& fenster) : rufendeform(fenster) {
    setOwner(dynamic_cast<QWidget*>(&fenster));
    setCaption(QCoreApplication::applicationName().toStdString());  // the program's own name
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFormSize(5460, 3060);
    addControls({
        {ControlKind::BorderlessFrame, "Frame1", "", "", 0, 0, 5540, 2415},
        {ControlKind::MultiLineTextBox, "Text1", "Frame1", "", 300, 240, 5000, 1935},
        {ControlKind::CommandButton, "Command1", "", "OK", 3960, 2520, 975, 375},
    });
    Frame1 = control<QFrame>("Frame1");
    Frame1->setAutoFillBackground(true);
    Frame1->setStyleSheet("QFrame#Frame1 { background-color: white; }");
    Text1 = control<QPlainTextEdit>("Text1");
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setReadOnly(true);
    Command1 = control<QPushButton>("Command1");
    platform::ControlEvents ok;
    ok.click = [this] { unload(); };
    connectEvents(Command1, ok);

    const int höhe = rufendeform.itanzahl * 240 + 2000;
    setFormSize(formWidth(), höhe);
    const int rahmenhöhe = höhe - 1200;
    Control(Frame1).setHeight(rahmenhöhe);
    Control(Text1).setHeight(rahmenhöhe);
    Control(Command1).setTop(rahmenhöhe + 200);
    Text1->setPlainText(QString::fromStdString(rufendeform.infotext));
}

void msgbx(Infofenster& fenster, const std::string& text, int16_t zeilen) {
    fenster.infotext = text;
    fenster.itanzahl = zeilen;
    Form2 box(fenster);
    platform::dialogs().showModal(box);
}

}  // namespace torvel::common
