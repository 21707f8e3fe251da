#include <gtest/gtest.h>

#include "mainprogram/engine/base/datumcijfers.h"

using zelvo::DatumNaarCijfers;

TEST(DatumNaarCijfers, DropsSeparatorsAndPadsOneDigitRuns) {
  struct Geval {
    const char* tekst;
    const char* cijfers;
  } gevallen[] = {
      {"1-2-2011", "01022011"},
      {"12-11-2011", "12112011"},
      {"1-1-2011", "01012011"},
      {"2011", "2011"},
      {"1-2", "012"},        // the last run keeps no leading zero
      {"", ""},
      {"01/02/1960", "01021960"},
      {"1.2.1960 ", "01021960"},  // a run ended by a trailing blank is taken as it stands
      {"1--2", "012"},       // an empty run between two separators adds nothing
      {"-7", "7"},
      {"a1b", "01"},
  };
  for (const Geval& g : gevallen)
    EXPECT_EQ(DatumNaarCijfers(QString::fromLatin1(g.tekst)), QString::fromLatin1(g.cijfers)) << g.tekst;
  // Digits of another script are separators, not digits.
  EXPECT_EQ(DatumNaarCijfers(QString::fromUtf8("1٢2")), QStringLiteral("012"));
}
