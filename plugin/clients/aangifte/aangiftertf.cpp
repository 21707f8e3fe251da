/*
 * Builds the printed tax return as RTF, one part at a time, from the model into a TRtfBuilder. The
 * saving methods hand a Hulp routine to opslaan, which makes the builder, runs the routine and
 * saves the result. A Hulp routine starts with beginPart for the page and margins, then fills the
 * part with a heading, question rows through vragen, tables through GridNaarRtf, or frames. The
 * builder carries font, colour and tab stops from one call to the next, so the order of calls is
 * part of the layout. Tab stops must be set before a grid is printed, because the grid code sets
 * none.
 */
#include "plugin/clients/aangifte/aangiftertf.h"

#include <algorithm>
#include <functional>

#include "platform/ui/exceptions.h"
#include "plugin/clients/aangifte/aangiftemodel.h"
#include "plugin/questions/bestanden/datums.h"
#include "plugin/questions/bestanden/getallen.h"
#include "plugin/questions/bestanden/wordwrap.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/frames/repeterendevragen.h"

namespace zelvo::oltra {

namespace {

// The single tab stop shared by the front sheet and the part headings, so text after a Tab starts
// in the same right-hand column on both.
constexpr int kTab = 4128;

// A part on a page of its own, with its margins.
void beginPart(TRtfBuilder& rtf, int boven, int onder, int links, int rechts) {
  // The break comes before the margins, so that in a bundle the previous part is finished before
  // new margins are given.
  if (!rtf.OnTopOfPage()) rtf.NewPage();
  rtf.PaginaMarges(boven, onder, links, rechts);
}

// Sets no colour or font itself: the line takes what the caller left in force. The front sheet's
// lines below "Aangifte" are grey because label ran just before them.
void regel(TRtfBuilder& rtf, const QString& tekst) {
  rtf.Tab();
  rtf.AddText(tekst);
  rtf.NewLine();
}

// Grey stays in force after the call. The text goes through AddText, so pass fixed wording here;
// text from the user belongs in waarde.
void label(TRtfBuilder& rtf, const QString& tekst) {
  rtf.TextColor(clGray);
  rtf.AddText(tekst);
}

// Black stays in force after the call; kop relies on that for the fiscal number it adds straight
// after the name.
void waarde(TRtfBuilder& rtf, const QString& tekst) {
  rtf.TextColor(clBlack);
  rtf.AddUserText(tekst);
}

// The result tells only whether saving worked. When hulp throws, as AppendToRtfHeader and kop can,
// the exception passes through before SaveToFile is reached and no file is written.
bool opslaan(const std::function<void(TRtfBuilder&)>& hulp, const QString& bestand) {
  TRtfBuilder rtf;
  hulp(rtf);
  return rtf.SaveToFile(bestand);
}

}  // namespace

namespace {

// Shared by both GridNaarRtf overloads, which differ in where widths and headings come from.
// kopVan and breedtes take the grid's own column number, while koppen and uitlijning count from
// eersteKolom; keep the two apart when changing an index.
void gridNaarRtf(TRtfBuilder& rtf, const GridTabel& grid, const std::vector<int>& breedtes,
                 const std::function<QString(int)>& kopVan, const std::vector<int>& uitlijning, bool kolom0Eerst,
                 bool metRijnummers, int laatsteKolom, int eersteKolom, TColor titelKleur, const QString& titel) {
  // The heading: each column's title wrapped to its width.
  std::vector<QStringList> koppen;
  // The tallest heading decides the number of heading lines: titles that wrap to 1, 3 and 2 lines
  // give 3 lines, with blank cells under the shorter ones.
  int kopRegels = 0;
  for (int c = eersteKolom; c <= laatsteKolom; ++c) {
    // A column without a known width counts as 64, so its title wraps at 64 / 6 = 10 characters; a
    // width of 100 gives 16.
    const int breedte = c < int(breedtes.size()) ? breedtes[std::size_t(c)] : 64;
    koppen.push_back(TWordWrap::Wrap(kopVan(c), breedte / 6));
    kopRegels = std::max(kopRegels, int(koppen.back().size()));
  }
  rtf.NewLine();
  rtf.NewLine();
  rtf.Font(TFontID::ARIAL9);
  if (!titel.isEmpty()) {
    rtf.BoldOn();
    rtf.TextColor(titelKleur);
    rtf.AddText(titel);
    rtf.BoldOff();
  }
  rtf.TextColor(clGray);
  for (int r = 0; r < kopRegels; ++r) {
    rtf.NewLine();
    if (metRijnummers) {
      if (r == 0) rtf.AddText(QStringLiteral("Volgnr"));
      rtf.Tab();
    }
    for (const QStringList& kop : koppen) {
      // A title that has run out of lines still gets its Tab, otherwise the titles to its right
      // would shift one column to the left.
      if (r < kop.size()) rtf.AddUserText(kop[r]);
      rtf.Tab();
    }
  }
  rtf.TextColor(clBlack);
  // The rows need a fixed-width font, because the padding below counts characters and a blank must
  // be as wide as a digit.
  rtf.Font(TFontID::COURIER9);
  int nummer = 0;
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
    // Counted before the empty check, so the number gives the row's place in the grid: with the
    // second data row empty, the printed numbers run 1, 3, 4.
    ++nummer;
    if (GridRijIsLeeg(grid, r)) continue;
    rtf.NewLine();
    if (kolom0Eerst) {
      rtf.AddUserText(grid.Cell(0, r));
      rtf.Tab();
    }
    if (metRijnummers) {
      rtf.AddIntegerEx(nummer, 2, clGray);
      rtf.TextColor(clBlack);
      rtf.Tab();
    }
    for (int c = eersteKolom; c <= laatsteKolom; ++c) {
      // No Tab before the first column: column 0 and the row number, when printed, have already
      // ended with their own.
      if (c > eersteKolom) rtf.Tab();
      const QString tekst = grid.Cell(c, r);
      // With eersteKolom = 7, grid column 11 takes uitlijning[4]. A column past the end of the
      // list gets 0 and is not padded.
      const std::size_t i = std::size_t(c - eersteKolom);
      const int w = i < uitlijning.size() ? uitlijning[i] : 0;
      // Text that is not a number stays at the left, even in an aligned column. The last test
      // keeps the count of blanks positive: w = 9 with "1250" gives 5 blanks, and a figure of 9 or
      // more characters gets none.
      if (w != 0 && (w == 3 ? IsGeldigGetal(tekst) : IsGeheelGetal(tekst)) && w > tekst.size()) {
        rtf.TextColor(clWhite);
        rtf.AddText(QString(w - tekst.size(), QChar(' ')));
        rtf.TextColor(clBlack);
      }
      rtf.AddUserText(tekst);
    }
  }
  rtf.NewLine();
}

}  // namespace

