// A whole client save while the disk fails: the client record, a new child
// (whose after-post rule sums the children into the totals) and a question
// record, saved together as the main window saves them, with the calculation
// running on every re-read. Every read, write and sync in turn fails, once or
// from then on. The program never aborts, and what it reports matches what a
// restart finds: a record the save left pending was not written, one it
// posted was; a save reported as failed left something unwritten.
#include "mainprogram/engine/datamodule/gegevens.h"
#include "platform/db/table.h"
#include "tests/engine/datamodule/dm_fixture.h"
#include "tests/platform/db/faultvfs.h"

namespace zelvo::test {
namespace {

using Op = db::test::FaultVfs::Op;

bool pending(const db::DataSet* t) {
  return t->state() == db::DataSetState::Edit || t->state() == db::DataSetState::Insert;
}

TEST_F(DataModuleTest, ClientSaveUnderInjectedIoFaults) {
  open();
  const int id = addClient(QStringLiteral("Jansen"), QStringLiteral("J"));
  dm.reset();
  db::Session::instance().closeAll();

  db::test::FaultVfs vfs;
  int failures = 0, saves = 0, runs = 0;
  for (const Op op : {Op::Read, Op::Write, Op::Sync}) {
    for (const bool persistent : {false, true}) {
      for (int n = 1; n < 100000; ++n) {
        const QString name = QStringLiteral("%1%2%3").arg(db::test::FaultVfs::opName(op)).arg(persistent ? "+" : "-").arg(n);
        const std::string what = name.toStdString();
        dialogs.onUnexpected = [what](const QString&) {};  // the failures' own messages
        open();
        ASSERT_TRUE(dm->Tbl_BelPlichtige->locate(QStringLiteral("ID"), id)) << what;
        const int kidsBefore = countRows(QStringLiteral("Kinderen"), id);
        db::Table* client = dm->Tbl_BelPlichtige;
        db::Table* kids = dm->Tbl_Kinderen;
        db::Table* vragen = dm->Tbl_Vragen;
        client->edit();
        client->fieldByName(QStringLiteral("ZOEKNAAM")).setAsString(name);
        kids->append();
        kids->fieldByName(QStringLiteral("VOORLETTERS")).setAsString(QStringLiteral("K"));
        kids->fieldByName(QStringLiteral("GEBOORTEDATUM")).setAsDate(DateTime::fromYmd(2005, 3, 1));
        if (vragen->recordCount() == 0) vragen->append(); else vragen->edit();
        vragen->fieldByName(QStringLiteral("WAJONG_BPL")).setAsString(n % 2 ? QStringLiteral("J") : QStringLiteral("N"));
        const QString wajong = vragen->fieldByName(QStringLiteral("WAJONG_BPL")).asString();

        vfs.failAt(op, n, persistent);
        bool reportedSaved = false;
        try {
          dm->PostTabellen();
          reportedSaved = true;
        } catch (const std::exception&) {
          // reported to the user
        }
        const bool fired = vfs.fired();
        vfs.clear();
        const bool clientStored = !pending(client), kidStored = !pending(kids), vragenStored = !pending(vragen);
        ++runs;
        failures += reportedSaved ? 0 : 1;
        saves += reportedSaved ? 1 : 0;
        dm.reset();
        db::Session::instance().closeAll();
        dialogs.clear();

        dialogs.onUnexpected = [what](const QString& text) { ADD_FAILURE() << what << ": " << text.toStdString(); };
        EXPECT_EQ(database().integrityCheck(), "ok") << what;
        // Saved means all of it; failed means something was left unwritten.
        EXPECT_EQ(reportedSaved, clientStored && kidStored && vragenStored) << what;
        EXPECT_EQ(valueOf(QStringLiteral("Belplichtige"), QStringLiteral("ZOEKNAAM"), id).toString() == name, clientStored)
            << what;
        EXPECT_EQ(countRows(QStringLiteral("Kinderen"), id), kidsBefore + (kidStored ? 1 : 0)) << what;
        if (vragenStored) EXPECT_EQ(valueOf(QStringLiteral("Vragen"), QStringLiteral("WAJONG_BPL"), id).toString(), wajong) << what;
        db::Session::instance().closeAll();
        if (!fired) break;
      }
    }
  }
  EXPECT_GT(failures, 10);
  EXPECT_GT(saves, 10);
  std::cout << runs << " saves under faults, " << failures << " reported as failed\n";
}

}  // namespace
}  // namespace zelvo::test
