/*
 * Lets the user fill in a folder and start the take-over, which the model then carries out. The
 * edit starts with the folder the model proposes and runs apart from it until the start button
 * copies the text back. The texts come from the model again after each change of mode.
 * ToonImport2001 wraps the window in a choice request and turns its outcome into answer 0 or 1.
 */
#include "plugin/clients/overname/widgets/frmimport2001.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

namespace zelvo::oltra {

TfrmImport2001::TfrmImport2001(TInstellingen& instellingen, TKlantenLijst* lijst, QWidget* parent)
    : QDialog(parent), m_model(instellingen, lijst) {
  setObjectName(QStringLiteral("frmImport2001"));
  QFont f = font();
  f.setFamily(QStringLiteral("Verdana"));
  f.setPointSizeF(f.pointSizeF() + 2);
  setFont(f);

  lblKavo01DataDir = new QLabel(this);
  lblKavo01DataDir->setObjectName(QStringLiteral("lblKavo01DataDir"));
  edtKavo01DataDir = new QLineEdit(m_model.Kavo01DataDir, this);
  edtKavo01DataDir->setObjectName(QStringLiteral("edtKavo01DataDir"));
  edtKavo01DataDir->setMinimumWidth(edtKavo01DataDir->fontMetrics().averageCharWidth() * 50);
  lblKavo01DataDir->setBuddy(edtKavo01DataDir);
  btnKavo01DataDir = new QToolButton(this);
  btnKavo01DataDir->setObjectName(QStringLiteral("btnKavo01DataDir"));
  btnKavo01DataDir->setText(QStringLiteral("..."));
  // Without a chosen folder the edit keeps what it holds.
  connect(btnKavo01DataDir, &QToolButton::clicked, this, [this] {
    if (const auto map = ui::dialogs().chooseFolder(m_model.Teksten().mapDialoogTitel, edtKavo01DataDir->text()))
      edtKavo01DataDir->setText(*map);
  });
  btnStart = new QPushButton(this);
  btnStart->setObjectName(QStringLiteral("btnStart"));
  btnStart->setDefault(true);
  connect(btnStart, &QPushButton::clicked, this,
          [this] { ui::guarded(QStringLiteral("btnStartClick"), [this] { btnStartClick(); }); });

  auto* mapRij = new QHBoxLayout;
  mapRij->addWidget(edtKavo01DataDir, 1);
  mapRij->addWidget(btnKavo01DataDir);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  knoppen->addWidget(btnStart);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblKavo01DataDir);
  layout->addLayout(mapRij);
  layout->addLayout(knoppen);
  // Ties the window to its preferred size, so it grows or shrinks with the texts of the mode.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Fills the label and the start button, so both must exist by now.
  toonTeksten();
}

void TfrmImport2001::SetDLL_Gebruikers_Vragen_Om_DataDir_VJ(bool alleenInstelling) {
  m_model.SetDLL_Gebruikers_Vragen_Om_DataDir_VJ(alleenInstelling);
  toonTeksten();
}

void TfrmImport2001::toonTeksten() {
  const Import2001Teksten& t = m_model.Teksten();
  setWindowTitle(t.caption);
  lblKavo01DataDir->setText(t.label);
  btnStart->setText(t.knop);
}

void TfrmImport2001::btnStartClick() {
  // The model works from its own copy of the folder; without this line it would use the folder
  // from before the user's typing.
  m_model.Kavo01DataDir = edtKavo01DataDir->text();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The destructor restores the cursor also when the model raises Fout; a plain call at the end
  // would then be passed over.
  struct Cursor {
    ~Cursor() { QApplication::restoreOverrideCursor(); }
  } cursor;
  // On false the window stays open with the folder as typed, ready for another try.
  if (m_model.btnStartClick()) accept();
}

bool ToonImport2001(TInstellingen& instellingen, TKlantenLijst* lijst, bool alleenInstelling) {
  const Import2001Teksten t = Import2001TekstenVoor(alleenInstelling);
  // The second caption stands for closing the window without starting.
  const ui::ChoiceRequest vraag{t.caption, t.label, {QString(t.knop).remove('&'), QStringLiteral("Annuleren")},
                                QString(), [&](const ui::ChoiceRequest&) {
                                  TfrmImport2001 form(instellingen, lijst);
                                  form.SetDLL_Gebruikers_Vragen_Om_DataDir_VJ(alleenInstelling);
                                  form.exec();
                                  // The answer follows the press, not the result: after a failed
                                  // start, closing the window still gives 0.
                                  return form.ImporteerButtonGeklikt() ? 0 : 1;
                                }};
  return ui::dialogs().choose(vraag) == 0;
}

}  // namespace zelvo::oltra
