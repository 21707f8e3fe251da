#pragma once
// One return form without its window: the client, the variant's flags and
// its question list (built once, then reused for every client), the fixed
// nodes of the index before the question nodes, the front-sheet fields, the
// grids and frame texts, the members of a fiscal unity and the changed mark.
// It is the question list's IAangifteHost and gives the list the
// specification forms. The window (TfrmAangifte2) mirrors it; the return
// file, the checks, consolidation, imports and printing work on it alone.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "plugin/clients/aangifte/aangifteberekeningen.h"
#include "plugin/clients/aangifte/aangiftecelregels.h"
#include "plugin/clients/aangifte/aangiftegrids.h"
#include "plugin/clients/aangifte/aangiftevarianten_tabel.h"
#include "plugin/clients/klanten/tklant.h"
#include "plugin/questions/bestanden/gridblok.h"
#include "plugin/questions/model/kia.h"
#include "plugin/questions/model/vraaghost.h"
#include "plugin/questions/model/vragenlijst.h"
#include "plugin/specifications/forms/specificatieformulieren.h"

namespace zelvo::oltra {

class TRepeterendeVragen;

// One node of the index: a fixed node (no question) or a question's node,
// in the tree's order.
struct TIndexKnoop {
  QString tekst;
  TVraag* vraag = nullptr;  // none for a fixed node
  int ouder = -1;           // index of the parent node; -1 at the top
};

// What a node of the index shows on the right.
enum class TAangiftePaneel {
  Geen,
  Vragen,                  // boxAangifte
  Voorblad,                // pnlOverige
  Kleinschaligheid,        // pnlKleinschaligheidsinvesteringsaftrek
  EnergieMilieu,           // pnlEnergieOfMilieuInvesteringsaftrek
  Desinvestering,          // pnlDesinvesteringsbijtelling
  Deelnemingen,            // pnlSpecDeeln
  Voegingen,               // pnlVoegDoMa
  Ontvoegingen,            // pnlOntvDoMa
  BeeindigingFE,           // pnlBeeindOntbVereffDo
  Aandeelhouders,          // pnlAandeelhouders
};
// The component name of a panel ("boxAangifte", "pnlOverige", ...).
QString PaneelNaam(TAangiftePaneel paneel);

// The node texts that switch the panels, in the order they are tried: a
// node shows the panel whose key its text begins with (case and trailing
// blanks count); "Voorblad" only as the whole text.
struct TPaneelSleutel {
  QString sleutel;
  TAangiftePaneel paneel;
  bool exact;
  QString enterControl;  // where Enter in the index puts the focus
};
const std::vector<TPaneelSleutel>& PaneelSleutels();
// The panel a node shows: a key's panel, else the question list when it
// carries a question, else none.
TAangiftePaneel PaneelVoorKnoop(const QString& tekst, bool heeftVraag);
// The control Enter in the index focuses for a fixed node; empty for a
// question's node (its answer control) or a node without one.
QString EnterControlVoorKnoop(const QString& tekst);

// The colour of a node's text in the index.
enum class TKnoopKleur { Geel, Paars, Blauw, Zwart };
TKnoopKleur KnoopKleur(const TVraag* vraag, bool geselecteerd);
// Whether the index opens the nodes below a selected question by itself.
bool AutoExpand(const TVraag* vraag);

// The front sheet's fields, as the controls of pnlOverige hold them.
struct TVoorblad {
  double boekjaarVan = 2.0;  // the empty date
  double boekjaarTot = 2.0;
  QString naamOnderneming, oudeNaamOnderneming, rechtsvorm;
  bool naamGewijzigd = false;
  bool reglFuncValuta = false;
  double ingangsdatum = 2.0;
  QString valutacode;
  QString naam, functie, plaats, land, telefoonOndertekenaar;
  QString omschrActiviteiten, bankrekeningnummerWijzigen;  // at most 70 characters each
  int akkoordMetVA = -1;                                   // radAkkoordMetVA: -1 none, 0 "Ja", 1 "Nee"
  bool operator==(const TVoorblad&) const = default;
};

// The answers of the return that other parts read or fill, each one column
// of one slot; an empty column reads as 0.
enum class TAfgeleidBedrag {
  Eindbedrag,                  // profit before the entrepreneur's deduction
  OudedagsreserveBegin,        // fiscal old-age reserve at the start
  OudedagsreserveEind,         // and at the end of the book year
  BijtellingVorigBoekjaar,     // last year's addition of the maximum-loss rule
  WinstUitMedegerechtigdheid,  // profit from co-entitlement
  Tussentelling,               // interim taxable profit
  GrondslagInEuros,            // taxable base in euros, spread over the book year
};
struct TAfgeleidBedragPlek {
  TAfgeleidBedrag bedrag;
  int slot;
  int kolom;
};
const std::vector<TAfgeleidBedragPlek>& AfgeleideBedragen();
const TAfgeleidBedragPlek& PlekVan(TAfgeleidBedrag bedrag);

// One derived answer as the return holds it.
struct TAfgeleidAntwoord {
  bool vraag = false;              // the variant has the question
  QString vraagNummer = QStringLiteral("nvt");  // number and letter; "nvt" without a question
  bool ingevuld = false;           // the column holds an answer
  std::int64_t bedrag = 0;         // 0 when empty
};

// The book-year check of the front sheet's dates (day counts, 2.0 and below
// no date): empty when a date is missing or the year passes, else the
// message. A company's book year starts in 2011 at the earliest, an income
// return's in 2010; it ends in 2011 or 2012 and is longer than one day.
QString BoekjaarMelding(double van, double tot, TAanslagtype aanslagtype);

// A fiscal-unity member: fiscal number and sequence number.
struct TFEOnderdeel {
  int fiscaalNr = 0;
  int volgnr = 0;
};

// Asks a question with the given buttons; the answer is the button's index.
using TVraagDialoog = std::function<int(const QString& vraag, const QString& standaard, const QStringList& knoppen)>;

class TAangifteModel : public IAangifteHost {
public:
  explicit TAangifteModel(TAangifteVariant variant);
  ~TAangifteModel() override;
  TAangifteModel(const TAangifteModel&) = delete;
  TAangifteModel& operator=(const TAangifteModel&) = delete;

