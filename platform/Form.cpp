#include "platform/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/Grid.h"
#include "platform/InputCodes.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

namespace torvel::platform {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

std::string controlName(const std::string& name, int index) {
    return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}

QWidget* createWidget(const ControlSpec& spec, QWidget* parent) {
    const QString caption = qs(spec.caption);
    switch (spec.kind) {
        case ControlKind::TextBox:
            return new QLineEdit(caption, parent);
        case ControlKind::MultiLineTextBox: {
            auto* edit = new QPlainTextEdit(caption, parent);
            return edit;
        }
        case ControlKind::ComboBox:
        case ControlKind::DropDownList: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(spec.kind == ControlKind::ComboBox);
            if (combo->isEditable()) combo->setEditText(caption);
            return combo;
        }
        case ControlKind::ListBox:
            return new QListWidget(parent);
        case ControlKind::CheckBox:
            return new QCheckBox(caption, parent);
        case ControlKind::OptionButton:
            return new QRadioButton(caption, parent);
        case ControlKind::CommandButton: {
            auto* button = new QPushButton(caption, parent);
            // Enter on the button that has the focus presses it.
            button->setAutoDefault(true);
            return button;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(caption, parent);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case ControlKind::Frame:
            return new QGroupBox(caption, parent);
        case ControlKind::BorderlessFrame:
            return new QFrame(parent);
        case ControlKind::PictureBox:
            return new PictureBox(parent);
        case ControlKind::Grid:
            return new Grid(parent);
        case ControlKind::ListView:
            return new QTreeWidget(parent);
        case ControlKind::VScrollBar:
            return new QScrollBar(Qt::Vertical, parent);
        case ControlKind::HScrollBar:
            return new QScrollBar(Qt::Horizontal, parent);
    }
    return new QWidget(parent);
}

// Focus moves inside the window; switching windows or opening a popup is none.
bool isFocusMove(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

// The character code a key delivers to KeyPress; 0 for keys without one.
int keyAscii(const QKeyEvent* key) {
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 0;
        default:
            break;
    }
    const QString text = key->text();
    return text.isEmpty() || !text[0].isPrint() ? 0 : text[0].unicode();
}

// Swallows the mouse click in flight on a control, then goes. Its release may have gone to a
// message box that came up meanwhile: a second press is a click of its own.
class ClickSwallower : public QObject {
  public:
    explicit ClickSwallower(QWidget* control) : QObject(control) {
        control->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (pressed_) {
                    parent()->removeEventFilter(this);
                    deleteLater();
                    return false;
                }
                pressed_ = true;
                return true;
            case QEvent::MouseButtonRelease:
                deleteLater();
                return true;
            default:
                return false;
        }
    }

  private:
    bool pressed_ = false;
};

// The window last activated; a box opened while no window is active belongs to it.
QPointer<QWidget>& lastActive() {
    static QPointer<QWidget> window;
    return window;
}

// The width a control needs to show its whole caption, or its widest entry; 0 when it has
// nothing that could be cut.
int neededWidth(const QWidget* w) {
    const QStyle* style = w->style();
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->wordWrap() || label->text().isEmpty() ? 0 : label->sizeHint().width();
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return static_cast<const QAbstractButton*>(w)->text().isEmpty() ? 0 : w->sizeHint().width();
    if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        if (button->text().isEmpty()) return 0;
        const int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) +
                                 style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w));
        return w->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() + margins;
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, w->fontMetrics().horizontalAdvance(combo->itemText(i)));
        if (widest == 0) return 0;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        // The style draws the text a little inside the field.
        const int field =
            style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, w)
                .width() -
            2;
        return combo->width() + widest - field;
    }
    return 0;
}

// What moves along when a control grows rightwards: the controls of its container that stand
// to the right of it in its rows, each with the caption straight above it.
std::vector<QWidget*> besideRight(const QWidget* w, const std::vector<QWidget*>& siblings) {
    const QRect r = w->geometry();
    std::vector<QWidget*> row;
    for (QWidget* s : siblings) {
        const QRect g = s->geometry();
        if (g.left() > r.right() && g.top() <= r.bottom() && g.bottom() >= r.top())
            row.push_back(s);
    }
    const size_t inRow = row.size();
    for (QWidget* s : siblings) {
        const QRect g = s->geometry();
        const bool caption = std::any_of(row.begin(), row.begin() + inRow, [&](QWidget* m) {
            return g.left() == m->x() && g.width() <= m->width() && g.bottom() < m->y() &&
                   m->y() - g.bottom() <= m->height();
        });
        if (caption && std::find(row.begin(), row.end(), s) == row.end()) row.push_back(s);
    }
    return row;
}

