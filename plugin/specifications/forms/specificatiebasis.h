#pragma once
// The base of the dedicated specification forms without widgets: forms of a
// fixed set of named amounts instead of rows. Each amount has its component
// name (also in the message of a stored value that cannot be read), its
// element in the stored text, its place on the form, and is either entered by
// the user or derived by the form (switched off). The labels of the form are
// kept here too, so a form can change a caption as it computes. The base
// holds the input error that blocks Opslaan, knows how the form was closed
// (Opslaan, Annuleren, or the window, which saves) and shows itself through
// the runner; the dialog mirrors the model after every change.
//
// Amounts change in two ways: as entered (Typ, and every value a stored text
// loads), which recomputes the form, or as the form derives them
// (ZetBerekend), which does not.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/core/datetime.h"
#include "plugin/questions/model/vraaghost.h"

namespace zelvo::oltra {

class ISpecificatieToner;
class TTagLezer;

enum class TLabelKleur { Standaard, Blauw };

// A sum stroke ("___________+") stands this far below the top of the row
// whose amount it closes, under the amount's edit.
constexpr int SomstreepOnder = 16;

// A label of the form's panel; left -1 centres it over the panel's width.
struct TEigenLabel {
  QString naam;
  QString tekst;
  int top = 0;
  int left = 16;
  TLabelKleur kleur = TLabelKleur::Standaard;
  bool zichtbaar = true;
  bool vet = false;
};

// An amount edit of the form's panel; derived ones are switched off.
struct TEigenVeld {
  QString naam;     // component name, as "edtBeginstand"
  QString element;  // element of the stored text; empty: not stored
  int top = 0;
  int left = 0;
  bool invoer = true;
  bool zichtbaar = true;
  std::int64_t bedrag = 0;
};

// A yes/no pair on a panel of its own: its two radio buttons exclude each
// other, and a pair can also have neither chosen (a new form that asks the
// user to choose), which a plain exclusive group could not return to.
enum class TJaNee { Geen, Ja, Nee };

struct TEigenJaNee {
  QString paneel;  // component name of the pair's panel
  QString naamJa, naamNee;
  int top = 0;
  int left = 0;
  TJaNee keuze = TJaNee::Nee;
  bool neeEerst = false;  // "Nee" left of "Ja"
};

// A date edit; the value 2 (1 January 1900) is no date.
struct TEigenDatum {
  QString naam;
  int top = 0;
  int left = 0;
  DateTime datum{2.0};
};

// A tick box with its caption.
struct TEigenVinkje {
  QString naam;
  QString tekst;
  int top = 0;
  int left = 16;
  bool aan = false;
};

class TSpecificatieBasis : public ISpecificatieFormulier {
public:
  explicit TSpecificatieBasis(ISpecificatieToner* toner);
  ~TSpecificatieBasis() override;

  // The dispatch gives a dedicated form its inputs and text by name; the
  // template's steps do nothing here.
  void SetVraag(TVraag*) override {}
  void SetGebruikerBladertAchteruitBijBinnenkomstScherm(bool) override {}
  void Init() override {}
  void SetConsolidatieTotaal(std::int64_t) override {}
  void SetBoekjaarVan(double) override {}
  void SetBoekjaarTot(double) override {}
  void SetOptioneel(bool) override {}
  bool GebruikerBladertAchteruitBijVerlatenScherm() override { return false; }

  bool IsFout() override { return !m_invoerfout.isEmpty(); }
  std::int64_t Totaal() override { return 0; }
  void ToonModaal() override;
  bool Geannuleerd() override { return m_geannuleerd; }

  // What the dialog shows.
  const QString& Caption() const { return m_caption; }
  // The component name of the panel the amounts sit on.
  const QString& PaneelNaam() const { return m_paneelNaam; }
  const QString& StatusTekst() const { return m_statusTekst; }
  // A label beside the buttons ("REKENHULP"); empty: none.
  const QString& KnopLabel() const { return m_knopLabel; }
  int Breedte() const { return m_breedte; }
  int Hoogte() const { return m_hoogte; }
  // Where the red input error stands on the panel.
  int InvoerfoutTop() const { return m_invoerfoutTop; }
  const std::vector<TEigenLabel>& Labels() const { return m_labels; }
  const std::vector<TEigenVeld>& Velden() const { return m_velden; }
  const TEigenVeld& Veld(int veld) const;
  std::int64_t Bedrag(int veld) const { return Veld(veld).bedrag; }
  // The caption of a label; empty for a name no label has.
  QString LabelTekst(const QString& naam) const;
  const QString& Invoerfout() const { return m_invoerfout; }

