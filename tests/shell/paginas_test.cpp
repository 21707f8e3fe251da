// The main window's pages over a real data module: every control bound to a
// field that exists, the labels as the users know them, typing through the
// key filters, another client shown on every page, the current person, and
// the module's calls reaching the widgets.
#include <QCheckBox>
#include <QMenu>
#include <QComboBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QToolBar>
#include <QToolButton>

#include "mainprogram/engine/rules/definitiveaangifte.h"
#include "mainprogram/shell/common/dbgrid.h"
#include "mainprogram/shell/common/menulook.h"
#include "mainprogram/shell/common/statuspanelbar.h"
#include "mainprogram/shell/hoofdvenster/paginabouwer.h"
#include "mainprogram/shell/hoofdvenster/paginatabellen.h"
#include "platform/db/table.h"
#include "tests/shell/paginas_fixture.h"

using namespace zelvo;
using namespace zelvo::shell;

namespace {

// Compares what the window's widgets show with what the data module's tables hold, each test
// starting from a freshly filled two-client database and a window open on client 1. Tests act
// either on the data (moving the record, calling the module's screen interface) or on the widgets
// (focus, keys, clicks), and then read the other side. Edits and the children grid on a hidden
// page lag behind the record, so tests show a page before reading those, through getoond or
// toonPagina. Input reaches the record only when the focus leaves the control, so typing always
// ends by focusing another one. The dialogs recorder gathers messages during a test, and several
// tests rely on it staying empty.
class Paginas : public paginatest::PaginaFixture {};

// Walks the live widgets instead of the tables, so a bound control that has no table row is
// noticed as well as a row whose control is missing.
TEST_F(Paginas, EveryDataControlNamesAFieldOfItsDataSet) {
  int gebonden = 0;
  const QWidget* overzicht = w("TabSheet_HoofdMenu");
  for (QWidget* c : venster->findChildren<QWidget*>()) {
    QString veld, dataSet;
    bool bestaat = false;
    // Labels, panels and other widgets without a binding drop out here; what remains must name an
    // existing field, on the overview page too.
    if (!gebondenVeld(c, &veld, &dataSet, &bestaat)) continue;
    // The overview page's results and marks come from its own rows, not the page tables.
    if (!overzicht->isAncestorOf(c)) ++gebonden;
    EXPECT_TRUE(bestaat) << c->objectName().toStdString() << " -> " << dataSet.toStdString() << "."
                         << veld.toStdString();
  }
  // Every row of every page table has its bound control.
  int rijen = 0;
  for (const PaginaTabel* t : alleTabellen())
    for (const VeldRij& r : t->rijen) rijen += r.veld ? 1 : 0;
  // Rows without a field, such as headings, add nothing to rijen, so both sides count bound
  // controls only.
  EXPECT_EQ(gebonden, rijen);
  TDBGrid* grid = w<TDBGrid>("DBGrid_Kinderen");
  // An ASSERT, because the loop below should not run over a grid with the wrong columns.
  ASSERT_EQ(grid->columnCount(), 7);
  for (int i = 0; i < grid->columnCount(); ++i) EXPECT_NE(grid->columnField(i), nullptr) << i;
  EXPECT_EQ(grid->dataSet(), dm().Tbl_Kinderen);
}

TEST_F(Paginas, LabelsStandAsGivenAndTheFirstClientIsShown) {
  for (const PaginaTabel* t : alleTabellen())
    for (const VeldRij& r : t->rijen) {
      if (!r.label) continue;
      // A heading row is itself the label, so it goes by its own name. Another row uses its
      // explicit label name if it has one, and otherwise the control's name with a prefix:
      // DBEdit_Zoeknaam gives Label_DBEdit_Zoeknaam, the label read further down.
      const QString naam = r.soort == Soort::Kop ? QLatin1String(r.naam)
                           : r.labelNaam          ? QLatin1String(r.labelNaam)
                                                  : QStringLiteral("Label_") + QLatin1String(r.naam);
      auto* label = venster->findChild<QLabel*>(naam);
      ASSERT_NE(label, nullptr) << naam.toStdString();
      // The tables keep Windows line ends while the label holds bare newlines, so the expected
      // text is converted before comparing.
      EXPECT_EQ(label->text(), QString::fromUtf8(r.label).replace("\r\n", "\n")) << naam.toStdString();
    }
  EXPECT_EQ(tekst("Label_DBEdit_Zoeknaam"), "Zoeknaam  ");
  EXPECT_EQ(w<QLineEdit>("DBEdit_Zoeknaam")->text(), "Jansen");
  EXPECT_EQ(getoond("DBEdit_Naam"), "A. Bakker");
  EXPECT_EQ(w<QComboBox>("DBLookupComboBox_Biljet")->currentText(), "O");
  // Ages are counted at 1 January 2011: born on 14 March 1955, the client is still 55 then, and
  // the partner of 1 July 1958 is 52.
  EXPECT_EQ(tekst("lblLeeftijd"), "55 jr ('11)");
  EXPECT_EQ(tekst("lblLeeftijdPar"), "52 jr ('11)");
  EXPECT_EQ(tekst("lblAangifteDatumBpl"), "2-4-2012");
  // The fixture fills only the taxpayer's filing date, and an empty date must give an empty label,
  // not a zero date.
  EXPECT_EQ(tekst("lblAangifteDatumPar"), "");
  EXPECT_EQ(w<StatusPanelBar>("StatusBar_Belpl")->panelText(0), "Bladeren");
  EXPECT_EQ(w<QWidget>("DBEdit_Zoeknaam")->toolTip(), "");
  EXPECT_EQ(w<QWidget>("SpeedButton4")->toolTip(), "Hier kunt u extra telefoonnumers ingeven   ");
  EXPECT_EQ(w<QWidget>("DBMemo1")->toolTip(), "Hier geen <enter> geven\nGewoon doortypen");
}

TEST_F(Paginas, TypingGoesThroughTheFilterOfEachField) {
  struct Geval {
    const char* edit;
    const char* keys;
    const char* getoond;  // the edit's text after leaving
    const char* veld;
    const char* opgeslagen;  // the field's stored text
  };
  // The fixture leaves these fields empty, so the result comes from the keys alone. For 12.5a the
  // point becomes a comma and the a is dropped; the field's text is then 12,5, while the edit
  // formats it as 12,50 on leaving.
  const Geval gevallen[] = {
      {"DBEdit_Adres", "dorpsstraat", "Dorpsstraat", "ADRES", "Dorpsstraat"},          // upper: first letter
      {"DBEdit_Gehuwd", "xj", "J", "GEHUWD", "J"},                                     // J/N
      {"DBEdit_Geslacht", "qv", "V", "GESLACHT", "V"},                                 // E/M/V
      {"DBEdit_Rek_Teruggave", "12a3-4", "123-4", "REK_NR_TERUGGAVE", "123-4"},        // digits, minus
      {"DBEdit_Tel_Prive", "030-12x", "030-12", "TEL_PRIVE", "030-12"},                // digits, dash
      {"DBEdit_Honorarium", "12.5a", "12,50", "HONORARIUM", "12,5"},                   // decimal, point to comma
      {"DBEditVertHuisnr", "1-2", "12", "VertHuisnr", "12"},                           // digits
      {"DBEdit_Postcode", "1234 ab", "1234 ab", "POSTCODE", "1234 ab"},                // free
  };
  const char* partnerPage[] = {"DBEditVertHuisnr"};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.edit);
    // A control on a hidden page cannot take the focus, so both the edit and the control it is
    // left for must be on the page shown. The default target of typ will not do here, being one of
    // the cases itself.
    const bool partner = QLatin1String(g.edit) == QLatin1String(partnerPage[0]);
    toonPagina(partner ? 1 : 0);
    typ(g.edit, g.keys, partner ? "DBEdit_P_Zoeknaam" : "DBEdit_Zoeknaam");
    EXPECT_EQ(w<QLineEdit>(g.edit)->text(), g.getoond);
    // Read before anything is posted: the values stand in the record being edited, and all cases
    // share that one edit.
    EXPECT_EQ(dm().Tbl_BelPlichtige->fieldByName(g.veld).asString(), g.opgeslagen);
  }
  // Typing began the edit, shown in the taxpayer's status bar; posting stores it.
  EXPECT_EQ(w<StatusPanelBar>("StatusBar_Belpl")->panelText(0), "Wijzigen");
  dm().PostTabellen();
  EXPECT_EQ(w<StatusPanelBar>("StatusBar_Belpl")->panelText(0), "Bladeren");
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(" | ").toStdString();
}

