/*
 * Works out for each row, a car over a period, the flat-rate addition and the balance after own
 * costs, and adds up the withdrawals. The book year gives new rows their period and sets the
 * bounds for BerekenTotalen, which fills the computed cells and m_totaal and leaves at most one
 * error message. Opslaan does not save while such an error stands, and after saving it warns of
 * uncovered days. Number plates carry hyphens on screen and none in the stored text, so they pass
 * through KentekenOpmaken on the way in and ZonderStreepjes on the way out.
 */
#include "plugin/specifications/forms/specificatieprivegebruikauto.h"

#include "platform/ui/dialogs.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/core/amounttext.h"
#include "plugin/specifications/forms/boekjaar.h"
#include "plugin/specifications/forms/pluginjaar.h"
#include "plugin/specifications/forms/speccodecs.h"

namespace zelvo::oltra {

namespace {

using K = TSpecificatiePrivegebruikAuto;

const QString Regelbeperkingstekst =
    QStringLiteral("Elke regel moet binnen 1 kalenderjaar blijven. U mag wel per auto 2 regels gebruiken.");

// The cells are addressed by the names Kenteken to Onttrekking, so this order and the column
// numbers have to stay equal. The stored order is a different one, set in the constructor.
std::vector<TKolom> kolommen() {
  TKolom kenteken = TekstKolom("Kenteken", 4, 70, 8, "Kenteken", "KENTEKEN");
  TKolom prijs = BedragKolom("Catalogusprijs", 78, 60, "Catalogusprijs", "CATALOGUSPRIJS");
  TKolom vanaf = DatumKolom("Vanaf", 142, 105, "Begindatum", "BEGINDATUM");
  TKolom tot = DatumKolom("TotEnMet", 251, 105, "Einddatum", "EINDDATUM");
  TKolom km = BedragKolom("KM", 360, 60, "Prive\nkilometers", "KILOMETERS");
  TKolom rit = TekstKolom("RitReg", 424, 60, 0, "Rittenregistratie\nbijgehouden?", "RITTENREGISTRATIE");
  rit.soort = TCelSoort::Vink;
  rit.afdrukken = false;
  TKolom pct = PercentageKolom("Percentage", 488, "  %", "PERCENTAGE");
  TKolom forfait = BedragKolom("Forfait", 537, 60, "Forfait", "FORFAIT");
  forfait.invoer = false;
  TKolom kosten = BedragKolom("Kosten", 601, 60, "Kosten eigen\nrekening", "KOSTEN_EIGEN_REK");
  TKolom saldo = BedragKolom("Saldo", 665, 60, "Saldo", "SALDO");
  saldo.invoer = false;
  TKolom onttrekking = BedragKolom("Onttrekking", 729, 60, "Onttrekking", "ONTTREKKING");
  return {kenteken, prijs, vanaf, tot, km, rit, pct, forfait, kosten, saldo, onttrekking};
}

// Anything outside A to Z counts as no letter, so the text has to be in capitals before the test.
bool isLetter(QChar c) { return c >= QChar('A') && c <= QChar('Z'); }

}  // namespace

// Until the book year is set, the whole tax year serves as book year and as the period of a new
// row.
TSpecificatiePrivegebruikAuto::TSpecificatiePrivegebruikAuto(ISpecificatieToner* toner)
    : TSpecificatieTemplate(kolommen(), toner),
      m_boekjaarVan(EersteDag(PluginBelastingjaar)),
      m_boekjaarTot(LaatsteDag(PluginBelastingjaar)),
      m_initVan(m_boekjaarVan),
      m_initTot(m_boekjaarTot) {
  SetBreedte(805);
  SetIsRekenhulp(true);
  SetTotaalHoogte(76);
  SetElementVolgorde({Kenteken, Catalogusprijs, Vanaf, TotEnMet, KM, RitReg, Percentage, Kosten, Onttrekking, Forfait,
                      Saldo});
  TVastLabel beperking;
  beperking.naam = "lblRegelbeperking";
  beperking.tekst = Regelbeperkingstekst;
  beperking.top = 22;
  beperking.blauw = true;
  beperking.gecentreerd = true;
  // The label starts hidden because the default book year lies within one calendar year. Its
  // visibility is also the state that Regelbeperking returns, so it has to stay the first label of
  // the form.
  beperking.zichtbaar = false;
  VoegLabelToe(beperking);
}

bool TSpecificatiePrivegebruikAuto::Regelbeperking() const { return Labels().front().zichtbaar; }

void TSpecificatiePrivegebruikAuto::regelbeperkingTonen() {
  LabelLijst().front().zichtbaar = m_boekjaarVan.year() != m_boekjaarTot.year();
}

// Set the first day before the last one: SetBoekjaarTot derives m_initTot from m_boekjaarVan, and
// this method does not derive it again.
void TSpecificatiePrivegebruikAuto::SetBoekjaarVan(double datum) {
  if (datum <= 0) return;
  m_boekjaarVan = m_initVan = DateTime(datum);
  regelbeperkingTonen();
}

void TSpecificatiePrivegebruikAuto::SetBoekjaarTot(double datum) {
  if (datum <= 0) return;
  m_boekjaarTot = DateTime(datum);
  // A row may not cross a year end, so for a book year from July to June a new row runs from July
  // to the end of December, and a second row is needed for the rest.
  m_initTot = m_boekjaarTot.year() == m_boekjaarVan.year() ? m_boekjaarTot : LaatsteDag(m_boekjaarVan.year());
  regelbeperkingTonen();
}

QString TSpecificatiePrivegebruikAuto::KentekenOpmaken(const QString& tekst) {
  // Hyphens go first, so a plate that is already formatted comes out the same and the 6 characters
  // are counted without them.
  QString t = tekst.toUpper().remove(QChar('-')).left(6);
  if (t.isEmpty()) return t;
  // Looks for the first two changes between letters and other characters. "ab12cd" changes at 2
  // and 4 and becomes "AB-12-CD"; "AB1234" changes only at 2 and becomes "AB-1234"; "123456" has
  // no change and stays as it is.
  qsizetype eerste = 1;
  while (eerste < t.size() && isLetter(t[eerste]) == isLetter(t[0])) ++eerste;
  if (eerste >= t.size()) return t;
  qsizetype tweede = eerste + 1;
  while (tweede < t.size() && isLetter(t[tweede]) == isLetter(t[eerste])) ++tweede;
  // The later hyphen goes in first, since inserting the earlier one would move the place of the
  // other.
  if (tweede < t.size()) t.insert(tweede, QChar('-'));
  t.insert(eerste, QChar('-'));
  return t;
}

QString TSpecificatiePrivegebruikAuto::ZonderStreepjes(const QString& tekst) { return QString(tekst).remove('-'); }

void TSpecificatiePrivegebruikAuto::InitRegel(int regel) {
  TSpecificatieTemplate::InitRegel(regel);
  // RegelIsLeeg compares with these same defaults; a change here has to be made there too, or an
  // untouched row would count as filled.
  CelBewerken(regel, Percentage).decimaal = TDecimaal::VanGeheel(25, 1);
  CelBewerken(regel, Vanaf).datum = m_initVan;
  CelBewerken(regel, TotEnMet).datum = m_initTot;
}

bool TSpecificatiePrivegebruikAuto::RegelIsLeeg(int regel) const {
  auto c = [&](int k) -> const TCel& { return Cel(regel, k); };
  return c(Percentage).decimaal == TDecimaal::VanGeheel(25, 1) && c(Vanaf).datum.value() == m_initVan.value() &&
         c(TotEnMet).datum.value() == m_initTot.value() && c(Kenteken).tekst.isEmpty() &&
         c(Catalogusprijs).bedrag == 0 && c(Kosten).bedrag == 0 && c(Onttrekking).bedrag == 0 && !c(RitReg).vink;
}

void TSpecificatiePrivegebruikAuto::MaakTotalen() {
  VoegTotaalToe(TotaalVeld("BedragTotaal", 729, 60));
}

namespace {

// The check a row fails; the last failing row's message stands.
enum class TAutoFout {
  Geen,
  NegatievePrijs,
  DatumInterval,
  PercentageKilometers,
  PercentageRitten,
  Kalenderjaar,
  Boekjaar,
  OnttrekkingBovenSaldo,
  OnttrekkingInvoeren,
  NegatieveOnttrekking
};

}  // namespace

// A row that fails on price, period, percentage, calendar year or book year is skipped with
// continue: its withdrawal stays out of the total and its Forfait and Saldo keep their earlier
// values.
void TSpecificatiePrivegebruikAuto::BerekenTotalen() {
  constexpr int DagenInJaar = 365;  // the year of the rate, whatever the book year
  // Only the failure is noted per row; its message is made once, at the end,
  // so rows still to be completed cost no text at every keystroke.
  TAutoFout fout = TAutoFout::Geen;
  int foutRegel = 0;
  std::int64_t foutSaldo = 0;
  auto faal = [&](TAutoFout f, int r) {
    fout = f;
    foutRegel = r;
  };
  std::int64_t totaal = 0;
  const double boekjaarVan = m_boekjaarVan.value(), boekjaarTot = m_boekjaarTot.value();
  const int regels = AantalRegels();
  TJaarVinder jaren = m_jaren;  // a local copy the loop keeps at hand
  for (int r = 1; r <= regels; ++r) {
    const std::span<TCel> rij = RegelBewerken(r);
    auto c = [&](int k) -> const TCel& { return rij[size_t(k)]; };
    // Computed cells are written as ZetBerekend does, into the row at hand.
    auto zet = [&](int k) -> TCel& { return rij[size_t(k)]; };
    const DateTime van = c(Vanaf).datum, tot = c(TotEnMet).datum;
    const std::int64_t prijs = c(Catalogusprijs).bedrag;
    const std::int64_t km = c(KM).bedrag;
    const bool rit = c(RitReg).vink;
    const bool geenPercentage = c(Percentage).decimaal.IsNul();
    // The first checks in their order, behind one test the usual row passes.
    if (prijs < 0 || van.value() > tot.value() || geenPercentage) {
      // The percentage is looked at only after price and period are in order, so the last two
      // tests concern a percentage of 0. It is allowed with at most 500 kilometres and a trip
      // registration: 400 with the box ticked goes on to the calculation, 501 fails.
      const TAutoFout f = prijs < 0                 ? TAutoFout::NegatievePrijs
                          : van.value() > tot.value() ? TAutoFout::DatumInterval
                          : km > 500                  ? TAutoFout::PercentageKilometers
                          : !rit                      ? TAutoFout::PercentageRitten
                                                      : TAutoFout::Geen;
      if (f != TAutoFout::Geen) {
        faal(f, r);
        continue;
      }
    }
    // Each date's day number once: the year and the period's days follow from it.
    const int vanDag = DagNummer(van), totDag = DagNummer(tot);
    // Tested before the book year, so a row across a year end gets this message even when it also
    // falls outside the book year.
    if (jaren.Jaar(van, vanDag) != jaren.Jaar(tot, totDag)) {
      faal(TAutoFout::Kalenderjaar, r);
      continue;
    }
    if (van.value() < boekjaarVan || tot.value() > boekjaarTot) {
      faal(TAutoFout::Boekjaar, r);
      continue;
    }
    // Price x tenths of a percent x days / (1000 x days of the year), truncated.
    const std::int64_t forfait = ProductGedeeld(prijs, c(Percentage).decimaal.MetDecimalen(1).Eenheden(),
                                                AantalDagen(vanDag, totDag), 1000 * DagenInJaar);
    // A price of 20000 at 25,0 percent over 181 days gives 20000 x 250 x 181 / 365000 = 2479, the
    // fraction dropped. With 1200 of own costs the balance is 1279.
    const std::int64_t saldo = forfait - c(Kosten).bedrag;
    zet(Forfait).bedrag = forfait;
    zet(Saldo).bedrag = saldo;
    const std::int64_t onttrekking = c(Onttrekking).bedrag;
    // Added before the checks on the withdrawal itself, so a row that fails one of those still
    // counts in the total.
    totaal = TelOp(totaal, onttrekking);
    // The withdrawal's checks, behind the one test a withdrawal within the balance passes.
    if (onttrekking > saldo || onttrekking <= 0) {
      if (onttrekking > saldo) {
        faal(TAutoFout::OnttrekkingBovenSaldo, r);
      } else if (forfait > 0 && onttrekking == 0 && !(km <= 500 && rit)) {
        // There is a flat-rate amount but no withdrawal, which is accepted only with at most 500
        // kilometres and a trip registration. The balance kept for the message cannot be negative,
        // because a withdrawal of 0 above it was caught by the test before.
        faal(TAutoFout::OnttrekkingInvoeren, r);
        foutSaldo = saldo;
      } else if (onttrekking < 0) {
        faal(TAutoFout::NegatieveOnttrekking, r);
      }
    }
  }
  // Hands the state of the local copy back, for the next calculation to start from.
  m_jaren = jaren;
  m_totaal = totaal;
  if (!TotaalVelden().empty()) TotaalVelden().front().bedrag = totaal;
  const auto regel = [&] { return QString::number(foutRegel); };
  switch (fout) {
    case TAutoFout::Geen: SetInvoerfout(QString()); break;
    case TAutoFout::NegatievePrijs: SetInvoerfout("Negatieve catalogusprijs in regel " + regel()); break;
    case TAutoFout::DatumInterval: SetInvoerfout("Ongeldig datuminterval in regel " + regel()); break;
    case TAutoFout::PercentageKilometers:
      SetInvoerfout("Het percentage mag niet 0 zijn als u meer dan 500 prive-kilometers heeft gemaakt.");
      break;
    case TAutoFout::PercentageRitten:
      SetInvoerfout("Het percentage mag niet 0 zijn als u geen rittenadministratie heeft bijgehouden.");
      break;
    case TAutoFout::Kalenderjaar: SetInvoerfout("Regel " + regel() + " valt niet binnen 1 kalenderjaar"); break;
    case TAutoFout::Boekjaar:
      SetInvoerfout("Datuminterval op regel " + regel() + " valt niet binnen het boekjaar " + DatumKort(m_boekjaarVan) +
                    " tot " + DatumKort(m_boekjaarTot));
      break;
    case TAutoFout::OnttrekkingBovenSaldo:
      SetInvoerfout("Onttrekking mag niet groter zijn dan het saldo van forfait minus kosten.");
      break;
    case TAutoFout::OnttrekkingInvoeren:
      SetInvoerfout("U moet de onttrekking nog invoeren. Maximaal " + specifications::amountDisplayText(foutSaldo) +
                    " (zie F1 - help - Aangifte OLTRA IB)");
      break;
    case TAutoFout::NegatieveOnttrekking: SetInvoerfout("De onttrekking mag niet negatief zijn."); break;
  }
}

void TSpecificatiePrivegebruikAuto::Opslaan() {
  if (IsFout()) return;
  // The period the priced rows cover, only needed here: not at every keystroke.
  DateTime gebruiktVan(0.0), gebruiktTot(0.0);
  for (int r = 1; r <= AantalRegels(); ++r) {
    if (Cel(r, Catalogusprijs).bedrag == 0) continue;
    const DateTime van = Cel(r, Vanaf).datum, tot = Cel(r, TotEnMet).datum;
    // A value of 0 means that no priced row has been seen yet. Only the outermost dates of all
    // rows together are kept, so the reminder below is about the ends of the book year, not about
    // gaps between rows.
    if (gebruiktVan.value() == 0 || van.value() < gebruiktVan.value()) gebruiktVan = van;
    if (gebruiktTot.value() == 0 || tot.value() > gebruiktTot.value()) gebruiktTot = tot;
  }
  // Saving goes first; the reminder below does not hold it back.
  TSpecificatieTemplate::Opslaan();
  // Without a priced row there is nothing to cover yet.
  if (!Regelbeperking() || gebruiktVan.value() == 0) return;
  DateTime van, tot;
  // One period is named at a time: days missing at the start of the book year go before those at
  // the end.
  if (m_boekjaarVan.value() < gebruiktVan.value()) {
    van = m_boekjaarVan;
    tot = gebruiktVan;
  } else if (gebruiktTot.value() < m_boekjaarTot.value()) {
    van = gebruiktTot;
    tot = m_boekjaarTot;
  } else {
    return;
  }
  ui::dialogs().information("De periode " + DatumKort(van) + " tot " + DatumKort(tot) + " wordt niet gedekt. " +
                            "Vergeet u niet om 2 regels per auto te gebruiken om het hele boekjaar af te dekken.");
}

void TSpecificatiePrivegebruikAuto::CelVerlaten(TCelPositie cel) {
  TSpecificatieTemplate::CelVerlaten(cel);
  // The hyphens are put in when the cell is left, after the template has finished with it.
  if (cel.kolom == Kenteken) TypTekst(cel.regel, Kenteken, KentekenOpmaken(Cel(cel.regel, Kenteken).tekst));
}

TTagLezer TSpecificatiePrivegebruikAuto::RegelDeel(const QString& tekst) const {
  return TTagLezer::TotTag(tekst, "<TOTAAL_ONTTREKKINGEN>");
}

void TSpecificatiePrivegebruikAuto::ZetGeladenRegel(int regel, const std::vector<TCel>& waarden) {
  TSpecificatieTemplate::ZetGeladenRegel(regel, waarden);
  // The stored plate has no hyphens, so they are put in again once the template has filled the
  // row.
  TypTekst(regel, Kenteken, KentekenOpmaken(Cel(regel, Kenteken).tekst));
}

QString TSpecificatiePrivegebruikAuto::CelNaarXml(int regel, int kolom) const {
  if (kolom == Kenteken) return TekstNaarXml(ZonderStreepjes(Cel(regel, kolom).tekst));
  return TSpecificatieTemplate::CelNaarXml(regel, kolom);
}

QString TSpecificatiePrivegebruikAuto::TotalenToXml() {
  return "<TOTAAL_ONTTREKKINGEN>" + BedragNaarTekst(m_totaal) + "</TOTAAL_ONTTREKKINGEN>";
}

void TSpecificatiePrivegebruikAuto::PrintToRtf(TRtfBuilder& rtf) {
  // Eleven stops for eleven columns: the headings and the cells below have to keep the same number
  // and order of tabs.
  rtf.TabStops({500, 1700, 2800, 4200, 5700, 6700, 7300, 8200, 9200, 10200, 11200});
  rtf.Font(TFontID::ANARROW8);
  for (const char* kop : {"Kenteken", "Cat.waarde", "Begin", "Eind", "KM", "Ritreg.", "Perc.", "Forfait",
                          "Kn eigen rek.", "Saldo", "Onttrekking"}) {
    rtf.Tab();
    rtf.AddText(kop);
  }
  rtf.Font(TFontID::COURIER9);
  rtf.NewLine();
  auto datum = [&](DateTime d) { rtf.AddText(d.value() > 0 ? d.date().toString("dd-MM-yyyy") : QStringLiteral(" ")); };
  for (int r = 1; r <= AantalRegels(); ++r) {
    if (RegelIsLeeg(r)) continue;
    if (r > 1) rtf.NewLine();
    auto c = [&](int k) -> const TCel& { return Cel(r, k); };
    rtf.Tab();
    rtf.AddUserText(c(Kenteken).tekst);
    rtf.Tab();
    rtf.AddCurrencyEx(c(Catalogusprijs).bedrag, 7, false, true);
    rtf.Tab();
    datum(c(Vanaf).datum);
    rtf.Tab();
    datum(c(TotEnMet).datum);
    rtf.Tab();
    rtf.AddTextRight(specifications::amountDisplayText(c(KM).bedrag), 6);
    rtf.Tab();
    rtf.AddText(c(RitReg).vink ? "Ja" : "Nee");
    rtf.Tab();
    rtf.AddPercentageEx(c(Percentage).decimaal.AlsDouble(), 5, 1);
    for (int k : {int(Forfait), int(Kosten), int(Saldo), int(Onttrekking)}) {
      rtf.Tab();
      rtf.AddCurrencyEx(c(k).bedrag, 7, false, true);
    }
  }
  rtf.NewLine();
  // Eleven tabs reach the last column, so the stroke of 7 characters and the total in a width of 7
  // stand below the withdrawals.
  for (int i = 0; i < 11; ++i) rtf.Tab();
  rtf.AddText("-------");
  rtf.NewLine();
  for (int i = 0; i < 11; ++i) rtf.Tab();
  rtf.AddCurrencyEx(m_totaal, 7, false, true);
}

}  // namespace zelvo::oltra
