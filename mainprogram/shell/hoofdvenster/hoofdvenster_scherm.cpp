// The main window as the data module sees it (ClientScreen), the current
// person with its colours, the age and return-date labels, the premium days,
// the status bars' person panels and the children page's layout.
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QTabWidget>
#include <QToolButton>
#include <stdexcept>

#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/engine/rules/definitiveaangifte.h"
#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/datacontrols.h"
#include "mainprogram/shell/common/dbcheckbox.h"
#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/common/dbgrid.h"
#include "mainprogram/shell/common/gridwidth.h"
#include "mainprogram/shell/common/menulook.h"
#include "mainprogram/shell/common/screenpresets.h"
#include "mainprogram/shell/common/statuspanelbar.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"
#include "mainprogram/shell/hoofdvenster/overzichtpagina.h"
#include "mainprogram/shell/hoofdvenster/paginabouwer.h"
#include "mainprogram/shell/hoofdvenster/paginaregels.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

namespace {

// The menu's selection colours per person (Windows colour values).
constexpr std::uint32_t kMenuSelectieBpl = 13553407;
constexpr std::uint32_t kMenuSelectiePar = 12320699;

// The premium page's period fields: which person, which premium, and the
// zero-days field that typing in them clears.
struct Periode {
  const char* edit;
  int person;
  bool aow;
  const char* nulVeld;
};
const Periode kPeriodes[] = {
    {"DBEdit_Div2", 1, true, "NulDgAOWANW_Bpl"}, {"DBEdit_Div3", 1, true, "NulDgAOWANW_Bpl"},
    {"DBEdit_Div4", 1, false, "NulDgAWBZ_Bpl"},  {"DBEdit_Div5", 1, false, "NulDgAWBZ_Bpl"},
    {"DBEdit_Div8", 2, true, "NulDgAOWANW_Par"}, {"DBEdit_Div9", 2, true, "NulDgAOWANW_Par"},
    {"DBEdit_Div10", 2, false, "NulDgAWBZ_Par"}, {"DBEdit_Div11", 2, false, "NulDgAWBZ_Par"},
};

// Turns a check box into the arguments of NulDagenClick: "DBCheckBoxNulDgAWBZ_Par" gives person 2
// and aow false.
struct NulDagenVak {
  const char* box;
  int person;
  bool aow;
};
const NulDagenVak kNulDagen[] = {{"DBCheckBoxNulDgAOWANW_Bpl", 1, true},
                                 {"DBCheckBoxNulDgAWBZ_Bpl", 1, false},
                                 {"DBCheckBoxNulDgAOWANW_Par", 2, true},
                                 {"DBCheckBoxNulDgAWBZ_Par", 2, false}};

// True while a record is being edited or inserted. Callers test this before edit(), so a change
// already under way is continued and not started again.
bool bewerkt(const db::DataSet& t) {
  return t.state() == db::DataSetState::Edit || t.state() == db::DataSetState::Insert;
}

// A key typed into a period field clears that premium's zero-days mark; the
// key itself goes on into the field.
class PeriodeToets : public QObject {
public:
  PeriodeToets(QObject* ouder, TFrm_Hoofd* venster, const char* nulVeld)
      : QObject(ouder), venster_(venster), nulVeld_(QLatin1String(nulVeld)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const QString tekst = static_cast<QKeyEvent*>(event)->text();
    // Arrow and function keys carry no text, so moving through the field leaves the mark alone.
    if (tekst.isEmpty()) return false;
    TDataModule1* dm = venster_->dataModule();
    if (!dm) return false;
    ui::guarded(watched->objectName(), [&] {
      db::Table& t = *dm->Tbl_Hoofd_Diversen;
      if (!t.active()) return;
      // The table must be in an edit state before the field is written. The change is not posted
      // here and stays part of the pending record.
      if (!bewerkt(t)) t.edit();
      t.fieldByName(nulVeld_).setAsBoolean(false);
    });
    return false;
  }

private:
  TFrm_Hoofd* venster_;
  QString nulVeld_;
};

// Follows the client record: the visible status bar shows the current
// person's name, so that panel is painted again whenever the record changes.
class KlantVolger : public db::DataLink {
public:
  // Registers itself with the source, so each instance must also be taken off again. The
  // destructor does that unless dataSourceGone has already cleared the pointer, in which case
  // there is nothing left to unregister from.
  KlantVolger(TFrm_Hoofd* venster, db::DataSource* bron) : venster_(venster), bron_(bron) { bron_->addLink(this); }
  ~KlantVolger() override {
    if (bron_) bron_->removeLink(this);
  }
  void recordChanged(db::DataSet&, db::Field* field) override {
    // A call without a field counts as a change of the whole record and passes. With a field, only
    // the two name fields lead to a repaint, so typing in other fields leaves the bar alone.
    if (field && field->name() != QLatin1String("CORRESP_NAAM") && field->name() != QLatin1String("P_NAAM")) return;
    // Panel 1 shows the person's name; the others do not follow the record.
    if (const int p = venster_->ActivePage(); p >= 0) venster_->statusBars[static_cast<std::size_t>(p)]->updatePanel(1);
  }
  void dataSourceGone(db::DataSource&) override { bron_ = nullptr; }

private:
  TFrm_Hoofd* venster_;
  db::DataSource* bron_;
};

}  // namespace

