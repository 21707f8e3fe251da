#pragma once
// The bookkeeping import file: a header naming the year, the company and its
// fiscal number, and one record per amount with its code. The reader is a
// small state machine over the lines (a strict subset of XML: plain start and
// end tags without attributes, text taken literally, declarations and
// comments skipped on their own line) that fills a table of rows; every
// message ends with " op regel " and the line it stands on.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/core/datetime.h"

namespace zelvo::oltra {

struct TInvoerHeader {
  QString Jaar;
  QString Bedrijf;
  QString FiscaalNummer;
};

struct TInvoerRecord {
  QString Code;  // a previous-year row carries the code followed by "_vj"
  std::int64_t Bedrag = 0;
  int VraagNr = -1;         // the destination question's slot, -1 while none
  int AntwoordCtrlNr = -1;  // its answer column 0..6, -1 while none
  bool operator==(const TInvoerRecord&) const = default;
};

// The text of an import file: by its byte-order mark (UTF-8, UTF-16), else
// as UTF-8 when it is valid UTF-8, else as Windows-1252.
QString TekstVanImportbestand(const QByteArray& inhoud);
// The text split at CR LF, CR or LF.
QStringList RegelsVanTekst(const QString& tekst);
// An optional sign followed by decimal digits, within 64 bits.
bool LeesGeheelGetal(const QString& tekst, std::int64_t& waarde);

class TLedgaroBestand {
public:
  // Clears the header and the rows, reads the file and fills the table.
  // False with the message in `sFoutmelding` (empty on success).
  bool LeesBestand(const QString& sBestandsNaam, QString& sFoutmelding);
  // The same on lines already read (the file's name only for messages).
  bool LeesRegels(const QStringList& regels, QString& sFoutmelding);

  int Aantal() const { return int(m_rijen.size()); }
  TInvoerRecord GetWaarden(int rij) const { return m_rijen.at(std::size_t(rij)); }
  void SetWaarden(int rij, const TInvoerRecord& waarden) { m_rijen.at(std::size_t(rij)) = waarden; }
  const TInvoerHeader& Header() const { return m_header; }

  // 1 January and 31 December of the header's year. The reader refuses a
  // file whose year is no number, so after a successful read both are dates.
  DateTime GetBoekjaarVanaf() const;
  DateTime GetBoekjaarTotEnMet() const;
  // The header's fiscal number as a number; 0 when it is none.
  int GetFiscaalNummer() const;
  void SetInclusiefVorigJaar(bool b) { m_inclusiefVorigJaar = b; }
  bool InclusiefVorigJaar() const { return m_inclusiefVorigJaar; }

private:
  TInvoerHeader m_header;
  bool m_inclusiefVorigJaar = false;
  std::vector<TInvoerRecord> m_rijen;
};

}  // namespace zelvo::oltra
