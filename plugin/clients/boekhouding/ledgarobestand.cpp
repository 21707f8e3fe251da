/*
 * Turns the bytes of an import file into a header and a table of rows. LeesBestand() decodes them
 * to text, splits that into lines and passes these to LeesRegels(), where callers with lines of
 * their own come in. There a Lezer takes the lines one by one with their numbers, keeps its place
 * in flags so that an element may run over several lines, and writes straight into the header and
 * the rows. Its errors are thrown as LeesFout and become a message in LeesRegels(). Einde() has to
 * follow the last line, as it finds elements left open and checks the year.
 */
#include "plugin/clients/boekhouding/ledgarobestand.h"

#include <QFile>
#include <QStringDecoder>
#include <limits>

#include "platform/core/cp1252.h"
#include "plugin/specifications/forms/boekjaar.h"

namespace zelvo::oltra {

QString TekstVanImportbestand(const QByteArray& inhoud) {
  // The mark is cut off before decoding, here and for UTF-16, so it cannot end up as a character
  // in front of the first tag.
  if (inhoud.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(inhoud.mid(3));
  if (inhoud.startsWith("\xFF\xFE") || inhoud.startsWith("\xFE\xFF")) {
    const bool le = inhoud.startsWith("\xFF\xFE");
    QStringDecoder utf16(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    return utf16.decode(inhoud.mid(2));
  }
  // Without a mark: a package that writes UTF-8 (as the example file
  // declares) is read as such; anything that is no valid UTF-8 is the
  // Windows code page of older packages.
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  // decode() returns a proxy that does its work when it is converted to a QString. The result must
  // therefore be stored as a QString before hasError() is asked. The Stateless flag makes a
  // sequence cut off at the end count as an error instead of being held for a next call.
  const QString gelezen = utf8.decode(inhoud);
  if (!utf8.hasError()) return gelezen;
  return cp1252::decode(inhoud);
}

// Empty lines are kept so that line numbers in messages agree with the file: "a", CR LF, CR LF,
// "b" gives three lines. A line end at the very end adds no extra empty line, and empty text gives
// an empty list.
QStringList RegelsVanTekst(const QString& tekst) {
  QStringList regels;
  qsizetype begin = 0;
  const qsizetype n = tekst.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = tekst[i];
    if (c != u'\r' && c != u'\n') continue;
    regels.append(tekst.mid(begin, i - begin));
    // CR LF is one line end; without this skip the LF would add an empty line and shift the
    // numbers after it.
    if (c == u'\r' && i + 1 < n && tekst[i + 1] == u'\n') ++i;
    begin = i + 1;
  }
  if (begin < n) regels.append(tekst.mid(begin));
  return regels;
}

// Refuses empty text, a sign alone, white space and digits other than 0 to 9. On failure `waarde`
// is left as it was.
bool LeesGeheelGetal(const QString& tekst, std::int64_t& waarde) {
  qsizetype i = 0;
  bool negatief = false;
  if (i < tekst.size() && (tekst[i] == u'-' || tekst[i] == u'+')) negatief = tekst[i++] == u'-';
  if (i >= tekst.size()) return false;
  // Summed as a negative number, so that the lowest 64-bit value fits too.
  std::int64_t w = 0;
  constexpr std::int64_t minimum = std::numeric_limits<std::int64_t>::min();
  for (; i < tekst.size(); ++i) {
    const char16_t c = tekst[i].unicode();
    if (c < u'0' || c > u'9') return false;
    const int cijfer = c - u'0';
    // Tests before multiplying, since signed overflow is undefined. The bound is (minimum + digit)
    // / 10, truncated towards zero: with w at -922337203685477580 a next digit 8 still fits and
    // gives exactly the minimum, while a 9 moves the bound to -922337203685477579 and is refused.
    if (w < (minimum + cijfer) / 10) return false;
    w = w * 10 - cijfer;
  }
  // The minimum has no positive counterpart in 64 bits, so 9223372036854775808 is valid only with
  // a minus sign.
  if (!negatief && w == minimum) return false;
  waarde = negatief ? w : -w;
  return true;
}

namespace {

// Thrown by Lezer and caught in LeesRegels(), which puts in the current line number when `regel`
// is 0.
struct LeesFout {
  QString tekst;
  int regel = 0;  // 0: the line being read
};

QString linksGetrimd(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && s[i].isSpace()) ++i;
  return s.mid(i);
}

// One element below the header or a record: its name and the text it fills.
struct Kind {
  QString naam;
  // Not owned: points to a header field or to a buffer of the Lezer itself.
  QString* tekst;
};

// Reads in nested states: outside Root, in Root, in a header or record, and in one of its child
// elements (m_open). The child tables point into the object's own members, so a Lezer must not be
// copied or moved.
class Lezer {
public:
  Lezer(TInvoerHeader& header, std::vector<TInvoerRecord>& rijen, bool inclusiefVorigJaar)
      : m_header(header), m_rijen(rijen), m_vorigJaar(inclusiefVorigJaar) {
    m_headerKinderen = {{QStringLiteral("jaar"), &m_header.Jaar},
                        {QStringLiteral("bedrijf"), &m_header.Bedrijf},
                        {QStringLiteral("FiscaalNummer"), &m_header.FiscaalNummer}};
    m_recordKinderen = {{QStringLiteral("Code"), &m_code},
                        {QStringLiteral("Bedrag"), &m_bedrag},
                        {QStringLiteral("Bedrag_VJ"), &m_bedragVJ}};
  }

  void Regel(const QString& regel, int nummer) {
    m_nummer = nummer;
    // White space at the start of a line and after a tag is dropped, so indentation never becomes
    // text. White space before an end tag stays: "100 " is then refused as an amount.
    QString t = linksGetrimd(regel);
    while (!t.isEmpty()) {
      // Goes back to the loop condition because nothing may be left of the line. Every branch
      // below either takes something off the text or throws, which is what ends the loop.
      if (slaOver(t)) continue;
      if (!m_inRoot) {
        if (!neem(t, QStringLiteral("<Root>"))) throw LeesFout{QStringLiteral("Start-tag Root niet gevonden.")};
        m_inRoot = true;
        m_rootRegel = nummer;
        m_rootGezien = true;
      } else if (m_inHeader) {
        kindDeel(t, m_headerKinderen, QStringLiteral("</header>"),
                 QStringLiteral("jaar of bedrijf of FiscaalNummer verwacht."), [this] { m_inHeader = false; });
      } else if (m_inRecord) {
        kindDeel(t, m_recordKinderen, QStringLiteral("</Record>"),
                 QStringLiteral("Code of Bedrag of Bedrag_VJ verwacht."), [this] { voegRecordToe(); });
      } else if (neem(t, QStringLiteral("</Root>"))) {
        m_inRoot = false;
      } else if (neem(t, QStringLiteral("<header>"))) {
        m_inHeader = true;
        m_ouderRegel = nummer;
      } else if (neem(t, QStringLiteral("<Record>"))) {
        m_inRecord = true;
        m_ouderRegel = nummer;
      } else {
        throw LeesFout{QStringLiteral("header of Record verwacht.")};
      }
    }
  }

  // After the last line: a file cut off inside an element is no file to
  // import from; the message names the innermost open element and the line
  // of its start tag.
  void Einde(int aantalRegels) {
    auto eindTag = [](const QString& naam, int regel) {
      return LeesFout{"Eind-tag " + naam + " niet gevonden.", regel};
    };
    if (m_open) throw eindTag(m_open->naam, m_kindRegel);
    if (m_inHeader) throw eindTag(QStringLiteral("header"), m_ouderRegel);
    if (m_inRecord) throw eindTag(QStringLiteral("Record"), m_ouderRegel);
    if (m_inRoot) throw eindTag(QStringLiteral("Root"), m_rootRegel);
    if (!m_rootGezien) throw LeesFout{QStringLiteral("Start-tag Root niet gevonden."), qMax(1, aantalRegels)};
    // The book year is the header's year: one that is no number makes the
    // file invalid here rather than failing the checks later.
    std::int64_t jaar = 0;
    // A missing year is empty text and fails here as well; m_jaarRegel is then still 0 and the
    // message names the line of Root. After this check the toInt() calls for the book year work on
    // a value from 1 to 9999.
    if (!LeesGeheelGetal(m_header.Jaar, jaar) || jaar < 1 || jaar > 9999)
      throw LeesFout{"Ongeldige waarde [" + m_header.Jaar + "] voor jaar", m_jaarRegel ? m_jaarRegel : m_rootRegel};
  }

private:
  // A declaration or comment at the current position, which must end on its line.
  bool slaOver(QString& t) {
    // The search starts behind the opening mark so that its own characters cannot serve as the
    // end: in "<?>" the question mark belongs to the opening and no end is found.
    auto sla = [&t](qsizetype start, const QString& eind) {
      const qsizetype p = t.indexOf(eind, start);
      if (p < 0) throw LeesFout{"Eind " + eind + " niet gevonden."};
      t = linksGetrimd(t.mid(p + eind.size()));
      return true;
    };
    if (t.startsWith(QStringLiteral("<?"))) return sla(2, QStringLiteral("?>"));
    if (t.startsWith(QStringLiteral("?<?"))) return sla(3, QStringLiteral("?>"));
    if (t.startsWith(QStringLiteral("<!--"))) return sla(4, QStringLiteral("-->"));
    return false;
  }

  // Takes the tag at the start of the text, and the white space after it.
  static bool neem(QString& t, const QString& tag) {
    // An exact, case-sensitive match: "<root>" or "<Root >" is not taken for "<Root>".
    if (!t.startsWith(tag)) return false;
    t = linksGetrimd(t.mid(tag.size()));
    return true;
  }

  // One step inside a header or record; Regel() calls it again for the rest of the line. For
  // "<Code>4000</Code>" the first call takes the start tag and sets m_open, the second appends
  // "4000" and takes the end tag. `einde` runs when the parent's own end tag is met, which can
  // only happen while no child is open.
  template <class Einde>
  void kindDeel(QString& t, std::vector<Kind>& kinderen, const QString& eindOuder, const QString& verwacht,
                Einde einde) {
    if (m_open) {
      const qsizetype p = t.indexOf(QStringLiteral("</"));
      // No end tag on this line: the rest is text and the element stays open. Text from several
      // lines is joined without a line break.
      if (p < 0) {
        *m_open->tekst += t;
        t.clear();
        return;
      }
      *m_open->tekst += t.left(p);
      t = t.mid(p);
      // The first "</" after the text must belong to the open child; a "<" without a slash is
      // plain text.
      if (!neem(t, "</" + m_open->naam + ">")) throw LeesFout{"Eind-tag " + m_open->naam + " niet gevonden."};
      if (m_open->tekst == &m_header.Jaar) m_jaarRegel = m_nummer;
      m_open = nullptr;
      return;
    }
    if (neem(t, eindOuder)) {
      einde();
      return;
    }
    for (Kind& k : kinderen) {
      if (neem(t, "<" + k.naam + ">")) {
        // Points into a vector that is filled in the constructor and not changed after it, so the
        // pointer stays valid.
        m_open = &k;
        m_kindRegel = m_nummer;
        return;
      }
    }
    throw LeesFout{verwacht};
  }

  // Turns the three buffers into rows. Code 4000 with Bedrag 100 and Bedrag_VJ 80 gives the row
  // 4000 with 100 and, if the previous year is included, 4000_vj with 80. An empty or absent
  // amount counts as 0.
  void voegRecordToe() {
    m_inRecord = false;
    auto bedrag = [](const QString& tekst, const QString& melding) {
      std::int64_t w = 0;
      if (tekst.isEmpty()) return w;
      if (!LeesGeheelGetal(tekst, w)) throw LeesFout{"Ongeldige waarde [" + tekst + "]" + melding};
      return w;
    };
    const std::int64_t dit = bedrag(m_bedrag, QStringLiteral(" voor Bedrag"));
    // Read even when the previous year is left out, so a wrong value here makes the file invalid
    // either way.
    const std::int64_t vorig = bedrag(m_bedragVJ, QStringLiteral("voor Bedrag_VJ"));
    m_rijen.push_back({m_code, dit, -1, -1});
    if (m_vorigJaar) m_rijen.push_back({m_code + QStringLiteral("_vj"), vorig, -1, -1});
    // The buffers are appended to, so they have to be empty before the next record; otherwise its
    // code would be glued to this one.
    m_code.clear();
    m_bedrag.clear();
    m_bedragVJ.clear();
  }

  TInvoerHeader& m_header;
  std::vector<TInvoerRecord>& m_rijen;
  bool m_vorigJaar;
  std::vector<Kind> m_headerKinderen, m_recordKinderen;
  QString m_code, m_bedrag, m_bedragVJ;
  bool m_inRoot = false, m_inHeader = false, m_inRecord = false, m_rootGezien = false;
  Kind* m_open = nullptr;
  int m_nummer = 0, m_rootRegel = 0, m_ouderRegel = 0, m_kindRegel = 0, m_jaarRegel = 0;
};

}  // namespace

bool TLedgaroBestand::LeesBestand(const QString& sBestandsNaam, QString& sFoutmelding) {
  m_header = {};
  m_rijen.clear();
  sFoutmelding.clear();
  QFile f(sBestandsNaam);
  if (!f.open(QIODevice::ReadOnly)) {
    sFoutmelding = "Het bestand " + sBestandsNaam + " kan niet gelezen worden: " + f.errorString() + " op regel -1";
    return false;
  }
  const QByteArray inhoud = f.readAll();
  // readAll() returns what it got even when reading breaks off, so the error state is checked to
  // keep half a file from being parsed.
  if (f.error() != QFileDevice::NoError) {
    sFoutmelding = "Het bestand " + sBestandsNaam + " kan niet gelezen worden: " + f.errorString() + " op regel -1";
    return false;
  }
  return LeesRegels(RegelsVanTekst(TekstVanImportbestand(inhoud)), sFoutmelding);
}

// Clears everything again because it can be called without LeesBestand(). The flag for the
// previous year is handed to the reader here, so a later change has no effect on rows already
// read. After a failure the rows are empty, but the header may hold what was read up to the error.
bool TLedgaroBestand::LeesRegels(const QStringList& regels, QString& sFoutmelding) {
  m_header = {};
  m_rijen.clear();
  sFoutmelding.clear();
  Lezer lezer(m_header, m_rijen, m_inclusiefVorigJaar);
  int nummer = 0;
  try {
    for (const QString& regel : regels) lezer.Regel(regel, ++nummer);
    lezer.Einde(int(regels.size()));
  } catch (const LeesFout& fout) {
    sFoutmelding = fout.tekst + " op regel " + QString::number(fout.regel ? fout.regel : nummer);
    // Nothing of a file that failed is imported.
    m_rijen.clear();
    return false;
  }
  return true;
}

DateTime TLedgaroBestand::GetBoekjaarVanaf() const { return EersteDag(m_header.Jaar.toInt()); }
DateTime TLedgaroBestand::GetBoekjaarTotEnMet() const { return LaatsteDag(m_header.Jaar.toInt()); }

// A number outside the range of int gives 0 like one that cannot be read, instead of being cut
// down to some other number.
int TLedgaroBestand::GetFiscaalNummer() const {
  std::int64_t w = 0;
  if (!LeesGeheelGetal(m_header.FiscaalNummer, w) || w < std::numeric_limits<int>::min() ||
      w > std::numeric_limits<int>::max())
    return 0;
  return int(w);
}

}  // namespace zelvo::oltra
