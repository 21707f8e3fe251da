/*
 * Offers eight deduction lines and two editable amounts already set off elsewhere. A choice
 * arrives from VolMenu as an index; the typed amounts are stored, voerUit_ runs the matching
 * command and the "+" marks are rebuilt from the data module. kItems, the lines registered in
 * VolMenu, plussen_ and the command numbers share one order, so they must change together. Showing
 * the menu, activating its window and the first closing read the totals again.
 */
#include "mainprogram/shell/volmenus/aftrekmenu.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/engine/datamodule/klantkeuze.h"
#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/common/ebedit.h"
#include "mainprogram/shell/common/keyfilteradapter.h"
#include "mainprogram/shell/common/labelheights.h"
#include "platform/db/table.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

namespace {

constexpr std::uint32_t kKleurLime = 0x00FF00;

// A line's amount comes from one of two places: a named field in the person's totals table or,
// when veld is "", a numbered slot per person. The second line reads slot 111 for person 1 and
// slot 112 for person 2; where a field is named, the slots stay 0 and are not read.
struct Item {
  const char* tekst;
  const char* veld;  // of the person's totals record; empty: the result record's slots
  int slotBpl, slotPar;
  // An empty string gives the line no mark widget at all.
  const char* markering;  // client-record field shown beside the item
};
const Item kItems[8] = {
    {"[1] Uitgaven levensonderhoud kinderen jonger dan 30 jaar  ", "PGA_LEVENSONDERHOUD", 0, 0, "ImportedPGAKind"},
    {"[2] Buitengewone uitgaven wegens ziekte ed.", "", 111, 112, "ImportedPGAZiekte"},
    {"[3] Scholingsuitgaven", "PGA_SCHOLING", 0, 0, ""},
    {"[4] Giften", "", 115, 116, "ImportedPGAGiften"},
    {"[5] Uitgaven voor monumentenpanden ( Box I en / of Box III )  ", "", 117, 118, ""},
    {"[6] Verliezen op beleggingen in durfkapitaal  ", "PGA_DURFKAPITAAL", 0, 0, ""},
    {"[7] Uitgaven onderhoudsverplichtigen ( betaalde alimentatie ed )   ", "PGA_ALIMENTATIE", 0, 0,
     "ImportedPGAAlimentatie"},
    {"[8] Nog te verrekenen persoonsgebonden uitgaven uit voorgaande jaren   ", "PGA_VORIGEJAREN", 0, 0, ""},
};

// Tells whether there is a pending edit or insertion, the condition for calling post().
bool bewerkt(const db::DataSet* t) {
  return t->state() == db::DataSetState::Edit || t->state() == db::DataSetState::Insert;
}

}  // namespace

