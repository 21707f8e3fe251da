/*
 * Cuts, searches and converts text, for reading delimited fields and simple tagged text. KnipVeld,
 * VolgendVeld and KnipTotTag work as a cursor: they take a piece off the front of the caller's
 * string, so calls in a row walk through it. The other routines leave their input alone and return
 * a result. XmlEncode and XmlDecode share one entity table.
 */
#include "plugin/questions/tekstroutines.h"

#include "platform/ui/exceptions.h"

namespace zelvo::oltra {

QString VervangTekst(const QString& source, const QString& search, const QString& replacement) {
  // An empty search text would match without moving on, and the loop below would never end.
  if (search.isEmpty()) return source;
  QString out;
  qsizetype from = 0;
  for (;;) {
    const qsizetype at = source.indexOf(search, from);
    if (at < 0) break;
    out += QStringView(source).mid(from, at - from);
    out += replacement;
    // Goes on behind the match in the source, so a replacement is not searched again: "a" to "aa"
    // in "aba" gives "aabaa".
    from = at + search.size();
  }
  out += QStringView(source).mid(from);
  return out;
}

int NdePositie(const QString& search, const QString& text, int n) {
  if (search.isEmpty() || n < 1) return 0;
  qsizetype at = -1;
  for (int i = 0; i < n; ++i) {
    // Moves on one place, not a whole match, so overlapping hits count: "aa" in "aaa" with n = 2
    // gives 2. Positions count from 1, which leaves 0 for "not found".
    at = text.indexOf(search, at + 1);
    if (at < 0) return 0;
  }
  return int(at) + 1;
}

QString VerwijderVoorloopSpaties(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == QChar(' ')) ++i;
  return text.mid(i);
}

QString TekstTotTeken(const QString& text, QChar ch) {
  const qsizetype at = text.indexOf(ch);
  return at < 0 ? text : text.left(at);
}

// Leaves ch at the front of text, unless ch is a space, which is stripped with the other leading
// spaces. Without ch the whole text becomes the field and text ends empty.
void KnipVeld(QString& text, QChar ch, QString& field) {
  field = TekstTotTeken(text, ch);
  text = VerwijderVoorloopSpaties(text.mid(field.size()));
}

void VolgendVeld(QString& text, QChar ch, QString& field) {
  KnipVeld(text, ch, field);
  // One separator goes, so an empty field survives: "a;;b" gives "a", "" and "b".
  if (text.startsWith(ch)) text.remove(0, 1);
}

QString VerwijderSlotRegeleinden(const QString& text) {
  QString s = text;
  while (s.endsWith(QLatin1String("\r\n"))) s.chop(2);
  return s;
}

void KnipTotTag(QString& text, const QString& tag, QString& before) {
  const qsizetype at = text.indexOf(tag);
  // Raised before text or before is changed.
  if (at < 0) throw Fout("Ongeldigde xml-tekenreeks: geen " + tag + " tag");
  before = text.left(at);
  text = text.mid(at + tag.size());
}

QString LeesTagWaarde(const QString& tag, const QString& text) {
  const QString open = "<" + tag + ">";
  const QString close = "</" + tag + ">";
  const qsizetype begin = text.indexOf(open);
  if (begin < 0) return QString();
  const qsizetype from = begin + open.size();
  const qsizetype end = text.indexOf(close, from);
  if (end < 0) return QString();
  return text.mid(from, end - from);
}

namespace {

struct Entiteit {
  const char* naam;
  char16_t teken;
};

// In the order in which the decoder replaces them ("&amp;" comes last).
constexpr Entiteit benoemd[] = {
    {"&quot;", u'"'},       {"&lt;", u'<'},         {"&gt;", u'>'},          {"&circ;", u'^'},
    {"&lsquo;", u'\u2018'}, {"&rsquo;", u'\u2019'}, {"&lsaquo;", u'\u2039'}, {"&rsaquo;", u'\u203A'},
};

}  // namespace

QString XmlEncode(const QString& text) {
  QString out;
  out.reserve(text.size() + text.size() / 4);
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    // These codes always have three digits, the form XmlDecode accepts: 233 becomes "&#233;".
    if (u >= 160 && u <= 255) {
      out += "&#" + QString::number(int(u)) + ";";
    } else if (u == u'&') {
      out += QLatin1String("&amp;");
    } else {
      bool named = false;
      for (const auto& e : benoemd) {
        if (e.teken == u) {
          out += QLatin1String(e.naam);
          named = true;
          break;
        }
      }
      if (!named) out += c;
    }
  }
  return out;
}

QString XmlDecode(const QString& text) {
  QString s = text;
  // Numeric entities of exactly three digits in 160..255; others stay.
  qsizetype from = 0;
  for (;;) {
    const qsizetype at = s.indexOf(QLatin1String("&#"), from);
    if (at < 0) break;
    bool decoded = false;
    if (at + 5 < s.size() && s[at + 5] == QChar(';')) {
      const QString digits = s.mid(at + 2, 3);
      bool allDigits = true;
      for (const QChar d : digits) allDigits = allDigits && d >= QChar('0') && d <= QChar('9');
      const int code = allDigits ? digits.toInt() : -1;
      if (code >= 160 && code <= 255) {
        s.replace(at, 6, QChar(char16_t(code)));
        decoded = true;
      }
    }
    // A decoded character is at least 160 and so no "&"; after a miss the search must step on, or
    // it would find the same "&#" for ever.
    from = decoded ? at : at + 1;
  }
  for (const auto& e : benoemd) s = VervangTekst(s, QLatin1String(e.naam), QString(QChar(e.teken)));
  // Done last, so that "&amp;lt;" ends as "&lt;" and not as "<".
  return VervangTekst(s, QStringLiteral("&amp;"), QStringLiteral("&"));
}

}  // namespace zelvo::oltra
