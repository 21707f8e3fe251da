#pragma once
// The notice shown for a moment while the program closes: bold 16-point text,
// at most half the window wide, at a point of the screen; the caller waits
// until it has been shown for its time.
#include <QLabel>
#include <QPoint>

namespace zelvo::shell {

class SluitHint : public QLabel {
  Q_OBJECT
public:
  SluitHint(const QString& text, int maxWidth, QWidget* parent = nullptr);

  // Shows the notice with its top left at `where` (screen coordinates) for
  // `ms` milliseconds, keeping the window painted meanwhile, then hides it.
  void toonEnWacht(QPoint where, int ms);
};

}  // namespace zelvo::shell
