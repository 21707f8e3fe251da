/*
 * Adds the returns of a fiscal unity's members together in the unity's own return. Consolideer
 * checks that the files are there, asks about files open elsewhere, and reads them into memory
 * with one LidLezer per member: first the status parts, then the answers. Only then does
 * VoegLedenSamen change the model, by clearing the questions that take part, adding the members
 * and bringing the specifications up to date; a fault on the way puts the earlier state back.
 * Elimineren is an optional last step that sets two questions off against each other.
 */
#include "plugin/clients/aangifte/aangifteconsolidatie.h"

#include <QFileInfo>
#include <memory>

#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "plugin/clients/aangifte/aangiftebestand.h"
#include "plugin/clients/aangifte/aangifteherstel.h"
#include "plugin/clients/klanten/klantenslot.h"
#include "plugin/questions/bestanden/bestandsslot.h"
#include "plugin/questions/bestanden/getallen.h"
#include "plugin/questions/bestanden/oltramappen.h"
#include "plugin/questions/bestanden/tekstroutines.h"
#include "plugin/questions/model/specificatiedienst.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/specifications/forms/specificatiebtw.h"

namespace zelvo::oltra {

namespace {

// The loops over the questions include this slot.
constexpr int kLaatsteSlot = 579;
constexpr int kBtwSlot = 226;

QString lidTekst(const TFEOnderdeel& lid) {
  return FiscaalNrTekst(lid.fiscaalNr) + " volgnr " + QString::number(lid.volgnr);
}

// A member's lines as the consolidation reads them: each trimmed and, unless
// told otherwise, upper-cased; the counter is the number of the line read last.
class LidLezer {
public:
  // Keeps references to the member and its lines, so both must outlive the reader and stay where
  // they are in memory.
  LidLezer(const TFEOnderdeel& lid, const QStringList& regels) : m_lid(lid), m_regels(regels) {}

  // The next line; at the end of the file the message names `verwacht`.
  const QString& Lees(const QString& verwacht, bool hoofdletters = true) {
    if (m_n >= m_regels.size())
      throw Fout(verwacht + " verwacht op regel " + QString::number(m_n + 1) + " van aangifte van " + lidTekst(m_lid) +
                 "\r\nAangetroffen: het einde van het bestand");
    // The result refers to `m_regel`, which the next call overwrites; copy what must last longer.
    m_regel = m_regels[m_n++].trimmed();
    if (hoofdletters) m_regel = m_regel.toUpper();
    return m_regel;
  }
  // The line read last must begin with `tekst`.
  void Verwacht(const QString& tekst) const {
    // Compares the beginning only, against a line that is normally upper-cased already, so `tekst`
    // has to be in capitals.
    if (!m_regel.startsWith(tekst)) Fout_verwacht(tekst);
  }
  [[noreturn]] void Fout_verwacht(const QString& tekst) const {
    throw Fout(tekst + " verwacht op regel " + QString::number(m_n) + " van aangifte van " + lidTekst(m_lid) +
               "\r\nAangetroffen: " + m_regel);
  }
  const QString& Regel() const { return m_regel; }

