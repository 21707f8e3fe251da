#pragma once
// A window placed by its outer bounds, frame included, inside the part of the
// screen that windows may cover (the desktop's panels left free). Under a
// window manager the frame appears only after the window is shown; for a
// moment after each show the bounds are applied again around the frame it
// got (counted from the moment the frame appears, which for a window whose
// first show opens a message is when the message closes), so the bottom of
// the window (its save bar, its status bar) never falls off the screen.
#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <functional>

class QWidget;

namespace zelvo::shell {

// The bounds moved, and where needed made smaller, so they lie inside the work
// area; an empty work area leaves them as they are.
QRect BinnenWerkgebied(const QRect& buiten, const QRect& werkGebied);

class BuitenmatenVolger : public QObject {
public:
  // `werkGebied` gives the area to stay inside; unset: the window's screen's
  // available area.
  explicit BuitenmatenVolger(QWidget* venster, std::function<QRect()> werkGebied = {});

  // Places the window so that its frame has these bounds (kept inside the
  // work area).
  void zet(const QRect& buiten);
  // The frame's bounds as they are now.
  QRect buitenmaten() const;
  // The frame's width on each side (none before a window manager framed it).
  QMargins frameMarges() const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QRect werkGebied() const;
  void pasToe();
  void volgFrame();

  QWidget* venster_;
  std::function<QRect()> werkGebied_;
  QRect gewenst_;
  bool gezet_ = false;
  QMargins toegepast_;
  QTimer wacht_;
  QElapsedTimer sindsTonen_;
  QElapsedTimer sindsFrame_;
};

}  // namespace zelvo::shell
