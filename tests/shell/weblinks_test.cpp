// The main window's web and e-mail links, without a window.
#include <gtest/gtest.h>

#include <QSet>
#include <memory>

#include "mainprogram/engine/settings/regsettings.h"
#include "mainprogram/shell/hoofdvenster/weblinks.h"
#include "platform/os/desktopshell.h"
#include "platform/registry/registry.h"
#include "platform/registry/registrystore.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_opener.h"

using namespace zelvo::shell;
using zelvo::registry::Registry;
using zelvo::registry::Root;

namespace {

class WebLinks : public ::testing::Test {
protected:
  // Built anew for each test, so every test starts without stored settings and sees the default
  // addresses until it writes its own.
  zelvo::test::MemoryRegistries registries;
  // The launcher is set outside the fixture and would outlive the test, so it is taken back here.
  void TearDown() override { zelvo::os::setShellLauncher(QString()); }
  static void setAddress(const QString& name, const QString& value) {
    Registry reg(Root::LocalMachine);
    // On failure this returns from the helper only; the test body continues, and its own address
    // checks then fail.
    ASSERT_TRUE(reg.openKey(webLinksKey(), true));
    reg.writeString(name, value);
  }
};

TEST_F(WebLinks, MailtoEncodesEverythingThatCouldChangeTheMessage) {
  // The characters that separate parts of a mailto link are escaped, so the whole field stays one
  // recipient: "?" becomes %3F, "&" %26 and "," %2C. The percent sign itself becomes %25, or it
  // could be read as the start of an escape. An é becomes its two UTF-8 bytes, %C3%A9.
  struct Case { QString address, url; } cases[] = {
      {"info@example.nl", "mailto:info@example.nl"},
      {"jan en piet & co@example.nl", "mailto:jan%20en%20piet%20%26%20co@example.nl"},
      // A stored address may not add a recipient, a header or a body.
      {"a@b.nl?bcc=x@y.nl&body=hoi", "mailto:a@b.nl%3Fbcc%3Dx@y.nl%26body%3Dhoi"},
      {"a@b.nl,c@d.nl", "mailto:a@b.nl%2Cc@d.nl"},
      {"100%@b.nl", "mailto:100%25@b.nl"},
      {QString::fromUtf8("jos\xC3\xA9@b.nl"), "mailto:jos%C3%A9@b.nl"},
      // Blanks around a stored field are no part of the address.
      {"  info@example.nl   ", "mailto:info@example.nl"},
      // An empty field opens an empty message.
      {"", "mailto:"},
      {"   ", "mailto:"},
  };
  for (const Case& c : cases) EXPECT_EQ(mailtoUrl(c.address), c.url) << c.address.toStdString();
}

TEST_F(WebLinks, SubmenuItemsWithTheirAddressesAndSettings) {
  // Must follow the order of FiscalWebLinks, because the loop compares by index up to
  // FiscalWebLinkCount. A link added there needs its caption here at the same position.
  const char* captions[] = {"Belastingdienst", "Belastingdienst - Rekenhulp Lijfrente", "Fiscaal woordenboek",
                            "Fiscale nieuwsbrieven (gratis)", "Goedkoopste notarissen",
                            "Veiling lijfrenteuitkeringen", "Bruto/Netto loonberekening", "Hypotheek berekening",
                            "Vergelijking hypotheek aanbieders", "Informatie nationale hypotheek garantie",
                            "Mediation N.M.I.", "Mediation Accountants", "Sparen", "Erfenis",
                            "Postbus51 informatie", "Telefoongids", "Zoekmachine"};
  QSet<QString> settings;
  for (int i = 0; i < FiscalWebLinkCount; ++i) {
    const WebLink& link = FiscalWebLinks[i];
    EXPECT_STREQ(link.caption, captions[i]);
    settings.insert(QString::fromLatin1(link.setting));
    const QString address = webLinkAddress(captions[i]);
    // Nothing is stored yet, so the lookup falls back to the default.
    EXPECT_EQ(address, QString::fromLatin1(link.defaultAddress));
    EXPECT_TRUE(address.startsWith("https://")) << captions[i];
  }
  EXPECT_EQ(settings.size(), FiscalWebLinkCount);  // each link its own setting
  EXPECT_EQ(webLinkAddress("Onbekend"), QString());
  EXPECT_FALSE(openWebLink("Onbekend"));

  setAddress("Zoekmachine", "https://zoek.example.nl/");
  setAddress("SupportEmail", "hulp@example.nl");
  setAddress("Harvelin", "https://maker.example.nl/");
  EXPECT_EQ(webLinkAddress("Zoekmachine"), "https://zoek.example.nl/");
  // Index 12 is "Sparen"; storing an address for one link leaves the others on their defaults.
  EXPECT_EQ(webLinkAddress("Sparen"), QString::fromLatin1(FiscalWebLinks[12].defaultAddress));
  EXPECT_EQ(supportMailAddress(), "hulp@example.nl");
  EXPECT_EQ(makerSiteAddress(), "https://maker.example.nl/");
  // A link set to nothing opens nothing, and says so only to its caller.
  setAddress("Erfenis", "");
  EXPECT_FALSE(openWebLink("Erfenis"));
}

TEST_F(WebLinks, OpensTheAddressAsOneArgumentOfTheDesktopOpener) {
  // A shell would act on "&" and "$(id)". Their unchanged arrival shows that the address is passed
  // as a plain argument and not through a command line.
  setAddress("Telefoongids", "https://gids.example.nl/zoek?a=1&b=$(id)");
  setAddress("SupportEmail", "hulp desk&co@example.nl");
  struct Case { const char* name; bool (*open)(); QString argument; } cases[] = {
      {"link", [] { return openWebLink("Telefoongids"); }, "https://gids.example.nl/zoek?a=1&b=$(id)"},
      {"support", [] { return openSupportMail(); }, "mailto:hulp%20desk%26co@example.nl"},
      {"client", [] { return openMailTo(" p & q@example.nl"); }, "mailto:p%20%26%20q@example.nl"},
      {"partner", [] { return openMailTo(""); }, "mailto:"},
      {"maker", [] { return openMakerSite(); }, "https://www.harvelin.nl/"},
  };
  for (const Case& c : cases) {
    // Each case gets a folder of its own, so it cannot read the arguments an earlier case left
    // behind.
    const QString launcher = zelvo::test::recordingLauncher(QString("weblink-") + c.name);
    zelvo::os::setShellLauncher(launcher);
    EXPECT_TRUE(c.open()) << c.name;
    // Compared with a list of exactly one element, so an address split at a blank would fail.
    EXPECT_EQ(zelvo::test::recordedArguments(launcher), QStringList{c.argument}) << c.name;
  }
}

}  // namespace
