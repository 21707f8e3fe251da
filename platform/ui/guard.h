#pragma once
// The event guard: every event handler of the program runs inside guarded(),
// so that no exception leaves it. Abort ends the event silently; any other
// exception shows the warning "Fout: " + subject + line break + the
// exception's text (OK button) and then ends the event silently.
//
// The subject is the handler's context ("Formcreate"); a subject that already
// holds the line break ("Formcreate\n") or the whole prefix
// ("Fout: Formcreate\n") gives the same message.
#include <QString>
#include <exception>
#include <functional>

namespace zelvo::ui {

// The user's text of an exception: a Fout's message, a std::exception's
// what(), or a general text for anything else.
QString exceptionText(std::exception_ptr error);
// "Fout: " + subject + "\n" + text, without doubling a prefix or line break
// the subject already has.
QString guardMessage(const QString& subject, const QString& text);
// Shows the guard's warning for the exception; nothing for an Abort.
void reportException(const QString& subject, std::exception_ptr error);

// Runs the action; true when it completed, false when an exception ended it.
bool guarded(const QString& subject, const std::function<void()>& action);

}  // namespace zelvo::ui
