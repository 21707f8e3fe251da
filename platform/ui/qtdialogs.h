#pragma once
// The dialogs interface shown with Qt's message box, input dialog and folder
// dialog, over the active window. An empty caption shows the program's name.
#include "platform/ui/dialogs.h"

namespace zelvo::ui {

class QtDialogs : public Dialogs {
public:
  Button show(const DialogRequest& request) override;
  std::optional<QString> textInput(const QString& caption, const QString& prompt, const QString& initial) override;
  std::optional<QString> chooseFolder(const QString& caption, const QString& startFolder) override;

  // Installs one process-wide instance as the program's dialogs.
  static void install();
};

}  // namespace zelvo::ui
