#pragma once
// The frame of the subsidiaries that joined the fiscal unity in the book
// year, one column each: the mutual receivables and debts just before the
// joining with the taxed release of debt on either side, and the value of the
// participation against the subsidiary's fiscal capital with the parent's
// revaluation and capital jump. It keeps the running total of the capital
// jumps over the columns, which the return file stores beside the frame.
#include <cstdint>

#include "plugin/specifications/frames/repeterendevragen.h"

namespace zelvo::oltra {

class TfraVoegDoMa : public TRepeterendeVragen {
public:
  TfraVoegDoMa();
  int KolomBreedte() const override { return 170; }
  // The total of the capital jumps (4e) of all columns.
  std::int64_t TotVermogenssprVoeg() const { return FTotVermogenssprVoeg; }

protected:
  void MaakKolomControls(TFrameKolom& kolom, int& bodem) override;
  void KoppelKolom(int kolom) override;
  void KolomLadenUitXml(int kolom, const QString& tekst) override;
  QString KolomAlsXml(int kolom) override;
  void NaLeegmaken() override { FTotVermogenssprVoeg = 0; }
  void HerberekenKolom(int kolom) override;

private:
  TFrameControl* FeNaamGevoegDoMa = nullptr;
  TFrameControl* FceWaardSchuldDo = nullptr;
  TFrameControl* FceWaardVordMa = nullptr;
  TFrameControl* FceVrijvalDo = nullptr;
  TFrameControl* FceWaardSchuldMa = nullptr;
  TFrameControl* FceWaardVordDo = nullptr;
  TFrameControl* FceVrijvalMa = nullptr;
  TFrameControl* FceDeelnDo = nullptr;
  TFrameControl* FceWaardDeelnDo = nullptr;
  TFrameControl* FceFiscVermDo = nullptr;
  TFrameControl* FceHerwDeelnMo = nullptr;
  TFrameControl* FceVermogenssprVoeg = nullptr;
  std::int64_t FTotVermogenssprVoeg = 0;
};

}  // namespace zelvo::oltra
