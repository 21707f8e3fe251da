#pragma once
// The question catalogue of the profit and corporate-tax returns: every main
// group, group and question of all nine return variants, with the slot it
// takes, its condition, texts and settings. The rows are data (generated from
// catalogus/vragen.md by catalogus/genereer.py); they are read once per
// process into `VragenCatalogus`, and `Bouwplan` picks out, in creation order,
// what one variant builds.
#include <QString>
#include <array>
#include <vector>

#include "plugin/questions/catalogus/catalogusregels.h"

namespace zelvo::oltra {

namespace catalogus {
// The rows as they stand in the catalogue's tables.
struct VariantRij {
  const char* klasse;
  const char* label;
  const char* type;
  const char* ez;
  const char* agr;
  const char* fe;
  const char* wt;
};
struct HoofdgroepRij {
  int slot;
  const char* tekst;
  const char* voorwaarde;
  const char* beschikbaarBijFE;  // "yes" or "no"
  const char* overig;
};
struct GroepRij {
  int slot;
  const char* tekst;
  const char* voorwaarde;
  const char* nummers[9];  // per variant, "–" when it is not built
};
struct VraagGroepKop {
  int slot;
  const char* tekst;
  const char* voorwaarde;
  const char* extra;  // "not in FE parts", "new page"
  int eerste;
  int aantal;
};
struct VraagRij {
  int slot;
  const char* letter;  // the letters per variant, as the table gives them
  const char* tekst;
  const char* voorwaarde;
  const char* instellingen;
};
}  // namespace catalogus

// One of the nine return variants.
struct AangifteVariant {
  QString klasse;  // "TfrmAangifte2IB_1Balans"
  QString label;   // "IB_1Balans"
  VariantVlaggen vlaggen;
};

class VragenCatalogus {
public:
  struct Hoofdgroep {
    int slot;
    QString tekst;
    Voorwaarde voorwaarde;
    bool beschikbaarBijFE;
    bool nieuwePagina;
  };
  struct Vraag {
    int slot;
    QString letters;  // the table's letter column
    TekstCel teksten;
    bool eigenVoorwaarde;  // false: the group's
    Voorwaarde voorwaarde;
    std::vector<Instelling> instellingen;
  };
  struct Groep {
    int slot;
    QString tekst;
    Voorwaarde voorwaarde;
    int hoofdgroepSlot;
    std::array<QString, 9> nummers;
    // From the group's own question table.
    Voorwaarde vragenVoorwaarde;  // what a question without a condition of its own has
    bool nietInFE = false;
    bool nieuwePagina = false;
    std::vector<Vraag> vragen;
  };

  // The catalogue, read once; a row it cannot read raises Fout.
  static const VragenCatalogus& Instance();

  const std::vector<AangifteVariant>& Varianten() const { return m_varianten; }
  const std::vector<Hoofdgroep>& Hoofdgroepen() const { return m_hoofdgroepen; }
  const std::vector<Groep>& Groepen() const { return m_groepen; }
  const AangifteVariant* VariantBijLabel(const QString& label) const;
  // The slots that some variant builds, as main group, group or question.
  bool SlotBestaat(int slot) const;

private:
  VragenCatalogus();
  std::vector<AangifteVariant> m_varianten;
  std::vector<Hoofdgroep> m_hoofdgroepen;
  std::vector<Groep> m_groepen;
  std::array<bool, AantalVraagSlots> m_bestaat{};
};

// What one variant builds, in creation order: the main groups, then the
// groups with their numbers, then the questions group by group.
struct PlanKnoop {
  enum Soort { Hoofdgroep, Groep, Vraag } soort = Hoofdgroep;
  int slot = 0;
  int ouder = -1;  // the index of the main group or group in the plan; -1 for a main group
  std::array<QString, AantalVraagRegels> teksten;
  int groepNr = 0;                 // a group's number
  bool beschikbaarBijFE = true;    // a main group's
  bool nietInFE = false;           // a group's
  bool nieuwePagina = false;
  std::vector<const Instelling*> instellingen;  // a question's, those that hold for the variant
  const VragenCatalogus::Vraag* bron = nullptr;  // a question's row
};
// Raises "Nog geen aanslagtype bekend." for atOnbekend.
std::vector<PlanKnoop> Bouwplan(const VariantVlaggen& v);

}  // namespace zelvo::oltra