// ---- the data module ----------------------------------------------------------------

void TFrm_Hoofd::setGegevensmodule(Gegevensmodule* module) {
  // The old module is released before the new one is taken: its screen is cleared only if it still
  // points to this window, and the follower leaves the old source while dataModule_ still refers
  // to the old module.
  if (dataModule_ && dataModule_->Screen() == this) dataModule_->SetScreen(nullptr);
  klantVolger_.reset();
  gegevens_ = module;
  dataModule_ = module ? module->dataModule() : nullptr;
  // Runs before the null test on purpose: a null module must still reach the pages, so that they
  // let go of their old sources.
  koppelPaginas(dataModule_);
  if (!dataModule_) return;
  dataModule_->SetScreen(this);
  klantVolger_ = std::make_shared<KlantVolger>(this, dataModule_->DtSrc_BelPlichtige);
  // The tables' states, which they reported before.
  const char* staten[][2] = {{"DtSrc_BelPlichtige", "StatusBar_Belpl"},  {"DtSrc_Partner", "StatusBar_Partner"},
                             {"DtSrc_Kinderen", "StatusBar_Kinderen"},  {"DtSrc_Hoofd_Diversen", "StatusBar_Hoofd_Diversen"},
                             {"DtSrc_Vragen", "StatusBar_Vragen"}};
  // A source that is not found, or has no data set, is skipped and its bar keeps the text it has.
  // The state lands in panel 0.
  for (const auto& s : staten)
    if (db::DataSource* bron = dataModule_->FindDataSource(QLatin1String(s[0])); bron && bron->dataSet())
      ShowTableState(QLatin1String(s[1]), db::stateText(bron->dataSet()->state()));
  // The module opened its tables before it knew this window: the labels of
  // the first client are shown now.
  ui::guarded(objectName(), [this] {
    const db::Table& c = *dataModule_->Tbl_BelPlichtige;
    if (!c.active()) return;
    // These are the same methods the data module calls through the screen interface, so a first
    // client over 100 brings up the age message here too.
    SetGeboorteDatumBpl(c.fieldByName(QStringLiteral("GEB_DATUM")).asDate());
    SetGeboorteDatumPar(c.fieldByName(QStringLiteral("P_GEBOORTEDATUM")).asDate());
    SetAangifteDatumBpl(c.fieldByName(QStringLiteral("DAT_AANGIFTE")).asDate());
    SetAangifteDatumPar(c.fieldByName(QStringLiteral("P_DAT_AANGIFTE")).asDate());
  });
}

void TFrm_Hoofd::koppelPaginas(TDataModule1* module) {
  for (const PaginaTabel* tabel : alleTabellen()) koppelPagina(*tabel, this, module);
  // A null module gives the grid a null source. The overview is tested separately because it may
  // not have been built yet.
  DBGrid_Kinderen->setDataSource(module ? module->FindDataSource(QStringLiteral("DtSrc_Kinderen")) : nullptr);
  if (overzicht_) overzicht_->koppel(module);
}

