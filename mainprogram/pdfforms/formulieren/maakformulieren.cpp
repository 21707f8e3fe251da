// Makes the shipped return forms from their master list: for every form file
// its description file (Windows-1252, CR LF) and the form PDF it points to, so
// the two can never disagree.
//   zelvo_maakformulieren <master list> <output folder>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTextStream>
#include <cstdio>

#include "mainprogram/pdfforms/formulierpdf.h"
#include "mainprogram/pdfforms/stringgrid.h"
#include "platform/core/cp1252.h"
#include "platform/ui/exceptions.h"

using namespace zelvo;
using namespace zelvo::pdfforms;

namespace {

// One Veld row of the list. The order of the members matters: main fills them by position from a
// braced list.
struct Veld {
  int pagina = 1;
  QString pdfNaam, logischeNaam, vrijeTekst;
  int index = 0;
  QString kop;  // the heading of the section the field opens
};

struct Bestand {
  QString naam, titel;
  int paginas = 1, drempel = 0;
  QList<Veld> velden;
};

// Doubles inner quotes and wraps the text, so that a comma in it does not split the cell: a "b"
// becomes "a ""b""".
QString quoted(const QString& s) {
  QString out = s;
  out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + out + QLatin1Char('"');
}

// Builds the text that TFormulierVuller::Laad reads back: signature, column count, the form row,
// then per page a Pagina row followed by its # rows. A field b.x with free text Naam, logical name
// naam and index 2 gives #,b.x,"Naam",naam,2,T.
QByteArray beschrijving(const Bestand& b) {
  const QString stam = QFileInfo(b.naam).completeBaseName();
  QStringList lines{QStringLiteral("Formulierbeschrijver,1.1"), QStringLiteral("ColCount=13"),
                    QStringLiteral("%1,%2,.\\Pdf\\%3.pdf,.\\Pdf\\%3.fdf,%4")
                        .arg(quoted(b.titel))
                        .arg(b.paginas)
                        .arg(stam)
                        .arg(b.drempel)};
  for (int p = 1; p <= b.paginas; ++p) {
    lines << QStringLiteral("Pagina%1").arg(p);
    // Laad takes a field's page from its place under a Pagina row, so the fields are grouped by
    // page here; within a page they keep the list's order.
    for (const Veld& v : b.velden)
      if (v.pagina == p)
        lines << QStringLiteral("#,%1,%2,%3,%4,T").arg(v.pdfNaam, quoted(v.vrijeTekst), v.logischeNaam).arg(v.index);
  }
  QByteArray out;
  for (const QString& l : lines) out += cp1252::encode(l) + "\r\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "gebruik: zelvo_maakformulieren <veldenlijst> <uitvoermap>\n");
    return 2;
  }
  QFile lijst(args[1]);
  if (!lijst.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "Kan bestand niet vinden: %s\n", qPrintable(args[1]));
    return 1;
  }
  QMap<QString, Bestand> bestanden;
  QMap<QString, QString> kop;  // per file: the heading waiting for its first field
  // QMap sorts by name; this keeps the list's own order for writing.
  QStringList volgorde;
  int regel = 0;
  for (const QByteArray& raw : lijst.readAll().split('\n')) {
    ++regel;
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const QStringList c = SplitCommaText(line);
    if (c.value(0) == QLatin1String("Bestand") && c.size() == 5) {
      Bestand b;
      b.naam = c[1];
      b.paginas = c[2].toInt();
      b.drempel = c[3].toInt();
      b.titel = c[4];
      bestanden.insert(b.naam, b);
      volgorde << b.naam;
    } else if (c.value(0) == QLatin1String("Kop") && c.size() == 3 && bestanden.contains(c[1])) {
      kop[c[1]] = c[2];  // above the file's next field
    } else if (c.value(0) == QLatin1String("Veld") && c.size() == 7 && bestanden.contains(c[1])) {
      // The list has the index before the free text and the struct has it after, so c[6] comes
      // ahead of c[5]. take() also removes the waiting heading, which leaves it on the first field
      // only.
      bestanden[c[1]].velden.append({c[2].toInt(), c[3], c[4], c[6], c[5].toInt(), kop.take(c[1])});
    } else {
      // Also reached by a Kop or Veld row that precedes its file's Bestand row, or by a wrong
      // number of cells. Parsing ends before the output loop starts, so a bad list writes no
      // forms.
      std::fprintf(stderr, "%s:%d: onbekende regel\n", qPrintable(args[1]), regel);
      return 1;
    }
  }
  QDir().mkpath(args[2]);
  const QDir uit(args[2]);
  try {
    for (const QString& naam : volgorde) {
      const Bestand& b = bestanden[naam];
      QFile f(uit.filePath(b.naam));
      if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(beschrijving(b)) < 0) {
        std::fprintf(stderr, "Kan bestand niet schrijven: %s\n", qPrintable(f.fileName()));
        return 1;
      }
      QList<PdfVeldOpmaak> opmaak;
      for (const Veld& v : b.velden) opmaak.append({v.pagina, v.pdfNaam, v.vrijeTekst, v.kop});
      MaakFormulierPdf(uit.filePath(QFileInfo(b.naam).completeBaseName() + QStringLiteral(".pdf")), b.titel,
                       b.paginas, opmaak);
    }
  } catch (const Fout& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.message()));
    return 1;
  }
  return 0;
}
