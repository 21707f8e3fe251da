#pragma once
// The row-based specification form without widgets. A form is a table of
// columns (component prefix, kind of control, place, length, heading, stored
// element, printed or not); from it the template makes its rows, names the
// cells as the dialog's components ("Omschr1", "Bedrag1"), writes and reads
// the stored text and prints the rows. The template keeps a spare empty row
// below the last used one, walks the cells with Enter and the arrows (leaving
// the form past its first or last cell, with the paging direction), holds
// the input error that blocks Opslaan, and knows how the form was closed.
// A form derives from it and adds its totals, checks and print.
//
// Cells change in two ways: as the user types (Typ..., Kies..., Klik...),
// which runs the change handling (the spare row, the totals), or as the form
// computes them (ZetBerekend), which does not.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/datetime.h"
#include "plugin/questions/model/vraaghost.h"
#include "plugin/specifications/forms/decimaal.h"
#include "plugin/specifications/forms/taglezer.h"

namespace zelvo::oltra {

class ISpecificatieToner;
class TSpecificatieBasis;

enum class TCelSoort { Tekst, Bedrag, Decimaal, Datum, Vink };

struct TKolom {
  QString prefix;  // component name without the row number
  TCelSoort soort = TCelSoort::Tekst;
  int left = 0;
  int breedte = 0;
  int maxLengte = 0;  // text: the most characters typing enters; 0: no limit
  QString kop;        // heading above the column, "\n" between two lines; empty: none
  int kopLeft = -1;   // -1: at the column's left
  QString element;    // element name in the stored text; empty: not stored
  bool afdrukken = false;  // printed in the row's line
  bool invoer = true;      // false: computed by the form, read-only; stored but not read back
  bool datumVroegLeeg = true;  // dates: the first days of 1900 are written empty (else only dates up to 0)
  bool soepel = false;         // decimals: an unreadable stored value is 0
  int decimalen = 0;       // decimal cells and their bounds
  TDecimaal minimum = TDecimaal::VanEenheden(std::numeric_limits<std::int64_t>::min(), 0);
  TDecimaal maximum = TDecimaal::VanEenheden(std::numeric_limits<std::int64_t>::max(), 0);
};

// The columns most forms are made of.
TKolom TekstKolom(const QString& prefix, int left, int breedte, int maxLengte, const QString& kop,
                  const QString& element);
TKolom BedragKolom(const QString& prefix, int left, int breedte, const QString& kop, const QString& element);
// A date written as "dd-mm-yyyy" down to the earliest date an edit holds.
TKolom DatumKolom(const QString& prefix, int left, int breedte, const QString& kop, const QString& element);
// A percentage of 0 to 100 with one decimal, 45 wide; an unreadable stored value is 0.
TKolom PercentageKolom(const QString& prefix, int left, const QString& kop, const QString& element);

struct TCel {
  QString tekst;
  std::int64_t bedrag = 0;
  TDecimaal decimaal;
  DateTime datum{2.0};
  bool vink = false;
};

// The panels below the rows: a block of fixed fields (some forms) and the totals.
enum class TPaneel { Blok, Totalen };

// An amount outside the rows: a total (read-only) or a fixed input of the block.
struct TVastVeld {
  QString naam;
  int top = 4;
  int left = 0;
  int breedte = 76;
  std::int64_t bedrag = 0;
  TPaneel paneel = TPaneel::Totalen;
  bool invoer = false;
};

// A read-only total at the top of the totals panel.
TVastVeld TotaalVeld(const QString& naam, int left, int breedte);

// A caption on one of those panels.
struct TVastLabel {
  QString naam;
  QString tekst;
  int top = 0;
  int left = 0;
  TPaneel paneel = TPaneel::Totalen;
  bool vet = false, cursief = false, blauw = false;
  bool gecentreerd = false;  // across the whole panel
  bool zichtbaar = true;
};

struct TCelPositie {
  int regel = 0;  // 1-based; 0: none
  int kolom = 0;
  bool operator==(const TCelPositie&) const = default;
  explicit operator bool() const { return regel > 0; }
};

// Rows are 25 pixels apart, the first at top 4.
constexpr int RegelAfstand = 25;
constexpr int RegelTop(int regel) { return (regel - 1) * RegelAfstand + 4; }
constexpr int RegelVanTop(int top) { return (top - 4) / RegelAfstand + 1; }
constexpr int AanwijzerTop(int regel) { return regel * RegelAfstand - 23; }

class TSpecificatieTemplate : public ISpecificatieFormulier {
public:
  TSpecificatieTemplate(std::vector<TKolom> kolommen, ISpecificatieToner* toner);
  ~TSpecificatieTemplate() override;

