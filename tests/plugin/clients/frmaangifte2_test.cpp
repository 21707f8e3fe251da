// The return form's window offscreen: the index with its fixed nodes and the
// panels they show, the search with its label, the closing questions through
// the dialogs, a second client in the same form, and opening a return from
// the client list in its variant.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "klantenomgeving.h"
#include "plugin/clients/aangifte/widgets/aangiftegrid.h"
#include "plugin/clients/aangifte/widgets/aangiftevensters.h"
#include "plugin/clients/aangifte/widgets/frmaangifte2.h"
#include "plugin/clients/aangifte/aangiftevarianten.h"
#include "plugin/clients/klantenlijst/aangifteopenen.h"
#include "plugin/questions/model/antwoordcontrol.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/specifications/widgets/codepicker.h"

using namespace zelvo::oltra;
using V = TAangifteVariant;

namespace {

// Counts the beeps. The fixture's forms share one instance that lives for the whole program, so a
// test compares the count before and after a step instead of expecting an absolute number.
class TelPiep : public IPiep {
public:
  void Piep() override { ++keer; }
  int keer = 0;
};

// The forms outlive a single test: what one test leaves in a variant's form, the next test using
// that variant finds there. A test that needs an empty return therefore calls Leegmaken itself.
class FrmAangifte2 : public zelvo::test::KlantenOmgeving {
protected:
  // One built form per variant for the program: building the rows is the slow part.
  static std::map<V, std::unique_ptr<TfrmAangifte2>>& forms() {
    static std::map<V, std::unique_ptr<TfrmAangifte2>> f;
    return f;
  }
  // Destroys the cached forms at the end of the suite. Left to static destruction they could
  // outlive the QApplication, which widgets need while being destroyed.
  static void TearDownTestSuite() { forms().clear(); }
  static TfrmAangifte2& form(V variant) {
    // For a variant asked for the first time, operator[] inserts an empty pointer. The reference
    // to it is then filled in place, so later calls return the same form.
    auto& f = forms()[variant];
    if (!f) {
      f = std::make_unique<TfrmAangifte2>(variant, &piep);
      f->InitialiseerVragen();
      f->Leegmaken();
    }
    return *f;
  }
  // Finds the first numeric question in tree order that is typed rather than computed and has an
  // answer control at 0. Gives nullptr when the variant has none; the callers dereference the
  // result without checking.
  static TVraag* bedragVraag(TfrmAangifte2& f) {
    for (TVraag* v : f.Model().Lijst().BoomVolgorde())
      if (v->AntwoordType() == AT_GETAL && !v->IsBerekendAntwoord() && v->AntwCtrl(0)) return v;
    return nullptr;
  }
  static inline TelPiep piep;
};

// Acts on a code picker once it is shown modally (polled: it opens from
// within a focus change).
void wanneerPickerOpen(std::function<void(zelvo::specifications::CodePickerForm&)> doe) {
  // Must be called before the step that opens the picker, because a modal dialog holds up the
  // caller. The timer keeps firing in the dialog's own event loop and so reaches the picker from
  // there.
  auto* t = new QTimer;
  t->setInterval(10);
  QObject::connect(t, &QTimer::timeout, [t, doe] {
    if (auto* p = qobject_cast<zelvo::specifications::CodePickerForm*>(QApplication::activeModalWidget())) {
      // Stopped before doe runs, so that a further tick cannot call it a second time. The timer is
      // deleted later because this code runs inside its own signal.
      t->stop();
      t->deleteLater();
      doe(*p);
    }
  });
  t->start();
}

}  // namespace

