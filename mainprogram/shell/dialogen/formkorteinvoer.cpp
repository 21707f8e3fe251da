#include "mainprogram/shell/dialogen/formkorteinvoer.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/engine/datamodule/klantkeuze.h"
#include "mainprogram/engine/datamodule/klantverwijderen.h"
#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/common/dblookupcombo.h"
#include "mainprogram/shell/dialogen/dialoogsteun.h"
#include "platform/db/field.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

namespace {

struct Veld {
  const char* label;
  const char* naam;
  const char* veld;
  std::optional<KeyFilterKind> invoer;  // none: free input; a lookup when the name says so
};

constexpr auto Hoofdletter = KeyFilterKind::UpperCase;
constexpr auto Getal = KeyFilterKind::SignedInteger;

const Veld kBelastingplichtige[] = {
    {"ZOEKNAAM (F3)  ", "DBEdit_Zoeknaam", "ZOEKNAAM", Hoofdletter},
    {"CORRESP. NAAM  ", "DBEdit_Corresp_Naam", "CORRESP_NAAM", Hoofdletter},
    {"ADRES  ", "DBEdit_Adres", "ADRES", Hoofdletter},
    {"HUISNR.", "DBEdit_Huisnr", "HUISNUMMER", std::nullopt},
    {"POSTCODE  ", "DBEdit_Postcode", "POSTCODE", std::nullopt},
    {"WOONPLAATS  ", "DBEdit_Woonplaats", "WOONPLAATS", Hoofdletter},
    {"GEB. DATUM", "DBEdit_Geb_Datum", "GEB_DATUM", std::nullopt},
    {"SOFI-NUMMER  ", "DBEdit_Sofinummer", "SOFINUMMER", Getal},
    {"SOORT BILJET (F4)  ", "DBLookupComboBox_Biljet", "SOORT_BILJET", std::nullopt},
};

const Veld kPartner[] = {
    {"ZOEKNAAM (F3)    ", "DBEdit_P_Zoeknaam", "P_ZOEKNAAM", Hoofdletter},
    {"CORRESP. NAAM     ", "DBEdit_P_Naam", "P_NAAM", Hoofdletter},
    {"GEB. DATUM   ", "DBEdit_P_GebDatum", "P_GEBOORTEDATUM", std::nullopt},
    {"SOFINUMMER   ", "DBEdit_P_Sofinummer", "P_SOFINUMMER", Getal},
    {"SOORT BILJET (F4)   ", "DBLookupComboBox_P_Biljet", "P_SOORT_BILJET", std::nullopt},
};

bool isLookup(const Veld& v) { return QLatin1String(v.naam).startsWith(QLatin1String("DBLookupComboBox")); }

}  // namespace

TFormKorteInvoer::TFormKorteInvoer(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormKorteInvoer"));
  setWindowTitle(QStringLiteral("Snel-invoer klanten"));
  bouw();
}

bool TFormKorteInvoer::SoortBiljetToegestaan(QChar letter) {
  return QStringLiteral("CEFOPT").contains(letter.toUpper());
}