  TAangifteVariant Variant() const { return m_variant; }
  const AangifteVariantInstelling& Instelling() const { return VariantInstelling(m_variant); }
  const VariantVlaggen& Vlaggen() const { return m_vlaggen; }
  TAanslagtype Aanslagtype() const { return m_vlaggen.aanslagtype; }
  bool Eenmanszaak() const { return m_vlaggen.eenmanszaak; }
  bool OnderdeelVanFE() const { return m_vlaggen.onderdeelVanFE; }
  bool AgrarischeOnderneming() const { return m_vlaggen.agrarisch; }
  bool WinstUitOndernemingTonen() const { return m_vlaggen.winstUitOndernemingTonen; }
  bool VoorheenOnderdeelVanFE() const { return m_voorheenOnderdeelVanFE; }
  void SetVoorheenOnderdeelVanFE(bool b) { m_voorheenOnderdeelVanFE = b; }

  // Builds the question list with the fixed nodes once; later calls do nothing.
  void InitialiseerVragen();
  bool VragenGeinitialiseerd() const { return m_vragenGeinitialiseerd; }
  TVraagLijst& Lijst() { return m_lijst; }
  const TVraagLijst& Lijst() const { return m_lijst; }
  TVraag* Vraag(int slot) const { return m_lijst.Vraag(slot); }
  // The index in tree order: the fixed nodes, then every question's node.
  const std::vector<TIndexKnoop>& Index() const { return m_index; }
  int AantalVasteKnopen() const { return m_aantalVast; }
  int IndexVanVraag(const TVraag* vraag) const;
  // The three S1 nodes' indexes (-1 when the variant has none).
  int InvesteringsaftrekKnoop() const { return m_kiaKnoop; }
  int EnergieMilieuKnoop() const { return m_energieKnoop; }
  int DesinvesteringsKnoop() const { return m_desinvestKnoop; }

  // The client whose return is open, and the side files the client list sets.
  TKlant& Klant() { return m_klant; }
  const TKlant& Klant() const { return m_klant; }
  QString AangifteBestandsnaam, AangifteBestandsnaamVJ;
  QString SpecificatieBestandsnaam, S2ToelichtingBestandsnaam, VoorbladDataBestandsnaam;
  std::vector<TFEOnderdeel> FE_Onderdelen;
  // Multi-user work: the return file may only be written while this process
  // holds its lock.
  bool SlotVereist = false;

  // Everything of the previous client forgotten, for the next one: answers
  // and specifications, the rows' looks, grids, frame texts, front sheet
  // (emptied, then its defaults of ResetVoorblad), current and previous
  // question, search text, members, reserves total and the changed mark.
  // The question list stays.
  void Leegmaken();

