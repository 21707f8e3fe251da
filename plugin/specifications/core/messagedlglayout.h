#pragma once
// Where the Dutch question dialog puts its buttons: one per caption, left to
// right from x = 12 under the question, each 7 pixels per character wide
// (80 to 200 pixels), and how large the dialog becomes around them.
#include <QList>
#include <QSize>
#include <QStringList>

namespace zelvo::specifications {

struct MessageDlgLayout {
  struct ButtonPlace {
    int left = 0;
    int width = 0;
  };
  int buttonTop = 0;
  QList<ButtonPlace> buttons;
  QSize formSize;
  int activeButton = -1;  // the button that has the focus when it opens, or -1
};

// labelTop and labelSize: where the auto-sized question label ended up.
MessageDlgLayout layoutMessageDlg(int labelTop, QSize labelSize, const QStringList& captions,
                                  const QString& defaultCaption);

}  // namespace zelvo::specifications
