#pragma once
// A data module over a fresh database, a client on its record, description
// files with their form PDFs in a folder of the test's own, the form output
// replaced by a fake, and every value the page filling offers recorded.
#include <gtest/gtest.h>

#include <QDir>
#include <QMap>
#include <QVariantMap>

#include "mainprogram/pdfforms/formulierbestanden.h"
#include "mainprogram/pdfforms/formulierpdf.h"
#include "mainprogram/pdfforms/paginavulling.h"
#include "mainprogram/pdfforms/printreturnform.h"
#include "mainprogram/pdfforms/vulpdfformulier.h"
#include "tests/engine/datamodule/dm_fixture.h"
#include "tests/pdfforms/pdfforms_support.h"

namespace zelvo::test {

class ReturnFormTest : public DataModuleTest {
protected:
  void SetUp() override {
    DataModuleTest::SetUp();
    open();
    pdfMap = freshDir(QStringLiteral("Pdf"));
    pdfforms::setPdfMap(pdfMap);
    pdfforms::setPrintWacht({});
    pdfforms::RuimFormulierMapOp();
    uitvoerScope = std::make_unique<pdfforms::FormulierUitvoerScope>(uitvoer);
    pdfforms::setVeldWaarneming([this](const QString& n, const QString& t) { waarden[n] = t; });
  }
  void TearDown() override {
    pdfforms::setVeldWaarneming({});
    pdfforms::setPdfMap({});
    pdfforms::setPrintWacht(nullptr);
    uitvoerScope.reset();
    DataModuleTest::TearDown();
  }

  // A client with the given client-record values (stored forms: text, numbers,
  // DateTime, Currency); the client table stands on it.
  int client(const QVariantMap& values) {
    const int id = addClient(QStringLiteral("Klant"));
    set(QStringLiteral("Belplichtige"), id, values);
    dm->Tbl_BelPlichtige->refresh();
    dm->Tbl_BelPlichtige->locate(QStringLiteral("ID"), id);
    return id;
  }

  // Stored forms: an amount as its count of 1/10,000, a date as its day count.
  static QVariant money(qint64 euros, int cents = 0) { return QVariant::fromValue<qlonglong>(euros * 10000 + cents * 100); }
  static QVariant date(int y, int m, int d) { return DateTime::fromYmd(y, m, d).value(); }
  static QVariant stored(const QVariant& v) { return v; }

  // Updates the client's row of `table`, inserting one when there is none.
  void set(const QString& table, int id, const QVariantMap& values, const QString& aangever = QString()) {
    QStringList assign;
    QVariantList args;
    for (auto it = values.begin(); it != values.end(); ++it) {
      assign << QStringLiteral("\"%1\" = ?").arg(it.key());
      args << stored(it.value());
    }
    QString where = QStringLiteral(" WHERE ID = ?");
    args << id;
    if (!aangever.isEmpty()) {
      where += QStringLiteral(" AND AANGEVER = ?");
      args << aangever;
    }
    if (!assign.isEmpty() &&
        database().execute(QStringLiteral("UPDATE \"%1\" SET %2").arg(table, assign.join(", ")) + where, args) > 0)
      return;
    QVariantMap row = values;
    row[QStringLiteral("ID")] = id;
    if (!aangever.isEmpty()) row[QStringLiteral("AANGEVER")] = aangever;
    insert(table, row);
  }

  void insert(const QString& table, const QVariantMap& values) {
    QStringList names, marks;
    QVariantList args;
    for (auto it = values.begin(); it != values.end(); ++it) {
      names << QStringLiteral("\"%1\"").arg(it.key());
      marks << QStringLiteral("?");
      args << stored(it.value());
    }
    database().execute(
        QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")), args);
  }

  // A description file with its form PDF: one page per entry of `pages`, each
  // a list of logical names (the PDF field is the name in lower case).
  void description(const QString& file, const QList<QStringList>& pages, int threshold = 0,
                   const QString& type = QStringLiteral("T")) {
    const QString stem = QFileInfo(file).completeBaseName();
    QStringList lines{"Formulierbeschrijver,1.1", "ColCount=13",
                      QStringLiteral("%1,%2,C:\\Zelvo\\Pdf\\%1.pdf,.\\Pdf\\%1.fdf,%3")
                          .arg(stem)
                          .arg(pages.size())
                          .arg(threshold)};
    QList<pdfforms::PdfVeldOpmaak> layout;
    for (int p = 0; p < pages.size(); ++p) {
      lines << QStringLiteral("Pagina%1").arg(p + 1);
      for (const QString& name : pages[p]) {
        lines << QStringLiteral("#,%1,\"%2\",%2,0,%3").arg(name.toLower(), name, type);
        layout.append({p + 1, name.toLower(), name});
      }
    }
    writeCp1252(QDir(pdfMap).filePath(file), lines);
    pdfforms::MaakFormulierPdf(QDir(pdfMap).filePath(stem + ".pdf"), stem, int(pages.size()), layout);
  }

  // The FDF files written so far whose names begin with `stem`, oldest first.
  QList<QByteArray> fdfs(const QString& stem) {
    QDir map(pdfforms::FormulierMap());
    QList<QByteArray> out;
    for (const QFileInfo& f : map.entryInfoList({stem + "-*.fdf"}, QDir::Files, QDir::Time | QDir::Reversed))
      out << readAll(f.filePath());
    return out;
  }

  QString pdfMap;
  FakeUitvoer uitvoer;
  std::unique_ptr<pdfforms::FormulierUitvoerScope> uitvoerScope;
  QMap<QString, QString> waarden;  // every value offered, the last one per name
};

}  // namespace zelvo::test
