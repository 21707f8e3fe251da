#pragma once
// The frame of the subsidiaries that left the fiscal unity in the book year,
// one column each: the amount sacrificed for the subsidiary, the mutual
// receivables and debts just before leaving, reinvestment reserves across
// the border of the unity, and assets transferred within the unity above
// their book value with the gain that falls to the unity. Follow-up
// questions show only when the answers before them are "ja"; hidden answers
// keep their values and are stored and printed. 5e and 6d are derived; 5b
// and 5c exclude each other.
#include <cstdint>

#include "plugin/specifications/frames/repeterendevragen.h"

namespace zelvo::oltra {

// Which follow-up controls of a column show, from its yes/no groups (item
// index 0 is "ja"; 1 and -1 are not).
struct TOntvZichtbaarheid {
  bool bezitOvern = false;       // 5a2
  bool waardering = false;       // 5b, 5c, 5d, 5e
  bool nietBezitOvern = false;   // 6a
  bool vormHerinvRes = false;    // 6a2 and 6e
  bool aanwHerinvRes = false;    // 6a3
  bool vervBedrijfsmid = false;  // 6b, 6c, 6d
  bool operator==(const TOntvZichtbaarheid&) const = default;
};
TOntvZichtbaarheid OntvZichtbaarheid(int toepArt15ai, int bezitOvern, int nietBezitOvern, int vormHerinvRes,
                                     int aanwHerinvRes);

class TfraOntvDoMa : public TRepeterendeVragen {
public:
  TfraOntvDoMa();
  int KolomBreedte() const override { return 170; }

protected:
  void MaakKolomControls(TFrameKolom& kolom, int& bodem) override;
  void RadioGroepGeklikt(int kolom, const QString& stam, int itemIndex) override;
  void KoppelKolom(int kolom) override;
  void KolomLadenUitXml(int kolom, const QString& tekst) override;
  QString KolomAlsXml(int kolom) override;
  void HerberekenKolom(int kolom) override;
  // The base's checks, then: a 5b left with an amount while 5c holds one
  // clears 5c, and the other way round, with "5b OF 5c invullen".
  bool ControleerBijVerlaten(const QString& naam) override;

private:
  TFrameControl* FeNaamOntvDoMa = nullptr;
  TFrameControl* FceOntvDoMaOpgBedrag = nullptr;
  TFrameControl* FceWaardVordOntvDo = nullptr;
  TFrameControl* FceWaardSchuldOntvDo = nullptr;
  TFrameControl* FceWaardOndVordMa = nullptr;
  TFrameControl* FceWaardOndSchuldMa = nullptr;
  TFrameControl* FrgpHerinvResBalansOntvDoMa = nullptr;
  TFrameControl* FrgpVervVoornOntvDoMa = nullptr;
  TFrameControl* FrgpToepArt15ai = nullptr;
  TFrameControl* FrgpArt15aiBezitOvern = nullptr;
  TFrameControl* FrgpArt15aiNietBezitOvern = nullptr;
  TFrameControl* FceVermBestOntv = nullptr;
  TFrameControl* FceWaardVermBestTegenb = nullptr;
  TFrameControl* FceBoekwaardeVermBestOntv = nullptr;
  TFrameControl* FceWinstFEOverdr = nullptr;
  TFrameControl* FrgpVormHerinvRes = nullptr;
  TFrameControl* FrgpAanwHerinvRes = nullptr;
  TFrameControl* FceWinstFEVrijvHerinvRes = nullptr;
  TFrameControl* FceVervBedrijfsmidOntv = nullptr;
  TFrameControl* FceBoekwaardeVervBedrijfsmidOntv = nullptr;
  TFrameControl* FceWinstFEHerwVervBedrijfsmid = nullptr;
};

}  // namespace zelvo::oltra