// A control too narrow for its text grows towards where its text runs (a right-aligned label
// to the left), as far as the text needs, inside its container. Where another control of the
// container, shown or not, lies in that room, a rightwards control moves what stands beside
// it along, as long as all of it stays inside the container and lands on nothing else.
void growToText(QWidget* w) {
    const int needed = neededWidth(w);
    if (needed <= w->width()) return;
    const auto* label = qobject_cast<const QLabel*>(w);
    const bool leftwards = label && (label->alignment() & Qt::AlignRight);
    const QRect old = w->geometry();
    const int extra = needed - old.width();
    const QRect room(leftwards ? old.left() - extra : old.right() + 1, old.top(), extra,
                     old.height());
    QWidget* container = w->parentWidget();
    if (!container->rect().contains(room)) return;
    // A control sharing its place already is one shown instead of it.
    std::vector<QWidget*> siblings;
    for (QWidget* other : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != w && !other->isWindow() && !other->geometry().intersects(old))
            siblings.push_back(other);
    const auto blocks = [&](const QRect& r, const std::vector<QWidget*>& moving) {
        return std::any_of(siblings.begin(), siblings.end(), [&](const QWidget* s) {
            return std::find(moving.begin(), moving.end(), s) == moving.end() &&
                   s->geometry().intersects(r);
        });
    };
    if (!blocks(room, {})) {
        w->setGeometry(old.united(room));
        return;
    }
    if (leftwards) return;
    const std::vector<QWidget*> moving = besideRight(w, siblings);
    for (const QWidget* m : moving) {
        const QRect moved = m->geometry().translated(extra, 0);
        if (!container->rect().contains(moved) || blocks(moved, moving)) return;
    }
    if (blocks(room, moving)) return;
    for (QWidget* m : moving) m->move(m->x() + extra, m->y());
    w->setGeometry(old.united(room));
}

}  // namespace

// Every control of the window too narrow for its text, in German, English or French alike,
// gets the room it needs where that room is free.
void fitTexts(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() == window && !qobject_cast<QComboBox*>(w->parentWidget())) growToText(w);
    }
}

QWidget* ownerWindow(const QWidget* except) {
    for (QWidget* window : {QApplication::activeWindow(), lastActive().data()}) {
        if (window && window != except && window->isVisible()) return window;
    }
    return nullptr;
}

void centreOn(QWidget* window, const QWidget* owner) {
    QScreen* screen = owner ? owner->screen() : window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QPoint centre = owner ? owner->frameGeometry().center() : area.center();
    const QSize size = window->frameGeometry().size();
    const int x = std::clamp(centre.x() - size.width() / 2, area.left(),
                             std::max(area.left(), area.right() + 1 - size.width()));
    const int y = std::clamp(centre.y() - size.height() / 2, area.top(),
                             std::max(area.top(), area.bottom() + 1 - size.height()));
    window->move(x, y);
}

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    setFont(font);
}

Form::~Form() {
    if (watchedWindow_) disconnect(watchedWindow_, nullptr, this, nullptr);
    // The children go after this object's members; they must not report back.
    for (const auto& [control, events] : events_)
        disconnect(control, &QObject::destroyed, this, nullptr);
}

std::string Form::caption() const { return windowTitle().toStdString(); }
void Form::setCaption(const std::string& caption) { setWindowTitle(qs(caption)); }

// The size given is the window's inner area, so that every control of the table fits.
void Form::setFormSize(int widthTwips, int heightTwips) {
    setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    if (isVisible()) growToContent();
}

int Form::formWidth() const { return pixelsToTwips(width()); }
int Form::formHeight() const { return pixelsToTwips(height()); }

void Form::addControls(std::initializer_list<ControlSpec> table) {
    for (const ControlSpec& spec : table) addControl(spec);
}

