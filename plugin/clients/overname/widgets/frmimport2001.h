#pragma once
// The small dialog of the take-over of last year's module over its model:
// the folder of last year's module (with a folder browser) and the start
// button, whose texts follow the mode.
#include <QDialog>

#include "plugin/clients/overname/overname.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zelvo::oltra {

class TfrmImport2001 : public QDialog {
  Q_OBJECT
public:
  TfrmImport2001(TInstellingen& instellingen, TKlantenLijst* lijst, QWidget* parent = nullptr);

  void SetDLL_Gebruikers_Vragen_Om_DataDir_VJ(bool alleenInstelling);
  bool ImporteerButtonGeklikt() const { return m_model.ImporteerButtonGeklikt(); }
  TImport2001& Model() { return m_model; }

  QLabel* lblKavo01DataDir = nullptr;
  QLineEdit* edtKavo01DataDir = nullptr;
  QToolButton* btnKavo01DataDir = nullptr;
  QPushButton* btnStart = nullptr;

  void btnStartClick();

private:
  void toonTeksten();

  TImport2001 m_model;
};

// Shows the dialog modally (through the program's dialogs, so tests answer
// it): the full take-over onto the list, or with `alleenInstelling` only the
// folder (the list may then be none). True when the start button was
// pressed.
bool ToonImport2001(TInstellingen& instellingen, TKlantenLijst* lijst, bool alleenInstelling);

}  // namespace zelvo::oltra