void GridNaarRtf(TRtfBuilder& rtf, const GridTabel& grid, const std::vector<int>& breedtes,
                 const std::vector<int>& uitlijning, bool kolom0Eerst, bool metRijnummers, int laatsteKolom,
                 int eersteKolom, TColor titelKleur, const QString& titel) {
  gridNaarRtf(rtf, grid, breedtes, [&grid](int c) { return grid.Cell(c, 0); }, uitlijning, kolom0Eerst,
              metRijnummers, laatsteKolom, eersteKolom, titelKleur, titel);
}

void GridNaarRtf(TRtfBuilder& rtf, const GridTabel& grid, const TGridIndeling& indeling,
                 const std::vector<int>& uitlijning, bool kolom0Eerst, bool metRijnummers, int laatsteKolom,
                 int eersteKolom, TColor titelKleur, const QString& titel) {
  // The return's grids keep their headings in the layout; a heading row
  // filled in the grid itself goes first.
  std::vector<int> breedtes;
  for (const TGridKolom& k : indeling.kolommen) breedtes.push_back(k.breedte);
  // The layout's heading is used only where row 0 is empty. A column beyond the layout has nothing
  // to fall back on, so its empty text is returned.
  auto kop = [&](int c) {
    const QString tekst = grid.Cell(c, 0);
    if (!tekst.isEmpty() || c >= int(indeling.kolommen.size())) return tekst;
    return indeling.kolommen[std::size_t(c)].kop;
  };
  gridNaarRtf(rtf, grid, breedtes, kop, uitlijning, kolom0Eerst, metRijnummers, laatsteKolom, eersteKolom,
              titelKleur, titel);
}

