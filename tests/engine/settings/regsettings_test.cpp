// The main program's registry helpers over the real settings files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "mainprogram/engine/settings/regsettings.h"
#include "platform/registry/registry.h"
#include "tests/support/temp_env.h"

namespace zelvo {
namespace {

// A missing file and an empty one both give an empty array; tests that care about the difference
// use QFile::exists.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole content. Returns void because ASSERT_TRUE needs that; a failure leaves this
// helper but not the test that called it.
void writeAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Ends in a backslash, so a subkey is appended directly. The tests also append one with a second
// backslash, to check that doubled separators are accepted.
const QString Key = "\\Software\\Zelvo\\Z2011\\";

// Each test gets a settings folder of its own.
class RegSettingsTest : public ::testing::Test {
protected:
  // The folder is new and empty, so neither settings file exists until a test writes one.
  void SetUp() override {
    saved = qgetenv("ZELVO_CONFIG_DIR");
    dir = test::freshDir("settings");
    qputenv("ZELVO_CONFIG_DIR", dir.toUtf8());
  }
  void TearDown() override { qputenv("ZELVO_CONFIG_DIR", saved); }
  QString user() const { return dir + "/currentuser.ini"; }
  QString machine() const { return dir + "/localmachine.ini"; }

  QByteArray saved;
  QString dir;
};

TEST_F(RegSettingsTest, MachineStringGivesTheValueWhenItExistsEvenWhenEmpty) {
  // Section names in the file have no leading or trailing backslash, while the callers' keys may
  // have both.
  writeAll(machine(),
           "[Software\\Zelvo\\Z2011]\n"
           "\"Tools\"=\"/opt/zelvo/tools\"\n"
           "\"Temp\"=\"\"\n"
           "[Software\\Zelvo\\Leeg]\n");
  const struct {
    QString key, name, expected;
  } cases[] = {
      {Key, "Tools", "/opt/zelvo/tools"},
      {"software\\zelvo\\z2011", "TOOLS", "/opt/zelvo/tools"},
      {Key, "Temp", ""},                        // exists, empty: not the default
      {Key, "Bin", "onbekend"},                 // value missing
      {"\\Software\\Zelvo\\Leeg\\", "Tools", "onbekend"},  // key without values
      {"\\Software\\Zelvo\\Z2010\\", "Tools", "onbekend"},  // key missing
  };
  // Every case passes the same default, so an expected onbekend means that nothing was found, and
  // an empty string that an empty value was.
  for (const auto& c : cases) {
    EXPECT_EQ(ReadRegStringHKLMDefault(c.key, c.name, "onbekend"), c.expected) << c.name.toStdString();
  }
  // Without a default, a missing value gives an empty string, which a caller cannot tell from a
  // stored empty one.
  EXPECT_EQ(ReadRegStringHKLM(Key, "Bin"), "");
  EXPECT_EQ(ReadRegStringHKLM(Key, "Tools"), "/opt/zelvo/tools");
  // The current user's root is another file.
  EXPECT_EQ(ReadRegString(Key, "Tools", "x"), "x");
}

// Checked twice: first with no file at all, then with a file that holds another key. Reading must
// neither create the file nor add the key to it.
TEST_F(RegSettingsTest, ReadingAMissingKeyGivesTheDefaultAndCreatesNothing) {
  EXPECT_EQ(ReadRegInteger(Key + "WindowInfo", "TabHeight", 30), 30);
  EXPECT_EQ(ReadRegString(Key + "PrinterInfo", "UseRapportExtra", "0"), "0");
  EXPECT_FALSE(QFile::exists(user()));

  WriteRegInteger(Key + "Other", "x", 1);
  // The whole file is compared, so even a harmless-looking rewrite by a read would fail.
  const QByteArray before = readAll(user());
  EXPECT_EQ(ReadRegInteger(Key + "WindowInfo", "Left", 0), 0);
  EXPECT_EQ(readAll(user()), before);
  EXPECT_FALSE(registry::Registry(registry::Root::CurrentUser).keyExists(Key + "WindowInfo"));
}

// Writes with a doubled backslash, then reads in lower case, with a single separator and with a
// trailing one. All of these must reach the same key.
TEST_F(RegSettingsTest, WritingCreatesTheKeyAndReadsBackUnderAnySpelling) {
  WriteRegInteger(Key + "\\PrinterInfo", "Biljetten", 2);
  WriteRegString(Key + "\\PrinterInfo", "UseRapportExtra", "1");
  WriteRegBool(Key + "\\PrinterInfo", "Rekeningen", true);
  // Checks the stored form too: single separators, and an integer marked with its type.
  EXPECT_TRUE(readAll(user()).contains("[Software\\Zelvo\\Z2011\\PrinterInfo]\n\"Biljetten\"=int:2\n"));
  EXPECT_EQ(ReadRegInteger("software\\zelvo\\z2011\\printerinfo", "biljetten", -1), 2);
  EXPECT_EQ(ReadRegString(Key + "PrinterInfo\\", "UseRapportExtra", "0"), "1");
  // A boolean is stored as an integer, so true reads back as 1.
  EXPECT_EQ(ReadRegInteger(Key + "PrinterInfo", "Rekeningen", -1), 1);
  // Overwriting keeps one value.
  WriteRegInteger(Key + "PrinterInfo", "BILJETTEN", -1);
  // Written as BILJETTEN and read as Biljetten; a result of 2 would mean that the old value
  // survived beside the new one, and 5 that neither was found.
  EXPECT_EQ(ReadRegInteger(Key + "PrinterInfo", "Biljetten", 5), -1);
  // A wrongly typed value is an error, not a silent default.
  EXPECT_THROW(ReadRegInteger(Key + "PrinterInfo", "UseRapportExtra", 0), registry::RegistryError);
}

TEST_F(RegSettingsTest, WindowBoundsAreSavedUnderWindowInfo) {
  // The order is left, top, width, height, tab height, as the reads below show.
  SaveWindowBounds({12, 34, 1024, 768, 30});
  const QString key = Key + "WindowInfo";
  EXPECT_EQ(ReadRegInteger(key, "Left", 0), 12);
  EXPECT_EQ(ReadRegInteger(key, "Top", 0), 34);
  EXPECT_EQ(ReadRegInteger(key, "Width", 0), 1024);
  EXPECT_EQ(ReadRegInteger(key, "Height", 0), 768);
  EXPECT_EQ(ReadRegInteger(key, "TabHeight", 0), 30);
  // Written atomically: no temporary or lock file stays behind.
  EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"currentuser.ini"});
}

