#pragma once
// The layout of one question's row as plain data: the column headings, the
// number and text lines, the answer controls with their slots and positions,
// the tax-calculation lines and the sum strokes, and the row's own height.
// It is a pure function of the question and the line height, so positions
// are tested without a window; the row widget only realises it.
#include <QString>
#include <vector>

#include "plugin/questions/model/antwoordcontrol.h"
#include "plugin/questions/typen/vraagtypes.h"

namespace zelvo::oltra {

class TVraag;

enum class RijLabelSoort { Kop, Nummer, Tekst, Vast, Factor, Belasting };

struct RijLabel {
  RijLabelSoort soort;
  QString tekst;
  int x = 0;
  int y = 0;
  QString lettertype{};  // empty: the row's own font
  int regel = -1;       // text line 0..5 for number and text labels
  bool cursief = false;
  bool vet = false;
  bool rood = false;
  bool grijs = false;
  int groter = 0;       // points above the row's font
  bool gelijkAan = false;  // holds "#GELIJKAAN#"
};

struct RijControl {
  AntwoordControl* control = nullptr;
  int slot = 0;
  int x = 0;
  int y = 0;
  int breedte = 0;
  int hoogte = 0;
  bool verticaleSchuifbalk = false;
  bool beideSchuifbalken = false;
};

// The specification's status icon: a 16-pixel picture 24 pixels left of the
// control that carries the specified amount, centred on it.
struct RijIcoon {
  int slot = -1;  // -1: the question has no specification
  int x = 0;
  int y = 0;
  bool aanwezig() const { return slot >= 0; }
};
inline constexpr int IcoonMaat = 16;

struct RijStreep {
  int x1 = 0, y1 = 0;  // upper left
  int x2 = 0, y2 = 0;  // lower right
  bool plus = false;
};

// Pixel sizes the layout needs from the platform: the line height (the row
// font's pixel height plus 3) and the heights of a date edit and a one-line
// edit.
struct RijMaten {
  int regelHoogte = 16;
  int datumHoogte = 21;
  int editHoogte = 21;
};

struct RijIndeling {
  int x = -1;        // the answer column; -1 for main groups and groups
  int hoogte = 0;    // the row's own height, without its child rows
  std::vector<RijLabel> labels;
  std::vector<RijControl> controls;  // in the row's child order
  std::vector<RijStreep> strepen;    // strokes 1..4
  int gelijkAanLabel = -1;           // index into labels
  std::vector<int> belastingLabels;  // indexes into labels, lines 0..3
  RijIcoon specificatieIcoon;
};

// The font of the column headings.
inline constexpr const char* KopLettertype = "Arial Narrow";
// The font of amount and date controls.
inline constexpr const char* ControlLettertype = "MS Sans Serif";
// Amount controls.
inline constexpr int BedragBreedte = 76;
inline constexpr int BedragHoogte = 20;
inline constexpr int DatumBreedte = 95;
// The row's frame: an empty row is this high.
inline constexpr int RijRand = 3;
inline constexpr int LegeRijHoogte = 2 * RijRand + 4;

// The right-hand answer column of a level: 675, 590, 505; -1 for groups.
int AntwoordKolom(TVraagNiveau niveau);
// The slots of a type's controls in the order the row makes them (its child
// order, which the keyboard follows).
std::vector<int> ControlVolgorde(TAntwType type);
// The column headings above the answers as labels, line 1 at y 2.
std::vector<RijLabel> KolomKopLabels(TKolomKoppen kk, int x, int regelHoogte, int& regels);

RijIndeling BouwRijIndeling(const TVraag& vraag, const RijMaten& maten);

}  // namespace zelvo::oltra
