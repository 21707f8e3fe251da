/*
 * Fills two panels of the main window with rows of command buttons and calculated results, built
 * from static tables, and turns focus and mouse events on them into commands. The constructor
 * builds both panels and files buttons, results, marks and headings by name in hashes that later
 * calls search; koppel then gives results and marks their data sources. One event filter serves
 * the page: focus entering a result leads through focusDoorverwijzing to resultaatBetreden, a
 * click on a widget in klikbaar_ runs its command, and resizing or moving leads to plaatsKoppen.
 * Commands started from the filter are queued.
 */
#include "mainprogram/shell/hoofdvenster/overzichtpagina.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/common/ebedit.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

namespace {

constexpr std::uint32_t kKleurLinks = 0x9A6D00;
constexpr std::uint32_t kKleurRechts = 0xC08000;
constexpr int kResultaatBreedte = 96;
constexpr int kMarkeringBreedte = 14;
constexpr int kRijHoogte = 22;

// Marks the one row that bouwPanel builds as three clickable texts instead of a button with
// results. The row is recognised by this text in its veld, so the table must go on using the
// constant.
const char* const kOptimalisatie = "CALC_SCHERM_OPT";

// Person 1 gives "_BPL" and any other number "_PAR": metPersoon("CALC_SCHERMWINST", 2) is
// "CALC_SCHERMWINST_PAR". focusDoorverwijzing takes the same four characters off again.
QString metPersoon(const char* stam, int persoon) {
  return QLatin1String(stam) + (persoon == 1 ? QLatin1String("_BPL") : QLatin1String("_PAR"));
}

// The column headings of each panel and the result whose edge they follow.
struct Kop {
  const char* naam;
  const char* tekst;
  bool links;
};
// The names return in the table of plaatsKoppen, which looks the labels up by them. A text that
// begins with "PARTNER" also puts its label in the partner's column, so both parts of an entry
// matter beyond the display.
const Kop kKoppen[] = {
    {"Label_KopBpl1", "BEL.PLICHTIGE ", true},
    {"Label_KopPar1", "PARTNER ", true},
    {"Label_KopBpl2", "BEL.PLICHTIGE  ", false},
    {"Label_KopPar2", "PARTNER ", false},
};

// The left edge of w in the coordinates of in. The two have different parents, so the point goes
// up to the window and down again; both must stand in the same window for the outcome to mean
// anything.
int linkerRand(const QWidget* w, const QWidget* in) { return in->mapFrom(in->window(), w->mapTo(w->window(), QPoint(0, 0))).x(); }

}  // namespace

// The order here is the order on the screen. The row Edit_Arbeid, for example, becomes a button
// that runs "Edit_ArbeidClick", results bound to CALC_SCHERMARBEID_BPL and CALC_SCHERMARBEID_PAR,
// and a mark after each. A row with an empty veld, such as Edit_Cbiljet, gets a button only.
const std::vector<OverzichtRij>& overzichtRijenLinks() {
  static const std::vector<OverzichtRij> rijen = {
      {"Edit_Cbiljet", "0. C-bj + Buitenland", ""},
      {"Edit_Arbeid", "1. Arbeid ", "CALC_SCHERMARBEID", "ImportedArbeidBpl", "ImportedArbeidPar"},
      {"Edit_Winst", "2. Winst", "CALC_SCHERMWINST", "ImportedWinstBpl", "ImportedWinstPar"},
      {"Edit_PU", "3. Per. Uitk. ", "CALC_SCHERMPERSUITK", "ImportedPUBpl", "ImportedPUPar"},
      {"Edit_Woning", "4. Woning", "CALC_SCHERMWONING", "", "ImportedWoning"},
      {"Edit_Rente", "5. Terug/Rente", "CALC_SCHERMDIVERSEN"},
      {"Edit_KOV", "6. Aftr. EWschuld", "CALC_SCHERMKOV"},
      {"Edit_Uiv", "7. Uitg.Ink.Voorz.   ", "CALC_SCHERMUIV", "ImportedUivBpl", "ImportedUivPar"},
      {"Edit_PGAs", "8. Pga's", "CALC_EINDSALDOPGA", "", "CalcImportedPGA"},
      {"Edit_Verliezen", "9. Verliezen", "CALC_SCHERMVERLIES"},
  };
  return rijen;
}

