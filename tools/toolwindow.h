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
// program when `work` returns true; otherwise the window stays until closed.
int RunToolWindow(ToolWindow& window, bool minimised, const std::function<bool()>& work);

}  // namespace zelvo::tools
