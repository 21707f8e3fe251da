// The answers of a question: reading and storing its columns with what storing
// sets off, the answered rule per type, clearing, the text form of the return
// file, and the storing handlers of its answer controls.
#include <QLocale>
#include <set>

#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/datums.h"
#include "plugin/questions/bestanden/getallen.h"
#include "plugin/questions/bestanden/tekstroutines.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/model/vragenlijst.h"
#include "plugin/questions/bestanden/wordwrap.h"

namespace zelvo::oltra {

namespace {

// The columns that read as 0 when empty.
const std::set<int>& nulKolommen(TAntwType t) {
  // The sets are static because the caller receives a reference, which must outlive the call. The
  // outcome column of AT_PERCENTAGE is in none of them, so WisAntwoorden stores a real 0 there.
  static const std::set<int> none, c0{0}, c01{0, 1}, c23{2, 3}, c012{0, 1, 2}, c0123{0, 1, 2, 3}, c013{0, 1, 3};
  switch (t) {
    case AT_GETAL: return c0;
    case AT_DUO_GETALLEN:
    case AT_CO_OPEN:
    case AT_RESERVE_HERW:
    case AT_RESERVE_RISK: return c01;
    case AT_WINSTUITDELING: return c23;
    case AT_VERLIESVERREK:
    case AT_CO_FIN_ACTIVA: return c012;
    case AT_MUT_CO_FI:
    case AT_CO_AFSCHRIJVING: return c0123;
    case AT_CO_VOORRAAD: return c013;
    default: return none;
  }
}

// Rests on the order of TAntwType: a value placed between these two becomes a yes/no type, and
// WisAntwoorden would start it at "no".
bool isJaNeeType(TAntwType t) { return t >= AT_JANEE && t <= AT_JANEE_SPEC; }

// An empty column counts as 0, so differences and comparisons also work on a column that was never
// filled.
std::int64_t alsGetal(const QVariant& v) { return v.isValid() ? v.toLongLong() : 0; }

// An empty column gives empty text rather than a zero, which keeps "not filled" and "filled with
// 0" apart in the return file.
QString bedragTekst(const QVariant& v) {
  if (!v.isValid()) return QString();
  if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
    // A real in the plug-in's number format: the shortest text that reads back
    // as the same value, in fixed notation (the reader takes no exponent),
    // decimal comma.
    return QString::number(v.toDouble(), 'f', QLocale::FloatingPointShortest).replace(QChar('.'), QChar(','));
  }
  return GetalNaarTekst(v.toLongLong());
}

QString jaNee(const QVariant& v) { return v.isValid() ? JaNeeTekst(v.toBool()) : QString(); }

QString datumTekst(const QVariant& v) { return v.isValid() ? DatumNaarTekst(DateTime(v.toDouble())) : QString(); }

// An empty memo yields no element at all. Otherwise the text becomes numbered lines: "a", a blank
// line and "b" give MNR 1, 2 and 3, the second with an empty REGELTEKST.
QString memoTekst(const QVariant& v) {
  const QString text = v.isValid() ? v.toString() : QString();
  if (text.isEmpty()) return QString();
  QString out = "<MEMO>";
  // Each of the memo's own lines is wrapped by itself: a line broken right in
  // front of a line break would otherwise leave an empty line there, and the
  // memo would grow by one empty line on every load and save.
  QStringList lines;
  // The split is on CR LF together; a lone line feed does not start a new line here.
  for (const QString& alinea : text.split(QLatin1String("\r\n"))) {
    const QStringList delen = TWordWrap::Wrap(alinea, 70);
    // When wrapping gives no pieces, an empty line is still added, so blank lines inside the memo
    // keep their place and number.
    if (delen.isEmpty()) lines << QString();
    else lines << delen;
  }
  for (int i = 0; i < lines.size(); ++i)
    out += "<MEMOREGEL><MNR>" + QString::number(i + 1) + "</MNR><REGELTEKST>" + XmlEncode(lines[i]) +
           "</REGELTEKST></MEMOREGEL>";
  return out + "</MEMO>";
}

// Percentage (two decimals) of a whole amount, halves to even, exactly.
__extension__ typedef __int128 Int128;

// The percentage becomes whole hundredths first, and from there the sum is in integers. 12.5% of
// 100 is 1250 * 100 = 125000, over 10000 that is 12 remainder 5000: a tie, and 12 is even, so 12.
// 13.5% gives 13 with the same tie and goes up to 14. The product is 128 bits wide because it can
// exceed 64 bits.
std::int64_t percentageVan(double percentage, std::int64_t basis) {
  const Int128 honderdsten = static_cast<Int128>(std::llround(percentage * 100.0));
  const Int128 teller = honderdsten * basis;
  const Int128 noemer = 10000;
  Int128 q = teller / noemer, r = teller % noemer;
  // C++ division truncates towards zero, so a negative remainder is shifted to make q the lower
  // neighbour. For -125000, q = -12 and r = -5000 become -13 and 5000.
  if (r < 0) {
    r += noemer;
    q -= 1;
  }
  // The parity test compares with 0 and not with 1, because an odd negative q leaves -1. In the
  // example above -13 is odd, so the tie moves up to -12.
  if (2 * r > noemer || (2 * r == noemer && (q % 2) != 0)) q += 1;
  return static_cast<std::int64_t>(q);
}

}  // namespace

