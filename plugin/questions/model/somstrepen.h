#pragma once
// The sum strokes under a question's amounts: which column levels (the columns
// that start at 420, 505, 590 and 675) carry a stroke, with or without a plus
// sign, and the strokes 1..4 in the order they were drawn. The row widget
// draws them; the printout underlines the amount when any stroke is set.
#include <QString>
#include <array>
#include <utility>
#include <vector>

#include "plugin/questions/typen/vraagtypes.h"

namespace zelvo::oltra {

struct SomStrepen {
  std::array<bool, 4> streep{};  // by level: 420, 505, 590, 675
  std::array<bool, 4> plus{};
  std::vector<std::pair<int, bool>> strepen;  // stroke 1.. as (left, plus)

  // Stroke `nummer` (1..4) under the column at `links`; a left other than the
  // four raises "Onverwachte streep bij vraag " + the question's text, and a
  // stroke needs the one before it.
  void Zet(int nummer, int links, bool metPlus, const QString& vraagTekst);
  // The standard strokes of a total of the type: one amount gets stroke 1 at
  // 675; two amounts, the loss offset and the mutation types strokes 1 at 590
  // and 2 at 675; all with plus. Other types raise an error.
  void Standaard(TAntwType type);
  bool Iets() const { return streep[0] || streep[1] || streep[2] || streep[3]; }
};

}  // namespace zelvo::oltra
