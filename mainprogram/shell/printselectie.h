#pragma once
// The print selection: several reports printed at once. It lives for the whole run and is only shown and
// hidden by its commands.
#include <QWidget>

namespace zelvo::shell {

class TFrm_Printselectie : public QWidget {
  Q_OBJECT
public:
  explicit TFrm_Printselectie(QWidget* parent = nullptr);
};

}  // namespace zelvo::shell