TEST_F(RegSettingsTest, DamagedFileGivesDefaultsAndIsNotLost) {
  static const char bytes[] = "\x89PNG\r\n\x1a\n\x00\x00\xff\xd8 [WindowInfo \"Left\"=int:";
  // The bytes contain NULs, so the length comes from the array, less its terminator; a plain
  // string conversion would stop at the first NUL.
  const QByteArray garbage(bytes, sizeof bytes - 1);
  writeAll(user(), garbage);

  ::testing::internal::CaptureStderr();
  // Reading falls back to the default and reports the damage on stderr, but leaves the file as it
  // is.
  EXPECT_EQ(ReadRegInteger(Key + "WindowInfo", "Left", 0), 0);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("beschadigd"), std::string::npos) << err;
  EXPECT_EQ(readAll(user()), garbage);

  ::testing::internal::CaptureStderr();
  // Writing is what sets the damaged file aside and starts a new one.
  SaveWindowBounds({1, 2, 3, 4, 5});
  ::testing::internal::GetCapturedStderr();
  // The suffix varies, hence the pattern. Saving five values must still leave just one copy.
  const QStringList aside = QDir(dir).entryList({"currentuser.ini.beschadigd-*"}, QDir::Files);
  ASSERT_EQ(aside.size(), 1);
  EXPECT_EQ(readAll(dir + "/" + aside.first()), garbage);
  EXPECT_EQ(ReadRegInteger(Key + "WindowInfo", "TabHeight", 0), 5);
}

TEST_F(RegSettingsTest, SystemPathsKeepTheirContracts) {
  // No machine file exists yet, so a missing key gives an empty path rather than an error.
  EXPECT_EQ(GetMSInfoPath(), "");
  writeAll(machine(), "[Software\\Microsoft\\Shared Tools\\MSInfo]\n\"Path\"=\"/usr/bin/sysinfo\"\n");
  EXPECT_EQ(GetMSInfoPath(), "/usr/bin/sysinfo");

  // The desktop's user folders come from XDG's user-dirs file.
  const QByteArray savedXdg = qgetenv("XDG_CONFIG_HOME");
  const QString xdg = test::freshDir("xdg");
  writeAll(xdg + "/user-dirs.dirs",
           ("XDG_DESKTOP_DIR=\"" + xdg + "/Bureaublad\"\n"
            "XDG_DOCUMENTS_DIR=\"" + xdg + "/Documenten\"\n"
            "XDG_TEMPLATES_DIR=\"" + xdg + "/Sjablonen\"\n").toUtf8());
  // Changed only around the call, because the variable belongs to the whole process.
  qputenv("XDG_CONFIG_HOME", xdg.toUtf8());
  std::array<QString, ShellFolderCount> folders;
  // Marks every entry, so that the ones ReadShellFolders does not set can be recognised: folders
  // missing from the user-dirs file keep their earlier value.
  folders.fill("voorheen");
  ReadShellFolders(folders);
  qputenv("XDG_CONFIG_HOME", savedXdg);

  // The array is parallel to ShellFolderNames; index 4, Personal, receives the documents folder.
  EXPECT_EQ(QString(ShellFolderNames[4]), "Personal");
  EXPECT_EQ(folders[0], xdg + "/Bureaublad");
  EXPECT_EQ(folders[4], xdg + "/Documenten");
  EXPECT_EQ(folders[10], xdg + "/Sjablonen");
  for (int i : {1, 2, 3, 5, 6, 7, 8, 9}) EXPECT_EQ(folders[i], "voorheen") << ShellFolderNames[i];
}

}  // namespace
}  // namespace zelvo