// The 0 for an empty column exists only in the result; the column itself stays empty. Code that
// must see the difference, such as GetAntwAsString, reads m_antwoord directly.
QVariant TVraag::GetAntwoord(int index) const {
  if (index < 0 || index >= AantalAntwoordVelden) throw Fout("Ongeldige antwoordkolom " + QString::number(index));
  const QVariant& v = m_antwoord[size_t(index)];
  if (!v.isValid() && nulKolommen(m_antwType).count(index)) return QVariant(qlonglong(0));
  return v;
}

// The column number is used as the slot number here, so ask this only for columns whose control
// sits in the slot of the same number. A column without a control does not take part and cannot
// hold back the answered mark.
bool TVraag::kolomTeltMee(int index) const {
  const AntwoordControl* c = AntwCtrl(index);
  // A computed amount control is read-only but still enabled on the platform.
  return c && c->Visible() && c->PlatformEnabled();
}

// Shows a derived amount and stores it along the same path as user input, so this re-enters
// SetAntwoord for the same question. Without a control in the slot, nothing is stored either.
void TVraag::zetStoringControlWaarde(int slot, std::int64_t value) {
  AntwoordControl* c = AntwCtrl(slot);
  if (!c) return;
  c->ToonBedrag(value);
  CalcEditChange(*c);
}

// Can re-enter itself: step 6 may store derived columns through their controls, and such a nested
// call runs its own steps 7 and 8 before the outer one gets there. Step 1 ends the recursion as
// soon as a derived value repeats. An empty column never matches in step 1, so a first value
// passes even when it is 0.
void TVraag::SetAntwoord(int index, const QVariant& value) {
  if (index < 0 || index >= AantalAntwoordVelden) throw Fout("Ongeldige antwoordkolom " + QString::number(index));
  QVariant& slot = m_antwoord[size_t(index)];
  // 1. The same value again changes nothing.
  if (slot.isValid() && slot == value) return;
  // 2. A first value that is itself empty fills silently.
  // A real (a rate, a factor) is an answer whatever its value: only an empty
  // column counts as empty there.
  const bool isReeel = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float;
  // Silent means just that step 8 is skipped; the changed mark, the store and the answered rule
  // still follow.
  const bool stil = !slot.isValid() && !isReeel && VariantWaardeLeeg(value);
  // 3. The return is changed.
  IAangifteHost* host = Host();
  if (host) host->SetGewijzigd(true);
  // 4. The total of certain reserves follows the reserve's amount.
  if (m_onderdeelVanBepaaldeReserves != 0) {
    if (m_antwType != AT_RESERVE_HERW && m_antwType != AT_RESERVE_RISK)
      throw Fout("Alleen een reserve telt mee in het totaal van bepaalde reserves (vraag " + ExternVraagID() + ")");
    // The column that counts differs by type. For AT_RESERVE_HERW the user's amount in column 1
    // reaches the total through the derived column 0, whose own nested store passes here.
    if ((m_antwType == AT_RESERVE_HERW && index == 0) || (m_antwType == AT_RESERVE_RISK && index == 1)) {
      // Needs the old value, so it must come before step 5. With a factor of -1, going from 100 to
      // 150 sends a mutation of -50; an empty old value counts as 0.
      const std::int64_t mutatie = (alsGetal(value) - alsGetal(slot)) * m_onderdeelVanBepaaldeReserves;
      if (host) host->MuteerTotaalVanBepaaldeReserves(mutatie);
    }
  }
  // 5. Stored.
  slot = value;
  // 6. Answered, by type.
  if (!m_isBerekendAntwoord) zetIngevuldNaType(index);
  // 7. Equality link.
  if (m_gelijkAan) vergelijkGelijkAan();
  // 8. The sums above it.
  if (!stil) {
    // The ordinary sum runs before the two special calculations, and all of them read the answer
    // after it was stored.
    if (IHerberekening* r = m_lijst->Herberekening()) {
      if (m_calcNaar) r->Herbereken(*m_calcNaar);
      if (m_calcNaarSpeciaal1) r->HerberekenSpeciaal(*m_calcNaarSpeciaal1);
      if (m_calcNaarSpeciaal2) r->HerberekenSpeciaal(*m_calcNaarSpeciaal2);
    }
  }
}

