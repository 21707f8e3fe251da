#pragma once
// Quick entry of several new clients: the few facts of each person that a
// first contact gives, client after client, with "save and new" on a wide
// bar. It lives for the whole run and is only shown and hidden by its
// commands; it keeps no data of its own, every control is bound to the client
// record of the data module.
#include <QDialog>

#include "mainprogram/shell/dialogen/dialoogsteun.h"
#include <QList>
#include <QPointer>

class QAction;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace zelvo {
class TDataModule1;
}

namespace zelvo::shell {

class TDBEdit;
class TDBLookupComboBox;

class TFormKorteInvoer : public QDialog, public EnigeVorm<TFormKorteInvoer> {
  Q_OBJECT
public:
  explicit TFormKorteInvoer(QWidget* parent = nullptr);
  // Binds the controls to the module's client record (null unbinds them).
  void koppel(TDataModule1* dm);
  // The window whose place, size and state the form takes when shown.
  void setHoofdvenster(QWidget* hoofdvenster) { hoofdvenster_ = hoofdvenster; }

  // The return types a return-type lookup takes.
  static bool SoortBiljetToegestaan(QChar letter);

  // Posts the client's pending edits, appends a new client record and moves
  // the focus on.
  void OpslaanEnNieuwClick();
  // Deletes the current client with all of its return; a new record not yet
  // stored is only dropped.
  void ToolButtonDeleteClick();
  void VorigeKlantClick();
  void VolgendeKlantClick();

  QMenuBar* MainMenu1 = nullptr;
  QAction* Afsluiten1 = nullptr;
  QToolButton* ToolButtonDelete = nullptr;
  QToolButton* ToolButtonVorige = nullptr;
  QToolButton* ToolButtonVolgende = nullptr;
  QPushButton* ButtonOpslaanEnNieuw = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  TDBEdit* DBEdit_Zoeknaam = nullptr;
  TDBLookupComboBox* DBLookupComboBox_Biljet = nullptr;
  TDBLookupComboBox* DBLookupComboBox_P_Biljet = nullptr;

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void bouw();

  TDataModule1* dm_ = nullptr;
  QPointer<QWidget> hoofdvenster_;
  QList<TDBEdit*> edits_;         // bound through the client's or the partner's data source
  QList<bool> partnerEdit_;
};

}  // namespace zelvo::shell
