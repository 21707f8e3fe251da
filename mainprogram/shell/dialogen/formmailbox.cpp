#include "mainprogram/shell/dialogen/formmailbox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/shell/common/dbcheckbox.h"
#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/dialogen/dialoogsteun.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

namespace {

// A small "?" panel whose hint explains the field beside it.
QLabel* vraagteken(QWidget* ouder, const char* naam, const QString& hint) {
  auto* label = new QLabel(QStringLiteral("?"), ouder);
  label->setObjectName(QLatin1String(naam));
  label->setAlignment(Qt::AlignCenter);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Raised);
  label->setFixedSize(20, 20);
  label->setToolTip(hint);
  return label;
}

}  // namespace

TFormMailbox::TFormMailbox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormMailbox"));
  setWindowTitle(QStringLiteral("Mailbox gegevens"));

  auto* kolom = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("TabSheetIB"));
  PageControl1->addTab(pagina, QStringLiteral("IB"));
  kolom->addWidget(PageControl1);
  auto* paginaKolom = new QVBoxLayout(pagina);

  auto* intermediair = new QGroupBox(QStringLiteral("Mailbox gegevens Intermediair"), pagina);
  intermediair->setObjectName(QStringLiteral("GroupBoxIntermediair"));
  auto* g1 = new QGridLayout(intermediair);
  auto regel = [](QGridLayout* g, int r, const QString& tekst, QWidget* veld, QWidget* naast = nullptr) {
    g->addWidget(new QLabel(tekst), r, 0, Qt::AlignLeft | Qt::AlignVCenter);
    g->addWidget(veld, r, 1);
    if (naast) g->addWidget(naast, r, 2);
  };
  DBEditMailboxnaam = maakDataEdit(intermediair, "DBEditMailboxnaam", "Mailboxnaam", nullptr);
  DBEditMailboxpassword = maakDataEdit(intermediair, "DBEditMailboxpassword", "Mailboxpassword", nullptr);
  DBEditMailboxpassword->setEchoMode(QLineEdit::Password);
  DBEditProcesIDKlant = maakDataEdit(intermediair, "DBEditProcesIDKlant", "ProcesIDKlant", nullptr);
  regel(g1, 0, QStringLiteral("Gebruikersnaam POP3/IMAP4 mailbox"), DBEditMailboxnaam);
  regel(g1, 1, QStringLiteral("Wachtwoord POP3/IMAP4 mailbox"), DBEditMailboxpassword);
  regel(g1, 2, QStringLiteral("Proces-ID (Softwarepakket Harvelin)"), DBEditProcesIDKlant);
  g1->setColumnMinimumWidth(1, 260);
  g1->setColumnMinimumWidth(2, 20);
  paginaKolom->addWidget(intermediair);

  auto* fiscus = new QGroupBox(QStringLiteral("Gegevens Belastingdienst (in principe niet zelf wijzigen)"), pagina);
  fiscus->setObjectName(QStringLiteral("GroupBoxBelastingdienst"));
  auto* g2 = new QGridLayout(fiscus);
  DBEditProcesIDBD = maakDataEdit(fiscus, "DBEditProcesIDBD", "ProcesIDBD", nullptr);
  DBEditEmailBD = maakDataEdit(fiscus, "DBEditEmailBD", "EmailBD", nullptr);
  DBEditSMTPServer = maakDataEdit(fiscus, "DBEditSMTPServer", "SMTPServer", nullptr);
  DBEditIMAPServer = maakDataEdit(fiscus, "DBEditIMAPServer", "IMAPServer", nullptr);
  regel(g2, 0, QStringLiteral("Proces-ID"), DBEditProcesIDBD,
        vraagteken(fiscus, "PanelProcesIDBD",
                   QStringLiteral("Gebruikelijke vorm: EIEX, zeven cijfers, een punt en twee cijfers, "
                                  "bijvoorbeeld EIEX1234567.01")));
  regel(g2, 1, QStringLiteral("Email adres"), DBEditEmailBD,
        vraagteken(fiscus, "PanelEmailBD",
                   QStringLiteral("Gebruikelijke vorm: P, zeven cijfers en het maildomein van de Belastingdienst, "
                                  "bijvoorbeeld P1234567@belastingdienst.nl")));
  regel(g2, 2, QStringLiteral("SMTP Server\n(poort 25)"), DBEditSMTPServer);
  regel(g2, 3, QStringLiteral("IMAP Server\n(poort 143)"), DBEditIMAPServer);
  DBCheckBoxUseAltSMTPPort = new TDBCheckBox(fiscus);
  DBCheckBoxUseAltSMTPPort->setObjectName(QStringLiteral("DBCheckBoxUseAltSMTPPort"));
  DBCheckBoxUseAltSMTPPort->setText(QStringLiteral("Gebruik alternatieve SMTP poort 587"));
  DBCheckBoxUseAltSMTPPort->setDataField(QStringLiteral("UseAltSMTPPort"));
  g2->addWidget(DBCheckBoxUseAltSMTPPort, 4, 1);
  g2->setColumnMinimumWidth(1, 260);
  paginaKolom->addWidget(fiscus);
  paginaKolom->addStretch(1);

  kolom->addWidget(maakSluitenPanel(this));

  DialoogToetsen::installeer(this);
}

void TFormMailbox::koppel(TDataModule1* dm) {
  dm_ = dm;
  db::DataSource* bron = dm ? dm->FindDataSource(QStringLiteral("DataSourceMailboxIB")) : nullptr;
  for (TDBEdit* e : {DBEditMailboxnaam, DBEditMailboxpassword, DBEditProcesIDKlant, DBEditProcesIDBD, DBEditEmailBD,
                     DBEditSMTPServer, DBEditIMAPServer})
    e->setDataSource(bron);
  DBCheckBoxUseAltSMTPPort->setDataSource(bron);
}

void TFormMailbox::showEvent(QShowEvent* event) {
  // Only one data module exists at a time: the one there is now.
  if (dm_ != DataModule1()) koppel(DataModule1());
  QDialog::showEvent(event);
  DBEditMailboxnaam->setFocus();
}

void TFormMailbox::done(int result) {
  if (dm_ && !ui::guarded(QStringLiteral("FormClose"), [this] { postAlsBewerkt(dm_->TableMailBoxIB); })) return;
  QDialog::done(result);
}

}  // namespace zelvo::shell
