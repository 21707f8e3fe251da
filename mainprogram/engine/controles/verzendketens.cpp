/*
 * Runs the two electronic filing chains and the partner optimisation, each ending in a call to a
 * library procedure. Each test or question may refuse, and the first refusal returns false, so the
 * library is reached only when everything before it has passed. Both filing chains share the
 * return checks, the adviser test, the return-type test and the page steps, in that order. The
 * totals records are refreshed after the call, which keeps later reads from using amounts from
 * before it.
 */
#include "mainprogram/engine/controles/verzendketens.h"

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/controles/aangiftecontroles.h"
#include "mainprogram/engine/settings/regsettings.h"
#include "platform/db/database.h"
#include "platform/db/session.h"
#include "platform/ui/dialogs.h"

namespace zelvo {
namespace {

const QString Ja = QStringLiteral("J");

QString tekst(db::DataSet* t, const char* name) { return t->fieldByName(QLatin1String(name)).asString(); }
Currency bedrag(db::DataSet* t, const char* name) { return t->fieldByName(QLatin1String(name)).asCurrency(); }
int klantId(TDataModule1& dm) { return dm.Tbl_BelPlichtige->fieldByName(QStringLiteral("ID")).asInteger(); }

// The library call, then the totals re-read, also when the call fails.
void herleesTotalen(TDataModule1& dm) {
  dm.Tbl_P_EindTotalen->refresh();
  dm.Tbl_B_EindTotalen->refresh();
}

void roepAanEnHerlees(TDataModule1& dm, ModuleAanroep& aanroep, const QString& bibliotheek,
                      const QString& procedure, int persoon) {
  // The refresh on success stands outside the try, so it is not attempted a second time when it
  // fails, and its error reaches the caller.
  try {
    aanroep.RoepAan(bibliotheek, procedure, persoon, klantId(dm));
  } catch (...) {
    // What the call raised is what the user must see; a re-read failing
    // after it shows again at the next read of the record.
    try {
      herleesTotalen(dm);
    } catch (...) {
    }
    // The inner handler has ended by now, so this rethrows the exception of RoepAan and not one
    // from the refresh.
    throw;
  }
  herleesTotalen(dm);
}

// The biljet test of both filing chains: false ends the command.
bool biljetKanVerzonden(TDataModule1& dm, int persoon) {
  // Any other person number ends the command without a message.
  if (persoon != 1 && persoon != 2) return false;
  const QString biljet = tekst(dm.Tbl_BelPlichtige, persoon == 2 ? "P_SOORT_BILJET" : "SOORT_BILJET");
  if (biljet == QLatin1String("GEEN")) {
    ui::dialogs().information(QStringLiteral("Kies eerst een biljet."));
    return false;
  }
  if (biljet == QLatin1String("V")) {
    ui::dialogs().information(QStringLiteral("VpB aangiften kunnen niet verzonden worden via Zelvo IB.\n"
                                             "Start het VpB aangifteprogramma via het icoon Zelvo OLTRA ") +
                              Belastingjaar + QStringLiteral(" op uw bureaublad."));
    return false;
  }
  return true;
}

// The page steps and the PGA test shared by both filing chains.
bool paginasEnPga(TDataModule1& dm, VerzendVenster& venster) {
  // The page is shown only while EchtgenootHuisgenoot is still null, and the user must then be
  // allowed to leave it before the chain goes on. A filled field skips the page through the &&.
  if (dm.Tbl_BelPlichtige->fieldByName(QStringLiteral("EchtgenootHuisgenoot")).isNull() &&
      !venster.ToonBelastingplichtigeEnMagVerlaten())
    return false;
  venster.ToonHoofdmenu();
  return ControleerPgaBuitenland(dm);
}

bool gemeenschappelijkeControles(TDataModule1& dm, int persoon) {
  // MeldFBiljetPartnerMaanden returns nothing, so the comma operator supplies true and lets the
  // notice take a place in the && chain. It therefore appears only after the income question is
  // passed and before the in-progress mark is tested.
  return ControleerCBiljetVragen(dm, persoon) && ControleerMeestverdiener(dm) &&
         (MeldFBiljetPartnerMaanden(dm), true) && ControleerInBewerking(dm, persoon, true) &&
         ControleerWoninggegevens(dm) && ControleerVerdelingBox3(dm);
}

// Has to match the calculation inside ControleerMeestverdiener, or the optimisation and that check
// would disagree on who earns more.
Currency persoonlijkBox1(TDataModule1& dm, int persoon) {
  db::Table* t = persoon == 2 ? dm.Tbl_P_EindTotalen : dm.Tbl_B_EindTotalen;
  return dm.Alles().slot(persoon == 2 ? 100 : 99) - bedrag(t, "WONING") + bedrag(t, "Aftrek_EWschuld");
}

}  // namespace

// The user's setting holds just a number, so the row itself is looked up; a number without a row
// in Consulenten.db is refused.
bool ActieveConsulentBestaat(TDataModule1& dm) {
  const qint32 consulent = ReadRegInteger(RegKeyGebruiker, QStringLiteral("ActieveConsulent"), 1);
  db::Query& q = *dm.QueryUpdate;
  q.close();
  q.setSql(QStringLiteral("SELECT ID FROM \"Consulenten.db\" WHERE ID = :IDD"));
  q.param(QStringLiteral("IDD")).setAsInteger(consulent);
  q.open();
  const bool gevonden = !q.isEmpty();
  q.close();
  if (!gevonden)
    ui::dialogs().error(QStringLiteral("Er is nog geen consulent geselecteerd voor deze gebruiker.\n"
                                       "Ga naar menu \"Beheer - Consulent gegevens\"."));
  return gevonden;
}

bool AangifteViaDepos(TDataModule1& dm, int persoon, VerzendVenster& venster, ModuleAanroep& aanroep) {
  // Category 4 is tested only in this chain, because the category was still valid in the
  // provisional assessment.
  if (!gemeenschappelijkeControles(dm, persoon) || !ControleerCategorie4(dm)) return false;
  if (!ActieveConsulentBestaat(dm)) return false;
  if (!biljetKanVerzonden(dm, persoon)) return false;
  if (!paginasEnPga(dm, venster)) return false;
  // True means the procedure was called and came back without an exception; it does not say that
  // the return was sent.
  roepAanEnHerlees(dm, aanroep, DeposBibliotheek, DeposProcedure, persoon);
  return true;
}

bool VoorlopigeAanslagViaDepos(TDataModule1& dm, int persoon, VerzendVenster& venster, ModuleAanroep& aanroep) {
  if (!gemeenschappelijkeControles(dm, persoon)) return false;
  if (!ActieveConsulentBestaat(dm)) return false;
  // Asked before the return type is tested and the window changes page, so a user who picked the
  // wrong command leaves early.
  if (ui::dialogs().warning(
          QStringLiteral("Let op !\n\nU gaat nu naar het scherm om een Voorlopige Aanslag te versturen.\n"
                         "Weet u zeker dat u niet de Definitieve Aangifte wilt versturen ?\n\n"
                         "Als u echt een Voorlopige Aanslag wilt versturen, kies dan Ok\n"
                         "Als u eigenlijk een Definitieve Aangifte wilt versturen, kies dan Cancel"),
          ui::Button::Ok | ui::Button::Cancel) != ui::Button::Ok)
    return false;
  if (!biljetKanVerzonden(dm, persoon)) return false;
  if (!paginasEnPga(dm, venster)) return false;
  if (tekst(dm.Tbl_BelPlichtige, "FISCAAL_PARTNER") == Ja) {
    const TAlles& a = dm.Alles();
    // Each side is the sum of three slots. With 20000 for bpl and 25000 for par the question
    // appears; equal sums pass without it.
    const Currency bpl = a.slot(277) + a.slot(278) + a.slot(279);
    const Currency par = a.slot(282) + a.slot(283) + a.slot(284);
    if (bpl < par &&
        ui::dialogs().information(
            QStringLiteral("De Partner heeft een hoger verzamelinkomen dan de Belastingplichtige.\n"
                           "Dit wordt niet ondersteund, zie Help - Noodzaak.\n\n"
                           "Aangezien het voor de aangifte naar de fiscus niet uitmaakt,\n"
                           "kunt u wel doorgaan. Het kan dan wel gebeuren dat het bedrag\n"
                           "dat verrekend dient te worden met de fiscus afwijkt.\n"
                           "De rapporten voor de klant wijken in dat geval ook af !\n"
                           "Dit komt met name voor bij partners die niet/weinig werken\n"
                           "en niet zelf hun eigen Algemene HK geheel kunnen verrekenen.\n"
                           "Wilt u toch doorgaan ?"),
            ui::Button::Ok | ui::Button::Cancel) != ui::Button::Ok)
      return false;
  }
  roepAanEnHerlees(dm, aanroep, VADeposBibliotheek, VADeposProcedure, persoon);
  return true;
}

bool PartnerOptimalisatie(TDataModule1& dm, int persoon, ModuleAanroep& aanroep) {
  db::Table* klant = dm.Tbl_BelPlichtige;
  const TAlles& a = dm.Alles();
  auto weiger = [](const QString& t) {
    ui::dialogs().information(t);
    return false;
  };
  if (tekst(klant, "FISCAAL_PARTNER") != Ja)
    return weiger(QStringLiteral("Belastingplichtige heeft geen fiscaal partner.\nOptimalisatie is niet mogelijk."));
  const Currency bpl = persoonlijkBox1(dm, 1);
  const Currency par = persoonlijkBox1(dm, 2);
  const Currency nul;
  // Refuses only when all three are zero or below; a partner with 0 in box 1 but a positive sum in
  // slots 10 and 11 still goes on.
  if (!(par > nul) && !(a.slot(42) + a.slot(43) > nul) && !(a.slot(10) + a.slot(11) > nul))
    return weiger(QStringLiteral("Partner heeft geen Persoonlijk inkomen Box 1.\nTevens is er geen inkomen in Box2 "
                                 "en Box3.\nOptimalisatie is niet mogelijk."));
  // Equal incomes are accepted. A higher partner income is final here, whereas
  // ControleerMeestverdiener lets the user overrule it.
  if (par > bpl)
    return weiger(QStringLiteral("Persoonlijk inkomen Box 1 Partner is hoger dan Persoonlijk inkomen Box 1 "
                                 "Belastingplichtige.\nOptimalisatie is niet mogelijk."));
  const QString biljet = tekst(klant, "SOORT_BILJET");
  const QString pBiljet = tekst(klant, "P_SOORT_BILJET");
  if (biljet == QLatin1String("C") || pBiljet == QLatin1String("C"))
    return weiger(QStringLiteral("Belastingplichtige of fiscaal partner heeft een C-biljet.\n"
                                 "Optimalisatie is nog niet mogelijk."));
  // An F-biljet only limits the optimisation, so this informs and goes on where a C-biljet
  // refuses.
  if (biljet == QLatin1String("F") || pBiljet == QLatin1String("F"))
    ui::dialogs().information(QStringLiteral("Belastingplichtige of fiscaal partner heeft een F-biljet.\n"
                                             "Box 3 mag/zal niet worden geoptimaliseerd."));
  // One of the six amounts above zero is enough. The partner's record can be read without a
  // further test, since a fiscal partner is certain by now.
  for (db::Table* t : {dm.Tbl_B_EindTotalen, dm.Tbl_P_EindTotalen})
    for (const char* f : {"BUIT_INKOMEN_BOX1", "BUIT_INKOMEN_BOX2", "BUIT_GEM_BOX3"})
      if (bedrag(t, f) > nul)
        return weiger(QStringLiteral("Belastingplichtige of fiscaal partner heeft buitenlands inkomen.\n"
                                     "Optimalisatie is nog niet mogelijk."));
  // Stays unset when the table or the client's row is absent, and the test below then refuses.
  QString heffingsvrij;
  if (db::Session::instance().database(AliasHuidigJaar).hasTable(QStringLiteral("B3Vragen.DB"))) {
    db::Query& q = *dm.QueryUpdate;
    q.close();
    q.setSql(QStringLiteral("SELECT HEFFINGSVRIJVERMOGEN FROM \"B3Vragen.DB\" WHERE ID = :IDD"));
    q.param(QStringLiteral("IDD")).setAsInteger(klantId(dm));
    q.open();
    if (!q.isEmpty()) heffingsvrij = q.fieldByName(QStringLiteral("HEFFINGSVRIJVERMOGEN")).asString();
    q.close();
  }
  // The stored text must match exactly. The dialog offers only Ok and its answer is not used,
  // since the setting has to be changed in Box 3 first.
  if (heffingsvrij != QLatin1String("Belastingpl")) {
    ui::dialogs().confirmation(
        QStringLiteral("Bij optimalisatie in Box3 dient het Heffingsvrij vermogen overgedragen\n"
                       "te worden aan de Belastingplichtige, dit is nu niet het geval.\n"
                       "Ook dient het aandeel partner voor alle categorieën op 0% te staan.\n"
                       "Zie Helpfile onder hoofdstuk Optimalisatie.\n"
                       "Klik op Ok en ga vervolgens naar Box3.\n"
                       "Zet daar het heffingsvrij vermogen bij de belastingplichtige.\n"
                       "En zet ook eventueel het aandeel partner op 0%.\n"
                       "Daarna kunt u weer naar de Optimalisatie."),
        ui::Button::Ok);
    return false;
  }
  roepAanEnHerlees(dm, aanroep, OptimalisatieBibliotheek, OptimalisatieProcedure, persoon);
  return true;
}

}  // namespace zelvo