TFrm_PgA_Menu::TFrm_PgA_Menu(TDataModule1& dm, QWidget* hoofdvenster, std::function<void(const QString&)> voerUit)
    : VolMenu(hoofdvenster, QStringLiteral("Frm_PgA_Menu"), QStringLiteral("PGA Menu")), dm_(dm),
      voerUit_(std::move(voerUit)) {
  QWidget* vlak = achtergrond();
  auto* kolom = new QVBoxLayout(vlak);
  kolom->setContentsMargins(24, 16, 24, 16);
  kolom->addWidget(kopLabel(vlak, QStringLiteral("Label_Kop"), QStringLiteral("Persoonsgebonden aftrekken    ")));

  auto* itemVlak = new QWidget(vlak);
  itemVlak->setObjectName(QStringLiteral("Panel_Items"));
  // Tabbing onto the panel of the lines lands on its first line.
  itemVlak->setFocusPolicy(Qt::TabFocus);
  itemVlak->installEventFilter(this);
  itemVlak_ = itemVlak;
  auto* grid = new QGridLayout(itemVlak);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(6);
  grid->setColumnStretch(0, 1);
  // The "+" columns stand on a red (taxpayer) and a lime (partner) panel.
  const std::uint32_t kleuren[2] = {kKleurBelastingplichtige, kKleurLime};
  for (int p = 0; p < 2; ++p) {
    auto* paneel = new QFrame(itemVlak);
    paneel->setObjectName(p == 0 ? QStringLiteral("Panel_PlusBpl") : QStringLiteral("Panel_PlusPar"));
    setControlColour(paneel, windowsColour(kleuren[p]));
    paneel->setFixedWidth(22);
    // The panel spans all eight rows and is created before the labels of its column; later
    // siblings stack above earlier ones, so the "+" stays visible on it.
    grid->addWidget(paneel, 0, 2 + p, 8, 1);
  }
  const db::DataSource* klant = dm_.DtSrc_BelPlichtige;
  for (int i = 0; i < 8; ++i) {
    const Item& it = kItems[i];
    // Lines must be added in kItems order: voegItemToe numbers them by order of calling, and that
    // number comes back in gekozen().
    grid->addWidget(voegItemToe(itemVlak, QStringLiteral("EBEdit%1").arg(i + 1), QString::fromUtf8(it.tekst)), i, 0);
    if (*it.markering) {
      auto* m = new TDBEdit(itemVlak);
      m->setObjectName(QStringLiteral("DBText_") + QLatin1String(it.markering));
      m->setDataSource(const_cast<db::DataSource*>(klant));
      m->setDataField(QLatin1String(it.markering));
      m->setReadOnly(true);
      m->setFrame(false);
      // Keeps the marks out of the tab order, so that Tab goes from line to line.
      m->setFocusPolicy(Qt::NoFocus);
      m->setFixedWidth(16);
      m->setStyleSheet(QStringLiteral("background: transparent; color: white; font-weight: bold;"));
      grid->addWidget(m, i, 1);
    }
    for (int p = 0; p < 2; ++p) {
      auto* plus = new QLabel(itemVlak);
      plus->setObjectName(QStringLiteral("Label_Plus%1%2").arg(p == 0 ? QStringLiteral("Bpl") : QStringLiteral("Par")).arg(i + 1));
      plus->setAlignment(Qt::AlignCenter);
      setFontColour(plus, windowsColour(kKleurWit));
      QFont f = plus->font();
      f.setBold(true);
      plus->setFont(f);
      grid->addWidget(plus, i, 2 + p);
      // Stored 0-based on both axes: plussen_[1][3] is the partner's mark on the fourth line,
      // which plus(3, 2) returns.
      plussen_[std::size_t(p)][std::size_t(i)] = plus;
    }
  }
  kolom->addWidget(itemVlak);
  kolom->addSpacing(16);

  kolom->addWidget(kopLabel(vlak, QStringLiteral("Label_Verrekend"),
                            QStringLiteral("Reeds verrekende PGA's door derden en/of buitenland (zie F1 - Help)")));
  auto* bedragen = new QGridLayout;
  bedragen->setColumnStretch(2, 1);
  db::DataSource* pga = dm_.FindDataSource(QStringLiteral("DtSrc_TotPga"));
  // The second text of each row is the edit's object name, its data field and the tail of its
  // label's name, so it has to stay equal to the field name in the record.
  const char* rijen[2][2] = {{"Belastingplichtige", "PGABuitenland_Bpl"}, {"Partner", "PGABuitenland_Par"}};
  for (int p = 0; p < 2; ++p) {
    QLabel* l = kopLabel(vlak, QStringLiteral("Label_") + QLatin1String(rijen[p][1]), QLatin1String(rijen[p][0]));
    setFontColour(l, windowsColour(kKleurWit));
    auto* e = new TDBEdit(vlak);
    e->setObjectName(QLatin1String(rijen[p][1]));
    e->setDataSource(pga);
    e->setDataField(QLatin1String(rijen[p][1]));
    e->setFixedWidth(100);
    e->setAlignment(Qt::AlignRight);
    // Starts in the plain look that eventFilter() restores when the focus leaves.
    UnhighlightDBEdit(e);
    KeyFilterAdapter::install(e, KeyFilterKind::Integer);
    e->installEventFilter(this);
    bedragen->addWidget(l, p, 0);
    bedragen->addWidget(e, p, 1);
    (p == 0 ? PGABuitenland_Bpl : PGABuitenland_Par) = e;
  }
  kolom->addLayout(bedragen);
  kolom->addStretch(1);
}

