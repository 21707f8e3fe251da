#pragma once
// Page 5 of the main window, " Hoofdmenu": per row a menu-line button that
// runs its command, the taxpayer's and the partner's result beside it (the
// calculated fields of B_Totalen) and, for some rows, a mark of imported
// data. Entering a result sends the focus to its row's button and, for most
// rows, runs the row's command; the column headings follow their columns.
#include <QHash>
#include <QObject>
#include <QString>
#include <vector>

class QLabel;
class QWidget;

namespace zelvo {
class TDataModule1;
}

namespace zelvo::shell {

class EBEdit;
class TDBEdit;
class TFrm_Hoofd;

struct OverzichtRij {
  const char* knop;      // the button's name; its command is "<knop>Click"
  const char* tekst;
  const char* veld;      // the results' field without "_BPL"/"_PAR"; empty: none
  const char* markeringBpl = "";  // client-record field shown after the taxpayer's result
  const char* markeringPar = "";  // after the partner's result (one mark of both: here)
  const char* hint = "";
};
// Left panel, then right panel.
const std::vector<OverzichtRij>& overzichtRijenLinks();
const std::vector<OverzichtRij>& overzichtRijenRechts();

// What entering a result field does.
struct FocusDoorverwijzing {
  const char* veld;      // without "_BPL"/"_PAR"
  const char* knop;      // the focus goes here
  bool persoonVanKolom;  // the column's person becomes current first
  bool voerUit;          // then the button's command runs
};
const std::vector<FocusDoorverwijzing>& focusDoorverwijzingen();
// The row of a result field ("CALC_SCHERMWONING_PAR"); null when the field
// has none.
const FocusDoorverwijzing* focusDoorverwijzing(const QString& resultaatVeld);

class OverzichtPagina : public QObject {
  Q_OBJECT
public:
  // Builds the rows into the window's two overview panels.
  OverzichtPagina(TFrm_Hoofd& venster, QWidget* links, QWidget* rechts);

  // Binds the results and marks to the module's data sources; null unbinds.
  void koppel(TDataModule1* module);

  EBEdit* knop(const QString& naam) const { return knoppen_.value(naam); }
  TDBEdit* resultaat(const QString& veld) const { return resultaten_.value(veld); }
  QLabel* kop(const QString& naam) const { return koppen_.value(naam); }
  void focusKnop(const QString& naam);

  // Entering the result field: focus, person and command as the table says.
  void resultaatBetreden(const QString& veld);
  // The headings over their columns.
  void plaatsKoppen();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void bouwPanel(QWidget* panel, QWidget* strook, const std::vector<OverzichtRij>& rijen, bool links);
  TDBEdit* maakResultaat(QWidget* ouder, const QString& veld);
  TDBEdit* maakMarkering(QWidget* ouder, const QString& veld);

  TFrm_Hoofd& venster_;
  QWidget* links_;
  QWidget* rechts_;
  QHash<QString, EBEdit*> knoppen_;
  QHash<QString, TDBEdit*> resultaten_;
  QHash<QString, TDBEdit*> markeringen_;
  QHash<QString, QLabel*> koppen_;
  QHash<QObject*, QString> klikbaar_;  // widget -> the command its click runs
};

}  // namespace zelvo::shell