const std::vector<OverzichtRij>& overzichtRijenRechts() {
  static const std::vector<OverzichtRij> rijen = {
      {"Edit_10", "Ink. Box I", "CALC_VI_BOX1"},
      {"Edit_11", "Ink. Box II", "CALC_VI_BOX2"},
      {"Box3Edit", "Ink. Box III", "CALC_TOT_BOX3", "", "ImportedBox3"},
      {"Edit_13", "IB  I +  II +  III  ", "CALC_IB_PVV_SCHERM"},
      {"Edit_14", "Kortingen", "CALC_HEFFINGEIND"},
      {"Edit_15", "Saldo ", "CALC_SALDOEIND"},
      {"Edit_16", "Voorheffing  ", "CALC_VOORHEFFING_SCHERM"},
      {"Edit_17", "Eindsaldo I    ", "CALC_EINDTOTAAL", "", "",
       "Saldo inclusief verrekening van \r\nvoorlopige teruggaven en \r\nzonder voorlopige aanslag. "},
      {"EBEdit2", "Eindsaldo II  ", "CALC_EINDTOTAAL2", "", "",
       "Saldo met verrekening van \r\nvoorlopige aanslag IB, \r\nVerwachte teruggaaf TBU\r\nen evt. belgische compensatie."},
      {"EBEditZFW", "Zorgverzekering (gegevens invoeren ivm VA)    ", ""},
      // The optimisation's total stands in the button's place.
      {"CALC_SCHERM_OPT_TOTAAL", "", kOptimalisatie, "", "", "Klik hier om naar de Optimalisatie te gaan "},
  };
  return rijen;
}

// Keyed by the result's field without its person, and searched from the top, so the first match
// counts. The table is built once and stays for the rest of the run, which is why
// focusDoorverwijzing may hand out pointers into it.
const std::vector<FocusDoorverwijzing>& focusDoorverwijzingen() {
  static const std::vector<FocusDoorverwijzing> tabel = {
      {"CALC_SCHERMARBEID", "Edit_Arbeid", true, true},
      {"CALC_SCHERMWINST", "Edit_Winst", true, true},
      {"CALC_SCHERMPERSUITK", "Edit_PU", true, true},
      {"CALC_SCHERMWONING", "Edit_Woning", false, true},
      {"CALC_SCHERMDIVERSEN", "Edit_Rente", true, true},
      {"CALC_SCHERMKOV", "Edit_Woning", false, false},
      {"CALC_SCHERMUIV", "Edit_Uiv", true, true},
      {"CALC_EINDSALDOPGA", "Edit_PGAs", false, true},
      {"CALC_SCHERMVERLIES", "Edit_Verliezen", true, true},
      {"CALC_VI_BOX1", "Edit_10", false, false},
      {"CALC_VI_BOX2", "Edit_11", false, true},
      {"CALC_TOT_BOX3", "Box3Edit", false, true},
      {"CALC_IB_PVV_SCHERM", "Edit_13", true, true},
      {"CALC_HEFFINGEIND", "Edit_14", false, true},
      {"CALC_SALDOEIND", "Edit_15", false, true},
      {"CALC_VOORHEFFING_SCHERM", "Edit_16", false, true},
      {"CALC_EINDTOTAAL", "Edit_17", false, true},
      {"CALC_EINDTOTAAL2", "EBEdit2", false, true},
  };
  return tabel;
}

// "CALC_SCHERMWONING_PAR" is cut to "CALC_SCHERMWONING" and looked up. The cut is made before the
// ending is tested, but a name without one of the two endings is turned away before the cut text
// is used. The fields of the optimisation have no entry and give null.
const FocusDoorverwijzing* focusDoorverwijzing(const QString& resultaatVeld) {
  const QString stam = resultaatVeld.left(resultaatVeld.size() - 4);
  if (!resultaatVeld.endsWith(QLatin1String("_BPL")) && !resultaatVeld.endsWith(QLatin1String("_PAR"))) return nullptr;
  for (const FocusDoorverwijzing& d : focusDoorverwijzingen())
    if (stam == QLatin1String(d.veld)) return &d;
  return nullptr;
}

