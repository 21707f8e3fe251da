#pragma once
// One node of the question tree of a profit or corporate-tax return: a main
// group, a group, or a question with its answer columns and the headless
// models of its answer controls. The node keeps its looks as flags (selected,
// specification error, unequal to its equality link, maximum exceeded) and
// derives the row's colours from them, so no rule ever reads a state back
// from a colour.
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <vector>

#include "plugin/questions/model/antwoordcontrol.h"
#include "plugin/questions/typen/kleur.h"
#include "plugin/questions/model/somstrepen.h"
#include "plugin/questions/typen/vraagtypes.h"

namespace zelvo::oltra {

class TVraagLijst;
class IAangifteHost;
class TRtfBuilder;
class ISpecificatieFormulier;

using TVraagArray = std::vector<TVraag*>;

struct RijKleuren {
  TColor paneel;
  TColor tekst;
  bool operator==(const RijKleuren&) const = default;
};

class TVraag {
public:
  // A main group: a top node of the tree.
  static TVraag* CreateHoofdGroep(TVraagLijst& lijst, const QString& titel, bool isBeschikbaarBijFEOnderdelen);
  // A group under a main group: `nr` is counted up and becomes its number.
  static TVraag* CreateGroep(TVraag* hoofdGroep, const QString& titel, int& nr);
  // A question under a group, lettered "a".."z", then "z1", "z2", ...
  static TVraag* Create(TVraag* groep, const QString& letter = QString());
  ~TVraag();
  TVraag(const TVraag&) = delete;
  TVraag& operator=(const TVraag&) = delete;

  // Typed set-ups.
  void SetTypeVraag(TVraagNiveau niveau, TAntwType type);
  void SetFloatVraag(TVraagNiveau niveau, double maxValue, int decimalPlaces);
  void SetVinkVraag(const QString& vraag);
  void SetDuoGetallenVraag(TVraagNiveau niveau, TKolomKoppen kk);
  void SetVerliesVerrekeningVraag(TKolomKoppen kk);
  void SetCoAfschrijvingVraag(TKolomKoppen kk);
  void SetCoFinActivaVraag(TKolomKoppen kk);
  void SetCoVoorraadVraag(TKolomKoppen kk);
  void SetCoOpenVraag(TKolomKoppen kk);
  void SetRisicoReserveVraag(TKolomKoppen kk, bool alleenAfwaarderenMogelijk);
  void SetHerwaarderingsReserveVraag(TKolomKoppen kk);
  void SetVraagZonderAntwoord(TKolomKoppen kk);
  void SetWinstUitdelingVraag(TKolomKoppen kk);