  // The question side.
  void SetVraag(TVraag* vraag) override;
  void SetGebruikerBladertAchteruitBijBinnenkomstScherm(bool achteruit) override { m_achteruitBinnen = achteruit; }
  // Makes the totals, the first row, loads the stored text, computes the
  // totals and picks the first (or, arriving backward, the last) cell.
  void Init() override;
  // The same without a question: the stored text and one bold title.
  void Init2(const QString& specificatie, const QString& titel);
  // The template's part: "Nog niet geinitialiseerd!" before the first row,
  // then the rows as the columns say.
  void LoadFromXml(const QString& xml) override;
  QString SaveToXml() override;
  bool IsLeeg() override;
  bool IsFout() override { return !m_invoerfout.isEmpty(); }
  void SetConsolidatieTotaal(std::int64_t totaal) override;
  void PrintToRtf(TRtfBuilder& rtf) override;
  // Runs the form's show step, then the runner.
  void ToonModaal() override;
  bool Geannuleerd() override { return m_geannuleerd; }
  void SetGeannuleerd(bool b) { m_geannuleerd = b; }
  bool GebruikerBladertAchteruitBijVerlatenScherm() override { return m_achteruitVerlaten; }
  void SetBoekjaarVan(double) override {}
  void SetBoekjaarTot(double) override {}
  void SetOptioneel(bool) override {}

  // What the dialog shows.
  TVraag* Vraag() const { return m_vraag; }
  TVraag* ParentVraag() const { return m_parentVraag; }
  const QStringList& VraagTeksten() const { return m_vraagTeksten; }
  const QStringList& ParentTeksten() const { return m_parentTeksten; }
  QString Caption() const { return m_caption; }
  void SetIsRekenhulp(bool waarde);
  int Breedte() const { return m_breedte; }
  // Blue lines above the headings (none: no notice panel).
  virtual QStringList Meldingen() const { return {}; }
  // Whether the totals panel shows at all (with the error and the key help).
  virtual bool TotalenZichtbaar() const { return true; }
  // Lines of the hint on the totals panel.
  const QStringList& Hint() const { return m_hint; }
  // A totals panel only as high as its status bar (and hint) needs.
  bool LaagTotaalPaneel() const { return m_laagTotaalPaneel; }
  const std::vector<TKolom>& Kolommen() const { return m_kolommen; }
  const std::vector<TVastVeld>& Totalen() const { return m_totalen; }
  const QString& Invoerfout() const { return m_invoerfout; }
  void SetInvoerfout(const QString& tekst) { m_invoerfout = tekst; }
  const QString& StatusTekst() const { return m_statusTekst; }
  int AantalRegels() const { return int(m_regels.size()); }
  int HuidigeRegel() const { return m_huidigeRegel; }
  TCelPositie HuidigControl() const { return m_huidig; }
  TCelPositie VorigControl() const { return m_vorig; }
  TCelPositie EersteControl() const { return m_eerste; }
  TCelPositie LaatsteControl() const { return m_laatste; }
  const std::vector<TVastLabel>& Labels() const { return m_labels; }
  // The height of the block below the rows; 0: none.
  int BlokHoogte() const { return m_blokHoogte; }
  const QString& BlokNaam() const { return m_blokNaam; }
  int TotaalHoogte() const { return m_totaalHoogte; }
  // The cell the focus goes to when the form opens.
  TCelPositie ActiefControl() const { return m_actief; }

