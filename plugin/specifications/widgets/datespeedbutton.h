#pragma once
// The small repeat button of the calendar's header and the date edit: a click
// on release, and while it is held a click after 400 ms and then every
// 100 ms, with an increment that grows the longer it is held when
// acceleration is on. The handler of the click reads Increment().
#include <QAbstractButton>
#include <QTimer>

#include "plugin/specifications/core/dategridmodel.h"

namespace zelvo::specifications {

class TDateSpeedButton : public QAbstractButton {
  Q_OBJECT
public:
  enum class Glyph { None, DecYear, DecMonth, IncMonth, IncYear, Up, Down, Diary };

  explicit TDateSpeedButton(QWidget* parent = nullptr);

  bool AllowTimer = false;  // repeats while held
  bool Accelerate = false;
  bool FocusRect = false;   // a dotted focus rectangle inside the border
  bool Flat = false;
  Glyph glyph = Glyph::None;

  int Increment() const { return m_acceleration.increment(); }
  QSize sizeHint() const override { return QSize(16, 16); }

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void tick();
  QTimer m_timer;
  RepeatAcceleration m_acceleration;
};

}  // namespace zelvo::specifications
