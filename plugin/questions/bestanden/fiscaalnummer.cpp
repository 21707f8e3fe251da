/*
 * Validates two kinds of number by length and by one shared weighted check, elfProef, which
 * differs only in its first weight. Length is tested first because elfProef reads the last
 * character and so needs a text that is not empty.
 */
#include "plugin/questions/bestanden/fiscaalnummer.h"

#include "platform/ui/exceptions.h"

namespace zelvo::oltra {

namespace {

// The digits of the text, weighted from `firstWeight` down to 2, summed
// modulo 11, compared with the last digit.
bool elfProef(const QString& text, int firstWeight, const QString& soort) {
  for (const QChar c : text)
    if (c < QChar('0') || c > QChar('9'))
      throw Fout("Het opgegeven " + soort + " nummer bevat andere tekens dan cijfers: " + text);
  int sum = 0;
  // For "111222333" with first weight 9 the sum is 69, and 69 modulo 11 is 3, the last digit, so
  // it passes.
  for (int i = 0; i < text.size() - 1; ++i) sum += (firstWeight - i) * text[i].digitValue();
  // A remainder of 10 never equals a digit.
  return sum % 11 == text.back().digitValue();
}

}  // namespace

bool ControleerFiscaalNummer(const QString& text, QString& message) {
  message.clear();
  if (text.size() != 9) {
    message = "Het opgegeven fiscaal nummer is niet geldig (lengte verkeerd).";
  } else {
    // Runs before the "000" test, so a character that is no digit raises there too. "000000000"
    // passes this check with sum 0, hence the separate test.
    const bool ok = elfProef(text, 9, "fiscaal");
    if (text.left(3) == QLatin1String("000"))
      message = "Het opgegeven fiscaal nummer is niet geldig (begint met 000).";
    else if (!ok)
      message = "Het opgegeven fiscaal nummer is niet geldig.";
  }
  return message.isEmpty();
}

bool ControleerBeconNummer(const QString& text, QString& message) {
  message.clear();
  if (text.size() != 6)
    message = "Het opgegeven becon nummer is niet precies 6 cijfers lang.";
  else if (!elfProef(text, 6, "becon"))
    message = "Het opgegeven becon nummer is niet geldig.";
  return message.isEmpty();
}

}  // namespace zelvo::oltra
