/*
 * Reads last year's return line by line into a separate VorigJaar record and applies that record
 * to the model only after the closing tag was found. The lees functions share one VorigJaarLezer
 * and must run in the order of the file: head, answers, front sheet, blocks. Faults inside one
 * answer are kept as messages in its Element, while other faults leave by exception before the
 * model is touched. pasToe then resets the model, writes the answers as last year's figures, moves
 * the book year on and recalculates the deductions from the grids.
 */
#include "plugin/clients/aangifte/aangifteimportvj.h"

#include <QFileInfo>
#include <memory>

#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "plugin/clients/aangifte/aangiftebestand.h"
#include "plugin/clients/aangifte/aangiftegrids.h"
#include "plugin/questions/bestanden/datums.h"
#include "plugin/questions/bestanden/gridblok.h"
#include "plugin/questions/bestanden/oltramappen.h"
#include "plugin/questions/bestanden/tekstroutines.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/specifications/frames/fraspecdeeln.h"

namespace zelvo::oltra {

const QString VorigJaarRemedieTekst = QStringLiteral(
    "\r\n\r\nMogelijke oorzaak: het bestand is aangemaakt met een te oude versie van ZelvoOltra2010\r\n\r\n"
    "Remedie: installeer de nieuwste versie van ZelvoOltra2010. \r\n"
    "Open daarmee de aangifte van vorig jaar en sla deze opnieuw op.\r\n"
    "(Wijzig tijdelijk iets om de Opslaan-knop in beeld te krijgen.)\r\n"
    "Daarna kunt u wel importeren.");

const QString VorigJaarTeOudTekst = QStringLiteral(
    "Het aangiftebestand van vorig jaar was niet gemaakt met de nieuwste versie van dat jaar.\r\n"
    "Het programma kan dit aangiftebestand daarom niet betrouwbaar inlezen.\r\n\r\n"
    "Open de aangifte een keer in het programma van vorig jaar, en sla opnieuw op.\r\n"
    "Werkt dat nog niet, installeer dan eerst nog de nieuwste versie van het programma van vorig jaar.");

bool IsReserveMutatieSlot(int slot) {
  switch (slot) {
    case 319:
    case 322:
    case 323:
    case 324:
    case 326:
    case 392:
    case 460:
    case 496:
    case 497:
    case 557: return true;
    default: return false;
  }
}

namespace {

// An answer in this slot counts as the sign that the return already holds input, which makes the
// import ask first.
constexpr int kSaldoFiscaleWinst = 289;

// The end of the file where a line was still expected: it ends the import,
// inside the answers too.
class EindeVanBestand : public Fout {
public:
  using Fout::Fout;
};

// Last year's lines, trimmed, read strictly in order; a line that does not
// begin with the tag expected (without case), or the end of the file, raises
// the "verwacht" message with the remedy.
class VorigJaarLezer {
public:
  // Keeps a reference to the line source, so that source must outlive the reader.
  VorigJaarLezer(LijstLezer& in, QString bestand) : m_in(in), m_bestand(std::move(bestand)) {}

