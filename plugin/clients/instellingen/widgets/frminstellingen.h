#pragma once
// The dialog of the consultant settings over the settings object: the
// office's data, and the folder of last year's module. "Opslaan" checks the
// BECON number, writes the settings file and closes; it stays open when the
// number is refused or the file cannot be written, so nothing typed is lost.
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zelvo::oltra {

class TInstellingen;

class TfrmInstellingen : public QDialog {
  Q_OBJECT
public:
  explicit TfrmInstellingen(TInstellingen& instellingen, QWidget* parent = nullptr);

  // Shows only the office's group and the save button.
  void SetAlleenConsulentGegevens(bool alleen);
  bool AlleenConsulentGegevens() const { return m_alleenConsulent; }

  QLineEdit* edtAdmKtrNaam = nullptr;
  QLineEdit* edtBeconNr = nullptr;
  QLineEdit* edtAdmKtrAdres = nullptr;
  QLineEdit* edtAdmKtrPc = nullptr;
  QLineEdit* edtAdmKtrWpl = nullptr;
  QLineEdit* edtAdmKtrTel = nullptr;
  QLineEdit* edtContactNaam = nullptr;
  QLineEdit* edtContactTel = nullptr;
  QLineEdit* edtKavo01DataDir = nullptr;
  QToolButton* btnKavo01DataDir = nullptr;
  QLabel* lblKavo01DataDir = nullptr;
  QGroupBox* grpConsulent = nullptr;
  QPushButton* btnOK = nullptr;

  void btnOKClick();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

private:
  void toonWaarden();
  void neemWaardenOver();

  TInstellingen& m_instellingen;
  bool m_alleenConsulent = false;
};

// Shows the dialog modally (through the program's dialogs, so tests answer
// it); true when it was closed with "Opslaan".
bool ToonInstellingen(TInstellingen& instellingen, bool alleenConsulentGegevens = false);

}  // namespace zelvo::oltra
