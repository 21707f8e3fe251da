/*
 * Holds the estimate's data and rules without any widget. Each setter that changes the estimate
 * stores its value, sets m_gewijzigd and, where other fields depend on it, runs a rule:
 * periodeRegel for the lists, valutaRegel for the currency question, bereken for the figures.
 * Inhoud and Laad are each other's mirror and must name the same tags in the same order.
 * Controleer only reports, so a caller has to run it before BewaarKlantGegevens, which does not
 * check the figures itself. BouwRtf prints from the same fields, saved or not.
 */
#include "plugin/clients/schatting/schatting.h"

#include <QFileInfo>
#include <functional>

#include "platform/core/cp1252.h"
#include "platform/core/filelock.h"
#include "platform/ui/exceptions.h"
#include "plugin/clients/klanten/klantenlijst.h"
#include "plugin/clients/klanten/tagregels.h"
#include "plugin/questions/bestanden/bestandsslot.h"
#include "plugin/questions/bestanden/datums.h"
#include "plugin/questions/bestanden/getallen.h"
#include "plugin/questions/bestanden/oltramappen.h"
#include "plugin/questions/bestanden/tekstroutines.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/core/valutacodes.h"

namespace zelvo::oltra {

namespace {

// 128 bits hold the product of two 64-bit numbers exactly; a third factor can still overflow, so
// that step is checked where it is taken.
__extension__ typedef __int128 Groot;

// Stands in m_valutaCode for "no functional currency". The file holds an empty text for it; Inhoud
// and Laad translate both ways.
const QString Euro = QStringLiteral("€");
const QString Root = QStringLiteral("HARVELIN_OLTRA_SCHATTING");

// The file's tags of the amounts, in SchattingBedrag order.
const char* const BedragTags[SchattingBedragen] = {
    "BELASTBARE_WINST_2012",           "TE_VERREKENEN_VERLIEZEN_2012",
    "BELASTBAAR_BEDRAG_2012",          "BELASTBARE_GRONDSLAG_2012",
    "AFTREK_ELDERS_BELAST_2012",       "DEELNEMINGSVERREKENING_2012",
    "TE_VERREKENEN_KANSSPEL_OF_DIVIDENDBELASTING_2012"};
// In SchattingLijst order, since Inhoud and Laad use one index for the tag, the list and its
// items.
const char* const LijstTags[4] = {"BOEKJAAR_VANAF_2012", "BOEKMAAND_VANAF_2012", "BOEKJAAR_TM_2012",
                                  "BOEKMAAND_TM_2012"};

// The empty item and then "1" to "12", without a leading zero: a text "01" matches no item and so
// counts as empty.
QStringList maanden() {
  QStringList l{QString()};
  for (int m = 1; m <= 12; ++m) l << QString::number(m);
  return l;
}

// 10 to the power n; 1 when n is 0 or less. The type holds powers up to 10^38.
Groot macht10(int n) {
  Groot m = 1;
  while (n-- > 0) m *= 10;
  return m;
}

// The average rate as the file holds it: at least two whole digits, a
// decimal comma and all eight decimals ("01,50000000").
QString koersTekst(const TDecimaal& koers) {
  // A count of hundred-millionths: a rate of 1,5 gives 150000000, which splits into 1 and
  // 50000000.
  const std::int64_t e = koers.MetDecimalen(KoersDecimalen).Eenheden();
  // Widened before the sign is dropped, because the lowest 64-bit number has no positive
  // counterpart. The sign is put back as text, since a whole part of 0 cannot carry it: -0,25
  // gives "-00,25000000".
  const Groot a = e < 0 ? -Groot(e) : Groot(e);
  const Groot n = macht10(KoersDecimalen);
  return (e < 0 ? QStringLiteral("-") : QString()) +
         QString::number(std::uint64_t(a / n)).rightJustified(2, QChar('0')) + ',' +
         QString::number(std::uint64_t(a % n)).rightJustified(KoersDecimalen, QChar('0'));
}

// The number checks' texts: the field's name and what is wrong.
QString ongeldig(const QString& naam) { return naam + QStringLiteral(" heeft een ongeldige waarde."); }
QString negatief(const QString& naam) { return naam + QStringLiteral(" mag niet negatief zijn."); }

void controleerNietNegatief(QStringList& fouten, const QString& naam, std::int64_t waarde) {
  if (waarde < 0) fouten << negatief(naam);
}

}  // namespace

// The lists are built once and live as long as the program, so callers may keep the reference.
// Both month lists fall under default and share one list.
const QStringList& SchattingLijstItems(SchattingLijst lijst) {
  static const QStringList jaarVanaf{QString(), QStringLiteral("2012")};
  static const QStringList jaarTm{QString(), QStringLiteral("2012"), QStringLiteral("2013"), QStringLiteral("2014")};
  static const QStringList maand = maanden();
  switch (lijst) {
    case SL_JAAR_VANAF: return jaarVanaf;
    case SL_JAAR_TM: return jaarTm;
    default: return maand;
  }
}

// The table is indexed by the enum value, so a new amount needs its name at the same position
// here, in SchattingCaption and in BedragTags.
QString SchattingEditNaam(SchattingBedrag bedrag) {
  static const char* const namen[SchattingBedragen] = {
      "edtBelastbareWinstVolgendJaar",     "edtTeVerrVerliezenVolgendJaar",
      "edtBelastbaarBedragVolgendJaar",    "edtBelastbareGrondslagVolgendJaar",
      "edtAftrekEldersBelastVolgendJaar",  "edtDeelnemingsverrekeningVolgendJaar",
      "edtTeVerrKofDBelastingVolgendJaar"};
  return QString::fromLatin1(namen[bedrag]);
}

QString SchattingCaption(SchattingBedrag bedrag) {
  static const char* const captions[SchattingBedragen] = {
      "Belastbare winst",     "Te verrekenen verliezen", "Belastbaar bedrag",
      "Belastbare grondslag", "Aftrek elders belast",    "Deelnemingsverrekening",
      "Te verrekenen kansspel- of dividendbelasting"};
  return QString::fromLatin1(captions[bedrag]);
}

// The rate comes as whole units plus a number of decimals, so everything is multiplied first and
// divided once at the end. Amount 3, factor 1 and rate 1,50000000 give 450000000 / 100000000 = 4,
// remainder dropped. Amount -3 gives -4 by C++ division, which cuts towards zero, and the
// correction makes it -5.
std::int64_t BelastbareGrondslag(std::int64_t bedrag, std::int64_t factor, const TDecimaal& koers) {
  const Groot product = Groot(bedrag) * Groot(factor);  // always fits in 128 bits
  Groot teller = 0;
  // Three large factors can pass even 128 bits; the result is then 0, as it is for a quotient
  // outside 64 bits.
  if (__builtin_mul_overflow(product, Groot(koers.Eenheden()), &teller)) return 0;
  const Groot noemer = macht10(koers.Decimalen());
  Groot q = teller / noemer;
  if (teller % noemer != 0 && teller < 0) --q;  // down, also below zero
  if (q < Groot(INT64_MIN) || q > Groot(INT64_MAX)) return 0;
  return std::int64_t(q);
}

// All lists are empty here, so the rule puts every dependent field in its starting state.
TSchatting::TSchatting() { periodeRegel(); }

QString TSchatting::Titel1() const { return FiscaalNrTekst(m_fiscaalNr) + " / " + QString::number(m_volgNr); }

QString TSchatting::Titel2() const { return m_klantNaam + ", " + m_klantPlaats; }

// A text that is not in the list empties the choice, which makes the period incomplete and lets
// periodeRegel wipe the currency and the amounts.
void TSchatting::SetLijst(SchattingLijst lijst, const QString& tekst) {
  m_lijsten[std::size_t(lijst)] = SchattingLijstItems(lijst).contains(tekst) ? tekst : QString();
  m_gewijzigd = true;
  periodeRegel();
}

// With "Nee" the code turns into the euro sign; with "Ja" the present code stays until
// SetValutaCode replaces it. The factor and the rate are left as they are.
void TSchatting::SetFunctioneleValuta(bool ja) {
  m_functioneleValuta = ja;
  m_gewijzigd = true;
  valutaRegel();
}

// Takes any text, also a half-typed code; Controleer judges it on saving.
void TSchatting::SetValutaCode(const QString& code) {
  m_valutaCode = code;
  m_gewijzigd = true;
}

// Keeps the text as typed, so the window need not rewrite it under the user's hands. While it is
// no whole number, the taxable base is 0.
void TSchatting::SetValutaFactor(const QString& tekst) {
  m_valutaFactor = tekst;
  m_gewijzigd = true;
  bereken();
}

void TSchatting::SetBedrag(SchattingBedrag bedrag, std::int64_t waarde) {
  // Returns before the changed mark is set, so an attempt to set a computed amount leaves no
  // trace.
  if (bedrag == SB_BELASTBAAR_BEDRAG || bedrag == SB_BELASTBARE_GRONDSLAG) return;
  m_bedragen[std::size_t(bedrag)] = waarde;
  m_gewijzigd = true;
  bereken();
}

void TSchatting::SetGemiddeldeKoers(const TDecimaal& koers) {
  // Brought to eight decimals, the same scale the starting value and Laad use.
  m_koers = koers.MetDecimalen(KoersDecimalen);
  m_gewijzigd = true;
  bereken();
}

bool TSchatting::PeriodeVolledig() const {
  for (const QString& s : m_lijsten)
    if (s.isEmpty()) return false;
  return true;
}

// An incomplete period clears the currency, factor, rate and every amount, so emptying one list
// loses what was typed below it. A complete period only runs valutaRegel. The rule leaves
// m_gewijzigd alone, which lets the constructor and the loading code use it too.
void TSchatting::periodeRegel() {
  if (PeriodeVolledig()) {
    valutaRegel();
    return;
  }
  m_functioneleValuta = false;
  m_valutaCode = QStringLiteral("?");
  m_valutaFactor.clear();
  m_koers = TDecimaal::VanEenheden(0, KoersDecimalen);
  // Clears the two computed amounts as well, so bereken need not run after this.
  m_bedragen.fill(0);
}

void TSchatting::valutaRegel() {
  if (!m_functioneleValuta) m_valutaCode = Euro;
}

// The taxable amount comes first because the base is built on it. Profit 1000 and losses 200 give
// 800; with factor "1" and rate 1,5 the base is 1200.
void TSchatting::bereken() {
  std::int64_t bedrag = 0;
  // On overflow the built-in has already stored a wrapped number, so it must be replaced by 0.
  if (__builtin_sub_overflow(m_bedragen[SB_BELASTBARE_WINST], m_bedragen[SB_TE_VERREKENEN_VERLIEZEN], &bedrag))
    bedrag = 0;
  m_bedragen[SB_BELASTBAAR_BEDRAG] = bedrag;
  m_bedragen[SB_BELASTBARE_GRONDSLAG] =
      IsGeheelGetal(m_valutaFactor) ? BelastbareGrondslag(bedrag, m_valutaFactor.toLongLong(), m_koers) : 0;
}

// Goes through all the groups and collects the messages, so the user sees every problem at once.
// An empty result means the estimate may be saved.
QStringList TSchatting::Controleer() const {
  QStringList fouten;
  // An incomplete period is no error and skips the period checks; the amounts are then 0 unless
  // set afterwards.
  if (PeriodeVolledig()) {
    const int jaarVanaf = Lijst(SL_JAAR_VANAF).toInt(), maandVanaf = Lijst(SL_MAAND_VANAF).toInt();
    const int jaarTm = Lijst(SL_JAAR_TM).toInt(), maandTm = Lijst(SL_MAAND_TM).toInt();
    const qsizetype voor = fouten.size();
    if (jaarVanaf < SchattingJaar) fouten << QStringLiteral("Boekjaar moet beginnen op januari 2012 of later.");
    if (jaarVanaf > SchattingJaar) fouten << QStringLiteral("Boekjaar moet beginnen op december 2012 of eerder.");
    if (jaarTm < SchattingJaar) fouten << QStringLiteral("Boekjaar moet eindigen op januari 2012 of later.");
    // In 2014 month 10 still passes and month 11 is refused.
    if (jaarTm > 2014 || (jaarTm == 2014 && maandTm > 10))
      fouten << QStringLiteral("Boekjaar moet eindigen op oktober ") + QStringLiteral("2014") +
                    QStringLiteral(" of eerder.");
    // The length is only worked out when the years passed, so one wrong year does not give a
    // second message.
    if (fouten.size() == voor) {
      // AantalMaanden can raise Fout; caught here it becomes one message among the others and the
      // remaining checks still run.
      try {
        if (AantalMaanden(jaarVanaf, maandVanaf, jaarTm, maandTm) > 23)
          fouten << QStringLiteral("Boekjaar mag niet langer zijn dan 23 maanden");
      } catch (const Fout& e) {
        fouten << e.message();  // "Ongeldig interval"
      }
    }
  }
  // With "Nee" the code and factor are hidden from the user, so they are not checked.
  if (m_functioneleValuta) {
    if (!specifications::IsBestaandeValutacode(m_valutaCode)) fouten << QStringLiteral("Geen of ongeldige valutacode");
    const QString naam = QStringLiteral("Valutafactor");
    // The sign is tested only for a text that is a whole number; otherwise toLongLong would have
    // nothing sound to convert.
    if (!IsGeheelGetal(m_valutaFactor)) fouten << ongeldig(naam);
    else if (m_valutaFactor.toLongLong() < 0) fouten << negatief(naam);
  }
  const std::int64_t winst = Bedrag(SB_BELASTBARE_WINST), verliezen = Bedrag(SB_TE_VERREKENEN_VERLIEZEN);
  controleerNietNegatief(fouten, QStringLiteral("Te verrekenen verliezen"), verliezen);
  if (winst < 0 && verliezen != 0)
    fouten << QStringLiteral("Te verrekenen verliezen moet 0 zijn als de belastbare winst negatief is.");
  // Equal is allowed: a profit of 500 with losses of 500 passes, losses of 501 do not.
  if (winst > 0 && winst < verliezen)
    fouten << QStringLiteral("Te verrekenen verliezen moet kleiner of gelijk zijn aan de belastbare winst.");
  if (m_koers.Eenheden() < 0) fouten << negatief(QStringLiteral("Gemiddelde koers"));
  controleerNietNegatief(fouten, QStringLiteral("Aftrek elders belast"), Bedrag(SB_AFTREK_ELDERS_BELAST));
  controleerNietNegatief(fouten, QStringLiteral("Deelnemingsverrekening"), Bedrag(SB_DEELNEMINGSVERREKENING));
  controleerNietNegatief(fouten, QStringLiteral("Te verr. kansspel- of div.belasting"),
                         Bedrag(SB_TE_VERREKENEN_KANSSPEL_OF_DIVIDENDBELASTING));
  return fouten;
}

// One line per field between the opening and closing root tag. Laad reads line by line in this
// order, so moving, adding or dropping a line needs the same change there and a thought for the
// file version.
QByteArray TSchatting::Inhoud() const {
  QString t = "<" + Root + ">\r\n";
  auto regel = [&t](const QString& tag, const QString& waarde) {
    t += " <" + tag + ">" + waarde + "</" + tag + ">\r\n";
  };
  regel(QStringLiteral("VERSIE"), QString::number(SchattingBestandsversie));
  for (int i = 0; i < 4; ++i) regel(QString::fromLatin1(LijstTags[i]), m_lijsten[std::size_t(i)]);
  regel(QStringLiteral("FUNCTIONELE_VALUTA_2012"), JaNeeTekst(m_functioneleValuta));
  // The euro sign is an internal mark and is written as an empty text, which Laad turns back.
  regel(QStringLiteral("VALUTA_CODE_2012"), m_valutaCode == Euro ? QString() : m_valutaCode);
  // The amounts are written one by one, not in a loop, because the factor and the rate stand
  // between them.
  auto bedrag = [&](SchattingBedrag b) { regel(QString::fromLatin1(BedragTags[b]), GetalNaarTekst(Bedrag(b))); };
  bedrag(SB_BELASTBARE_WINST);
  bedrag(SB_TE_VERREKENEN_VERLIEZEN);
  bedrag(SB_BELASTBAAR_BEDRAG);
  regel(QStringLiteral("VALUTA_FACTOR_2012"), m_valutaFactor);
  regel(QStringLiteral("GEMIDDELDE_KOERS_2012"), koersTekst(m_koers));
  bedrag(SB_BELASTBARE_GRONDSLAG);
  bedrag(SB_AFTREK_ELDERS_BELAST);
  bedrag(SB_DEELNEMINGSVERREKENING);
  bedrag(SB_TE_VERREKENEN_KANSSPEL_OF_DIVIDENDBELASTING);
  t += "</" + Root + ">\r\n";
  return cp1252::encode(t);
}

// Fills the fields straight from the lines, without a copy to fall back on. The values are read in
// the order of Inhoud, and each amount is followed by bereken so the computed amounts fit what has
// been read so far, also when a later line raises Fout.
void TSchatting::Laad(const QByteArray& inhoud, const QString& bestand) {
  TagRegelLezer lezer(RegelsVanBestand(inhoud), bestand);
  lezer.LeesRegel("<" + Root + ">");
  auto waarde = [&lezer](const QString& tag) { return LeesTagWaarde(tag, lezer.LeesRegel("<" + tag + ">")); };

  const QString versieTekst = waarde(QStringLiteral("VERSIE"));
  const std::optional<int> versie = LeesGeheel(versieTekst);
  if (!versie) throw Fout("'" + versieTekst + "' is geen geldige integerwaarde");
  // Just the one version is read: with 4 as the current version, a file of version 3 gets this
  // message and one of version 5 the message below.
  if (*versie < SchattingBestandsversie)
    throw Fout("Onverwachte bestandsversie bij VA: versie " + QString::number(*versie));
  if (*versie > SchattingBestandsversie)
    throw Fout(QStringLiteral("Het bestand met de schattinggegevens is gemaakt met een nieuwere versie van dit "
                              "programma.\r\nInstalleer die versie ook op deze PC en probeer het dan opnieuw."));

  for (int i = 0; i < 4; ++i) {
    const QString tekst = waarde(QString::fromLatin1(LijstTags[i]));
    // An unknown year or month becomes empty without an error, after which periodeRegel at the end
    // clears the currency and amounts that were read.
    m_lijsten[std::size_t(i)] = SchattingLijstItems(SchattingLijst(i)).contains(tekst) ? tekst : QString();
  }
  m_functioneleValuta = JaNeeNaarBoolean(waarde(QStringLiteral("FUNCTIONELE_VALUTA_2012")));
  valutaRegel();
  const QString code = waarde(QStringLiteral("VALUTA_CODE_2012"));
  m_valutaCode = code.isEmpty() ? Euro : code;

  auto bedrag = [&](SchattingBedrag b) {
    const QString tekst = waarde(QString::fromLatin1(BedragTags[b]));
    // The computed amounts must be whole numbers in the file too, although their values are not
    // used.
    if (!IsGeheelGetal(tekst)) throw Fout("Geen geldig bedrag tussen 2 xml-tags " + SchattingEditNaam(b));
    // The computed amounts are computed again from what they stand on.
    if (b != SB_BELASTBAAR_BEDRAG && b != SB_BELASTBARE_GRONDSLAG) m_bedragen[std::size_t(b)] = tekst.toLongLong();
    bereken();
  };
  bedrag(SB_BELASTBARE_WINST);
  bedrag(SB_TE_VERREKENEN_VERLIEZEN);
  bedrag(SB_BELASTBAAR_BEDRAG);
  // Taken as it stands; a text that is no whole number loads, gives a base of 0 and is reported by
  // Controleer.
  m_valutaFactor = waarde(QStringLiteral("VALUTA_FACTOR_2012"));
  bereken();
  // A text that is no number reads as 0, as the rate always has.
  m_koers = TDecimaal::Lees(waarde(QStringLiteral("GEMIDDELDE_KOERS_2012")), KoersDecimalen, true)
                .value_or(TDecimaal::VanEenheden(0, KoersDecimalen));
  bereken();
  bedrag(SB_BELASTBARE_GRONDSLAG);
  bedrag(SB_AFTREK_ELDERS_BELAST);
  bedrag(SB_DEELNEMINGSVERREKENING);
  bedrag(SB_TE_VERREKENEN_KANSSPEL_OF_DIVIDENDBELASTING);
  lezer.LeesRegel("</" + Root + ">");

  // With "Nee" this replaces whatever code the file held by the euro sign. periodeRegel follows
  // and has the last word when the period is incomplete.
  valutaRegel();
  periodeRegel();
  // Not reached when a line raised Fout, so the mark then keeps its earlier state.
  m_gewijzigd = false;
}

// Without a file the fields keep their values and only the rules run, which is how a new estimate
// starts. An error in the file leaves through Laad, before the rules below.
void TSchatting::LaadKlantGegevens() {
  if (QFileInfo(m_bestand).isFile()) {
    QFile file(m_bestand);
    if (!file.open(QIODevice::ReadOnly)) throw Fout("Kan " + m_bestand + " niet openen: " + file.errorString());
    Laad(file.readAll(), m_bestand);
  }
  valutaRegel();
  periodeRegel();
  m_gewijzigd = false;
}

void TSchatting::BewaarKlantGegevens() {
  // The lock is looked at right before writing, since it may have gone while the window was open.
  if (m_slotVereist && !HoudtSlot(m_bestand))
    throw Fout("Het schattingbestand (" + m_bestand +
               ") is niet meer voor u beschermd; de schatting is niet opgeslagen.\r\n"
               "Waarschijnlijk zijn de multi-user-beschermingen intussen gereset.");
  QString reden;
  if (!writeWholeFile(m_bestand, Inhoud(), &reden))
    throw Fout("De schatting kon niet worden opgeslagen in " + m_bestand + ":\r\n" + reden);
  // Only after a successful write, so a failed one leaves the estimate marked as changed and it
  // can be saved again.
  m_gewijzigd = false;
}

// The sequence number gets at least two digits: 3 gives "V03", while 100 stays "V100".
QString TSchatting::RtfBestandsnaam() const {
  return DatabaseMap() + "U" + FiscaalNrTekst(m_fiscaalNr) + "V" +
         QString::number(m_volgNr).rightJustified(2, QChar('0')) + "J11SCHATTING.rtf";
}

// Writes the titles and then one row per field, with the caption left and the value at the tab
// stop. Text from the client's data or typed by the user goes through AddUserText or
// EscapeUserText, fixed text through AddText.
void TSchatting::BouwRtf(TRtfBuilder& rtf) const {
  rtf.PaginaMarges(1134, 1134, 1134, 1134);
  rtf.Font(TFontID::ARIAL12);
  rtf.BoldOn();
  rtf.AddText(QStringLiteral("Voorlopige aangifte vennootschapsbelasting"));
  rtf.BoldOff();
  rtf.NewLine();
  rtf.NewLine();
  rtf.AddUserText(Titel1());
  rtf.NewLine();
  rtf.AddUserText(Titel2());
  rtf.NewLine();
  rtf.NewLine();
  rtf.NewLine();
  rtf.Font(TFontID::ARIAL10);
  // The titles are already in the document, so an incomplete period still prints a page that says
  // there is nothing to print.
  if (!PeriodeVolledig()) {
    rtf.AddText(QStringLiteral("Er is niets te printen."));
    return;
  }
  rtf.TabStops({5000});
  rtf.BoldOn();
  rtf.Tab();
  rtf.AddText(QStringLiteral("2012"));
  rtf.BoldOff();
  rtf.NewLine();
  rtf.NewLine();
  // Values are set in Courier, whose equal widths keep figures in line, and the font goes back to
  // Arial for the next caption. An empty function gives a row with the caption alone.
  auto rij = [&rtf](const QString& caption, const std::function<void()>& waarde) {
    rtf.AddText(caption);
    if (waarde) {
      rtf.Font(TFontID::COURIER10);
      rtf.Tab();
      waarde();
      rtf.Font(TFontID::ARIAL10);
    }
    rtf.NewLine();
    rtf.NewLine();
  };
  auto periode = [&](SchattingLijst maand, SchattingLijst jaar) {
    // The list numbers are captured by value, because periode has returned by the time rij calls
    // this.
    return [&rtf, this, maand, jaar] { rtf.AddText(MaandAfkorting(Lijst(maand).toInt()) + " " + Lijst(jaar)); };
  };
  rij(QStringLiteral("Boekjaar vanaf"), periode(SL_MAAND_VANAF, SL_JAAR_VANAF));
  rij(QStringLiteral("Boekjaar tot en met"), periode(SL_MAAND_TM, SL_JAAR_TM));
  rij(QStringLiteral("Heeft u een beschikking functionele valuta?"),
      [&] { rtf.AddText(JaNeeTekst(m_functioneleValuta)); });
  const bool valuta = ValutaZichtbaar();
  if (valuta) rij(QStringLiteral("Valutacode"), [&] { rtf.AddUserText(m_valutaCode); });
  auto bedragRij = [&](SchattingBedrag b, bool zichtbaar, const QString& prefix) {
    if (!zichtbaar) return rij(SchattingCaption(b), nullptr);
    rij(SchattingCaption(b), [&rtf, this, b, prefix] {
      rtf.AddUserText(prefix);
      rtf.AddCurrencyEx(Bedrag(b), 10, false, true);
    });
  };
  // Three characters, as wide as a three-letter code, so amounts with either prefix line up.
  const QString euro = QStringLiteral("  E");
  // Only the profit, the losses and the taxable amount are in the functional currency; the base
  // and the amounts after it are in euros.
  const QString prefix = valuta ? m_valutaCode : euro;
  const bool bedragen = BedragenZichtbaar();
  bedragRij(SB_BELASTBARE_WINST, bedragen, prefix);
  bedragRij(SB_TE_VERREKENEN_VERLIEZEN, bedragen, prefix);
  bedragRij(SB_BELASTBAAR_BEDRAG, bedragen, prefix);
  if (valuta) {
    rij(QStringLiteral("Valutafactor"), [&] { rtf.AddTextRight(TRtfBuilder::EscapeUserText(m_valutaFactor), 13); });
    rij(QStringLiteral("Gemiddelde koers boekjaar"), [&] { rtf.AddTextRight(m_koers.Weergave(), 13); });
    bedragRij(SB_BELASTBARE_GRONDSLAG, true, euro);
  }
  bedragRij(SB_AFTREK_ELDERS_BELAST, bedragen, euro);
  bedragRij(SB_DEELNEMINGSVERREKENING, bedragen, euro);
  bedragRij(SB_TE_VERREKENEN_KANSSPEL_OF_DIVIDENDBELASTING, bedragen, euro);
}

}  // namespace zelvo::oltra