TEST_F(FrmAangifte2, TheIndexShowsItsFixedNodesFirstAndEachNodeItsPanel) {
  TfrmAangifte2& f = form(V::VPB_1Balans);
  const TAangifteModel& m = f.Model();
  EXPECT_EQ(f.width(), 985);
  EXPECT_EQ(f.Panelen()->width(), 805);
  EXPECT_EQ(f.treVragen()->objectName(), "treVragen");
  QStringList top;
  // Reads five top-level items: the four fixed ones and the first question after them.
  for (int i = 0; i < 5; ++i) top << f.treVragen()->topLevelItem(i)->text(0);
  EXPECT_EQ(top.mid(0, 4), (QStringList{"Voorblad", "S1: Investeringsaftrek en desinvesteringen",
                                        "S2: Dochtermaatschappijen", "S3: Aandeelhouders"}));
  // Two ways of counting meet here. Position 4 counts top-level items only, while
  // AantalVasteKnopen also counts the fixed nodes below S1, S2 and S3, and so is the model index
  // of the first question.
  EXPECT_EQ(top[4], m.Index()[std::size_t(m.AantalVasteKnopen())].tekst);
  EXPECT_NE(m.Index()[std::size_t(m.AantalVasteKnopen())].vraag, nullptr);
  // Every item of the tree stands where the model's index has it.
  for (int i = 0; i < int(m.Index().size()); i += 37) EXPECT_EQ(f.Item(i)->text(0), m.Index()[std::size_t(i)].tekst);

  struct Geval {
    int index;
    const char* paneel;
  };
  // The expected panel per model index. The offsets +2 to +5 walk on through the index from the
  // disinvestment node. Node 1, the S1 heading, shows no panel. The question comes last on
  // purpose: the check without a selection below expects its boxAangifte to be still visible.
  const Geval gevallen[] = {
      {0, "pnlOverige"},
      {m.InvesteringsaftrekKnoop(), "pnlKleinschaligheidsinvesteringsaftrek"},
      {m.EnergieMilieuKnoop(), "pnlEnergieOfMilieuInvesteringsaftrek"},
      {m.DesinvesteringsKnoop(), "pnlDesinvesteringsbijtelling"},
      {1, ""},
      {m.DesinvesteringsKnoop() + 2, "pnlSpecDeeln"},
      {m.DesinvesteringsKnoop() + 3, "pnlVoegDoMa"},
      {m.DesinvesteringsKnoop() + 4, "pnlOntvDoMa"},
      {m.DesinvesteringsKnoop() + 5, "pnlBeeindOntbVereffDo"},
      {m.AantalVasteKnopen() - 1, "pnlAandeelhouders"},
      {m.IndexVanVraag(m.Vraag(71)), "boxAangifte"},
  };
  for (const Geval& g : gevallen) {
    f.SelecteerIndex(g.index);
    EXPECT_EQ(f.ZichtbaarPaneel(), g.paneel) << f.Item(g.index)->text(0).toStdString();
  }
  // No node selected: the handlers leave everything as it is.
  f.treVragen()->setCurrentItem(nullptr);
  EXPECT_EQ(f.ZichtbaarPaneel(), "boxAangifte");
  // Searching without a selected node is not reported as a miss, so the label stays empty.
  f.ZoekVolgende();
  EXPECT_TRUE(f.lblNotFound()->text().isEmpty());

  // The company form hides the new-name block; the IB forms the currency,
  // provisional-assessment and signature blocks.
  EXPECT_TRUE(f.findChild<QWidget*>("pnlNieuweNaam")->isHidden());
  EXPECT_FALSE(f.findChild<QWidget*>("grpOndertekening")->isHidden());
  TfrmAangifte2& ib = form(V::IB_ZZP_1Balans);
  for (const char* naam : {"pnlAkkoordMetVA", "pnlMuntsoort", "grpOndertekening"})
    EXPECT_TRUE(ib.findChild<QWidget*>(naam)->isHidden()) << naam;
  EXPECT_FALSE(ib.findChild<QWidget*>("pnlNieuweNaam")->isHidden());
  EXPECT_EQ(ib.findChild<QPushButton*>("btnImportVorigJaar")->text(), "I&mport\r\n'10");
  EXPECT_EQ(ib.findChild<QLabel*>("lblVersie")->text(), "versie 15 november 2012");
  // The partnership's share: named by its question where the variant has it.
  for (TfrmAangifte2* x : {&f, &ib}) {
    // Vraag gives nullptr in a variant without question 560, and exactly then the hint must be
    // hidden. The label names the question by its VraagNr, not by the 560 used to look it up.
    const TVraag* v560 = x->Model().Vraag(560);
    EXPECT_EQ(x->findChild<QWidget*>("KiaSamenwerkingsverbandInvulHintPanel")->isHidden(), v560 == nullptr);
    if (v560)
      EXPECT_EQ(x->findChild<QLabel*>("KiaSamenwerkingsverbandInvulHintLabel2")->text(),
                "De verdeling kunt u opgeven bij vraag " + QString::number(v560->VraagNr));
  }
}

