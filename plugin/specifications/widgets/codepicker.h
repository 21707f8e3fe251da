#pragma once
// The window both code pickers share: a red line naming the refused code, a
// group of radio buttons with one item per table record (name, two blanks,
// code) in columns, and OK. The chosen code is the last three characters of
// the chosen item; item 0 is chosen until the user picks another.
#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>

class QButtonGroup;
class QGroupBox;
class QLabel;

namespace zelvo::specifications {

class CodePickerForm : public QDialog {
  Q_OBJECT
public:
  struct Texts {
    QString caption;     // the window's caption
    QString groupTitle;  // the radio group's title
    QString groupName;   // object name of the radio group
    int columns = 1;
  };
  CodePickerForm(const Texts& texts, const QStringList& items, std::function<QString(const QString&)> refusedLine);

  const QString& NietbestaandeCode() const { return m_refused; }
  void SetNietbestaandeCode(const QString& code);
  const QString& GeselecteerdeCode() const { return m_chosen; }
  QLabel* pnlCodeBestaatNiet() const { return m_panel; }
  QGroupBox* radioGroup() const { return m_group; }
  // Chooses item index as a click on it would.
  void selectItem(int index);

protected:
  void showEvent(QShowEvent* event) override;

private:
  void itemClicked(int index);

  QLabel* m_panel = nullptr;
  QGroupBox* m_group = nullptr;
  QButtonGroup* m_buttons = nullptr;
  QStringList m_items;
  QString m_refused;
  QString m_chosen;
  std::function<QString(const QString&)> m_refusedLine;
};

}  // namespace zelvo::specifications
