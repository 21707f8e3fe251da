/*
 * Turns table rows into labelled controls on a grid and ties the data controls to their sources.
 * bouwPagina splits a table into at most two columns and lets bouwRijen lay out each; that calls
 * maakBesturing for the control and maakNaast for what stands beside it. Building binds nothing:
 * koppelPagina does so afterwards with the same table, finding the controls by the object names
 * given here, so the names in a table must be unique below the root. gebondenVeld reads such a
 * binding back.
 */
#include "mainprogram/shell/hoofdvenster/paginabouwer.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <stdexcept>

#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/dbcheckbox.h"
#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/common/dblookupcombo.h"
#include "mainprogram/shell/common/dbmemo.h"
#include "mainprogram/shell/common/keyfilteradapter.h"
#include "mainprogram/shell/dialogen/dialoogsteun.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"

namespace zelvo::shell {

namespace {

// No value means that the control gets no key filter at all, which is how free input is treated.
std::optional<KeyFilterKind> filterVan(Invoer invoer) {
  switch (invoer) {
    case Invoer::Vrij: return std::nullopt;
    case Invoer::Hoofdletter: return KeyFilterKind::UpperCase;
    case Invoer::JaNee: return KeyFilterKind::JaNee;
    case Invoer::CijfersMin: return KeyFilterKind::SignedInteger;
    case Invoer::Decimaal: return KeyFilterKind::Decimal;
    case Invoer::EMV: return KeyFilterKind::EMV;
    case Invoer::CijfersStreep: return KeyFilterKind::DigitsDash;
    case Invoer::Cijfers: return KeyFilterKind::Integer;
  }
  return std::nullopt;
}

// Windows line breaks in the texts are shown as line breaks.
QString schermTekst(const char* tekst) { return QString::fromUtf8(tekst).replace(QLatin1String("\r\n"), QLatin1String("\n")); }

QLabel* maakLabel(QWidget* ouder, const QString& naam, const QString& tekst) {
  auto* label = new QLabel(tekst, ouder);
  label->setObjectName(naam);
  setFontColour(label, windowsColour(kKleurWit));
  return label;
}

// A control's width: the table's, else one that fits what it takes.
int breedteVan(const VeldRij& rij) {
  if (rij.breedte > 0) return rij.breedte;
  switch (rij.soort) {
    case Soort::Memo: return 0;  // as wide as the row
    case Soort::Lookup: return 160;
    case Soort::Vinkje: return 20;
    default: break;
  }
  if (rij.invoer == Invoer::JaNee || rij.invoer == Invoer::EMV) return 30;
  if (rij.lengte > 0) return qBound(60, rij.lengte * 6, 210);
  return 180;
}

// Makes the control without binding it. The key filter applies to edits and memos only; for
// lookups and check boxes the row's input kind has no effect here. Null comes back for a heading
// alone, which bouwRijen handles before it gets this far.
QWidget* maakBesturing(const VeldRij& rij, QWidget* ouder) {
  QWidget* w = nullptr;
  const auto filter = filterVan(rij.invoer);
  switch (rij.soort) {
    case Soort::Edit: {
      auto* edit = new TDBEdit(ouder);
      // A length of 0 in the table leaves the edit without a limit from here.
      if (rij.lengte > 0) edit->setMaxTekens(rij.lengte);
      if (filter) KeyFilterAdapter::install(edit, *filter);
      w = edit;
      break;
    }
    case Soort::Memo: {
      auto* memo = new TDBMemo(ouder);
      // The Tab key moves on to the next control instead of putting a tab in the text.
      memo->setTabChangesFocus(true);
      memo->setFixedHeight(48);
      if (filter) KeyFilterAdapter::install(memo, *filter);
      w = memo;
      break;
    }
    case Soort::Lookup: {
      auto* combo = new TDBLookupComboBox(ouder);
      combo->setReadOnlyAtRest(rij.leesAlleenInRust);
      w = combo;
      break;
    }
    case Soort::Vinkje: {
      auto* box = new TDBCheckBox(ouder);
      setFontColour(box, windowsColour(kKleurWit));
      w = box;
      break;
    }
    case Soort::Tekst: {
      w = maakLabel(ouder, QString(), QString());
      w->setFixedWidth(260);
      w->setObjectName(QString::fromLatin1(rij.naam));
      // A text leaves early: it keeps its fixed 260 pixels and gets neither the row's hint and
      // width nor the focus colours.
      return w;
    }
    case Soort::Kop: return nullptr;
  }
  w->setObjectName(QString::fromLatin1(rij.naam));
  if (rij.hint) w->setToolTip(schermTekst(rij.hint));
  if (const int b = breedteVan(rij); b > 0) w->setFixedWidth(b);
  if (rij.soort != Soort::Vinkje) {
    kleurBijFocus(w);
  }
  return w;
}

// Makes the extra that stands after a control, or null when the row has none. A row may leave out
// the name, text and hint; the name then becomes empty.
QWidget* maakNaast(const VeldRij& rij, QWidget* ouder) {
  const QString naam = QString::fromLatin1(rij.naastNaam ? rij.naastNaam : "");
  QWidget* w = nullptr;
  switch (rij.naast) {
    case Naast::Niets: return nullptr;
    case Naast::Label:
      // A fixed width: a label whose text follows the client never moves
      // the page's other controls.
      w = maakLabel(ouder, naam, rij.naastTekst ? schermTekst(rij.naastTekst) : QString());
      // A label with a text in the table is taken as wide as a days label, one that starts empty
      // gets 100 pixels.
      w->setFixedWidth(rij.naastTekst ? dagenLabelBreedte(ouder) : 100);
      break;
    case Naast::Knop: {
      auto* knop = new QToolButton(ouder);
      knop->setObjectName(naam);
      knop->setIcon(ouder->style()->standardIcon(QStyle::SP_FileDialogContentsView));
      knop->setAutoRaise(true);
      // The button stays out of the tab order and does not take the focus from the control beside
      // it when clicked.
      knop->setFocusPolicy(Qt::NoFocus);
      w = knop;
      break;
    }
    case Naast::Beeld: {
      auto* beeld = new QLabel(ouder);
      beeld->setObjectName(naam);
      beeld->setPixmap(ouder->style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(24, 24));
      w = beeld;
      break;
    }
  }
  if (rij.naastHint) w->setToolTip(schermTekst(rij.naastHint));
  return w;
}

}  // namespace

// Measured with the parent's font on a number of three digits, the longest a count of days in a
// year can be.
int dagenLabelBreedte(const QWidget* ouder) {
  return ouder->fontMetrics().horizontalAdvance(QStringLiteral("( 365 dagen )   ")) + 2;
}

// Rows with a label start a new line; rows without one join the line before. From grid row 0, a
// labelled row, an unlabelled one and another labelled one fill rows 0, 0 and 1, and the return
// value is 2. The controls are added to besturingen, which may be null, in the order of the table.
int bouwRijen(const PaginaTabel& tabel, QWidget* ouder, QGridLayout* grid, int rijNr, QList<QWidget*>* besturingen) {
  QHBoxLayout* regel = nullptr;
  for (const VeldRij& rij : tabel.rijen) {
    if (rij.soort == Soort::Kop) {
      QLabel* kop = maakLabel(ouder, QString::fromLatin1(rij.naam), schermTekst(rij.label));
      kop->setWordWrap(true);
      QFont f = kop->font();
      f.setBold(true);
      kop->setFont(f);
      grid->addWidget(kop, rijNr++, 0, 1, 2);
      // Closes the line, so that a row after the heading starts its own line even without a label;
      // it then gets an empty one.
      regel = nullptr;
      continue;
    }
    if (rij.label || !regel) {
      const QString naam = rij.labelNaam ? QString::fromLatin1(rij.labelNaam)
                                         : QStringLiteral("Label_") + QString::fromLatin1(rij.naam);
      QLabel* label = maakLabel(ouder, naam, rij.label ? schermTekst(rij.label) : QString());
      label->setWordWrap(true);
      label->setMinimumWidth(150);
      grid->addWidget(label, rijNr, 0);
      regel = new QHBoxLayout;
      regel->setSpacing(4);
      // The row's controls stand at its left.
      regel->addStretch(1);
      grid->addLayout(regel, rijNr++, 1);
    }
    QWidget* w = maakBesturing(rij, ouder);
    // The stretch stays the last item of the line, and everything is inserted just before it. In a
    // new line the count is 1, so the first control goes to index 0.
    regel->insertWidget(regel->count() - 1, w, breedteVan(rij) > 0 ? 0 : 1);
    // Takes the stretch at the end out of play, so a memo without a fixed width gets the whole
    // line instead of sharing it.
    if (rij.soort == Soort::Memo || rij.soort == Soort::Tekst) regel->setStretch(regel->count() - 1, 0);
    if (besturingen && rij.soort != Soort::Tekst) *besturingen << w;
    if (QWidget* naast = maakNaast(rij, ouder)) regel->insertWidget(regel->count() - 1, naast);
  }
  return rijNr;
}

// The panel must not have a layout yet, because this one becomes its layout. The scroll area owns
// the returned widget, and the caller puts its own layout on that.
QWidget* schuifVlak(QWidget* panel) {
  auto* rand = new QVBoxLayout(panel);
  rand->setContentsMargins(0, 0, 0, 0);
  auto* schuif = new QScrollArea(panel);
  schuif->setFrameShape(QFrame::NoFrame);
  schuif->setWidgetResizable(true);
  auto* vlak = new QWidget;
  vlak->setAutoFillBackground(false);
  schuif->setWidget(vlak);
  schuif->viewport()->setAutoFillBackground(false);
  rand->addWidget(schuif);
  return vlak;
}

// The left column is built first, so the returned list runs down the left and then down the right.
// The widgets belong to the panel; the list only points to them.
QList<QWidget*> bouwPagina(const PaginaTabel& tabel, QWidget* buiten) {
  QWidget* panel = schuifVlak(buiten);
  auto* kolommen = new QHBoxLayout(panel);
  kolommen->setContentsMargins(8, 8, 8, 8);
  kolommen->setSpacing(24);
  QList<QWidget*> besturingen;
  // Split at the row that begins the second column.
  PaginaTabel links{tabel.bron, {}}, rechts{tabel.bron, {}};
  bool tweede = false;
  for (const VeldRij& rij : tabel.rijen) {
    // Once set, it stays set: with the mark on the seventh of ten rows, six go left and four go
    // right, and later marks change nothing.
    tweede = tweede || rij.nieuweKolom;
    (tweede ? rechts : links).rijen.push_back(rij);
  }
  for (const PaginaTabel* deel : {&links, &rechts}) {
    // An empty part gets no grid, so a table of one column takes the full width.
    if (deel->rijen.empty()) continue;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    const int rijen = bouwRijen(*deel, panel, grid, 0, &besturingen);
    // The row after the last takes the spare height and keeps the others together at the top.
    grid->setRowStretch(rijen, 1);
    grid->setColumnStretch(1, 1);
    kolommen->addLayout(grid, 1);
  }
  return besturingen;
}

// Goes through the table rather than the widgets, so each data row must have its control below
// root, at whatever depth. Headings and texts are passed over. When it throws, the rows before the
// faulty one have already been bound.
void koppelPagina(const PaginaTabel& tabel, QWidget* root, TDataModule1* module) {
  db::DataSource* bron = nullptr;
  // Without a module nothing is looked up: the source stays null, and setting that below unbinds
  // the control while its field name stays set.
  if (module) {
    bron = module->FindDataSource(QString::fromLatin1(tabel.bron));
    if (!bron) throw std::logic_error(std::string("Onbekende gegevensbron ") + tabel.bron);
  }
  for (const VeldRij& rij : tabel.rijen) {
    if (rij.soort == Soort::Kop || rij.soort == Soort::Tekst) continue;
    QWidget* w = root->findChild<QWidget*>(QString::fromLatin1(rij.naam));
    if (!w) throw std::logic_error(std::string("Onbekende besturing ") + rij.naam);
    auto* bound = dynamic_cast<FieldControl*>(w);
    if (!bound) throw std::logic_error(std::string("Geen gegevensbesturing: ") + rij.naam);
    if (auto* combo = qobject_cast<TDBLookupComboBox*>(w)) {
      db::DataSource* lijst = module ? module->FindDataSource(QString::fromLatin1(rij.lijst)) : nullptr;
      if (module && !lijst) throw std::logic_error(std::string("Onbekende gegevensbron ") + rij.lijst);
      const QString lijstVeld = QString::fromLatin1(rij.lijstVeld);
      combo->setListSource(lijst, lijstVeld, lijstVeld);
    }
    bound->setDataField(QString::fromLatin1(rij.veld));
    bound->setDataSource(bron);
  }
}

// The three outputs may each be null and are left alone when the widget is no data control. True
// says only that it is one: an unbound control also gives true, with an empty data set name and
// veldBestaat false.
bool gebondenVeld(const QWidget* control, QString* veldNaam, QString* dataSetNaam, bool* veldBestaat) {
  auto* bound = dynamic_cast<const FieldControl*>(control);
  if (!bound) return false;
  db::DataSet* ds = bound->dataSet();
  bool bestaat = ds && !bound->dataField().isEmpty() && ds->findField(bound->dataField());
  // A lookup's list field must exist as well.
  if (auto* combo = qobject_cast<const TDBLookupComboBox*>(control)) {
    db::DataSet* lijst = combo->listSource() ? combo->listSource()->dataSet() : nullptr;
    bestaat = bestaat && lijst && lijst->findField(combo->listField());
  }
  if (veldNaam) *veldNaam = bound->dataField();
  if (dataSetNaam) *dataSetNaam = ds ? ds->name() : QString();
  if (veldBestaat) *veldBestaat = bestaat;
  return true;
}

}  // namespace zelvo::shell
