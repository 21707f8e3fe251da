/*
 * Turns a template and a set of amounts into a client's covering letter. The amounts are collected
 * first in TBriefBedragen, whose setters keep the difference between tax and provisional
 * assessment in step with the two numbers. MaakBrief then picks the template, decodes it, has
 * VulBrief replace the placeholders and writes the encoded result in one go. Nothing is written
 * until the whole text is ready, so a missing template stops the run before the target file is
 * touched.
 */
#include "plugin/clients/afdrukken/brief.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/core/appservices.h"
#include "platform/core/cp1252.h"
#include "platform/core/formatsettings.h"
#include "platform/ui/dialogs.h"
#include "plugin/clients/instellingen/instellingen.h"
#include "plugin/clients/klantenlijst/multiuser.h"
#include "plugin/questions/bestanden/oltramappen.h"
#include "plugin/questions/bestanden/tekstroutines.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"

namespace zelvo::oltra {

namespace {
// Ends in a space, so a value can be put straight after it. The sign exists in Windows-1252, the
// encoding the letter is written in.
const QString kEuro = QString(QChar(0x20AC)) + QLatin1Char(' ');
}

void TBriefBedragen::SetBelastbaarBedrag(std::int64_t bedrag) {
  m_belastbaar = bedrag;
  m_belastbaarOnbekend = false;
}

// Clearing the unknown text is what makes the number count: as long as that text is filled, it is
// printed instead and no difference is computed.
void TBriefBedragen::SetAfdragen(std::int64_t bedrag) {
  m_afdragen = bedrag;
  m_afdrachtOnbekend.clear();
  BerekenVerschil();
}

void TBriefBedragen::SetVoorlopig(std::int64_t bedrag) {
  m_voorlopig = bedrag;
  m_voorlopigOnbekend.clear();
  BerekenVerschil();
}

// The stored number stays as it was, so an empty text here makes that older number count again.
void TBriefBedragen::SetAfdrachtOnbekend(const QString& tekst) {
  m_afdrachtOnbekend = tekst;
  BerekenVerschil();
}

void TBriefBedragen::SetVoorlopigOnbekend(const QString& tekst) {
  m_voorlopigOnbekend = tekst;
  BerekenVerschil();
}

void TBriefBedragen::BerekenVerschil() {
  // One unknown side is enough to empty all three texts, so no difference from an earlier pair of
  // amounts is left standing.
  if (!m_afdrachtOnbekend.isEmpty() || !m_voorlopigOnbekend.isEmpty()) {
    m_verschil.clear();
    m_verschilTekst.clear();
    m_verschilBedrag.clear();
    return;
  }
  // Tax 1000 against provisional 1500 gives "Terug te ontvangen" and 500; 1500 against 1000 gives
  // "Nog te betalen" and 500. Equal amounts fall under "Nog te betalen" with 0. The larger is the
  // one subtracted from, so the amount never carries a minus sign and the words alone tell the
  // direction.
  m_verschilTekst = m_afdragen < m_voorlopig ? QStringLiteral("Terug te ontvangen") : QStringLiteral("Nog te betalen");
  const std::int64_t verschil = m_afdragen < m_voorlopig ? m_voorlopig - m_afdragen : m_afdragen - m_voorlopig;
  m_verschilBedrag = BriefBedrag(verschil);
  m_verschil = m_verschilTekst + ": " + kEuro + " " + m_verschilBedrag;
}

TConsulentGegevens ConsulentGegevens(const TInstellingen& i) {
  return {i.AdmKtrNaam, i.AdmKtrAdres, i.AdmKtrPc, i.AdmKtrWpl, i.BeconNr};
}

TConsulentGegevens HuidigeConsulentGegevens() {
  if (const TInstellingen* i = TInstellingen::Huidige()) return ConsulentGegevens(*i);
  TInstellingen eigen;
  eigen.Laad();
  return ConsulentGegevens(eigen);
}

QString BriefBedrag(std::int64_t bedrag) {
  return FormatFloat(QStringLiteral("#,0"), static_cast<long double>(bedrag));
}

QString BriefDatum(const QDate& datum) {
  static const char* const maanden[] = {"januari", "februari", "maart",     "april",   "mei",      "juni",
                                        "juli",    "augustus", "september", "oktober", "november", "december"};
  // Must come before the lookup: an invalid date has month 0, which would index before the start
  // of the table. 5 March 2011 gives "5 maart 2011".
  if (!datum.isValid()) return QString();
  return QString::number(datum.day()) + " " + QString::fromLatin1(maanden[datum.month() - 1]) + " " +
         QString::number(datum.year());
}

QString VulBrief(const QString& sjabloon, const TKlant& klant, const TConsulentGegevens& consulent,
                 const TBriefBedragen& b, const QDate& vandaag) {
  auto e = [](const QString& s) { return TRtfBuilder::EscapeUserText(s); };
  // The client's placeholders with its texts escaped, then the office's.
  TKlant veilig = klant;
  // The escaping is done on a copy before ReplaceMacros runs; afterwards the values could no
  // longer be told from the template's own RTF codes.
  veilig.Naam = e(klant.Naam);
  veilig.FirmantNaam = e(klant.FirmantNaam);
  veilig.Adres = e(klant.Adres);
  veilig.Postcode = e(klant.Postcode);
  veilig.Woonplaats = e(klant.Woonplaats);
  QString s = veilig.ReplaceMacros(sjabloon);
  // An unknown amount also follows the euro sign, as in "€ onbekend". The unknown texts are
  // escaped because callers pass them in freely; BriefBedrag's output goes in as it is.
  const std::pair<const char*, QString> vervangingen[] = {
      {"@ADM.KTR.NAAM@", e(consulent.naam)},
      {"@ADM.KTR.ADRES@", e(consulent.adres)},
      {"@ADM.KTR.PC@", e(consulent.postcode)},
      {"@ADM.KTR.WPL@", e(consulent.woonplaats)},
      {"@DATUM@", BriefDatum(vandaag)},
      {"@JAAR@", QStringLiteral("2011")},
      {"@BELAST.BEDR@",
       kEuro + (b.BelastbaarBedragOnbekend() ? QStringLiteral("onbekend") : BriefBedrag(b.BelastbaarBedrag()))},
      {"@AFDRAGEN@", kEuro + (b.AfdrachtOnbekend().isEmpty() ? BriefBedrag(b.Afdragen()) : e(b.AfdrachtOnbekend()))},
      {"@VOORLOPIG@",
       kEuro + (b.VoorlopigOnbekend().isEmpty() ? BriefBedrag(b.Voorlopig()) : e(b.VoorlopigOnbekend()))},
      // "@VERSCHIL@" never matches inside the two longer names: its closing "@" differs.
      {"@VERSCHIL@", e(b.Verschil())},
      {"@VERSCHILTEKST@", e(b.VerschilTekst())},
      {"@VERSCHILBEDRAG@", kEuro + e(b.VerschilBedrag())},
  };
  for (const auto& [macro, waarde] : vervangingen) s = VervangTekst(s, QString::fromLatin1(macro), waarde);
  return s;
}

QString GeleverdBriefSjabloon() { return ProgrammaMap() + QStringLiteral("/BRIEF.RTF"); }

QString BriefSjabloonBestand() {
  const QString kantoor = StandaardBriefBestand();
  // The office's template only counts when a data folder is set; a folder that happens to bear the
  // name is passed over by isFile.
  if (!DatabaseMap().isEmpty() && QFileInfo(kantoor).isFile()) return kantoor;
  const QString geleverd = GeleverdBriefSjabloon();
  return QFileInfo(geleverd).isFile() ? geleverd : QString();
}

bool MaakBrief(const QString& bestand, const TKlant& klant, const TConsulentGegevens& consulent,
               const TBriefBedragen& bedragen) {
  const QString sjabloon = BriefSjabloonBestand();
  QFile in(sjabloon);
  if (sjabloon.isEmpty() || !in.open(QIODevice::ReadOnly)) {
    ui::dialogs().error("Er ontbreekt een bestand: " + (sjabloon.isEmpty() ? GeleverdBriefSjabloon() : sjabloon));
    return false;
  }
  const QString tekst = cp1252::decode(in.readAll());
  const QByteArray uit = cp1252::encode(VulBrief(tekst, klant, consulent, bedragen, Clock::today()));
  QSaveFile f(bestand);
  // QSaveFile writes to a temporary file and puts it in place at commit. If a step fails, the
  // letter that stood under this name before is kept.
  if (!f.open(QIODevice::WriteOnly) || f.write(uit) != uit.size() || !f.commit()) {
    ui::dialogs().error("Probleem: kan het bestand " + bestand + " niet maken of overschrijven. Details:\r\n" +
                        f.errorString());
    return false;
  }
  return true;
}

}  // namespace zelvo::oltra
