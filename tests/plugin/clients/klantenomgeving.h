#pragma once
// A data folder of the plug-in for one test: the registry in memory naming a
// fresh folder as the data folder, the scripted dialogs installed, and small
// helpers to write and read the files there.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <ostream>

#include "platform/ui/dialogs.h"
#include "platform/ui/scripteddialogs.h"
#include "plugin/questions/bestanden/oltramappen.h"
#include "tests/support/memory_registry.h"
#include "tests/support/temp_env.h"

// Texts in failures as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace zelvo::test {

class KlantenOmgeving : public ::testing::Test {
protected:
  void SetUp() override {
    oltra::VergeetMappen();
    map = freshDir("oltra") + "/";
    ASSERT_TRUE(oltra::SchrijfRegistryLM(oltra::OltraRegistryKey, "Database", map));
    dialogs.onUnexpected = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
  }
  void TearDown() override {
    oltra::SetVorigJaarDataMapBron(nullptr);
    oltra::VergeetMappen();
  }

public:
  static QByteArray lees(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
  }
  static void schrijf(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  // Lines joined with CR LF.
  static QByteArray regels(const QStringList& lines) { return (lines.join("\r\n") + "\r\n").toLatin1(); }

protected:

  MemoryRegistries registries;
  QString map;
  ui::ScriptedDialogs dialogs;
  ui::DialogsScope scope{dialogs};
};

// The 19 tag lines of a client in this year's layout, with the given values
// (tag=value) and the rest empty.
QStringList KlantBlok(const QStringList& waarden, const QStringList& leden = {});

// A list file with one fiscal unity (123456782, 1) of Apeldoorn, its parent
// (123456782, 2) and under it the subsidiary (111222333, 3), and a separate
// VPB return (100000009, 1); all numbers pass the fiscal-number check.
QByteArray FEKlantenlijst();

}  // namespace zelvo::test
