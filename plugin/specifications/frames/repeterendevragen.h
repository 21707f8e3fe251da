#pragma once
// The repeated-answer frame without widgets: one block of questions asked
// once per object (a subsidiary, a participation), the questions as captions
// on the left and one column of answers per object beside them. The frame
// keeps one spare, empty column at the right: the first change in it adds the
// next. It owns the column mechanics (making, numbering and emptying columns,
// the controls of a column as models named stem + "_" + column), the change,
// enter and exit handling, the stored text (each filled column a numbered
// <SKOLOM> block) and the print of all filled columns. A descendant gives the
// captions and titles as a table, builds the controls of one column, reads and
// writes one column's text and computes its derived amounts.
//
// Controls change in two ways: as the user types (Typ..., Kies...), and as the
// frame computes them (ZetBerekend). Both run the change handling when the
// value really changes, as a control's change event would; writing a derived
// control the value it already holds does nothing, so a recomputation ends.
#include <QStringView>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/datetime.h"
#include "plugin/specifications/core/landcodes.h"
#include "plugin/specifications/forms/decimaal.h"

namespace zelvo::oltra {

class IAangifteHost;
class TRtfBuilder;

// A stored text numbers no more columns than this; a higher number is refused
// as unreadable instead of growing the frame to it.
constexpr int MaxFrameKolommen = 1000;

// Sums and differences of the frames' amounts, which come from typing and
// from files: a result beyond 64 bits raises Fout "Het bedrag is te groot om
// mee te rekenen." instead of wrapping round.
std::int64_t FrameSom(std::int64_t a, std::int64_t b);
std::int64_t FrameVerschil(std::int64_t a, std::int64_t b);

enum class TCaptionStijl { Normaal, Vet, Cursief };

// One question caption of the question box, in the order the frame declares
// them (which is also the order of the print). A line break is CR LF.
struct TFrameCaption {
  QString naam;
  int left = 4;
  int top = 0;
  TCaptionStijl stijl = TCaptionStijl::Normaal;
  QString tekst;
};

struct TFrameAanwijzing {
  QString naam;
  QStringList regels;
};

enum class TFrameControlSoort { Tekst, Bedrag, Percentage, Datum, JaNee };

// The model of one answer control of a column.
struct TFrameControl {
  QString stam;     // the same in every column
  QString naam;     // stam + "_" + column number
  int kolom = 0;    // that column number
  TFrameControlSoort soort = TFrameControlSoort::Tekst;
  QString caption;  // the question caption it answers
  int top = 0;
  int left = 2;
  int breedte = 76;
  int hoogte = 21;
  int maxLengte = 0;  // text: the most characters typing enters; 0: no limit
  int decimalen = 0;  // percentage
  bool enabled = true;
  bool zichtbaar = true;
  bool wijzigHandler = true;  // false: changes run no change handling
  bool somStreep = false;     // a sum stroke under it
  // The value, by kind.
  QString tekst;
  std::int64_t bedrag = 0;
  TDecimaal percentage;
  DateTime datum{2.0};
  int itemIndex = 1;  // the yes/no group: 0 "ja", 1 "nee", -1 none

  int Bodem() const { return top + hoogte; }
};

// A plain label inside a column (the "%" beside a percentage).
struct TKolomLabel {
  QString naam;
  QString tekst;
  int left = 0;
  int top = 0;
};

// Column n: the panel "pnlAntwoorden_" + n with its number label
// "lblKolomNr_" + n and its controls in creation (and tab) order.
struct TFrameKolom {
  int nummer = 0;
  int left = 0;
  int breedte = 0;
  int hoogte = 0;
  std::vector<TFrameControl> controls;
  std::vector<TKolomLabel> labels;

