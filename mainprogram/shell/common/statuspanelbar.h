#pragma once
// A status bar made of panels side by side, each with a width and a text; an
// owner-drawn panel leaves its face to whoever listens to drawPanel.
#include <QString>
#include <QWidget>
#include <vector>

namespace zelvo::shell {

class StatusPanelBar : public QWidget {
  Q_OBJECT
public:
  explicit StatusPanelBar(int panelCount = 4, QWidget* parent = nullptr);

  int panelCount() const { return static_cast<int>(panels_.size()); }
  void setPanelCount(int count);

  QString panelText(int index) const;
  void setPanelText(int index, const QString& text);
  int panelWidth(int index) const;
  void setPanelWidth(int index, int width);
  bool panelOwnerDrawn(int index) const;
  void setPanelOwnerDrawn(int index, bool ownerDrawn);
  // Paints one panel again (an owner-drawn panel whose contents changed).
  void updatePanel(int index);
  // The panel's rectangle in the bar; the last panel takes what is left.
  QRect panelRect(int index) const;

  QSize sizeHint() const override;

signals:
  // Emitted while painting, for each owner-drawn panel.
  void drawPanel(int index, QPainter* painter, const QRect& rect);
  void resized();

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  struct Panel {
    QString text;
    int width = 50;
    bool ownerDrawn = false;
  };
  bool valid(int index) const { return index >= 0 && index < panelCount(); }
  std::vector<Panel> panels_;
};

}  // namespace zelvo::shell
