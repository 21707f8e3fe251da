#pragma once
// The calculation's result record. Its address is handed to outside module and
// report libraries, so the layout is an interface: 2,368 bytes, Currency slot k
// (a signed 64-bit count of 1/10,000 euro) at byte offset 8 x k, six small text
// cells and the page flags of the return-form printing at fixed offsets.
//
// Text cells: 4 bytes each, a zero-terminated text of at most 3 characters
// (they only ever hold "J", "N" or nothing). The taxpayer's three lie at 576,
// 580 and 584 (inside slots 72 and 73), the partner's at 1208, 1212 and 1216
// (inside slots 151 and 152); the calculation keeps no amount in those slots.
//
// Page flags: 23 bytes from offset 2160 (inside slots 270 to 272), one per
// page position 1..23; 0 = not printed, 1 = printed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <QString>

#include "platform/core/currency.h"

namespace zelvo {

class TAlles {
public:
  static constexpr int AantalSlots = 296;
  static constexpr std::size_t Grootte = 2368;
  // Which of the three text cells of a person.
  enum Tekst { NL_BELPLBESCHOUWD = 0, BE_SU_NEDANTILLE = 1, DUITSLAND = 2 };
  static constexpr std::size_t TekstOffsetBpl = 576;
  static constexpr std::size_t TekstOffsetPar = 1208;
  static constexpr std::size_t TekstCel = 4;
  static constexpr std::size_t PaginaVlaggenOffset = 2160;
  static constexpr int AantalPaginaVlaggen = 23;

  // Slots that hold text or page flags, never an amount.
  static constexpr std::array<int, 7> GeenBedragSlots = {72, 73, 151, 152, 270, 271, 272};

  Currency slot(int k) const {
    std::int64_t raw;
    std::memcpy(&raw, bytes_ + offset(k), sizeof raw);
    return Currency::fromRaw(raw);
  }
  void setSlot(int k, Currency v) {
    const std::int64_t raw = v.raw();
    std::memcpy(bytes_ + offset(k), &raw, sizeof raw);
  }

  // person 1 = taxpayer, 2 = partner
  QString tekst(int persoon, Tekst welke) const;
  void setTekst(int persoon, Tekst welke, const QString& waarde);

  // page position 1..23
  bool paginaVlag(int positie) const;
  void setPaginaVlag(int positie, bool gedrukt);

  // Everything to 0: amounts, texts and page flags.
  void wis() { std::memset(bytes_, 0, Grootte); }

  // The address handed to outside libraries.
  void* data() { return bytes_; }
  const void* data() const { return bytes_; }

  bool operator==(const TAlles& o) const { return std::memcmp(bytes_, o.bytes_, Grootte) == 0; }

private:
  static std::size_t offset(int k);
  static std::size_t tekstOffset(int persoon, Tekst welke);

  alignas(8) unsigned char bytes_[Grootte] = {};
};

static_assert(sizeof(TAlles) == TAlles::Grootte, "TAlles must stay 2,368 bytes");
static_assert(std::is_standard_layout_v<TAlles>);
static_assert(std::is_trivially_copyable_v<TAlles>);
static_assert(TAlles::AantalSlots * 8 == TAlles::Grootte);
// The text cells sit inside the slots reserved for them.
static_assert(TAlles::TekstOffsetBpl / 8 == 72 && (TAlles::TekstOffsetBpl + 3 * TAlles::TekstCel - 1) / 8 == 73);
static_assert(TAlles::TekstOffsetPar / 8 == 151 && (TAlles::TekstOffsetPar + 3 * TAlles::TekstCel - 1) / 8 == 152);
static_assert(TAlles::PaginaVlaggenOffset / 8 == 270 &&
              (TAlles::PaginaVlaggenOffset + TAlles::AantalPaginaVlaggen - 1) / 8 == 272);
static_assert(TAlles::PaginaVlaggenOffset + TAlles::AantalPaginaVlaggen <= 273 * 8,
              "page flags must end before slot 273 (the taxpayer's refund)");

}  // namespace zelvo
