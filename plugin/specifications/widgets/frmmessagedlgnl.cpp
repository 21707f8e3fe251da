/*
 * Puts a question to the user with one button per caption and hands back the position of the one
 * pressed. MessageDlgNL wraps the question in a request for ui::dialogs(), with a function that
 * builds the form, runs it modally and reads its choice(). Each button ends the form with its
 * position plus one, and choice() takes that one off again.
 */
#include "plugin/specifications/widgets/frmmessagedlgnl.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "platform/ui/dialogs.h"
#include "plugin/specifications/core/messagedlglayout.h"

namespace zelvo::specifications {

TfrmMessageDlgNL::TfrmMessageDlgNL(const QString& question, const QString& defaultCaption,
                                   const QStringList& captions)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmMessageDlgNL"));
  setWindowTitle(QStringLiteral("Bevestiging"));
  QFont f = font();
  f.setFamily(QStringLiteral("Verdana"));
  setFont(f);
  m_question = new QLabel(this);
  m_question->setObjectName(QStringLiteral("lblVraag"));
  m_question->setTextFormat(Qt::PlainText);
  m_question->setText(QString(question).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  m_question->move(12, 12);
  // The label must have its final size here, because the layout below is worked out from
  // m_question->size().
  m_question->adjustSize();

  const MessageDlgLayout layout = layoutMessageDlg(12, m_question->size(), captions, defaultCaption);
  for (int i = 0; i < captions.size(); ++i) {
    auto* button = new QPushButton(QStringLiteral("&") + captions[i], this);
    button->setObjectName(QStringLiteral("btn%1").arg(i));
    button->setGeometry(layout.buttons[i].left, layout.buttonTop, layout.buttons[i].width, button->sizeHint().height());
    // Enter presses the button that has the focus; none is the default.
    button->setAutoDefault(true);
    button->setDefault(false);
    // QDialog uses result 0 for rejected, so the first button gives 1 and the third gives 3.
    connect(button, &QPushButton::clicked, this, [this, i] { done(i + 1); });
    m_buttons.append(button);
  }
  m_default = layout.activeButton;
  if (m_default >= 0) m_buttons[m_default]->setFocus(Qt::OtherFocusReason);
  setFixedSize(layout.formSize);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

// Escape and a window close both arrive here. With m_default 1 the result is 2, so choice() gives
// 1; with buttons but no default, done() is not called and the form stays up.
void TfrmMessageDlgNL::reject() {
  if (m_default >= 0)
    done(m_default + 1);
  else if (m_buttons.isEmpty())
    done(0);  // nothing to press: closing is the only way out (-1)
}

int MessageDlgNL(const QString& question, const QString& defaultCaption, const QStringList& captions) {
  ui::ChoiceRequest request{QStringLiteral("Bevestiging"), question, captions, defaultCaption,
                            [](const ui::ChoiceRequest& r) {
                              TfrmMessageDlgNL form(r.text, r.defaultCaption, r.captions);
                              form.exec();
                              return form.choice();
                            }};
  return ui::dialogs().choose(request);
}

}  // namespace zelvo::specifications
