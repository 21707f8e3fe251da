#pragma once
// The month calendar the date edit drops down: a navy header with month and
// year and four repeat buttons, six weeks of seven days, Monday first, drawn
// by the control itself. Days are chosen with the mouse or the keyboard; in
// range mode a drag or Shift with the arrow keys chooses a range. clicked()
// reports a completed choice; the owner then reads FirstDate and LastDate.
#include <QWidget>

#include "plugin/specifications/core/dategridmodel.h"

class QLabel;
class QMenu;
class QSpinBox;

namespace zelvo::specifications {

class TDateSpeedButton;

class TDateGrid : public QWidget {
  Q_OBJECT
public:
  explicit TDateGrid(QWidget* parent = nullptr);

  DateGridModel& model() { return m_model; }
  TOltraDate& FirstDate() { return m_model.FirstDate(); }
  TOltraDate& LastDate() { return m_model.LastDate(); }
  TOltraDate& WorkDate() { return m_model.WorkDate(); }
  void SetFirstDate(const TOltraDate& date);
  void SetLastDate(const TOltraDate& date);
  TGridOptions Options() const { return m_model.Options(); }
  void SetOptions(TGridOptions options);
  void SetLangType(TLangType language);
  void SetHSpacing(int spacing);
  void SetVSpacing(int spacing);
  bool Ctl3D() const { return m_ctl3D; }
  void SetCtl3D(bool value);
  // Brings labels and sheet up to date after the dates were set from outside.
  void refresh();

  QSize sizeHint() const override { return QSize(m_model.width(), m_model.height()); }

signals:
  void clicked();
  void mouseLeft();

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void choose(QPoint at, bool press);
  void placeHeader();
  void openYearEdit();
  void closeYearEdit();
  void renameMonthItems();
  TDateSpeedButton* headerButton(const char* name, int months, int glyph);

  DateGridModel m_model;
  bool m_ctl3D = true;
  bool m_leftDown = false;
  QLabel* m_monthLabel = nullptr;
  QLabel* m_yearLabel = nullptr;
  QSpinBox* m_yearEdit = nullptr;
  QMenu* m_monthMenu = nullptr;
  TDateSpeedButton* m_yearBack = nullptr;
  TDateSpeedButton* m_monthBack = nullptr;
  TDateSpeedButton* m_monthForward = nullptr;
  TDateSpeedButton* m_yearForward = nullptr;
};

}  // namespace zelvo::specifications
