/*
 * Parses the short texts of catalogue cells into conditions, question texts and settings, and
 * raises Fout on wording it does not know. Cells are cut by one splitter that keeps quoted texts
 * and bracketed parts whole, after which the pieces are matched against name tables or anchored
 * patterns. Conditions become bit masks, so testing one against a form's flags takes two mask
 * tests per list. A setting's condition is cut off before its wording is read, and is stored with
 * the setting but not tested here. Apart from the parsing stand the letter rules by slot and the
 * search for equal first texts.
 */
#include "plugin/questions/catalogus/catalogusregels.h"

#include <QRegularExpression>
#include <map>
#include <utility>

#include "platform/ui/exceptions.h"

namespace zelvo::oltra {

// Packs the flags into one byte for the mask tests: a VPB form within a fiscal unity gives 2 + 16
// = 18. An assessment type other than atIB and atVPB sets neither of the first two bits, so a
// condition that asks for IB or VPB fails on it.
std::uint8_t VariantVlaggen::bits() const {
  std::uint8_t b = 0;
  if (aanslagtype == atIB) b |= vbIB;
  if (aanslagtype == atVPB) b |= vbVPB;
  if (eenmanszaak) b |= vbEZ;
  if (agrarisch) b |= vbAGR;
  if (onderdeelVanFE) b |= vbFE;
  if (winstUitOndernemingTonen) b |= vbWT;
  return b;
}

namespace {

// Splits `s` at `sep` where it stands outside quoted texts and brackets.
QStringList splitsBuiten(const QString& s, const QString& sep) {
  // Round and square brackets share one depth counter, and the separator counts only at depth 0.
  // Pieces come back untrimmed, and an empty text gives one empty piece rather than none, so
  // callers must deal with that themselves.
  QStringList out;
  int diepte = 0;
  bool inTekst = false;
  int begin = 0;
  for (int i = 0; i < s.size(); ++i) {
    const QChar c = s[i];
    if (inTekst) {
      // A backslash hides the next character, so \" does not end the quoted text.
      if (c == '\\') ++i;
      else if (c == '"') inTekst = false;
      continue;
    }
    if (c == '"') inTekst = true;
    else if (c == '(' || c == '[') ++diepte;
    else if (c == ')' || c == ']') --diepte;
    else if (diepte == 0 && s.mid(i, sep.size()) == sep) {
      out << s.mid(begin, i - begin);
      // Jumps to the separator's last character, as the loop adds one more. In "a" / "b" the
      // separator starts at 3, i becomes 5 and the next piece begins at 6.
      i += int(sep.size()) - 1;
      begin = i + 1;
    }
  }
  // An open quote or an unequal count of brackets would have hidden separators, so the pieces
  // cannot be relied on.
  if (inTekst || diepte != 0) throw Fout("Onvolledige catalogustekst: " + s);
  out << s.mid(begin);
  return out;
}

// A text in quotes at the start of `s`; `rest` gets what follows it.
QString leesAanhaling(const QString& s, QString& rest) {
  // Drops each backslash and takes the character after it as it is: "a\"b" (VPB) yields a"b and
  // leaves the blank and (VPB) in rest. rest is written only when the closing quote is found.
  if (!s.startsWith('"')) throw Fout("Tekst tussen aanhalingstekens verwacht: " + s);
  QString t;
  for (int i = 1; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      t += s[++i];
    } else if (s[i] == '"') {
      rest = s.mid(i + 1);
      return t;
    } else {
      t += s[i];
    }
  }
  throw Fout("Onvolledige tekst: " + s);
}

// The condition in brackets at the end of a setting, when there is one.
bool splitsVoorwaardeAf(const QString& s, QString& kern, Voorwaarde& vw) {
  // Looks for the last outermost bracket outside quotes and reads its content as a condition. From
  // spec `SPEC_SIMPEL` (not FE) it takes not FE and leaves spec `SPEC_SIMPEL` in kern. On false,
  // kern and vw are untouched and the caller reads the whole text as the setting.
  if (!s.endsWith(')')) return false;
  int diepte = 0;
  bool inTekst = false;
  int open = -1;
  for (int i = 0; i < s.size(); ++i) {
    const QChar c = s[i];
    if (inTekst) {
      if (c == '\\') ++i;
      else if (c == '"') inTekst = false;
    } else if (c == '"') {
      inTekst = true;
    } else if (c == '(') {
      // Only a bracket opened at depth 0 counts, so for ((VPB, FE) or (EZ)) the outer one is
      // remembered and both lists stay together.
      if (diepte++ == 0) open = i;
    } else if (c == ')') {
      --diepte;
    }
  }
  // The bracket needs a blank and some wording before it; this also covers open still being -1,
  // when the bracket stood inside a quoted text.
  if (open <= 0 || s[open - 1] != ' ') return false;
  const QString binnen = s.mid(open + 1, s.size() - open - 2);
  try {
    vw = Voorwaarde::Lees(binnen);
  } catch (const Fout&) {
    // Brackets whose content is no condition belong to the setting's own wording, so this is not
    // an error yet.
    return false;
  }
  kern = s.left(open - 1).trimmed();
  return true;
}

// Compares exactly, capitals included. The table's length is deduced from the array, so a name is
// added by extending the table alone; wat opens the message when nothing matches.
template <typename E, size_t N>
E bijNaam(const std::pair<const char*, E> (&tabel)[N], const QString& naam, const char* wat) {
  for (const auto& [n, e] : tabel)
    if (naam == QLatin1String(n)) return e;
  throw Fout(QString::fromLatin1(wat) + " onbekend: " + naam);
}

}  // namespace