  const TCel& Cel(int regel, int kolom) const {
    controleerCel(regel, kolom);
    return m_regels[size_t(regel - 1)][size_t(kolom)];
  }
  QString CelNaam(int regel, int kolom) const;
  // The cell of a component name; none when no cell has it.
  TCelPositie ZoekCel(const QString& naam) const;

  // As the user.
  void TypTekst(int regel, int kolom, const QString& tekst);
  void TypBedrag(int regel, int kolom, std::int64_t bedrag);
  // A value outside the column's bounds is refused (false), nothing changes.
  bool TypDecimaal(int regel, int kolom, const TDecimaal& waarde);
  void KiesDatum(int regel, int kolom, DateTime datum);
  void KlikVink(int regel, int kolom, bool aan);
  // A date cell left: the totals follow.
  void VerlaatDatum(int regel, int kolom);
  // A cell left: a date's totals follow, a form may tidy what was typed.
  virtual void CelVerlaten(TCelPositie cel);
  // As the form computes: no change handling.
  void ZetBerekend(int regel, int kolom, std::int64_t bedrag) { cel(regel, kolom).bedrag = bedrag; }
  void ZetBerekend(int regel, int kolom, const TDecimaal& waarde) { cel(regel, kolom).decimaal = waarde; }

  // The block's inputs, as the user types them: the totals follow.
  void TypVast(int veld, std::int64_t bedrag);
  void VastEnter(int veld);
  // From a block input on: the next or previous input of the block; past its
  // last forward the form closes as saved, before its first the focus goes
  // to the rows' last cell. The answer is the field (-1: none) or the cell.
  int NaarVolgendVast(int veld, bool vooruit, TCelPositie& cel);

  // Rows. Fewer rows than there are raises "Het aantal regels mag niet
  // verminderen."; each new row is made and emptied.
  void SetAantalRegels(int n);
  void WisRegel(int regel);
  // "Wis regel": the current row emptied, the totals recomputed.
  void WisHuidigeRegel();

  // Navigation. A cell gets the focus: it becomes current (the former one
  // previous), its row the current row, and the key help shows.
  void ControlEnter(TCelPositie cel);
  // From a cell forward or backward. Past the last cell forward, or the first
  // backward, the form closes as saved with the paging direction and the
  // answer is none; otherwise the cell that gets the focus.
  TCelPositie NaarVolgendeControl(TCelPositie cel, bool vooruit);

  // The buttons and the window. Opslaan does nothing while there is an input
  // error; closing the window keeps what was typed, as Opslaan does.
  virtual void Opslaan();
  void Annuleren();
  void VensterGesloten();
  bool Gesloten() const { return m_gesloten; }

  // Told after every change the dialog must show, and when the form closes.
  std::function<void()> OpGewijzigd;
  std::function<void()> OpSluiten;

  // The form's total.
  std::int64_t Totaal() override = 0;

protected:
  // The form's steps.
  virtual void MaakRegel(int regel);
  virtual void InitRegel(int regel);
  virtual void MaakTotalen() {}
  virtual void BerekenTotalen() = 0;
  virtual void TekstGewijzigd() {}
  virtual void BijTonen() {}
  // The rows' part of the stored text (all of it unless a form ends its rows
  // at a totals element).
  virtual TTagLezer RegelDeel(const QString& tekst) const;
  // One stored row's values, read and checked before the row is touched.
  virtual std::vector<TCel> LeesRegel(TTagLezer& lezer);
  // The values put into the row as typed (computed cells excepted).
  virtual void ZetGeladenRegel(int regel, const std::vector<TCel>& waarden);
  virtual QString RegelToXml(int regel);
  // A stored cell's text.
  virtual QString CelNaarXml(int regel, int kolom) const;
  virtual QString TotalenToXml() = 0;
  virtual bool RegelIsLeeg(int regel) const;
  // Whether navigation stops at a cell (a switched-off amount does too).
  virtual bool IsBereikbaar(TCelPositie) const { return true; }

