#pragma once
// The office's mailbox data. It lives for the whole run and is only shown and
// hidden by its commands.
#include <QWidget>

namespace zelvo::shell {

class TFormMailbox : public QWidget {
  Q_OBJECT
public:
  explicit TFormMailbox(QWidget* parent = nullptr);
};

}  // namespace zelvo::shell
