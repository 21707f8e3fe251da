/*
 * Builds the participations frame, one column per participation, from a single table of 38 fields
 * that gives each its control, caption, section head and stored element. A field's enum value is
 * its row in that table and its slot in the bound control pointers, so the orders must agree.
 * Storing and loading bind a column first and then walk the fields, with a separate list for the
 * order of the text. Amount changes lead to two totals over all columns. The two checking methods
 * look controls up by stem and leave the binding alone.
 */
#include "plugin/specifications/frames/fraspecdeeln.h"

#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/datums.h"
#include "plugin/questions/bestanden/getallen.h"
#include "plugin/specifications/frames/frabeeindontbvereffdo.h"
#include "plugin/specifications/forms/speccodecs.h"
#include "plugin/specifications/forms/taglezer.h"

#include <algorithm>
#include <cmath>

namespace zelvo::oltra {

namespace {

using S = TCaptionStijl;

// Picks the control in MaakKolomControls and the row height in captions(). Several kinds end up as
// plain text controls, so storing and loading go by the kind of the control instead.
enum class Soort { Naam, FiNr, Plaats, Land, Perc, Bedrag, JaNee, Datum };

// One control of a column: its stem, its question caption with the caption's
// text (a section head goes before the first question of its section), its
// kind and its element in the stored text.
struct VeldRij {
  const char* stam;
  // Key for the text in vraagTekst and for the height at which the control is placed, so it must
  // match in both.
  const char* caption;
  Soort soort;
  // Used literally in both the opening and the closing tag, blanks included, and again when the
  // element is looked up.
  const char* tag;
  // Set only on the first question of a section, where captions() then places the head above it.
  const char* kop;      // the section head's name, or nullptr
  const char* kopTekst;
};

// Continuation lines of a caption start with six blanks.
const QString V = QStringLiteral("\r\n      ");

// Row order has to equal the order of TfraSpecDeeln::Veld, as Stam, KoppelKolom and the stored
// text index it by enum value. A missing row would still compile and leave null pointers at the
// end, since the array size is fixed. The table is built on first use, which is when the
// constructor asks for the captions.
const std::array<VeldRij, TfraSpecDeeln::AantalVelden>& Velden() {
  static const std::array<VeldRij, TfraSpecDeeln::AantalVelden> rijen{{
      {"edtNaamDeeln", "lbl1a", Soort::Naam, "NaamDeeln", "lbl1", "1. Algemene gegeves"},
      {"edtFiNrDeeln", "lbl1b", Soort::FiNr, "FiNrDeeln", nullptr, nullptr},
      {"edtVestPlaatsDeeln", "lbl1c", Soort::Plaats, "VestPlaatsDeeln", nullptr, nullptr},
      {"edtVestLandDeeln", "lbl1d", Soort::Land, "VestLandDeeln", nullptr, nullptr},
      {"edtPercAandDeeln", "lbl1e", Soort::Perc, "PercAandDeeln", nullptr, nullptr},
      {"edtNomWaardeAandDeeln", "lbl1f", Soort::Bedrag, "NomWaardeAandDeeln", nullptr, nullptr},
      {"edtOpgBedragAandDeeln", "lbl1g", Soort::Bedrag, "OpgBedragAandDeeln", nullptr, nullptr},
      {"edtFiscBalanswDeeln", "lbl1h", Soort::Bedrag, "FiscBalanswDeeln", nullptr, nullptr},
      {"edtNettoVoordelenDeeln", "lbl1i", Soort::Bedrag, "NettoVoordelenDeeln", nullptr, nullptr},
      {"edtVordDeeln", "lbl1j", Soort::Bedrag, "VordDeeln", nullptr, nullptr},
      {"edtOntvRenteDeeln", "lbl1k", Soort::Bedrag, "OntvRenteDeeln", nullptr, nullptr},
      {"edtSchuldDeeln", "lbl1l", Soort::Bedrag, "SchuldDeeln", nullptr, nullptr},
      {"edtBetRenteDeeln", "lbl1m", Soort::Bedrag, "BetRenteDeeln", nullptr, nullptr},
      {"rgpVoegOntvFE", "lbl2a", Soort::JaNee, "VoegOntvFE", "lbl2", "2. Voeging en ontvoeging"},
      {"dtpDatumVoeg", "lbl2b", Soort::Datum, "DatumVoeg", nullptr, nullptr},
      {"dtpDatumOntv", "lbl2c", Soort::Datum, "DatumOntv", nullptr, nullptr},
      {"rgpVerwUitbrBelang", "lbl3a", Soort::JaNee, "VerwUitbrBelang", "lbl3", "3. Verwerving en/of uitbreiding"},
      {"edtPercAandVerwUitbr", "lbl3b", Soort::Perc, "PercAandVerwUitbr", nullptr, nullptr},
      {"edtNomWaardeAandVerwUitbr", "lbl3c", Soort::Bedrag, "NomWaardeAandVerwUitbr", nullptr, nullptr},
      {"edtOpgBedragAandUitbr", "lbl3d", Soort::Bedrag, "OpgBedragAandUitbr", nullptr, nullptr},
      {"rgpVerwNatRechtspers", "lbl3e", Soort::JaNee, "VerwNatRechtspers", nullptr, nullptr},
      {"rgpVervreemdVerklBelang", "lbl4a", Soort::JaNee, "VervreemdVerklBelang", "lbl4",
       "4. Vervreemding en/of verkleining"},
      {"edtPercAandVervreemdVerkl", "lbl4b", Soort::Perc, "PercAandVervreemdVerkl", nullptr, nullptr},
      {"edtNomWaardeAandVervreemdVerkl", "lbl4c", Soort::Bedrag, "NomWaardeAandVervreemdVerkl", nullptr, nullptr},
      {"edtOpbrVervreemdVerkl", "lbl4d", Soort::Bedrag, "OpbrVervreemdVerkl", nullptr, nullptr},
      {"rgpVervreemdNatRechtpers", "lbl4e", Soort::JaNee, "VervreemdNatRechtpers", nullptr, nullptr},
      {"rgpLiquidatieDeeln", "lbl5a", Soort::JaNee, "LiquidatieDeeln", "lbl5", "5. Liquidatie"},
      {"dtpDatumVereff", "lbl5b", Soort::Datum, "DatumVereff", nullptr, nullptr},
      {"edtLiquidatieVerlies", "lbl5c", Soort::Bedrag, "LiquidatieVerlies", nullptr, nullptr},
      {"rgpToepWaardVoorschr", "lbl6a", Soort::JaNee, "ToepWaardVoorschr", "lbl6",
       "6. Herwaardering beleggingsdeelneming"},
      {"edtWaardeEconVerkDeeln", "lbl6b", Soort::Bedrag, "WaardeEconVerkDeeln", nullptr, nullptr},
      {"rgpPercGedaald", "lbl6c", Soort::JaNee, "PercGedaald", nullptr, nullptr},
      {"edtWaarde25Prc", "lbl6d", Soort::Bedrag, "Waarde25Prc", nullptr, nullptr},
      {"rgpKwalLaagbBelDeeln", "lbl7a", Soort::JaNee, "KwalLaagbBelDeeln", "lbl7",
       "7. Niet-kwalificerende beleggingsdeelneming"},
      // These two elements have always been written with a blank before ">".
      {"edtBrutVoordeel", "lbl7b", Soort::Bedrag, "BrutVoordeel ", nullptr, nullptr},
      {"rgpEUDeelnWinstuitk", "lbl7c", Soort::JaNee, "EUDeelnWinstuitk ", nullptr, nullptr},
      {"rgpBrutVerrEffBel", "lbl7d", Soort::JaNee, "BrutVerrEffBel", nullptr, nullptr},
      {"rgpAfwVerrWinstuitk", "lbl7e", Soort::JaNee, "AfwVerrWinstuitk", nullptr, nullptr},
  }};
  return rijen;
}

using F = TfraSpecDeeln;

// The fields in the order of the stored text: after 1m the first question
// of sections 2 to 7, then the rest of each section.
constexpr std::array<F::Veld, F::AantalVelden> TekstVolgorde{
    F::Naam, F::FiNr, F::VestPlaats, F::VestLand, F::PercAand, F::NomWaardeAand, F::OpgBedragAand,
    F::FiscBalansw, F::NettoVoordelen, F::Vord, F::OntvRente, F::Schuld, F::BetRente, F::VoegOntvFE,
    F::VerwUitbrBelang, F::VervreemdVerklBelang, F::LiquidatieDeeln, F::ToepWaardVoorschr, F::KwalLaagbBelDeeln,
    F::DatumVoeg, F::DatumOntv, F::PercAandVerwUitbr, F::NomWaardeAandVerwUitbr, F::OpgBedragAandUitbr,
    F::VerwNatRechtspers, F::PercAandVervreemdVerkl, F::NomWaardeAandVervreemdVerkl, F::OpbrVervreemdVerkl,
    F::VervreemdNatRechtpers, F::DatumVereff, F::LiquidatieVerlies, F::WaardeEconVerkDeeln, F::PercGedaald,
    F::Waarde25Prc, F::BrutVoordeel, F::EUDeelnWinstuitk, F::BrutVerrEffBel, F::AfwVerrWinstuitk,
};

// Maps a caption name to its question text. The line breaks are set by hand and also determine the
// row height, so rewording a question can move all questions below it.
QString vraagTekst(const char* caption) {
  const QString c = QString::fromLatin1(caption);
  // Joins the lines with a break and six blanks, so that continuation lines stand under the text
  // and not under the number. Two parts give one "\r\n", which captions() counts as two lines.
  const auto regels = [](std::initializer_list<const char*> r) {
    QStringList l;
    for (const char* s : r) l << QString::fromUtf8(s);
    return l.join(V);
  };
  if (c == "lbl1a") return "1a. Naam van de deelneming";
  if (c == "lbl1b") return "1b. Fiscaal nummer van de deelneming";
  if (c == "lbl1c") return "1c. Vestigingsplaats van de deelneming";
  if (c == "lbl1d") return "1d. Vestigingsland van de deelneming";
  if (c == "lbl1e") return "1e. Percentage van de aandelen in de deelneming";
  if (c == "lbl1f") return "1f. Nominale waarde van de aandelen in de deelneming";
  if (c == "lbl1g") return "1g. Opgeofferd bedrag voor de deelneming";
  if (c == "lbl1h") return "1h. Fiscale balanswaardering van de deelneming";
  if (c == "lbl1i") return "1i. Netto voordelen/nadelen met of uit de deelneming";
  if (c == "lbl1j") return "1j. Vordering op deelneming";
  if (c == "lbl1k") return "1k. In het boekjaar ontvangen rente van de deelneming";
  if (c == "lbl1l") return "1l. Schuld aan de deelneming";
  if (c == "lbl1m") return "1m. In het boekjaar betaalde rente aan de deelneming";
  if (c == "lbl2a")
    return regels({"2a. Is de deelneming in het boekjaar gevoegd in en/of ontvoegd",
                   "uit een fiscale eenheid met de belastingplichtige?"});
  if (c == "lbl2b") return "2b. Datum voeging";
  if (c == "lbl2c") return "2c. Datum ontvoeging";
  if (c == "lbl3a")
    return regels({"3a. Is de deelneming in het boekjaar verworven en/of is het",
                   "aandelenbezit in de deelneming in het boekjaar uitgebreid?"});
  if (c == "lbl3b")
    return regels({"3b. Percentage van het belang in de deelneming dat in het boekjaar", "is verworven"});
  if (c == "lbl3c")
    return regels({"3c. Nominale waarde van het aandelenbezit in de deelneming dat in", "het boekjaar is verworven"});
  if (c == "lbl3d")
    return regels({"3d. Het voor de verwerving van de deelneming in het boekjaar", "opgeofferde bedrag"});
  if (c == "lbl3e")
    return regels({"3e. Is het belang in de deelneming in dit boekjaar verworven van",
                   "een met de belastingplichtige verbonden lichaam en/of van een",
                   "met de belastingplichtige verbonden natuurlijk persoon?"});
  if (c == "lbl4a")
    return regels({"4a. Is de deelneming in het boekjaar vervreemd en/of is het",
                   "aandelenbezit in de deelneming in het boekjaar verkleind?"});
  if (c == "lbl4b")
    return regels({"4b. Percentage van het belang in de deelneming dat in het boekjaar", "is vervreemd"});
  if (c == "lbl4c")
    return regels({"4c. Nominale waarde van het aandelenbezit in de deelneming dat in", "het boekjaar is vervreemd"});
  if (c == "lbl4d")
    return regels({"4d. Opbrengst van het aandelenbezit in de deelneming dat in het", "boekjaar is vervreemd"});
  if (c == "lbl4e")
    return regels({"4e. Is het belang in de deelneming in dit boekjaar vervreemd aan",
                   "een met de belastingplichtige verbonden lichaam en/of aan een",
                   "met de belastingplichtige verbonden natuurlijk persoon?"});
  if (c == "lbl5a")
    return regels({"5a. Is de deelneming geliquideerd en is de vereffening in het", "boekjaar voltooid?"});
  if (c == "lbl5b") return "5b. Datum waarop de vereffening van de deelneming is voltooid";
  if (c == "lbl5c")
    return regels({"5c. Bedrag van het liquidatieverlies dat dit boekjaar tot het",
                   "fiscale belastbare resultaat wordt gerekend."});
  if (c == "lbl6a")
    return regels({"6a. Is op de deelneming het waarderings voorschrift van", "artikel 13a van toepassing?"});
  if (c == "lbl6b")
    return regels({"6b. Waarde in het economische verkeer van het belang in de", "deelneming van 25% of meer"});
  if (c == "lbl6c")
    return regels({"6c. Is het belang in de deelneming in het boekjaar gedaald", "van 25% of meer tot minder dan 25%?"});
  if (c == "lbl6d")
    return regels({"6d. Waarde in het economische verkeer van het belang van 25% of",
                   "meer op het tijdstip van de mutatie die heeft geleid tot de daling",
                   "van 25% of meer tot minder dan 25%"});
  if (c == "lbl7a") return "7a. Is de deelneming een niet-kwalificerende beleggingsdeelneming?";
  if (c == "lbl7b") return "7b. Brutering van het voordeel";
  if (c == "lbl7c")
    return regels({"7c. Is de laagbelaste beleggingsdeelneming gevestigd in een",
                   "EU-lidstaat en bestaat het voordeel uit de laagbelaste",
                   "beleggingsdeelneming geheel of gedeeltelijk uit de winstuikering",
                   "volgens de voorwaarden van artikel 23c, 3 en 4 Vpb?"});
  if (c == "lbl7d")
    return regels({"7d. Verzoekt u om verrekening van het werkelijke bedrag van de",
                   "winstbelasting dat op de winstuitkering drukt?"});
  if (c == "lbl7e")
    return regels({"7e. Is de winstuitkering geheel of voor een deel al in een vorig jaar",
                   "belast? En verzoekt u om het bedrag van de gebruteerde",
                   "voordelen te verhogen met 74,5% van het werkelijke bedrag",
                   "van de winstbelasting dat op eerder belast voordeel drukt,",
                   "voor zover dat werkelijke bedrag uitgaat boven 5% van het",
                   "eerder belaste gebruteerde voordeel?"});
  // A name without a text gives an empty caption, which still takes the height of one line; a new
  // row in Velden() therefore needs its question added above.
  return QString();
}

// The captions top to bottom: a head, then each question as high as its
// lines or its control, whichever is more.
std::vector<TFrameCaption> captions() {
  std::vector<TFrameCaption> r;
  int y = 8;
  for (const VeldRij& v : Velden()) {
    if (v.kop) {
      // Sections are set 6 apart; the first head has nothing above it and skips the gap.
      y += r.empty() ? 0 : 6;
      r.push_back({v.kop, 4, y, S::Vet, QString::fromLatin1(v.kopTekst)});
      y += 22;
    }
    const QString tekst = vraagTekst(v.caption);
    const int regels = int(tekst.count(QStringLiteral("\r\n"))) + 1;
    const int control = v.soort == Soort::JaNee ? 30 : 21;
    r.push_back({v.caption, 4, y + 3, S::Normaal, tekst});
    // A group with one or two lines takes 38, as the control is the higher part. For 7e the six
    // lines win: 6 * 14 + 8 = 92.
    y += std::max(control + 8, regels * 14 + 8);
  }
  return r;
}

// Only index 0 is "ja"; a group without a choice, at -1, counts as "nee".
bool ja(const TFrameControl* c) { return c->itemIndex == 0; }

// A share as the frame reads it from a file: any text that is no number is
// 0, and the edit holds it within 0 to 100 with two decimals.
TDecimaal leesPercentage(QStringView tekst) {
  double d = TekstNaarFloat(tekst.toString());
  // Has to come before the clamp: a NaN passes through clamp unchanged and cannot be rounded to a
  // whole number, and an infinite value would turn into 100 instead of 0.
  if (!std::isfinite(d)) d = 0;
  d = std::clamp(d, 0.0, 100.0);
  // Works in whole hundredths: 33.333 becomes 3333 units with two decimals, and 150 has already
  // been cut to 100, so it gives 10000.
  return TDecimaal::VanEenheden(std::llround(d * 100), 2);
}

QString element(const QString& tag, const QString& waarde) { return '<' + tag + '>' + waarde + "</" + tag + '>'; }

}  // namespace

// Lets the other methods name a field by its enum value, so a stem is spelled in one place only.
QString TfraSpecDeeln::Stam(Veld veld) { return QString::fromLatin1(Velden()[size_t(veld)].stam); }

// The captions are handed to the base first, and Opbouwen runs here, where virtual calls already
// reach the overrides below.
TfraSpecDeeln::TfraSpecDeeln() : TRepeterendeVragen("Specificatie", "Deelnemingen", captions()) {
  SetAanwijzing({"DeelnemingenInvoeraanwijzingPanel",
                 {"Bij een fiscale eenheid hier niet de dochtermaatschappijen vermelden.",
                  "Voor de aangifte worden deze niet als deelneming, maar als 'gevoegde dochters' beschouwd."}});
  Opbouwen();
}

// Lets the kind of each row choose the factory method. Captions and controls come from the same
// table, so each ControlTop call asks for a caption that captions() has placed.
void TfraSpecDeeln::MaakKolomControls(TFrameKolom& k, int& bodem) {
  bodem = 0;
  for (const VeldRij& v : Velden()) {
    const QString stam = QString::fromLatin1(v.stam), cap = QString::fromLatin1(v.caption);
    const int top = ControlTop(cap);
    TFrameControl* c = nullptr;
    // Each Soort needs its own case, as c is used directly after the switch and would otherwise
    // still be null.
    switch (v.soort) {
      case Soort::Naam: c = &MaakEdit(k, top, 2, stam, cap, 70, KolomBreedte() - 4); break;
      case Soort::Plaats: c = &MaakEdit(k, top, 2, stam, cap, 30, KolomBreedte() - 4); break;
      case Soort::FiNr: c = &MaakFiscaalNummerEdit(k, top, 2, stam, cap); break;
      case Soort::Land: c = &MaakLandcodeEdit(k, top, 2, stam, cap); break;
      case Soort::Perc: c = &MaakPercentageEdit(k, top, 2, stam, cap, 2); break;
      case Soort::Bedrag: c = &MaakBedragEdit(k, top, 2, stam, cap); break;
      case Soort::JaNee: c = &MaakJaNeeGroep(k, top, 2, stam, cap); break;
      case Soort::Datum: c = &MaakDatumEdit(k, top, 2, stam, cap); break;
    }
    bodem = c->Bodem();
  }
  // By now bodem holds the bottom of the last row, 7e, and the extra 50 keeps room below it.
  bodem += 50;
}

// Afterwards FVelden[i] is the control of row i in column n, which allows access by enum value. It
// holds one column at a time, so code that reads FVelden must bind its own column first.
void TfraSpecDeeln::KoppelKolom(int n) {
  for (size_t i = 0; i < FVelden.size(); ++i) FVelden[i] = &ControlVan(n, QString::fromLatin1(Velden()[i].stam));
}

// The totals live outside the columns, so they have to be reset here to match an emptied frame.
void TfraSpecDeeln::NaLeegmaken() {
  FNettoVoordelenDeelnCum = 0;
  FLiquidatieverliesCum = 0;
}

// Ignores the column number and starts both sums at 0. If two columns hold 100 and 250 for 1i and
// the second is cleared, the total is built up again as 100, without knowing the old amount.
void TfraSpecDeeln::HerberekenKolom(int) {
  // Over all columns whichever changed: a cleared amount lowers the total at once.
  std::int64_t netto = 0, verlies = 0;
  // Columns are numbered from 1, so the last one is AantalKolommen() itself.
  for (int c = 1; c <= AantalKolommen(); ++c) {
    netto = FrameSom(netto, Control(c, Stam(NettoVoordelen)).bedrag);
    verlies = FrameSom(verlies, Control(c, Stam(LiquidatieVerlies)).bedrag);
  }
  FNettoVoordelenDeelnCum = netto;
  FLiquidatieverliesCum = verlies;
}

// Binds the column, tests whether it holds anything and then writes all 38 elements, including
// those of fields left empty. A column without content gives an empty string.
QString TfraSpecDeeln::KolomAlsXml(int n) {
  KoppelKolom(n);
  bool leeg = true;
  // The loop stops at the first filled field. That is why the cases can assign leeg directly: a
  // later empty field cannot set it back to true.
  for (size_t i = 0; i < FVelden.size() && leeg; ++i) {
    const TFrameControl& c = *FVelden[i];
    switch (c.soort) {
      case TFrameControlSoort::Tekst: leeg = c.tekst.isEmpty(); break;
      case TFrameControlSoort::Bedrag: leeg = c.bedrag == 0; break;
      case TFrameControlSoort::Percentage: leeg = c.percentage.IsNul(); break;
      // Index 1, "nee", counts as not filled in. A group at -1 makes the column count as filled,
      // although it is stored as "nee".
      case TFrameControlSoort::JaNee: leeg = c.itemIndex == 1; break;
      case TFrameControlSoort::Datum: leeg = IsGeenDatum(c.datum); break;
    }
  }
  if (leeg) return QString();
  QString s;
  // Walks the order of the stored text, not that of the screen: the question of 3a is written
  // before the dates of 2b and 2c.
  for (Veld v : TekstVolgorde) {
    const TFrameControl& c = *FVelden[size_t(v)];
    QString waarde;
    switch (c.soort) {
      // The country code is escaped like the other texts: a code still being
      // typed can hold any character. Stored codes are letters and read the same.
      case TFrameControlSoort::Tekst: waarde = TekstNaarXml(c.tekst); break;
      case TFrameControlSoort::Bedrag: waarde = BedragNaarTekst(c.bedrag); break;
      // Two decimals typed, one stored: 12,55 is written as 12,6.
      case TFrameControlSoort::Percentage: waarde = c.percentage.MetDecimalen(1).Tekst(); break;
      // The choice is reduced to yes or no here, so an unanswered group comes back as index 1
      // after loading.
      case TFrameControlSoort::JaNee: waarde = JaNeeNaarXml(c.itemIndex == 0); break;
      case TFrameControlSoort::Datum: waarde = DatumNaarXml(c.datum); break;
    }
    s += element(QString::fromLatin1(Velden()[size_t(v)].tag), waarde);
  }
  return s;
}

// Collects the raw elements, converts them all and only then sets the controls. A conversion that
// can refuse its text must stay ahead of the last loop.
void TfraSpecDeeln::KolomLadenUitXml(int n, const QString& tekst) {
  KoppelKolom(n);
  TTagLezer lezer(tekst);
  std::array<QStringView, AantalVelden> teksten{};
  // Elements are looked up in the order in which they were written but kept by enum value, so the
  // loops below can use one index for texts, values and controls.
  for (Veld v : TekstVolgorde) teksten[size_t(v)] = lezer.Element(QString::fromLatin1(Velden()[size_t(v)].tag));
  // Every value is converted before any control is set, so a refused text
  // leaves the column as it was.
  struct Waarde {
    // Each row uses just the field that fits the kind of its control; the others keep their
    // defaults.
    QString tekst;
    std::int64_t bedrag = 0;
    TDecimaal percentage;
    DateTime datum{2.0};
    int item = 1;
  };
  std::array<Waarde, AantalVelden> waarden{};
  for (size_t i = 0; i < waarden.size(); ++i) {
    const QStringView t = teksten[i];
    // The lookup above needs the tag with its trailing blank, as in "BrutVoordeel "; the readers
    // below get the name without it.
    const QString tag = QString::fromLatin1(Velden()[i].tag).trimmed();
    switch (FVelden[i]->soort) {
      case TFrameControlSoort::Tekst: waarden[i].tekst = LeesTekst(t); break;
      case TFrameControlSoort::Bedrag: waarden[i].bedrag = LeesLeidendGetal(t, tag); break;
      // Takes no tag, because a share is never refused: unreadable text becomes 0 and a value
      // outside the range is cut to 0 or 100.
      case TFrameControlSoort::Percentage: waarden[i].percentage = leesPercentage(t); break;
      // Turns the answer back into a group index, with 0 for "ja" and 1 for "nee"; -1 does not
      // come out of a load.
      case TFrameControlSoort::JaNee: waarden[i].item = JaNeeNaarBoolean2(t.toString()) ? 0 : 1; break;
      // Every date the frame writes reads back, 1900 too.
      case TFrameControlSoort::Datum: waarden[i].datum = LeesDatum(t, tag); break;
    }
  }
  for (size_t i = 0; i < waarden.size(); ++i) {
    TFrameControl& c = *FVelden[i];
    switch (c.soort) {
      case TFrameControlSoort::Tekst: ZetTekst(c, waarden[i].tekst); break;
      case TFrameControlSoort::Bedrag: ZetBedrag(c, waarden[i].bedrag); break;
      case TFrameControlSoort::Percentage: ZetPercentage(c, waarden[i].percentage); break;
      case TFrameControlSoort::JaNee: ZetItem(c, waarden[i].item); break;
      case TFrameControlSoort::Datum: ZetDatum(c, waarden[i].datum); break;
    }
  }
}

// Requires that a named participation can be identified, by its number or else by place and
// country together. A place without a country is not enough. If columns 2 and 4 both fail, the
// message names column 4, since a later column replaces the text of an earlier one.
bool TfraSpecDeeln::VoldoetAanGegevenscondities(QString& gebrokenConditie) {
  // The return value is derived from this text, so anything the caller left in it would otherwise
  // count as a broken condition.
  gebrokenConditie.clear();
  for (int n = 1; n <= AantalKolommen(); ++n) {
    // Only a text without any character is empty; a blank fills it.
    if (Control(n, Stam(Naam)).tekst.isEmpty()) continue;
    const bool fiNr = !Control(n, Stam(FiNr)).tekst.isEmpty();
    const bool plaatsEnLand = !Control(n, Stam(VestPlaats)).tekst.isEmpty() && !Control(n, Stam(VestLand)).tekst.isEmpty();
    if (!fiNr && !plaatsEnLand)
      gebrokenConditie = "Deelnemingen: in kolom " + QString::number(n) + " moet gevuld zijn: " +
                         "Ofwel identificatienummer, ofwel plaats en land";
  }
  return gebrokenConditie.isEmpty();
}

// Adds to the caller's list without clearing it, and only for columns with a name. These are
// remarks about unlikely values; the return value says whether there were any.
bool TfraSpecDeeln::NoteerOnwaarschijnlijkheden(QStringList& lijst) {
  bool genoteerd = false;
  // Writes the heading just before the first remark, so a frame without remarks leaves the list
  // untouched.
  const auto noteer = [&](const QString& regel) {
    if (!genoteerd) lijst << QStringLiteral("S2: Dochtermaatschappijen - Deelnemingen:");
    genoteerd = true;
    lijst << regel;
  };
  for (int n = 1; n <= AantalKolommen(); ++n) {
    if (Control(n, Stam(Naam)).tekst.isEmpty()) continue;
    const QString kolom = " - in kolom " + QString::number(n);
    const QString p = kolom + " staat een 0 bij : ";
    // An edit shows no text for 0, which is what counts here.
    const auto nul = [&](Veld v) { return Control(n, Stam(v)).bedrag == 0; };
    if (Control(n, Stam(PercAand)).percentage.IsNul()) noteer(p + "Percentage aandelenbezit in deelneming");
    if (nul(OpgBedragAand)) noteer(p + "Opgeoffend bedrag aandelenbezit in de deelneming");
    if (nul(FiscBalansw)) noteer(p + "Fiscale balanswaardering van de deelneming");
    if (nul(NettoVoordelen)) noteer(p + "Netto voordelen uit de deelneming");
    // Only a negative amount is worth a remark here. Unlike the amounts above, a 0 is normal for a
    // participation that was not liquidated.
    if (Control(n, Stam(LiquidatieVerlies)).bedrag < 0)
      noteer(kolom + " staat een negatief bedrag bij 5c, liquidatieverlies.");
    // The amounts of question 6 matter only if 6a is "ja", and then just one of them is tested:
    // with 6c on "ja" the value at the time of the drop, 6d, and otherwise the value in 6b.
    if (ja(&Control(n, Stam(ToepWaardVoorschr)))) {
      if (ja(&Control(n, Stam(PercGedaald)))) {
        if (nul(Waarde25Prc)) noteer(p + "Waarde van 25 procent-belang op tijdstip mutatie");
      } else if (nul(WaardeEconVerkDeeln)) {
        noteer(p + "Waarde in het economisch verkeer van de deelneming");
      }
    }
  }
  // Closes the block with an empty line, so that remarks added later stand apart from it.
  if (genoteerd) lijst << QString();
  return genoteerd;
}

}  // namespace zelvo::oltra
