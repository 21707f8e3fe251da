#pragma once
// Moving through a whole return with the keyboard, on the question models:
// which controls can take the focus, the next or previous one across rows,
// jumps by a number of questions, the key help of a control, and what the
// keys of an answer control do. The row widgets only move the focus to the
// control this answers, and beep through the interface when it answers none.
#include <QString>

#include "plugin/questions/antwoordcontrol.h"

namespace zelvo::oltra {

class TVraag;
class TVraagLijst;

// The beep at either end of the return.
class IPiep {
public:
  virtual ~IPiep() = default;
  virtual void Piep() = 0;
};

// Where the focus goes.
struct NavigatieDoel {
  TVraag* vraag = nullptr;
  AntwoordControl* control = nullptr;
  explicit operator bool() const { return control != nullptr; }
};

// Whether a control can receive the focus: every kind but the Ja button
// (radio buttons only as tab stops), when enabled and visible; a computed
// amount is read-only, not disabled, so it counts.
bool IsKandidaat(const AntwoordControl& c);

// The key help shown while a control has the focus, with "<S> specificeren | "
// in front when its question has a specification.
QString ToetsHulp(const AntwoordControl& c);

enum class NavigatieToets { Enter, Omlaag, Omhoog, PaginaOmlaag, PaginaOmhoog, KleineS, Anders };

class VraagNavigatie {
public:
  VraagNavigatie(TVraagLijst& lijst, IPiep& piep) : m_lijst(lijst), m_piep(piep) {}

  // The next (previous) candidate after (before) `vanaf` in the question's
  // row, else in the rows that follow (precede) in tree order; none at the
  // tree's end. No `vanaf`: from the row's first (last) control on.
  NavigatieDoel Zoek(TVraag& vraag, const AntwoordControl* vanaf, bool vooruit) const;
  // As Zoek, but beeps when nothing is found.
  NavigatieDoel GaNaarControl(TVraag& vraag, const AntwoordControl* vanaf, bool vooruit);
  // The first candidate of the question, or of a question after it.
  NavigatieDoel EersteControl(TVraag& vraag);
  // Up to `aantal` nodes on in tree order (stopping at either end), then
  // that question's first control.
  NavigatieDoel SpringVragen(TVraag& vraag, int aantal, bool vooruit);

  // A control received the focus: the return form's current question, its
  // navigation help and tree node, and the row selected (the row before it
  // deselected), with the form's scroll-bar tracking off meanwhile.
  void ControlEnter(AntwoordControl& c);
  // A key in a control. Enter moves on (`ControlKeyPress`); the arrows and
  // page keys move (`ControlKeyUp`, which also resets the search field),
  // except in a radio button, where the arrows switch between Nee and Ja;
  // "s" in an amount of a question with a specification opens it. The
  // answer is where the focus goes; `afgehandeld` tells whether the key was
  // used up (then the control must not handle it itself).
  NavigatieDoel Toets(AntwoordControl& c, NavigatieToets toets, bool& afgehandeld);

  TVraag* Geselecteerd() const { return m_geselecteerd; }

private:
  TVraagLijst& m_lijst;
  IPiep& m_piep;
  TVraag* m_geselecteerd = nullptr;
};

}  // namespace zelvo::oltra
