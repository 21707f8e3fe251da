#pragma once
// The language in which the question catalogue writes its rows: conditions
// over a return form's flags, question texts with their alternatives per
// variant, and the settings of a question. Pure functions over text; the
// catalogue reads its rows with them once and builds question trees from the
// result.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "plugin/questions/typen/vraagtypes.h"

namespace zelvo::oltra {

// The flags that decide what a return form's question tree holds.
struct VariantVlaggen {
  TAanslagtype aanslagtype = atOnbekend;
  bool eenmanszaak = false;             // EZ
  bool agrarisch = false;               // AGR
  bool onderdeelVanFE = false;          // FE
  bool winstUitOndernemingTonen = false;  // WT
  std::uint8_t bits() const;
};

// The condition words as bits: IB, VPB, EZ, AGR, FE, WT.
enum VoorwaardeBit : std::uint8_t { vbIB = 1, vbVPB = 2, vbEZ = 4, vbAGR = 8, vbFE = 16, vbWT = 32 };

// A condition: one or more lists of words (all of a list must hold, "not"
// turns a word round), of which one must hold. No lists: always.
class Voorwaarde {
public:
  struct Lijst {
    std::uint8_t moet = 0;
    std::uint8_t moetNiet = 0;
  };
  // "always", "VPB, not FE", "(VPB, not FE, WT) or (EZ, not FE, WT)"; an empty
  // text is always too. An unknown word or a malformed text raises Fout.
  static Voorwaarde Lees(const QString& tekst);
  bool Altijd() const { return m_lijsten.empty(); }
  bool Geldt(const VariantVlaggen& v) const { return GeldtBits(v.bits()); }
  bool GeldtBits(std::uint8_t bits) const;
  const std::vector<Lijst>& Lijsten() const { return m_lijsten; }

private:
  std::vector<Lijst> m_lijsten;
};

// The texts 0, 1, ... of a question: each line one or more alternatives, each
// with its condition.
struct TekstAlternatief {
  QString tekst;
  Voorwaarde voorwaarde;
};
using TekstCel = std::vector<std::vector<TekstAlternatief>>;
// '"a" / "b" (VPB)', '"x" (IB) or "y" (VPB)', '(empty)'; a quote that belongs
// to a text is written \". Anything else raises Fout.
TekstCel LeesTekstCel(const QString& cel);
// The lines for a variant: a line whose alternatives all fail stays empty.
std::array<QString, AantalVraagRegels> TekstenVoor(const TekstCel& cel, const VariantVlaggen& v);

// One setting of a question row.
enum class InstSoort {
  // Typed set-ups: made with the node.
  TypeVraag, DuoGetallen, FloatVraag, KolomVraag, RisicoReserve, ZonderAntwoord,
  // Made with the node too: they decide its number and text.
  GeenNummer, VpbTekstErbij, NietInFE, NieuwePagina,
  // The rest, once every node exists.
  Specificatie, Factor, ToonFactor, SomVan, Speciaal, AlleenPositief, AfgekaptOpNul, Berekend,
  GelijkAan, MaximumVoor, BepaaldeReserves, GeenNominaleWaarde, CursiefVanaf, PaginaRegels,
  SomStreep, SomStrepen, BelastingTonen, CopyHerwaardering, CopyBegin, CopyEind, Codes
};

struct Instelling {
  InstSoort soort = InstSoort::TypeVraag;
  Voorwaarde voorwaarde;
  TVraagNiveau niveau = NIVO_TOTAAL;
  TAntwType type = AT_NULL;
  TKolomKoppen kk = kkZONDER;
  TSpecificatie spec = SPEC_GEEN;
  TBerekeningswijze bw = BW_Geen;
  int getal = 0;      // factor, line, extra lines, slot of a single link, stroke number, decimals
  int links = 0;      // a stroke's left
  double reeel = 0;   // a float question's maximum
  bool vlag = false;  // a stroke's plus, a risk reserve's "only decrease"
  QString tekst;      // the text added for VPB
  std::vector<int> delen;                     // parts of a sum or a special calculation
  std::vector<std::pair<int, QString>> codes;  // bookkeeping codes by column
  // Made with the node (typed set-up, number, text, availability).
  bool BijAanmaak() const { return soort <= InstSoort::NieuwePagina; }
  // Refers to other slots (which must exist when the node is not dropped).
  bool IsVerwijzing() const;
};

// "T JANEE_SPEC; spec `SPEC_SIMPEL` (not FE); sum of 1, 2 (VPB)": the
// settings in their order, each with the condition in brackets behind it.
// An unknown setting raises Fout with its text.
std::vector<Instelling> LeesInstellingen(const QString& cel);

// The name tables of the enumerations, as the catalogue writes them.
TAntwType AntwTypeBijNaam(const QString& naamZonderAT);
TKolomKoppen KolomKoppenBijNaam(const QString& naam);
TSpecificatie SpecificatieBijNaam(const QString& naam);
TBerekeningswijze BerekeningswijzeBijNaam(const QString& naam);

// The letter rules that the counting of a group does not give by itself:
// after these rows the group's next letter steps back one, so the next row
// takes the same letter; the row in the second slot then gets a "1" behind it.
bool LetterStaptTerugNa(int slot);
bool KrijgtLetterMetEen(int slot);

// The check of a debug build: every pair of filled slots with the same first
// text, as "Dubbele vraagstr[0] <i>=<j>  <text>", pairs in slot order.
// `gevuld` holds the filled slots with their first texts, in slot order.
QStringList DubbeleTeksten(const std::vector<std::pair<int, QString>>& gevuld);

}  // namespace zelvo::oltra
