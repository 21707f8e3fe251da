/*
 * Builds a dialog with one sheet per person, both laid out by bouwBlad from the same row tables.
 * Most amounts are edits bound to a field of a data source; the bracket figures and the Belgian
 * compensations are plain labels. The constructor makes both sheets and then calls FormCreate,
 * which fills those labels and needs the sheets to exist. FormShow runs at each showing and renews
 * only the header colours and two captions, so the bracket labels keep the figures read at
 * construction.
 */
#include "mainprogram/shell/schermen/formib.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/common/labelheights.h"
#include "mainprogram/shell/common/screenhelpers.h"
#include "mainprogram/shell/schermen/opbouwib.h"
#include "platform/db/table.h"

namespace zelvo::shell {

namespace {

// A row of the sheet: its caption and the fields of its four columns (income,
// tax, taxed elsewhere, non-resident parts), named for the taxpayer; the
// partner's have "_PAR" for "_BPL".
struct Rij {
  const char* caption;
  // A null entry leaves that cell of the grid empty.
  const char* kolom[4];
};

// The three tables are separate because the brackets and the subtotal are placed between them; the
// order of the rows here is the order on the sheet.
const Rij kBoven[] = {
    {"Belastbaar inkomen box I   ",
     {"Calc_Tot_IB_Corr_Bpl", "CALC_IB_BPL", "CALC_ELDERS1_BPL", "CALC_NETTOBOX1DEEL_BPL"}},
};
const Rij kPremie[] = {
    {"Premie-inkomen AOW / ANW  ", {"CALC_AOWPREMIEINK_BPL", nullptr, nullptr, nullptr}},
    {"Premie-inkomen AWBZ  ", {"CALC_AWBZPREMIEINK_BPL", nullptr, nullptr, nullptr}},
    {"PVV verschuldigd", {nullptr, "CALC_AOWVERSCHULDIGD_BPL", nullptr, nullptr}},
};
const Rij kBoxen[] = {
    {"Belastbaar inkomen box III   ",
     {"CALC_TOT_BOX3_BPL", "CALC_BELASTINGBOX3_BPL", "CALC_ELDERS3_BPL", "CALC_NETTOBOX3DEEL_BPL"}},
    {"Belastbaar inkomen box II   ",
     {"CALC_TOT_BOX2_BPL", "CALC_BELASTINGBOX2_BPL", "CALC_ELDERS2_BPL", "CALC_NETTOBOX2DEEL_BPL"}},
};

// Two replacements are needed because the match is case-sensitive and the tables use both
// spellings: for person 2 "CALC_IB_BPL" becomes "CALC_IB_PAR" and "Calc_Tot_IB_Corr_Bpl" becomes
// "Calc_Tot_IB_Corr_Par". For person 1 the name is unchanged.
QString voorPersoon(const char* naam, int persoon) {
  QString n = QLatin1String(naam);
  if (persoon == 2) {
    n.replace(QLatin1String("_BPL"), QLatin1String("_PAR"));
    n.replace(QLatin1String("_Bpl"), QLatin1String("_Par"));
  }
  return n;
}

QLabel* label(QWidget* parent, const QString& text, const QString& name = QString()) {
  auto* l = new QLabel(text, parent);
  if (!name.isEmpty()) l->setObjectName(name);
  return l;
}

}  // namespace

TFrm_IB::TFrm_IB(TDataModule1& gegevens, QWidget* hoofdvenster)
    : QDialog(hoofdvenster), gegevens_(gegevens), hoofdvenster_(hoofdvenster) {
  setObjectName(QStringLiteral("Frm_IB"));
  setWindowTitle(QStringLiteral("Overzicht opbouw verschuldigde belasting premie"));
  auto* kolom = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  kolom->addWidget(PageControl1);
  BelP = bouwBlad(1);
  BelP.sheet->setObjectName(QStringLiteral("BelPTabSheet"));
  PageControl1->addTab(BelP.sheet, QStringLiteral("Belastingplichtige"));
  Partner = bouwBlad(2);
  Partner.sheet->setObjectName(QStringLiteral("PartnerTabSheet"));
  PageControl1->addTab(Partner.sheet, QStringLiteral("Partner"));
  // Must come last: it sets texts on labels of both sheets and on the compensation labels, which
  // are null until bouwBlad(1) has run.
  FormCreate();
}

// Fills the grid from top to bottom with `rij` as the next free row. Column 0 holds the captions,
// columns 1 to 4 the amounts. The sheet has no parent until addTab gives it to the tab widget,
// which then owns it with all its children.
TFrm_IB::Blad TFrm_IB::bouwBlad(int persoon) {
  Blad b;
  b.sheet = new QWidget;
  auto* grid = new QGridLayout(b.sheet);
  grid->setHorizontalSpacing(8);
  // Both sheets show the fields of the taxpayer's totals record (the
  // partner's with "_PAR").
  db::DataSource* bron = gegevens_.FindDataSource(QStringLiteral("DtSrc_B_EindTotalen"));

  // Made before the captions on purpose: both are children of the sheet in row 0, and Qt draws
  // later siblings on top, so a panel made afterwards would cover them with its filled background.
  b.kop = new QFrame(b.sheet);
  b.kop->setObjectName(persoon == 1 ? QStringLiteral("Panel1") : QStringLiteral("Panel2"));
  b.kop->setAutoFillBackground(true);
  b.kop->setMinimumHeight(40);
  grid->addWidget(b.kop, 0, 0, 1, 5);
  // The captions stand on the panel, each over its own column.
  const char* koppen[4] = {"INKOMEN", "IB / PVV", "ELDERS \nBELAST", "IB DELEN\n(C-Biljet)"};
  for (int k = 0; k < 4; ++k) {
    QLabel* kop = label(b.sheet, QLatin1String(koppen[k]));
    kop->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    kop->setContentsMargins(0, 0, 4, 0);
    grid->addWidget(kop, 0, k + 1);
  }

  int rij = 1;
  // Places one bound edit on the current row; `rij` is captured by reference, so the row must be
  // right at the moment of the call. Amount column 0 lands in grid column 1. The object name
  // includes the person's own field name, which is how veld finds the edit again.
  auto edit = [&](const char* naam, int kolomNr, db::DataSource* source) {
    if (!naam) return;
    const QString veld = voorPersoon(naam, persoon);
    auto* e = new TDBEdit(b.sheet);
    e->setObjectName(QStringLiteral("DBEdit_") + veld);
    e->setDataSource(source);
    e->setDataField(veld);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);  // no amount control keeps the focus
    e->setAlignment(Qt::AlignRight);
    grid->addWidget(e, rij, kolomNr + 1);
  };
  // Moves `rij` on past the last row it placed. The header is row 0 and kBoven has one row, so the
  // brackets take rows 2 to 5 and kPremie rows 6 to 8.
  auto rijen = [&](const Rij* begin, const Rij* end) {
    for (const Rij* r = begin; r != end; ++r, ++rij) {
      grid->addWidget(label(b.sheet, QLatin1String(r->caption)), rij, 0);
      for (int k = 0; k < 4; ++k) edit(r->kolom[k], k, bron);
    }
  };
  rijen(std::begin(kBoven), std::end(kBoven));
  for (int s = 0; s < 4; ++s, ++rij) {
    auto* regel = new QWidget(b.sheet);
    auto* h = new QHBoxLayout(regel);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(label(regel, QStringLiteral("Schijf %1").arg(s + 1)));
    // The rate and the two amounts are placeholders until FormCreate fills them; they remain when
    // there is no fiscal partner or a table is not active.
    b.tarief[s] = label(regel, QStringLiteral("x %"), QStringLiteral("LabelTarief%1").arg(s + 1));
    h->addWidget(b.tarief[s]);
    grid->addWidget(regel, rij, 0);
    b.inkomen[s] = label(b.sheet, QStringLiteral("0"), QStringLiteral("LabelSchijfInkomen%1").arg(s + 1));
    b.belasting[s] = label(b.sheet, QStringLiteral("0"), QStringLiteral("LabelSchijfBelasting%1").arg(s + 1));
    for (QLabel* l : {b.inkomen[s], b.belasting[s]}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(b.inkomen[s], rij, 1);
    grid->addWidget(b.belasting[s], rij, 2);
  }
  rijen(std::begin(kPremie), std::end(kPremie));
  // Made with a zero amount; FormShow sets the real one.
  b.subtotaal = label(b.sheet, SubtotaalBox1Tekst(Currency()), QStringLiteral("LabelSubtotaal"));
  grid->addWidget(b.subtotaal, rij, 0);
  edit("CALC_SUB_IBPVV_BPL", 1, bron);
  ++rij;
  rijen(std::begin(kBoxen), std::end(kBoxen));

  auto* lijn = new QFrame(b.sheet);
  lijn->setFrameShape(QFrame::HLine);
  grid->addWidget(lijn, rij++, 0, 1, 5);

  auto* totaal = new QWidget(b.sheet);
  auto* t = new QVBoxLayout(totaal);
  t->setContentsMargins(0, 0, 0, 0);
  t->addWidget(label(totaal, QStringLiteral("Totale belasting / premie excl. elders belast   ")));
  t->addWidget(label(totaal, QStringLiteral("(incl. elders belast)")));
  grid->addWidget(totaal, rij, 0);
  edit("CALC_IB_PVVEXCL_BPL", 1, bron);
  edit("CALC_IB_PVVINCL_BPL", 2, bron);
  ++rij;
  grid->addWidget(label(b.sheet, QStringLiteral("af: Te verrekenen IB deel C-biljet")), rij, 0);
  edit("CALC_NETTO123DEEL_BPL", 2, bron);
  ++rij;
  b.bronbelasting = label(b.sheet, BronbelastingTekst(Currency()), QStringLiteral("LabelBronbelasting"));
  grid->addWidget(b.bronbelasting, rij, 0);
  // The partner's source tax is a stored field of the partner's own totals.
  db::DataSource* eigen = gegevens_.FindDataSource(persoon == 1 ? QStringLiteral("DtSrc_B_EindTotalen")
                                                                : QStringLiteral("DtSrc_P_EindTotalen"));
  {
    // Not made through `edit`, because this field has the same name for both persons and only the
    // data source differs. Grid column 3 is the third amount column.
    auto* e = new TDBEdit(b.sheet);
    e->setObjectName(QStringLiteral("DBEdit_BUIT_TOTBRONBEL"));
    e->setDataSource(eigen);
    e->setDataField(QStringLiteral("BUIT_TOTBRONBEL"));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight);
    grid->addWidget(e, rij, 3);
  }
  ++rij;
  grid->addWidget(label(b.sheet, QStringLiteral("Zodat op scherm verschijnt:")), rij, 0);
  edit("CALC_IB_PVV_SCHERM_BPL", 2, bron);
  ++rij;

