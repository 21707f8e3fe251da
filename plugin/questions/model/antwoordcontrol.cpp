/*
 * Holds the state of one answer control and passes user actions on to its question. The Toon
 * methods change what is shown and stop there; TypTekst, Klik and Verlaat have the new state in
 * place before they call the handler for the kind, which can read it from the control passed
 * along. Those paths need a question behind m_vraag.
 */
#include "plugin/questions/model/antwoordcontrol.h"

#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/getallen.h"
#include "plugin/questions/model/vraag.h"

namespace zelvo::oltra {

void AntwoordControl::SetEnabled(bool enabled) {
  m_enabled = enabled;
  if (m_soort == ControlSoort::Bedrag)
    m_tabStop = enabled;  // the platform's enabled state stays true
  else
    m_platformEnabled = enabled;
}

std::int64_t AntwoordControl::AsInteger() const {
  const QString t = m_tekst.trimmed();
  if (t.isEmpty() || t == QLatin1String("-")) return 0;
  if (!IsGeheelGetal(t)) throw Fout("'" + m_tekst + "' is geen geldig geheel getal");
  return t.toLongLong();
}

void AntwoordControl::ToonTekst(const QString& text) { m_tekst = text; }

void AntwoordControl::ToonChecked(bool checked) {
  m_checked = checked;
  // Only checking touches the partner; unchecking leaves it alone, so both buttons of a pair can
  // be off.
  if (checked && m_soort == ControlSoort::Radio && m_partner) m_partner->m_checked = false;
}

void AntwoordControl::TypTekst(const QString& text) {
  // The maximum length limits typing only; a text the program sets (a loaded
  // answer) is kept whole.
  ToonTekst((m_soort == ControlSoort::Edit && m_maxLength > 0) ? text.left(m_maxLength) : text);
  switch (m_soort) {
    case ControlSoort::Bedrag: m_vraag->CalcEditChange(*this); break;
    case ControlSoort::Edit: m_vraag->EditChange(*this); break;
    case ControlSoort::Lijst: m_vraag->ComboBoxChange(*this); break;
    default: break;  // memos store when left
  }
}

void AntwoordControl::Klik() {
  if (m_soort == ControlSoort::Radio) {
    ToonChecked(true);
    m_vraag->RadioButtonClick(*this);
  } else if (m_soort == ControlSoort::Vink) {
    // A tick box flips here without a handler; CheckBoxExit runs when the control is left.
    m_checked = !m_checked;
  }
}

// Holds the date; DateEditChange follows in Verlaat.
void AntwoordControl::KiesDatum(DateTime date) { m_datum = date; }

void AntwoordControl::Verlaat() {
  switch (m_soort) {
    case ControlSoort::Bedrag: m_vraag->CalcEditExit(*this); break;
    case ControlSoort::Edit: m_vraag->EditExit(*this); break;
    case ControlSoort::Memo: m_vraag->MemoExit(*this); break;
    case ControlSoort::Datum: m_vraag->DateEditChange(*this); break;
    case ControlSoort::Vink: m_vraag->CheckBoxExit(*this); break;
    default: break;
  }
}

}  // namespace zelvo::oltra