// The window becomes the parent and so owns the page object. Panel1 and Panel2 are the bands that
// carry the headings; when one is not found its panel gets its rows at the top and no headings.
OverzichtPagina::OverzichtPagina(TFrm_Hoofd& venster, QWidget* links, QWidget* rechts)
    : QObject(&venster), venster_(venster), links_(links), rechts_(rechts) {
  setObjectName(QStringLiteral("OverzichtPagina"));
  bouwPanel(links, links->findChild<QWidget*>(QStringLiteral("Panel1")), overzichtRijenLinks(), true);
  bouwPanel(rechts, rechts->findChild<QWidget*>(QStringLiteral("Panel2")), overzichtRijenRechts(), false);
}

// Makes a read-only result and files it under its field name, which is also its object name. The
// event filter relies on that: it reads the field back from the object name when the focus comes
// in.
TDBEdit* OverzichtPagina::maakResultaat(QWidget* ouder, const QString& veld) {
  auto* e = new TDBEdit(ouder);
  e->setObjectName(veld);
  e->setDataField(veld);
  e->setReadOnly(true);
  e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  e->setFixedSize(kResultaatBreedte, kRijHoogte);
  setControlColour(e, windowsColour(kKleurWit));
  setFontColour(e, windowsColour(kKleurZwart));
  // Reached by a click only: tabbing through the page runs no command.
  e->setFocusPolicy(Qt::ClickFocus);
  e->installEventFilter(this);
  resultaten_.insert(veld, e);
  return e;
}

// Filed under the field name, while the object name has "DBText_" in front. Marks stay apart from
// the results because koppel binds them to another data source.
TDBEdit* OverzichtPagina::maakMarkering(QWidget* ouder, const QString& veld) {
  auto* e = new TDBEdit(ouder);
  e->setObjectName(QStringLiteral("DBText_") + veld);
  e->setDataField(veld);
  e->setReadOnly(true);
  e->setFrame(false);
  e->setFocusPolicy(Qt::NoFocus);
  e->setFixedSize(kMarkeringBreedte, kRijHoogte);
  e->setStyleSheet(QStringLiteral("background: transparent; color: white; font-weight: bold;"));
  markeringen_.insert(veld, e);
  return e;
}