// Runs after the store and, besides the answered mark, fills the derived columns of some types.
// For a computed answer SetAntwoord skips this method, and with it those derivations.
void TVraag::zetIngevuldNaType(int index) {
  auto gevuld = [this](int k) { return kolomGevuld(k); };
  // A hidden or disabled column is passed over; if none of the listed columns takes part, the
  // result is true.
  auto alleMeetellendeGevuld = [&](std::initializer_list<int> cols) {
    for (int k : cols)
      if (kolomTeltMee(k) && !gevuld(k)) return false;
    return true;
  };
  switch (m_antwType) {
    case AT_JANEE:
    case AT_VINK:
    case AT_DATUM:
    case AT_TEKST:
    case AT_TEKST1REGEL:
      SetIngevuld(true);
      break;
    // "No" is a complete answer by itself; "yes" also needs both following columns.
    case AT_JANEE_2DATUMS:
    case AT_JANEE_BUITENLANDSE_VERGOEDINGEN:
      if (!gevuld(0)) SetIngevuld(false);
      else if (!m_antwoord[0].toBool()) SetIngevuld(true);
      else SetIngevuld(gevuld(1) && gevuld(2));
      break;
    case AT_JANEE_SPEC1REGEL:
    case AT_JANEE_SPEC:
      if (!gevuld(0)) SetIngevuld(false);
      else if (!m_antwoord[0].toBool()) SetIngevuld(true);
      else SetIngevuld(gevuld(1) && !m_antwoord[1].toString().isEmpty());
      break;
    case AT_PERCENTAGE:
      if (gevuld(0) && gevuld(1)) {
        SetIngevuld(true);
        // With 5 in column 0 and 2000 in column 1, column 2 becomes 100. Storing it comes back to
        // this case, computes 100 again and stops at the unchanged value.
        zetStoringControlWaarde(2, percentageVan(m_antwoord[0].toDouble(), alsGetal(m_antwoord[1])));
      } else {
        SetIngevuld(false);
      }
      break;
    case AT_GETAL: SetIngevuld(alleMeetellendeGevuld({0})); break;
    case AT_DUO_GETALLEN:
    case AT_RESERVE_RISK: SetIngevuld(alleMeetellendeGevuld({0, 1})); break;
    case AT_VERLIESVERREK: {
      SetIngevuld(alleMeetellendeGevuld({0, 1}));
      const std::int64_t voor = alsGetal(m_antwoord[0]);
      std::int64_t verrekening = alsGetal(m_antwoord[1]);
      // An offset larger than the amount is reset to 0, not cut down to it: 500 with 600 leaves
      // 500, while 500 with 200 leaves 300. The local variable is zeroed too, so the remainder
      // below is right even when slot 1 has no control.
      if (verrekening > voor) {
        verrekening = 0;
        zetStoringControlWaarde(1, 0);
      }
      zetStoringControlWaarde(2, voor - verrekening);
      break;
    }
    case AT_WINSTUITDELING: SetIngevuld(alleMeetellendeGevuld({0, 1, 2, 3})); break;
    case AT_CO_FIN_ACTIVA: SetIngevuld(alleMeetellendeGevuld({0, 1, 2})); break;
    // Column 0 must be filled whether or not its control is visible and enabled. Column 1 is not
    // asked for; it reads as 0 when empty.
    case AT_MUT_CO_FI:
    case AT_CO_AFSCHRIJVING:
    case AT_CO_VOORRAAD: SetIngevuld(gevuld(0) && alleMeetellendeGevuld({2, 3})); break;
    case AT_CO_OPEN: SetIngevuld(gevuld(0) && alleMeetellendeGevuld({2})); break;
    case AT_RESERVE_HERW:
      SetIngevuld(gevuld(1));
      // Column 0 mirrors column 1 with the opposite sign: 250 gives -250. The index test keeps a
      // store into column 0 from being overwritten by the mirror straight away.
      if (index == 1) zetStoringControlWaarde(0, -alsGetal(m_antwoord[1]));
      break;
    case AT_NULL:
    case AT_GEEN:
      // The message stands as the program has always written it.
      throw Fout("Onveracht antwoordtype bij SetAntwoord(" + QString::number(index) + ", ..) bij vraag " +
                 QString::number(SlotIndex()));
  }
}

