#pragma once
// The return form: the index (the question tree with the fixed nodes of the
// front sheet, grids and frames before it) on the left, on the right either
// the question list or the panel its node shows, the search bar below the
// index and the buttons. It mirrors its TAangifteModel; one form serves
// every client of its variant, its question list and rows built once.
#include <QDialog>
#include <map>
#include <memory>

#include "plugin/clients/aangifte/aangiftemodel.h"
#include "plugin/questions/rijen/vraagnavigatie.h"
#include "plugin/questions/widgets/vragenvenster.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QStatusBar;
class QTableWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace zelvo::specifications {
class TOltraDateEdit;
}

namespace zelvo::oltra {

using specifications::TOltraDateEdit;
class TSpecificatieVensterToner;
class TVragenVenster;

class TfrmAangifte2 : public QDialog {
  Q_OBJECT
public:
  // `piep` defaults to the desktop's beep.
  explicit TfrmAangifte2(TAangifteVariant variant, IPiep* piep = nullptr, QWidget* parent = nullptr);
  ~TfrmAangifte2() override;

  TAangifteModel& Model() { return *m_model; }
  // Builds the question list, its rows and the index once.
  void InitialiseerVragen();
  // Clears everything of the previous client and shows the empty return.
  void Leegmaken();
  // The model's state back into the controls (front sheet, rows, tree).
  void ToonModel();

  // Shows the form modally for the filled-in client: true when it closed
  // with Sluiten (then the caller takes the final amount over).
  bool ToonModaal();

  // The return file (frmaangifte2_bestand.cpp). Loading resets the return,
  // reads its file and shows it: false for a file of a newer version.
  // Saving writes it; unless silent, the errors or else the warnings are
  // shown afterwards. False when nothing was written (the user was told).
  bool LaadKlantGegevens();
  bool OpslaanKlantgegevens(bool stil);

  QTreeWidget* treVragen() const { return m_boom; }
  TVragenVenster* Venster() const { return m_venster; }
  QStackedWidget* Panelen() const { return m_panelen; }
  // The panel on view ("boxAangifte", "pnlOverige", ...; empty for none).
  QString ZichtbaarPaneel() const;
  QTreeWidgetItem* Item(int index) const;
  int IndexVan(QTreeWidgetItem* item) const;
  void SelecteerIndex(int index);
  QLabel* lblNotFound() const { return m_lblNotFound; }
  QTimer* timZoek() const { return m_timZoek; }
  QLineEdit* edtZoek() const { return m_edtZoek; }

  // The search of btnZoekVolgende.
  void ZoekVolgende();

protected:
  bool eventFilter(QObject* obj, QEvent* ev) override;
  void showEvent(QShowEvent* ev) override;

public slots:
  void done(int r) override;

private:
  QWidget* bouwVoorblad();
  QWidget* bouwGridPaneel(const QString& paneel, const QString& grid, const QString& springSlotLabel, int slot);
  QWidget* bouwFramePaneel(const QString& paneel);
  void knoopGewisseld(QTreeWidgetItem* nieuw, QTreeWidgetItem* oud);
  void toonGewijzigd(bool gewijzigd);
  void toonVoorblad();
  void voorbladGewijzigd();
  // The totals below the S1 grids, from the model.
  void toonUitkomsten();
  // Leaving edtValutacode, and its "lijst": the currency check with its picker.
  void valutacodeControleren(bool lijst);
  void nummerItems();
  // The book-year check on leaving either date edit of the front sheet.
  void koppelBoekjaar();
  void edtBoekjaarExit(Qt::FocusReason reden);
  // "Consolideren" (shown for a fiscal unity, "Partner-kopie" otherwise, by
  // the form's show handler in aangifteknoppen.cpp) and "Import '10"
  // (frmaangifte2_vorigjaar.cpp).
  void btnConsoliderenClick();
  void btnImportVorigJaarClick();

  std::unique_ptr<TAangifteModel> m_model;
  IPiep* m_piep;
  QtPiep m_eigenPiep;
  std::unique_ptr<TSpecificatieVensterToner> m_toner;
  TVragenVenster* m_venster = nullptr;
  QTreeWidget* m_boom = nullptr;
  QWidget* m_indexPaneel = nullptr;
  QStackedWidget* m_panelen = nullptr;
  QWidget* m_leeg = nullptr;
  QLineEdit* m_edtZoek = nullptr;
  QPushButton* m_btnZoekVolgende = nullptr;
  QLabel* m_lblNotFound = nullptr;
  QTimer* m_timZoek = nullptr;
  QPushButton *m_btnOpslaan = nullptr, *m_btnAnnuleren = nullptr, *m_btnOK = nullptr, *m_btnIdemPartner = nullptr;
  QPushButton* m_btnConsolideren = nullptr;
  QStatusBar* m_statusBar = nullptr;
  QLabel* m_statusHulp = nullptr;
  // The front sheet.
  TOltraDateEdit *m_edtBoekjaarVan = nullptr, *m_edtBoekjaarTot = nullptr, *m_edtIngangsdatum = nullptr;
  QLineEdit *m_edtNaamOnderneming = nullptr, *m_edtOudeNaamOnderneming = nullptr, *m_edtRechtsvorm = nullptr;
  QCheckBox *m_chkNaamGewijzigd = nullptr, *m_chkReglFuncValuta = nullptr;
  QLineEdit *m_edtValutacode = nullptr, *m_edtNaam = nullptr, *m_edtFunctie = nullptr, *m_edtPlaats = nullptr,
            *m_edtLand = nullptr, *m_edtTelefoon = nullptr, *m_edtOmschrActiviteiten = nullptr,
            *m_edtBankrekening = nullptr;
  QRadioButton *m_radJa = nullptr, *m_radNee = nullptr;
  bool m_bezigMetTonen = false;
  bool m_valutaBezig = false;
  std::map<QString, QLineEdit*> m_uitkomsten;  // the totals' edits by name
  QLabel* m_lblDrempel = nullptr;               // DesinvesteringsbijtellingGrensbereiktLabel
};

}  // namespace zelvo::oltra