  // A cell as the form sets it up (a new row's defaults): no change handling.
  TCel& CelBewerken(int regel, int kolom) { return cel(regel, kolom); }
  // A row's cells the same way, checked once for the row: a form recomputing
  // every row at every keystroke reads and writes its own columns in it.
  std::span<TCel> RegelBewerken(int regel) {
    controleerCel(regel, 0);
    return m_regels[size_t(regel - 1)];
  }
  // A sum that would not fit stays at the nearest amount that does.
  static std::int64_t TelOp(std::int64_t a, std::int64_t b);
  void SetEersteControl(TCelPositie cel) { m_eerste = cel; }
  void SetLaatsteControl(TCelPositie cel) { m_laatste = cel; }
  void SetCaption(const QString& c) { m_caption = c; }
  void SetBreedte(int b) { m_breedte = b; }
  void SetHint(const QStringList& regels) { m_hint = regels; }
  void SetLaagTotaalPaneel(bool b) { m_laagTotaalPaneel = b; }
  // The order of the stored elements of a row, by column (default: the columns' order).
  void SetElementVolgorde(std::vector<int> kolommen) { m_elementVolgorde = std::move(kolommen); }
  void VoegTotaalToe(const TVastVeld& veld) { m_totalen.push_back(veld); }
  std::vector<TVastVeld>& TotaalVelden() { return m_totalen; }
  void VoegLabelToe(const TVastLabel& label) { m_labels.push_back(label); }
  std::vector<TVastLabel>& LabelLijst() { return m_labels; }
  void SetBlok(const QString& naam, int hoogte) {
    m_blokNaam = naam;
    m_blokHoogte = hoogte;
  }
  void SetTotaalHoogte(int h) { m_totaalHoogte = h; }
  // The printed rows: each non-empty row's printed cells after a tab, a new
  // line before every row but row 1; texts as typed, amounts in 9 places.
  void RegelsNaarRtf(TRtfBuilder& rtf);
  QString EersteVraagTekst() const;
  void Gewijzigd();
  bool BezigMetLoadFromXml() const { return m_bezigMetLoad; }

private:
  void celGewijzigd(int regel, int kolom);
  std::vector<int> elementVolgorde() const;
  TCel& cel(int regel, int kolom) {
    controleerCel(regel, kolom);
    return m_regels[size_t(regel - 1)][size_t(kolom)];
  }
  void sluit();
  void controleerCel(int regel, int kolom) const {
    if (regel < 1 || regel > AantalRegels() || kolom < 0 || kolom >= int(m_kolommen.size())) celFout(regel, kolom);
  }
  [[noreturn]] void celFout(int regel, int kolom) const;

  std::vector<TKolom> m_kolommen;
  ISpecificatieToner* m_toner;
  std::vector<std::vector<TCel>> m_regels;
  std::vector<TVastVeld> m_totalen;
  std::vector<TVastLabel> m_labels;
  std::vector<int> m_elementVolgorde;
  int m_blokHoogte = 0;
  QString m_blokNaam;
  int m_totaalHoogte = 56;
  TCelPositie m_vorig, m_huidig, m_laatste, m_eerste, m_actief;
  bool m_achteruitVerlaten = false;
  TVraag* m_vraag = nullptr;
  TVraag* m_parentVraag = nullptr;
  bool m_achteruitBinnen = false;
  bool m_geannuleerd = false;
  QString m_invoerfout;
  bool m_bezigMetLoad = false;
  bool m_bezigMetInitRegel = false;
  int m_huidigeRegel = 0;
  bool m_isRekenhulp = false;
  QString m_xml;
  QStringList m_vraagTeksten, m_parentTeksten;
  QString m_caption = QStringLiteral("Specificatie");
  int m_breedte = 530;
  QStringList m_hint;
  bool m_laagTotaalPaneel = false;
  QString m_statusTekst;
  bool m_gesloten = false;
};

// Shows a form modally; the widget runner is the real one.
class ISpecificatieToner {
public:
  virtual ~ISpecificatieToner() = default;
  virtual void Toon(TSpecificatieTemplate& formulier) = 0;
  // A dedicated form; a runner without its dialog refuses it.
  virtual void ToonEigenFormulier(TSpecificatieBasis& formulier);
};

}  // namespace zelvo::oltra
