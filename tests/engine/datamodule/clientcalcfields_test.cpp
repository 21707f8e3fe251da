// The client record's calculated mark is computed when a record is read, not
// on each change of a field.
#include "tests/engine/datamodule/dm_fixture.h"

namespace zelvo::test {
namespace {

TEST_F(DataModuleTest, CalcImportedPgaFollowsReadsNotFieldChanges) {
  open();
  addClient("Jansen");
  db::Table* c = dm->Tbl_BelPlichtige;
  const db::Field& calc = c->fieldByName("CalcImportedPGA");
  ASSERT_EQ(calc.asString(), "");  // none of the four holds "*"

  // Typing "*" into one of the four leaves the mark as it was read ...
  c->edit();
  c->fieldByName("ImportedPGAGiften").setAsString("*");
  EXPECT_EQ(calc.asString(), "");
  // ... until the record is read again: after the post it is "*".
  c->post();
  EXPECT_EQ(calc.asString(), "*");

  // Clearing it again: still "*" while editing, empty once read.
  c->edit();
  c->fieldByName("ImportedPGAGiften").setAsString("");
  EXPECT_EQ(calc.asString(), "*");
  c->post();
  EXPECT_EQ(calc.asString(), "");
}

}  // namespace
}  // namespace zelvo::test
