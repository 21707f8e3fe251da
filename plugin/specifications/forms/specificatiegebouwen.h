#pragma once
// Business buildings and grounds per category, in one of two modes made at
// construction: book values (cost, book value, residual value and, for
// depreciated buildings, the floor value below which depreciation stops;
// the total is the book value) or this year's depreciation (one column; the
// total is the depreciation). Only the book values check the floor value.
#include <array>

#include "plugin/specifications/forms/specificatiebasis.h"

namespace zelvo::oltra {

enum TGebouwen { GEB_BOEKWAARDE, GEB_AFSCHRIJVING };

class TSpecificatieGebouwen : public TSpecificatieBasis {
public:
  TSpecificatieGebouwen(ISpecificatieToner* toner, TGebouwen gebouwen);

  // The amounts by category and column; a mode lacks some of them.
  enum Post { A1, A2, A3, C1, C2, C3, C4, D1, D2, D3, D4, E1, E2, F1, F2, F3, AantalBedragen };

  TGebouwen Gebouwen() const { return m_gebouwen; }
  // The mode is the form's from its making: the kind of the question only
  // has to match it.
  void SetGebouwenSoort(TSpecificatie soort) override;

  // The field of an amount; -1 when the mode has no edit for it.
  int VeldVan(Post b) const { return m_veld[size_t(b)]; }
  int TotaalVeld() const { return m_totaal; }

  void LoadFromXml(const QString& xml) override;
  QString SaveToXml() override;
  // Every amount 0, the total included.
  bool IsLeeg() override;
  std::int64_t Totaal() override { return Bedrag(m_totaal); }
  void PrintToRtf(TRtfBuilder& rtf) override;

protected:
  void BerekenTotalen() override;

private:
  std::int64_t bedrag(Post b) const { return VeldVan(b) < 0 ? 0 : Bedrag(VeldVan(b)); }
  void printBedragen(TRtfBuilder& rtf, std::initializer_list<Post> bedragen) const;

  TGebouwen m_gebouwen;
  std::array<int, AantalBedragen> m_veld{};
  int m_totaal = -1;
};

}  // namespace zelvo::oltra