  // Reads one line and returns a reference to m_regel, which the next call overwrites; copy the
  // result when it is needed longer. With an empty `verwacht` any line is accepted, and `opEinde`
  // only names what was missing if the file ends here.
  const QString& Lees(const QString& verwacht, const QString& opEinde = QString()) {
    QString regel;
    // At the end of the file no line was taken, so one is added to the position to name the line
    // that should have followed.
    if (!m_in.LeesRegel(regel))
      throw EindeVanBestand((verwacht.isEmpty() ? opEinde : verwacht) + " verwacht op regel " +
                            QString::number(m_in.Positie() + 1) + " van " + m_bestand + VorigJaarRemedieTekst);
    m_regel = regel.trimmed();
    if (!verwacht.isEmpty()) Verwacht(verwacht);
    return m_regel;
  }
  void Verwacht(const QString& verwacht) const {
    if (!m_regel.startsWith(verwacht, Qt::CaseInsensitive))
      throw Fout(verwacht + " verwacht op regel " + QString::number(m_in.Positie()) + " van " + m_bestand +
                 VorigJaarRemedieTekst);
  }
  QString LeesWaarde(const QString& naam) { return LeesTagWaarde(naam, Lees("<" + naam + ">")); }
  const QString& Regel() const { return m_regel; }
  const QString& Bestand() const { return m_bestand; }
  LijstLezer& Bron() { return m_in; }

private:
  LijstLezer& m_in;
  QString m_bestand;
  QString m_regel;
};

bool isRegel(const QString& regel, const char* tag) { return regel.compare(QLatin1String(tag), Qt::CaseInsensitive) == 0; }
bool begintMet(const QString& regel, const char* tag) { return regel.startsWith(QLatin1String(tag), Qt::CaseInsensitive); }

// One answer element as read: the answer to take over, or the message of a
// fault inside it.
struct Element {
  int slot = -1;
  bool metAntwoord = false;
  QString antwoord;
  QString regel;  // the line where the fault was found
  QString fout;
};

struct VorigJaar {
  int versie = 1;
  std::vector<Element> elementen;
  bool volledigVoorblad = false;
  double boekjaarVan = 2.0;
  bool reglFuncValuta = false;
  double ingangsdatum = 2.0;
  QString valutacode, naam, functie, plaats, land, telefoon;
  bool metActiviteiten = false;
  QString activiteiten;
  bool metVpb = false;
  QString specDeeln;
  GridModel aandeelhouders;
};

// For "<ANTW>12</ANTW>" the text starts at 6 and the closing tag at 8, giving "12". The last
// closing tag counts, so a same tag inside the text stays part of it. Without an opening tag the
// result is empty, without a closing tag it is the rest of the line.
QString tussenTags(const QString& regel, const QString& naam) {
  const QString open = "<" + naam + ">";
  const qsizetype begin = regel.indexOf(open, 0, Qt::CaseInsensitive);
  if (begin < 0) return QString();
  const qsizetype start = begin + open.size();
  const qsizetype eind = regel.lastIndexOf("</" + naam + ">", -1, Qt::CaseInsensitive);
  return eind < start ? regel.mid(start) : regel.mid(start, eind - start);
}

// The version line is optional. Without it `versie` keeps its default of 1, which
// ImporteerVorigJaarUit refuses as too old.
void leesKop(VorigJaarLezer& in, VorigJaar& vj) {
  in.Lees(QStringLiteral("<HARVELIN_OLTRA>"));
  const QString& regel2 = in.Lees(QString(), QStringLiteral("<STATUS>"));
  if (regel2.left(8).compare(QLatin1String("<VERSIE>"), Qt::CaseInsensitive) == 0) {
    const qsizetype eind = regel2.indexOf(QLatin1String("</"));
    bool ok = false;
    // The opening tag takes 8 characters: in "<VERSIE>14</VERSIE>" the closing tag is at 10, so 2
    // characters are cut out. A missing closing tag takes the rest.
    const int versie = regel2.mid(8, eind < 0 ? -1 : eind - 8).trimmed().toInt(&ok);
    // A version that is no number is no version this program can read.
    vj.versie = ok ? versie : 0;
    in.Lees(QStringLiteral("<STATUS>"));
  } else {
    in.Verwacht(QStringLiteral("<STATUS>"));
  }
  // A copy on purpose: the status is compared after the next Lees has replaced the reader's line.
  const QString status = in.Lees(QString(), QStringLiteral("</STATUS>"));
  in.Lees(QStringLiteral("</STATUS>"));
  // Any status but exactly "OK" is followed by a list of faults, which is passed over up to its
  // closing tag.
  if (status != QLatin1String("OK"))
    while (!isRegel(in.Lees(QString(), QStringLiteral("</FOUTEN>")), "</FOUTEN>")) {
    }
}

// On entry the element's opening line has been read; on a normal return the current line is its
// closing </VRAAG>. The result goes into `e` instead of a return value, so that a slot already
// found survives an exception and the message can name the question.
void leesElement(const TAangifteModel& m, VorigJaarLezer& in, Element& e) {
  const QString opEinde = QStringLiteral("</VRAAG>");
  const QString nrRegel = in.Lees(QStringLiteral("<NR>"));
  bool ok = false;
  const int nr = LeesTagWaarde(QStringLiteral("NR"), nrRegel).trimmed().toInt(&ok);
  if (!ok) throw Fout("Ongeldig vraagnummer: " + nrRegel);
  e.slot = nr;
  const TVraag* v = m.Lijst().Vraag(nr);
  // A slot this return does not have, or one whose answer is computed, is skipped whole;
  // `metAntwoord` stays false and pasToe passes it by.
  if (!v || v->IsBerekendAntwoord()) {
    while (!begintMet(in.Lees(QString(), opEinde), "</VRAAG>")) {
    }
  } else {
    // Both parts below are optional. Each one, when present, reads one line further, so that the
    // current line is always the next one to judge.
    in.Lees(QString(), opEinde);
    if (begintMet(in.Regel(), "<ANTW>")) {
      // The line of a reserve mutation is consumed like any other to keep the place in the file,
      // but its answer is not recorded.
      if (!IsReserveMutatieSlot(nr)) {
        e.metAntwoord = true;
        e.regel = in.Regel();
        e.antwoord =
            VervangTekst(tussenTags(in.Regel(), QStringLiteral("ANTW")), QStringLiteral("<BR/>"), QStringLiteral("\r\n"));
      }
      in.Lees(QString(), opEinde);
    }
    // Last year's specifications are not taken over; their lines are only passed.
    if (isRegel(in.Regel(), "<SPECIFICATIE>")) {
      while (!isRegel(in.Lees(QString(), QStringLiteral("</SPECIFICATIE>")), "</SPECIFICATIE>")) {
      }
      in.Lees(QString(), opEinde);
    }
    in.Verwacht(QStringLiteral("</VRAAG>"));
  }
}

// At the top of each turn the current line is either the opening of an element or </ANTWOORDEN>.
// Every path through the loop, the recovery after a fault included, has to restore that.
void leesAntwoorden(const TAangifteModel& m, VorigJaarLezer& in, VorigJaar& vj) {
  const QString opEinde = QStringLiteral("</ANTWOORDEN>");
  in.Lees(QStringLiteral("<ANTWOORDEN>"));
  in.Lees(QString(), opEinde);
  while (!isRegel(in.Regel(), "</ANTWOORDEN>")) {
    Element e;
    try {
      leesElement(m, in, e);
      in.Lees(QString(), opEinde);
    } catch (const EindeVanBestand&) {
      // This clause has to stand before the one for Fout, its base class. A file that ended has no
      // next element to recover to, so the import stops.
      throw;
    } catch (const Fout& f) {
      // The slot is still -1 when the fault came before the number was read; the message then goes
      // without the question's text.
      const TVraag* v = e.slot >= 0 ? m.Lijst().Vraag(e.slot) : nullptr;
      e.metAntwoord = false;
      e.regel = in.Regel();
      e.fout = "Er is een fout opgetreden bij het verwerken van \r\n" + in.Bestand() + "\r\n" + in.Regel() +
               (v ? v->GetVraagStr(0) : QString()) + "\r\n" + f.message() + VorigJaarRemedieTekst;
      // On with the next element: one damaged element gives one message.
      while (!isRegel(in.Regel(), "</VRAAG>") && !isRegel(in.Regel(), "</ANTWOORDEN>")) in.Lees(QString(), opEinde);
      // A </VRAAG> is stepped over to reach the next element. An </ANTWOORDEN> stays the current
      // line, because the outer loop needs it to stop.
      if (isRegel(in.Regel(), "</VRAAG>")) in.Lees(QString(), opEinde);
    }
    vj.elementen.push_back(std::move(e));
  }
}

double datum(const QString& tekst) { return TekstNaarDatum(tekst).value(); }

// `regel` refers to the reader's own line, so BOEKJAAR_VANAF must be taken from it before the next
// value is read.
void leesVoorblad(VorigJaarLezer& in, VorigJaar& vj) {
  in.Lees(QStringLiteral("<VOORBLAD>"));
  const QString& regel = in.Lees(QString(), QStringLiteral("</VOORBLAD>"));
  // A front sheet that opens with the company name is the short form: its closing tag must follow
  // at once, and pasToe leaves the front sheet as the reset made it.
  if (!regel.contains(QLatin1String("ONDERNEMING_NAAM"), Qt::CaseInsensitive)) {
    vj.volledigVoorblad = true;
    in.Verwacht(QStringLiteral("<BOEKJAAR_VANAF>"));
    vj.boekjaarVan = datum(LeesTagWaarde(QStringLiteral("BOEKJAAR_VANAF"), regel));
    // Last year's end date is read to keep the place and then dropped; pasToe derives the new end
    // from the start date.
    in.LeesWaarde(QStringLiteral("BOEKJAAR_TOT_EN_MET"));
    vj.reglFuncValuta = JaNeeNaarBoolean(in.LeesWaarde(QStringLiteral("REGELING_FUNCTIONELE_VALUTA")));
    vj.ingangsdatum = datum(in.LeesWaarde(QStringLiteral("REGELING_INGANGSDATUM")));
    vj.valutacode = in.LeesWaarde(QStringLiteral("REGELING_VALUTACODE"));
    vj.naam = XmlDecode(in.LeesWaarde(QStringLiteral("ONDERTEKENING_NAAM")));
    vj.functie = XmlDecode(in.LeesWaarde(QStringLiteral("ONDERTEKENING_FUNCTIE")));
    vj.plaats = XmlDecode(in.LeesWaarde(QStringLiteral("ONDERTEKENING_PLAATS")));
    vj.land = XmlDecode(in.LeesWaarde(QStringLiteral("ONDERTEKENING_LAND")));
    vj.telefoon = XmlDecode(in.LeesWaarde(QStringLiteral("ONDERTEKENING_TELEFOON")));
    for (const char* tag : {"ONDERNEMING_NAAM", "ONDERNEMING_NAAM_GEWIJZIGD", "ONDERNEMING_OUDE_NAAM"})
      in.LeesWaarde(QString::fromLatin1(tag));
    if (vj.versie > 4) {
      vj.metActiviteiten = true;
      vj.activiteiten = XmlDecode(in.LeesWaarde(QStringLiteral("OMSCHRIJVING_ACTIVITEITEN")));
    }
    for (const char* tag : {"RECHTSVORM", "RECHTSVORM_SPECIFICATIE", "AGRARISCHE_ONDERNEMING"})
      in.LeesWaarde(QString::fromLatin1(tag));
    // This field is there from version 16 on. Its value is not used, but leaving it unread would
    // make the check on </VOORBLAD> fail.
    if (vj.versie > 15) in.LeesWaarde(QStringLiteral("AKKOORD_MET_VA"));
  }
  in.Lees(QStringLiteral("</VOORBLAD>"));
}

// The conditions decide which blocks the file is expected to hold: none for a member of a fiscal
// unity, the three investment grids for the others, and the participations, mergers and
// shareholders for atVPB alone.
void leesBlokken(TAangifteModel& m, VorigJaarLezer& in, VorigJaar& vj) {
  if (m.Aanslagtype() == atVPB && m.OnderdeelVanFE()) return;
  // The grid routines read from the same line source as the reader, so the place moves along. The
  // reader's current line is out of date until its next Lees.
  for (const char* c : {"EnergieOfMilieuInvesteringsaftrek", "Investeringsaftrek", "Desinvesteringsbijtelling"})
    SlaGridOver(in.Bron(), QString::fromLatin1(c));
  if (m.Aanslagtype() != atVPB) return;
  vj.metVpb = true;
  vj.specDeeln = in.LeesWaarde(QStringLiteral("SpecDeeln"));
  // Read here, so that a text the frame cannot read ends the import before
  // anything changed.
  TfraSpecDeeln proef;
  proef.LoadFromXml(vj.specDeeln);
  for (const char* tag : {"TotVermogenssprVoeg", "VoegDoMa", "OntvDoMa", "BeeindOntbVereffDo"})
    in.LeesWaarde(QString::fromLatin1(tag));
  // The grid as the reset leaves it: its layout with its starting rows, empty.
  const TGridIndeling* indeling = GridIndelingVan(QStringLiteral("grdAandeelhouders"));
  vj.aandeelhouders = GridModel(int(indeling->kolommen.size()), indeling->rijen, 0, indeling->vasteRijen);
  InitialiseerGrid(vj.aandeelhouders, *indeling, false);
  XmlNaarGrid(vj.aandeelhouders, in.Bron(), QStringLiteral("Aandeelhouders"), false, false, false);
}

// Everything the import replaces, as it stands before last year comes in.
void reset(TAangifteModel& m) {
  m.ResetVoorblad();
  for (TVraag* v : m.Lijst().BoomVolgorde()) {
    v->WisAntwoorden(true);
    v->WisAntwoordCtrls();
  }
  m.ResetTotaalVanBepaaldeReserves();
  // The shareholder cells are emptied by hand, because InitialiseerGrids(true) below keeps the
  // rows and texts of a grid that grows.
  if (GridModel* g = m.Grid(QStringLiteral("grdAandeelhouders")))
    for (int r = g->FixedRows(); r < g->RowCount(); ++r)
      for (int c = 0; c < g->ColCount(); ++c) g->SetCell(c, r, QString());
  // The investment grids keep their rows and contents.
  m.InitialiseerGrids(true);
  // Follows the clearing loop, which would otherwise wipe the yes or no taken from the client's
  // data.
  if (TVraag* v = m.Vraag(340)) v->SetAntwAsString(JaNeeTekst(m.Klant().FiscaleEenheid));
}

// The first step that changes the return. It runs when the file has been read to its closing tag,
// and takes everything from `vj`.
void pasToe(TAangifteModel& m, const VorigJaar& vj, const QString& bestand) {
  // Nothing of the reset or the answers asks the user: a fault of one answer
  // is told and the import goes on.
  reset(m);
  for (const Element& e : vj.elementen) {
    if (!e.fout.isEmpty()) {
      ui::dialogs().error(e.fout);
      continue;
    }
    TVraag* v = m.Vraag(e.slot);
    if (!v || !e.metAntwoord) continue;
    try {
      v->SetAntwoordVorigJaarAsString(e.antwoord);
    } catch (const Fout& f) {
      ui::dialogs().error("Er is een fout opgetreden bij het verwerken van \r\n" + bestand + "\r\n" + e.regel +
                          v->GetVraagStr(0) + "\r\n" + f.message() + VorigJaarRemedieTekst);
    }
  }
  TVoorblad& b = m.Voorblad();
  if (vj.volledigVoorblad) {
    if (vj.boekjaarVan > 2.0) {
      // The new year starts one year after last year's start and ends the day before the following
      // anniversary: 1-7-2010 gives 1-7-2011 up to and including 30-6-2012. A shorter or longer
      // book year last year therefore still gives twelve months. A start of 2.0 is the empty date
      // and leaves both dates empty.
      const DateTime van = JaarPlusEen(DateTime(vj.boekjaarVan));
      b.boekjaarVan = van.value();
      b.boekjaarTot = JaarPlusEen(van).value() - 1;
    } else {
      b.boekjaarVan = b.boekjaarTot = 2.0;
    }
    b.reglFuncValuta = vj.reglFuncValuta;
    b.ingangsdatum = vj.ingangsdatum;
    b.valutacode = vj.valutacode;
    b.naam = vj.naam;
    b.functie = vj.functie;
    b.plaats = vj.plaats;
    b.land = vj.land;
    b.telefoonOndertekenaar = vj.telefoon;
    // Without this field in the file the description stays empty, as the reset left it.
    if (vj.metActiviteiten) b.omschrActiviteiten = vj.activiteiten;
  }
  if (vj.metVpb) {
    if (TRepeterendeVragen* f = m.Frame(QStringLiteral("pnlSpecDeeln"))) f->LoadFromXml(vj.specDeeln);
    if (GridModel* g = m.Grid(QStringLiteral("grdAandeelhouders"))) *g = vj.aandeelhouders;
    // The assignment above replaced the whole grid, so the layout is set on it again; the rows
    // just read are kept.
    m.InitialiseerGrids(true);
  }
  for (int slot : {109, 110})
    if (TVraag* v = m.Vraag(slot)) v->SetAntwAsString(QStringLiteral("1"));
  m.HerberekenBoekjaarAfhankelijk();
  // The reset cleared the answers the investment grids feed, while the grids kept their contents,
  // so those answers are computed afresh. KIAVullen goes before HerberekenKleinschaligheidsaftrek,
  // which works on the list it fills.
  m.HerberekenEnergieMilieuInvesteringsaftrek();
  m.KIAVullen();
  m.HerberekenKleinschaligheidsaftrek();
  m.HerberekenDesinvesteringsbijtelling();
  m.SetGewijzigd(true);
}

}  // namespace

bool ImporteerVorigJaarUit(TAangifteModel& m, const QStringList& regels, const QString& bestand,
                           const TVraagDialoog& vraag) {
  if (const TVraag* saldo = m.Vraag(kSaldoFiscaleWinst); saldo && !saldo->GetAntwAsString().isEmpty()) {
    // The dialog gives the index of the button chosen. Only 0, "Ja", goes on.
    if (vraag(QStringLiteral("Bestaande invoer zal worden overschreven (m.u.v. specificaties 1 en 2 (wel: "
                             "deelnemingen)).\r\nWeet u het zeker?"),
              QStringLiteral("Nee"), {QStringLiteral("Ja"), QStringLiteral("Nee")}) != 0)
      return false;
  }
  // The whole file first: the return changes only when all of it was read.
  LijstLezer lijst(regels);
  VorigJaarLezer in(lijst, bestand);
  VorigJaar vj;
  leesKop(in, vj);
  // Also catches a file without a version line (1) and one whose version is no number (0).
  if (vj.versie <= 12) {
    ui::dialogs().warning(VorigJaarTeOudTekst);
    return false;
  }
  leesAntwoorden(m, in, vj);
  leesVoorblad(in, vj);
  leesBlokken(m, in, vj);
  // Checked before pasToe, so that a file cut off after its last block still changes nothing.
  in.Lees(QStringLiteral("</HARVELIN_OLTRA>"));
  pasToe(m, vj, bestand);
  vraag(QStringLiteral("Succesvol ingelezen."), QStringLiteral("OK"), {QStringLiteral("OK")});
  return true;
}

bool ImporteerVorigJaar(TAangifteModel& m, const TVraagDialoog& vraag, const TVorigJaarMapVrager& mapVrager) {
  QString bestand = BestandOngeachtHoofdletters(m.AangifteBestandsnaamVJ);
  if (!QFileInfo(bestand).isFile()) {
    const std::optional<QString> map = mapVrager ? mapVrager() : std::nullopt;
    // No folder, or no way to ask for one, ends the import without a message.
    if (!map) return false;
    // The new path is stored in the model and stays there, also when the file turns out to be
    // missing or is refused later.
    m.AangifteBestandsnaamVJ = MetBackslash(*map) + BestandsnaamZonderPad(m.AangifteBestandsnaamVJ);
    bestand = BestandOngeachtHoofdletters(m.AangifteBestandsnaamVJ);
  }
  if (!QFileInfo(bestand).isFile()) {
    ui::dialogs().information("Aangiftebestand van vorig jaar niet gevonden.\r\n" + m.AangifteBestandsnaamVJ +
                              "\r\n\r\n\r\nMogelijke oorzaak 1:\r\nU werkt inmiddels op een andere computer en de "
                              "database van vorig jaar is nog niet overgezet.\r\n\r\nMogelijke oorzaak 2:\r\nU "
                              "gebruikte vorig jaar een ander volgnummer voor deze onderneming.\r\nU gebruikt nu "
                              "volgnummer " +
                              QString::number(m.Klant().VolgnrOnderneming));
    return false;
  }
  return ImporteerVorigJaarUit(m, AangifteBestandRegels(LeesAangifteBestand(bestand)), bestand, vraag);
}

}  // namespace zelvo::oltra