// Conditions.

Voorwaarde Voorwaarde::Lees(const QString& tekst) {
  // Reads either one bare list or several bracketed lists joined by " or ". Bare lists cannot be
  // joined: in IB or VPB the whole text would be looked up as one word and raise Fout.
  Voorwaarde v;
  const QString t = tekst.trimmed();
  if (t.isEmpty() || t == QLatin1String("always")) return v;
  QStringList lijsten;
  if (t.startsWith('(')) {
    for (const QString& deel : splitsBuiten(t, " or ")) {
      const QString d = deel.trimmed();
      // Once the text starts with a bracket, every alternative must have its own pair.
      if (!d.startsWith('(') || !d.endsWith(')')) throw Fout("Onleesbare voorwaarde: " + tekst);
      lijsten << d.mid(1, d.size() - 2);
    }
  } else {
    lijsten << t;
  }
  static const std::pair<const char*, std::uint8_t> woorden[] = {
      {"IB", vbIB}, {"VPB", vbVPB}, {"EZ", vbEZ}, {"AGR", vbAGR}, {"FE", vbFE}, {"WT", vbWT}};
  for (const QString& lijst : lijsten) {
    Lijst l;
    // Words of a list gather in two masks: VPB, not FE, WT gives moet 2 + 32 = 34 and moetNiet 16.
    // An empty word, as after a trailing comma, is not in the table and raises Fout.
    for (QString woord : lijst.split(',')) {
      woord = woord.trimmed();
      const bool niet = woord.startsWith(QLatin1String("not "));
      if (niet) woord = woord.mid(4).trimmed();
      const std::uint8_t bit = bijNaam(woorden, woord, "Voorwaardewoord");
      (niet ? l.moetNiet : l.moet) |= bit;
    }
    v.m_lijsten.push_back(l);
  }
  return v;
}

bool Voorwaarde::GeldtBits(std::uint8_t bits) const {
  if (m_lijsten.empty()) return true;
  // With moet 34 and moetNiet 16, flags 34 pass, flags 50 fail on the FE bit and flags 2 fail for
  // want of WT. One passing list is enough.
  for (const Lijst& l : m_lijsten)
    if ((bits & l.moet) == l.moet && (bits & l.moetNiet) == 0) return true;
  return false;
}

// Texts.

