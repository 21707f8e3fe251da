/*
 * Checks the shipped descriptions and form PDFs against each other, against rules for captions and
 * against the names the page filling offers. The first two tests read the files in ZELVO_PDF_MAP
 * as data and need no database. The last two point the program at that folder and fill forms for
 * clients built in the fixture's database: one compares the recorded names with the descriptions,
 * the other reads a finished PDF back with pdftk.
 */
#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include "mainprogram/pdfforms/formuliervuller.h"
#include "mainprogram/pdfforms/printreturnform.h"
#include "tests/pdfforms/returnform_fixture.h"

namespace zelvo::pdfforms {
namespace {

// The three named files and the pages F-1 to F-13 make sixteen. A description that is not listed
// here is not checked by the first two tests.
QStringList shippedFiles() {
  QStringList files{"F-Biljet.txt", "F-voor1.txt", "C-Biljet.txt"};
  for (int p = 1; p <= 13; ++p) files << QStringLiteral("F-%1.txt").arg(p);
  return files;
}

// Gives the full names, with parent and child parts joined by dots, which is the form the
// descriptions use for PdfNaam. qpdf throws on a file it cannot open or parse; nothing catches
// that here, so the calling test fails.
QSet<QString> pdfFieldNames(const QString& pdf) {
  QPDF doc;
  const QByteArray name = QFile::encodeName(pdf);
  doc.processFile(name.constData());
  QPDFAcroFormDocumentHelper form(doc);
  QSet<QString> out;
  for (auto& f : form.getFormFields()) out.insert(QString::fromStdString(f.getFullyQualifiedName()));
  return out;
}

// The description files and form PDFs the program ships, checked as data.
TEST(ShippedForms, DescriptionsAndPdfsAgree) {
  const QDir map(QStringLiteral(ZELVO_PDF_MAP));
  for (const QString& file : shippedFiles()) {
    SCOPED_TRACE(file.toStdString());
    // On a file system that ignores case, opening the file would succeed under a wrongly cased
    // name; comparing with the folder's own list does not.
    ASSERT_TRUE(map.entryList(QDir::Files).contains(file));  // the exact letter case
    QFile f(map.filePath(file));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Read without text mode, so that the CR LF line ends stay visible to the checks. Two in a row
    // would be an empty line.
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("Formulierbeschrijver,1.1\r\nColCount=13\r\n"));
    EXPECT_FALSE(bytes.contains("\r\n\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n") && !bytes.startsWith("\r\n"));

    TFormulierVuller vuller;
    vuller.SetBeschrijving(map.filePath(file));
    // Without any field the loop below would check nothing and pass.
    ASSERT_GT(vuller.AantalVelden(), 0);
    QSet<QString> logical;
    const QSet<QString> inPdf = pdfFieldNames(vuller.PdfFormulier());
    for (int i = 0; i < vuller.AantalVelden(); ++i) {
      const TVeldInfo v = vuller.GetVeldInfo(i);
      EXPECT_EQ(vuller.VeldType(i), "T") << v.LogischeNaam.toStdString();
      // Index 0 stands for a name without a number. A field A with index 2 becomes "A2" and so
      // clashes with a plain field called "A2".
      const QString name = v.Index ? v.LogischeNaam + QString::number(v.Index) : v.LogischeNaam;
      EXPECT_FALSE(logical.contains(name)) << name.toStdString();
      logical.insert(name);
      // This looks one way: a description field must exist in the PDF, but a PDF field that no
      // description names goes unnoticed.
      EXPECT_TRUE(inPdf.contains(v.PdfNaam)) << v.PdfNaam.toStdString();
    }
  }
}

// A printed return reads like a return: every box has a Dutch caption, not
// its field name, and the sections have their headings.
TEST(ShippedForms, BoxesHaveDutchCaptionsUnderSectionHeadings) {
  const QDir map(QStringLiteral(ZELVO_PDF_MAP));
  for (const QString& file : shippedFiles()) {
    SCOPED_TRACE(file.toStdString());
    TFormulierVuller vuller;
    vuller.SetBeschrijving(map.filePath(file));
    QMap<QString, QString> bijNaam;
    for (int i = 0; i < vuller.AantalVelden(); ++i) {
      const TVeldInfo v = vuller.GetVeldInfo(i);
      // Fields that share a logical name and differ in Index overwrite each other here, so the map
      // keeps the last caption.
      bijNaam[v.LogischeNaam] = v.VrijeTekst;
      EXPECT_FALSE(v.VrijeTekst.contains(QLatin1Char('_'))) << v.LogischeNaam.toStdString();
      // The empty check comes first because reading character 0 of an empty string is not allowed.
      // A digit or sign as first character passes; a lower-case letter does not.
      EXPECT_TRUE(!v.VrijeTekst.isEmpty() && !v.VrijeTekst[0].isLower())
          << v.LogischeNaam.toStdString() << " \"" << v.VrijeTekst.toStdString() << "\"";
      // The field names' abbreviations are no captions.
      static const QRegularExpression afkorting(QStringLiteral("^(if|Pers|Sofi|Swl|Geb|Fisc|Tm|Totarbeid|Totpu) "),
                                                QRegularExpression::CaseInsensitiveOption);
      // The pattern ends in a space, so "Geb datum" is refused while "Geboortedatum" passes.
      EXPECT_FALSE(afkorting.match(v.VrijeTekst).hasMatch()) << v.VrijeTekst.toStdString();
    }
    if (file == QLatin1String("F-Biljet.txt")) {
      EXPECT_EQ(bijNaam.value("Swl_nummer"), "Nummer softwareleverancier");
      EXPECT_EQ(bijNaam.value("if_1a_j"), "Vraag 1a: ja");
      EXPECT_EQ(bijNaam.value("Sofinummer01"), "Burgerservicenummer belastingplichtige");
      EXPECT_EQ(bijNaam.value("pga_kst_chronisch"), "Ziektekosten: chronisch zieken");
    }
  }
  // The tool is asked for only now, so the caption checks above have run even where the test is
  // then skipped.
  ZELVO_REQUIRE_TOOL("pdftotext");
  QProcess t;
  // Reads page 1 alone and writes the text to standard output. This shows that headings and
  // captions are printed on the form itself, not just present in the description.
  t.start(QStringLiteral("pdftotext"), {"-f", "1", "-l", "1", map.filePath("F-Biljet.pdf"), "-"});
  ASSERT_TRUE(t.waitForFinished(60000));
  const QString pagina1 = QString::fromUtf8(t.readAllStandardOutput());
  for (const char* kop : {"Persoonlijke gegevens", "Retouradres", "Vragen over uw situatie"})
    EXPECT_TRUE(pagina1.contains(QLatin1String(kop))) << kop;
  EXPECT_TRUE(pagina1.contains("Nummer softwareleverancier"));
  EXPECT_FALSE(pagina1.contains("Swl nummer"));
}

using ShippedFormsFill = test::ReturnFormTest;

// Every value the page filling offers an F return lands on the whole F form,
// and those of the C form on the C form.
TEST_F(ShippedFormsFill, EveryNameOfTheFillingIsOnItsForm) {
  // Replaces the test folder chosen by the fixture's SetUp; TearDown resets it.
  setPdfMap(QStringLiteral(ZELVO_PDF_MAP));
  for (const char* soort : {"F", "C"}) {
    // A client that takes the conditional branches: long lists, box 3 above
    // its limit, the WAZ and trust cases, a provisional refund.
    const int id = client({{"SOORT_BILJET", soort}, {"GEHUWD", "J"}, {"FISCAAL_PARTNER", "J"},
                           {"EchtgenootHuisgenoot", "J"}, {"AANT_MND_GEZ_HH", 5}, {"DatumScheiding", date(2011, 6, 1)},
                           {"P_GEBOORTEDATUM", date(1970, 1, 1)}});
    // Five rounds give NedLoon five rows each in categories 1 and 4, three in category 2 (rounds 0
    // to 2) and two in category 3 (rounds 3 and 4).
    for (int i = 0; i < 5; ++i) {
      for (const char* cat : {"1", i < 3 ? "2" : "3", "4"})
        insert("NedLoon", {{"ID", id}, {"AANGEVER", "1"}, {"CAT", cat}, {"WERKGEVER", "W"}, {"BRUTO", money(100)},
                           {"LOONHEFFING", money(10)}});
      // The category alternates: rounds 0, 2 and 4 give 1, rounds 1 and 3 give 2.
      insert("BuitLoon", {{"ID", id}, {"AANGEVER", "1"}, {"CAT", QString::number(1 + i % 2)}, {"WERKGEVER", "B"},
                          {"BRUTO", money(100)}});
      insert("Auto", {{"ID", id}, {"AANGEVER", "1"}, {"CAT", "1"}, {"KENTEKEN", "XX-11-YY"}, {"WAARDE", money(20000)},
                      {"VAN", date(2011, 1, 1)}, {"TOT", date(2011, 12, 31)}, {"KM_REGISTRATIE", "J"}});
      insert("Woning", {{"ID", id}, {"OMSCHRIJVING", "Huis"}, {"WOZ", money(1000)}, {"VAN", date(2011, 1, 1)},
                        {"TOT", date(2011, 12, 31)}});
      insert("B3Bank", {{"ID", id}, {"CAT", "3"}, {"OMSCHRIJVING", "Bank"}, {"START", money(5)}, {"EIND", money(6)}});
      insert("BoxII_Aandelen", {{"ID", id}, {"CAT", 1}, {"OMSCHRIJVING", "BV"}, {"AANTAL", 10}});
    }
    insert("Kinderen", {{"ID", id}, {"GEBOORTEDATUM", date(2008, 3, 3)}});
    set("Totarbeid", id, {{"Onder_6", 1}});
    set("B3Totaal", id, {{"ONV_BEZIT", money(100000)}});
    set("Waz", id, {{"WAZPLICHTIG", "J"}, {"WAZ_AUTO", money(5)}}, "1");
    set("Vragen", id, {{"UITBET_VOORL_AANSLAG_BPL", "J"}, {"TrustvermogenNaam_Bpl", "Trust"},
                       {"ONVERDEELDEBOEDEL_BPL", "J"}});
    set("Situaties", id, {{"IF_NAVO", "J"}, {"BELGLOONHEFFING", money(3)}}, "1");
    set("Vr_CBiljet", id, {{"NL_BELPLICHTIG", "J"}, {"NL_BELPLBESCHOUWD", "N"}, {"NL_PREMIEPLICHTIG", "N"},
                           {"DUITSLAND", "J"}}, "1");
    set("PGA_AlimentatieAlg", id, {{"BET_AAN_GEBOORTEDATUM", date(1950, 2, 2)}});
    set("TotUiv", id, {{"LIJFRENT_VERVROEGD", money(7)}});
    // Drops the names recorded for the previous form; otherwise those of F would be looked up on
    // the C form.
    waarden.clear();
    TPdfRapportDataModule rapport;
    rapport.OpenQueries(id, 1);
    bool gedrukt = false;
    const QString file = QDir(ZELVO_PDF_MAP).filePath(QStringLiteral("%1-Biljet.txt").arg(soort));
    // VulPdfFormulier is called directly because PrintReturnForm refuses a C return without a
    // Winst record, and this client has none.
    ASSERT_EQ(VulPdfFormulier(rapport, 1, "Preview", gedrukt, dm->Alles(), file), VulUitkomst::Klaar);
    // Proves that the conditional branches really ran, since a name that is not offered cannot
    // fail the lookup below. The numbering differs per list: nedloon_werkgever3 is the fourth
    // employer, counted from 0, while woning_omschr2 is the second home, counted from 1.
    for (const char* taken : {"winst_waz", "bank_begin", "trustnaam", "nedloon_werkgever3_cat1", "woning_omschr2",
                              "totarbeid_auto2_kenteken_seg123", "bank_buitenland_omschrijving3", "navo_naam",
                              "verzink_par", "box2_aandelen_aantal3", "fisc_naam", "gebdat_jongstekind_jaar",
                              "pga_alimentatie_gebdat"})
      EXPECT_TRUE(waarden.contains(taken)) << soort << " " << taken;
    TFormulierVuller vuller;
    vuller.SetBeschrijving(file);
    for (auto it = waarden.begin(); it != waarden.end(); ++it) {
      // Of the numbered names, those ending in 14 and 15 are passed over as well; Naam13, for
      // example, must still be found.
      const QString& n = it.key();
      // The plain name and number belong to the single pages; the whole form
      // has a numbered name per page.
      if (n == "Naam" || n == "Sofinummer" || QRegularExpression("^(Naam|Sofinummer)1[4-5]$").match(n).hasMatch())
        continue;
      EXPECT_GE(vuller.ZoekVeld(n), 0) << soort << " " << n.toStdString();
    }
  }
}

// An F return of a client with work, a home, savings and deductions, printed
// through PrintReturnForm to the shipped form and read back by an outside reader.
TEST_F(ShippedFormsFill, AnFReturnComesOutAsAReadableFilledPdf) {
  ZELVO_REQUIRE_TOOL("pdftk");
  setPdfMap(QStringLiteral(ZELVO_PDF_MAP));
  const int id = client({{"SOORT_BILJET", "F"}, {"CORRESP_NAAM", QString::fromUtf8("Jansen (Jan) € 5")},
                         {"SOFINUMMER", "123456782"}, {"ADRES", "Dorpsstraat"}, {"HUISNUMMER", "1"}});
  // money(30000) stores 300000000, a count of 1/10,000, and the form must show it as 30000.
  insert("NedLoon", {{"ID", id}, {"AANGEVER", "1"}, {"CAT", "1"}, {"WERKGEVER", "Bakkerij"},
                     {"BRUTO", money(30000)}, {"LOONHEFFING", money(9000)}});
  insert("Woning", {{"ID", id}, {"OMSCHRIJVING", "Eigen huis"}, {"WOZ", money(250000)}});
  set("TotWoning", id, {{"WONINGFF_CAT1", money(1375)}});
  set("B3Totaal", id, {{"ONV_BEZIT", money(50000)}});
  set("B_Totalen", id, {{"TOTBEZIT_BEGIN", money(50000)}, {"BANK_BEGIN", money(50000)},
                        {"PGA_SCHOLING", money(1200)}});
  ASSERT_EQ(PrintReturnForm(*dm, id, 1, "Preview"), PrintUitkomst::Gemaakt);
  // Stops the test here, because first() on an empty list is not allowed.
  ASSERT_EQ(uitvoer.getoond.size(), 1);
  const QMap<QString, QString> fields = test::pdftkFields(uitvoer.getoond.first());
  // Finds a field by the last part of its full name, so the caller need not know the parents:
  // "a.b.Straat" is found as "Straat". The fallback text differs from an empty value, which makes
  // an absent field stand out in the failure message.
  auto value = [&](const QString& logical) {
    for (auto it = fields.begin(); it != fields.end(); ++it)
      if (it.key().section('.', -1) == logical) return it.value();
    return QStringLiteral("<geen veld>");
  };
  // The name is entered once on the client and must appear in the numbered field of the first page
  // as well as in that of page 13.
  EXPECT_EQ(value("Naam01"), QString::fromUtf8("Jansen (Jan) € 5"));
  EXPECT_EQ(value("Naam13"), QString::fromUtf8("Jansen (Jan) € 5"));
  // Street and house number are separate columns that the filling joins with a space.
  EXPECT_EQ(value("Straat"), "Dorpsstraat 1");
  EXPECT_EQ(value("nedloon_werkgever0_cat1"), "Bakkerij");
  EXPECT_EQ(value("nedloon_bruto0_cat1"), "30000");
  // No Totarbeid record is set in this test; the 9000 matches the LOONHEFFING of the single
  // NedLoon row.
  EXPECT_EQ(value("totarbeid_loonheffing_cat1"), "9000");
  EXPECT_EQ(value("woning_omschr1"), "Eigen huis");
  EXPECT_EQ(value("totwoning_woningff"), "1375");
  EXPECT_EQ(value("bank_begin"), "50000");
  EXPECT_EQ(value("netto1"), "50000");
  EXPECT_EQ(value("pga_scholing"), "1200");
}

}  // namespace
}  // namespace zelvo::pdfforms