  // These labels exist once, on the taxpayer's sheet; a second set would overwrite the member
  // pointers.
  if (persoon == 1) {
    LabelAlgBelgComp = label(b.sheet, QStringLiteral("Algemene Belgische compensatie:"), QStringLiteral("LabelAlgBelgComp"));
    LabelAlgBelgCompBedrag = label(b.sheet, QString(), QStringLiteral("LabelAlgBelgCompBedrag"));
    LabelBijzBelgComp =
        label(b.sheet, QStringLiteral("Bijzondere Belgische compensatie:"), QStringLiteral("LabelBijzBelgComp"));
    LabelBijzBelgCompBedrag = label(b.sheet, QString(), QStringLiteral("LabelBijzBelgCompBedrag"));
    grid->addWidget(LabelAlgBelgComp, rij, 0);
    grid->addWidget(LabelAlgBelgCompBedrag, rij++, 1);
    grid->addWidget(LabelBijzBelgComp, rij, 0);
    grid->addWidget(LabelBijzBelgCompBedrag, rij++, 1);
  }
  // The first unused row takes the spare height, so the rows above stay together at the top.
  grid->setRowStretch(rij, 1);
  grid->setColumnStretch(0, 3);
  return b;
}

// Tab 1 is the partner's because it is added second. This tells whether the tab is offered, not
// whether it is the one in front.
bool TFrm_IB::partnerZichtbaar() const { return PageControl1->isTabVisible(1); }

