#pragma once
// A data module with its record rules over a real database (see RulesTest),
// with helpers that write a client's facts the way the checks read them.
#include <variant>

#include "tests/engine/rules/rules_fixture.h"

namespace zelvo::test {

using B = ui::Button;
using Waarde = std::variant<int, const char*, DateTime>;
using Rij = std::initializer_list<std::pair<const char*, Waarde>>;

class ControlesTest : public RulesTest {
protected:
  void SetUp() override {
    RulesTest::SetUp();
    id = addClient("Aalders");
    dialogs.clear();
  }

  // The client record is written directly, so the record rules (which ask
  // their own questions) stay out of the way of the checks.
  void klant(Rij values) {
    for (const auto& [name, w] : values) {
      QVariant v;
      if (const int* n = std::get_if<int>(&w)) v = *n;
      else if (const char* const* s = std::get_if<const char*>(&w)) v = *s ? QVariant(QString::fromUtf8(*s)) : QVariant();
      else v = std::get<DateTime>(w).value();
      database().execute(QStringLiteral("UPDATE Belplichtige SET %1 = ? WHERE ID = ?").arg(QLatin1String(name)), {v, id});
    }
    client().refresh();
  }
  // Amounts in whole euros in the client's record of a table.
  void zet(db::Table* t, std::initializer_list<std::pair<const char*, int>> values) {
    if (t->isEmpty()) t->append();
    else t->edit();
    for (const auto& [name, euros] : values) t->fieldByName(QLatin1String(name)).setAsCurrency(Currency::fromEuros(euros));
    t->post();
  }
  void zetTekst(db::Table* t, const char* name, const char* value) {
    if (t->isEmpty()) t->append();
    else t->edit();
    t->fieldByName(QLatin1String(name)).setAsString(QString::fromLatin1(value));
    t->post();
  }
  // A module's own table with rows of (client, category).
  void moduleTabel(const QString& name, QList<std::pair<int, QString>> rows) {
    database().execute(QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (ID INTEGER, CAT VARCHAR(1))").arg(name));
    for (const auto& [klantId, cat] : rows)
      database().execute(QStringLiteral("INSERT INTO \"%1\" (ID, CAT) VALUES (?, ?)").arg(name), {klantId, cat});
  }
  void cBiljet(const char* aangever, const QStringList& answered) {
    QStringList columns{QStringLiteral("ID"), QStringLiteral("AANGEVER")};
    QVariantList values{id, QString::fromLatin1(aangever)};
    for (const QString& c : answered) {
      columns << c;
      values << QStringLiteral("N");
    }
    QStringList marks(columns.size(), QStringLiteral("?"));
    database().execute(QStringLiteral("INSERT INTO Vr_CBiljet (%1) VALUES (%2)").arg(columns.join(','), marks.join(',')),
                       values);
    dm->Tbl_C_Biljet_Bpl->refresh();
    dm->Tbl_C_Biljet_Par->refresh();
  }
  void slot(int k, int euros) { dm->Alles().setSlot(k, Currency::fromEuros(euros)); }

  int id = 0;
};

}  // namespace zelvo::test
