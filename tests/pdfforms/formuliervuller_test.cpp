/*
 * Checks how a form description in Windows-1252 text becomes a list of fields, how values are
 * tested and stored by field type, and how they leave as FDF bytes. Setting the description only
 * checks that the file exists; its content is read when a call first needs the fields or when Laad
 * is called. Values go in by field index, which ZoekVeld finds from a logical name. Fields without
 * a value are left out of the FDF. Each text passes through PdfLiteral, and LeesPdfTekst must turn
 * its output back into the same text.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "mainprogram/pdfforms/formuliervuller.h"
#include "mainprogram/pdfforms/pdfinvullen.h"
#include "platform/ui/exceptions.h"
#include "tests/pdfforms/pdfforms_support.h"
#include "tests/support/temp_env.h"

namespace zelvo::pdfforms {
namespace {

// Returns the message of a thrown Fout. Without an exception it returns a marker text, so a
// comparison with an expected message fails instead of passing unnoticed; another kind of
// exception goes through to the test framework.
QString messageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Fout& e) {
    return e.message();
  }
  return QStringLiteral("<geen fout>");
}

// Two pages: a name and a citizen number on the first, an amount, a check box
// and an indexed name on the second.
QStringList sampleLines(const QString& pdf = QStringLiteral("C:\\Zelvo\\Pdf\\F-1.pdf")) {
  // The third row holds form name, page count, PDF path, FDF path and threshold. Field rows hold
  // the PDF name, free text, logical name, index and type letter. The last row has the unknown
  // letter Q: it still loads, as field 5.
  return {"Formulierbeschrijver,1.1",
          "ColCount=13",
          "\"F-biljet pagina 1\",2," + pdf + ",.\\Pdf\\F-1.fdf,2",
          "Pagina1,a,b",
          "#,top.naam,\"Naam en voorletters\",Naam,0,T",
          "#,sofi,Burgerservicenummer,Sofinummer,,T",
          "Pagina2",
          "#,bedrag,Bedrag,Loon,0,B",
          "#,kruis,Kruisje,Gehuwd,0,K",
          "#,naam1,\"Naam (1)\",Naam,1,T",
          "#,vreemd,Vreemd,Raar,0,Q"};
}

class FillerTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder = test::freshDir("filler");
    file = folder + "/F-1.txt";
    // The file has to exist before SetBeschrijving, which throws on a missing one.
    test::writeCp1252(file, sampleLines());
    filler.SetBeschrijving(file);
  }
  QString folder, file;
  TFormulierVuller filler;
};

TEST_F(FillerTest, LoadsHeaderPagesAndFields) {
  // Nothing is read yet; the call to AantalVelden on the next line does the loading.
  EXPECT_FALSE(filler.Loaded());
  EXPECT_EQ(filler.AantalVelden(), 6);
  EXPECT_TRUE(filler.Loaded());
  EXPECT_EQ(filler.FormulierNaam(), "F-biljet pagina 1");
  EXPECT_EQ(filler.AantalPaginas(), 2);
  EXPECT_EQ(filler.PdfBestand(), "C:\\Zelvo\\Pdf\\F-1.pdf");
  EXPECT_EQ(filler.FdfBestand(), ".\\Pdf\\F-1.fdf");
  EXPECT_EQ(filler.Drempel(), 2);
  const TVeldInfo info = filler.GetVeldInfo(0);
  EXPECT_EQ(info.Pagina, 1);
  EXPECT_EQ(info.PdfNaam, "top.naam");
  EXPECT_EQ(info.VrijeTekst, "Naam en voorletters");
  EXPECT_EQ(info.LogischeNaam, "Naam");
  EXPECT_EQ(info.GegevensType, 0);
  EXPECT_EQ(filler.GetVeldInfo(1).Index, 0);  // empty index cell counts as 0
  EXPECT_EQ(filler.GetVeldInfo(2).Pagina, 2);
  // The type letters become numbers: T is 0, B is 1 and K is 2.
  EXPECT_EQ(filler.GetVeldInfo(2).GegevensType, 1);
  EXPECT_EQ(filler.GetVeldInfo(3).GegevensType, 2);
  // Six fields have the indexes 0 to 5, so 6 and -1 are the nearest values outside.
  EXPECT_EQ(messageOf([&] { filler.GetVeldInfo(6); }), "Veldindex out of range");
  EXPECT_EQ(messageOf([&] { filler.GetVeldInfo(-1); }), "Veldindex out of range");
  // An unknown letter does not stop the loading; the error comes when the type of that field is
  // asked for.
  EXPECT_EQ(messageOf([&] { filler.VeldType(5); }), "Onbekend gegevenstype: Q");
}

TEST_F(FillerTest, ZoekVeldAppendsANonZeroIndex) {
  EXPECT_EQ(filler.ZoekVeld("Naam"), 0);
  // Two rows share the logical name Naam. The one with index 0 is found under the bare name, the
  // one with index 1 as Naam1.
  EXPECT_EQ(filler.ZoekVeld("Naam1"), 4);
  EXPECT_EQ(filler.ZoekVeld("Sofinummer"), 1);
  EXPECT_EQ(filler.ZoekVeld("naam"), -1);  // case counts
  EXPECT_EQ(filler.ZoekVeld("Onbekend"), -1);
}

TEST_F(FillerTest, SetWaardePerType) {
  struct Case {
    int index;
    QVariant value;
    QString stored;  // or the error text
    bool error = false;
  };
  // Type T takes a string, B a whole number as int or qlonglong, and K a J or N in either case or
  // a bool, stored as X or as empty text. Nothing is converted between kinds: the text "12" is
  // refused for an amount and the number 1 for a check box.
  const Case cases[] = {
      {0, QString("Jansen"), "Jansen"},
      {0, QVariant(), ""},
      {0, 12, "Waarde van de verkeerde soort (int) voor veld top.naam van type T", true},
      {2, 1234, "1234"},
      {2, qlonglong(-300), "-300"},
      {2, QString("12"), "Waarde van de verkeerde soort (QString) voor veld bedrag van type B", true},
      {3, QString("j"), "X"},
      {3, QString("J"), "X"},
      {3, QString("n"), ""},
      {3, true, "X"},
      {3, false, ""},
      {3, QString("x"), "Gebruik J of N voor K-velden", true},
      {3, 1, "Waarde van de verkeerde soort (int) voor veld kruis van type K", true},
      {4, QString("Pietersen"), "Pietersen"},
  };
  for (const Case& c : cases) {
    // An empty QVariant is accepted by each type in the table, so a case starts without the value
    // of the one before.
    filler.SetWaarde(c.index, QVariant());
    if (c.error) {
      EXPECT_EQ(messageOf([&] { filler.SetWaarde(c.index, c.value); }), c.stored) << c.index;
    } else {
      if (c.index == 3) filler.SetWaarde(3, QString("J"));  // clearing must clear a set value
      filler.SetWaarde(c.index, c.value);
      EXPECT_EQ(filler.Waarde(c.index), c.stored) << c.index << " " << c.value.toString().toStdString();
    }
  }
}

TEST(FillerLoad, Errors) {
  const QString folder = test::freshDir("fillererr");
  TFormulierVuller filler;
  // A missing file is reported here, while wrong content is reported only by Laad.
  EXPECT_EQ(messageOf([&] { filler.SetBeschrijving(folder + "/F-9.txt"); }),
            "Bestand " + folder + "/F-9.txt bestaat niet.");

  test::writeCp1252(folder + "/kop.txt", {"Formulierbeschrijver,1.0", "x,1,a.pdf,a.fdf,0"});
  filler.SetBeschrijving(folder + "/kop.txt");
  EXPECT_EQ(messageOf([&] { filler.Laad(); }),
            "Bestand " + folder + "/kop.txt is geen formulierbeschrijving (verwacht \"Formulierbeschrijver\", \"1.1\").");
  // A failed load does not count as loaded.
  EXPECT_FALSE(filler.Loaded());

  // There is no ColCount row here. The complaint about "twee" shows that the row right after the
  // version is then taken as the header, with the page count in its second cell.
  test::writeCp1252(folder + "/tel.txt", {"Formulierbeschrijver,1.1", "x,twee,a.pdf,a.fdf,0"});
  filler.SetBeschrijving(folder + "/tel.txt");
  EXPECT_EQ(messageOf([&] { filler.Laad(); }), "'twee' is not a valid integer value");
}

TEST(FillerLoad, FewerBlocksThanPagesAndAFieldRowAsPageRow) {
  const QString folder = test::freshDir("fillerblocks");
  // Three pages promised, one present; its page row is a field row.
  test::writeCp1252(folder + "/f.txt", {"Formulierbeschrijver,1.1", "ColCount=13", "x,3,a.pdf,a.fdf,0",
                                        "#,eerste,,Eerste,0,T", "#,tweede,,Tweede,0,T"});
  TFormulierVuller filler;
  filler.SetBeschrijving(folder + "/f.txt");
  // The first row after the header is used up as the page row whatever it holds, so "eerste" is
  // lost and "tweede" becomes field 0. The two absent pages raise no error.
  EXPECT_EQ(filler.AantalVelden(), 1);
  EXPECT_EQ(filler.ZoekVeld("Eerste"), -1);
  EXPECT_EQ(filler.GetVeldInfo(0).PdfNaam, "tweede");
}

TEST(Fdf, BytesForValuesEscapesAndEncodings) {
  const QString folder = test::freshDir("fdf");
  // The path mixes backslashes, slashes and a colon; only F-1.pdf may reach the /F entry.
  test::writeCp1252(folder + "/f.txt", sampleLines("D:\\Forms\\Sub/Dir/X:F-1.pdf"));
  TFormulierVuller filler;
  filler.SetBeschrijving(folder + "/f.txt");
  filler.SetWaarde(0, QString("Jansen (Jan) \\ é"));
  filler.SetWaarde(2, 5);
  filler.SetWaarde(3, QString("J"));
  // The euro sign turns the whole value into UTF-16 with the mark FE FF: 20AC, 0020, 0035. The é
  // above stays a single byte, E9.
  filler.SetWaarde(4, QString::fromUtf8("€ 5"));
  static const char expected[] =
      "%FDF-1.2\r\n"
      "%\xE2\xE3\xCF\xD3\r\n"
      "1 0 obj\r\n"
      "<<\r\n"
      "/FDF << /Fields [\r\n"
      "<< /V (Jansen \\(Jan\\) \\\\ \xE9)/T (top.naam)>> \r\n"
      "<< /V (5)/T (bedrag)>> \r\n"
      "<< /V (X)/T (kruis)>> \r\n"
      "<< /V (\xFE\xFF\x20\xAC\x00\x20\x00\x35)/T (naam1)>> \r\n"
      "]\r\n"
      "/F (F-1.pdf)>>\r\n"
      ">>\r\n"
      "endobj\r\n"
      "trailer\r\n"
      "<<\r\n"
      "/Root 1 0 R\r\n"
      "\r\n"
      ">>\r\n"
      "%%EOF\r\n";
  // The length is given because the UTF-16 value contains zero bytes, at which a plain C string
  // would end; the 1 taken off is the closing zero.
  EXPECT_EQ(filler.FdfTekst(), QByteArray(expected, sizeof expected - 1));

  TFormulierVuller empty;
  empty.SetBeschrijving(folder + "/f.txt");
  EXPECT_TRUE(empty.FdfTekst().contains("/FDF << /Fields [\r\n]\r\n/F (F-1.pdf)>>\r\n"));
}

TEST(Fdf, LiteralEncodingRule) {
  struct Case {
    const char* utf8;
    QByteArray bytes;
  };
  // The lengths count the brackets and the mark: one UTF-16 character gives 2 + 2 + 2 = 6. The
  // curly quote exists in Windows-1252 too, yet goes out as UTF-16, so having a place in that code
  // page does not decide the form.
  const Case cases[] = {
      {"abc", "(abc)"},
      {"Café Zoë", "(Caf\xE9 Zo\xEB)"},
      {"(x)", "(\\(x\\))"},
      {"’", QByteArray("(\xFE\xFF\x20\x19)", 6)},
      {"„–", QByteArray("(\xFE\xFF\x20\x1E\x20\x13)", 8)},
      {"\xC2\xA0", QByteArray("(\xFE\xFF\x00\xA0)", 6)},  // no-break space means "€" to the reader
      {"Ω", QByteArray("(\xFE\xFF\x03\xA9)", 6)},      // outside Windows-1252: not lost
      {"\xE2\x80\xA8", QByteArray("(\xFE\xFF\x20\\\x28)", 7)},  // U+2028: its 0x28 byte is escaped
  };
  for (const Case& c : cases) EXPECT_EQ(PdfLiteral(QString::fromUtf8(c.utf8)), c.bytes) << c.utf8;
}

// What a reader makes of the literal is the text written: line ends in a
// value, and UTF-16 characters with a 0D or 0A byte, go as escapes (a raw
// one reads as another line end).
TEST(Fdf, LiteralReadsBackAsWritten) {
  // Some texts begin with characters whose single bytes look like a byte order mark: þÿ is FE FF
  // and ï»¿ is EF BB BF. Written plainly they would be read as another encoding.
  const char* const texts[] = {"Kovačević", "中文名", "Ċ č", "regel 1\r\nregel 2", "a\rb", "a\nb", "Caf\xC3\xA9\r\n",
                               "\\(x)\\", "\\r", "tab\tend", "€ 5", "x\xE2\x80\xA8y", "", "þÿx", "ï»¿x", "xþÿ"};
  for (const char* t : texts) {
    const QString text = QString::fromUtf8(t);
    const QByteArray literal = PdfLiteral(text);
    EXPECT_FALSE(literal.contains('\r') || literal.contains('\n')) << t;
    EXPECT_EQ(LeesPdfTekst(literal), text) << t;
  }
  // The character is 01 0D in UTF-16, and its second byte becomes a backslash and an r, which
  // makes seven bytes.
  EXPECT_EQ(PdfLiteral(QString::fromUtf8("č")), QByteArray("(\xFE\xFF\x01\\r)", 7));
  EXPECT_EQ(PdfLiteral("a\r\nb"), "(a\\r\\nb)");
}

TEST(Fdf, BareFileName) {
  EXPECT_EQ(KaleBestandsnaam("C:\\Program Files\\Zelvo\\Pdf\\F-1.pdf"), "F-1.pdf");
  EXPECT_EQ(KaleBestandsnaam("/usr/share/zelvo/Pdf/F-1.pdf"), "F-1.pdf");
  // The colon ends the folder part as well, for a drive letter without a backslash.
  EXPECT_EQ(KaleBestandsnaam("C:F-1.pdf"), "F-1.pdf");
  EXPECT_EQ(KaleBestandsnaam("F-1.pdf"), "F-1.pdf");
}

}  // namespace
}  // namespace zelvo::pdfforms
