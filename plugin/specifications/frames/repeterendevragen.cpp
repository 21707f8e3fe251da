/*
 * Keeps a row of numbered columns with the same controls, where a change in the last column
 * appends a blank one, so that there is room for the next entry. A derived frame supplies the
 * controls, the calculation and the text of one column; this code does the numbering, change
 * handling, exit checks, storing and printing around them. Typed input goes through a Typ or Kies
 * method to a Zet method and from there to kolomControlChange, which marks the host as changed,
 * adds the blank column and starts the recalculation. Loading uses the same path but leaves the
 * host unmarked. The derived constructor must call Opbouwen before the frame is used.
 */
#include "plugin/specifications/frames/repeterendevragen.h"

#include <QScopedValueRollback>

#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/datums.h"
#include "plugin/questions/bestanden/fiscaalnummer.h"
#include "plugin/questions/model/vraaghost.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/forms/speccodecs.h"
#include "plugin/specifications/forms/taglezer.h"

namespace zelvo::oltra {

namespace {

// Saving writes this mark and loading cuts on it, so both must keep using the same text.
const QString KolomEinde = QStringLiteral("</SKOLOM>");
const QString CrLf = QStringLiteral("\r\n");

// One public change of the frame: the widget is told once, at its end.
class Wijziging {
public:
  // The counter belongs to the frame, so nested changes share it: loading raises it to 1, the
  // clearing inside it to 2, and the widget hears of it only when the count is back at 0.
  Wijziging(int& diepte, const std::function<void()>& klaar) : m_diepte(diepte), m_klaar(klaar) { ++m_diepte; }
  ~Wijziging() {
    // Runs when a change ends in an exception too, and also when nothing turned out to differ. The
    // callback itself must not throw, since an exception leaving a destructor ends the program.
    if (--m_diepte == 0 && m_klaar) m_klaar();
  }

private:
  int& m_diepte;
  const std::function<void()>& m_klaar;
};

}  // namespace

std::int64_t FrameSom(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  // The builtin reports a result that does not fit in 64 bits, so a total fails with a message
  // instead of wrapping to a wrong sign.
  if (__builtin_add_overflow(a, b, &r)) throw Fout("Het bedrag is te groot om mee te rekenen.");
  return r;
}

// Returns a minus b and may be negative: 400 and 1000 give -600. A caller that needs a floor of
// zero applies it itself.
std::int64_t FrameVerschil(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  if (__builtin_sub_overflow(a, b, &r)) throw Fout("Het bedrag is te groot om mee te rekenen.");
  return r;
}

TFrameControl* TFrameKolom::Control(QStringView stam) {
  for (TFrameControl& c : controls)
    if (c.stam == stam) return &c;
  return nullptr;
}

const TFrameControl* TFrameKolom::Control(QStringView stam) const {
  // The cast is harmless because the other overload only searches and changes nothing.
  return const_cast<TFrameKolom*>(this)->Control(stam);
}

TRepeterendeVragen::TRepeterendeVragen(QString titel1, QString titel2, std::vector<TFrameCaption> captions)
    : m_titel1(std::move(titel1)), m_titel2(std::move(titel2)), m_captions(std::move(captions)) {}

TRepeterendeVragen::~TRepeterendeVragen() = default;

void TRepeterendeVragen::Opbouwen() {
  // Does nothing when a column already exists, so a repeated call adds no second blank one.
  if (m_kolommen.empty()) nieuweKolom();
}

const TFrameCaption* TRepeterendeVragen::Caption(const QString& naam) const {
  for (const TFrameCaption& c : m_captions)
    if (c.naam == naam) return &c;
  return nullptr;
}

int TRepeterendeVragen::ControlTop(const QString& caption) const {
  const TFrameCaption* c = Caption(caption);
  if (!c) throw Fout("Geen vraagtekst " + caption);
  // A control starts 3 above its caption: a caption at 172 puts its control at 169. An unknown
  // caption throws, so a misspelt name shows as soon as the frame is built.
  return c->top - 3;
}

// ---- columns ------------------------------------------------------------------

const TFrameKolom& TRepeterendeVragen::Kolom(int n) const {
  // Columns count from 1 and the vector from 0. The blank last column is a valid number here.
  if (n < 1 || n > AantalKolommen()) throw Fout(QStringLiteral("Geen kolom %1").arg(n));
  return *m_kolommen[size_t(n - 1)];
}

TFrameControl& TRepeterendeVragen::ControlVan(int kolom, QStringView stam) {
  TFrameControl* c = const_cast<TFrameKolom&>(Kolom(kolom)).Control(stam);
  if (!c) throw Fout("Geen control " + stam.toString() + "_" + QString::number(kolom));
  return *c;
}

const TFrameControl& TRepeterendeVragen::Control(int kolom, QStringView stam) const {
  return const_cast<TRepeterendeVragen*>(this)->ControlVan(kolom, stam);
}

// Reads the number after the first underscore: "edtDeelnDo_3" gives 3 and "edtDeelnDo_3_x" also 3.
// A name without an underscore or with something other than a number there gives 0, which is no
// column. A stem must therefore hold no underscore itself.
int TRepeterendeVragen::KolomVanNaam(const QString& naam) {
  const qsizetype streep = naam.indexOf(QChar('_'));
  if (streep < 0) return 0;
  // Up to a further "_", so a stem never decides the column.
  const QString rest = naam.mid(streep + 1).section(QChar('_'), 0, 0);
  bool ok = false;
  const int n = rest.toInt(&ok);
  return ok ? n : 0;
}

const TFrameControl* TRepeterendeVragen::ZoekControl(const QString& naam) const {
  const int n = KolomVanNaam(naam);
  // An unknown name gives null here, whereas ControlVan throws; the focus methods rely on this to
  // ignore names that no longer exist.
  if (n < 1 || n > AantalKolommen()) return nullptr;
  for (const TFrameControl& c : m_kolommen[size_t(n - 1)]->controls)
    if (c.naam == naam) return &c;
  return nullptr;
}

void TRepeterendeVragen::nieuweKolom() {
  auto kolom = std::make_unique<TFrameKolom>();
  kolom->nummer = AantalKolommen() + 1;
  kolom->breedte = KolomBreedte();
  // A column begins where the previous one ends, so with a width of 170 the third stands 340 to
  // the right of the first.
  if (!m_kolommen.empty()) kolom->left = m_kolommen.back()->left + m_kolommen.back()->breedte;
  TFrameKolom& k = *kolom;
  // The column is in the list before its controls are made, so the derived frame can already look
  // it up by number. The reference k stays valid because the list holds pointers, not the columns
  // themselves.
  m_kolommen.push_back(std::move(kolom));
  int bodem = 0;
  MaakKolomControls(k, bodem);
  k.hoogte = bodem + 10;
}

void TRepeterendeVragen::Leegmaken() {
  const Wijziging w(m_diepte, OpGewijzigd);
  m_kolommen.clear();
  m_actieveKolom = 0;
  m_actieveCaption.clear();
  m_actieveControl.clear();
  // Called while there are no columns at all, so an override may reset its totals but must not
  // look up a control.
  NaLeegmaken();
  nieuweKolom();
}

// ---- factories ------------------------------------------------------------------

TFrameControl& TRepeterendeVragen::maak(TFrameKolom& k, TFrameControlSoort soort, int top, int left,
                                        const QString& stam, const QString& caption, int breedte) {
  TFrameControl c;
  c.stam = stam;
  // The stem is the same in each column and the number makes the name unique; KolomVanNaam takes
  // that number out again.
  c.naam = stam + "_" + QString::number(k.nummer);
  c.kolom = k.nummer;
  c.soort = soort;
  c.caption = caption;
  c.top = top;
  c.left = left;
  c.breedte = breedte;
  k.controls.push_back(std::move(c));
  return k.controls.back();
}

TFrameControl& TRepeterendeVragen::MaakEdit(TFrameKolom& k, int top, int left, const QString& stam,
                                            const QString& caption, int maxLengte, int breedte) {
  TFrameControl& c = maak(k, TFrameControlSoort::Tekst, top, left, stam, caption, breedte);
  c.maxLengte = maxLengte;
  return c;
}

TFrameControl& TRepeterendeVragen::MaakFiscaalNummerEdit(TFrameKolom& k, int top, int left, const QString& stam,
                                                         const QString& caption) {
  TFrameControl& c = MaakEdit(k, top, left, stam, caption, 9, 85);
  // Clearing the frame leaves this list as it is, and the new columns get the same names again, so
  // without the test the list would grow with duplicates.
  if (!m_fiscaleNrEdits.contains(c.naam)) m_fiscaleNrEdits << c.naam;
  return c;
}

TFrameControl& TRepeterendeVragen::MaakLandcodeEdit(TFrameKolom& k, int top, int left, const QString& stam,
                                                    const QString& caption) {
  TFrameControl& c = MaakEdit(k, top, left, stam, caption, 9, 50);
  if (!m_landcodeEdits.contains(c.naam)) m_landcodeEdits << c.naam;
  return c;
}

TFrameControl& TRepeterendeVragen::MaakBedragEdit(TFrameKolom& k, int top, int left, const QString& stam,
                                                  const QString& caption) {
  return maak(k, TFrameControlSoort::Bedrag, top, left, stam, caption, 76);
}

TFrameControl& TRepeterendeVragen::MaakPercentageEdit(TFrameKolom& k, int top, int left, const QString& stam,
                                                      const QString& caption, int decimalen) {
  if (decimalen < 0 || decimalen > 2) throw Fout("onverwacht aantal decimalen");
  TFrameControl& c = maak(k, TFrameControlSoort::Percentage, top, left, stam, caption, 50);
  c.decimalen = decimalen;
  // The zero carries the decimals of the field, the same form ZetPercentage brings a value into
  // before comparing.
  c.percentage = TDecimaal::VanEenheden(0, decimalen);
  // The sign stands right after the edit, which is 50 wide, and the 3 brings it back to the height
  // of the caption.
  k.labels.push_back({"lbl" + c.naam + "_pct", QStringLiteral("%"), left + 50, top + 3});
  return c;
}

TFrameControl& TRepeterendeVragen::MaakDatumEdit(TFrameKolom& k, int top, int left, const QString& stam,
                                                 const QString& caption) {
  return maak(k, TFrameControlSoort::Datum, top, left, stam, caption, 106);
}

TFrameControl& TRepeterendeVragen::MaakJaNeeGroep(TFrameKolom& k, int top, int left, const QString& stam,
                                                  const QString& caption) {
  TFrameControl& c = maak(k, TFrameControlSoort::JaNee, top, left, stam, caption, 110);
  c.hoogte = 30;
  // Item 0 means yes and 1 means no, so a new group starts at no. Choosing no again is then no
  // change and adds no column.
  c.itemIndex = 1;
  return c;
}

// ---- changes --------------------------------------------------------------------

TFrameControl& TRepeterendeVragen::zoek(const QString& naam, TFrameControlSoort soort) {
  auto* c = const_cast<TFrameControl*>(ZoekControl(naam));
  // A control of another kind is refused like a missing one, because each kind keeps its value in
  // a field of its own.
  if (!c || c->soort != soort) throw Fout("Geen control " + naam + " van deze soort");
  return *c;
}

void TRepeterendeVragen::kolomControlChange(const TFrameControl& c) {
  // Without the handler a new value marks nothing, adds no column and starts no recalculation,
  // which suits totals that the calculation writes itself.
  if (!c.wijzigHandler) return;
  if (!m_bezigMetLoad && m_host) m_host->SetGewijzigd(true);
  const int n = c.kolom;
  // Copies: adding a column or recomputing never reads a moved control.
  const QString stam = c.stam;
  const TFrameControlSoort soort = c.soort;
  const int item = c.itemIndex;
  // Comes before the recalculation, so that running totals reach the new column too and amounts
  // written back into column n no longer find it to be the last. A change in column 3 of 3 makes
  // column 4; one in column 2 adds nothing.
  if (n == AantalKolommen()) nieuweKolom();
  if (soort == TFrameControlSoort::Bedrag || soort == TFrameControlSoort::Percentage) HerberekenKolom(n);
  if (soort == TFrameControlSoort::JaNee) RadioGroepGeklikt(n, stam, item);
}

void TRepeterendeVragen::ZetTekst(TFrameControl& c, const QString& tekst) {
  // An equal value ends here in each Zet method. This is what stops the chain when a recalculation
  // writes derived amounts that start the recalculation again.
  if (c.tekst == tekst) return;
  c.tekst = tekst;
  kolomControlChange(c);
}

void TRepeterendeVragen::ZetBedrag(TFrameControl& c, std::int64_t bedrag) {
  if (c.bedrag == bedrag) return;
  // Stored before the handler runs, since the recalculation reads the amount from the control.
  c.bedrag = bedrag;
  kolomControlChange(c);
}

void TRepeterendeVragen::ZetPercentage(TFrameControl& c, const TDecimaal& waarde) {
  // Compared in the decimals of the field, so a value that differs only beyond them is no change.
  const TDecimaal w = waarde.MetDecimalen(c.decimalen);
  if (c.percentage == w) return;
  c.percentage = w;
  kolomControlChange(c);
}

void TRepeterendeVragen::ZetDatum(TFrameControl& c, DateTime datum) {
  if (c.datum.value() == datum.value()) return;
  c.datum = datum;
  kolomControlChange(c);
}

void TRepeterendeVragen::ZetItem(TFrameControl& c, int itemIndex) {
  if (c.itemIndex == itemIndex) return;
  c.itemIndex = itemIndex;
  kolomControlChange(c);
}

// Writes whether the control is enabled or not; only the typing methods look at that.
void TRepeterendeVragen::ZetBerekend(int kolom, QStringView stam, std::int64_t bedrag) {
  ZetBedrag(ControlVan(kolom, stam), bedrag);
}

void TRepeterendeVragen::TypTekst(const QString& naam, const QString& tekst) {
  const Wijziging w(m_diepte, OpGewijzigd);
  TFrameControl& c = zoek(naam, TFrameControlSoort::Tekst);
  // The length limit is the edit's, for typing; a stored text loads whole.
  if (c.enabled) ZetTekst(c, c.maxLengte > 0 ? tekst.left(c.maxLengte) : tekst);
}

void TRepeterendeVragen::TypBedrag(const QString& naam, std::int64_t bedrag) {
  const Wijziging w(m_diepte, OpGewijzigd);
  TFrameControl& c = zoek(naam, TFrameControlSoort::Bedrag);
  if (c.enabled) ZetBedrag(c, bedrag);
}

bool TRepeterendeVragen::TypPercentage(const QString& naam, const TDecimaal& waarde) {
  const Wijziging w(m_diepte, OpGewijzigd);
  TFrameControl& c = zoek(naam, TFrameControlSoort::Percentage);
  // Both 0 and 100 are accepted; 100.5 or a negative value gives false and leaves the field as it
  // was. Loading through ZetPercentage has no such limit.
  if (!c.enabled || waarde < TDecimaal() || waarde > TDecimaal::VanGeheel(100, 0)) return false;
  ZetPercentage(c, waarde);
  return true;
}

void TRepeterendeVragen::KiesDatum(const QString& naam, DateTime datum) {
  const Wijziging w(m_diepte, OpGewijzigd);
  TFrameControl& c = zoek(naam, TFrameControlSoort::Datum);
  if (c.enabled) ZetDatum(c, datum);
}

void TRepeterendeVragen::KiesItem(const QString& naam, int itemIndex) {
  const Wijziging w(m_diepte, OpGewijzigd);
  TFrameControl& c = zoek(naam, TFrameControlSoort::JaNee);
  // Accepts -1, 0 and 1 and silently ignores other values.
  if (c.enabled && itemIndex >= -1 && itemIndex <= 1) ZetItem(c, itemIndex);
}

// ---- focus ------------------------------------------------------------------------

void TRepeterendeVragen::KolomControlEnter(const QString& naam) {
  const Wijziging w(m_diepte, OpGewijzigd);
  const TFrameControl* c = ZoekControl(naam);
  if (!c) return;
  m_actieveKolom = KolomVanNaam(naam);
  m_actieveCaption = c->caption;
  m_actieveControl = naam;
}

bool TRepeterendeVragen::KolomControlExit(const QString& naam) {
  const Wijziging w(m_diepte, OpGewijzigd);
  // Another control entered already keeps its highlight.
  if (m_actieveControl == naam) {
    m_actieveKolom = 0;
    m_actieveCaption.clear();
    m_actieveControl.clear();
  }
  // The control may be gone by now, for instance after the frame was cleared, and then there is
  // nothing to check.
  if (!ZoekControl(naam)) return false;
  return ControleerBijVerlaten(naam);
}

// Returns true when the content was refused and a message has been shown. Empty fields pass, and
// so do text fields in neither of the two lists.
bool TRepeterendeVragen::ControleerBijVerlaten(const QString& naam) {
  auto* c = const_cast<TFrameControl*>(ZoekControl(naam));
  if (!c || c->tekst.isEmpty()) return false;
  if (m_fiscaleNrEdits.contains(naam)) {
    QString melding;
    bool goed = false;
    try {
      goed = ControleerFiscaalNummer(c->tekst, melding);
    } catch (const Fout& e) {
      // Letters in a fiscal number are an input error like any other.
      melding = e.message();
    }
    if (goed) return false;
    ui::dialogs().information(melding);
    return true;
  }
  if (m_landcodeEdits.contains(naam)) {
    bool goed = specifications::IsGeldigeLandcode(c->tekst);
    // The picker is offered only for a code that is not valid as typed. Its text is put in the
    // field even if it is refused as well, so the user sees what the message is about.
    if (!goed && m_landcodeKiezer) {
      const specifications::CodeCheck check = specifications::ControleerLandcode(c->tekst, m_landcodeKiezer);
      goed = check.ok;
      ZetTekst(*c, check.text);
    }
    if (goed) return false;
    ui::dialogs().information("Ongeldige landcode");
    return true;
  }
  return false;
}

bool TRepeterendeVragen::VoldoetAanGegevenscondities(QString& gebrokenConditie) {
  gebrokenConditie.clear();
  return true;
}

bool TRepeterendeVragen::NoteerOnwaarschijnlijkheden(QStringList&) { return false; }

// ---- stored text ------------------------------------------------------------------

QString TRepeterendeVragen::SaveToXml() {
  QString s;
  int k = 0;
  for (int c = 1; c <= AantalKolommen(); ++c) {
    const QString t = KolomAlsXml(c);
    if (t.isEmpty()) continue;
    // Filled columns are numbered anew without gaps: with columns 1 and 3 filled and 2 empty, the
    // text holds numbers 1 and 2, and column 3 comes back as column 2.
    s += "<SKOLOM><SNR>" + QString::number(++k) + "</SNR>" + t + KolomEinde;
  }
  return s + TotalenAlsXml();
}

void TRepeterendeVragen::LoadFromXml(const QString& xml) {
  const Wijziging w(m_diepte, OpGewijzigd);
  // Restores the old value on an exception as well. Declared after the change guard, it is undone
  // first, so the widget is told when loading is over.
  const QScopedValueRollback laden(m_bezigMetLoad, true);
  Leegmaken();
  // No frame writes anything after its columns; what follows the last
  // column is dropped, unless it starts another column (a text cut short,
  // which must not load as if it were whole). A name may hold any capitals
  // ("TOTAAL BOUW BV") and never holds a tag, its "<" and ">" being escaped.
  qsizetype einde = xml.lastIndexOf(KolomEinde);
  if (einde >= 0) einde += KolomEinde.size();
  // With "</SKOLOM>" followed by loose text, that text is cut off. With another "<SKOLOM>" after
  // it, or no closing mark at all, the whole text goes to the reader.
  if (einde < 0 || xml.indexOf(QStringLiteral("<SKOLOM>"), einde) >= 0) einde = xml.size();
  TTagLezer lezer(xml.first(einde));
  while (!lezer.Klaar()) {
    lezer.Knip("<SKOLOM>");
    lezer.Knip("<SNR>");
    const int b = LeesRegelNummer(lezer.Knip("</SNR>"));
    // Checked before the loop below, which would otherwise create as many columns as a damaged
    // number asks for.
    if (b < 1 || b > MaxFrameKolommen) throw Fout(OngeldigeTekenreeks("SNR"));
    while (AantalKolommen() < b + 1) nieuweKolom();
    // The loop has made one column beyond b, so filling column b never touches the last one:
    // number 3 gives four columns, the fourth blank.
    KolomLadenUitXml(b, lezer.Knip(KolomEinde).toString());
  }
}

// ---- print --------------------------------------------------------------------------

void TRepeterendeVragen::PrintToRtf(TRtfBuilder& rtf) {
  rtf.TabStops({500, 6200, 8200});
  rtf.Font(TFontID::ARIAL9);
  rtf.TextColor(clGray);
  if (AantalKolommen() < 2) return;
  // Stops before the last column, which is the blank one; with only that column, nothing is
  // printed.
  for (int n = 1; n < AantalKolommen(); ++n) {
    rtf.NewLine();
    rtf.NewLine();
    rtf.BoldOn();
    rtf.AddText(GetPrintTitel() + " " + QString::number(n));
    rtf.BoldOff();
    const TFrameKolom& kolom = Kolom(n);
    for (const TFrameCaption& cap : m_captions) {
      // Italic captions explain; they are not printed.
      if (cap.stijl == TCaptionStijl::Cursief) continue;
      rtf.NewLine();
      if (cap.left > 6) rtf.AddText(QString(6, QChar(' ')));
      const qsizetype breuk = cap.tekst.indexOf(CrLf);
      rtf.AddText(breuk < 0 ? cap.tekst : cap.tekst.first(breuk));
      // The 2 skips the line break itself. The first line goes out before the controls and the
      // rest after them, so the values stand beside the first line of the caption.
      const QString rest = breuk < 0 ? QString() : cap.tekst.mid(breuk + 2);
      for (const TFrameControl& c : kolom.controls) {
        if (c.caption != cap.naam) continue;
        rtf.Font(TFontID::COURIER9);
        rtf.TextColor(clBlack);
        rtf.Tab();
        // A control at 90 takes the second tab stop and one at 2 the first, which repeats the two
        // positions of the screen.
        if (c.left > 60) rtf.Tab();
        switch (c.soort) {
          case TFrameControlSoort::Tekst: rtf.AddUserText(c.tekst); break;
          case TFrameControlSoort::Percentage: rtf.AddPercentageEx(c.percentage.AlsDouble(), 6, c.decimalen); break;
          case TFrameControlSoort::Bedrag: rtf.AddCurrencyEx(c.bedrag, 9, false, true); break;
          case TFrameControlSoort::Datum:
            // A date value of 2.0 prints as an empty place.
            if (c.datum.value() != 2.0) rtf.AddText(c.datum.date().toString(QStringLiteral("dd-MM-yyyy")));
            break;
          // Only item 0 prints as yes; 1 and -1 both print as no.
          case TFrameControlSoort::JaNee: rtf.AddText(JaNeeTekst(c.itemIndex == 0)); break;
        }
        // Back to the caption style, because the remaining caption lines and the next caption
        // follow without setting it.
        rtf.TextColor(clGray);
        rtf.Font(TFontID::ARIAL9);
      }
      if (!rest.isEmpty()) {
        rtf.NewLine();
        const QStringList regels = rest.split(CrLf);
        for (qsizetype i = 0; i < regels.size(); ++i) {
          if (i > 0) rtf.NewLine();
          rtf.AddText(regels[i]);
        }
      }
    }
  }
}

}  // namespace zelvo::oltra
