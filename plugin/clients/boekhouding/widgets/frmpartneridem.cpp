/*
 * Builds the partner-copy dialog and holds the values for the copy. Typed text goes through
 * alsGetal into a setter, and the setters for the file name and the two numbers each have
 * KopieMogelijk decide again whether the copy button is enabled. A click hands the stored values
 * to KopieerNaarPartner, which does the checking, asking and copying. The file name has to be set
 * from outside, as ToonPartnerIdem does before running the dialog; without it the button stays
 * disabled.
 */
#include "plugin/clients/boekhouding/widgets/frmpartneridem.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "plugin/clients/boekhouding/partnerkopie.h"
#include "plugin/specifications/widgets/frmmessagedlgnl.h"

namespace zelvo::oltra {

namespace {

// The text as a whole number; 0 when it is none.
int alsGetal(const QString& tekst) {
  // toInt fails on empty text, on other characters and on values beyond an int, so "", "12a" and
  // "3000000000" all give 0, which KopieMogelijk refuses. A leading zero is dropped: "012345684"
  // gives 12345684, and KopieerNaarPartner pads it to nine digits again.
  bool ok = false;
  const int n = tekst.toInt(&ok);
  return ok ? n : 0;
}

}  // namespace

TfrmPartnerIdem::TfrmPartnerIdem(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPartnerIdem"));
  setWindowTitle(QStringLiteral("Partner-kopie"));
  QFont f(QStringLiteral("Verdana"));
  setFont(f);

  auto* uitleg = new QLabel(QStringLiteral(
      "Deze functie is bedoeld voor partners in een VOF, waarvoor de aangifte\r\nvrijwel identiek is, op bv. "
      "winstaandeel en aandeel in kapitaal na.\r\n\r\nLet op: U kopieert altijd VANAF de ingevulde aangifte naar "
      "een nog niet\r\nbestaande (bij de partner of bv. een vennoot op een ander klantnr).\r\nAls u gekopieerd "
      "hebt, gaat u naar de partner en vult daar bij winst de\r\ncategorie (meestal 1), het volgnummer en de naam "
      "van de onderneming in.\r\nDaarna gaat u via OLTRA naar de aangifte en kunt die nog verder afwerken\r\nindien "
      "nodig."));
  m_edtFiscaalNr = new QLineEdit;
  m_edtFiscaalNr->setObjectName(QStringLiteral("edtNieuwFiscaalNr"));
  m_edtVolgnr = new QLineEdit;
  m_edtVolgnr->setObjectName(QStringLiteral("edtNieuwVolgnr"));
  m_btnKopie = new QPushButton(QStringLiteral("&Kopie maken"));
  m_btnKopie->setObjectName(QStringLiteral("btnKopieMaken"));
  m_btnKopie->setDefault(true);
  m_btnKopie->setEnabled(false);
  auto* annuleren = new QPushButton(QStringLiteral("&Annuleren"));
  annuleren->setObjectName(QStringLiteral("btnAnnuleren"));

  auto* velden = new QFormLayout;
  velden->addRow(QStringLiteral("Fiscaal nummer van partner  "), m_edtFiscaalNr);
  velden->addRow(QStringLiteral("Volgnr onderneming bij partner   "), m_edtVolgnr);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  knoppen->addWidget(m_btnKopie);
  knoppen->addWidget(annuleren);
  auto* kolom = new QVBoxLayout(this);
  kolom->addWidget(uitleg);
  kolom->addLayout(velden);
  kolom->addLayout(knoppen);
  m_edtFiscaalNr->setFocus(Qt::OtherFocusReason);

  // Sent on every change of the text, so the button follows the typing and needs no leaving of the
  // field.
  connect(m_edtFiscaalNr, &QLineEdit::textChanged, this, [this](const QString& t) { SetNieuwFiscaalNr(alsGetal(t)); });
  connect(m_edtVolgnr, &QLineEdit::textChanged, this,
          [this](const QString& t) { SetNieuwVolgnrOnderneming(alsGetal(t)); });
  connect(m_btnKopie, &QPushButton::clicked, this,
          [this] { ui::guarded(QStringLiteral("btnKopieMakenClick"), [this] { btnKopieMakenClick(); }); });
  connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPartnerIdem::SetAangifteBestandsnaam(const QString& naam) {
  m_aangifteBestandsnaam = naam;
  knopBijwerken();
}
// Stores the number without writing it into the edit field; a call from code leaves the field's
// text as it was.
void TfrmPartnerIdem::SetNieuwFiscaalNr(int nr) {
  m_nieuwFiscaalNr = nr;
  knopBijwerken();
}
void TfrmPartnerIdem::SetNieuwVolgnrOnderneming(int nr) {
  m_nieuwVolgnr = nr;
  knopBijwerken();
}

void TfrmPartnerIdem::knopBijwerken() {
  // With a file name and number 12345684, sequence number 0 keeps the button off, typing 1 turns
  // it on, and clearing the field makes it 0 and turns it off again.
  m_btnKopie->setEnabled(KopieMogelijk(m_aangifteBestandsnaam, m_nieuwFiscaalNr, m_nieuwVolgnr));
}

// An enabled button only means that both numbers are positive and a file name is set; whether the
// fiscal number is valid is checked in KopieerNaarPartner.
void TfrmPartnerIdem::btnKopieMakenClick() {
  // Whatever the outcome (each is told), the dialog closes as the button's
  // OK does.
  KopieerNaarPartner(m_aangifteBestandsnaam, m_nieuwFiscaalNr, m_nieuwVolgnr, m_vanafLijktLeeg, m_multiUser,
                     specifications::MessageDlgNL);
  accept();
}

void ToonPartnerIdem(const QString& aangifteBestandsnaam, bool vanafLijktLeeg, bool multiUser, QWidget* parent) {
  TfrmPartnerIdem dlg(parent);
  dlg.SetAangifteBestandsnaam(aangifteBestandsnaam);
  dlg.SetVanafLijktLeeg(vanafLijktLeeg);
  dlg.SetMultiUser(multiUser);
  // Index 0 says that the copy button was used, not that a copy was made. The answer is not passed
  // on, as KopieerNaarPartner has already shown its own message.
  const ui::ChoiceRequest vraag{dlg.windowTitle(), dlg.windowTitle(),
                                {QStringLiteral("&Kopie maken"), QStringLiteral("&Annuleren")},
                                QStringLiteral("&Annuleren"),
                                [&dlg](const ui::ChoiceRequest&) { return dlg.exec() == QDialog::Accepted ? 0 : 1; }};
  ui::dialogs().choose(vraag);
}

}  // namespace zelvo::oltra
