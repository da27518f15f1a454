#include "platform/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "platform/Control.h"
#include "platform/Form.h"

namespace torvel::platform {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

QtDialogs& qtDialogs() {
    static QtDialogs instance;
    return instance;
}

Dialogs* installed = nullptr;

QString titleOrProgram(const std::string& title) {
    return title.empty() ? QCoreApplication::applicationName() : qs(title);
}

QMessageBox::Icon iconOfStyle(int style) {
    switch (style & 0x70) {
        case vbCritical:
            return QMessageBox::Critical;
        case vbQuestion:
            return QMessageBox::Question;
        case vbExclamation:
            return QMessageBox::Warning;
        case vbInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

int defaultButtonIndex(int style) {
    if (style & vbDefaultButton3) return 2;
    if (style & vbDefaultButton2) return 1;
    return 0;
}

}  // namespace

std::vector<int> buttonsOfStyle(int style) {
    switch (style & 0x7) {
        case vbOKCancel:
            return {vbOK, vbCancel};
        case vbAbortRetryIgnore:
            return {vbAbort, vbRetry, vbIgnore};
        case vbYesNoCancel:
            return {vbYes, vbNo, vbCancel};
        case vbYesNo:
            return {vbYes, vbNo};
        case vbRetryCancel:
            return {vbRetry, vbCancel};
        default:
            return {vbOK};
    }
}

int escapeAnswer(int style) {
    const std::vector<int> buttons = buttonsOfStyle(style);
    for (int answer : {vbCancel, vbNo, vbAbort}) {
        if (std::find(buttons.begin(), buttons.end(), answer) != buttons.end()) return answer;
    }
    return buttons.front();
}

Dialogs& dialogs() { return installed ? *installed : qtDialogs(); }

Dialogs* installDialogs(Dialogs* dialogs) {
    Dialogs* previous = installed;
    installed = dialogs;
    return previous;
}

int QtDialogs::msgBox(const std::string& text, int style, const std::string& title) {
    QMessageBox box(iconOfStyle(style), titleOrProgram(title), qs(text), QMessageBox::NoButton,
                    ownerWindow());
    static const std::pair<int, QMessageBox::StandardButton> standard[] = {
        {vbOK, QMessageBox::Ok},         {vbCancel, QMessageBox::Cancel},
        {vbAbort, QMessageBox::Abort},   {vbRetry, QMessageBox::Retry},
        {vbIgnore, QMessageBox::Ignore}, {vbYes, QMessageBox::Yes},
        {vbNo, QMessageBox::No}};
    const std::vector<int> buttons = buttonsOfStyle(style);
    std::vector<std::pair<QAbstractButton*, int>> added;
    for (int answer : buttons) {
        for (const auto& [code, qtButton] : standard) {
            if (code == answer) added.emplace_back(box.addButton(qtButton), answer);
        }
    }
    const size_t preset = std::min<size_t>(defaultButtonIndex(style), added.size() - 1);
    box.setDefaultButton(static_cast<QPushButton*>(added[preset].first));
    const int onEscape = escapeAnswer(style);
    for (const auto& [button, answer] : added) {
        if (answer == onEscape) box.setEscapeButton(button);
    }
    box.exec();
    for (const auto& [button, answer] : added) {
        if (box.clickedButton() == button) return answer;
    }
    return onEscape;
}

std::string QtDialogs::inputBox(const std::string& prompt, const std::string& title,
                                const std::string& defaultText) {
    bool ok = false;
    const QString text = QInputDialog::getText(ownerWindow(), titleOrProgram(title), qs(prompt),
                                               QLineEdit::Normal, qs(defaultText), &ok);
    return ok ? text.toStdString() : std::string{};
}

std::string QtDialogs::passwordBox(const std::string& prompt, const std::string& title) {
    bool ok = false;
    const QString text = QInputDialog::getText(ownerWindow(), titleOrProgram(title), qs(prompt),
                                               QLineEdit::Password, QString(), &ok);
    return ok ? text.toStdString() : std::string{};
}

std::string QtDialogs::openFileName(const std::string& title, const std::string& folder,
                                    const std::string& filter) {
    return QFileDialog::getOpenFileName(ownerWindow(), qs(title), qs(folder), qs(filter))
        .toStdString();
}

std::string QtDialogs::saveFileName(const std::string& title, const std::string& path,
                                    const std::string& filter) {
    return QFileDialog::getSaveFileName(ownerWindow(), qs(title), qs(path), qs(filter))
        .toStdString();
}

std::string QtDialogs::folderName(const std::string& title, const std::string& folder) {
    return QFileDialog::getExistingDirectory(ownerWindow(), qs(title), qs(folder)).toStdString();
}

std::string QtDialogs::chooseItem(const std::string& title, const std::string& prompt,
                                  const std::vector<std::string>& items,
                                  const std::string& current) {
    QStringList list;
    for (const std::string& item : items) list << qs(item);
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(ownerWindow(), titleOrProgram(title), qs(prompt), list,
                              std::max<qsizetype>(list.indexOf(qs(current)), 0), false, &ok);
    return ok ? chosen.toStdString() : std::string{};
}

void QtDialogs::showModal(Form& form) { form.showModal(); }

ScriptedDialogs::ScriptedDialogs() { previous_ = installDialogs(this); }
ScriptedDialogs::~ScriptedDialogs() { installDialogs(previous_); }

void ScriptedDialogs::queueAnswer(int answer) { answers_.push_back(answer); }
void ScriptedDialogs::queueText(const std::string& text) { textAnswers_.push_back(text); }

std::vector<std::string> ScriptedDialogs::texts() const {
    std::vector<std::string> result;
    for (const Shown& shown : shown_) result.push_back(shown.text);
    return result;
}

bool ScriptedDialogs::wasShown(const std::string& textPart) const {
    for (const Shown& shown : shown_) {
        if (shown.text.find(textPart) != std::string::npos) return true;
    }
    return false;
}

int ScriptedDialogs::nextAnswer(int style) {
    if (!answers_.empty()) {
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    if (defaultAnswer_ != 0) return defaultAnswer_;
    const std::vector<int> buttons = buttonsOfStyle(style);
    return buttons[std::min<size_t>(defaultButtonIndex(style), buttons.size() - 1)];
}

std::string ScriptedDialogs::nextText(const std::string& fallback) {
    if (textAnswers_.empty()) return fallback;
    std::string text = textAnswers_.front();
    textAnswers_.pop_front();
    return text;
}

int ScriptedDialogs::msgBox(const std::string& text, int style, const std::string& title) {
    shown_.push_back({Kind::Message, text, title, style});
    if (modalLoop_) QCoreApplication::processEvents();
    return nextAnswer(style);
}

std::string ScriptedDialogs::inputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) {
    shown_.push_back({Kind::Input, prompt, title, 0});
    return nextText(defaultText);
}

std::string ScriptedDialogs::passwordBox(const std::string& prompt, const std::string& title) {
    shown_.push_back({Kind::Password, prompt, title, 0});
    return nextText({});
}

std::string ScriptedDialogs::openFileName(const std::string& title, const std::string& folder,
                                          const std::string&) {
    shown_.push_back({Kind::OpenFile, {}, title, 0, folder});
    return nextText({});
}

std::string ScriptedDialogs::saveFileName(const std::string& title, const std::string& path,
                                          const std::string&) {
    shown_.push_back({Kind::SaveFile, {}, title, 0, path});
    return nextText({});
}

std::string ScriptedDialogs::folderName(const std::string& title, const std::string& folder) {
    shown_.push_back({Kind::Folder, {}, title, 0, folder});
    return nextText({});
}

std::string ScriptedDialogs::chooseItem(const std::string& title, const std::string& prompt,
                                        const std::vector<std::string>& items,
                                        const std::string& current) {
    shown_.push_back({Kind::Choice, prompt, title, 0, {}, items});
    return nextText(current);
}

void ScriptedDialogs::showModal(Form& form) {
    std::string text;
    for (const Control& control : controlsOf(&form)) {
        if (!control.visible() || !control.hasCaption() || control.caption().empty()) continue;
        if (!qobject_cast<QLabel*>(control.widget())) continue;
        if (!text.empty()) text += "\n";
        text += control.caption();
    }
    shown_.push_back({Kind::Window, text, form.caption(), 0});
    form.answerScripted(nextAnswer(vbOKOnly));
}

}  // namespace torvel::platform