TEST_F(FrmAangifte2, AMemberOfAFiscalUnityHasOnlyQuestionNodes) {
  TfrmAangifte2& f = form(V::VPBbeperkt_1Balans);
  // Without fixed nodes the tree starts with questions straight away, so the top-level items must
  // all carry a pointer in their UserRole data.
  EXPECT_EQ(f.Model().AantalVasteKnopen(), 0);
  for (int i = 0; i < f.treVragen()->topLevelItemCount(); ++i)
    EXPECT_NE(f.treVragen()->topLevelItem(i)->data(0, Qt::UserRole).value<void*>(), nullptr);
  EXPECT_EQ(f.ZichtbaarPaneel(), "boxAangifte");
}

TEST_F(FrmAangifte2, SearchWrapsAndAMissReportsItselfUntilTheTimerHidesIt) {
  TfrmAangifte2& f = form(V::IB_ZZP_1Balans);
  const TAangifteModel& m = f.Model();
  const int laatste = int(m.Index().size()) - 1;
  // Starting on the last node, the search can reach question 1 only by wrapping round to the top.
  f.SelecteerIndex(laatste);
  f.edtZoek()->setText(m.Vraag(1)->GetVraagStr(0));
  EXPECT_TRUE(f.findChild<QPushButton*>("btnZoekVolgende")->isEnabled());
  // Taken before the successful search, so the single extra beep expected after the miss also
  // proves that the hit was silent.
  const int voor = piep.keer;
  f.ZoekVolgende();
  EXPECT_EQ(f.IndexVan(f.treVragen()->currentItem()), m.IndexVanVraag(m.Vraag(1)));

  f.edtZoek()->setText("qqzx");
  f.ZoekVolgende();
  EXPECT_EQ(f.lblNotFound()->text(), "qqzx niet gevonden.");
  EXPECT_FALSE(f.lblNotFound()->isHidden());
  EXPECT_EQ(piep.keer, voor + 1);
  EXPECT_TRUE(f.timZoek()->isActive());
  EXPECT_EQ(f.timZoek()->interval(), 1000);
  // The wait runs the event loop, without which the timer could not fire. Its limit is far above
  // the interval of 1000 ms, to allow for a slow machine.
  EXPECT_TRUE(QTest::qWaitFor([&] { return f.lblNotFound()->isHidden(); }, 20000));
  EXPECT_FALSE(f.timZoek()->isActive());
  f.edtZoek()->clear();
  EXPECT_FALSE(f.findChild<QPushButton*>("btnZoekVolgende")->isEnabled());
}

TEST_F(FrmAangifte2, TheClosingQuestionsDecideAndCancelDiscards) {
  TfrmAangifte2& f = form(V::IB_ZZP_1Balans);
  auto* opslaan = f.findChild<QPushButton*>("btnOpslaan");
  auto* sluiten = f.findChild<QPushButton*>("btnOK");
  struct Geval {
    QStringList antwoorden;
    bool dicht;
  };
  // "Ja" to the first question leads to a second one, where "Nee" closes the form and "Toch wel"
  // keeps it open. "Nee" to the first keeps it open without a second question.
  const Geval gevallen[] = {{{"Ja", "Nee"}, true}, {{"Ja", "Toch wel"}, false}, {{"Nee"}, false}};
  for (const Geval& g : gevallen) {
    f.Leegmaken();
    f.show();
    EXPECT_TRUE(sluiten->isVisibleTo(&f));
    // Typing an amount marks the return as changed, which puts Opslaan in the place of Sluiten and
    // disables btnIdemPartner.
    bedragVraag(f)->AntwCtrl(0)->TypTekst("250");
    EXPECT_TRUE(opslaan->isVisibleTo(&f));
    EXPECT_FALSE(sluiten->isVisibleTo(&f));
    EXPECT_FALSE(f.findChild<QPushButton*>("btnIdemPartner")->isEnabled());
    for (const QString& a : g.antwoorden) dialogs.answerChoice(a);
    f.done(QDialog::Accepted);
    EXPECT_EQ(f.isVisible(), !g.dicht) << g.antwoorden.join(",").toStdString();
    // No answer left over means that exactly as many questions were asked as the case lists.
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    // In two of the three cases the form is still open. Hiding it directly, not through done,
    // avoids raising the closing questions again.
    f.hide();
  }
  // Cancel, "Ja": the changes are forgotten and the form closes unasked.
  f.Leegmaken();
  f.show();
  bedragVraag(f)->AntwCtrl(0)->TypTekst("250");
  // Forgets the questions told during the loop, so that the count of one below covers the cancel
  // question alone.
  dialogs.clear();
  dialogs.answerChoice("Ja");
  f.findChild<QPushButton*>("btnAnnuleren")->click();
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(f.Model().Gewijzigd());
  ASSERT_EQ(dialogs.texts().size(), 1);
  EXPECT_EQ(dialogs.texts()[0], "U koos voor het ongedaan maken van uw wijzigingen.\r\nWeet u het zeker?");
  // Closing selects the first node for the next client.
  EXPECT_EQ(f.IndexVan(f.treVragen()->currentItem()), 0);
}

