#pragma once
// An exact decimal value with a fixed number of decimals, for the few inputs
// of the specification forms that are not whole euros (percentages, shares).
// It is held as a count of its smallest unit, so 12,5 % stays 12,5 and
// comparisons with its bounds never suffer from binary fractions.
#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

namespace zelvo::oltra {

class TDecimaal {
public:
  static constexpr int MaxDecimalen = 8;
  constexpr TDecimaal() = default;
  // `eenheden` counts 10^-decimalen; decimalen 0..8.
  // Inline: a form sets computed rates through it for every row at every keystroke.
  static constexpr TDecimaal VanEenheden(std::int64_t eenheden, int decimalen) {
    TDecimaal d;
    d.m_eenheden = eenheden;
    d.m_decimalen = decimalen < 0 ? 0 : decimalen > MaxDecimalen ? MaxDecimalen : decimalen;
    return d;
  }
  static TDecimaal VanGeheel(std::int64_t waarde, int decimalen);

  // Reads a Dutch number: an optional "-", digits, optionally "," and
  // decimals; blanks around it are allowed, "." thousands points between the
  // digits too. An empty text is 0. More decimals than the value holds are
  // refused, unless `afronden` (then rounded half away from zero). Nothing for
  // a text that is no number or too large.
  static std::optional<TDecimaal> Lees(QStringView tekst, int decimalen, bool afronden = false);

  std::int64_t Eenheden() const { return m_eenheden; }
  int Decimalen() const { return m_decimalen; }
  bool IsNul() const { return m_eenheden == 0; }
  double AlsDouble() const;
  // The same value with another number of decimals (rounded half away from
  // zero when it gets fewer). Mostly asked for the decimals it has: that
  // answer is itself, without a call.
  TDecimaal MetDecimalen(int decimalen) const { return decimalen == m_decimalen ? *this : omgerekend(decimalen); }

  // All its decimals, a decimal comma, no thousands points: "12,5", "-0,3", "100".
  QString Tekst() const;
  // As an edit shows it without the focus: thousands points, trailing zero
  // decimals dropped ("1.234,5", "12"); no text for 0 when `nulLeeg`.
  QString Weergave(bool nulLeeg = false) const;

  // Compared by value, whatever the decimals.
  std::strong_ordering operator<=>(const TDecimaal& other) const;
  bool operator==(const TDecimaal& other) const { return (*this <=> other) == std::strong_ordering::equal; }

private:
  TDecimaal omgerekend(int decimalen) const;

  std::int64_t m_eenheden = 0;
  int m_decimalen = 0;
};

}  // namespace zelvo::oltra
