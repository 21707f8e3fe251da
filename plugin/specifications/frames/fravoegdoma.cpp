/*
 * Builds, derives and stores one column per joined subsidiary on top of the repeating columns of
 * the base class. One table of amounts drives the creation of the controls, the emptiness test and
 * the stored text, so a row changed there changes all three. An amount that is typed or loaded
 * passes through the base's change handling into HerberekenKolom, which writes the derived amounts
 * and then the running totals over the columns. The methods share pointers to the controls of one
 * column, so those that use them couple their own column first.
 */
#include "plugin/specifications/frames/fravoegdoma.h"

#include <array>

#include "platform/ui/exceptions.h"
#include "plugin/specifications/forms/speccodecs.h"
#include "plugin/specifications/forms/taglezer.h"

namespace zelvo::oltra {

namespace {

using S = TCaptionStijl;

std::vector<TFrameCaption> captions() {
  // The print walks the captions in this order and the controls take their height from them by
  // name, so a name must be unique and match the one used in the table below. Text up to the first
  // "\r\n" is printed on the line of the amount, the rest beneath it.
  return {
      {"lbl1_1", 4, 8, S::Vet, "1. Verhoudingen met in het boekjaar"},
      {"lbl1_2", 20, 22, S::Vet, "gevoegde dochtermaatschappij, direct"},
      {"lbl1_3", 20, 36, S::Vet, "voor het moment van voeging"},
      {"lbl1a_1", 20, 56, S::Cursief, "Vermeld de gegevens van de in het boekjaar"},
      {"lbl1a_2", 20, 70, S::Cursief, "gevoegde dochtermaatschappij, die al bestond"},
      {"lbl1a_3", 20, 84, S::Cursief, "direct voor het moment van voeging"},
      {"lbl1a_4", 4, 104, S::Normaal, "1a. Naam gevoegde dochtermaatschappij"},
      {"lbl2_1", 4, 134, S::Vet, "2. Vordering van andere maatschappij(en)"},
      {"lbl2_2", 20, 148, S::Vet, "op de dochtermaatschappij"},
      {"lbl2a", 4, 172, S::Normaal,
       "2a. Waardering van de schuld op de balans van de\r\n      dochtermaatschappij (nominale waarde)"},
      {"lbl2b", 4, 208, S::Normaal,
       "2b. Waardering van de vordering op de balans van\r\n      de andere maatschappij (bedrijfswaarde of\r\n"
       "      lagere nominale waarde)"},
      {"lbl2c", 4, 258, S::Normaal,
       "2c. Afwaardering van de schuld (=belaste vrijval)\r\n      bij de dochtermaatschappij"},
      {"lbl3_1", 4, 296, S::Vet, "3. Vordering van de dochtermaatschappij"},
      {"lbl3_2", 20, 310, S::Vet, "op andere dochtermaatschappij(en)"},
      {"lbl3a", 4, 334, S::Normaal,
       "3a. Waardering van de schuld op de balans van de\r\n      andere maatschappij (nominale waarde)"},
      {"lbl3b", 4, 370, S::Normaal,
       "3b. Waardering van de vorderingen op de balans van\r\n      de dochtermaatschappij (bedrijfswaarde of lagere\r\n"
       "      nominale waarde"},
      {"lbl3c", 4, 420, S::Normaal,
       "3c. Afwaardering van de schuld (=belaste vrijval)\r\n      bij de andere maatschappij"},
      {"lbl4_1", 4, 458, S::Vet, "4. Fiscaal vermogen van de dochtermaatschappij"},
      {"lbl4_2", 20, 472, S::Vet, "en de corresponderende herwaardering bij"},
      {"lbl4_3", 20, 486, S::Vet, "de moedermaatschappij"},
      {"lbl4a", 4, 510, S::Normaal,
       "4a. Waarde in het economische verkeer van de\r\n      deelneming in de dochtermaatschappij"},
      {"lbl4b", 4, 546, S::Normaal,
       "4b. Waardering van de deelneming in de\r\n      dochtermaatschappij op de balans van de \r\n"
       "      moedermaatschappij"},
      {"lbl4c", 4, 596, S::Normaal, "4c. Herwaardering van de deelneming door de\r\n      moedermaatschappij"},
      {"lbl4d", 4, 632, S::Normaal,
       "4d. Fiscaal vermogen van de te voegen dochter-\r\n      maatschappij, direct voor het moment van voeging"},
      {"lbl4e", 4, 668, S::Normaal, "4e = 4a min 4d. Vermogenssprong van de\r\n      moedermaatschappij bij voeging"},
      {"lbl4f", 4, 704, S::Cursief, "      Vermogenssprong cumulatief"},
  };
}

// The amounts of a column in creation (and tab) order: stem, caption, left,
// derived (disabled), sum stroke under it, and the element with its place
// in the stored text (after the name, 4d is written before 4c).
struct BedragRij {
  const char16_t* stam;
  const char* caption;
  // The print moves a control with a left above 60 one tab stop further, so 90 sets the derived
  // amounts apart on paper as well.
  int left;
  bool afgeleid;
  bool streep;
  const char* tag;
  // Counts from 1 and must use each number up to the table's size once; a gap would leave a null
  // row in inTekstvolgorde.
  int plaats;
};
constexpr std::array<BedragRij, 11> Bedragen{{
    {u"edtWaardSchuldDo", "lbl2a", 2, false, false, "WaardSchuldDo", 1},
    {u"edtWaardVordMa", "lbl2b", 2, false, true, "WaardVordMa", 2},
    {u"edtVrijvalDo", "lbl2c", 90, true, false, "VrijvalDo", 3},
    {u"edtWaardSchuldMa", "lbl3a", 2, false, false, "WaardSchuldMa", 4},
    {u"edtWaardVordDo", "lbl3b", 2, false, true, "WaardVordDo", 5},
    {u"edtVrijvalMa", "lbl3c", 90, true, false, "VrijvalMa", 6},
    {u"edtDeelnDo", "lbl4a", 2, false, false, "DeelnDo", 7},
    {u"edtWaardDeelnDo", "lbl4b", 2, false, true, "WaardDeelnDo", 8},
    {u"edtHerwDeelnMo", "lbl4c", 90, true, false, "HerwDeelnMo", 10},
    {u"edtFiscVermDo", "lbl4d", 2, false, true, "FiscVermDo", 9},
    {u"edtVermogenssprVoeg", "lbl4e", 90, true, false, "VermogenssprVoeg", 11},
}};

// The rows in the order of the stored text.
std::array<const BedragRij*, Bedragen.size()> inTekstvolgorde() {
  std::array<const BedragRij*, Bedragen.size()> r{};
  // The row of 4c has place 10 and lands at index 9, after 4d at index 8.
  for (const BedragRij& b : Bedragen) r[size_t(b.plaats - 1)] = &b;
  return r;
}

const QString NaamTag = QStringLiteral("NaamGevoegDoMa");
const QString SprongStam = QStringLiteral("edtVermogenssprVoeg");
const QString CumStam = QStringLiteral("edtVermogenssprVoegCum");

}  // namespace

TfraVoegDoMa::TfraVoegDoMa()
    : TRepeterendeVragen("Specificatie wijziging in de samenstelling van de fiscale eenheid",
                         "Voeging dochtermaatschappij", captions()) {
  // Creating the first column calls virtual methods of this class, which the base constructor
  // could not reach, so it has to happen here.
  Opbouwen();
}

void TfraVoegDoMa::MaakKolomControls(TFrameKolom& k, int& bodem) {
  MaakEdit(k, ControlTop("lbl1a_4"), 2, "edtNaamGevoegDoMa", "lbl1a_4", 70, KolomBreedte() - 4);
  for (const BedragRij& b : Bedragen) {
    TFrameControl& c = MaakBedragEdit(k, ControlTop(b.caption), b.left, QString::fromUtf16(b.stam), b.caption);
    // A disabled amount ignores typing but can still be written by HerberekenKolom.
    c.enabled = !b.afgeleid;
    c.somStreep = b.streep;
  }
  // The running total stands on the line of 4f but belongs to 4e, so the
  // print shows it after the capital jump.
  TFrameControl& cum = MaakBedragEdit(k, ControlTop("lbl4f"), 90, CumStam, "lbl4e");
  cum.enabled = false;
  // With the handler on, a non-zero total written into the last column would make the base add
  // another column, which would receive the total in its turn, without end.
  cum.wijzigHandler = false;
  bodem = cum.Bodem();
}

// The pointers stay on this column until the next call, and clearing the frame destroys the
// controls they point to, so couple before using them.
void TfraVoegDoMa::KoppelKolom(int n) {
  FeNaamGevoegDoMa = &ControlVan(n, u"edtNaamGevoegDoMa");
  FceWaardSchuldDo = &ControlVan(n, u"edtWaardSchuldDo");
  FceWaardVordMa = &ControlVan(n, u"edtWaardVordMa");
  FceVrijvalDo = &ControlVan(n, u"edtVrijvalDo");
  FceWaardSchuldMa = &ControlVan(n, u"edtWaardSchuldMa");
  FceWaardVordDo = &ControlVan(n, u"edtWaardVordDo");
  FceVrijvalMa = &ControlVan(n, u"edtVrijvalMa");
  FceDeelnDo = &ControlVan(n, u"edtDeelnDo");
  FceWaardDeelnDo = &ControlVan(n, u"edtWaardDeelnDo");
  FceFiscVermDo = &ControlVan(n, u"edtFiscVermDo");
  FceHerwDeelnMo = &ControlVan(n, u"edtHerwDeelnMo");
  FceVermogenssprVoeg = &ControlVan(n, u"edtVermogenssprVoeg");
}

void TfraVoegDoMa::HerberekenKolom(int n) {
  KoppelKolom(n);
  // A release never drops below zero: a debt of 1000 against a receivable of 400 gives 600,
  // against 1200 it gives 0. The differences for 4c and 4e keep their sign. All four are computed
  // before the first write, so an overflow in one leaves the derived amounts untouched.
  const std::int64_t vrijvalDo = std::max<std::int64_t>(0, FrameVerschil(FceWaardSchuldDo->bedrag, FceWaardVordMa->bedrag));
  const std::int64_t vrijvalMa = std::max<std::int64_t>(0, FrameVerschil(FceWaardSchuldMa->bedrag, FceWaardVordDo->bedrag));
  const std::int64_t herw = FrameVerschil(FceDeelnDo->bedrag, FceWaardDeelnDo->bedrag);
  const std::int64_t sprong = FrameVerschil(FceDeelnDo->bedrag, FceFiscVermDo->bedrag);
  // Each write may run this again for the same column, which then finds
  // every value in place and writes nothing.
  ZetBedrag(*FceVrijvalDo, vrijvalDo);
  ZetBedrag(*FceVrijvalMa, vrijvalMa);
  ZetBedrag(*FceHerwDeelnMo, herw);
  ZetBedrag(*FceVermogenssprVoeg, sprong);
  std::int64_t totaal = 0;
  // Starts at column 1 and includes the blank last one, because a change shifts the totals of the
  // columns after it: jumps of 100, -30 and 50 show 100, 70 and 120, and the blank column repeats
  // 120.
  for (int c = 1; c <= AantalKolommen(); ++c) {
    totaal = FrameSom(totaal, Control(c, SprongStam).bedrag);
    ZetBerekend(c, CumStam, totaal);
  }
  FTotVermogenssprVoeg = totaal;
}

QString TfraVoegDoMa::KolomAlsXml(int n) {
  KoppelKolom(n);
  bool leeg = FeNaamGevoegDoMa->tekst.isEmpty();
  // The running total is not in the table, so a blank column that merely repeats it still counts
  // as empty and is left out of the stored text.
  for (const BedragRij& b : Bedragen) leeg = leeg && Control(n, b.stam).bedrag == 0;
  if (leeg) return QString();
  QString s = '<' + NaamTag + '>' + TekstNaarXml(FeNaamGevoegDoMa->tekst) + "</" + NaamTag + '>';
  for (const BedragRij* b : inTekstvolgorde()) {
    const QString tag = QString::fromLatin1(b->tag);
    s += '<' + tag + '>' + BedragNaarTekst(Control(n, b->stam).bedrag) + "</" + tag + '>';
  }
  return s;
}

void TfraVoegDoMa::KolomLadenUitXml(int n, const QString& tekst) {
  KoppelKolom(n);
  TTagLezer lezer(tekst);
  const QString naam = LeesTekst(lezer.Element(NaamTag));
  // All elements are cut out, and every amount is checked, before any
  // control is set.
  const auto rijen = inTekstvolgorde();
  std::array<QStringView, Bedragen.size()> teksten{};
  for (size_t i = 0; i < rijen.size(); ++i) teksten[i] = lezer.Element(QString::fromLatin1(rijen[i]->tag));
  std::array<std::int64_t, Bedragen.size()> waarden{};
  for (size_t i = 0; i < rijen.size(); ++i) waarden[i] = LeesBedrag(teksten[i], QString::fromLatin1(rijen[i]->tag));
  ZetTekst(*FeNaamGevoegDoMa, naam);
  // Setting an input recomputes the column, and a stored derived amount that differs is replaced
  // at once: after 1000 and 400, a stored release of 500 turns back into 600.
  for (size_t i = 0; i < rijen.size(); ++i) ZetBedrag(ControlVan(n, rijen[i]->stam), waarden[i]);
}

}  // namespace zelvo::oltra
