/*
 * Checks how command-line words become the record that is passed to the plug-in, and how that
 * record stores its texts. The first test runs accepted and refused command lines and compares
 * either the fields or the message. The second looks at the short strings alone, at their maximum
 * length and at bytes with a special meaning.
 */
#include <gtest/gtest.h>

#include "platform/ui/dialogs.h"
#include "platform/ui/scripteddialogs.h"
#include "plugin/clients/klanten/opstartparameters.h"

using namespace zelvo;
using namespace zelvo::oltra;

TEST(Opstartparameters, CommandLines) {
  const QString gebruik = OpstartparametersGebruik();
  EXPECT_EQ(gebruik,
            "Dit programma accepteert de volgende parameters: \r\n"
            "1 [fiscaal nummer] [ib-klantnummer] [Naam onderneming] [Firmantnaam]\r\n"
            "of\r\n"
            "2 [fiscaal nummer] [ib-klantnummer] [winstcategorie] [Naam onderneming] [Firmantnaam]");
  // Words are put together until one ends with ']': "[Bakkerij", "De", "Korf", "B.V.]" becomes
  // Bakkerij De Korf B.V. Words after the last parameter are ignored, while one parameter too few
  // gives the same message as an absent opening bracket.
  const struct {
    QStringList args;
    QString fout;  // empty: read
    int fiscaal, volg, categorie;
    QString naam, firmant;
  } gevallen[] = {
      {{"1", "[123456782]", "[3]", "[Bakkerij]", "[Jansen]"}, "", 123456782, 3, 0, "Bakkerij", "Jansen"},
      {{"2", "[123456782]", "[3]", "[7]", "[Bakkerij", "De", "Korf", "B.V.]", "[]"},
       "", 123456782, 3, 7, "Bakkerij De Korf B.V.", ""},
      {{"1", "[1]", "[2]", "[Naam]", "[Firmant]", "[overbodig]"}, "", 1, 2, 0, "Naam", "Firmant"},
      {{"3", "[1]", "[2]", "[a]", "[b]"}, "Parametervolgnummer ontbreekt", 0, 0, 0, "", ""},
      {{"x", "[1]"}, "'x' is geen geldige integerwaarde", 0, 0, 0, "", ""},
      {{"1", "123", "[2]", "[a]", "[b]"}, "Parameter begint niet met blokhaak", 0, 0, 0, "", ""},
      {{"1", "[1]", "[2]", "[a]"}, "Parameter begint niet met blokhaak", 0, 0, 0, "", ""},
      {{"1", "[1]", "[2]", "[a", "b"}, "Parameter niet afgesloten met ]", 0, 0, 0, "", ""},
      {{"1", "[12a]", "[2]", "[a]", "[b]"}, "'12a' is geen geldige integerwaarde", 0, 0, 0, "", ""},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.args.join(' ').toStdString());
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope(dialogs);
    // Starts at zero, so the first form, which has no category, is expected to leave 0 there.
    TZelvoNaarOltraInfo info{};
    const bool gelezen = LeesOpstartparameters(g.args, info);
    EXPECT_EQ(gelezen, g.fout.isEmpty());
    if (g.fout.isEmpty()) {
      EXPECT_TRUE(dialogs.shown().isEmpty());
      EXPECT_EQ(info.FiscaalNummer, g.fiscaal);
      EXPECT_EQ(info.OndernemingVolgnummer, g.volg);
      EXPECT_EQ(info.WinstCategorie, g.categorie);
      EXPECT_EQ(LeesShortString(info.Klantnaam), g.naam);
      EXPECT_EQ(LeesShortString(info.FirmantNaam), g.firmant);
    } else {
      EXPECT_EQ(dialogs.texts(), QStringList{g.fout + "\r\n" + gebruik});
    }
  }
  ui::ScriptedDialogs stil;
  ui::DialogsScope scope(stil);
  TZelvoNaarOltraInfo info{};
  // No arguments at all is not an error to report: the result is false, but without a message.
  EXPECT_FALSE(LeesOpstartparameters({}, info));
  EXPECT_TRUE(stil.shown().isEmpty());
}

TEST(Opstartparameters, ShortStringsAreCutTo255AndTheLengthByteGoverns) {
  TZelvoNaarOltraInfo info{};
  // 254 letters and the é make exactly 255 characters, so xyz falls off. The é takes one byte,
  // 0xE9, in the last position, index 254.
  const QString lang = QString(254, QChar('a')) + QString::fromUtf8("éxyz");
  ZetShortString(info.Klantnaam, lang);
  EXPECT_EQ(info.Klantnaam.Lengte, 255);
  EXPECT_EQ(LeesShortString(info.Klantnaam), lang.left(255));
  EXPECT_EQ(static_cast<unsigned char>(info.Klantnaam.Tekens[254]), 0xE9);

  // A zero byte inside the length counts; bytes past it do not.
  ZelvoShortString s{};
  s.Lengte = 3;
  s.Tekens[0] = 'a';
  s.Tekens[1] = '\0';
  // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so this fixes
  // which of the two is used for reading.
  s.Tekens[2] = '\x80';
  s.Tekens[3] = 'z';
  EXPECT_EQ(LeesShortString(s), QString("a") + QChar(0) + QString::fromUtf8("€"));
}
