#include "platform/Form.h"

#include "platform/Dialogs.h"
#include "platform/Failure.h"
#include "platform/FormWindow.h"

#include <QMessageBox>
#include <QRadioButton>
#include <QTextEdit>

namespace velistra {

Form::Form(const FormProperties& description) : description_(description) {}

Form::~Form() = default;

void Form::show() {
    if (!window_) {
        load();
    }
    window_->showNormal(); // some window managers let any window be minimised
    window_->raise();
    window_->activateWindow(); // and some give no focus to a new one without a task-bar button
}

void Form::load() {
    const auto unload = [this] { deleteClosedWindow(*window_.release()); };
    try {
        window_ = std::make_unique<FormWindow>(description_, *this, unload);
    } catch (const LoadError& error) {
        throw LoadError("Не удалось открыть окно «" + description_.Caption + "» (" + description_.Name +
                        "): " + error.what() + ".");
    }
}

OptionButton Form::optionButton(const std::string& name) {
    return OptionButton(window_->control<QRadioButton>(name));
}

Image Form::image(const std::string& name) {
    return Image(window_->control<QWidget>(name));
}

RichTextBox Form::richTextBox(const std::string& name) {
    return RichTextBox(window_->control<QTextEdit>(name));
}

CommonDialog& Form::commonDialog(const std::string& name) {
    return window_->commonDialog(name);
}

void Form::ShowMessage(const std::string& text, const std::string& title) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, QString::fromStdString(title),
                                QString::fromStdString(text), QMessageBox::Ok, window_.get());
    showModal(*box, Qt::ApplicationModal);
}

} // namespace velistra
