#pragma once
// The client dialog over the client form's model: it shows what the model
// holds, hands every keystroke and click to it, and focuses the control the
// model names.
#include <QDialog>
#include <QList>

#include "plugin/clients/klanten/klantformulier.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zelvo::oltra {

class TfrmKlant : public QDialog {
  Q_OBJECT
public:
  explicit TfrmKlant(QWidget* parent = nullptr);

  TKlantFormulier& Model() { return m_model; }
  // Shows the model's state in the controls (after the caller changed it).
  void Toon();

  QLineEdit *edtKlantcode, *edtNaam, *edtAdres, *edtPostcode, *edtWoonplaats, *edtTeamNr, *edtFiscNr,
      *edtOndernemingVolgnr;
  QLabel *lblFiscNr, *lblOndernemingVolgnr, *lblOnderschikking, *lblVAVolgendJaar;
  QLabel *lblNaarBelastingdienst, *lblVanBelastingdienst, *lblStatus;
  QLabel *lblVAVolgendJaarNaarBelastingdienst, *lblVAVolgendJaarVanBelastingdienst, *lblVAVolgendJaarStatus;
  QGroupBox *rgpAanslagtype, *rgpAgrarischeOnderneming, *grpRechtsvorm, *grpSpecificatieSamenwerkingsverband;
  QList<QRadioButton*> aanslagKnoppen, agrarischKnoppen, rechtsvormKnoppen, specificatieKnoppen;
  QPushButton *btnOpslaan, *btnCancel, *btnOK;

  void btnOpslaanClick();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

private:
  void focus(const QString& naam);
  QGroupBox* radioGroep(const QString& naam, const QString& titel, const QStringList& items,
                        const QStringList& namen, QList<QRadioButton*>& knoppen, QButtonGroup*& groep);

  TKlantFormulier m_model;
  QButtonGroup *m_aanslag = nullptr, *m_agrarisch = nullptr, *m_rechtsvorm = nullptr, *m_specificatie = nullptr;
};

}  // namespace zelvo::oltra
