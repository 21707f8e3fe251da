// Loading answers from their text form: a client's return, last year's answers
// and the members of a fiscal unity. Every value goes into its control and the
// control's storing handler stores the column, so a loaded answer sets off the
// same answered flags and recalculations as a typed one.
#include <functional>

#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/datums.h"
#include "plugin/questions/bestanden/getallen.h"
#include "plugin/questions/bestanden/tekstroutines.h"
#include "plugin/questions/model/vraag.h"

namespace zelvo::oltra {

namespace {

// The fields of an answer text, split from the left at ";"; the last field
// asked for is the rest of the text.
class Velden {
public:
  explicit Velden(const QString& text) : m_rest(text) {}
  QString Volgend() {
    const qsizetype at = m_rest.indexOf(QChar(';'));
    QString veld;
    if (at < 0) {
      veld = m_rest;
      m_rest.clear();
    } else {
      veld = m_rest.left(at);
      m_rest = m_rest.mid(at + 1);
    }
    return veld;
  }
  // Field n counted from 1 of the text as it was when made.
  static QString Nde(const QString& text, int n) {
    Velden v(text);
    QString veld;
    for (int i = 0; i < n; ++i) veld = v.Volgend();
    return veld;
  }
  // The text after the first n fields.
  static QString Na(const QString& text, int n) {
    Velden v(text);
    for (int i = 0; i < n; ++i) v.Volgend();
    return v.m_rest;
  }
  const QString& Rest() const { return m_rest; }

private:
  QString m_rest;
};

// The text between "<tag>" and "</tag>" when the closing tag is there; the
// text then goes on after the closing tag.
QString NeemTag(QString& text, const QString& tag) {
  const QString open = "<" + tag + ">", sluit = "</" + tag + ">";
  const qsizetype eind = text.indexOf(sluit);
  if (eind < 0) return QString();
  const qsizetype begin = text.indexOf(open);
  const QString waarde = begin >= 0 && begin < eind ? text.mid(begin + open.size(), eind - begin - open.size()) : QString();
  text = text.mid(eind + sluit.size());
  return waarde;
}

bool IsJaNeeType(TAntwType t) { return t >= AT_JANEE && t <= AT_JANEE_SPEC; }

}  // namespace

std::int64_t TVraag::leesGeheel(const QString& veld) const {
  const QString t = veld.trimmed();
  if (t.isEmpty() || t == QLatin1String("-")) return 0;
  if (!IsGeheelGetal(t))
    throw Fout("Ongeldig geheel getal '" + veld + "' in het antwoord van vraag " + ExternVraagID() + " (" +
               QString::number(SlotIndex()) + ") " + GetVraagStr(0).trimmed());
  return t.toLongLong();
}

// An empty field, or "-", is an answer of 0: "5;" loads as 5 and 0, so the
// question counts as answered as it did when it was saved.
void TVraag::laadBedrag(int slot, const QString& veld) {
  AntwoordControl* c = AntwCtrl(slot);
  // A computed column follows its parts and is never loaded.
  if (!c || c->Soort() != ControlSoort::Bedrag || !c->Enabled()) return;
  const QString t = veld.trimmed();
  if (c->DecimalPlaces() > 0) {
    double d = 0;
    if (!t.isEmpty() && !LeesFloat(t, d))
      throw Fout("Ongeldig getal '" + veld + "' in het antwoord van vraag " + ExternVraagID() + " (" +
                 QString::number(SlotIndex()) + ") " + GetVraagStr(0).trimmed());
    if (m_alleenControleren) return;
    c->ToonTekst(t.isEmpty() ? QString("0") : t);
  } else {
    const std::int64_t bedrag = leesGeheel(t);
    if (m_alleenControleren) return;
    c->ToonBedrag(bedrag);
  }
  CalcEditChange(*c);
}

void TVraag::telBedragBij(int slot, const QString& veld) {
  AntwoordControl* c = AntwCtrl(slot);
  if (!c || c->Soort() != ControlSoort::Bedrag || !c->Enabled()) return;
  const QString t = veld.trimmed();
  if (t.isEmpty() || t == QLatin1String("-")) return;
  std::int64_t som = 0;
  if (__builtin_add_overflow(c->AsInteger(), leesGeheel(t), &som))
    throw Fout("Het totaal van vraag " + ExternVraagID() + " valt buiten het bereik");
  if (m_alleenControleren) return;
  c->ToonBedrag(som);
  CalcEditChange(*c);
}

void TVraag::laadJaNee(const QString& veld) {
  if (m_alleenControleren) return;
  if (veld == QLatin1String("Ja")) {
    if (AntwoordControl* ja = AntwCtrl(1)) ja->Klik();
  } else if (veld == QLatin1String("Nee")) {
    if (AntwoordControl* nee = AntwCtrl(0)) nee->Klik();
  }
}

void TVraag::laadDatum(int slot, const QString& veld) {
  AntwoordControl* c = AntwCtrl(slot);
  // No date written: nothing picked, the column stays as it is.
  if (!c || veld.trimmed().isEmpty() || m_alleenControleren) return;
  c->KiesDatum(TekstNaarDatum(veld.trimmed()));
  DateEditChange(*c);
}

void TVraag::laadMemo(int slot, const QString& tekst) {
  AntwoordControl* c = AntwCtrl(slot);
  if (!c || m_alleenControleren) return;
  QStringList regels;
  QString rest = tekst;
  for (;;) {
    const qsizetype at = rest.indexOf(QLatin1String("<MEMOREGEL>"));
    if (at < 0) break;
    rest = rest.mid(at + 11);
    regels << XmlDecode(LeesTagWaarde("REGELTEKST", rest));
    const qsizetype eind = rest.indexOf(QLatin1String("</MEMOREGEL>"));
    rest = eind < 0 ? QString() : rest.mid(eind + 12);
  }
  if (regels.isEmpty()) return;
  c->ToonTekst(regels.join(QLatin1String("\r\n")));
  MemoExit(*c);
}

void TVraag::laadTekst(int slot, const QString& tekst) {
  if (m_alleenControleren) return;
  AntwoordControl* c = AntwCtrl(slot);
  if (!c) return;
  c->ToonTekst(tekst);
  if (c->Soort() == ControlSoort::Lijst) ComboBoxChange(*c);
  else EditChange(*c);
}

void TVraag::laadVink(bool aangevinkt) {
  if (m_alleenControleren) return;
  AntwoordControl* c = AntwCtrl(0);
  c->ToonChecked(aangevinkt);
  CheckBoxExit(*c);
}

void TVraag::laadStelsel(const QString& letter) {
  AntwoordControl* c = AntwCtrl(2);
  if (c && c->Items().contains(letter)) laadTekst(2, letter);
}

// Each text is first read through without storing anything, so a field that
// does not read leaves the question as it was.
void TVraag::SetAntwAsString(const QString& value) {
  controleerEerst([&] { laadAntwoord(value); });
}

void TVraag::SetAntwoordVorigJaarAsString(const QString& value) {
  controleerEerst([&] { laadVorigJaar(value); });
}

void TVraag::ConsolideerAntwoordString(const QString& sAntw) {
  controleerEerst([&] { consolideer(sAntw); });
}

void TVraag::controleerEerst(const std::function<void()>& laad) {
  m_alleenControleren = true;
  try {
    laad();
  } catch (...) {
    m_alleenControleren = false;
    throw;
  }
  m_alleenControleren = false;
  laad();
}

void TVraag::laadAntwoord(const QString& value) {
  Velden v(value);
  switch (m_antwType) {
    case AT_GEEN: return;
    case AT_JANEE: laadJaNee(v.Volgend()); return;
    case AT_VINK: {
      // A text that is neither leaves the tick box as it was, so an empty
      // answer stays empty.
      const QString veld = v.Volgend();
      if (veld == QLatin1String("Ja") || veld == QLatin1String("Nee")) laadVink(veld == QLatin1String("Ja"));
      return;
    }
    case AT_JANEE_2DATUMS:
      laadJaNee(v.Volgend());
      laadDatum(2, v.Volgend());
      laadDatum(3, v.Volgend());
      return;
    case AT_JANEE_BUITENLANDSE_VERGOEDINGEN: {
      QString rest = value;
      laadJaNee(NeemTag(rest, "BOOLEAN"));
      if (rest.contains(QLatin1String("</BETAALD>"))) laadBedrag(2, NeemTag(rest, "BETAALD"));
      laadMemo(3, rest);
      return;
    }
    case AT_JANEE_SPEC1REGEL: {
      laadJaNee(v.Volgend());
      const QString uitleg = v.Rest();
      if (!uitleg.isEmpty()) laadTekst(2, uitleg);
      return;
    }
    case AT_JANEE_SPEC: {
      QString rest = value;
      laadJaNee(NeemTag(rest, "BOOLEAN"));
      laadMemo(2, rest);
      return;
    }
    case AT_DATUM: laadDatum(0, v.Volgend()); return;
    case AT_TEKST: laadMemo(0, value); return;
    case AT_TEKST1REGEL: {
      const QString tekst = XmlDecode(value);
      if (!tekst.isEmpty()) laadTekst(0, tekst);
      return;
    }
    case AT_GETAL: laadBedrag(0, v.Volgend()); return;
    case AT_DUO_GETALLEN:
    case AT_RESERVE_HERW:
    case AT_RESERVE_RISK:
      laadBedrag(0, v.Volgend());
      laadBedrag(1, v.Volgend());
      return;
    case AT_PERCENTAGE:
      v.Volgend();  // the result follows from the other two
      laadBedrag(1, v.Volgend());
      laadBedrag(0, v.Rest());
      return;
    case AT_VERLIESVERREK: {
      v.Volgend();  // the remainder follows from the other two
      const QString verrekening = v.Volgend();
      // The amount before the offset first: the offset is checked against it.
      laadBedrag(0, v.Volgend());
      laadBedrag(1, verrekening);
      return;
    }
    case AT_WINSTUITDELING:
      laadBedrag(3, v.Volgend());
      laadBedrag(2, v.Volgend());
      laadDatum(1, v.Volgend());
      laadDatum(0, v.Volgend());
      return;
    case AT_MUT_CO_FI:
    case AT_CO_AFSCHRIJVING:
      for (int slot = 0; slot < 4; ++slot) laadBedrag(slot, v.Volgend());
      return;
    case AT_CO_FIN_ACTIVA:
      for (int slot = 0; slot < 3; ++slot) laadBedrag(slot, v.Volgend());
      return;
    case AT_CO_VOORRAAD: {
      laadBedrag(0, v.Volgend());
      laadBedrag(1, v.Volgend());
      laadStelsel(v.Volgend());
      laadBedrag(3, v.Volgend());
      return;
    }
    case AT_CO_OPEN: {
      laadBedrag(0, v.Volgend());
      laadBedrag(1, v.Volgend());
      const QString vrij = v.Rest();
      laadTekst(2, vrij.isEmpty() ? QString(" ") : vrij);
      return;
    }
    default: onverwachtType("GetAntwAsString: Onverwacht antwoordtype ");
  }
}

void TVraag::laadVorigJaar(const QString& value) {
  auto beginUitEind = [&] { laadBedrag(0, Velden::Nde(value, 2)); };
  switch (m_antwType) {
    case AT_NULL: onverwachtType("GetAntwAsString: Onverwacht antwoordtype ");
    case AT_VINK:
      if (value == QLatin1String("Ja")) laadVink(true);
      return;
    case AT_DUO_GETALLEN:
    case AT_MUT_CO_FI:
    case AT_RESERVE_RISK:
    case AT_CO_FIN_ACTIVA: beginUitEind(); return;
    case AT_CO_AFSCHRIJVING:
      beginUitEind();
      laadBedrag(3, Velden::Na(value, 6));
      return;
    case AT_CO_VOORRAAD: {
      beginUitEind();
      laadStelsel(Velden::Nde(value, 5));
      return;
    }
    case AT_CO_OPEN: {
      beginUitEind();
      const QString vrij = Velden::Na(value, 4);
      if (!vrij.isEmpty()) laadTekst(2, vrij);
      return;
    }
    default:
      if (m_antwType > AT_CO_OPEN) onverwachtType("GetAntwAsString: Onverwacht antwoordtype ");
      return;  // nothing of last year carries over
  }
}

void TVraag::consolideer(const QString& sAntw) {
  if (m_antwType == AT_NULL || m_antwType > AT_CO_OPEN) onverwachtType("GetAntwAsString: Onverwacht antwoordtype ");
  if (IsJaNeeType(m_antwType)) {
    QString rest = sAntw;
    const QString jaNee = m_antwType == AT_JANEE_BUITENLANDSE_VERGOEDINGEN || m_antwType == AT_JANEE_SPEC
                              ? NeemTag(rest, "BOOLEAN")
                              : Velden::Nde(sAntw, 1);
    // Any member's "Ja" makes the whole unity's answer "Ja".
    if (jaNee.compare(QLatin1String("JA"), Qt::CaseInsensitive) == 0) laadJaNee("Ja");
    return;
  }
  auto veld = [&](int n) { return Velden::Nde(sAntw, n); };
  switch (m_antwType) {
    case AT_GETAL:
      if (AntwoordControl* c = AntwCtrl(0); c && c->DecimalPlaces() > 0) {
        if (!m_alleenControleren) CalcEditChange(*c);  // a rate or factor is not a sum: stored again as it is
        return;
      }
      telBedragBij(0, veld(1));
      return;
    case AT_DUO_GETALLEN:
    case AT_RESERVE_HERW:
    case AT_RESERVE_RISK:
    case AT_MUT_CO_FI:
    case AT_CO_OPEN:
      telBedragBij(0, veld(1));
      telBedragBij(1, veld(2));
      return;
    case AT_VERLIESVERREK:
      telBedragBij(0, veld(3));
      telBedragBij(1, veld(2));
      return;
    case AT_WINSTUITDELING:
      telBedragBij(3, veld(1));
      telBedragBij(2, veld(2));
      return;
    case AT_CO_AFSCHRIJVING:
      for (int k = 0; k < 4; ++k) telBedragBij(k, veld(k + 1));
      return;
    case AT_CO_FIN_ACTIVA:
      for (int k = 0; k < 3; ++k) telBedragBij(k, veld(k + 1));
      return;
    case AT_CO_VOORRAAD: {
      telBedragBij(0, veld(1));
      telBedragBij(1, veld(2));
      telBedragBij(3, veld(4));
      const QString letter = veld(3).trimmed();
      AntwoordControl* c = AntwCtrl(2);
      if (c && !letter.isEmpty() && letter != c->Tekst()) {
        // Members valued on different systems: "O" (other).
        const QString keuze = c->Tekst().isEmpty() ? letter : QString("O");
        laadStelsel(keuze);
      }
      return;
    }
    default: return;  // dates, texts, tick boxes and percentages are not added up
  }
}

}  // namespace zelvo::oltra
