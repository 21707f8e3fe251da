#pragma once
// The office's mailbox data for electronic filing: the intermediary's mailbox
// and the tax authority's addresses, on the mailbox record of type "IB". It
// lives for the whole run and is only shown and hidden by its commands. The
// password is stored as the filing library reads it; the edit never shows it.
#include <QDialog>

#include "mainprogram/shell/dialogen/dialoogsteun.h"

class QTabWidget;

namespace zelvo {
class TDataModule1;
}

namespace zelvo::shell {

class TDBCheckBox;
class TDBEdit;

class TFormMailbox : public QDialog, public EnigeVorm<TFormMailbox> {
  Q_OBJECT
public:
  explicit TFormMailbox(QWidget* parent = nullptr);
  // Binds the controls to the module's mailbox record (null unbinds them).
  void koppel(TDataModule1* dm);

  // Closing posts the mailbox record when it is being edited; a refused post
  // keeps the window open after the error is shown.
  void done(int result) override;

  QTabWidget* PageControl1 = nullptr;
  TDBEdit* DBEditMailboxnaam = nullptr;
  TDBEdit* DBEditMailboxpassword = nullptr;
  TDBEdit* DBEditProcesIDKlant = nullptr;
  TDBEdit* DBEditProcesIDBD = nullptr;
  TDBEdit* DBEditEmailBD = nullptr;
  TDBEdit* DBEditSMTPServer = nullptr;
  TDBEdit* DBEditIMAPServer = nullptr;
  TDBCheckBox* DBCheckBoxUseAltSMTPPort = nullptr;

protected:
  void showEvent(QShowEvent* event) override;

private:
  TDataModule1* dm_ = nullptr;
};

}  // namespace zelvo::shell
