#pragma once
// The plug-in's question dialog with Dutch button captions chosen by the
// caller ("Ja", "Nee", "Toch wel", ...). MessageDlgNL asks through the
// program's dialogs interface, so tests answer it with the scripted double;
// in the program it shows TfrmMessageDlgNL.
#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace zelvo::specifications {

class TfrmMessageDlgNL : public QDialog {
  Q_OBJECT
public:
  TfrmMessageDlgNL(const QString& question, const QString& defaultCaption, const QStringList& captions);

  QLabel* lblVraag() const { return m_question; }
  const QList<QPushButton*>& buttons() const { return m_buttons; }
  // The 0-based position of the pressed button.
  int choice() const { return result() - 1; }

public slots:
  // Closing without a button presses the default button; without a default
  // button the dialog stays open until a button is pressed (unless it has
  // no buttons at all: then closing gives -1).
  void reject() override;

private:
  QLabel* m_question = nullptr;
  QList<QPushButton*> m_buttons;
  int m_default = -1;
};

// Asks the question and returns the 0-based position of the pressed button
// among captions (at least one); defaultCaption has the focus when it opens.
int MessageDlgNL(const QString& question, const QString& defaultCaption, const QStringList& captions);

}  // namespace zelvo::specifications
