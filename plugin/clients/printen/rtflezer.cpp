/*
 * Walks once through the RTF bytes and builds a text document as it goes. Characters gather in
 * m_wachtend and enter the document only when spoel runs, with the formatting of that moment, so a
 * change of character formatting has to flush first. Braces save and restore the whole formatting
 * state, destination included, while fonts, colours, margins and a pending page break belong to
 * the document and outlive the group. Paragraph formatting is applied when the paragraph ends.
 */
#include "plugin/clients/printen/rtflezer.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QVector>
#include <vector>

#include "platform/core/cp1252.h"
#include "platform/ui/exceptions.h"

namespace zelvo::oltra {

// The reader and the page layout of the preview must both use this number: tab stops and indents
// are scaled with it here, the page width there.
qreal RtfEenhedenPerInch() {
  // As the text layout counts when it has no device of its own.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) return qreal(qRound(screen->logicalDotsPerInchX()));
  return 100;
}

namespace {

// Where characters go: into the document, nowhere, or into the font or colour table being
// collected.
enum class Bestemming { Tekst, Overslaan, Fonttabel, Kleurtabel };

struct Alinea {
  QList<int> tabs;  // twips
  int links = 0, rechts = 0, eersteRegel = 0;
  Qt::Alignment uitlijning = Qt::AlignLeft;
};

struct Staat {
  Bestemming bestemming = Bestemming::Tekst;
  int font = 0;
  int halvePunten = 24;
  bool vet = false, cursief = false, onderstreept = false;
  int kleur = 0;
  int uc = 1;
  Alinea alinea;
};

// Destinations whose content is no text of the document.
const QStringList& overslaan() {
  static const QStringList namen{
      "stylesheet", "info",       "pict",       "header",     "footer",     "headerl",   "headerr",   "headerf",
      "footerl",    "footerr",    "footerf",    "listtable",  "listoverridetable",       "rsidtbl",   "generator",
      "xmlnstbl",   "themedata",  "colorschememapping",       "latentstyles",          "datastore", "object",
      "nonshppict", "fldinst",    "footnote",   "pgdsctbl",   "revtbl",     "filetbl",   "mmathPr",   "userprops",
      "docvar",     "bkmkstart",  "bkmkend",    "xe",         "tc",         "txe",       "template",  "listtext",
      "pntext",     "pntxta",     "pntxtb",     "shpinst",    "sp",         "sn",        "sv",        "objdata",
      "blipuid",    "passwordhash", "wgrffmtfilter", "pnseclvl"};
  return namen;
}

class Lezer {
public:
  // Keeps a reference to the bytes, so they must outlive the reader.
  explicit Lezer(const QByteArray& bytes) : m_bytes(bytes), m_doc(std::make_unique<QTextDocument>()) {
    m_doc->setDocumentMargin(0);
    m_doc->setUndoRedoEnabled(false);
    m_cursor = QTextCursor(m_doc.get());
    // Twips to document units, 1440 twips to the inch: at 96 units per inch a tab stop at 720
    // twips lands at 48.
    m_eenheid = RtfEenhedenPerInch() / 1440.0;
  }

  // Usable once, as the finished document is moved out to the caller.
  RtfDocument Lees() {
    const qsizetype n = m_bytes.size();
    qsizetype i = 0;
    while (i < n) {
      const char c = m_bytes[i];
      if (c == '{') {
        groepOpen();
        ++i;
      } else if (c == '}') {
        groepDicht();
        ++i;
      } else if (c == '\\') {
        i = stuurwoord(i + 1);
      } else if (c == '\r' || c == '\n') {
        // Line breaks in the file itself are no text; paragraphs come from control words.
        ++i;
      } else {
        teken(static_cast<unsigned char>(c));
        ++i;
      }
    }
    // The last paragraph may lack a closing \par, so its text and its formatting are still to be
    // applied.
    spoel();
    m_cursor.setBlockFormat(alineaOpmaak());
    RtfDocument uit;
    uit.document = std::move(m_doc);
    uit.heeftMarges = m_margesGezien;
    // Twenty twips to the point: a margin of 1134 becomes 56.7 points.
    uit.marges = QMarginsF(m_marge[0] / 20.0, m_marge[1] / 20.0, m_marge[2] / 20.0, m_marge[3] / 20.0);
    return uit;
  }

private:
  // --- groups and destinations
  void groepOpen() {
    spoel();
    m_stapel.push_back(m_staat);
    m_groepBegin = true;
  }
  void groepDicht() {
    // Must come before the state is restored: in `{\b x}y` the x would otherwise lose its bold.
    spoel();
    // Enters a font whose name was not closed by a semicolon; after one the name is empty and
    // nothing is entered twice.
    if (m_staat.bestemming == Bestemming::Fonttabel && !m_fontNaam.isEmpty()) fontKlaar();
    // A closing brace too many is ignored.
    if (m_stapel.empty()) return;
    m_staat = m_stapel.back();
    m_stapel.pop_back();
    m_groepBegin = false;
  }

