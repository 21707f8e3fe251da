// The plug-in as a desktop program on a virtual display with a window manager,
// driven by keys as a user drives it: the first start installs the desktop
// entry, a client is added and kept, and a start with a client on its command
// line ends by what the user did in the client dialog.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <memory>

#include "tests/support/temp_env.h"
#include "tests/support/virtueel_bureaublad.h"

namespace {

class OltraOpHetBureaublad : public ::testing::Test {
protected:
  void SetUp() override {
    desktop.Start();
    if (HasFatalFailure() || IsSkipped()) return;
    xdotool = QStandardPaths::findExecutable("xdotool");
    if (xdotool.isEmpty()) {
      if (qEnvironmentVariable("CI") == "true") FAIL() << "xdotool is needed on CI";
      GTEST_SKIP() << "xdotool not installed";
    }
    env = desktop.env;
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("ZELVO_CONFIG_DIR", desktop.home + "/zelvo-config");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
  }

  QString lijstBestand() const { return desktop.home + "/zelvo/O2011/Database/Klanten11.xml"; }
  QByteArray lijst() const {
    QFile f(lijstBestand());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  std::unique_ptr<QProcess> start(const QStringList& args) {
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start(QStringLiteral(ZELVO_OLTRA_PROGRAMMA), args);
    EXPECT_TRUE(p->waitForStarted(30000));
    return p;
  }

  // Runs xdotool on the display and returns its output.
  QByteArray xdo(const QStringList& args, int timeoutMs = 60000) {
    QProcess x;
    x.setProcessEnvironment(env);
    x.start(xdotool, args);
    EXPECT_TRUE(x.waitForFinished(timeoutMs)) << args.join(' ').toStdString();
    return x.readAllStandardOutput();
  }

  // Waits for a visible window whose title holds the text, makes it active
  // and returns its id.
  QString wachtOpVenster(const QString& titel) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60000) {
      const QByteArray ids = xdo({"search", "--onlyvisible", "--name", titel}).trimmed();
      if (!ids.isEmpty()) {
        const QString id = QString::fromLatin1(ids.split('\n').last());
        xdo({"windowactivate", "--sync", id}, 10000);
        QThread::msleep(300);  // the window takes the focus it is given
        return id;
      }
      QThread::msleep(200);
    }
    ADD_FAILURE() << "no window " << titel.toStdString();
    return QString();
  }

  void toetsen(const QString& keys) { xdo(QStringList{"key", "--delay", "150"} + keys.split(' ')); }

  bool wachtTot(const std::function<bool()>& klaar) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60000) {
      if (klaar()) return true;
      QThread::msleep(100);
    }
    return false;
  }

  static int einde(QProcess& p) {
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    return p.exitCode();
  }

  zelvo::test::VirtueelBureaublad desktop;
  QProcessEnvironment env;
  QString xdotool;
};

}  // namespace

TEST_F(OltraOpHetBureaublad, FromTheDesktopEntryAClientIsAddedAndKept) {
  // First start: the data folder and the desktop entry.
  auto eerste = start({"--eerste-installatie"});
  const QString venster = wachtOpVenster("HARVELIN - OLTRA");
  ASSERT_FALSE(venster.isEmpty());
  QFile item(desktop.home + "/applications/zelvo-oltra-2011.desktop");
  ASSERT_TRUE(item.open(QIODevice::ReadOnly));
  const QByteArray tekst = item.readAll();
  EXPECT_TRUE(tekst.contains("\nName=Zelvo OLTRA 2011\n"));
  EXPECT_TRUE(tekst.contains("\nExec=" + QByteArray(ZELVO_OLTRA_PROGRAMMA) + "\n")) << tekst.constData();
  EXPECT_TRUE(QDir(desktop.home + "/zelvo/O2011/Database").exists());

  // "Muteren", the separate IB returns, "Toevoegen"; the client dialog.
  toetsen("alt+k m End End alt+k t");
  wachtOpVenster("NIEUWE KLANT");
  toetsen("K 9 Tab N i e u w e Tab Tab Tab Tab 1 2 3 4 5 6 7 8 2 alt+r space alt+o");
  EXPECT_TRUE(wachtTot([&] { return lijst().contains("<FISCAALNR>123456782</FISCAALNR>"); })) << lijst().constData();
  EXPECT_TRUE(lijst().contains("<NAAM>Nieuwe</NAAM>"));
  wachtOpVenster("HARVELIN - OLTRA");
  toetsen("alt+F4");
  EXPECT_EQ(einde(*eerste), 0);
  EXPECT_TRUE(QDir(desktop.home + "/zelvo/O2011/Database").entryList({"*.lock"}, QDir::Files).isEmpty());

  // A restart lists it: the search finds it and its dialog changes it.
  auto tweede = start({});
  wachtOpVenster("HARVELIN - OLTRA");
  toetsen("alt+k m alt+z");
  wachtOpVenster("Zoek klant");
  toetsen("N i e u w Return");
  wachtOpVenster("HARVELIN - OLTRA");
  toetsen("alt+b k");
  wachtOpVenster("Klantgegevens");
  toetsen("Tab End space B V alt+o");
  EXPECT_TRUE(wachtTot([&] { return lijst().contains("<NAAM>Nieuwe BV</NAAM>"); })) << lijst().constData();
  wachtOpVenster("HARVELIN - OLTRA");
  toetsen("alt+F4");
  EXPECT_EQ(einde(*tweede), 0);

  // A client on the command line: its dialog opens; Escape ends the start
  // cancelled, with the client in the list.
  auto derde = start({"1", "[987654321]", "[1]", "[Tweede", "Klant]", "[]"});
  wachtOpVenster("Klantgegevens");
  toetsen("Escape");
  EXPECT_NE(einde(*derde), 0);
  EXPECT_TRUE(lijst().contains("<FISCAALNR>987654321</FISCAALNR>"));
  EXPECT_TRUE(lijst().contains("<NAAM>Tweede Klant</NAAM>"));
  EXPECT_TRUE(lijst().contains("<NAAM>Nieuwe BV</NAAM>"));
}

