/*
 * Turns menu captions and fixed commands into addresses and hands these to the desktop to open.
 * Web links are found by caption in one table; the support mail and the home page have their own
 * setting names. All of these addresses are read through the same helper, which supplies the
 * built-in default. Mail goes through mailtoUrl first, so that a stored address is encoded before
 * it reaches the shell.
 */
#include "mainprogram/shell/hoofdvenster/weblinks.h"

#include <QByteArray>
#include <QUrl>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/settings/regsettings.h"
#include "platform/os/desktopshell.h"

namespace zelvo::shell {

// The caption is the lookup key as well as the menu text, so the two must stay identical. A new
// link also needs FiscalWebLinkCount raised: too many entries do not compile, while too few leave
// trailing entries with null pointers.
const std::array<WebLink, FiscalWebLinkCount> FiscalWebLinks = {{
    {"Belastingdienst", "Belastingdienst", "https://www.belastingdienst.nl/"},
    {"Belastingdienst - Rekenhulp Lijfrente", "RekenhulpLijfrente",
     "https://www.belastingdienst.nl/wps/wcm/connect/nl/aftrek-en-kortingen/content/"
     "hulpmiddel-jaarruimte-lijfrente"},
    {"Fiscaal woordenboek", "FiscaalWoordenboek", "https://www.fiscaalwoordenboek.nl/"},
    {"Fiscale nieuwsbrieven (gratis)", "FiscaleNieuwsbrieven", "https://www.taxlive.nl/"},
    {"Goedkoopste notarissen", "Notarissen", "https://www.notaristarieven.nl/"},
    {"Veiling lijfrenteuitkeringen", "VeilingLijfrente", "https://www.lijfrenteveiling.nl/"},
    {"Bruto/Netto loonberekening", "BrutoNetto", "https://www.brutonettoberekenen.nl/"},
    {"Hypotheek berekening", "HypotheekBerekening", "https://www.hypotheekberekenen.nl/"},
    {"Vergelijking hypotheek aanbieders", "HypotheekVergelijking", "https://www.hypotheekrente.nl/"},
    {"Informatie nationale hypotheek garantie", "NationaleHypotheekGarantie", "https://www.nhg.nl/"},
    {"Mediation N.M.I.", "MediationNMI", "https://www.mediatorsfederatienederland.nl/"},
    {"Mediation Accountants", "MediationAccountants", "https://www.nba.nl/"},
    {"Sparen", "Sparen", "https://www.spaarrente.nl/"},
    {"Erfenis", "Erfenis", "https://www.rijksoverheid.nl/onderwerpen/erfenis"},
    {"Postbus51 informatie", "Postbus51", "https://www.rijksoverheid.nl/"},
    {"Telefoongids", "Telefoongids", "https://www.detelefoongids.nl/"},
    {"Zoekmachine", "Zoekmachine", "https://duckduckgo.com/"},
}};

namespace {

const char* const SupportMailSetting = "SupportEmail";
const char* const SupportMailDefault = "support@harvelin.nl";
const char* const MakerSiteSetting = "Harvelin";
const char* const MakerSiteDefault = "https://www.harvelin.nl/";

// Reads at each call and keeps nothing, so a changed setting takes effect at the next click.
QString setting(const char* name, const char* defaultValue) {
  return ReadRegStringHKLMDefault(webLinksKey(), QString::fromLatin1(name), QString::fromUtf8(defaultValue));
}

}  // namespace

QString webLinksKey() { return RegKeyGebruiker + QStringLiteral("Webpaginas"); }

// The caption must match exactly, including case and punctuation; the first match wins.
QString webLinkAddress(const QString& caption) {
  for (const WebLink& link : FiscalWebLinks)
    if (caption == QString::fromUtf8(link.caption)) return setting(link.setting, link.defaultAddress);
  return QString();
}

bool openWebLink(const QString& caption) {
  const QString address = webLinkAddress(caption);
  // An unknown caption gives an empty address, and this test stops it, like one of blanks alone,
  // before the shell is called.
  return !address.trimmed().isEmpty() && os::shellOpen(address);
}

// For example " a&b " becomes "mailto:a%26b": the outer blanks go and the ampersand can no longer
// start a header.
QString mailtoUrl(const QString& address) {
  const QByteArray encoded = QUrl::toPercentEncoding(address.trimmed(), QByteArrayLiteral("@"));
  // Percent-encoding leaves only ASCII, so the Latin-1 conversion loses nothing.
  return QStringLiteral("mailto:") + QString::fromLatin1(encoded);
}

QString supportMailAddress() { return setting(SupportMailSetting, SupportMailDefault); }
QString makerSiteAddress() { return setting(MakerSiteSetting, MakerSiteDefault); }

bool openSupportMail() { return openMailTo(supportMailAddress()); }
// Unlike the web links there is no test for an empty address: "mailto:" alone is still passed on.
bool openMailTo(const QString& address) { return os::shellOpen(mailtoUrl(address)); }

bool openMakerSite() {
  const QString address = makerSiteAddress();
  return !address.trimmed().isEmpty() && os::shellOpen(address);
}

}  // namespace zelvo::shell
