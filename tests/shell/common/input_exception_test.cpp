// Recovery from a bad value: which control is cleared and marked red, and
// whether the failure still has to be shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/inputerrors.h"
#include "mainprogram/shell/common/inputexception.h"
#include "platform/ui/exceptions.h"

using namespace zelvo::shell;

namespace {

const QColor kRed(255, 0, 0);

struct Form {
  QStandardItemModel model{2, 2};  // outlives the view
  QWidget window;
  QLineEdit* dataEdit = new QLineEdit("12,50", &window);
  QLineEdit* plainEdit = new QLineEdit("vrij", &window);
  QTableView* grid = new QTableView(&window);

  Form() {
    dataEdit->setProperty("dataAware", true);
    grid->move(0, 60);
    grid->setModel(&model);
    model.setData(model.index(0, 1), "abc");
    grid->setCurrentIndex(model.index(0, 1));
    window.show();
  }
  void focus(QWidget* w) {
    QApplication::setActiveWindow(&window);
    w->setFocus();
  }
};

}  // namespace

TEST(HandleInputException, InputErrorInADataEditClearsItAndMarksItRed) {
  Form form;
  form.focus(form.dataEdit);
  EXPECT_TRUE(HandleInputException(&form.window, ConversionError("'x' is not a valid floating point value")));
  EXPECT_TRUE(form.dataEdit->text().isEmpty());
  EXPECT_EQ(controlColour(form.dataEdit), kRed);

  form.dataEdit->setText("1");
  EXPECT_TRUE(HandleInputException(&form.window, DBEditError("Invalid input value")));
  EXPECT_TRUE(form.dataEdit->text().isEmpty());
}

TEST(HandleInputException, OtherFailuresInAnEditAreLeftToTheCaller) {
  Form form;
  form.focus(form.dataEdit);
  // Not an input error: nothing is cleared and the caller shows it.
  EXPECT_FALSE(HandleInputException(&form.window, std::logic_error("iets anders")));
  EXPECT_EQ(form.dataEdit->text(), "12,50");
  // An edit that is not bound to a field is not cleared either.
  form.focus(form.plainEdit);
  EXPECT_FALSE(HandleInputException(&form.window, ConversionError("fout")));
  EXPECT_EQ(form.plainEdit->text(), "vrij");
}

TEST(HandleInputException, GridClearsItsCurrentCellForAnyFailure) {
  Form form;
  form.focus(form.grid);
  ASSERT_EQ(classifyActiveControl(form.window.focusWidget()), ActiveControlKind::Grid);
  EXPECT_TRUE(HandleInputException(&form.window, std::logic_error("Key violation")));
  EXPECT_FALSE(form.model.data(form.model.index(0, 1)).isValid());

  // A plain message is cleared away too, but still reported as not handled.
  form.model.setData(form.model.index(0, 1), "abc");
  EXPECT_FALSE(HandleInputException(&form.window, zelvo::Fout("Fout: iets")));
  EXPECT_FALSE(HandleInputException(&form.window, std::runtime_error("plain")));
  EXPECT_FALSE(form.model.data(form.model.index(0, 1)).isValid());
}

TEST(HandleInputException, GridEditorIsClearedOnAnInputError) {
  Form form;
  form.focus(form.grid);
  form.grid->edit(form.model.index(0, 1));
  QWidget* editor = form.window.focusWidget();
  ASSERT_EQ(classifyActiveControl(editor), ActiveControlKind::GridEditor);
  EXPECT_TRUE(HandleInputException(&form.window, ConversionError("'abc' is not a valid integer value")));
  auto* edit = qobject_cast<QLineEdit*>(editor);
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->text().isEmpty());
  EXPECT_EQ(controlColour(edit), kRed);
}

TEST(HandleInputException, NoActiveControlHandlesNothing) {
  QWidget window;
  EXPECT_FALSE(HandleInputException(&window, ConversionError("x")));
  EXPECT_FALSE(HandleInputException(nullptr, ConversionError("x")));
}
