#pragma once
// The input controls of the main window's pages as data: per row its label,
// the control's name, the field it is bound to, its input rule, its maximum
// length and its hint, and what stands beside it. One builder
// (paginabouwer.h) turns a table into widgets; the window keeps no other list
// of its fields.
#include <vector>

namespace zelvo::shell {

enum class Soort {
  Edit,       // data-aware edit
  Memo,       // data-aware memo
  Lookup,     // data-aware drop-down list over a lookup table
  Vinkje,     // data-aware check box
  Kop,        // a heading: only the label, over the whole row
  Tekst,      // a plain label the window fills (no field)
};

// The input rules of the edits (the key filters).
enum class Invoer { Vrij, Hoofdletter, JaNee, CijfersMin, Decimaal, EMV, CijfersStreep, Cijfers };

// What stands right of a control.
enum class Naast { Niets, Label, Knop, Beeld };

struct VeldRij {
  const char* label;    // nullptr: on the row of the control before
  const char* naam;     // the control's component name
  const char* veld;     // the bound field
  Invoer invoer = Invoer::Vrij;
  int lengte = 0;       // most characters typed; 0: the field's size
  const char* hint = nullptr;
  Soort soort = Soort::Edit;
  const char* lijst = nullptr;      // lookup: its data source
  const char* lijstVeld = nullptr;  // lookup: key and listed field
  Naast naast = Naast::Niets;
  const char* naastNaam = nullptr;
  const char* naastTekst = nullptr;  // a label's first text
  const char* naastHint = nullptr;
  bool nieuweKolom = false;  // begins the page's second column
  int breedte = 0;           // a fixed width in pixels; 0: the builder's
  const char* labelNaam = nullptr;  // the row label's name, when others change it
  bool leesAlleenInRust = false;   // lookup: only a choice from the open list changes it
};

struct PaginaTabel {
  const char* bron;  // the data source of every row
  std::vector<VeldRij> rijen;
};

// Page 0: the taxpayer, on the client record.
const PaginaTabel& belastingplichtigeTabel();
// Page 1: the partner, on the same record.
const PaginaTabel& partnerTabel();
// Page 2: the two questions below the children grid.
const PaginaTabel& kindOverdrachtTabel();
// Page 3: the premium block of person 1 or 2.
const PaginaTabel& premieTabel(int person);
// Page 4: the questions of person 1 or 2.
const PaginaTabel& vragenTabel(int person);

// Every table above, for checks over all of them.
std::vector<const PaginaTabel*> alleTabellen();

}  // namespace zelvo::shell
