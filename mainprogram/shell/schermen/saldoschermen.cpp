/*
 * Builds dialogs with a caption column and an amount column for each of two persons, from lists of
 * rows. The Maak functions create a SaldoScherm, add blocks with voegBlokToe and set its hooks;
 * maakBedrag picks a bound edit or a plain label for each amount. Bound edits get their value from
 * a data source, while labels are filled by vulFormules at the show event, after which bijTonen
 * runs. The formulas hold a pointer to the data module, so the module has to outlive the screens.
 */
#include "mainprogram/shell/schermen/saldoschermen.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <cmath>

#include "mainprogram/engine/datamodule/calcdriver.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/schermen/opbouwib.h"
#include "platform/core/formatsettings.h"
#include "platform/db/table.h"

namespace zelvo::shell {

namespace {

constexpr int kRijHoogte = 20;

// The partner's field differs only in its suffix: CALC_SALDOEIND_BPL becomes CALC_SALDOEIND_PAR. A
// name without _BPL comes back unchanged.
QString voorPersoon(const QString& veld, int persoon) {
  QString n = veld;
  if (persoon == 2) n.replace(QLatin1String("_BPL"), QLatin1String("_PAR"));
  return n;
}

db::Table* totalen(TDataModule1& dm, int persoon) { return persoon == 1 ? dm.Tbl_B_EindTotalen : dm.Tbl_P_EindTotalen; }

// A missing or closed table counts as zero, so the formulas can run before the tables are open.
Currency bedrag(const db::Table* t, const QString& veld) {
  return t && t->active() ? t->fieldByName(veld).asCurrency() : Currency();
}

// Both persons are read from Tbl_B_EindTotalen, because the partner's calculated fields stand in
// the same record under _PAR names.
Currency berekend(TDataModule1& dm, const char* veld, int persoon) {
  return bedrag(dm.Tbl_B_EindTotalen, voorPersoon(QLatin1String(veld), persoon));
}

// A field read as a whole number, rounded.
qint64 heel(Currency c) { return static_cast<qint64>(std::llround(static_cast<double>(c.ext()))); }

}  // namespace

qint64 NihilaanslagCorrectie(qint64 subeind, qint64 dividend1, qint64 dividend2, qint64 dividend3, qint64 kansspel,
                             qint64 artiesten, qint64 bronbelasting, qint64 terugaveVtl, qint64 spaarrente,
                             qint64 eindtotaal) {
  const qint64 x =
      subeind - dividend1 - dividend2 - dividend3 - kansspel - artiesten - bronbelasting + terugaveVtl - spaarrente;
  // With a subtotal of 1000, dividend1 200, a VTL refund of 50 and the rest 0, x is 850: an end
  // total of 800 gives 50, one of 900 gives 0.
  return x - eindtotaal < 0 ? 0 : x - eindtotaal;
}

QString AfgerondeEurosTekst(Currency bedrag) { return FormatFloat(QStringLiteral("#,0"), bedrag.ext()); }

QString KortingenNotitie(Currency bpl, Currency par) {
  // A negative reduction counts as none, here and for the separate lines below.
  if (!(bpl > Currency()) && !(par > Currency())) return QString();
  QStringList regels{QStringLiteral("Bij de berekening van"), QStringLiteral("het saldo dient het totaal"),
                     QStringLiteral("van de heffingskortingen"), QStringLiteral("verminderd te worden met"),
                     QStringLiteral("(een gedeelte van) het IB deel"), QStringLiteral("uit de heffingskortingen, t.w.:")};
  if (bpl > Currency()) regels << QStringLiteral("Bel.plichtige: ") + bpl.toShortestString();
  if (par > Currency()) regels << QStringLiteral("Partner: ") + par.toShortestString();
  return regels.join(QLatin1Char('\n'));
}

// Sets up the empty frame of a screen. partnerZichtbaar_ is settled here and read by voegBlokToe,
// so a later change of the client's partner field does not reach a screen that already exists.
SaldoScherm::SaldoScherm(TDataModule1& gegevens, QWidget* hoofdvenster, const QString& naam, const QString& titel,
                         PartnerRegel regel)
    : QDialog(hoofdvenster), gegevens_(gegevens), hoofdvenster_(hoofdvenster) {
  setObjectName(naam);
  setWindowTitle(titel);
  if (hoofdvenster) {
    // Takes over the place and size the main window has at this moment; the maximised state is set
    // separately.
    setGeometry(hoofdvenster->geometry());
    if (hoofdvenster->isMaximized()) setWindowState(windowState() | Qt::WindowMaximized);
  }
  const db::Table& klant = *gegevens.Tbl_BelPlichtige;
  const QString fp = klant.active() ? klant.fieldByName(QStringLiteral("FISCAAL_PARTNER")).asString() : QString();
  // The two rules differ for an empty value, as a closed table gives, and for any letter other
  // than J and N: TenzijNee shows the partner then, AlleenJa does not.
  partnerZichtbaar_ = regel == PartnerRegel::AlleenJa ? fp == QLatin1String("J") : fp != QLatin1String("N");
  inhoud_ = new QWidget(this);
  auto* kolom = new QVBoxLayout(this);
  kolom->addWidget(inhoud_);
  new QVBoxLayout(inhoud_);
}

// The kind of widget follows from bron: a QLabel for Formule, a TDBEdit for the rest. vulFormules
// and bedragTekst cast on that basis, so another kind of widget has to be handled there as well.
QWidget* SaldoScherm::maakBedrag(const Rij& rij, int persoon, QWidget* paneel) {
  if (rij.bron == Bron::Formule) {
    auto* l = new QLabel(QStringLiteral("0"), paneel);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setContentsMargins(0, 0, 4, 0);
    setFontColour(l, windowsColour(kKleurWit));
    return l;
  }
  QString bron, veld = rij.veld;
  switch (rij.bron) {
    case Bron::Berekend:
      bron = QStringLiteral("DtSrc_B_EindTotalen");
      // The data source stays the taxpayer's for both persons; only the field name changes.
      // Totalen and Berekening do the reverse: same field name, other source.
      veld = voorPersoon(rij.veld, persoon);
      break;
    case Bron::Totalen:
      bron = persoon == 1 ? QStringLiteral("DtSrc_B_EindTotalen") : QStringLiteral("DtSrc_P_EindTotalen");
      break;
    default:
      bron = persoon == 1 ? QStringLiteral("DataSourceB_Berekend") : QStringLiteral("DataSourceP_Berekend");
      break;
  }
  // A data-aware amount that reads like a label.
  auto* e = new TDBEdit(paneel);
  e->setObjectName(QStringLiteral("DBText_") + veld);
  e->setDataSource(gegevens_.FindDataSource(bron));
  e->setDataField(veld);
  e->setReadOnly(true);
  e->setFrame(false);
  e->setFocusPolicy(Qt::NoFocus);
  e->setAlignment(Qt::AlignRight);
  e->setStyleSheet(QStringLiteral("background: transparent; color: white;"));
  return e;
}

// Adds one grid with its rows and keeps the widgets in a Blok. Its rijen, captions and bedragen
// run parallel, so index i means the same row in all of them; the rows are copied because the
// formulas are needed again at each show.
void SaldoScherm::voegBlokToe(const QString& kop, const std::vector<Rij>& rijen) {
  Blok blok;
  blok.rijen = rijen;
  auto* vlak = new QWidget(inhoud_);
  auto* grid = new QGridLayout(vlak);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(0);
  grid->setVerticalSpacing(0);
  const int eerste = kop.isEmpty() ? 0 : 1;
  // laatste is one past the last row. Ten rows under a header give eerste 1 and laatste 11, so the
  // panels span 12 grid rows, the spare one included.
  const int laatste = eerste + int(rijen.size());
  // The amount panels span all rows of their column; captions and amounts
  // stand row by row on top of them.
  for (int persoon : {1, 2}) {
    // The panels are created before the captions and amounts: in Qt a later sibling lies on top of
    // an earlier one.
    auto* paneel = new QFrame(vlak);
    paneel->setObjectName(persoon == 1 ? QStringLiteral("PanelBpl") : QStringLiteral("PanelPar"));
    paneel->setAutoFillBackground(true);
    QColor kleur;
    if (personColour(persoon, &kleur)) setControlColour(paneel, kleur);
    grid->addWidget(paneel, 0, persoon, laatste + 1, 1);
    blok.panelen[persoon - 1] = paneel;
  }
  // The header is not kept in captions, so caption(blok, 0) is the first amount row.
  if (!kop.isEmpty()) grid->addWidget(new QLabel(kop, vlak), 0, 0);
  for (std::size_t i = 0; i < rijen.size(); ++i) {
    const int r = eerste + int(i);
    auto* l = new QLabel(rijen[i].caption, vlak);
    l->setToolTip(rijen[i].hint);
    l->setFixedHeight(kRijHoogte);
    l->setContentsMargins(4, 0, 8, 0);
    blok.captions.push_back(l);
    grid->addWidget(l, r, 0);
    for (int persoon : {1, 2}) {
      QWidget* w = maakBedrag(rijen[i], persoon, vlak);
      w->setFixedHeight(kRijHoogte);
      blok.bedragen[persoon - 1].push_back(w);
      grid->addWidget(w, r, persoon);
    }
  }
  // The spare row takes up extra height, which keeps the fixed-height rows together at the top.
  grid->setRowStretch(laatste, 1);
  grid->setColumnStretch(0, 2);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  // The partner's widgets are hidden, not left out, so bedragen[1] has as many entries as
  // bedragen[0].
  for (int persoon : {1, 2}) {
    const bool zichtbaar = persoon == 1 || partnerZichtbaar_;
    blok.panelen[persoon - 1]->setVisible(zichtbaar);
    for (QWidget* w : blok.bedragen[persoon - 1]) w->setVisible(zichtbaar);
  }
  inhoud_->layout()->addWidget(vlak);
  blokken_.push_back(std::move(blok));
}

// The memo goes to the bottom of the layout as it is at that moment, so add the blocks first.
QPlainTextEdit* SaldoScherm::voegMemoToe() {
  auto* memo = new QPlainTextEdit(inhoud_);
  memo->setObjectName(QStringLiteral("Memo1"));
  memo->setReadOnly(true);
  inhoud_->layout()->addWidget(memo);
  return memo;
}

QString SaldoScherm::bedragTekst(int blok, int rij, int persoon) const {
  // at() throws for an unknown block or row, but persoon is used as an index directly and has to
  // be 1 or 2.
  QWidget* w = blokken_.at(std::size_t(blok)).bedragen[persoon - 1].at(std::size_t(rij));
  if (auto* e = qobject_cast<TDBEdit*>(w)) return e->text();
  return static_cast<QLabel*>(w)->text();
}

QLabel* SaldoScherm::caption(int blok, int rij) const { return blokken_.at(std::size_t(blok)).captions.at(std::size_t(rij)); }

QFrame* SaldoScherm::paneel(int blok, int persoon) const { return blokken_.at(std::size_t(blok)).panelen[persoon - 1]; }

// Fills the hidden partner labels too. A Formule row must have its formule set, as calling an
// empty std::function throws.
void SaldoScherm::vulFormules() {
  for (Blok& b : blokken_)
    for (std::size_t i = 0; i < b.rijen.size(); ++i)
      if (b.rijen[i].bron == Bron::Formule)
        for (int persoon : {1, 2})
          static_cast<QLabel*>(b.bedragen[persoon - 1][i])->setText(b.rijen[i].formule(persoon));
}

// Runs at each show event, so the formulas are worked out again when the same screen is reopened.
void SaldoScherm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  vulFormules();
  if (bijTonen) bijTonen(*this);
}

