#pragma once
// One value facade over any control of a window, so that common code can walk
// the controls and read or set the properties that the system's windows name.
#include <string>
#include <vector>

class QWidget;

namespace torvel::platform {

class Grid;

class Control {
  public:
    explicit Control(QWidget* widget);

    QWidget* widget() const { return widget_; }
    // objectName: "Name" or "Name(i)" for a member of a control array.
    std::string name() const;

    // Which properties the kind of control has.
    bool hasCaption() const;  // labels, buttons, check and option buttons, frames
    bool hasText() const;     // text boxes and combo boxes
    std::string caption() const;
    void setCaption(const std::string& caption);
    std::string text() const;
    void setText(const std::string& text);
    std::string toolTipText() const;
    void setToolTipText(const std::string& text);

    // Position and size in twips, relative to the container.
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);

    // The control's own visibility, whatever its container shows.
    bool visible() const;
    void setVisible(bool visible);
    bool enabled() const;
    void setEnabled(bool enabled);

    // Grids: null for every other control.
    Grid* grid() const;
    std::string formatString() const;
    void setTextMatrix(int row, int col, const std::string& text);

  private:
    QWidget* widget_;
};

// Every control of a window, containers before what they hold, in creation order.
std::vector<Control> controlsOf(QWidget* window);

}  // namespace torvel::platform