  QString PanelNaam() const { return "pnlAntwoorden_" + QString::number(nummer); }
  QString NummerLabelNaam() const { return "lblKolomNr_" + QString::number(nummer); }
  TFrameControl* Control(QStringView stam);
  const TFrameControl* Control(QStringView stam) const;
};

class TRepeterendeVragen {
public:
  virtual ~TRepeterendeVragen();
  TRepeterendeVragen(const TRepeterendeVragen&) = delete;
  TRepeterendeVragen& operator=(const TRepeterendeVragen&) = delete;

  // The return form whose changed mark a user's change sets; none: no mark.
  void SetHost(IAangifteHost* host) { m_host = host; }
  // The country picker a refused country code opens; none: the code is
  // reported and stays as typed.
  void SetLandcodeKiezer(specifications::CodePicker kiezer) { m_landcodeKiezer = std::move(kiezer); }

  const QString& Titel1() const { return m_titel1; }
  const QString& Titel2() const { return m_titel2; }
  // An instruction under the title (its panel name and lines); none for most
  // frames.
  const TFrameAanwijzing* Aanwijzing() const { return m_aanwijzing ? &*m_aanwijzing : nullptr; }
  const std::vector<TFrameCaption>& Captions() const { return m_captions; }
  const TFrameCaption* Caption(const QString& naam) const;
  virtual int KolomBreedte() const { return 100; }

  int AantalKolommen() const { return int(m_kolommen.size()); }
  // Column n, 1-based; Fout outside the columns.
  const TFrameKolom& Kolom(int n) const;
  const TFrameControl& Control(int kolom, QStringView stam) const;
  const TFrameControl& Control(int kolom, const QString& stam) const { return Control(kolom, QStringView(stam)); }
  // The control of a component name; none when no column has it.
  const TFrameControl* ZoekControl(const QString& naam) const;
  // The column a control name belongs to: the number after its first "_".
  static int KolomVanNaam(const QString& naam);

  // Every column removed, one fresh empty column made.
  void Leegmaken();
  // Each non-empty column as "<SKOLOM><SNR>k</SNR>...</SKOLOM>", k counted
  // from 1 without gaps; the empty text when no column holds anything.
  QString SaveToXml();
  // Replaces the content by a stored text: each block fills the column its
  // number names (1..MaxFrameKolommen), with one spare column behind the
  // highest; what follows the last block is dropped. A malformed text raises
  // Fout with the columns read so far kept. Never marks the return changed.
  void LoadFromXml(const QString& xml);
  bool BezigMetLoadFromXml() const { return m_bezigMetLoad; }

  // The hooks of the return's consistency check: the broken data condition
  // (true when there is none), and the improbabilities added to the list
  // (true when any was added).
  virtual bool VoldoetAanGegevenscondities(QString& gebrokenConditie);
  virtual bool NoteerOnwaarschijnlijkheden(QStringList& lijst);
  // Every column but the spare one, under the print title and its number.
  virtual void PrintToRtf(TRtfBuilder& rtf);
  virtual QString GetPrintTitel() const { return m_titel2; }

  // As the user. A control of another kind, or unknown, raises Fout; typing
  // into a disabled control changes nothing. A percentage outside 0..100 is
  // refused (false).
  void TypTekst(const QString& naam, const QString& tekst);
  void TypBedrag(const QString& naam, std::int64_t bedrag);
  bool TypPercentage(const QString& naam, const TDecimaal& waarde);
  void KiesDatum(const QString& naam, DateTime datum);
  void KiesItem(const QString& naam, int itemIndex);

  // Focus. Entering a control highlights its column and its caption; leaving
  // ends that (unless another control was entered since) and runs the check
  // on leaving, whose answer says whether the focus must go back to the
  // control.
  void KolomControlEnter(const QString& naam);
  bool KolomControlExit(const QString& naam);
  // The highlighted column (0: none) and caption.
  int ActieveKolom() const { return m_actieveKolom; }
  const QString& ActieveCaption() const { return m_actieveCaption; }