// The name must be the one on that sheet, so the partner's fields are asked for with "_PAR". Any
// person other than 1 selects the partner's sheet.
TDBEdit* TFrm_IB::veld(int persoon, const QString& naam) const {
  const Blad& b = persoon == 1 ? BelP : Partner;
  return b.sheet->findChild<TDBEdit*>(QStringLiteral("DBEdit_") + naam);
}

void TFrm_IB::FormCreate() {
  if (hoofdvenster_) setGeometry(hoofdvenster_->geometry());
  PageControl1->setCurrentIndex(0);

  const db::Table& klant = *gegevens_.Tbl_BelPlichtige;
  // Only the exact value "J" counts as a fiscal partner. An inactive client table gives false
  // without its field being read.
  fiscaalPartner_ = klant.active() && klant.fieldByName(QStringLiteral("FISCAAL_PARTNER")).asString() ==
                                          QLatin1String("J");
  PageControl1->setTabVisible(1, fiscaalPartner_);

  const int schaal = ScreenScaleFactor();
  // Needs the bounds set above, since the tabs share the dialog's width: at scale 1 and 1000
  // pixels wide each gets (1000 - 12) / 2 = 494. A later resize does not compute this again.
  PageControl1->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { height: %1px; width: %2px; }")
                                            .arg(schaal * 30)
                                            .arg((width() - 12 * schaal) / 2));
  NormaliseLabelHeights(this);

  const TAlles& alles = gegevens_.Alles();
  const struct {
    QLabel* caption;
    QLabel* bedrag;
    int slot;
  } compensaties[] = {{LabelAlgBelgComp, LabelAlgBelgCompBedrag, 290}, {LabelBijzBelgComp, LabelBijzBelgCompBedrag, 291}};
  // Caption and amount are shown or hidden together; a zero compensation shows neither.
  for (const auto& c : compensaties) {
    const Currency bedrag = alles.slot(c.slot);
    c.bedrag->setText(CompensatieTekst(bedrag));
    c.caption->setVisible(!bedrag.isZero());
    c.bedrag->setVisible(!bedrag.isZero());
  }

  for (int s = 0; s < 4; ++s) {
    // The arrays count from 0, the brackets from 1.
    BelP.tarief[s]->setText(SchijfTariefTekst(s + 1));
    if (fiscaalPartner_) Partner.tarief[s]->setText(SchijfTariefTekst(s + 1));
  }
  vulSchijven(BelP, 1);
  if (fiscaalPartner_) vulSchijven(Partner, 2);
}