// ---- the current person --------------------------------------------------------------

void TFrm_Hoofd::setBel_Aangever(int person) {
  // Checked before anything changes, so after the exception the previous person and menu colours
  // still stand.
  if (person != 1 && person != 2) throw std::runtime_error("Ongeldige waarde voor Bel_Aangever");
  belAangever_ = person;
  // The band behind the menus' icons in the person's colour, the item under
  // the mouse (and its border) in the person's light shade.
  MenuKleuren kleuren = menuKleuren();
  // Starts from the current menu colours and replaces only the icon band and the selection; the
  // other colours stay as menuKleuren returned them.
  kleuren.icoonAchtergrond = windowsColour(person == 1 ? kKleurBelastingplichtige : kKleurPartner);
  kleuren.selectie = windowsColour(person == 1 ? kMenuSelectieBpl : kMenuSelectiePar);
  ApplyMenuLook(this, kleuren);
  for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->update();
}

void TFrm_Hoofd::toepassenPersoonKleuren() {
  // A focused button of the overview page takes the person's colour.
  if (QWidget* f = focusWidget(); f && f->property("menuKnop").toBool()) SetEditColour(f, belAangever_);
  for (const char* naam : {"Panel1", "Panel2"})
    if (QWidget* w = kind(naam)) SetEditColour(w, belAangever_);
  // With a data module the repaint goes through RepaintActiveStatusBar. Without one the bar of the
  // current page is updated directly, and nothing happens while there is no page, because
  // ActivePage then gives -1.
  if (dataModule_) RepaintActiveStatusBar(*dataModule_);
  else if (int p = ActivePage(); p >= 0) statusBars[static_cast<std::size_t>(p)]->update();
}

// The person is set first because toepassenPersoonKleuren reads belAangever_ for its colours. Both
// menu items are set by hand, so that exactly one is checked afterwards. KiesPartner is the mirror
// image.
void TFrm_Hoofd::KiesBelastingplichtige() {
  setBel_Aangever(1);
  Partner1->setChecked(false);
  Belastigplichtige1->setChecked(true);
  toepassenPersoonKleuren();
}

void TFrm_Hoofd::KiesPartner() {
  setBel_Aangever(2);
  Belastigplichtige1->setChecked(false);
  Partner1->setChecked(true);
  toepassenPersoonKleuren();
}

QString TFrm_Hoofd::GetStatusNaam(int code) {
  if (!dataModule_) return {};
  db::Table& codes = *dataModule_->TableStatuscodes;
  // Gives an empty name without a module, with a closed table or for an unknown code. A successful
  // locate leaves the status table on the record found, so its position changes as a side effect.
  if (!codes.active() || !codes.locate(QStringLiteral("Statuscode"), code)) return {};
  return codes.fieldByName(QStringLiteral("Statusnaam")).asString();
}

// ---- labels --------------------------------------------------------------------------

void TFrm_Hoofd::toonLeeftijd(QLabel* label, DateTime datum, int person) {
  // The label is filled before the message appears, so the age is already on screen behind it. The
  // message does not depend on the label: it also comes when the label is missing.
  const int leeftijd = leeftijdVanDatum(datum);
  if (label) label->setText(leeftijdTekst(leeftijd));
  if (meldOuderDan100(leeftijd)) ui::dialogs().information(ouderDan100Tekst(person), ui::Button::Ok);
}

void TFrm_Hoofd::SetGeboorteDatumBpl(DateTime date) { toonLeeftijd(label(QStringLiteral("lblLeeftijd")), date, 1); }
void TFrm_Hoofd::SetGeboorteDatumPar(DateTime date) { toonLeeftijd(label(QStringLiteral("lblLeeftijdPar")), date, 2); }

void TFrm_Hoofd::SetAangifteDatumBpl(DateTime date) {
  if (auto* l = label(QStringLiteral("lblAangifteDatumBpl"))) l->setText(aangifteDatumTekst(date));
}