// The model is held by reference and must outlive this object; the consultant's data is moved in
// and owned here.
TAangifteRtf::TAangifteRtf(TAangifteModel& model, TConsulentGegevens consulent)
    : m_model(model), m_consulent(std::move(consulent)) {}

void TAangifteRtf::AppendToRtfHeader(TRtfBuilder& rtf) const {
  const TAanslagtype soort = m_model.Aanslagtype();
  // Checked before this block writes anything, and it lets the code below treat "not ib" as a
  // company return.
  if (soort != atIB && soort != atVPB) throw Fout(QStringLiteral("Onverwacht aanslagtype in AppendToRtfHeader"));
  const bool ib = soort == atIB;
  const TKlant& k = m_model.Klant();
  const TVoorblad& vb = m_model.Voorblad();
  rtf.TabStops({kTab});
  rtf.Tab();
  rtf.Font(TFontID::ARIAL13);
  rtf.BoldOn();
  label(rtf, QStringLiteral("Aangifte"));
  rtf.BoldOff();
  rtf.NewLine();
  rtf.Font(TFontID::ARIAL10);
  regel(rtf, ib ? QStringLiteral("Winstaangifte IB") : QStringLiteral("Vennootschapsbelasting"));
  rtf.Font(TFontID::ARIAL9);
  regel(rtf, QStringLiteral("Binnenlandse belastingplichtigen"));
  regel(rtf, QStringLiteral("Kerngegevens"));
  regel(rtf, QStringLiteral("Kalenderjaar 2011 of boekjaar ") +
                 (ib ? QStringLiteral("2010/2011") : QStringLiteral("2011/2012")));
  rtf.NewLine();
  rtf.NewLine();
  rtf.Tab();
  label(rtf, QStringLiteral("Boekjaar"));
  rtf.NewLine();
  rtf.Tab();
  rtf.TextColor(clBlack);
  rtf.AddDate(DateTime(vb.boekjaarVan));
  rtf.AddText(QStringLiteral(" / "));
  rtf.AddDate(DateTime(vb.boekjaarTot));
  rtf.NewLine();

  label(rtf, QStringLiteral("Aan"));
  rtf.Tab();
  rtf.NewLine();
  waarde(rtf, k.Naam);
  rtf.NewLine();
  if (!k.FirmantNaam.isEmpty()) {
    waarde(rtf, k.FirmantNaam);
    rtf.NewLine();
  }
  waarde(rtf, k.Adres);
  rtf.NewLine();
  waarde(rtf, k.Postcode + " " + k.Woonplaats);
  rtf.NewLine();

  // Puts a label in the right-hand column with its value on the line below. Empty content still
  // takes up its line, as with the telephone number.
  auto veld = [&rtf](const QString& naam, const QString& inhoud) {
    rtf.Tab();
    label(rtf, naam);
    rtf.NewLine();
    rtf.Tab();
    waarde(rtf, inhoud);
    rtf.NewLine();
  };
  veld(QStringLiteral("Fiscaal nummer"), FiscaalNrTekst(k.FiscaalNr));
  veld(QStringLiteral("Team-/dossiernummer"), k.TeamNr);
  veld(QStringLiteral("Telefoonnummer"), QString());

  // From here the two columns share lines: the left text comes first, then a Tab, then the right
  // text. The consultant's later lines have nothing at the left and start with a Tab.
  label(rtf, QStringLiteral("Ruimte voor het wijzigen van n.a.w."));
  rtf.Tab();
  rtf.AddText(QStringLiteral("Stempel en beconnummer belastingconsulent"));
  rtf.NewLine();
  label(rtf, QStringLiteral("Vermeld datum van de wijziging"));
  rtf.Tab();
  waarde(rtf, m_consulent.naam);
  rtf.NewLine();
  rtf.Tab();
  waarde(rtf, m_consulent.adres);
  rtf.NewLine();
  rtf.Tab();
  waarde(rtf, m_consulent.postcode + " " + m_consulent.woonplaats);
  rtf.NewLine();
  rtf.Tab();
  waarde(rtf, QStringLiteral("Beconnr: ") + m_consulent.beconNr);
  rtf.NewLine();

  rtf.NewLine();
  rtf.NewLine();
  rtf.Font(TFontID::ARIAL10);
  rtf.BoldOn();
  rtf.TextColor(clPurple);
  rtf.AddText(QStringLiteral("Muntsoort"));
  rtf.BoldOff();
  rtf.NewLine();
  rtf.Font(TFontID::ARIAL9);
  rtf.NewLine();
  rtf.NewLine();
  label(rtf, QStringLiteral("Maakt u voor 2011 gebruik van de regeling voor functionele valuta?  "));
  rtf.TextColor(clBlack);
  rtf.AddText(JaNeeTekst(vb.reglFuncValuta));
  rtf.NewLine();
  label(rtf, QStringLiteral("Ingangsdatum "));
  rtf.TextColor(clBlack);
  // Date and currency code are printed only when the scheme is used; otherwise "nvt" takes the
  // place of both.
  if (vb.reglFuncValuta) {
    rtf.AddDate(DateTime(vb.ingangsdatum));
    label(rtf, QStringLiteral("  Valutacode "));
    waarde(rtf, vb.valutacode);
  } else {
    rtf.AddText(QStringLiteral("nvt"));
  }
  rtf.NewLine();

  // A company signs its return.
  if (!ib) {
    rtf.NewLine();
    rtf.NewLine();
    rtf.Font(TFontID::ARIAL10);
    rtf.BoldOn();
    rtf.TextColor(clPurple);
    rtf.AddText(QStringLiteral("Ondertekening"));
    rtf.BoldOff();
    rtf.NewLine();
    rtf.Font(TFontID::ARIAL9);
    label(rtf, QStringLiteral("Naam: "));
    waarde(rtf, vb.naam);
    rtf.NewLine();
    label(rtf, QStringLiteral("Functie: "));
    waarde(rtf, vb.functie);
  }
}

