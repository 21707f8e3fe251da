#pragma once
// The question tree of one return form: it owns every node, keeps the 580
// slots in which the catalogue stores them (empty slots allowed; the slot
// numbers are the keys of the return file) and the tree order, and knows the
// return form and the services its questions use.
#include <array>
#include <memory>
#include <vector>

#include "plugin/questions/model/vraaghost.h"
#include "plugin/questions/typen/vraagtypes.h"

namespace zelvo::oltra {

class TVraag;

class TVraagLijst {
public:
  // The list recalculates and dispatches specifications with the real
  // services until others are set.
  explicit TVraagLijst(IAangifteHost* host = nullptr);
  ~TVraagLijst();
  TVraagLijst(const TVraagLijst&) = delete;
  TVraagLijst& operator=(const TVraagLijst&) = delete;

  IAangifteHost* Host() const { return m_host; }
  void SetHost(IAangifteHost* host) { m_host = host; }
  ISpecificatieDienst* Specificaties() const { return m_specificaties; }
  void SetSpecificaties(ISpecificatieDienst* s) { m_specificaties = s; }
  // The forms the specifications open; without them the list's own
  // specification service leaves every specification as it is.
  ISpecificatieFormulieren* SpecificatieFormulieren() const { return m_formulieren; }
  void SetSpecificatieFormulieren(ISpecificatieFormulieren* f) { m_formulieren = f; }
  IHerberekening* Herberekening() const { return m_herberekening; }
  void SetHerberekening(IHerberekening* h) { m_herberekening = h; }

  // The slots 0..579.
  TVraag* Vraag(int slot) const;
  // Stores a node in a slot; a slot outside 0..579 raises Fout.
  void ZetVraag(int slot, TVraag* vraag);
  // The slot of the question, -1 when it is in none.
  int ZoekVraagIndex(const TVraag* vraag) const;
  // The questions in slots whose parent is `ouder`, in slot order.
  std::vector<TVraag*> Kinderen(const TVraag* ouder) const;
  bool HeeftKinderen(const TVraag* vraag) const;
  bool AlleKinderenIngevuld(const TVraag* ouder) const;

  // Every node in the tree's overall order (main groups in the order they
  // were made, each followed by its subtree).
  std::vector<TVraag*> BoomVolgorde() const;
  // The next or previous node in that order; none at either end.
  TVraag* Naastgelegen(const TVraag* vraag, bool vooruit) const;
  // The first node whose text line 0 equals the question's; none when none.
  TVraag* NodeBijVraag(const TVraag* vraag) const;
  // The last question made that shows the tax calculation; none when none.
  TVraag* BelastingVraag() const;

private:
  friend class TVraag;
  TVraag* neem(std::unique_ptr<TVraag> vraag);

  IAangifteHost* m_host;
  std::unique_ptr<ISpecificatieDienst> m_eigenSpecificaties;
  ISpecificatieDienst* m_specificaties = nullptr;
  ISpecificatieFormulieren* m_formulieren = nullptr;
  std::unique_ptr<IHerberekening> m_eigenHerberekening;
  IHerberekening* m_herberekening = nullptr;
  std::vector<std::unique_ptr<TVraag>> m_alle;
  std::vector<TVraag*> m_hoofdgroepen;
  std::array<TVraag*, AantalVraagSlots> m_slots{};
};

}  // namespace zelvo::oltra