QWidget* Form::addControl(const ControlSpec& spec) {
    QWidget* container = spec.container.empty() ? this : findControlIfAny(spec.container);
    if (!container) container = this;
    QWidget* widget = createWidget(spec, container);
    widget->setObjectName(qs(controlName(spec.name, spec.index)));
    widget->setGeometry(twipsToPixels(spec.left), twipsToPixels(spec.top),
                        twipsToPixels(spec.width), twipsToPixels(spec.height));
    widget->show();
    return widget;
}

namespace {

std::function<void(const std::string&)>& controlLookupReporter() {
    static std::function<void(const std::string&)> reporter;
    return reporter;
}

}  // namespace

void setControlLookupReporter(std::function<void(const std::string& fault)> reporter) {
    controlLookupReporter() = std::move(reporter);
}

void reportControlLookup(const std::string& fault) {
    if (controlLookupReporter()) controlLookupReporter()(fault);
}

QWidget* Form::findControlIfAny(const std::string& name, int index) const {
    return findChild<QWidget*>(qs(controlName(name, index)));
}

QWidget* Form::findControl(const std::string& name, int index) const {
    QWidget* found = findControlIfAny(name, index);
    if (!found)
        reportControlLookup("window " + objectName().toStdString() + " has no control " +
                            controlName(name, index));
    return found;
}

void Form::reportWrongType(const QWidget* found, const char* wanted) const {
    reportControlLookup("control " + found->objectName().toStdString() + " of window " +
                        objectName().toStdString() + " is a " + found->metaObject()->className() +
                        ", not a " + wanted);
}

ControlEvents* Form::eventsOf(QObject* control) {
    auto found = events_.find(control);
    return found == events_.end() ? nullptr : &found->second;
}

void Form::connectEvents(QWidget* control, ControlEvents events) {
    const bool first = !events_.count(control);
    events_[control] = std::move(events);
    if (!first) return;
    control->installEventFilter(this);
    connect(control, &QObject::destroyed, this, [this, control] { events_.erase(control); });
    connectSignals(control);
}

