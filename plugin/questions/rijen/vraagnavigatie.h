#pragma once
// Moving through a whole return with the keyboard, on the question models:
// which controls can take the focus, the next or previous one across rows,
// jumps by a number of questions, the key help of a control, and what the
// keys of an answer control do. The row widgets only move the focus to the
// control this answers, and beep through the interface when it answers none.
#include <QString>

#include "plugin/questions/model/antwoordcontrol.h"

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

// The keys an answer control passes on. AltV is the key V with Alt held or
// the Alt key itself (the search's own keys); Anders is any other key.
enum class NavigatieToets { Enter, Omlaag, Omhoog, PaginaOmlaag, PaginaOmhoog, KleineS, AltV, Anders };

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

  // The return form's two flags, its own when the list has no return form.
  // With VertScrollBarTracking the question list follows the tree's
  // selection; OverruleTracking makes it follow while that is off, and is
  // set while the keyboard moves the focus.
  bool& VertScrollBarTracking();
  bool& OverruleTracking();

  // A control received the focus: the return form's current question, its
  // navigation help and tree node, and the row selected (the row before it
  // deselected), with the form's scroll-bar tracking off meanwhile.
  void ControlEnter(AntwoordControl& c);
  // A key in a control. Enter moves on and "s" in an amount of a question
  // with a specification opens it (both when the key goes down); the arrows
  // and page keys move when the key comes up, which also resets the search
  // field for every key but AltV, except in a radio button, where the arrows
  // switch between Nee and Ja. The answer is where the focus goes;
  // `afgehandeld` tells whether the key was used up (then the control must
  // not handle it itself).
  NavigatieDoel Toets(AntwoordControl& c, NavigatieToets toets, bool& afgehandeld);

  // The tree's selection moved from `oud` to `nieuw` (either may be none).
  // The old node's row is deselected; with tracking on or overruled the new
  // one is selected and the answer is true: the list scrolls to it.
  bool KnoopGewisseld(TVraag* oud, TVraag* nieuw);

  // Where the focus goes when the question's specification icon is clicked,
  // before the form opens: in a yes/no question the Ja button when the
  // answer is Ja, else Nee; otherwise the first answer control when it is
  // open for input; none else.
  NavigatieDoel SpecificatieIconDoel(TVraag& vraag) const;
  // Opens the question's specification for editing. Once the form was
  // shown the focus moves on from the question's first answer control,
  // forwards or, when the user left the form going back, backwards, beeping
  // where there is none; the answer is where it goes.
  NavigatieDoel Specificeren(TVraag& vraag);

  TVraag* Geselecteerd() const { return m_geselecteerd; }

private:
  TVraagLijst& m_lijst;
  IPiep& m_piep;
  TVraag* m_geselecteerd = nullptr;
  bool m_vertScrollBarTracking = true;
  bool m_overruleTracking = false;
};

}  // namespace zelvo::oltra
