#pragma once
// A picture box: shows a retained drawing and offers the drawing output on it.
// One pixel of the box is one pixel of the picture; the picture follows the
// box's size, and a new height of the drawing output resizes the box.
#include <QWidget>

#include "platform/PreviewOutput.h"

namespace torvel::platform {

class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);

    // The drawing output in mm.
    PreviewOutput& output() { return output_; }
    const PreviewOutput& output() const { return output_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    class Output : public PreviewOutput {
      public:
        explicit Output(PictureBox& box);

      protected:
        void syncSize() override;

      private:
        PictureBox& box_;
    };

    Output output_;
};

}  // namespace torvel::platform