// 33 characters lie between the two limits, so the edit accepts the keys and the refusal comes on
// leaving. The field then keeps its old value and the focus goes back to the edit.
TEST_F(Paginas, TextLongerThanTheFieldIsRefusedWithAMessage) {
  // The search name takes 35 characters as typed; the field holds 30.
  typ("DBEdit_Zoeknaam", QString(33, 'a'), "DBEdit_Adres");
  settle();
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_TRUE(dialogs.shown().first().text.contains("maximaal 30 tekens")) << dialogs.texts().join("").toStdString();
  EXPECT_EQ(dm().Tbl_BelPlichtige->fieldByName("ZOEKNAAM").asString(), "Jansen");
  EXPECT_EQ(QApplication::focusWidget(), w<QWidget>("DBEdit_Zoeknaam"));
  // Past 35 nothing more is taken, and a pasted text that long is refused whole.
  auto* zoeknaam = w<QLineEdit>("DBEdit_Zoeknaam");
  // With everything selected the first key replaces the refused text, so the count starts from
  // zero: of 40 keys 35 are kept, the first as a capital.
  zoeknaam->selectAll();
  QTest::keyClicks(zoeknaam, QString(40, 'b'));
  EXPECT_EQ(zoeknaam->text(), "B" + QString(34, 'b'));
}

