#pragma once
// The main window over a real data module: a database in a folder of its
// own with two clients (the first with a partner, children, premium periods
// and questions), the window built and shown on the offscreen platform and
// bound to the module's data sources.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <ostream>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"
#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/session.h"
#include "platform/db/transaction.h"
#include "tests/shell/hoofdvenster_fixture.h"
#include "tests/shell/kijkomgeving.h"

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace zelvo::shell::paginatest {

using Koppeling = kijk::Koppeling;

inline double dag(int y, int m, int d) { return DateTime::fromYmd(y, m, d).value(); }

class PaginaFixture : public hoofdtest::HoofdFixture {
protected:
  void SetUp() override {
    HoofdFixture::SetUp();
    db::Session::instance().setAliasStore(std::make_unique<db::MemoryAliasStore>());
    db::Session::instance().createAlias(AliasHuidigJaar, databaseMap);
    { TDataModule1 leeg; }  // makes the empty database
    vul(db::Session::instance().database(AliasHuidigJaar));
    venster = std::make_unique<TFrm_Hoofd>(diensten);
    koppeling = std::make_unique<Koppeling>();
    venster->setGegevensmodule(koppeling.get());
    venster->resize(1000, 700);
    venster->show();
    QApplication::setActiveWindow(venster.get());
    settle();
  }
  void TearDown() override {
    venster->setGegevensmodule(nullptr);
    koppeling.reset();
    venster.reset();
    db::Session::instance().closeAll();
    HoofdFixture::TearDown();
  }

  static void vul(db::Database& db) {
    db::Transaction tx(db, QStringLiteral("Vullen"));
    db.execute("INSERT INTO Belplichtige (ID, ZOEKNAAM, CORRESP_NAAM, SOORT_BILJET, FISCAAL_PARTNER, GEB_DATUM, "
               "P_NAAM, P_SOORT_BILJET, P_GEBOORTEDATUM, DAT_AANGIFTE) VALUES (1, 'Jansen', 'J. Jansen', 'O', 'J', ?, "
               "'A. Bakker', 'O', ?, ?)",
               {dag(1955, 3, 14), dag(1958, 7, 1), dag(2012, 4, 2)});
    db.execute("INSERT INTO Belplichtige (ID, ZOEKNAAM, CORRESP_NAAM, SOORT_BILJET, FISCAAL_PARTNER, GEB_DATUM) "
               "VALUES (2, 'Pietersen', 'P. Pietersen', 'O', 'N', ?)",
               {dag(1980, 6, 1)});
    db.execute("INSERT INTO Hoofd_Diversen (ID, VAN_AOW_BELPL, TM_AOW_BELPL, VAN_AWBZ_BELPL) VALUES (1, ?, ?, ?)",
               {dag(2011, 1, 1), dag(2011, 6, 30), dag(2011, 3, 1)});
    db.execute("INSERT INTO Hoofd_Diversen (ID, VAN_AOW_BELPL) VALUES (2, ?)", {dag(2011, 7, 1)});
    db.execute("INSERT INTO Vragen (ID, WAJONG_BPL) VALUES (1, 'J')");
    db.execute("INSERT INTO Vragen (ID, WAJONG_BPL) VALUES (2, 'N')");
    db.execute("INSERT INTO Kinderen (ID, VOORLETTERS, GEBOORTEDATUM) VALUES (1, 'P', ?)", {dag(2001, 5, 5)});
    db.execute("INSERT INTO Kinderen (ID, VOORLETTERS, GEBOORTEDATUM) VALUES (1, 'AM', ?)", {dag(2005, 9, 15)});
    db.execute("INSERT INTO Consulenten (Naam) VALUES ('Piet Adviseur')");
    db.execute("INSERT INTO Landcodes (LANDCODE) VALUES ('BEL')");
    db.execute("INSERT INTO Statuscodes (Statuscode, Statusnaam) VALUES (30, 'Definitief')");
    tx.commit();
  }

  static void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  TDataModule1& dm() { return *koppeling->dataModule(); }
  template <typename T = QWidget>
  T* w(const char* naam) {
    T* gevonden = venster->findChild<T*>(QLatin1String(naam));
    EXPECT_NE(gevonden, nullptr) << naam;
    return gevonden;
  }
  QString tekst(const char* label) { return w<QLabel>(label)->text(); }
  void toonPagina(int index) {
    venster->PageControl1->setCurrentIndex(index);
    settle();
  }
  // The text an edit shows once its page is shown (the other pages' edits
  // catch up with the record when their page shows).
  QString getoond(const char* edit) {
    auto* e = w<QLineEdit>(edit);
    for (QWidget* p = e; p; p = p->parentWidget())
      if (const int index = venster->PageControl1->indexOf(p); index >= 0) toonPagina(index);
    return e->text();
  }
  // Focus into a control, type, and leave it for another control.
  void typ(const char* naam, const QString& keys, const char* daarna = "DBEdit_Postcode") {
    QWidget* c = w(naam);
    c->setFocus();
    QTest::keyClicks(c, keys);
    w(daarna)->setFocus();
    settle();
  }

  std::unique_ptr<TFrm_Hoofd> venster;
  std::unique_ptr<Koppeling> koppeling;
};

}  // namespace zelvo::shell::paginatest
