// The print, letter, invoice and list commands over a real data module: the
// checks each runs, the library call through a recording loader with the
// printer current during it, the second copy, the default printer set back on
// every path, and the return form with its stamp through a fake printing.
#include "mainprogram/shell/printen/printopdrachten.h"

#include "mainprogram/pdfforms/formulieruitvoer.h"
#include "mainprogram/shell/instellingen/programmastaat.h"
#include "platform/registry/registrystore.h"
#include "tests/engine/controles/controles_fixture.h"
#include "tests/shell/rapportlader.h"

namespace zelvo::shell {
namespace {

using pdfforms::PrintUitkomst;
using zelvo::test::B;

// Stands in for the main window. The commands read the current person from a plain field that a
// test sets beforehand, and each page switch is appended to calls, so a test compares the whole
// sequence and a switch too many fails as well.
class OpnameVenster : public PrintVenster {
public:
  int HuidigePersoon() const override { return persoon; }
  ModuleAanroep Aanroep() override { return {}; }
  void ToonHoofdmenu() override { calls << "Hoofdmenu"; }
  void ToonPartner() override { calls << "Partner"; }
  int persoon = 1;
  QStringList calls;
};

// This and the texts below are compared whole with what the dialogs showed, so every space and
// line break counts. This one is a question: Cancel ends the report, OK lets it go on.
const QString InBewerkingVraag = QStringLiteral(
    "Deze aangifte is momenteel in bewerking, mogelijk is het rapport/brief niet volledig.\nU kunt dit uitschakelen "
    "bij de NAW gegevens van deze klant.\n\nWilt u toch doorgaan ?");
// The return form has no way past the same mark: this message is shown without an answer being
// queued, and nothing is printed.
const QString InBewerkingFout = QStringLiteral(
    "Deze aangifte is momenteel in bewerking, u kunt de aangifte niet versturen.\nU kunt dit uitschakelen bij de NAW "
    "gegevens van deze klant.");
// Stops the report: after this text no library is called.
const QString ZvwFout = QStringLiteral(
    "Als ergens een inkomen gewijzigd wordt, dan dient u daarna even in de module Zvw te gaan.\nDit zorgt er voor dat "
    "de indicatie voor de inkomensafhankelijke bijdrage Zvw\nopnieuw doorgerekend wordt met het gewijzigde inkomen.");
// Only informs: the covering letter is still made after it.
const QString Fbiljet65 = QStringLiteral(
    "De aangifte van de Belastingplichtige betreft een F-biljet.\nDaarbij werd tevens in dit belastingjaar de "
    "65-jarige leeftijd bereikt.\nDeze combinatie kunnen wij in dit pakket helaas niet uitrekenen.\nU kunt wel gewoon "
    "elektronisch of via het geprinte biljet aangifte doen.\nEchter de Aanbiedingsbrief en de Belastingprognose in het "
    "Fiscaal rapport\nzullen afwijken van hetgeen de Belastingdienst berekent.");
// Asked once a return form has been made. Yes fills DAT_AANGIFTE.
const QString Stempel = QStringLiteral(
    "Is dit de definitieve uitdraai ? \nAls u Ja zegt wordt de huidige datum als datum \naangifte weggeschreven en een "
    "eventueel eerder \nweggeschreven datum aangifte wordt gewist.");

// Runs the commands on the data module of the base fixture, with the loader, the window and the
// printing of the return form replaced by recorders. Printer list, program state and registry are
// global, so SetUp fills them and TearDown puts them back for the next test.
class PrintOpdrachtenTest : public zelvo::test::ControlesTest {
protected:
  // The base goes first because it supplies the data module that the commands are built on. The
  // registry lives in memory, which keeps printer names stored during a test out of the user's own
  // settings.
  void SetUp() override {
    ControlesTest::SetUp();
    registry::setRegistryStore(registry::Root::CurrentUser, std::make_shared<registry::MemoryRegistryStore>());
    zetPrinterLijst(QStringList{"Biljetprinter", "Rapportprinter", "Extraprinter", "Rekeningprinter"});
    programmaStaat() = ProgrammaStaat{};
    // Indexes into the list above, one for each kind of output: return form 0, reports 1, extra
    // copy 2, invoices 3. They all differ, so a recorded index tells which kind was chosen.
    programmaStaat().printers = {0, 1, 2, 3, false};
    // -1 means that no printer was chosen. Most tests expect to find it again after a command, as
    // proof that the printer was set back.
    kiesPrinter(-1);
    opdrachten = std::make_unique<PrintOpdrachten>(*dm, lader, venster);
    // Replaces the real printing of the return form. It notes the printer that is current at that
    // moment, not afterwards, and hands the command the outcome set in biljetUitkomst. It captures
    // the fixture, so the commands must not outlive it.
    opdrachten->setBiljetPrinter([this](TDataModule1&, int klant, int persoon, const QString& actie) {
      biljetten << QStringLiteral("%1 klant %2 persoon %3 printer %4").arg(actie).arg(klant).arg(persoon).arg(huidigePrinter());
      return biljetUitkomst;
    });
  }
  void TearDown() override {
    // Released first, while the data module, the loader and the window it was built on still
    // exist.
    opdrachten.reset();
    kiesPrinter(-1);
    zetPrinterLijst(std::nullopt);
    programmaStaat() = ProgrammaStaat{};
    registry::setRegistryStore(registry::Root::CurrentUser, nullptr);
    ControlesTest::TearDown();
  }
  // The line the loader records for a report, with the flag written as 0 or 1. With client 7,
  // rapport("Mandate.dll", 1) gives "Loadrapport Mandate.dll GetReport persoon 1 klant 7 print 0".
  QString rapport(const char* lib, int persoon, bool printen = false) const {
    return QStringLiteral("Loadrapport %1 GetReport persoon %2 klant %3 print %4").arg(lib).arg(persoon).arg(id).arg(printen);
  }
  // Replaces the client's stored health-insurance income; 0 is the value at which no report
  // complains.
  void zvwOpgeslagen(int euros) {
    database().execute("DELETE FROM Winst_Vragen WHERE ID = ?", {id});
    // Amounts are stored times 10000, so 100 euros becomes 1000000. The cast comes before the
    // multiplication because an int would overflow from 214749 euros on.
    database().execute("INSERT INTO Winst_Vragen (ID, AANGEVER, ZvwOVerzamelinkomen) VALUES (?, '1', ?)",
                       {id, qint64(euros) * 10000});
    // The row was written past the dataset, which would otherwise go on showing the old one.
    dm->Tbl_WinstVragen_Bpl->refresh();
  }

