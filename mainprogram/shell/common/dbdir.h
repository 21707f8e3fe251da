#pragma once
// Asking for the database folder when the database alias has no folder or the
// database cannot be opened: the alias is made again on the chosen folder and
// the program ends, to be started again on it.
#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelvo::shell {

// Deletes the alias and adds it again on the folder, then saves the alias
// configuration; throws with the dataset layer's message when that fails.
using AliasCreator = std::function<void(const QString& alias, const QString& folder)>;

class TFrm_DatabaseDir : public QDialog {
  Q_OBJECT
public:
  explicit TFrm_DatabaseDir(QWidget* parent = nullptr);

  // The folder as chosen; the edit shows it in upper case.
  QString folder() const { return folder_; }
  void setFolder(const QString& folder);

  void setAliasCreator(AliasCreator creator) { createAlias_ = std::move(creator); }
  // The splash window, closed when the program ends after a new configuration.
  void setSplash(QWidget* splash) { splash_ = splash; }

  // The edit's browse button: the folder chooser.
  void chooseFolder();
  // The OK button's rules; the button then closes the dialog.
  void BitBtn1Click();

  // The texts of the rules.
  static QString geenDirectoryTekst();
  static QString opnieuwGeconfigureerdTekst();
  static QString verkeerdeDirectoryTekst();
  static QString aliasFoutTekst(const QString& message);

  QLabel* Label1 = nullptr;
  QLineEdit* DirectoryEdit1 = nullptr;
  QPushButton* DirectoryEdit1Knop = nullptr;
  QPushButton* BitBtn1 = nullptr;

public slots:
  // Only the OK button closes this dialog.
  void reject() override {}

private:
  QString folder_;
  AliasCreator createAlias_;
  QWidget* splash_ = nullptr;
};

// Shows the dialog at the splash window's place (modally, through `run` when
// given, for tests) and returns the folder chosen; an empty choice asks the
// program to end (and the empty text is still returned).
QString AskDatabaseFolder(QWidget* splash, const AliasCreator& createAlias,
                          const std::function<void(TFrm_DatabaseDir&)>& run = {});

}  // namespace zelvo::shell
