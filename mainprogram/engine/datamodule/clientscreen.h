#pragma once
// What the data module needs of the main window, and nothing more. The main
// window implements this interface and hands it to the data module; the
// engine itself never knows a widget. Tests install a recording fake.
//
// Everything past the first two methods has a neutral default (nothing shown,
// no person, no page), so that a main window that does not show a part yet,
// and fakes that only care about some of it, still work.
#include <QString>

#include "platform/core/datetime.h"

namespace zelvo {

class ClientScreen {
public:
  virtual ~ClientScreen() = default;

  // NoEmptyRecord on the children grid: refreshes the grid and cancels a
  // pending child row (edit or insert) whose columns are all empty. Runs
  // before the children table's pending edit is posted.
  virtual void NoEmptyRecordKinderen() = 0;

  // Shows or hides the label "Partner" and the partner's result fields; the
  // calculation shows them when the client has a fiscal partner.
  virtual void ShowPartnerColumn(bool visible) = 0;

  // ---- the client record ----------------------------------------------------
  // The current person of the window (Bel_Aangever): 1 taxpayer, 2 partner,
  // 0 before the window has chosen one.
  virtual int CurrentPerson() const { return 0; }
  // DBEdit_Zoeknaam takes the focus when it can (a new client begins with its
  // search name).
  virtual void FocusZoeknaam() {}
  // DBEdit_Gez_hh (months of joint household) takes the focus.
  virtual void FocusGezamenlijkeHuishouding() {}
  // Enables or disables the single-elderly flag's edit of a person:
  // DBEdit_AlleenstAOWBPL for 1, DBEdit_AlleenstAOWPar for 2.
  virtual void EnableAlleenstaandeOuderenEdit(int /*person*/, bool /*enabled*/) {}
  // Whether the active control is DBEdit34, the taxpayer's date of death.
  virtual bool OverlijdensdatumBelplActief() const { return false; }
  // Enables or disables the partner button SpdBttn_Vrouw.
  virtual void EnablePartnerButton(bool /*enabled*/) {}
  // SpdBttn_ManClick: the window switches to the taxpayer.
  virtual void SwitchToTaxpayer() {}
  // Show a person's birth date with the age, and the filing date.
  virtual void SetGeboorteDatumBpl(DateTime /*date*/) {}
  virtual void SetGeboorteDatumPar(DateTime /*date*/) {}
  virtual void SetAangifteDatumBpl(DateTime /*date*/) {}
  virtual void SetAangifteDatumPar(DateTime /*date*/) {}
  // The name of a status code (Statuscodes.db).
  virtual QString GetStatusNaam(int /*code*/) { return {}; }
  // The ID-document status of a person in yellow: LabelIDDocStatus for 1,
  // LabelP_IDDocStatus for 2.
  virtual void ShowIDDocStatus(int /*person*/, const QString& /*text*/) {}
  // ShowTableState: the table's state text in panel 0 of the named status bar
  // ("StatusBar_Belpl", "StatusBar_Partner", "StatusBar_Kinderen", ...).
  virtual void ShowTableState(const QString& /*statusBar*/, const QString& /*stateText*/) {}

  // ---- the children page ------------------------------------------------------
  // The children grid's current column becomes the first.
  virtual void FirstChildColumn() {}
  // ProgressBar_Kinderen at a position of a maximum.
  virtual void SetChildProgress(int /*position*/, int /*maximum*/) {}
  // One of the six age-count labels ("Lbl_kind6", "Lbl_kind12", "Lbl_Kind16",
  // "Lbl_Kind17", "Lbl_Kind18", "Lbl_Kind27") gets its text.
  virtual void ShowChildAgeCount(const QString& /*label*/, const QString& /*text*/) {}

  // ---- status bars -------------------------------------------------------------
  // The index of the visible page (0 client, 1 partner, 2 children,
  // 3 miscellaneous, 4 questions, 5 menu); -1 when none.
  virtual int ActivePage() const { return -1; }
  // Repaints the named status bar.
  virtual void RepaintStatusBar(const QString& /*statusBar*/) {}
};

}  // namespace zelvo
