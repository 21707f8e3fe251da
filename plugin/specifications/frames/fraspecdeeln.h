#pragma once
// The participations of a company's profit return, one column each: the
// general data of the participation (name, fiscal number, place and country,
// share, values, receivables and debts), joining and leaving the fiscal
// unity, acquisition, disposal, liquidation, revaluation and the
// non-qualifying investment participation. Nothing is derived within a
// column; the frame keeps the totals of the net benefits (1i) and of the
// liquidation losses (5c) over all columns, which the return's consistency
// check compares with the return's answers, and gives that check its data
// condition and its improbability notes.
#include <array>
#include <cstdint>

#include "plugin/specifications/frames/repeterendevragen.h"

namespace zelvo::oltra {

class TfraSpecDeeln : public TRepeterendeVragen {
public:
  TfraSpecDeeln();
  int KolomBreedte() const override { return 170; }

  // The sums over all columns, the spare one included, of 1i and of 5c.
  std::int64_t NettoVoordelenDeelnCum() const { return FNettoVoordelenDeelnCum; }
  std::int64_t LiquidatieverliesCum() const { return FLiquidatieverliesCum; }

  // Every column with a name has a fiscal number, or a place and a country;
  // otherwise the text names the last column that has neither.
  bool VoldoetAanGegevenscondities(QString& gebrokenConditie) override;
  // The zeros and negative amounts of named columns that are unlikely,
  // under a heading line and followed by one empty line.
  bool NoteerOnwaarschijnlijkheden(QStringList& lijst) override;

  // The controls of a column in creation order; Veld(...) gives their index.
  enum Veld {
    Naam, FiNr, VestPlaats, VestLand, PercAand, NomWaardeAand, OpgBedragAand, FiscBalansw, NettoVoordelen,
    Vord, OntvRente, Schuld, BetRente, VoegOntvFE, DatumVoeg, DatumOntv, VerwUitbrBelang, PercAandVerwUitbr,
    NomWaardeAandVerwUitbr, OpgBedragAandUitbr, VerwNatRechtspers, VervreemdVerklBelang, PercAandVervreemdVerkl,
    NomWaardeAandVervreemdVerkl, OpbrVervreemdVerkl, VervreemdNatRechtpers, LiquidatieDeeln, DatumVereff,
    LiquidatieVerlies, ToepWaardVoorschr, WaardeEconVerkDeeln, PercGedaald, Waarde25Prc, KwalLaagbBelDeeln,
    BrutVoordeel, EUDeelnWinstuitk, BrutVerrEffBel, AfwVerrWinstuitk, AantalVelden
  };
  // The stem of a field ("edtNaamDeeln"); the control of column n is stem + "_" + n.
  static QString Stam(Veld veld);

protected:
  void MaakKolomControls(TFrameKolom& kolom, int& bodem) override;
  void KoppelKolom(int kolom) override;
  void KolomLadenUitXml(int kolom, const QString& tekst) override;
  QString KolomAlsXml(int kolom) override;
  void NaLeegmaken() override;
  void HerberekenKolom(int kolom) override;

private:
  // The controls of the column last coupled, by field.
  std::array<TFrameControl*, AantalVelden> FVelden{};
  std::int64_t FNettoVoordelenDeelnCum = 0;
  std::int64_t FLiquidatieverliesCum = 0;
};

}  // namespace zelvo::oltra
