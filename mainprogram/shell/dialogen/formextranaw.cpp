/*
 * A dialog with two groups of data edits, all bound to the same client data source. The
 * constructor builds the groups from small tables, and the edits write into the dataset's record.
 * Every way of closing ends in done, which saves first and lets the dialog close only when that
 * succeeds.
 */
#include "mainprogram/shell/dialogen/formextranaw.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/dialogen/dialoogsteun.h"
#include "platform/ui/dialogs.h"

namespace zelvo::shell {

namespace {

// One row of the form: label text, object name, database field, and the dialog member that
// receives the created edit.
struct Veld {
  const char* label;
  const char* naam;
  const char* veld;
  TDBEdit* TFrm_ExtraNAW::*lid;
};

}  // namespace

TFrm_ExtraNAW::TFrm_ExtraNAW(TDataModule1& dm, QWidget* hoofdvenster) : QDialog(hoofdvenster), dm_(dm) {
  setObjectName(QStringLiteral("Frm_ExtraNAW"));
  setWindowTitle(QStringLiteral("Extra gegevens"));

  const Veld belastingplichtige[] = {
      {"Telefoon mobiel    ", "DBEdit_Tel_Mobiel", "TEL_MOBIEL", &TFrm_ExtraNAW::DBEdit_Tel_Mobiel},
      {"Telefoon werk    ", "DBEdit_Tel_Werk", "TEL_WERK", &TFrm_ExtraNAW::DBEdit_Tel_Werk},
      {"Fax    ", "DBEdit_Tel_Fax", "TEL_FAX", &TFrm_ExtraNAW::DBEdit_Tel_Fax},
      {"E-mail    ", "DBEdit_Email", "EMAIL", &TFrm_ExtraNAW::DBEdit_Email},
  };
  const Veld partner[] = {
      {"Telefoon mobiel    ", "DBEdit_P_Tel_Mobiel", "P_TEL_MOBIEL", &TFrm_ExtraNAW::DBEdit_P_Tel_Mobiel},
      {"Telefoon werk    ", "DBEdit_P_Tel_Werk", "P_TEL_WERK", &TFrm_ExtraNAW::DBEdit_P_Tel_Werk},
      {"E-mail    ", "DBEdit_P_Email", "P_EMAIL", &TFrm_ExtraNAW::DBEdit_P_Email},
  };

  auto* kolom = new QVBoxLayout(this);
  // Takes the table by reference to keep its array size, so the same lambda serves the four rows
  // of the taxpayer and the three of the partner.
  auto groep = [&](const char* titel, const char* naam, auto& velden) {
    auto* box = new QGroupBox(QLatin1String(titel), this);
    box->setObjectName(QLatin1String(naam));
    auto* form = new QFormLayout(box);
    for (const Veld& v : velden) {
      TDBEdit* edit = maakDataEdit(box, v.naam, v.veld, dm_.DtSrc_BelPlichtige);
      edit->setMinimumWidth(260);
      // Stores the edit in the public member named by the row; showEvent relies on this for
      // DBEdit_Tel_Mobiel.
      this->*v.lid = edit;
      form->addRow(QString::fromUtf8(v.label), edit);
    }
    kolom->addWidget(box);
  };
  groep("BELASTINGPLICHTIGE", "GroupBox_Belpl", belastingplichtige);
  groep("PARTNER", "GroupBox_Partner", partner);

  // Comes last because the key filter is installed only on children that already exist. The true
  // makes the Up arrow go back one field.
  DialoogToetsen::installeer(this, true);
}

void TFrm_ExtraNAW::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  DBEdit_Tel_Mobiel->setFocus();
}

// QDialog's accept and reject both pass through here, so Escape and F12 save as well; there is no
// way to leave that discards the edits.
void TFrm_ExtraNAW::done(int result) {
  try {
    postAlsBewerkt(dm_.Tbl_BelPlichtige);
  } catch (...) {
    // What was typed stays in the record being edited; the user can correct
    // it or try again.
    ui::dialogs().warning(QStringLiteral("Fout: opslaan extra telefoonnummers"));
    // Returning without QDialog::done keeps the dialog open.
    return;
  }
  QDialog::done(result);
}

}  // namespace zelvo::shell