// With either table inactive the labels keep their "0". The partner's income comes from the
// taxpayer's totals table and the birth date from the client record, each under its own field name
// for the partner.
void TFrm_IB::vulSchijven(const Blad& blad, int persoon) {
  const db::Table& totalen = *gegevens_.Tbl_B_EindTotalen;
  const db::Table& klant = *gegevens_.Tbl_BelPlichtige;
  if (!totalen.active() || !klant.active()) return;
  const Currency inkomen =
      totalen.fieldByName(persoon == 1 ? QStringLiteral("CALC_TOT_BPL") : QStringLiteral("CALC_TOT_PAR")).asCurrency();
  const DateTime geboren =
      klant.fieldByName(persoon == 1 ? QStringLiteral("GEB_DATUM") : QStringLiteral("P_GEBOORTEDATUM")).asDate();
  const auto tabel = Schijventabel(inkomen, geboren);
  for (int s = 0; s < 4; ++s) {
    blad.inkomen[s]->setText(SchijfInkomenTekst(tabel[s]));
    blad.belasting[s]->setText(SchijfBelastingTekst(tabel[s]));
  }
}

// Handles the partner's sheet even when its tab is hidden. A table that is not active leaves the
// caption that depends on it with its earlier text, and a person without a colour leaves the panel
// as it is.
void TFrm_IB::FormShow() {
  for (int persoon : {1, 2}) {
    const Blad& b = persoon == 1 ? BelP : Partner;
    QColor kleur;
    if (personColour(persoon, &kleur)) setControlColour(b.kop, kleur);
    const db::Table& eigen = persoon == 1 ? *gegevens_.Tbl_B_EindTotalen : *gegevens_.Tbl_P_EindTotalen;
    const db::Table& totalen = *gegevens_.Tbl_B_EindTotalen;
    if (eigen.active()) b.subtotaal->setText(SubtotaalBox1Tekst(eigen.fieldByName(QStringLiteral("TAXCREDIT_BOX2")).asCurrency()));
    if (totalen.active())
      b.bronbelasting->setText(BronbelastingTekst(
          totalen.fieldByName(voorPersoon("CALC_BELASTINGBOX3_BPL", persoon)).asCurrency()));
  }
}

void TFrm_IB::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

// The label heights are set again after the base class has handled the new size.
void TFrm_IB::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  NormaliseLabelHeights(this);
}

// F12 closes the dialog and goes no further; other keys keep QDialog's own handling, such as
// Escape.
void TFrm_IB::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F12) {
    close();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace zelvo::shell