TEST_F(Paginas, AnotherClientShowsOnEveryPage) {
  // The children grid, like the edits, catches up with the record when its page shows.
  auto kinderen = [this] {
    toonPagina(2);
    return w<TDBGrid>("DBGrid_Kinderen")->model()->rowCount();
  };
  EXPECT_EQ(getoond("DBEdit_Div2"), "01-01-2011");
  EXPECT_EQ(kinderen(), 2);
  EXPECT_EQ(getoond("DBEdit_Kinderkorting"), "J");
  // The record moves while the other pages are hidden, so the checks after it prove that they
  // catch up on being shown.
  toonPagina(0);
  dm().Tbl_BelPlichtige->next();
  settle();
  EXPECT_EQ(w<QLineEdit>("DBEdit_Zoeknaam")->text(), "Pietersen");
  EXPECT_EQ(getoond("DBEdit_Div2"), "01-07-2011");
  EXPECT_EQ(getoond("DBEdit_Div3"), "");
  EXPECT_EQ(getoond("DBEdit_Kinderkorting"), "N");
  // The data set has no records although the grid's model has a row: the empty row belongs to the
  // display only.
  EXPECT_EQ(w<TDBGrid>("DBGrid_Kinderen")->dataSet()->recordCount(), 0);
  EXPECT_EQ(kinderen(), 1);  // the empty row where typing begins the first child
  EXPECT_EQ(w<TDBGrid>("DBGrid_Kinderen")->model()->index(0, 0).data().toString(), "");
  // The lambda left the children page open, so here the grid must follow the record at once,
  // without a page change to trigger it.
  dm().Tbl_BelPlichtige->prior();  // shown meanwhile
  settle();
  EXPECT_EQ(w<TDBGrid>("DBGrid_Kinderen")->model()->rowCount(), 2);
  EXPECT_NE(w<TDBGrid>("DBGrid_Kinderen")->model()->index(0, 0).data().toString(), "");
  toonPagina(0);
  dm().Tbl_BelPlichtige->next();
  settle();
  // Born on 1 June 1980, so 30 on 1 January 2011; this client has no partner birth date, hence the
  // empty label below.
  EXPECT_EQ(tekst("lblLeeftijd"), "30 jr ('11)");
  EXPECT_EQ(tekst("lblLeeftijdPar"), "");
  EXPECT_FALSE(w<QWidget>("SpdBttn_Vrouw")->isEnabled());  // no fiscal partner
}

TEST_F(Paginas, StatusBarsAndTheToolBarLookAsThoughDrawnStraight) {
  // A status bar paints the window's colour below it itself; the tool bar's
  // background is copied from a pixmap. Neither changes a pixel.
  for (int i = 0; i < venster->PageControl1->count(); ++i) {
    toonPagina(i);
    auto* bar = venster->PageControl1->widget(i)->findChild<StatusPanelBar*>();
    ASSERT_NE(bar, nullptr) << i;
    // Grabbed from the window at the bar's place, not from the bar alone, so that whatever lies
    // behind the bar is in the picture once its own fill is off.
    const QRect vak(bar->mapTo(venster.get(), QPoint(0, 0)), bar->size());
    const QImage eigen = venster->grab(vak).toImage();
    bar->setAutoFillBackground(false);
    EXPECT_EQ(venster->grab(vak).toImage(), eigen) << i;
    bar->setAutoFillBackground(true);
  }
  auto* balk = w<QToolBar>("ToolBar1");
  const QImage gecached = balk->grab().toImage();
  // Gives the bar the application's plain style in place of its own, so the second grab is drawn
  // without the cached background.
  balk->setStyle(QApplication::style());
  EXPECT_EQ(balk->grab().toImage(), gecached);
}

