#pragma once
// The window shown while the main program starts.
#include <QWidget>

class QLabel;

namespace zelvo::shell {

class TFrm_Splash : public QWidget {
  Q_OBJECT
public:
  explicit TFrm_Splash(QWidget* parent = nullptr);

  // The title and version line; the window centres itself on the screen.
  void FormShow();
  void FormResize();

  QLabel* Label1 = nullptr;  // product title
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label6 = nullptr;  // version line

protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace zelvo::shell
