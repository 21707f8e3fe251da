#pragma once
// The print dialog of a return: the documents to print (only those the
// return kind offers), bundling, and the ways of output: the own preview,
// the printer, LibreOffice Writer (shown, or printed headless), and the
// desktop's RTF application. The letter's amounts come from the return form.
#include <QDialog>
#include <map>

#include "plugin/clients/afdrukken/brief.h"
#include "plugin/clients/afdrukken/printrun.h"

class QCheckBox;
class QPushButton;

namespace zelvo::oltra {

class TAangifteModel;

class TfrmPrinten : public QDialog {
  Q_OBJECT
public:
  explicit TfrmPrinten(QWidget* parent = nullptr);

  // The return form whose parts are printed; it sets which documents can be
  // chosen.
  void SetfrmAangifte2(TAangifteModel* model);
  TKlant FKlant;
  TBriefBedragen& Bedragen() { return m_bedragen; }
  void SetBelastbaarBedrag(std::int64_t b) { m_bedragen.SetBelastbaarBedrag(b); }
  void SetBelastbaarBedragOnbekend(bool b) { m_bedragen.SetBelastbaarBedragOnbekend(b); }
  void SetAfdragen(std::int64_t b) { m_bedragen.SetAfdragen(b); }
  void SetAfdrachtOnbekend(const QString& t) { m_bedragen.SetAfdrachtOnbekend(t); }
  void SetVoorlopig(std::int64_t b) { m_bedragen.SetVoorlopig(b); }
  void SetVoorlopigOnbekend(const QString& t) { m_bedragen.SetVoorlopigOnbekend(t); }

  QCheckBox* Keuze(TPrintDeel deel) const { return m_keuzes.at(deel); }
  QCheckBox* chkBundelen = nullptr;
  QPushButton *btnPreview = nullptr, *btnPrint = nullptr, *btnPreviewWord = nullptr, *btnPrintWord = nullptr,
              *btnPreviewRtf = nullptr, *btnPrintRtf = nullptr, *btnClose = nullptr, *btnAlles = nullptr,
              *btnNiets = nullptr, *btnConsulentgegevens = nullptr;

  // The run of the pressed output button.
  void btnPrintClick(QPushButton* sender);
  void btnAllesClick();
  void btnNietsClick();
  void btnConsulentgegevensClick();

protected:
  void showEvent(QShowEvent* ev) override;

private:
  bool uitvoer(QPushButton* knop, const QString& bestand, int orientatie);

  TAangifteModel* m_model = nullptr;
  TBriefBedragen m_bedragen;
  std::map<TPrintDeel, QCheckBox*> m_keuzes;
  QString m_printer;  // chosen in the printer set-up of "&Printen"
};

// The dialog over the return form, modal, through the program's dialogs (so
// tests answer it by its caption "Printen"); it is freed when it closes.
void ToonPrinten(TfrmPrinten& form);

}  // namespace zelvo::oltra