TekstCel LeesTekstCel(const QString& cel) {
  // Cuts into lines at " / " first and then each line into alternatives at " or ". An empty cell
  // raises Fout, because its single empty piece has no opening quote; a line without text is
  // written (empty).
  TekstCel out;
  for (const QString& regel : splitsBuiten(cel.trimmed(), " / ")) {
    std::vector<TekstAlternatief> alternatieven;
    for (const QString& alt : splitsBuiten(regel.trimmed(), " or ")) {
      const QString a = alt.trimmed();
      TekstAlternatief ta;
      // This alternative has no condition and so always holds; anything behind it on the same line
      // is never chosen. It cannot carry a condition of its own.
      if (a == QLatin1String("(empty)")) {
        alternatieven.push_back(ta);
        continue;
      }
      QString rest;
      ta.tekst = leesAanhaling(a, rest);
      rest = rest.trimmed();
      if (!rest.isEmpty()) {
        // A condition with several lists needs an outer pair of brackets, "x" ((VPB, FE) or (EZ)).
        // Without it the " or " would already have split the line, and (EZ) would be taken for a
        // text.
        if (!rest.startsWith('(') || !rest.endsWith(')')) throw Fout("Onleesbare tekst: " + cel);
        ta.voorwaarde = Voorwaarde::Lees(rest.mid(1, rest.size() - 2));
      }
      alternatieven.push_back(ta);
    }
    out.push_back(std::move(alternatieven));
  }
  // TekstenVoor writes by line index into an array of this fixed size, so the limit has to be kept
  // here.
  if (out.size() > size_t(AantalVraagRegels)) throw Fout("Te veel tekstregels: " + cel);
  return out;
}

// The first alternative that holds wins, so order matters: "x" (IB) or "y" gives x for IB and y
// for the rest, while an unconditional "y" in front would hide x.
std::array<QString, AantalVraagRegels> TekstenVoor(const TekstCel& cel, const VariantVlaggen& v) {
  std::array<QString, AantalVraagRegels> out;
  for (size_t i = 0; i < cel.size(); ++i)
    for (const TekstAlternatief& a : cel[i])
      if (a.voorwaarde.Geldt(v)) {
        out[i] = a.tekst;
        break;
      }
  return out;
}

// Enumerations by name.

TAntwType AntwTypeBijNaam(const QString& naam) {
  // Names stand here without their AT_ prefix. AT_NULL is left out on purpose of the check in
  // BouwVragen: no cell can name it, so it keeps meaning that no type was set.
  static const std::pair<const char*, TAntwType> t[] = {
      {"GEEN", AT_GEEN}, {"JANEE", AT_JANEE}, {"JANEE_2DATUMS", AT_JANEE_2DATUMS},
      {"JANEE_BUITENLANDSE_VERGOEDINGEN", AT_JANEE_BUITENLANDSE_VERGOEDINGEN},
      {"JANEE_SPEC1REGEL", AT_JANEE_SPEC1REGEL}, {"JANEE_SPEC", AT_JANEE_SPEC}, {"VINK", AT_VINK},
      {"DATUM", AT_DATUM}, {"TEKST", AT_TEKST}, {"TEKST1REGEL", AT_TEKST1REGEL}, {"GETAL", AT_GETAL},
      {"DUO_GETALLEN", AT_DUO_GETALLEN}, {"PERCENTAGE", AT_PERCENTAGE}, {"VERLIESVERREK", AT_VERLIESVERREK},
      {"WINSTUITDELING", AT_WINSTUITDELING}, {"MUT_CO_FI", AT_MUT_CO_FI}, {"RESERVE_HERW", AT_RESERVE_HERW},
      {"RESERVE_RISK", AT_RESERVE_RISK}, {"CO_AFSCHRIJVING", AT_CO_AFSCHRIJVING},
      {"CO_FIN_ACTIVA", AT_CO_FIN_ACTIVA}, {"CO_VOORRAAD", AT_CO_VOORRAAD}, {"CO_OPEN", AT_CO_OPEN}};
  return bijNaam(t, naam, "Antwoordtype");
}