  // Properties.
  TVraagNiveau VraagNiveau() const { return m_niveau; }
  void SetVraagNiveau(TVraagNiveau niveau) { m_niveau = niveau; }
  TAntwType AntwoordType() const { return m_antwType; }
  // Sets the type and builds the row's answer controls.
  void SetAntwoordType(TAntwType type);
  TKolomKoppen KolomKoppen() const { return m_kolomKoppen; }
  bool Ingevuld() const { return m_ingevuld; }
  void SetIngevuld(bool ingevuld);
  bool Selected() const { return m_selected; }
  void SetSelected(bool selected) { m_selected = selected; }
  int Factor() const { return m_factor; }
  // Only +1 and -1; anything else raises Fout in every build.
  void SetFactor(int factor);
  TVraag* GelijkAan() const { return m_gelijkAan; }
  void SetGelijkAan(TVraag* other);
  TVraag* GerelateerdeBijlage() const { return m_gerelateerdeBijlage; }
  // None is refused with Fout "Ongeldige waarde voor gerelateerde bijlage".
  void SetGerelateerdeBijlage(TVraag* bijlage);
  TVraag* IsMaximumVoor() const { return m_isMaximumVoor; }
  void SetIsMaximumVoor(TVraag* other);
  TVraag* MaximumAfkomstigVan() const { return m_maximumAfkomstigVan; }
  std::int64_t MaximumWaarde() const { return m_maximumWaarde; }
  // Stores the maximum and tests this question against it at once, so the
  // row shows whether its amount is still allowed.
  void SetMaximumWaarde(std::int64_t value);
  TVraag* CalcNaar() const { return m_calcNaar; }
  void SetCalcNaar(TVraag* v) { m_calcNaar = v; }
  TVraag* CalcNaarSpeciaal1() const { return m_calcNaarSpeciaal1; }
  void SetCalcNaarSpeciaal1(TVraag* v) { m_calcNaarSpeciaal1 = v; }
  TVraag* CalcNaarSpeciaal2() const { return m_calcNaarSpeciaal2; }
  void SetCalcNaarSpeciaal2(TVraag* v) { m_calcNaarSpeciaal2 = v; }
  const TVraagArray& CalcVan() const { return m_calcVan; }
  // The parts of a sum: the non-empty entries, each adding into this one;
  // a question with parts is computed.
  void SetCalcVan(const TVraagArray& delen);
  const TVraagArray& CalcVanSpeciaal() const { return m_calcVanSpeciaal; }
  // A special calculation over the non-empty entries; each entry gets this
  // question as its first special target, else its second (a third raises
  // Fout). Computed when the list is not empty and the kind is not the
  // specification refresh.
  void SetCalcVanSpeciaal(TBerekeningswijze bw, const TVraagArray& delen);
  TBerekeningswijze CalcVanSpeciaalBerekeningswijze() const { return m_berekeningswijze; }
  bool RtfNewPage() const { return m_rtfNewPage; }
  void SetRtfNewPage(bool b) { m_rtfNewPage = b; }
  TVraag* ParentVraag() const { return m_parent; }
  const std::vector<TVraag*>& Knopen() const { return m_knopen; }  // child nodes, in order
  bool IsBerekendAntwoord() const { return m_isBerekendAntwoord; }
  // Slot 0 (and slot 1 of two amounts, slots 1..3 of a mutation) open for
  // input exactly when not computed; other types raise Fout.
  void SetIsBerekendAntwoord(bool berekend);
  int VastPercentage() const { return m_vastPercentage; }
  void SetVastPercentage(int percentage);
  bool GeenAanschafwaardeInvoerMogelijk() const { return m_geenAanschafwaarde; }
  void SetGeenAanschafwaardeInvoerMogelijk(bool b);
  bool GeenRestwaardeInvoerMogelijk() const { return m_geenRestwaarde; }
  void SetGeenRestwaardeInvoerMogelijk(bool b);
  bool GeenStelselwaarderingInvoerMogelijk() const { return m_geenStelselwaardering; }
  void SetGeenStelselwaarderingInvoerMogelijk(bool b);
  bool GeenNominaleWaardeInvoerMogelijk() const { return m_geenNominaleWaarde; }
  void SetGeenNominaleWaardeInvoerMogelijk(bool b);
  // Both buttons of a yes/no question closed for input; other types raise Fout.
  void Disable();
  bool IsBeschikbaarBijFEOnderdelen() const { return m_isBeschikbaarBijFEOnderdelen; }
  void SetIsBeschikbaarBijFEOnderdelen(bool b) { m_isBeschikbaarBijFEOnderdelen = b; }
  bool AlleenPositiefMogelijk_Automatisch() const { return m_alleenPositiefAutomatisch; }
  void SetAlleenPositiefMogelijk_Automatisch(bool b) { m_alleenPositiefAutomatisch = b; }
  bool AlleenPositiefMogelijk_Handmatig() const { return m_alleenPositiefHandmatig; }
  void SetAlleenPositiefMogelijk_Handmatig(bool b) { m_alleenPositiefHandmatig = b; }
  std::int8_t OnderdeelVanBepaaldeReserves() const { return m_onderdeelVanBepaaldeReserves; }
  void SetOnderdeelVanBepaaldeReserves(std::int8_t factor) { m_onderdeelVanBepaaldeReserves = factor; }

  // Specification.
  TSpecificatie Specificatie() const { return m_specificatie; }
  // Gives the question a specification: the status icon goes next to the
  // control of the specified amount, the status becomes empty (optional for
  // SPEC_OPTIONEEL). SPEC_GEEN and answer types without such an amount raise
  // Fout.
  void SetSpecificatie(TSpecificatie soort);
  // The slot of the control the icon stands beside; -1 without specification.
  int SpecificatieIconSlot() const { return m_specificatieIconSlot; }
  TSpecStatus SpecificatieStatus() const { return m_specificatieStatus; }
  // The picture the status icon shows: status - 1 in the return form's list
  // of status pictures (one per status from SPECSTS_LEEG on); -1 without one.
  int SpecificatieIconAfbeelding() const {
    return m_specificatie == SPEC_GEEN ? -1 : int(m_specificatieStatus) - 1;
  }
  void SetSpecificatieStatus(TSpecStatus status) { m_specificatieStatus = status; }
  const QString& SpecificatieAsXmlString() const { return m_specificatieXml; }
  // Stores the text and marks the return form changed.
  void SetSpecificatieAsXmlString(const QString& xml);

  // Text lines 0..5; line 0 is the question text (and the tree node's).
  QString GetVraagStr(int index) const;
  void SetVraagStr(int index, const QString& text);
  // Case-insensitive search through the six lines.
  bool BevatTekst(const QString& s) const;
  // Number and letter, "12a"; a group's is "12 ".
  QString ExternVraagID() const;
  QString GetLedgaroCode(int index) const;
  void SetLedgaroCode(int index, const QString& code);
  // The lines of the tax calculation that a question showing it carries.
  QString BelastingRegel(int i) const { return i >= 0 && i < 4 ? m_belastingRegels[size_t(i)] : QString(); }
  void SetBelastingRegel(int i, const QString& text);

