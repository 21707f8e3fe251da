#pragma once
// The plug-in's one date input: a masked edit that always shows "dd-mm-yyyy"
// (two such dates joined by "-" in range mode), is typed over digit by digit,
// repairs impossible days and months as the caret leaves a field, and drops
// its calendar down under itself. The empty date 1 January 1900 shows as a
// blank mask. The rules live in DateEditModel; this widget forwards keys,
// mouse, focus and clipboard to it and shows its text and selection.
#include <QLineEdit>

#include "plugin/specifications/core/dateeditmodel.h"

class QFrame;

namespace zelvo::specifications {

class TDateButton;
class TDateGrid;
class TDateSpeedButton;

class TCustomDateEdit : public QLineEdit {
  Q_OBJECT
public:
  explicit TCustomDateEdit(QWidget* parent = nullptr);

  DateEditModel& model() { return m_model; }
  TOltraDate& FirstDate() { return m_model.FirstDate(); }
  TOltraDate& LastDate() { return m_model.LastDate(); }
  TOltraDate& CurrentDate() { return m_model.CurrentDate(); }
  void SetFirstDate(const TOltraDate& date);
  void SetLastDate(const TOltraDate& date);
  // The first date as the platform's day count (1 January 1900 = 2).
  double Date() const { return m_model.Date(); }
  // Sets year, month and day of the first date; the last date stays.
  void SetDate(double value);

  TDateType DateType() const { return m_model.DateType(); }
  void SetDateType(TDateType type);
  TDateIncrement DateIncrement() const { return m_model.DateIncrement(); }
  void SetDateIncrement(TDateIncrement increment) { m_model.SetDateIncrement(increment); }
  bool EditorEnabled() const { return m_model.EditorEnabled; }
  void SetEditorEnabled(bool value) { m_model.EditorEnabled = value; }
  TLangType LangType() const { return m_model.LangType(); }
  void SetLangType(TLangType language) { m_model.SetLangType(language); }

  // Opens the calendar under the edit, or closes it when it is open.
  void DropDown();
  bool calendarVisible() const { return m_formVisible; }
  TDateGrid* calendar() const { return m_grid; }
  QWidget* calendarWindow() const;

signals:
  // After every change of the dates by steps, pastes, field checks and the calendar.
  void dateChanged();
  // After the text was read as the edit lost the focus (that reading reports
  // no change of its own), so a form can take a date typed without Enter;
  // with the reason the focus went.
  void verlaten(Qt::FocusReason reden);
  void mouseEntered();
  void mouseLeft();

protected:
  virtual void DateChanged() { emit dateChanged(); }
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void sync();
  void readFlags();
  void CloseCalendar();
  void GridClick();

  DateEditModel m_model;
  TDateSpeedButton* m_button = nullptr;
  TDateButton* m_spin = nullptr;
  QFrame* m_form = nullptr;
  TDateGrid* m_grid = nullptr;
  bool m_formVisible = false;
  int m_buttonDownX = 0;
};

// What the forms place: the date edit with all its properties.
class TOltraDateEdit : public TCustomDateEdit {
  Q_OBJECT
public:
  explicit TOltraDateEdit(QWidget* parent = nullptr) : TCustomDateEdit(parent) {}
};

}  // namespace zelvo::specifications