  // Told after every change the widget must show.
  std::function<void()> OpGewijzigd;

protected:
  TRepeterendeVragen(QString titel1, QString titel2, std::vector<TFrameCaption> captions);
  // Makes column 1; each descendant's constructor ends with it, because the
  // column's controls are the descendant's.
  void Opbouwen();
  void SetAanwijzing(TFrameAanwijzing aanwijzing) { m_aanwijzing = std::move(aanwijzing); }

  // The descendant's part.
  virtual void MaakKolomControls(TFrameKolom& kolom, int& bodem) = 0;
  virtual void RadioGroepGeklikt(int /*kolom*/, const QString& /*stam*/, int /*itemIndex*/) {}
  virtual void KoppelKolom(int kolom) = 0;
  virtual void KolomLadenUitXml(int kolom, const QString& tekst) = 0;
  virtual QString KolomAlsXml(int kolom) = 0;
  virtual QString TotalenAlsXml() { return QString(); }
  virtual void NaLeegmaken() {}
  virtual void HerberekenKolom(int kolom) = 0;
  // Fiscal-number and country-code checks; true: the focus goes back.
  virtual bool ControleerBijVerlaten(const QString& naam);

  // Control factories: a control on the column being built, at (top, left),
  // named stam + "_" + column, answering `caption`.
  TFrameControl& MaakEdit(TFrameKolom& k, int top, int left, const QString& stam, const QString& caption,
                          int maxLengte, int breedte);
  TFrameControl& MaakFiscaalNummerEdit(TFrameKolom& k, int top, int left, const QString& stam, const QString& caption);
  TFrameControl& MaakLandcodeEdit(TFrameKolom& k, int top, int left, const QString& stam, const QString& caption);
  TFrameControl& MaakBedragEdit(TFrameKolom& k, int top, int left, const QString& stam, const QString& caption);
  // 0, 1 or 2 decimals, else Fout "onverwacht aantal decimalen".
  TFrameControl& MaakPercentageEdit(TFrameKolom& k, int top, int left, const QString& stam, const QString& caption,
                                    int decimalen);
  TFrameControl& MaakDatumEdit(TFrameKolom& k, int top, int left, const QString& stam, const QString& caption);
  TFrameControl& MaakJaNeeGroep(TFrameKolom& k, int top, int left, const QString& stam, const QString& caption);
  // The top a control of a caption stands at: the caption's top - 3.
  int ControlTop(const QString& caption) const;

  TFrameControl& ControlVan(int kolom, QStringView stam);
  // A derived amount; the change handling runs only when it changes.
  void ZetBerekend(int kolom, QStringView stam, std::int64_t bedrag);
  // Loading: the values as a control's setter gives them, with the change
  // handling.
  void ZetTekst(TFrameControl& c, const QString& tekst);
  void ZetBedrag(TFrameControl& c, std::int64_t bedrag);
  void ZetPercentage(TFrameControl& c, const TDecimaal& waarde);
  void ZetDatum(TFrameControl& c, DateTime datum);
  void ZetItem(TFrameControl& c, int itemIndex);

private:
  void nieuweKolom();
  TFrameControl& maak(TFrameKolom& k, TFrameControlSoort soort, int top, int left, const QString& stam,
                      const QString& caption, int breedte);
  TFrameControl& zoek(const QString& naam, TFrameControlSoort soort);
  void kolomControlChange(const TFrameControl& c);
  void gewijzigd();

  QString m_titel1, m_titel2;
  std::vector<TFrameCaption> m_captions;
  std::optional<TFrameAanwijzing> m_aanwijzing;
  // Controls keep their place while columns are added.
  std::vector<std::unique_ptr<TFrameKolom>> m_kolommen;
  QStringList m_fiscaleNrEdits, m_landcodeEdits;
  bool m_bezigMetLoad = false;
  IAangifteHost* m_host = nullptr;
  specifications::CodePicker m_landcodeKiezer;
  int m_actieveKolom = 0;
  QString m_actieveCaption;
  QString m_actieveControl;
  int m_diepte = 0;
};

}  // namespace zelvo::oltra
