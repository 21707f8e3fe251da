#pragma once
// A frame of model type Model shown in its widget offscreen, for the widget
// tests: the window is active before a test starts; kind finds a widget by
// its name, typ types into it as the user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "plugin/specifications/frames/widgets/frarepeterendevragen.h"

template <class Model>
class FrameVenster : public ::testing::Test {
protected:
  explicit FrameVenster(QSize grootte = QSize(700, 400)) {
    w.resize(grootte);
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
  }
  template <class W = QWidget>
  W* kind(const QString& naam) {
    W* c = w.findChild<W*>(naam);
    EXPECT_TRUE(c) << naam.toStdString();
    return c;
  }
  void typ(const QString& naam, const QString& tekst) {
    QWidget* c = kind(naam);
    c->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(c, tekst);
  }

  Model model;
  zelvo::oltra::TfraRepeterendeVragen w{model};
};