void TFrm_PgA_Menu::ZetPlussen() {
  const TAlles& alles = dm_.Alles();
  for (int p = 1; p <= 2; ++p) {
    const db::Table* totalen = p == 1 ? dm_.Tbl_B_EindTotalen : dm_.Tbl_P_EindTotalen;
    for (int i = 0; i < 8; ++i) {
      const Item& it = kItems[i];
      // Starts at zero, so a closed totals table gives no "+". The comparison below is strict:
      // zero and negative amounts also leave the mark empty.
      Currency bedrag;
      if (*it.veld) {
        if (totalen->active()) bedrag = totalen->fieldByName(QLatin1String(it.veld)).asCurrency();
      } else {
        bedrag = alles.slot(p == 1 ? it.slotBpl : it.slotPar);
      }
      plus(i, p)->setText(bedrag > Currency() ? QStringLiteral("+") : QString());
    }
  }
}

// The reread goes first, because ZetPlussen() only shows what the data module holds at that
// moment.
void TFrm_PgA_Menu::herlees() {
  HerleesTotalen(dm_);
  ZetPlussen();
}

void TFrm_PgA_Menu::bewaarBedragen() {
  for (TDBEdit* e : {PGABuitenland_Bpl, PGABuitenland_Par}) e->updateRecord();
  // The state is tested after both edits have handed over their text, so that a change they bring
  // into the record is posted too. With a closed table or no pending change nothing is posted.
  db::Table& pga = *dm_.Tbl_TotPga;
  if (pga.active() && bewerkt(&pga)) pga.post();
}

void TFrm_PgA_Menu::gekozen(int index) {
  // The library reads and writes the same totals record: an amount still
  // being typed is stored first, so that it neither sees the old amount nor
  // has its own writing overwritten or refused when the menu closes.
  bewaarBedragen();
  // Commands count from 1: index 0 runs "PGA 1" and index 7 runs "PGA 8".
  voerUit_(QStringLiteral("PGA %1").arg(index + 1));
  setFontColour(item(index), windowsColour(kKleurZwart));
  ZetPlussen();
}

bool TFrm_PgA_Menu::cijfersKiezen() const {
  // A digit typed into one of the amounts is that amount's.
  const QWidget* f = focusWidget();
  // On false, toets() leaves the keypad digit unhandled; its other keys, such as F12, keep
  // working.
  return f != PGABuitenland_Bpl && f != PGABuitenland_Par;
}

void TFrm_PgA_Menu::showEvent(QShowEvent* event) {
  VolMenu::showEvent(event);
  ui::guarded(objectName(), [this] {
    item(0)->setFocus(Qt::OtherFocusReason);
    setFontColour(item(0), windowsColour(kKleurZwart));
    herlees();
  });
}

void TFrm_PgA_Menu::resizeEvent(QResizeEvent* event) {
  // The label heights are settled first; the base call then queues the check of this window
  // against the main window.
  NormaliseLabelHeights(this);
  VolMenu::resizeEvent(event);
}

bool TFrm_PgA_Menu::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    ui::guarded(objectName(), [this] {
      const db::Table& klant = *dm_.Tbl_BelPlichtige;
      // The totals record is filled for the current client before herlees() reads it. Without an
      // open client table the filling is skipped, but the reread still runs.
      if (klant.active()) dm_.FillTotalsRecord(*dm_.Tbl_TotPga, klant.fieldByName(QStringLiteral("ID")).asInteger());
      herlees();
    });
  }
  return VolMenu::event(event);
}

bool TFrm_PgA_Menu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == itemVlak_ && event->type() == QEvent::FocusIn) {
    // Going backwards passes it on the other way.
    if (static_cast<QFocusEvent*>(event)->reason() == Qt::BacktabFocusReason)
      focusPreviousChild();
    else
      item(0)->setFocus(Qt::TabFocusReason);
    // The focus has already moved on, yet the panel still gets to process its own event.
    return false;
  }
  if (watched == PGABuitenland_Bpl || watched == PGABuitenland_Par) {
    auto* e = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusIn) HighlightDBEdit(e);
    if (event->type() == QEvent::FocusOut) UnhighlightDBEdit(e);
    return false;
  }
  // The same filter object watches the menu lines, so their key presses reach toets() through this
  // call.
  return VolMenu::eventFilter(watched, event);
}

void TFrm_PgA_Menu::done(int result) {
  if (!gesloten_) {
    // Set before the work, so that a nested or later call skips the storing and goes straight to
    // the base class.
    gesloten_ = true;
    ui::guarded(objectName(), [this] {
      // What was typed into the amounts is stored before the totals are read.
      bewaarBedragen();
      HerleesTotalen(dm_);
    });
  }
  VolMenu::done(result);
}

}  // namespace zelvo::shell
