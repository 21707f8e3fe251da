/*
 * Holds the date of ceasing and a table-driven list of yes/no questions. Each entry of Paren gives
 * the captions, the panel, the button names and the stored tag of one pair, and its index is the
 * PaarNr under which the answer is kept. SaveToXml, LoadFromXml and PrintToRtf handle the date and
 * then walk the table in the same order. A new question therefore needs an entry in the table and
 * a value in PaarNr at the same place.
 */
#include "plugin/specifications/forms/specificatieonderneminggestaakt.h"

#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/forms/speccodecs.h"
#include "plugin/specifications/forms/taglezer.h"

namespace zelvo::oltra {

namespace {

struct PaarDef {
  const char* naam;     // the part after "rad" and "pnl"
  const char* paneel;   // the panel's own name
  const char* element;  // stored tag
  const char* label1;
  const char* tekst1;
  const char* label2;  // second caption line; null: none
  const char* tekst2;
};

constexpr PaarDef Paren[] = {
    {"IsOvergedragen", "pnlIsOvergedragen", "IS_OVERGEDRAGEN", "lblIsOvergedragen",
     "Is in dit boekjaar (een gedeelte van) de onderneming overgedragen?", nullptr, nullptr},
    {"NaarPrive", "pnlNaarPrive", "NAAR_PRIVE", "lblNaarPrive1",
     "Zijn er bestanddelen van het ondernemingsvermogen overgebracht", "lblNaarPrive2", "naar privévermogen?"},
    {"IsIngebrachtInBVofNV", "pnlIsIngebrachtInBVofNV", "NAAR_BV_OF_NV", "lblIsIngebrachtInBVofNV",
     "Is in dit boekjaar (een deel van) de onderneming ingebracht in een bv of nv?", nullptr, nullptr},
    {"IsGeruisloosIngebrachtInBVofNV", "pnlIsGeruisloosIngebrachtInBVofNVJa", "GERUISLOOS_NAAR_BV_OF_NV",
     "lblIsGeruisloosIngebrachtInBVofNV", "Is in dit boekjaar de onderneming geruisloos ingebracht in een bv of nv?",
     nullptr, nullptr},
    {"IsOvergedragenAanWerknemer", "pnlIsOvergedragenAanWerknemer", "GERUISLOOS_NAAR_WERKNEMER",
     "lblIsOvergedragenAanWerknemer1", "Is in dit boekjaar (een deel van) de onderneming geruisloos overgedragen",
     "lblIsOvergedragenAanWerknemer2", "aan een mede-ondernemer of werknemer?"},
    {"IsDoorgeschoven", "pnlIsDoorgeschoven", "NA_OVERLIJDEN_OF_SCHEIDING", "lblIsDoorgeschoven1",
     "Is in dit boekjaar (een deel van) de onderneming doorgeschoven in verband", "lblIsDoorgeschoven2",
     "met overlijden of echtscheiding?"},
};
// The loops run to AantalParen and index Paren with it. This guards the number of entries; that
// their order matches PaarNr has to be watched by hand.
static_assert(std::size(Paren) == TSpecificatieOndernemingGestaakt::AantalParen);

constexpr int Links = 16;
constexpr int KolomJaNee = 500;
constexpr int RegelHoogte = 16;
constexpr int Boven = 12;
constexpr const char* DatumElement = "STAKINGSDATUM";

// Values up to 10 (9 January 1900 and before) are no date to store.
bool datumIngevuld(DateTime d) { return d.value() > 10; }

}  // namespace

TSpecificatieOndernemingGestaakt::TSpecificatieOndernemingGestaakt(ISpecificatieToner* toner)
    : TSpecificatieBasis(toner) {
  SetCaption("Specificatie Onderneming gestaakt of doorgeschoven");
  SetPaneelNaam("pnlOndernemingGestaakt");
  SetStatusTekst("<TAB> volgende vraag | <SHIFT-TAB> vorige vraag | <links> of <rechts> ja/nee-wissel");
  auto label = [&](const char* naam, const char* tekst, int top) {
    VoegLabelToe({naam, QString::fromUtf8(tekst), top, Links, TLabelKleur::Standaard});
  };
  int top = Boven;
  label("lblStakingsdatum1", "Datum waarop de belastingplichtige de onderneming", top);
  label("lblStakingsdatum2", "geheel of gedeeltelijk heeft gestaakt of doorgeschoven:", top + RegelHoogte);
  VoegDatumToe("edtStakingsdatum", top + RegelHoogte - 4, KolomJaNee);
  top += 2 * RegelHoogte + 16;
  for (const PaarDef& p : Paren) {
    label(p.label1, p.tekst1, top);
    TEigenJaNee paar;
    paar.paneel = p.paneel;
    paar.naamJa = QStringLiteral("rad%1Ja").arg(p.naam);
    paar.naamNee = QStringLiteral("rad%1Nee").arg(p.naam);
    paar.top = top - 3;
    paar.left = KolomJaNee;
    paar.keuze = TJaNee::Nee;
    VoegJaNeeToe(paar);
    top += RegelHoogte;
    if (p.label2) {
      label(p.label2, p.tekst2, top);
      top += RegelHoogte;
    }
    top += 12;
  }
  // The questions start at 12 + 2 x 16 + 16 = 60; three of 28 and three of 44 bring top to 276
  // here.
  SetAfmetingen(640, top + 8, top);
}

// Only the date counts; a question answered with "Ja" does not make the form filled.
bool TSpecificatieOndernemingGestaakt::IsLeeg() { return Stakingsdatum().value() < 10; }

QString TSpecificatieOndernemingGestaakt::SaveToXml() {
  const DateTime d = Stakingsdatum();
  // The date element is written also without a date, then with nothing in it.
  QString s = QStringLiteral("<%1>%2</%1>").arg(DatumElement, datumIngevuld(d) ? DatumNaarXml(d) : QString());
  for (int i = 0; i < AantalParen; ++i)
    s += QStringLiteral("<%1>%2</%1>").arg(Paren[i].element, JaNeeNaarXml(JaNee(i) == TJaNee::Ja));
  return s;
}

void TSpecificatieOndernemingGestaakt::LoadFromXml(const QString& xml) {
  if (xml.isEmpty()) return;
  TTagLezer lezer(xml);
  // A date in 1900 as the edit holds it reads back too.
  KiesDatum(edtStakingsdatum, LeesDatum(lezer.Element(DatumElement), DatumElement));
  // Anything that LeesJaNee does not take as yes becomes "Nee", so an earlier "Ja" does not
  // survive the loading.
  for (int i = 0; i < AantalParen; ++i)
    KiesJaNee(i, LeesJaNee(lezer.Element(Paren[i].element)) ? TJaNee::Ja : TJaNee::Nee);
}

void TSpecificatieOndernemingGestaakt::PrintToRtf(TRtfBuilder& rtf) {
  // A caption starts at 500 and runs past 1000, so the tab after it goes on to 9300, where the
  // date and the answers line up.
  rtf.TabStops({500, 1000, 9300});
  rtf.Tab();
  rtf.AddText(LabelTekst("lblStakingsdatum1"));
  if (datumIngevuld(Stakingsdatum())) {
    rtf.Tab();
    rtf.AddText(DatumNaarXml(Stakingsdatum()));
  }
  rtf.NewLine();
  rtf.Tab();
  rtf.AddText(LabelTekst("lblStakingsdatum2"));
  rtf.NewLine();
  rtf.Tab();
  for (int i = 0; i < AantalParen; ++i) {
    const PaarDef& p = Paren[i];
    rtf.AddText(LabelTekst(p.label1));
    rtf.Tab();
    // The answer comes before the second caption line, so it stands beside the first one.
    rtf.AddText(JaNeeNaarXml(JaNee(i) == TJaNee::Ja));
    rtf.NewLine();
    rtf.Tab();
    if (p.label2) {
      rtf.AddText(LabelTekst(p.label2));
      // Reached only because the last entry has a second caption line; with a one-line question at
      // the end the text would finish on a new line and a tab.
      if (i == AantalParen - 1) break;  // the last line ends the text
      rtf.NewLine();
      rtf.Tab();
    }
  }
}

}  // namespace zelvo::oltra
