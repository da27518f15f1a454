#include "platform/PictureBox.h"

#include <QImage>
#include <QPainter>

namespace torvel::platform {

PictureBox::Output::Output(PictureBox& box) : PreviewOutput(1, 1), box_(box) {}

void PictureBox::Output::syncSize() { resizePixels(box_.width(), box_.height()); }

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), output_(*this) {
    output_.setChangedHandler([this] {
        if (output_.widthPixels() != width() || output_.heightPixels() != height())
            resize(output_.widthPixels(), output_.heightPixels());
        update();
    });
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, output_.image());
}

}  // namespace torvel::platform
