/*
 * Decides whether the text of a grid cell may stay when the cursor leaves it, and picks the
 * explanation for the cell the cursor moved to. ControleerCel looks up the cell's row in one
 * table, built on first use, and voldoet runs the kind of check that row names. The refusal text
 * comes from the row or, when the row has none, from the check itself. PercentageBijVerlaten is a
 * separate step that reshapes a text and refuses nothing. CelHint does not use the table: it has
 * its own lists per column and also looks at the number in column 0 of the shareholder's row.
 */
#include "plugin/clients/aangifte/aangiftecelregels.h"

#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/datums.h"
#include "plugin/questions/bestanden/fiscaalnummer.h"
#include "plugin/questions/bestanden/getallen.h"

namespace zelvo::oltra {

namespace {

using C = TCelControle;

// A column without a row here is not checked, such as columns 3 and 4 of grdS1C and column 4 of
// grdAandeelhouders. A pair of grid and column should stand here once: CelRegelVan returns the
// first match, so a second row for the same pair would have no effect.
std::vector<TCelRegel> maakRegels() {
  const QString geheel = QStringLiteral("Geheel getal verplicht");
  const QString percentage = QStringLiteral("Getal tussen 0 en 100.");
  const QString s1c = QStringLiteral("grdS1C"), s1d = QStringLiteral("grdS1D"), s1e = QStringLiteral("grdS1E");
  const QString ah = QStringLiteral("grdAandeelhouders");
  std::vector<TCelRegel> v;
  for (int k : {1, 6, 7, 8}) v.push_back({s1c, k, C::GeheelGetal, geheel});
  v.push_back({s1c, 2, C::Datum, QStringLiteral("Gebruik de Nederlandse datumnotatie: d-m-jjjj")});
  v.push_back({s1c, 5, C::Percentage, percentage});
  v.push_back({s1d, 1, C::Datum, QStringLiteral("Gebruik de Nederlandse datumnotatie: dd-mm-jjjj")});
  // The upper limit is 2 to the power 32 minus 1, more than a signed 32-bit int holds, so the
  // limits and the comparison in voldoet are 64-bit. Both ends belong to the range: 450 passes,
  // 449 is refused.
  v.push_back({s1d, 2, C::Bereik, QStringLiteral("Geheel getal, minimaal ") + QStringLiteral("450"), 450, 4294967295});
  v.push_back({s1d, 3, C::JaNee, QStringLiteral("Gebruik J of N")});
  v.push_back({s1d, 4, C::Bereik, QStringLiteral("Geheel getal, minimaal 0"), 0, 4294967295});
  for (int k : {1, 3, 6, 7}) v.push_back({s1e, k, C::GeheelGetal, geheel});
  // The years stand in the message and again as limits; a change to one needs the same change to
  // the other.
  v.push_back({s1e, 2, C::Bereik,
               QStringLiteral("Geheel getal, tussen ") + QStringLiteral("2006") + QStringLiteral(" en ") +
                   QStringLiteral("2011"),
               2006, 2011});
  for (int k : {4, 5}) v.push_back({s1e, k, C::Percentage, percentage});
  // The empty message makes ControleerCel keep the text that the number's own check produced.
  v.push_back({ah, 0, C::FiscaalNummer, QString()});
  // For a length rule the 0 is not looked at; it is there because the maximum comes after the
  // minimum in TCelRegel.
  v.push_back({ah, 1, C::MaxLengte, QStringLiteral("De naam mag niet langer zijn dan 70 tekens"), 0, 70});
  v.push_back({ah, 2, C::MaxLengte, QStringLiteral("De straatnaam mag niet langer zijn dan 24 tekens"), 0, 24});
  v.push_back({ah, 5, C::MaxLengte, QStringLiteral("De woonplaats mag niet langer zijn dan 24 tekens"), 0, 24});
  v.push_back({ah, 6, C::Landcode, QStringLiteral("Ongeldige landcode")});
  v.push_back({ah, 10, C::Percentage, percentage});
  for (int k : {3, 7, 8, 9, 11, 12, 13, 14}) v.push_back({ah, k, C::GeheelGetal, geheel});
  return v;
}

// Runs the one check that the rule names. `melding` is filled here by the fiscal number's check
// alone; for the other kinds the caller takes the message from the rule.
bool voldoet(const TCelRegel& r, QString& tekst, QString& melding, const TLandcodeControle& landcode) {
  switch (r.controle) {
    case C::GeheelGetal:
      return IsGeheelGetal(tekst);
    case C::Percentage:
      return IsGeldigPercentage(tekst);
    case C::Datum:
      return IsGeldigeDatumTekst(tekst.trimmed());
    case C::Bereik: {
      // This test must come before the conversion: toLongLong gives 0 for a text that is no
      // number, and 0 lies within a range that starts at 0, as in column 4 of grdS1D.
      if (!IsGeheelGetal(tekst)) return false;
      const std::int64_t v = tekst.trimmed().toLongLong();
      return v >= r.minimum && v <= r.maximum;
    }
    case C::JaNee: {
      const QString t = tekst.trimmed().toUpper();
      return t == QLatin1String("J") || t == QLatin1String("N");
    }
    case C::Landcode:
      // Without a picker function the code is refused. The function gets the caller's own text, so
      // a code chosen in the picker ends up in the cell.
      return landcode && landcode(tekst);
    case C::MaxLengte:
      // Counts the text as typed, including spaces at either end: with a maximum of 70, 70
      // characters pass and 71 do not.
      return tekst.size() <= r.maximum;
    case C::FiscaalNummer:
      // A single 0 is accepted before the number's check sees it; CelHint likewise treats 0 as no
      // number filled in.
      if (tekst.trimmed() == QLatin1String("0")) return true;
      try {
        return ControleerFiscaalNummer(tekst.trimmed(), melding);
      } catch (const Fout& f) {
        // A fault raised by the check becomes an ordinary refusal with the fault's text as
        // message, so the cursor stays in the cell and the Fout goes no further.
        melding = QString::fromUtf8(f.what());
        return false;
      }
  }
  return true;
}

}  // namespace

const std::vector<TCelRegel>& CelRegels() {
  // Built at the first call and not changed afterwards, so the pointers that CelRegelVan hands out
  // stay valid while the program runs.
  static const std::vector<TCelRegel> regels = maakRegels();
  return regels;
}

const TCelRegel* CelRegelVan(const QString& grid, int kolom) {
  for (const TCelRegel& r : CelRegels())
    if (r.grid == grid && r.kolom == kolom) return &r;
  return nullptr;
}

bool ControleerCel(const QString& grid, int kolom, QString& tekst, QString& melding,
                   const TLandcodeControle& landcode) {
  melding.clear();
  // Only a text without any characters passes here. One that consists of spaces still goes to its
  // rule, where a J or N column, for instance, refuses it.
  if (tekst.isEmpty()) return true;
  const TCelRegel* r = CelRegelVan(grid, kolom);
  if (!r) return true;
  if (voldoet(*r, tekst, melding, landcode)) {
    // The check may have left something in `melding` although it accepted the text; a pass must
    // not hand that to the caller.
    melding.clear();
    return true;
  }
  // The rule's text replaces whatever the check wrote; with an empty rule text, what the check
  // wrote stays.
  if (!r->melding.isEmpty()) melding = r->melding;
  return false;
}

// Works by position, not by looking for the comma: "5" becomes "005" and "41 %" becomes "041%",
// because the space is one of the three characters replaced. An empty text, or one that starts
// with three spaces, is returned unchanged.
QString PercentageBijVerlaten(const QString& tekst) {
  const QString kop = tekst.left(3).trimmed();
  if (kop.isEmpty()) return tekst;
  // Testing the characters one by one also keeps out signs, so "-41" stays as it is. What gets
  // through has at most three digits, which toInt can always hold.
  for (QChar c : kop)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return tekst;
  // The rest is appended after arg has run, so a percent sign in it cannot be taken for a place
  // marker.
  return QStringLiteral("%1").arg(kop.toInt(), 3, 10, QLatin1Char('0')) + tekst.mid(3);
}

namespace {

struct THint {
  int kolom;  // -1: every other column
  QString tekst;
};

// The list must not be empty and its default must be the last entry, since that is what is
// returned when no column matches.
QString zoekHint(const std::vector<THint>& hints, int kolom) {
  for (const THint& h : hints)
    if (h.kolom == kolom) return h.tekst;
  return hints.back().tekst;
}

}  // namespace

QString CelHint(const GridTabel& grid, const QString& naam, int kolom, int rij) {
  static const std::vector<THint> energie{
      THint{1, QStringLiteral("Totaalbedrag waarvoor, al dan niet binnen het samenwerkingsverband waarin belastingplichtige participeert, terzake van de premiabele energie- of milieu-investering in het boekjaar verplichtingen zijn aangegaan dan wel voortbrengingskosten zijn gemaakt en waarbij rekening is gehouden met de voor het boekjaar geldende drempels, maximumbedragen en andere grondslagen dan geldbedragen.\r\nVoor de EIA is bijvoorbeeld voor windmolens een beperking van het investeringsbedrag tot een bedrag per kW aangebracht.")},
      THint{3, QStringLiteral("Het bedrag dat belastingplichtige in het boekjaar heeft betaald ter zake van de investering in bedrijfsmiddelen waarvoor energie of milieu- investeringsaftrek wordt gevraagd die in dit boekjaar nog niet in gebruik genomen zijn.")},
      THint{4, QStringLiteral("Het meldingsnummer dat door bureau Irwa (Belastingdienst/Kantoor Breda) is afgegeven over de betreffende investering waarop Energie- en/of  Milieuinvesteringsaftrek wordt geclaimd.")},
      THint{5, QStringLiteral("Gebruik de <PIJL RECHTS>-toets of voorloopnullen om een percentage onder de 100 'op zijn plek' te krijgen.")},
      THint{6, QStringLiteral("Het totaalbedrag van de energie/milieu-investeringaftrek van het betreffende bedrijfsmiddel")},
      THint{7, QStringLiteral("Het bedrag energie/milieu-investeringsaftrek dat in dit boekjaar ter zake van het bedrijfsmiddel in aftrek wordt gebracht.")},
      THint{-1, QStringLiteral("(geen toelichting beschikbaar)")},
  };
  static const std::vector<THint> aandeelhouders{
      THint{1, QStringLiteral("De naam van de persoon die, of het lichaam dat, aandeelhouder is van de vennootschap die aangifte doet, voor zover het\r\n- een besloten vennootschap betreft\r\n- een naamloze vennootschap waarvan de aandelen niet op de Beurs zijn genoteerd\r\n- een naamloze vennootschap waarvan aandeelhouders met aandelenpakketten groter dan 5% bekend zijn.\r\n\r\nDe opgave is naar de toestand per einde van dit boekjaar.")},
      THint{2, QStringLiteral("De straatnaam van het woonadres van de aandeelhouder.")},
      THint{3, QStringLiteral("De huisnummer van het woonadres van de aandeelhouder.")},
      THint{4, QStringLiteral("De toevoeging op het huisnummer van het woonadres van de aandeelhouder.")},
      THint{5, QStringLiteral("De woon- of vestigingsplaats van de persoon die, of het lichaam dat, aandeelhouder is van de vennootschap die aangifte doet.")},
      THint{6, QStringLiteral("De landcode van het vestigingsland van de persoon die, of het lichaam dat, aandeelhouder is van de vennootschap die aangifte doet.\r\nType bv. QQQ om een lijst met geldige waarden in beeld te krijgen.")},
      THint{7, QStringLiteral("De nominale waarde van de gewone aandelen die de (mede-)aandeelhouder van de vernnootschap die aangifte doet, aan het einde van het boekjaar bezit.")},
      THint{8, QStringLiteral("De nominale waarde van de aandelen die de (mede-)aandeelhouder van de vernnootschap die aangifte doet, aan het einde van het boekjaar bezit en welke voorrechten geven bij de winstverdeling.")},
      THint{9, QStringLiteral("De nominale waarde aan het einde van het boekjaar van de aandelen die de (mede-)aandeelhouder van de vernnootschap die aangifte doet, bezit en waaraan een bijzondere zeggenschap is verbonden.")},
      THint{10, QStringLiteral("Het aandelenbezit van de (mede-)aandeelhouder van de vernnootschap die aangifte doet aan het einde van het boekjaar, uitgedrukt in een percentage van het nominaal geplaatste aandelenkapitaal.\r\nGebruik de <PIJL RECHTS>-toets of voorloopnullen om een percentage onder de 100 'op zijn plek' te krijgen.")},
      THint{11, QStringLiteral("Het bedrag van de schuld die de betreffende aandeelhouder heeft aan de vennootschap waarvoor aangifte wordt gedaan.")},
      THint{12, QStringLiteral("Het bedrag aan rente dat dit boekjaar door de aandeelhouder aan het lichaam is betaald.")},
      THint{13, QStringLiteral("Het bedrag van de vordering die de betreffende aandeelhouder heeft op de vennootschap waarvoor aangifte wordt gedaan.")},
      THint{14, QStringLiteral("Het bedrag aan rente dat in het boekjaar aan de aandeelhouder is betaald door het lichaam.")},
      THint{-1, QStringLiteral("(geen toelichting beschikbaar)")},
  };
  // Column 2 of grdS1C, for example, has no entry and gets the default text.
  if (naam == QLatin1String("grdS1C")) return zoekHint(energie, kolom);
  if (naam != QLatin1String("grdAandeelhouders")) return QString();
  if (kolom == 0)
    return QStringLiteral("Het sofinr. van de directeur groot aandeelhouder die een aanmerkelijk belang heeft.\r\nLeeglaten als de persoon geen sofinr heeft.");
  // The row is tested before the cell is read, so a row outside the grid gets the column's
  // ordinary explanation. With a number other than 0 in column 0, columns 1 to 6 say that they can
  // be skipped; column 7 and up keep their own text.
  if (kolom >= 1 && kolom <= 6 && rij >= 0 && rij < grid.RowCount()) {
    const QString bsn = grid.Cell(0, rij).trimmed();
    if (!bsn.isEmpty() && bsn != QLatin1String("0")) return QStringLiteral("Hoeft niet te worden ingevuld als het BSN is ingevuld");
  }
  return zoekHint(aandeelhouders, kolom);
}

}  // namespace zelvo::oltra
