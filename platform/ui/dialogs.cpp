#include "platform/ui/dialogs.h"

#include <algorithm>
#include <cstdio>

namespace zelvo::ui {

namespace {

// The order matters: escapeButton falls back to the first of these that is offered, so Abort,
// Retry and Ignore together give Abort.
constexpr Button kAllButtons[] = {Button::Ok,     Button::Cancel, Button::Yes, Button::No,
                                  Button::Abort,  Button::Retry,  Button::Ignore, Button::All,
                                  Button::YesToAll, Button::NoToAll, Button::Close};

// Without a window: the message goes to stderr, nobody can answer.
class StderrDialogs : public Dialogs {
public:
  Button show(const DialogRequest& request) override {
    std::fputs((kindName(request.kind) + QStringLiteral(": ") + request.text + QLatin1Char('\n')).toLocal8Bit().constData(),
               stderr);
    return escapeButton(request.buttons);
  }
  // Nobody can type or pick here, so both questions report a cancel.
  std::optional<QString> textInput(const QString&, const QString&, const QString&) override { return std::nullopt; }
  std::optional<QString> chooseFolder(const QString&, const QString&) override { return std::nullopt; }
  int choose(const ChoiceRequest& request) override {
    std::fputs((kindName(DialogKind::Choice) + QStringLiteral(": ") + request.text + QLatin1Char('\n')).toLocal8Bit().constData(),
               stderr);
    // defaultChoice gives -1 when no caption matches; the first button is then taken.
    return std::max(defaultChoice(request), 0);
  }
};

StderrDialogs g_fallback;
// Not owned: whoever installs an object must keep it alive until another is installed. Null
// selects g_fallback.
Dialogs* g_installed = nullptr;

}  // namespace

Button escapeButton(Buttons buttons) {
  // Yes with No gives No, and Ok with Cancel gives Cancel: the refusing answer goes before the
  // agreeing one.
  for (Button b : {Button::Cancel, Button::No, Button::Ok})
    if (buttons.testFlag(b)) return b;
  for (Button b : kAllButtons)
    if (buttons.testFlag(b)) return b;
  // Reached only when none of the known buttons is in the set.
  return Button::None;
}

QString buttonName(Button button) {
  switch (button) {
    case Button::None: return QStringLiteral("(geen)");
    case Button::Ok: return QStringLiteral("OK");
    case Button::Cancel: return QStringLiteral("Annuleren");
    case Button::Yes: return QStringLiteral("Ja");
    case Button::No: return QStringLiteral("Nee");
    case Button::Abort: return QStringLiteral("Afbreken");
    case Button::Retry: return QStringLiteral("Opnieuw");
    case Button::Ignore: return QStringLiteral("Negeren");
    case Button::All: return QStringLiteral("Alles");
    case Button::YesToAll: return QStringLiteral("Ja op alles");
    case Button::NoToAll: return QStringLiteral("Nee op alles");
    case Button::Close: return QStringLiteral("Sluiten");
  }
  // Reached for a value that is no single enumerator, such as two flags combined.
  return QString();
}

QString kindName(DialogKind kind) {
  switch (kind) {
    case DialogKind::Information: return QStringLiteral("Informatie");
    case DialogKind::Warning: return QStringLiteral("Waarschuwing");
    case DialogKind::Error: return QStringLiteral("Fout");
    case DialogKind::Confirmation: return QStringLiteral("Bevestigen");
    case DialogKind::MessageBox: return QStringLiteral("Bericht");
    case DialogKind::TextInput: return QStringLiteral("Invoer");
    case DialogKind::Choice: return QStringLiteral("Keuze");
    case DialogKind::FolderChoice: return QStringLiteral("Map kiezen");
  }
  return QString();
}

int defaultChoice(const ChoiceRequest& request) {
  // For captions "A", "B", "A" and default "A" this gives 2.
  return int(request.captions.lastIndexOf(request.defaultCaption));
}

int Dialogs::choose(const ChoiceRequest& request) {
  // The window gets the whole request, and its result is returned unchanged, without a range
  // check.
  if (request.window) return request.window(request);
  return std::max(defaultChoice(request), 0);
}

// This method and the next three leave the caption empty; messageBox is the one that passes the
// caller's own.
Button Dialogs::information(const QString& text, Buttons buttons) {
  return show(DialogRequest{DialogKind::Information, QString(), text, buttons, QString()});
}
Button Dialogs::warning(const QString& text, Buttons buttons) {
  return show(DialogRequest{DialogKind::Warning, QString(), text, buttons, QString()});
}
Button Dialogs::error(const QString& text, Buttons buttons) {
  return show(DialogRequest{DialogKind::Error, QString(), text, buttons, QString()});
}
Button Dialogs::confirmation(const QString& text, Buttons buttons) {
  return show(DialogRequest{DialogKind::Confirmation, QString(), text, buttons, QString()});
}
Button Dialogs::messageBox(const QString& text, const QString& caption, Buttons buttons) {
  return show(DialogRequest{DialogKind::MessageBox, caption, text, buttons, QString()});
}

Dialogs& dialogs() { return g_installed ? *g_installed : static_cast<Dialogs&>(g_fallback); }

Dialogs* setDialogs(Dialogs* implementation) {
  Dialogs* previous = g_installed;
  g_installed = implementation;
  // The result is null when the stderr dialogs were in use. Passing it back to setDialogs restores
  // that state, which is how DialogsScope can be nested.
  return previous;
}

}  // namespace zelvo::ui