// Builds one panel on a grid of five columns: 0 the button, 1 the taxpayer's result, 2 its mark, 3
// the partner's result, 4 the last mark. Widgets of the partner's column get the property
// "partnerKolom", which bouwOverzichtPagina collects afterwards, so a new widget in that column
// needs it too.
void OverzichtPagina::bouwPanel(QWidget* panel, QWidget* strook, const std::vector<OverzichtRij>& rijen, bool links) {
  auto* kolom = qobject_cast<QVBoxLayout*>(panel->layout());
  if (!kolom) kolom = new QVBoxLayout(panel);
  auto* vlak = new QWidget(panel);
  vlak->setObjectName(links ? QStringLiteral("Rijen_Overzicht1") : QStringLiteral("Rijen_Overzicht2"));
  auto* grid = new QGridLayout(vlak);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(5);
  // Spare width goes to the buttons, so the results keep their place at the right.
  grid->setColumnStretch(0, 1);
  // Under the band, before the stretch the window's build left.
  kolom->insertWidget(strook ? kolom->indexOf(strook) + 1 : 0, vlak);
  // The rows stand on a panel of their buttons' colour, which a button takes
  // back when it loses the focus.
  const QColor knopKleur = windowsColour(links ? kKleurLinks : kKleurRechts);
  setControlColour(vlak, knopKleur);

  int r = 0;
  if (links) {
    // "Bel.Pl." and "Partner" above the results open the special cases for that person.
    const char* labels[][3] = {{"Label_BelPl", "Bel.Pl.", "Label_BelPlClick"}, {"Label_Partner", "Partner", "Label_PartnerClick"}};
    // Here p counts from 0, so 1 + 2 * p gives columns 1 and 3. The result loops below count
    // persons from 1 and reach the same columns with 2 * p - 1.
    for (int p = 0; p < 2; ++p) {
      auto* l = new QLabel(QLatin1String(labels[p][1]), vlak);
      l->setObjectName(QLatin1String(labels[p][0]));
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      l->setCursor(Qt::PointingHandCursor);
      setFontColour(l, windowsColour(kKleurWit));
      if (p == 1) l->setProperty("partnerKolom", true);
      l->installEventFilter(this);
      klikbaar_.insert(l, QLatin1String(labels[p][2]));
      grid->addWidget(l, r, 1 + 2 * p);
      koppen_.insert(l->objectName(), l);
    }
    ++r;
  }
  for (const OverzichtRij& rij : rijen) {
    const QString naam = QLatin1String(rij.knop);
    // The comparison is on the text, not on the pointer. In this row knop holds the field of the
    // total rather than the name of a button.
    if (QLatin1String(rij.veld) == QLatin1String(kOptimalisatie)) {
      // The three texts of the optimisation open it on a click.
      TDBEdit* totaal = maakResultaat(vlak, naam);
      // Lifts the fixed width that maakResultaat set. This call raises the minimum as well as the
      // maximum, so the minimum has to be brought back to 96 after it; the total can then fill the
      // column.
      totaal->setFixedWidth(QWIDGETSIZE_MAX);
      totaal->setMinimumWidth(kResultaatBreedte);
      totaal->setFrame(false);
      totaal->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      setControlColour(totaal, knopKleur);
      setFontColour(totaal, windowsColour(kKleurWit));
      grid->addWidget(totaal, r, 0);
      for (int p : {1, 2}) grid->addWidget(maakResultaat(vlak, metPersoon(rij.veld, p)), r, 2 * p - 1);
      for (const QString& v : {naam, metPersoon(rij.veld, 1), metPersoon(rij.veld, 2)}) {
        TDBEdit* e = resultaten_.value(v);
        // Replaces the click focus of maakResultaat: these texts act on the release of the mouse
        // through klikbaar_, with commands such as "CALC_SCHERM_OPT_BPLClick".
        e->setFocusPolicy(Qt::NoFocus);
        e->setToolTip(QString::fromUtf8(rij.hint));
        e->setCursor(Qt::PointingHandCursor);
        klikbaar_.insert(e, v + QLatin1String("Click"));
      }
      resultaten_.value(metPersoon(rij.veld, 2))->setProperty("partnerKolom", true);
      ++r;
      continue;
    }
    auto* knop = new EBEdit(QString::fromUtf8(rij.tekst), vlak);
    knop->setObjectName(naam);
    knop->setProperty("menuKnop", true);
    knop->setFocusPolicy(Qt::StrongFocus);
    knop->setFixedHeight(kRijHoogte);
    if (*rij.hint) knop->setToolTip(QString::fromUtf8(rij.hint));
    setControlColour(knop, knopKleur);
    setFontColour(knop, windowsColour(kKleurWit));
    QFont f = knop->font();
    f.setBold(true);
    knop->setFont(f);
    // The lambda keeps its own copy of the name, since naam ends with this turn of the loop. The
    // page is the context object, so the connection ends when the page goes.
    connect(knop, &EBEdit::clicked, this, [this, naam] { venster_.commandos().voerUit(naam + QLatin1String("Click")); });
    connect(knop, &EBEdit::entered, this, [this, knop] { SetEditColour(knop, venster_.Bel_Aangever()); });
    connect(knop, &EBEdit::exited, this, [knop, vlak] { CopyPanelColour(knop, vlak); });
    knoppen_.insert(naam, knop);
    // A row without results lends its button the whole width, so a long
    // caption is read from its start.
    grid->addWidget(knop, r, 0, 1, *rij.veld ? 1 : 5);
    knop->setCursorPosition(0);
    if (*rij.veld) {
      for (int p : {1, 2}) {
        TDBEdit* e = maakResultaat(vlak, metPersoon(rij.veld, p));
        if (p == 2) e->setProperty("partnerKolom", true);
        grid->addWidget(e, r, 2 * p - 1);
      }
    }
    // A row with a single mark for both persons fills only markeringPar, as Edit_Woning does. That
    // mark stands in column 4 but is not counted as part of the partner's column.
    if (*rij.markeringBpl) grid->addWidget(maakMarkering(vlak, QLatin1String(rij.markeringBpl)), r, 2);
    if (*rij.markeringPar) {
      TDBEdit* m = maakMarkering(vlak, QLatin1String(rij.markeringPar));
      // A mark of one person's result goes with that column.
      if (*rij.markeringBpl) m->setProperty("partnerKolom", true);
      grid->addWidget(m, r, 4);
    }
    ++r;
  }
  // Rows without marks keep the room for them. In the right panel no row has a mark in column 2,
  // and the column would otherwise shrink away.
  grid->setColumnMinimumWidth(2, kMarkeringBreedte);
  grid->setColumnMinimumWidth(4, kMarkeringBreedte);

  // The headings stand in the band above, placed by plaatsKoppen.
  if (strook) {
    for (const Kop& k : kKoppen) {
      if (k.links != links) continue;
      auto* l = new QLabel(QLatin1String(k.tekst), strook);
      l->setObjectName(QLatin1String(k.naam));
      setFontColour(l, windowsColour(kKleurWit));
      QFont f = l->font();
      f.setBold(true);
      l->setFont(f);
      l->adjustSize();
      if (QLatin1String(k.tekst).startsWith(QLatin1String("PARTNER"))) l->setProperty("partnerKolom", true);
      koppen_.insert(l->objectName(), l);
    }
    // The band is watched because the headings are centred in its height and placed in its
    // coordinates.
    strook->installEventFilter(this);
  }
  // The headings follow the results they stand over.
  for (const char* v : {"CALC_SCHERMARBEID_BPL", "CALC_SCHERMARBEID_PAR", "CALC_VI_BOX1_BPL", "CALC_VI_BOX1_PAR"})
    if (TDBEdit* e = resultaten_.value(QLatin1String(v))) e->installEventFilter(this);
}