// Compares through GetAntwoord, so empty amounts count as 0 and two unanswered questions are
// equal. Against a single amount, the second column of the pair counts: the pair 100 and 250
// equals an AT_GETAL of 250.
void TVraag::vergelijkGelijkAan() {
  TVraag* o = m_gelijkAan;
  auto paar = [](TAntwType t) { return t == AT_MUT_CO_FI || t == AT_DUO_GETALLEN; };
  bool gelijk = false;
  if (paar(m_antwType) && paar(o->m_antwType)) {
    gelijk = alsGetal(GetAntwoord(0)) == alsGetal(o->GetAntwoord(0)) &&
             alsGetal(GetAntwoord(1)) == alsGetal(o->GetAntwoord(1));
  } else if (paar(m_antwType) && o->m_antwType == AT_GETAL) {
    gelijk = alsGetal(GetAntwoord(1)) == alsGetal(o->GetAntwoord(0));
  } else if (m_antwType == AT_GETAL && paar(o->m_antwType)) {
    gelijk = alsGetal(GetAntwoord(0)) == alsGetal(o->GetAntwoord(1));
  } else {
    throw Fout("Onverwacht antwoordtype bij GelijkAan " + o->GetVraagStr(0) + " <--> " + GetVraagStr(0));
  }
  // Both questions get the mark, so they agree whichever of the two was changed last.
  m_ongelijk = !gelijk;
  o->m_ongelijk = !gelijk;
}

// Empties the columns directly, so the steps of SetAntwoord do not run for them: no reserve
// mutation and no recalculation of sums follows from the emptying.
void TVraag::WisAntwoorden(bool inclusiefSpecificatie) {
  for (auto& v : m_antwoord) v = QVariant();
  m_ongelijk = false;
  // A yes/no question falls back to "no" and counts as answered, in line with the "Nee" button
  // that WisAntwoordCtrls checks.
  if (isJaNeeType(m_antwType)) {
    m_antwoord[0] = QVariant(false);
    SetIngevuld(true);
  } else if (m_antwType == AT_GEEN && !m_lijst->HeeftKinderen(this)) {
    SetIngevuld(true);
  } else {
    SetIngevuld(false);
  }
  // Must come after the emptying: with columns 0 and 1 empty, the answered rule leaves the
  // question unanswered. This one store does go through SetAntwoord.
  if (m_antwType == AT_PERCENTAGE) SetAntwoord(2, QVariant(qlonglong(0)));
  if (inclusiefSpecificatie && m_specificatie != SPEC_GEEN) {
    m_specificatieXml.clear();
    m_specificatieStatus = m_specificatie == SPEC_OPTIONEEL ? SPECSTS_LEEG_OPTIONEEL : SPECSTS_LEEG;
  }
}

// Resets what the controls show; the stored columns are cleared by WisAntwoorden.
void TVraag::WisAntwoordCtrls() {
  for (int slot = 0; slot < 7; ++slot) {
    AntwoordControl* c = m_antwCtrl[size_t(slot)].get();
    if (!c) continue;
    switch (c->Soort()) {
      // The "no" button is recognised by its caption, so changing that text would leave both
      // buttons unchecked after clearing.
      case ControlSoort::Radio: c->ToonChecked(c->Caption() == QLatin1String("Nee")); break;
      case ControlSoort::Memo:
      case ControlSoort::Edit:
      case ControlSoort::Lijst: c->ToonTekst(QString()); break;
      case ControlSoort::Bedrag: c->ToonTekst("0"); break;
      case ControlSoort::Vink: c->ToonChecked(false); break;
      case ControlSoort::Datum: c->ToonDatum(DateTime(GeenDatum)); break;
    }
  }
}

