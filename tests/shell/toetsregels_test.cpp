// The main window's key and page rules without widgets: the questions that
// hold the taxpayer and partner pages, the steps of each key, the page order
// with wrapping, Enter, and the children grid's and premium page's rules.
#include <gtest/gtest.h>

#include <QHash>
#include <ostream>

#include "mainprogram/shell/hoofdvenster/toetsregels.h"
#include "mainprogram/shell/hoofdvenster/veldhandlers.h"
#include "mainprogram/shell/hoofdvenster/vertrekcontroles.h"

using namespace zelvo::shell;

// Checks the rule functions behind the main window with plain values in and plain results out.
// Most tests walk a table of cases: each row holds a situation and the expected answer, and
// SCOPED_TRACE or the streamed values name the row that fails. The page rules read their fields
// through a lookup function, so a hash can stand in for the database record. This printer lets
// failures show a QString as readable text; it sits outside the unnamed namespace so that the test
// library finds it through QString's own namespace.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A taxpayer who answered everything, and a partner without a citizen number.
QHash<QString, QString> beantwoord() {
  // The starting point for each case. The whole-year answer may stay empty because GEHUWD is "N",
  // and the partner's empty P_SOFINUMMER means page 1 asks for no birth date until a case fills it
  // in.
  return {{"SOORT_BILJET", "O"},        {"GEB_DATUM", "14-03-1955"}, {"SOFINUMMER", "123456782"},
          {"EchtgenootHuisgenoot", "N"}, {"GEHUWD", "N"},             {"GehuwdHeelJaar", ""},
          {"AANT_MND_GEZ_HH", "0"},      {"VoldoetVoorwFiscPart", "N"}, {"FISCAAL_PARTNER", "N"},
          {"P_SOORT_BILJET", "O"},       {"P_GEBOORTEDATUM", ""},     {"P_SOFINUMMER", ""}};
}

