#pragma once
// A headless model of one answer control of a question row: its kind, what it
// shows, and its states. The widget of the row mirrors it; the rules run on
// the model, so answers store and totals recalculate without a window.
//
// Two ways to change a value: Toon... only shows it (as a program setting a
// control that is not meant to store, e.g. clearing), while Typ.../Klik/
// Verlaat act as the user and run the question's event handler, which stores
// the column.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/core/datetime.h"

namespace zelvo::oltra {

class TVraag;

enum class ControlSoort { Radio, Vink, Bedrag, Datum, Memo, Edit, Lijst };

class AntwoordControl {
public:
  AntwoordControl(ControlSoort soort, int slot, TVraag* vraag) : m_soort(soort), m_slot(slot), m_vraag(vraag) {}

  ControlSoort Soort() const { return m_soort; }
  int Slot() const { return m_slot; }
  TVraag* Vraag() const { return m_vraag; }

  // The control's own enabled state. For an amount control it means "open
  // for input": false makes it read-only, grey and no tab stop, while the
  // platform's enabled state stays true and it can still take the focus.
  // For every other kind both states are the same.
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  bool PlatformEnabled() const { return m_platformEnabled; }
  bool ReadOnly() const { return m_soort == ControlSoort::Bedrag && !m_enabled; }
  bool Visible() const { return m_visible; }
  void SetVisible(bool visible) { m_visible = visible; }
  bool TabStop() const { return m_tabStop; }
  void SetTabStop(bool tabStop) { m_tabStop = tabStop; }

  // Texts of edits, memos, amounts (the digits as typed) and lists.
  const QString& Tekst() const { return m_tekst; }
  // Radio buttons and tick boxes.
  bool Checked() const { return m_checked; }
  const QString& Caption() const { return m_caption; }
  void SetCaption(const QString& caption) { m_caption = caption; }
  // Date edits; 2 is the empty date.
  DateTime Datum() const { return m_datum; }

  // Amount controls.
  int DecimalPlaces() const { return m_decimals; }
  void SetDecimalPlaces(int d) { m_decimals = d; }
  const QString& DisplayFormat() const { return m_displayFormat; }
  void SetDisplayFormat(const QString& f) { m_displayFormat = f; }
  double MaxValue() const { return m_maxValue; }
  void SetMaxValue(double v) { m_maxValue = v; }
  // The amount as a whole number: 0 for an empty text or "-"; a text that is
  // not a whole number raises Fout.
  std::int64_t AsInteger() const;
  // Lists.
  const QStringList& Items() const { return m_items; }
  void SetItems(const QStringList& items) { m_items = items; }
  int ItemIndex() const { return m_items.indexOf(m_tekst); }
  // One-line edits: the most characters typing enters.
  int MaxLength() const { return m_maxLength; }
  void SetMaxLength(int n) { m_maxLength = n; }

  // Showing only.
  void ToonTekst(const QString& text);
  void ToonBedrag(std::int64_t amount) { ToonTekst(QString::number(amount)); }
  void ToonChecked(bool checked);
  void ToonDatum(DateTime date) { m_datum = date; }

  // As the user: the text typed (the change event), a click on a radio
  // button or a tick box, a date picked, and leaving the control (exit).
  void TypTekst(const QString& text);
  void Klik();
  void KiesDatum(DateTime date);
  void Verlaat();

  // The other button of a yes/no pair.
  void SetPartner(AntwoordControl* partner) { m_partner = partner; }

private:
  ControlSoort m_soort;
  int m_slot;
  TVraag* m_vraag;
  AntwoordControl* m_partner = nullptr;
  bool m_enabled = true;
  bool m_platformEnabled = true;
  bool m_visible = true;
  bool m_tabStop = true;
  QString m_tekst;
  bool m_checked = false;
  QString m_caption;
  DateTime m_datum{2.0};
  int m_decimals = 0;
  QString m_displayFormat;
  double m_maxValue = 0;
  QStringList m_items;
  int m_maxLength = 0;
};

}  // namespace zelvo::oltra