void TFrm_Hoofd::SetAangifteDatumPar(DateTime date) {
  if (auto* l = label(QStringLiteral("lblAangifteDatumPar"))) l->setText(aangifteDatumTekst(date));
}

void TFrm_Hoofd::ShowIDDocStatus(int person, const QString& text) {
  auto* l = label(person == 2 ? QStringLiteral("LabelP_IDDocStatus") : QStringLiteral("LabelIDDocStatus"));
  if (!l) return;
  // The colour is compared first, so that a repeated status does not set the same colour again.
  if (fontColour(l) != QColor(Qt::yellow)) setFontColour(l, QColor(Qt::yellow));
  l->setText(text);
}

// ---- premium days --------------------------------------------------------------------

void TFrm_Hoofd::ToonPremiedagen() {
  // Recounts the premium days from the tables and writes nothing back to them. It is called after
  // a period field is left and after a click on a zero-days box. If either table is closed, the
  // labels keep their text.
  if (!dataModule_) return;
  const db::Table& div = *dataModule_->Tbl_Hoofd_Diversen;
  const db::Table& client = *dataModule_->Tbl_BelPlichtige;
  if (!div.active() || !client.active()) return;
  // A missing field reads as empty text here, while the date and flag helpers below use
  // fieldByName and count on their fields being there.
  auto tekst = [](const db::DataSet& t, const char* veld) {
    const db::Field* f = t.findField(QLatin1String(veld));
    return f ? f->asString() : QString();
  };
  auto datum = [&div](const char* veld) { return div.fieldByName(QLatin1String(veld)).asDate(); };
  auto vlag = [&div](const char* veld) { return div.fieldByName(QLatin1String(veld)).asBoolean(); };

  const bool partner = tekst(client, "FISCAAL_PARTNER") == QLatin1String("J");
  for (int person : {1, 2}) {
    if (person == 2 && !partner) break;  // the partner's labels keep their last text
    const bool bpl = person == 1;
    const db::Table& c = bpl ? *dataModule_->Tbl_C_Biljet_Bpl : *dataModule_->Tbl_C_Biljet_Par;
    PremieInvoer in;
    in.biljet = tekst(client, bpl ? "SOORT_BILJET" : "P_SOORT_BILJET");
    in.vanAow = datum(bpl ? "VAN_AOW_BELPL" : "VAN_AOW_PAR");
    in.tmAow = datum(bpl ? "TM_AOW_BELPL" : "TM_AOW_PAR");
    in.vanAwbz = datum(bpl ? "VAN_AWBZ_BELPL" : "VAN_AWBZ_PAR");
    in.tmAwbz = datum(bpl ? "TM_AWBZ_BELPL" : "TM_AWBZ_PAR");
    in.nulAow = vlag(bpl ? "NulDgAOWANW_Bpl" : "NulDgAOWANW_Par");
    in.nulAwbz = vlag(bpl ? "NulDgAWBZ_Bpl" : "NulDgAWBZ_Par");
    // With a closed or empty form table the two liability texts keep their initial value in the
    // input, and the count goes on without them.
    if (c.active() && !c.isEmpty()) {
      in.nlPremieplichtig = tekst(c, "NL_PREMIEPLICHTIG");
      in.nlBelplichtig = tekst(c, "NL_BELPLICHTIG");
    }
    in.vrijstelling = div.fieldByName(QLatin1String(bpl ? "VRIJSTEL_AOW_BPL" : "VRIJSTEL_AOW_PAR")).asCurrency();
    // The rules get everything through the input struct and return label texts and warnings;
    // showing them is left to this method. Both labels are set before the first warning opens.
    const PremieUitkomst uit = premieDagen(in);
    if (auto* l = label(bpl ? QStringLiteral("LabelDagenAOWANW_Bpl") : QStringLiteral("LabelDagenAOWANW_Par"))) l->setText(uit.aowLabel);
    if (auto* l = label(bpl ? QStringLiteral("LabelDagenAWBZ_Bpl") : QStringLiteral("LabelDagenAWBZ_Par"))) l->setText(uit.awbzLabel);
    for (const QString& w : uit.waarschuwingen) ui::dialogs().warning(w, ui::Button::Ok);
  }
}