  // --- control words; returns the position after the word and its delimiter
  qsizetype stuurwoord(qsizetype i) {
    const qsizetype n = m_bytes.size();
    if (i >= n) return i;
    const char c = m_bytes[i];
    if (!isLetter(c)) {
      const bool begin = m_groepBegin;
      m_groepBegin = false;
      switch (c) {
        case '\\': case '{': case '}': teken(static_cast<unsigned char>(c)); return i + 1;
        case '\'': {
          bool ok = false;
          // Two hex digits give one Windows-1252 byte: \'e9 is 233, an é. Digits that cannot be
          // read show nothing but are still passed over, and the end of the bytes is the limit.
          const int byte = m_bytes.mid(i + 1, 2).toInt(&ok, 16);
          if (ok) teken(byte);
          return std::min(i + 3, n);
        }
        case '*':
          // Only right after an opening brace does \* mark a destination a reader may skip; the
          // group is then dropped until its brace closes.
          if (begin) m_staat.bestemming = Bestemming::Overslaan;
          return i + 1;
        case '~': tekst(QChar(0xA0)); return i + 1;
        case '_': tekst(QChar('-')); return i + 1;
        case '\r': case '\n': alineaAf(false); return i + 1;
        default: return i + 1;  // \- and other symbols show nothing
      }
    }
    qsizetype j = i;
    while (j < n && isLetter(m_bytes[j])) ++j;
    const QByteArray woord = m_bytes.mid(i, j - i);
    bool heeftGetal = false;
    int getal = 0;
    // At most 11 characters are taken, sign included, enough for -2147483648; the value therefore
    // fits a long long before it is clamped to int.
    if (j < n && (m_bytes[j] == '-' || isDigit(m_bytes[j]))) {
      qsizetype k = j + (m_bytes[j] == '-' ? 1 : 0);
      while (k < n && isDigit(m_bytes[k]) && k - j < 11) ++k;
      heeftGetal = k > j + (m_bytes[j] == '-' ? 1 : 0);
      if (heeftGetal) getal = int(std::clamp(m_bytes.mid(j, k - j).toLongLong(), -2147483648LL, 2147483647LL));
      j = k;
    }
    // One space belongs to the control word; a second one is text.
    if (j < n && m_bytes[j] == ' ') ++j;
    const bool begin = m_groepBegin;
    m_groepBegin = false;
    // Jumps over raw bytes, which may contain braces and backslashes. Done before verwerk, so it
    // also works inside skipped groups.
    if (woord == "bin") return std::min(j + std::max(getal, 0), n);
    verwerk(woord, heeftGetal, getal, begin);
    return j;
  }