// The order of the parts is set per type and need not follow the columns, so a change here changes
// what a reader of the text must expect. Empty columns leave their place empty between the
// separators.
QString TVraag::GetAntwAsString() const {
  const auto& a = m_antwoord;
  auto b = [&](int k) { return bedragTekst(a[size_t(k)]); };
  QString s;
  switch (m_antwType) {
    case AT_GEEN: return QString();
    case AT_JANEE:
    case AT_VINK: s = jaNee(a[0]); break;
    case AT_JANEE_2DATUMS: s = jaNee(a[0]) + ";" + datumTekst(a[1]) + ";" + datumTekst(a[2]); break;
    case AT_JANEE_BUITENLANDSE_VERGOEDINGEN:
      if (!a[0].isValid() && !a[1].isValid() && !a[2].isValid()) return QString();
      if (a[0].isValid()) s += "<BOOLEAN>" + jaNee(a[0]) + "</BOOLEAN>";
      if (a[1].isValid()) s += "<BETAALD>" + b(1) + "</BETAALD>";
      s += memoTekst(a[2]);
      break;
    case AT_JANEE_SPEC1REGEL: s = jaNee(a[0]) + ";" + (a[1].isValid() ? a[1].toString() : QString()); break;
    case AT_JANEE_SPEC:
      if (!a[0].isValid() && !a[1].isValid()) return QString();
      if (a[0].isValid()) s += "<BOOLEAN>" + jaNee(a[0]) + "</BOOLEAN>";
      s += memoTekst(a[1]);
      break;
    case AT_DATUM: s = datumTekst(a[0]); break;
    case AT_TEKST: s = memoTekst(a[0]); break;
    case AT_TEKST1REGEL: s = XmlEncode(a[0].isValid() ? a[0].toString() : QString()); break;
    case AT_GETAL: s = b(0); break;
    case AT_DUO_GETALLEN:
    case AT_RESERVE_HERW:
    case AT_RESERVE_RISK: s = b(0) + ";" + b(1); break;
    case AT_PERCENTAGE:
      // The reverse of the column order: a rate of 5, a basis of 2000 and an outcome of 100 are
      // written as outcome, basis, rate.
      s = b(2) + ";" + b(1) + ";" + (a[0].isValid() ? FormatVast(a[0].toDouble(), 2) : QString());
      break;
    case AT_VERLIESVERREK: s = b(2) + ";" + b(1) + ";" + b(0); break;
    case AT_WINSTUITDELING: s = b(3) + ";" + b(2) + ";" + datumTekst(a[1]) + ";" + datumTekst(a[0]); break;
    case AT_MUT_CO_FI:
    case AT_CO_AFSCHRIJVING: s = b(0) + ";" + b(1) + ";" + b(2) + ";" + b(3); break;
    case AT_CO_FIN_ACTIVA: s = b(0) + ";" + b(1) + ";" + b(2); break;
    case AT_CO_VOORRAAD:
      s = b(0) + ";" + b(1) + ";" + (a[2].isValid() ? a[2].toString() : QString()) + ";" + b(3);
      break;
    case AT_CO_OPEN: {
      s = b(0) + ";" + b(1);
      const QString vrij = a[2].isValid() ? a[2].toString().trimmed() : QString();
      // The free text is added only when something is left after trimming, so this type gives
      // either two or three parts.
      if (!vrij.isEmpty()) s += ";" + vrij;
      break;
    }
    default: onverwachtType("GetAntwAsString: Onverwacht antwoordtype ");
  }
  // A text of nothing but separators, such as ";;", means no column had content and is returned as
  // empty.
  bool alleenScheiding = true;
  for (const QChar c : s) alleenScheiding = alleenScheiding && c == QChar(';');
  return alleenScheiding ? QString() : s;
}

