#pragma once
// The test double of the dialogs: records every dialog shown and answers with
// what the test queued, in order. A message with a single button needs no
// answer and gets that button. A question nobody queued an answer for (or
// whose queued answer is not one of its buttons) gets its escape button and is
// reported through onUnexpected, so a test never blocks and never passes by
// accident.
#include <QList>
#include <QStringList>
#include <deque>
#include <functional>

#include "platform/ui/dialogs.h"

namespace zelvo::ui {

class ScriptedDialogs : public Dialogs {
public:
  ScriptedDialogs& answer(Button button);
  ScriptedDialogs& answerText(std::optional<QString> text);
  ScriptedDialogs& answerFolder(std::optional<QString> folder);
  // Presses the button with this caption in the next choice.
  ScriptedDialogs& answerChoice(const QString& caption);

  Button show(const DialogRequest& request) override;
  std::optional<QString> textInput(const QString& caption, const QString& prompt, const QString& initial) override;
  std::optional<QString> chooseFolder(const QString& caption, const QString& startFolder) override;
  // A choice is recorded with kind Choice, its captions and the default
  // caption in `initial`; a single caption needs no answer.
  int choose(const ChoiceRequest& request) override;

  // Every dialog shown, in order.
  const QList<DialogRequest>& shown() const { return m_shown; }
  QStringList texts() const;
  // Descriptions of the dialogs that found no fitting answer.
  const QStringList& unexpected() const { return m_unexpected; }
  // Answers queued but not yet used.
  int pendingAnswers() const { return int(m_buttons.size() + m_texts.size() + m_folders.size() + m_choices.size()); }
  void clear();

  // Called with a description of each unexpected dialog; when not set, the
  // description goes to stderr.
  std::function<void(const QString&)> onUnexpected;

private:
  void reportUnexpected(const QString& why, const DialogRequest& request);

  QList<DialogRequest> m_shown;
  QStringList m_unexpected;
  std::deque<Button> m_buttons;
  std::deque<std::optional<QString>> m_texts;
  std::deque<std::optional<QString>> m_folders;
  std::deque<QString> m_choices;
};

}  // namespace zelvo::ui
