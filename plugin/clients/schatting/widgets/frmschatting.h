#pragma once
// The estimate window "Voorlopige aanslag vennootschapsbelasting": it lays
// out a TSchatting, hands every change to it and shows it again afterwards.
#include <QDialog>
#include <functional>

#include "plugin/clients/klantenlijst/aangifteopenen.h"
#include "plugin/clients/schatting/schatting.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zelvo::specifications {
class TOltraCalcEdit;
}

namespace zelvo::oltra {

class TDecimaalEdit;

class TfrmSchatting : public QDialog {
  Q_OBJECT
public:
  explicit TfrmSchatting(QWidget* parent = nullptr);

  TSchatting& Model() { return m_model; }

  // Fills the lists, makes the amount edits in their tab order, puts
  // "S&luiten" on the spot of "&Opslaan" and applies the period rule.
  void Init();
  void SetSchattingBestandsnaam(const QString& naam) { m_model.SetSchattingBestandsnaam(naam); }
  void SetFiscaalNr(int nr);
  void SetVolgNr(int nr);
  void SetKlantNaam(const QString& naam);
  void SetKlantPlaats(const QString& plaats);
  void LaadKlantGegevens();
  void BewaarKlantGegevens();

  // The handlers (each runs inside the event guard when a control calls it).
  void btnOpslaanClick();
  void btnAnnulerenClick();
  void btnSluitenClick();
  void btnPrintenClick();
  void radFuncValVolgendJaarJaClick();
  void cbxBoekjaarVanafVolgendJaarChange();
  void CalcEditControlChange();
  void edtValCodeVolgendJaarChange();
  void edtValCodeVolgendJaarExit();
  void lblValCodeLijstVolgendJaarClick();
  void AnyControlChange();

  // The printer set-up before printing: true to go on. Asked through the
  // program's dialogs, so tests answer it.
  std::function<bool()> printerInstellen;

  QLabel* lblTitel1 = nullptr;
  QLabel* lblTitel2 = nullptr;
  QLabel* lblVolgendJaar = nullptr;
  QLabel* lblVolgendJaarOmschr = nullptr;
  QComboBox* cbxBoekjaarVanafVolgendJaar = nullptr;
  QComboBox* cbxBoekmaandVanafVolgendJaar = nullptr;
  QComboBox* cbxBoekjaarTMVolgendJaar = nullptr;
  QComboBox* cbxBoekmaandTMVolgendJaar = nullptr;
  QFrame* pnlFuncValVolgendJaar = nullptr;
  QRadioButton* radFuncValVolgendJaarJa = nullptr;
  QRadioButton* radFuncValVolgendJaarNee = nullptr;
  QLineEdit* edtValCodeVolgendJaar = nullptr;
  QLabel* lblValCodeLijstVolgendJaar = nullptr;
  QLineEdit* edtValutafactorVolgendJaar = nullptr;
  QList<QLabel*> lblValCodes;  // the three labels that repeat the code
  QList<QLabel*> lblEuros;     // the euro signs; the first stands beside the base
  // By SchattingBedrag.
  std::array<specifications::TOltraCalcEdit*, SchattingBedragen> edtBedragen{};
  TDecimaalEdit* edtGemKoersBoekjaarVolgendJaar = nullptr;
  QPushButton* btnOpslaan = nullptr;
  QPushButton* btnAnnuleren = nullptr;
  QPushButton* btnSluiten = nullptr;
  QPushButton* btnPrinten = nullptr;

  // Esc and the window's close button: with unsaved changes they ask first,
  // as "&Annuleren" does.
  void reject() override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QComboBox* lijst(SchattingLijst l) const;
  void titels();
  // The model shown again in every control.
  void toon();
  void bedrag(SchattingBedrag b);

  TSchatting m_model;
  std::array<QLabel*, SchattingBedragen> m_captions{};
  QLabel* m_lblKoers = nullptr;
  QLabel* m_lblFactor = nullptr;
  QLabel* m_lblFuncVal = nullptr;
  QLabel* m_lblValCode = nullptr;
  bool m_toont = false;  // controls being set from the model tell no change
};

// The estimate window as the client list window opens it (after its checks
// and the estimate file's lock): made for the one client, loaded (a load
// error goes to the opener), shown modally and freed. A file whose lock this
// process holds at the start is written only while it still holds it.
class TSchattingVenster : public ISchattingFormulier {
public:
  void Toon(const SchattingOpdracht& opdracht) override;
  // Shows the loaded window in its place (tests); without it the window is
  // shown modally.
  std::function<void(TfrmSchatting&)> toon;
};
// Installs the program's estimate window in the client list.
void InstalleerSchattingVenster();

}  // namespace zelvo::oltra
