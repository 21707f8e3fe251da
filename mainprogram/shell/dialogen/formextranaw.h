#pragma once
// The client's extra contact data: mobile and work telephone, fax and e-mail
// of the taxpayer, and the partner's. Made for one showing and freed after it.
// Closing stores what was typed; when the database refuses it the window stays
// open, so nothing typed is lost.
#include <QDialog>

namespace zelvo {
class TDataModule1;
}

namespace zelvo::shell {

class TDBEdit;

class TFrm_ExtraNAW : public QDialog {
  Q_OBJECT
public:
  TFrm_ExtraNAW(TDataModule1& dm, QWidget* hoofdvenster = nullptr);

  // Closing (Escape, F12, the window's close box) posts the client record
  // first; a refused post keeps the window open after its warning.
  void done(int result) override;

  TDBEdit* DBEdit_Tel_Mobiel = nullptr;
  TDBEdit* DBEdit_Tel_Werk = nullptr;
  TDBEdit* DBEdit_Tel_Fax = nullptr;
  TDBEdit* DBEdit_Email = nullptr;
  TDBEdit* DBEdit_P_Tel_Mobiel = nullptr;
  TDBEdit* DBEdit_P_Tel_Werk = nullptr;
  TDBEdit* DBEdit_P_Email = nullptr;

protected:
  void showEvent(QShowEvent* event) override;

private:
  TDataModule1& dm_;
};

}  // namespace zelvo::shell