  proef::RapportLader lader;
  OpnameVenster venster;
  std::unique_ptr<PrintOpdrachten> opdrachten;
  QStringList biljetten;
  // By default the form counts as made, so the stamp question follows.
  PrintUitkomst biljetUitkomst = PrintUitkomst::Gemaakt;
};

// Each case sets facts, runs one report and compares the messages, the library call and the page
// switch. The rows come in pairs that differ in one thing, such as the same mark answered with
// Cancel and with OK, or the same birth date for two different reports.
TEST_F(PrintOpdrachtenTest, EachReportRunsItsOwnChecks) {
  struct Case {
    const char* naam;
    const char* rapport;
    int persoon;
    std::function<void()> feiten;
    QList<B> antwoorden;
    QStringList meldingen;
    QString call;  // empty: no call
  };
  // Returns a function that sets the mark later, when its case runs. The inner lambda copies veld
  // because the outer call has ended by then.
  const auto inBewerking = [this](const char* veld) { return [this, veld] { klant({{veld, "J"}}); }; };
  const Case cases[] = {
      {"in progress, Cancel", "Machtiging", 1, inBewerking("InBewerking_Bpl"), {B::Cancel}, {InBewerkingVraag}, {}},
      {"in progress, OK", "Machtiging", 1, inBewerking("InBewerking_Bpl"), {B::Ok}, {InBewerkingVraag},
       rapport("Mandate.dll", 1)},
      {"the partner's mark for the partner", "Doorzendbrief", 2, inBewerking("InBewerking_Bpl"), {}, {},
       rapport("Forwarding.dll", 2)},
      {"KOV checks the current person's mark", "KOV-rapport", 2, inBewerking("InBewerking_Par"), {B::Cancel},
       {InBewerkingVraag}, {}},
      {"the consultant report is the taxpayer's", "Consulenten rapport", 2, [] {}, {}, {},
       rapport("RepAdvisers.dll", 1)},
      {"health-insurance income out of date", "Fiscaal rapport", 1, [this] { zvwOpgeslagen(100); }, {}, {ZvwFout}, {}},
      {"the covering letter does not check it", "Aanbiedingsbrief", 1, [this] { zvwOpgeslagen(100); }, {}, {},
       rapport("CoverLetter.dll", 1)},
      {"an F-return turning 65 only informs", "Aanbiedingsbrief", 1,
       [this] { klant({{"SOORT_BILJET", "F"}, {"GEB_DATUM", DateTime::fromYmd(1946, 6, 1)}}); }, {}, {Fbiljet65},
       rapport("CoverLetter.dll", 1)},
      {"the specifications do not tell it", "Specificaties", 1,
       [this] { klant({{"SOORT_BILJET", "F"}, {"GEB_DATUM", DateTime::fromYmd(1946, 6, 1)}}); }, {}, {},
       rapport("Breakdown.dll", 1)},
  };
  for (const Case& c : cases) {
    // The cases share one client record, so whatever an earlier case set is undone first.
    // Otherwise the "J" of the opening rows would bring up the question in later ones.
    klant({{"InBewerking_Bpl", nullptr}, {"InBewerking_Par", nullptr}, {"SOORT_BILJET", "O"}, {"GEB_DATUM", nullptr}});
    zvwOpgeslagen(0);
    c.feiten();
    venster.persoon = c.persoon;
    venster.calls.clear();
    lader.calls.clear();
    dialogs.clear();
    // Answers are queued beforehand, since the dialogs come up while the command is running.
    for (B a : c.antwoorden) dialogs.answer(a);
    opdrachten->Rapport(QString::fromLatin1(c.rapport), 0);
    EXPECT_EQ(dialogs.texts(), c.meldingen) << c.naam;
    EXPECT_EQ(lader.calls, c.call.isEmpty() ? QStringList() : QStringList{c.call}) << c.naam;
    // The window goes to the main menu only for a report that is really called; a refused one
    // leaves the page alone.
    EXPECT_EQ(venster.calls, c.call.isEmpty() ? QStringList() : QStringList{"Hoofdmenu"}) << c.naam;
  }
}

// The extra printer needs both the setting and a report that takes part. The fiscal report goes to
// printer 1 and then to 2, while "Waz-rapportage" stays at one copy with the setting on.
TEST_F(PrintOpdrachtenTest, SecondCopyOnTheExtraPrinterWhenSet) {
  struct Case { const char* rapport; bool extra; QList<int> printers; };
  for (const Case& c : {Case{"Fiscaal rapport", false, {1}}, Case{"Fiscaal rapport", true, {1, 2}},
                        Case{"Waz-rapportage", true, {1}}}) {
    programmaStaat().printers.UseRapportExtra = c.extra;
    lader.calls.clear();
    lader.printers.clear();
    opdrachten->Rapport(QString::fromLatin1(c.rapport), 1);
    EXPECT_EQ(lader.printers, c.printers) << c.rapport << c.extra;
    const QString call = rapport(c.rapport == QLatin1String("Waz-rapportage") ? "RepDisability.dll" : "RepFiscal.dll", 1, true);
    // Both copies are the same call, repeated as often as there are printers expected; only the
    // current printer differs.
    EXPECT_EQ(lader.calls, QStringList(c.printers.size(), call));
    EXPECT_EQ(huidigePrinter(), -1);
  }
}

// Only Uitgevoerd counts as sent. The print selection relies on such a result to decide whether it
// may report success.
TEST_F(PrintOpdrachtenTest, AReportSaysWhetherItsLibraryWasCalled) {
  struct Case {
    ModuleUitkomst uitkomst;
    bool verzonden;
  } cases[] = {{ModuleUitkomst::Uitgevoerd, true},
               {ModuleUitkomst::NietGeladen, false},
               {ModuleUitkomst::GeenProcedure, false},
               {ModuleUitkomst::Afgebroken, false}};
  for (const Case& c : cases) {
    lader.uitkomst = c.uitkomst;
    dialogs.clear();
    EXPECT_EQ(opdrachten->Rapport("Fiscaal rapport", 1), c.verzonden) << int(c.uitkomst);
  }
  EXPECT_FALSE(opdrachten->Rapport("Geen rapport", 1));
}

// A call can fail in two ways: the loader ends it and returns Afgebroken, or an exception comes
// out of the library call. Either way the user gets one message, the exception does not leave the
// command and the printer is set back.
TEST_F(PrintOpdrachtenTest, AFailingCallIsReportedAndThePrinterSetBack) {
  // The printer to return to is 3 here, so a report that left its own printer 1 or the extra
  // printer 2 current would be noticed.
  programmaStaat().printerBijStart = 3;
  // With the extra copy on, the fiscal report would normally be called twice, so a single call
  // shows that the failure stopped the second.
  programmaStaat().printers.UseRapportExtra = true;
  struct Case {
    const char* naam;
    std::function<void()> roep;
    bool faalt;  // the call throws; otherwise the loader ended it after its own message
    QString melding;
  };
  // The wording belongs to each command and is expected to the letter. Reports add the text of the
  // exception, while invoices, letters and lists show only their own line.
  const Case cases[] = {
      {"report, loader ended it", [this] { opdrachten->Rapport("Machtiging", 0); }, false,
       "Fout: Bij rapport starten\nOperation aborted"},
      {"report, call threw", [this] { opdrachten->Rapport("Machtiging", 0); }, true, "Fout: Bij rapport starten\nkapot"},
      {"fiscal report", [this] { opdrachten->Rapport("Fiscaal rapport", 0); }, true, "Fout: Bij rapport startenkapot"},
      {"consultant report", [this] { opdrachten->Rapport("Consulenten rapport", 0); }, true,
       "Fout: Bij Consulentrapport starten\nkapot"},
      {"invoice", [this] { opdrachten->Rekening("Standaard rekening"); }, false, "Fout: Bij starten standaard-rekening"},
      {"free invoice", [this] { opdrachten->Rekening("Vrije rekening"); }, true, "Fout: Bij starten Vrijerekening"},
      {"letter", [this] { opdrachten->Brief("Bezwaarschrift"); }, false, "Fout: Bij rapport starten"},
      {"list", [this] { opdrachten->Lijst("Wet ID"); }, true, "Fout: Bij rapport starten"},
  };
  // Without these three address fields an invoice stops before it reaches the loader, and its
  // failure could not be tested.
  zetTekst(dm->Tbl_Consulent, "ADRES", "Markt 1");
  zetTekst(dm->Tbl_Consulent, "POSTCODE", "1234 AB");
  zetTekst(dm->Tbl_Consulent, "WOONPLAATS", "Ede");
  for (const Case& c : cases) {
    kiesPrinter(3);
    lader.calls.clear();
    lader.uitkomst = c.faalt ? ModuleUitkomst::Uitgevoerd : ModuleUitkomst::Afgebroken;
    // Assigned in every round, so that the throwing function of one case is gone in the next.
    lader.tijdens = c.faalt ? std::function<void()>([] { throw Fout(QStringLiteral("kapot")); }) : nullptr;
    dialogs.clear();
    c.roep();
    EXPECT_EQ(dialogs.texts(), QStringList{c.melding}) << c.naam;
    EXPECT_EQ(lader.calls.size(), 1) << c.naam << ": no second copy after a failure";
    EXPECT_EQ(huidigePrinter(), 3) << c.naam;
  }
}

// An incomplete office address stops the invoice before the loader is called. Here the Abort does
// reach the caller, after the message has been shown.
TEST_F(PrintOpdrachtenTest, InvoicesNeedTheOfficeAddressAndGoToTheirPrinter) {
  venster.persoon = 2;
  dialogs.clear();
  EXPECT_THROW(opdrachten->Rekening("Standaard rekening"), Abort);
  EXPECT_EQ(dialogs.texts(),
            QStringList{"U dient eerst uw consulent gegevens in te vullen.\ndit kan via 'Beheer - Consulent gegevens.'"});
  EXPECT_TRUE(lader.calls.isEmpty());

  zetTekst(dm->Tbl_Consulent, "ADRES", "Markt 1");
  zetTekst(dm->Tbl_Consulent, "POSTCODE", "1234 AB");
  zetTekst(dm->Tbl_Consulent, "WOONPLAATS", "Ede");
  for (const char* naam : {"Standaard rekening", "Standaard rek. + Acceptgiro", "Vrije rekening"})
    opdrachten->Rekening(QString::fromUtf8(naam));
  // The first two invoices go through the ordinary report call; the free invoice uses a call of
  // its own, with the same person and client.
  EXPECT_EQ(lader.calls, (QStringList{rapport("PlainInvoice.dll", 2), rapport("SlipInvoice.dll", 2),
                                      QStringLiteral("LoadrapportZonderAlles OpenInvoice.dll GetReport persoon 2 klant "
                                                     "%1 print 0").arg(id)}));
  EXPECT_EQ(lader.printers, (QList<int>{3, 3, 3}));
  EXPECT_EQ(huidigePrinter(), -1);
}

// These commands choose no printer: the one that was current before is current during each call.
// They also leave the window on its page, unlike the reports.
TEST_F(PrintOpdrachtenTest, LettersAndListsKeepThePrinter) {
  venster.persoon = 2;
  kiesPrinter(1);
  // Runs through the program's own table of letters, so the order of the kinds expected below has
  // to follow that table.
  for (const BriefOpdracht& b : briefOpdrachten()) opdrachten->Brief(QString::fromUtf8(b.naam));
  for (const char* naam : {"Openstaande aangiften", "Afgehandelde aangiften", "Wet ID"})
    opdrachten->Lijst(QString::fromUtf8(naam));
  QStringList verwacht;
  for (const char* soort : {"Bezwaarschrift", "ConsulentUitstel", "Inlichtingen", "Eerste aanmaning", "Doorstuur"})
    verwacht << QStringLiteral("LoadrapportDiv RepLetters.dll GetReport persoon 2 klant %1 print 0 %2").arg(id).arg(soort);
  // The lists are the office's: person 1 whoever is current.
  verwacht << rapport("PendingReturns.dll", 1) << rapport("FinishedReturns.dll", 1) << rapport("IdentityCheck.dll", 1);
  EXPECT_EQ(lader.calls, verwacht);
  EXPECT_EQ(lader.printers, QList<int>(verwacht.size(), 1));
  EXPECT_TRUE(dialogs.shown().isEmpty());
  EXPECT_TRUE(venster.calls.isEmpty());
}

// The checks run before anything is printed, and the first one that fails ends the command.
// Depending on the check, the window stays where it is, goes to the partner's page, where a
// representative is entered, or goes to the main menu.
TEST_F(PrintOpdrachtenTest, ReturnFormPreviewChecksPrintsAndStamps) {
  const QString vertegenwoordiger = QStringLiteral(
      "De Belastingdienst gaat ervan uit dat de aangifte van een overledene ingediend wordt via een vertegenwoordiger.\n"
      "De NAW-gegevens van deze vertegenwoordiger dient u in te vullen op het tabblad van de partner.\n"
      "Het maakt hierbij niet uit of de belastingplichtige of de partner overleden is.\n"
      "Er is voor de volledigheid ook een invoerveld voor het telefoonnummer van de vertegenwoordiger,\n"
      "wij sturen dit echter nooit door naar de fiscus. Wilt u dit wel dan moet u zelf het nummer even\n"
      "op het biljet invullen.");
  const QString pga = QStringLiteral(
      "Er is nog een bedrag ingevuld bij reeds verrekende PGA's door derden/buitenland.\nU moet dat bedrag eerst "
      "weghalen voordat u aangifte kunt doen.\n(U kunt dit vinden onder module 8 PGA.)");
  const QString landcode = QStringLiteral(
      "Bij Buitenlandse bankrekeningen en spaartegoeden is de Landcode verplicht !\nZie: Ink Box 3, Tabblad Bank, Cat 3");
  // Building the case only prepares the insert. The row is stored when the returned function runs,
  // which is after the loop has emptied B3Bank.
  auto bank = [this](const char* cat, const char* omschrijving, const char* code) {
    return [=, this] {
      database().execute("INSERT INTO B3Bank (ID, CAT, OMSCHRIJVING, Landcode) VALUES (?, ?, ?, ?)",
                         {id, QString::fromLatin1(cat), QString::fromLatin1(omschrijving), QString::fromLatin1(code)});
    };
  };
  struct Case {
    const char* naam;
    int persoon;
    std::function<void()> feiten;
    QList<B> antwoorden;
    QStringList meldingen;
    // The pages the window is sent to, in order; empty when the command stops before any switch.
    QStringList pagina;
    bool gedrukt;
  };
  const Case cases[] = {
      {"in progress cannot be sent", 1, [this] { klant({{"InBewerking_Bpl", "J"}}); }, {}, {InBewerkingFout}, {}, false},
      {"a deceased taxpayer without representative", 1, [this] { klant({{"SOORT_BILJET", "F"}}); }, {},
       {vertegenwoordiger}, {"Partner"}, false},
      {"a deceased partner with representative", 2,
       [this] {
         klant({{"P_SOORT_BILJET", "F"}, {"VertNaam", "Notaris"}, {"VertStraatnaam", "Plein"}, {"VertHuisnr", "2"},
                {"VertPostcode", "1234 AB"}, {"VertWoonplaats", "Ede"}});
       },
       {B::No}, {Stempel}, {"Hoofdmenu"}, true},
      {"deductions settled abroad", 1, [this] { zet(dm->Tbl_TotPga, {{"PGABuitenland_Par", 5}}); }, {}, {pga},
       {"Hoofdmenu"}, false},
      {"a foreign account without country code", 1, bank("3", "Bank in Gent", ""), {}, {landcode}, {"Hoofdmenu"}, false},
      {"an empty foreign row and a domestic one", 1,
       [=] {
         // The second pair of brackets runs the prepared insert. A category 3 row without a
         // description is not held against the client, and a category 1 row needs no country code.
         bank("3", "", "")();
         bank("1", "Spaarbank", "")();
       },
       {B::No}, {Stempel}, {"Hoofdmenu"}, true},
  };
  for (const Case& c : cases) {
    // Puts back the facts that would stop a later case, including the representative's name, which
    // one case fills in.
    klant({{"InBewerking_Bpl", nullptr}, {"SOORT_BILJET", "O"}, {"P_SOORT_BILJET", "O"}, {"VertNaam", nullptr}});
    zet(dm->Tbl_TotPga, {{"PGABuitenland_Par", 0}});
    database().execute("DELETE FROM B3Bank");
    c.feiten();
    venster.persoon = c.persoon;
    venster.calls.clear();
    biljetten.clear();
    dialogs.clear();
    for (B a : c.antwoorden) dialogs.answer(a);
    opdrachten->PreviewGeheelBiljet();
    EXPECT_EQ(dialogs.texts(), c.meldingen) << c.naam;
    EXPECT_EQ(venster.calls, c.pagina) << c.naam;
    // The return form's printer, index 0, is current while the form is made, also for a preview.
    // For client 7 and person 2 the line reads "Preview klant 7 persoon 2 printer 0".
    EXPECT_EQ(biljetten, c.gedrukt ? QStringList{QStringLiteral("Preview klant %1 persoon %2 printer 0").arg(id).arg(c.persoon)}
                                   : QStringList())
        << c.naam;
    EXPECT_EQ(huidigePrinter(), -1) << c.naam;
  }
}

// First a form that is made and confirmed with Yes, then one that ends early. The second part must
// show its own message and nothing else, which proves that the stamp question was not asked.
TEST_F(PrintOpdrachtenTest, OnlyAFormThatWasMadeIsStamped) {
  klant({{"SOORT_BILJET", "O"}});
  dialogs.answer(B::Yes);
  opdrachten->BiljetGevuldeBladen();
  EXPECT_EQ(dialogs.texts(), QStringList{Stempel});
  EXPECT_EQ(biljetten, QStringList{QStringLiteral("Print klant %1 persoon 1 printer 0").arg(id)});
  EXPECT_FALSE(field("DAT_AANGIFTE").isNull());

  // The return form itself, ending without a form: nothing to stamp.
  PrintOpdrachten echt(*dm, lader, venster);
  // Counts the calls and reports success for each, so a form that did get this far would show up
  // in the counts.
  struct NepUitvoer : pdfforms::FormulierUitvoer {
    bool Toon(const QString&) override { return ++getoond, true; }
    bool Druk(const QString&) override { return ++gedrukt, true; }
    int getoond = 0, gedrukt = 0;
  } uitvoer;
  // Declared after uitvoer and therefore ended before it, so the scope does not outlast the object
  // it refers to.
  pdfforms::FormulierUitvoerScope scope(uitvoer);
  klant({{"SOORT_BILJET", "GEEN"}});
  dialogs.clear();
  echt.PreviewGeheelBiljet();
  EXPECT_EQ(dialogs.texts(), QStringList{"U heeft geen biljet geselecteerd."});
  EXPECT_EQ(uitvoer.getoond + uitvoer.gedrukt, 0);
}

TEST_F(PrintOpdrachtenTest, PrinterSelectionOnlyInforms) {
  // Called on the class itself: the command uses no data module, loader or window.
  PrintOpdrachten::PrinterSelecteren();
  EXPECT_EQ(dialogs.texts(), QStringList{"In het instellingen menu kunnen\n\rprinters geselecteerd worden.\n\r\n\r"
                                         "Beheer - Algemene Instellingen\n\rTabblad 'Diversen II'."});
}

}  // namespace
}  // namespace zelvo::shell