TEST_F(OltraOpHetBureaublad, AClientsReturnOpensTakesAnAnswerByKeysAndClosesUnsavedAfterTwoQuestions) {
  auto eerste = start({"--eerste-installatie"});
  ASSERT_FALSE(wachtOpVenster("HARVELIN - OLTRA").isEmpty());
  toetsen("alt+F4");
  EXPECT_EQ(einde(*eerste), 0);

  // A client on the command line: its dialog is saved, its return opens in
  // the index; the search finds a question, an amount is typed into it.
  auto start2 = start({"1", "[987654321]", "[1]", "[Derde", "Klant]", "[]"});
  wachtOpVenster("Klantgegevens");
  toetsen("alt+o");
  ASSERT_FALSE(wachtOpVenster("Aangifte").isEmpty());
  toetsen("alt+z G o o d w i l l alt+v 1 2 3 Tab");
  // Closing with the change unsaved: "Ja", then "Nee" lets it go.
  toetsen("alt+F4");
  wachtOpVenster("Bevestiging");
  toetsen("shift+Tab space");
  QThread::msleep(500);
  wachtOpVenster("Bevestiging");
  toetsen("Tab space");
  EXPECT_NE(einde(*start2), 0);
  EXPECT_TRUE(lijst().contains("<NAAM>Derde Klant</NAAM>"));
}

TEST_F(OltraOpHetBureaublad, AReturnAnsweredByKeysIsSavedClosedWithSluitenAndFoundAgain) {
  auto eerste = start({"--eerste-installatie"});
  ASSERT_FALSE(wachtOpVenster("HARVELIN - OLTRA").isEmpty());
  toetsen("alt+F4");
  EXPECT_EQ(einde(*eerste), 0);
  const QString aangifte = desktop.home + "/zelvo/O2011/Database/F987654321V01J11AangifteEnOpgaaf.XML";
  auto bestand = [&] {
    QFile f(aangifte);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QStringList klant{"1", "[987654321]", "[1]", "[Vierde", "Klant]", "[]"};

  // An amount typed, "Opslaan", the findings' list (if any) closed, then
  // "Sluiten": the start ends with 0.
  auto tweede = start(klant);
  wachtOpVenster("Klantgegevens");
  toetsen("alt+o");
  ASSERT_FALSE(wachtOpVenster("Aangifte").isEmpty());
  toetsen("alt+z G o o d w i l l alt+v 1 2 3 Tab alt+o");
  EXPECT_TRUE(wachtTot([&] { return bestand().contains("   <NR>161</NR>\r\n   <ANTW>;;123</ANTW>\r\n"); })) << bestand().constData();
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 5000) {
    const QByteArray lijst = xdo({"search", "--onlyvisible", "--name", "Invoerfouten|Waarschuwingen"}).trimmed();
    if (!lijst.isEmpty()) {
      xdo({"windowactivate", "--sync", QString::fromLatin1(lijst.split('\n').last())}, 10000);
      toetsen("Escape");
      break;
    }
    QThread::msleep(200);
  }
  wachtOpVenster("Aangifte");
  toetsen("alt+l");
  EXPECT_EQ(einde(*tweede), 0);

  // A new start reads it back: the return opens unchanged, so "Sluiten" is
  // there at once, and the file still holds the answer.
  const QByteArray opgeslagen = bestand();
  auto derde = start(klant);
  wachtOpVenster("Klantgegevens");
  toetsen("alt+o");
  ASSERT_FALSE(wachtOpVenster("Aangifte").isEmpty());
  toetsen("alt+l");
  EXPECT_EQ(einde(*derde), 0);
  EXPECT_EQ(bestand(), opgeslagen);
}