// Leans on the order of TAntwType: from AT_GETAL up to AT_CO_OPEN each type counts as having an
// amount, plus the one yes/no type with an amount column.
bool TVraag::IsVraagMetBedrag() const {
  if (m_antwType > AT_CO_OPEN) onverwachtType("GetAntwAsString: Onverwacht antwoordtype ");
  return m_antwType == AT_JANEE_BUITENLANDSE_VERGOEDINGEN || m_antwType >= AT_GETAL;
}

// Which column tells about the end of the book year depends on the type; for AT_MUT_CO_FI either
// of columns 2 and 3 is enough.
bool TVraag::EindeBoekjaarIngevuld() const {
  switch (m_antwType) {
    case AT_DUO_GETALLEN:
    case AT_CO_FIN_ACTIVA: return kolomGevuld(1);
    case AT_MUT_CO_FI: return kolomGevuld(2) || kolomGevuld(3);
    default: throw Fout("Onverwacht antwoordtype bij GetEindeBoekjaarIngevuld");
  }
}

void TVraag::geenAntwoordControl(int index) const {
  ui::dialogs().information("Geen antwoordcontrol " + QString::number(index) + " bij vraag " +
                            QString::number(SlotIndex()) + " " + GetVraagStr(0));
}

// Takes a column number, not a slot. They differ for the foreign-payments type, where the two
// radio buttons hold slots 0 and 1, so column 1 sits in slot 2; CalcEditChange maps it back.
void TVraag::SetBedragAntwoord(int index, std::int64_t bedrag) {
  const int slot = m_antwType == AT_JANEE_BUITENLANDSE_VERGOEDINGEN && index == 1 ? 2 : index;
  AntwoordControl* c = AntwCtrl(slot);
  if (!c || c->Soort() != ControlSoort::Bedrag) {
    geenAntwoordControl(index);
    return;
  }
  c->ToonBedrag(bedrag);
  CalcEditChange(*c);
}

void TVraag::SetMemoAntwoord(int index, const QString& tekst) {
  // Stays -1 for a type and column that have no memo; AntwCtrl must give no control for it, so
  // that the message below appears. The mapping mirrors the one in MemoExit.
  int slot = -1;
  if (m_antwType == AT_TEKST && index == 0) slot = 0;
  else if (m_antwType == AT_JANEE_SPEC && index == 1) slot = 2;
  else if (m_antwType == AT_JANEE_BUITENLANDSE_VERGOEDINGEN && index == 2) slot = 3;
  AntwoordControl* c = AntwCtrl(slot);
  if (!c || c->Soort() != ControlSoort::Memo) {
    geenAntwoordControl(index);
    return;
  }
  c->ToonTekst(tekst);
  MemoExit(*c);
}

void TVraag::specificatieStatusBijwerken() {
  if (m_specificatie == SPEC_GEEN) return;
  if (ISpecificatieDienst* s = m_lijst->Specificaties()) s->StatusBijwerken(*this);
}

// Storing handlers.

void TVraag::EditChange(AntwoordControl& c) {
  const int col = m_antwType == AT_JANEE_SPEC1REGEL ? 1 : m_antwType == AT_CO_OPEN ? 2 : 0;
  SetAntwoord(col, QVariant(c.Tekst()));
}

void TVraag::RadioButtonClick(AntwoordControl& c) {
  AntwoordControl* nee = AntwCtrl(0);
  AntwoordControl* ja = AntwCtrl(1);
  const bool isJa = ja && ja->Checked();
  // With neither button checked nothing is stored, so an open question does not turn into "no";
  // the dependent controls are then disabled all the same.
  if ((nee && nee->Checked()) || isJa) SetAntwoord(0, QVariant(isJa));
  auto afhankelijk = [&](int slot) {
    if (AntwoordControl* d = AntwCtrl(slot)) d->SetEnabled(isJa);
  };
  switch (m_antwType) {
    case AT_JANEE_SPEC1REGEL:
    case AT_JANEE_SPEC: afhankelijk(2); break;
    case AT_JANEE_BUITENLANDSE_VERGOEDINGEN:
      afhankelijk(2);
      afhankelijk(3);
      break;
    case AT_JANEE_2DATUMS:
      for (int slot : {2, 3}) {
        AntwoordControl* d = AntwCtrl(slot);
        d->SetEnabled(isJa);
        if (!isJa) {
          // A date that is switched off holds no date, also in the stored answer.
          d->ToonDatum(DateTime(GeenDatum));
          DateEditChange(*d);
        }
      }
      break;
    default: break;
  }
  // Last, so that the status is worked out with the new answer already stored.
  specificatieStatusBijwerken();
}

