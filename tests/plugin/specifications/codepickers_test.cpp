// The code pickers opened by a typed code that is not in the table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "plugin/specifications/widgets/frmlandcodekeuze.h"
#include "plugin/specifications/widgets/frmvalutacodekeuze.h"

namespace zelvo::specifications {
namespace {

// Acts on the picker as soon as it is shown modally.
void whenOpen(std::function<void(CodePickerForm&)> act) {
  QTimer::singleShot(0, [act] {
    auto* form = qobject_cast<CodePickerForm*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    act(*form);
  });
}

void choose(CodePickerForm& form, const QString& itemStart) {
  for (QRadioButton* radio : form.radioGroup()->findChildren<QRadioButton*>())
    if (radio->text().startsWith(itemStart)) {
      QTest::mouseClick(radio, Qt::LeftButton);
      return;
    }
  ADD_FAILURE() << "no item " << itemStart.toStdString();
}

void ok(CodePickerForm& form) { form.findChild<QPushButton*>("btnOK")->click(); }

TEST(Landcodepicker, UnknownCodeOpensThePickerAndTheChoiceReplacesIt) {
  QLineEdit edit("NL");
  QString redLine;
  whenOpen([&redLine](CodePickerForm& form) {
    EXPECT_EQ(form.windowTitle(), "Geldige landcodes");
    EXPECT_TRUE(form.pnlCodeBestaatNiet()->isVisible());
    redLine = form.pnlCodeBestaatNiet()->text();
    EXPECT_EQ(form.findChildren<QRadioButton*>().size(), 80);
    choose(form, "Nederland  ");
    ok(form);
  });
  EXPECT_TRUE(ControleerLandcodeInEdit(&edit));
  EXPECT_EQ(edit.text(), "NLD");
  EXPECT_EQ(redLine, "Landcode \"NL\" bestaat niet. Kies een land uit onderstaande lijst.");

  // A valid code in any case opens nothing.
  edit.setText("nld");
  EXPECT_TRUE(ControleerLandcodeInEdit(&edit));
  EXPECT_EQ(edit.text(), "nld");

  // OK at once takes the first country; closing the picker empties the cell.
  QTableWidget grid(2, 2);
  grid.setItem(1, 1, new QTableWidgetItem(" NLD"));
  grid.setCurrentCell(1, 1);
  whenOpen([](CodePickerForm& form) { ok(form); });
  EXPECT_TRUE(ControleerLandcodeInGrid(&grid));
  EXPECT_EQ(grid.item(1, 1)->text(), "ARG");
  grid.item(1, 1)->setText("QQ");
  whenOpen([](CodePickerForm& form) { form.close(); });
  EXPECT_FALSE(ControleerLandcodeInGrid(&grid));
  EXPECT_EQ(grid.item(1, 1)->text(), "");
  grid.item(1, 1)->setText("ZZ");
  whenOpen([](CodePickerForm& form) {
    choose(form, "Land niet in deze lijst");
    ok(form);
  });
  EXPECT_TRUE(ControleerLandcodeInGrid(&grid));
  EXPECT_EQ(grid.item(1, 1)->text(), "XXX");
}

TEST(Valutacodepicker, UnknownCodeAndTheListLabel) {
  QLineEdit code("eur"), factor;
  whenOpen([](CodePickerForm& form) {
    EXPECT_EQ(form.windowTitle(), "Geldige valutacodes");
    EXPECT_EQ(form.pnlCodeBestaatNiet()->text(),
              "Valutacode \"eur\" bestaat niet. Kies een valuta uit onderstaande lijst.");
    choose(form, "Japanse yen");
    ok(form);
  });
  EXPECT_TRUE(ControleerValutacode(&code, &factor));
  EXPECT_EQ(code.text(), "JPY");
  EXPECT_EQ(factor.text(), "100");

  // The "lijst" label always opens the picker, naming "?"; OK gives USD.
  whenOpen([](CodePickerForm& form) {
    EXPECT_TRUE(form.pnlCodeBestaatNiet()->text().contains("\"?\""));
    ok(form);
  });
  EXPECT_TRUE(KiesValutacodeUitLijst(&code, &factor, true));
  EXPECT_EQ(code.text(), "USD");
  EXPECT_EQ(factor.text(), "1");

  // Closed without OK: the code is emptied.
  code.setText("XYZ");
  whenOpen([](CodePickerForm& form) { form.reject(); });
  EXPECT_FALSE(ControleerValutacode(&code, nullptr));
  EXPECT_EQ(code.text(), "");
  code.setText("  ");
  EXPECT_TRUE(ControleerValutacode(&code, &factor));
}

}  // namespace
}  // namespace zelvo::specifications