void SaldoScherm::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  // move() causes another move event; the comparison of positions ends that round once both
  // corners agree.
  if (blijfOpPlaats && hoofdvenster_ && pos() != hoofdvenster_->pos()) move(hoofdvenster_->pos());
}

void SaldoScherm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F12) {
    close();
    return;
  }
  // The base class is not called, so Enter does not reach QDialog's default-button handling; other
  // keys go on to the parent.
  event->ignore();
}

// ---- the four screens ------------------------------------------------------

std::unique_ptr<SaldoScherm> MaakKortingen(TDataModule1& dm, QWidget* hoofd) {
  auto s = std::make_unique<SaldoScherm>(dm, hoofd, QStringLiteral("Frm_Kortingen"),
                                         QStringLiteral("Overzicht heffingskortingen"),
                                         SaldoScherm::PartnerRegel::AlleenJa);
  using B = SaldoScherm::Bron;
  // Each row reads caption, source, field, formula, hint. Only _BPL names are given, as maakBedrag
  // derives the partner's.
  s->voegBlokToe(QString(), {
                                {"Algemene heffingskorting    ", B::Berekend, "CALC_ALGHK_BPL", {}, {}},
                                {"Arbeidskorting   ", B::Berekend, "CALC_ARBHK_BPL", {}, {}},
                                {"Doorwerkbonus", B::Berekend, "CALC_AANVCOMBIKINDERHK_BPL", {}, {}},
                                {"Combinatiekorting   ", B::Berekend, "CALC_COMBIKINDERHK_BPL", {}, {}},
                                {"Ouderschapsverlofkorting   ", B::Berekend, "CALC_OUDERSCHAPSVERLOFHK_BPL", {}, {}},
                                {"Levensloopverlofkorting   ", B::Berekend, "CALC_LEVENSLOOPVERLOFHK_BPL", {}, {}},
                                {"Alleenstaande ouderkorting    ", B::Berekend, "CALC_ALLEENSTOUDERHK_BPL", {}, {}},
                                {"Jonggehandicaptenkorting    ", B::Berekend, "CALC_WAJONGHK_BPL", {}, {}},
                                {"Ouderenkorting    ", B::Berekend, "CALC_SENIORHK_BPL", {}, {}},
                                {"Alleenstaande ouderenkorting   ", B::Berekend, "CALC_AANVSENIORHK_BPL", {}, {}},
                                {"Korting maatschappelijke beleggingen  ", B::Berekend, "CALC_MAATSCHHK_BPL", {}, {}},
                                {"Korting durfkapitaal   ", B::Berekend, "CALC_DURFHK_BPL", {}, {}},
                            });
  QPlainTextEdit* memo = s->voegMemoToe();
  // The memo and this hook both belong to the screen, so the captured pointer lasts as long as the
  // hook can run. The note is rebuilt at each show from slots 8 and 9, taxpayer and partner.
  s->bijTonen = [memo](SaldoScherm& scherm) {
    memo->clear();
    const TAlles& a = scherm.gegevens().Alles();
    memo->setPlainText(KortingenNotitie(a.slot(8), a.slot(9)));
  };
  return s;
}

