/*
 * Splits and replaces text and converts free text to and from the escaped form of the line-based
 * files. Encoding runs in two passes: first ampersands, named characters and 160 to 255, then
 * whatever has no Windows-1252 byte. Decoding takes the numeric forms first and the ampersand
 * last. The two directions share one table and one test for Windows-1252 characters, so a change
 * to either affects both.
 */
#include "plugin/questions/bestanden/tekstroutines.h"

#include "platform/core/cp1252.h"
#include "platform/ui/exceptions.h"

namespace zelvo::oltra {

QString VervangTekst(const QString& source, const QString& search, const QString& replacement) {
  // An empty search text matches everywhere with length 0, so the loop below would never advance.
  if (search.isEmpty()) return source;
  QString out;
  qsizetype from = 0;
  for (;;) {
    const qsizetype at = source.indexOf(search, from);
    if (at < 0) break;
    out += QStringView(source).mid(from, at - from);
    out += replacement;
    from = at + search.size();
  }
  out += QStringView(source).mid(from);
  return out;
}

int NdePositie(const QString& search, const QString& text, int n) {
  if (search.isEmpty() || n < 1) return 0;
  qsizetype at = -1;
  for (int i = 0; i < n; ++i) {
    // The search resumes one character further on, so overlapping matches count: the second "aa"
    // in "aaa" is at position 2.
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

// The rest starts with the separator, so blanks are stripped only when the separator is itself a
// blank; a run of blanks then counts as one. With ";" the text "a; b" gives field "a" and rest ";
// b".
void KnipVeld(QString& text, QChar ch, QString& field) {
  field = TekstTotTeken(text, ch);
  text = VerwijderVoorloopSpaties(text.mid(field.size()));
}

// Blanks after the removed separator stay: "a; b" leaves " b".
void VolgendVeld(QString& text, QChar ch, QString& field) {
  KnipVeld(text, ch, field);
  if (text.startsWith(ch)) text.remove(0, 1);
}

QString VerwijderSlotRegeleinden(const QString& text) {
  QString s = text;
  while (s.endsWith(QLatin1String("\r\n"))) s.chop(2);
  return s;
}

void KnipTotTag(QString& text, const QString& tag, QString& before) {
  const qsizetype at = text.indexOf(tag);
  if (at < 0) throw Fout("Ongeldigde xml-tekenreeks: geen " + tag + " tag");
  before = text.left(at);
  text = text.mid(at + tag.size());
}

// The value is not decoded, and a missing tag cannot be told from an empty one.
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
    // A line end inside a text would end the line of the file it stands in.
    {"&#13;", u'\r'},      {"&#10;", u'\n'},
};

// Characters that have no Windows-1252 byte travel as "&#<code>;" (code
// points, so also characters beyond 16 bits), so the 8-bit files keep them.
bool heeftCp1252Byte(char32_t code) {
  if (code < 0x80) return true;
  if (code > 0xFFFF) return false;
  const QString c{QChar(char16_t(code))};
  // A character has a byte when it survives the round trip to Windows-1252 and back unchanged.
  return cp1252::decode(cp1252::encode(c)) == c;
}

QString buitenCp1252AlsEntiteit(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t code = text[i].unicode();
    // A surrogate pair is joined into one code point: U+1F600 becomes "&#128512;". A surrogate
    // without its partner is no character and is copied as it stands.
    const bool paar = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    if (paar) code = QChar::surrogateToUcs4(text[i], text[i + 1]);
    if (heeftCp1252Byte(code) || QChar::isSurrogate(code)) {
      out += text[i];
    } else {
      out += "&#" + QString::number(quint32(code)) + ";";
      if (paar) ++i;
    }
  }
  return out;
}

// The inverse: only the form the encoder writes (no leading zero, a code
// point without a Windows-1252 byte) is read back; anything else stays text.
QString buitenCp1252Terug(const QString& text) {
  QString out;
  out.reserve(text.size());
  qsizetype from = 0;
  for (qsizetype at = text.indexOf(QLatin1String("&#")); at >= 0; at = text.indexOf(QLatin1String("&#"), at + 1)) {
    if (at < from) continue;
    qsizetype end = at + 2;
    while (end < text.size() && end - at - 2 < 8 && text[end] >= QChar('0') && text[end] <= QChar('9')) ++end;
    const qsizetype digits = end - at - 2;
    // The scan takes up to 8 digits so that a number longer than 7 is recognised and refused
    // instead of being cut short. Seven digits are enough for the highest code point, 1114111.
    if (digits < 1 || digits > 7 || end >= text.size() || text[end] != QChar(';') || text[at + 2] == QChar('0'))
      continue;
    const uint code = QStringView(text).mid(at + 2, digits).toUInt();
    // Codes that do have a byte, such as 233 or 13, are left for the later steps of XmlDecode.
    if (code > 0x10FFFF || QChar::isSurrogate(code) || heeftCp1252Byte(code)) continue;
    out += QStringView(text).mid(from, at - from);
    out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
    from = end + 1;
  }
  out += QStringView(text).mid(from);
  return out;
}

}  // namespace

QString XmlEncode(const QString& text) {
  QString out;
  out.reserve(text.size() + text.size() / 4);
  // Each source character is looked at once, so the ampersands of inserted entities are not
  // escaped again. The second pass sees these entities as plain ASCII and leaves them alone.
  for (const QChar c : text) {
    const char16_t u = c.unicode();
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
  return buitenCp1252AlsEntiteit(out);
}

QString XmlDecode(const QString& text) {
  // A typed "&#916;" is stored as "&amp;#916;" and does not match "&#" here. Running this step
  // after the ampersands were restored would turn it into a single character.
  const QString bron = buitenCp1252Terug(text);
  // Numeric entities of exactly three digits in 160..255; others stay. One
  // pass, so a long text full of entities costs no more than its length.
  QString s;
  s.reserve(bron.size());
  qsizetype from = 0;
  for (qsizetype at = bron.indexOf(QLatin1String("&#")); at >= 0; at = bron.indexOf(QLatin1String("&#"), at + 1)) {
    // In "&#233;" the semicolon stands 5 places after the ampersand, and copying resumes at 6. The
    // two-digit "&#13;" and "&#10;" fail the digit test or this one and are replaced from the
    // table below.
    if (at < from || at + 5 >= bron.size() || bron[at + 5] != QChar(';')) continue;
    bool allDigits = true;
    for (qsizetype k = at + 2; k < at + 5; ++k) allDigits = allDigits && bron[k] >= QChar('0') && bron[k] <= QChar('9');
    const int code = allDigits ? QStringView(bron).mid(at + 2, 3).toInt() : -1;
    if (code < 160 || code > 255) continue;
    s += QStringView(bron).mid(from, at - from);
    s += QChar(char16_t(code));
    from = at + 6;
  }
  s += QStringView(bron).mid(from);
  for (const auto& e : benoemd) s = VervangTekst(s, QLatin1String(e.naam), QString(QChar(e.teken)));
  // Must stay last: a typed "&lt;" is stored as "&amp;lt;", and restoring the ampersand earlier
  // would let the table turn it into "<".
  return VervangTekst(s, QStringLiteral("&amp;"), QStringLiteral("&"));
}

}  // namespace zelvo::oltra
