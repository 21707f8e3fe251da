#pragma once
// The small fixed window each database tool shows while it works: a caption
// and a column of text lines, centred on the screen, with only a close button.
#include <QStringList>
#include <functional>
#include <QWidget>

class QLabel;

namespace zelvo::tools {

class ToolWindow : public QWidget {
  Q_OBJECT
public:
  // The first line is the window's heading, shown larger.
  ToolWindow(const QString& caption, const QStringList& lines, QWidget* parent = nullptr);
  QLabel* heading() const { return m_heading; }

private:
  QLabel* m_heading = nullptr;
};

// Runs a tool's work once its window is shown and painted, then ends the
// program, also when the work failed (its message has been closed then): a
// tool left running after its error would sit on as an idle window, unseen
// when it was started minimised.
int RunToolWindow(ToolWindow& window, bool minimised, const std::function<void()>& work);

}  // namespace zelvo::tools
