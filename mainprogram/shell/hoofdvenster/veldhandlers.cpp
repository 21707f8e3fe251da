// The children grid's handlers (painting, flag keys, the in-place editor's
// colour, the hint memo) and the premium page's adaptation.
#include "mainprogram/shell/hoofdvenster/veldhandlers.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "mainprogram/engine/base/keyfilters.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/dbgrid.h"
#include "mainprogram/shell/common/keyfilteradapter.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/ui/dialogs.h"

namespace zelvo::shell {

namespace {

// One column's hint: the field name that selects it and the UTF-8 text shown. The texts break
// lines with CRLF, which the memo handler turns into plain newlines before use.
struct KolomUitleg {
  const char* veld;
  const char* tekst;
};
const KolomUitleg kUitleg[] = {
    {"VOORLETTERS", "Voorletters ingeven"},
    {"GEBOORTEDATUM", "Geboortedatum ingeven"},
    {"AKW",
     "Algemene Kinderbijslag Wet J/N\r\nVoorwaarden :\r\nmeer dan 6 maanden tot het huishouden behorend,\r\nof in "
     "belangrijke mate onderhouden. \r\nZet AKW ook op JA indien kind boven 18 jaar zonder AKW in belangrijke mate "
     "onderhouden"},
    {"MHH", "Meer dan 6 maanden tot het huishouden behorend J/N"},
    {"G_ONDERHOUD", "Grotendeels onderhouden J/N"},
    {"GeenBox3",
     "Dit kind NIET meetellen voor de Kindertoeslag in Box 3\r\nAlleen op J zetten als het kind niet meetelt in Box 3 !"},
    {"CoOuderschap",
     "Alleen op J zetten als bij dit kind sprake is van Co-ouderschap, ivm halvering Kindertoeslag Box 3.\r\nU ziet dit "
     "niet terug in de tellertjes rechtsboven."},
};

// Windows colour values hold red in the lowest byte, so 0x00FFFF is full red plus full green,
// which is yellow; read as RGB it would be cyan.
constexpr std::uint32_t kGeel = 0x00FFFF;

// The page's widgets are looked up by name, so a null label is accepted here and skipped; the rest
// of the page is still adapted.
void zetTekst(QLabel* label, const QString& tekst) {
  if (label) label->setText(tekst);
}

void zetZichtbaar(QWidget* w, bool aan) {
  if (w) w->setVisible(aan);
}

}  // namespace

// A linear scan with a case-sensitive comparison: "GeenBox3" finds its text, "GEENBOX3" gives the
// empty string, which leaves the memo blank.
QString kinderKolomUitleg(const QString& veld) {
  for (const KolomUitleg& u : kUitleg)
    if (veld == QLatin1String(u.veld)) return QString::fromUtf8(u.tekst);
  return {};
}

// Goes by position, counted from 0, and not by field name: columns 0 and 1 take free text.
// Changing the order of the grid's columns means changing this range with it.
bool isJaNeeKolom(int kolom) { return kolom >= 2 && kolom <= 6; }

// Only the current row is coloured, so the cell flag counts for nothing elsewhere. While a child
// is edited the row is grey, otherwise blue, and the current cell is the darker shade of the two.
// For example (false, true, true) gives 0x775100 with white text.
KinderCel kinderCel(bool kinderenBewerkt, bool huidigeRij, bool huidigeCel) {
  if (!huidigeRij) return {kKleurWit, false};
  if (kinderenBewerkt) return {huidigeCel ? 0x808080u : 0xC0C0C0u, true};
  return {huidigeCel ? 0x775100u : 0xA87200u, true};
}

// Only the exact text "C" selects the short labels and hides the zero-days marks; an empty return
// type counts as not "C". With "C" for the taxpayer, an empty type for the partner and no fiscal
// partner, nulDagenBpl, nulDagenPar and partnerBlok are all false, though the partner's labels are
// still filled in.
PremieOpzet premieOpzet(const QString& soortBpl, const QString& soortPar, bool fiscaalPartner) {
  const QString c = QStringLiteral("C");
  auto aow = [&c](const QString& soort) {
    return soort == c ? QStringLiteral("Premieplichtig    ") : QStringLiteral("AOW / ANW -premieplichtig    ");
  };
  auto awbz = [&c](const QString& soort) {
    return soort == c ? QStringLiteral("Belastingplichtig   ") : QStringLiteral("AWBZ / Zvw -premieplichtig   ");
  };
  PremieOpzet o;
  o.aowBpl = aow(soortBpl);
  o.awbzBpl = awbz(soortBpl);
  o.nulDagenBpl = soortBpl != c;
  o.aowPar = aow(soortPar);
  o.awbzPar = awbz(soortPar);
  // The partner's marks need both conditions, where the taxpayer's depend on the return type
  // alone.
  o.nulDagenPar = soortPar != c && fiscaalPartner;
  o.partnerBlok = fiscaalPartner;
  return o;
}

void TFrm_Hoofd::verbindVeldHandlers() {
  TDBGrid* grid = DBGrid_Kinderen;
  // The current row shows whether the child is being edited; the grid's own
  // selection would paint over it.
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  // Asked per cell and per role, so it answers the two colour roles and returns an invalid variant
  // for the others. A foreground request outside the current row also ends with an invalid
  // variant, which leaves the text colour to the grid.
  grid->dataModel().onCellLook = [grid](const QModelIndex& index, int role) -> QVariant {
    if (role != Qt::BackgroundRole && role != Qt::ForegroundRole) return {};
    QVariant uit;
    try {
      const db::DataSet* ds = grid->dataSet();
      // Insert counts as editing too, so a newly added child shows the grey row before it is first
      // posted.
      const bool bewerkt = ds && (ds->state() == db::DataSetState::Edit || ds->state() == db::DataSetState::Insert);
      const bool rij = index.row() == grid->dataModel().currentRow();
      const KinderCel cel = kinderCel(bewerkt, rij, rij && index.column() == grid->currentIndex().column());
      if (role == Qt::BackgroundRole)
        uit = windowsColour(cel.achtergrond);
      else if (cel.witteTekst)
        uit = windowsColour(kKleurWit);
    } catch (...) {
      // The painting's own short message, without the error's text.
      try {
        ui::dialogs().warning(QStringLiteral("Fout: in Griddraw"), ui::Button::Ok);
      } catch (...) {
      }
      // Nothing may be thrown out of here, because Qt does not support exceptions passing through
      // its painting code. The inner try covers a failure of the warning dialog itself.
      return QVariant();
    }
    return uit;
  };
  // The flag columns take J and N only, the name and date any key.
  KeyFilterAdapter::install(grid, [](const KeyContext& context, TypedKey& key) {
    // The key is passed by reference, so the filter can act on it in place; in the other columns
    // it goes through untouched.
    if (isJaNeeKolom(context.column)) KeyFilterJaNee(key);
  });
  connect(grid, &TDBGrid::editorCreated, this,
          [](QLineEdit* editor) { setControlColour(editor, windowsColour(kGeel)); });
  // Entering a column explains it below the grid.
  connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this, grid](const QModelIndex& nu, const QModelIndex& was) {
            // Moving up or down within a column needs no new text. An invalid previous index means
            // the grid is being entered, and then the text is set even if the column numbers
            // happen to agree.
            if (nu.column() == was.column() && was.isValid()) return;
            auto* memo = qobject_cast<QPlainTextEdit*>(kind("Memo1"));
            // The current index becomes invalid, with column -1, when the grid loses its rows; the
            // bounds are checked before at() uses the column.
            if (!memo || nu.column() < 0 || nu.column() >= grid->columnCount()) return;
            // The same column again (the grid's rows read anew) keeps its text.
            const QString uitleg = kinderKolomUitleg(grid->columns().at(nu.column()).fieldName)
                                       .replace(QLatin1String("\r\n"), QLatin1String("\n"));
            // toPlainText() gives line breaks as a bare newline, so this comparison can only match
            // a text of several lines because the CRLFs were replaced first.
            if (memo->toPlainText() == uitleg) return;
            memo->clear();
            memo->setPlainText(uitleg);
          });
}

