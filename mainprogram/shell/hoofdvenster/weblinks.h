#pragma once
// The main window's links to the outside: the tax web pages of the "Extra"
// menu, the e-mail messages to the maker's support and to a client, and the
// maker's home page. Every address is an installation setting whose default
// is the address given here, so an office can point a link elsewhere without
// a new program. Opening goes through the desktop's default application; a
// link that cannot be opened is ignored.
#include <QString>
#include <array>

namespace zelvo::shell {

struct WebLink {
  const char* caption;         // the menu item, word for word
  const char* setting;         // the value's name in the settings
  const char* defaultAddress;  // used while the setting is absent
};

inline constexpr int FiscalWebLinkCount = 17;
// The items of the submenu "Fiscale webpagina's" in menu order.
extern const std::array<WebLink, FiscalWebLinkCount> FiscalWebLinks;

// The settings key of the addresses (installation values).
QString webLinksKey();

// The address of the link with this menu caption: the setting when present,
// else its default. Empty for an unknown caption.
QString webLinkAddress(const QString& caption);
// Opens that address; false when the caption is unknown or nothing could be
// started (the menu ignores that).
bool openWebLink(const QString& caption);

// "mailto:" followed by the address with every character other than letters,
// digits, "-", ".", "_", "~" and "@" percent-encoded (UTF-8), so that blanks,
// "&", "?", "," or "%" in a stored address can never add recipients or
// headers. Blanks around the address are dropped; an empty address gives
// "mailto:", an empty message.
QString mailtoUrl(const QString& address);

// The maker's support address (one for all three support items) and home page.
QString supportMailAddress();
QString makerSiteAddress();

bool openSupportMail();
// A new message to a client's stored e-mail field (`EMAIL` or `P_EMAIL`).
bool openMailTo(const QString& address);
bool openMakerSite();

}  // namespace zelvo::shell
