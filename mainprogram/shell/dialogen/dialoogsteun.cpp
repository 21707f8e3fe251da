/*
 * Shared building blocks for dialogs: keyboard handling, focus colours, data edits and saving.
 * Both the keys and the colours work through event filters owned by the dialog or control they
 * serve, so they disappear with it. DialoogToetsen turns key presses into focus moves by
 * volgendeControl or into a reject of the dialog.
 */
#include "mainprogram/shell/dialogen/dialoogsteun.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/dbedit.h"
#include "platform/db/dataset.h"

namespace zelvo::shell {

namespace {

class FocusKleur : public QObject {
public:
  using QObject::QObject;
  // Returns false in every case, so the control still handles its own focus events after the
  // colour change.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (auto* w = qobject_cast<QWidget*>(watched)) {
      if (event->type() == QEvent::FocusIn) HighlightDBEdit(w);
      if (event->type() == QEvent::FocusOut) UnhighlightDBEdit(w);
    }
    return false;
  }
};

}  // namespace

// Walks the focus chain from the focused widget, or from the window when nothing has the focus.
// The chain is a ring, so the walk ends at its start; when no widget qualifies the focus stays
// put.
void volgendeControl(QWidget* venster, bool vooruit) {
  QWidget* begin = venster->focusWidget() ? venster->focusWidget() : venster;
  QWidget* w = begin;
  do {
    w = vooruit ? w->nextInFocusChain() : w->previousInFocusChain();
    // Skips widgets of other windows and those that are hidden, disabled or not reachable by Tab.
    if (w->window() == venster && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(venster) &&
        w->isEnabled()) {
      w->setFocus(vooruit ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  } while (w != begin);
}

DialoogToetsen::DialoogToetsen(QDialog* dialoog, bool pijlOmhoog)
    : QObject(dialoog), dialoog_(dialoog), pijlOmhoog_(pijlOmhoog) {}

DialoogToetsen* DialoogToetsen::installeer(QDialog* dialoog, bool pijlOmhoog) {
  auto* toetsen = new DialoogToetsen(dialoog, pijlOmhoog);
  dialoog->installEventFilter(toetsen);
  // Key presses go to the focused child first, so a filter on the dialog alone would come too
  // late. Only children that exist now are covered: call this after building the dialog, or use
  // volg for later ones.
  for (QWidget* w : dialoog->findChildren<QWidget*>()) toetsen->volg(w);
  return toetsen;
}

void DialoogToetsen::volg(QWidget* control) { control->installEventFilter(this); }

bool DialoogToetsen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  // A drop-down list is a window of its own: its keys stay its own.
  if (!w || w->window() != dialoog_) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Enter on the numeric keypad carries KeypadModifier, which is dropped so that it counts as
  // plain Enter. Combinations such as Shift+Enter go on to the control.
  const auto mods = key->modifiers() & ~Qt::KeypadModifier;
  if (mods != Qt::NoModifier) return false;
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      volgendeControl(dialoog_, true);
      return true;
    case Qt::Key_Up:
      if (!pijlOmhoog_) return false;
      volgendeControl(dialoog_, false);
      return true;
    case Qt::Key_F12:
      dialoog_->reject();
      return true;
    default:
      return false;
  }
}

QPushButton* maakSluitenPanel(QDialog* dialoog) {
  auto* sluiten = new QPushButton(QStringLiteral("Sluiten"), dialoog);
  sluiten->setObjectName(QStringLiteral("PanelSluiten"));
  sluiten->setAutoDefault(false);
  QObject::connect(sluiten, &QPushButton::clicked, dialoog, &QDialog::accept);
  return sluiten;
}

void kleurBijFocus(QWidget* control) {
  // Sets the resting colours at once, since the filter acts only when the focus changes.
  UnhighlightDBEdit(control);
  control->installEventFilter(new FocusKleur(control));
}

TDBEdit* maakDataEdit(QWidget* ouder, const char* naam, const char* veld, db::DataSource* bron,
                      std::optional<KeyFilterKind> invoer) {
  auto* edit = new TDBEdit(ouder);
  edit->setObjectName(QLatin1String(naam));
  edit->setDataField(QLatin1String(veld));
  edit->setDataSource(bron);
  kleurBijFocus(edit);
  if (invoer) KeyFilterAdapter::install(edit, *invoer);
  return edit;
}

void postAlsBewerkt(db::DataSet* dataSet) {
  if (!dataSet || (dataSet->state() != db::DataSetState::Edit && dataSet->state() != db::DataSetState::Insert))
    return;
  // The order matters: the record is posted before it is flushed and read again. An exception from
  // one step skips the rest and reaches the caller.
  dataSet->post();
  dataSet->flushBuffers();
  dataSet->refresh();
}

}  // namespace zelvo::shell