// Results and marks have separate sources: the totals are looked up by name, the client record is
// a member of the module. Without a module both are null and every control is unbound.
void OverzichtPagina::koppel(TDataModule1* module) {
  db::DataSource* totalen = module ? module->FindDataSource(QStringLiteral("DtSrc_B_EindTotalen")) : nullptr;
  db::DataSource* klant = module ? module->DtSrc_BelPlichtige : nullptr;
  for (TDBEdit* e : resultaten_) e->setDataSource(totalen);
  for (TDBEdit* e : markeringen_) e->setDataSource(klant);
}

// An unknown name or a disabled button leaves the focus where it is.
void OverzichtPagina::focusKnop(const QString& naam) {
  if (EBEdit* k = knop(naam); k && k->isEnabled()) k->setFocus(Qt::OtherFocusReason);
}

// Entering CALC_SCHERMARBEID_PAR focuses Edit_Arbeid, chooses the partner and then runs
// "Edit_ArbeidClick"; entering CALC_VI_BOX1_BPL only moves the focus. The person is chosen before
// the command, so the command starts with that person current. A field without an entry does
// nothing.
void OverzichtPagina::resultaatBetreden(const QString& veld) {
  const FocusDoorverwijzing* d = focusDoorverwijzing(veld);
  if (!d) return;
  focusKnop(QLatin1String(d->knop));
  if (d->persoonVanKolom) {
    if (veld.endsWith(QLatin1String("_PAR")))
      venster_.KiesPartner();
    else
      venster_.KiesBelastingplichtige();
  }
  if (d->voerUit) venster_.commandos().voerUit(QLatin1String(d->knop) + QLatin1String("Click"));
}

