/*
 * Computes where everything in a question's row goes, as plain data in pixels. BouwRijIndeling
 * works from top to bottom: headings, text lines, answer controls, tax lines, icon and strokes,
 * adding to hoogte as it goes, so later parts depend on the heights added before them. Horizontal
 * places are mostly offsets from the answer column that AntwoordKolom gives for the level.
 * ControlVolgorde states the order of the controls separately, for the keyboard.
 */
#include "plugin/questions/rijen/vraagrij.h"

#include "plugin/questions/bestanden/oltramappen.h"
#include "plugin/questions/model/vraag.h"

namespace zelvo::oltra {

// The levels lie 85 pixels apart, just over an amount's width: a subtotal at 590 ends at 666, 9
// pixels before the totals at 675.
int AntwoordKolom(TVraagNiveau niveau) {
  switch (niveau) {
    case NIVO_TOTAAL: return 675;
    case NIVO_SUBTOTAAL: return 590;
    case NIVO_SUBSUBTOTAAL: return 505;
    default: return -1;
  }
}

// Must list the same slots in the same order as the switch in BouwRijIndeling creates them; a
// change to one needs the same change in the other. Many types count down because slot 0 is the
// rightmost amount, so 1, 0 runs from left to right. A type that is not listed gives an empty
// list, and the keyboard passes over its row.
std::vector<int> ControlVolgorde(TAntwType type) {
  switch (type) {
    case AT_JANEE: return {0, 1};
    case AT_JANEE_2DATUMS:
    case AT_JANEE_BUITENLANDSE_VERGOEDINGEN: return {0, 1, 2, 3};
    case AT_JANEE_SPEC1REGEL:
    case AT_JANEE_SPEC: return {0, 1, 2};
    case AT_VINK:
    case AT_DATUM:
    case AT_TEKST:
    case AT_TEKST1REGEL:
    case AT_GETAL: return {0};
    case AT_DUO_GETALLEN:
    case AT_RESERVE_HERW:
    case AT_RESERVE_RISK: return {1, 0};
    case AT_PERCENTAGE:
    case AT_VERLIESVERREK: return {0, 1, 2};
    case AT_WINSTUITDELING: return {0, 1, 2, 3};
    case AT_MUT_CO_FI:
    case AT_CO_AFSCHRIJVING:
    case AT_CO_VOORRAAD: return {3, 2, 1, 0};
    case AT_CO_FIN_ACTIVA:
    case AT_CO_OPEN: return {2, 1, 0};
    default: return {};
  }
}

namespace {

struct KopTekst {
  int regel;  // 1..
  int dx;     // from x; a fixed left when vast
  bool vast;
  const char* tekst;
};

// Every branch sets regels, also to 0, because the caller moves the rest of the row down by that
// many lines. It counts lines rather than texts.
std::vector<KopTekst> kopTeksten(TKolomKoppen kk, int& regels) {
  // Two-line heading with a column of its own at dx, left of the two book-value columns that stand
  // at x - 84 and x.
  auto boekwaarde = [](int dx, const char* l1, const char* l2) {
    return std::vector<KopTekst>{{1, dx, false, l1},
                                 {1, -84, false, "Boekwaarde"},
                                 {1, 0, false, "Boekwaarde"},
                                 {2, dx, false, l2},
                                 {2, -84, false, "einde boekjaar"},
                                 {2, 0, false, "begin boekjaar"}};
  };
  switch (kk) {
    case kkJAAR:
    case kkMUT_FI:
    case kkMUT_CO_FI_WINST:
    case kkLIQUIDE_MIDDELEN:
      regels = 1;
      return {{1, -84, false, "Huidig boekjaar"}, {1, 0, false, "Vorig boekjaar"}};
    case kkMUT_CO_FI:
      regels = 1;
      return {{1, -84, false, "Einde boekjaar"}, {1, 0, false, "Begin boekjaar"}};
    case kkBOEKWAARDE:
      regels = 2;
      return {{1, -84, false, "Boekwaarde"}, {1, 0, false, "Boekwaarde"},
              {2, -84, false, "einde boekjaar"}, {2, 0, false, "begin boekjaar"}};
    case kkTOEVOEGING_ZELF:
      regels = 2;
      return {{1, 30, true, "Let op: u dient onderstaande bedragen zelf in te vullen"},
              {2, -84, false, "Toevoeging"}, {2, 0, false, "Onttrekking"}};
    case kkTOEVOEGING_CALC:
      regels = 2;
      return {{1, 30, true,
               "Onderstaande bedragen zijn berekend vanuit de reserves bij \"Passiva, Fiscaal ondernemingsvermogen\""},
              {2, -84, false, "Toevoeging"}, {2, 0, false, "Onttrekking"}};
    case kkVERREKENING:
      regels = 1;
      return {{1, -168, false, "Vóór verrekening"}, {1, -84, false, "Verrekening"}, {1, 0, false, "Resteert"}};
    case kkWINSTUITDELING:
      regels = 2;
      return {{1, -279, false, "Datum uitdeling"}, {1, -176, false, "Datum aangifte"},
              {1, -84, false, "Bedrag ingehouden"}, {2, -279, false, "winst"},
              {2, -176, false, "dividendbelasting"}, {2, -84, false, "dividendbelasting"},
              {2, 0, false, "Bedrag uitdeling"}};
    case kkIMMAT_VASTE_ACTIVA: regels = 2; return boekwaarde(-168, "Kosten aanschaf", "/voortbrenging");
    case kkCO_AFSCHRIJVING: {
      regels = 2;
      auto t = boekwaarde(-252, "Kosten aanschaf", "/voortbrenging");
      t.insert(t.begin() + 4, {2, -168, false, "Restwaarde"});
      return t;
    }
    case kkCO_VOORRAAD:
      regels = 5;
      return {{1, 160, true, "K=waardering op basis van kostprijs  L=LIFO-stelsel  Y=ijzeren-voorraadstelsel"},
              {2, 160, true, "F=FIFO-stelsel  O=overige stelsels  C=combinatie van voornoemde stelsels"},
              {4, -147, false, "Systeem van"},
              {5, -216, false, "Kostprijs"},
              {5, -147, false, "waardering"},
              {5, -84, false, "einde boekjaar"},
              {5, 0, false, "begin boekjaar"}};
    case kkCO_OPGEOFFERD: regels = 2; return boekwaarde(-178, "Opgeofferd bedrag/", "nominale waarde");
    case kkCO_NOMINALE: regels = 2; return boekwaarde(-178, "   Nominale", "   waarde");
    case kkCO_KOSTPRIJS: regels = 2; return boekwaarde(-178, "    Aanschaf", "    kosten");
    case kkZONDER:
    default: regels = 0; return {};
  }
}

}  // namespace

std::vector<RijLabel> KolomKopLabels(TKolomKoppen kk, int x, int regelHoogte, int& regels) {
  std::vector<RijLabel> labels;
  for (const KopTekst& k : kopTeksten(kk, regels)) {
    // The texts are UTF-8 literals, and one of them has accented letters, so they are decoded
    // explicitly.
    RijLabel l{RijLabelSoort::Kop, QString::fromUtf8(k.tekst)};
    // A fixed text ignores the level: dx 30 stays at 30, while dx -84 becomes 591 for a total at
    // 675 and 506 for a subtotal at 590.
    l.x = k.vast ? k.dx : x + k.dx;
    l.y = 2 + (k.regel - 1) * regelHoogte;
    l.lettertype = KopLettertype;
    labels.push_back(l);
  }
  return labels;
}

RijIndeling BouwRijIndeling(const TVraag& vraag, const RijMaten& maten) {
  RijIndeling r;
  const int h = maten.regelHoogte;
  const TAntwType type = vraag.AntwoordType();
  // Relies on the order of the TVraagNiveau values. Groups get no headings, and their x is -1, so
  // offsets from x have meaning for questions only.
  const bool isVraag = vraag.VraagNiveau() >= NIVO_TOTAAL;
  const int x = AntwoordKolom(vraag.VraagNiveau());
  r.x = x;
  r.hoogte = LegeRijHoogte;
  int y = 2;

  // Column headings.
  if (isVraag) {
    int regels = 0;
    r.labels = KolomKopLabels(vraag.KolomKoppen(), x, h, regels);
    // y and hoogte grow together, so everything below shifts by the height of the headings. With a
    // line height of 16 and two heading lines, y goes from 2 to 34 and hoogte from 10 to 42.
    y += regels * h;
    r.hoogte += regels * h;
  }

  // Text lines.
  auto tekstLabel = [&](RijLabelSoort soort, const QString& tekst, int lx, int ly, int regel) {
    RijLabel l{soort, tekst};
    l.x = lx;
    l.y = ly;
    l.regel = regel;
    if (regel >= 1 && vraag.CursiefVanaf != -1 && regel >= vraag.CursiefVanaf) {
      l.cursief = true;
      if (vraag.CursiefPlus) {
        l.rood = true;
        l.vet = true;
      }
    }
    if (tekst.contains("#GELIJKAAN#")) {
      l.gelijkAan = true;
      // Taken before push_back, so the current size is the index this label will get. If several
      // lines hold the mark, the last one counts.
      r.gelijkAanLabel = int(r.labels.size());
    }
    r.labels.push_back(l);
  };
  QString tekst0 = vraag.GetVraagStr(0);
  // In debug mode the slot number follows the text, as in "{12}" for slot 12.
  if (DebugModus()) tekst0 += "{" + QString::number(vraag.SlotIndex()) + "}";
  if (isVraag) {
    if (vraag.VraagNr != 0)
      tekstLabel(RijLabelSoort::Nummer, QString::number(vraag.VraagNr) + vraag.VraagLetter, 2, y + 3, 0);
    tekstLabel(RijLabelSoort::Tekst, tekst0, 30, y + 3, 0);
  } else {
    // A group has its number and text in one label at the left edge; a question has them in two,
    // at 2 and 30. Number 0 means that none is shown.
    tekstLabel(RijLabelSoort::Tekst, vraag.VraagNr != 0 ? QString::number(vraag.VraagNr) + " " + tekst0 : tekst0, 2,
               y + 3, 0);
  }
  int regels = 1;
  int laatste = 0;
  for (int i = 1; i < AantalVraagRegels; ++i) {
    const QString t = vraag.GetVraagStr(i);
    if (t.isEmpty()) continue;
    tekstLabel(RijLabelSoort::Tekst, t, 30, y + i * h + 3, i);
    ++regels;
    laatste = i;
  }
  r.hoogte += regels * h;
  const int b = y + (laatste + 1) * h;

  // Answer controls.
  auto control = [&](int slot, int cx, int cy, int w, int ch) -> RijControl& {
    RijControl c;
    c.control = vraag.AntwCtrl(slot);
    c.slot = slot;
    c.x = cx;
    c.y = cy;
    c.breedte = w;
    c.hoogte = ch;
    r.controls.push_back(c);
    // The reference is valid only until the next control is added, since the vector may then move
    // its contents. Callers set a scroll bar on it at once and do not keep it.
    return r.controls.back();
  };
  auto bedrag = [&](int slot, int cx) { control(slot, cx, y, BedragBreedte, BedragHoogte); };
  auto datum = [&](int slot, int cx, int cy) { control(slot, cx, cy, DatumBreedte, maten.datumHoogte); };
  auto vast = [&](const QString& t, int lx, int ly) {
    RijLabel l{RijLabelSoort::Vast, t};
    l.x = lx;
    l.y = ly;
    r.labels.push_back(l);
  };
  switch (type) {
    case AT_JANEE:
    case AT_JANEE_2DATUMS:
    case AT_JANEE_BUITENLANDSE_VERGOEDINGEN:
    case AT_JANEE_SPEC1REGEL:
    case AT_JANEE_SPEC:
      control(0, x - 4, y + 3, 45, 17);
      control(1, x + 44, y + 3, 45, 17);
      if (type == AT_JANEE_2DATUMS) {
        vast("Einde boekjaar", x - 310, 37);
        datum(2, x - 220, y + 32);
        vast("Begin boekjaar", x - 110, 37);
        datum(3, x - 15, y + 32);
        r.hoogte += maten.datumHoogte + 10;
      } else if (type == AT_JANEE_BUITENLANDSE_VERGOEDINGEN) {
        vast(QString::fromUtf8("Betaald bedrag voor immateriële activa"), 60, b + 6);
        control(2, 498, b + 3, BedragBreedte, BedragHoogte);
        // The memo starts 4 pixels below the amount, which ends at b + 23, and itself ends at b +
        // 97; the 104 added covers both fields.
        control(3, 60, b + 27, 514, 70).verticaleSchuifbalk = true;
        r.hoogte += 104;
      } else if (type == AT_JANEE_SPEC1REGEL) {
        control(2, 60, b + 4, 514, maten.editHoogte);
        r.hoogte += maten.editHoogte + 4;
      } else if (type == AT_JANEE_SPEC) {
        control(2, 60, b + 4, 514, 70).verticaleSchuifbalk = true;
        r.hoogte += 74;
      }
      break;
    case AT_VINK: control(0, 30, y + 2, 14, 17); break;
    case AT_DATUM: datum(0, x, y); break;
    case AT_TEKST:
      // For one text line of 16 without headings, b is 18 and hoogte 26: the box runs from 24 to
      // 234 and the row becomes 241 high.
      control(0, 60, b + 6, 514, 210).beideSchuifbalken = true;
      r.hoogte += 215;
      break;
    case AT_TEKST1REGEL:
      control(0, 60, b + 4, 514, maten.editHoogte);
      r.hoogte += maten.editHoogte + 4;
      break;
    case AT_GETAL:
      bedrag(0, x);
      if (vraag.ToonFactor) {
        // Any factor other than -1 shows as a plus. The sign stands 2 pixels right of the amount,
        // at 753 for a total.
        RijLabel l{RijLabelSoort::Factor, vraag.Factor() == -1 ? "-" : "+"};
        l.x = x + BedragBreedte + 2;
        l.y = y;
        l.vet = true;
        l.grijs = true;
        l.groter = 2;
        r.labels.push_back(l);
      }
      break;
    case AT_DUO_GETALLEN:
    case AT_RESERVE_RISK:
      bedrag(1, x - 84);
      bedrag(0, x);
      break;
    case AT_PERCENTAGE:
      bedrag(0, x - 201);
      vast("% van", x - 126, 4);
      bedrag(1, x - 81);
      bedrag(2, x);
      break;
    case AT_VERLIESVERREK:
      bedrag(0, x - 168);
      bedrag(1, x - 84);
      bedrag(2, x);
      break;
    case AT_WINSTUITDELING:
      datum(0, x - 279, y);
      datum(1, x - 176, y);
      bedrag(2, x - 84);
      bedrag(3, x);
      break;
    case AT_MUT_CO_FI:
      // Slots 3, 2 and 1 share one place. The layout does not choose between them; the keyboard
      // skips those that are not visible.
      bedrag(3, x - 84);
      bedrag(2, x - 84);
      bedrag(1, x - 84);
      bedrag(0, x);
      break;
    case AT_RESERVE_HERW:
      bedrag(1, x - 252);
      bedrag(0, x - 168);
      break;
    case AT_CO_AFSCHRIJVING:
      bedrag(3, x - 252);
      bedrag(2, x - 168);
      bedrag(1, x - 84);
      bedrag(0, x);
      break;
    case AT_CO_FIN_ACTIVA:
      bedrag(2, x - 168);
      bedrag(1, x - 84);
      bedrag(0, x);
      break;
    case AT_CO_VOORRAAD:
      bedrag(3, x - 216);
      control(2, x - 132, y, 40, 20);
      bedrag(1, x - 84);
      bedrag(0, x);
      break;
    case AT_CO_OPEN:
      // The width follows the level so that the field ends 100 pixels before the first amount: at
      // x 675 it is 461 wide and ends at 491, with the amount at 591.
      control(2, 30, y, x - 214, maten.editHoogte);
      bedrag(1, x - 84);
      bedrag(0, x);
      break;
    default: break;
  }

  // The lines of the tax calculation.
  if (vraag.BelastingTonen) {
    for (int i = 0; i < 4; ++i) {
      RijLabel l{RijLabelSoort::Belasting, vraag.BelastingRegel(i)};
      l.x = 30;
      l.y = y + h * (i + 2) + 3;
      // Counts the tax lines here, 0 to 3, not the question's text lines.
      l.regel = i;
      l.cursief = true;
      r.belastingLabels.push_back(int(r.labels.size()));
      r.labels.push_back(l);
    }
    r.hoogte += 5 * h;
  }

  // The specification's icon beside the control of the specified amount.
  if (const int slot = vraag.SpecificatieIconSlot(); slot >= 0) {
    // Needs the finished list of controls. When the row has no control for the slot, the icon
    // keeps slot -1 and counts as absent. An amount at 675 puts it at 651, 2 pixels below the
    // amount's top.
    for (const RijControl& rc : r.controls)
      if (rc.slot == slot) r.specificatieIcoon = {slot, rc.x - 24, rc.y + (rc.hoogte - IcoonMaat) / 2};
  }

  // Sum strokes: the first one makes room for itself.
  if (!vraag.Strepen.strepen.empty()) {
    // Comes last because the strokes are placed from the final height. The 4 pixels are added
    // once, however many strokes there are, since all share one y: a height of 26 becomes 30 and
    // the strokes lie at 25, each 80 pixels long.
    r.hoogte += 4;
    for (const auto& [links, plus] : vraag.Strepen.strepen)
      r.strepen.push_back({links + 2, r.hoogte - 5, links + 82, r.hoogte - 5, plus});
  }
  return r;
}

}  // namespace zelvo::oltra
