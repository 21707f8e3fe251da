// The two dialogs that take last year over: what they show, and their buttons
// disabled while the work runs.
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "mainprogram/shell/dialogen/importaangifteform.h"
#include "mainprogram/shell/dialogen/importbelpform.h"
#include "tests/engine/vorigjaar/vorigjaar_fixture.h"

namespace zelvo::test {
namespace {

using shell::TImportAangifteVorigJaarForm;
using shell::TImportBelPForm;

// Adds nothing to its base and only gives these tests a suite name of their own. Each test puts
// its clients in place first, then calls open(), and builds the dialog on *dm after that.
class VorigJaarDialogen : public VorigJaarTest {};

TEST_F(VorigJaarDialogen, ReturnDialogShowsTheClientRunsWithButtonsOffAndEndsWithTheReadyText) {
  const int oud = vorigeKlant(QStringLiteral("Jansen"));
  voegToe(AliasVorigJaar, QStringLiteral("Nedloon"), {{"ID", oud}, {"AANGEVER", "1"}});
  const int nieuw = huidigeKlant(QStringLiteral("Jansen"), oud);
  const int zonder = huidigeKlant(QStringLiteral("Nieuw"), 0);
  open();
  TImportAangifteVorigJaarForm form(*dm);
  // The client without a previous-year ID goes first. The second ZetKlant on the same form then
  // also proves that the message is hidden and the button enabled again.
  form.ZetKlant(zonder);
  EXPECT_FALSE(form.ImporterenBitBtn->isEnabled());
  EXPECT_FALSE(form.ProbleemLabel->isHidden());
  EXPECT_EQ(form.ProbleemLabel->text(), ImportAangifteVorigJaar::TekstBestondNiet());

  form.ZetKlant(nieuw);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Aangifte-gegevens van vorig jaar importeren"));
  EXPECT_EQ(form.CorrespNaamLabel->text(), QStringLiteral("Jansen & partner"));
  EXPECT_TRUE(form.ImporterenBitBtn->isEnabled());
  EXPECT_TRUE(form.ProbleemLabel->isHidden());
  QList<bool> tijdensWerk;
  // The slot runs inside click(), so it catches the buttons in the middle of the work. One true in
  // the list means that a button was on at some step.
  QObject::connect(form.ProgressBar, &QProgressBar::valueChanged, [&] {
    tijdensWerk << (form.ImporterenBitBtn->isEnabled() || form.SluitenBitBtn->isEnabled());
  });
  form.ImporterenBitBtn->click();
  // QProgressBar emits valueChanged only when the value really changes, so 17 signals with an end
  // value of 17 fit a bar that climbs from 0 in single steps.
  EXPECT_EQ(tijdensWerk.size(), 17);
  EXPECT_FALSE(tijdensWerk.contains(true));
  EXPECT_EQ(form.ProgressBar->value(), 17);
  EXPECT_EQ(form.ProbleemLabel->text(), ImportAangifteVorigJaar::TekstGereed());
  // After a finished run only closing is left; the client dialog below does enable its import
  // button again.
  EXPECT_FALSE(form.ImporterenBitBtn->isEnabled());
  EXPECT_TRUE(form.SluitenBitBtn->isEnabled());
}

TEST_F(VorigJaarDialogen, ClientDialogLogsAndShowsTheStatusWithButtonsOffWhileItWorks) {
  vorigeKlant(QStringLiteral("Jansen"));
  open();
  TImportBelPForm form(*dm);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Importeren van belastingplichtigen uit de vorige versie"));
  EXPECT_TRUE(form.UitlegLabel->text().startsWith(QStringLiteral("LET OP: Op alle computers MOET Zelvo afgesloten zijn!")));
  QList<bool> tijdensWerk;
  // Here the log lines serve as the probe. Their number is not fixed.
  QObject::connect(form.LogMemo, &QPlainTextEdit::textChanged, [&] {
    tijdensWerk << (form.ImporterenBitBtn->isEnabled() || form.SluitenBitBtn->isEnabled());
  });
  form.ImporterenBitBtn->click();
  // Without this check an empty list would satisfy the next one, although nothing had been
  // observed.
  EXPECT_FALSE(tijdensWerk.isEmpty());
  EXPECT_FALSE(tijdensWerk.contains(true));
  // Last year's consultants table is there but empty: nothing to say about it.
  EXPECT_EQ(form.LogMemo->toPlainText(), QStringLiteral("Geen consulentgegevens aangetroffen!\n"
                                                        "Geen mailboxgegevens aangetroffen!\n"
                                                        "Geïmporteerd: Jansen\n"
                                                        "1 klanten geïmporteerd."));
  EXPECT_EQ(form.StatusPaneel->text(), QStringLiteral("Importeren klantgegevens gereed."));
  EXPECT_TRUE(form.ImporterenBitBtn->isEnabled());
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join("|").toStdString();
}

}  // namespace
}  // namespace zelvo::test