// altijdVpb skips the check on the return kind and forces the company wording, so specifications 2
// and 3 carry it even for an atIB return. The block ends in black COURIER9 with the tab stop at
// kTab, and what follows inherits that unless it sets its own.
void TAangifteRtf::kop(TRtfBuilder& rtf, const QString& titel, const QString& ondertitel, bool altijdVpb) const {
  const TAanslagtype soort = m_model.Aanslagtype();
  if (!altijdVpb && soort != atIB && soort != atVPB)
    throw Fout(QStringLiteral("Onverwachte waarde voor Aanslagtype in AppendToRtf"));
  const bool ib = !altijdVpb && soort == atIB;
  rtf.TabStops({kTab});
  rtf.TextColor(clGray);
  rtf.Tab();
  rtf.Font(TFontID::ARIAL13);
  rtf.BoldOn();
  rtf.AddText(titel);
  rtf.BoldOff();
  rtf.NewLine();
  if (!ondertitel.isEmpty()) regel(rtf, ondertitel);
  rtf.Font(TFontID::ARIAL10);
  regel(rtf, ib ? QStringLiteral("Bij de winstaangifte inkomstenbelasting")
                : QStringLiteral("Bij de Aangifte vennootschapsbelasting"));
  regel(rtf, QStringLiteral("Kalenderjaar 2011 of boekjaar 2011/2012"));
  rtf.NewLine();
  rtf.Font(TFontID::ARIAL9);
  rtf.AddText(QStringLiteral("Naam"));
  rtf.Tab();
  rtf.AddText(QStringLiteral("Fiscaal nummer"));
  rtf.NewLine();
  rtf.Font(TFontID::COURIER9);
  waarde(rtf, m_model.Klant().VolledigeNaam());
  rtf.Tab();
  rtf.AddText(FiscaalNrTekst(m_model.Klant().FiscaalNr));
  rtf.NewLine();
}

