// Work, home and other income on the return forms: wages, benefits and
// buy-outs with their employers, interest, foreign wages, company cars,
// travel costs, other work, business assets, the own home and homes, periodic
// benefits, refunds, income-provision deductions and countries of residence.
#include "mainprogram/pdfforms/paginavulling.h"

namespace zelvo::pdfforms {

namespace {

using Q = const db::Query*;

// A list query's rows on numbered lines; with more rows than lines the last
// line gets a fixed description and the sums of the rows from there on.
struct Lijst {
  db::Query* query;
  QString werkgever, bruto, loonheffing;  // field name stems; loonheffing empty: none
  QString achtervoegsel;                  // "_cat1"
  // Lines are numbered from 0 in the field names, so 4 lines are 0 to 3.
  int regels;
  QString diversen;
  bool somAltijd;  // write the remaining sums also when 0
};

// Serves both for the sums of the whole list and for those of the rows without a line of their
// own.
struct Sommen {
  Currency bruto, loonheffing;
};

Sommen vulLijst(PaginaVulling& p, const Lijst& l) {
  Sommen totaal;
  db::Query* q = l.query;
  // A query that is not open leaves the fields untouched and gives zero sums, which zetTotaal then
  // skips.
  if (!q->active()) return totaal;
  const int rijen = q->recordCount();
  auto naam = [&](const QString& stam, int n) { return stam + QString::number(n) + l.achtervoegsel; };
  Sommen rest;
  int rij = 0;
  for (q->first(); !q->eof(); q->next(), ++rij) {
    const Currency bruto = p.Bedrag(q, "BRUTO");
    // Without a field stem the LOONHEFFING column is not read, so a query for such a list need not
    // have it.
    const Currency lh = l.loonheffing.isEmpty() ? Currency() : p.Bedrag(q, "LOONHEFFING");
    totaal.bruto += bruto;
    totaal.loonheffing += lh;
    if (rij < l.regels - 1 || rijen == l.regels) {
      p.ZetVeldTekst(naam(l.werkgever, rij), p.Tekst(q, "WERKGEVER"));
      p.ZetVeldTekst(naam(l.bruto, rij), p.Tekst(q, "BRUTO"));
      if (!l.loonheffing.isEmpty()) p.ZetVeldTekst(naam(l.loonheffing, rij), p.Tekst(q, "LOONHEFFING"));
    } else {
      rest.bruto += bruto;
      rest.loonheffing += lh;
    }
  }
  if (rijen > l.regels) {
    const int n = l.regels - 1;
    p.ZetVeldTekst(naam(l.werkgever, n), l.diversen);
    // Where somAltijd is off, a rest of zero leaves the amount unwritten beside the description.
    if (l.somAltijd || !rest.bruto.isZero()) p.ZetBedrag(naam(l.bruto, n), rest.bruto);
    if (!l.loonheffing.isEmpty() && (l.somAltijd || !rest.loonheffing.isZero()))
      p.ZetBedrag(naam(l.loonheffing, n), rest.loonheffing);
  }
  // The callers pass queries of the data module, so the cursor is put back on the first row and
  // not left past the end.
  q->first();
  return totaal;
}

// A zero total is not sent to the form at all.
void zetTotaal(PaginaVulling& p, const QString& naam, Currency bedrag) {
  if (!bedrag.isZero()) p.ZetBedrag(naam, bedrag);
}

// Turns a shortfall into zero: 100 minus 130 gives 0 and not -30.
Currency nietNegatief(Currency c) { return c < Currency() ? Currency() : c; }

// Reads the row the query stands on and does not move it; the caller steps to the next car. The
// number becomes part of the field names, as in totarbeid_auto1_cataloguswaarde.
void vulAuto(PaginaVulling& p, Q q, int nummer) {
  const QString stam = QStringLiteral("totarbeid_auto%1_").arg(nummer);
  const QString kenteken = p.Tekst(q, "KENTEKEN");
  if (!kenteken.isEmpty()) p.ZetVeldTekst(stam + QStringLiteral("kenteken_seg123"), kenteken);
  p.ZetVeldTekst(stam + QStringLiteral("cataloguswaarde"), p.Tekst(q, "WAARDE"));
  p.ZetDatum(stam + QStringLiteral("beginperiode"), p.Datum(q, "VAN"), QStringLiteral("ddmm"));
  p.ZetDatum(stam + QStringLiteral("eindperiode"), p.Datum(q, "TOT"), QStringLiteral("ddmm"));
  p.ZetVeldKruisje(stam + QStringLiteral("if_kilometerregistratie"), p.Ja(q, "KM_REGISTRATIE"));
}

// The stem woning_van1 fills woning_van1_dag and woning_van1_mnd, and with metDdmm also
// woning_van1 itself with day and month together.
void datumDelen(PaginaVulling& p, const QString& stam, DateTime d, bool metDdmm) {
  p.ZetDatum(stam + QStringLiteral("_dag"), d, QStringLiteral("DD"));
  p.ZetDatum(stam + QStringLiteral("_mnd"), d, QStringLiteral("MM"));
  if (metDdmm) p.ZetDatum(stam, d, QStringLiteral("DDMM"));
}

void vulWoningen(PaginaVulling& p, db::Query* q) {
  if (!q->active() || q->isEmpty()) return;
  const int rijen = q->recordCount();
  int rij = 0;
  Currency woz;
  DateTime laatsteVan, laatsteTot;
  for (q->first(); !q->eof(); q->next(), ++rij) {
    // The second row gets its own line only when it is also the last; otherwise it is the first of
    // the merged rows.
    if (rij == 0 || (rij == 1 && rijen == 2)) {
      const QString n = QString::number(rij + 1);
      p.ZetVeldTekst(QStringLiteral("woning_omschr") + n, p.Tekst(q, "OMSCHRIJVING"));
      p.ZetVeldTekst(QStringLiteral("woning_woz") + n, p.Tekst(q, "WOZ"));
      datumDelen(p, QStringLiteral("woning_van") + n, p.Datum(q, "VAN"), true);
      datumDelen(p, QStringLiteral("woning_tot") + n, p.Datum(q, "TOT"), true);
    } else {
      woz += p.Bedrag(q, "WOZ");
      // A row without a date leaves the earlier one standing, so the merged line carries the last
      // date filled in, in the order of the query's rows.
      if (!p.Datum(q, "VAN").isEmpty()) laatsteVan = p.Datum(q, "VAN");
      if (!p.Datum(q, "TOT").isEmpty()) laatsteTot = p.Datum(q, "TOT");
    }
  }
  if (rijen > 2) {
    p.ZetVeldTekst(QStringLiteral("woning_omschr2"), QStringLiteral("Diverse woningen"));
    p.ZetBedrag(QStringLiteral("woning_woz2"), woz);
    p.ZetDatum(QStringLiteral("woning_van2"), laatsteVan, QStringLiteral("DDMM"));
    p.ZetDatum(QStringLiteral("woning_tot2"), laatsteTot, QStringLiteral("DDMM"));
  }
  q->first();
}

}  // namespace

// Sums and differences are worked out as Currency from Bedrag and become text only when written.
// Queries that are walked over several rows are put back on their first row; the others are read
// where they stand.
void VulWerkWoningInkomen(PaginaVulling& p) {
  TPdfRapportDataModule& dm = p.Dm();
  const QString nw = QStringLiteral("nedloon_werkgever"), nb = QStringLiteral("nedloon_bruto"),
                nl = QStringLiteral("nedloon_loonheffing");
  // The four domestic lists share their field stems and are kept apart by the suffix alone, so two
  // lists with the same suffix would overwrite each other. The values in braces follow the order
  // of the members of Lijst.
  const Sommen loon = vulLijst(p, {dm.Qry_Nedloon, nw, nb, nl, "_cat1", 4, "Diverse werkgevers", true});
  zetTotaal(p, "totarbeid_nedloon", loon.bruto);
  zetTotaal(p, "totarbeid_loonheffing_cat1", loon.loonheffing);
  const Sommen pensioen = vulLijst(p, {dm.Qry_Pensioen, nw, nb, nl, "_cat2", 3, "Diverse uitkeringen", false});
  zetTotaal(p, "totarbeid_nedpensioen", pensioen.bruto);
  zetTotaal(p, "totarbeid_pensioen_lh", pensioen.loonheffing);
  const Sommen lijfrente =
      vulLijst(p, {dm.QueryAfkoopLijfrente, nw, nb, nl, "_cat3", 2, "Diverse afkoop lijfrente", false});
  zetTotaal(p, "totarbeid_afkooplijfrente", lijfrente.bruto);
  zetTotaal(p, "totarbeid_afkooplijfrente_lh", lijfrente.loonheffing);
  const Sommen afkoop = vulLijst(p, {dm.QueryAfkoopPensioen, nw, nb, nl, "_cat4", 2, "Diverse afkoop pensioen", false});
  zetTotaal(p, "totarbeid_afkooppensioen", afkoop.bruto);
  zetTotaal(p, "totarbeid_afkooppensioen_lh", afkoop.loonheffing);
  const QString bw = QStringLiteral("buitloon_werkgever"), bb = QStringLiteral("buitloon_bruto");
  // The foreign lists have no loonheffing field, and their returned sums are not used: the totals
  // come from Qry_TotArbeid further on.
  vulLijst(p, {dm.QueryBuitLoon, bw, bb, QString(), "_cat1", 2, "Diversen buitenlands loon", true});
  vulLijst(p, {dm.QueryBuitPensioen, bw, bb, QString(), "_cat2", 2, "Diversen buitenlands pensioen", true});

  Q arbeid = dm.Qry_TotArbeid, totalen = dm.Qry_Totalen, rente = dm.Qry_TotRente;
  p.ZetVeldTekst("totarbeid_row_cat3_saldo", p.Tekst(arbeid, "ROW_CAT3_SALDO"));
  p.ZetVeldTekst("huur_rente", p.Tekst(rente, "T_CAT6"));
  p.ZetBedrag("rente_rente", p.Bedrag(totalen, "RENTE") + p.Bedrag(rente, "T_CAT6"));
  p.ZetBedrag("belast_rente", p.Bedrag(rente, "T_CAT7") + p.Bedrag(rente, "T_CAT8"));
  p.ZetVeldTekst("kapvrijstelling", p.Tekst(dm.Qry_RenteAlg, "GEBR_VRIJ_KAPVERZ"));
  // Equals rente_rente plus belast_rente. With RENTE 50, T_CAT6 10, T_CAT7 5 and T_CAT8 3 the
  // fields get 60, 8 and 68.
  p.ZetBedrag("totaal_rente", p.Bedrag(totalen, "RENTE") + p.Bedrag(rente, "T_CAT6") + p.Bedrag(rente, "T_CAT7") +
                                  p.Bedrag(rente, "T_CAT8"));
  p.ZetVeldTekst("totarbeid_buitloon_cat1", p.Tekst(arbeid, "BUITLOON_CAT1"));
  p.ZetVeldTekst("totarbeid_buitloon_cat2", p.Tekst(arbeid, "BUITLOON_CAT2"));

  db::Query* autos = dm.Qry_Auto;
  // With no cars the whole block is skipped, the box for more than two included.
  if (autos->active() && !autos->isEmpty()) {
    autos->first();
    vulAuto(p, autos, 1);
    if (autos->recordCount() >= 2) {
      autos->next();
      vulAuto(p, autos, 2);
    }
    // Cars beyond the second are not summed or listed; this box is the only trace of them.
    p.ZetVeldKruisje("totarbeid_auto_if_meerdan2", autos->recordCount() > 2);
    autos->first();
  }

  // Each difference is held at zero before the two are added for sub_reisk_cat12, so a surplus in
  // one cannot lower the other: 80 and -30 give 80, not 50.
  const Currency saldo2 = nietNegatief(p.Bedrag(arbeid, "REISK_CAT2") - p.Bedrag(arbeid, "VERGOED_CAT2"));
  const Currency saldo1 = nietNegatief(p.Bedrag(arbeid, "REISK_CAT1") - p.Bedrag(arbeid, "VERGOED_CAT1"));
  p.ZetVeldTekst("totarbeid_reisk_cat2", p.Tekst(arbeid, "REISK_CAT2"));
  p.ZetVeldTekst("totarbeid_vergoed_cat2", p.Tekst(arbeid, "VERGOED_CAT2"));
  p.ZetBedrag("saldo_cat2", saldo2);
  p.ZetVeldTekst("totarbeid_reisk_cat1", p.Tekst(arbeid, "REISK_CAT1"));
  p.ZetVeldTekst("totarbeid_vergoed_cat1", p.Tekst(arbeid, "VERGOED_CAT1"));
  p.ZetBedrag("saldo_cat1", saldo1);
  p.ZetBedrag("saldo_cat3", nietNegatief(p.Bedrag(arbeid, "REISK_CAT3") - p.Bedrag(arbeid, "VERGOED_CAT3")));
  p.ZetBedrag("sub_reisk_cat12", saldo1 + saldo2);
  p.ZetVeldTekst("totarbeid_row_cat1_opbr", p.Tekst(arbeid, "ROW_CAT1_OPBR"));
  p.ZetVeldTekst("totarbeid_row_cat1_kst", p.Tekst(arbeid, "ROW_CAT1_KST"));
  p.ZetVeldTekst("totarbeid_row_cat1_saldo", p.Tekst(arbeid, "ROW_CAT1_SALDO"));
  p.ZetVeldTekst("b_totalen_artisten", p.Tekst(totalen, "ARTISTEN"));
  p.ZetVeldTekst("totarbeid_row_cat2_opbr", p.Tekst(arbeid, "ROW_CAT2_OPBR"));
  p.ZetVeldTekst("totarbeid_row_cat2_kst", p.Tekst(arbeid, "ROW_CAT2_KST"));
  p.ZetVeldTekst("totarbeid_row_cat2_tbsvrijst", p.Tekst(arbeid, "AUTO_CAT2"));
  p.ZetVeldTekst("totarbeid_row_cat2_saldo", p.Tekst(arbeid, "ROW_CAT2_SALDO"));

  Q bez = dm.Qry_Bezittingen;
  // The field name is the column name in lower case behind a fixed prefix: BEGIN_SCHULDEN fills
  // bezittingen_begin_schulden.
  for (const char* kolom : {"BEGIN_ONROERENDEGOEDEREN", "BEGIN_ROERENDEGOEDEREN", "BEGIN_SCHULDEN",
                            "EIND_ONROERENDEGOEDEREN", "EIND_ROERENDEGOEDEREN", "EIND_SCHULDEN"})
    p.ZetVeldTekst(QStringLiteral("bezittingen_") + QString::fromLatin1(kolom).toLower(), p.Tekst(bez, kolom));
  p.ZetVeldKruisje("bezittingen_rowgestaakt", p.Ja(bez, "ROWGESTAAKT"));

  Q alg = dm.Qry_WoningAlg;
  p.ZetVeldTekst("EW_Reserve_Eindjaar", p.Tekst(alg, "EW_RESERVE_EINDJAAR"));
  p.ZetVeldTekst("EW_Reserve_Beginjaar", p.Tekst(alg, "EWR_VERLEDEN"));
  // Here the column is the field name in upper case, so a name added to this list must exist in
  // both forms. The temporary byte array lives until the call ends, which keeps the pointer from
  // constData valid.
  for (const char* naam : {"Opbrengst_EW_Oud", "Verkoopkosten_EW_Oud", "EW_Schuld_Oud", "Aandeel_EW_Oud",
                           "Aankoopprijs_EW_Nieuw", "Aankoopkosten_EW_Nieuw", "EW_Schuld_Nieuw",
                           "Kosten_Verb_EW_Nieuw", "Schuld_Verb_EW_Nieuw", "Aflos_EW_Schuld_Nieuw", "Aandeel_EW_Nieuw"})
    p.ZetVeldTekst(naam, p.Tekst(alg, QByteArray(naam).toUpper().constData()));
  // Proceeds of 300 with costs of 10 and a debt of 200 give 290 net and 90 left over. Neither is
  // held at zero, so a larger debt gives a negative amount.
  const Currency opbrengst = p.Bedrag(alg, "OPBRENGST_EW_OUD") - p.Bedrag(alg, "VERKOOPKOSTEN_EW_OUD");
  p.ZetBedrag("Netto_Opbrengst_EW_Oud", opbrengst);
  p.ZetBedrag("Overwaarde_EW_Oud", opbrengst - p.Bedrag(alg, "EW_SCHULD_OUD"));
  p.ZetBedrag("Netto_Aankoopprijs_EW_Nieuw",
              p.Bedrag(alg, "AANKOOPPRIJS_EW_NIEUW") + p.Bedrag(alg, "AANKOOPKOSTEN_EW_NIEUW"));

  vulWoningen(p, dm.Qry_Woning);

  Q tw = dm.Qry_TotWoning;
  const Currency ff = p.Bedrag(tw, "WONINGFF_CAT1") + p.Bedrag(tw, "WONINGFF_CAT2");
  // Income side of the home, from which both kinds of costs are taken below: a sub1 of 30 with
  // costs of 100 and 20 gives a balance of -90, written with its sign.
  const Currency sub1 = ff + p.Bedrag(alg, "KAPITAALVERZ") + p.Bedrag(alg, "VERHUUR");
  const Currency k1 = p.Bedrag(tw, "WONINGKOSTEN_CAT1"), k2 = p.Bedrag(tw, "WONINGKOSTEN_CAT2");
  p.ZetBedrag("totwoning_woningff", ff);
  p.ZetVeldTekst("totwoning_kapitaalverz", p.Tekst(alg, "KAPITAALVERZ"));
  p.ZetVeldTekst("totwoning_vrijst_KEW", p.Tekst(alg, "GEBR_VRIJ_KAPVERZ"));
  p.ZetVeldTekst("totwoning_verhuur", p.Tekst(alg, "VERHUUR"));
  p.ZetBedrag("woning_sub1", sub1);
  p.ZetVeldTekst("totwoning_woningkosten_cat1", p.Tekst(tw, "WONINGKOSTEN_CAT1"));
  p.ZetVeldTekst("totwoning_woningkosten_cat2", p.Tekst(tw, "WONINGKOSTEN_CAT2"));
  p.ZetBedrag("totwoning_kosten", k1 + k2);
  p.ZetBedrag("totwoning_woningsaldo", sub1 - k1 - k2);
  // Read as stored from Qry_Totalen and not derived from the balance above, so the two amounts can
  // differ.
  p.ZetVeldTekst("totwoning_woningsaldo_aandeel", p.Tekst(totalen, "WONING"));
  p.ZetBedrag("totwoning_hypotheek", p.Bedrag(tw, "WONINGSALDO_CAT1") + p.Bedrag(tw, "WONINGSALDO_CAT2"));
  p.ZetVeldTekst("Aftrek_EW_Schuld", p.Tekst(totalen, "Aftrek_EWschuld"));

  Q pu = dm.Qry_TotPu;
  // Builds the column name from the category: opbr(2) reads PU_CAT2_OPBR, and kst(2) reads
  // PU_CAT2_KST.
  auto opbr = [&](int c) { return p.Bedrag(pu, QStringLiteral("PU_CAT%1_OPBR").arg(c).toLatin1().constData()); };
  auto kst = [&](int c) { return p.Bedrag(pu, QStringLiteral("PU_CAT%1_KST").arg(c).toLatin1().constData()); };
  p.ZetVeldTekst("totpu_pu_cat1_opbr", p.Tekst(pu, "PU_CAT1_OPBR"));
  p.ZetVeldTekst("totpu_pu_cat1_kst", p.Tekst(pu, "PU_CAT1_KST"));
  p.ZetBedrag("totpu_pu_cat1_saldo", opbr(1) - kst(1));
  for (int c = 2; c <= 4; ++c)
    p.ZetVeldTekst(QStringLiteral("totpu_pu_cat%1_opbr").arg(c),
                   p.Tekst(pu, QStringLiteral("PU_CAT%1_OPBR").arg(c).toLatin1().constData()));
  // Category 1 stays out of these sums because the form has fields for it alone, for 2 to 4 and
  // for all four. Amounts of 100, 20, 30 and 5 give 55 here and 155 in pu_cat1234_opbr.
  const Currency opbr234 = opbr(2) + opbr(3) + opbr(4), kst234 = kst(2) + kst(3) + kst(4);
  p.ZetBedrag("pu_cat1234_opbr", opbr(1) + opbr234);
  p.ZetBedrag("totpu_pu_cat234_opbr", opbr234);
  for (int c = 2; c <= 4; ++c)
    p.ZetVeldTekst(QStringLiteral("totpu_pu_cat%1_kst").arg(c),
                   p.Tekst(pu, QStringLiteral("PU_CAT%1_KST").arg(c).toLatin1().constData()));
  p.ZetBedrag("pu_cat1234_kst", kst(1) + kst234);
  p.ZetBedrag("totpu_pu_cat234_kst", kst234);
  // Taken from Qry_Totalen, while the balances for category 1 and for 2 to 4 are computed here.
  p.ZetVeldTekst("totpu_cat1234", p.Tekst(totalen, "PU"));
  p.ZetBedrag("totpu_pu_cat234_saldo", opbr234 - kst234);

  Q uiv = dm.Qry_TotUiv;
  p.ZetVeldTekst("b_totalen_terugontvangen", p.Tekst(totalen, "TERUGONTVANGEN"));
  p.ZetVeldTekst("totuiv_lijfrente_jaarruimte", p.Tekst(uiv, "LIJFRENTE_JAARRUIMTE"));
  p.ZetVeldTekst("totuiv_resruimte", p.Tekst(uiv, "LIJFRENTE_RESRUIMTE"));
  p.ZetVeldTekst("totuiv_afneming", p.Tekst(uiv, "AFNEMING"));
  p.ZetVeldTekst("totuiv_invalide", p.Tekst(uiv, "INVALIDE"));
  p.ZetVeldTekst("totuiv_ziektekosten", p.Tekst(uiv, "ZIEKTEKOSTEN"));
  p.ZetBedrag("uivwaz", p.Bedrag(uiv, "WAZVOORGAANDE"));
  p.ZetVeldTekst("totuiv_wazvoorgaande", p.Tekst(uiv, "WAZVOORGAANDE"));
  p.ZetVeldTekst("totaal_uiv", p.Tekst(totalen, "UIV"));
  p.ZetVeldTekst("totuiv_vervroegd", p.Tekst(uiv, "LIJFRENT_VERVROEGD"));
  // This second field is written only for an amount above zero, whereas totuiv_vervroegd gets the
  // stored text in any case.
  if (p.Bedrag(uiv, "LIJFRENT_VERVROEGD") > Currency())
    p.ZetVeldTekst("lijfrente_vervroegd", p.Tekst(uiv, "LIJFRENT_VERVROEGD"));
  p.ZetVeldTekst("woning_landcode", p.Tekst(alg, "LANDCODE"));
  p.ZetVeldKruisje("Tijdelijk_VerhAlgHK", p.Slot(179, 218) > Currency());

  Q sa = dm.Qry_Situaties_Alg;
  p.ZetVeldTekst("Landcode_1", p.Tekst(sa, "LAND_LANDCODE1"));
  p.ZetVeldTekst("Landcode_2", p.Tekst(sa, "LAND_LANDCODE2"));
  // The number in these names counts the four dates, not the periods: 1 and 2 are the begin and
  // end of the first period, 3 and 4 those of the second. Only the day and month fields are
  // filled.
  datumDelen(p, "BPeriode_Lc_1", p.Datum(sa, "LAND_BEGINPER1"), false);
  datumDelen(p, "EPeriode_Lc_2", p.Datum(sa, "LAND_EINDPER1"), false);
  datumDelen(p, "BPeriode_Lc_3", p.Datum(sa, "LAND_BEGINPER2"), false);
  datumDelen(p, "EPeriode_Lc_4", p.Datum(sa, "LAND_EINDPER2"), false);
  p.ZetVeldTekst("conserveren_ab", p.Tekst(sa, "AANM_BELANG"));
  p.ZetVeldTekst("conserveren_pensioen", p.Tekst(sa, "PENSIOENAANSPR"));
  p.ZetVeldTekst("conserveren_lijfrente", p.Tekst(sa, "LIJFRENTEAANSPR"));
  p.ZetVeldTekst("Landcode_Nationaliteit", p.Tekst(sa, "LAND_NATIONALITEIT"));
  Q c = dm.Qry_C_Vragen;
  p.ZetVeldTekst("Landcode_Ander_Land", p.Tekst(c, "PARTNERLAND"));
  datumDelen(p, "BPeriode_DeelGehuwd", p.Datum(c, "BEGINPERIODE_GEHUWD"), false);
  datumDelen(p, "EPeriode_DeelGehuwd", p.Datum(c, "EINDPERIODE_GEHUWD"), false);

  Q ont = dm.Qry_TotOntvangen;
  for (int k = 1; k <= 4; ++k)
    p.ZetVeldTekst(QStringLiteral("totontvangen_t_cat%1").arg(k),
                   p.Tekst(ont, QStringLiteral("T_CAT%1").arg(k).toLatin1().constData()));
  // Only categories 2 and 4 count in this total; 1 and 3 are just shown by the loop above.
  p.ZetBedrag("tot_terugontvangen", p.Bedrag(ont, "T_CAT2") + p.Bedrag(ont, "T_CAT4"));
}

}  // namespace zelvo::pdfforms
