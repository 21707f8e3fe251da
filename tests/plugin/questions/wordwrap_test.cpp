#include <gtest/gtest.h>

#include "plugin/questions/bestanden/wordwrap.h"

using namespace zelvo::oltra;

TEST(WordWrap, BreakingRule) {
  struct Case {
    const char* text;
    int length;
    QStringList lines;
  } cases[] = {
      {"", 10, {}},
      {"abcd efgh ijkl", 10, {"abcd efgh", "ijkl"}},
      {"abcdefghijklmno", 10, {"abcdefghij", "klmno"}},
      {"abcdefghi-jklmn", 10, {"abcdefghi-", "jklmn"}},
      {"abcdefghij-klmno", 10, {"abcdefghij-", "klmno"}},  // hyphen at L + 1 stays on the line
      {"ab\r\ncd", 10, {"ab", "cd"}},
      {"ab\r\n\r\ncd", 10, {"ab", "", "cd"}},
      {"abcdefghij\r\nk", 10, {"abcdefghij", "k"}},      // a break at L + 1
      {"abcdef ghijk\r\nl", 10, {"abcdef", "ghijk", "l"}},  // a break further away waits
      {"abcd      efgh", 10, {"abcd", "efgh"}},
      {"short", 10, {"short"}},
      {"ab cdefghijklm", 10, {"ab cdefghi", "jklm"}},  // a blank at or below L/2 does not count
  };
  for (const auto& c : cases) EXPECT_EQ(TWordWrap::Wrap(c.text, c.length), c.lines) << c.text;
}

TEST(WordWrap, PropertiesRewrap) {
  TWordWrap w;
  EXPECT_EQ(w.LineLength(), 10);
  EXPECT_EQ(w.LineCount(), 0);
  w.SetFullText("abcd efgh ijkl");
  EXPECT_EQ(w.LineCount(), 2);
  EXPECT_EQ(w.Lines(1), "ijkl");
  EXPECT_EQ(w.Lines(2), "");
  EXPECT_EQ(w.Lines(-1), "");
  w.SetLineLength(70);
  EXPECT_EQ(w.LineCount(), 1);
  w.SetLineLength(0);  // never loops
  EXPECT_EQ(w.LineLength(), 1);
  EXPECT_GT(w.LineCount(), 0);
}
