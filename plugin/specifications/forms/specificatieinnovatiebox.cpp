/*
 * Combines a list of assets and their development costs with a fixed block of threshold and
 * benefit fields, and works out the part of the benefits that is left out of account.
 * BerekenTotalen fills the computed fields in order of dependence, takes the final total from
 * Totaal, and then picks one error to show. Three tables drive the block: fields, captions and
 * stored order. The captions also supply the texts of the errors and the print. In the stored text
 * the rows come first and the block after them, split at the first block element.
 */
#include "plugin/specifications/forms/specificatieinnovatiebox.h"

#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/getallen.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/forms/boekjaar.h"
#include "plugin/specifications/forms/pluginjaar.h"
#include "plugin/specifications/forms/speccodecs.h"

namespace zelvo::oltra {

namespace {

// 128 bits, because Totaal multiplies a 64-bit amount by a day-weighted rate before dividing.
// __extension__ keeps pedantic compilers from warning about the type.
__extension__ typedef __int128 Groot;

using V = TSpecificatieInnovatiebox;

// The rate of the box before and from the first day of next year, in percent.
constexpr int TariefDitJaar = 25;
// Equal to the rate of this year, so the split over the days cancels out in Totaal for now.
constexpr int TariefVolgendJaar = 25;
// What the box leaves taxed, in percentage points of the rate.
constexpr int BelastVoordeel = 5;

// One row feeds the edit on screen, the stored element and the test for emptiness. Where invoer is
// false, BerekenTotalen fills the field and LoadFromXml skips it.
struct BlokVeld {
  V::Veld veld;
  const char* naam;  // the element; the edit is "edt" + it
  int top;
  int left;
  bool invoer;
};

// In screen order; the edits stand 2 above their caption.
constexpr BlokVeld BlokVelden[] = {
    {V::SaldoDrempelVB, "SaldoDrempelVB", 26, 370, true},
    {V::TotVoortbr, "TotVoortbr", 48, 370, true},
    {V::ExplVerliezen, "ExplVerliezen", 70, 370, true},
    {V::VoordVoorafgaandJaarOctrooiVerl, "VoordVoorafgaandJaarOctrooiVerl", 92, 370, true},
    {V::OvergDrempelVoegOntv, "OvergDrempelVoegOntv", 114, 370, true},
    {V::VoortbrDB, "VoortbrDB", 150, 470, false},
    {V::GenotVoordKlDrempel, "GenotVoordKlDrempel", 172, 470, true},
    {V::SaldoDrempelEB, "SaldoDrempelEB", 238, 470, false},
    {V::GenotVoordGrDrempel, "GenotVoordGrDrempel", 290, 470, true},
};

struct BlokLabel {
  const char* naam;
  const char* tekst;
  int top;
  int left;
  bool vet = false, cursief = false;
};

// caption looks these texts up by name for the errors and the print, so a label renamed here alone
// would leave them with an empty text.
const BlokLabel BlokLabels[] = {
    {"lblBoxdrempel", "Boxdrempel", 6, 8, true},
    {"lblSaldoDrempelVB", "Saldo drempel vorig boekjaar", 28, 8},
    {"lblTotVoortbr", "Totaal voortbrengingskosten", 50, 8},
    {"lblExplVerliezen", "Exploitatieverliezen in dit boekjaar", 72, 8},
    {"lblVoordVoorafgaandJaarOctrooiVerl", "Voordelen voorafgaand aan jaar octrooi-verlening", 94, 8},
    {"lblOvergDrempelVoegOntv1", "Overgenomen drempel bij voeging en/of overgedragen", 116, 8},
    {"lblOvergDrempelVoegOntv2", "drempel bij ontvoeging", 130, 8},
    {"lblVoortbrDB", "In te lopen voortbrengingskosten in dit boekjaar", 152, 8},
    {"lblGenotVoordKlDrempel1", "In het jaar genoten voordelen, inclusief voordelen die zijn", 174, 8},
    {"lblGenotVoordKlDrempel2", "behaald na aanvraag van het octrooi en tot het keuzemoment,", 188, 8},
    {"lblGenotVoordKlDrempel3", "die de drempel niet te boven gaan", 202, 8},
    {"lblGenotVoordKlDrempel4", "Kan een negatief bedrag zijn (exploitatieverliezen)", 216, 8, false, true},
    {"lblSaldoDrempelEB", "Saldo in te lopen voortbrengingskosten per einde boekjaar", 240, 8},
    {"lblVoordeelInnovatiebox", "Voordeel innovatiebox", 270, 8, true},
    {"lblGenotVoordGrDrempel", "De in het boekjaar genoten voordelen boven de drempel", 292, 8},
    {"lblPlus1", "+", 28, 360},
    {"lblPlus2", "+", 50, 360},
    {"lblPlus3", "+", 72, 360},
    {"lblMin1", "-", 94, 360},
    {"lblPlus4", "+", 116, 360},
    {"lblSomstreepOvergDrempelVoegOntv", "___________+", 114 + 12, 370},
    {"lblSomStreepGenotVoordKlDrempel", "___________-", 172 + 12, 470},
};

// The stored order of the block, and the inputs read back.
const V::Veld Opslagvolgorde[] = {V::GenotVoordGrDrempel,
                                  V::SaldoDrempelVB,
                                  V::TotVoortbr,
                                  V::ExplVerliezen,
                                  V::VoordVoorafgaandJaarOctrooiVerl,
                                  V::OvergDrempelVoegOntv,
                                  V::VoortbrDB,
                                  V::GenotVoordKlDrempel,
                                  V::SaldoDrempelEB};

// The empty name is a fallback: the fields in Opslagvolgorde all have a row in BlokVelden.
const char* naamVan(V::Veld v) {
  for (const BlokVeld& b : BlokVelden)
    if (b.veld == v) return b.naam;
  return "";
}

// n / m, halves to even.
std::int64_t afgerond(Groot n, Groot m) {
  // The divisor is made positive first, so that the sign of n alone gives the direction of
  // rounding.
  if (m < 0) n = -n, m = -m;
  Groot q = n / m, r = n % m;
  if (r < 0) r = -r;
  // Division cuts off towards zero, so a step away from zero rounds up in size. 5 / 2 leaves a
  // half at 2, which is even and stays; 7 / 2 leaves a half at 3 and becomes 4; -7 / 2 becomes -4.
  // The sign comes from n because q may be 0.
  if (2 * r > m || (2 * r == m && q % 2 != 0)) q += n < 0 ? -1 : 1;
  return std::int64_t(q);
}

// Column 0 is the description and column 1 the amount; the check on negative costs and the print
// use these numbers.
std::vector<TKolom> kolommen() {
  TKolom omschrijving = TekstKolom("Omschr", 4, 430, 60, "Omschrijving activum", "OMSCHRIJVING");
  omschrijving.afdrukken = true;
  TKolom bedrag = BedragKolom("Bedrag", 470, 76, "Voortbrengingskosten\nin dit boekjaar", "BEDRAG");
  return {omschrijving, bedrag};
}

}  // namespace

// Until SetBoekjaarVan and SetBoekjaarTot give other dates, the book year runs from the first to
// the last day of the tax year.
TSpecificatieInnovatiebox::TSpecificatieInnovatiebox(ISpecificatieToner* toner)
    : TSpecificatieTemplate(kolommen(), toner),
      m_boekjaarVan(EersteDag(PluginBelastingjaar)),
      m_boekjaarTot(LaatsteDag(PluginBelastingjaar)) {
  SetBreedte(582);
  SetBlok("pnlInnovatiebox", 365);
  for (const BlokVeld& b : BlokVelden) {
    TVastVeld v;
    v.naam = QStringLiteral("edt") + b.naam;
    v.top = b.top;
    v.left = b.left;
    v.paneel = TPaneel::Blok;
    v.invoer = b.invoer;
    VoegTotaalToe(v);
  }
  for (const BlokLabel& b : BlokLabels) {
    TVastLabel l;
    l.naam = b.naam;
    l.tekst = b.tekst;
    l.top = b.top;
    l.left = b.left;
    l.paneel = TPaneel::Blok;
    l.vet = b.vet;
    l.cursief = b.cursief;
    VoegLabelToe(l);
  }
  TVastLabel totaal;
  totaal.naam = "lblNietAanmOctrooi";
  totaal.tekst = "Niet in aanmerking te nemen voordeel innovatiebox";
  totaal.top = 6;
  totaal.left = 8;
  VoegLabelToe(totaal);
}

void TSpecificatieInnovatiebox::SetBoekjaarVan(double datum) {
  // A date of 0 or less is ignored and the present one stays. A real one triggers a recalculation,
  // because Totaal weighs the rate over the book year.
  if (datum <= 0) return;
  m_boekjaarVan = DateTime(datum);
  BerekenTotalen();
}

void TSpecificatieInnovatiebox::SetBoekjaarTot(double datum) {
  if (datum <= 0) return;
  m_boekjaarTot = DateTime(datum);
  BerekenTotalen();
}

void TSpecificatieInnovatiebox::MaakTotalen() {
  VoegTotaalToe(TotaalVeld("NietAanmOctrooi", 470, 76));
}

std::int64_t TSpecificatieInnovatiebox::Totaal() {
  // The rate weighted over the days of the book year before and from next
  // year, as the exact fraction teller / dagen (a day count below 1 takes the
  // rate of this year).
  const Groot dagen = AantalDagen(m_boekjaarVan, m_boekjaarTot);
  const Groot j = DagNummer(EersteDag(PluginBelastingjaar + 1));
  Groot teller = TariefDitJaar, noemer = 1;
  if (dagen >= 1) {
    // Days before next year count from the start of the book year up to j, the rest from j through
    // the last day, hence the + 1.
    teller = (j - DagNummer(m_boekjaarVan)) * TariefDitJaar + (DagNummer(m_boekjaarTot) - j + 1) * TariefVolgendJaar;
    noemer = dagen;
  }
  // teller is the divisor below, so 0 has to be caught here.
  if (teller == 0) return 0;
  // Benefits x (g - 5) / g.
  return afgerond(Groot(Veldwaarde(GenotVoordGrDrempel)) * (teller - BelastVoordeel * noemer), teller);
}

QString TSpecificatieInnovatiebox::caption(const QString& naam) const {
  for (const TVastLabel& l : Labels())
    if (l.naam == naam) return l.tekst;
  return QString();
}

void TSpecificatieInnovatiebox::BerekenTotalen() {
  if (int(Totalen().size()) <= NietAanmOctrooi) return;  // before the totals are made
  // s is the opening balance plus costs and losses, before the deduction; the first check below
  // needs it apart.
  const std::int64_t s = TelOp(TelOp(Veldwaarde(SaldoDrempelVB), Veldwaarde(TotVoortbr)), Veldwaarde(ExplVerliezen));
  // Opening balance 100, costs 50 and losses 20 make s = 170. Less 30 of earlier benefits and plus
  // 10 taken over, VoortbrDB becomes 150. The next line reads that new value: with 40 enjoyed
  // below the threshold, SaldoDrempelEB is 110. Swapping the two lines would use a stale amount.
  zetVeld(VoortbrDB, TelOp(Veldwaarde(OvergDrempelVoegOntv), TelOp(s, -Veldwaarde(VoordVoorafgaandJaarOctrooiVerl))));
  zetVeld(SaldoDrempelEB, TelOp(Veldwaarde(VoortbrDB), -Veldwaarde(GenotVoordKlDrempel)));
  zetVeld(NietAanmOctrooi, Totaal());
  int negatief = 0;
  for (int r = 1; r <= AantalRegels(); ++r)
    if (Cel(r, 1).bedrag < 0) negatief = r;
  auto positief = [&](const char* label) { return '"' + caption(label) + "\" moet een positief bedrag zijn"; };
  QString fout;
  // The first condition that holds gives the message. The deduction may equal s but not exceed it,
  // and a negative row amount is reported just when the block itself has no error.
  if (s < Veldwaarde(VoordVoorafgaandJaarOctrooiVerl))
    fout = '"' + caption("lblVoordVoorafgaandJaarOctrooiVerl") + "\" mag niet groter zijn dan " + QString::number(s);
  else if (Veldwaarde(GenotVoordGrDrempel) < 0) fout = positief("lblGenotVoordGrDrempel");
  else if (Veldwaarde(SaldoDrempelEB) < 0) fout = positief("lblSaldoDrempelEB");
  else if (Veldwaarde(SaldoDrempelVB) < 0) fout = positief("lblSaldoDrempelVB");
  else if (Veldwaarde(TotVoortbr) < 0) fout = positief("lblTotVoortbr");
  else if (Veldwaarde(ExplVerliezen) < 0) fout = positief("lblExplVerliezen");
  else if (Veldwaarde(VoordVoorafgaandJaarOctrooiVerl) < 0) fout = positief("lblVoordVoorafgaandJaarOctrooiVerl");
  else if (Veldwaarde(VoortbrDB) < 0) fout = positief("lblVoortbrDB");
  else if (negatief > 0)
    fout = "Een negatief bedrag aan voortbrengingskosten mag niet (regel " + QString::number(negatief) + ")";
  SetInvoerfout(fout);
}

// Only typed fields count; the computed ones follow from them.
bool TSpecificatieInnovatiebox::IsLeeg() {
  if (!TSpecificatieTemplate::IsLeeg()) return false;
  for (const BlokVeld& b : BlokVelden)
    if (b.invoer && Veldwaarde(b.veld) != 0) return false;
  return true;
}

TTagLezer TSpecificatieInnovatiebox::RegelDeel(const QString& tekst) const {
  // The rows end where the block begins. This tag must stay the first in Opslagvolgorde, because
  // LoadFromXml looks for the same one.
  return TTagLezer::TotTag(tekst, "<GenotVoordGrDrempel>");
}

void TSpecificatieInnovatiebox::LoadFromXml(const QString& xml) {
  TSpecificatieTemplate::LoadFromXml(xml);
  // Empty text has no block, so it must leave here or the missing tag below would throw.
  if (xml.isEmpty()) return;
  const QString begin = "<GenotVoordGrDrempel>";
  const qsizetype at = xml.indexOf(begin);
  if (at < 0) throw Fout("Ongeldigde xml-tekenreeks: geen " + begin + " tag");
  TTagLezer lezer(xml.mid(at));
  for (const V::Veld v : Opslagvolgorde) {
    // Found for each stored field, since both tables name the same nine; one added to
    // Opslagvolgorde alone would leave this null.
    const BlokVeld* b = nullptr;
    for (const BlokVeld& x : BlokVelden)
      if (x.veld == v) b = &x;
    if (!b->invoer) continue;  // computed again
    const QString w = lezer.Element(b->naam).toString();
    // Tested before converting, as toLongLong would turn unreadable text into 0 without a sign of
    // it.
    if (!IsGeheelGetal(w)) throw Fout(QStringLiteral("Geen geldig bedrag tussen 2 xml-tags edt") + b->naam);
    zetVeld(v, w.toLongLong());
  }
}

// Writes the nine block fields, computed ones included. NietAanmOctrooi is not among them.
QString TSpecificatieInnovatiebox::TotalenToXml() {
  QString s;
  for (const V::Veld v : Opslagvolgorde) {
    const QString naam = naamVan(v);
    s += '<' + naam + '>' + BedragNaarTekst(Veldwaarde(v)) + "</" + naam + '>';
  }
  return s;
}

void TSpecificatieInnovatiebox::PrintToRtf(TRtfBuilder& rtf) {
  auto bedrag = [&](std::int64_t b) { rtf.AddCurrencyEx(b, 9, false, true); };
  auto tabs = [&](int n) {
    for (int i = 0; i < n; ++i) rtf.Tab();
  };
  auto regel = [&] {
    rtf.NewLine();
    rtf.Tab();
  };
  // Captions at the first stop, the parts of the threshold sum at the second, its results and the
  // benefits at the third.
  rtf.TabStops({500, 8000, 9200});
  rtf.Font(TFontID::ANARROW8);
  tabs(3);
  rtf.AddText("Voortbrengingskosten");
  rtf.NewLine();
  rtf.Tab();
  rtf.AddText("Omschrijving activum");
  tabs(2);
  rtf.AddText("in dit boekjaar");
  rtf.Font(TFontID::COURIER9);
  rtf.NewLine();
  for (int r = 1; r <= AantalRegels(); ++r) {
    // Empty rows leave no blank line in the print.
    if (RegelIsLeeg(r)) continue;
    if (r > 1) rtf.NewLine();
    rtf.Tab();
    rtf.AddUserText(Cel(r, 0).tekst);
    tabs(2);
    bedrag(Cel(r, 1).bedrag);
  }
  rtf.NewLine();
  regel();
  rtf.BoldOn();
  rtf.AddText("Boxdrempel");
  rtf.BoldOff();
  rtf.NewLine();
  regel();
  // Each round ends with a new line and a tab, so the next caption starts at the first stop.
  for (const auto& [label, veld] : {std::pair{"lblSaldoDrempelVB", SaldoDrempelVB}, std::pair{"lblTotVoortbr", TotVoortbr},
                                    std::pair{"lblExplVerliezen", ExplVerliezen}}) {
    rtf.AddText(caption(label));
    rtf.Tab();
    bedrag(Veldwaarde(veld));
    regel();
  }
  rtf.AddText(caption("lblVoordVoorafgaandJaarOctrooiVerl"));
  rtf.Tab();
  // Printed with its sign reversed, as this amount is deducted in the sum: 30 appears as -30.
  bedrag(-Veldwaarde(VoordVoorafgaandJaarOctrooiVerl));
  regel();
  rtf.AddText(caption("lblOvergDrempelVoegOntv1"));
  rtf.Tab();
  bedrag(Veldwaarde(OvergDrempelVoegOntv));
  regel();
  // The second half of a caption split over two lines; its amount already stands beside the first
  // half.
  rtf.AddText(caption("lblOvergDrempelVoegOntv2"));
  regel();
  rtf.Tab();
  rtf.AddText("--------- +");
  regel();
  rtf.AddText(caption("lblVoortbrDB"));
  tabs(2);
  bedrag(Veldwaarde(VoortbrDB));
  regel();
  rtf.AddText(caption("lblGenotVoordKlDrempel1"));
  tabs(2);
  // Printed with its own sign; the "-" behind the line below shows that it is subtracted.
  bedrag(Veldwaarde(GenotVoordKlDrempel));
  regel();
  rtf.AddText(caption("lblGenotVoordKlDrempel2"));
  regel();
  rtf.AddText(caption("lblGenotVoordKlDrempel3"));
  regel();
  tabs(2);
  rtf.AddText("--------- -");
  rtf.NewLine();
  regel();
  rtf.AddText(caption("lblSaldoDrempelEB"));
  tabs(2);
  bedrag(Veldwaarde(SaldoDrempelEB));
  rtf.NewLine();
  rtf.NewLine();
  regel();
  rtf.BoldOn();
  rtf.AddText("Voordeel innovatiebox");
  rtf.BoldOff();
  rtf.NewLine();
  regel();
  rtf.AddText(caption("lblGenotVoordGrDrempel"));
  tabs(2);
  bedrag(Veldwaarde(GenotVoordGrDrempel));
}

}  // namespace zelvo::oltra