// Unlike the answer types, these names, and those of the two tables below, are written with their
// prefix.
TKolomKoppen KolomKoppenBijNaam(const QString& naam) {
  static const std::pair<const char*, TKolomKoppen> t[] = {
      {"kkJAAR", kkJAAR}, {"kkBOEKWAARDE", kkBOEKWAARDE}, {"kkTOEVOEGING_ZELF", kkTOEVOEGING_ZELF},
      {"kkTOEVOEGING_CALC", kkTOEVOEGING_CALC}, {"kkVERREKENING", kkVERREKENING},
      {"kkWINSTUITDELING", kkWINSTUITDELING}, {"kkMUT_FI", kkMUT_FI}, {"kkMUT_CO_FI", kkMUT_CO_FI},
      {"kkMUT_CO_FI_WINST", kkMUT_CO_FI_WINST}, {"kkLIQUIDE_MIDDELEN", kkLIQUIDE_MIDDELEN},
      {"kkIMMAT_VASTE_ACTIVA", kkIMMAT_VASTE_ACTIVA}, {"kkCO_AFSCHRIJVING", kkCO_AFSCHRIJVING},
      {"kkCO_VOORRAAD", kkCO_VOORRAAD}, {"kkCO_OPGEOFFERD", kkCO_OPGEOFFERD}, {"kkCO_NOMINALE", kkCO_NOMINALE},
      {"kkCO_KOSTPRIJS", kkCO_KOSTPRIJS}, {"kkZONDER", kkZONDER}};
  return bijNaam(t, naam, "Kolomkoppen");
}

TSpecificatie SpecificatieBijNaam(const QString& naam) {
  static const std::pair<const char*, TSpecificatie> t[] = {
      {"SPEC_SIMPEL", SPEC_SIMPEL}, {"SPEC_WILLEKEURIGE_AFSCHRIJVING", SPEC_WILLEKEURIGE_AFSCHRIJVING},
      {"SPEC_SCHADELOOSSTELLING", SPEC_SCHADELOOSSTELLING}, {"SPEC_FOR", SPEC_FOR},
      {"SPEC_PRIVEGEBRUIKAUTO", SPEC_PRIVEGEBRUIKAUTO}, {"SPEC_PRIVEWONING", SPEC_PRIVEWONING},
      {"SPEC_BTW", SPEC_BTW}, {"SPEC_MAX_VERLIES_BIJ_MEDEGERECHTIGDHEID", SPEC_MAX_VERLIES_BIJ_MEDEGERECHTIGDHEID},
      {"SPEC_PRIVE_NATURA", SPEC_PRIVE_NATURA}, {"SPEC_VOORZIENING", SPEC_VOORZIENING},
      {"SPEC_ALLEEN_TEKST", SPEC_ALLEEN_TEKST}, {"SPEC_TEKST_VERPLICHT", SPEC_TEKST_VERPLICHT},
      {"SPEC_ZEESCHEEPVAART", SPEC_ZEESCHEEPVAART}, {"SPEC_STAKINGSRESULTAAT", SPEC_STAKINGSRESULTAAT},
      {"SPEC_GRONDOVERDRACHT", SPEC_GRONDOVERDRACHT}, {"SPEC_GRONDONTTREKKING", SPEC_GRONDONTTREKKING},
      {"SPEC_AFWIJKEND_BEGINVERMOGEN", SPEC_AFWIJKEND_BEGINVERMOGEN},
      {"SPEC_ONDERNEMING_GESTAAKT", SPEC_ONDERNEMING_GESTAAKT}, {"SPEC_GEBOUWEN", SPEC_GEBOUWEN},
      {"SPEC_AFSCHRIJVING_GEBOUWEN", SPEC_AFSCHRIJVING_GEBOUWEN},
      {"SPEC_HERINVESTERINGSRESERVE", SPEC_HERINVESTERINGSRESERVE},
      {"SPEC_HOUDSTERACTIVITEITEN", SPEC_HOUDSTERACTIVITEITEN}, {"SPEC_INNOVATIEBOX", SPEC_INNOVATIEBOX},
      {"SPEC_INVESTERINGSAFTREK", SPEC_INVESTERINGSAFTREK},
      {"SPEC_ENERGIE_MILEU_INVESTERINGSAFTREK", SPEC_ENERGIE_MILEU_INVESTERINGSAFTREK},
      {"SPEC_DESINVESTERINGSBIJTELLING", SPEC_DESINVESTERINGSBIJTELLING}, {"SPEC_OPTIONEEL", SPEC_OPTIONEEL},
      {"SPEC_BEP_VERLIESVERR_OVERDRACHTSJAAR", SPEC_BEP_VERLIESVERR_OVERDRACHTSJAAR}};
  return bijNaam(t, naam, "Specificatie");
}