  // As the user: an entered amount changes and the form recomputes. A
  // switched-off amount takes nothing.
  void Typ(int veld, std::int64_t bedrag);

  // As the user: a yes/no pair, a date or a tick box changes, and the form
  // recomputes.
  void KiesJaNee(int paar, TJaNee keuze);
  void KiesDatum(int datum, DateTime waarde);
  void KlikVink(int vinkje, bool aan);
  const std::vector<TEigenJaNee>& JaNees() const { return m_jaNees; }
  const std::vector<TEigenDatum>& Datums() const { return m_datums; }
  const std::vector<TEigenVinkje>& Vinkjes() const { return m_vinkjes; }
  TJaNee JaNee(int paar) const;
  DateTime Datum(int datum) const;
  bool Vink(int vinkje) const;

  // The buttons and the window. Opslaan does nothing while there is an input
  // error; closing the window keeps what was entered, as Opslaan does.
  void Opslaan();
  void Annuleren();
  void VensterGesloten();
  bool Gesloten() const { return m_gesloten; }

  // Told after every change the dialog must show, and when the form closes.
  std::function<void()> OpGewijzigd;
  std::function<void()> OpSluiten;

  // "Geen geldig bedrag tussen 2 xml-tags " + the edit's name.
  static QString OngeldigBedrag(const QString& naam);
  // A sum or difference that would not fit stays at the nearest amount that does.
  static std::int64_t Som(std::int64_t a, std::int64_t b);
  static std::int64_t Verschil(std::int64_t a, std::int64_t b);

protected:
  // Recomputes the derived amounts and the input error after every entered change.
  virtual void BerekenTotalen() = 0;

  void SetCaption(const QString& c) { m_caption = c; }
  void SetPaneelNaam(const QString& n) { m_paneelNaam = n; }
  void SetStatusTekst(const QString& t) { m_statusTekst = t; }
  void SetKnopLabel(const QString& t) { m_knopLabel = t; }
  void SetAfmetingen(int breedte, int hoogte, int invoerfoutTop);
  // Fields are numbered in the order they are added, which is also the
  // order Enter and Tab walk them.
  int VoegVeldToe(const QString& naam, const QString& element, int top, int left, bool invoer);
  void VoegLabelToe(const TEigenLabel& label);
  void SetLabelTekst(const QString& naam, const QString& tekst);
  void SetLabelZichtbaar(const QString& naam, bool zichtbaar);
  int VoegJaNeeToe(const TEigenJaNee& paar);
  int VoegDatumToe(const QString& naam, int top, int left);
  int VoegVinkjeToe(const TEigenVinkje& vinkje);
  void ZetBerekend(int veld, std::int64_t bedrag);
  void ZetZichtbaar(int veld, bool zichtbaar);
  // Switches an amount on for entering or off.
  void ZetInvoer(int veld, bool invoer);
  void SetInvoerfout(const QString& tekst) { m_invoerfout = tekst; }
  void Gewijzigd();

  // Reading a stored text: the value of the field's element, which must be
  // a 64-bit whole number, entered as the user would.
  void LeesVeld(TTagLezer& lezer, int veld);
  // "<element>value</element>" of each field, in the order given.
  QString VeldenNaarXml(std::initializer_list<int> velden) const;
  // Whether all these amounts are 0.
  bool AllemaalNul(std::initializer_list<int> velden) const;
  // One line a field: a tab, the label's caption, a tab and the amount in 10
  // places with thousands points; a new line between the lines.
  struct TRtfRegel {
    QString label;
    int veld;
  };
  void RegelsNaarRtf(TRtfBuilder& rtf, std::initializer_list<TRtfRegel> regels) const;

private:
  TEigenVeld& veld(int veld);
  void sluit();

  ISpecificatieToner* m_toner;
  std::vector<TEigenVeld> m_velden;
  std::vector<TEigenLabel> m_labels;
  std::vector<TEigenJaNee> m_jaNees;
  std::vector<TEigenDatum> m_datums;
  std::vector<TEigenVinkje> m_vinkjes;
  QString m_caption, m_paneelNaam, m_statusTekst, m_knopLabel, m_invoerfout;
  int m_breedte = 560, m_hoogte = 300, m_invoerfoutTop = 280;
  bool m_geannuleerd = false;
  bool m_gesloten = false;
};

}  // namespace zelvo::oltra