  // The front sheet's defaults before a return is loaded or imported: book
  // year 2011, no choice for the provisional assessment, no functional
  // currency, no start date, and the currency, signature, activities and
  // bank-account fields empty. The company names and legal form stay.
  void ResetVoorblad();
  // A book-year date edit was left holding these dates: they are stored and
  // checked (BoekjaarMelding). A failed check clears both dates and gives the
  // message to show; a passed one recalculates what hangs on the book year.
  // Either way the return is changed.
  QString BoekjaarVerlaten(double van, double tot);
  // Slot 111 set to 0 and back, so that it and everything computed from it
  // (the amounts spread over the days of the book year) recalculate; nothing
  // while it is 0.
  void HerberekenBoekjaarAfhankelijk();
  // "d-m-yyyy .. d-m-yyyy" when both dates are set, else empty.
  QString BoekjaarAsString() const;
  // The slot of this very question object, -1 when none holds it.
  int ZoekVraagIndex(const TVraag* vraag) const { return m_lijst.ZoekVraagIndex(vraag); }

  // A derived answer by the table of AfgeleideBedragen.
  TAfgeleidAntwoord AfgeleidAntwoord(TAfgeleidBedrag bedrag) const;

  TVoorblad& Voorblad() { return m_voorblad; }
  const TVoorblad& Voorblad() const { return m_voorblad; }
  // A front-sheet control was edited: the field is stored, the return changed.
  void WijzigVoorblad(const std::function<void(TVoorblad&)>& wijziging);

  // The grids of the return, by component name ("grdS1C", "grdS1D",
  // "grdS1E", "grdAandeelhouders"), laid out by GridIndelingVan.
  GridModel* Grid(const QString& naam);
  QStringList GridNamen() const;
  // Lays out every grid; without `rijenBehouden` the S1 grids get their
  // starting row counts back. The shareholder grid always goes back to its
  // 12 data rows.
  void InitialiseerGrids(bool rijenBehouden);
  // Whether the cell may be edited: the layout's editable columns, and in the
  // shareholder grid name and address (columns 1-6) only while the row's
  // citizen service number is empty or "0".
  bool MagCelBewerken(const QString& grid, int col, int row) const;
  // The user typed `tekst` into a cell: it is stored, the return changed,
  // and an S1 grid whose last row is now used grows by one empty row (at
  // most 99 data rows). False for a cell outside the grid or not editable.
  bool GridCelBewerkt(const QString& grid, int col, int row, const QString& tekst);
  // Ctrl+Del on a row: the rows below move up, the last one is emptied, the
  // return is changed and the grid's deduction recomputed.
  bool GridRegelVerwijderen(const QString& grid, int row);

  // The deductions from the S1 grids. Each writes its grid's computed
  // columns and, when the variant has the question, its answer: slot 536
  // the energy deduction, slot 71 the small-scale deduction after the
  // partnership's share (slot 559 then gets the total investments), slot 73
  // the disinvestment addition.
  void HerberekenEnergieMilieuInvesteringsaftrek();
  void KIAVullen();
  void HerberekenKleinschaligheidsaftrek();
  void HerberekenDesinvesteringsbijtelling();
  // The cursor leaves a cell: false when its text breaks the column's rule
  // (`melding` then holds the message to show after the beep). A country code
  // the picker chose replaces the text, one it was closed on is emptied; a percentage cell that passes gets
  // its three leading digits; leaving a filled investment amount of grdS1D
  // completes the row ("J" in use, paid the whole amount) and its investment.
  bool VerlaatCel(const QString& grid, int col, int row, QString& melding);
  // The country picker of the shareholder grid's country codes.
  TLandcodeControle LandcodeControle;

  // What the panels below the grids show.
  std::int64_t TotaalEnergieOfMilieuInvestAftrek() const { return m_totaalEnergie; }
  const TKiaUitkomst& KiaUitkomst() const { return m_kiaUitkomst; }
  const TDesinvesteringUitkomst& DesinvesteringUitkomst() const { return m_desinvestUitkomst; }
  // Before the first calculation.
  static const QString DesinvesteringNogNietBerekend;
  // A key typed in a grid.
  void GridToets() { SetGewijzigd(true); }

  // The four frames of a company return by panel name ("pnlSpecDeeln",
  // "pnlVoegDoMa", "pnlOntvDoMa", "pnlBeeindOntbVereffDo"); none in a
  // profit return.
  TRepeterendeVragen* Frame(const QString& paneel) const;
  QStringList FrameNamen() const;

  TKIA& KIA() { return m_kia; }
  // Below the small-scale deduction's grid: where a partnership's share is
  // given, "De verdeling kunt u opgeven bij vraag " + the number of the
  // question in slot 560; empty when the variant has none (the hint hides).
  QString KiaSamenwerkingsverbandHint() const;

  bool Gewijzigd() const { return m_gewijzigd; }
  // The buttons follow: Opslaan and Annuleren while changed, Sluiten else.
  std::function<void(bool)> OpGewijzigd;

