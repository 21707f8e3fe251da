// The personal part of every form: names, address, citizen numbers, the tax
// office, the consultant, the residence questions of the C form, the F form's
// representative, the partner questions, the youngest child.
#include "mainprogram/pdfforms/paginavulling.h"
#include "platform/core/appservices.h"

namespace zelvo::pdfforms {

namespace {

// Answers a question that has two boxes: "if_AOW" with yes ticks if_AOW_J, with no if_AOW_N. The
// opposite box is not offered, so it is not cleared here.
void kruisPaar(PaginaVulling& p, const QString& stam, bool ja) {
  p.ZetVeldKruisje(stam + (ja ? QStringLiteral("_J") : QStringLiteral("_N")), true);
}

// Walks the questions as a decision tree, where one answer decides which question comes next. With
// NL_PREMIEPLICHTIG no, NL_BELPLICHTIG yes, NL_BELPLBESCHOUWD no and BE_SU_NEDANTILLE yes it ticks
// if_AOW_N, if_bezit_ink2_J, if_Ned_bpl_N and if_Belgie_J, and leaves if_Duitsland unanswered.
void woonlandVragen(PaginaVulling& p) {
  const db::Query* c = p.Dm().Qry_C_Vragen;
  const bool premie = p.Ja(c, "NL_PREMIEPLICHTIG");
  const bool belast = p.Ja(c, "NL_BELPLICHTIG");
  const bool beschouwd = p.Ja(c, "NL_BELPLBESCHOUWD");
  kruisPaar(p, QStringLiteral("if_AOW"), premie);
  kruisPaar(p, premie ? QStringLiteral("if_bezit_ink1") : QStringLiteral("if_bezit_ink2"), belast);
  if (!belast) return;
  kruisPaar(p, QStringLiteral("if_Ned_bpl"), beschouwd);
  if (beschouwd) return;
  const bool belgie = p.Ja(c, "BE_SU_NEDANTILLE");
  kruisPaar(p, QStringLiteral("if_Belgie"), belgie);
  if (!belgie) kruisPaar(p, QStringLiteral("if_Duitsland"), p.Ja(c, "DUITSLAND"));
}

// How many of the boxes A1, A2 and so on to tick for a description. The comparison needs capitals,
// which Bestandsnaam() supplies; another file gives 0, and the loop that uses it then ticks
// nothing.
int omslagVelden(const QString& bestandsnaam) {
  if (bestandsnaam == QLatin1String("O-BILJET.TXT")) return 10;
  if (bestandsnaam == QLatin1String("P-BILJET.TXT")) return 9;
  if (bestandsnaam == QLatin1String("E-BILJET.TXT")) return 3;
  if (bestandsnaam == QLatin1String("T-BILJET.TXT")) return 4;
  if (bestandsnaam == QLatin1String("C-BILJET.TXT")) return 14;
  return 0;
}

}  // namespace

// Offers its fields without asking whether the description has them, since PaginaVulling drops
// unknown names. Eigen picks the printed person's column and Ander the other person's, so their
// arguments must keep the order taxpayer, partner. The queries must be open.
void VulPersoonsgegevens(PaginaVulling& p) {
  const TPdfRapportDataModule& dm = p.Dm();
  const db::Query* naw = dm.Qry_Naw;
  const QString naam = p.Tekst(naw, p.Eigen("CORRESP_NAAM", "P_NAAM"));
  const QString sofi = p.Tekst(naw, p.Eigen("SOFINUMMER", "P_SOFINUMMER"));

  p.ZetVeldTekst(QStringLiteral("Swl_nummer"), QStringLiteral("290105"));
  p.ZetVeldTekst(QStringLiteral("Naam"), naam);
  // Padded to two digits, Naam01 to Naam15. Only the plain Naam is kept out of the counter, so a
  // numbered one that the description has does count.
  for (int i = 1; i <= 15; ++i) p.ZetVeldTekst(QStringLiteral("Naam%1").arg(i, 2, 10, QLatin1Char('0')), naam);
  p.ZetVeldTekst(QStringLiteral("Pers_Naam"), naam);
  p.ZetVeldTekst(QStringLiteral("Straat"), p.Tekst(naw, "ADRES") + QLatin1Char(' ') + p.Tekst(naw, "HUISNUMMER"));
  p.ZetVeldTekst(QStringLiteral("Postcode"), p.Tekst(naw, "POSTCODE"));
  p.ZetVeldTekst(QStringLiteral("Plaats"), p.Tekst(naw, "WOONPLAATS"));
  p.ZetVeldTekst(QStringLiteral("Sofinummer"), sofi);
  for (int i = 1; i <= 15; ++i)
    p.ZetVeldTekst(QStringLiteral("Sofinummer%1").arg(i, 2, 10, QLatin1Char('0')), sofi);
  p.ZetVeldTekst(QStringLiteral("Pers_Sofinummer"), sofi);
  p.ZetDatum(QStringLiteral("Gebdatum"), p.Datum(naw, p.Eigen("GEB_DATUM", "P_GEBOORTEDATUM")),
             QStringLiteral("DDMMYYYY"));
  p.ZetVeldTekst(QStringLiteral("Rekeningnummer"), p.Tekst(naw, p.Eigen("REK_NR_TERUGGAVE", "P_REK_TERUGGAVE")));
  // These fields hang on GEHUWD alone, while the fisc_ fields further down follow the outcome of
  // PartnerVragen.
  if (p.Ja(naw, "GEHUWD")) {
    p.ZetVeldTekst(QStringLiteral("Naam_partner"), p.Tekst(naw, p.Ander("CORRESP_NAAM", "P_NAAM")));
    p.ZetVeldTekst(QStringLiteral("Sofi_partner"), p.Tekst(naw, p.Ander("SOFINUMMER", "P_SOFINUMMER")));
    p.ZetDatum(QStringLiteral("Geb_partner"), p.Datum(naw, p.Ander("GEB_DATUM", "P_GEBOORTEDATUM")),
               QStringLiteral("DDMMYYYY"));
  }
  const db::Query* insp = dm.Qry_Inspecties;
  p.ZetVeldTekst(QStringLiteral("retour_naam"), p.Tekst(insp, "NAAM"));
  p.ZetVeldTekst(QStringLiteral("retour_straat"), p.Tekst(insp, "ADRES"));
  p.ZetVeldTekst(QStringLiteral("retour_postcode"), p.Tekst(insp, "POSTCODE"));
  p.ZetVeldTekst(QStringLiteral("retour_plaats"), p.Tekst(insp, "WOONPLAATS"));
  const int omslag = omslagVelden(p.Bestandsnaam());
  // For O-BILJET.TXT this is A1 to A10, without a leading zero and whatever the data says.
  for (int i = 1; i <= omslag; ++i) p.ZetVeldKruisje(QStringLiteral("A%1").arg(i), true);
  p.ZetVeldTekst(QStringLiteral("Beconnummer"), p.Tekst(dm.QueryConsulenten, "Beconnummer"));
  p.ZetVeldTekst(QStringLiteral("Datum"), DatumTekst(Clock::nowValue(), QStringLiteral("DDMMYYYY")));
  p.ZetVeldKruisje(QStringLiteral("boedel"), p.Ja(dm.Qry_Vragen, p.Eigen("ONVERDEELDEBOEDEL_BPL", "ONVERDEELDEBOEDEL_PAR")));

  if (p.IsC()) woonlandVragen(p);
  if (p.IsF()) {
    p.ZetVeldTekst(QStringLiteral("Naam_vertegenwoordiger"), p.Tekst(naw, "VertNaam"));
    p.ZetVeldTekst(QStringLiteral("Straat_vertegenwoordiger"), p.Tekst(naw, "VertStraatnaam") + QLatin1Char(' ') +
                                                                    p.Tekst(naw, "VertHuisnr") + QLatin1Char(' ') +
                                                                    p.Tekst(naw, "VertToevHuisnr"));
    p.ZetVeldTekst(QStringLiteral("Postcode_vertegenwoordiger"), p.Tekst(naw, "VertPostcode"));
    p.ZetVeldTekst(QStringLiteral("Plaats_vertegenwoordiger"), p.Tekst(naw, "VertWoonplaats"));
  }

  // Gathers the raw answers for PartnerVragen, which decides both the boxes to tick and whether
  // the fiscal partner's details are offered.
  PartnerAntwoorden a;
  a.echtgenootHuisgenoot = p.Tekst(naw, "EchtgenootHuisgenoot");
  a.G = p.Tekst(naw, "GEHUWD");
  a.H = p.Tekst(naw, "GehuwdHeelJaar");
  a.V = p.Tekst(naw, "VoldoetVoorwFiscPart");
  // Read straight from the query, so the test that PaginaVulling::veld makes for an open query
  // with a row is repeated here. The number is rounded to the nearest whole, so 11.6 gives 12;
  // without a row it is 0.
  a.M = (naw && naw->active() && !naw->isEmpty())
            ? qRound(naw->fieldByName(QStringLiteral("AANT_MND_GEZ_HH")).asFloat())
            : 0;
  a.P = p.Tekst(naw, "FISCAAL_PARTNER");
  a.soortBiljet = p.Soort();
  a.nlBelplBeschouwd = p.Tekst(dm.Qry_C_Vragen, "NL_BELPLBESCHOUWD");
  a.beideBinBelpl = p.Tekst(dm.Qry_C_Vragen, "BEIDE_BINBELPL");
  const PartnerUitkomst partner = PartnerVragen(a);
  // The outcome lists names of boxes to tick; a box it does not name is left alone, not cleared.
  for (const QString& kruis : partner.kruisjes) p.ZetVeldKruisje(kruis, true);

  p.ZetVeldTekst(QStringLiteral("Telefoon_huis"), p.Tekst(naw, "TEL_PRIVE"));
  p.ZetVeldTekst(QStringLiteral("Telefoon_werk"), p.Tekst(naw, p.Eigen("TEL_WERK", "P_TEL_WERK")));
  if (partner.fiscalePartnerGegevens) {
    p.ZetVeldTekst(QStringLiteral("fisc_naam"), p.Tekst(naw, p.Ander("CORRESP_NAAM", "P_NAAM")));
    // One date is spread over three fields; when it is empty, all three stay untouched.
    const DateTime geb = p.Datum(naw, p.Ander("GEB_DATUM", "P_GEBOORTEDATUM"));
    p.ZetDatum(QStringLiteral("fisc_gebdat_dag"), geb, QStringLiteral("DD"));
    p.ZetDatum(QStringLiteral("fisc_gebdat_mnd"), geb, QStringLiteral("MM"));
    p.ZetDatum(QStringLiteral("fisc_gebdat_jaar"), geb, QStringLiteral("YYYY"));
    p.ZetVeldTekst(QStringLiteral("fisc_sofinummer"), p.Tekst(naw, p.Ander("SOFINUMMER", "P_SOFINUMMER")));
    const DateTime scheiding = p.Datum(naw, "DatumScheiding");
    p.ZetDatum(QStringLiteral("fisc_datumscheiding_dag"), scheiding, QStringLiteral("DD"));
    p.ZetDatum(QStringLiteral("fisc_datumscheiding_mnd"), scheiding, QStringLiteral("MM"));
    p.ZetDatum(QStringLiteral("fisc_datumscheiding_jaar"), scheiding, QStringLiteral("YYYY"));
  }

  // The youngest child comes first.
  if (p.Bedrag(dm.QueryTotArbeidLocked, "Onder_6") > Currency()) {
    // Uses the current row of Qry_Kinderen, so the query's descending sort on birth date must
    // stay. Onder_6 is read from TOTARBEID.DB for both persons.
    const DateTime kind = p.Datum(dm.Qry_Kinderen, "GEBOORTEDATUM");
    p.ZetDatum(QStringLiteral("gebdat_jongstekind_dag"), kind, QStringLiteral("DD"));
    p.ZetDatum(QStringLiteral("gebdat_jongstekind_mnd"), kind, QStringLiteral("MM"));
    p.ZetDatum(QStringLiteral("gebdat_jongstekind_jaar"), kind, QStringLiteral("YYYY"));
  }
  p.ZetVeldTekst(QStringLiteral("Verr_Arbeidskorting"), p.Tekst(dm.Qry_TotArbeid, "ARBTOESLAG"));
  // With BEZITBEGIN_CAT6 at 5000, a BEZIT_AANDEELPARTNER of 60 ticks the box and 100 clears it. A
  // missing row in Qry_Box3_Diversen reads as zero, which is below 100 and so ticks it too.
  p.ZetVeldKruisje(QStringLiteral("if_2a"), p.Bedrag(dm.Qry_B3_Totaal, "BEZITBEGIN_CAT6") > Currency() &&
                                                p.Bedrag(dm.Qry_Box3_Diversen, "BEZIT_AANDEELPARTNER") <
                                                    Currency(100));
}

}  // namespace zelvo::pdfforms