  // The order of the tests matters: a skipped group ignores everything, words that open a
  // destination come next, and inside the font and colour tables no word may reach the text
  // formatting below.
  void verwerk(const QByteArray& w, bool heeftGetal, int getal, bool begin) {
    if (m_staat.bestemming == Bestemming::Overslaan) return;
    if (w == "fonttbl") return (void)(m_staat.bestemming = Bestemming::Fonttabel);
    if (w == "colortbl") return (void)(m_staat.bestemming = Bestemming::Kleurtabel);
    if (overslaan().contains(QLatin1String(w))) return (void)(m_staat.bestemming = Bestemming::Overslaan);
    (void)begin;
    if (m_staat.bestemming == Bestemming::Fonttabel) {
      if (w == "f") m_fontNr = getal;
      return;
    }
    if (m_staat.bestemming == Bestemming::Kleurtabel) {
      if (w == "red") m_rood = getal;
      else if (w == "green") m_groen = getal;
      else if (w == "blue") m_blauw = getal;
      // Tells an entry with colour words from an empty one, which stands for the default colour.
      m_kleurGezet = true;
      return;
    }
    // \b and \b1 switch on, \b0 switches off.
    const bool aan = !heeftGetal || getal != 0;
    Staat& s = m_staat;
    // Run before each change of character formatting, so that waiting text still gets the old one.
    auto opmaak = [this] { spoel(); };
    if (w == "par" || w == "sect") return alineaAf(false);
    if (w == "page") return alineaAf(true);
    if (w == "line") return tekst(QChar(QChar::LineSeparator));
    if (w == "tab") return tekst(QChar('\t'));
    if (w == "emdash") return tekst(QChar(0x2014));
    if (w == "endash") return tekst(QChar(0x2013));
    if (w == "bullet") return tekst(QChar(0x2022));
    if (w == "lquote") return tekst(QChar(0x2018));
    if (w == "rquote") return tekst(QChar(0x2019));
    if (w == "ldblquote") return tekst(QChar(0x201C));
    if (w == "rdblquote") return tekst(QChar(0x201D));
    if (w == "u" && heeftGetal) {
      tekst(QChar(char16_t(getal < 0 ? getal + 65536 : getal)));
      m_overslaanTekens = s.uc;
      return;
    }
    if (w == "uc") return (void)(s.uc = std::max(getal, 0));
    if (w == "deff") return (void)(m_standaardFont = s.font = getal);
    if (w == "f") return opmaak(), (void)(s.font = getal);
    if (w == "fs") return opmaak(), (void)(s.halvePunten = heeftGetal && getal > 0 ? getal : 24);
    if (w == "b") return opmaak(), (void)(s.vet = aan);
    if (w == "i") return opmaak(), (void)(s.cursief = aan);
    if (w == "ul") return opmaak(), (void)(s.onderstreept = aan);
    if (w == "ulnone") return opmaak(), (void)(s.onderstreept = false);
    if (w == "cf") return opmaak(), (void)(s.kleur = getal);
    if (w == "plain") {
      opmaak();
      s.font = m_standaardFont;
      s.halvePunten = 24;
      s.vet = s.cursief = s.onderstreept = false;
      s.kleur = 0;
      return;
    }
    // Paragraph words need no flush: they hold for the whole paragraph that is still open, and for
    // later ones until the next \pard.
    if (w == "pard") return (void)(s.alinea = Alinea());
    if (w == "tx") return s.alinea.tabs.append(getal);
    if (w == "li") return (void)(s.alinea.links = getal);
    if (w == "ri") return (void)(s.alinea.rechts = getal);
    if (w == "fi") return (void)(s.alinea.eersteRegel = getal);
    if (w == "ql") return (void)(s.alinea.uitlijning = Qt::AlignLeft);
    if (w == "qr") return (void)(s.alinea.uitlijning = Qt::AlignRight);
    if (w == "qc") return (void)(s.alinea.uitlijning = Qt::AlignHCenter);
    if (w == "qj") return (void)(s.alinea.uitlijning = Qt::AlignJustify);
    const char* marges[] = {"margl", "margt", "margr", "margb"};
    for (int k = 0; k < 4; ++k) {
      // Each side keeps its first value. One side is enough to set heeftMarges; sides never given
      // stay 0.
      if (w == marges[k] && heeftGetal && !m_margeGezet[k]) {
        m_marge[k] = std::max(getal, 0);
        m_margeGezet[k] = true;
        m_margesGezien = true;
      }
    }
  }

  // --- text
  void teken(int byte) {
    if (m_overslaanTekens > 0) {
      --m_overslaanTekens;
      return;
    }
    const QString c = cp1252::decode(QByteArray(1, char(byte)));
    if (m_staat.bestemming == Bestemming::Fonttabel) {
      if (byte == ';')
        fontKlaar();
      else
        m_fontNaam += c;
      return;
    }
    if (m_staat.bestemming == Bestemming::Kleurtabel) {
      if (byte == ';') {
        // The position in the list is the number \cf uses: `;\red255\green0\blue0;` gives an
        // invalid colour 0 and red as 1.
        m_kleuren.append(m_kleurGezet ? QColor(m_rood, m_groen, m_blauw) : QColor());
        m_rood = m_groen = m_blauw = 0;
        m_kleurGezet = false;
      }
      return;
    }
    if (m_staat.bestemming != Bestemming::Tekst) return;
    if (byte < 0x20 && byte != '\t') return;
    m_wachtend += c;
  }
  // For characters that come from control words; these end any skipping of fallback characters.
  void tekst(QChar c) {
    m_overslaanTekens = 0;
    if (m_staat.bestemming == Bestemming::Tekst) m_wachtend += c;
  }
  void fontKlaar() {
    m_fonts.insert(m_fontNr, m_fontNaam.trimmed());
    m_fontNaam.clear();
  }

