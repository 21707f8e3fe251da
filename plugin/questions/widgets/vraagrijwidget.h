#pragma once
// One question's row as widgets: the panel, its labels and answer controls
// placed as the row's layout says, and bound both ways to the control
// models. What the user does goes into the model as typing, clicking or
// leaving (so it stores and recalculates); Ververs puts the models' values,
// states and the row's colours back into the widgets. Keys and focus go to
// the keyboard navigation, which answers where the focus goes. A question
// with a specification shows its status icon beside the specified amount; a
// click on it opens the specification.
#include <QFont>
#include <QObject>
#include <array>
#include <functional>
#include <vector>

#include "plugin/questions/rijen/vraagnavigatie.h"
#include "plugin/questions/rijen/vraagrij.h"

class QKeyEvent;
class QLabel;
class QWidget;

namespace zelvo::oltra {

class TVraag;
class TVraagPanel;

// The platform's stand-ins for the row's named fonts ("Arial Narrow" a
// narrow sans, "MS Sans Serif" a plain sans); installed once.
void InstalleerLettervervangers();
// The line height of rows in the font: its pixel height plus 3.
int RegelHoogte(const QFont& rijFont);

class VraagRij : public QObject {
  Q_OBJECT
public:
  VraagRij(TVraag& vraag, VraagNavigatie& navigatie, const QFont& rijFont, QWidget* parent);

  TVraag& Vraag() const { return m_vraag; }
  TVraagPanel* Paneel() const { return m_paneel; }
  const RijIndeling& Indeling() const { return m_indeling; }
  QWidget* ControlWidget(int slot) const { return slot >= 0 && slot < 8 ? m_widgets[size_t(slot)] : nullptr; }
  QWidget* WidgetVan(const AntwoordControl* c) const { return c ? ControlWidget(c->Slot()) : nullptr; }
  const std::vector<QLabel*>& Labels() const { return m_labels; }
  // The specification's status icon; none without a specification.
  QLabel* SpecificatieIcoon() const { return m_icoon; }

  // The models' values, states and the row's colours into the widgets; the
  // control that has the focus keeps what is being typed unless `ookGefocust`.
  void Ververs(bool ookGefocust = false);
  // The widgets no longer report to the models (the window is closing).
  void Ontkoppel();

  // After every user action (answers may have changed in other rows).
  std::function<void()> NaActie;
  // Where the keyboard wants the focus.
  std::function<void(const NavigatieDoel&)> Focus;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void bouw(const QFont& rijFont);
  QWidget* maakWidget(const RijControl& rc, const QFont& controlFont);
  AntwoordControl* modelVan(QObject* w) const;
  void gedaan();
  bool toets(AntwoordControl& m, NavigatieToets t);
  bool toetsLosgelaten(AntwoordControl& m, const QKeyEvent& k);
  void icoonKlik();

  TVraag& m_vraag;
  VraagNavigatie& m_navigatie;
  TVraagPanel* m_paneel;
  RijIndeling m_indeling;
  std::array<QWidget*, 8> m_widgets{};
  std::vector<QLabel*> m_labels;
  QLabel* m_icoon = nullptr;
  bool m_verversen = false;
};

}  // namespace zelvo::oltra