  // When the current line opens a specification: its lines as they stand,
  // joined, and the line after it read; else empty and nothing read.
  QString LeesSpecificatie() {
    if (m_regel != QLatin1String("<SPECIFICATIE>")) return QString();
    QString tekst;
    const QString eind = QStringLiteral("</SPECIFICATIE>");
    // Case is kept here because specificatieWaarde looks for tags in mixed case, such as
    // OBBoekjaar, and would not find them in capitals. The lines are joined without anything
    // between them.
    for (Lees(eind, false); m_regel.compare(eind, Qt::CaseInsensitive) != 0; Lees(eind, false)) tekst += m_regel;
    Lees(QStringLiteral("</VRAAG>"));
    return tekst;
  }

private:
  const TFEOnderdeel& m_lid;
  const QStringList& m_regels;
  qsizetype m_n = 0;
  QString m_regel;
};

// Leaves the reader just after the status part, where leesAntwoorden goes on. The version line may
// be absent. A member whose status is not exactly OK stops the consolidation while the unity's
// return is still untouched.
void leesStatus(LidLezer& in, const TFEOnderdeel& lid) {
  in.Lees(QStringLiteral("<HARVELIN_OLTRA>"));
  in.Verwacht(QStringLiteral("<HARVELIN_OLTRA>"));
  in.Lees(QStringLiteral("<STATUS>"));
  if (in.Regel().startsWith(QLatin1String("<VERSIE>"))) in.Lees(QStringLiteral("<STATUS>"));
  in.Verwacht(QStringLiteral("<STATUS>"));
  if (in.Lees(QStringLiteral("OK")) != QLatin1String("OK"))
    throw Fout("Er zitten nog fouten in de aangifte van " + lidTekst(lid));
  in.Lees(QStringLiteral("</STATUS>"));
  in.Verwacht(QStringLiteral("</STATUS>"));
}

// The value between the tags in a specification text, 0 when it is missing
// or no whole number.
std::int64_t specificatieWaarde(const QString& tekst, const QString& tag) {
  const QString open = "<" + tag + ">";
  if (!tekst.contains(open)) return 0;
  bool ok = false;
  const qlonglong w = LeesTagWaarde(tag, tekst).trimmed().toLongLong(&ok);
  return ok ? w : 0;
}

// The sum must not be used after an overflow; the exception sees to that and names the member
// whose amount did not fit.
void telOp(std::int64_t& som, std::int64_t waarde, const TFEOnderdeel& lid) {
  if (__builtin_add_overflow(som, waarde, &som))
    throw Fout("De omzetbelasting van vraag 226 valt bij de aangifte van " + lidTekst(lid) + " buiten het bereik");
}

// Collects one member's answers without touching the model. Per question it expects an opening
// line, the number, at most one answer line, an optional specification and the closing line; a
// question that does not take part is skipped whole.
void leesAntwoorden(const TAangifteModel& m, LidLezer& in, TLidAangifte& a) {
  const QString eind = QStringLiteral("</ANTWOORDEN>");
  in.Lees(QStringLiteral("<ANTWOORDEN>"));
  in.Verwacht(QStringLiteral("<ANTWOORDEN>"));
  for (in.Lees(eind); in.Regel() != eind; in.Lees(eind)) {
    in.Lees(QStringLiteral("<NR>"));
    in.Verwacht(QStringLiteral("<NR>"));
    bool ok = false;
    const int nr = LeesTagWaarde(QStringLiteral("NR"), in.Regel()).trimmed().toInt(&ok);
    // A number that is none is a layout fault; one outside the slots has no question.
    if (!ok) in.Fout_verwacht(QStringLiteral("<NR>vraagnummer</NR>"));
    const TVraag* v = m.Lijst().Vraag(nr);
    // Only the questions that take part in consolidation add the members'
    // answers: the others are the unity's own and are never cleared, so a
    // second run would add the members to them again.
    if (!v || v->IsBerekendAntwoord() || !v->IsBeschikbaarBijFEOnderdelen()) {
      // The current line is still the number, so at least one line must be read. Stopping at a
      // specification lets LeesSpecificatie take its lines, so that nothing inside it is mistaken
      // for the end of the question.
      do in.Lees(QStringLiteral("</VRAAG>"));
      while (in.Regel() != QLatin1String("</VRAAG>") && in.Regel() != QLatin1String("<SPECIFICATIE>"));
      in.LeesSpecificatie();
      continue;
    }
    TLidAntwoord antw;
    antw.slot = nr;
    in.Lees(QStringLiteral("</VRAAG>"));
    if (in.Regel().startsWith(QLatin1String("<ANTW>"))) {
      const QString& r = in.Regel();
      const qsizetype eindTag = r.lastIndexOf(QLatin1String("</ANTW>"));
      // 6 is the length of the opening tag. In "<ANTW>150</ANTW>" the closing tag is at 9, so
      // three characters from position 6 give 150. Without a closing tag the search gives -1 and
      // the rest of the line is taken.
      const QString tekst = eindTag < 6 ? r.mid(6) : r.mid(6, eindTag - 6);
      // Keeps an empty answer apart from a missing one: voegSamen skips a question without an
      // answer line but does pass on an empty text.
      antw.metAntwoord = true;
      antw.antwoord = VervangTekst(tekst, QStringLiteral("<BR/>"), QStringLiteral("\r\n"));
      in.Lees(QStringLiteral("</VRAAG>"));
    }
    const QString specificatie = in.LeesSpecificatie();
    // The member's specification text itself is not kept; these three amounts are all that is
    // carried over from it.
    if (nr == kBtwSlot) {
      telOp(a.obBoekjaar, specificatieWaarde(specificatie, QStringLiteral("OBBoekjaar")), a.lid);
      telOp(a.obBoekjaarMinus1, specificatieWaarde(specificatie, QStringLiteral("OBBoekjaarMinus1")), a.lid);
      telOp(a.obOudereBoekjaren, specificatieWaarde(specificatie, QStringLiteral("OBOudereBoekjaren")), a.lid);
    }
    // Also catches a second answer line or any other extra line, which would otherwise shift the
    // reading of the questions after it.
    in.Verwacht(QStringLiteral("</VRAAG>"));
    a.antwoorden.push_back(std::move(antw));
  }
}

void statusBijwerken(TAangifteModel& m, TVraag& v) {
  if (v.Specificatie() == SPEC_GEEN) return;
  if (ISpecificatieDienst* s = m.Lijst().Specificaties()) s->StatusBijwerken(v);
}

// Tells which questions have their specification updated by the dispatch after the members are
// added. Yes/no questions and the listed kinds stay out; the text for the BTW slot is written by
// voegSamen itself.
bool inConsolidatieModus(const TVraag& v) {
  if (!v.IsBeschikbaarBijFEOnderdelen() || v.AntwoordType() == AT_JANEE) return false;
  switch (v.Specificatie()) {
    case SPEC_GEEN:
    case SPEC_BTW:
    case SPEC_ALLEEN_TEKST:
    case SPEC_GRONDOVERDRACHT:
    case SPEC_AFWIJKEND_BEGINVERMOGEN: return false;
    default: return true;
  }
}

void voegSamen(TAangifteModel& m, const std::vector<TLidAangifte>& leden) {
  // Clearing comes first because the members are added to what is there; without it a second
  // consolidation would count them twice.
  ResetAntwoordenFE(m);
  m.ResetTotaalVanBepaaldeReserves();
  std::int64_t ob = 0, obMin1 = 0, obOuder = 0;
  for (const TLidAangifte& lid : leden) {
    for (const TLidAntwoord& a : lid.antwoorden) {
      TVraag* v = m.Vraag(a.slot);
      if (!v || !a.metAntwoord) continue;
      v->ConsolideerAntwoordString(a.antwoord);
      statusBijwerken(m, *v);
    }
    // Members with 100 and 250 give 350. The totals are gathered over all members and written once
    // below, after the loop.
    telOp(ob, lid.obBoekjaar, lid.lid);
    telOp(obMin1, lid.obBoekjaarMinus1, lid.lid);
    telOp(obOuder, lid.obOudereBoekjaren, lid.lid);
  }
  if (TVraag* btw = m.Vraag(kBtwSlot)) {
    btw->SetSpecificatieAsXmlString(BtwSpecificatieTekst(ob, obMin1, obOuder));
    statusBijwerken(m, *btw);
  }
  TSpecificatieDispatch dispatch;
  // Comes last, when the answers hold the figures of all members and the BTW text is in place.
  for (int slot = 0; slot <= kLaatsteSlot; ++slot)
    if (TVraag* v = m.Vraag(slot); v && inConsolidatieModus(*v)) dispatch.BijwerkenNaConsolidatie(*v);
}

}  // namespace

// Consolideer uses this one name for the existence test, the lock and the reading, so the three
// concern the same file.
QString LidAangifteBestandsnaam(const TFEOnderdeel& lid) {
  return AangifteBestandsnaam(lid.fiscaalNr, lid.volgnr, 2011, QStringLiteral("AangifteEnOpgaaf"),
                              QStringLiteral("XML"));
}

// Questions that are not available for members keep their answers. The clearing takes two rounds,
// so all the collected questions have had their answers cleared before the first controls are.
void ResetAntwoordenFE(TAangifteModel& m) {
  std::vector<TVraag*> vragen;
  for (int slot = 0; slot <= kLaatsteSlot; ++slot)
    if (TVraag* v = m.Vraag(slot); v && v->IsBeschikbaarBijFEOnderdelen()) vragen.push_back(v);
  for (TVraag* v : vragen) v->WisAntwoorden(false);
  for (TVraag* v : vragen) v->WisAntwoordCtrls();
}

// All or nothing: the snapshot is taken before the first change, and any exception, such as an
// overflow halfway through the members, restores it before being passed on to the caller.
void VoegLedenSamen(TAangifteModel& m, const std::vector<TLidAangifte>& leden) {
  const TAangifteMomentopname voor(m);
  try {
    voegSamen(m, leden);
  } catch (...) {
    voor.Herstel(m);
    throw;
  }
}

bool Consolideer(TAangifteModel& m, const TVraagDialoog& vraag, const std::function<void(bool)>& bezig) {
  if (m.FE_Onderdelen.size() < 2) return false;
  // The first entry is left out, so at least two are needed. The copy also gives the readers below
  // members that stay in place while the model changes.
  const std::vector<TFEOnderdeel> leden(m.FE_Onderdelen.begin() + 1, m.FE_Onderdelen.end());
  std::vector<QString> bestanden;
  for (const TFEOnderdeel& lid : leden) {
    bestanden.push_back(LidAangifteBestandsnaam(lid));
    if (!QFileInfo(bestanden.back()).isFile()) {
      ui::dialogs().information("Er ontbreekt een aangifte: fiscaal nr " + lidTekst(lid));
      return false;
    }
  }
  // A member's return that another user has open may hold figures he has not
  // saved yet.
  for (std::size_t i = 0; i < leden.size(); ++i) {
    const std::optional<SlotHouder> houder = SlotHouderVan(bestanden[i]);
    // No question is asked for a file without a holder, one held by this process or one whose lock
    // has expired.
    if (!houder || *houder == DitProces() || SlotIsVerlopen(*houder)) continue;
    const QString wie = SlotHouderTekst(bestanden[i]);
    // The answer is an index into the buttons: 0 is "Ja", and any other result stops before a file
    // has been read.
    if (vraag("De aangifte van fiscaal nr " + lidTekst(leden[i]) +
                  " is geopend door een andere gebruiker; wijzigingen die daar nog niet zijn opgeslagen, worden niet "
                  "meegeteld." +
                  (wie.isEmpty() ? QString() : "\r\n" + wie) + "\r\nWilt u toch consolideren?",
              QStringLiteral("Nee"), {QStringLiteral("Ja"), QStringLiteral("Nee")}) != 0)
      return false;
  }
  // Reports busy now and not busy on leaving the function, also when a fault is raised. It is
  // created after the questions above, so those are asked before the busy report.
  struct Bezig {
    const std::function<void(bool)>& melden;
    explicit Bezig(const std::function<void(bool)>& f) : melden(f) {
      if (melden) melden(true);
    }
    ~Bezig() {
      if (melden) melden(false);
    }
  } zandloper(bezig);
  // Every member read whole before anything changes: the status pass over
  // all members first, then their answers.
  std::vector<QStringList> regels;
  // The list is filled completely before a reader refers to its elements; letting it grow later
  // could move them and leave the references invalid.
  for (const QString& b : bestanden) regels.push_back(AangifteBestandRegels(LeesAangifteBestand(b)));
  std::vector<TLidAangifte> gelezen;
  {
    // The readers are kept between the two rounds because each remembers its place: the second
    // round starts at the line after the status part.
    std::vector<std::unique_ptr<LidLezer>> lezers;
    for (std::size_t i = 0; i < leden.size(); ++i) {
      lezers.push_back(std::make_unique<LidLezer>(leden[i], regels[i]));
      leesStatus(*lezers.back(), leden[i]);
    }
    for (std::size_t i = 0; i < leden.size(); ++i) {
      TLidAangifte a;
      a.lid = leden[i];
      leesAntwoorden(m, *lezers[i], a);
      gelezen.push_back(std::move(a));
    }
  }
  // The first change to the unity's return; a fault in a member's file has been raised before this
  // point.
  VoegLedenSamen(m, gelezen);
  // Declining still returns true, as the members have been added by then.
  if (vraag(QStringLiteral("Consolideren gereed. Wilt u automatisch elimineren?\r\n(Het bedrag van de deelnemingen "
                           "wordt dan afgetrokken van het gestort kapitaal)"),
            QStringLiteral("Ja"), {QStringLiteral("Ja"), QStringLiteral("Nee")}) == 0)
    Elimineren(m);
  return true;
}

// Sets the second question off against the first for both amounts and leaves the difference on the
// side that was larger. With 500 and 200 the first keeps 300 and the second stays cleared; with
// 200 and 500 the second gets 300. Equal amounts put 0 in the first.
void ElimineerDeelnemingen(TAangifteModel& m, int eerste, int tweede) {
  TVraag* a = m.Vraag(eerste);
  TVraag* b = m.Vraag(tweede);
  if (!a || !b) return;
  std::int64_t d[2];
  // Both differences are worked out before anything is cleared, since clearing removes the amounts
  // they come from, and an overflow then leaves both questions as they were. The lowest 64-bit
  // value is refused too, because its sign cannot be turned below.
  for (int c = 0; c < 2; ++c)
    if (__builtin_sub_overflow(a->GetAntwoord(c).toLongLong(), b->GetAntwoord(c).toLongLong(), &d[c]) ||
        d[c] == INT64_MIN)
      throw Fout("Het verschil van de vragen " + a->ExternVraagID() + " en " + b->ExternVraagID() +
                 " valt buiten het bereik");
  for (TVraag* v : {a, b}) {
    v->WisAntwoorden(false);
    v->WisAntwoordCtrls();
  }
  for (int c = 0; c < 2; ++c) {
    if (d[c] >= 0) a->SetBedragAntwoord(c, d[c]);
    else b->SetBedragAntwoord(c, -d[c]);
  }
  // The totals that the two questions feed are recalculated after both have their new amounts, so
  // no total is based on a half-finished change.
  if (IHerberekening* h = m.Lijst().Herberekening())
    for (TVraag* v : {a, b})
      if (TVraag* som = v->CalcNaar()) h->Herbereken(*som);
}

void Elimineren(TAangifteModel& m) {
  // The order matters: what remains goes to 197 when its amount is at least that of 520, and
  // otherwise to 520.
  ElimineerDeelnemingen(m, 197, 520);
  ui::dialogs().information(QStringLiteral("Elimineren gereed"));
}

}  // namespace zelvo::oltra