  QTextCharFormat tekenOpmaak() const {
    QTextCharFormat f;
    // Falls back from the font in use to the document's default font and then to Arial, also when
    // the name found is empty.
    const QString familie = m_fonts.value(m_staat.font, m_fonts.value(m_standaardFont, QStringLiteral("Arial")));
    f.setFontFamilies({familie.isEmpty() ? QStringLiteral("Arial") : familie});
    if (familie.contains(QLatin1String("Courier"), Qt::CaseInsensitive)) f.setFontFixedPitch(true);
    f.setFontPointSize(m_staat.halvePunten / 2.0);
    f.setFontWeight(m_staat.vet ? QFont::Bold : QFont::Normal);
    f.setFontItalic(m_staat.cursief);
    f.setFontUnderline(m_staat.onderstreept);
    // Number 0, a number outside the table and an empty entry leave the text in the default
    // colour.
    if (m_staat.kleur > 0 && m_staat.kleur < m_kleuren.size() && m_kleuren[m_staat.kleur].isValid())
      f.setForeground(m_kleuren[m_staat.kleur]);
    return f;
  }
  // Uses the state as it is now, so callers flush before they change it.
  void spoel() {
    if (m_wachtend.isEmpty()) return;
    m_cursor.insertText(m_wachtend, tekenOpmaak());
    m_blokLeeg = false;
    m_wachtend.clear();
  }

  QTextBlockFormat alineaOpmaak() const {
    QTextBlockFormat f;
    const Alinea& a = m_staat.alinea;
    QList<QTextOption::Tab> tabs;
    for (const int t : a.tabs) tabs.append(QTextOption::Tab(t * m_eenheid, QTextOption::LeftTab));
    f.setTabPositions(tabs);
    f.setLeftMargin(a.links * m_eenheid);
    f.setRightMargin(a.rechts * m_eenheid);
    f.setTextIndent(a.eersteRegel * m_eenheid);
    f.setAlignment(a.uitlijning);
    f.setTopMargin(0);
    f.setBottomMargin(0);
    if (m_breekVoor) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return f;
  }
  // Ends the paragraph; with `pagina` the next one starts on a new page (an
  // empty paragraph is moved to the new page instead of leaving a blank one).
  void alineaAf(bool pagina) {
    spoel();
    // m_blokLeeg is also true at the start, so a \page before any text puts the break on the first
    // paragraph.
    if (pagina && m_blokLeeg) {
      m_breekVoor = true;
      m_cursor.setBlockFormat(alineaOpmaak());
      return;
    }
    // The ending paragraph must get its own break setting, so this precedes the change of
    // m_breekVoor; the new block below takes the new value.
    m_cursor.setBlockFormat(alineaOpmaak());
    // Gives an empty paragraph the height of the current font.
    m_cursor.setBlockCharFormat(tekenOpmaak());
    m_breekVoor = pagina;
    m_cursor.insertBlock(alineaOpmaak(), tekenOpmaak());
    m_blokLeeg = true;
  }

  static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }

  const QByteArray& m_bytes;
  std::unique_ptr<QTextDocument> m_doc;
  QTextCursor m_cursor;
  qreal m_eenheid = 1;
  Staat m_staat;
  std::vector<Staat> m_stapel;
  bool m_groepBegin = false;
  QString m_wachtend;
  int m_overslaanTekens = 0;
  bool m_blokLeeg = true;
  bool m_breekVoor = false;
  QHash<int, QString> m_fonts;
  int m_fontNr = 0, m_standaardFont = 0;
  QString m_fontNaam;
  QVector<QColor> m_kleuren;
  int m_rood = 0, m_groen = 0, m_blauw = 0;
  bool m_kleurGezet = false;
  int m_marge[4] = {0, 0, 0, 0};  // left, top, right, bottom in twips
  bool m_margeGezet[4] = {false, false, false, false};
  bool m_margesGezien = false;
};

}  // namespace

RtfDocument LeesRtf(const QByteArray& bytes) { return Lezer(bytes).Lees(); }

RtfDocument LeesRtfBestand(const QString& bestand) {
  QFile file(bestand);
  // Raised before any parsing, with the system's reason added.
  if (!file.open(QIODevice::ReadOnly)) throw Fout("Kan " + bestand + " niet openen: " + file.errorString());
  return LeesRtf(file.readAll());
}

}  // namespace zelvo::oltra
