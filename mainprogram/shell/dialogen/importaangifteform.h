#pragma once
// The dialog that imports the current client's return from last year. Its
// work is ImportAangifteVorigJaar's; the dialog shows the client, the problem
// text and the progress, and keeps its buttons disabled while the work runs.
#include <QDialog>
#include <memory>

#include "mainprogram/engine/vorigjaar/importaangifte.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace zelvo {
class TDataModule1;
}

namespace zelvo::shell {

class TImportAangifteVorigJaarForm : public QDialog {
  Q_OBJECT
public:
  TImportAangifteVorigJaarForm(TDataModule1& dm, QWidget* owner = nullptr);

  void ZetKlant(int klantId);
  void ImporterenBitBtnClick();

  QLabel* CorrespNaamLabel = nullptr;
  QLabel* ProbleemLabel = nullptr;
  QProgressBar* ProgressBar = nullptr;
  QPushButton* ImporterenBitBtn = nullptr;
  QPushButton* SluitenBitBtn = nullptr;

private:
  void toonProbleem();
  ImportAangifteVorigJaar m_import;
};

// The menu command: the dialog for the client, owned by the main window,
// shown modally and freed.
void ImportAangifteVorigJaarTonen(QWidget* hoofdvenster, TDataModule1& dm, int klantId);

}  // namespace zelvo::shell
