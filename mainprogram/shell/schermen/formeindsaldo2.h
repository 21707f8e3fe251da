#pragma once
// The end balance of the current return. It lives for the whole run and is only shown and
// hidden by its commands.
#include <QWidget>

namespace zelvo::shell {

class TFormEindSaldo2 : public QWidget {
  Q_OBJECT
public:
  explicit TFormEindSaldo2(QWidget* parent = nullptr);
};

}  // namespace zelvo::shell
