/*
 * Supplies the steps of the row template for a form with two columns: the constructor hands over
 * the columns, MaakTotalen adds the one total field and BerekenTotalen sums the amount column into
 * m_totaal. TotalenToXml and PrintToRtf write that sum as it stands, so BerekenTotalen must have
 * run after the last change. The template sees to this after loading, after a changed amount and
 * after clearing the current row.
 */
#include "plugin/specifications/forms/specificatiesimpel.h"

#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/oltramappen.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/forms/speccodecs.h"

namespace zelvo::oltra {

namespace {

std::vector<TKolom> kolommen() {
  return {TekstKolom("Omschr", 4, 430, 60, "Omschrijving", "OMSCHRIJVING"),
          BedragKolom("Bedrag", 438, 76, "Bedrag", "BEDRAG")};
}

}  // namespace

const QString TSpecificatieSimpel::ConsolidatieTekst = QStringLiteral("Totaal - spec. zie moeder en dochter(s)");

TSpecificatieSimpel::TSpecificatieSimpel(ISpecificatieToner* toner) : TSpecificatieTemplate(kolommen(), toner) {
  SetBreedte(530);
}

QStringList TSpecificatieSimpel::Meldingen() const {
  if (!m_optioneel) return {};
  return {QStringLiteral("Dit scherm is optioneel; alleen een totaal noemen is ook voldoende."),
          QStringLiteral("Deze gegevens komen niet in het bericht dat naar de belastingdienst gaat.")};
}

void TSpecificatieSimpel::InitRegel(int regel) {
  DebugLog(QStringLiteral("TfrmSpecificatieSimpel.InitRegel %1: omschrijving").arg(regel));
  TSpecificatieTemplate::InitRegel(regel);
  DebugLog(QStringLiteral("TfrmSpecificatieSimpel.InitRegel %1: bedrag").arg(regel));
}

void TSpecificatieSimpel::MaakTotalen() {
  VoegTotaalToe(TotaalVeld("BedragTotaal", 438, 76));
}

void TSpecificatieSimpel::BerekenTotalen() {
  std::int64_t som = 0;
  // The spare empty row at the bottom is summed too; its amount is 0 and changes nothing.
  for (int r = 1; r <= AantalRegels(); ++r) som = TelOp(som, Cel(r, KolomBedrag).bedrag);
  m_totaal = som;
  if (!TotaalVelden().empty()) TotaalVelden().front().bedrag = som;
}

// The template's row loop expects <SREGEL> until its reader is done, so the total must stay
// outside the reader. It is not read at all, since Init computes it again from the rows.
TTagLezer TSpecificatieSimpel::RegelDeel(const QString& tekst) const { return TTagLezer::TotTag(tekst, "<TOTAAL>"); }

QString TSpecificatieSimpel::TotalenToXml() { return "<TOTAAL>" + BedragNaarTekst(m_totaal) + "</TOTAAL>"; }

void TSpecificatieSimpel::SetConsolidatieTotaal(std::int64_t totaal) {
  if (!Vraag() || Vraag()->AntwoordType() != AT_MUT_CO_FI)
    throw Fout("Onverwacht antwoordtype bij SetConsolidatieTotaal - SPEC_SIMPEL");
  // The text in row 1 marks that the total was already put in, and a second call then changes
  // nothing. This works because the text's 39 characters fit the column's limit of 60; a text cut
  // short by TypTekst would not match.
  if (Cel(1, KolomOmschrijving).tekst == ConsolidatieTekst) return;
  TypTekst(1, KolomOmschrijving, ConsolidatieTekst);
  TypBedrag(1, KolomBedrag, totaal);
}

void TSpecificatieSimpel::PrintToRtf(TRtfBuilder& rtf) {
  rtf.TabStops({500, 7800});
  rtf.Font(TFontID::ANARROW8);
  rtf.Tab();
  rtf.AddText("Omschrijving");
  rtf.Tab();
  rtf.AddText("Bedrag");
  rtf.Font(TFontID::COURIER9);
  rtf.NewLine();
  RegelsNaarRtf(rtf);
  rtf.NewLine();
  rtf.Tab();
  rtf.Tab();
  rtf.AddText("---------");
  rtf.NewLine();
  rtf.Tab();
  rtf.Tab();
  rtf.AddCurrencyEx(m_totaal, 9, false, true);
}

}  // namespace zelvo::oltra
