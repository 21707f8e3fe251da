/*
 * Lays out a grid of revenues, costs and balances for four kinds of activity, with two yes/no
 * questions below it, and recomputes, stores and prints them. The fields are reached by number, so
 * the constructor has to add them in the order that the edt functions of the header count in.
 * BerekenTotalen derives the balances and the total from the revenues and costs and also decides
 * whether the form shows an error. Loading reads just the entered values and then calls it.
 */
#include "plugin/specifications/forms/specificatiehoudsteractiviteiten.h"

#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/forms/speccodecs.h"
#include "plugin/specifications/forms/taglezer.h"

namespace zelvo::oltra {

namespace {

constexpr int KolomLeft[] = {176, 276, 376, 476, 576};
// Five headings, but four element names below: the total column has a single field, which gets its
// element name directly.
constexpr const char* KolomKop[] = {"Houdster", "Licentie", "Financiering", "Overige", "Totaal"};
constexpr const char* KolomElement[] = {"HOUDSTER", "LICENTIE", "FINANCIERING", "OVERIGE"};
constexpr int TopKop = 10, TopOpbrengsten = 34, TopKosten = 59, TopAftrekken = 84, TopSaldo = 109;
constexpr int TopVraag[] = {150, 240};

// naam builds the names of labels, panel and radio buttons; element is the stored tag. The
// question text is split by hand into three lines, and both the screen and the print rely on
// exactly three.
struct VraagDef {
  const char* naam;
  const char* element;
  const char* regels[3];
};

constexpr VraagDef Vragen[] = {
    {"FinDienstenZonderAanwezigheidInNL",
     "FIN_DIENSTEN_ZONDER_AANWEZIGHEID_IN_NL",
     {"Verrichtte u in dit boekjaar financiële diensten binnen concernverband zonder dat u beschikte",
      "over reële aanwezigheid in Nederland als bedoeld in het Besluit IFZ 2004/126M (aangevuld met",
      "het vraag- en antwoordbesluit IFZ 2004/127M)?"}},
    {"FinDienstenZonderRisico",
     "FIN_DIENSTEN_ZONDER_RISICO",
     {"Verrichtte u in dit boekjaar financiële diensten binnen concernverband zonder dat u reële risico's",
      "liep als bedoeld in het Besluit IFZ 2004/126M (aangevuld met het vraag- en antwoordbesluit", "IFZ 2004/127M)?"}},
};

QString regelNaam(int vraag, int regel) { return QStringLiteral("lbl%1%2").arg(Vragen[vraag].naam).arg(regel + 1); }

QString keuzeTekst(TJaNee k) {
  switch (k) {
    case TJaNee::Ja:
      return "Ja";
    case TJaNee::Nee:
      return "Nee";
    case TJaNee::Geen:
      break;
  }
  // Without an answer the text is empty; keuzeUit turns that back into Geen, so an unanswered
  // question survives saving and loading.
  return QString();
}

// Exactly "Ja" or "Nee" chooses; anything else, the empty value too, neither.
TJaNee keuzeUit(QStringView tekst) {
  if (tekst == u"Ja") return TJaNee::Ja;
  if (tekst == u"Nee") return TJaNee::Nee;
  return TJaNee::Geen;
}

}  // namespace

TSpecificatieHoudsteractiviteiten::TSpecificatieHoudsteractiviteiten(ISpecificatieToner* toner)
    : TSpecificatieBasis(toner) {
  SetCaption("Activiteiten");
  SetPaneelNaam("pnlHoudsteractiviteiten");
  SetStatusTekst("<TAB> of <ENTER> volgende vraag | <SHIFT-TAB> vorige vraag | <ALT-OMLAAG> rekenmachine");
  SetAfmetingen(677, 371 - 37 - 22, 371 - 37 - 22 - 20);
  for (int k = 0; k < 5; ++k) {
    TEigenLabel l{QStringLiteral("lblKopKol%1").arg(k + 1), KolomKop[k], TopKop, KolomLeft[k]};
    l.vet = true;
    VoegLabelToe(l);
  }
  VoegLabelToe({"lblOpbrengsten", "Opbrengsten activiteiten", TopOpbrengsten});
  VoegLabelToe({"lblKosten", "Kosten activiteiten", TopKosten});
  VoegLabelToe({"lblAftrekken", "Aftrekken", TopAftrekken});
  VoegLabelToe({"lblSaldoFiscaleWinstberekening", "Saldo fiscale winstberekening", TopSaldo, 394});
  // Revenue, cost, balance: three fields for each column, in this order, because edtOpbrKol,
  // edtKostKol and edtAftrKol compute their numbers from it. Column 2 gets 3, 4 and 5. The last
  // argument is true for the fields that are typed in, false for the computed balance.
  for (int k = 1; k <= 4; ++k) {
    VoegLabelToe(
        {QStringLiteral("lblSomstreepKol%1").arg(k), "___________-", TopKosten + SomstreepOnder, KolomLeft[k - 1]});
    VoegVeldToe(QStringLiteral("edtOpbrKol%1").arg(k), QStringLiteral("OPBRENGST_%1").arg(KolomElement[k - 1]),
                TopOpbrengsten - 2, KolomLeft[k - 1], true);
    VoegVeldToe(QStringLiteral("edtKostKol%1").arg(k), QStringLiteral("KOSTEN_%1").arg(KolomElement[k - 1]),
                TopKosten - 2, KolomLeft[k - 1], true);
    VoegVeldToe(QStringLiteral("edtAftrKol%1").arg(k), QStringLiteral("SALDO_%1").arg(KolomElement[k - 1]),
                TopAftrekken - 2, KolomLeft[k - 1], false);
  }
  // The thirteenth field, after 4 x 3 others, which makes its number 12 as edtTotaal says.
  VoegVeldToe("edtTotaal", "SALDO_TOTAAL", TopSaldo - 2, KolomLeft[4], false);
  // The pairs are added in the order of PaarNr, since answers are asked for by that number.
  for (int v = 0; v < 2; ++v) {
    for (int r = 0; r < 3; ++r)
      VoegLabelToe({regelNaam(v, r), QString::fromUtf8(Vragen[v].regels[r]), TopVraag[v] + r * 16});
    TEigenJaNee paar;
    paar.paneel = QStringLiteral("pnl%1").arg(Vragen[v].naam);
    paar.naamJa = QStringLiteral("rad%1_Ja").arg(Vragen[v].naam);
    paar.naamNee = QStringLiteral("rad%1_Nee").arg(Vragen[v].naam);
    // Below the three lines of 16 each, with 4 to spare: 150 + 48 + 4 = 202 for the first
    // question.
    paar.top = TopVraag[v] + 3 * 16 + 4;
    paar.left = 16;
    paar.keuze = TJaNee::Geen;
    paar.neeEerst = true;
    VoegJaNeeToe(paar);
  }
  // Last, as it reads the fields and the answers made above. A new form has no answers yet, so it
  // starts with the error "Kies Ja of Nee".
  BerekenTotalen();
}

void TSpecificatieHoudsteractiviteiten::BerekenTotalen() {
  std::int64_t totaal = 0;
  for (int k = 1; k <= 4; ++k) {
    // Revenue 500 and cost 700 give -200; the total adds up these signed balances, so a loss in
    // one column lowers it.
    const std::int64_t saldo = Verschil(Bedrag(edtOpbrKol(k)), Bedrag(edtKostKol(k)));
    ZetBerekend(edtAftrKol(k), saldo);
    totaal = Som(totaal, saldo);
  }
  ZetBerekend(edtTotaal, totaal);
  // One unanswered question is enough for the error; the amounts play no part in it.
  const bool beantwoord =
      JaNee(FinDienstenZonderAanwezigheidInNL) != TJaNee::Geen && JaNee(FinDienstenZonderRisico) != TJaNee::Geen;
  SetInvoerfout(beantwoord ? QString() : QStringLiteral("Kies Ja of Nee"));
}

void TSpecificatieHoudsteractiviteiten::LoadFromXml(const QString& xml) {
  // Empty text leaves fields and answers as they stand; the totals are still recomputed and the
  // change is still reported.
  if (!xml.isEmpty()) {
    TTagLezer lezer(xml);
    // The reading follows the order SaveToXml writes in: questions, revenues, costs.
    for (int v = 0; v < 2; ++v) KiesJaNee(v, keuzeUit(lezer.Element(Vragen[v].element)));
    // Revenues, then costs; the balances and the total after them are recomputed.
    for (int k = 1; k <= 4; ++k) LeesVeld(lezer, edtOpbrKol(k));
    for (int k = 1; k <= 4; ++k) LeesVeld(lezer, edtKostKol(k));
  }
  BerekenTotalen();
  Gewijzigd();
}

// The computed balances and the total are written as well, although LoadFromXml does not read them
// back.
QString TSpecificatieHoudsteractiviteiten::SaveToXml() {
  QString s;
  for (int v = 0; v < 2; ++v) s += QStringLiteral("<%1>%2</%1>").arg(Vragen[v].element, keuzeTekst(JaNee(v)));
  return s + VeldenNaarXml({edtOpbrKol(1), edtOpbrKol(2), edtOpbrKol(3), edtOpbrKol(4), edtKostKol(1), edtKostKol(2),
                            edtKostKol(3), edtKostKol(4), edtAftrKol(1), edtAftrKol(2), edtAftrKol(3), edtAftrKol(4),
                            edtTotaal});
}

// Tests the entered amounts and not the balances: revenue 100 against cost 100 balances to 0 but
// is not empty. "Nee" counts as empty here, though it does count as an answer in BerekenTotalen.
bool TSpecificatieHoudsteractiviteiten::IsLeeg() {
  for (int k = 1; k <= 4; ++k)
    if (Bedrag(edtOpbrKol(k)) != 0 || Bedrag(edtKostKol(k)) != 0) return false;
  return JaNee(FinDienstenZonderAanwezigheidInNL) != TJaNee::Ja && JaNee(FinDienstenZonderRisico) != TJaNee::Ja;
}

void TSpecificatieHoudsteractiviteiten::PrintToRtf(TRtfBuilder& rtf) {
  auto bedrag = [&](int veld) { rtf.AddCurrencyEx(Bedrag(veld), 9, false, true); };
  // The first stop holds the captions, the other four the columns. The fifth heading, "Totaal", is
  // not printed; the total gets its own line further down.
  rtf.TabStops({500, 4000, 5500, 7000, 8500});
  rtf.BoldOn();
  rtf.Tab();
  for (int k = 0; k < 4; ++k) {
    rtf.Tab();
    rtf.AddText(KolomKop[k]);
  }
  rtf.BoldOff();
  rtf.NewLine();
  rtf.Tab();
  rtf.AddText("Opbrengsten activiteiten");
  for (int k = 1; k <= 4; ++k) {
    rtf.Tab();
    bedrag(edtOpbrKol(k));
  }
  rtf.NewLine();
  rtf.Tab();
  rtf.AddText("Kosten activiteiten");
  for (int k = 1; k <= 4; ++k) {
    rtf.Tab();
    bedrag(edtKostKol(k));
    rtf.AddText(" -");
  }
  rtf.NewLine();
  rtf.Tab();
  for (int k = 0; k < 4; ++k) {
    rtf.Tab();
    rtf.AddText("---------");
  }
  rtf.NewLine();
  rtf.Tab();
  rtf.AddText("Aftrekken");
  for (int k = 1; k <= 4; ++k) {
    rtf.Tab();
    bedrag(edtAftrKol(k));
  }
  rtf.NewLine();
  rtf.NewLine();
  rtf.Tab();
  rtf.AddText("Saldo fiscale winstberekening: ");
  rtf.Tab();
  bedrag(edtTotaal);
  rtf.NewLine();
  rtf.NewLine();
  for (int v = 0; v < 2; ++v) {
    rtf.Tab();
    // The answer stands in bold behind the first line of the question, and the two other lines
    // follow below it.
    rtf.AddText(LabelTekst(regelNaam(v, 0)) + "   ");
    rtf.BoldOn();
    rtf.AddText(keuzeTekst(JaNee(v)));
    rtf.BoldOff();
    for (int r = 1; r < 3; ++r) {
      rtf.NewLine();
      rtf.Tab();
      rtf.AddText(LabelTekst(regelNaam(v, r)));
    }
    // A blank line between the questions, none after the last.
    if (v == 0) {
      rtf.NewLine();
      rtf.NewLine();
    }
  }
}

}  // namespace zelvo::oltra