// Click and Change as the system fires them, also when code sets the value.
void Form::connectSignals(QWidget* control) {
    auto fire = [this, control](std::function<void()> ControlEvents::*handler) {
        if (ControlEvents* events = eventsOf(control); events && events->*handler)
            (events->*handler)();
    };
    auto click = [fire] { fire(&ControlEvents::click); };
    auto change = [fire] { fire(&ControlEvents::change); };
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        connect(check, &QCheckBox::stateChanged, this, click);
    } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
        connect(option, &QRadioButton::toggled, this, [click](bool on) {
            if (on) click();
        });
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        connect(button, &QAbstractButton::clicked, this, click);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        connect(edit, &QLineEdit::textChanged, this, change);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(control)) {
        connect(text, &QPlainTextEdit::textChanged, this, change);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // A new index is a Click, from code as from the list; the user's choice of the entry
        // shown already is one as well. A choice of another entry gives both signals, in this
        // order and at once: the second is no Click of its own.
        auto changedJustNow = std::make_shared<bool>(false);
        connect(combo, &QComboBox::currentIndexChanged, this,
                [click, combo, changedJustNow](int index) {
                    *changedJustNow = true;
                    QTimer::singleShot(0, combo, [changedJustNow] { *changedJustNow = false; });
                    if (index >= 0) click();
                });
        connect(combo, &QComboBox::activated, this, [click, changedJustNow](int index) {
            if (!*changedJustNow && index >= 0) click();
            *changedJustNow = false;
        });
        // Typing changes the text; choosing from the list is a Click only.
        if (combo->lineEdit()) connect(combo->lineEdit(), &QLineEdit::textEdited, this, change);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        connect(list, &QListWidget::currentRowChanged, this, [click](int row) {
            if (row >= 0) click();
        });
        connect(list, &QListWidget::itemDoubleClicked, this,
                [fire] { fire(&ControlEvents::dblClick); });
    } else if (auto* scroll = qobject_cast<QScrollBar*>(control)) {
        connect(scroll, &QScrollBar::valueChanged, this, change);
    } else if (auto* tree = qobject_cast<QTreeWidget*>(control)) {
        connect(tree, &QTreeWidget::itemClicked, this, click);
        connect(tree, &QTreeWidget::itemDoubleClicked, this,
                [fire] { fire(&ControlEvents::dblClick); });
    } else if (auto* grid = qobject_cast<Grid*>(control)) {
        connect(grid, &Grid::Click, this, click);
        connect(grid, &Grid::DblClick, this, [fire] { fire(&ControlEvents::dblClick); });
        connect(grid, &Grid::Scroll, this, [fire] { fire(&ControlEvents::scroll); });
        connect(grid, &Grid::MouseDown, this,
                [this, control](int button, int shift, double x, double y) {
                    if (ControlEvents* events = eventsOf(control); events && events->mouseDown)
                        events->mouseDown(button, shift, x, y);
                });
    }
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    ControlEvents* events = eventsOf(watched);
    auto* control = qobject_cast<QWidget*>(watched);
    if (!events || !control) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress:
            if (watched == replayingKeyOf_) break;
            pressedIn_[static_cast<QKeyEvent*>(event)->key()] = control;
            return keyPressed(control, *events, static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            const auto pressed = pressedIn_.find(key->key());
            const bool ownKey = pressed != pressedIn_.end() && pressed->second == control;
            if (pressed != pressedIn_.end() && !key->isAutoRepeat()) pressedIn_.erase(pressed);
            if (ownKey && events->keyUp) {
                int code = vbKeyCode(key->key(), key->modifiers());
                events->keyUp(code, vbShift(key->modifiers()));
            }
            break;
        }
        case QEvent::FocusIn:
            // While a box refuses to be left, the focus passes through the box entered and
            // comes back: neither gets an event of it.
            if (leaving_ || holding_) break;
            entered_ = control;
            if (events->gotFocus && isFocusMove(static_cast<QFocusEvent*>(event)))
                events->gotFocus();
            break;
        case QEvent::FocusOut:
            // A window left (a message box opens) takes no key held down with it.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason)
                pressedIn_.clear();
            if (holding_ || !isFocusMove(static_cast<QFocusEvent*>(event))) break;
            // Held and back already: for the box itself the focus never left.
            if (!focusLost(control, *events, QApplication::focusWidget(),
                           static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) &&
                QApplication::focusWidget() == control)
                return true;
            break;
        case QEvent::MouseButtonPress:
            if (events->mouseDown && !qobject_cast<Grid*>(control)) {
                auto* mouse = static_cast<QMouseEvent*>(event);
                events->mouseDown(vbButton(mouse->button()), vbShift(mouse->modifiers()),
                                  mouse->position().x() * twipsPerPixel,
                                  mouse->position().y() * twipsPerPixel);
            }
            break;
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (events->mouseUp) {
                events->mouseUp(vbButton(mouse->button()), vbShift(mouse->modifiers()),
                                mouse->position().x() * twipsPerPixel,
                                mouse->position().y() * twipsPerPixel);
            }
            // Labels, frames and picture boxes have no click signal of their own.
            const bool plain = qobject_cast<QLabel*>(control) ||
                               qobject_cast<QGroupBox*>(control) ||
                               qobject_cast<PictureBox*>(control) ||
                               control->metaObject() == &QFrame::staticMetaObject;
            if (plain && events->click && control->rect().contains(mouse->position().toPoint()))
                events->click();
            break;
        }
        case QEvent::MouseButtonDblClick:
            if (events->dblClick && !qobject_cast<QListWidget*>(control) &&
                !qobject_cast<QTreeWidget*>(control) && !qobject_cast<Grid*>(control))
                events->dblClick();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

// KeyDown, then KeyPress, which may swallow or replace the character; the
// control then changes its text (Change) before KeyUp follows.
bool Form::keyPressed(QWidget* control, ControlEvents& events, QKeyEvent* key) {
    if (events.keyDown) {
        int code = vbKeyCode(key->key(), key->modifiers());
        events.keyDown(code, vbShift(key->modifiers()));
    }
    const int ascii = keyAscii(key);
    if (!events.keyPress || ascii == 0) return false;
    int answer = ascii;
    events.keyPress(answer);
    if (answer == ascii) return false;
    if (answer == 0) return true;
    const QString replacement{QChar(char16_t(answer))};
    // Qt's key codes of printable keys are their upper-case characters.
    const int qtKey = answer == 13  ? int(Qt::Key_Return)
                      : answer == 8 ? int(Qt::Key_Backspace)
                                    : int(replacement.toUpper()[0].unicode());
    QKeyEvent replaced(QEvent::KeyPress, qtKey, key->modifiers(), replacement);
    replayingKeyOf_ = control;
    QCoreApplication::sendEvent(control, &replaced);
    replayingKeyOf_ = nullptr;
    return true;
}

