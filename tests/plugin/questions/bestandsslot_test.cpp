/*
 * Takes, inspects and releases the lock on a document, first within this process and then between
 * separate probe processes. MaakSchrijfbaar takes the lock, SlotHouderVan reads who holds it, and
 * MaakAlleenLezen gives it back, but only for the holder. The tests also write lock files by hand
 * to play a foreign, damaged or abandoned holder. Each test works in its own temporary directory,
 * so no lock carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "plugin/questions/bestanden/bestandsslot.h"

using namespace zelvo::oltra;

namespace {

QString probe() { return QCoreApplication::applicationDirPath() + "/zelvo_slot_probe"; }

// The QFile closes when the helper returns, so the content is on disk before a caller locks the
// path.
QString maakBestand(const QTemporaryDir& dir, const QString& name) {
  const QString path = dir.filePath(name);
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<AANGIFTE/>\r\n");
  return path;
}

// Returns only once the probe has printed "ready", so a caller can have several running before it
// lets them compete.
std::unique_ptr<QProcess> startProbe(const QString& file, const QString& go) {
  auto p = std::make_unique<QProcess>();
  p->start(probe(), {file, go});
  EXPECT_TRUE(p->waitForStarted(5000));
  while (!p->canReadLine()) EXPECT_TRUE(p->waitForReadyRead(5000));
  EXPECT_EQ(p->readLine().trimmed(), "ready");
  return p;
}

// Gives "timeout" in place of a verdict; the caller accepts only "0" or "1", so a silent probe
// fails the test.
QByteArray uitslag(QProcess& p) {
  while (!p.canReadLine())
    if (!p.waitForReadyRead(10000)) return "timeout";
  return p.readLine().trimmed();
}

}  // namespace

TEST(BestandsSlot, OneProcessTakesAndGivesBack) {
  QTemporaryDir dir;
  const QString file = maakBestand(dir, "F000012345V03J11AangifteEnOpgaaf.XML");
  EXPECT_FALSE(MaakSchrijfbaar(dir.filePath("ontbreekt.XML")));
  EXPECT_FALSE(MaakAlleenLezen(file));  // free: nothing to give back

  EXPECT_TRUE(MaakSchrijfbaar(file));
  EXPECT_FALSE(MaakSchrijfbaar(file));  // taken already
  const auto holder = SlotHouderVan(file);
  ASSERT_TRUE(holder.has_value());
  EXPECT_EQ(*holder, DitProces());
  EXPECT_FALSE(holder->gebruiker.isEmpty());
  EXPECT_FALSE(holder->start.isEmpty());
  EXPECT_FALSE(SlotIsVerlopen(*holder));

  EXPECT_TRUE(MaakAlleenLezen(file));
  EXPECT_FALSE(MaakAlleenLezen(file));
  EXPECT_FALSE(SlotHouderVan(file).has_value());
  // Only the document may remain: a leftover lock or helper file would show up in this listing.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"F000012345V03J11AangifteEnOpgaaf.XML"});
}

namespace {

// ASSERT_TRUE leaves just this helper, so the calling test carries on after a failed open.
void schrijfSlot(const QString& path, const QByteArray& content) {
  QFile lock(path);
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
  lock.write(content);
}

}  // namespace

TEST(BestandsSlot, ForeignLocksAreNotTakenOver) {
  QTemporaryDir dir;
  const QString file = maakBestand(dir, "klanten.xml");
  const QString lock = SlotBestandsnaam(file);
  schrijfSlot(lock, "gebruiker=piet\nhost=andere-werkplek\npid=1\nstart=1\n");  // other host: cannot tell
  EXPECT_FALSE(MaakSchrijfbaar(file));
  EXPECT_FALSE(MaakAlleenLezen(file));
  EXPECT_TRUE(QFile::exists(lock));
  // A lock that cannot be read names no one: it may be another user's.
  if (geteuid() != 0) {
    // Write-only permission makes the lock unreadable to its owner; root reads it regardless,
    // hence the check on the user id.
    ASSERT_TRUE(QFile::setPermissions(lock, QFileDevice::WriteOwner));
    EXPECT_FALSE(MaakSchrijfbaar(file));
    EXPECT_TRUE(QFile::exists(lock));
  }
}

TEST(BestandsSlot, AnEmptyOrDamagedLockOfNoLivingProcessIsStale) {
  QTemporaryDir dir;
  const QString file = maakBestand(dir, "klanten.xml");
  const QString lock = SlotBestandsnaam(file);
  // Empty, without any key, and lacking host and start. Each round ends by releasing the lock, so
  // the next begins with a free file.
  for (const QByteArray content : {QByteArray(), QByteArray("rommel"), QByteArray("gebruiker=piet\npid=12\n")}) {
    schrijfSlot(lock, content);
    EXPECT_TRUE(SlotHouderVan(file).has_value()) << content.constData();
    EXPECT_FALSE(MaakAlleenLezen(file)) << content.constData();  // not ours to give back
    EXPECT_TRUE(MaakSchrijfbaar(file)) << content.constData();
    EXPECT_EQ(SlotHouderVan(file), DitProces()) << content.constData();
    EXPECT_TRUE(MaakAlleenLezen(file)) << content.constData();
  }
  // Also the breaker's own lock, left empty by a taker that died.
  schrijfSlot(lock, "");
  schrijfSlot(lock + ".breken", "");
  EXPECT_TRUE(MaakSchrijfbaar(file));
  EXPECT_TRUE(MaakAlleenLezen(file));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"klanten.xml"});
}

TEST(BestandsSlot, ItsLockIsReadableByEveryUserWhateverTheUmask) {
  QTemporaryDir dir;
  const QString file = maakBestand(dir, "klanten.xml");
  // This mask strips all rights of group and others from new files. It applies to the whole
  // process, so it is restored before an assertion can leave the test.
  const mode_t old = umask(077);
  const bool taken = MaakSchrijfbaar(file);
  umask(old);
  ASSERT_TRUE(taken);
  EXPECT_TRUE(QFile::permissions(SlotBestandsnaam(file)) & QFileDevice::ReadOther);
  EXPECT_TRUE(MaakAlleenLezen(file));
}

TEST(BestandsSlot, OfSeveralProcessesExactlyOneWinsAndAKilledHoldersLockIsTakenOver) {
  QTemporaryDir dir;
  const QString file = maakBestand(dir, "F000012345V01J11AangifteEnOpgaaf.XML");
  const QString go = dir.filePath("go");
  std::vector<std::unique_ptr<QProcess>> probes;
  for (int i = 0; i < 6; ++i) probes.push_back(startProbe(file, go));
  // Creates the file only after all six probes have reported ready.
  QFile(go).open(QIODevice::WriteOnly);

  int winners = 0;
  QProcess* winner = nullptr;
  for (auto& p : probes) {
    const QByteArray r = uitslag(*p);
    ASSERT_TRUE(r == "0" || r == "1") << r.constData();
    if (r == "1") {
      ++winners;
      winner = p.get();
    }
  }
  // Must stop the test on failure: without a winner the pointer used below is null.
  ASSERT_EQ(winners, 1);
  EXPECT_FALSE(MaakSchrijfbaar(file));  // a living holder keeps it

  const auto holder = SlotHouderVan(file);
  ASSERT_TRUE(holder.has_value());
  EXPECT_EQ(holder->pid, winner->processId());
  winner->kill();
  // Waiting also reaps the child; until then a killed process still occupies its pid.
  winner->waitForFinished(5000);
  EXPECT_TRUE(SlotIsVerlopen(*holder));
  EXPECT_TRUE(MaakSchrijfbaar(file));  // the crashed holder's lock is taken over
  EXPECT_EQ(SlotHouderVan(file)->pid, DitProces().pid);
  EXPECT_TRUE(MaakAlleenLezen(file));

  for (auto& p : probes) {
    // The killed winner has already ended, so its wait returns at once.
    p->closeWriteChannel();
    p->waitForFinished(5000);
  }
}
