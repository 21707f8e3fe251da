#pragma once
// The answers of a return as they stand, to put back after a step that
// failed half-way: every question's answer text, specification text and
// status, the reserves total and the changed mark.
#include <QString>
#include <cstdint>
#include <vector>

#include "plugin/questions/typen/vraagtypes.h"

namespace zelvo::oltra {

class TAangifteModel;

class TAangifteMomentopname {
public:
  explicit TAangifteMomentopname(TAangifteModel& m);
  // Every question that differs from the picture is cleared and loaded again
  // from it in slot order (as a load does, so computed answers follow their
  // parts), the grids' deductions and what hangs on the book year are
  // computed again, and the reserves total and the changed mark put back.
  void Herstel(TAangifteModel& m) const;

private:
  struct Vraagstand {
    QString antwoord, specificatie;
    TSpecStatus status{};
  };
  std::vector<Vraagstand> m_vragen;  // by slot
  std::int64_t m_reserves = 0;
  bool m_gewijzigd = false;
};

}  // namespace zelvo::oltra
