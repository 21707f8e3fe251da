#pragma once
// Runs a step on a specification dialog of type D once it is up. A dialog
// the step leaves open is closed by its window, so a failing step never
// hangs a test. With the dialog tests' look-up of a child by name and typing
// into a widget.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "plugin/specifications/forms/widgets/frmspecificatiebasis.h"
#include "plugin/specifications/widgets/oltracalcedit.h"

namespace zelvo::oltra {

template <class D>
class DialoogStap {
public:
  explicit DialoogStap(std::function<void(D&)> stap) {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this, stap] {
      auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
      if (!d || !d->isVisible()) return;
      m_timer.stop();
      ++getoond;
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      stap(*d);
      if (d->isVisible()) d->close();
    });
    m_timer.start();
  }
  int getoond = 0;

private:
  QTimer m_timer;
};

using EigenVenster = DialoogStap<TfrmSpecificatieBasis>;

// The dialog's child of that name (a failure when there is none).
template <class W = QWidget>
W* kind(QWidget& d, const QString& naam) {
  W* w = d.findChild<W*>(naam);
  EXPECT_TRUE(w) << naam.toStdString();
  return w;
}

// The widget gets the focus and the keys of the text.
inline void typ(QWidget* w, const QString& tekst) {
  w->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(w, tekst);
}

// The first amount of a dedicated form the user can enter.
inline specifications::TOltraCalcEdit* EersteInvoer(TfrmSpecificatieBasis& d) {
  for (int i = 0; i < int(d.Model().Velden().size()); ++i)
    if (d.Model().Veld(i).invoer) return d.Edit(i);
  return nullptr;
}

}  // namespace zelvo::oltra
