/*
 * Answers the Dialogs interface with modal Qt dialogs, placed over the active window. The
 * program's button flags are translated to Qt buttons for display, and the pressed widget is
 * mapped back to a flag afterwards. Closing a dialog without an answer becomes the escape button
 * for a message, or no value for text and folder questions.
 */
#include "platform/ui/qtdialogs.h"

#include "platform/core/appservices.h"

#include <QApplication>
#include <QFileDialog>
#include <QHash>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace zelvo::ui {

namespace {

QString captionOr(const QString& caption) {
  return caption.isEmpty() ? Application::title() : caption;
}

QMessageBox::Icon iconOf(DialogKind kind) {
  switch (kind) {
    case DialogKind::Information: return QMessageBox::Information;
    case DialogKind::Warning: return QMessageBox::Warning;
    case DialogKind::Error: return QMessageBox::Critical;
    case DialogKind::Confirmation: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
  }
}

// Qt's own button, or NoButton for one Qt does not have.
QMessageBox::StandardButton standardOf(Button b) {
  // Button::All ends up in the default branch; show() then makes a button with the name from
  // buttonName.
  switch (b) {
    case Button::Ok: return QMessageBox::Ok;
    case Button::Cancel: return QMessageBox::Cancel;
    case Button::Yes: return QMessageBox::Yes;
    case Button::No: return QMessageBox::No;
    case Button::Abort: return QMessageBox::Abort;
    case Button::Retry: return QMessageBox::Retry;
    case Button::Ignore: return QMessageBox::Ignore;
    case Button::YesToAll: return QMessageBox::YesToAll;
    case Button::NoToAll: return QMessageBox::NoToAll;
    case Button::Close: return QMessageBox::Close;
    default: return QMessageBox::NoButton;
  }
}

}  // namespace

Button QtDialogs::show(const DialogRequest& request) {
  QMessageBox box(iconOf(request.kind), captionOr(request.caption), request.text, QMessageBox::NoButton,
                  QApplication::activeWindow());
  QHash<QAbstractButton*, Button> pressed;
  // An empty set would give a box without a known button, so it becomes a single OK.
  const Buttons buttons = request.buttons ? request.buttons : Buttons(Button::Ok);
  // Bits 0 to 10 cover the flags from Ok (0x1) to Close (0x400). A new flag above that needs a
  // higher limit here, or its button will not appear.
  for (int bit = 0; bit <= 10; ++bit) {
    const auto b = Button(1 << bit);
    if (!buttons.testFlag(b)) continue;
    const QMessageBox::StandardButton standard = standardOf(b);
    QAbstractButton* widget = standard != QMessageBox::NoButton
                                  ? static_cast<QAbstractButton*>(box.addButton(standard))
                                  : box.addButton(buttonName(b), QMessageBox::AcceptRole);
    pressed.insert(widget, b);
  }
  const Button escape = escapeButton(buttons);
  // Set explicitly because Qt cannot work out an escape button for every combination, and the box
  // should close with the same answer that escapeButton promises.
  for (auto it = pressed.constBegin(); it != pressed.constEnd(); ++it)
    if (it.value() == escape) box.setEscapeButton(it.key());
  box.exec();
  // The widgets belong to the box, so the lookup must happen before it goes out of scope. A
  // clicked button that is not in the table counts as escape.
  return pressed.value(box.clickedButton(), escape);
}

std::optional<QString> QtDialogs::textInput(const QString& caption, const QString& prompt, const QString& initial) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(QApplication::activeWindow(), captionOr(caption), prompt, QLineEdit::Normal, initial, &ok);
  // The flag tells a cancel from an empty text that was confirmed with OK; the latter is returned
  // as an empty string.
  if (!ok) return std::nullopt;
  return text;
}

std::optional<QString> QtDialogs::chooseFolder(const QString& caption, const QString& startFolder) {
  const QString folder = QFileDialog::getExistingDirectory(QApplication::activeWindow(), captionOr(caption), startFolder);
  // Qt reports a cancelled folder choice as an empty string.
  if (folder.isEmpty()) return std::nullopt;
  return folder;
}

void QtDialogs::install() {
  // Static because setDialogs keeps only the pointer: the object has to outlive this call. Calling
  // install again sets the same object.
  static QtDialogs instance;
  setDialogs(&instance);
}

}  // namespace zelvo::ui