// Validate before LostFocus; a cancelled Validate takes the focus back, and
// the click that moved the focus to `next` does not reach it. False when held.
bool Form::focusLost(QWidget* control, ControlEvents& events, QWidget* next, bool byMouse) {
    bool cancel = false;
    QPointer<QLineEdit> box = qobject_cast<QLineEdit*>(control);
    if (auto* combo = qobject_cast<QComboBox*>(control)) box = combo->lineEdit();
    QPointer<QWidget> clicked = byMouse && next != control ? next : nullptr;
    leaving_ = control;
    if (events.validate) events.validate(cancel);
    leaving_ = nullptr;
    if (!cancel) {
        if (entered_ == control) entered_ = nullptr;
        if (events.lostFocus) events.lostFocus();
        // Left and not held: what the box holds now is no edit in progress any more.
        if (box && box->window()->focusWidget() != box) box->setModified(false);
        return true;
    }
    entered_ = control;
    if (clicked) new ClickSwallower(clicked);
    // Back at once, before the box entered could see the focus or a key.
    holding_ = control;
    control->setFocus(Qt::OtherFocusReason);
    holding_ = nullptr;
    return false;
}

// A window that is not active moves its focus without focus events: a click or Tab after a
// modal box where no window manager gives the activation back, or the program's own focus
// call. The control left gets its Validate and LostFocus, the one entered its GotFocus, as
// when the window is active; its activation afterwards brings none of them again.
void Form::focusMovedUnseen(QObject* next) {
    auto* widget = qobject_cast<QWidget*>(next);
    // A focus cleared (a control going) moves it nowhere.
    if (isActiveWindow() || !isVisible() || leaving_ || holding_ || !widget || widget == this ||
        widget == entered_)
        return;
    if (entered_ && entered_->isVisible()) {
        ControlEvents* left = eventsOf(entered_);
        if (left &&
            !focusLost(entered_, *left, widget, QGuiApplication::mouseButtons() != Qt::NoButton))
            return;
        // Its LostFocus sent the focus on elsewhere: that move has had its events.
        if (focusWidget() != widget) return;
    }
    ControlEvents* events = eventsOf(widget);
    entered_ = events ? widget : nullptr;
    if (events && events->gotFocus) events->gotFocus();
}

bool Form::tryUnload(int unloadMode) {
    if (queryUnload(unloadMode)) return false;
    bool cancel = false;
    formUnload(cancel);
    return !cancel;
}

bool Form::unload() {
    if (!tryUnload(vbFormCode)) return false;
    hide();
    emit unloaded();
    return true;
}

void Form::closeEvent(QCloseEvent* event) {
    if (tryUnload(vbFormControlMenu)) {
        event->accept();
        emit unloaded();
    } else {
        event->ignore();
    }
}

// A window opens centred on the window it belongs to, wide enough for every control it
// shows, unless the program or the user has placed it.
void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    if (windowHandle() != watchedWindow_) {
        watchedWindow_ = windowHandle();
        connect(watchedWindow_, &QWindow::focusObjectChanged, this, &Form::focusMovedUnseen);
    }
    fitTexts(this);
    growToContent();
    if (testAttribute(Qt::WA_Moved) && (!centredAt_ || pos() != *centredAt_)) return;
    centreOn(this, owner_ && owner_->isVisible() ? owner_.data() : ownerWindow(this));
    centredAt_ = pos();
}

// Only the width: a window may scroll strips taller than itself (the preview), and it never
// grows wider than its screen.
void Form::growToContent() {
    int content = width();
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child->isVisibleTo(this))
            content = std::max(content, child->x() + child->width());
    }
    // The frame the desktop draws is known once the window has been shown.
    const int frame = frameGeometry().width() - width();
    if (const QScreen* shown = screen())
        content = std::min(content, std::max(width(), shown->availableGeometry().width() - frame));
    if (content != width()) setFixedWidth(content);
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit hidden();
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) lastActive() = this;
}

void Form::showModal() {
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &Form::hidden, &loop, &QEventLoop::quit);
    show();
    loop.exec();
}

void Form::answerScripted(int) { unload(); }

bool Form::queryUnload(int) { return false; }
void Form::formUnload(bool&) {}

}  // namespace torvel::platform
