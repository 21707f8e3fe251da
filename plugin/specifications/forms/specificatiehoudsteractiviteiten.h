#pragma once
// International holding, licence, financing and other activities: revenues
// and costs per kind, the balance of each and their total, and two yes/no
// questions on financial services within the group, which start with
// neither answer and must both be answered before the form can be saved.
#include "plugin/specifications/forms/specificatiebasis.h"

namespace zelvo::oltra {

class TSpecificatieHoudsteractiviteiten : public TSpecificatieBasis {
public:
  explicit TSpecificatieHoudsteractiviteiten(ISpecificatieToner* toner);

  // Columns 1 to 4: holding, licence, financing, other.
  static int edtOpbrKol(int kolom) { return 3 * (kolom - 1); }
  static int edtKostKol(int kolom) { return 3 * (kolom - 1) + 1; }
  static int edtAftrKol(int kolom) { return 3 * (kolom - 1) + 2; }
  static constexpr int edtTotaal = 12;
  enum PaarNr { FinDienstenZonderAanwezigheidInNL, FinDienstenZonderRisico };

  void LoadFromXml(const QString& xml) override;
  QString SaveToXml() override;
  // No revenue or cost entered and neither question answered "Ja".
  bool IsLeeg() override;
  std::int64_t Totaal() override { return Bedrag(edtTotaal); }
  void PrintToRtf(TRtfBuilder& rtf) override;

protected:
  void BerekenTotalen() override;
};

}  // namespace zelvo::oltra