// Covers which question stops the user from leaving a page. Type "V" asks nothing; "C" still asks
// the partner question but not the later ones. The birth date is asked only with a citizen number
// that is neither empty nor "0". Only the first open question is reported, even when several are.
TEST(Vertrekregels, TheFirstMissingAnswerHoldsThePage) {
  struct Geval {
    const char* wat;
    // 0 is the taxpayer's page and 1 the partner's; the case with page 2 shows that other pages
    // have no questions.
    int pagina;
    QHash<QString, QString> anders;  // over the answered record; "*" empties every question
    const char* vraag;               // nullptr: the page may be left
    // Name of the control that should get the focus; left null together with vraag.
    const char* focus;
  };
  const QString alles = QStringLiteral("*");
  // Example of the order: with everything emptied except SOFINUMMER "1", the birth date, the
  // partner question and the months are all open, and the birth date is the one reported. That
  // record has an empty SOORT_BILJET too, which is treated like an ordinary return and not like
  // "V" or "C".
  const Geval gevallen[] = {
      {"all answered", 0, {}, nullptr, nullptr},
      {"no birth date", 0, {{"GEB_DATUM", ""}}, "Geboortedatum", "DBEdit_Geb_Datum"},
      {"no birth date, citizen number 0", 0, {{"GEB_DATUM", ""}, {"SOFINUMMER", "0"}}, nullptr, nullptr},
      {"no birth date, no citizen number", 0, {{"GEB_DATUM", ""}, {"SOFINUMMER", ""}}, nullptr, nullptr},
      {"citizen number 0, then partner question", 0,
       {{"GEB_DATUM", ""}, {"SOFINUMMER", "0"}, {"EchtgenootHuisgenoot", ""}}, "Echtgenoot/huisgenoot [J/N]",
       "DBEditEchtgenootHuisgenoot"},
      {"V: every question empty", 0, {{alles, ""}, {"SOORT_BILJET", "V"}, {"SOFINUMMER", "1"}}, nullptr, nullptr},
      {"C: partner question still asked", 0, {{alles, ""}, {"SOORT_BILJET", "C"}}, "Echtgenoot/huisgenoot [J/N]",
       "DBEditEchtgenootHuisgenoot"},
      {"C: rules 3 to 7 not asked", 0, {{alles, ""}, {"SOORT_BILJET", "C"}, {"EchtgenootHuisgenoot", "J"}}, nullptr,
       nullptr},
      {"no married answer", 0, {{"GEHUWD", ""}}, "Gehuwd [J/N]", "DBEdit_Gehuwd"},
      {"married, whole year empty", 0, {{"GEHUWD", "J"}}, "(Gehuwd) Heel Jaar [J/N]", "DBEditGehuwdHeelJaar"},
      {"months empty", 0, {{"AANT_MND_GEZ_HH", ""}}, "Aantal maanden gezamenlijke huishouding [0..12]",
       "DBEdit_Gez_hh"},
      {"not married, conditions empty", 0, {{"VoldoetVoorwFiscPart", ""}},
       "Voldoet aan voorwaarden voor fiscaal partnerschap [J/N]", "DBEditVoldoetVoorwFiscPart"},
      {"married: conditions not asked", 0, {{"GEHUWD", "J"}, {"GehuwdHeelJaar", "J"}, {"VoldoetVoorwFiscPart", ""}},
       nullptr, nullptr},
      {"no partner choice", 0, {{"FISCAAL_PARTNER", ""}}, "Keuze fiscaal partnerschap [J/N]",
       "DBEdit_Fiscaal_Partner"},
      {"in table order: birth date first", 0, {{alles, ""}, {"SOFINUMMER", "1"}}, "Geboortedatum",
       "DBEdit_Geb_Datum"},
      {"in table order: married before months", 0, {{"GEHUWD", ""}, {"AANT_MND_GEZ_HH", ""}}, "Gehuwd [J/N]",
       "DBEdit_Gehuwd"},
      {"partner without birth date", 1, {{"P_SOFINUMMER", "987654321"}}, "Geboortedatum", "DBEdit_GebDatum"},
      {"partner, citizen number 0", 1, {{"P_SOFINUMMER", "0"}}, nullptr, nullptr},
      {"partner V", 1, {{"P_SOFINUMMER", "987654321"}, {"P_SOORT_BILJET", "V"}}, nullptr, nullptr},
      {"partner page ignores the taxpayer's questions", 1, {{alles, ""}, {"SOFINUMMER", "1"}}, nullptr, nullptr},
      {"other pages always left", 2, {{alles, ""}, {"SOFINUMMER", "1"}, {"P_SOFINUMMER", "1"}}, nullptr, nullptr},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    // A fresh copy for each row, so the changes of one case do not reach the next.
    QHash<QString, QString> record = beantwoord();
    // Emptying comes before the overrides are laid on top; the other way round, it would wipe the
    // values the case sets.
    if (g.anders.contains(alles))
      for (auto it = record.begin(); it != record.end(); ++it) it.value().clear();
    // The "*" marker is skipped here, as it is an instruction and not a field.
    for (auto it = g.anders.begin(); it != g.anders.end(); ++it)
      if (it.key() != alles) record[it.key()] = it.value();
    // A field that is not in the record reads as an empty string, the same as a question without
    // an answer.
    const auto weigering = vertrekWeigering(g.pagina, [&record](const QString& veld) { return record.value(veld); });
    // Rows without a question end here, so their null focus is not used below.
    if (!g.vraag) {
      EXPECT_FALSE(weigering.has_value()) << weigering->melding.toStdString();
      continue;
    }
    // ASSERT and not EXPECT, because the next lines dereference the result.
    ASSERT_TRUE(weigering.has_value());
    EXPECT_EQ(weigering->melding, vertrekMelding(QString::fromUtf8(g.vraag)));
    EXPECT_EQ(weigering->focus, QLatin1String(g.focus));
  }
  // The loop builds its expected text with vertrekMelding itself, so it would not notice a change
  // in the wording. This literal pins the wording: the lead-in, a line break, then the question.
  EXPECT_EQ(vertrekMelding("Gehuwd [J/N]"),
            "Voordat u dit scherm kunt verlaten dient u de volgende vraag in te vullen:\nGehuwd [J/N]");
}

