#pragma once
// The identity documents of the taxpayer and the partner (type, number, valid
// until), as the law on identification asks an adviser to record them. It
// lives for the whole run and is only shown and hidden by its commands.
#include <QDialog>

#include "mainprogram/shell/dialogen/dialoogsteun.h"

namespace zelvo {
class TDataModule1;
}

namespace zelvo::shell {

class TDBEdit;

class TFormIDDoc : public QDialog, public EnigeVorm<TFormIDDoc> {
  Q_OBJECT
public:
  explicit TFormIDDoc(QWidget* parent = nullptr);
  // Binds the controls to the module's client record (null unbinds them).
  void koppel(TDataModule1* dm);

  // Closing posts the client record when it is being edited; a refused post
  // keeps the window open after the error is shown.
  void done(int result) override;

  TDBEdit* DBEditIDDocType = nullptr;
  TDBEdit* DBEditIDDocNummer = nullptr;
  TDBEdit* DBEditIDDocGeldig = nullptr;
  TDBEdit* DBEditP_IDDocType = nullptr;
  TDBEdit* DBEditP_IDDocNummer = nullptr;
  TDBEdit* DBEditP_IDDocGeldig = nullptr;

protected:
  void showEvent(QShowEvent* event) override;

private:
  TDataModule1* dm_ = nullptr;
};

}  // namespace zelvo::shell
