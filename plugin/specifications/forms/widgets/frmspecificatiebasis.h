#pragma once
// The dialog of a dedicated specification form: the grey button panel at
// the top, the form's panel with its labels and amount edits where the model
// places them, the red input error and the one-panel status bar. It holds no
// data: every edit mirrors the model, what the user types goes into the
// model, and after each change the dialog shows the model again (derived
// amounts, captions, which edits are visible, the error and Opslaan). A
// yes/no pair is a panel of two radio buttons, which shows neither checked
// when the model has no choice. Enter
// moves to the next switched-on edit; Esc does nothing; closing the window
// keeps what was entered.
#include <QDialog>
#include <vector>

#include "plugin/specifications/forms/specificatiebasis.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QStatusBar;
class QToolButton;

namespace zelvo::specifications {
class TOltraCalcEdit;
class TOltraDateEdit;
}  // namespace zelvo::specifications

namespace zelvo::oltra {

class TfrmSpecificatieBasis : public QDialog {
  Q_OBJECT
public:
  explicit TfrmSpecificatieBasis(TSpecificatieBasis& model, QWidget* parent = nullptr);
  ~TfrmSpecificatieBasis() override;

  TSpecificatieBasis& Model() const { return m_model; }
  QWidget* Paneel() const { return m_paneel; }
  specifications::TOltraCalcEdit* Edit(int veld) const;
  specifications::TOltraDateEdit* DatumEdit(int datum) const;
  QRadioButton* JaKnop(int paar) const;
  QRadioButton* NeeKnop(int paar) const;
  QCheckBox* Vinkje(int vinkje) const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void bouw();
  void ververs();
  // Takes a date as typed into the model; on saving, also the one the
  // caret is still in.
  void neemDatumOver();
  void datumGewijzigd(int datum);

  TSpecificatieBasis& m_model;
  QWidget* m_paneel = nullptr;
  std::vector<QLabel*> m_labels;
  std::vector<specifications::TOltraCalcEdit*> m_edits;
  std::vector<specifications::TOltraDateEdit*> m_datums;
  std::vector<std::pair<QRadioButton*, QRadioButton*>> m_paren;  // Ja, Nee
  std::vector<QCheckBox*> m_vinkjes;
  QLabel* m_lblInvoerfout = nullptr;
  QStatusBar* m_statusBar = nullptr;
  QToolButton* m_btnOpslaan = nullptr;
  bool m_verversen = false;
};

}  // namespace zelvo::oltra
