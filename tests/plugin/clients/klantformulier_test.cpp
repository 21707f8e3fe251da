/*
 * Drives the client form without a window: a test sets a context, loads a row or types and chooses
 * as a user would, and then looks at the messages, the focus and the row that is saved. The
 * dialogs come from the fixture and record the texts shown, so a refused save can be compared word
 * for word. Rows are addressed by column number, and choices in a group by index, with -1 for no
 * choice. The tests cover the checks on saving, the way a row goes in and out, captions that are
 * no longer or never were known, and the order in which Enter walks the fields.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../questions/foutvan.h"
#include "klantenomgeving.h"
#include "plugin/clients/klanten/klantformulier.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

class KlantFormulier : public zelvo::test::KlantenOmgeving {};

// Gives a complete sole-trader IB row, so a test names only the columns that matter to it. The key
// in waarden is the column number: "19=" empties the agricultural answer and "6=VPB" replaces the
// IB set here.
KlantRij rijVan(const QStringList& waarden) {
  KlantRij r;
  r[KV_AANSLAGTYPE] = "IB";
  r[KV_RECHTSVORM] = "Eenmanszaak";
  r[KV_FISCAALNR] = "123456782";
  r[KV_VOLGNR] = "1";
  r[KV_FISCALE_EENHEID] = "Nee";
  r[KV_AGRARISCHE_ONDERNEMING] = "Nee";
  // Runs after the defaults so that the given values win. A key must be a number, as toInt gives 0
  // for other text and the value would then land in column 0.
  for (const QString& w : waarden) r[w.section('=', 0, 0).toInt()] = w.section('=', 1);
  return r;
}

}  // namespace

TEST_F(KlantFormulier, ChecksOnSaving) {
  const QString agrarisch =
      "Geef aan of dit een agrarische onderneming betreft.\r\n"
      "Als u het niet zeker weet, kies dan \"Nee\". U kunt uw keuze dan later alsnog veranderen.\r\n"
      "Maar als u eenmaal voor \"Ja\" gekozen heeft kunt u niet meer terug naar \"Nee\".";
  // One entry is one attempt to save: maak prepares the form, meldingen lists the exact messages
  // in order, and focus names the field that ends up with the focus. An empty meldingen means that
  // saving must succeed.
  const struct {
    const char* wat;
    std::function<void(TKlantFormulier&)> maak;
    QStringList meldingen;
    QString focus;
  } gevallen[] = {
      {"nieuwe dochter met 2",
       [](TKlantFormulier& f) {
         f.SetVolgnummerContext(VC_DOCHTER_VAN_FE);
         f.FiscNr = "123456782";
         // This entry and the next enclose the limit for a new subsidiary: 2 is refused and 3
         // accepted.
         f.TypTekst("edtOndernemingVolgnr", "2");
       },
       {"Te laag ondernemingsvolgnr; moet minimaal 3 zijn."}, "edtOndernemingVolgnr"},
      {"nieuwe dochter met 3",
       [](TKlantFormulier& f) {
         f.SetVolgnummerContext(VC_DOCHTER_VAN_FE);
         f.FiscNr = "123456782";
         f.TypTekst("edtOndernemingVolgnr", "3");
       },
       {}, ""},
      {"team van 11",
       [](TKlantFormulier& f) {
         f.SetVolgnummerContext(VC_LOSSE_AANGIFTE_VPB);
         f.FiscNr = "123456782";
         f.TypTekst("edtTeamNr", "12345678901");
       },
       {}, ""},
      {"team van 12",
       [](TKlantFormulier& f) {
         f.SetVolgnummerContext(VC_LOSSE_AANGIFTE_VPB);
         f.FiscNr = "123456782";
         f.TypTekst("edtTeamNr", "123456789012");
       },
       {"Te lang team-/dossiernr: maximaal 11 posities, nu 12\r\n"
        "Laat spaties, punten of andere leestekens weg om de tekst in te korten."},
       "edtTeamNr"},
      {"ongeldig fiscaal nummer",
       [](TKlantFormulier& f) {
         f.SetVolgnummerContext(VC_LOSSE_AANGIFTE_VPB);
         // Differs from the accepted 123456782 in its last digit only, so length and characters
         // are fine and just the number check can refuse it.
         f.FiscNr = "123456789";
       },
       {"Het opgegeven fiscaal nummer is niet geldig."}, "edtFiscNr"},
      {"letters in het fiscaal nummer",
       [](TKlantFormulier& f) {
         f.SetVolgnummerContext(VC_LOSSE_AANGIFTE_VPB);
         f.FiscNr = "12345678a";
       },
       {"Het opgegeven fiscaal nummer bevat andere tekens dan cijfers: 12345678a"}, "edtFiscNr"},
      {"bestaand paar",
       [](TKlantFormulier& f) {
         f.SetVolgnummerContext(VC_LOSSE_AANGIFTE_VPB);
         f.FiscNr = "123456782";
         // The lookup knows only the pair 123456782 and 1. The test types no sequence number, so
         // the message also shows that the form already holds 1 in this context.
         f.IsBestaandFiscaalNr = [](int fisc, int volg) { return fisc == 123456782 && volg == 1; };
       },
       {"Deze fiscaalnummer + ondernemingsvolgnr-combinatie bestaat al."}, "edtFiscNr"},
      {"geen rechtsvorm",
       [](TKlantFormulier& f) {
         f.SetVolgnummerContext(VC_LOSSE_AANGIFTE_IB);
         f.FiscNr = "123456782";
         // Index 1 is the choice that makes a legal form compulsory; the VPB entries above save
         // without one.
         f.KiesAanslagtype(1);
       },
       {"U moet de rechtsvorm nog invullen."}, "radRV_Eenmanszaak"},
      {"samenwerkingsverband zonder specificatie",
       [](TKlantFormulier& f) {
         f.SetVolgnummerContext(VC_LOSSE_AANGIFTE_IB);
         f.FiscNr = "123456782";
         f.KiesAanslagtype(1);
         f.KiesRechtsvorm(2);
       },
       {"U moet het samenwerkingsverband nog specificeren."}, "radSV_PersBalansHerleid"},
      {"wijzigen van een rij zonder agrarisch antwoord",
       [](TKlantFormulier& f) {
         f.SetVolgnummerContext(VC_LOSSE_AANGIFTE_IB);
         // The row is loaded before the status is set. Its empty agricultural answer makes the
         // form count as changed at once, without any typing, so the user can press save and is
         // then asked for the answer.
         f.LoadFromListItem(rijVan({"19="}));
         f.SetMutatieStatus(MS_WIJZIGEN);
         EXPECT_TRUE(f.ErIsIetsGewijzigd());
         EXPECT_TRUE(f.OpslaanZichtbaar());
       },
       {agrarisch}, "rgpAgrarischeOnderneming"},
      {"wijzigen: geen controle op bestaande nummers",
       [](TKlantFormulier& f) {
         f.SetVolgnummerContext(VC_LOSSE_AANGIFTE_IB);
         f.LoadFromListItem(rijVan({}));
         f.SetMutatieStatus(MS_WIJZIGEN);
         // The lookup claims that every pair exists, yet saving must succeed: a client being
         // edited would otherwise collide with its own numbers.
         f.IsBestaandFiscaalNr = [](int, int) { return true; };
         EXPECT_FALSE(f.AanslagtypeIngeschakeld());
         EXPECT_FALSE(f.edtFiscNrZichtbaar());
       },
       {}, ""},
      {"beide nummers ongeldig",
       [](TKlantFormulier& f) {
         f.SetMutatieStatus(MS_WIJZIGEN);
         f.SetVolgnummerContext(VC_DOCHTER_VAN_FE);
         // One click reports all three problems, as the checks go on after the first failure. The
         // empty sequence number yields two of them, one for its form and one for being below 3,
         // and the focus stays with the last field that failed.
         f.FiscNr = "12 3";
         f.OndernemingVolgnr = "";
       },
       {"Geen geldig fiscaal nummer.\r\nSpaties, punten of andere leestekens zijn niet toegestaan.",
        "Geen geldig volgnummer.\r\nSpaties, punten of andere leestekens zijn niet toegestaan.",
        "Te laag ondernemingsvolgnr; moet minimaal 3 zijn."},
       "edtOndernemingVolgnr"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.wat);
    // The dialogs belong to the fixture and outlive the form, so messages of the previous entry
    // must go first; texts() is compared as a whole below.
    dialogs.clear();
    TKlantFormulier f;
    g.maak(f);
    EXPECT_EQ(f.btnOpslaanClick(), g.meldingen.isEmpty());
    EXPECT_EQ(dialogs.texts(), g.meldingen);
    EXPECT_EQ(f.Focus(), g.focus);
  }
}

TEST_F(KlantFormulier, RowsReadAndWrittenBack) {
  KlantRij rij = rijVan({"0=K1", "1=Bakkerij", "3=Straat 1", "4=1234 AB", "5=Ede", "7=Samenwerkingsverband: winst uit ondernemerschap",
                         "11=Persoonlijke balans/resultaat verdicht", "13=Verzonden", "15=01-03-2012", "2=Partner"});
  TKlantFormulier f;
  f.SetVolgnummerContext(VC_LOSSE_AANGIFTE_IB);
  f.LoadFromListItem(rij);
  f.SetMutatieStatus(MS_WIJZIGEN);
  f.SetOndergeschiktAan("Losse aangiften IB");
  EXPECT_EQ(f.lblOnderschikking, "Gegevens aangifte IB");
  EXPECT_EQ(f.Caption, "Klantgegevens wijzigen");
  // Loading must not count as a change, and neither must setting the status or the parent's name.
  EXPECT_FALSE(f.ErIsIetsGewijzigd());
  // The captions in columns 7 and 11 come back as positions in their groups, 1 and 4; saving below
  // turns them into the same captions again.
  EXPECT_EQ(f.Rechtsvorm, 1);
  EXPECT_EQ(f.Specificatie, 4);
  EXPECT_TRUE(f.SpecificatieIngeschakeld());
  EXPECT_FALSE(f.TeamNrIngeschakeld());
  EXPECT_EQ(f.lblStatus, "Verzonden");
  EXPECT_EQ(f.lblVanBelastingdienst, "");
  EXPECT_EQ(f.lblFiscNr, "123456782");

  // "01" is stored as a plain decimal.
  f.TypTekst("edtOndernemingVolgnr", "01");
  // The typed text "01" differs from the loaded "1" and so counts as a change, although both are
  // saved as 1.
  EXPECT_TRUE(f.ErIsIetsGewijzigd());
  // Starts as a new row, so what is found in it afterwards was put there by SaveToListItem and not
  // left over from rij.
  KlantRij uit;
  f.SaveToListItem(uit);
  EXPECT_EQ(uit[KV_VOLGNR], "1");
  EXPECT_EQ(uit[KV_FIRMANT], "");
  EXPECT_EQ(uit[KV_RECHTSVORM], "Samenwerkingsverband: winst uit ondernemerschap");
  EXPECT_EQ(uit[KV_SPECIFICATIE_RECHTSVORM], "Persoonlijke balans/resultaat verdicht");
  EXPECT_EQ(uit[KV_AGRARISCHE_ONDERNEMING], "Nee");
  EXPECT_EQ(uit[KV_STATUS], "Verzonden");
  EXPECT_EQ(uit[KV_VA_VOLGEND_JAAR_STATUS], "");
  // Saving makes the current contents the new starting point for comparison.
  EXPECT_FALSE(f.ErIsIetsGewijzigd());

  // A VPB row: legal form "n.v.t.", both groups off, the team number on.
  TKlantFormulier v;
  v.LoadFromListItem(rijVan({"6=VPB", "7=n.v.t.", "10=T-1"}));
  EXPECT_FALSE(v.RechtsvormIngeschakeld());
  EXPECT_TRUE(v.TeamNrIngeschakeld());
  KlantRij vuit;
  v.SaveToListItem(vuit);
  EXPECT_EQ(vuit[KV_RECHTSVORM], "n.v.t.");
  EXPECT_EQ(vuit[KV_TEAMNR], "T-1");

  // "Ja" cannot be taken back.
  TKlantFormulier a;
  a.LoadFromListItem(rijVan({"19=Ja"}));
  EXPECT_FALSE(a.AgrarischIngeschakeld());
}

TEST_F(KlantFormulier, OldAndUnknownCaptions) {
  TKlantFormulier f;
  // A lapsed legal form is a normal case: the user gets a message and the choice is left open. The
  // unknown captions after it are errors that end the loading.
  f.LoadFromListItem(rijVan({"7=Maatschap"}));
  EXPECT_EQ(dialogs.texts(), QStringList{"De rechtsvorm Maatschap is vervallen.\r\nU dient een nieuwe te kiezen."});
  EXPECT_EQ(f.Rechtsvorm, -1);
  EXPECT_EQ(foutVan([&] { f.LoadFromListItem(rijVan({"7=Stichting"})); }), "Onverwachte rechtsvorm: Stichting");
  EXPECT_EQ(foutVan([&] { f.LoadFromListItem(rijVan({"6=XYZ"})); }), "Onverwacht aanslagtype: XYZ");
  EXPECT_EQ(foutVan([&] {
              f.LoadFromListItem(rijVan({"7=Samenwerkingsverband: winst genoten als medegerechtigde", "11=Anders"}));
            }),
            "Onverwachte specificatie van het samenwerkingsverband: Anders");
}

TEST_F(KlantFormulier, TheTwoCVExclusionsAndContexts) {
  TKlantFormulier f;
  f.KiesAanslagtype(1);
  f.KiesRechtsvorm(1);
  // Legal form 1 and specification 5 exclude each other, and the latest choice wins: choosing 5
  // clears the legal form, and choosing form 1 again clears the specification. Both directions
  // have their own message.
  f.KiesSpecificatie(5);
  EXPECT_EQ(f.Rechtsvorm, -1);
  EXPECT_EQ(f.Specificatie, 5);
  f.KiesRechtsvorm(1);
  EXPECT_EQ(f.Specificatie, -1);
  EXPECT_EQ(dialogs.texts(), (QStringList{"Bij een CV moet u een andere samenwerkingsverbandkeuze maken.",
                                          "Bij deze samenwerkingsverbandkeuze mag u niet bij de specificatie voor "
                                          "een CV kiezen."}));

  TKlantFormulier m;
  // A parent in a fiscal unity has the fixed sequence number 2, so it appears as a label and the
  // edit field is hidden. Nothing sets a status here, which is why the caption is that of a new
  // client.
  m.SetVolgnummerContext(VC_MOEDER_VAN_FE);
  m.SetOndergeschiktAan("FE Holding");
  EXPECT_EQ(m.OndernemingVolgnr, "2");
  EXPECT_EQ(m.lblOndernemingVolgnr, "2");
  EXPECT_FALSE(m.edtOndernemingVolgnrZichtbaar());
  EXPECT_FALSE(m.AgrarischIngeschakeld());
  EXPECT_EQ(m.Agrarisch, 1);
  EXPECT_EQ(m.lblOnderschikking, "Ondergeschikt aan FE Holding");
  EXPECT_EQ(m.Caption, "NIEUWE KLANT");

  // Enter walks the form; a target that is switched off sends it to the
  // buttons.
  TKlantFormulier los;
  los.SetVolgnummerContext(VC_LOSSE_AANGIFTE_VPB);
  EXPECT_EQ(los.VolgendeBijEnter("edtKlantcode"), "edtNaam");
  EXPECT_EQ(los.VolgendeBijEnter("edtWoonplaats"), "rgpAgrarischeOnderneming");
  EXPECT_EQ(los.VolgendeBijEnter("edtFiscNr"), "edtTeamNr");
  // Without a chosen return type the walk ends at btnOK. After KiesAanslagtype(1) the legal form
  // joins the walk, the team number drops out of it, and the end is btnOpslaan.
  TKlantFormulier e;
  e.SetVolgnummerContext(VC_DOCHTER_VAN_FE);
  EXPECT_EQ(e.VolgendeBijEnter("edtWoonplaats"), "btnOK");
  EXPECT_EQ(e.VolgendeBijEnter("edtFiscNr"), "edtOndernemingVolgnr");
  EXPECT_EQ(e.VolgendeBijEnter("edtOndernemingVolgnr"), "edtTeamNr");
  EXPECT_EQ(e.VolgendeBijEnter("edtTeamNr"), "rgpAanslagtype");
  EXPECT_EQ(e.VolgendeBijEnter("rgpAgrarischeOnderneming"), "btnOK");
  e.KiesAanslagtype(1);
  EXPECT_EQ(e.VolgendeBijEnter("edtWoonplaats"), "radRV_Eenmanszaak");
  EXPECT_EQ(e.VolgendeBijEnter("edtFiscNr"), "edtOndernemingVolgnr");
  EXPECT_EQ(e.VolgendeBijEnter("edtOndernemingVolgnr"), "rgpAanslagtype");
  EXPECT_EQ(e.VolgendeBijEnter("radRV_Eenmanszaak"), "btnOpslaan");
  // With this legal form a specification is needed, so Enter goes there first and reaches the save
  // button only from that group.
  e.KiesRechtsvorm(3);
  EXPECT_EQ(e.VolgendeBijEnter("radRV_SV_Medegerechtigde"), "radSV_PersBalansHerleid");
  EXPECT_EQ(e.VolgendeBijEnter("radSV_SamenwBalans"), "btnOpslaan");
  EXPECT_EQ(e.VolgendeBijEnter("rgpAgrarischeOnderneming"), "btnOpslaan");
}
