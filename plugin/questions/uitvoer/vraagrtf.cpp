// A question written into the printed return: its column titles, number and
// text, its answers in fixed tab columns with sum signs, its further lines and
// memos, and the banner of its specification.
#include <QLocale>

#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/datums.h"
#include "plugin/questions/bestanden/oltramappen.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/model/vragenlijst.h"

namespace zelvo::oltra {

namespace {

// An answer that is not filled in counts as 0, so its column shows a 0 and not a gap.
std::int64_t bedrag(const TVraag& v, int kolom) {
  const QVariant a = v.GetAntwoord(kolom);
  return a.isValid() ? a.toLongLong() : 0;
}

bool ja(const TVraag& v) {
  const QVariant a = v.GetAntwoord(0);
  return a.isValid() && a.toBool();
}

DateTime datum(const TVraag& v, int kolom) {
  const QVariant a = v.GetAntwoord(kolom);
  // Without an answer the date becomes GeenDatum, which lies below 10, so AddDate prints nothing
  // for it.
  return DateTime(a.isValid() ? a.toDouble() : GeenDatum);
}

// A memo as a paragraph indented on both sides, its line breaks as paragraph
// ends.
void memoAlinea(TRtfBuilder& rtf, const QString& tekst) {
  // Ends the current line first, because the \pard of AlineaMarges would otherwise change the
  // paragraph that holds the question.
  rtf.NewLine();
  // RTF measures in twentieths of a point, so 1136 is about 2 cm.
  rtf.AlineaMarges(1136, 1136);
  // An empty text still gives one empty row, and a text ending in a line break gives an empty row
  // at the end.
  const QStringList regels = tekst.split(QLatin1String("\r\n"));
  for (const QString& regel : regels) {
    rtf.AddUserText(regel);
    rtf.AddText("\\par ");
  }
  // Takes the indents away again. The question's tab stops do not come back with this.
  rtf.AlineaMarges(0, 0);
}

}  // namespace

// Writes the small title rows above the answers. The tab stops set here are those of the titles;
// AppendToRtf sets the stops for the question line afterwards.
void TVraag::kolomKoppenNaarRtf(TRtfBuilder& rtf) const {
  const QString id = QString::number(VraagNr) + VraagLetter;
  // Plays a list of pieces: a lone tab or line feed becomes the matching RTF operation, and other
  // pieces go in as raw RTF, so only fixed texts of the program belong here.
  auto t = [&](std::initializer_list<QString> delen) {
    for (const QString& d : delen) {
      if (d == QLatin1String("\t")) rtf.Tab();
      else if (d == QLatin1String("\n")) rtf.NewLine();
      else rtf.AddText(d);
    }
  };
  const QString T = "\t", N = "\n";
  // The same stops as AppendToRtf uses for AT_DUO_GETALLEN, so titles and amounts line up: 6400
  // and 7600 for a subtotal, 7600 and 8800 for a total. Other levels raise Fout here.
  auto jaarStops = [&] {
    if (m_niveau == NIVO_SUBTOTAAL) rtf.TabStops({434, 6400, 7600});
    else if (m_niveau == NIVO_TOTAAL) rtf.TabStops({434, 7600, 8800});
    else throw Fout(id + " Nog geen tabstops ingesteld");
  };
  switch (m_kolomKoppen) {
    case kkJAAR: jaarStops(); t({T, T, "Huidig boekjaar", T, "Vorig boekjaar", N}); break;
    case kkBOEKWAARDE:
      jaarStops();
      // In both rows the first tab passes the number column and the second leads to the first
      // amount column.
      t({T, T, "Boekwaarde", T, "Boekwaarde", N, T, T, "einde boekjaar", T, "begin boekjaar", N});
      break;
    case kkTOEVOEGING_ZELF:
    case kkTOEVOEGING_CALC:
      rtf.TabStops({434, 6400, 7600});
      t({T, T, "Toevoeging", T, "Onttrekking", N});
      break;
    case kkVERREKENING:
      rtf.TabStops({434, 6400, 7600, 8800});
      t({T, T, "Vóór verrekening", T, "Verrekening", T, "Resteert", N});
      break;
    case kkWINSTUITDELING:
      rtf.TabStops({434, 3200, 4800, 6400, 7600, 8800});
      t({T, T, "Datum uitdeling", T, "Datum aangifte", T, "Bedrag ingeh.", T, "Bedrag uitdeling", T, T, N, T, T,
         "winst", T, "dividendbelasting", T, "dividendbelasting", T, T, T, N});
      break;
    case kkMUT_FI:
    case kkMUT_CO_FI:
    case kkMUT_CO_FI_WINST: {
      ui::dialogs().information(id + " Nog geen tabstops ingesteld voor MUT_FI");
      const bool co = m_kolomKoppen != kkMUT_FI;
      t({T, T});
      if (co) t({"Commerciële"});
      t({T, "Fiscale op/af-", T, "Fiscale jaarstukken", N, T, T});
      if (co) t({"jaarstukken"});
      t({T, "waardering", T});
      if (m_kolomKoppen == kkMUT_CO_FI) t({"einde boekjaar", T, "einde vorig bj", N});
      else t({"Huidig boekjaar", T, "Vorig boekjaar", N});
      break;
    }
    case kkIMMAT_VASTE_ACTIVA:
      rtf.TabStops({434, 6400, 7600, 8800});
      t({T, T, "Kosten aanschaf/", T, "Boekwaarde", T, "Boekwaarde", N, T, T, "voortbrenging", T, "einde boekjaar", T,
         "begin boekjaar", N});
      break;
    case kkCO_AFSCHRIJVING:
      rtf.TabStops({434, 5200, 6400, 7600, 8800});
      // The residual value has a title in the second row only, so the first row skips its column
      // with an extra tab.
      t({T, T, "Kosten aanschaf/", T, T, "Boekwaarde", T, "Boekwaarde", N, T, T, "voortbrenging", T, "Restwaarde", T,
         "einde boekjaar", T, "begin boekjaar", N});
      break;
    case kkCO_VOORRAAD:
      ui::dialogs().information(id + " Nog geen tabstops ingesteld voor CO_VOORRAAD");
      t({T, T, "Kostprijs en systeem", T, T, "Commerciële", T, "Fiscale op/af-", T, "Fiscale jaarstukken", N, T, T,
         "van waardering", T, T, "jaarstukken", T, "waardering", T, "einde boekjaar", T, "einde vorig bj", N});
      break;
    case kkCO_OPGEOFFERD:
    case kkCO_NOMINALE:
    case kkCO_KOSTPRIJS: {
      // These three kinds differ only in the title of the first amount column. The stops equal
      // those of AT_CO_FIN_ACTIVA.
      rtf.TabStops({434, 6300, 7600, 8800});
      const QString boven = m_kolomKoppen == kkCO_OPGEOFFERD ? "Opgeofferd bedrag/"
                            : m_kolomKoppen == kkCO_NOMINALE ? "Nominale"
                                                              : "Aanschaf";
      const QString onder = m_kolomKoppen == kkCO_OPGEOFFERD ? "nominale waarde"
                            : m_kolomKoppen == kkCO_NOMINALE ? "waarde"
                                                              : "kosten";
      t({T, T, boven, T, "Boekwaarde", T, "Boekwaarde", N, T, T, onder, T, "einde boekjaar", T, "begin boekjaar", N});
      break;
    }
    // The exception leaves AppendToRtf before the question's own line is written.
    case kkLIQUIDE_MIDDELEN: throw Fout(id + ": onverwachte kolomkoppen");
    case kkZONDER: break;
  }
}

// Writes one question from top to bottom. Fonts, colours and tab stops stay in force until
// changed, so the steps set them anew before their own text, and the order of the steps matters.
void TVraag::AppendToRtf(TRtfBuilder& rtf, bool addExtraNewLinesToEnforcePageBreak) {
  // 1. Whether the page is still empty is taken before its first line, so a
  // group at the top of a page gets no empty line above it.
  if (m_rtfNewPage) rtf.NewPage();
  // Must come after NewPage, which sets the state, and before NewLine, which clears it.
  const bool bovenaan = rtf.OnTopOfPage();
  rtf.NewLine();
  rtf.Font(TFontID::ARIAL7);
  rtf.TextColor(clGray);
  // 2.
  kolomKoppenNaarRtf(rtf);
  // 3.
  switch (m_antwType) {
    // The first stop, 434, is where the question text starts behind the number; the later ones are
    // for the answers. They have to match the number of tabs that antwoordenNaarRtf writes for the
    // type.
    case AT_JANEE:
    case AT_JANEE_BUITENLANDSE_VERGOEDINGEN:
    case AT_JANEE_SPEC1REGEL:
    case AT_JANEE_SPEC: rtf.TabStops({434, 8394}); break;
    case AT_JANEE_2DATUMS: rtf.TabStops({434, 2400, 6200, 8394}); break;
    case AT_VINK: rtf.TabStops({434, 700}); break;
    case AT_DATUM: rtf.TabStops({434, 6500}); break;
    case AT_GETAL:
      // The deeper the level, the further left the amount: 6400 for a sub-subtotal, 7600 for a
      // subtotal and 8800 for the rest, so each level has a column of its own.
      rtf.TabStops({434, m_niveau == NIVO_SUBSUBTOTAAL ? 6400 : m_niveau == NIVO_SUBTOTAAL ? 7600 : 8800});
      break;
    case AT_DUO_GETALLEN:
      if (m_niveau == NIVO_SUBTOTAAL) rtf.TabStops({434, 6400, 7600});
      else rtf.TabStops({434, 7600, 8800});
      break;
    case AT_RESERVE_RISK:
    case AT_CO_OPEN: rtf.TabStops({434, 7600, 8800}); break;
    case AT_PERCENTAGE: rtf.TabStops({434, 6550}); break;
    case AT_VERLIESVERREK: rtf.TabStops({434, 6400, 7600, 8800}); break;
    case AT_WINSTUITDELING: rtf.TabStops({434, 3200, 4800, 6400, 7600, 8800}); break;
    case AT_MUT_CO_FI:
    case AT_RESERVE_HERW:
    case AT_CO_AFSCHRIJVING: rtf.TabStops({434, 5200, 6400, 7600, 8800}); break;
    case AT_CO_FIN_ACTIVA: rtf.TabStops({434, 6300, 7600, 8800}); break;
    case AT_CO_VOORRAAD: rtf.TabStops({434, 5850, 7150, 7600, 8800}); break;
    case AT_GEEN:
    case AT_TEKST:
    case AT_TEKST1REGEL: rtf.TabStops({434}); break;
    // Leaves the stops that the column titles set, if any.
    case AT_NULL: break;
  }
  // 4. The question line.
  const bool kop = m_niveau == NIVO_HOOFDGROEP || m_niveau == NIVO_GROEP;
  if (m_niveau == NIVO_HOOFDGROEP) {
    rtf.Font(TFontID::ARIAL10);
    rtf.TextColor(clPurple);
  } else {
    rtf.Font(TFontID::ARIAL9);
    rtf.TextColor(clGray);
  }
  if (kop) {
    if (!bovenaan) rtf.NewLine();
    rtf.BoldOn();
  }
  // Number 0 means an unnumbered line. The tab after it is written all the same, so that its text
  // lines up with that of numbered questions.
  if (VraagNr != 0) rtf.AddUserText(QString::number(VraagNr) + VraagLetter);
  rtf.Tab();
  // A tick box stands in front of its text: the X at 434, the text at 700. That is why
  // antwoordenNaarRtf has nothing left to do for this type.
  if (m_antwType == AT_VINK) {
    if (ja(*this)) {
      rtf.TextColor(clBlack);
      rtf.AddText("X");
      rtf.TextColor(clGray);
    }
    rtf.Tab();
  }
  // Here the user's own text, answer 2, takes the place of the question text; the two amounts
  // follow as answers.
  if (m_antwType == AT_CO_OPEN) {
    const QVariant vrij = GetAntwoord(2);
    rtf.AddUserText(vrij.isValid() ? vrij.toString() : QString());
  } else {
    // The remark between brackets is left out of the print.
    rtf.AddUserText(GetVraagStr(0).trimmed().remove(QLatin1String(" (alleen afwaardering toegestaan)")));
  }
  if (kop) rtf.BoldOff();
  // The colour change also closes the \b0 that BoldOff left open. Courier follows because the
  // amounts are padded with blanks, which line up only in a fixed-width font.
  rtf.TextColor(clBlack);
  rtf.Font(TFontID::COURIER9);
  // 5. The answers.
  antwoordenNaarRtf(rtf);
  // 6.
  if (DebugModus()) {
    // In debug mode the slot number of the question follows its answers in red.
    rtf.Font(TFontID::ANARROW8);
    rtf.TextColor(clRed);
    rtf.AddText(" " + QString::number(SlotIndex()));
  }
  // 7. Further lines; italic lines belong to the screen only.
  rtf.Font(TFontID::ARIAL9);
  rtf.TextColor(clGray);
  for (int i = 1; i < AantalVraagRegels; ++i) {
    const QString& regel = m_vraagStr[size_t(i)];
    const bool cursief = CursiefVanaf != -1 && i >= CursiefVanaf;
    if (regel.isEmpty() || regel.contains(QLatin1String("#GELIJKAAN#")) || cursief) continue;
    rtf.NewLine();
    rtf.Tab();
    rtf.AddUserText(regel);
  }
  // 8.
  rtf.TextColor(clBlack);
  rtf.Font(TFontID::COURIER9);
  // An explanation is printed only while the answer is yes, so a text left behind under a "no"
  // stays out of the document.
  if ((m_antwType == AT_JANEE_BUITENLANDSE_VERGOEDINGEN || m_antwType == AT_JANEE_SPEC1REGEL ||
       m_antwType == AT_JANEE_SPEC) &&
      ja(*this)) {
    if (m_antwType == AT_JANEE_BUITENLANDSE_VERGOEDINGEN) {
      rtf.NewLine();
      rtf.Tab();
      rtf.Font(TFontID::ARIAL9);
      rtf.AddText("Betaald bedrag voor immateriële activa: ");
      rtf.Font(TFontID::COURIER9);
      rtf.AddCurrencyEx(bedrag(*this, 1), 10, false, true);
    }
    // The foreign payments type keeps its amount in answer 1 and so its memo in answer 2; the
    // other two types have the explanation in answer 1.
    const QVariant uitleg = GetAntwoord(m_antwType == AT_JANEE_BUITENLANDSE_VERGOEDINGEN ? 2 : 1);
    if (uitleg.isValid() && !uitleg.toString().isEmpty()) memoAlinea(rtf, uitleg.toString());
  }
  // 9.
  if (addExtraNewLinesToEnforcePageBreak)
    for (int i = 0; i < ExtraNewLinesToEnforcePageBreak; ++i) rtf.NewLine();
}

// Writes the answers behind the question text, still on the same line for most types. Each column
// starts with a tab, also when it stays empty, because a missing tab would shift the columns after
// it.
void TVraag::antwoordenNaarRtf(TRtfBuilder& rtf) {
  const SomStrepen& s = Strepen;
  // One flag is enough to underline both amounts of a pair, but the sign follows its own flag: 2
  // for the left amount, 3 for the right. With only streep[2] set and plus[2] false, both are
  // underlined and just the left one gets a "-".
  const bool paarOnderstreept = s.streep[1] || s.streep[2] || s.streep[3];
  auto paar = [&](int links, int rechts) {
    rtf.Tab();
    rtf.AddCurrency(bedrag(*this, links), paarOnderstreept);
    if (s.streep[2]) rtf.AddText(s.plus[2] ? "+" : "-");
    rtf.Tab();
    rtf.AddCurrency(bedrag(*this, rechts), paarOnderstreept);
    if (s.streep[3]) rtf.AddText(s.plus[3] ? "+" : "-");
  };
  // A single column is never underlined and gets no sign.
  auto enkel = [&](int kolom) {
    rtf.Tab();
    rtf.AddCurrency(bedrag(*this, kolom), false);
  };
  switch (m_antwType) {
    case AT_JANEE:
    case AT_JANEE_SPEC1REGEL:
    case AT_JANEE_SPEC:
      rtf.Tab();
      rtf.AddText(JaNeeTekst(ja(*this)));
      break;
    case AT_JANEE_BUITENLANDSE_VERGOEDINGEN:
      rtf.Tab();
      rtf.Tab();
      rtf.AddText(JaNeeTekst(ja(*this)));
      break;
    case AT_JANEE_2DATUMS:
      m_vraagStr[1].clear();
      rtf.Tab();
      rtf.Tab();
      rtf.AddText(JaNeeTekst(ja(*this)));
      if (ja(*this)) {
        // A new paragraph keeps the tab stops, so two tabs lead to 2400 for the end date and the
        // next one to 6200 for the begin date.
        rtf.NewLine();
        rtf.Tab();
        rtf.Tab();
        rtf.Font(TFontID::ARIAL9);
        rtf.AddText("Einde boekjaar: ");
        rtf.Font(TFontID::COURIER9);
        rtf.AddDate(datum(*this, 1));
        rtf.Tab();
        rtf.Font(TFontID::ARIAL9);
        rtf.AddText("Begin boekjaar: ");
        rtf.Font(TFontID::COURIER9);
        rtf.AddDate(datum(*this, 2));
      }
      break;
    case AT_DATUM:
      rtf.Tab();
      rtf.AddDate(datum(*this, 0));
      break;
    case AT_TEKST: {
      const QVariant tekst = GetAntwoord(0);
      // An empty memo is replaced by a line break, which memoAlinea splits into two empty rows, so
      // the document shows some blank space.
      memoAlinea(rtf, tekst.isValid() && !tekst.toString().isEmpty() ? tekst.toString() : QString("\r\n"));
      break;
    }
    case AT_TEKST1REGEL: {
      const QVariant tekst = GetAntwoord(0);
      // Follows the question text after two blanks, as this type has no tab stop for an answer.
      if (tekst.isValid() && !tekst.toString().isEmpty()) rtf.AddUserText("  " + tekst.toString());
      break;
    }
    case AT_GETAL: {
      rtf.Tab();
      const AntwoordControl* c = AntwCtrl(0);
      // A field with decimals is printed in its shortest form with a comma, so 2.50 becomes "2,5",
      // without padding. Without a control, or with no decimals, the answer is printed as a whole
      // amount.
      if (c && c->DecimalPlaces() > 0) {
        const QVariant a = GetAntwoord(0);
        if (a.isValid() && a.typeId() == QMetaType::Double)
          rtf.AddText(QString::number(a.toDouble(), 'f', QLocale::FloatingPointShortest).replace('.', ','));
      } else {
        rtf.AddCurrency(bedrag(*this, 0), s.Iets());
      }
      // ToonFactor goes first: the sign then shows the question's own factor. Otherwise a sum line
      // gets a "+" as soon as one of the four plus flags is set.
      if (ToonFactor) rtf.AddText(m_factor > 0 ? "+" : "-");
      else if (s.Iets()) rtf.AddText(s.plus[0] || s.plus[1] || s.plus[2] || s.plus[3] ? "+" : "-");
      break;
    }
    case AT_DUO_GETALLEN:
    case AT_RESERVE_HERW:
    case AT_RESERVE_RISK:
    // The arguments are answer numbers from left to right, so answer 1 stands in the left column
    // and answer 0 in the right one.
    case AT_CO_OPEN: paar(1, 0); break;
    case AT_PERCENTAGE: {
      rtf.Tab();
      const QVariant p = GetAntwoord(0);
      // A percentage of 12.5 over 20000 reads "12,50% van     20000=     2500", given 2500 as
      // answer 2. The result is taken from that answer and not worked out here.
      rtf.AddPercentageEx(p.isValid() ? p.toDouble() : 0.0, 5, 2);
      rtf.AddText(" van ");
      rtf.AddCurrency(bedrag(*this, 1), false);
      rtf.AddText("=");
      rtf.AddCurrency(bedrag(*this, 2), false);
      break;
    }
    case AT_VERLIESVERREK:
      enkel(0);
      // Here the numbers do run from left to right: before, offset and remainder are answers 0, 1
      // and 2.
      paar(1, 2);
      break;
    case AT_WINSTUITDELING:
      rtf.Tab();
      rtf.AddDate(datum(*this, 0));
      rtf.Tab();
      rtf.AddDate(datum(*this, 1));
      enkel(2);
      rtf.Tab();
      // Only this last amount can be underlined, by streep[2]; the "+" behind it does not depend
      // on a flag.
      rtf.AddCurrency(bedrag(*this, 3), s.streep[2]);
      rtf.AddText("+");
      rtf.Tab();
      break;
    case AT_MUT_CO_FI:
      paar(3, 2);
      paar(1, 0);
      break;
    case AT_CO_AFSCHRIJVING:
      rtf.Tab();
      // A question without this value leaves the column blank instead of showing a 0. The tab
      // before it stays, so the residual value and both book values keep their places.
      if (!m_geenAanschafwaarde) rtf.AddCurrency(bedrag(*this, 3), false);
      rtf.Tab();
      if (!m_geenRestwaarde) rtf.AddCurrency(bedrag(*this, 2), false);
      paar(1, 0);
      break;
    case AT_CO_FIN_ACTIVA:
      rtf.Tab();
      if (!m_geenNominaleWaarde) rtf.AddCurrency(bedrag(*this, 2), false);
      paar(1, 0);
      break;
    case AT_CO_VOORRAAD: {
      enkel(3);
      rtf.Tab();
      const QVariant letter = GetAntwoord(2);
      // The valuation system is text from an answer, so it is escaped, unlike the amounts around
      // it.
      rtf.AddUserText(letter.isValid() ? letter.toString() : QString());
      paar(1, 0);
      break;
    }
    case AT_GEEN:
    case AT_NULL:
    case AT_VINK: break;
  }
}

// Writes the banner of a specification and lets the specification service print the contents below
// it.
void TVraag::SpecificatieToRtf(TRtfBuilder& rtf) {
  if (m_specificatie == SPEC_GEEN) return;
  // A specification with errors is printed as well as a complete one; an empty or inapplicable one
  // gets no banner.
  if (m_specificatieStatus != SPECSTS_VOL && m_specificatieStatus != SPECSTS_FOUT) return;
  rtf.NewLine();
  rtf.NewLine();
  rtf.NewLine();
  rtf.Font(TFontID::COURIER10);
  rtf.TextColor(clBlack);
  rtf.Tab();
  rtf.AddText(QString(111, QChar('=')));
  rtf.NewLine();
  rtf.NewLine();
  rtf.Tab();
  rtf.BoldOn();
  // The question text is escaped here too, since a brace in it would upset the grouping of the
  // document.
  rtf.AddUserText("Specificatie bij vraag " + QString::number(VraagNr) + VraagLetter + "  " + GetVraagStr(0));
  rtf.BoldOff();
  rtf.NewLine();
  rtf.NewLine();
  rtf.Font(TFontID::COURIER9);
  rtf.NewLine();
  // The banner is already written at this point. If the service fails, the user gets a message,
  // whatever it had added stays in the document, and the caller can go on printing.
  try {
    ISpecificatieDienst* dienst = m_lijst->Specificaties();
    // Without a service only the banner appears.
    if (dienst) dienst->PrintToRtf(*this, rtf);
  } catch (const std::exception&) {
    ui::dialogs().information("Fout bij printen specificatie " + GetVraagStr(0));
  }
}

}  // namespace zelvo::oltra
