#pragma once
// The print dialog without its window: the documents a return offers, which
// of them a return kind may choose, their files in the data folder, and the
// print run that makes the chosen ones in their order, one file each or
// bundled into a portrait and a landscape document, and hands each file to
// an output.
#include <QString>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "plugin/clients/klanten/tklant.h"
#include "plugin/questions/typen/vraagtypes.h"

namespace zelvo::oltra {

class TAangifteRtf;
class TRtfBuilder;

enum class TPrintDeel {
  Brief,
  Voorblad,
  Algemeen,
  Opgaaf,
  BerekeningBelastbaarBedrag,
  SpecificatiesBijAntwoorden,
  Spec1,
  Spec2,
  Spec3,
};

constexpr int Staand = 0;
constexpr int Liggend = 1;

struct TPrintDeelInfo {
  TPrintDeel deel;
  QString checkbox;  // component name
  QString caption;
  QString suffix;    // of the file name
  int orientatie;    // Staand or Liggend
};
// The nine documents in the run's order.
const std::vector<TPrintDeelInfo>& PrintDelen();
const TPrintDeelInfo& PrintDeelInfo(TPrintDeel deel);

// Whether the return kind offers the document: the letter only for a company
// return; the front sheet, the taxable amount and list 1 except for a member
// of a fiscal unity; lists 2 and 3 only for a company that is no member.
bool DeelKiesbaar(TPrintDeel deel, TAanslagtype soort, bool onderdeelVanFE);

// "<data folder>U<fiscal number, 9>V<sequence number, 2>J11" + suffix.
QString PrintBestandsnaam(const TKlant& klant, const QString& suffix);

// Whether another program has the file open for writing: the word
// processor's lock file beside it (".~lock.<name>#") or another process's
// lock of ours.
bool BestandInGebruik(const QString& bestand);

// Where a produced file goes. False stops the run (the output told the user
// why).
using TPrintUitvoer = std::function<bool(const QString& bestand, int orientatie)>;

struct TPrintOpdracht {
  std::set<TPrintDeel> gekozen;
  bool bundelen = true;
  // The statement and the taxable amount get their extra lines that force
  // page breaks (not for the word processor, which breaks pages itself).
  bool extraRegels = true;
};

// The run: the letter (made by `maakBrief` as its own file, output at once,
// nothing when it could not be made), then every other chosen document in
// the order of PrintDelen; bundled, the portrait and then the landscape
// bundle are saved as "MultiPortrait.rtf" and "MultiLandscape.rtf" and output
// when they hold anything. A file in use is reported ("Bestand ... is in
// gebruik.") and ends the run before it is written. False when the run
// stopped early.
bool VoerPrintUit(const TAangifteRtf& rtf, const TKlant& klant, const TPrintOpdracht& opdracht,
                  const std::function<bool(const QString&)>& maakBrief, const TPrintUitvoer& uitvoer);

}  // namespace zelvo::oltra

namespace zelvo::oltra {

class TAangifteModel;
class TBriefBedragen;

// A company return hands the letter its amounts, each from column 0 of a
// slot: the taxable amount (slot 106), the tax to pay (126) and the
// provisional assessment (329). An answered question gives its amount; an
// unanswered one leaves the taxable amount unknown and gives the other two
// "(vraag <id> nog niet ingevuld; ook 0 expliciet invullen)"; a missing one
// "n.v.t.". An income return hands over nothing.
void GeefBriefBedragenDoor(const TAangifteModel& model, TBriefBedragen& bedragen);

// The width of the special panels (grids and frames) in a form this wide:
// wider than 1055, (width - 855) / 2 + 805; otherwise they stay as they are
// (nothing).
std::optional<int> SpeciaalPaneelBreedte(int formBreedte);

}  // namespace zelvo::oltra