TEST_F(FrmAangifte2, EnterInTheIndexGoesIntoTheFrontSheetAndTypingThereChangesTheReturn) {
  TfrmAangifte2& f = form(V::VPB_Agri);
  f.Leegmaken();
  f.show();
  f.activateWindow();
  // Activation is asynchronous, and a widget gets the keyboard focus only in an active window.
  // Without this wait the focus check below could run too early.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  f.SelecteerIndex(0);
  f.treVragen()->setFocus();
  QTest::keyClick(f.treVragen(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "edtBoekjaarVan");
  auto* naam = f.findChild<QLineEdit*>("edtNaam");
  QTest::keyClicks(naam, "J. Jansen");
  EXPECT_EQ(f.Model().Voorblad().naam, "J. Jansen");
  EXPECT_TRUE(f.Model().Gewijzigd());
  // A key typed in a grid changes the return too, and shows the grid's hint.
  f.Model().SetGewijzigd(false);
  auto* grid = f.findChild<QWidget*>("grdS1D");
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_5);
  EXPECT_TRUE(f.Model().Gewijzigd());
  EXPECT_TRUE(f.findChild<QStatusBar*>("StatusBar1")->findChild<QLabel*>()->text().startsWith("<CTRL-DEL>"));
  f.Model().SetGewijzigd(false);
  f.hide();
}