  // Looks.
  bool OngelijkAanGelijkAan() const { return m_ongelijk; }
  bool MaximumOverschreden() const { return m_maximumOverschreden; }
  void SetMaximumOverschreden(bool b) { m_maximumOverschreden = b; }
  static RijKleuren NiveauKleuren(TVraagNiveau niveau);
  // The row's colours from its states, in this order: selected (yellow,
  // black text), unequal to its equality link (red, the level's text colour),
  // maximum exceeded (fuchsia, black text), specification error (purple,
  // white text), else the level's colours.
  RijKleuren Kleuren() const;

  // Answers.
  QVariant GetAntwoord(int index) const;
  QVariant AntwoordZoalsOpgeslagen(int index) const { return m_antwoord[size_t(index)]; }
  void SetAntwoord(int index, const QVariant& value);
  void WisAntwoorden(bool inclusiefSpecificatie);
  void WisAntwoordCtrls();
  QString GetAntwAsString() const;
  bool IsVraagMetBedrag() const;
  bool EindeBoekjaarIngevuld() const;
  bool GelijkAanOK() const { return !(m_gelijkAan && m_ongelijk); }
  // Puts an amount into the column's amount control as if typed; a column
  // without one is reported ("Geen antwoordcontrol ...") and nothing stored.
  void SetBedragAntwoord(int index, std::int64_t bedrag);
  void SetMemoAntwoord(int index, const QString& tekst);
  // Loads an answer from its text form through the controls, as typed: the
  // same answered flags and recalculations follow. A computed column is
  // skipped, an empty field leaves its column empty (so a saved answer loads
  // back to exactly what was saved), and a field that is not a whole number
  // raises Fout naming the question.
  void SetAntwAsString(const QString& value);
  // Takes over last year's answer: last year's end values become this year's
  // begin values.
  void SetAntwoordVorigJaarAsString(const QString& value);
  // Adds a fiscal-unity member's answer text to this question.
  void ConsolideerAntwoordString(const QString& sAntw);

  // Checks of the consistency test. The maximum test also sets the row's
  // maximum-exceeded look.
  bool MaximumWaardeTest();
  bool AlleenPositiefMogelijkTest() const;
  bool GerelateerdeBijlageTest() const;
  // The balance-difference hint: text lines 1..3 from the return form, and
  // their labels, which show the mutation and are visible only when it is not 0.
  void HeeftActivaPassivaGelijkMakenHint();
  bool LabelMetHint() const { return m_labelMetHint; }
  void UpdateActivaPassivaGelijkMakenHint(std::int64_t mutatie);
  QString HintLabel(int regel) const { return regel >= 1 && regel <= 3 ? m_hintLabel[size_t(regel - 1)] : QString(); }
  bool HintLabelZichtbaar() const { return m_hintLabelZichtbaar; }

  // The question in the printed return; with the flag followed by its extra
  // lines that force a page break.
  void AppendToRtf(TRtfBuilder& rtf, bool addExtraNewLinesToEnforcePageBreak);
  // The banner and the form's own print of a specification that is filled or
  // wrong; a failure of the form is shown and printing goes on.
  void SpecificatieToRtf(TRtfBuilder& rtf);

  // The common dispatch of the question's specification: edit (all flags
  // false), status only, print only into `rtf`, or after consolidation (with
  // status only). In edit mode the answer says where the focus goes once a
  // form was shown; otherwise, and when nothing was shown, Blijven.
  NaSpecificatie SpecificerenHulp(bool alleenStatusBijwerken, bool bijwerkenNaConsolidatie, bool alleenPrintToRtf,
                                  TRtfBuilder* rtf);

  // The answer controls by slot (0..7); none where the type has none.
  AntwoordControl* AntwCtrl(int slot) const;

  // Storing handlers of the controls.
  void EditChange(AntwoordControl& c);
  void EditExit(AntwoordControl& c) { EditChange(c); }
  void RadioButtonClick(AntwoordControl& c);
  void CheckBoxExit(AntwoordControl& c);
  void ComboBoxChange(AntwoordControl& c);
  void MemoExit(AntwoordControl& c);
  void DateEditChange(AntwoordControl& c);
  void CalcEditChange(AntwoordControl& c);
  void CalcEditExit(AntwoordControl& c);

  TVraagLijst& Lijst() const { return *m_lijst; }
  IAangifteHost* Host() const;
  int SlotIndex() const;

