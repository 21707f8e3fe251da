#include "mainprogram/shell/common/labelheights.h"

#include <QLabel>
#include <QVariant>

namespace zelvo::shell {

int normalisedLabelHeight(int height) {
  if (height < 21) height = 18;
  if (height >= 21 && height <= 35) height = 35;
  if (height >= 36 && height <= 40) height = 40;
  return height;
}

void NormaliseLabelHeights(QWidget* form) {
  if (!form) return;
  const QList<QLabel*> labels = form->findChildren<QLabel*>();
  for (auto it = labels.crbegin(); it != labels.crend(); ++it) {
    QLabel* label = *it;
    if (label->property("Tag").toInt() != 0) continue;
    const int height = normalisedLabelHeight(label->height());
    if (height != label->height()) label->resize(label->width(), height);
  }
}

}  // namespace zelvo::shell
