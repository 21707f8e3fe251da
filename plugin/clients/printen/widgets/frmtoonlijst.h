#pragma once
// The list of the errors or warnings a check of a return found, with a
// coloured margin mark by kind, which the user can print whole.
#include <QDialog>
#include <QStringList>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QWidget;

namespace zelvo::oltra {

// The margin mark's colour of a message type 0 .. 4 (orange, red, green,
// green, white); other types keep the colour they had.
QColor KantlijnKleur(int berichtType);
// The window's client height for a list of that many lines: the header and
// the button bar, the list panel's borders and at most 30 lines of the list's
// font, plus a small edge.
int ToonLijstHoogte(int koptekstHoogte, int knoppenbalkHoogte, int randbreedte, int regels, int fonthoogte);

class TfrmToonLijst : public QDialog {
  Q_OBJECT
public:
  explicit TfrmToonLijst(QWidget* parent = nullptr);

  void SetKoptekst(const QString& tekst);
  void SetLijst(const QStringList& lijst);
  void SetBerichtType(int type);

  // Prints the header and every line of the list as text, on as many pages as
  // they need, then says "Printen gereed".
  void Printen(QPrinter& printer);
  void btnPrintenClick();

  QWidget* pnlKop = nullptr;
  QLabel* lblKoptekst = nullptr;
  QFrame* KantlijnShape = nullptr;
  QWidget* pnlLijst = nullptr;
  QPlainTextEdit* mmoLijst = nullptr;
  QWidget* pnlKnoppen = nullptr;
  QPushButton* btnPrinten = nullptr;
  QPushButton* btnOK = nullptr;

protected:
  void showEvent(QShowEvent* event) override;

private:
  QString m_koptekst;
  QStringList m_lijst;
};

// Shows the list modally (through the program's dialogs, so tests answer it)
// when it has at least one line; an empty list shows nothing.
void ToonLijst(const QStringList& lijst, const QString& caption, const QString& koptekst, int berichtType);

}  // namespace zelvo::oltra
