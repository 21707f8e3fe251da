/*
 * Collects the faults and doubtful answers of a return as message texts in one caller-supplied
 * list. The error run first tests each question by itself, slot by slot, and then applies the
 * rules that compare several questions, frames or the shareholder grid. The display step sorts and
 * shows the errors, and only when there are none does it gather the warnings. Questions are looked
 * up by slot number; an absent one is a null pointer, which a rule either tests for itself or
 * leaves to the small readers at the top, where it becomes 0, false or an empty text.
 */
#include "plugin/clients/aangifte/aangiftecontrole.h"

#include <algorithm>
#include <cstdint>

#include "plugin/clients/aangifte/aangiftemodel.h"
#include "plugin/questions/bestanden/gridblok.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/typen/aanslagtype.h"
#include "plugin/specifications/frames/fraspecdeeln.h"

namespace zelvo::oltra {

// A const at namespace level is private to its source file unless declared extern first; the
// header's extern declaration, included above, is what lets other files link to these four texts.
const QString InvoerfoutenCaption = QStringLiteral("Invoerfouten");
const QString InvoerfoutenKoptekst = QStringLiteral(
    "Uw aangifte is nog niet geschikt om met DEPOS verstuurd te worden.\r\nDe volgende fouten zijn nog aanwezig: ");
const QString WaarschuwingenCaption = QStringLiteral("Waarschuwingen");
const QString WaarschuwingenKoptekst = QStringLiteral(
    "Deze vraag of vragen zijn wellicht ten onrechte nog niet gevuld\r\nof hebben een onwaarschijnlijke waarde.\r\n"
    "Controleer de antwoorden voordat u de aangifte verstuurd.");

namespace {

// Inclusive upper bound of the slot loop in NoteerInvoerfouten; a question in a higher slot would
// get none of the per-question checks.
constexpr int kLaatsteSlot = 579;
// Eighteen nines, which still fits a signed 64-bit integer, so the comparison in giften cannot
// overflow.
constexpr std::int64_t kGrootsteGift = 999999999999999999LL;

// Both text readers accept null, so a message can be put together even when a linked question is
// absent.
QString id(const TVraag* v) { return v ? v->ExternVraagID() : QString(); }
QString tekst0(const TVraag* v) { return v ? v->GetVraagStr(0) : QString(); }

// Column c as a whole number: an empty numeric column is 0, and so is a text
// that is no number.
std::int64_t kolom(const TVraag* v, int c) { return v ? v->GetAntwoord(c).toLongLong() : 0; }
// A yes/no or check-box answer is true only when it is "Ja".
bool isJa(const TVraag* v) {
  if (!v) return false;
  const QVariant a = v->GetAntwoord(0);
  // The type is tested before the value because QVariant::toBool also turns numbers and most
  // non-empty texts into true; only a stored boolean may count as "Ja".
  return a.isValid() && a.typeId() == QMetaType::Bool && a.toBool();
}

QString getal(std::int64_t n) { return QString::number(n); }

// T / 10 rounded to the nearest whole number, halves to the even one.
std::int64_t tiendeHalfEven(std::int64_t t) {
  // Division truncates toward zero, so a negative remainder is shifted into 0..9 and the quotient
  // lowered by one to match. For -27 this gives q = -3 and r = 3, hence -3.
  std::int64_t q = t / 10, r = t % 10;
  if (r < 0) {
    r += 10;
    q -= 1;
  }
  // On an exact half only an odd quotient moves up: 25 gives 2, 35 gives 4, and -25 (q = -3, r = 5
  // after the shift) gives -2.
  if (r > 5 || (r == 5 && q % 2 != 0)) ++q;
  return q;
}

// The label used in most messages: external id, first text line, and " ..." when the question has
// a second text line that is left out.
QString aanduiding(const TVraag& v) {
  return id(&v) + ": " + v.GetVraagStr(0) + (v.GetVraagStr(1).isEmpty() ? QString() : QStringLiteral(" ..."));
}

// The tests are independent, so one question can add several entries. Most rules are decided by
// the question itself; the slot number is needed only for the special wording at 434.
void perVraag(TVraag& v, int slot, QStringList& lijst) {
  const QString d = aanduiding(v);
  if (!v.GelijkAanOK())
    lijst << v.GetVraagStr(0) + " (" + id(&v) + ") is ongelijk aan " + tekst0(v.GelijkAan()) + " (" +
                 id(v.GelijkAan()) + ")";
  if (!v.GerelateerdeBijlageTest()) {
    const TVraag* b = v.GerelateerdeBijlage();
    // A related attachment is a check box or a yes/no question; any other
    // kind is told as an inconsistent answer too.
    const QString begin = b->AntwoordType() == AT_VINK ? "Bijlage " + id(b) + " moet worden aangevinkt"
                                                       : "Inconsistent antwoord bij vraag " + id(b);
    lijst << begin + " i.v.m. het antwoord op vraag " + d;
  }
  if (!v.AlleenPositiefMogelijkTest()) lijst << "Negatief bedrag bij vraag " + d;
  if (!v.MaximumWaardeTest()) {
    // A negative maximum at this slot gets its own text, since quoting for example "Maximum =
    // -300" would not tell the user that 0 is the answer to give.
    if (slot == 434 && v.MaximumWaarde() < 0)
      lijst << "Als er geen winst is kunt u geen verlies verrekenen. Daarom is alleen 0 toegestaan bij vraag " + d;
    else
      lijst << "Maximumwaarde overschreden bij vraag " + d + ". Maximum = " + getal(v.MaximumWaarde()) + " (" +
                   tekst0(v.MaximumAfkomstigVan()) + ")";
  }
  if (v.SpecificatieStatus() == SPECSTS_FOUT) lijst << "Specificatie onjuist of incompleet of onverwacht bij vraag " + d;
  // A stock question needs a valuation system only when column 1 holds an amount other than 0 and
  // the question does not report that such input is impossible.
  if (v.AntwoordType() == AT_CO_VOORRAAD && kolom(&v, 1) != 0 && !v.GeenStelselwaarderingInvoerMogelijk()) {
    // The valuation system is the stock question's list column.
    const QVariant stelsel = v.GetAntwoord(2);
    if (!stelsel.isValid() || stelsel.toString().isEmpty()) lijst << "Geen waarderingssysteem ingevuld bij vraag " + d;
  }
}

// Loss set-off rules. Each block runs only when all questions it compares exist, so a return
// without one of them gets no finding from that block.
void verliesverrekening(const TAangifteModel& m, QStringList& lijst) {
  const TVraag* v498 = m.Vraag(498);
  const TVraag* v291 = m.Vraag(291);
  const TVraag* v292 = m.Vraag(292);
  if (v498 && v291 && v292) {
    const bool bedrag = kolom(v291, 1) != 0 || kolom(v292, 1) != 0;
    // The yes/no answer must agree with the amounts in both directions: "Ja" without an amount is
    // reported, and so is an amount without "Ja". An unanswered question counts as no.
    if (isJa(v498) != bedrag)
      lijst << "Ja/nee-vraag " + id(v498) + " en de vragen " + id(v291) + " en/of " + id(v292) +
                   ", over de tijdelijke verruiming van de achterwaardse verliesverrekening, zijn niet consequent "
                   "ingevuld." +
                   "\r\n" + "Zet vraag " + id(v498) + " op JA als u bij " + id(v291) + " en/of " + id(v292) +
                   " een bedrag invult.";
  }
  const TVraag* v290 = m.Vraag(290);
  const TVraag* v104 = m.Vraag(104);
  if (v290 && v104) {
    const std::int64_t w = kolom(v104, 0);
    // The loss as a positive number, 0 in a profit year. With -500 in slot 104, slot 290 must hold
    // exactly 500: 300 gets the "moet u daar" message and 0 the "Er is sprake van verlies" one.
    // With a result of 0 or more, anything but 0 is reported.
    const std::int64_t verlies = w < 0 ? -w : 0;
    const std::int64_t a = kolom(v290, 0);
    if (w >= 0 && a != 0)
      lijst << "Dit jaar is er sprake van winst, dus is vraag " + id(v290) + " niet van toepassing.";
    else if (w < 0 && a != verlies && a != 0)
      lijst << "Als u " + id(v290) + " invult, moet u daar " + getal(verlies) + " invullen.";
    else if (w < 0 && a == 0)
      lijst << "Er is sprake van verlies. U moet " + getal(verlies) + " invullen bij vraag " + id(v290);
  }
  const TVraag* v478 = m.Vraag(478);
  if (v104 && v478 && kolom(v104, 0) < 0 && kolom(v478, 0) != 0)
    lijst << "Dit jaar is er sprake van verlies, dus mag vraag " + id(v478) + " niet gevuld worden.";
  const TVraag* v578 = m.Vraag(578);
  const TVraag* v577 = m.Vraag(577);
  // The tick is found by literal text search, so the element must stand in the specification
  // exactly like this, without attributes or inner spaces.
  if (v578 && v577 && kolom(v578, 0) != 0 &&
      !v577->SpecificatieAsXmlString().contains(
          QLatin1String("<BeperkVerliesverrOverdrachtsjaar>Ja</BeperkVerliesverrOverdrachtsjaar>")))
    lijst << id(v578) + " mag alleen gevuld zijn als er een vinkje staat in de specificatie van vraag " + id(v577);
}

// These frames judge their own contents and supply the message text through the out parameter; a
// frame the model does not have is passed over.
void frameCondities(const TAangifteModel& m, QStringList& lijst) {
  for (const char* paneel : {"pnlSpecDeeln", "pnlVoegDoMa"}) {
    TRepeterendeVragen* f = m.Frame(QString::fromLatin1(paneel));
    if (!f) continue;
    QString melding;
    if (!f->VoldoetAanGegevenscondities(melding)) lijst << melding;
  }
}

void zeescheepvaartEnVerrekening(const TAangifteModel& m, QStringList& lijst) {
  const TVraag* v157 = m.Vraag(157);
  const TVraag* v318 = m.Vraag(318);
  // The tick and the amount must occur together: a tick with amount 0 and an amount without a tick
  // are both reported.
  if (v157 && v318 && isJa(v157) != (kolom(v318, 0) != 0))
    lijst << id(v157) + ": het vinkje bij zeescheepvaart ontbreekt of staat er ten onrechte.";
  if (const TVraag* v290 = m.Vraag(290)) {
    const TVraag* v293 = m.Vraag(293);
    // An absent question adds 0 to the sum. With 100, 50 and 0 in column 1 of the three questions,
    // slot 290 must show 150 in its own column 1.
    const std::int64_t s = kolom(m.Vraag(291), 1) + kolom(m.Vraag(292), 1) + kolom(v293, 1);
    if (kolom(v290, 1) != s)
      lijst << id(v290) + ": het verrekende " + "bedrag van het afgelopen jaar komt niet overeen met de som van b, c en d (" +
                   getal(s) + " versus " + getal(kolom(v290, 1)) + ")";
    if (kolom(v290, 1) < 0 || kolom(v290, 2) < 0) lijst << "Negatieve bedragen niet toegestaan bij vraag " + id(v290);
    if (v293 && (kolom(v293, 1) < 0 || kolom(v293, 2) < 0))
      lijst << "Negatieve bedragen niet toegestaan bij vraag " + id(v293);
  }
  const TVraag* v478 = m.Vraag(478);
  const TVraag* v289 = m.Vraag(289);
  if (v478 && v289 && kolom(v478, 0) > 0 && kolom(v289, 1) < 0)
    lijst << "U heeft een bedrag ingevuld bij " + id(v478) + " maar dat mag niet als " + id(v289) + " negatief is.";
}

void holdingSaldo(const TAangifteModel& m, QStringList& lijst) {
  const TVraag* v130 = m.Vraag(130);
  const TVraag* v63 = m.Vraag(63);
  // The balance is compared only when the specification has the status SPECSTS_VOL; in any other
  // state this rule stays silent.
  if (!v130 || !v63 || v130->SpecificatieStatus() != SPECSTS_VOL) return;
  const QString& xml = v130->SpecificatieAsXmlString();
  const QString open = QStringLiteral("<SALDO_TOTAAL>");
  const qsizetype begin = xml.indexOf(open);
  // The closing tag is searched from behind the opening one. If either tag is missing, eind is -1,
  // nothing is parsed and ok stays false, which leads to the finding below.
  const qsizetype eind = begin < 0 ? -1 : xml.indexOf(QLatin1String("</SALDO_TOTAAL>"), begin + open.size());
  bool ok = false;
  const std::int64_t saldo =
      eind < 0 ? 0 : xml.mid(begin + open.size(), eind - begin - open.size()).trimmed().toLongLong(&ok);
  // A balance that is no number cannot equal the answer: the same finding,
  // so the return can still be saved.
  if (!ok || saldo != kolom(v63, 0))
    lijst << "Het saldo fiscale winstberekening in specificatie bij vraag " + id(v130) +
                 " moet gelijk zijn aan antwoord op vraag " + id(v63);
}

void giften(const TAangifteModel& m, QStringList& lijst) {
  const TVraag* v103 = m.Vraag(103);
  if (!v103) return;
  const std::int64_t v = kolom(v103, 0);
  // Zero means no gift was entered, so neither the minimum nor the maximum applies.
  if (v == 0) return;
  if (v < 227) lijst << "Het bedrag bij vraag " + id(v103) + " moet minimaal " + "227" + " zijn.";
  std::int64_t t = 0;
  // Slot and sign of each amount in the base for the maximum. Column 0 of each is read, and a slot
  // without a question contributes 0.
  const std::pair<int, int> delen[] = {{63, 1},   {69, -1}, {462, 1}, {336, -1}, {318, 1},  {77, -1},
                                       {327, 1},  {431, 1}, {478, -1}, {480, -1}, {90, 1}, {432, -1}};
  for (auto [slot, teken] : delen) t += teken * kolom(m.Vraag(slot), 0);
  // The ceiling is a tenth of the base: 12345 gives 1234, so 1235 is reported. This test is
  // separate from the minimum, so with a base of 1000 a gift of 150 gets both messages.
  const std::int64_t plafond = tiendeHalfEven(t);
  if (v > plafond)
    lijst << "Het bedrag bij vraag " + id(v103) + " mag maximaal " + getal(plafond) + " zijn.";
  else if (v > kGrootsteGift)
    lijst << "Het bedrag bij vraag " + id(v103) + " mag maximaal " + getal(kGrootsteGift) + " zijn.";
}

void overige(TAangifteModel& m, QStringList& lijst) {
  const TKlant& k = m.Klant();
  const TVraag* v178 = m.Vraag(178);
  const TVraag* v246 = m.Vraag(246);
  // Both book-year-end answers are demanded only for this legal form combined with this exact
  // specification text, and only if both questions exist.
  if (IsSamenwerkingsverbandVorm(k.Rechtsvorm) &&
      k.RechtsvormSpecificatie == QLatin1String("Persoonlijke balans/resultaat verdicht") && v178 && v246 &&
      (!v178->EindeBoekjaarIngevuld() || !v246->EindeBoekjaarIngevuld()))
    lijst << "Bij dit samenwerkingsverband is een antwoord op de vragen " + id(v178) + " en " + id(v246) + " verplicht";
  const TVraag* v437 = m.Vraag(437);
  const TVraag* v579 = m.Vraag(579);
  if (v437 && v579 && isJa(v437) && v579->GetAntwoord(0).toString().trimmed().isEmpty())
    lijst << "U heeft bij " + id(v579) + " nog geen naam ingevuld.";
  if (const TVraag* v383 = m.Vraag(383)) {
    const std::int64_t v = kolom(v383, 1);
    // Zero passes and 5000 passes; 4999 is reported, and so is a negative amount.
    if (v != 0 && v < 5000)
      lijst << "Het bedrag bij vraag " + id(v383) + " moet minimaal " + "5000" + " of anders 0 zijn.";
  }
  // At most one grid message is added, because the grid check stops at its first faulty row.
  const QString aandeelhouders = ControleerAandeelhouders(m);
  if (!aandeelhouders.isEmpty()) lijst << aandeelhouders;
  if (m.Aanslagtype() == atVPB && !m.OnderdeelVanFE() && m.Voorblad().akkoordMetVA == -1)
    lijst << QStringLiteral("Op het voorblad heeft u nog niet aangegeven of de eventueel opgelegde VA juist is.");
}

// The sort key: case folded, accents dropped (é beside e).
QString sorteerSleutel(const QString& s) {
  QString k;
  k.reserve(s.size());
  for (const QChar c : s) {
    // A canonical decomposition starts with the base letter followed by its accent, so taking the
    // first character turns é into e; characters without one are kept as they are.
    const QString d = c.decompositionTag() == QChar::Canonical ? c.decomposition() : QString();
    k += (d.isEmpty() ? QString(c) : d.left(1)).toCaseFolded();
  }
  return k;
}

}  // namespace

// The order of the calls is the order of the entries, and the stable sort later keeps it for
// messages with equal keys.
void NoteerInvoerfouten(TAangifteModel& m, QStringList& lijst) {
  for (int slot = 0; slot <= kLaatsteSlot; ++slot)
    if (TVraag* v = m.Vraag(slot)) perVraag(*v, slot, lijst);
  verliesverrekening(m, lijst);
  frameCondities(m, lijst);
  zeescheepvaartEnVerrekening(m, lijst);
  holdingSaldo(m, lijst);
  giften(m, lijst);
  overige(m, lijst);
}

QString ControleerAandeelhouders(TAangifteModel& m) {
  const GridModel* g = m.Grid(QStringLiteral("grdAandeelhouders"));
  if (!g) return QString();
  for (int r = g->FixedRows(); r < g->RowCount(); ++r) {
    if (GridRijIsLeeg(*g, r)) continue;
    // Row number as the user counts it: the first row below the fixed ones is 1.
    const QString n = QString::number(r - g->FixedRows() + 1);
    const QString bsn = g->Cell(0, r).trimmed();
    if (bsn.isEmpty() || bsn == QLatin1String("0")) {
      // Without a citizen number these address columns must be filled. Column 4, the house number
      // addition, is left out because many addresses have none.
      for (int c : {1, 2, 3, 5, 6})
        if (g->Cell(c, r).isEmpty())
          return "Aandeelhouders: als bsn-nr van een natuurlijk persoon niet ingevuld is, moeten alle adres-gegevens "
                 "ingevuld worden. Regel " +
                 n;
    }
    QString aandelen;
    // Columns 7 and up hold the share, debt and interest figures. Joining their texts shows
    // whether at least one is filled; a typed "0" counts as filled.
    for (int c = 7; c < g->ColCount(); ++c) aandelen += g->Cell(c, r);
    if (aandelen.isEmpty()) return "Aandeelhouders: Alleen BSN of NAW-gegevens ingevuld op regel " + n;
  }
  return QString();
}

void NoteerOnwaarschijnlijkheden(TAangifteModel& m, QStringList& lijst) {
  // The cast gives null both when the frame is absent and when it is of another type; the totals
  // compared below exist only on this type.
  auto* deeln = dynamic_cast<TfraSpecDeeln*>(m.Frame(QStringLiteral("pnlSpecDeeln")));
  if (deeln) deeln->NoteerOnwaarschijnlijkheden(lijst);
  if (TRepeterendeVragen* voeg = m.Frame(QStringLiteral("pnlVoegDoMa"))) voeg->NoteerOnwaarschijnlijkheden(lijst);
  if (m.Aanslagtype() != atVPB || m.OnderdeelVanFE() || !deeln) return;
  // Each mismatch adds two consecutive entries that read as one sentence, so they must stay next
  // to each other in the list.
  if (const TVraag* v93 = m.Vraag(93); v93 && kolom(v93, 0) != deeln->NettoVoordelenDeelnCum())
    lijst << "Voordelen uit deelnemingen: bij vraag " + id(v93) + " is het bedrag " + getal(kolom(v93, 0)) +
                 " ingevuld,"
          << "maar in de specificatie 'deelnemingen' is bij vraag 1i het totaal van de kolombedragen " +
                 getal(deeln->NettoVoordelenDeelnCum());
  if (const TVraag* v101 = m.Vraag(101); v101 && kolom(v101, 0) != deeln->LiquidatieverliesCum())
    lijst << "Deelnemingen, liquidatieverlies: bij vraag " + id(v101) + " is het bedrag " + getal(kolom(v101, 0)) +
                 " ingevuld,"
          << "maar in de specificatie 'deelnemingen' is bij vraag 5c het totaal van de kolombedragen " +
                 getal(deeln->LiquidatieverliesCum());
}

void SorteerFouten(QStringList& lijst) {
  std::vector<std::pair<QString, QString>> rijen;
  rijen.reserve(std::size_t(lijst.size()));
  // Each key is computed once here instead of at every comparison, and travels with its original
  // text so that the shown message keeps its accents and capitals.
  for (const QString& s : lijst) rijen.emplace_back(sorteerSleutel(s), s);
  std::stable_sort(rijen.begin(), rijen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (qsizetype i = 0; i < lijst.size(); ++i) lijst[i] = rijen[std::size_t(i)].second;
}

// The list is taken by value, so sorting it does not disturb the caller's copy.
void ToonFoutenOfWaarschuwingen(TAangifteModel& m, QStringList fouten, const TLijstTonen& toon) {
  if (!fouten.isEmpty()) {
    SorteerFouten(fouten);
    toon(fouten, InvoerfoutenCaption, InvoerfoutenKoptekst, 1);
    return;
  }
  QStringList waarschuwingen;
  NoteerOnwaarschijnlijkheden(m, waarschuwingen);
  // Warnings are shown in the order they were added; sorting them would separate the two-line
  // messages about the participations.
  if (!waarschuwingen.isEmpty()) toon(waarschuwingen, WaarschuwingenCaption, WaarschuwingenKoptekst, 0);
}

void ControleerEnToonFouten(TAangifteModel& m, const TLijstTonen& toon) {
  QStringList fouten;
  NoteerInvoerfouten(m, fouten);
  ToonFoutenOfWaarschuwingen(m, std::move(fouten), toon);
}

}  // namespace zelvo::oltra