  TVraag* HuidigeVraag() const { return m_huidige; }
  TVraag* VorigeVraag() const { return m_vorige; }
  std::int64_t TotaalVanBepaaldeReserves() const { return m_totaalReserves; }
  // The total back to 0, the balance hint with it.
  void ResetTotaalVanBepaaldeReserves();
  // The final amount handed to the caller: the amount of Eindbedrag.
  std::int64_t Eindbedrag() const { return AfgeleidAntwoord(TAfgeleidBedrag::Eindbedrag).bedrag; }

  // The search text and the search itself: from the node after `vanaf`
  // through the index, wrapping from the last to the first, the first node
  // whose question holds the text; -1 when none does before `vanaf` again.
  QString Zoektekst;
  int ZoekVolgende(int vanaf, const QString& tekst) const;
  // The label's text after a search: "Gevonden bij ..." when the selection
  // did not land on the hit, empty when it did; "<text> niet gevonden."
  // without a hit.
  QString ZoekResultaatTekst(int treffer, bool selectieOpTreffer) const;

  // Closing and cancelling. Closing with unsaved changes asks twice (the
  // answer true: the form may close); cancelling asks once and, after "Ja",
  // forgets the changes (true: close without saving).
  bool MagSluiten(const TVraagDialoog& vraag) const;
  bool Annuleren(const TVraagDialoog& vraag);

  // What the window hears from the questions.
  std::function<void(const QString&)> OpNavigatieHulp;
  std::function<void()> OpResetZoekveld;
  std::function<void()> OpBoomBijwerken;
  std::function<void(int)> OpSelecteerKnoop;  // an index of Index()

  // IAangifteHost.
  void SetGewijzigd(bool changed) override;
  void MuteerTotaalVanBepaaldeReserves(std::int64_t mutation) override;
  void ActivaPassivaGelijkMakenHint(QString& line1, QString& line2, QString& line3) override;
  double BoekjaarVan() override;
  double BoekjaarTot() override;
  void SetHuidigeVraag(TVraag* vraag) override;
  void NavigatieHulp(const QString& text) override;
  void ResetZoekveld() override;
  void BoomBijwerken() override;
  void SelecteerKnoop(TVraag* vraag) override;
  bool Eindbedrag(std::int64_t& bedrag, QString& vraagNummer) override;
  bool MutatieFiscaleOudedagsreserve(std::int64_t& bedrag, QString& vraagNummer) override;
  std::int64_t BijtellingMaximumverliesbepalingVorigBoekjaar() override;
  std::int64_t TussentellingBelastbareWinstBijBelangenwijziging() override;
  void SetWinstUitMedegerechtigdheid(std::int64_t bedrag) override;
  void HerberekenInvesteringsaftrek() override;
  void GaNaarInvesteringsaftrekSpecificatie() override;
  void GaNaarEnergieMilieuInvesteringsaftrekSpecificatie() override;
  void GaNaarDesinvesteringsBijtellingSpecificatie() override;

  // The specification forms the questions open; the window gives them a
  // runner that shows them.
  TSpecificatieFormulieren& Formulieren() { return m_formulieren; }

  // The hints of the status bar.
  static const QString HulpIndex, HulpZoeken, HulpGrid;

private:
  void voegVasteKnopenToe();
  void selecteer(int index);

  TAangifteVariant m_variant;
  VariantVlaggen m_vlaggen;
  TSpecificatieFormulieren m_formulieren;
  TVraagLijst m_lijst;
  TKlant m_klant;
  TKIA m_kia;
  TVoorblad m_voorblad;
  std::map<QString, std::unique_ptr<GridModel>> m_grids;
  std::map<QString, std::unique_ptr<TRepeterendeVragen>> m_frames;
  std::vector<TIndexKnoop> m_index;
  int m_aantalVast = 0;
  int m_kiaKnoop = -1, m_energieKnoop = -1, m_desinvestKnoop = -1;
  bool m_vragenGeinitialiseerd = false;
  bool m_voorheenOnderdeelVanFE = false;
  bool m_gewijzigd = false;
  TVraag* m_huidige = nullptr;
  TVraag* m_vorige = nullptr;
  std::int64_t m_totaalReserves = 0;
  std::int64_t m_totaalEnergie = 0;
  TKiaUitkomst m_kiaUitkomst;
  TDesinvesteringUitkomst m_desinvestUitkomst;
  void beantwoord(int slot, std::int64_t bedrag);
  // The question that shows the balance hint: slot 371, else slot 200.
  TVraag* hintVraag() const;
  void herbereken(const QString& grid);
};

}  // namespace zelvo::oltra
