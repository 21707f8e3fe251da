// The print dialog and the return form's hand-overs offscreen: the choices
// per return kind, a run through the desktop's RTF application, the print
// and totals buttons with the check first, the buttons of a fiscal unity,
// the panels' widths and the wheel over the question list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QThread>
#include <QTreeWidget>
#include <QKeyEvent>
#include <QWheelEvent>

#include "../klantenomgeving.h"
#include "afdrukhulp.h"
#include "platform/os/desktopshell.h"
#include "plugin/clients/aangifte/widgets/aangifteknoppen.h"
#include "plugin/clients/aangifte/widgets/frmaangifte2.h"
#include "plugin/clients/afdrukken/widgets/frmprinten.h"
#include "plugin/questions/model/vraag.h"

using namespace zelvo;
using namespace zelvo::oltra;
using namespace zelvo::test;
using V = TAangifteVariant;
using D = TPrintDeel;

namespace {

// Fixture for the dialog tests. Forms are shared: form() gives the same object to every test that
// asks for the same variant, emptied and with a freshly filled client, while window state such as
// size or visibility stays as the last test left it.
class FrmPrinten : public KlantenOmgeving {
protected:
  // One built form per variant; they go before the application does.
  static std::map<V, std::unique_ptr<TfrmAangifte2>>& forms() {
    static std::map<V, std::unique_ptr<TfrmAangifte2>> f;
    return f;
  }
  // Without this the function-local map would keep its widgets until static destruction at program
  // exit.
  static void TearDownTestSuite() { forms().clear(); }
  static TfrmAangifte2& form(V variant) {
    auto& f = forms()[variant];
    if (!f) {
      f = std::make_unique<TfrmAangifte2>(variant);
      f->InitialiseerVragen();
    }
    // Runs on each call, also for a form just built. A second form(variant) inside one test
    // therefore wipes the answers behind the reference the first call gave.
    f->Leegmaken();
    VulKlant(f->Model().Klant());
    return *f;
  }
  // A stand-in for the desktop's opener that records each file it gets.
  QString standInOpener() {
    const QString opener = map + "opener";
    // Appending with >> lets several openings add up, one path per line, and wachtOpGeopend counts
    // those line ends. The record's path stands between single quotes in the script, so the
    // folder's name may not contain one.
    schrijf(opener, ("#!/bin/sh\necho \"$1\" >> '" + map + "geopend.txt'\n").toUtf8());
    QFile(opener).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return opener;
  }
  // What it recorded once it got `aantal` files (the opener runs detached).
  QString wachtOpGeopend(int aantal) {
    QElapsedTimer t;
    // After 30 seconds the wait gives up and returns what is there, so a missing file shows up as
    // a difference in the caller's comparison and not as a hang.
    t.start();
    while (lees(map + "geopend.txt").count('\n') < aantal && t.elapsed() < 30000) QThread::msleep(20);
    return QString::fromUtf8(lees(map + "geopend.txt"));
  }
};

}  // namespace

TEST_F(FrmPrinten, AnIncomeReturnOffersNoLetterNotEvenThroughSelectAll) {
  TfrmPrinten p;
  p.SetfrmAangifte2(&form(V::IB_ZZP_1Balans).Model());
  EXPECT_FALSE(p.Keuze(D::Brief)->isEnabled());
  EXPECT_FALSE(p.Keuze(D::Spec2)->isEnabled());
  // Select all has to pass over the choices that are disabled: the letter stays off while list 1
  // goes on.
  p.btnAllesClick();
  EXPECT_FALSE(p.Keuze(D::Brief)->isChecked());
  EXPECT_TRUE(p.Keuze(D::Spec1)->isChecked());
  EXPECT_TRUE(p.chkBundelen->isChecked());
  p.btnNietsClick();
  // Goes over the whole of PrintDelen, so the disabled choices are checked as well.
  for (const TPrintDeelInfo& i : PrintDelen()) EXPECT_FALSE(p.Keuze(i.deel)->isChecked());
}

