/*
 * Asks the user for the database folder, has an alias made for it through a callback, and ends the
 * program when no folder was given or the alias is in place. AskDatabaseFolder builds the dialog,
 * hands it the callback and the splash window, runs it and reads the folder back. The picker fills
 * folder_ through setFolder, and the OK button checks it in BitBtn1Click. The aliasing, the splash
 * and the way the dialog is run are all passed in, so none of them is fixed here.
 */
#include "mainprogram/shell/common/dbdir.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/shell/common/colours.h"
#include "platform/core/appservices.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"

namespace zelvo::shell {

namespace {

constexpr std::uint32_t kKleurDialoog = 0x5555FF;
// Where the alias error sends the user.
const QString kHelpdesk = QStringLiteral("helpdesk van uw leverancier)");

// A Fout carries its text as a message of its own; for other exceptions what() is read as UTF-8.
QString messageOf(const std::exception& error) {
  if (const auto* fout = dynamic_cast<const Fout*>(&error)) return fout->message();
  return QString::fromUtf8(error.what());
}

}  // namespace

// CustomizeWindowHint with only the title hint leaves out the close button. Escape can still
// reject the dialog, which is why AskDatabaseFolder checks the folder again.
TFrm_DatabaseDir::TFrm_DatabaseDir(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("Frm_DatabaseDir"));
  setWindowTitle(QStringLiteral("Database directory opgeven"));
  resize(292, 108);
  setControlColour(this, windowsColour(kKleurDialoog));

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setText(QStringLiteral("Zelvo heeft geen databasedirectory gevonden !") + QStringLiteral("\r\n") +
                  QStringLiteral("Geef directory op waar database staat."));
  QFont bold = Label1->font();
  bold.setBold(true);
  // The dialog keeps its size; the type shrinks until the first line fits.
  const QString firstLine = QStringLiteral("Zelvo heeft geen databasedirectory gevonden !");
  // Each pass measures the font as it stands, so a default font that already fits is left alone.
  // Otherwise 9, 8 and 7 points are tried in turn; 7 is the smallest and is taken without
  // measuring again. The limit of 280 stays just inside the label's width of 282.
  for (int size = 9; size > 6 && QFontMetrics(bold).horizontalAdvance(firstLine) > 280; --size)
    bold.setPointSize(size);
  Label1->setFont(bold);
  setFontColour(Label1, windowsColour(kKleurWit));
  Label1->setGeometry(6, 8, 282, 36);

  DirectoryEdit1 = new QLineEdit(this);
  DirectoryEdit1->setObjectName(QStringLiteral("DirectoryEdit1"));
  // Typing is blocked because the edit only mirrors folder_; text entered here would never reach
  // it.
  DirectoryEdit1->setReadOnly(true);
  DirectoryEdit1->setGeometry(8, 48, 246, 22);

  DirectoryEdit1Knop = new QPushButton(QStringLiteral("..."), this);
  DirectoryEdit1Knop->setObjectName(QStringLiteral("DirectoryEdit1Knop"));
  DirectoryEdit1Knop->setGeometry(258, 48, 26, 22);
  // Buttons in a QDialog are auto-default, so with the focus here Enter would open the picker
  // instead of pressing OK.
  DirectoryEdit1Knop->setAutoDefault(false);
  connect(DirectoryEdit1Knop, &QPushButton::clicked, this, [this] { chooseFolder(); });

  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(106, 78, 80, 24);
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, [this] {
    // accept() follows every normal return of BitBtn1Click, also after an error message or a
    // refused folder. Only an exception skips it.
    BitBtn1Click();
    accept();
  });
}

void TFrm_DatabaseDir::setFolder(const QString& folder) {
  folder_ = folder;
  // Only the shown text is in capitals. folder_ keeps the real spelling, which a case-sensitive
  // file system needs.
  DirectoryEdit1->setText(folder.toUpper());
}

void TFrm_DatabaseDir::chooseFolder() {
  // When the picker returns nothing, the earlier choice stays.
  if (const auto chosen = ui::dialogs().chooseFolder(windowTitle(), folder_)) setFolder(*chosen);
}

QString TFrm_DatabaseDir::geenDirectoryTekst() {
  return QStringLiteral("U heeft geen directoy opgegeven") + QLatin1Char('\n') + QStringLiteral("Zelvo wordt afgesloten");
}

QString TFrm_DatabaseDir::opnieuwGeconfigureerdTekst() {
  return QStringLiteral("Zelvo is opnieuw geconfigureerd") + QLatin1Char('\n') +
         QStringLiteral("Zelvo wordt nu afgesloten, wacht enkele seconden en start Zelvo opnieuw");
}

QString TFrm_DatabaseDir::verkeerdeDirectoryTekst() {
  return QStringLiteral("U heeft een verkeerde directory opgegeven") + QLatin1Char('\n') +
         QStringLiteral("Zorg dat u naar de \"database\" directory verwijst") + QLatin1Char('\n') +
         QStringLiteral("Zelvo wordt afgesloten");
}

QString TFrm_DatabaseDir::aliasFoutTekst(const QString& message) {
  // The parenthesis opened here is closed at the end of kHelpdesk, so the message follows after
  // it.
  return QStringLiteral("Install: Kan alias niet maken (email helpdesk : ") + kHelpdesk + QLatin1Char(' ') + message;
}

// The test for "Database" covers the whole path, not just the last folder: /srv/mydatabases/x
// passes too.
void TFrm_DatabaseDir::BitBtn1Click() {
  if (folder_.isEmpty()) {
    ui::dialogs().warning(geenDirectoryTekst(), ui::Button::Ok);
    Application::terminate();
    return;
  }
  // The picker shows the path in capitals, so any spelling of the folder name counts.
  if (folder_.contains(QLatin1String("Database"), Qt::CaseInsensitive)) {
    try {
      // Without a creator this step is skipped and the flow goes on to the message below.
      if (createAlias_) createAlias_(AliasHuidigJaar, folder_);
    } catch (const Abort&) {
      // Caught ahead of the general handler so that an Abort travels on without an error dialog.
      throw;
    } catch (const std::exception& error) {
      ui::dialogs().error(aliasFoutTekst(messageOf(error)), ui::Button::Ok);
      // Returns without ending the program; folder_ keeps its value, so AskDatabaseFolder still
      // returns it.
      return;
    }
    if (ui::dialogs().information(opnieuwGeconfigureerdTekst(), ui::Button::Ok) == ui::Button::Ok) {
      if (splash_) splash_->close();
      Application::terminate();
    }
    return;
  }
  if (ui::dialogs().warning(verkeerdeDirectoryTekst(), ui::Button::Ok | ui::Button::Cancel) == ui::Button::Cancel)
    Application::terminate();
}

QString AskDatabaseFolder(QWidget* splash, const AliasCreator& createAlias,
                          const std::function<void(TFrm_DatabaseDir&)>& run) {
  TFrm_DatabaseDir dialog;
  dialog.setAliasCreator(createAlias);
  dialog.setSplash(splash);
  // The dialog takes over the splash window's place and size; without a splash it keeps the size
  // set in its constructor.
  if (splash) dialog.setGeometry(splash->geometry());
  if (run)
    run(dialog);
  else
    dialog.exec();
  const QString folder = dialog.folder();
  // Also covers a dialog dismissed without OK, where BitBtn1Click never ran.
  if (folder.isEmpty()) Application::terminate();
  return folder;
}

}  // namespace zelvo::shell
