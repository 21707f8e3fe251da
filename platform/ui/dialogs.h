#pragma once
// Every message box and small dialog the program shows goes through one
// interface, so that rules can ask the user without knowing about widgets and
// tests can answer in their place. The program installs the Qt implementation
// at start; tests install ScriptedDialogs.
#include <QFlags>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zelvo::ui {

enum class Button {
  None = 0,
  Ok = 0x1,
  Cancel = 0x2,
  Yes = 0x4,
  No = 0x8,
  Abort = 0x10,
  Retry = 0x20,
  Ignore = 0x40,
  All = 0x80,
  YesToAll = 0x100,
  NoToAll = 0x200,
  Close = 0x400,
};
Q_DECLARE_FLAGS(Buttons, Button)
Q_DECLARE_OPERATORS_FOR_FLAGS(Buttons)

enum class DialogKind {
  Information,
  Warning,
  Error,
  Confirmation,
  MessageBox,  // the plain box with a caption of the caller's own
  TextInput,
  FolderChoice,
  Choice,  // buttons with captions of the caller's own
};

struct DialogRequest {
  DialogKind kind = DialogKind::Information;
  QString caption;  // empty: the program's name
  QString text;     // for text input and folder choice: the prompt
  Buttons buttons = Button::Ok;
  QString initial;  // text input: the proposed text; folder choice: the folder to start in; choice: the default caption
  QStringList captions = {};  // choice: the captions of its buttons, left to right
};

// A question whose buttons carry captions the caller chooses; the answer is
// the position of the pressed button.
struct ChoiceRequest {
  QString caption;
  QString text;
  QStringList captions;
  QString defaultCaption;  // the button that has the focus when it opens
  // The window that asks it in the running program; a test double answers in
  // its place.
  std::function<int(const ChoiceRequest&)> window;
};

// The position of defaultCaption among the captions (the last of equal ones),
// or -1.
int defaultChoice(const ChoiceRequest& request);

// The button a dialog gives when it is closed without choosing: Cancel, else
// No, else Ok, else the first button offered.
Button escapeButton(Buttons buttons);
// "OK", "Annuleren", "Ja", ... for messages and logs.
QString buttonName(Button button);
QString kindName(DialogKind kind);

class Dialogs {
public:
  virtual ~Dialogs() = default;

  // Shows a message of one of the message kinds and returns the button pressed.
  virtual Button show(const DialogRequest& request) = 0;
  // The text entered, or nothing when the user cancels.
  virtual std::optional<QString> textInput(const QString& caption, const QString& prompt, const QString& initial) = 0;
  // The folder chosen, or nothing when the user cancels.
  virtual std::optional<QString> chooseFolder(const QString& caption, const QString& startFolder) = 0;
  // Asks a choice and returns the 0-based position of the button pressed.
  // Shows the request's own window; without one, gives the default button.
  virtual int choose(const ChoiceRequest& request);

  Button information(const QString& text, Buttons buttons = Button::Ok);
  Button warning(const QString& text, Buttons buttons = Button::Ok);
  Button error(const QString& text, Buttons buttons = Button::Ok);
  Button confirmation(const QString& text, Buttons buttons);
  Button messageBox(const QString& text, const QString& caption, Buttons buttons);
};

// The implementation in use. Before one is installed, messages go to stderr
// and are answered with their escape button.
Dialogs& dialogs();
// Installs an implementation (not owned; nullptr returns to the stderr one)
// and returns the one installed before.
Dialogs* setDialogs(Dialogs* implementation);

// Installs an implementation for the lifetime of this object.
class DialogsScope {
public:
  explicit DialogsScope(Dialogs& implementation) : m_previous(setDialogs(&implementation)) {}
  ~DialogsScope() { setDialogs(m_previous); }
  DialogsScope(const DialogsScope&) = delete;
  DialogsScope& operator=(const DialogsScope&) = delete;

private:
  Dialogs* m_previous;
};

}  // namespace zelvo::ui