TEST_F(FrmPrinten, ARunHandsEachFileToTheDesktopsRtfApplication) {
  // The launcher is a setting outside the dialog that outlives this test, so the old one is kept
  // and put back.
  const QString oud = os::shellLauncher();
  os::setShellLauncher(standInOpener());
  TfrmAangifte2& f = form(V::VPB_1Balans);
  TfrmPrinten p;
  p.SetfrmAangifte2(&f.Model());
  p.FKlant = f.Model().Klant();
  p.Keuze(D::Voorblad)->setChecked(true);
  p.Keuze(D::Spec3)->setChecked(true);
  // With bundling off each document is a file of its own. The count of 2 that the wait below needs
  // rests on this.
  p.chkBundelen->setChecked(false);
  // The handler takes the pressed button as its argument and picks the output by it: this one
  // hands the RTF files to the launcher.
  p.btnPrintClick(p.btnPreviewRtf);
  os::setShellLauncher(oud);
  const QString geopend = wachtOpGeopend(2);
  const QString prefix = map + "U012345678V01J11";
  EXPECT_EQ(geopend, prefix + "VOORBLAD.rtf\n" + prefix + "S3.rtf\n");
  EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(FrmPrinten, PrintingChecksFirstAndTotalsOpenTheirWindow) {
  TfrmAangifte2& f = form(V::VPB_1Balans);
  // Collects the hook's mark and the captions of the dialogs. "controle" is expected once for two
  // clicks, so the totals button does not call the hook.
  QStringList volgorde;
  SetControleVoorPrinten([&](TAangifteModel&) { volgorde << "controle"; });
  f.findChild<QPushButton*>("btnPrinten")->click();
  f.findChild<QPushButton*>("btnTotalen")->click();
  // The hook refers to the local list, so it has to go before the test ends.
  SetControleVoorPrinten(nullptr);
  for (const ui::DialogRequest& r : dialogs.shown()) volgorde << r.caption;
  EXPECT_EQ(volgorde, (QStringList{"controle", "Printen", "Totalen"}));
}

TEST_F(FrmPrinten, ShowResizeAndWheel) {
  TfrmAangifte2& f = form(V::VPB_1Balans);
  // Set before show(), because showing the form is what brings the two buttons in line with the
  // client. The flag swaps them: consolidating for a fiscal unity, the partner copy without one.
  f.Model().Klant().FiscaleEenheid = true;
  f.show();
  EXPECT_FALSE(f.findChild<QPushButton*>("btnConsolideren")->isHidden());
  EXPECT_TRUE(f.findChild<QPushButton*>("btnIdemPartner")->isHidden());
  // Calling show() on a visible window does nothing, so the form is hidden first to make the
  // second show() count.
  f.hide();
  f.Model().Klant().FiscaleEenheid = false;
  f.show();
  EXPECT_TRUE(f.findChild<QPushButton*>("btnConsolideren")->isHidden());
  EXPECT_FALSE(f.findChild<QPushButton*>("btnIdemPartner")->isHidden());

  QWidget* aandeelhouders = f.Panelen()->findChild<QWidget*>("pnlAandeelhouders");
  // At 1055 the shareholders' panel is 805 wide. The form 200 wider raises its minimum by the same
  // 200 to 1005, while pnlOverige keeps its 805.
  f.resize(1055, f.height());
  // Layout work waits in the event queue, so the widths are read only after the queue has been
  // handled.
  QApplication::processEvents();
  EXPECT_EQ(aandeelhouders->width(), 805);
  f.resize(1255, f.height());
  QApplication::processEvents();
  EXPECT_EQ(aandeelhouders->minimumWidth(), 1005);
  EXPECT_EQ(f.Panelen()->findChild<QWidget*>("pnlOverige")->minimumWidth(), 805);

  auto* box = f.findChild<QScrollArea*>("boxAangifte");
  QScrollBar* bar = box->verticalScrollBar();
  // Qt clamps a scroll bar's value to its range. With a maximum above 1000 neither the start at
  // 500 nor the end at 620 can be a clamped value.
  ASSERT_GT(bar->maximum(), 1000);
  bar->setValue(500);
  // One notch towards the user: an angle delta of -120 and no pixel delta. The bar has to move by
  // that same 120, from 500 to 620.
  QWheelEvent wiel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  // A scroll area gets its wheel events through the viewport, so the event goes there and not to
  // the area itself.
  QApplication::sendEvent(box->viewport(), &wiel);
  EXPECT_EQ(bar->value(), 620);
  // The form is shared, and a later test's show() has an effect only on a hidden form.
  f.hide();
}

TEST_F(FrmPrinten, NodeBijVraagGivesTheFirstNodeOfTheText) {
  TfrmAangifte2& f = form(V::VPB_1Balans);
  EXPECT_EQ(NodeBijVraag(f, nullptr), nullptr);
  const auto boom = f.Model().Lijst().BoomVolgorde();
  TVraag* eerste = boom.front();
  QTreeWidgetItem* knoop = NodeBijVraag(f, eerste);
  ASSERT_NE(knoop, nullptr);
  EXPECT_EQ(knoop->text(0), eerste->GetVraagStr(0));
  // Two questions of one text share the first node.
  std::map<QString, std::vector<TVraag*>> perTekst;
  // Filled in tree order, so vragen[0] is the first question with that text and the one whose node
  // both lookups must return.
  for (TVraag* v : boom) perTekst[v->GetVraagStr(0)].push_back(v);
  for (const auto& [tekst, vragen] : perTekst)
    if (vragen.size() > 1) {
      EXPECT_EQ(NodeBijVraag(f, vragen[0]), NodeBijVraag(f, vragen[1])) << tekst.toStdString();
      // Going back from the node to an index gives the first question's index, even when the
      // lookup started from the second.
      EXPECT_EQ(f.IndexVan(NodeBijVraag(f, vragen[1])), f.Model().IndexVanVraag(vragen[0])) << tekst.toStdString();
      break;
    }
}

TEST_F(FrmPrinten, F1AndHelpHandTheHelpFileBesideTheProgramToTheDesktop) {
  const QString oud = os::shellLauncher();
  os::setShellLauncher(standInOpener());
  TfrmAangifte2& f = form(V::IB_ZZP_1Balans);
  // Help reacts to the release of F1, so a release without a press is enough here.
  QKeyEvent los(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(&f, &los);
  f.findChild<QPushButton*>("btnHelp")->click();
  os::setShellLauncher(oud);
  const QString geopend = wachtOpGeopend(2);
  // Both ways in must name the same file. As the two lines are equal, it does not matter which
  // detached opener writes first.
  const QString chm = ProgrammaMap() + "/Oltra.chm\n";
  EXPECT_EQ(geopend, chm + chm);
}

TEST_F(FrmPrinten, ThePreviewShowsEachBundleAndCancellingThePrinterSetUpPrintsNothing) {
  TfrmAangifte2& f = form(V::VPB_1Balans);
  TfrmPrinten p;
  p.SetfrmAangifte2(&f.Model());
  p.FKlant = f.Model().Klant();
  // One portrait and one landscape document, so that each bundle gets something. Bundling is not
  // touched here, and the two Multi names show that it is on without a click.
  p.Keuze(D::Voorblad)->setChecked(true);
  p.Keuze(D::Spec1)->setChecked(true);
  p.btnPrintClick(p.btnPreview);
  QStringList vensters;
  for (const ui::DialogRequest& r : dialogs.shown()) vensters << r.caption;
  EXPECT_EQ(vensters, (QStringList{"U012345678V01J11MultiPortrait.rtf", "U012345678V01J11MultiLandscape.rtf"}));

  dialogs.clear();
  // The preview has just written this file. Only with it gone can the last check tell that the
  // cancelled print wrote nothing.
  QFile::remove(map + "U012345678V01J11MultiPortrait.rtf");
  dialogs.answerChoice("Annuleren");
  p.btnPrintClick(p.btnPrint);
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].caption, "Printerinstelling");
  EXPECT_FALSE(QFileInfo::exists(map + "U012345678V01J11MultiPortrait.rtf"));
}