// The counterpart of PeriodeToets: typing a period clears the zero-days mark, and clicking the
// mark clears the period. For person 2 with aow false, the fields VAN_AWBZ_PAR and TM_AWBZ_PAR are
// emptied. The change is posted before the days are recounted.
void TFrm_Hoofd::NulDagenClick(int person, bool aow) {
  if (!dataModule_) return;
  db::Table& div = *dataModule_->Tbl_Hoofd_Diversen;
  if (!div.active()) return;
  if (!bewerkt(div)) div.edit();
  const bool bpl = person == 1;
  const char* van = aow ? (bpl ? "VAN_AOW_BELPL" : "VAN_AOW_PAR") : (bpl ? "VAN_AWBZ_BELPL" : "VAN_AWBZ_PAR");
  const char* tm = aow ? (bpl ? "TM_AOW_BELPL" : "TM_AOW_PAR") : (bpl ? "TM_AWBZ_BELPL" : "TM_AWBZ_PAR");
  div.fieldByName(QLatin1String(van)).clear();
  div.fieldByName(QLatin1String(tm)).clear();
  dataModule_->PostTabellen();
  ToonPremiedagen();
}

void TFrm_Hoofd::verbindPremieVelden() {
  // The page's days are counted whenever it is shown (hoofdvenster_toetsen.cpp).
  for (const Periode& p : kPeriodes) {
    auto* edit = findChild<TDBEdit*>(QLatin1String(p.edit));
    if (!edit) continue;
    // The filter is a child of its edit and is destroyed with it.
    edit->installEventFilter(new PeriodeToets(edit, this, p.nulVeld));
    // Leaving a period field (its value written first) recounts the days.
    connect(edit, &QLineEdit::editingFinished, this,
            [this] { ui::guarded(QStringLiteral("ToonPremiedagen"), [this] { ToonPremiedagen(); }); });
  }
  for (const NulDagenVak& v : kNulDagen) {
    auto* box = findChild<TDBCheckBox*>(QLatin1String(v.box));
    if (!box) continue;
    // The row is captured by value, so the handler does not depend on the loop variable.
    connect(box, &TDBCheckBox::mouseReleased, this, [this, v] {
      ui::guarded(QLatin1String(v.box), [this, v] { NulDagenClick(v.person, v.aow); });
    });
  }
}

// ---- ClientScreen --------------------------------------------------------------------

void TFrm_Hoofd::NoEmptyRecordKinderen() { NoEmptyRecord(DBGrid_Kinderen); }

void TFrm_Hoofd::ShowPartnerColumn(bool visible) {
  // The overview page marks its partner column's widgets.
  if (partnerKolomZichtbaar_ == int(visible)) return;
  partnerKolomZichtbaar_ = int(visible);
  for (QWidget* w : partnerKolom_) w->setVisible(visible);
}

