#include "platform/Control.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include "platform/Grid.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

namespace torvel::platform {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }
std::string ss(const QString& text) { return text.toStdString(); }

// Containers whose children are controls of the window; other widgets keep
// their inner widgets (viewports, scroll bars, editors) to themselves.
bool holdsControls(const QWidget* widget) {
    const QMetaObject* meta = widget->metaObject();
    return qobject_cast<const QGroupBox*>(widget) || qobject_cast<const PictureBox*>(widget) ||
           meta == &QFrame::staticMetaObject || meta == &QWidget::staticMetaObject;
}

void collect(QWidget* container, std::vector<Control>& controls) {
    auto visitChild = [&](QWidget* child) {
        if (child->isWindow()) return;
        controls.emplace_back(child);
        if (auto* tabs = qobject_cast<QTabWidget*>(child)) {
            for (int i = 0; i < tabs->count(); ++i) collect(tabs->widget(i), controls);
        } else if (auto* stack = qobject_cast<QStackedWidget*>(child)) {
            for (int i = 0; i < stack->count(); ++i) collect(stack->widget(i), controls);
        } else if (holdsControls(child)) {
            collect(child, controls);
        }
    };
    for (QObject* object : container->children()) {
        if (auto* child = qobject_cast<QWidget*>(object)) visitChild(child);
    }
}

}  // namespace

Control::Control(QWidget* widget) : widget_(widget) {}

std::string Control::name() const { return ss(widget_->objectName()); }

bool Control::hasCaption() const {
    return qobject_cast<QLabel*>(widget_) || qobject_cast<QAbstractButton*>(widget_) ||
           qobject_cast<QGroupBox*>(widget_);
}

bool Control::hasText() const {
    return qobject_cast<QLineEdit*>(widget_) || qobject_cast<QPlainTextEdit*>(widget_) ||
           qobject_cast<QComboBox*>(widget_);
}

std::string Control::caption() const {
    if (auto* label = qobject_cast<QLabel*>(widget_)) return ss(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget_)) return ss(button->text());
    if (auto* frame = qobject_cast<QGroupBox*>(widget_)) return ss(frame->title());
    return {};
}

void Control::setCaption(const std::string& caption) {
    if (auto* label = qobject_cast<QLabel*>(widget_)) {
        label->setText(qs(caption));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
        button->setText(qs(caption));
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget_)) {
        frame->setTitle(qs(caption));
    }
}

std::string Control::text() const {
    if (auto* edit = qobject_cast<QLineEdit*>(widget_)) return ss(edit->text());
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) return ss(edit->toPlainText());
    if (auto* combo = qobject_cast<QComboBox*>(widget_)) return ss(combo->currentText());
    return {};
}

void Control::setText(const std::string& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget_)) {
        edit->setText(qs(text));
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
        edit->setPlainText(qs(text));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget_)) {
        if (combo->isEditable()) {
            combo->setEditText(qs(text));
        } else {
            // A list that cannot be typed into shows only its own entries.
            int index = combo->findText(qs(text));
            if (index >= 0) combo->setCurrentIndex(index);
        }
    }
}

std::string Control::toolTipText() const { return ss(widget_->toolTip()); }
void Control::setToolTipText(const std::string& text) { widget_->setToolTip(qs(text)); }

int Control::left() const { return pixelsToTwips(widget_->x()); }
int Control::top() const { return pixelsToTwips(widget_->y()); }
int Control::width() const { return pixelsToTwips(widget_->width()); }
int Control::height() const { return pixelsToTwips(widget_->height()); }
void Control::setLeft(int twips) { widget_->move(twipsToPixels(twips), widget_->y()); }
void Control::setTop(int twips) { widget_->move(widget_->x(), twipsToPixels(twips)); }
void Control::setWidth(int twips) { widget_->resize(twipsToPixels(twips), widget_->height()); }
void Control::setHeight(int twips) { widget_->resize(widget_->width(), twipsToPixels(twips)); }

bool Control::visible() const { return !widget_->isHidden(); }
void Control::setVisible(bool visible) { widget_->setVisible(visible); }
bool Control::enabled() const {
    QWidget* parent = widget_->parentWidget();
    return parent ? widget_->isEnabledTo(parent) : widget_->isEnabled();
}
void Control::setEnabled(bool enabled) { widget_->setEnabled(enabled); }

Grid* Control::grid() const { return qobject_cast<Grid*>(widget_); }

std::string Control::formatString() const {
    const Grid* g = grid();
    return g ? g->FormatString() : std::string{};
}

void Control::setTextMatrix(int row, int col, const std::string& text) {
    if (Grid* g = grid()) g->setTextMatrix(row, col, text);
}

std::vector<Control> controlsOf(QWidget* window) {
    std::vector<Control> controls;
    if (window) collect(window, controls);
    return controls;
}

}  // namespace torvel::platform