// Compares the steps toetsStappen returns for a key with the expected list, including their order.
// An empty list means that the key is left to its normal handling.
TEST(Toetsregels, EachKeyRunsItsStepsInOrder) {
  using F = FocusSoort;
  const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
  const auto geen = Qt::KeyboardModifiers();
  // A step that runs a named handler of the main window.
  auto cmd = [](const char* naam) { return ToetsActie{Stap::Commando, QLatin1String(naam)}; };
  // A step without a name; voorbij is the flag that the move goes past the page control, which
  // only Down on the overview sets here.
  auto stap = [](Stap s, bool voorbij = false) { return ToetsActie{s, {}, voorbij}; };
  struct Geval {
    const char* wat;
    ToetsSituatie situatie;
    QList<ToetsActie> stappen;
  };
  // A situation is the key, its modifiers, the page, the kind of focus and the focused control's
  // name. Many rows come in pairs that differ in one of these: digit 1 works on page 5 but not on
  // page 0 or from the numeric pad, and F8 moves between clients on page 0 but does nothing on
  // page 2, while Ctrl+F7 works even on page 4. F4 opens the codes only without Alt, so that
  // Alt+F4 still closes the window.
  const Geval gevallen[] = {
      {"Delete in the grid", {Qt::Key_Delete, geen, 2, F::DataGrid, "DBGrid_Kinderen"}, {stap(Stap::WisGridCel)}},
      {"Delete in an edit", {Qt::Key_Delete, geen, 0, F::DataEdit, "DBEdit_Adres"}, {}},
      {"digit on the overview", {Qt::Key_1, geen, 5, F::Overig, ""}, {cmd("Edit_ArbeidClick")}},
      {"digit 0", {Qt::Key_0, geen, 5, F::OverzichtKnop, "Edit_10"}, {cmd("Edit_CbiljetClick")}},
      {"digit 9", {Qt::Key_9, geen, 5, F::Overig, ""}, {cmd("Edit_VerliezenClick")}},
      {"digit 6 has no button", {Qt::Key_6, geen, 5, F::Overig, ""}, {}},
      {"numeric pad digit", {Qt::Key_1, Qt::KeypadModifier, 5, F::Overig, ""}, {}},
      {"digit on another page", {Qt::Key_1, geen, 0, F::DataEdit, "DBEdit_Adres"}, {}},
      {"F1", {Qt::Key_F1, geen, 3, F::DataEdit, "DBEdit_Div2"}, {cmd("Zelvo1Click")}},
      {"Enter on an overview button", {Qt::Key_Return, geen, 5, F::OverzichtKnop, "Edit_Winst"},
       {cmd("Edit_WinstClick")}},
      {"Ctrl+F8 on the taxpayer page", {Qt::Key_F8, ctrl, 0, F::DataEdit, "DBEdit_Adres"}, {cmd("KlantLaatsteToets")}},
      {"Ctrl+F7 anywhere", {Qt::Key_F7, ctrl, 4, F::Overig, ""}, {cmd("KlantEersteToets")}},
      {"F8 on the taxpayer page", {Qt::Key_F8, geen, 0, F::DataEdit, "DBEdit_Adres"}, {cmd("KlantVolgendeToets")}},
      {"F7 on the partner page", {Qt::Key_F7, geen, 1, F::DataEdit, "DBEdit_Naam"}, {cmd("KlantVorigeToets")}},
      {"F8 on the children page", {Qt::Key_F8, geen, 2, F::DataGrid, "DBGrid_Kinderen"}, {}},
      {"F2", {Qt::Key_F2, geen, 0, F::Overig, ""}, {stap(Stap::Rekenmachine)}},
      {"Down in an edit", {Qt::Key_Down, geen, 0, F::DataEdit, "DBEdit_Adres"}, {stap(Stap::FocusVolgende)}},
      {"Down on the overview", {Qt::Key_Down, geen, 5, F::OverzichtKnop, "Edit_Arbeid"},
       {stap(Stap::FocusVolgende, true)}},
      {"Up in an edit", {Qt::Key_Up, geen, 1, F::DataEdit, "DBEdit_Naam"}, {stap(Stap::FocusVorige)}},
      {"Down in an open list", {Qt::Key_Down, geen, 0, F::OpenLijst, "DBLookupComboBox_Biljet"}, {}},
      {"Page Down", {Qt::Key_PageDown, geen, 3, F::DataEdit, "DBEdit_Div2"}, {stap(Stap::VolgendePagina)}},
      {"Page Up", {Qt::Key_PageUp, geen, 0, F::DataEdit, "DBEdit_Adres"}, {stap(Stap::VorigePagina)}},
      {"Ctrl+Page Down", {Qt::Key_PageDown, ctrl, 0, F::DataEdit, "DBEdit_Adres"}, {}},
      {"Right on an overview button", {Qt::Key_Right, geen, 5, F::OverzichtKnop, "Edit_Winst"},
       {ToetsActie{Stap::Focus, "Edit_10"}}},
      {"Left on an overview button", {Qt::Key_Left, geen, 5, F::OverzichtKnop, "Edit_15"},
       {ToetsActie{Stap::Focus, "Edit_Arbeid"}}},
      {"Right in the private phone", {Qt::Key_Right, geen, 0, F::DataEdit, "DBEdit_Tel_Prive"},
       {cmd("Extratelefoonnummers1Click")}},
      {"F4 in the tax office code", {Qt::Key_F4, geen, 0, F::DataEdit, "DBEdit_InspCode"},
       {cmd("InspectieCodesBplClick")}},
      {"F4 in the partner's code", {Qt::Key_F4, geen, 1, F::DataEdit, "DBEdit_P_InspCode"},
       {cmd("InspectieCodesParClick")}},
      {"Alt+F4 closes, no codes", {Qt::Key_F4, Qt::AltModifier, 0, F::DataEdit, "DBEdit_InspCode"}, {}},
      {"Right in another edit", {Qt::Key_Right, geen, 0, F::DataEdit, "DBEdit_Adres"}, {}},
      {"F12", {Qt::Key_F12, geen, 0, F::DataEdit, "DBEdit_Adres"}, {stap(Stap::WisselOverzicht)}},
      {"a letter", {Qt::Key_A, geen, 0, F::DataEdit, "DBEdit_Adres"}, {}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    const QList<ToetsActie> stappen = toetsStappen(g.situatie);
    // The sizes must match before the loop, which uses one index for both lists.
    ASSERT_EQ(stappen.size(), g.stappen.size());
    for (int i = 0; i < stappen.size(); ++i) {
      // Compared as numbers, so that a failure prints values that can be looked up in the enum.
      EXPECT_EQ(int(stappen[i].stap), int(g.stappen[i].stap)) << i;
      EXPECT_EQ(stappen[i].naam, g.stappen[i].naam) << i;
      EXPECT_EQ(stappen[i].voorbijPaginaControl, g.stappen[i].voorbijPaginaControl) << i;
    }
  }
}

// buurPagina takes the current page, the direction and the visible flag of each page, and looks
// for the next visible one, going round at both ends.
TEST(Toetsregels, PagesWrapAndSkipHiddenTabs) {
  const QList<bool> alle(6, true);
  QList<bool> zonderPartner = alle;
  zonderPartner[1] = false;
  QList<bool> zonderEerste = alle;
  zonderEerste[0] = false;
  EXPECT_EQ(buurPagina(0, 1, alle), 1);
  // Page 5 is the last of six, so one step forward comes out at 0.
  EXPECT_EQ(buurPagina(5, 1, alle), 0);
  EXPECT_EQ(buurPagina(0, -1, alle), 5);
  EXPECT_EQ(buurPagina(0, 1, zonderPartner), 2);
  EXPECT_EQ(buurPagina(2, -1, zonderPartner), 0);
  // Two rules at once: the step from 5 wraps to 0, which is hidden, so the search goes on to 1.
  EXPECT_EQ(buurPagina(5, 1, zonderEerste), 1);
  EXPECT_EQ(buurPagina(1, -1, zonderEerste), 5);
  // Only the current page is visible. The search ends after one round and gives -1, not page 3
  // itself, so a caller has to handle -1 before using the result as an index.
  EXPECT_EQ(buurPagina(3, 1, {false, false, false, true, false, false}), -1);
  // F12 goes to the overview and from there back to the page last chosen.
  EXPECT_EQ(wisselDoel(0, 0), 5);
  // Away from the overview the second argument, the page last chosen, plays no part: it is 1 here
  // and the answer is still 5.
  EXPECT_EQ(wisselDoel(3, 1), 5);
  EXPECT_EQ(wisselDoel(5, 3), 3);
}

// enterActie gets the focus kind, the zero-based column and the number of columns, so column 6 of
// 7 is the last one and asks for a new row.
TEST(Toetsregels, EnterAppendsInTheLastColumnAndOtherwiseMovesOn) {
  EXPECT_EQ(enterActie(FocusSoort::DataGrid, 6, 7), EnterActie::NieuweKindRij);
  EXPECT_EQ(enterActie(FocusSoort::DataGrid, 0, 7), EnterActie::VolgendeKolom);
  // Outside the grid there is no column, which is passed as -1 of 0.
  EXPECT_EQ(enterActie(FocusSoort::OverzichtKnop, -1, 0), EnterActie::Niets);
  EXPECT_EQ(enterActie(FocusSoort::DataEdit, -1, 0), EnterActie::Volgende);
  EXPECT_TRUE(isOverzichtKnop("Edit_Arbeid"));
  // Not every overview button has a name beginning with "Edit_", so a check on that prefix alone
  // would miss this one. The next line shows that "Edit_" further on in a name does not count.
  EXPECT_TRUE(isOverzichtKnop("CALC_SCHERM_OPT_TOTAAL"));
  EXPECT_FALSE(isOverzichtKnop("DBEdit_Adres"));
}

TEST(Veldregels, ChildrenGridColumnsAndColours) {
  EXPECT_EQ(kinderKolomUitleg("VOORLETTERS"), "Voorletters ingeven");
  EXPECT_EQ(kinderKolomUitleg("MHH"), "Meer dan 6 maanden tot het huishouden behorend J/N");
  // This long text is checked at its beginning and end only; its lines are separated by "\r\n",
  // not a bare "\n".
  EXPECT_TRUE(kinderKolomUitleg("AKW").startsWith("Algemene Kinderbijslag Wet J/N\r\nVoorwaarden :\r\n"));
  EXPECT_TRUE(kinderKolomUitleg("AKW").endsWith("in belangrijke mate onderhouden"));
  // A column without an explanation gives an empty string.
  EXPECT_EQ(kinderKolomUitleg("ID"), "");
  // Columns 0 and 1 hold other data; 2 to 6 take a yes or no answer.
  for (int k = 0; k < 7; ++k) EXPECT_EQ(isJaNeeKolom(k), k >= 2) << k;

  struct Geval {
    // The three inputs of kinderCel, in the order they are passed.
    bool bewerkt, rij, cel;
    std::uint32_t achtergrond;
    bool wit;
  };
  // With rij false the cell stays white with dark text, whether or not bewerkt is set. With rij
  // true the text is white, bewerkt chooses between the grey pair and the coloured pair, and cel
  // picks the darker shade of that pair: 0xC0C0C0 becomes 0x808080.
  const Geval gevallen[] = {{true, true, false, 0xC0C0C0, true},   {true, true, true, 0x808080, true},
                            {false, true, false, 0xA87200, true},  {false, true, true, 0x775100, true},
                            {true, false, false, 0xFFFFFF, false}, {false, false, false, 0xFFFFFF, false}};
  for (const Geval& g : gevallen) {
    const KinderCel c = kinderCel(g.bewerkt, g.rij, g.cel);
    EXPECT_EQ(c.achtergrond, g.achtergrond) << g.bewerkt << g.rij << g.cel;
    EXPECT_EQ(c.witteTekst, g.wit) << g.bewerkt << g.rij << g.cel;
  }
}

// premieOpzet takes the taxpayer's return type, the partner's return type and whether there is a
// partner. The trailing spaces in the captions are part of the compared text.
TEST(Veldregels, PremiumPageFollowsReturnTypesAndPartner) {
  const PremieOpzet gewoon = premieOpzet("O", "O", true);
  EXPECT_EQ(gewoon.aowBpl, "AOW / ANW -premieplichtig    ");
  EXPECT_EQ(gewoon.awbzBpl, "AWBZ / Zvw -premieplichtig   ");
  EXPECT_TRUE(gewoon.nulDagenBpl);
  EXPECT_TRUE(gewoon.nulDagenPar);
  EXPECT_TRUE(gewoon.partnerBlok);

  // Type "C" changes the captions of that person only and clears the zero-days flag; the partner,
  // still "O", keeps the ordinary captions and flag.
  const PremieOpzet cBpl = premieOpzet("C", "O", true);
  EXPECT_EQ(cBpl.aowBpl, "Premieplichtig    ");
  EXPECT_EQ(cBpl.awbzBpl, "Belastingplichtig   ");
  EXPECT_FALSE(cBpl.nulDagenBpl);
  EXPECT_EQ(cBpl.aowPar, "AOW / ANW -premieplichtig    ");
  EXPECT_TRUE(cBpl.nulDagenPar);

  // The mirror case, which would fail if both persons were set up from the taxpayer's type.
  const PremieOpzet cPar = premieOpzet("O", "C", true);
  EXPECT_EQ(cPar.awbzPar, "Belastingplichtig   ");
  EXPECT_FALSE(cPar.nulDagenPar);
  EXPECT_TRUE(cPar.nulDagenBpl);

  // Without a partner the block goes and the partner's zero-days flag is cleared with it, although
  // the type "O" alone would set it, as in the first case. The taxpayer's flag is untouched.
  const PremieOpzet alleen = premieOpzet("O", "O", false);
  EXPECT_FALSE(alleen.partnerBlok);
  EXPECT_FALSE(alleen.nulDagenPar);
  EXPECT_TRUE(alleen.nulDagenBpl);
}

}  // namespace
