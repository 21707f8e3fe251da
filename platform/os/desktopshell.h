#pragma once
// Hands a file or a web address to the desktop's default application, as the
// shell verbs "open" and "print" did. The launcher is started with an argument
// list, never through a shell, so no character of a file name is ever read as
// a command.
#include <QString>

namespace zelvo::os {

// Starts the default application for `target` (a local file, or an http,
// https, mailto or file address) without waiting for it. False when nothing
// could be started; whether the application then finds the file is its own
// affair.
bool shellOpen(const QString& target);
// The desktop has no print verb: the file is opened in its default
// application, from which the user prints it.
bool shellPrint(const QString& target);

// The program that opens files; "xdg-open" unless set otherwise. Tests point
// it at a stand-in that records its arguments.
QString shellLauncher();
void setShellLauncher(const QString& program);

}  // namespace zelvo::os