// Can be called at any moment: a heading or result that has not been built is skipped. The
// headings are not watched by the event filter, so moving them does not lead back here.
void OverzichtPagina::plaatsKoppen() {
  // Left: the taxpayer's heading ends where the taxpayer's "1. Arbeid "
  // result ends, the partner's where the partner's result begins plus a
  // result's width. Right: the taxpayer's ends with the "Ink. Box I" result,
  // the partner's one pixel past the partner's.
  struct Plaats {
    const char* kop;
    const char* veld;
    bool eindeVanBpl;  // partner heading: left edge of this result plus the taxpayer's width
    int extra;
  };
  const Plaats plaatsen[] = {
      {"Label_KopBpl1", "CALC_SCHERMARBEID_BPL", false, 0},
      {"Label_KopPar1", "CALC_SCHERMARBEID_PAR", true, 0},
      {"Label_KopBpl2", "CALC_VI_BOX1_BPL", false, 0},
      {"Label_KopPar2", "CALC_VI_BOX1_PAR", false, 1},
  };
  for (const Plaats& p : plaatsen) {
    QLabel* l = kop(QLatin1String(p.kop));
    const TDBEdit* e = resultaat(QLatin1String(p.veld));
    if (!l || !e || !l->parentWidget()) continue;
    QWidget* strook = l->parentWidget();
    // From here on rechts is where the heading must end. A result that begins at 300 and is 96
    // wide gives 396, and a heading 80 wide then starts at 316.
    int rechts = linkerRand(e, strook);
    if (p.eindeVanBpl) {
      const TDBEdit* bpl = resultaat(QStringLiteral("CALC_SCHERMARBEID_BPL"));
      rechts += bpl ? bpl->width() : e->width();
    } else {
      rechts += e->width() + p.extra;
    }
    l->move(rechts - l->width(), (strook->height() - l->height()) / 2);
  }
}

// Returns false in every case, so the watched widget still handles its own event.
bool OverzichtPagina::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
      if (auto* e = qobject_cast<TDBEdit*>(watched); e && focusDoorverwijzing(e->objectName())) {
        // After the focus change has run its course: the focus goes on and
        // a command may open a window.
        const QString veld = e->objectName();
        QMetaObject::invokeMethod(
            this, [this, veld] { ui::guarded(veld, [this, veld] { resultaatBetreden(veld); }); }, Qt::QueuedConnection);
      }
      break;
    case QEvent::MouseButtonRelease:
      if (const auto it = klikbaar_.constFind(watched); it != klikbaar_.constEnd()) {
        auto* m = static_cast<QMouseEvent*>(event);
        auto* w = static_cast<QWidget*>(watched);
        // As with a button, letting go outside the widget cancels the click. The position is in
        // the widget's own coordinates, as is rect().
        if (m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint())) {
          const QString commando = it.value();
          QMetaObject::invokeMethod(
              this, [this, commando] { venster_.commandos().voerUit(commando); }, Qt::QueuedConnection);
        }
      }
      break;
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
      plaatsKoppen();
      break;
    default:
      break;
  }
  return false;
}

// Leaves overzicht_ untouched when either panel is missing. The two loops must follow the
// construction, since they search the panels for the widgets it made.
void TFrm_Hoofd::bouwOverzichtPagina() {
  QWidget* links = kind("Panel_Overzicht1");
  QWidget* rechts = kind("Panel_Overzicht2");
  if (!links || !rechts) return;
  overzicht_ = new OverzichtPagina(*this, links, rechts);
  // The partner's column goes with the window's partner column.
  for (QWidget* panel : {links, rechts})
    for (QWidget* w : panel->findChildren<QWidget*>())
      if (w->property("partnerKolom").toBool() && !partnerKolom_.contains(w)) partnerKolom_ << w;
  for (QWidget* panel : {links, rechts})
    for (QWidget* w : panel->findChildren<QWidget*>())
      if (!w->objectName().isEmpty() && !namen_.contains(w->objectName())) namen_.insert(w->objectName(), w);
}

}  // namespace zelvo::shell
