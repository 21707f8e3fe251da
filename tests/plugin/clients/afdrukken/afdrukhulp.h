#pragma once
// What the printing tests share: the client "A{B}\C" with every field
// filled, and the comparison of a written document with its reviewed copy
// in golden/ (ZELVO_GOLDEN_SCHRIJVEN=1 writes the copies anew for review).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <functional>

#include "platform/core/datetime.h"
#include "plugin/clients/klanten/tklant.h"
#include "tests/support/temp_env.h"

namespace zelvo::test {

inline void VulKlant(oltra::TKlant& k) {
  k.Klantcode = "K1";
  k.Naam = "A{B}\\C";
  k.FirmantNaam = "Firma & Zn";
  k.Adres = "Kerkstraat 1";
  k.Postcode = "1234 AB";
  k.Woonplaats = "Zeist";
  k.FiscaalNr = 12345678;
  k.VolgnrOnderneming = 1;
  k.TeamNr = "7";
}

inline double EersteDagVan(int jaar) { return DateTime::fromYmd(jaar, 1, 1).value(); }
inline double LaatsteDagVan(int jaar) { return DateTime::fromYmd(jaar, 12, 31).value(); }

inline QByteArray LeesBestand(const QString& pad) {
  QFile f(pad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
}

// Writes the document through `schrijf` and compares its bytes with the
// reviewed copy.
inline void VergelijkMetGolden(const std::function<bool(const QString&)>& schrijf, const QString& naam) {
  const QString pad = freshDir("golden") + "/" + naam;
  ASSERT_TRUE(schrijf(pad)) << naam.toStdString();
  const QByteArray bytes = LeesBestand(pad);
  const QString golden = QStringLiteral(ZELVO_AFDRUK_GOLDEN "/") + naam;
  if (qEnvironmentVariable("ZELVO_GOLDEN_SCHRIJVEN") == QLatin1String("1")) {
    QFile f(golden);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return;
  }
  EXPECT_EQ(bytes.toStdString(), LeesBestand(golden).toStdString()) << naam.toStdString();
}

}  // namespace zelvo::test
