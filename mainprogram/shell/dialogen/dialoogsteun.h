#pragma once
// What the main window's small dialogs share: data edits that light up while
// they have the focus, Enter (and for some dialogs the Up arrow) moving the
// focus through the dialog, F12 closing it as Escape does, and posting the
// record behind the dialog when it closes.
#include <QObject>
#include <optional>

#include "mainprogram/shell/common/keyfilteradapter.h"

class QDialog;
class QPushButton;
class QWidget;

namespace zelvo::db {
class DataSet;
class DataSource;
}

namespace zelvo::shell {

class TDBEdit;

// The keys a dialog handles itself, before the focused control sees them.
class DialoogToetsen : public QObject {
public:
  // Enter: the next control; with `pijlOmhoog` the Up arrow gives the previous
  // one. F12 closes the dialog as Escape does.
  static DialoogToetsen* installeer(QDialog* dialoog, bool pijlOmhoog = false);
  // Also watches a control that was added after the dialog was set up.
  void volg(QWidget* control);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  DialoogToetsen(QDialog* dialoog, bool pijlOmhoog);
  QDialog* dialoog_;
  bool pijlOmhoog_;
};

// The one form of its kind made at the program's start, reachable by the
// commands that show it.
template <typename Vorm>
class EnigeVorm {
public:
  static Vorm* instance() { return static_cast<Vorm*>(eerste_); }

protected:
  EnigeVorm() {
    if (!eerste_) eerste_ = this;
  }
  ~EnigeVorm() {
    if (eerste_ == this) eerste_ = nullptr;
  }

private:
  static inline EnigeVorm* eerste_ = nullptr;
};

// The wide "Sluiten" panel at a dialog's foot; a click closes the dialog
// through its own close rules.
QPushButton* maakSluitenPanel(QDialog* dialoog);

// The focus to the next (or previous) control of the window, in tab order.
void volgendeControl(QWidget* venster, bool vooruit = true);

// Highlighted while it has the focus (dark blue with white text), white with
// black text otherwise.
void kleurBijFocus(QWidget* control);

// A data edit named `naam` on `veld` of `bron`, coloured by the focus and with
// the input rule, when one is given.
TDBEdit* maakDataEdit(QWidget* ouder, const char* naam, const char* veld, db::DataSource* bron,
                      std::optional<KeyFilterKind> invoer = std::nullopt);

// When the dataset is being edited or inserted: post it, have it written and
// read it again. A failure is raised to the caller.
void postAlsBewerkt(db::DataSet* dataSet);

}  // namespace zelvo::shell