std::unique_ptr<SaldoScherm> MaakSaldo(TDataModule1& dm, QWidget* hoofd) {
  auto s = std::make_unique<SaldoScherm>(dm, hoofd, QStringLiteral("FormSaldo"), QStringLiteral("Saldo"),
                                         SaldoScherm::PartnerRegel::TenzijNee);
  using B = SaldoScherm::Bron;
  TDataModule1* g = &dm;
  // Copied by value into both formulas below, which outlive this function.
  auto subtotaal = [g](int p) {
    return berekend(*g, "CALC_IB_PVV_SCHERM_BPL", p) - berekend(*g, "CALC_HEFFINGEIND_BPL", p);
  };
  // For example, tax of 5000, credits of 2000 and a balance of 3200 give a subtotal of 3000 and
  // 200 that cannot be deducted.
  s->voegBlokToe(QString(),
                 {
                     {"IB / Pvv  BOX I + II + III", B::Berekend, "CALC_IB_PVV_SCHERM_BPL", {}, {}},
                     {"Af: Kortingen", B::Berekend, "CALC_HEFFINGEIND_BPL", {}, {}},
                     {"Subtotaal", B::Formule, {}, [subtotaal](int p) { return AfgerondeEurosTekst(subtotaal(p)); }, {}},
                     {"Af: niet aftrekbaar ivm inkomen", B::Formule, {},
                      [g, subtotaal](int p) { return AfgerondeEurosTekst(berekend(*g, "CALC_SALDOEIND_BPL", p) - subtotaal(p)); },
                      {}},
                     {"Saldo", B::Berekend, "CALC_SALDOEIND_BPL", {}, {}},
                 });
  return s;
}

