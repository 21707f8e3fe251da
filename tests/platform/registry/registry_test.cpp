// The registry object's rules, on an in-memory store.
#include <gtest/gtest.h>

#include "platform/registry/registry.h"

namespace zelvo::registry {
namespace {

// All Registry objects from fresh() share one store but start without an open key, so a second
// object sees what reached the store and not what the first one remembers.
class RegistryTest : public ::testing::Test {
protected:
  std::shared_ptr<MemoryRegistryStore> store = std::make_shared<MemoryRegistryStore>();
  Registry fresh() { return Registry(Root::CurrentUser, store); }
};

TEST_F(RegistryTest, KeyPathsIgnoreCaseAndExtraBackslashes) {
  {
    Registry reg = fresh();
    ASSERT_TRUE(reg.openKey("\\Software\\Zelvo\\Z2011\\\\PrinterInfo", true));
    reg.writeInteger("Biljetten", 3);
  }
  for (const char* spelling : {"\\Software\\Zelvo\\Z2011\\PrinterInfo", "Software\\Zelvo\\Z2011\\PrinterInfo\\",
                               "\\SOFTWARE\\zelvo\\z2011\\printerinfo\\", "\\\\Software\\\\Zelvo\\Z2011\\\\PrinterInfo"}) {
    Registry reg = fresh();
    ASSERT_TRUE(reg.openKeyReadOnly(spelling)) << spelling;
    EXPECT_EQ(reg.readInteger("Biljetten"), 3) << spelling;
  }
  // The doubled backslash made no empty key in between, and the parents exist
  // with the spelling first used.
  Registry reg = fresh();
  ASSERT_TRUE(reg.openKeyReadOnly("software\\zelvo\\z2011"));
  EXPECT_EQ(reg.keyNames(), QStringList{"PrinterInfo"});
  // The path counts from the root although a deeper key is open. currentPath() repeats the
  // spelling asked for, while keyNames() gives the stored one.
  ASSERT_TRUE(reg.openKey("SOFTWARE\\ZELVO", true));
  EXPECT_EQ(reg.currentPath(), "SOFTWARE\\ZELVO");
  EXPECT_EQ(reg.keyNames(), QStringList{"Z2011"});
}

TEST_F(RegistryTest, ReadingNeverCreatesAKey) {
  Registry reg = fresh();
  EXPECT_FALSE(reg.openKeyReadOnly("\\Software\\Zelvo\\Z2011\\WindowInfo"));
  EXPECT_FALSE(reg.openKey("\\Software\\Zelvo\\Z2011\\WindowInfo", false));
  EXPECT_FALSE(reg.hasCurrentKey());
  // Not even the parent keys were made on the way to the missing one.
  EXPECT_TRUE(store->load().isEmpty());
}

TEST_F(RegistryTest, ValuesByTypeAndName) {
  Registry reg = fresh();
  ASSERT_TRUE(reg.openKey("\\Software\\Zelvo\\Z2011", true));
  reg.writeString("Tools", "");
  reg.writeInteger("Left", -12);
  reg.writeBool("ConversieDone", true);

  // The first object is still open, so its values must reach the store as they are written and not
  // when it is destroyed.
  Registry again = fresh();
  ASSERT_TRUE(again.openKeyReadOnly("Software\\Zelvo\\Z2011"));
  // An empty string exists and reads as empty.
  EXPECT_TRUE(again.valueExists("tools"));
  EXPECT_EQ(again.readString("TOOLS"), "");
  EXPECT_EQ(again.readInteger("left"), -12);
  EXPECT_TRUE(again.readBool("ConversieDone"));
  // A bool has no type of its own in the store; it is kept as an integer.
  EXPECT_EQ(again.valueType("ConversieDone"), ValueType::Integer);
  // Names come back in the order they were written, not sorted.
  EXPECT_EQ(again.valueNames(), (QStringList{"Tools", "Left", "ConversieDone"}));
  // A missing string reads as empty; a missing number or a wrong type is an error.
  EXPECT_FALSE(again.valueExists("Bin"));
  EXPECT_EQ(again.readString("Bin"), "");
  EXPECT_THROW(again.readInteger("Top"), RegistryError);
  EXPECT_THROW(again.readString("Left"), RegistryError);
  EXPECT_THROW(again.readInteger("Tools"), RegistryError);
  // Read-only stays read-only.
  EXPECT_THROW(again.writeInteger("Top", 1), RegistryError);
  // On a read-only key a write throws, but a delete only answers false.
  EXPECT_FALSE(again.deleteValue("Left"));
}

TEST_F(RegistryTest, RewritingKeepsTheFirstSpellingOfAName) {
  Registry reg = fresh();
  ASSERT_TRUE(reg.openKey("K", true));
  reg.writeInteger("Width", 800);
  // Replaces the integer by a string under the same name, so a rewrite may change the type while
  // the name keeps its first spelling.
  reg.writeString("WIDTH", "breed");
  EXPECT_EQ(reg.valueNames(), QStringList{"Width"});
  EXPECT_EQ(reg.readString("width"), "breed");
}

TEST_F(RegistryTest, DeleteValueAndKeyWithEverythingBelow) {
  Registry reg = fresh();
  ASSERT_TRUE(reg.openKey("A\\B\\C", true));
  reg.writeInteger("x", 1);
  ASSERT_TRUE(reg.openKey("A\\B", true));
  reg.writeInteger("y", 2);
  reg.writeInteger("z", 3);
  EXPECT_TRUE(reg.deleteValue("Y"));
  // The value is already gone: names ignore case, so "Y" above removed "y".
  EXPECT_FALSE(reg.deleteValue("y"));
  EXPECT_EQ(reg.valueNames(), QStringList{"z"});

  // Case and outer backslashes do not matter here either, and the subkey C goes along without
  // being named.
  EXPECT_TRUE(reg.deleteKey("\\a\\b\\"));
  EXPECT_FALSE(reg.hasCurrentKey());  // the open key went with it
  Registry again = fresh();
  EXPECT_FALSE(again.keyExists("A\\B\\C"));
  EXPECT_FALSE(again.keyExists("A\\B"));
  EXPECT_TRUE(again.keyExists("A"));
  EXPECT_FALSE(again.deleteKey("A\\B"));
}

TEST_F(RegistryTest, AStoreThatCannotWriteRefusesToCreateAndToWrite) {
  {
    Registry reg = fresh();
    ASSERT_TRUE(reg.openKey("Bestaat", true));
  }
  store->setReadOnly(true);
  Registry reg = fresh();
  EXPECT_FALSE(reg.openKey("Nieuw", true));
  // Asking to create does no harm when the key already exists: it opens even though the store
  // cannot write, and only the write itself throws.
  ASSERT_TRUE(reg.openKey("Bestaat", true));
  EXPECT_THROW(reg.writeInteger("Left", 1), RegistryError);
  EXPECT_FALSE(reg.valueExists("Left"));
}

TEST_F(RegistryTest, InstalledStoreServesEveryNewObjectOfItsRoot) {
  // Installs the store for the whole process, so that a Registry made with just a root uses it.
  setRegistryStore(Root::LocalMachine, store);
  {
    Registry reg(Root::LocalMachine);
    ASSERT_TRUE(reg.openKey("\\Software\\Zelvo\\Z2011\\", true));
    reg.writeString("Tools", "/opt/zelvo/tools");
  }
  Registry reg(Root::LocalMachine);
  ASSERT_TRUE(reg.openKeyReadOnly("Software\\Zelvo\\Z2011"));
  EXPECT_EQ(reg.readString("Tools"), "/opt/zelvo/tools");
  // Takes the store out again; otherwise later tests in this process would still find its keys
  // under LocalMachine.
  setRegistryStore(Root::LocalMachine, nullptr);
  EXPECT_FALSE(Registry(Root::LocalMachine).keyExists("Software\\Zelvo\\Z2011"));
}

}  // namespace
}  // namespace zelvo::registry
