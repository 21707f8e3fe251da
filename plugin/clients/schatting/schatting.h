#pragma once
// A corporate-tax client's estimate of next year's figures, from which the
// provisional assessment is requested: the book-year period in four lists,
// the functional currency, the amounts with the taxable amount and base they
// give, the checks before saving, the estimate file and its printout. The
// window TfrmSchatting only shows this model.
//
// Amounts are whole euros; the average rate is an exact decimal with eight
// decimals, so the taxable base is computed exactly and rounded down once.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "plugin/specifications/forms/decimaal.h"

namespace zelvo::oltra {

class TRtfBuilder;

// The year the estimate is for, and the decimals of its average rate.
inline constexpr int SchattingJaar = 2012;
inline constexpr int KoersDecimalen = 8;
inline constexpr int SchattingBestandsversie = 4;

// The four book-year lists; the first item of each is empty.
enum SchattingLijst : int { SL_JAAR_VANAF, SL_MAAND_VANAF, SL_JAAR_TM, SL_MAAND_TM };
const QStringList& SchattingLijstItems(SchattingLijst lijst);

// The whole-euro amounts, in the file's order.
enum SchattingBedrag : int {
  SB_BELASTBARE_WINST,
  SB_TE_VERREKENEN_VERLIEZEN,
  SB_BELASTBAAR_BEDRAG,  // computed
  SB_BELASTBARE_GRONDSLAG,  // computed
  SB_AFTREK_ELDERS_BELAST,
  SB_DEELNEMINGSVERREKENING,
  SB_TE_VERREKENEN_KANSSPEL_OF_DIVIDENDBELASTING,
};
inline constexpr int SchattingBedragen = 7;
// The component name of an amount's edit ("edtBelastbareWinstVolgendJaar").
QString SchattingEditNaam(SchattingBedrag bedrag);
// Its caption ("Belastbare winst").
QString SchattingCaption(SchattingBedrag bedrag);
inline constexpr const char* KoersEditNaam = "edtGemKoersBoekjaarVolgendJaar";

// The taxable base: the largest whole number not above amount x factor x
// rate, exact. 0 when the result does not fit in 64 bits.
std::int64_t BelastbareGrondslag(std::int64_t bedrag, std::int64_t factor, const TDecimaal& koers);

class TSchatting {
public:
  TSchatting();

  // The client, for the two title lines.
  void SetFiscaalNr(int nr) { m_fiscaalNr = nr; }
  void SetVolgNr(int nr) { m_volgNr = nr; }
  void SetKlantNaam(const QString& naam) { m_klantNaam = naam; }
  void SetKlantPlaats(const QString& plaats) { m_klantPlaats = plaats; }
  int FiscaalNr() const { return m_fiscaalNr; }
  int VolgNr() const { return m_volgNr; }
  // Fiscal number in 9 digits, " / ", sequence number.
  QString Titel1() const;
  // Name, ", ", place.
  QString Titel2() const;

  void SetSchattingBestandsnaam(const QString& naam) { m_bestand = naam; }
  const QString& SchattingBestandsnaam() const { return m_bestand; }
  // Set when the opener took the file's lock (multi-user work): the file is
  // then written only while this process still holds it.
  void SetSlotVereist(bool vereist) { m_slotVereist = vereist; }

  // The user's changes. Each marks the estimate changed and runs its rule.
  // A list takes the item with the same text, else the empty item.
  void SetLijst(SchattingLijst lijst, const QString& tekst);
  void SetFunctioneleValuta(bool ja);
  void SetValutaCode(const QString& code);
  void SetValutaFactor(const QString& tekst);
  // The computed amounts cannot be set.
  void SetBedrag(SchattingBedrag bedrag, std::int64_t waarde);
  void SetGemiddeldeKoers(const TDecimaal& koers);
  void SetGewijzigd(bool gewijzigd) { m_gewijzigd = gewijzigd; }

  const QString& Lijst(SchattingLijst lijst) const { return m_lijsten[std::size_t(lijst)]; }
  bool FunctioneleValuta() const { return m_functioneleValuta; }
  const QString& ValutaCode() const { return m_valutaCode; }
  const QString& ValutaFactor() const { return m_valutaFactor; }
  std::int64_t Bedrag(SchattingBedrag bedrag) const { return m_bedragen[std::size_t(bedrag)]; }
  const TDecimaal& GemiddeldeKoers() const { return m_koers; }
  bool Gewijzigd() const { return m_gewijzigd; }

  // All four lists hold a year or month.
  bool PeriodeVolledig() const;
  // What the window shows: with a complete period the currency question, the
  // amounts, the code labels and the euro labels; with "Ja" besides the code
  // edit with its "lijst" label, the factor, the average rate and the base.
  bool BedragenZichtbaar() const { return PeriodeVolledig(); }
  bool ValutaZichtbaar() const { return PeriodeVolledig() && m_functioneleValuta; }

  // The checks before saving, in their order: every failing check's message.
  QStringList Controleer() const;

  // The estimate file's bytes (Windows-1252, CR LF).
  QByteArray Inhoud() const;
  // Reads the file's bytes; a wrong line, version, amount or Ja/Nee text
  // raises Fout, and the fields read before it keep their values. Then the
  // currency and period rules run and the estimate is unchanged.
  void Laad(const QByteArray& inhoud, const QString& bestand);
  // Reads the estimate file when it exists.
  void LaadKlantGegevens();
  // Writes the file whole (the old one stays when that fails) and marks the
  // estimate unchanged; a failure raises Fout.
  void BewaarKlantGegevens();

  // "<data folder>U<fiscal number>V<sequence number>J11SCHATTING.rtf".
  QString RtfBestandsnaam() const;
  void BouwRtf(TRtfBuilder& rtf) const;

private:
  void periodeRegel();
  void valutaRegel();
  void bereken();

  int m_fiscaalNr = 0, m_volgNr = 0;
  QString m_klantNaam, m_klantPlaats, m_bestand;
  bool m_slotVereist = false;
  std::array<QString, 4> m_lijsten;
  bool m_functioneleValuta = false;
  QString m_valutaCode = QStringLiteral("?");
  QString m_valutaFactor;
  std::array<std::int64_t, SchattingBedragen> m_bedragen{};
  TDecimaal m_koers = TDecimaal::VanEenheden(0, KoersDecimalen);
  bool m_gewijzigd = false;
};

}  // namespace zelvo::oltra
