/*
 * Turns the build plan for a set of form flags into a tree of nodes in a question list, in two
 * passes over the same plan. The first pass makes each node, gives it its texts and typed set-up
 * and puts it in its slot. The second applies sums, links and the remaining settings, which look
 * other nodes up by slot. Instelling::BijAanmaak decides which pass a setting belongs to, so the
 * two switches divide the kinds between them. Nodes are also kept by plan index, and a parent must
 * come before its children in the plan.
 */
#include "plugin/questions/catalogus/bouwvragen.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/oltramappen.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/catalogus/vragencatalogus.h"
#include "plugin/questions/model/vragenlijst.h"

namespace zelvo::oltra {

namespace {

// The typed set-up and what else is fixed when the node is made.
void bijAanmaak(TVraag& v, const Instelling& in) {
  using S = InstSoort;
  switch (in.soort) {
    case S::TypeVraag: v.SetTypeVraag(in.niveau, in.type); break;
    case S::DuoGetallen: v.SetDuoGetallenVraag(in.niveau, in.kk); break;
    case S::FloatVraag: v.SetFloatVraag(in.niveau, in.reeel, in.getal); break;
    case S::KolomVraag:
      switch (in.type) {
        case AT_CO_FIN_ACTIVA: v.SetCoFinActivaVraag(in.kk); break;
        case AT_CO_AFSCHRIJVING: v.SetCoAfschrijvingVraag(in.kk); break;
        case AT_CO_VOORRAAD: v.SetCoVoorraadVraag(in.kk); break;
        case AT_CO_OPEN: v.SetCoOpenVraag(in.kk); break;
        case AT_VERLIESVERREK: v.SetVerliesVerrekeningVraag(in.kk); break;
        case AT_RESERVE_HERW: v.SetHerwaarderingsReserveVraag(in.kk); break;
        case AT_WINSTUITDELING: v.SetWinstUitdelingVraag(in.kk); break;
        // The seven types above are the ones the settings reader accepts with a column heading and
        // no level; a new one needs a case here as well as a name in that pattern.
        default: throw Fout("Onverwacht antwoordtype in de catalogus bij vraag " + v.GetVraagStr(0));
      }
      break;
    case S::RisicoReserve: v.SetRisicoReserveVraag(in.kk, in.vlag); break;
    case S::ZonderAntwoord: v.SetVraagZonderAntwoord(in.kk); break;
    case S::GeenNummer: v.VraagNr = 0; break;
    // Adds to text 0, so the question's texts must be in place before its settings run; set
    // afterwards, they would overwrite the addition.
    case S::VpbTekstErbij: v.SetVraagStr(0, v.GetVraagStr(0) + in.tekst); break;
    case S::NietInFE: v.SetIsBeschikbaarBijFEOnderdelen(false); break;
    case S::NieuwePagina: v.SetRtfNewPage(true); break;
    default: break;
  }
}

// Keeps one entry per number in the order written, so an unbuilt slot does not shift the operands
// after it: 5, 6, 7 without slot 6 gives node, empty, node.
TVraagArray delen(const TVraagLijst& lijst, const std::vector<int>& nummers) {
  TVraagArray out;
  out.reserve(nummers.size());
  for (int s : nummers) out.push_back(lijst.Vraag(s));  // a slot this variant does not build stays empty
  return out;
}

// The links and the other settings, once every node exists.
void daarna(TVraagLijst& lijst, TVraag& v, const Instelling& in) {
  using S = InstSoort;
  // in.getal changes meaning with the kind: a factor, a slot to look up, a text number, a count of
  // lines or a stroke number.
  switch (in.soort) {
    case S::Specificatie: v.SetSpecificatie(in.spec); break;
    case S::Factor: v.SetFactor(in.getal); break;
    case S::ToonFactor: v.ToonFactor = true; break;
    case S::SomVan: v.SetCalcVan(delen(lijst, in.delen)); break;
    case S::Speciaal: v.SetCalcVanSpeciaal(in.bw, delen(lijst, in.delen)); break;
    case S::AlleenPositief: v.SetAlleenPositiefMogelijk_Handmatig(true); break;
    case S::AfgekaptOpNul: v.SetAlleenPositiefMogelijk_Automatisch(true); break;
    case S::Berekend: v.SetIsBerekendAntwoord(true); break;
    case S::GelijkAan: v.SetGelijkAan(lijst.Vraag(in.getal)); break;
    case S::MaximumVoor: v.SetIsMaximumVoor(lijst.Vraag(in.getal)); break;
    case S::BepaaldeReserves: v.SetOnderdeelVanBepaaldeReserves(1); break;
    case S::GeenNominaleWaarde: v.SetGeenNominaleWaardeInvoerMogelijk(true); break;
    case S::CursiefVanaf: v.CursiefVanaf = TVraagStrNr(in.getal); break;
    case S::PaginaRegels: v.ExtraNewLinesToEnforcePageBreak = in.getal; break;
    case S::SomStreep: v.Strepen.Zet(in.getal, in.links, in.vlag, v.GetVraagStr(0)); break;
    // Depends on the answer type, which the first pass has set by now.
    case S::SomStrepen: v.Strepen.Standaard(v.AntwoordType()); break;
    case S::BelastingTonen: v.BelastingTonen = true; break;
    case S::CopyHerwaardering: v.CopyHerwaarderingNaar = lijst.Vraag(in.getal); break;
    case S::CopyBegin: v.CopyBeginNaar = lijst.Vraag(in.getal); break;
    case S::CopyEind: v.CopyEindNaar = lijst.Vraag(in.getal); break;
    case S::Codes:
      for (const auto& [kolom, code] : in.codes) v.SetLedgaroCode(kolom, code);
      break;
    default: break;
  }
}

// A slot may be filled only once; a second node for it stops the build, with the slot number and
// the newcomer's first text in the message.
void zet(TVraagLijst& lijst, int slot, TVraag* v) {
  if (lijst.Vraag(slot)) throw Fout("Vraag " + QString::number(slot) + " is al gebouwd: " + v->GetVraagStr(0));
  lijst.ZetVraag(slot, v);
}

}  // namespace

void BouwVragen(TVraagLijst& lijst, TAanslagtype aanslagtype, bool winstUitOndernemingTonen,
                bool agrarischeOnderneming, bool onderdeelVanFE, bool eenmanszaak) {
  // The order changes here: the parameters start with the WT flag, the struct ends with it. All
  // four are bools, so a swap would still compile.
  BouwVragen(lijst, VariantVlaggen{aanslagtype, eenmanszaak, agrarischeOnderneming, onderdeelVanFE,
                                   winstUitOndernemingTonen});
}

void BouwVragen(TVraagLijst& lijst, const VariantVlaggen& vlaggen) {
  const std::vector<PlanKnoop> plan = Bouwplan(vlaggen);
  std::vector<TVraag*> knopen(plan.size(), nullptr);

  // Every node with its typed set-up, number, letter and availability; a
  // group is available in fiscal-unity parts or not before its questions copy it.
  for (size_t i = 0; i < plan.size(); ++i) {
    const PlanKnoop& k = plan[i];
    TVraag* v = nullptr;
    switch (k.soort) {
      case PlanKnoop::Hoofdgroep:
        v = TVraag::CreateHoofdGroep(lijst, k.teksten[0], k.beschikbaarBijFE);
        break;
      case PlanKnoop::Groep: {
        // The call gets one less than the planned number: groepNr 3 passes 2.
        int nr = k.groepNr - 1;
        v = TVraag::CreateGroep(knopen[size_t(k.ouder)], k.teksten[0], nr);
        if (k.nietInFE) v->SetIsBeschikbaarBijFEOnderdelen(false);
        break;
      }
      case PlanKnoop::Vraag: {
        TVraag* groep = knopen[size_t(k.ouder)];
        v = TVraag::Create(groep);
        // An empty planned text is passed over, so that line keeps what the node already had.
        for (int r = 0; r < AantalVraagRegels; ++r)
          if (!k.teksten[size_t(r)].isEmpty()) v->SetVraagStr(r, k.teksten[size_t(r)]);
        for (const Instelling* in : k.instellingen)
          if (in->BijAanmaak()) bijAanmaak(*v, *in);
        // The answer type has to come from a typed set-up among the settings just applied. Without
        // one the build stops before the question reaches its slot.
        if (v->AntwoordType() == AT_NULL) throw Fout("Vraag zonder antwoordtype: " + v->GetVraagStr(0));
        // Moving the next letter back, say from d to c, makes the following question in the group
        // repeat a letter; the "1" added below turns such a c into c1.
        if (LetterStaptTerugNa(k.slot))
          groep->VolgendeVraagLetter = QChar(char16_t(groep->VolgendeVraagLetter.unicode() - 1));
        if (KrijgtLetterMetEen(k.slot)) v->VraagLetter += QLatin1Char('1');
        break;
      }
    }
    if (k.nieuwePagina) v->SetRtfNewPage(true);
    knopen[i] = v;
    zet(lijst, k.slot, v);
  }

  // Then the links and settings in creation order: sums, special operands,
  // copies, equality and maximum links may point forward.
  for (size_t i = 0; i < plan.size(); ++i)
    for (const Instelling* in : plan[i].instellingen)
      if (!in->BijAanmaak()) daarna(lijst, *knopen[i], *in);

  // Runs after both passes, on the finished tree, and shows a separate dialog for each pair.
  if (DebugModus())
    for (const QString& melding : DubbeleTeksten(lijst))
    {
      ui::DialogRequest r;
      r.kind = ui::DialogKind::Information;
      r.text = melding;
      ui::dialogs().show(r);
    }
}

// Walks the slots upwards and leaves out empty ones, which gives the other overload the slot order
// it expects.
QStringList DubbeleTeksten(const TVraagLijst& lijst) {
  std::vector<std::pair<int, QString>> gevuld;
  for (int s = 0; s < AantalVraagSlots; ++s)
    if (const TVraag* v = lijst.Vraag(s)) gevuld.emplace_back(s, v->GetVraagStr(0));
  return DubbeleTeksten(gevuld);
}

}  // namespace zelvo::oltra