namespace {
// A null, hidden or disabled widget leaves the focus where it was. A field on a page that is not
// shown counts as hidden, so these calls do not switch pages.
void focusWanneerMogelijk(QWidget* w) {
  if (w && w->isVisible() && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}
}  // namespace

void TFrm_Hoofd::FocusZoeknaam() { focusWanneerMogelijk(kind("DBEdit_Zoeknaam")); }
void TFrm_Hoofd::FocusGezamenlijkeHuishouding() { focusWanneerMogelijk(kind("DBEdit_Gez_hh")); }

void TFrm_Hoofd::EnableAlleenstaandeOuderenEdit(int person, bool enabled) {
  if (QWidget* w = kind(person == 2 ? "DBEdit_AlleenstAOWPar" : "DBEdit_AlleenstAOWBPL")) w->setEnabled(enabled);
}

bool TFrm_Hoofd::OverlijdensdatumBelplActief() const {
  // The window's focusWidget is the child that last had the focus in this window, so the answer
  // can be true while another window is active. The field is recognised by its object name, so
  // renaming it makes this false for good.
  const QWidget* f = focusWidget();
  return f && f->objectName() == QLatin1String("DBEdit34");
}

void TFrm_Hoofd::EnablePartnerButton(bool enabled) {
  if (QWidget* w = kind("SpdBttn_Vrouw")) w->setEnabled(enabled);
}

void TFrm_Hoofd::SwitchToTaxpayer() { KiesBelastingplichtige(); }

void TFrm_Hoofd::ShowTableState(const QString& statusBar, const QString& stateText) {
  if (auto* bar = qobject_cast<StatusPanelBar*>(kind(statusBar))) bar->setPanelText(0, stateText);
}

void TFrm_Hoofd::FirstChildColumn() {
  if (DBGrid_Kinderen) DBGrid_Kinderen->setSelectedIndex(0);
}

void TFrm_Hoofd::SetChildProgress(int position, int maximum) {
  // The maximum goes first because QProgressBar ignores a value outside its range. With an old
  // maximum of 3, setting position 5 of 8 in the other order would lose the 5.
  ProgressBar_Kinderen->setMaximum(maximum);
  ProgressBar_Kinderen->setValue(position);
}

void TFrm_Hoofd::ShowChildAgeCount(const QString& label, const QString& text) {
  // The parameter hides the method of the same name, hence the explicit this.
  if (QLabel* l = this->label(label)) l->setText(text);
}

// Gives -1 before the tab widget exists and when it has no current page, so callers test for p >=
// 0 before using it as an index.
int TFrm_Hoofd::ActivePage() const { return PageControl1 ? PageControl1->currentIndex() : -1; }

void TFrm_Hoofd::RepaintStatusBar(const QString& statusBar) {
  if (auto* bar = qobject_cast<StatusPanelBar*>(kind(statusBar))) bar->update();
}

// ---- status bars and layout ------------------------------------------------------------

void TFrm_Hoofd::tekenStatusPanel(int, int panel, QPainter* painter, const QRect& rect) {
  if (!dataModule_ || !dataModule_->Tbl_BelPlichtige->active()) return;
  // No value means that this panel has nothing to show and is left unpainted. The person is read
  // at paint time, so a repaint is enough after a switch.
  const std::optional<QString> tekst = DrawStatusPanel(*dataModule_, belAangever_, panel);
  if (!tekst) return;
  painter->setPen(Qt::black);
  painter->drawText(rect, Qt::AlignLeft | Qt::AlignTop, *tekst);
}

void TFrm_Hoofd::schikKinderPagina() {
  QWidget* vlak = kind("Panel_Kinderen");
  QWidget* tellers = kind("Panel_KindAantallen");
  QWidget* overdracht = kind("pnlKindOverdracht");
  QWidget* info = kind("Info_Kinderen");
  // A resize can arrive while the page is still incomplete; nothing is placed until all four parts
  // can be found.
  if (!vlak || !tellers || !overdracht || !info) return;
  // A missing scale function and a factor below 1 both count as 1, so the margin below never
  // disappears.
  const int s = qMax(1, diensten_.schaalFactor ? diensten_.schaalFactor() : 1);
  KinderMaten m;
  m.s = s;
  m.paginaHoogte = vlak->height();
  m.telPanelBreedte = tellers->width();
  // With a width of 800, a counting panel of 170 and scale 1 the grid gets 800 - 170 - 4 = 626. At
  // a width of 300 the sum would be 126, and the lower bound of 200 applies. The height is half
  // the panel, but at least 80.
  m.gridBreedte = qMax(200, vlak->width() - m.telPanelBreedte - 4 * s);
  m.gridHoogte = qMax(80, vlak->height() / 2);
  m.overdrachtHoogte = overdracht->height();
  m.infoLinks = 0;
  const KinderIndeling k = kinderIndeling(m);
  DBGrid_Kinderen->setGeometry(0, k.gridTop, m.gridBreedte, m.gridHoogte);
  // This call gets only the grid, so the grid must have its new geometry first; in the other order
  // the columns would be worked out from the old size.
  KolommenKinderen(DBGrid_Kinderen);
  tellers->setGeometry(m.gridBreedte, k.gridTop, m.telPanelBreedte, m.gridHoogte);
  overdracht->setGeometry(k.overdracht);
  info->setGeometry(k.info);
}

}  // namespace zelvo::shell