std::unique_ptr<SaldoScherm> MaakEindsaldo1(TDataModule1& dm, QWidget* hoofd) {
  auto s = std::make_unique<SaldoScherm>(dm, hoofd, QStringLiteral("Frm_Overzicht"), QStringLiteral("Eindsaldo I"),
                                         SaldoScherm::PartnerRegel::TenzijNee);
  s->blijfOpPlaats = true;
  using B = SaldoScherm::Bron;
  s->voegBlokToe(QStringLiteral("INFORMATIE   "),
                 {
                     {"IB / Pvv", B::Berekend, "CALC_IB_PVVINCL_BPL", {}, "IB / Pvv ( Box I + II + III )"},
                     {"Kortingen  ", B::Berekend, "CALC_HEFFINGEIND_BPL", {}, {}},
                     {"Saldo  ", B::Berekend, "CALC_SALDOEIND_BPL", {}, {}},
                     {"Af: Loonh.  ", B::Berekend, "CALC_TOTLH_BPL", {}, "Af: Loonheffing"},
                     {"Subtotaal  ", B::Berekend, "CALC_SUBEIND_BPL", {}, {}},
                 });
  TDataModule1* g = &dm;
  // Rounds each amount to whole euros before subtracting. BRONH_SPAARR_BEDRAG takes part although
  // the block below has no row for it. The result has no thousands separators, unlike the formula
  // rows of the other screens.
  auto nihil = [g](int p) {
    const db::Table* t = totalen(*g, p);
    auto v = [t](const char* veld) { return heel(bedrag(t, QLatin1String(veld))); };
    return QString::number(NihilaanslagCorrectie(
        heel(berekend(*g, "CALC_SUBEIND_BPL", p)), v("DIVIDEND_BOX1"), v("DIVIDEND_BOX2"), v("DIVIDEND_BOX3"),
        v("KANSSPEL"), v("ARTISTEN"), v("BUIT_TOTBRONBEL"), v("TERUGAVE_VTL"), v("BRONH_SPAARR_BEDRAG"),
        heel(berekend(*g, "CALC_EINDTOTAAL_BPL", p))));
  };
  s->voegBlokToe(QStringLiteral("SPECIFICATIES    "),
                 {
                     {"Subtotaal  ", B::Berekend, "CALC_SUBEIND_BPL", {}, {}},
                     {"Af: Dividend Box I  ", B::Totalen, "DIVIDEND_BOX1", {}, {}},
                     {"Af: Dividend Box II  ", B::Totalen, "DIVIDEND_BOX2", {}, {}},
                     {"Af: Dividend Box III  ", B::Totalen, "DIVIDEND_BOX3", {}, {}},
                     {"Af: Kansspel  ", B::Totalen, "KANSSPEL", {}, {}},
                     {"Af: Artiesten loonh.  ", B::Totalen, "ARTISTEN", {}, "Af: Artiesten loonheffing"},
                     {"Af: Bronbel. buitenl.  ", B::Totalen, "BUIT_TOTBRONBEL", {}, "Af: Bronbelasting buitenland"},
                     {"Bij: VTL's   ", B::Totalen, "TERUGAVE_VTL", {}, "Bij: VTL Heffingskortingen + VTL Aftrekposten"},
                     {"Af: ivm Nihilaanslag", B::Formule, {}, nihil, {}},
                     {"Eindsaldo I                              ", B::Berekend, "CALC_EINDTOTAAL_BPL", {}, {}},
                 });
  return s;
}

