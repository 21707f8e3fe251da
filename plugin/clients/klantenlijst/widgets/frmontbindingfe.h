#pragma once
// The dialog "Ontbinding fiscale eenheid": the parts of one fiscal unity in a
// grid, the fiscal number under which each goes on the only column to edit
// (empty drops the part), and "&Ontbinden", which runs the checks and the
// dissolving of its model.
#include <QDialog>

#include "plugin/clients/klantenlijst/ontbindingfe.h"

class QPushButton;
class QTableWidget;

namespace zelvo::oltra {

class TfrmOntbindingFE : public QDialog {
  Q_OBJECT
public:
  TfrmOntbindingFE(TKlantenLijst& lijst, TFEVerplaatser& verplaatser, QWidget* parent = nullptr);

  // Appends the part's row and enables "&Ontbinden".
  void OnderdeelToevoegen(const QString& pNaam, const QString& pPlaats, const QString& pFiscNr, const QString& pVolgNr,
                          KlantRij* rij);
  bool OntbindingGeslaagd() const { return m_model.OntbindingGeslaagd(); }
  TOntbindingFE& Model() { return m_model; }

  // The grid's targets go to the model; a failed check keeps the dialog
  // open, a dissolving closes it with OK. When an error ends a dissolving
  // that had begun, the dialog closes without OK: its rows may be gone.
  void btnOntbindenClick();

  QTableWidget* grdOnderdelen = nullptr;
  QPushButton* btnOntbinden = nullptr;
  QPushButton* btnAnnuleren = nullptr;

private:
  TOntbindingFE m_model;
};

}  // namespace zelvo::oltra
