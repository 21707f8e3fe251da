// Boxes 2 and 3, the foreign bank accounts, personal deductions, the partner's
// income for a provisional refund, children and credits, trusts, premium
// periods, dividends, foreign income, the Belgian, WAZ and ZVW cases and the
// months of liability on the return forms.
#include "mainprogram/engine/base/constants.h"
#include "mainprogram/pdfforms/paginavulling.h"

namespace zelvo::pdfforms {

namespace {

using Q = const db::Query*;

// Below this income the income-related health-insurance contribution is asked.
constexpr Currency MaximumBijdrageInkomenZvw = 33427;

Currency nietNegatief(Currency c) { return c < Currency() ? Currency() : c; }

// Gives a column name as a C string from a buffer that each call on the same thread overwrites.
// Use the pointer at once: two kolom results within one expression, or one kept across another
// call, would point to the same or to stale text.
const char* kolom(const QString& naam) {
  static thread_local QByteArray buffer;
  buffer = naam.toLatin1();
  return buffer.constData();
}

void vulBox2(PaginaVulling& p) {
  TPdfRapportDataModule& dm = p.Dm();
  db::Query* aandelen = dm.Qry_Box2_Aandelen;
  if (aandelen->active() && !aandelen->isEmpty()) {
    const int rijen = aandelen->recordCount();
    qint64 rest = 0;
    int rij = 0;
    for (aandelen->first(); !aandelen->eof(); aandelen->next(), ++rij) {
      if (rij < 2 || rijen == 3) {
        p.ZetVeldTekst(QStringLiteral("box2_aandelen_omschrijving%1").arg(rij + 1), p.Tekst(aandelen, "OMSCHRIJVING"));
        p.ZetVeldTekst(QStringLiteral("box2_aandelen_aantal%1").arg(rij + 1), p.Tekst(aandelen, "AANTAL"));
      } else {
        rest += aandelen->fieldByName(QStringLiteral("AANTAL")).asLargeInt();
      }
    }
    if (rijen > 3) {
      p.ZetVeldTekst("box2_aandelen_omschrijving3", QStringLiteral("Diversen"));
      p.ZetVeldTekst("box2_aandelen_aantal3", QString::number(rest));
    }
    // Puts the query back on its first row, so that code reading it later does not find it at the
    // end.
    aandelen->first();
  }
  Q alg = dm.Qry_Box2_Alg;
  const Currency ab = p.Bedrag(alg, "ABDIVIDEND"), kosten = p.Bedrag(alg, "AFTREKBAREKOSTEN");
  const Currency op = p.Bedrag(alg, "OVERDRACHTSPRIJS"), vp = p.Bedrag(alg, "VERKRIJGINGSPRIJS");
  p.ZetVeldTekst("box2_alg_abdividend", p.Tekst(alg, "ABDIVIDEND"));
  p.ZetVeldTekst("box2_alg_aftrekbarekosten", p.Tekst(alg, "AFTREKBAREKOSTEN"));
  // Only the shown balance stops at zero; the total below starts again from the unrounded parts.
  // With a dividend of 100, costs of 150, a transfer price of 500 and an acquisition price of 300,
  // ab_saldo is 0, the transfer balance 200 and ab_totaal 150, not 200. The transfer balance
  // itself may be negative.
  p.ZetBedrag("ab_saldo", nietNegatief(ab - kosten));
  p.ZetVeldTekst("box2_alg_overdrachtsprijs", p.Tekst(alg, "OVERDRACHTSPRIJS"));
  p.ZetVeldTekst("box2_alg_verkrijgingsprijs", p.Tekst(alg, "VERKRIJGINGSPRIJS"));
  p.ZetBedrag("box2_overdrachts_saldo", op - vp);
  p.ZetBedrag("ab_totaal", nietNegatief(ab - kosten + op - vp));
  p.ZetBedrag("box2_aandeel", p.Slot(42, 43));
}

// The opening total also serves as the average: three fields receive the same amount.
void zetBezit(PaginaVulling& p, Currency b) {
  for (const char* n : {"totbezit_begineind", "gemiddeld_bezit", "gemiddeld_bezit1"}) p.ZetBedrag(n, b);
}

// ookBegin is false when the caller has already filled schuldsaldo_begin from the stored text.
void zetSchuldsaldo(PaginaVulling& p, Currency s, bool ookBegin) {
  if (ookBegin) p.ZetBedrag("schuldsaldo_begin", s);
  for (const char* n : {"schuldsaldo_totaal", "schuldsaldo_gemiddeld", "schuldsaldo1_gemiddeld"}) p.ZetBedrag(n, s);
}

// Two routes lead to the same four amounts, possessions B, debt balance S, exemption hvv and child
// allowance kt, from which the closing calculation runs. Outside the C form they come from one
// person's totals; on the C form they are built from the joint record and from both persons'
// totals added together.
void vulBox3(PaginaVulling& p) {
  TPdfRapportDataModule& dm = p.Dm();
  Q b3 = dm.Qry_B3_Totaal, tot = dm.Qry_Totalen, ander = dm.QueryP_Totalen, div = dm.Qry_Box3_Diversen;
  const bool partner = p.Ja(dm.Qry_Naw, "FISCAAL_PARTNER");
  const Currency grens = partner ? HeffingsvrijVermogenBox3 + HeffingsvrijVermogenBox3 : HeffingsvrijVermogenBox3;
  // Possessions equal to the limit still count as below it, and then not one box 3 field of this
  // function is filled. With a fiscal partner the limit is twice the single amount.
  if (!(p.Bedrag(b3, "ONV_BEZIT") > grens)) return;

  Currency B, S, hvv, kt;
  if (!p.IsC()) {
    const Currency kap4 = p.Bedrag(b3, "KAPBEGIN_CAT4");
    // Without a row in this query the partner's share counts as 0 percent, so person 2 gets
    // nothing of the foreign accounts and the other person everything.
    const double share = (div && div->active() && !div->isEmpty())
                             ? div->fieldByName(QStringLiteral("BANK_AANDEELPARTNER")).asFloat()
                             : 0.0;
    // The share is a percentage. With 1000 on foreign accounts and a share of 40, person 2 gets
    // 400 and the other person 600.
    const long double deel = p.Persoon() == 2 ? share : 100.0L - share;
    const Currency X = omlaag(kap4.ext() * deel / 100.0L);
    // The foreign part is taken out of the bank line because it has a line of its own next to it.
    // With a BANK_BEGIN of 5000 and X of 400 the lines read 4600 and 400, and together they still
    // make 5000.
    p.ZetBedrag("bank_begin", p.Bedrag(tot, "BANK_BEGIN") - X);
    p.ZetBedrag("bank_buitenland_begin", X);
    // The form field's name in capitals is the column's name, so beleg_begin is read from
    // BELEG_BEGIN. A name can join this list only if that holds for it.
    for (const char* n : {"beleg_begin", "contant_begin", "woning_begin", "overige_onroer_begin", "kapverz_begin",
                          "rechtenpu_begin", "overig_bezit_begin", "totbezit_begin"})
      p.ZetVeldTekst(n, p.Tekst(tot, kolom(QString::fromLatin1(n).toUpper())));
    p.ZetVeldTekst("sub_totbezit_begin", p.Tekst(tot, "TOTBEZIT_BEGIN"));
    B = p.Bedrag(tot, "TOTBEZIT_BEGIN");
    zetBezit(p, B);

    Q vr = dm.Qry_B3_Vragen;
    // Decides which of the two persons carries the cross: person 2 above 50 percent, the other
    // person at 50 or less. At exactly 50 it is therefore not person 2, and the two never both
    // qualify for the same item.
    auto deelOk = [&](const char* veld) {
      const Currency d = p.Bedrag(div, veld);
      return p.Persoon() == 2 ? d > Currency(50) : !(d > Currency(50));
    };
    // One qualifying item is enough: its question must be answered yes and its share must fall to
    // this person. Both fields below get the same outcome.
    const bool kruis = (p.Ja(vr, "KAPVERZVRAAG") && deelOk("KAP_AANDEELPARTNER")) ||
                       (p.Ja(vr, "MAATSCHAPBELEG") && deelOk("BELEG_MAAT_AANDEELPARTNER")) ||
                       (p.Ja(vr, "DURFBELEG") && deelOk("BELEG_DURF_AANDEELPARTNER"));
    p.ZetVeldKruisje("if_kapverz", kruis);
    p.ZetVeldKruisje("if_overdracht", kruis);

    p.ZetVeldTekst("schuld_begin", p.Tekst(tot, "SCHULD_BEGIN"));
    p.ZetVeldTekst("drschuld_begin", p.Tekst(tot, "DRSCHULD_BEGIN"));
    p.ZetVeldTekst("schuldsaldo_begin", p.Tekst(tot, "SCHULDSALDO_BEGIN"));
    S = p.Bedrag(tot, "SCHULDSALDO_BEGIN");
    zetSchuldsaldo(p, S, false);
    hvv = p.Bedrag(tot, "HEFFINGSVRIJVERM");
    kt = p.Bedrag(tot, "KINDERTOELAGE_BOX3");
    p.ZetVeldTekst("heffingsvrijverm", p.Tekst(tot, "HEFFINGSVRIJVERM"));
    p.ZetVeldTekst("kindertoelage_box3", p.Tekst(tot, "KINDERTOELAGE_BOX3"));
  } else {
    auto b = [&](const char* n) { return p.Bedrag(b3, n); };
    // KAPBEGIN_CAT4 is included in BANKBEGIN_CAT1 and is shown apart on the next line, here in
    // full since no division between persons is needed.
    p.ZetBedrag("bank_begin", b("BANKBEGIN_CAT1") - b("KAPBEGIN_CAT4"));
    p.ZetBedrag("bank_buitenland_begin", b("KAPBEGIN_CAT4"));
    p.ZetBedrag("beleg_begin", b("BELEGBEGIN_CAT1"));
    p.ZetBedrag("contant_begin", b("BEZITBEGIN_CAT1"));
    p.ZetBedrag("woning_begin", b("BEZITBEGIN_CAT2") + b("BEZITBEGIN_CAT3"));
    p.ZetBedrag("overige_onroer_begin", b("BEZITBEGIN_CAT4"));
    p.ZetBedrag("kapverz_begin", b("KAPBEGIN_CAT2") + b("KAPBEGIN_CAT3"));
    p.ZetBedrag("rechtenpu_begin", b("BEZITBEGIN_CAT5"));
    p.ZetBedrag("overig_bezit_begin", b("BEZITBEGIN_CAT6") + b("BEZITBEGIN_CAT7") + b("BEZITBEGIN_CAT8"));
    // KAPBEGIN_CAT4 is left out on purpose of this sum, as the bank amount already contains it;
    // adding it would count it twice. With the eight possession categories from the loop, B equals
    // the sum of the lines printed above.
    B = b("BANKBEGIN_CAT1") + b("BELEGBEGIN_CAT1") + b("KAPBEGIN_CAT2") + b("KAPBEGIN_CAT3");
    for (int c = 1; c <= 8; ++c) B += b(kolom(QStringLiteral("BEZITBEGIN_CAT%1").arg(c)));
    p.ZetBedrag("totbezit_begin", B);
    p.ZetBedrag("sub_totbezit_begin", B);
    zetBezit(p, B);
    p.ZetBedrag("schuld_begin", b("SCHULDBEGIN_CAT1") + b("SCHULDBEGIN_CAT2") + b("SCHULDBEGIN_CAT3"));
    // The joint form needs both persons' debts, so this person's totals and the other's are added.
    // The same goes for the debt balance, the exemption and the child allowance below.
    p.ZetBedrag("drschuld_begin", p.Bedrag(tot, "DRSCHULD_BEGIN") + p.Bedrag(ander, "DRSCHULD_BEGIN"));
    S = p.Bedrag(tot, "SCHULDSALDO_BEGIN") + p.Bedrag(ander, "SCHULDSALDO_BEGIN");
    zetSchuldsaldo(p, S, true);
    hvv = p.Bedrag(tot, "HEFFINGSVRIJVERM") + p.Bedrag(ander, "HEFFINGSVRIJVERM");
    kt = p.Bedrag(tot, "KINDERTOELAGE_BOX3") + p.Bedrag(ander, "KINDERTOELAGE_BOX3");
    p.ZetBedrag("heffingsvrijverm", hvv);
    p.ZetBedrag("kindertoelage_box3", kt);
  }
  // Each step is cut off at zero before the next one subtracts. With B 100000, S 20000, hvv 30000
  // and kt 2000 the lines read 80000, 50000 and 48000. With debts above the possessions, R is 0
  // and so are both net amounts after it, provided hvv and kt are not negative.
  const Currency R = nietNegatief(B - S);
  p.ZetBedrag("gemiddeld_rendementsgrondslag", R);
  const Currency N1 = nietNegatief(R - hvv);
  p.ZetBedrag("netto1", N1);
  const Currency N2 = nietNegatief(N1 - kt);
  p.ZetBedrag("netto2", N2);
  if (!p.IsC()) {
    p.ZetBedrag("box3_ouderentoeslag", p.Slot(95, 96));
    p.ZetBedrag("netto3", N2 - p.Slot(95, 96));
  } else {
    // Both slots are used together here, in line with the other joint amounts of the C form.
    p.ZetBedrag("box3_ouderentoeslag", p.Slot(95) + p.Slot(96));
    p.ZetBedrag("netto3", nietNegatief(N2 - p.Slot(95) - p.Slot(96)));
  }
  // Without a fiscal partner there is nothing to divide, so the share in the capital is not filled
  // in.
  if (partner) p.ZetBedrag("box3_aandeel_vermogen", nietNegatief(p.Slot(123, 124) - p.Slot(95, 96)));
  p.ZetBedrag("box3_aandeel", p.Slot(169, 208));
}

// Runs apart from the box 3 threshold: the accounts are listed even when vulBox3 returned early.
// Lines are shared out as for the shares in box 2, with opening and closing balances collected
// separately for the accounts that get no line of their own.
void vulBuitenlandseBank(PaginaVulling& p) {
  TPdfRapportDataModule& dm = p.Dm();
  db::Query* q = dm.QueryBox3BankBuit;
  if (q->active() && !q->isEmpty()) {
    const int rijen = q->recordCount();
    Currency start, eind;
    int rij = 0;
    for (q->first(); !q->eof(); q->next(), ++rij) {
      // With 4 accounts, numbers 3 and 4 are combined; with exactly 3, the third keeps its own
      // description and country code.
      if (rij < 2 || rijen == 3) {
        const QString n = QString::number(rij + 1);
        p.ZetVeldTekst("bank_buitenland_omschrijving" + n, p.Tekst(q, "OMSCHRIJVING"));
        p.ZetVeldTekst("bank_buitenland_landcode" + n, p.Tekst(q, "Landcode"));
        p.ZetVeldTekst("bank_buitenland_begin" + n, p.Tekst(q, "START"));
        p.ZetVeldTekst("bank_buitenland_eind" + n, p.Tekst(q, "EIND"));
      } else {
        start += p.Bedrag(q, "START");
        eind += p.Bedrag(q, "EIND");
      }
    }
    if (rijen > 3) {
      p.ZetVeldTekst("bank_buitenland_omschrijving3", QStringLiteral("Div buitenl bankrekeningen"));
      // The combined accounts may lie in different countries, so no single country code would fit.
      p.ZetVeldTekst("bank_buitenland_landcode3", QStringLiteral("XXX"));
      // A combined balance of zero leaves its field unfilled instead of printing a 0.
      if (!start.isZero()) p.ZetBedrag("bank_buitenland_begin3", start);
      if (!eind.isZero()) p.ZetBedrag("bank_buitenland_eind3", eind);
    }
    q->first();
  }
  p.ZetBedrag("kinderopvang", p.Slot(101, 102));
  p.ZetVeldTekst("spaar_BW", p.Tekst(dm.Qry_Box3_Diversen, "BuitBezitEUSpaarrrlnBegin"));
  p.ZetVeldTekst("spaar_EW", p.Tekst(dm.Qry_Box3_Diversen, "BuitBezitEUSpaarrrlnEind"));
}

// Outside the C form every group is filled. On the C form the answers decide per group:
// NL_BELPLBESCHOUWD opens all of them, DUITSLAND all but the monuments, venture capital and gifts,
// and BE_SU_NEDANTILLE only alimony, maintenance and weekend visits. The deductions of earlier
// years at the end stand outside these conditions.
void vulAftrekposten(PaginaVulling& p) {
  TPdfRapportDataModule& dm = p.Dm();
  Q c = dm.Qry_C_Vragen, tot = dm.Qry_Totalen, pga = dm.QueryTot_Pga, ali = dm.QueryPGA_Alimentatie_Alg;
  const bool nl = p.Ja(c, "NL_BELPLBESCHOUWD"), be = p.Ja(c, "BE_SU_NEDANTILLE"), du = p.Ja(c, "DUITSLAND");
  const bool alle = !p.IsC();
  if (alle || nl || be || du) {
    p.ZetVeldTekst("pga_alimentatie", p.Tekst(tot, "PGA_ALIMENTATIE"));
    p.ZetVeldTekst("pga_alimentatie_naam", p.Tekst(ali, "BET_AAN_NAAM"));
    p.ZetVeldTekst("pga_alimentatie_adres", p.Tekst(ali, "BET_AAN_ADRES"));
    p.ZetVeldTekst("pga_alimentatie_postcode", p.Tekst(ali, "BET_AAN_POSTCODE"));
    p.ZetVeldTekst("pga_alimentatie_plaats", p.Tekst(ali, "BET_AAN_WOONPLAATS"));
    p.ZetVeldTekst("pga_alimentatie_land", p.Tekst(ali, "BET_AAN_LAND"));
    p.ZetVeldTekst("pga_alimentatie_postcodeplaats",
                   p.Tekst(ali, "BET_AAN_POSTCODE") + QStringLiteral("  ") + p.Tekst(ali, "BET_AAN_WOONPLAATS"));
    // The date is split over separate boxes and also written whole, as forms may use either;
    // without a birth date none of the four fields is touched.
    if (!p.IsNull(ali, "BET_AAN_GEBOORTEDATUM")) {
      const DateTime d = p.Datum(ali, "BET_AAN_GEBOORTEDATUM");
      p.ZetDatum("pga_alimentatie_gebdat_dag", d, "DD");
      p.ZetDatum("pga_alimentatie_gebdat_mnd", d, "MM");
      p.ZetDatum("pga_alimentatie_gebdat_jaar", d, "YYYY");
      p.ZetDatum("pga_alimentatie_gebdat", d, "DDMMYYYY");
    }
    p.ZetVeldTekst("pga_levensonderhoud", p.Tekst(tot, "PGA_LEVENSONDERHOUD"));
  }
  if (alle || nl || du) {
    auto k = [&](const char* n) { return p.Bedrag(pga, n); };
    // Costs are shown after reimbursement, so 800 of costs with 300 reimbursed gives 500. Category
    // 3 has no reimbursement to subtract.
    const Currency algemeen = k("ZIEKTEKOSTEN_CAT1") - k("ZIEKTEVERGOED_CAT1");
    const Currency specifiek =
        k("ZIEKTEKOSTEN_CAT2") + p.Slot(23) + k("ZIEKTEKOSTEN_TOESLAG") - k("ZIEKTEVERGOED_CAT2");
    const Currency chronisch = k("ZIEKTEKOSTEN_CAT3");
    const Currency overige = k("ZIEKTEKOSTEN_CAT4") - k("ZIEKTEVERGOED_CAT4");
    p.ZetBedrag("pga_kst_algemeen", algemeen);
    p.ZetBedrag("pga_kst_specifiek", specifiek);
    // One stored field: its own text, so an empty field leaves the line empty.
    p.ZetVeldTekst("pga_kst_chronisch", p.Tekst(pga, "ZIEKTEKOSTEN_CAT3"));
    p.ZetBedrag("pga_kst_overige", overige);
    // Built from the same four amounts as the lines above, so a change to one of those must be
    // made in its variable, or the subtotal will no longer match the lines.
    p.ZetBedrag("pga_subtotaal", algemeen + specifiek + chronisch + overige);
    p.ZetBedrag("pga_drempel", p.Slot(22));
    p.ZetBedrag("pga_saldo", p.Slot(24));
    // Weekend visits are taken out because they have a line of their own just below. If the first
    // amount is 900 and the visits are 150, this line shows 750 and the next one 150.
    p.ZetBedrag("pga_bijz_uitgaven", p.Slot(111, 112) - p.Slot(113, 114));
  }
  if (alle || nl || be || du) p.ZetBedrag("pga_weekendbezoek", p.Slot(113, 114));
  if (alle || nl || du) p.ZetVeldTekst("pga_scholing", p.Tekst(tot, "PGA_SCHOLING"));
  if (alle || nl) {
    p.ZetBedrag("pga_monumenten", p.Slot(117, 118));
    p.ZetVeldTekst("pga_durfkapitaal", p.Tekst(tot, "PGA_DURFKAPITAAL"));
    // The gift amounts go out under two field names each; keep both names on the same source when
    // changing one.
    for (const char* n : {"giften_cat1", "pga_giften_cat1_totaal"}) p.ZetVeldTekst(n, p.Tekst(pga, "NORM_GIFTEN"));
    for (const char* n : {"drempel_giften_cat1", "pga_giften_cat1_drempel"}) p.ZetBedrag(n, p.Slot(26));
    for (const char* n : {"netto_giften_cat1", "pga_giften_cat1_saldo"}) p.ZetBedrag(n, p.Slot(27));
    for (const char* n : {"giften_cat2", "pga_giften_cat2"}) p.ZetVeldTekst(n, p.Tekst(pga, "GIFTEN_PU"));
    for (const char* n : {"giften_totaal", "pga_giften_cat1en2_saldo"}) p.ZetBedrag(n, p.Slot(28));
    p.ZetBedrag("pga_giften", p.Slot(115, 116));
  }
  p.ZetVeldTekst("pga_vorigejaren", p.Tekst(tot, "PGA_VORIGEJAREN"));
}

// Fills the fields for the current person, with Eigen choosing between a taxpayer's and a
// partner's column and Ander taking the opposite one. Credits appear as crosses that depend on the
// amount in their slot being above zero, so the amounts must have been calculated before this
// runs.
void vulKinderenEnKortingen(PaginaVulling& p) {
  TPdfRapportDataModule& dm = p.Dm();
  Q c = dm.Qry_C_Vragen, bez = dm.Qry_Bezittingen, tot = dm.Qry_Totalen, vr = dm.Qry_Vragen;
  if (p.Ja(vr, p.Eigen("UITBET_VOORL_AANSLAG_BPL", "UITBET_VOORL_AANSLAG_PAR"))) {
    p.ZetVeldKruisje("uitbet_voorl_aanslag", true);
    // Which three slots are added depends on the person: 277 to 279 for person 2, otherwise 282 to
    // 284. The losses come from the other person's totals query.
    const Currency boxen = p.Persoon() == 2 ? p.Slot(277) + p.Slot(278) + p.Slot(279)
                                            : p.Slot(282) + p.Slot(283) + p.Slot(284);
    p.ZetBedrag("verzink_par",
                p.Bedrag(dm.QueryP_Totalen, "VERLIEZEN") + p.Bedrag(dm.QueryP_Totalen, "BOX2VERLIES") + boxen);
  }
  // There is no loop here: one birth date, from the row the children query stands on, feeds all
  // four fields.
  const DateTime kind = p.Datum(dm.Qry_Kinderen, "GEBOORTEDATUM");
  p.ZetDatum("jonge_ouder", kind, "ddmmyyyy");
  p.ZetDatum("kind_jonger_6_gebdat_dag", kind, "dd");
  p.ZetDatum("kind_jonger_6_gebdat_mnd", kind, "mm");
  p.ZetDatum("kind_jonger_6_gebdat_jaar", kind, "yyyy");
  p.ZetVeldKruisje("if_verhoging_hk", p.Ja(c, "VerzoekVerhogingHK"));
  p.ZetVeldKruisje("if_kinderhk", p.Slot(181, 220) > Currency());
  // The person's own world income is left out when NL_BELPLBESCHOUWD is yes; the other person's is
  // written in either case.
  if (!p.Ja(c, "NL_BELPLBESCHOUWD"))
    p.ZetVeldTekst("verzamelinkomen_eigen", p.Tekst(c, p.Eigen("WereldinkomenAangever", "WereldinkomenPartner")));
  p.ZetVeldTekst("verzamelinkomen_partner", p.Tekst(c, p.Ander("WereldinkomenAangever", "WereldinkomenPartner")));
  p.ZetVeldKruisje("if_combikinderhk", p.Slot(183, 222) > Currency());
  p.ZetVeldKruisje("if_alleenstouderhk", p.Slot(185, 224) > Currency());
  p.ZetVeldKruisje("if_aanvalleenstouderhk", p.Slot(186, 225) > Currency());
  // Null and zero differ here: without a value the field is not touched, while a stored 0 is
  // printed as 0.
  if (!p.IsNull(bez, "OUDERSCHAPSVERLOFUREN"))
    p.ZetVeldTekst("uren_ouderschapsverlof",
                   QString::number(bez->fieldByName(QStringLiteral("OUDERSCHAPSVERLOFUREN")).asInteger()));
  p.ZetVeldTekst("terugval_loon_ouderschapsverlof", p.Tekst(bez, "OUDERSCHAPSVERLOFTERUGVAL"));
  p.ZetBedrag("bedrag_levensloopverlofkorting", p.Slot(194, 233));
  p.ZetDatum("toetr_datum", p.Datum(bez, "TOETREDERSDATUM"), "DDMMYYYY");
  p.ZetVeldKruisje("aanv_seniorhk", p.Slot(189, 228) > Currency());
  p.ZetVeldKruisje("wajonghk", p.Slot(187, 226) > Currency());
  p.ZetVeldTekst("drgroenoud_begin", p.Tekst(tot, "DRGROENOUD_BEGIN"));
  p.ZetVeldTekst("drmaatsch_begin", p.Tekst(tot, "DRMAATSCH_BEGIN"));
  p.ZetVeldTekst("drdurf_begin", p.Tekst(tot, "DRDURF5_BEGIN"));

  // The trust's name is the switch for the whole group. While it is empty, amounts that are filled
  // in for the trust do not reach the form.
  if (!p.Tekst(vr, p.Eigen("TrustvermogenNaam_Bpl", "TrustvermogenNaam_Par")).isEmpty()) {
    // The suffix selects the person's columns, so person 2 reads TrustBox1Ink_Par and the other
    // person TrustBox1Ink_Bpl.
    const QString s = p.Persoon() == 2 ? QStringLiteral("_Par") : QStringLiteral("_Bpl");
    p.ZetVeldKruisje("if_trust", true);
    p.ZetVeldTekst("trustnaam", p.Tekst(vr, kolom("TrustvermogenNaam" + s)));
    p.ZetVeldTekst("trust_landcode", p.Tekst(vr, kolom("TrustLandcode" + s)));
    p.ZetVeldTekst("trustbox1ink", p.Tekst(vr, kolom("TrustBox1Ink" + s)));
    p.ZetVeldTekst("trustbox2voordeel", p.Tekst(vr, kolom("TrustBox2Voordeel" + s)));
    p.ZetVeldTekst("trustbox2waarde", p.Tekst(vr, kolom("TrustBox2Waarde" + s)));
    p.ZetVeldTekst("trustbox3bezit", p.Tekst(vr, kolom("TrustBox3Bezit" + s)));
    p.ZetVeldKruisje("trustmeerdan10procbel", p.Ja(vr, kolom("TrustMeerDan10ProcBel" + s)));
  }
  p.ZetVeldTekst("overlijdensuitkering", p.Tekst(dm.Qry_Situaties, "OVERLIJDEN"));
}

// Serves several premiums, since soort is built into the field names: "aow" gives if_geen_aow,
// van_aow_periode and tm_aow_periode, with _dag and _mnd added for the separate boxes. The two
// ends of the period are handled independently.
void premiePeriode(PaginaVulling& p, const QString& soort, const char* vlag, const char* van, const char* tm) {
  Q hd = p.Dm().Qry_Hoofd_Diversen;
  const bool geen = p.Waar(hd, vlag);
  if (geen) p.ZetVeldKruisje("if_geen_" + soort, true);
  const QString v = "van_" + soort + "_periode", t = "tm_" + soort + "_periode";
  if (!p.Datum(hd, van).isEmpty()) {
    p.ZetDatum(v + "_dag", p.Datum(hd, van), "DD");
    p.ZetDatum(v + "_mnd", p.Datum(hd, van), "MM");
    p.ZetDatum(v, p.Datum(hd, van), "DDMM");
  } else if (!geen) {
    p.ZetVeldTekst(v, QStringLiteral("0101"));
  }
  if (!p.Datum(hd, tm).isEmpty()) {
    p.ZetDatum(t + "_dag", p.Datum(hd, tm), "DD");
    p.ZetDatum(t + "_mnd", p.Datum(hd, tm), "MM");
    p.ZetDatum(t, p.Datum(hd, tm), "DDMM");
  } else if (!geen) {
    p.ZetVeldTekst(t, QStringLiteral("3112"));
  }
}

// The prefix voor is put before the form field names but not before the columns, so both variants
// read the same data. The possession lines carry no prefix and are filled only when bezit is true.
void situatieVelden(PaginaVulling& p, const QString& voor, bool bezit) {
  Q s = p.Dm().Qry_Situaties, sa = p.Dm().Qry_Situaties_Alg;
  const bool c2 = voor == QLatin1String("C_");
  const QString b1 = voor + "situaties_b1_";
  // The C_ variant has room for two lines of box 1 income, the other one for three.
  const int regels = c2 ? 2 : 3;
  for (int n = 1; n <= regels; ++n) {
    const QString k = QString::number(n);
    p.ZetVeldTekst(b1 + "omschrijving" + k, p.Tekst(s, kolom("B1_OMSCHRIJVING" + k)));
    p.ZetVeldTekst(b1 + "inkomsten" + k, p.Tekst(s, kolom("B1_INKOMSTEN" + k)));
    p.ZetVeldTekst(b1 + "belasting" + k, p.Tekst(s, kolom("B1_BELASTING" + k)));
    p.ZetVeldTekst(b1 + "landcode" + k, p.Tekst(s, kolom("B1_LANDCODE" + k)));
  }
  if (c2 && !p.IsNull(s, "B1_INKOMSTEN3")) {
    p.ZetVeldTekst(b1 + "omschrijving2", QStringLiteral("Diversen"));
    p.ZetBedrag(b1 + "inkomsten2", p.Bedrag(s, "B1_INKOMSTEN2") + p.Bedrag(s, "B1_INKOMSTEN3"));
    p.ZetBedrag(b1 + "belasting2", p.Bedrag(s, "B1_BELASTING2") + p.Bedrag(s, "B1_BELASTING3"));
    p.ZetVeldTekst(b1 + "landcode2", QStringLiteral("XXX"));
  }
  for (const char* box : {"b2", "b3"}) {
    // Columns are the field parts in capitals, so box b2 with "landcode" reads B2_LANDCODE.
    const QString up = QString::fromLatin1(box).toUpper() + "_";
    for (const char* veld : {"omschrijving", "inkomsten", "belasting", "landcode"})
      p.ZetVeldTekst(voor + "situaties_" + box + "_" + veld, p.Tekst(s, kolom(up + QString::fromLatin1(veld).toUpper())));
  }
  if (bezit) {
    for (int n = 1; n <= 3; ++n) {
      const QString stam = QStringLiteral("situaties_bezitb%1").arg(n), k = QStringLiteral("BEZITB%1").arg(n);
      p.ZetVeldTekst(stam + "_soort", p.Tekst(s, kolom(k + "_SOORT")));
      p.ZetVeldTekst(stam + "_beginwaarde", p.Tekst(s, kolom(k + "_BEGINWAARDE")));
      p.ZetVeldTekst(stam + "_landcode", p.Tekst(s, kolom(k + "_LANDCODE")));
    }
  }
  // The reduced-rate lines come from the general situations query, unlike the lines above, and
  // exist for two items.
  const QString v = voor + "situaties_verlaagd_";
  for (int n = 1; n <= 2; ++n) {
    const QString k = QString::number(n);
    p.ZetVeldTekst(v + k + "_omschr", p.Tekst(sa, kolom("VERL_OMSCHRIJVING" + k)));
    p.ZetVeldTekst(v + "t" + k, p.Tekst(sa, kolom("VERL_TARIEF" + k)));
    p.ZetVeldTekst(v + "lc" + k, p.Tekst(sa, kolom("VERL_LANDCODE" + k)));
    p.ZetVeldTekst(v + "ink" + k, p.Tekst(sa, kolom("VERL_BEDRAG" + k)));
  }
}

// Dividends and games of chance, foreign income, protected claims and NATO income. Which set of
// foreign income fields is used depends on the form and on the answer to NL_BELPLBESCHOUWD.
void vulBuitenland(PaginaVulling& p) {
  TPdfRapportDataModule& dm = p.Dm();
  Q c = dm.Qry_C_Vragen, s = dm.Qry_Situaties, sa = dm.Qry_Situaties_Alg, tot = dm.Qry_Totalen;
  p.ZetBedrag("totaal_dividend",
              p.Bedrag(tot, "DIVIDEND_BOX1") + p.Bedrag(tot, "DIVIDEND_BOX2") + p.Bedrag(tot, "DIVIDEND_BOX3"));
  p.ZetVeldTekst("kansspel", p.Tekst(tot, "KANSSPEL"));
  p.ZetBedrag("totaal_dividend_kansspel", p.Bedrag(tot, "DIVIDEND_BOX1") + p.Bedrag(tot, "DIVIDEND_BOX2") +
                                              p.Bedrag(tot, "DIVIDEND_BOX3") + p.Bedrag(tot, "KANSSPEL"));
  p.ZetVeldTekst("bedrag_revisierente", p.Tekst(dm.Qry_Vragen, p.Eigen("RevisieRente_BPL", "RevisieRente_PAR")));
  p.ZetVeldTekst("EU_bronbelasting_rente_landcode", p.Tekst(tot, "BRONH_SPAARR_LAND"));
  p.ZetVeldTekst("EU_bronbelasting_rente_bedrag", p.Tekst(tot, "BRONH_SPAARR_BEDRAG"));

  const bool nl = p.Ja(c, "NL_BELPLBESCHOUWD");
  // Applies only to person 2 on the C form, with the premium question answered exactly "N" and at
  // least one of the three country answers yes. An unanswered premium question does not count as
  // "N".
  if (p.Persoon() == 2 && p.IsC() && p.Tekst(c, "NL_PREMIEPLICHTIG") == QLatin1String("N") &&
      (nl || p.Ja(c, "BE_SU_NEDANTILLE") || p.Ja(c, "DUITSLAND"))) {
    const Currency inkomen = p.Slot(37) + p.Slot(43) + p.Slot(11);
    // An income equal to the limit still gets the cross. The amount itself is added only when
    // NL_BELPLBESCHOUWD is not yes.
    if (!(inkomen > GrensInkomenBuitenlandsePartner)) {
      p.ZetVeldKruisje("C_hk_retour_jn", true);
      if (!nl) p.ZetBedrag("C_hk_retour_inkomen", inkomen);
    }
  }

  // The plain fields are for the ordinary forms and for a C form with yes; the C_ fields need an
  // explicit "N". A C form without an answer gets neither set.
  if (nl || !p.IsC()) situatieVelden(p, QString(), true);
  if (p.IsC() && p.Tekst(c, "NL_BELPLBESCHOUWD") == QLatin1String("N")) situatieVelden(p, QStringLiteral("C_"), false);
  const Currency overlijden = p.Bedrag(sa, "STAKINGSWINST_OVERLIJDEN");
  // The total below needs amounts, while the line for death is printed from the stored text; the
  // other line is itself a sum of two columns.
  const Currency overig = p.Bedrag(sa, "LIJFRENTEAANSPR") + p.Bedrag(sa, "PENSIOENAANSPR");
  p.ZetVeldTekst("conserveren_overlijden", p.Tekst(sa, "STAKINGSWINST_OVERLIJDEN"));
  p.ZetBedrag("conserveren_overig", overig);
  p.ZetBedrag("conserveren_totaal", overlijden + overig);
  if (p.Ja(s, "IF_NAVO")) {
    p.ZetVeldTekst("navo_naam", p.Tekst(s, "NAVO_NAAM"));
    p.ZetVeldTekst("navo_bedrag", p.Tekst(s, "NAVO_BEDRAG"));
    p.ZetVeldTekst("vroeger_navo_naam", p.Tekst(s, "NAVO_NAAM_PENSIOEN"));
    p.ZetVeldTekst("vroeger_navo_bedrag", p.Tekst(s, "NAVO_BEDRAG_PENSIOEN"));
  }
  p.ZetVeldKruisje("if_meer_dan_negentig", p.Ja(s, "IF_INKOMEN90BUITLND"));
  p.ZetVeldKruisje("if_pga_ander_land", p.Ja(s, "IF_PGA_UIV_BUITLND"));
}

// Three separate parts: health-insurance and Belgian fields, the WAZ calculation only for those
// liable, and a choice between the lower and higher ZVW cross based on income.
void vulPremies(PaginaVulling& p) {
  TPdfRapportDataModule& dm = p.Dm();
  Q wv = dm.Qry_Winst_Vragen, s = dm.Qry_Situaties, waz = dm.Qry_WAZ, tot = dm.Qry_Totalen,
    arbeid = dm.Qry_TotArbeid, c = dm.Qry_C_Vragen;
  p.ZetVeldTekst("ingehoudenpremie_zfw", p.Tekst(wv, "INGEHOUDENPREMIE"));
  p.ZetDatum("beginperiode_zfw", p.Datum(wv, "BEGINPERIODE"), "DDMM");
  p.ZetDatum("eindperiode_zfw", p.Datum(wv, "EINDPERIODE"), "DDMM");
  p.ZetVeldKruisje("if_alg_belgcomp", p.Ja(s, "ALGBELGCOMP"));
  p.ZetVeldKruisje("if_bijz_belgcomp", p.Ja(s, "BIJZBELGCOMP"));
  p.ZetVeldKruisje("if_andere_werkgever_belgie", p.Ja(s, "IF_BELG_ANDEREWERKG"));
  // A levy of zero leaves the field unfilled, and auto_waz below is treated the same way.
  if (!p.Bedrag(s, "BELGLOONHEFFING").isZero()) p.ZetVeldTekst("belgloonheffing", p.Tekst(s, "BELGLOONHEFFING"));

  if (p.Ja(waz, "WAZPLICHTIG")) {
    Q bp = dm.Qry_B_Of_P_Totalen;
    const Currency wazwinst = p.Bedrag(bp, "WAZWINST"), row = p.Bedrag(arbeid, "ROW_CAT1_SALDO"),
                   wazloon = p.Bedrag(arbeid, "WAZ"), auto_ = p.Bedrag(waz, "WAZ_AUTO");
    p.ZetVeldKruisje("if_wazplichtig", true);
    // The correction is taken out of the profit here because the next line shows it separately.
    // The subtotal therefore uses the full profit: a WAZWINST of 30000 with a correction of 1000
    // prints 29000 and 1000, and with 2000 of wages and 500 for auto_ the subtotal is 32500.
    p.ZetBedrag("winst_waz", wazwinst - p.Bedrag(tot, "WINSTCORRECTIE"));
    p.ZetVeldTekst("correctie_waz", p.Tekst(tot, "WINSTCORRECTIE"));
    p.ZetVeldTekst("row_waz", p.Tekst(arbeid, "ROW_CAT1_SALDO"));
    p.ZetVeldTekst("wazloon_waz", p.Tekst(arbeid, "WAZ"));
    if (!auto_.isZero()) p.ZetVeldTekst("auto_waz", p.Tekst(waz, "WAZ_AUTO"));
    const Currency sub1 = wazwinst + row + wazloon + auto_;
    // Travel costs of the three categories count after the reimbursement, and the second subtotal
    // is what remains when they are subtracted from the first.
    const Currency reis = p.Bedrag(arbeid, "REISK_CAT1") + p.Bedrag(arbeid, "REISK_CAT2") +
                          p.Bedrag(arbeid, "REISK_CAT3") - p.Bedrag(arbeid, "REISVERGOEDING");
    p.ZetBedrag("subtotaal1_waz", sub1);
    p.ZetBedrag("reiskosten_waz", reis);
    p.ZetBedrag("subtotaal2_waz", sub1 - reis);
    p.ZetBedrag("maxpremie_waz", p.Slot(243, 249));
    p.ZetBedrag("premievrij_waz", p.Slot(244, 250));
    p.ZetBedrag("heffingsgrondslag_waz", p.Slot(245, 251));
    p.ZetVeldTekst("waoloon_waz", p.Tekst(arbeid, "WAO"));
    p.ZetDatum("beginperiode_waz", p.Datum(waz, "BEGIN_PERIODE"), "DDMM");
    p.ZetDatum("eindperiode_waz", p.Datum(waz, "EIND_PERIODE"), "DDMM");
    p.ZetVeldTekst("vermindering_waz", p.Tekst(waz, "VERMINDERING"));
  }

  // The number of months is shown only with NL_BELPLICHTIG yes and NL_BELPLBESCHOUWD not yes;
  // otherwise the field is set to an empty text.
  p.ZetVeldTekst("box3_aantal_mnd_belastingplichtig",
                 p.Ja(c, "NL_BELPLICHTIG") && !p.Ja(c, "NL_BELPLBESCHOUWD") ? p.Tekst(c, "AANTAL_MAANDEN") : QString());

  const Currency inkomen =
      p.Bedrag(tot, "SUBARBEID") + p.Bedrag(tot, "ROWARB") + p.Bedrag(tot, "WINST") + p.Bedrag(tot, "PU");
  // Strictly below the limit: an income of 33426 fills the questions of this block, while exactly
  // 33427 gets only the "hoger" cross.
  if (inkomen < MaximumBijdrageInkomenZvw) {
    p.ZetVeldKruisje("if_loon_zvw_lager", true);
    p.ZetVeldTekst("totaal_loon_zvw", p.Tekst(wv, "ZvwLoon"));
    p.ZetVeldKruisje("if_alimentatie_vorig_en_dit_jaar", p.Ja(wv, "ZvwAlimentatieHuidigVorig"));
    // Both dates of military leave are handled alike: a stem such as van_militair_periode takes
    // day and month together, and the same stem with _dag and _mnd takes them apart.
    for (const auto& [veld, stam] : {std::pair{"ZvwSoldaatBeginVerlof", "van_militair_periode"},
                                    std::pair{"ZvwSoldaatEindVerlof", "tm_militair_periode"}}) {
      const DateTime d = p.Datum(wv, veld);
      p.ZetDatum(stam, d, "DDMM");
      p.ZetDatum(QString::fromLatin1(stam) + "_dag", d, "DD");
      p.ZetDatum(QString::fromLatin1(stam) + "_mnd", d, "MM");
    }
    p.ZetVeldTekst("loon_in_winst_met_inhouding_zvw", p.Tekst(wv, "ZvwInWinstBegrepenLoon"));
    p.ZetVeldTekst("buitloon_zonder_inhouding_zvw", p.Tekst(wv, "ZvwBuitenlandsLoon"));
    p.ZetVeldTekst("inkomen_met_verzoek_vermindering_bijdrage_zvw", p.Tekst(wv, "ZvwInkomenVerzoekVerm"));
    p.ZetVeldTekst("inkomen_met_verzoek_correctie_bijdrage_zvw", p.Tekst(wv, "ZvwInkomenVerzoekCorr"));
    p.ZetVeldTekst("winst_deelvisser_zvw", p.Tekst(wv, "ZvwWinstDeelvisser"));
  } else {
    p.ZetVeldKruisje("if_loon_zvw_hoger", true);
  }
}

}  // namespace

// Fills this group of fields for the person that p currently stands for. An early return in one
// part, such as box 3 below its limit, skips only that part; the ones after it still run.
void VulBoxenAftrekPremies(PaginaVulling& p) {
  vulBox2(p);
  vulBox3(p);
  vulBuitenlandseBank(p);
  vulAftrekposten(p);
  vulKinderenEnKortingen(p);
  // Eigen picks the person's flag, start and end columns, so the three arguments have to name the
  // same premium as soort.
  premiePeriode(p, QStringLiteral("aow"), p.Eigen("NulDgAOWANW_Bpl", "NulDgAOWANW_Par"),
                p.Eigen("VAN_AOW_BELPL", "VAN_AOW_PAR"), p.Eigen("TM_AOW_BELPL", "TM_AOW_PAR"));
  premiePeriode(p, QStringLiteral("awbz"), p.Eigen("NulDgAWBZ_Bpl", "NulDgAWBZ_Par"),
                p.Eigen("VAN_AWBZ_BELPL", "VAN_AWBZ_PAR"), p.Eigen("TM_AWBZ_BELPL", "TM_AWBZ_PAR"));
  Q hd = p.Dm().Qry_Hoofd_Diversen;
  p.ZetVeldTekst("vrijstelbedrag_aow", p.Tekst(hd, p.Eigen("VRIJSTEL_AOW_BPL", "VRIJSTEL_AOW_PAR")));
  p.ZetVeldTekst("correctiebedrag_aow", p.Tekst(hd, p.Eigen("Correctie_AOW_Bpl", "Correctie_AOW_Par")));
  vulBuitenland(p);
  vulPremies(p);
}

}  // namespace zelvo::pdfforms
