// The registry's files: where they lie, their text form, damaged files and
// several registry objects sharing one file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/registry/fileregistrystore.h"
#include "platform/registry/registry.h"
#include "platform/registry/registryformat.h"
#include "tests/support/temp_env.h"

namespace zelvo::registry {
namespace {

// A file that can't be opened gives the same empty array as an empty file. Comparing the result
// with non-empty bytes therefore also shows that the file is there.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly empties an existing file first, and the QFile destructor closes it, so the bytes can
// be read once this returns. A failed ASSERT leaves only this helper: the failure is recorded, but
// the calling test runs on.
void writeAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Every open() builds a new store on the same path, so what one object wrote reaches another by
// way of the file and not through a store they share.
class RegistryFileTest : public ::testing::Test {
protected:
  // dir must stay declared before path, because members are initialised in the order of
  // declaration and path is built from dir.
  QString dir = test::freshDir("registry");
  QString path = dir + "/currentuser.ini";
  Registry open() { return Registry(Root::CurrentUser, std::make_shared<FileRegistryStore>(path, "test")); }
};

TEST(RegistryFolder, OwnVariableElseXdgElseHome) {
  const QByteArray own = qgetenv("ZELVO_CONFIG_DIR"), xdg = qgetenv("XDG_CONFIG_HOME"), home = qgetenv("HOME");
  // The trailing slash is deliberate: the expected path below has a single slash before the file
  // name. This variable names the folder itself, while XDG_CONFIG_HOME gets "/zelvo" added and
  // HOME gets "/.config/zelvo".
  qputenv("ZELVO_CONFIG_DIR", "/tmp/eigen/");
  qputenv("XDG_CONFIG_HOME", "/tmp/xdg");
  EXPECT_EQ(registryFilePath(Root::CurrentUser), "/tmp/eigen/currentuser.ini");
  qunsetenv("ZELVO_CONFIG_DIR");
  EXPECT_EQ(registryFilePath(Root::LocalMachine), "/tmp/xdg/zelvo/localmachine.ini");
  qunsetenv("XDG_CONFIG_HOME");
  qputenv("HOME", "/tmp/thuis");
  EXPECT_EQ(registryFolder(), "/tmp/thuis/.config/zelvo");
  qputenv("ZELVO_CONFIG_DIR", own);
  qputenv("XDG_CONFIG_HOME", xdg);
  qputenv("HOME", home);
}

TEST_F(RegistryFileTest, FileIsReadableTextAndAnyCharacterSurvivesIt) {
  // Holds what could break a line-based format: quotes, a backslash before a space, both kinds of
  // line break, a control character and comment and section signs. "%41" must come back as these
  // three characters and not as "A", since percent escapes belong to key names.
  const QString tricky = "C:\\Zelvo\\Tools\\ a=b \"quoted\"\nline two\r\n\ttab \x01 ; [x] %41 € ë";
  // In the section line the leading backslash is gone, "[" becomes %5B, "]" becomes %5D and "%"
  // becomes %25. The "=" needs no escape there.
  const QString oddKey = "\\Software\\Rare [key] 100% = ok";
  {
    Registry reg = open();
    ASSERT_TRUE(reg.openKey("\\Software\\Zelvo\\Z2011\\WindowInfo", true));
    reg.writeInteger("Left", 10);
    // The lowest 32-bit value is written as a subtraction because 2147483648 doesn't fit an int,
    // so the plain negative literal would have a wider type.
    reg.writeInteger("Top", -2147483647 - 1);
    ASSERT_TRUE(reg.openKey(oddKey, true));
    reg.writeString("name with = and \"quotes\"", tricky);
    // An empty name is a valid name: it stands for the value of the key itself and has to survive
    // the file like the others.
    reg.writeString("", "the key's own value");
    reg.writeString("leeg", "");
  }
  const QString text = QString::fromUtf8(readAll(path));
  EXPECT_TRUE(text.contains("[Software\\Zelvo\\Z2011\\WindowInfo]\n\"Left\"=int:10\n\"Top\"=int:-2147483648\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("[Software\\Rare %5Bkey%5D 100%25 = ok]\n")) << text.toStdString();
  // Every line break inside a value is escaped, so each value is one line.
  EXPECT_TRUE(text.contains("\"leeg\"=\"\"\n")) << text.toStdString();

  // A new object on a new store, so the values below come from the file's text and not from what
  // the writing object remembered.
  Registry reg = open();
  ASSERT_TRUE(reg.openKeyReadOnly(oddKey));
  EXPECT_EQ(reg.readString("name with = and \"quotes\""), tricky);
  EXPECT_EQ(reg.readString(""), "the key's own value");
  // Checked apart from the text, to show that an empty string is stored as a value of its own and
  // not treated as absent.
  EXPECT_TRUE(reg.valueExists("leeg"));
  EXPECT_EQ(reg.readString("leeg"), "");
  // Opened without the leading backslash it was created with: both spellings lead to the same key.
  ASSERT_TRUE(reg.openKeyReadOnly("Software\\Zelvo\\Z2011\\WindowInfo"));
  EXPECT_EQ(reg.readInteger("Top"), INT32_MIN);
}

TEST_F(RegistryFileTest, HandWrittenFileIsRead) {
  // Mixes CRLF with LF, indents lines, puts spaces around "=", uses both comment signs and gives a
  // number a plus sign. A reader that accepts only the writer's own layout fails here.
  writeAll(path,
           "; edited by hand\r\n"
           "\"RootValue\"=int:7\r\n"
           "\r\n"
           "  [Software\\Zelvo\\Z2011]  \r\n"
           "# another comment\n"
           "  \"Tools\" = \"/opt/tools\"\n"
           "\"Left\"=int:+5\n");
  Registry reg = open();
  // Read before any key is opened: a value above the first section belongs to the root, where a
  // new object starts.
  EXPECT_EQ(reg.readInteger("RootValue"), 7);
  ASSERT_TRUE(reg.openKeyReadOnly("Software\\Zelvo\\Z2011"));
  EXPECT_EQ(reg.readString("Tools"), "/opt/tools");
  EXPECT_EQ(reg.readInteger("Left"), 5);
}

TEST(RegistryFormatParse, DamagedTextIsRefusedWithItsLine) {
  const struct {
    const char* text;
    int line;
  } cases[] = {
      {"[Software\n", 1},                              // section without ]
      {"[A]\nLeft=int:1\n", 2},                        // unquoted name
      {"[A]\n\"Left\"=int:12x\n", 2},                  // not a number
      {"[A]\n\"Left\"=int:2147483648\n", 2},           // beyond 32 bits
      {"[A]\n\"T\"=\"open\n", 2},                      // no closing quote
      {"[A]\n\"T\"=\"a\\qb\"\n", 2},                   // unknown escape
      {"[A]\n\"T\"=\"a\\x4\"\n", 2},                   // short hex escape
      {"[A]\n\"T\"=\"a\" trailing\n", 2},              // text after the value
      {"[A%2]\n", 1},                                  // short key escape
      {"\"T\"=\"x\"\n\"U\"\n", 2},                     // no value
      {"\xff\xfe garbage", 0},                        // not UTF-8
  };
  for (const auto& c : cases) {
    // This QByteArray constructor stops at the first zero byte, so a case with such a byte would
    // need an explicit length.
    const RegistryFormat::Parsed parsed = RegistryFormat::parse(QByteArray(c.text));
    EXPECT_FALSE(parsed.ok) << c.text;
    EXPECT_EQ(parsed.errorLine, c.line) << c.text;
    // Nothing read before the damage is handed out: in the case with "U" the first line is valid,
    // yet the tree stays empty.
    EXPECT_TRUE(parsed.tree.isEmpty()) << c.text;
  }
}

TEST_F(RegistryFileTest, DamagedFileGivesDefaultsAndIsKeptAsideBeforeTheFirstWrite) {
  // The length is given because the first byte is zero: without it the array would be empty. It
  // must be kept equal to the number of bytes in the literal.
  const QByteArray garbage("\x00\x13\xff garbage [[[ \"\n", 18);
  writeAll(path, garbage);

  ::testing::internal::CaptureStderr();
  // The capture ends before keyExists is called, so the message about the damage has to come while
  // open() builds the object.
  Registry reg = open();
  const std::string onRead = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(reg.keyExists("Software"));
  EXPECT_NE(onRead.find("currentuser.ini"), std::string::npos) << onRead;
  EXPECT_NE(onRead.find("beschadigd"), std::string::npos) << onRead;
  EXPECT_EQ(readAll(path), garbage);  // reading leaves it alone
  // Told once per run: later reads of the same damaged file stay silent.
  ::testing::internal::CaptureStderr();
  // Each round makes a new registry and store, so the memory of having told it must outlive a
  // single object.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(open().keyExists("Software"));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

  ::testing::internal::CaptureStderr();
  // Both calls fall within one capture. However many writes they cause, just one copy may be set
  // aside, because after the first write the file is sound again.
  ASSERT_TRUE(reg.openKey("Software\\Zelvo", true));
  reg.writeInteger("Left", 1);
  const std::string onWrite = ::testing::internal::GetCapturedStderr();

  // The end of the copy's name varies, hence the pattern. The message must mention the full name,
  // so that the user can find the old contents.
  const QStringList aside = QDir(dir).entryList({"currentuser.ini.beschadigd-*"}, QDir::Files);
  ASSERT_EQ(aside.size(), 1) << onWrite;
  EXPECT_EQ(readAll(dir + "/" + aside.first()), garbage);
  EXPECT_NE(onWrite.find(aside.first().toStdString()), std::string::npos) << onWrite;
  Registry again = open();
  ASSERT_TRUE(again.openKeyReadOnly("Software\\Zelvo"));
  EXPECT_EQ(again.readInteger("Left"), 1);
}

// Both objects open K before any value exists. If first saved only what it knew, writing "c" would
// drop "b", so each write has to start from the file's present contents.
TEST_F(RegistryFileTest, ObjectsSharingAFileKeepEachOthersChanges) {
  Registry first = open();
  Registry second = open();
  ASSERT_TRUE(first.openKey("K", true));
  ASSERT_TRUE(second.openKey("K", true));
  first.writeInteger("a", 1);
  second.writeInteger("b", 2);  // written over a file that now holds "a"
  first.writeInteger("c", 3);

  Registry third = open();
  ASSERT_TRUE(third.openKeyReadOnly("K"));
  EXPECT_EQ(third.valueNames(), (QStringList{"a", "b", "c"}));
  // Only the file remains: no temporary file, no lock file.
  EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"currentuser.ini"});
}

TEST_F(RegistryFileTest, UnwritableFolderMakesTheWriteFail) {
  // Folders can't be made under /proc, not even by root, so this fails whatever user runs the
  // tests. Here openKey answers false and reports on stderr instead of throwing.
  Registry reg(Root::CurrentUser, std::make_shared<FileRegistryStore>("/proc/zelvo-no/currentuser.ini", "test"));
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(reg.openKey("K", true));
  EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty());
}

}  // namespace
}  // namespace zelvo::registry