TBerekeningswijze BerekeningswijzeBijNaam(const QString& naam) {
  static const std::pair<const char*, TBerekeningswijze> t[] = {
      {"BW_Minimum", BW_Minimum}, {"BW_MinimumVanEenWaardeEnEenAftrekking", BW_MinimumVanEenWaardeEnEenAftrekking},
      {"BW_AftrekkingZonderFactorAanpassing", BW_AftrekkingZonderFactorAanpassing},
      {"BW_GrondslagInEuros", BW_GrondslagInEuros}, {"BW_BelastingNaarNormaalTarief", BW_BelastingNaarNormaalTarief},
      {"BW_Investeringsaftrek", BW_Investeringsaftrek}, {"BW_SpecificatieBijwerken", BW_SpecificatieBijwerken}};
  return bijNaam(t, naam, "Berekeningswijze");
}

// Settings.

bool Instelling::IsVerwijzing() const {
  // The first two kinds keep their slots in delen, the other five a single slot in getal. A new
  // kind that points to a slot must be added here, as the default answers false.
  switch (soort) {
    case InstSoort::SomVan:
    case InstSoort::Speciaal:
    case InstSoort::GelijkAan:
    case InstSoort::MaximumVoor:
    case InstSoort::CopyHerwaardering:
    case InstSoort::CopyBegin:
    case InstSoort::CopyEind: return true;
    default: return false;
  }
}

