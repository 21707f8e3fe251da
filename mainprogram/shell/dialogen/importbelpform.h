#pragma once
// The dialog that imports the office's consultant, mailbox and client data
// from the previous version. Its work is ImportBelastingplichtigen's; the
// dialog shows the log and the status, and keeps its buttons disabled while
// the work runs.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;

namespace zelvo {
class TDataModule1;
}

namespace zelvo::shell {

class TImportBelPForm : public QDialog {
  Q_OBJECT
public:
  explicit TImportBelPForm(TDataModule1& dm, QWidget* owner = nullptr);

  void ImporterenBitBtnClick();
  static QString Uitleg();

  QLabel* UitlegLabel = nullptr;
  QPlainTextEdit* LogMemo = nullptr;
  QStatusBar* StatusBar = nullptr;
  QLabel* StatusPaneel = nullptr;
  QPushButton* ImporterenBitBtn = nullptr;
  QPushButton* SluitenBitBtn = nullptr;

private:
  TDataModule1& m_dm;
};

// The menu command: the dialog owned by the main window, shown modally and freed.
void ImportBelPTonen(QWidget* hoofdvenster, TDataModule1& dm);

}  // namespace zelvo::shell
