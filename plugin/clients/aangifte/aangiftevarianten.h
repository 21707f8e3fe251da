#pragma once
// The nine return-form variants, each made once, the first time a return
// needs it, and kept until the library is unloaded (or the application they
// were made under ends), so that calls of the export do not pile up forms.
#include <QObject>
#include <array>
#include <functional>
#include <memory>

namespace zelvo::oltra {

enum class TAangifteVariant : int {
  IB_1Balans,
  IB_Agri,
  IB_ZZP_1Balans,
  IB_ZZP_Agri,
  VPB_1Balans,
  VPB_Agri,
  VPBbeperkt_1Balans,
  IB_SamenwBalRes_1Balans,
  IB_SamenwBalRes_Agri,
};
constexpr int AantalAangifteVarianten = 9;

class AangifteVarianten {
public:
  using Maker = std::function<std::unique_ptr<QObject>(TAangifteVariant)>;

  static AangifteVarianten& instance();
  ~AangifteVarianten();

  // How a variant is made (the return forms install it).
  void SetMaker(Maker maker) { m_maker = std::move(maker); }
  bool HeeftMaker() const { return bool(m_maker); }
  // The variant, made now when it does not exist yet; nothing without a maker.
  QObject* Variant(TAangifteVariant variant);
  bool IsGemaakt(TAangifteVariant variant) const { return bool(m_varianten[std::size_t(variant)]); }
  // Frees every variant (before the application they live under ends).
  void Wis();

private:
  Maker m_maker;
  std::array<std::unique_ptr<QObject>, AantalAangifteVarianten> m_varianten;
};

}  // namespace zelvo::oltra