void TVraag::CheckBoxExit(AntwoordControl& c) { SetAntwoord(0, QVariant(c.Checked())); }

void TVraag::ComboBoxChange(AntwoordControl& c) {
  SetAntwoord(m_antwType == AT_CO_VOORRAAD ? 2 : 1, QVariant(c.Tekst()));
}

// The text passes through VerwijderSlotRegeleinden first, so the stored memo can differ from what
// the control shows.
void TVraag::MemoExit(AntwoordControl& c) {
  const QVariant text(VerwijderSlotRegeleinden(c.Tekst()));
  switch (m_antwType) {
    case AT_TEKST: SetAntwoord(0, text); break;
    case AT_JANEE_SPEC: SetAntwoord(1, text); break;
    case AT_JANEE_BUITENLANDSE_VERGOEDINGEN: SetAntwoord(2, text); break;
    default: throw Fout("Onverwacht antwoordtype in MemoExit");
  }
}

void TVraag::DateEditChange(AntwoordControl& c) {
  const QVariant datum(c.Datum().value());
  int col = -1;
  switch (m_antwType) {
    case AT_DATUM: col = 0; break;
    case AT_WINSTUITDELING: col = c.Slot() == 0 ? 0 : c.Slot() == 1 ? 1 : -1; break;
    // The dates follow the two radio buttons, so slots 2 and 3 hold columns 1 and 2.
    case AT_JANEE_2DATUMS: col = c.Slot() == 2 ? 1 : c.Slot() == 3 ? 2 : -1; break;
    default: throw Fout("DateEditChange: Onverwacht antwoordtype");
  }
  if (col < 0) throw Fout("DateEditChange: Onverwacht control");
  SetAntwoord(col, datum);
}

void TVraag::CalcEditChange(AntwoordControl& c) {
  // A control with decimals stores a real in column 0 whatever its slot, and skips the copies and
  // the maximum below. The rate of AT_PERCENTAGE comes in this way.
  if (c.DecimalPlaces() > 0) {
    SetAntwoord(0, QVariant(TekstNaarFloat(c.Tekst())));
    return;
  }
  const QVariant v(qlonglong(c.AsInteger()));
  const int slot = c.Slot();
  switch (m_antwType) {
    case AT_JANEE_BUITENLANDSE_VERGOEDINGEN:
      if (slot == 2) SetAntwoord(1, v);
      break;
    case AT_PERCENTAGE:
      if (slot < 0 || slot > 2) throw Fout("onverwacht control");
      SetAntwoord(slot, v);
      break;
    case AT_VERLIESVERREK:
      if (CopyHerwaarderingNaar) throw Fout("CopyHerwaarderingNaar onverwacht gevuld!");
      if (slot >= 0 && slot <= 2) SetAntwoord(slot, v);
      break;
    case AT_WINSTUITDELING:
      if (slot == 2 || slot == 3) SetAntwoord(slot, v);
      break;
    case AT_DUO_GETALLEN:
      if (slot == 0 || slot == 1) SetAntwoord(slot, v);
      // Follows the store, and also runs when SetAntwoord returned early on an unchanged value.
      kopieerBeginEnEind();
      break;
    case AT_RESERVE_HERW:
      if (slot == 0 || slot == 1) SetAntwoord(slot, v);
      break;
    case AT_RESERVE_RISK:
      if (slot == 0 || slot == 1) SetAntwoord(slot, v);
      kopieerHerwaardering();
      break;
    case AT_MUT_CO_FI:
      SetAntwoord(slot, v);
      kopieerBeginEnEind();
      break;
    case AT_CO_AFSCHRIJVING:
    case AT_CO_FIN_ACTIVA:
    case AT_CO_VOORRAAD:
    case AT_CO_OPEN:
      SetAntwoord(slot, v);
      break;
    default:
      SetAntwoord(0, v);
      maximumBijwerken();
      break;
  }
}

void TVraag::CalcEditExit(AntwoordControl& c) {
  // Stores once more on leaving; if the value was already stored, SetAntwoord stops at its first
  // step. The status update comes after it and so sees the final amount.
  CalcEditChange(c);
  SetSelected(false);
  specificatieStatusBijwerken();
}

}  // namespace zelvo::oltra
