/*
 * Holds one return: its questions, the investment and shareholder grids, the frames of a company,
 * the front sheet and the index tree that leads to them. The constructor makes grids and frames,
 * and InitialiseerVragen must run once before questions or index can be used. An edit in a grid
 * goes through GridCelBewerkt, which stores the text, marks the return changed and recalculates;
 * the outcome is written into question slots by beantwoord, which skips slots the variant lacks.
 * The screen is reached only through optional callbacks, so the model also works without one.
 */
#include "plugin/clients/aangifte/aangiftemodel.h"

#include "platform/ui/exceptions.h"
#include "plugin/questions/catalogus/bouwvragen.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/specifications/forms/boekjaar.h"
#include "plugin/specifications/frames/frabeeindontbvereffdo.h"
#include "plugin/specifications/frames/fraontvdoma.h"
#include "plugin/specifications/frames/fraspecdeeln.h"
#include "plugin/specifications/frames/fravoegdoma.h"

namespace zelvo::oltra {

const QString TAangifteModel::HulpIndex = QStringLiteral(
    "<OMHOOG>,<OMLAAG> vraag kiezen | <ALT-Z> vraag zoeken | <ENTER> antwoord invullen | <+>,<->,<*> uit/inklappen");
const QString TAangifteModel::HulpZoeken = QStringLiteral(
    "Geef (een gedeelte van) een trefwoord en druk op <ALT-V>. Herhaal <ALT-V> om verder te zoeken.");
const QString TAangifteModel::HulpGrid = QStringLiteral(
    "<CTRL-DEL> regel verwijderen | <ENTER> typen in vakje stoppen/starten | <TAB> volgende | <SHIFT-TAB> vorige | "
    "<ALT-I> naar Index | <PIJLTJES-TOETSEN>");

namespace {

// The closing spaces belong to the key. sleutelVan compares beginnings, and they keep a question
// whose text merely starts with the same word from opening the grid's panel.
const QString kInvesteringsaftrek = QStringLiteral("Investeringsaftrek  ");
const QString kEnergieMilieu = QStringLiteral("Energie- of milieu-investeringsaftrek  ");
const QString kDesinvestering = QStringLiteral("Desinvesteringsbijtelling  ");
const QString kVoorblad = QStringLiteral("Voorblad");
const QStringList kGridNamen{QStringLiteral("grdS1C"), QStringLiteral("grdS1D"), QStringLiteral("grdS1E"),
                             QStringLiteral("grdAandeelhouders")};

bool isLeeg(double datum) { return datum < 10; }
// A date edit holds a date above the empty date 2.0.
bool isGezet(double datum) { return datum > 2.0; }

}  // namespace

const std::vector<TAfgeleidBedragPlek>& AfgeleideBedragen() {
  using B = TAfgeleidBedrag;
  // Slot 392 occurs twice: its column 0 is the reserve at the beginning, its column 1 the reserve
  // at the end. The other amounts stand in column 0 of a slot of their own.
  static const std::vector<TAfgeleidBedragPlek> plekken{
      {B::Eindbedrag, 394, 0},
      {B::OudedagsreserveBegin, 392, 0},
      {B::OudedagsreserveEind, 392, 1},
      {B::BijtellingVorigBoekjaar, 389, 0},
      {B::WinstUitMedegerechtigdheid, 390, 0},
      {B::Tussentelling, 576, 0},
      {B::GrondslagInEuros, 111, 0},
  };
  return plekken;
}

// The reference points into the static table and stays valid. An amount without a row in that
// table raises Fout, so a new value of TAfgeleidBedrag needs a row there.
const TAfgeleidBedragPlek& PlekVan(TAfgeleidBedrag bedrag) {
  for (const TAfgeleidBedragPlek& p : AfgeleideBedragen())
    if (p.bedrag == bedrag) return p;
  throw Fout("Onbekend afgeleid bedrag " + QString::number(int(bedrag)));
}

// Gives the message of the first rule broken, or an empty text. An empty text also comes back
// while one of the dates is not filled in, so it does not prove that there is a complete book
// year.
QString BoekjaarMelding(double van, double tot, TAanslagtype aanslagtype) {
  if (!isGezet(van) || !isGezet(tot)) return QString();
  // Whole days: the edits hold dates without a time.
  const int begin = DagNummer(DateTime(van));
  const int einde = DagNummer(DateTime(tot));
  // Counted as a difference in days: 1 to 2 January gives 1 and is refused, 1 to 3 January gives 2
  // and passes.
  if (einde - begin < 2) return QStringLiteral("Het boekjaar-interval moet langer zijn dan 1 dag.");
  // For atIB a book year from 1-7-2010 to 30-6-2011 passes; for the other type it is refused on
  // its start, before the end is looked at.
  const int vroegsteJaar = aanslagtype == atIB ? 2010 : 2011;
  if (begin < DagNummer(EersteDag(vroegsteJaar)))
    return "Het boekjaar mag niet beginnen voor " + QString::number(vroegsteJaar);
  if (einde < DagNummer(EersteDag(2011)) || einde > DagNummer(LaatsteDag(2012)))
    return QStringLiteral("Het boekjaar moet eindigen in ") + QStringLiteral("2011") + QStringLiteral(" of ") +
           QStringLiteral("2012");
  return QString();
}

// The names of the four frame panels are also the keys under which the constructor stores the
// frames, so both places have to change together.
QString PaneelNaam(TAangiftePaneel paneel) {
  switch (paneel) {
    case TAangiftePaneel::Geen: return QString();
    case TAangiftePaneel::Vragen: return QStringLiteral("boxAangifte");
    case TAangiftePaneel::Voorblad: return QStringLiteral("pnlOverige");
    case TAangiftePaneel::Kleinschaligheid: return QStringLiteral("pnlKleinschaligheidsinvesteringsaftrek");
    case TAangiftePaneel::EnergieMilieu: return QStringLiteral("pnlEnergieOfMilieuInvesteringsaftrek");
    case TAangiftePaneel::Desinvestering: return QStringLiteral("pnlDesinvesteringsbijtelling");
    case TAangiftePaneel::Deelnemingen: return QStringLiteral("pnlSpecDeeln");
    case TAangiftePaneel::Voegingen: return QStringLiteral("pnlVoegDoMa");
    case TAangiftePaneel::Ontvoegingen: return QStringLiteral("pnlOntvDoMa");
    case TAangiftePaneel::BeeindigingFE: return QStringLiteral("pnlBeeindOntbVereffDo");
    case TAangiftePaneel::Aandeelhouders: return QStringLiteral("pnlAandeelhouders");
  }
  return QString();
}

// Ties the text of an index node to its panel and to the control that ENTER goes to. The order
// counts, as the first match wins. All keys but the front sheet's match on the beginning of the
// text, so "S3" finds "S3: Aandeelhouders".
const std::vector<TPaneelSleutel>& PaneelSleutels() {
  using P = TAangiftePaneel;
  // The grids of subsidiaries' interests (S2A..S2I) get no node, so their
  // keys are not here.
  static const std::vector<TPaneelSleutel> sleutels{
      {kInvesteringsaftrek, P::Kleinschaligheid, false, QStringLiteral("grdS1D")},
      {kEnergieMilieu, P::EnergieMilieu, false, QStringLiteral("grdS1C")},
      {kDesinvestering, P::Desinvestering, false, QStringLiteral("grdS1E")},
      {QStringLiteral("Deelnemingen "), P::Deelnemingen, false, QString()},
      {QStringLiteral("Voegingen"), P::Voegingen, false, QString()},
      {QStringLiteral("Ontvoegingen"), P::Ontvoegingen, false, QString()},
      {QStringLiteral("Beëindiging van een fiscale eenheid"), P::BeeindigingFE, false, QString()},
      {QStringLiteral("S3"), P::Aandeelhouders, false, QStringLiteral("grdAandeelhouders")},
      {kVoorblad, P::Voorblad, true, QStringLiteral("edtBoekjaarVan")},
  };
  return sleutels;
}

namespace {
const TPaneelSleutel* sleutelVan(const QString& tekst) {
  for (const TPaneelSleutel& s : PaneelSleutels())
    if (s.exact ? tekst == s.sleutel : tekst.startsWith(s.sleutel, Qt::CaseSensitive)) return &s;
  return nullptr;
}
}  // namespace

// The keys go before the question: a node whose text matches a key opens that panel even if it has
// a question. A heading with neither opens nothing.
TAangiftePaneel PaneelVoorKnoop(const QString& tekst, bool heeftVraag) {
  if (const TPaneelSleutel* s = sleutelVan(tekst)) return s->paneel;
  return heeftVraag ? TAangiftePaneel::Vragen : TAangiftePaneel::Geen;
}

QString EnterControlVoorKnoop(const QString& tekst) {
  const TPaneelSleutel* s = sleutelVan(tekst);
  return s ? s->enterControl : QString();
}

// The order is the priority: selection hides a faulty specification, and a faulty specification
// hides that the question was answered.
TKnoopKleur KnoopKleur(const TVraag* vraag, bool geselecteerd) {
  if (geselecteerd) return TKnoopKleur::Geel;
  if (vraag && vraag->SpecificatieStatus() == SPECSTS_FOUT) return TKnoopKleur::Paars;
  if (vraag && vraag->Ingevuld()) return TKnoopKleur::Blauw;
  return TKnoopKleur::Zwart;
}

bool AutoExpand(const TVraag* vraag) {
  if (!vraag) return false;
  const TVraagNiveau n = vraag->VraagNiveau();
  return n == NIVO_TOTAAL || n == NIVO_SUBTOTAAL || n == NIVO_SUBSUBTOTAAL;
}

// Every variant gets all the grids, also where the index has no node for them; the frames exist
// for atVPB only, so Frame gives nullptr elsewhere. The questions are not built yet.
TAangifteModel::TAangifteModel(TAangifteVariant variant)
    : m_variant(variant), m_vlaggen(CatalogusVariant(variant).vlaggen), m_lijst(this), m_kia(2011) {
  m_lijst.SetSpecificatieFormulieren(&m_formulieren);
  for (const TGridIndeling& i : GridIndelingen())
    m_grids[i.naam] = std::make_unique<GridModel>(int(i.kolommen.size()), i.rijen, 0, i.vasteRijen);
  m_desinvestUitkomst.label = DesinvesteringNogNietBerekend;
  if (m_vlaggen.aanslagtype == atVPB) {
    m_frames[QStringLiteral("pnlSpecDeeln")] = std::make_unique<TfraSpecDeeln>();
    m_frames[QStringLiteral("pnlVoegDoMa")] = std::make_unique<TfraVoegDoMa>();
    m_frames[QStringLiteral("pnlOntvDoMa")] = std::make_unique<TfraOntvDoMa>();
    m_frames[QStringLiteral("pnlBeeindOntbVereffDo")] = std::make_unique<TfraBeeindOntbVereffDo>();
    for (auto& [naam, frame] : m_frames) frame->SetHost(this);
  }
}

TAangifteModel::~TAangifteModel() = default;

// Fixed nodes come first and questions after them, an order IndexVanVraag relies on. A second call
// does nothing.
void TAangifteModel::InitialiseerVragen() {
  if (m_vragenGeinitialiseerd) return;
  voegVasteKnopenToe();
  BouwVragen(m_lijst, m_vlaggen);
  std::map<const TVraag*, int> indexVan;
  for (TVraag* v : m_lijst.BoomVolgorde()) {
    TIndexKnoop k{v->GetVraagStr(0), v, -1};
    // The tree order puts a parent before its children, so its index is already known; at() would
    // throw if that order were broken.
    if (TVraag* ouder = v->ParentVraag()) k.ouder = indexVan.at(ouder);
    indexVan[v] = int(m_index.size());
    m_index.push_back(std::move(k));
  }
  m_vragenGeinitialiseerd = true;
}

void TAangifteModel::voegVasteKnopenToe() {
  // A member of a fiscal unity files no front sheet, grids or frames: its
  // index holds its questions alone.
  if (m_vlaggen.aanslagtype == atVPB && m_vlaggen.onderdeelVanFE) return;
  // Returns the position of the new node, which serves as the parent of the nodes below it.
  auto voeg = [this](const QString& tekst, int ouder) {
    m_index.push_back({tekst, nullptr, ouder});
    return int(m_index.size()) - 1;
  };
  voeg(kVoorblad, -1);
  const int s1 = voeg(QStringLiteral("S1: Investeringsaftrek en desinvesteringen"), -1);
  m_kiaKnoop = voeg(kInvesteringsaftrek, s1);
  m_energieKnoop = voeg(kEnergieMilieu, s1);
  m_desinvestKnoop = voeg(kDesinvestering, s1);
  if (m_vlaggen.aanslagtype == atVPB) {
    const int s2 = voeg(QStringLiteral("S2: Dochtermaatschappijen"), -1);
    voeg(QStringLiteral("Deelnemingen "), s2);
    voeg(QStringLiteral("Voegingen"), s2);
    voeg(QStringLiteral("Ontvoegingen"), s2);
    voeg(QStringLiteral("Beëindiging van een fiscale eenheid"), s2);
    voeg(QStringLiteral("S3: Aandeelhouders"), -1);
  }
  // The boundary between fixed nodes and questions: 5 for a return with only the front sheet and
  // the S1 nodes, 11 when S2 and S3 are added for atVPB.
  m_aantalVast = int(m_index.size());
}

// The search starts past the fixed nodes, which carry no question. The -1 for an unknown question
// is ignored by selecteer.
int TAangifteModel::IndexVanVraag(const TVraag* vraag) const {
  if (!vraag) return -1;
  for (int i = m_aantalVast; i < int(m_index.size()); ++i)
    if (m_index[std::size_t(i)].vraag == vraag) return i;
  return -1;
}

// Brings the model back to an empty return while the questions, index, grids and frames themselves
// stay in existence, so pointers to them remain usable.
void TAangifteModel::Leegmaken() {
  for (TVraag* v : m_lijst.BoomVolgorde()) {
    v->WisAntwoorden(true);
    v->WisAntwoordCtrls();
    v->SetSelected(false);
    v->SetMaximumOverschreden(false);
    if (v->LabelMetHint()) v->UpdateActivaPassivaGelijkMakenHint(0);
  }
  // Emptied here because InitialiseerGrid keeps the texts of rows that stay. The fixed rows are
  // left alone, as they hold the headings.
  for (auto& [naam, grid] : m_grids) {
    for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
      for (int c = 0; c < grid->ColCount(); ++c) grid->SetCell(c, r, QString());
  }
  InitialiseerGrids(false);
  // These results are stored apart from the grids and would otherwise still show the previous
  // return.
  m_totaalEnergie = 0;
  m_kiaUitkomst = {};
  m_desinvestUitkomst = {};
  m_desinvestUitkomst.label = DesinvesteringNogNietBerekend;
  for (auto& [naam, frame] : m_frames) frame->Leegmaken();
  m_kia.AlleInvesteringenWissen();
  m_voorblad = TVoorblad{};
  m_klant = TKlant{};
  AangifteBestandsnaam.clear();
  AangifteBestandsnaamVJ.clear();
  SpecificatieBestandsnaam.clear();
  S2ToelichtingBestandsnaam.clear();
  VoorbladDataBestandsnaam.clear();
  FE_Onderdelen.clear();
  SlotVereist = false;
  m_voorheenOnderdeelVanFE = false;
  // The new TVoorblad above is not enough: this sets the book year to the whole of 2011.
  ResetVoorblad();
  m_huidige = m_vorige = nullptr;
  ResetTotaalVanBepaaldeReserves();
  Zoektekst.clear();
  if (OpResetZoekveld) OpResetZoekveld();
  // Comes last, so that a mark set by one of the steps above does not remain.
  SetGewijzigd(false);
}

void TAangifteModel::ResetVoorblad() {
  TVoorblad& v = m_voorblad;
  v.boekjaarVan = EersteDag(2011).value();
  v.boekjaarTot = LaatsteDag(2011).value();
  v.akkoordMetVA = -1;
  v.reglFuncValuta = false;
  v.ingangsdatum = 2.0;
  for (QString* tekst : {&v.valutacode, &v.naam, &v.functie, &v.plaats, &v.land, &v.telefoonOndertekenaar,
                         &v.omschrActiviteiten, &v.bankrekeningnummerWijzigen})
    tekst->clear();
}

// The dates are stored first, because the recalculation works from the front sheet. A message
// empties both dates, also when just one was wrong. With one date missing the other is kept and
// nothing is recalculated.
QString TAangifteModel::BoekjaarVerlaten(double van, double tot) {
  m_voorblad.boekjaarVan = van;
  m_voorblad.boekjaarTot = tot;
  const QString melding = BoekjaarMelding(van, tot, Aanslagtype());
  if (!melding.isEmpty()) {
    m_voorblad.boekjaarVan = m_voorblad.boekjaarTot = 2.0;
  } else if (isGezet(van) && isGezet(tot)) {
    HerberekenBoekjaarAfhankelijk();
  }
  SetGewijzigd(true);
  return melding;
}

// Makes whatever depends on the amount run again for a new book year. The amount itself ends as it
// was: 5000 is written as 0 and then as 5000 again. An amount of 0 or an empty one is left
// untouched.
void TAangifteModel::HerberekenBoekjaarAfhankelijk() {
  const TAfgeleidBedragPlek& plek = PlekVan(TAfgeleidBedrag::GrondslagInEuros);
  const std::int64_t waarde = AfgeleidAntwoord(TAfgeleidBedrag::GrondslagInEuros).bedrag;
  if (waarde == 0) return;
  beantwoord(plek.slot, 0);
  beantwoord(plek.slot, waarde);
}

// An empty date is handed on as -1, the same sign BoekjaarVan and BoekjaarTot use.
QString TAangifteModel::BoekjaarAsString() const {
  const double van = m_voorblad.boekjaarVan, tot = m_voorblad.boekjaarTot;
  return BoekjaarTekst(isLeeg(van) ? -1 : van, isLeeg(tot) ? -1 : tot);
}

// Tells three cases apart: `vraag` false when this return has no such question, `ingevuld` false
// when the question is there but empty, and otherwise the amount.
TAfgeleidAntwoord TAangifteModel::AfgeleidAntwoord(TAfgeleidBedrag bedrag) const {
  const TAfgeleidBedragPlek& plek = PlekVan(bedrag);
  TAfgeleidAntwoord a;
  const TVraag* v = m_lijst.Vraag(plek.slot);
  if (!v) return a;
  a.vraag = true;
  a.vraagNummer = v->ExternVraagID();
  // The stored column, not GetAntwoord: that reads an empty amount as 0.
  const QVariant waarde = v->AntwoordZoalsOpgeslagen(plek.kolom);
  a.ingevuld = waarde.isValid();
  if (a.ingevuld) a.bedrag = waarde.toLongLong();
  return a;
}

// The change is made on a copy and compared, so a change without effect does not mark the return
// changed, and one that throws leaves the front sheet as it was.
void TAangifteModel::WijzigVoorblad(const std::function<void(TVoorblad&)>& wijziging) {
  TVoorblad nieuw = m_voorblad;
  wijziging(nieuw);
  if (nieuw == m_voorblad) return;
  m_voorblad = std::move(nieuw);
  SetGewijzigd(true);
}

GridModel* TAangifteModel::Grid(const QString& naam) {
  auto it = m_grids.find(naam);
  return it == m_grids.end() ? nullptr : it->second.get();
}

QStringList TAangifteModel::GridNamen() const { return kGridNamen; }

void TAangifteModel::InitialiseerGrids(bool rijenBehouden) {
  // Rows are kept only for a grid that can grow; a grid with a fixed number of rows goes back to
  // its layout either way.
  for (const TGridIndeling& i : GridIndelingen())
    if (GridModel* g = Grid(i.naam)) InitialiseerGrid(*g, i, rijenBehouden && i.groeit);
}

bool TAangifteModel::MagCelBewerken(const QString& grid, int col, int row) const {
  const TGridIndeling* indeling = GridIndelingVan(grid);
  auto it = m_grids.find(grid);
  if (!indeling || it == m_grids.end()) return false;
  const GridModel& g = *it->second;
  if (col < 0 || col >= g.ColCount() || row < g.FixedRows() || row >= g.RowCount()) return false;
  if (!indeling->kolommen[std::size_t(col)].bewerkbaar) return false;
  // A number in column 0 of a shareholder's row closes columns 1 to 6 of that row; empty or "0"
  // opens them. The columns after 6 do not depend on it.
  if (grid == QLatin1String("grdAandeelhouders") && col >= 1 && col <= 6) {
    const QString bsn = g.Cell(0, row).trimmed();
    return bsn.isEmpty() || bsn == QLatin1String("0");
  }
  return true;
}

// MagCelBewerken has checked that grid, layout and cell exist, so the pointers below are used
// without a test. The empty row is added after the calculation and only up to the layout's
// maximum.
bool TAangifteModel::GridCelBewerkt(const QString& grid, int col, int row, const QString& tekst) {
  if (!MagCelBewerken(grid, col, row)) return false;
  GridModel& g = *Grid(grid);
  g.SetCell(col, row, tekst);
  SetGewijzigd(true);
  const TGridIndeling* indeling = GridIndelingVan(grid);
  herbereken(grid);
  if (indeling->groeit) VoegLegeRegelToe(g, indeling->maxDataRijen);
  return true;
}

// The rows below move up and the last is emptied, so the number of rows stays the same. The totals
// are computed again without the deleted row.
bool TAangifteModel::GridRegelVerwijderen(const QString& grid, int row) {
  GridModel* g = Grid(grid);
  if (!g || !VerwijderRegel(*g, row)) return false;
  SetGewijzigd(true);
  herbereken(grid);
  return true;
}

// Returns false, with `melding` filled by the check, when the cell's text is not accepted. A
// position outside the grid returns true, since there is nothing to check.
bool TAangifteModel::VerlaatCel(const QString& grid, int col, int row, QString& melding) {
  melding.clear();
  GridModel* g = Grid(grid);
  if (!g || col < 0 || col >= g->ColCount() || row < 0 || row >= g->RowCount()) return true;
  // A working copy: the check and the percentage formatting may alter it, and it is written back
  // only when it differs from the cell, so merely passing through a cell does not mark the return
  // changed.
  QString tekst = g->Cell(col, row);
  if (!ControleerCel(grid, col, tekst, melding, LandcodeControle)) {
    // The country picker closed without a choice empties the cell.
    if (tekst != g->Cell(col, row)) GridCelBewerkt(grid, col, row, tekst);
    return false;
  }
  const bool percentage = (grid == QLatin1String("grdS1C") && col == 5) ||
                          (grid == QLatin1String("grdAandeelhouders") && col == 10);
  if (percentage) tekst = PercentageBijVerlaten(tekst);
  if (tekst != g->Cell(col, row)) GridCelBewerkt(grid, col, row, tekst);
  // Filling in column 2 completes the row where it is still empty: "1000" there puts "J" in column
  // 3 and "1000" in column 4. Texts already in those columns are respected.
  if (grid == QLatin1String("grdS1D") && col == 2 && !tekst.trimmed().isEmpty() && row >= g->FixedRows()) {
    bool aangevuld = false;
    if (g->Cell(3, row).isEmpty()) {
      g->SetCell(3, row, QStringLiteral("J"));
      aangevuld = true;
    }
    if (g->Cell(4, row).isEmpty()) {
      g->SetCell(4, row, tekst);
      aangevuld = true;
    }
    // SetCell does not calculate, so the totals have to be brought up to date here.
    if (aangevuld) herbereken(grid);
  }
  return true;
}

const QString TAangifteModel::DesinvesteringNogNietBerekend =
    QStringLiteral("Het totaal aan overdrachtsprijzen is nog niet berekend.");

// KIAVullen has to go first for grdS1D, as the deduction is computed from the list it fills. The
// shareholder grid has no calculation and falls through.
void TAangifteModel::herbereken(const QString& grid) {
  if (grid == QLatin1String("grdS1C")) HerberekenEnergieMilieuInvesteringsaftrek();
  else if (grid == QLatin1String("grdS1D")) {
    KIAVullen();
    HerberekenKleinschaligheidsaftrek();
  } else if (grid == QLatin1String("grdS1E"))
    HerberekenDesinvesteringsbijtelling();
}

// A slot this variant lacks, or one without a control in its first column, is passed over. The
// calculations can therefore run for every kind of return without testing first.
void TAangifteModel::beantwoord(int slot, std::int64_t bedrag) {
  if (TVraag* v = m_lijst.Vraag(slot); v && v->AntwCtrl(0)) v->SetBedragAntwoord(0, bedrag);
}

// Slot 371 goes before slot 200. A return with neither gives nullptr, and callers must test for
// that.
TVraag* TAangifteModel::hintVraag() const {
  if (TVraag* v = m_lijst.Vraag(371)) return v;
  return m_lijst.Vraag(200);
}

void TAangifteModel::HerberekenEnergieMilieuInvesteringsaftrek() {
  m_totaalEnergie = zelvo::oltra::HerberekenEnergieMilieu(*Grid(QStringLiteral("grdS1C")));
  beantwoord(536, m_totaalEnergie);
}

// The qualified name is needed: inside the class the member hides the free function of the same
// name.
void TAangifteModel::KIAVullen() { zelvo::oltra::KIAVullen(*Grid(QStringLiteral("grdS1D")), m_kia); }

void TAangifteModel::HerberekenKleinschaligheidsaftrek() {
  m_kiaUitkomst = HerberekenKleinschaligheid(*Grid(QStringLiteral("grdS1D")), m_kia);
  // A question that does not exist gives no value, while one that is there but empty gives 0.
  // AftrekNaSamenwerkingsverband receives that difference.
  auto antwoord = [this](int slot) -> std::optional<std::int64_t> {
    const TVraag* v = m_lijst.Vraag(slot);
    if (!v) return std::nullopt;
    return v->GetAntwoord(0).toLongLong();
  };
  if (m_lijst.Vraag(71))
    beantwoord(71, AftrekNaSamenwerkingsverband(m_kiaUitkomst.aftrekDitJaar, antwoord(560), antwoord(559)));
  if (m_lijst.Vraag(559)) beantwoord(559, m_kia.TotaalInvesteringen());
}

void TAangifteModel::HerberekenDesinvesteringsbijtelling() {
  m_desinvestUitkomst = HerberekenDesinvestering(*Grid(QStringLiteral("grdS1E")));
  beantwoord(73, m_desinvestUitkomst.antwoord);
}

TRepeterendeVragen* TAangifteModel::Frame(const QString& paneel) const {
  auto it = m_frames.find(paneel);
  return it == m_frames.end() ? nullptr : it->second.get();
}

QStringList TAangifteModel::FrameNamen() const {
  QStringList namen;
  for (const auto& [naam, frame] : m_frames) namen << naam;
  return namen;
}

QString TAangifteModel::KiaSamenwerkingsverbandHint() const {
  const TVraag* v = m_lijst.Vraag(560);
  return v ? "De verdeling kunt u opgeven bij vraag " + QString::number(v->VraagNr) : QString();
}

// Searches from the node after `vanaf`, goes round past the end and tries `vanaf` itself last:
// with 5 nodes and a start at 3 the order is 4, 0, 1, 2, 3. A single match is thus found again on
// every repeat. Nodes without a question never match.
int TAangifteModel::ZoekVolgende(int vanaf, const QString& tekst) const {
  const int n = int(m_index.size());
  if (vanaf < 0 || vanaf >= n || tekst.isEmpty()) return -1;
  for (int stap = 1; stap <= n; ++stap) {
    const TIndexKnoop& k = m_index[std::size_t((vanaf + stap) % n)];
    if (k.vraag && k.vraag->BevatTekst(tekst)) return (vanaf + stap) % n;
  }
  return -1;
}

// The text is empty when the selection already stands on the match. A node without a question is
// reported as not found.
QString TAangifteModel::ZoekResultaatTekst(int treffer, bool selectieOpTreffer) const {
  if (treffer < 0 || treffer >= int(m_index.size()) || !m_index[std::size_t(treffer)].vraag)
    return Zoektekst + " niet gevonden.";
  if (selectieOpTreffer) return QString();
  const TVraag* v = m_index[std::size_t(treffer)].vraag;
  return "Gevonden bij " + QString::number(v->VraagNr) + v->VraagLetter + " " + v->GetVraagStr(0);
}

// Unsaved input is given up only after two answers, and these stand at different positions: "Ja"
// is index 0 in the first question, while "Nee" is index 1 in the second. Any other answer keeps
// the return open.
bool TAangifteModel::MagSluiten(const TVraagDialoog& vraag) const {
  if (!m_gewijzigd) return true;
  const QStringList jaNee{QStringLiteral("Ja"), QStringLiteral("Nee")};
  if (vraag(QStringLiteral("Uw wijzigingen zijn nog niet opgeslagen en zullen verloren gaan!\r\nSla eerst uw gegevens "
                           "op.\r\nWilt u toch doorgaan (uw gegevens gaan verloren!) ?"),
            QStringLiteral("Nee"), jaNee) != 0)
    return false;
  return vraag(QStringLiteral("U vindt het niet erg als uw invoer verloren gaat?"), QStringLiteral("Toch wel"),
               {QStringLiteral("Toch wel"), QStringLiteral("Nee")}) == 1;
}

// Only drops the changed mark. True tells the caller that the user agreed; the answers themselves
// are not put back here.
bool TAangifteModel::Annuleren(const TVraagDialoog& vraag) {
  if (!m_gewijzigd) return false;
  if (vraag(QStringLiteral("U koos voor het ongedaan maken van uw wijzigingen.\r\nWeet u het zeker?"),
            QStringLiteral("Nee"), {QStringLiteral("Ja"), QStringLiteral("Nee")}) != 0)
    return false;
  SetGewijzigd(false);
  return true;
}

void TAangifteModel::selecteer(int index) {
  if (index >= 0 && OpSelecteerKnoop) OpSelecteerKnoop(index);
}

// The callback runs on each call, also when the mark keeps its value.
void TAangifteModel::SetGewijzigd(bool changed) {
  m_gewijzigd = changed;
  if (OpGewijzigd) OpGewijzigd(changed);
}

// Adds to the total, so a decrease is passed as a negative amount. The hint is refreshed with the
// new total at once.
void TAangifteModel::MuteerTotaalVanBepaaldeReserves(std::int64_t mutation) {
  m_totaalReserves += mutation;
  if (TVraag* v = hintVraag()) v->UpdateActivaPassivaGelijkMakenHint(m_totaalReserves);
}

void TAangifteModel::ResetTotaalVanBepaaldeReserves() {
  m_totaalReserves = 0;
  if (TVraag* v = hintVraag()) v->UpdateActivaPassivaGelijkMakenHint(0);
}

void TAangifteModel::ActivaPassivaGelijkMakenHint(QString& line1, QString& line2, QString& line3) {
  line1 = QStringLiteral("Als totaal activa ongelijk is aan totaal passiva, dan kunt u naar keuze");
  line2 = QStringLiteral("tussen a en f in kolom \"commercieel\" een bedrag verhogen met € 0 ");
  line3 = QStringLiteral("en in kolom \"op/afwaardering\" een bedrag verlagen met € 0 ");
}

double TAangifteModel::BoekjaarVan() { return isLeeg(m_voorblad.boekjaarVan) ? -1 : m_voorblad.boekjaarVan; }
double TAangifteModel::BoekjaarTot() { return isLeeg(m_voorblad.boekjaarTot) ? -1 : m_voorblad.boekjaarTot; }

void TAangifteModel::SetHuidigeVraag(TVraag* vraag) {
  // Choosing the same question again must not overwrite the previous one with the current one.
  if (vraag == m_huidige) return;
  m_vorige = m_huidige;
  m_huidige = vraag;
}

void TAangifteModel::NavigatieHulp(const QString& text) {
  if (OpNavigatieHulp) OpNavigatieHulp(text);
}

void TAangifteModel::ResetZoekveld() {
  Zoektekst.clear();
  if (OpResetZoekveld) OpResetZoekveld();
}

void TAangifteModel::BoomBijwerken() {
  if (OpBoomBijwerken) OpBoomBijwerken();
}

void TAangifteModel::SelecteerKnoop(TVraag* vraag) { selecteer(IndexVanVraag(vraag)); }

// Amount and question number are filled in either way; only the return value tells whether the
// amount was really entered.
bool TAangifteModel::Eindbedrag(std::int64_t& bedrag, QString& vraagNummer) {
  const TAfgeleidAntwoord a = AfgeleidAntwoord(TAfgeleidBedrag::Eindbedrag);
  bedrag = a.bedrag;
  vraagNummer = a.vraagNummer;
  return a.ingevuld;
}

// End minus beginning: 1000 and 1500 give 500, and a reserve that shrank gives a negative amount.
// True requires both columns to be filled. Either number would do, as both come from the same
// question.
bool TAangifteModel::MutatieFiscaleOudedagsreserve(std::int64_t& bedrag, QString& vraagNummer) {
  const TAfgeleidAntwoord begin = AfgeleidAntwoord(TAfgeleidBedrag::OudedagsreserveBegin);
  const TAfgeleidAntwoord eind = AfgeleidAntwoord(TAfgeleidBedrag::OudedagsreserveEind);
  bedrag = eind.bedrag - begin.bedrag;
  vraagNummer = begin.vraagNummer;
  return begin.ingevuld && eind.ingevuld;
}

std::int64_t TAangifteModel::BijtellingMaximumverliesbepalingVorigBoekjaar() {
  return AfgeleidAntwoord(TAfgeleidBedrag::BijtellingVorigBoekjaar).bedrag;
}

std::int64_t TAangifteModel::TussentellingBelastbareWinstBijBelangenwijziging() {
  return AfgeleidAntwoord(TAfgeleidBedrag::Tussentelling).bedrag;
}

void TAangifteModel::SetWinstUitMedegerechtigdheid(std::int64_t bedrag) {
  beantwoord(PlekVan(TAfgeleidBedrag::WinstUitMedegerechtigdheid).slot, bedrag);
}

// Works on the investments as KIAVullen last filled them; it does not read grdS1D into that list
// again.
void TAangifteModel::HerberekenInvesteringsaftrek() {
  HerberekenKleinschaligheidsaftrek();
  HerberekenDesinvesteringsbijtelling();
}

void TAangifteModel::GaNaarInvesteringsaftrekSpecificatie() { selecteer(m_kiaKnoop); }
void TAangifteModel::GaNaarEnergieMilieuInvesteringsaftrekSpecificatie() { selecteer(m_energieKnoop); }
void TAangifteModel::GaNaarDesinvesteringsBijtellingSpecificatie() { selecteer(m_desinvestKnoop); }

}  // namespace zelvo::oltra
