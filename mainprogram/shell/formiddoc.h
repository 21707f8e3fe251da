#pragma once
// The identity-document data of the current person. It lives for the whole run and is only shown and
// hidden by its commands.
#include <QWidget>

namespace zelvo::shell {

class TFormIDDoc : public QWidget {
  Q_OBJECT
public:
  explicit TFormIDDoc(QWidget* parent = nullptr);
};

}  // namespace zelvo::shell