TEST_F(FrmAangifte2, TheClientListOpensTheReturnInItsVariantAndTheNextClientFindsNothingOfThePrevious) {
  // From here the client list opens real forms, kept by AangifteVarianten and separate from the
  // fixture's own cache.
  InstalleerAangifteVensters();
  TKlantenLijst lijst;
  auto voegToe = [&](const char* naam, const char* fnr) {
    KlantRij* rij = lijst.NieuweRij();
    (*rij)[KV_NAAM] = naam;
    (*rij)[KV_AANSLAGTYPE] = "VPB";
    (*rij)[KV_RECHTSVORM] = "n.v.t.";
    (*rij)[KV_FISCAALNR] = fnr;
    (*rij)[KV_VOLGNR] = "1";
    (*rij)[KV_FISCALE_EENHEID] = "Nee";
    (*rij)[KV_AGRARISCHE_ONDERNEMING] = "Nee";
    return lijst.VoegToeAanGroep(rij);
  };
  KlantKnoop* eerste = voegToe("Eerste BV", "123456782");
  KlantKnoop* tweede = voegToe("Tweede BV", "111222333");
  lijst.SelecteerKnoop(eerste);
  // Starts at -1, so the 0 expected afterwards shows that OpenAangifte filled it in.
  TOltraNaarZelvoInfo uit{-1};
  // Queued beforehand, as OpenAangifte returns only after the form has been answered: true after
  // "Sluiten", false after "Annuleren" further down.
  dialogs.answerChoice("Sluiten");
  EXPECT_TRUE(OpenAangifte(lijst, false, uit, false));
  EXPECT_EQ(uit.Eindbedrag, 0);
  ASSERT_TRUE(AangifteVarianten::instance().IsGemaakt(V::VPB_1Balans));
  auto* f = qobject_cast<TfrmAangifte2*>(AangifteVarianten::instance().Variant(V::VPB_1Balans));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Model().Klant().FiscaalNr, 123456782);
  EXPECT_EQ(f->Model().FE_Onderdelen.size(), 1u);
  EXPECT_TRUE(f->Model().AangifteBestandsnaam.endsWith("F123456782V01J11AangifteEnOpgaaf.XML"));

  // The first client gets an answer, a front-sheet field, a search; the
  // second sees none of them.
  TVraag* v = bedragVraag(*f);
  // The control's text for an empty answer is remembered instead of assumed to be "", since it may
  // differ from the answer's own string.
  const QString leeg = v->AntwCtrl(0)->Tekst();
  v->AntwCtrl(0)->TypTekst("777");
  f->ToonModel();
  // Setting the text from code emits no textEdited, so the model is given the same name separately
  // on the next line.
  f->findChild<QLineEdit*>("edtNaam")->setText("J. Jansen");
  f->Model().WijzigVoorblad([](TVoorblad& b) { b.naam = "J. Jansen"; });
  f->edtZoek()->setText("qqzx");
  f->ZoekVolgende();
  lijst.SelecteerKnoop(tweede);
  dialogs.answerChoice("Annuleren");
  EXPECT_FALSE(OpenAangifte(lijst, false, uit, false));
  // The same form pointer now holds the second client: the variant's form is reused, and therefore
  // anything not emptied would show up in the wrong return.
  EXPECT_EQ(f->Model().Klant().FiscaalNr, 111222333);
  EXPECT_EQ(v->GetAntwAsString(), "");
  EXPECT_EQ(v->AntwCtrl(0)->Tekst(), leeg);
  EXPECT_EQ(f->findChild<QLineEdit*>("edtNaam")->text(), "");
  EXPECT_EQ(f->edtZoek()->text(), "");
  EXPECT_EQ(f->lblNotFound()->text(), "");
  // Without a file yet the return opens as changed, so it is saved.
  EXPECT_TRUE(f->Model().Gewijzigd());
  EXPECT_EQ(f->IndexVan(f->treVragen()->currentItem()), 0);
  // Undoes the program-wide set-up of this test, so that later tests do not meet it. The form
  // pointer f is not used after this.
  AangifteVarianten::instance().Wis();
  SetAangifteFormulier(nullptr);
}