void TFormKorteInvoer::bouw() {
  auto* kolom = new QVBoxLayout(this);

  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  QMenu* aangifte = MainMenu1->addMenu(QStringLiteral("Aangifte"));
  aangifte->setObjectName(QStringLiteral("Aangifte1"));
  Afsluiten1 = aangifte->addAction(QStringLiteral("Afsluiten"));
  Afsluiten1->setObjectName(QStringLiteral("Afsluiten1"));
  connect(Afsluiten1, &QAction::triggered, this, &QDialog::accept);
  kolom->setMenuBar(MainMenu1);

  auto* balk = new QToolBar(this);
  balk->setObjectName(QStringLiteral("ToolBar1"));
  auto knop = [&](const char* naam, const QString& hint, QStyle::StandardPixmap beeld, void (TFormKorteInvoer::*actie)()) {
    auto* b = new QToolButton(balk);
    b->setObjectName(QLatin1String(naam));
    b->setToolTip(hint);
    b->setIcon(style()->standardIcon(beeld));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    balk->addWidget(b);
    connect(b, &QToolButton::clicked, this,
            [this, naam, actie] { ui::guarded(QLatin1String(naam) + QLatin1String("Click"), [this, actie] { (this->*actie)(); }); });
    return b;
  };
  ToolButtonDelete = knop("ToolButtonDelete", QStringLiteral("Verwijderen"), QStyle::SP_TrashIcon,
                          &TFormKorteInvoer::ToolButtonDeleteClick);
  ToolButtonVorige = knop("ToolButtonVorige", QStringLiteral("Vorige klant"), QStyle::SP_ArrowLeft,
                          &TFormKorteInvoer::VorigeKlantClick);
  ToolButtonVolgende = knop("ToolButtonVolgende", QStringLiteral("Volgende klant"), QStyle::SP_ArrowRight,
                            &TFormKorteInvoer::VolgendeKlantClick);
  for (QToolButton* b : {ToolButtonVorige, ToolButtonVolgende}) {
    b->setText(b->toolTip());
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }
  kolom->addWidget(balk);

  auto* rij = new QHBoxLayout;
  auto groep = [&](const QString& titel, const char* naam, const auto& velden, bool partner) {
    auto* box = new QGroupBox(titel, this);
    box->setObjectName(QLatin1String(naam));
    auto* form = new QFormLayout(box);
    for (const Veld& v : velden) {
      QWidget* control = nullptr;
      if (isLookup(v)) {
        auto* lijst = new TDBLookupComboBox(box);
        lijst->setObjectName(QLatin1String(v.naam));
        lijst->setDataField(QLatin1String(v.veld));
        kleurBijFocus(lijst);
        lijst->installEventFilter(this);
        (partner ? DBLookupComboBox_P_Biljet : DBLookupComboBox_Biljet) = lijst;
        control = lijst;
      } else {
        TDBEdit* edit = maakDataEdit(box, v.naam, v.veld, nullptr, v.invoer);
        edits_ << edit;
        partnerEdit_ << partner;
        control = edit;
      }
      control->setMinimumWidth(220);
      form->addRow(QString::fromUtf8(v.label), control);
    }
    return box;
  };
  rij->addWidget(groep(QStringLiteral("Belastingplichtige"), "GroupBox_Belpl", kBelastingplichtige, false), 1);

  auto* rechts = new QVBoxLayout;
  rechts->addWidget(groep(QStringLiteral("Partner"), "GroupBox_Partner", kPartner, true));
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setPlainText(QStringLiteral("LET OP:\n"
                                     "Zoeknaam:  Vries, J.P. de\n"
                                     "Correspondentienaam:  J.P. de Vries"));
  Memo1->installEventFilter(this);
  rechts->addWidget(Memo1, 1);
  rij->addLayout(rechts, 1);
  kolom->addLayout(rij, 1);

  ButtonOpslaanEnNieuw = new QPushButton(QStringLiteral("Voor Opslaan en Nieuwe klant invoeren, klik op deze balk"), this);
  ButtonOpslaanEnNieuw->setObjectName(QStringLiteral("ButtonOpslaanEnNieuw"));
  ButtonOpslaanEnNieuw->setAutoDefault(false);
  ButtonOpslaanEnNieuw->setMinimumHeight(36);
  connect(ButtonOpslaanEnNieuw, &QPushButton::clicked, this,
          [this] { ui::guarded(QStringLiteral("ButtonOpslaanEnNieuwClick"), [this] { OpslaanEnNieuwClick(); }); });
  kolom->addWidget(ButtonOpslaanEnNieuw);

  DBEdit_Zoeknaam = findChild<TDBEdit*>(QStringLiteral("DBEdit_Zoeknaam"));
  DialoogToetsen::installeer(this);
}

