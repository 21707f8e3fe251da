#pragma once
// The frame of the subsidiaries for which the fiscal unity ended because
// they were dissolved and their liquidation was completed in the book year,
// one column each: the name, the date of liquidation and the debts left
// unpaid. It computes nothing.
#include "plugin/specifications/frames/repeterendevragen.h"

namespace zelvo::oltra {

class TfraBeeindOntbVereffDo : public TRepeterendeVragen {
public:
  TfraBeeindOntbVereffDo();
  int KolomBreedte() const override { return 140; }

protected:
  void MaakKolomControls(TFrameKolom& kolom, int& bodem) override;
  void KoppelKolom(int kolom) override;
  void KolomLadenUitXml(int kolom, const QString& tekst) override;
  QString KolomAlsXml(int kolom) override;
  void HerberekenKolom(int) override {}

private:
  TFrameControl* FedtNaamOntbDoMa = nullptr;
  TFrameControl* FdtpDatumVereffOntbDoMa = nullptr;
  TFrameControl* FceOnbShuldVereffDoMa = nullptr;
};

// The stored debt as this frame has always read it: an optional "-" and the
// leading digits; nothing readable is 0. Digits beyond 64 bits raise Fout
// "Geen geldige tekenreeks tussen <element>-tag".
std::int64_t LeesLeidendGetal(QStringView tekst, const QString& element);

}  // namespace zelvo::oltra