std::unique_ptr<SaldoScherm> MaakEindsaldo2(TDataModule1& dm, QWidget* hoofd) {
  auto s = std::make_unique<SaldoScherm>(dm, hoofd, QStringLiteral("FormEindSaldo2"), QStringLiteral("Eindsaldo II"),
                                         SaldoScherm::PartnerRegel::TenzijNee);
  using B = SaldoScherm::Bron;
  TDataModule1* g = &dm;
  // Makes the row formula for the general or the special compensation. The two persons have
  // different sources: the taxpayer's amounts come from slots 290 and 291, the partner's from the
  // calculation core.
  auto belgisch = [g](bool algemeen) {
    return [g, algemeen](int p) {
      if (p == 1) return AfgerondeEurosTekst(g->Alles().slot(algemeen ? 290 : 291));
      const HoofdBerekening& core = g->Berekening().core();
      return AfgerondeEurosTekst(algemeen ? core.AlgBelgCompensatiePar() : core.BijzBelgCompensatiePar());
    };
  };
  s->voegBlokToe(
      QString(),
      {
          {"Saldo", B::Berekend, "CALC_SALDOEIND_BPL", {}, {}},
          {"Af: Voorheffing (zonder Voorl.IB)", B::Formule, {},
           [g](int p) {
             // The levies are not added up but derived from the two balances: 3200 before and 1200
             // after gives 2000.
             return AfgerondeEurosTekst(berekend(*g, "CALC_SALDOEIND_BPL", p) - berekend(*g, "CALC_EINDTOTAAL_BPL", p));
           },
           {}},
          {"Eindsaldo I", B::Berekend, "CALC_EINDTOTAAL_BPL", {}, {}},
          {"Af: Voorlopige aanslag IB", B::Totalen, "AANSLAGIB", {}, {}},
          {"Af: Verwachte teruggaaf TBU", B::Berekening, "TBU_Teruggave", {}, {}},
          {"Af: Algemene Belgische compensatie", B::Formule, {}, belgisch(true), {}},
          {"Af: Bijzondere Belgische compensatie", B::Formule, {}, belgisch(false), {}},
          {"Bij: Revisierente", B::Formule, {},
           [g](int p) {
             // One table holds the amounts of both persons, told apart by suffix.
             return AfgerondeEurosTekst(bedrag(g->Tbl_Vragen, p == 1 ? QStringLiteral("RevisieRente_BPL")
                                                                 : QStringLiteral("RevisieRente_PAR")));
           },
           {}},
          {"Eindsaldo II", B::Berekend, "CALC_EINDTOTAAL2_BPL", {}, {}},
      });
  return s;
}

}  // namespace zelvo::shell