void TAangifteRtf::vragen(TRtfBuilder& rtf, int vanafSlot, int totSlot, bool extra) const {
  // From the question of `vanafSlot` (the first node when -1; none when the
  // slot is empty) up to, not including, that of `totSlot` (the end when
  // -1 or empty).
  const TVraag* vanaf = vanafSlot < 0 ? nullptr : m_model.Vraag(vanafSlot);
  if (vanafSlot >= 0 && !vanaf) return;
  const TVraag* tot = totSlot < 0 ? nullptr : m_model.Vraag(totSlot);
  // Without a start slot, printing begins at the first node. The stop test comes before the print,
  // so the end question is left out; if it comes before the start question in tree order, nothing
  // is printed.
  bool bezig = vanafSlot < 0;
  for (TVraag* v : m_model.Lijst().BoomVolgorde()) {
    if (v == vanaf) bezig = true;
    if (tot && v == tot) break;
    if (bezig) v->AppendToRtf(rtf, extra);
  }
}

void TAangifteRtf::VoorbladRtfHulp(TRtfBuilder& rtf) const {
  beginPart(rtf, 1134, 1134, 1134, 1134);
  AppendToRtfHeader(rtf);
}

void TAangifteRtf::AlgemeenRtfHulp(TRtfBuilder& rtf) const {
  beginPart(rtf, 1134, 1134, 1134, 1134);
  kop(rtf, QStringLiteral("Opgaaf"), QString(), false);
  // The general data end where the balance sheet (slot 1) begins.
  vragen(rtf, -1, m_model.Vraag(1) ? 1 : -1, true);
}

void TAangifteRtf::OpgaafRtfHulp(TRtfBuilder& rtf, bool extra) const {
  beginPart(rtf, 1134, 1134, 1134, 1134);
  kop(rtf, QStringLiteral("Opgaaf"), QString(), false);
  // Stops where AangifteRtfHulp begins, so a question is not printed in both parts. When slot 5 is
  // empty, this part runs on to the end of the tree and the other prints no questions.
  vragen(rtf, 1, 5, extra);
}

void TAangifteRtf::AangifteRtfHulp(TRtfBuilder& rtf, bool extra) const {
  beginPart(rtf, 1020, 1020, 1134, 1134);
  // No kop call here: the questions start directly at the top of the page.
  vragen(rtf, 5, -1, extra);
}

