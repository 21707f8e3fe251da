/*
 * Turns the catalogue's constant rows into objects and picks from them the tree that one return
 * variant builds. The constructor runs once, through Instance, and parses rows, conditions and
 * settings up front, so an unreadable row raises Fout at the first use and not halfway through a
 * plan. Bouwplan then tests the conditions against the variant's bits and links nodes by their
 * index in the plan. Plan nodes also point back into the catalogue, which stays in place for the
 * rest of the process.
 */
#include "plugin/questions/catalogus/vragencatalogus.h"

#include "platform/ui/exceptions.h"

namespace zelvo::oltra {

namespace catalogus {
#include "plugin/questions/catalogus/vragencatalogus_data.inc"
}  // namespace catalogus

namespace {

// The main group each group hangs under (by slot); the groups of the taxable
// profit and the tax hang under slot 5.
int hoofdgroepVan(int groepSlot) {
  // A slot without a case here lands under 5 without an error, so a new group elsewhere needs its
  // own case. The slot returned must be a main group that is built wherever the group is, or
  // Bouwplan throws.
  switch (groepSlot) {
    case 21: case 339: case 436: case 537: case 538: case 539: case 540: case 541: return 0;
    case 23: case 24: case 25: case 26: case 27: case 28: case 29: case 30: case 550: return 1;
    case 31: case 362: case 32: case 504: case 505: case 35: case 552: return 2;
    case 374: return 372;
    case 36: case 37: case 38: case 39: case 515: case 517: case 40: case 510: case 530: case 407: case 406:
    case 42: case 554: return 3;
    case 44: return 4;
    case 375: return 373;
    default: return 5;
  }
}

// The group whose number is counted even where it is not built, so that the
// later groups keep the same numbers in every variant of a kind.
bool telderTeltAltijd(int groepSlot) { return groepSlot == 374 || groepSlot == 375; }

bool jaNee(const char* s, const char* wat) {
  const QString t = QString::fromUtf8(s);
  if (t == QLatin1String("yes")) return true;
  if (t == QLatin1String("no")) return false;
  throw Fout(QString::fromLatin1(wat) + ": yes of no verwacht, niet " + t);
}

}  // namespace

VragenCatalogus::VragenCatalogus() {
  using namespace catalogus;
  for (const VariantRij& r : kVarianten) {
    AangifteVariant v;
    v.klasse = QString::fromUtf8(r.klasse);
    v.label = QString::fromUtf8(r.label);
    const QString type = QString::fromUtf8(r.type);
    v.vlaggen.aanslagtype = type == QLatin1String("IB") ? atIB : type == QLatin1String("VPB") ? atVPB : atOnbekend;
    if (v.vlaggen.aanslagtype == atOnbekend) throw Fout("Onbekend aanslagtype in de catalogus: " + type);
    v.vlaggen.eenmanszaak = jaNee(r.ez, "EZ");
    v.vlaggen.agrarisch = jaNee(r.agr, "AGR");
    v.vlaggen.onderdeelVanFE = jaNee(r.fe, "FE");
    v.vlaggen.winstUitOndernemingTonen = jaNee(r.wt, "WT");
    m_varianten.push_back(v);
  }
  for (const HoofdgroepRij& r : kHoofdgroepen) {
    const QString overig = QString::fromUtf8(r.overig);
    // Here the last column is searched for the words, so other text in it is let through; a
    // group's extra settings are matched exactly.
    m_hoofdgroepen.push_back({r.slot, QString::fromUtf8(r.tekst), Voorwaarde::Lees(QString::fromUtf8(r.voorwaarde)),
                              jaNee(r.beschikbaarBijFE, "Beschikbaar bij FE"), overig.contains("new page")});
    m_bestaat[size_t(r.slot)] = true;
  }
  for (const GroepRij& r : kGroepen) {
    Groep g;
    g.slot = r.slot;
    g.tekst = QString::fromUtf8(r.tekst);
    g.voorwaarde = Voorwaarde::Lees(QString::fromUtf8(r.voorwaarde));
    g.hoofdgroepSlot = hoofdgroepVan(r.slot);
    for (size_t i = 0; i < 9; ++i) g.nummers[i] = QString::fromUtf8(r.nummers[i]);
    bool gevonden = false;
    for (const VraagGroepKop& k : kVraagGroepen) {
      // The search runs on after a match, so a second table for the same slot would add its
      // questions to this group.
      if (k.slot != r.slot) continue;
      gevonden = true;
      // Read before the questions, as those without a condition of their own copy it.
      g.vragenVoorwaarde = Voorwaarde::Lees(QString::fromUtf8(k.voorwaarde));
      for (const QString& extra : QString::fromUtf8(k.extra).split(QLatin1String("; "), Qt::SkipEmptyParts)) {
        if (extra == QLatin1String("not in FE parts")) g.nietInFE = true;
        else if (extra == QLatin1String("new page")) g.nieuwePagina = true;
        else throw Fout("Onbekende groepsinstelling: " + extra);
      }
      // eerste and aantal mark a run in kVragen: 10 and 3 take rows 10, 11 and 12.
      for (int i = k.eerste; i < k.eerste + k.aantal; ++i) {
        const VraagRij& vr = kVragen[i];
        Vraag v;
        v.slot = vr.slot;
        v.letters = QString::fromUtf8(vr.letter);
        v.teksten = LeesTekstCel(QString::fromUtf8(vr.tekst));
        const QString vw = QString::fromUtf8(vr.voorwaarde).trimmed();
        v.eigenVoorwaarde = !vw.isEmpty();
        v.voorwaarde = v.eigenVoorwaarde ? Voorwaarde::Lees(vw) : g.vragenVoorwaarde;
        v.instellingen = LeesInstellingen(QString::fromUtf8(vr.instellingen));
        g.vragen.push_back(std::move(v));
        m_bestaat[size_t(vr.slot)] = true;
      }
    }
    if (!gevonden) throw Fout("Groep zonder vragen in de catalogus: " + g.tekst);
    m_bestaat[size_t(r.slot)] = true;
    m_groepen.push_back(std::move(g));
  }
}

const VragenCatalogus& VragenCatalogus::Instance() {
  // Built on the first call; if the constructor throws, nothing is kept and the next call tries
  // again.
  static const VragenCatalogus c;
  return c;
}

const AangifteVariant* VragenCatalogus::VariantBijLabel(const QString& label) const {
  for (const AangifteVariant& v : m_varianten)
    if (v.label == label) return &v;
  return nullptr;
}

bool VragenCatalogus::SlotBestaat(int slot) const {
  // The range test comes first, so a negative or too large slot gives false and never indexes the
  // array.
  return slot >= 0 && slot < AantalVraagSlots && m_bestaat[size_t(slot)];
}

std::vector<PlanKnoop> Bouwplan(const VariantVlaggen& v) {
  if (v.aanslagtype == atOnbekend) throw Fout("Nog geen aanslagtype bekend.");
  const VragenCatalogus& cat = VragenCatalogus::Instance();
  const std::uint8_t bits = v.bits();
  std::vector<PlanKnoop> plan;
  plan.reserve(400);

  // Maps a main group's slot to its place in the plan; -1 stays for one this variant does not
  // build.
  std::array<int, AantalVraagSlots> hoofdgroepIndex;
  hoofdgroepIndex.fill(-1);
  for (const auto& h : cat.Hoofdgroepen()) {
    if (!h.voorwaarde.GeldtBits(bits)) continue;
    PlanKnoop k;
    k.slot = h.slot;
    k.teksten[0] = h.tekst;
    k.beschikbaarBijFE = h.beschikbaarBijFE;
    k.nieuwePagina = h.nieuwePagina;
    hoofdgroepIndex[size_t(h.slot)] = int(plan.size());
    plan.push_back(std::move(k));
  }

  // In a part of an FE the first two numbers are passed over, so counting starts at 3 instead of
  // 1.
  int teller = v.onderdeelVanFE ? 2 : 0;
  std::vector<std::pair<const VragenCatalogus::Groep*, int>> groepen;
  for (const auto& g : cat.Groepen()) {
    if (!g.voorwaarde.GeldtBits(bits)) {
      if (telderTeltAltijd(g.slot)) ++teller;
      continue;
    }
    const int ouder = hoofdgroepIndex[size_t(g.hoofdgroepSlot)];
    if (ouder < 0) throw Fout("Groep zonder hoofdgroep: " + g.tekst);
    PlanKnoop k;
    k.soort = PlanKnoop::Groep;
    k.slot = g.slot;
    k.ouder = ouder;
    k.teksten[0] = g.tekst;
    k.groepNr = ++teller;
    k.nietInFE = g.nietInFE;
    k.nieuwePagina = g.nieuwePagina;
    // Parents are kept as an index, since a pointer into plan could dangle when the vector grows.
    groepen.emplace_back(&g, int(plan.size()));
    plan.push_back(std::move(k));
  }

  // A second pass, so that the groups all stand in the plan before the first question.
  for (const auto& [g, index] : groepen) {
    for (const auto& q : g->vragen) {
      if (!q.voorwaarde.GeldtBits(bits)) continue;
      PlanKnoop k;
      k.soort = PlanKnoop::Vraag;
      k.slot = q.slot;
      k.ouder = index;
      k.teksten = TekstenVoor(q.teksten, v);
      k.bron = &q;
      for (const Instelling& in : q.instellingen)
        if (in.voorwaarde.GeldtBits(bits)) k.instellingen.push_back(&in);
      plan.push_back(std::move(k));
    }
  }
  return plan;
}

}  // namespace zelvo::oltra
