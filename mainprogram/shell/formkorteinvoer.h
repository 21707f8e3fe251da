#pragma once
// Quick entry of several new clients. It lives for the whole run and is only shown and
// hidden by its commands.
#include <QWidget>

namespace zelvo::shell {

class TFormKorteInvoer : public QWidget {
  Q_OBJECT
public:
  explicit TFormKorteInvoer(QWidget* parent = nullptr);
};

}  // namespace zelvo::shell