void TAangifteRtf::Spec1RtfHulp(TRtfBuilder& rtf) const {
  beginPart(rtf, 1134, 1134, 1134, 1134);
  kop(rtf, QStringLiteral("Specificatie 1"), QStringLiteral("Investeringsaftrek en desinvesteringen"), false);
  const QString s1c = QStringLiteral("grdS1C"), s1d = QStringLiteral("grdS1D"), s1e = QStringLiteral("grdS1E");

  // One stop and one alignment width for each of the columns 0 to 6; a change to the printed
  // columns must be made in both lists.
  rtf.TabStops({0, 5000, 6500, 8000, 9500, 11000, 12500});
  GridNaarRtf(rtf, *m_model.Grid(s1d), *GridIndelingVan(s1d), {0, 0, 9, 0, 9, 9, 9}, false, false, 6, 0, clPurple,
              QStringLiteral("Kleinschaligheids-investeringsaftrek"));
  const TKiaUitkomst& kia = m_model.KiaUitkomst();
  const QString vorigJaar = GetalNaarTekst(kia.totaalVorigJaar);
  const QString volgende = GetalNaarTekst(kia.volgendeBoekjaren);
  rtf.NewLine();
  rtf.AddText("Totaal investeringen in 2011: " + GetalNaarTekst(kia.totaalDitJaar));
  rtf.NewLine();
  // The test is on the formatted text, so it follows what would be printed. When last year's total
  // reads "0", the 2010 lines are dropped and only the 2011 percentage remains.
  if (vorigJaar != QLatin1String("0")) {
    rtf.AddText("Totaal investeringen in 2010: " + vorigJaar);
    rtf.NewLine();
    rtf.AddText("Effectief percentage voor 2011: " + kia.percentageDitJaar);
    rtf.NewLine();
    rtf.AddText("Effectief percentage voor 2010: " + kia.percentageVorigJaar);
    rtf.NewLine();
  } else {
    rtf.AddText("Effectief percentage voor 2011: " + kia.percentageDitJaar);
    rtf.NewLine();
  }
  if (volgende != QLatin1String("0")) {
    rtf.AddText("In aanmerking te nemen KIA in volgende boekjaren: " + volgende);
    rtf.NewLine();
  }
  rtf.AddText("Kleinschaligheids-investeringsaftrek in dit boekjaar: " + GetalNaarTekst(kia.aftrekDitJaar));

  // Replaces the stops of the table above, as this grid prints nine columns instead of seven.
  rtf.TabStops({0, 4400, 5600, 6900, 8100, 9700, 10800, 12000, 13400});
  GridNaarRtf(rtf, *m_model.Grid(s1c), *GridIndelingVan(s1c), {0, 9, 0, 9, 0, 6, 9, 9, 9}, false, false, 8, 0,
              clPurple, QStringLiteral("Energie- of milieuinvesteringsaftrek"));
  rtf.TabStops({0, 4300, 5800, 7100, 8600, 9600, 10700, 12000, 13600});
  // Width 3 in columns 4 and 5 accepts any number, not just whole ones: "5" gets two blanks, a
  // text of three characters none.
  GridNaarRtf(rtf, *m_model.Grid(s1e), *GridIndelingVan(s1e), {0, 9, 4, 4, 3, 3, 9, 9, 9}, false, false, 8, 0,
              clPurple, QStringLiteral("Desinvesteringsbijtelling"));
}

void TAangifteRtf::Spec2RtfHulp(TRtfBuilder& rtf) const {
  beginPart(rtf, 1134, 1134, 1134, 1134);
  kop(rtf, QStringLiteral("Specificatie 2"), QStringLiteral("Dochtermaatschappijen"), true);
  // The frames print in this order; one that the model does not have is skipped.
  for (const char* naam : {"pnlSpecDeeln", "pnlVoegDoMa", "pnlOntvDoMa", "pnlBeeindOntbVereffDo"})
    if (TRepeterendeVragen* frame = m_model.Frame(QString::fromLatin1(naam))) frame->PrintToRtf(rtf);
}

// The grid is too wide for one table, so columns 0 to 6 and 7 to 14 are printed one below the
// other. The row numbers link the halves: they count grid rows, and a row is skipped only when it
// is empty as a whole.
void TAangifteRtf::aandeelhoudersNaarRtf(TRtfBuilder& rtf) const {
  const QString naam = QStringLiteral("grdAandeelhouders");
  const GridTabel& grid = *m_model.Grid(naam);
  const TGridIndeling& indeling = *GridIndelingVan(naam);
  rtf.NewLine();
  rtf.NewLine();
  rtf.Font(TFontID::ARIAL9);
  rtf.BoldOn();
  rtf.TextColor(clPurple);
  rtf.AddText(QStringLiteral("Gegevens per aandeelhouder, per einde boekjaar"));
  rtf.BoldOff();
  rtf.TabStops({0, 700, 2400, 5000, 7600, 8400, 9200, 11800});
  // The title is already written above, so an empty one is passed and the title colour has no
  // effect. The row number takes a column of its own, hence eight stops for seven grid columns.
  GridNaarRtf(rtf, grid, indeling, {9, 0, 0, 0, 5, 9, 9}, false, true, 6, 0, clGray, QString());
  rtf.TabStops({0, 700, 2400, 4100, 5800, 7100, 8800, 10500, 12200});
  GridNaarRtf(rtf, grid, indeling, {0, 9, 9, 9, 3, 9, 9, 9}, false, true, 14, 7, clPurple,
              QStringLiteral("Aandeelhouders - vervolg"));
}