  // Public fields set directly by the catalogue.
  int VraagNr = 0;
  QString VraagLetter = " ";
  QChar VolgendeVraagLetter = QChar('a');
  TVraag* CopyHerwaarderingNaar = nullptr;
  TVraag* CopyBeginNaar = nullptr;
  TVraag* CopyEindNaar = nullptr;
  TVraagStrNr CursiefVanaf = -1;
  bool CursiefPlus = false;
  bool ToonFactor = false;
  bool BelastingTonen = false;
  int ExtraNewLinesToEnforcePageBreak = 0;
  SomStrepen Strepen;

private:
  TVraag(TVraagLijst& lijst, TVraag* parent);
  AntwoordControl* maakControl(ControlSoort soort, int slot);
  void bouwControls();
  void zetIngevuldNaType(int index);
  void vergelijkGelijkAan();
  void zetStoringControlWaarde(int slot, std::int64_t value);
  bool kolomGevuld(int index) const { return m_antwoord[size_t(index)].isValid(); }
  bool kolomTeltMee(int index) const;
  void specificatieStatusBijwerken();
  void geenAntwoordControl(int index) const;
  std::int64_t leesGeheel(const QString& veld) const;
  void laadBedrag(int slot, const QString& veld);
  void telBedragBij(int slot, const QString& veld);
  void laadJaNee(const QString& veld);
  void laadDatum(int slot, const QString& veld);
  void laadMemo(int slot, const QString& tekst);
  void laadTekst(int slot, const QString& tekst);
  void laadVink(bool aangevinkt);
  void laadStelsel(const QString& letter);
  void laadAntwoord(const QString& value);
  void laadVorigJaar(const QString& value);
  void consolideer(const QString& sAntw);
  void controleerEerst(const std::function<void()>& laad);
  void kolomKoppenNaarRtf(TRtfBuilder& rtf) const;
  int specificatieBedragSlot() const;
  std::int64_t specificatieBedrag(int slot) const;
  void neemTotaalOverAlsNul(int slot, std::int64_t totaal);
  void jaNeeNaarFormulier(ISpecificatieFormulier& f);
  void eigenFormulier(ISpecificatieFormulier& form, bool bewerken, bool alleenPrint, TRtfBuilder* rtf);
  void antwoordenNaarRtf(TRtfBuilder& rtf);
  void kopieerBeginEnEind();
  void kopieerHerwaardering();
  void maximumBijwerken();
  void kopieerNaar(TVraag& doel, std::initializer_list<std::pair<int, std::int64_t>> waarden);
  [[noreturn]] void onverwachtType(const QString& where) const;

  TVraagLijst* m_lijst;
  TSpecificatie m_specificatie = SPEC_GEEN;
  TSpecStatus m_specificatieStatus = SPECSTS_NVT;
  int m_specificatieIconSlot = -1;
  QString m_specificatieXml;
  bool m_alleenPositiefAutomatisch = false;
  bool m_alleenPositiefHandmatig = false;
  std::int8_t m_onderdeelVanBepaaldeReserves = 0;
  std::int64_t m_maximumWaarde = 0;
  TVraag* m_isMaximumVoor = nullptr;
  bool m_isBeschikbaarBijFEOnderdelen = false;
  bool m_geenAanschafwaarde = false, m_geenRestwaarde = false, m_geenStelselwaardering = false,
       m_geenNominaleWaarde = false;
  TBerekeningswijze m_berekeningswijze = BW_Geen;
  TVraag* m_parent;
  std::vector<TVraag*> m_knopen;
  TVraagNiveau m_niveau = NIVO_HOOFDGROEP;
  bool m_selected = false;
  bool m_ingevuld = false;
  TKolomKoppen m_kolomKoppen = kkZONDER;
  std::array<QString, AantalVraagRegels> m_vraagStr;
  TAntwType m_antwType = AT_NULL;
  std::array<std::unique_ptr<AntwoordControl>, 8> m_antwCtrl;
  std::array<QVariant, AantalAntwoordVelden> m_antwoord;
  std::array<QString, AantalAntwoordVelden> m_ledgaroCode;
  TVraag* m_calcNaar = nullptr;
  TVraag* m_calcNaarSpeciaal1 = nullptr;
  TVraag* m_calcNaarSpeciaal2 = nullptr;
  TVraagArray m_calcVan;
  TVraagArray m_calcVanSpeciaal;
  int m_factor = 1;
  bool m_rtfNewPage = false;
  TVraag* m_gelijkAan = nullptr;
  bool m_isBerekendAntwoord = false;
  TVraag* m_maximumAfkomstigVan = nullptr;
  TVraag* m_gerelateerdeBijlage = nullptr;
  int m_vastPercentage = -1;
  bool m_ongelijk = false;
  bool m_maximumOverschreden = false;
  std::array<QString, 4> m_belastingRegels;
  bool m_labelMetHint = false;
  std::array<QString, 3> m_hintLabel;
  bool m_hintLabelZichtbaar = false;
  bool m_alleenControleren = false;  // loading reads its text through without storing
};

}  // namespace zelvo::oltra
