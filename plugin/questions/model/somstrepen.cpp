/*
 * Translates a column's left position into a level and records each sum stroke there and in
 * drawing order. The standard layouts of an answer type go through the same checks.
 */
#include "plugin/questions/model/somstrepen.h"

#include "platform/ui/exceptions.h"

namespace zelvo::oltra {

void SomStrepen::Zet(int nummer, int links, bool metPlus, const QString& vraagTekst) {
  static constexpr std::array<int, 4> kolommen = {420, 505, 590, 675};
  int niveau = -1;
  for (int i = 0; i < 4; ++i)
    if (kolommen[size_t(i)] == links) niveau = i;
  if (niveau < 0) throw Fout("Onverwachte streep bij vraag " + vraagTekst);
  // The number must be one above the strokes recorded so far, so stroke 2 needs exactly one before
  // it. Repeating stroke 1 raises Fout, and Standaard therefore needs an empty list.
  if (nummer < 1 || nummer > 4 || int(strepen.size()) != nummer - 1)
    throw Fout("Streep " + QString::number(nummer) + " zonder de strepen ervoor bij vraag " + vraagTekst);
  streep[size_t(niveau)] = true;
  plus[size_t(niveau)] = metPlus;
  strepen.emplace_back(links, metPlus);
}

void SomStrepen::Standaard(TAntwType type) {
  if (type == AT_GETAL) {
    Zet(1, 675, true, {});
  } else if (type == AT_DUO_GETALLEN || type == AT_VERLIESVERREK || (type >= AT_MUT_CO_FI && type <= AT_CO_OPEN)) {
    Zet(1, 590, true, {});
    Zet(2, 675, true, {});
  } else {
    throw Fout("onverwacht vraagtype bij SetSomStrepen");
  }
}

}  // namespace zelvo::oltra
