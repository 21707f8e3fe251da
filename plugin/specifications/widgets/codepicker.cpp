/*
 * Builds a dialog around a list of item texts and keeps the chosen code in m_chosen as the user
 * clicks. The index of an item in m_items is also its button's id in m_buttons, which is how a
 * click finds its text again. A caller sets the refused code, runs the dialog and then reads the
 * chosen code.
 */
#include "plugin/specifications/widgets/codepicker.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zelvo::specifications {

CodePickerForm::CodePickerForm(const Texts& texts, const QStringList& items,
                               std::function<QString(const QString&)> refusedLine)
    : QDialog(nullptr), m_items(items), m_refusedLine(std::move(refusedLine)) {
  setWindowTitle(texts.caption);
  auto* layout = new QVBoxLayout(this);
  m_panel = new QLabel(this);
  m_panel->setObjectName(QStringLiteral("pnlCodeBestaatNiet"));
  m_panel->setStyleSheet(QStringLiteral("color: red;"));
  m_panel->setAlignment(Qt::AlignCenter);
  m_panel->hide();
  layout->addWidget(m_panel);

  m_group = new QGroupBox(texts.groupTitle, this);
  m_group->setObjectName(texts.groupName);
  m_buttons = new QButtonGroup(this);
  auto* grid = new QGridLayout(m_group);
  // Filled column by column, as a radio group with columns lists its items.
  const int rows = (int(items.size()) + texts.columns - 1) / texts.columns;
  // The row count is rounded up: 10 items in 4 columns give 13 / 4 = 3 rows, so item 4 lands in
  // row 1, column 1. An empty list gives 0 rows, but then the loop with its division by rows does
  // not run. The column count must be at least 1.
  for (int i = 0; i < items.size(); ++i) {
    auto* radio = new QRadioButton(items[i], m_group);
    m_buttons->addButton(radio, i);
    grid->addWidget(radio, i % rows, i / rows);
  }
  connect(m_buttons, &QButtonGroup::idClicked, this, &CodePickerForm::itemClicked);
  layout->addWidget(m_group, 1);

  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(ok);
  bottom->addStretch();
  layout->addLayout(bottom);

  if (!items.isEmpty()) selectItem(0);
}

void CodePickerForm::SetNietbestaandeCode(const QString& code) {
  m_refused = code;
  // The callback must be set, as it is called for an empty code too; the line is hidden afterwards
  // in that case.
  m_panel->setText(m_refusedLine(code));
  m_panel->setVisible(!code.isEmpty());
}

void CodePickerForm::selectItem(int index) {
  // setChecked() does not make the group send idClicked, so itemClicked() is called directly to
  // keep m_chosen in step.
  if (QAbstractButton* button = m_buttons->button(index)) button->setChecked(true);
  itemClicked(index);
}

void CodePickerForm::itemClicked(int index) {
  // An index outside the list leaves the earlier choice standing. "Belgium  BEL" gives "BEL".
  if (index >= 0 && index < m_items.size()) m_chosen = m_items[index].right(3);
}

void CodePickerForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The arrow keys move the choice at once.
  if (QAbstractButton* checked = m_buttons->checkedButton()) checked->setFocus();
}

}  // namespace zelvo::specifications
