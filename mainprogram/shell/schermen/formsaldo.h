#pragma once
// The balance of the current return. It lives for the whole run and is only shown and
// hidden by its commands.
#include <QWidget>

namespace zelvo::shell {

class TFormSaldo : public QWidget {
  Q_OBJECT
public:
  explicit TFormSaldo(QWidget* parent = nullptr);
};

}  // namespace zelvo::shell
