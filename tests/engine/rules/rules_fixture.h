/*
 * Sets up one working engine per test and gives tests two ways to see what a rule did. SetUp
 * registers a temporary folder under the current-year alias, then builds the data module, whose
 * rules report to RecordingScreen through the hooks. Tests change the client through the module's
 * dataset, and read results back with SQL from the same database, so what was stored can be told
 * apart from what the dataset holds. Dialog answers must be queued before the rule that asks for
 * them. Import flag, clock, terminate state and session are shared by the whole process, so both
 * SetUp and TearDown put them back.
 */
#pragma once
// A data module with its record rules over a real SQLite database in a fresh
// folder, scripted dialogs, a fixed clock in 2011 and a main window that
// records what the rules show it.
#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>
#include <memory>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "platform/core/appservices.h"
#include "platform/db/database.h"
#include "platform/db/session.h"
#include "platform/ui/exceptions.h"
#include "platform/ui/scripteddialogs.h"
#include "tests/support/temp_env.h"

namespace zelvo::test {

class RecordingScreen : public ClientScreen {
public:
  void NoEmptyRecordKinderen() override {}
  void ShowPartnerColumn(bool) override {}

  int CurrentPerson() const override { return person; }
  void FocusZoeknaam() override { calls << "FocusZoeknaam"; }
  void FocusGezamenlijkeHuishouding() override { calls << "FocusGezamenlijkeHuishouding"; }
  void EnableAlleenstaandeOuderenEdit(int p, bool enabled) override { aowEditEnabled[p] = enabled; }
  bool OverlijdensdatumBelplActief() const override { return dbEdit34Active; }
  void EnablePartnerButton(bool enabled) override { partnerButton << enabled; }
  // Moves the person too, so that a rule asking CurrentPerson after the switch gets 1.
  void SwitchToTaxpayer() override {
    calls << "SwitchToTaxpayer";
    person = 1;
  }
  void SetGeboorteDatumBpl(DateTime d) override { shownDates["GeboorteBpl"] = d; }
  void SetGeboorteDatumPar(DateTime d) override { shownDates["GeboortePar"] = d; }
  void SetAangifteDatumBpl(DateTime d) override { shownDates["AangifteBpl"] = d; }
  void SetAangifteDatumPar(DateTime d) override { shownDates["AangiftePar"] = d; }
  // Only 0 and 30 have a name here; another code gives a null string.
  QString GetStatusNaam(int code) override {
    return code == 0 ? QStringLiteral("Nieuw") : code == 30 ? QStringLiteral("Definitief") : QString();
  }
  void ShowIDDocStatus(int p, const QString& text) override { idDoc[p] = text; }
  void ShowTableState(const QString& bar, const QString& text) override { tableState[bar] = text; }
  void FirstChildColumn() override { calls << "FirstChildColumn"; }
  void SetChildProgress(int position, int maximum) override { progress << QStringLiteral("%1/%2").arg(position).arg(maximum); }
  void ShowChildAgeCount(const QString& label, const QString& text) override { childLabels[label] = text; }
  int ActivePage() const override { return page; }
  void RepaintStatusBar(const QString& bar) override { repainted << bar; }

  int person = 1;
  // Matches none of the pages 0 to 5 that have a status bar, so a test has to choose a page first.
  int page = -1;
  bool dbEdit34Active = false;
  QStringList calls;
  QMap<int, bool> aowEditEnabled;
  QList<bool> partnerButton;
  QMap<QString, DateTime> shownDates;
  QMap<int, QString> idDoc;
  QMap<QString, QString> tableState;
  QStringList progress;
  QMap<QString, QString> childLabels;
  QStringList repainted;
};

class RulesTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder = freshDir(QStringLiteral("rules"));
    db::Session::instance().setAliasStore(std::make_unique<db::MemoryAliasStore>());
    db::Session::instance().createAlias(AliasHuidigJaar, folder);
    Application::resetTerminate();
    ImportBezig = false;
    Clock::setFixed(QDateTime(QDate(2011, 6, 15), QTime(10, 30)));
    // Installed before the module is built, so that a dialog nobody scripted fails the test even
    // during construction.
    dialogs.onUnexpected = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
    scope = std::make_unique<ui::DialogsScope>(dialogs);
    DataModuleHooks hooks;
    hooks.screen = &screen;
    dm = std::make_unique<TDataModule1>(hooks);
    // Drops what construction left behind; a test's first dialog is then at index 0.
    dialogs.clear();
  }
  void TearDown() override {
    // The module goes first, while its databases and the dialog scope still exist.
    dm.reset();
    db::Session::instance().closeAll();
    scope.reset();
    ImportBezig = false;
    Clock::setFixed(QDateTime());
    Application::resetTerminate();
  }

  db::Table& client() { return *dm->Tbl_BelPlichtige; }
  db::Field& field(const char* name) { return client().fieldByName(QLatin1String(name)); }
  db::Database& database() { return db::Session::instance().database(AliasHuidigJaar); }

  // A new client with the given texts, posted; returns its ID.
  int addClient(const QString& name, const QList<std::pair<const char*, QString>>& values = {}) {
    // The dataset stays on the new record afterwards, which the status panel test relies on.
    client().append();
    field("ZOEKNAAM").setAsString(name);
    field("CORRESP_NAAM").setAsString(name);
    // Comes after the two names, so a pair for CORRESP_NAAM replaces the default.
    for (const auto& [f, v] : values) field(f).setAsString(v);
    client().post();
    // Read after the post, because ID is an auto-increment field.
    return field("ID").asInteger();
  }

  // One value of the stored table.
  QVariant stored(const QString& table, const QString& column, const QString& where, const QVariantList& values) {
    // Table, column and condition are pasted in as text; only the values are bound, in the order
    // of the question marks.
    db::Statement q = database().prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(column, table, where));
    for (const QVariant& v : values) q.addBindValue(v);
    database().exec(q);
    // A missing row and a stored NULL both satisfy isNull(), so use count() to tell them apart.
    return q.next() ? q.value(0) : QVariant();
  }
  int count(const QString& table, int id) {
    return stored(table, QStringLiteral("count(*)"), QStringLiteral("ID = ?"), {id}).toInt();
  }

  QString folder;
  ui::ScriptedDialogs dialogs;
  std::unique_ptr<ui::DialogsScope> scope;
  // Declared before dm, which holds a pointer to it through the hooks: members are destroyed in
  // reverse order.
  RecordingScreen screen;
  std::unique_ptr<TDataModule1> dm;
};

inline const QString LF = QStringLiteral("\n");

}  // namespace zelvo::test