TEST_F(FrmAangifte2, TheGridsFeedTheirTotalsAndTheFrontSheetChecksItsCurrency) {
  TfrmAangifte2& f = form(V::IB_1Balans);
  f.Leegmaken();
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  TAangifteModel& m = f.Model();
  f.SelecteerIndex(m.EnergieMilieuKnoop());
  auto* g = f.findChild<TAangifteGrid*>("grdS1C");
  ASSERT_NE(g, nullptr);
  // The model takes column before row and counts rows from 1, the widget row before column and
  // from 0. Amount and date thus land in the widget's row 0, columns 1 and 2.
  m.GridCelBewerkt("grdS1C", 1, 1, "10001");
  m.GridCelBewerkt("grdS1C", 2, 1, "01-06-2011");
  // The cells were changed in the model, past the widget, so the grid has to read them again.
  g->Herlaad();
  // Moving to the percentage shows its hint; typing it recomputes at once.
  g->setCurrentCell(0, 4);
  g->setFocus();
  QTest::keyClick(g, Qt::Key_Tab);
  EXPECT_EQ(g->currentColumn(), 5);
  auto* memo = f.findChild<QPlainTextEdit*>("mmoEnergieOfMilieuInvesteringsaftrekInvulHint");
  EXPECT_TRUE(memo->toPlainText().startsWith("Gebruik de <PIJL RECHTS>-toets"));
  QTest::keyClick(g, Qt::Key_F2);
  ASSERT_NE(g->Editor(), nullptr);
  // The digits are read as 41.50 percent: 10001 * 0.415 = 4150.415, rounded up to 4151. The checks
  // come before Return, proving that the totals follow the typing while the editor is still open.
  QTest::keyClicks(g->Editor(), "04150");
  EXPECT_EQ(f.findChild<QLineEdit*>("edtlblTotaalEnergieOfMilieuInvestAftrek")->text(), "4151");
  EXPECT_EQ(g->item(0, 6)->text(), "4151");
  EXPECT_EQ(m.Vraag(536)->GetAntwoord(0).toLongLong(), 4151);
  EXPECT_EQ(m.Vraag(77)->GetAntwoord(0).toLongLong(), 4151);
  // Closes the editor before the form is emptied, so no half-finished cell is left in the grid.
  QTest::keyClick(g->Editor(), Qt::Key_Return);
  // A second client starts with empty grids and totals.
  f.Leegmaken();
  EXPECT_EQ(g->item(0, 1)->text(), "");
  EXPECT_EQ(f.findChild<QLineEdit*>("edtlblTotaalEnergieOfMilieuInvestAftrek")->text(), "");
  EXPECT_EQ(f.findChild<QLabel*>("DesinvesteringsbijtellingGrensbereiktLabel")->text(),
            TAangifteModel::DesinvesteringNogNietBerekend);
  f.hide();

  // The old name is typed only for a changed name.
  TfrmAangifte2& vpb = form(V::VPB_1Balans);
  vpb.Leegmaken();
  vpb.show();
  vpb.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&vpb));
  vpb.SelecteerIndex(0);
  auto* oud = vpb.findChild<QLineEdit*>("edtOudeNaamOnderneming");
  auto* chk = vpb.findChild<QCheckBox*>("chkNaamGewijzigd");
  EXPECT_FALSE(oud->isEnabled());
  chk->click();
  EXPECT_TRUE(oud->isEnabled());
  chk->click();
  EXPECT_FALSE(oud->isEnabled());
  // Leaving an unknown currency opens the picker; its choice is the code.
  vpb.Model().SetGewijzigd(false);
  auto* valuta = vpb.findChild<QLineEdit*>("edtValutacode");
  valuta->setFocus();
  QTRY_VERIFY(valuta->hasFocus());
  QTest::keyClicks(valuta, "eur");
  EXPECT_TRUE(vpb.Model().Gewijzigd());
  QString rood;
  // Armed before the focus moves, since leaving the field is what opens the picker. The callback
  // writes to the local rood, which must therefore stay alive until it has run.
  wanneerPickerOpen([&rood](zelvo::specifications::CodePickerForm& p) {
    rood = p.pnlCodeBestaatNiet()->text();
    p.findChild<QPushButton*>("btnOK")->click();
  });
  vpb.findChild<QLineEdit*>("edtNaamOnderneming")->setFocus();
  // The picker opens some time after the focus change. A filled rood tells that the callback has
  // run; only then can the field and the model be checked.
  QTRY_VERIFY_WITH_TIMEOUT(!rood.isEmpty(), 20000);
  EXPECT_EQ(rood, "Valutacode \"eur\" bestaat niet. Kies een valuta uit onderstaande lijst.");
  // The callback pressed OK without choosing a row, so the code taken is the one the picker had
  // selected on opening.
  EXPECT_EQ(valuta->text(), "USD");
  EXPECT_EQ(vpb.Model().Voorblad().valutacode, "USD");
  // "lijst" always opens it, naming "?"; closed without OK the code is gone.
  rood.clear();
  wanneerPickerOpen([&rood](zelvo::specifications::CodePickerForm& p) {
    rood = p.pnlCodeBestaatNiet()->text();
    p.reject();
  });
  // Emitting the signal stands in for a click on the link. The picker runs inside this call, so
  // the results can be checked directly, without the wait needed above.
  emit vpb.findChild<QLabel*>("lblValutacodeLijst")->linkActivated("#");
  EXPECT_TRUE(rood.contains("\"?\""));
  // Rejecting the picker drops even the valid USD chosen before, in the field as well as in the
  // model.
  EXPECT_EQ(valuta->text(), "");
  EXPECT_EQ(vpb.Model().Voorblad().valutacode, "");
  vpb.Model().SetGewijzigd(false);
  vpb.hide();
}
