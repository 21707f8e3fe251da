#pragma once
// A data-aware amount edit that draws, on its parent's surface, a summing
// line below itself and a sign (such as "+") to its right, as on a paper
// calculation where the amount is the last one before the total.
#include <QColor>
#include <QLine>
#include <QPoint>
#include <QPointer>
#include <QString>

#include "mainprogram/shell/common/dbedit.h"

class QPainter;

namespace zelvo::shell {

class TDBLineEdit : public TDBEdit {
  Q_OBJECT
  Q_PROPERTY(int LineAfstand READ lineAfstand WRITE setLineAfstand)
  Q_PROPERTY(QString Sign READ sign WRITE setSign)
  Q_PROPERTY(int SignSize READ signSize WRITE setSignSize)
  Q_PROPERTY(int SignHeight READ signHeight WRITE setSignHeight)
  Q_PROPERTY(QColor LineColor READ lineColor WRITE setLineColor)
  Q_PROPERTY(int LineDikte READ lineDikte WRITE setLineDikte)
  Q_PROPERTY(QColor Color READ color WRITE setColor)
public:
  explicit TDBLineEdit(QWidget* parent = nullptr);
  ~TDBLineEdit() override;

  // Distance in pixels of the line below the edit's bottom edge.
  int lineAfstand() const { return lineAfstand_; }
  void setLineAfstand(int value);
  QString sign() const { return sign_; }
  void setSign(const QString& value);
  // Point size of the sign.
  int signSize() const { return signSize_; }
  void setSignSize(int value);
  // How far above the edit's bottom edge the sign's top lies.
  int signHeight() const { return signHeight_; }
  void setSignHeight(int value);
  // Colour of the line and of the sign.
  QColor lineColor() const { return lineColor_; }
  void setLineColor(const QColor& value);
  // Pen width of the line; 0 draws the thinnest line.
  int lineDikte() const { return lineDikte_; }
  void setLineDikte(int value);
  // The edit's own face.
  QColor color() const;
  void setColor(const QColor& value);

  // Where the line and the sign go, in the parent's coordinates.
  QLine summingLine() const;
  QPoint signPosition() const;

protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void watchParent();
  void unwatchParent();
  void repaintParent();
  void paintOnParent(QPainter& painter);

  int lineAfstand_ = 0;
  QString sign_;
  int signSize_ = 0;
  int signHeight_ = 0;
  QColor lineColor_{0, 0, 0};
  int lineDikte_ = 0;
  QColor signBackground_{0, 0, 0};  // the parent's colour last seen on a form or panel
  QPointer<QWidget> watched_;
};

}  // namespace zelvo::shell