void TFormKorteInvoer::koppel(TDataModule1* dm) {
  dm_ = dm;
  for (int i = 0; i < edits_.size(); ++i)
    edits_[i]->setDataSource(dm ? (partnerEdit_[i] ? dm->DtSrc_Partner : dm->DtSrc_BelPlichtige) : nullptr);
  db::DataSource* biljet = dm ? dm->FindDataSource(QStringLiteral("DtSrc_Biljet")) : nullptr;
  for (TDBLookupComboBox* lijst : {DBLookupComboBox_Biljet, DBLookupComboBox_P_Biljet}) {
    const bool partner = lijst == DBLookupComboBox_P_Biljet;
    lijst->setDataSource(dm ? (partner ? dm->DtSrc_Partner : dm->DtSrc_BelPlichtige) : nullptr);
    lijst->setListSource(biljet, QStringLiteral("BILJET"), QStringLiteral("BILJET"));
  }
}

void TFormKorteInvoer::showEvent(QShowEvent* event) {
  // Only one data module exists at a time: the one there is now.
  if (dm_ != DataModule1()) koppel(DataModule1());
  if (hoofdvenster_) {
    setGeometry(hoofdvenster_->geometry());
    setWindowState(hoofdvenster_->windowState());
  }
  QDialog::showEvent(event);
  DBEdit_Zoeknaam->setFocus();
}

bool TFormKorteInvoer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Memo1 && event->type() == QEvent::FocusIn) {
    DBEdit_Zoeknaam->setFocus();
    return false;
  }
  auto* lijst = qobject_cast<TDBLookupComboBox*>(watched);
  if (lijst && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString tekst = key->text();
    const bool typt = key->key() == Qt::Key_Backspace || (!tekst.isEmpty() && tekst.at(0).isPrint());
    if (!typt) return false;  // Tab, Enter, F4, the arrows: as everywhere
    // Only the six return types can be typed, as their letter; anything
    // else, Backspace too, changes nothing.
    if (key->key() != Qt::Key_Backspace && tekst.size() == 1 && SoortBiljetToegestaan(tekst.at(0))) {
      lijst->refreshList();
      const int i = lijst->findText(tekst.toUpper(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
      if (i >= 0) emit lijst->activated(i);
    }
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TFormKorteInvoer::OpslaanEnNieuwClick() {
  if (!dm_) return;
  dm_->PostTabellen();
  dm_->Tbl_BelPlichtige->append();
  volgendeControl(this);
}

void TFormKorteInvoer::ToolButtonDeleteClick() {
  if (!dm_) return;
  db::Table* klanten = dm_->Tbl_BelPlichtige;
  // A new client that was never stored has no return to delete.
  if (klanten->state() == db::DataSetState::Insert) {
    klanten->cancel();
    return;
  }
  if (klanten->isEmpty() || !klanten->database()) return;
  // The same delete as the main window's: every row of the client's return
  // goes with the client record, or nothing does, so no later client finds
  // rows of this one under its number.
  const qint64 id = klanten->fieldByName(QStringLiteral("ID")).asLargeInt();
  VerwijderStappen stappen;
  // Edits of a client about to go are dropped, not written after it.
  stappen.bevestigd = [klanten] {
    if (klanten->state() == db::DataSetState::Edit) klanten->cancel();
  };
  stappen.verwijderd = [this] { ToonKlantNaVerwijderen(*dm_); };
  VerwijderAangifte(*klanten->database(), id, true, stappen);
}

void TFormKorteInvoer::VorigeKlantClick() {
  if (dm_ && !dm_->Tbl_BelPlichtige->bof()) dm_->Tbl_BelPlichtige->prior();
}

void TFormKorteInvoer::VolgendeKlantClick() {
  if (dm_ && !dm_->Tbl_BelPlichtige->eof()) dm_->Tbl_BelPlichtige->next();
}

}  // namespace zelvo::shell