void TAangifteRtf::Spec3RtfHulp(TRtfBuilder& rtf) const {
  beginPart(rtf, 1134, 1134, 1134, 1134);
  kop(rtf, QStringLiteral("Specificatie 3"), QStringLiteral("Aandeelhouders"), true);
  aandeelhoudersNaarRtf(rtf);
}

// Writes its own small heading instead of calling kop, so the return kind is not checked and the
// text is the same for each kind.
void TAangifteRtf::SpecificatiesRtfHulp(TRtfBuilder& rtf) const {
  beginPart(rtf, 400, 400, 400, 400);
  const TKlant& k = m_model.Klant();
  auto datum = [](double d) { return DatumNaarTekst(DateTime(d)); };
  rtf.TabStops({500});
  rtf.Font(TFontID::COURIER9);
  rtf.TextColor(clGray);
  rtf.Tab();
  rtf.AddUserText(k.VolledigeNaam());
  rtf.NewLine();
  rtf.Tab();
  rtf.AddText(FiscaalNrTekst(k.FiscaalNr) + " - " + QString::number(k.VolgnrOnderneming));
  rtf.NewLine();
  rtf.Tab();
  rtf.AddText("Boekjaar " + datum(m_model.Voorblad().boekjaarVan) + " tot " + datum(m_model.Voorblad().boekjaarTot));
  rtf.NewLine();
  rtf.NewLine();
  rtf.NewLine();
  rtf.Font(TFontID::COURIER12);
  rtf.TextColor(clBlack);
  rtf.Tab();
  rtf.BoldOn();
  rtf.AddText(QStringLiteral("Specificaties"));
  rtf.BoldOff();
  // Visits the whole tree, without the slot limits that vragen applies; what is added is left to
  // the question's own SpecificatieToRtf.
  for (TVraag* v : m_model.Lijst().BoomVolgorde()) v->SpecificatieToRtf(rtf);
}

bool TAangifteRtf::VoorbladRtf(const QString& f) const {
  // The lambda runs inside opslaan, before this method returns, so the captured this stays valid
  // for as long as it is used.
  return opslaan([this](TRtfBuilder& r) { VoorbladRtfHulp(r); }, f);
}
bool TAangifteRtf::AlgemeenRtf(const QString& f) const {
  return opslaan([this](TRtfBuilder& r) { AlgemeenRtfHulp(r); }, f);
}
bool TAangifteRtf::OpgaafRtf(const QString& f, bool extra) const {
  return opslaan([this, extra](TRtfBuilder& r) { OpgaafRtfHulp(r, extra); }, f);
}
bool TAangifteRtf::AangifteRtf(const QString& f, bool extra) const {
  return opslaan([this, extra](TRtfBuilder& r) { AangifteRtfHulp(r, extra); }, f);
}
bool TAangifteRtf::Spec1Rtf(const QString& f) const {
  return opslaan([this](TRtfBuilder& r) { Spec1RtfHulp(r); }, f);
}
bool TAangifteRtf::Spec2Rtf(const QString& f) const {
  return opslaan([this](TRtfBuilder& r) { Spec2RtfHulp(r); }, f);
}
bool TAangifteRtf::Spec3Rtf(const QString& f) const {
  return opslaan([this](TRtfBuilder& r) { Spec3RtfHulp(r); }, f);
}
bool TAangifteRtf::SpecificatiesRtf(const QString& f) const {
  return opslaan([this](TRtfBuilder& r) { SpecificatiesRtfHulp(r); }, f);
}

}  // namespace zelvo::oltra
