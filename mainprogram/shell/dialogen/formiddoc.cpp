/*
 * A dialog with the same three document fields for two people, kept alive between showings. The
 * edits are created without a data source; koppel binds them, and showEvent calls it when the
 * current data module differs from the bound one. Closing runs through done, which posts the
 * client record of the bound module first.
 */
#include "mainprogram/shell/dialogen/formiddoc.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/dialogen/dialoogsteun.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

TFormIDDoc::TFormIDDoc(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormIDDoc"));
  setWindowTitle(QStringLiteral("Gegevens i.v.m. WID"));

  auto* kolom = new QVBoxLayout(this);
  auto* kop = new QLabel(QStringLiteral("Gegevens in verband met Wet Identificatie Dienstverlening"), this);
  kop->setObjectName(QStringLiteral("LabelKop"));
  QFont vet = kop->font();
  vet.setBold(true);
  kop->setFont(vet);
  kolom->addWidget(kop);

  // Builds one group and hands its three edits back through the pointers, which point at the
  // dialog's members.
  auto groep = [&](const QString& titel, const char* naam, const char* prefix, TDBEdit** type, TDBEdit** nummer,
                   TDBEdit** geldig) {
    auto* box = new QGroupBox(titel, this);
    box->setObjectName(QLatin1String(naam));
    auto* form = new QFormLayout(box);
    const QByteArray p(prefix);
    auto veld = [&](const char* naamDeel, const char* veldDeel) {
      // The prefix goes into both names: "P_" with "IDDocType" and "IDDOC_TYPE" gives the control
      // DBEditP_IDDocType on the field P_IDDOC_TYPE. The byte arrays are named variables so that
      // constData stays valid during the call below.
      const QByteArray n = "DBEdit" + p + naamDeel, v = p + veldDeel;
      TDBEdit* e = maakDataEdit(box, n.constData(), v.constData(), nullptr);
      e->setMinimumWidth(220);
      return e;
    };
    *type = veld("IDDocType", "IDDOC_TYPE");
    *nummer = veld("IDDocNummer", "IDDOC_NUMMER");
    *geldig = veld("IDDocGeldig", "IDDOC_GELDIG");
    form->addRow(QStringLiteral("Type document"), *type);
    form->addRow(QStringLiteral("Nummer"), *nummer);
    form->addRow(QStringLiteral("Geldig tot"), *geldig);
    kolom->addWidget(box);
  };
  groep(QStringLiteral("Belastingplichtige"), "GroupBoxBelpl", "", &DBEditIDDocType, &DBEditIDDocNummer,
        &DBEditIDDocGeldig);
  groep(QStringLiteral("Partner"), "GroupBoxPartner", "P_", &DBEditP_IDDocType, &DBEditP_IDDocNummer,
        &DBEditP_IDDocGeldig);

  kolom->addWidget(maakSluitenPanel(this));

  // Installed after all controls exist, so that each gets the filter. The Up arrow is left to the
  // controls here.
  DialoogToetsen::installeer(this);
}

// Can be called again at any time; it replaces the source of all six edits, and dm_ is the module
// that done will post to.
void TFormIDDoc::koppel(TDataModule1* dm) {
  dm_ = dm;
  for (TDBEdit* e : {DBEditIDDocType, DBEditIDDocNummer, DBEditIDDocGeldig, DBEditP_IDDocType, DBEditP_IDDocNummer,
                     DBEditP_IDDocGeldig})
    e->setDataSource(dm ? dm->DtSrc_BelPlichtige : nullptr);
}

// Binding comes before the base class call, so the edits are attached to the current module before
// the focus goes to the first one.
void TFormIDDoc::showEvent(QShowEvent* event) {
  // Only one data module exists at a time: the one there is now.
  if (dm_ != DataModule1()) koppel(DataModule1());
  QDialog::showEvent(event);
  DBEditIDDocType->setFocus();
}

void TFormIDDoc::done(int result) {
  // Without a module there is nothing to post and the dialog just closes. When the guarded post
  // reports failure, the early return skips QDialog::done and the window stays.
  if (dm_ && !ui::guarded(QStringLiteral("FormClose"), [this] { postAlsBewerkt(dm_->Tbl_BelPlichtige); })) return;
  QDialog::done(result);
}

}  // namespace zelvo::shell