TEST_F(Paginas, TheCurrentPersonSetsMenusColoursAndStatusPanels) {
  EXPECT_EQ(venster->Bel_Aangever(), 1);
  w<QToolButton>("SpdBttn_Vrouw")->click();
  EXPECT_EQ(venster->CurrentPerson(), 2);
  EXPECT_TRUE(venster->Partner1->isChecked());
  EXPECT_FALSE(venster->Belastigplichtige1->isChecked());
  EXPECT_EQ(w<QWidget>("Panel1")->palette().color(QPalette::Window), QColor(0, 0xBF, 0));
  auto* look = venster->findChild<MenuLook*>();
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->kleuren().selectie, QColor(0xBB, 0xFF, 0xBB));  // 12320699
  EXPECT_EQ(look->kleuren().icoonAchtergrond, QColor(0, 0xBF, 0));
  venster->Belastigplichtige1->trigger();
  EXPECT_EQ(venster->CurrentPerson(), 1);
  EXPECT_TRUE(venster->Belastigplichtige1->isChecked());
  EXPECT_FALSE(venster->Partner1->isChecked());
  EXPECT_EQ(w<QWidget>("Panel2")->palette().color(QPalette::Window), QColor(0xFF, 0, 0));
  // The number has red in its low byte: 13553407 is 0xCECEFF, which read as blue, green, red gives
  // FF, CE, CE.
  EXPECT_EQ(look->kleuren().selectie, QColor(0xFF, 0xCE, 0xCE));  // 13553407
  EXPECT_EQ(look->kleuren().icoonAchtergrond, QColor(0xFF, 0, 0));
  EXPECT_EQ(look->kleuren().vinkje, QColor(0xFF, 0x80, 0));  // the check marks keep theirs
  // Only the throw is not enough: the person must also be unchanged afterwards.
  EXPECT_THROW(venster->setBel_Aangever(3), std::exception);
  EXPECT_EQ(venster->Bel_Aangever(), 1);
  // The status bars' person panels, painted for the current person.
  EXPECT_TRUE(w<StatusPanelBar>("StatusBar_Vragen")->panelOwnerDrawn(1));
  EXPECT_EQ(DrawStatusPanel(dm(), venster->CurrentPerson(), 1).value_or(""), " J. Jansen");
}

TEST_F(Paginas, TheModulesCallsReachTheWidgets) {
  ClientScreen* scherm = dm().Screen();
  // The calls below go through the module's interface, so it must lead to this very window for the
  // widget checks to mean anything.
  ASSERT_EQ(scherm, venster.get());
  scherm->ShowTableState("StatusBar_Kinderen", "Invoegen");
  EXPECT_EQ(w<StatusPanelBar>("StatusBar_Kinderen")->panelText(0), "Invoegen");
  scherm->ShowChildAgeCount("Lbl_Kind16", "16 jaar op 01/01:  2 ");
  EXPECT_EQ(tekst("Lbl_Kind16"), "16 jaar op 01/01:  2 ");
  scherm->SetChildProgress(3, 8);
  EXPECT_EQ(w<QProgressBar>("ProgressBar_Kinderen")->value(), 3);
  EXPECT_EQ(w<QProgressBar>("ProgressBar_Kinderen")->maximum(), 8);
  // The first argument picks the person: 2 disables the partner's edit and must leave the
  // taxpayer's alone.
  scherm->EnableAlleenstaandeOuderenEdit(2, false);
  EXPECT_FALSE(w<QWidget>("DBEdit_AlleenstAOWPar")->isEnabled());
  EXPECT_TRUE(w<QWidget>("DBEdit_AlleenstAOWBPL")->isEnabled());
  scherm->EnablePartnerButton(false);
  EXPECT_FALSE(w<QWidget>("SpdBttn_Vrouw")->isEnabled());
  scherm->SetAangifteDatumPar(DateTime::fromYmd(2012, 11, 3));
  EXPECT_EQ(tekst("lblAangifteDatumPar"), "3-11-2012");
  scherm->ShowIDDocStatus(2, "Verlopen   ");
  EXPECT_EQ(tekst("LabelP_IDDocStatus"), "Verlopen   ");
  EXPECT_EQ(scherm->GetStatusNaam(30), "Definitief");
  // Code 31 is not in the fixture's table; an unknown code gives an empty name, not an error.
  EXPECT_EQ(scherm->GetStatusNaam(31), "");
  // Moves away from the taxpayer first; person 1 is where the window starts, so the switch back
  // would otherwise prove nothing.
  venster->KiesPartner();
  scherm->SwitchToTaxpayer();
  EXPECT_EQ(scherm->CurrentPerson(), 1);
  toonPagina(4);
  EXPECT_EQ(scherm->ActivePage(), 4);
  toonPagina(0);
  // The answer depends on where the focus is: false until DBEdit34 has it, hence page 0 is shown
  // first.
  EXPECT_FALSE(scherm->OverlijdensdatumBelplActief());
  w<QWidget>("DBEdit34")->setFocus();
  EXPECT_TRUE(scherm->OverlijdensdatumBelplActief());
  scherm->FocusGezamenlijkeHuishouding();
  EXPECT_EQ(QApplication::focusWidget(), w<QWidget>("DBEdit_Gez_hh"));
  scherm->FocusZoeknaam();
  EXPECT_EQ(QApplication::focusWidget(), w<QWidget>("DBEdit_Zoeknaam"));
}

