/*
 * Checks an import file against the client and the return, and then writes its amounts into the
 * questions. Controleer() reads the file, compares the header, gives each row its destination and
 * collects the texts to show; Importeer() writes the rows that got one. Both share the table in
 * m_bestand, so the check must come first. The check blocks nothing itself: the caller decides on
 * the outcome.
 */
#include "plugin/clients/boekhouding/ledgaroimport.h"

#include <QFileInfo>
#include <cmath>
#include <unordered_map>

#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/model/vraaghost.h"
#include "plugin/questions/model/vragenlijst.h"
#include "plugin/specifications/forms/boekjaar.h"

namespace zelvo::oltra {

// The question list is held by reference and has to outlive this object.
TImportLedgaro::TImportLedgaro(TVraagLijst& lijst, const TKlant& klant) : m_lijst(lijst), m_klant(klant) {}

std::optional<TLedgaroControle> TImportLedgaro::Controleer(const QString& bestand, bool inclusiefVorigJaar,
                                                           bool debugModus) {
  // nullopt means there is no such file; a file that exists but cannot be read gives a result with
  // `geldig` false and the message.
  if (!QFileInfo(bestand).isFile()) return std::nullopt;
  TLedgaroControle c;
  // Must precede the reading, as the rows for the previous year are made while the file is read.
  m_bestand.SetInclusiefVorigJaar(inclusiefVorigJaar);
  c.geldig = m_bestand.LeesBestand(bestand, c.foutmelding);
  if (!c.geldig) return c;

  const TInvoerHeader& h = m_bestand.Header();
  c.fiscaalNummerGelijk = m_bestand.GetFiscaalNummer() == m_klant.FiscaalNr;
  if (!c.fiscaalNummerGelijk)
    c.fiscaalNummerTekst = "FOUT: [" + QString::number(m_klant.FiscaalNr) + "] is ongelijk aan fiscaal nummer [" +
                           h.FiscaalNummer + "] uit het importbestand.";
  // Differences in capitals are accepted. Unlike the fiscal number, a differing name only gives a
  // warning text and sets no flag.
  if (m_klant.Naam.compare(h.Bedrijf, Qt::CaseInsensitive) != 0)
    c.naamTekst =
        "Waarschuwing: [" + m_klant.Naam + "] wijkt af van naam [" + h.Bedrijf + "] uit het importbestand.";

  const DateTime vanaf = m_bestand.GetBoekjaarVanaf(), tot = m_bestand.GetBoekjaarTotEnMet();
  IAangifteHost* host = m_lijst.Host();
  // Without a host both dates are -1, which counts as not equal and so gives the warning.
  const double van = host ? host->BoekjaarVan() : -1, totRet = host ? host->BoekjaarTot() : -1;
  const bool gelijk = van >= 0 && totRet >= 0 && DagNummer(DateTime(van)) == DagNummer(vanaf) &&
                      DagNummer(DateTime(totRet)) == DagNummer(tot);
  if (!gelijk)
    c.boekjaarTekst = "Waarschuwing: [" + BoekjaarTekst(van, totRet) + "] wijkt af van het boekjaar [" +
                      BoekjaarTekst(vanaf.value(), tot.value()) + "] uit het importbestand.";

  zoekBestemmingen();
  for (int i = 0; i < m_bestand.Aantal(); ++i) {
    const TInvoerRecord r = m_bestand.GetWaarden(i);
    if (r.VraagNr >= 0) ++c.aantalVerwacht;
    else if (r.Bedrag != 0 || debugModus) c.onverwacht.emplace_back(r.Code, r.Bedrag);
  }
  c.verwachtLabel = QString::number(c.aantalVerwacht) + " bedragen zijn verwacht en importeerbaar.";
  c.onverwachtLabel = c.onverwacht.empty() ? QStringLiteral("Geen")
                                           : "Voor de " + QString::number(c.onverwacht.size()) +
                                                 " onderstaande codes kon geen bestemming worden gevonden op de opgaaf:";
  return c;
}

void TImportLedgaro::zoekBestemmingen() {
  // The first slot, and within it the first column, that carries a code:
  // looked up once, so a long file costs one pass over the questions. A
  // column without an import code carries the empty text, which is no code:
  // a row without a code has no destination.
  std::unordered_map<QString, std::pair<int, int>> eerste;
  for (int slot = 0; slot < AantalVraagSlots; ++slot) {
    const TVraag* v = m_lijst.Vraag(slot);
    if (!v) continue;
    for (int kolom = 0; kolom < AantalAntwoordVelden; ++kolom) {
      const QString code = v->GetLedgaroCode(kolom);
      // try_emplace() leaves an existing entry alone, which makes the first slot and column win
      // when a code occurs twice.
      if (!code.isEmpty()) eerste.try_emplace(code, slot, kolom);
    }
  }
  for (int i = 0; i < m_bestand.Aantal(); ++i) {
    // GetWaarden() returns a copy, so the row has to be put back with SetWaarden(). Slot and
    // column are set together, both to -1 when the code is unknown.
    TInvoerRecord r = m_bestand.GetWaarden(i);
    const auto it = r.Code.isEmpty() ? eerste.end() : eerste.find(r.Code);
    r.VraagNr = it == eerste.end() ? -1 : it->second.first;
    r.AntwoordCtrlNr = it == eerste.end() ? -1 : it->second.second;
    m_bestand.SetWaarden(i, r);
  }
}

// Writes row by row in file order and returns how many succeeded. A Fout from one question is
// shown and the remaining rows still follow, so the count can be lower than aantalVerwacht. After
// a file that failed to read the table is empty and the result is 0.
int TImportLedgaro::Importeer() {
  int geschreven = 0;
  for (int i = 0; i < m_bestand.Aantal(); ++i) {
    const TInvoerRecord r = m_bestand.GetWaarden(i);
    TVraag* v = r.VraagNr >= 0 ? m_lijst.Vraag(r.VraagNr) : nullptr;
    if (!v) continue;
    try {
      v->SetBedragAntwoord(r.AntwoordCtrlNr, r.Bedrag);
      ++geschreven;
    } catch (const Fout& f) {
      ui::dialogs().error(f.message());
    }
  }
  return geschreven;
}

}  // namespace zelvo::oltra
