// Two workstations on one data folder, as two processes: of two takers of one
// lock exactly one wins, also when the file does not exist yet, and a list
// whose lock was reset and taken by the other is not saved over his work.
#include <gtest/gtest.h>

#include <QProcess>
#include <memory>

#include "klantenomgeving.h"
#include "plugin/clients/klanten/klantenbestand.h"
#include "plugin/clients/klanten/klantenslot.h"
#include "plugin/questions/bestanden/bestandsslot.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

class TweeWerkplekken : public zelvo::test::KlantenOmgeving {
protected:
  // Starts a holder and waits for its answer: whether it took the lock.
  std::pair<std::unique_ptr<QProcess>, bool> houder(const QString& file, bool reset = false) {
    auto p = std::make_unique<QProcess>();
    QStringList args{file};
    if (reset) args << "--reset";
    p->start(QStringLiteral(ZELVO_SLOTHOUDER), args);
    EXPECT_TRUE(p->waitForStarted(30000));
    while (!p->canReadLine() && p->state() == QProcess::Running) p->waitForReadyRead(1000);
    const bool genomen = p->readLine().trimmed() == "1";
    return {std::move(p), genomen};
  }
  static void stop(QProcess& p) {
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
  }
};

}  // namespace

TEST_F(TweeWerkplekken, OneOfTwoTakersWinsAlsoForAMissingFile) {
  for (const QString& file : {map + "bestaat.XML", map + "nog-niet.XML"}) {
    if (file.endsWith("bestaat.XML")) schrijf(file, "x");
    auto [eerste, eersteGenomen] = houder(file);
    auto [tweede, tweedeGenomen] = houder(file);
    EXPECT_TRUE(eersteGenomen) << file.toStdString();
    EXPECT_FALSE(tweedeGenomen) << file.toStdString();
    EXPECT_FALSE(NeemSlot(file));  // this process neither
    stop(*eerste);
    stop(*tweede);
    EXPECT_TRUE(NeemSlot(file));  // free again once the holder gave it back
    EXPECT_TRUE(GeefSlot(file));
  }
}

TEST_F(TweeWerkplekken, ASaveAfterTheLockWasResetAndTakenElsewhereIsRefused) {
  schrijf(map + "Klanten11.xml", lees(QStringLiteral(ZELVO_CLIENTS_TESTDATA "/Klanten11.xml")));
  TKlantenLijst lijst;
  lijst.SetSlotVereist(true);
  KlantenlijstSlot slot;
  ASSERT_TRUE(slot.Neem(lijst));
  ASSERT_TRUE(SaveListviewToFile(lijst));

  auto [ander, genomen] = houder(map + "Klanten11.xml", true);
  ASSERT_TRUE(genomen);
  const QByteArray voor = lees(map + "Klanten11.xml");
  lijst.Rij(0)->velden[KV_NAAM] = "Overschreven";
  EXPECT_FALSE(SaveListviewToFile(lijst));
  EXPECT_EQ(lees(map + "Klanten11.xml"), voor);
  ASSERT_FALSE(dialogs.texts().isEmpty());
  EXPECT_TRUE(dialogs.texts().last().contains("In gebruik bij ")) << dialogs.texts().last().toStdString();
  // Giving back a lock that is no longer ours fails and says so.
  EXPECT_FALSE(slot.GeefTerug());
  stop(*ander);
}
