// Every menu item, toolbar button and overview button of the real window runs
// a registered command: a name typed differently in two places would leave a
// dead item that only looks alive.
#include <gtest/gtest.h>

#include <QToolBar>
#include <QToolButton>

#include "mainprogram/shell/hoofdvenster/hoofdmenu.h"
#include "tests/shell/paginas_fixture.h"

using namespace zelvo;
using namespace zelvo::shell;

class CommandoDekking : public paginatest::PaginaFixture {};

TEST_F(CommandoDekking, EveryMenuItemAndButtonHasItsCommand) {
  const CommandoRegister& c = venster->commandos();
  QStringList ontbrekend;
  for (const MenuRij& rij : hoofdmenuTabel())
    if (!rij.handler.isEmpty() && !c.heeft(rij.handler)) ontbrekend << rij.handler;
  for (QToolButton* knop : venster->ToolBar1->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
    if (!knop->objectName().startsWith("qt_") && !c.heeft(knop->objectName() + "Click")) ontbrekend << knop->objectName() + "Click";
  EXPECT_TRUE(ontbrekend.isEmpty()) << ontbrekend.join(", ").toStdString();
}
