/*
 * Follows a client from the database rows to the bytes of the FDF. The data module opens its
 * queries for a client and a person, VulPdfFormulier fills the fields of one description from them
 * and reports whether it printed, and PrintReturnForm does the work for a client in one call. The
 * person number decides which tables count as the printed person's own and which as the other's.
 * After a change to the rows the tests open the queries again before filling. Results are checked
 * in waarden for what was offered and in the FDF for what was written.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/core/appservices.h"
#include "platform/ui/exceptions.h"
#include "tests/pdfforms/returnform_fixture.h"

namespace zelvo::pdfforms {
namespace {

using test::ReturnFormTest;

// The two persons have different amounts, tax offices and employers, so a query that reads the
// wrong side gives a visibly wrong value.
TEST_F(ReturnFormTest, QueriesReadThePrintedPersonsTablesAndTheOtherPersonsTotals) {
  const int id = client({{"CORRESP_NAAM", "Jansen"}, {"P_NAAM", "Pietersen"}, {"INSPECTIECODE", "123"},
                         {"P_INSPECTIECODE", "456"}});
  set("B_Totalen", id, {{"HEFFINGSVRIJVERM", money(100)}});
  set("P_Totalen", id, {{"HEFFINGSVRIJVERM", money(200)}});
  insert("Inspecties", {{"CODE", "456"}, {"NAAM", "Kantoor Zuid"}});
  insert("Inspecties", {{"CODE", "123"}, {"NAAM", "Kantoor Noord"}});
  // The partner's row goes in first. A query that ignored AANGEVER would return two rows, and the
  // first could pass for the right one in the check for person 2.
  insert("NedLoon", {{"ID", id}, {"AANGEVER", "2"}, {"CAT", "1"}, {"WERKGEVER", "Partnerbedrijf"}, {"BRUTO", money(5)}});
  insert("NedLoon", {{"ID", id}, {"AANGEVER", "1"}, {"CAT", "1"}, {"WERKGEVER", "Eigen bedrijf"}, {"BRUTO", money(7)}});

  TPdfRapportDataModule rapport;
  rapport.OpenQueries(id, 2);
  // For person 2 the main totals come from P_Totalen, 200, and the other person's totals from
  // B_Totalen, 100.
  EXPECT_EQ(rapport.Qry_Totalen->fieldByName("HEFFINGSVRIJVERM").asCurrency(), Currency(200));
  EXPECT_EQ(rapport.QueryP_Totalen->fieldByName("HEFFINGSVRIJVERM").asCurrency(), Currency(100));
  // The office follows the printed person's code: 456 here, 123 for person 1.
  EXPECT_EQ(rapport.Qry_Inspecties->fieldByName("NAAM").asString(), "Kantoor Zuid");
  ASSERT_EQ(rapport.Qry_Nedloon->recordCount(), 1);
  EXPECT_EQ(rapport.Qry_Nedloon->fieldByName("WERKGEVER").asString(), "Partnerbedrijf");
  // No "ActieveConsulent" setting: consultant 0, no row.
  EXPECT_TRUE(rapport.QueryConsulenten->isEmpty());
  // OpenQueries leaves this query without any SQL.
  EXPECT_TRUE(rapport.QueryBerekend->sql().isEmpty());

  // The same module is opened again for the other person, and all results have to turn round
  // without anything left of the first run.
  rapport.OpenQueries(id, 1);
  EXPECT_EQ(rapport.Qry_Totalen->fieldByName("HEFFINGSVRIJVERM").asCurrency(), Currency(100));
  EXPECT_EQ(rapport.QueryP_Totalen->fieldByName("HEFFINGSVRIJVERM").asCurrency(), Currency(200));
  EXPECT_EQ(rapport.Qry_Inspecties->fieldByName("NAAM").asString(), "Kantoor Noord");
  EXPECT_EQ(rapport.Qry_Nedloon->fieldByName("WERKGEVER").asString(), "Eigen bedrijf");

  // A client that does not exist: the tax office is looked up with an empty code.
  rapport.OpenQueries(id + 100, 1);
  EXPECT_TRUE(rapport.Qry_Naw->isEmpty());
  EXPECT_TRUE(rapport.Qry_Inspecties->isEmpty());
  // The SQL text can be had without opening anything. Person 2 gets the P_ table, quoted because
  // of the dot in its name, and the id stays a parameter.
  EXPECT_EQ(TPdfRapportDataModule::SqlVoor("Qry_TotPu", 2),
            "SELECT PU_CAT1_OPBR, PU_CAT2_OPBR, PU_CAT3_OPBR, PU_CAT4_OPBR, PU_CAT1_KST, PU_CAT2_KST, PU_CAT3_KST, "
            "PU_CAT4_KST FROM \"P_TOTPU.DB\" WHERE ID = :IDD");
}

TEST_F(ReturnFormTest, CounterAndThreshold) {
  const int id = client({{"SOORT_BILJET", "F"}, {"CORRESP_NAAM", "Jansen"}, {"SOFINUMMER", "123456782"}});
  set("Totarbeid", id, {{"ARBTOESLAG", money(0)}});
  // The last argument is the threshold: the form is printed only if the number of counted values
  // is above it.
  description("F-1.txt", {{"Naam", "Sofinummer", "Verr_Arbeidskorting", "Onbekend"}}, 0);
  TPdfRapportDataModule rapport;
  rapport.OpenQueries(id, 1);
  // Starts as true, so the check below proves that the call itself sets it to false.
  bool gedrukt = true;
  const QString file = QDir(pdfMap).filePath("F-1.txt");
  // The name, the citizen number and a "0" are written but not counted.
  ASSERT_EQ(VulPdfFormulier(rapport, 1, "Print", gedrukt, dm->Alles(), file), VulUitkomst::Klaar);
  EXPECT_FALSE(gedrukt);
  EXPECT_TRUE(uitvoer.gedrukt.isEmpty());
  // The FDF is written even when nothing is printed, and the 0 that did not count is in it.
  EXPECT_TRUE(fdfs("F-1").last().contains("<< /V (0)/T (verr_arbeidskorting)>> "));

  set("Totarbeid", id, {{"ARBTOESLAG", money(12, 50)}});
  // The amount is now 12.50, and the queries are opened again to pick it up. It counts as one
  // value, 1 is above 0, and the form is printed.
  rapport.OpenQueries(id, 1);
  ASSERT_EQ(VulPdfFormulier(rapport, 1, "Print", gedrukt, dm->Alles(), file), VulUitkomst::Klaar);
  EXPECT_TRUE(gedrukt);
  EXPECT_EQ(uitvoer.gedrukt.size(), 1);
  // Same file name, new content: the description is read again at the next filling.
  description("F-1.txt", {{"Naam", "Verr_Arbeidskorting"}}, 1);  // one counted value is not above 1
  ASSERT_EQ(VulPdfFormulier(rapport, 1, "Print", gedrukt, dm->Alles(), file), VulUitkomst::Klaar);
  EXPECT_FALSE(gedrukt);
}

// A fixture client shown in Preview, checked on the FDF's bytes. The partner's
// birth date is empty: it is left out, never printed as a date.
TEST_F(ReturnFormTest, PreviewOfAFixtureClientGivesTheFdf) {
  // The form prints today's date. With the clock held at 2 April 2012 the expected bytes can
  // contain 02042012.
  Clock::setFixed(QDateTime(QDate(2012, 4, 2), QTime(10, 0)));
  const int id = client({{"SOORT_BILJET", "F"},
                         {"CORRESP_NAAM", "Jansen (Jan)"},
                         {"ADRES", "Dorpsstraat"},
                         {"HUISNUMMER", "12"},
                         {"POSTCODE", "1234 AB"},
                         {"WOONPLAATS", "Utrecht"},
                         {"SOFINUMMER", "123456782"},
                         {"GEB_DATUM", date(1960, 2, 29)},
                         {"GEHUWD", "J"},
                         {"P_NAAM", "Pietersen"},
                         {"P_SOFINUMMER", "111222333"},
                         {"P_GEBOORTEDATUM", QVariant()},
                         {"FISCAAL_PARTNER", "J"},
                         {"AANT_MND_GEZ_HH", 12},
                         {"EchtgenootHuisgenoot", "N"},
                         {"TEL_PRIVE", "030-1234567"},
                         {"INSPECTIECODE", "123"}});
  insert("Inspecties", {{"CODE", "123"}, {"NAAM", "Belastingdienst Utrecht"}, {"POSTCODE", "3500 AA"}});
  // Two pages with 19 fields in all. Four of them get no value and are absent from the bytes
  // below: Geb_partner, if_echtgenoot_partner_j, fisc_naam and A1.
  description("F-Biljet.txt", {{"Naam", "Naam01", "Sofinummer", "Straat", "Postcode", "Plaats", "Gebdatum"},
                               {"Naam02", "Naam_partner", "Sofi_partner", "Geb_partner", "retour_naam",
                                "retour_postcode", "Datum", "if_echtgenoot_partner_n", "if_echtgenoot_partner_j",
                                "Telefoon_huis", "fisc_naam", "A1"}});
  ASSERT_EQ(PrintReturnForm(*dm, id, 1, "Preview"), PrintUitkomst::Gemaakt);
  // Undone right after the call, so the fixed time does not reach later tests.
  Clock::setFixed(QDateTime());
  // The form must come out without a single message; if there was one, its text appears in the
  // failure.
  EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("|").toStdString();
  ASSERT_EQ(uitvoer.getoond.size(), 1);
  const QList<QByteArray> written = fdfs("F-Biljet");
  ASSERT_EQ(written.size(), 1);
  // Fields stand in the order of the description. Street and house number are joined into one
  // value, dates are written as day, month and year without separators, and the brackets in the
  // name are escaped.
  static const char expected[] =
      "%FDF-1.2\r\n%\xE2\xE3\xCF\xD3\r\n1 0 obj\r\n<<\r\n/FDF << /Fields [\r\n"
      "<< /V (Jansen \\(Jan\\))/T (naam)>> \r\n"
      "<< /V (Jansen \\(Jan\\))/T (naam01)>> \r\n"
      "<< /V (123456782)/T (sofinummer)>> \r\n"
      "<< /V (Dorpsstraat 12)/T (straat)>> \r\n"
      "<< /V (1234 AB)/T (postcode)>> \r\n"
      "<< /V (Utrecht)/T (plaats)>> \r\n"
      "<< /V (29021960)/T (gebdatum)>> \r\n"
      "<< /V (Jansen \\(Jan\\))/T (naam02)>> \r\n"
      "<< /V (Pietersen)/T (naam_partner)>> \r\n"
      "<< /V (111222333)/T (sofi_partner)>> \r\n"
      "<< /V (Belastingdienst Utrecht)/T (retour_naam)>> \r\n"
      "<< /V (3500 AA)/T (retour_postcode)>> \r\n"
      "<< /V (02042012)/T (datum)>> \r\n"
      "<< /V (X)/T (if_echtgenoot_partner_n)>> \r\n"
      "<< /V (030-1234567)/T (telefoon_huis)>> \r\n"
      "]\r\n/F (F-Biljet.pdf)>>\r\n>>\r\nendobj\r\ntrailer\r\n<<\r\n/Root 1 0 R\r\n\r\n>>\r\n%%EOF\r\n";
  EXPECT_EQ(written.first(), QByteArray(expected, sizeof expected - 1));
  // 30 December 1899 is day 0 in the date count of OLE automation, which is what an empty date
  // turns into when it is read as the number 0.
  EXPECT_FALSE(written.first().contains("30121899"));
}

TEST_F(ReturnFormTest, ResidenceQuestionsOfTheCFormAndTheFRepresentative) {
  // One client with two kinds of form: C for person 1 and F for the partner, so both cases can be
  // run on the same rows.
  const int id = client({{"SOORT_BILJET", "C"}, {"P_SOORT_BILJET", "F"}, {"VertNaam", "Adviseur"},
                         {"VertStraatnaam", "Laan"}, {"VertHuisnr", "3"}, {"VertToevHuisnr", "a"}});
  set("Vr_CBiljet", id, {{"NL_PREMIEPLICHTIG", "N"}, {"NL_BELPLICHTIG", "J"}, {"NL_BELPLBESCHOUWD", "N"},
                         {"BE_SU_NEDANTILLE", "N"}, {"DUITSLAND", "J"}}, "1");
  description("C-Biljet.txt", {{"Naam"}});
  TPdfRapportDataModule rapport;
  rapport.OpenQueries(id, 1);
  bool gedrukt = false;
  VulPdfFormulier(rapport, 1, "Preview", gedrukt, dm->Alles(), QDir(pdfMap).filePath("C-Biljet.txt"));
  QStringList crossed;
  // Collects the crossed yes and no boxes only: the name starts with if_ and ends in _J or _N.
  for (auto it = waarden.begin(); it != waarden.end(); ++it)
    if (it.key().startsWith("if_") && QRegularExpression("_[JN]$").match(it.key()).hasMatch() && it.value() == "X")
      crossed << it.key();
  // Five answers give five crosses, three N and two J. The list is in key order, where capitals
  // sort before small letters, so if_Ned_bpl_N precedes if_bezit_ink2_J.
  EXPECT_EQ(crossed, (QStringList{"if_AOW_N", "if_Belgie_N", "if_Duitsland_J", "if_Ned_bpl_N", "if_bezit_ink2_J"}));
  // The whole C form crosses A1 to A14 of its cover part.
  EXPECT_EQ(waarden.value("A14"), "X");
  EXPECT_FALSE(waarden.contains("A15"));
  // The client has a representative, but the C form does not offer one.
  EXPECT_FALSE(waarden.contains("Naam_vertegenwoordiger"));

  // Emptied first, or the crosses of person 1 would still be there at the last check.
  waarden.clear();
  rapport.OpenQueries(id, 2);
  VulPdfFormulier(rapport, 2, "Preview", gedrukt, dm->Alles(), QDir(pdfMap).filePath("C-Biljet.txt"));
  EXPECT_EQ(waarden.value("Naam_vertegenwoordiger"), "Adviseur");
  // Street, number and addition are joined with single spaces.
  EXPECT_EQ(waarden.value("Straat_vertegenwoordiger"), "Laan 3 a");
  // The description is still that of the C form, so the file name alone does not bring up the
  // residence questions.
  EXPECT_FALSE(waarden.contains("if_AOW_N"));
}

}  // namespace
}  // namespace zelvo::pdfforms
