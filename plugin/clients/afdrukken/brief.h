#pragma once
// The covering letter of a company return: the amounts the return form hands
// over with the difference between tax and provisional assessment, and the
// letter made from the office's template by replacing its placeholders.
#include <QDate>
#include <QString>
#include <cstdint>

#include "plugin/clients/aangifte/aangiftertf.h"
#include "plugin/clients/klanten/tklant.h"

namespace zelvo::oltra {

class TInstellingen;

// The office's data of the settings.
TConsulentGegevens ConsulentGegevens(const TInstellingen& instellingen);
// Those of the export call under way, else as the settings file holds them.
TConsulentGegevens HuidigeConsulentGegevens();

// The amounts of the letter. An amount whose "unknown" text is not empty
// prints that text instead.
class TBriefBedragen {
public:
  void SetBelastbaarBedrag(std::int64_t bedrag);
  void SetBelastbaarBedragOnbekend(bool onbekend) { m_belastbaarOnbekend = onbekend; }
  // Each setter below stores its value and computes the difference again.
  void SetAfdragen(std::int64_t bedrag);
  void SetVoorlopig(std::int64_t bedrag);
  void SetAfdrachtOnbekend(const QString& tekst);
  void SetVoorlopigOnbekend(const QString& tekst);

  std::int64_t BelastbaarBedrag() const { return m_belastbaar; }
  bool BelastbaarBedragOnbekend() const { return m_belastbaarOnbekend; }
  std::int64_t Afdragen() const { return m_afdragen; }
  const QString& AfdrachtOnbekend() const { return m_afdrachtOnbekend; }
  std::int64_t Voorlopig() const { return m_voorlopig; }
  const QString& VoorlopigOnbekend() const { return m_voorlopigOnbekend; }
  const QString& Verschil() const { return m_verschil; }
  const QString& VerschilTekst() const { return m_verschilTekst; }
  const QString& VerschilBedrag() const { return m_verschilBedrag; }

private:
  // Empty texts while either amount is unknown; else "Terug te ontvangen"
  // when the tax is below the provisional amount, "Nog te betalen"
  // otherwise, with the absolute difference.
  void BerekenVerschil();

  std::int64_t m_belastbaar = 0;
  bool m_belastbaarOnbekend = true;
  std::int64_t m_afdragen = 0;
  QString m_afdrachtOnbekend = QStringLiteral("onbekend");
  std::int64_t m_voorlopig = 0;
  QString m_voorlopigOnbekend = QStringLiteral("onbekend");
  QString m_verschil = QStringLiteral("onbekend");
  QString m_verschilTekst;
  QString m_verschilBedrag = QStringLiteral("onbekend");
};

// "#,##0": thousands points, no decimals.
QString BriefBedrag(std::int64_t bedrag);
// "d mmmm yyyy" with the Dutch month names, whatever the system's language.
QString BriefDatum(const QDate& datum);

// The template's text with every placeholder replaced (every occurrence, case
// as written): the client's, the office's, then the date, year and amounts.
// Each value is escaped for RTF, so a "{", "}" or "\" in a name stays text.
QString VulBrief(const QString& sjabloon, const TKlant& klant, const TConsulentGegevens& consulent,
                 const TBriefBedragen& bedragen, const QDate& vandaag);

// The template: the office's "BRIEF.RTF" in the data folder, else the one
// shipped beside the program; empty when neither exists.
QString BriefSjabloonBestand();
// The shipped template's place, named when neither exists.
QString GeleverdBriefSjabloon();

// Makes the letter: the template read as Windows-1252 bytes, only its
// placeholders replaced, written whole under `bestand`. Without a template
// "Er ontbreekt een bestand: " and its place are shown and no letter is
// written (an older letter of the client is not output either): false. A
// file that cannot be written is reported: false.
bool MaakBrief(const QString& bestand, const TKlant& klant, const TConsulentGegevens& consulent,
               const TBriefBedragen& bedragen);

}  // namespace zelvo::oltra
