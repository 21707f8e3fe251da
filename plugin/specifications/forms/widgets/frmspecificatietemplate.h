#pragma once
// The dialog of a row-based specification form: the question's texts and
// the three buttons at the top, the column headings, the rows in a scroll
// box with an arrow at the current row, and the totals panel with the input
// error and the key help. It holds no data: every cell mirrors the form's
// model, what the user does goes into the model, and after each change the
// dialog shows the model again (new rows get their widgets then). Esc does
// nothing; closing the window keeps what was typed.
#include <QDialog>
#include <vector>

#include "plugin/specifications/forms/specificatietemplate.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QToolButton;

namespace zelvo::oltra {

class TfrmSpecificatieTemplate : public QDialog {
  Q_OBJECT
public:
  explicit TfrmSpecificatieTemplate(TSpecificatieTemplate& model, QWidget* parent = nullptr);
  ~TfrmSpecificatieTemplate() override;

  TSpecificatieTemplate& Model() const { return m_model; }
  // The widget of a cell; none outside the rows.
  QWidget* CelWidget(int regel, int kolom) const;
  QWidget* PnlRegels() const { return m_pnlRegels; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void bouw();
  void haakControls(QWidget* container);
  QWidget* maakCel(int regel, int kolom);
  void ververs();
  void naar(TCelPositie doel);
  void naarVast(int veld);
  bool vastGebeurtenis(int veld, QEvent* event);
  TCelPositie positieVan(QObject* w) const;

  TSpecificatieTemplate& m_model;
  QWidget* m_pnlVragenEnButtons = nullptr;
  QWidget* m_pnlRegels = nullptr;
  QScrollArea* m_boxRegels = nullptr;
  QLabel* m_imgAanwijzer = nullptr;
  QWidget* m_pnlTotalen = nullptr;
  QWidget* m_pnlBlok = nullptr;
  std::vector<QLabel*> m_labels;
  QLabel* m_lblInvoerfout = nullptr;
  QStatusBar* m_statusBar = nullptr;
  QToolButton* m_btnOpslaan = nullptr;
  std::vector<std::vector<QWidget*>> m_cellen;
  std::vector<QWidget*> m_totalen;
  bool m_verversen = false;
  bool m_sluiten = false;
};

}  // namespace zelvo::oltra