namespace {

// T, S and SS are the level words that open a typed set-up.
TVraagNiveau niveauBijNaam(const QString& n) {
  static const std::pair<const char*, TVraagNiveau> t[] = {
      {"T", NIVO_TOTAAL}, {"S", NIVO_SUBTOTAAL}, {"SS", NIVO_SUBSUBTOTAAL}};
  return bijNaam(t, n, "Niveau");
}

// "1, 2, ['slot', 3]": the slots of a list; the bracketed form names a slot too.
std::vector<int> leesSlots(const QString& lijst, const QString& instelling) {
  // Group 1 holds a plain number, group 2 the number of the bracketed form. The comma inside
  // ['slot', 3] does not split, since the splitter leaves brackets whole, so 1, 2, ['slot', 3]
  // gives 1, 2 and 3.
  static const QRegularExpression item(QStringLiteral(R"(^(?:(\d+)|\['slot', (\d+)\])$)"));
  std::vector<int> out;
  for (const QString& deel : splitsBuiten(lijst, ", ")) {
    const auto m = item.match(deel.trimmed());
    if (!m.hasMatch()) throw Fout("Onleesbare slotlijst: " + instelling);
    out.push_back((m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toInt());
  }
  return out;
}

// Works in a fixed order: cut off the condition, try the fixed wordings, then the patterns one by
// one. Fields that the matched form does not mention keep their defaults from Instelling.
Instelling leesInstelling(const QString& tekst) {
  Instelling in;
  QString s = tekst.trimmed();
  QString kern;
  if (splitsVoorwaardeAf(s, kern, in.voorwaarde)) s = kern;
  // The patterns are compiled once; the catalogue reads a few hundred settings.
  static std::map<const char*, QRegularExpression> patronen;
  // Matches against s, already without its condition. The cache is keyed by the address of the
  // pattern, not by its characters, so only string literals may be passed; a temporary buffer
  // could reuse an address and get another pattern. Anchoring makes a pattern cover the whole
  // setting, not just its start.
  auto re = [&](const char* patroon) {
    auto it = patronen.find(patroon);
    if (it == patronen.end())
      it = patronen.emplace(patroon, QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(patroon))))
               .first;
    return it->second.match(s);
  };
  using S = InstSoort;
  static const std::pair<const char*, S> vast[] = {
      {"shows factor", S::ToonFactor}, {"positive only", S::AlleenPositief}, {"clamped at 0", S::AfgekaptOpNul},
      {"calculated", S::Berekend}, {"part of certain reserves", S::BepaaldeReserves},
      {"not in FE parts", S::NietInFE}, {"no nominal value entry", S::GeenNominaleWaarde},
      {"no number", S::GeenNummer}, {"new page", S::NieuwePagina}, {"strokes", S::SomStrepen},
      {"shows tax", S::BelastingTonen}};
  for (const auto& [n, soort] : vast)
    if (s == QLatin1String(n)) {
      in.soort = soort;
      return in;
    }
  QRegularExpressionMatch m;
  if ((m = re("(T|S|SS) DUO_GETALLEN (kk\\w+)")).hasMatch()) {
    in.soort = S::DuoGetallen;
    in.niveau = niveauBijNaam(m.captured(1));
    in.type = AT_DUO_GETALLEN;
    in.kk = KolomKoppenBijNaam(m.captured(2));
  } else if ((m = re("(T|S|SS) ([A-Z0-9_]+)")).hasMatch()) {
    // The pattern takes any word in capitals, so an unknown type is refused by the name table,
    // with its message, and not by the last branch.
    in.soort = S::TypeVraag;
    in.niveau = niveauBijNaam(m.captured(1));
    in.type = AntwTypeBijNaam(m.captured(2));
  } else if ((m = re("(T|S|SS) float, (\\d+) decimals, maximum ([0-9.]+)")).hasMatch()) {
    in.soort = S::FloatVraag;
    in.niveau = niveauBijNaam(m.captured(1));
    in.type = AT_GETAL;
    // T float, 2 decimals, maximum 99.5 gives getal 2 and reeel 99.5; the maximum is read with a
    // decimal point whatever the system's language.
    in.getal = m.captured(2).toInt();
    in.reeel = m.captured(3).toDouble();
  } else if ((m = re("(CO_FIN_ACTIVA|CO_AFSCHRIJVING|CO_VOORRAAD|CO_OPEN|VERLIESVERREK|RESERVE_HERW|WINSTUITDELING) "
                     "(kk\\w+)"))
                 .hasMatch()) {
    // These forms have no level word, so niveau stays at its default, and bijAanmaak does not use
    // it for them.
    in.soort = S::KolomVraag;
    in.type = AntwTypeBijNaam(m.captured(1));
    in.kk = KolomKoppenBijNaam(m.captured(2));
  } else if ((m = re("RESERVE_RISK (kk\\w+)( alleen afwaarderen)?")).hasMatch()) {
    in.soort = S::RisicoReserve;
    in.type = AT_RESERVE_RISK;
    in.kk = KolomKoppenBijNaam(m.captured(1));
    in.vlag = !m.captured(2).isEmpty();
  } else if ((m = re("zonder antwoord (kk\\w+)")).hasMatch()) {
    in.soort = S::ZonderAntwoord;
    in.type = AT_GEEN;
    in.kk = KolomKoppenBijNaam(m.captured(1));
  } else if ((m = re("spec `(SPEC_\\w+)`")).hasMatch()) {
    in.soort = S::Specificatie;
    in.spec = SpecificatieBijNaam(m.captured(1));
  } else if ((m = re("factor (−1|-1|1)")).hasMatch()) {
    in.soort = S::Factor;
    // The pattern lets through 1 and a minus one with either a hyphen or a typographic minus sign,
    // so everything but "1" means -1.
    in.getal = m.captured(1) == QLatin1String("1") ? 1 : -1;
  } else if ((m = re("sum of (.+)")).hasMatch()) {
    in.soort = S::SomVan;
    // The full text goes along only for the error message.
    in.delen = leesSlots(m.captured(1), tekst);
  } else if ((m = re("`(BW_\\w+)` of (.+)")).hasMatch()) {
    in.soort = S::Speciaal;
    in.bw = BerekeningswijzeBijNaam(m.captured(1));
    in.delen = leesSlots(m.captured(2), tekst);
  } else if ((m = re("(equal to|maximum for|CopyHerwaarderingNaar|CopyBeginNaar|CopyEindNaar) (\\d+)")).hasMatch()) {
    // The wordings here must match the alternatives in the pattern above; one that is added there
    // alone raises Fout as an unknown Verwijzing.
    static const std::pair<const char*, S> links[] = {{"equal to", S::GelijkAan},
                                                      {"maximum for", S::MaximumVoor},
                                                      {"CopyHerwaarderingNaar", S::CopyHerwaardering},
                                                      {"CopyBeginNaar", S::CopyBegin},
                                                      {"CopyEindNaar", S::CopyEind}};
    in.soort = bijNaam(links, m.captured(1), "Verwijzing");
    in.getal = m.captured(2).toInt();
  } else if ((m = re("italic from text (\\d)")).hasMatch()) {
    in.soort = S::CursiefVanaf;
    in.getal = m.captured(1).toInt();
  } else if ((m = re("page-break lines (\\d+)")).hasMatch()) {
    in.soort = S::PaginaRegels;
    in.getal = m.captured(1).toInt();
  } else if ((m = re("stroke ([1-4]) at (\\d+)( with plus)?")).hasMatch()) {
    // stroke 3 at 120 with plus gives getal 3, links 120 and vlag true.
    in.soort = S::SomStreep;
    in.getal = m.captured(1).toInt();
    in.links = m.captured(2).toInt();
    in.vlag = !m.captured(3).isEmpty();
  } else if ((m = re("VPB: text \\+ \"(.*)\"")).hasMatch()) {
    // Takes what stands between the first and last quote unchanged, including a leading blank,
    // which matters because the text is joined directly to the question's own. Backslashes are
    // kept, unlike in question texts.
    in.soort = S::VpbTekstErbij;
    in.tekst = m.captured(1);
  } else if ((m = re("codes (.+)")).hasMatch()) {
    in.soort = S::Codes;
    // Reads one pair of a single-digit column and a quoted code, which may be empty: 1 "A", 2 "B"
    // gives (1, A) and (2, B). Commas within the quotes do not split.
    static const QRegularExpression code(QStringLiteral(R"re(^(\d) "([^"]*)"$)re"));
    for (const QString& deel : splitsBuiten(m.captured(1), ", ")) {
      const auto c = code.match(deel.trimmed());
      if (!c.hasMatch()) throw Fout("Onleesbare code: " + tekst);
      in.codes.emplace_back(c.captured(1).toInt(), c.captured(2));
    }
  } else {
    throw Fout("Onbekende instelling: " + tekst.trimmed());
  }
  return in;
}

}  // namespace

// Keeps the order of the cell. A blank cell means no settings, but a blank piece in a filled one,
// as after a trailing semicolon, raises Fout.
std::vector<Instelling> LeesInstellingen(const QString& cel) {
  std::vector<Instelling> out;
  if (cel.trimmed().isEmpty()) return out;
  for (const QString& deel : splitsBuiten(cel, ";")) out.push_back(leesInstelling(deel));
  return out;
}

// Letters and the debug check.

bool LetterStaptTerugNa(int slot) { return slot == 481 || slot == 483 || slot == 489 || slot == 426; }
// Both letter rules go by fixed slot number, so moving one of these questions to another slot
// means changing the number here too.
bool KrijgtLetterMetEen(int slot) { return slot == 475; }

// Compares each pair once, lower slot first: equal texts in slots 3, 7 and 9 give 3=7, 3=9 and
// 7=9. Empty first texts count as equal to each other as well.
QStringList DubbeleTeksten(const std::vector<std::pair<int, QString>>& gevuld) {
  QStringList out;
  for (size_t i = 0; i < gevuld.size(); ++i)
    for (size_t j = i + 1; j < gevuld.size(); ++j)
      if (gevuld[i].second == gevuld[j].second)
        out << "Dubbele vraagstr[0] " + QString::number(gevuld[i].first) + "=" + QString::number(gevuld[j].first) +
                   "  " + gevuld[i].second;
  return out;
}

}  // namespace zelvo::oltra