TEST_F(Paginas, AnAgeAbove100IsToldAnExactly100IsNot) {
  struct Geval {
    DateTime geboren;
    const char* label;
    bool melding;
  };
  const Geval gevallen[] = {
      {DateTime::fromYmd(1911, 1, 1), "99 jr ('11)", false},   // the birthday on the day itself does not count yet
      {DateTime::fromYmd(1910, 1, 1), "100 jr ('11)", false},
      {DateTime::fromYmd(1909, 12, 31), "101 jr ('11)", true},
      {DateTime(), "", false},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.label);
    // Messages pile up over the cases, so each case looks at the increase. The ASSERT on it also
    // keeps last() from being called on an empty list.
    const int voor = dialogs.shown().size();
    venster->SetGeboorteDatumPar(g.geboren);
    EXPECT_EQ(tekst("lblLeeftijdPar"), g.label);
    ASSERT_EQ(dialogs.shown().size() - voor, g.melding ? 1 : 0);
    if (g.melding) {
      EXPECT_EQ(dialogs.shown().last().text, "Er is aangegeven dat de partner ouder is dan 100 jaar.");
    }
  }
  // Through the client's field: the taxpayer's notice.
  toonPagina(0);
  // The same rule by the typed route: the old date is selected so the keys replace it, and the
  // notice comes once the focus has left the field.
  auto* geb = w<QLineEdit>("DBEdit_Geb_Datum");
  geb->setFocus();
  geb->selectAll();
  QTest::keyClicks(geb, "31-12-1909");
  w<QWidget>("DBEdit_Zoeknaam")->setFocus();
  settle();
  EXPECT_EQ(tekst("lblLeeftijd"), "101 jr ('11)");
  EXPECT_TRUE(dialogs.texts().contains("Er is aangegeven dat de belastingplichtige ouder is dan 100 jaar."))
      << dialogs.texts().join(" | ").toStdString();
}

}  // namespace

TEST_F(Paginas, TheChildrenGridsColumnsFollowTheWindowAndItsScrollBarStands) {
  TDBGrid* grid = w<TDBGrid>("DBGrid_Kinderen");
  EXPECT_EQ(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  venster->PageControl1->setCurrentIndex(2);
  settle();
  // Two widths, so that fixed column sizes could not pass for shares of the width.
  for (int breedte : {800, 1200}) {
    venster->resize(breedte, 700);
    settle();
    SCOPED_TRACE(breedte);
    QHeaderView* kop = grid->horizontalHeader();
    ASSERT_EQ(kop->count(), 7);
    // Shares are taken of the columns' own total. Five columns of 14 % and one of 15 % make 85 %,
    // which leaves about 15 % for column 0.
    int som = 0;
    for (int i = 0; i < 7; ++i) som += kop->sectionSize(i);
    // Columns 2 to 6 share alike (14 % each, the rounding spread over them),
    // column 1 takes 15 %.
    for (int i = 3; i < 7; ++i) EXPECT_NEAR(kop->sectionSize(i), kop->sectionSize(2), 1) << i;
    EXPECT_NEAR(double(kop->sectionSize(2)) / som, 0.14, 0.01);
    EXPECT_NEAR(double(kop->sectionSize(1)) / som, 0.15, 0.01);
    // The two tolerances above overlap between 14 and 15 %, so the order of the sizes is checked
    // separately.
    EXPECT_GE(kop->sectionSize(1), kop->sectionSize(2));
  }
}
