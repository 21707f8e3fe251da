/*
 * Builds the question frame from fixed tables, with one column of controls for each subsidiary
 * that left the fiscal unity. The caption table gives the layout, the control table fills each
 * column in creation order, and the tag table ties stored elements to those controls by number, so
 * the tables must change together. A click on a yes/no group rebinds the control pointers to its
 * column and works out again which follow-up questions show. Amounts feed two derived fields, and
 * leaving 5b or 5c enforces that only one of them is filled. Storing and loading walk the same tag
 * table.
 */
#include "plugin/specifications/frames/fraontvdoma.h"

#include <array>
#include <map>

#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/datums.h"
#include "plugin/specifications/frames/frabeeindontbvereffdo.h"
#include "plugin/specifications/forms/speccodecs.h"
#include "plugin/specifications/forms/taglezer.h"

namespace zelvo::oltra {

namespace {

using S = TCaptionStijl;

// A caption as the question box shows it, top to bottom, with the height of
// the control that answers it (0: none).
struct SchermRij {
  const char* naam;
  int left;
  // Bold at left 4 also tells captions() that a question starts, so a change of style or indent
  // can shift everything below it.
  S stijl;
  const char* tekst;
  // Rows with a control get their caption 3 lower and take at least this height plus 8; rows with
  // 0 take only their text lines.
  int control;
};

constexpr int Edit = 21, Groep = 30;

// Question order on screen (1 to 6); "van ontvoeging" of question 1 stands
// under its second line.
const SchermRij Scherm[] = {
    {"lbl1_1", 4, S::Vet, "1. Verhoudingen met ontvoegde dochter-", 0},
    {"lbl1_2", 20, S::Vet, "maatschappij, direct voor het moment", 0},
    {"lbl1_3", 20, S::Vet, "van ontvoeging", 0},
    {"lbl1a_1", 20, S::Cursief, "Vermeld de gegevens van de dochtermaatschappij", 0},
    {"lbl1a_2", 20, S::Cursief, "die in het boekjaar ontvoegd is", 0},
    {"lbl1a_3", 4, S::Normaal, "1a. Naam ontvoegde dochtermaatschappij", Edit},
    {"lbl1b", 4, S::Normaal, "1b. Eigen vermogen min toelaatbare reserves van de\r\n      dochtermaatschappij", Edit},
    {"lbl1b_1", 20, S::Cursief, "Dit is het voor de dochtermaatschappij opgeofferd bedrag", 0},
    {"lbl2_1", 4, S::Vet, "2. Vordering van de andere maatschappij op de", 0},
    {"lbl2_2", 20, S::Vet, "dochtermaatschappij, direct voor het moment", 0},
    {"lbl2_3", 20, S::Vet, "van ontvoeging", 0},
    {"lbl2a", 4, S::Normaal, "2a. Waardering op de balans van de dochtermaatschappij\r\n      (nominale waarde)", Edit},
    {"lbl2b", 4, S::Normaal,
     "2b. Waardering op de balans van andere maatschappij\r\n      (nominale waarde of lagere bedrijfswaarde)", Edit},
    {"lbl3_1", 5, S::Vet, "3. Vordering van de dochtermaatschappij op", 0},
    {"lbl3_2", 20, S::Vet, "andere maatschappij, direct voor het moment", 0},
    {"lbl3_3", 20, S::Vet, "van ontvoeging", 0},
    {"lbl3a", 4, S::Normaal, "3a. Waardering op de balans van andere maatschappij\r\n      (nominale waarde)", Edit},
    {"lbl3b", 4, S::Normaal,
     "3b. Waardering op de balans van de dochtermaatschappij\r\n      (nominale waarde of lagere bedrijfswaarde)", Edit},
    {"lbl4_1", 4, S::Vet, "4. Herinvesteringsreserve en/of voornemens", 0},
    {"lbl4_2", 20, S::Vet, "tot vervanging", 0},
    {"lbl4a", 4, S::Normaal,
     "4a. Staat op de balans van de ontvoegde dochtermaatschappij\r\n      een herinvesteringsreserve waarvan een andere "
     "maatschappij\r\n      het bijbehorende vervangingsvoornemen heeft?",
     Groep},
    {"lbl4b", 4, S::Normaal,
     "4b. Staat op de balans van de andere maatschappij\r\n      een herinvesteringsreserve waarvan de ontvoegde "
     "dochtermaatschappij\r\n      het bijbehorende vervangingsvoornemen heeft?",
     Groep},
    {"lbl5", 4, S::Vet, "5. Overdracht van vermogensbestanddelen", 0},
    {"lbl5a1", 4, S::Normaal,
     "5a. Zijn binnen de fiscale eenheid aan of door de ontvoegende\r\n      dochtermaatschappij vermogensbestanddelen "
     "overgedragen\r\n      waarvan, op het moment van de overdracht, de waarde in\r\n      het economische verkeer hoger "
     "was dan de boekwaarde?",
     Groep},
    {"lbl5a2", 24, S::Normaal, "Is het betreffende vermogensbestanddeel nog in het bezit\r\nvan de overnemer?", Groep},
    {"lbl5b", 4, S::Normaal, "5b. Waarde in het economische verkeer van het\r\n      vermogensbestanddeel bij ontvoeging",
     Edit},
    {"lbl5c", 4, S::Normaal, "5c. Waardering vermogensbestanddeel bij gebruik van\r\n      de tegenbewijsregeling", Edit},
    {"lbl5d", 4, S::Normaal, "5d. Boekwaarde van het vermogensbestanddeel bij ontvoeging", Edit},
    {"lbl5e", 4, S::Normaal, "5e. Winst fiscale eenheid  (5b of 5c min 5d)", Edit},
    {"lbl6", 4, S::Vet, "6. Vervreemding vermogensbestanddelen", 0},
    {"lbl6a1", 4, S::Normaal,
     "6a. Heeft de overnemer het betreffende vermogensbestanddeel\r\n      voorafgaand aan de ontvoeging vervreemd?", Groep},
    {"lbl6a2", 24, S::Normaal, "Heeft de overnemer bij de vervreemding een herinvesterings-\r\nreserve gevormd?", Groep},
    {"lbl6a3", 24, S::Normaal, "Is de betreffende herinvesteringsreserve al afgeboekt op een\r\nvervangend bedrijfsmiddel?",
     Groep},
    {"lbl6b", 4, S::Normaal,
     "6b. Waarde in het economische verkeer van het vervangende\r\n      bedrijfsmiddel, direct voor het moment van ontvoeging",
     Edit},
    // Room for the sum stroke under 6c.
    {"lbl6c", 4, S::Normaal, "6c. Boekwaarde van het vervangende bedrijfsmiddel,\r\n      direct voor het moment van ontvoeging",
     Edit + 8},
    {"lbl6d", 4, S::Normaal,
     "6d. Het verschil tussen de waarde in het economische verkeer\r\n      en de fiscale boekwaarde van het vervangende "
     "bedrijfsmiddel,\r\n      direct voor het moment van ontvoeging",
     Edit},
    {"lbl6e1", 4, S::Normaal, "6e. Bedrag gevormde herinvesteringsreserve.", Edit},
    {"lbl5e2", 24, S::Cursief, "Dit bedrag wordt tot de winst van de FE gerekend.", 0},
};

// The order in which the frame declares its captions, which the print
// follows: question 4 after question 6, "van ontvoeging" of 1 after 1b.
const char* const Declaratie[] = {
    "lbl1_1", "lbl1_2", "lbl1a_1", "lbl1a_2", "lbl1a_3", "lbl1b", "lbl1_3", "lbl1b_1", "lbl2_1", "lbl2_2",
    "lbl2_3", "lbl2a", "lbl2b", "lbl3_1", "lbl3_2", "lbl3_3", "lbl3a", "lbl3b", "lbl5", "lbl5a1",
    "lbl5a2", "lbl5b", "lbl5c", "lbl5d", "lbl5e", "lbl6", "lbl6a1", "lbl6a2", "lbl6a3", "lbl6b",
    "lbl6c", "lbl6d", "lbl6e1", "lbl5e2", "lbl4_1", "lbl4_2", "lbl4a", "lbl4b",
};

// Works in two passes, because positions follow the screen order while the result must follow the
// declaration order. The first pass stacks the rows and keeps each caption by name, the second
// picks them up in the order of Declaratie. The first rows show the sums: lbl1_1 lands at 8,
// lbl1_2 at 22 and lbl1_3 at 36, since plain lines take 14 each.
std::vector<TFrameCaption> captions() {
  std::map<QString, TFrameCaption> opScherm;
  int y = 8;
  for (const SchermRij& r : Scherm) {
    const QString tekst = QString::fromLatin1(r.tekst);
    const int regels = int(tekst.count(QStringLiteral("\r\n"))) + 1;
    // The test on y keeps the gap of 8 away from the very first heading. Bold lines at left 20
    // continue a heading and stay close to it.
    if (r.stijl == S::Vet && r.left == 4 && y > 8) y += 8;  // a new question
    const int top = r.control ? y + 3 : y;
    opScherm[r.naam] = {r.naam, r.left, top, r.stijl, tekst};
    // The taller of control and text decides: 1a has one line and an edit, so max(29, 22) gives
    // 29, while 1b has two lines and takes max(29, 36), so 36.
    y += r.control ? std::max(r.control + 8, regels * 14 + 8) : regels * 14;
  }
  std::vector<TFrameCaption> r;
  // A name that the screen table lacks makes at() throw, but a screen row left out of Declaratie
  // silently disappears from the frame. A new caption therefore needs an entry in both.
  for (const char* naam : Declaratie) r.push_back(opScherm.at(naam));
  return r;
}

// Afgeleid gets the same amount edit as Bedrag but is disabled, since HerberekenKolom fills it.
enum class K { Naam, Bedrag, Afgeleid, JaNee };

// The controls of a column in creation (and tab) order.
struct ControlRij {
  const char* stam;
  K soort;
  // Has to name a caption from the screen table, because the control takes its height on screen
  // from it.
  const char* caption;
  int left;
  bool streep;
};
// The position in this table is the control number that Tags uses. Inserting or moving a row
// shifts the numbers after it, so Tags has to be renumbered along with it.
const ControlRij Controls[] = {
    {"edtNaamOntvDoMa", K::Naam, "lbl1a_3", 2, false},
    {"edtOntvDoMaOpgBedrag", K::Bedrag, "lbl1b", 90, false},
    {"edtWaardVordOntvDo", K::Bedrag, "lbl2a", 90, false},
    {"edtWaardSchuldOntvDo", K::Bedrag, "lbl2b", 90, false},
    {"edtWaardOndVordMa", K::Bedrag, "lbl3a", 90, false},
    {"edtWaardOndSchuldMa", K::Bedrag, "lbl3b", 90, false},
    {"rgpHerinvResBalansOntvDoMa", K::JaNee, "lbl4a", 2, false},
    {"rgpVervVoornOntvDoMa", K::JaNee, "lbl4b", 2, false},
    {"rgpToepArt15ai", K::JaNee, "lbl5a1", 2, false},
    {"rgpArt15aiBezitOvern", K::JaNee, "lbl5a2", 2, false},
    {"edtVermBestOntv", K::Bedrag, "lbl5b", 90, false},
    {"edtWaardVermBestTegenb", K::Bedrag, "lbl5c", 90, false},
    {"edtBoekwaardeVermBestOntv", K::Bedrag, "lbl5d", 90, false},
    {"edtWinstFEOverdr", K::Afgeleid, "lbl5e", 90, false},
    {"rgpArt15aiNietBezitOvern", K::JaNee, "lbl6a1", 2, false},
    {"rgpVormHerinvRes", K::JaNee, "lbl6a2", 2, false},
    {"rgpAanwHerinvRes", K::JaNee, "lbl6a3", 2, false},
    {"edtVervBedrijfsmidOntv", K::Bedrag, "lbl6b", 2, false},
    {"edtBoekwaardeVervBedrijfsmidOntv", K::Bedrag, "lbl6c", 2, true},
    {"edtWinstFEHerwVervBedrijfsmid", K::Afgeleid, "lbl6d", 90, false},
    {"edtWinstFEVrijvHerinvRes", K::Bedrag, "lbl6e1", 90, false},
};

// The stored text: element and control number (1-based, as created).
struct TagRij {
  const char* tag;
  int control;
};
// Rows stand in the order in which elements are written, which is not the creation order: number
// 15 comes before 11, and 21 before 18. Number 11, for instance, is Controls[10], the edit of 5b.
constexpr TagRij Tags[] = {
    {"NaamOntvDoMa", 1},       {"OntvDoMaOpgBedrag", 2},      {"WaardVordOntvDo", 3},
    {"WaardSchuldOntvDo", 4},  {"WaardOndVordMa", 5},         {"WaardOndSchuldMa", 6},
    {"HerinvResBalansOntvDoMa", 7}, {"VervVoornOntvDoMa", 8}, {"ToepArt15ai", 9},
    {"Art15aiBezitOvern", 10}, {"Art15aiNietBezitOvern", 15}, {"VermBestOntv", 11},
    {"WaardVermBestTegenb", 12}, {"BoekwaardeVermBestOntv", 13}, {"WinstFEOverdr", 14},
    {"VormHerinvRes", 16},     {"AanwHerinvRes", 17},         {"WinstFEVrijvHerinvRes", 21},
    {"VervBedrijfsmidOntv", 18}, {"BoekwaardeVervBedrijfsmidOntv", 19}, {"WinstFEHerwVervBedrijfsmid", 20},
};

const QString Stam5b = QStringLiteral("edtVermBestOntv");
const QString Stam5c = QStringLiteral("edtWaardVermBestTegenb");

bool ja(int item) { return item == 0; }

}  // namespace

// Passes each "ja" down a chain, so a follow-up question shows only if the whole path above it
// shows and is answered "ja". With 0, 1, 0, 1, 0 as input, 5a2, 6a, 6a2 and 6e show; 6a3 stays
// hidden because 6a2 is not "ja", and the last 0 then has no effect on 6b to 6d.
TOntvZichtbaarheid OntvZichtbaarheid(int toepArt15ai, int bezitOvern, int nietBezitOvern, int vormHerinvRes,
                                     int aanwHerinvRes) {
  TOntvZichtbaarheid z;
  z.bezitOvern = ja(toepArt15ai);
  z.waardering = z.bezitOvern && ja(bezitOvern);
  // Depends on 5a alone and not on 5a2, so the branches of question 5 and question 6 can be open
  // at the same time.
  z.nietBezitOvern = ja(toepArt15ai);
  z.vormHerinvRes = z.nietBezitOvern && ja(nietBezitOvern);
  z.aanwHerinvRes = z.vormHerinvRes && ja(vormHerinvRes);
  z.vervBedrijfsmid = z.aanwHerinvRes && ja(aanwHerinvRes);
  return z;
}

// Opbouwen is called in this body because virtual calls reach the overrides of this class only
// once the base constructor is done.
TfraOntvDoMa::TfraOntvDoMa()
    : TRepeterendeVragen("Specificatie wijziging in de samenstelling van de fiscale eenheid",
                         "Ontvoeging dochtermaatschappij", captions()) {
  Opbouwen();
}

// Creates the controls in table order, which KolomAlsXml and KolomLadenUitXml rely on when they
// index k.controls by number.
void TfraOntvDoMa::MaakKolomControls(TFrameKolom& k, int& bodem) {
  for (const ControlRij& r : Controls) {
    const QString stam = QString::fromLatin1(r.stam), cap = QString::fromLatin1(r.caption);
    const int top = ControlTop(cap);
    TFrameControl* c = nullptr;
    switch (r.soort) {
      case K::Naam: c = &MaakEdit(k, top, r.left, stam, cap, 70, KolomBreedte() - 4); break;
      // The width of 170 - 4 = 166 at left 2 leaves 2 free on both sides of the column.
      case K::Bedrag:
      case K::Afgeleid: c = &MaakBedragEdit(k, top, r.left, stam, cap); break;
      case K::JaNee: c = &MaakJaNeeGroep(k, top, r.left, stam, cap); break;
    }
    c->enabled = r.soort != K::Afgeleid;
    c->somStreep = r.streep;
    // Overwritten on each pass, so the last row decides. That row must stay the lowest question on
    // screen, now 6e.
    bodem = c->Bodem();
  }
  // Gives a new column its starting visibility. It can run only after the loop, as it looks up
  // controls from the whole table; the stem and index passed here are ignored.
  RadioGroepGeklikt(k.nummer, QStringLiteral("dummy"), -1);
}

// The pointers are shared by all columns and refer to the column bound last. A method must bind
// its own column before it reads them, or it works on another subsidiary.
void TfraOntvDoMa::KoppelKolom(int n) {
  FeNaamOntvDoMa = &ControlVan(n, u"edtNaamOntvDoMa");
  FceOntvDoMaOpgBedrag = &ControlVan(n, u"edtOntvDoMaOpgBedrag");
  FceWaardVordOntvDo = &ControlVan(n, u"edtWaardVordOntvDo");
  FceWaardSchuldOntvDo = &ControlVan(n, u"edtWaardSchuldOntvDo");
  FceWaardOndVordMa = &ControlVan(n, u"edtWaardOndVordMa");
  FceWaardOndSchuldMa = &ControlVan(n, u"edtWaardOndSchuldMa");
  FrgpHerinvResBalansOntvDoMa = &ControlVan(n, u"rgpHerinvResBalansOntvDoMa");
  FrgpVervVoornOntvDoMa = &ControlVan(n, u"rgpVervVoornOntvDoMa");
  FrgpToepArt15ai = &ControlVan(n, u"rgpToepArt15ai");
  FrgpArt15aiBezitOvern = &ControlVan(n, u"rgpArt15aiBezitOvern");
  FrgpArt15aiNietBezitOvern = &ControlVan(n, u"rgpArt15aiNietBezitOvern");
  FceVermBestOntv = &ControlVan(n, Stam5b);
  FceWaardVermBestTegenb = &ControlVan(n, Stam5c);
  FceBoekwaardeVermBestOntv = &ControlVan(n, u"edtBoekwaardeVermBestOntv");
  FceWinstFEOverdr = &ControlVan(n, u"edtWinstFEOverdr");
  FrgpVormHerinvRes = &ControlVan(n, u"rgpVormHerinvRes");
  FrgpAanwHerinvRes = &ControlVan(n, u"rgpAanwHerinvRes");
  FceWinstFEVrijvHerinvRes = &ControlVan(n, u"edtWinstFEVrijvHerinvRes");
  FceVervBedrijfsmidOntv = &ControlVan(n, u"edtVervBedrijfsmidOntv");
  FceBoekwaardeVervBedrijfsmidOntv = &ControlVan(n, u"edtBoekwaardeVervBedrijfsmidOntv");
  FceWinstFEHerwVervBedrijfsmid = &ControlVan(n, u"edtWinstFEHerwVervBedrijfsmid");
}

// Ignores which group was clicked and reads all five deciding groups again, since one answer can
// open or close several levels below it. Only visibility changes, so a hidden answer returns when
// its question shows again.
void TfraOntvDoMa::RadioGroepGeklikt(int n, const QString&, int) {
  KoppelKolom(n);
  const TOntvZichtbaarheid z =
      OntvZichtbaarheid(FrgpToepArt15ai->itemIndex, FrgpArt15aiBezitOvern->itemIndex,
                        FrgpArt15aiNietBezitOvern->itemIndex, FrgpVormHerinvRes->itemIndex, FrgpAanwHerinvRes->itemIndex);
  FrgpArt15aiBezitOvern->zichtbaar = z.bezitOvern;
  for (TFrameControl* c : {FceVermBestOntv, FceWaardVermBestTegenb, FceBoekwaardeVermBestOntv, FceWinstFEOverdr})
    c->zichtbaar = z.waardering;
  FrgpArt15aiNietBezitOvern->zichtbaar = z.nietBezitOvern;
  FrgpVormHerinvRes->zichtbaar = z.vormHerinvRes;
  FceWinstFEVrijvHerinvRes->zichtbaar = z.vormHerinvRes;
  FrgpAanwHerinvRes->zichtbaar = z.aanwHerinvRes;
  for (TFrameControl* c : {FceVervBedrijfsmidOntv, FceBoekwaardeVervBedrijfsmidOntv, FceWinstFEHerwVervBedrijfsmid})
    c->zichtbaar = z.vervBedrijfsmid;
}

// Both results are worked out before the first write, so a nested run started by that write cannot
// disturb the second value.
void TfraOntvDoMa::HerberekenKolom(int n) {
  KoppelKolom(n);
  // As 5b and 5c exclude each other, the larger one is the one filled in: 5b at 500 and 5c at 0
  // give 500, from which the book value of 5d is taken.
  const std::int64_t waarde = std::max(FceVermBestOntv->bedrag, FceWaardVermBestTegenb->bedrag);
  const std::int64_t winst = FrameVerschil(waarde, FceBoekwaardeVermBestOntv->bedrag);
  const std::int64_t verschil = FrameVerschil(FceVervBedrijfsmidOntv->bedrag, FceBoekwaardeVervBedrijfsmidOntv->bedrag);
  // Each write may run this again, which then finds both in place.
  ZetBerekend(n, u"edtWinstFEOverdr", winst);
  ZetBerekend(n, u"edtWinstFEHerwVervBedrijfsmid", verschil);
}

// The field being left wins: with 5b at 500, leaving 5c with 300 sets 5b to 0 and shows the
// message. This correction never changes the outcome, as each path returns the verdict of the
// base.
bool TfraOntvDoMa::ControleerBijVerlaten(const QString& naam) {
  const bool terug = TRepeterendeVragen::ControleerBijVerlaten(naam);
  const TFrameControl* c = ZoekControl(naam);
  // Leaving an amount of 0 clears nothing, so tabbing through an empty 5c does not cost the user
  // the amount in 5b.
  if (!c || (c->stam != Stam5b && c->stam != Stam5c) || c->bedrag == 0) return terug;
  const int n = KolomVanNaam(naam);
  TFrameControl& ander = ControlVan(n, c->stam == Stam5b ? Stam5c : Stam5b);
  if (ander.bedrag == 0) return terug;
  ZetBedrag(ander, 0);
  ui::dialogs().information("5b OF 5c invullen");
  return terug;
}

// A column without content gives an empty string instead of a row of empty elements. Visibility
// plays no part, so hidden answers count as content and are written too.
QString TfraOntvDoMa::KolomAlsXml(int n) {
  KoppelKolom(n);
  const TFrameKolom& k = Kolom(n);
  bool leeg = true;
  for (const TFrameControl& c : k.controls) {
    if (c.soort == TFrameControlSoort::Tekst) leeg = leeg && c.tekst.isEmpty();
    if (c.soort == TFrameControlSoort::Bedrag) leeg = leeg && c.bedrag == 0;
    // "nee" is the resting state of a group, so it alone does not make a column filled. A group at
    // -1 does, yet it is written as "nee" and loads back as 1.
    if (c.soort == TFrameControlSoort::JaNee) leeg = leeg && c.itemIndex == 1;
  }
  if (leeg) return QString();
  QString s;
  for (const TagRij& t : Tags) {
    const TFrameControl& c = k.controls[size_t(t.control - 1)];
    QString waarde;
    if (c.soort == TFrameControlSoort::Tekst) waarde = TekstNaarXml(c.tekst);
    else if (c.soort == TFrameControlSoort::Bedrag) waarde = BedragNaarTekst(c.bedrag);
    else waarde = JaNeeNaarXml(c.itemIndex == 0);
    const QString tag = QString::fromLatin1(t.tag);
    s += '<' + tag + '>' + waarde + "</" + tag + '>';
  }
  return s;
}

// Runs in three steps: find the elements, convert them into waarden, then set the controls.
// Conversions that can refuse a text belong in the second step.
void TfraOntvDoMa::KolomLadenUitXml(int n, const QString& tekst) {
  KoppelKolom(n);
  TTagLezer lezer(tekst);
  std::array<QStringView, std::size(Tags)> teksten{};
  for (size_t i = 0; i < teksten.size(); ++i) teksten[i] = lezer.Element(QString::fromLatin1(Tags[i].tag));
  // Every value is read before any control is set, so a refused text leaves
  // the column as it was.
  const TFrameKolom& k = Kolom(n);
  struct Waarde {
    QString tekst;
    std::int64_t bedrag = 0;
    int item = 1;
  };
  // Shares its index with Tags and teksten; the kind of the control decides which one of the three
  // fields in a row is used.
  std::array<Waarde, std::size(Tags)> waarden{};
  for (size_t i = 0; i < teksten.size(); ++i) {
    const TFrameControlSoort soort = k.controls[size_t(Tags[i].control - 1)].soort;
    if (soort == TFrameControlSoort::Tekst) waarden[i].tekst = LeesTekst(teksten[i]);
    else if (soort == TFrameControlSoort::Bedrag) waarden[i].bedrag = LeesLeidendGetal(teksten[i], Tags[i].tag);
    else waarden[i].item = JaNeeNaarBoolean2(teksten[i].toString()) ? 0 : 1;
  }
  for (size_t i = 0; i < teksten.size(); ++i) {
    // Looks the control up by its stem because k gives read-only access, while the setters need
    // one they can change.
    TFrameControl& c = ControlVan(n, QString::fromLatin1(Controls[Tags[i].control - 1].stam));
    if (c.soort == TFrameControlSoort::Tekst) ZetTekst(c, waarden[i].tekst);
    else if (c.soort == TFrameControlSoort::Bedrag) ZetBedrag(c, waarden[i].bedrag);
    else ZetItem(c, waarden[i].item);
  }
  // Runs last, so that visibility follows from the complete set of loaded answers.
  RadioGroepGeklikt(n, QStringLiteral("dummy"), -1);
}

}  // namespace zelvo::oltra
