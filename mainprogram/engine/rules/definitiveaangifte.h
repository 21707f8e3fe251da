#pragma once
// What acts on the current client as a whole: stamping a person's return as
// definitively printed (filing date, status 30, the postponement list and the
// client's Uitstel record), and the texts of the status bars' person panels.
#include <QString>
#include <optional>

namespace zelvo {

class TDataModule1;

// The status a definitive print gives a person's return.
inline constexpr int StatusDefinitief = 30;

// After the user confirms, stamps the return of person "1" (taxpayer) or "2"
// (partner) as one action: the client record (posted first when it is being
// edited), the postponement list and the Uitstel record are all written, or
// none of them is. A failure shows its warning and aborts silently.
void StampDefinitiveReturn(TDataModule1& dm, const QString& person);

// The text of a status bar's owner-drawn panel for the current person:
// panel 1 a blank and the person's name, panel 2 " Bel.plichtige" or
// " Partner"; nothing for another panel or person.
std::optional<QString> DrawStatusPanel(TDataModule1& dm, int currentPerson, int panel);

// Repaints the status bar of the main window's visible page.
void RepaintActiveStatusBar(TDataModule1& dm);
// The status bar of a page (0 to 5); empty for another page.
QString StatusBarOfPage(int page);

}  // namespace zelvo
