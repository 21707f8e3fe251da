// The totals window: the shortening rules, the lines of a total question,
// and the window's columns, separating bevel and height.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <map>
#include <memory>

#include "plugin/clients/aangifte/aangiftemodel.h"
#include "plugin/clients/afdrukken/totalen.h"
#include "plugin/clients/afdrukken/widgets/frmtotalen.h"
#include "plugin/questions/model/vraag.h"

using namespace zelvo::oltra;
using V = TAangifteVariant;

namespace {

// One model for all tests here, emptied at each call. Pointers to its questions stay within that
// one object, but their answers do not outlast the next call.
TAangifteModel& gebouwd() {
  static std::unique_ptr<TAangifteModel> m;
  if (!m) {
    m = std::make_unique<TAangifteModel>(V::VPB_1Balans);
    m->InitialiseerVragen();
  }
  m->Leegmaken();
  return *m;
}

QStringList teksten(QWidget* paneel) {
  QStringList r;
  for (QLabel* l : paneel->findChildren<QLabel*>()) r << l->text();
  return r;
}

}  // namespace

TEST(Totalen, ShortenedTexts) {
  // Shortening comes first, then the leading word goes: "Totaal overlopende passiva" becomes
  // "Totaal overl. passiva" and then "Overl. passiva", with a new capital. The word goes only when
  // written with a capital and followed by a blank, so "Totaalbedrag" and "totaal vaste activa"
  // stay whole.
  const std::pair<const char*, const char*> gevallen[] = {
      {"Totaal vaste activa", "Vaste activa"},
      {"Totaal overlopende passiva", "Overl. passiva"},
      {"Fiscale reserves en fiscale reserves", "Fiscale res. en fisc. reserves"},
      {"Totaal ", ""},
      {"Totaalbedrag", "Totaalbedrag"},
      {"totaal vaste activa", "totaal vaste activa"},
  };
  for (const auto& [in, uit] : gevallen) EXPECT_EQ(TotaalWeglaten(Afkorten(in)), uit) << in;
  // Only the first occurrence is shortened.
  EXPECT_EQ(Afkorten("overlopende overlopende"), "overl. overlopende");
  EXPECT_EQ(TotaalBedragTekst(-1234567), "-1.234.567");
  EXPECT_EQ(TotaalBedragTekst(0), "0");
}

TEST(Totalen, TheLinesOfATotalAreItsPartsWithTheirSigns) {
  TAangifteModel& m = gebouwd();
  TVraag* totaal = m.Vraag(289);
  ASSERT_NE(totaal, nullptr);
  ASSERT_FALSE(totaal->CalcVan().empty());
  TVraag* deel = totaal->CalcVan().front();
  // Set on answer 1, which is the one that the column shows.
  deel->SetBedragAntwoord(1, 1234567);
  const TTotaalKolom k = BouwKolom(totaal);
  // Has to hold before the loop, which uses one index for both lists.
  ASSERT_EQ(k.regels.size(), totaal->CalcVan().size());
  EXPECT_EQ(k.regels[0].bedrag, "1.234.567");
  for (std::size_t i = 0; i < k.regels.size(); ++i)
    EXPECT_EQ(k.regels[i].teken, totaal->CalcVan()[i]->Factor() < 0 ? "-" : "+");
  EXPECT_EQ(k.totaal.tekst, TotaalWeglaten(Afkorten(totaal->GetVraagStr(0))));
  EXPECT_TRUE(BouwKolom(nullptr).regels.empty());
}

TEST(FrmTotalen, ColumnsBevelAndHeight) {
  TAangifteModel& m = gebouwd();
  TfrmTotalen f;
  // The labels that the panel has before any total is set, as a base for the counts below.
  const QStringList leeg = teksten(f.pnlBalans());
  // A slot without a question leaves its column empty.
  f.SetTotaalBalansDebet(nullptr);
  EXPECT_EQ(teksten(f.pnlBalans()), leeg);
  // A total without parts: the sum line and the total only.
  TVraag* zonderDelen = nullptr;
  for (TVraag* v : m.Lijst().BoomVolgorde())
    if (v->CalcVan().empty() && v->AntwoordType() == AT_DUO_GETALLEN) {
      zonderDelen = v;
      break;
    }
  ASSERT_NE(zonderDelen, nullptr);
  f.SetTotaalBalansCredit(zonderDelen);
  // 121 is the height with short columns; two more labels do not change it.
  EXPECT_EQ(teksten(f.pnlBalans()).size(), leeg.size() + 2);
  EXPECT_EQ(f.pnlBalans()->height(), 121);
  // A long column makes the panel taller and the bevel follows it down.
  f.SetTotaalBalansDebet(m.Vraag(196));
  EXPECT_GT(f.pnlBalans()->height(), 121);
  const QRect bevel = f.bevScheiding()->geometry();
  // The bevel's lower edge stays 6 above the bottom of the panel, whatever its height.
  EXPECT_EQ(bevel.top() + bevel.height(), f.pnlBalans()->height() - 6);
  f.SetTotaalVW(m.Vraag(289));
  EXPECT_TRUE(teksten(f.pnlVW()).contains("+") || teksten(f.pnlVW()).contains("-"));
  // The window adds up its parts: both panels, the button and a fixed 50.
  EXPECT_EQ(f.height(), f.pnlBalans()->height() + f.pnlVW()->height() + f.btnOK()->height() + 50);
}
