#pragma once
// The key overview: which key does what in the main window, on a page of its
// own beside an empty "Extra" page. Made for one showing and freed after it.
#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QTabWidget;

namespace zelvo::shell {

class TFrm_Toetsen : public QDialog {
  Q_OBJECT
public:
  // Centred on `hoofdvenster` (the main window) when there is one.
  explicit TFrm_Toetsen(QWidget* hoofdvenster = nullptr);

  // The lines of the first page, the last one empty.
  static QStringList Regels();

  QTabWidget* PageControl1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPlainTextEdit* Memo2 = nullptr;

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zelvo::shell