// Does nothing while the client table is closed, so the page then keeps its last look. It has to
// run again after a change of client, return type or fiscal partner, since it reads the record
// once and sets up no link to it.
void TFrm_Hoofd::SetPremieplichtPagina() {
  if (!dataModule_ || !dataModule_->Tbl_BelPlichtige->active()) return;
  const db::Table& klant = *dataModule_->Tbl_BelPlichtige;
  // A field the table lacks reads as empty, which premieOpzet treats as a return type other than
  // "C" and as no fiscal partner.
  auto tekst = [&klant](const char* veld) {
    const db::Field* f = klant.findField(QLatin1String(veld));
    return f ? f->asString() : QString();
  };
  const PremieOpzet o = premieOpzet(tekst("SOORT_BILJET"), tekst("P_SOORT_BILJET"),
                                    tekst("FISCAAL_PARTNER") == QLatin1String("J"));
  zetTekst(label(QStringLiteral("LabelAOW_Bpl")), o.aowBpl);
  zetTekst(label(QStringLiteral("LabelAWBZ_Bpl")), o.awbzBpl);
  for (const char* naam : {"LabelNulDgBpl", "DBCheckBoxNulDgAOWANW_Bpl", "DBCheckBoxNulDgAWBZ_Bpl"})
    zetZichtbaar(kind(naam), o.nulDagenBpl);
  zetTekst(label(QStringLiteral("LabelAOW_Par")), o.aowPar);
  zetTekst(label(QStringLiteral("LabelAWBZ_Par")), o.awbzPar);
  for (const char* naam : {"LabelNulDgPar", "DBCheckBoxNulDgAOWANW_Par", "DBCheckBoxNulDgAWBZ_Par"})
    zetZichtbaar(kind(naam), o.nulDagenPar);
  zetZichtbaar(kind("Blok_Par"), o.partnerBlok);
}

}  // namespace zelvo::shell
