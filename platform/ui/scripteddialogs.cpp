/*
 * Plays the user's part from four separate queues, one each for buttons, texts, folders and
 * choices, so the order of answers counts only within one kind. A question is recorded first and
 * then takes the front of its queue. An empty queue or a misfit goes to reportUnexpected, and the
 * caller still gets a usable result.
 */
#include "platform/ui/scripteddialogs.h"

#include <algorithm>
#include <cstdio>

namespace zelvo::ui {

namespace {
// Gives the kind, the quoted text and the buttons joined by slashes. Bits 0 to 10 are tried in
// turn, so the names follow the flag values and not the order on screen; a flag above bit 10 would
// not be named.
QString describe(const DialogRequest& request) {
  QStringList names;
  for (int bit = 0; bit <= 10; ++bit) {
    const auto b = Button(1 << bit);
    if (request.buttons.testFlag(b)) names.append(buttonName(b));
  }
  // choose records its request with Button::None, so the captions take the place of the button
  // names.
  if (request.kind == DialogKind::Choice) names = request.captions;
  return kindName(request.kind) + QStringLiteral(" \"") + request.text + QStringLiteral("\" [") +
         names.join(QLatin1Char('/')) + QLatin1Char(']');
}
}  // namespace

ScriptedDialogs& ScriptedDialogs::answer(Button button) {
  m_buttons.push_back(button);
  return *this;
}
// A queued nullopt is an answer too: it plays a cancelled input and is not reported.
ScriptedDialogs& ScriptedDialogs::answerText(std::optional<QString> text) {
  m_texts.push_back(std::move(text));
  return *this;
}
ScriptedDialogs& ScriptedDialogs::answerFolder(std::optional<QString> folder) {
  m_folders.push_back(std::move(folder));
  return *this;
}

// The description is kept in m_unexpected whether or not a callback is set.
void ScriptedDialogs::reportUnexpected(const QString& why, const DialogRequest& request) {
  const QString text = why + QStringLiteral(": ") + describe(request);
  m_unexpected.append(text);
  if (onUnexpected)
    onUnexpected(text);
  else
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

Button ScriptedDialogs::show(const DialogRequest& request) {
  m_shown.append(request);
  const Button escape = escapeButton(request.buttons);
  // One button (or none): nothing to choose.
  if (request.buttons == Buttons(escape)) return escape;
  if (m_buttons.empty()) {
    reportUnexpected(QStringLiteral("unexpected dialog, no answer queued"), request);
    return escape;
  }
  // The answer leaves the queue before it is checked, so a misfit is used up and the next dialog
  // gets the answer after it.
  const Button answer = m_buttons.front();
  m_buttons.pop_front();
  if (!request.buttons.testFlag(answer)) {
    reportUnexpected(QStringLiteral("queued answer %1 is not a button of").arg(buttonName(answer)), request);
    return escape;
  }
  return answer;
}

std::optional<QString> ScriptedDialogs::textInput(const QString& caption, const QString& prompt,
                                                  const QString& initial) {
  const DialogRequest request{DialogKind::TextInput, caption, prompt, Button::Ok | Button::Cancel, initial};
  m_shown.append(request);
  if (m_texts.empty()) {
    reportUnexpected(QStringLiteral("unexpected text input, no answer queued"), request);
    return std::nullopt;
  }
  std::optional<QString> text = std::move(m_texts.front());
  m_texts.pop_front();
  return text;
}

// The recorded text is empty, so texts() has an empty entry for a folder choice.
std::optional<QString> ScriptedDialogs::chooseFolder(const QString& caption, const QString& startFolder) {
  const DialogRequest request{DialogKind::FolderChoice, caption, QString(), Button::Ok | Button::Cancel, startFolder};
  m_shown.append(request);
  if (m_folders.empty()) {
    reportUnexpected(QStringLiteral("unexpected folder choice, no answer queued"), request);
    return std::nullopt;
  }
  std::optional<QString> folder = std::move(m_folders.front());
  m_folders.pop_front();
  return folder;
}

ScriptedDialogs& ScriptedDialogs::answerChoice(const QString& caption) {
  m_choices.push_back(caption);
  return *this;
}

int ScriptedDialogs::choose(const ChoiceRequest& choice) {
  DialogRequest request{DialogKind::Choice, choice.caption, choice.text, Button::None, choice.defaultCaption,
                        choice.captions};
  m_shown.append(request);
  // Unlike show, a choice falls back on its default caption; a negative index for no default
  // becomes 0.
  const int fallback = std::max(defaultChoice(choice), 0);
  if (choice.captions.size() == 1) return 0;
  if (m_choices.empty()) {
    reportUnexpected(QStringLiteral("unexpected choice, no answer queued"), request);
    return fallback;
  }
  const QString answer = m_choices.front();
  m_choices.pop_front();
  // The caption must match exactly; of equal captions the first is pressed.
  const int index = int(choice.captions.indexOf(answer));
  if (index < 0) {
    reportUnexpected(QStringLiteral("queued choice %1 is not a button of").arg(answer), request);
    return fallback;
  }
  return index;
}

QStringList ScriptedDialogs::texts() const {
  QStringList list;
  for (const DialogRequest& r : m_shown) list.append(r.text);
  return list;
}

// Empties the records and the queues; onUnexpected stays set.
void ScriptedDialogs::clear() {
  m_shown.clear();
  m_unexpected.clear();
  m_buttons.clear();
  m_texts.clear();
  m_folders.clear();
  m_choices.clear();
}

}  // namespace zelvo::ui
