/*
 * Writes a return to its text file and reads it back, both line by line in one fixed order, so the
 * writing and reading functions must change together. Saving collects the input errors, builds all
 * lines, encodes them and writes the file only while the lock is held. Loading resets the model,
 * sets a few default answers, reads answers, front sheet, grids and frames, then recomputes what
 * depends on them and puts the client's own data over the file's. A damaged question costs one
 * message and is skipped; a fault elsewhere ends the load with an exception.
 */
#include "plugin/clients/aangifte/aangiftebestand.h"

#include <QFile>
#include <QFileInfo>

#include "platform/core/cp1252.h"
#include "platform/core/filelock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "plugin/clients/aangifte/aangiftecontrole.h"
#include "plugin/clients/aangifte/aangiftemodel.h"
#include "plugin/clients/klanten/klantenslot.h"
#include "plugin/questions/bestanden/bestandsslot.h"
#include "plugin/questions/bestanden/datums.h"
#include "plugin/questions/bestanden/tekstroutines.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/typen/aanslagtype.h"
#include "plugin/specifications/frames/fravoegdoma.h"

namespace zelvo::oltra {

// leesBestand looks for this text literally in the file's error list, so files that carry the
// present wording are no longer recognised once it changes. It has no line breaks and therefore
// stays on one line there.
const QString IbOpnieuwOpslaanTekst = QStringLiteral(
    "IB aangifte is voor het laatst opgeslagen via Zelvo OLTRA. Mogelijk is daarom de laatst berekende fiscale winst "
    "nog niet opgenomen in de IB-aangifte. Ga in Zelvo IB nog een keer naar de OLTRA-module en sla de aangifte daarin "
    "nogmaals op.");

const QString NieuwereVersieTekst = QStringLiteral(
    "Dit aangiftebestand is gemaakt met een nieuwere versie van dit programma dan u nu gebruikt.\r\n"
    "Het programma kan dit aangiftebestand daarom niet betrouwbaar inlezen.\r\n\r\n"
    "Installeer de nieuwste versie van dit programma om dit probleem op te lossen.");

namespace {

// The highest slot written as a question, and the highest number leesVraag looks up.
constexpr int kLaatsteSlot = 579;

// The grids of the full front sheet with their contents names.
struct GridBlok {
  // The contents name goes into the file when writing and is expected there when reading; the grid
  // name only finds the grid in the model.
  const char* grid;
  const char* contents;
};
// Writing and reading both walk this array, so its order is the order in the file.
constexpr GridBlok kS1Grids[] = {
    {"grdS1C", "EnergieOfMilieuInvesteringsaftrek"},
    {"grdS1D", "Investeringsaftrek"},
    {"grdS1E", "Desinvesteringsbijtelling"},
};
constexpr GridBlok kAandeelhouders{"grdAandeelhouders", "Aandeelhouders"};

// The frames of a company's return in the order of the file, by panel name.
constexpr const char* kFrameSpecDeeln = "pnlSpecDeeln";
constexpr const char* kFrameVoegDoMa = "pnlVoegDoMa";
constexpr const char* kFrameOntvDoMa = "pnlOntvDoMa";
constexpr const char* kFrameBeeindOntbVereffDo = "pnlBeeindOntbVereffDo";

// Does not encode the value: a caller with free text passes it through XmlEncode first.
QString element(const QString& tag, const QString& waarde) { return "<" + tag + ">" + waarde + "</" + tag + ">"; }

// A text that must stay on its line: every line break becomes "<BR/>" (CR LF
// as one; a lone CR or LF, which would split the line as well, too).
QString opEenRegel(const QString& tekst) {
  // The pair goes first, since replacing the two characters singly would give two breaks for one.
  QString s = VervangTekst(tekst, QStringLiteral("\r\n"), QStringLiteral("<BR/>"));
  s.replace(QChar('\r'), QStringLiteral("<BR/>"));
  s.replace(QChar('\n'), QStringLiteral("<BR/>"));
  return s;
}

// A missing question, or an answer that is not a whole number, counts as 0, so the totals can be
// formed for any type of return.
std::int64_t kolom(const TAangifteModel& m, int slot, int c) {
  const TVraag* v = m.Vraag(slot);
  return v ? v->GetAntwoord(c).toLongLong() : 0;
}

// The sum of column c over the slots, each with its sign.
std::int64_t som(const TAangifteModel& m, std::initializer_list<int> nrs, int c) {
  std::int64_t s = 0;
  for (int nr : nrs) s += kolom(m, nr, c);
  return s;
}

// One value per column, joined by semicolons, so 12, 0 and 5 become "12;0;5". Zeros are written
// too.
void schrijfAfgeleid(QStringList& out, int nr, const std::vector<std::int64_t>& waarden) {
  QStringList delen;
  for (std::int64_t w : waarden) delen << QString::number(w);
  out << QStringLiteral("  <VRAAG>") << "   <NR>" + QString::number(nr) + "</NR>"
      << "   <ANTW>" + delen.join(QChar(';')) + "</ANTW>" << QStringLiteral("  </VRAAG>");
}

// The totals of other questions that readers outside the form take from the
// file, in slots no question occupies.
void schrijfAfgeleideTotalen(const TAangifteModel& m, QStringList& out) {
  // Slot 564 has four columns; the totals below have two. When the file is loaded, leesVraag finds
  // no question for these slots and skips them, so they are derived afresh at every save.
  std::vector<std::int64_t> w564;
  for (int c = 0; c <= 3; ++c) w564.push_back(som(m, {167, 168, 170}, c));
  schrijfAfgeleid(out, 564, w564);
  std::vector<std::int64_t> w569, w565, w566, w567, w568, w570;
  for (int c = 0; c <= 1; ++c) {
    w569.push_back(som(m, {261, 262, 263}, c));
    const std::int64_t kosten = som(m, {250, 257, 264, 516, 274, 279}, c);
    w565.push_back(kosten);
    // Slot 247 less the costs just summed for slot 565, plus slot 514.
    w566.push_back(kolom(m, 247, c) - kosten + kolom(m, 514, c));
    // With question 416 in the return the difference is 416 less 412, otherwise 283 less 288.
    w567.push_back(m.Vraag(416) ? kolom(m, 416, c) - kolom(m, 412, c) : kolom(m, 283, c) - kolom(m, 288, c));
    w568.push_back(som(m, {458, 205, 206, 494, 495, 556}, c));
    w570.push_back(som(m, {460, 323, 324, 496, 497, 557}, c));
  }
  schrijfAfgeleid(out, 569, w569);
  schrijfAfgeleid(out, 565, w565);
  schrijfAfgeleid(out, 566, w566);
  schrijfAfgeleid(out, 567, w567);
  // Slots 568 and 570 are written only when the first question of their sum exists; the other
  // totals are written for every return.
  if (m.Vraag(458)) schrijfAfgeleid(out, 568, w568);
  if (m.Vraag(460)) schrijfAfgeleid(out, 570, w570);
}

// A question with neither an answer nor a specification leaves no element in the file. After
// loading it therefore has whatever the reset or the defaults in laad gave it.
void schrijfVraag(const TVraag& v, int slot, QStringList& out) {
  const QString antw = v.GetAntwAsString();
  // A specification counts only when the question has one by its kind and its text is not empty.
  // It is written even without an answer.
  const bool metSpecificatie = v.Specificatie() != SPEC_GEEN && !v.SpecificatieAsXmlString().isEmpty();
  if (antw.isEmpty() && !metSpecificatie) return;
  out << QStringLiteral("  <VRAAG>") << "   <NR>" + QString::number(slot) + "</NR>";
  if (!antw.isEmpty()) out << "   <ANTW>" + opEenRegel(antw) + "</ANTW>";
  if (metSpecificatie) {
    out << QStringLiteral("    <SPECIFICATIE>");
    // The text as it stands; its own line breaks give it more lines.
    out << v.SpecificatieAsXmlString().split(QLatin1String("\r\n"));
    out << QStringLiteral("   </SPECIFICATIE>");
  }
  out << QStringLiteral("  </VRAAG>");
}

QString datum(double d) { return DatumNaarTekst(DateTime(d)); }

// leesVolledigVoorblad reads these lines strictly in this order. A line added here needs a reading
// step at the same place, with a version check so that older files still load.
void schrijfVoorblad(const TAangifteModel& m, QStringList& out) {
  const TVoorblad& v = m.Voorblad();
  out << QStringLiteral(" <VOORBLAD>");
  auto veld = [&out](const char* tag, const QString& waarde) {
    out << "  " + element(QString::fromLatin1(tag), waarde);
  };
  // A company that is part of a fiscal unity gets only its name. AangifteRegels tests the same
  // condition to leave out the grids and frames, and leesKortVoorblad reads this short form.
  if (m.Aanslagtype() == atVPB && m.OnderdeelVanFE()) {
    veld("ONDERNEMING_NAAM", XmlEncode(v.naamOnderneming));
    out << QStringLiteral(" </VOORBLAD>");
    return;
  }
  veld("BOEKJAAR_VANAF", datum(v.boekjaarVan));
  veld("BOEKJAAR_TOT_EN_MET", datum(v.boekjaarTot));
  veld("REGELING_FUNCTIONELE_VALUTA", JaNeeTekst(v.reglFuncValuta));
  veld("REGELING_INGANGSDATUM", datum(v.ingangsdatum));
  veld("REGELING_VALUTACODE", v.valutacode);
  veld("ONDERTEKENING_NAAM", XmlEncode(v.naam));
  veld("ONDERTEKENING_FUNCTIE", XmlEncode(v.functie));
  veld("ONDERTEKENING_PLAATS", XmlEncode(v.plaats));
  veld("ONDERTEKENING_LAND", XmlEncode(v.land));
  veld("ONDERTEKENING_TELEFOON", XmlEncode(v.telefoonOndertekenaar));
  veld("ONDERNEMING_NAAM", XmlEncode(v.naamOnderneming));
  veld("ONDERNEMING_NAAM_GEWIJZIGD", JaNeeTekst(v.naamGewijzigd));
  veld("ONDERNEMING_OUDE_NAAM", XmlEncode(v.oudeNaamOnderneming));
  veld("OMSCHRIJVING_ACTIVITEITEN", XmlEncode(v.omschrActiviteiten));
  veld("RECHTSVORM", v.rechtsvorm);
  // This line and the next come from the client's record and not from the front sheet; loading
  // reads past them.
  veld("RECHTSVORM_SPECIFICATIE", m.Klant().RechtsvormSpecificatie);
  veld("AGRARISCHE_ONDERNEMING", JaNeeTekst(m.Klant().AgrarischeOnderneming));
  // 0 is yes and 1 is no; any other value gives an empty element, which loads as -1.
  veld("AKKOORD_MET_VA", v.akkoordMetVA == 0   ? QStringLiteral("Ja")
                         : v.akkoordMetVA == 1 ? QStringLiteral("Nee")
                                               : QString());
  out << QStringLiteral(" </VOORBLAD>");
}

// A missing grid is an error and not an omission, because the reader expects the block at this
// place.
void schrijfGrid(TAangifteModel& m, const GridBlok& blok, LijstSchrijver& out) {
  GridModel* g = m.Grid(QString::fromLatin1(blok.grid));
  if (!g) throw Fout("Geen grid " + QString::fromLatin1(blok.grid) + " in de aangifte");
  GridNaarXml(*g, out, QString::fromLatin1(blok.contents), false, false);
}

// A missing frame gives an empty text; its element is still written, so the lines after it keep
// their place.
QString frameTekst(const TAangifteModel& m, const char* paneel) {
  TRepeterendeVragen* f = m.Frame(QString::fromLatin1(paneel));
  return f ? f->SaveToXml() : QString();
}

void schrijfVpbBlokken(TAangifteModel& m, LijstSchrijver& out) {
  // The cast gives null when the frame is missing or of another type, and the total is then
  // written as 0.
  const auto* voeg = dynamic_cast<const TfraVoegDoMa*>(m.Frame(QString::fromLatin1(kFrameVoegDoMa)));
  // LeesWaarde reads each of these elements back from a single line, so the XML of a frame must
  // not hold line breaks.
  out.regels << element(QStringLiteral("SpecDeeln"), frameTekst(m, kFrameSpecDeeln))
             << element(QStringLiteral("TotVermogenssprVoeg"), QString::number(voeg ? voeg->TotVermogenssprVoeg() : 0))
             << element(QStringLiteral("VoegDoMa"), frameTekst(m, kFrameVoegDoMa))
             << element(QStringLiteral("OntvDoMa"), frameTekst(m, kFrameOntvDoMa))
             << element(QStringLiteral("BeeindOntbVereffDo"), frameTekst(m, kFrameBeeindOntbVereffDo));
  schrijfGrid(m, kAandeelhouders, out);
}

}  // namespace

// Builds the whole file in memory. The errors do not stop it: they change the status and are
// listed before the answers, where the loader passes over them.
QStringList AangifteRegels(TAangifteModel& m, const QStringList& fouten) {
  LijstSchrijver out;
  // r is the list inside out, so lines added directly and lines added by the grid writer end up in
  // one sequence.
  QStringList& r = out.regels;
  r << QStringLiteral("<HARVELIN_OLTRA>") << element(QStringLiteral("VERSIE"), QString::number(AangifteBestandVersie))
    << QStringLiteral("<STATUS>") << (fouten.isEmpty() ? QStringLiteral("OK") : QStringLiteral("Fouten aanwezig"))
    << QStringLiteral("</STATUS>");
  if (!fouten.isEmpty()) {
    r << QStringLiteral("<FOUTEN>");
    for (const QString& f : fouten) r << element(QStringLiteral("FOUT"), opEenRegel(f));
    r << QStringLiteral("</FOUTEN>");
  }
  r << QStringLiteral(" <ANTWOORDEN>");
  for (int slot = 0; slot <= kLaatsteSlot; ++slot)
    if (const TVraag* v = m.Vraag(slot)) schrijfVraag(*v, slot, r);
  schrijfAfgeleideTotalen(m, r);
  r << QStringLiteral(" </ANTWOORDEN>");
  schrijfVoorblad(m, r);
  if (!(m.Aanslagtype() == atVPB && m.OnderdeelVanFE())) {
    for (const GridBlok& b : kS1Grids) schrijfGrid(m, b, out);
    if (m.Aanslagtype() == atVPB) schrijfVpbBlokken(m, out);
  }
  r << QStringLiteral("</HARVELIN_OLTRA>");
  return r;
}

// The last line gets a CR LF as well; AangifteBestandRegels drops the empty piece this leaves
// after splitting. The extra 2 per line in the reserved size is that line end.
QByteArray AangifteInhoud(TAangifteModel& m, const QStringList& fouten) {
  const QStringList regels = AangifteRegels(m, fouten);
  QString tekst;
  qsizetype lengte = 0;
  for (const QString& r : regels) lengte += r.size() + 2;
  tekst.reserve(lengte);
  for (const QString& r : regels) {
    tekst += r;
    tekst += QLatin1String("\r\n");
  }
  return cp1252::encode(tekst);
}

// Input errors are returned and stored in the file but do not prevent saving. The later steps can:
// no file name, a lost lock or a failed write each return a message with opgeslagen not set by
// this function and the changed mark untouched.
TOpslagUitkomst SlaAangifteOp(TAangifteModel& m) {
  TOpslagUitkomst u;
  NoteerInvoerfouten(m, u.fouten);
  const QString bestand = m.AangifteBestandsnaam;
  if (bestand.isEmpty()) {
    u.melding = QStringLiteral("De aangifte is niet opgeslagen: er is geen aangiftebestand opgegeven.");
    return u;
  }
  // After a reset of the locks another user may have opened the return: his
  // file is never overwritten.
  if (m.SlotVereist && !HoudtSlot(bestand)) {
    const QString houder = SlotHouderTekst(bestand);
    u.melding = "Het aangiftebestand (" + bestand + ") is niet meer voor u beschermd; de aangifte is niet opgeslagen." +
                (houder.isEmpty() ? QString() : "\r\n" + houder) +
                "\r\nWaarschijnlijk zijn de multi-user-beschermingen intussen gereset.";
    return u;
  }
  QString reden;
  // The content is complete before writeWholeFile is called, so an exception while building it,
  // such as a missing grid, comes before any writing.
  if (!writeWholeFile(bestand, AangifteInhoud(m, u.fouten), &reden)) {
    u.melding = "De aangifte kon niet worden opgeslagen in " + bestand + ":\r\n" + reden +
                "\r\nDe aangifte is nog niet opgeslagen; het vorige aangiftebestand is ongewijzigd.";
    return u;
  }
  u.opgeslagen = true;
  // Only after a successful write, so a failed save still counts as unsaved work.
  m.SetGewijzigd(false);
  return u;
}

// Loading.

namespace {

// The end of the file where a line was still expected: it ends the load
// (inside the answers block too, where other faults only skip an element).
class EindeVanBestand : public Fout {
public:
  using Fout::Fout;
};

// The file's lines, trimmed, read strictly in order; a line that does not
// begin with the tag expected (compared without case), or the end of the
// file, raises the "verwacht" message naming the line's number.
class AangifteLezer {
public:
  // Keeps a reference to the line reader, which must outlive this object.
  AangifteLezer(LijstLezer& in, QString bestand) : m_in(in), m_bestand(std::move(bestand)) {}

  // The next line. `verwacht` must begin it when not empty; at the end of
  // the file the message names `verwacht`, else `opEinde`.
  QString Lees(const QString& verwacht, const QString& opEinde = QString()) {
    QString regel;
    // Nothing was read at the end of the file, so the missing line is one past the position;
    // Fout_verwacht names the line just read.
    if (!m_in.LeesRegel(regel))
      throw EindeVanBestand((verwacht.isEmpty() ? opEinde : verwacht) + " verwacht op regel " +
                            QString::number(m_in.Positie() + 1) + " van " + m_bestand +
                            "\r\nEr stond: het einde van het bestand");
    regel = regel.trimmed();
    if (!verwacht.isEmpty() && !regel.startsWith(verwacht, Qt::CaseInsensitive)) Fout_verwacht(verwacht, regel);
    return regel;
  }
  [[noreturn]] void Fout_verwacht(const QString& verwacht, const QString& regel) const {
    throw Fout(verwacht + " verwacht op regel " + QString::number(m_in.Positie()) + " van " + m_bestand +
               "\r\nEr stond: " + regel);
  }
  // A line that must begin with "<naam>", and the text between its tags.
  QString LeesWaarde(const QString& naam) {
    return LeesTagWaarde(naam, Lees("<" + naam + ">"));
  }
  // The grids are read straight from the same source, so this reader goes on right after the last
  // line a grid took.
  LijstLezer& Bron() { return m_in; }
  const QString& Bestand() const { return m_bestand; }

private:
  LijstLezer& m_in;
  QString m_bestand;
};

// The text between the opening tag at the start and the last closing tag.
QString tussenTags(const QString& regel, const QString& naam) {
  // Taking the last closing tag keeps an answer whole that holds such a tag itself. Without a
  // closing tag the rest of the line is the value; without an opening tag it is empty.
  const QString open = "<" + naam + ">";
  const QString sluit = "</" + naam + ">";
  const qsizetype begin = regel.indexOf(open, 0, Qt::CaseInsensitive);
  if (begin < 0) return QString();
  const qsizetype start = begin + open.size();
  const qsizetype eind = regel.lastIndexOf(sluit, -1, Qt::CaseInsensitive);
  return eind < start ? regel.mid(start) : regel.mid(start, eind - start);
}

// What the conversion of an old file makes of the specification of slot 208
// for the explanation of slot 553; empty when it says there is nothing to
// explain.
QString toelichtingUitSpecificatie(const QString& xml) {
  // A row with description Auto and number 500 becomes "Auto [500] ": the row and description tags
  // are removed and the number tags turn into brackets.
  if (xml.contains(QLatin1String("<OMSCHRIJVING>Geen afwijkingen</OMSCHRIJVING>"))) return QString();
  QString s = xml;
  for (const char* tag : {"<SREGEL>", "</SREGEL>", "<OMSCHRIJVING>", "</OMSCHRIJVING>"})
    s = VervangTekst(s, QString::fromLatin1(tag), QString());
  s = VervangTekst(s, QStringLiteral("<SNR>"), QStringLiteral(" ["));
  return VervangTekst(s, QStringLiteral("</SNR>"), QStringLiteral("] "));
}

// The version stays 0 when there is no file, and naLaden then marks the return as changed.
struct LaadStaat {
  int versie = 0;
  bool ibTekst = false;
};

void resetVoorLaden(TAangifteModel& m) {
  // Everything of the return goes; who it is for and where it lives stay.
  const TKlant klant = m.Klant();
  // These are copies, taken before Leegmaken empties the model they come from. A field that must
  // survive loading has to be both saved here and put back below.
  const QString aangifte = m.AangifteBestandsnaam, vj = m.AangifteBestandsnaamVJ,
                spec = m.SpecificatieBestandsnaam, s2 = m.S2ToelichtingBestandsnaam,
                voorblad = m.VoorbladDataBestandsnaam;
  const auto onderdelen = m.FE_Onderdelen;
  const bool voorheen = m.VoorheenOnderdeelVanFE();
  const bool slot = m.SlotVereist;
  m.Leegmaken();
  m.Klant() = klant;
  m.AangifteBestandsnaam = aangifte;
  m.AangifteBestandsnaamVJ = vj;
  m.SpecificatieBestandsnaam = spec;
  m.S2ToelichtingBestandsnaam = s2;
  m.VoorbladDataBestandsnaam = voorblad;
  m.FE_Onderdelen = onderdelen;
  m.SetVoorheenOnderdeelVanFE(voorheen);
  m.SlotVereist = slot;
  // Leegmaken gave the front sheet its defaults (book year 2011); a file
  // without a legal form reads as "n.v.t.".
  m.Voorblad().rechtsvorm = QStringLiteral("n.v.t.");
}

void zetAntwoord(TAangifteModel& m, int slot, const QString& tekst) {
  if (TVraag* v = m.Vraag(slot)) v->SetAntwAsString(tekst);
}

// Questions without a specification are left alone, and nothing happens when the list has no
// specification service.
void statusBijwerken(TAangifteModel& m, TVraag& v) {
  if (v.Specificatie() == SPEC_GEEN) return;
  if (ISpecificatieDienst* s = m.Lijst().Specificaties()) s->StatusBijwerken(v);
}

// One question element; `regel` is its first line on entry and the line
// after it on return.
void leesVraag(TAangifteModel& m, AangifteLezer& in, const LaadStaat& staat, QString& regel, TVraag*& vraag,
               bool& specificatieGezet) {
  // Uses up the lines of one element and keeps regel at the last line read, because leesAntwoorden
  // needs it after an exception, both for the message and to find the end of the element. vraag
  // and specificatieGezet are handed out for the same reason.
  const QString opEinde = QStringLiteral("</ANTWOORDEN>");
  const QString nrRegel = in.Lees(QStringLiteral("<NR>"));
  regel = nrRegel;
  bool ok = false;
  const int nr = LeesTagWaarde(QStringLiteral("NR"), nrRegel).trimmed().toInt(&ok);
  if (!ok) throw Fout("Ongeldig vraagnummer: " + nrRegel);
  // A number outside 0 to 579 is treated like a slot without a question: the element is read past
  // without a message.
  vraag = nr >= 0 && nr <= kLaatsteSlot ? m.Vraag(nr) : nullptr;
  TVraag* v = vraag;
  // The stored answer of a computed question is ignored, but a specification that follows it is
  // still read and set below.
  if (!v || v->IsBerekendAntwoord()) {
    do regel = in.Lees(QString(), opEinde);
    while (regel != QLatin1String("</VRAAG>") && regel != QLatin1String("<SPECIFICATIE>"));
  } else {
    regel = in.Lees(QString(), opEinde);
    if (regel.left(6).compare(QLatin1String("<ANTW>"), Qt::CaseInsensitive) == 0) {
      // Turns the breaks made by opEenRegel back into CR LF.
      v->SetAntwAsString(VervangTekst(tussenTags(regel, QStringLiteral("ANTW")), QStringLiteral("<BR/>"),
                                      QStringLiteral("\r\n")));
      regel = in.Lees(QString(), opEinde);
    }
  }
  // The lines arrive trimmed and are joined without a separator, so the line breaks written by
  // schrijfVraag do not come back.
  if (regel == QLatin1String("<SPECIFICATIE>")) {
    QString tekst;
    for (regel = in.Lees(QString(), QStringLiteral("</SPECIFICATIE>")); regel != QLatin1String("</SPECIFICATIE>");
         regel = in.Lees(QString(), QStringLiteral("</SPECIFICATIE>")))
      tekst += regel;
    regel = in.Lees(QString(), opEinde);
    if (v) {
      TVraag* toelichting = m.Vraag(553);
      // In a version 12 file the specification of slot 208 goes to the explanation in slot 553
      // when that question exists; slot 208 itself then gets none.
      if (staat.versie == 12 && nr == 208 && toelichting) {
        const QString memo = toelichtingUitSpecificatie(tekst);
        if (!memo.isEmpty()) toelichting->SetMemoAntwoord(0, memo);
      } else {
        v->SetSpecificatieAsXmlString(tekst);
        // Tells leesAntwoorden that the text was accepted, so that it can take it out again when
        // the status update below fails on it.
        specificatieGezet = true;
      }
    }
  }
  if (v && !v->IsBerekendAntwoord() && !regel.startsWith(QLatin1String("</VRAAG>"), Qt::CaseInsensitive))
    in.Fout_verwacht(QStringLiteral("</VRAAG>"), regel);
  // Comes before the next line is read, so after a failure regel is still at the closing tag and
  // the following question is not lost.
  if (v) statusBijwerken(m, *v);
  regel = in.Lees(QString(), opEinde);
}

void leesAntwoorden(TAangifteModel& m, AangifteLezer& in, const LaadStaat& staat, const TLeesMelding& melding) {
  const QString opEinde = QStringLiteral("</ANTWOORDEN>");
  in.Lees(QStringLiteral("<ANTWOORDEN>"));
  QString regel = in.Lees(QString(), opEinde);
  while (regel != QLatin1String("</ANTWOORDEN>")) {
    TVraag* vraag = nullptr;
    bool specificatieGezet = false;
    try {
      leesVraag(m, in, staat, regel, vraag, specificatieGezet);
    } catch (const EindeVanBestand&) {
      throw;
    } catch (const Fout& e) {
      // Names the line reached and, when the question was already found, its text.
      melding(regel + (vraag ? " " + vraag->GetVraagStr(0) : QString()) + "\r\n" + e.message());
      // A specification its form cannot read is not kept: every later
      // refresh of its status would fail again, the rest of the load too.
      if (specificatieGezet) {
        vraag->SetSpecificatieAsXmlString(QString());
        // A second failure while clearing is ignored, since the damage has already been reported.
        try {
          statusBijwerken(m, *vraag);
        } catch (const Fout&) {
        }
      }
      // On with the next element: one damaged element gives one message.
      while (regel != QLatin1String("</VRAAG>") && regel != QLatin1String("</ANTWOORDEN>"))
        regel = in.Lees(QString(), opEinde);
      if (regel == QLatin1String("</VRAAG>")) regel = in.Lees(QString(), opEinde);
    }
  }
}

void leesGrid(TAangifteModel& m, AangifteLezer& in, const GridBlok& blok) {
  GridModel* g = m.Grid(QString::fromLatin1(blok.grid));
  if (!g) throw Fout("Geen grid " + QString::fromLatin1(blok.grid) + " in de aangifte");
  XmlNaarGrid(*g, in.Bron(), QString::fromLatin1(blok.contents), false, false, false);
}

void laadFrame(TAangifteModel& m, const char* paneel, const QString& tekst) {
  // The caller has already read the line to pass its text, so a missing frame only drops the text
  // and the reading stays in step.
  if (TRepeterendeVragen* f = m.Frame(QString::fromLatin1(paneel))) f->LoadFromXml(tekst);
}

// Every line must be read, even when its value is not used, because each call expects its own tag
// on the next line. A missing or moved line ends the load with an exception.
void leesVolledigVoorblad(TAangifteModel& m, AangifteLezer& in, const LaadStaat& staat) {
  TVoorblad& v = m.Voorblad();
  in.Lees(QStringLiteral("<VOORBLAD>"));
  v.boekjaarVan = TekstNaarDatum(in.LeesWaarde(QStringLiteral("BOEKJAAR_VANAF"))).value();
  v.boekjaarTot = TekstNaarDatum(in.LeesWaarde(QStringLiteral("BOEKJAAR_TOT_EN_MET"))).value();
  v.reglFuncValuta = JaNeeNaarBoolean(in.LeesWaarde(QStringLiteral("REGELING_FUNCTIONELE_VALUTA")));
  v.ingangsdatum = TekstNaarDatum(in.LeesWaarde(QStringLiteral("REGELING_INGANGSDATUM"))).value();
  v.valutacode = in.LeesWaarde(QStringLiteral("REGELING_VALUTACODE"));
  v.naam = XmlDecode(in.LeesWaarde(QStringLiteral("ONDERTEKENING_NAAM")));
  v.functie = XmlDecode(in.LeesWaarde(QStringLiteral("ONDERTEKENING_FUNCTIE")));
  v.plaats = XmlDecode(in.LeesWaarde(QStringLiteral("ONDERTEKENING_PLAATS")));
  v.land = XmlDecode(in.LeesWaarde(QStringLiteral("ONDERTEKENING_LAND")));
  v.telefoonOndertekenaar = XmlDecode(in.LeesWaarde(QStringLiteral("ONDERTEKENING_TELEFOON")));
  v.naamOnderneming = XmlDecode(in.LeesWaarde(QStringLiteral("ONDERNEMING_NAAM")));
  v.naamGewijzigd = JaNeeNaarBoolean(in.LeesWaarde(QStringLiteral("ONDERNEMING_NAAM_GEWIJZIGD")));
  v.oudeNaamOnderneming = XmlDecode(in.LeesWaarde(QStringLiteral("ONDERNEMING_OUDE_NAAM")));
  v.omschrActiviteiten = XmlDecode(in.LeesWaarde(QStringLiteral("OMSCHRIJVING_ACTIVITEITEN")));
  v.rechtsvorm = in.LeesWaarde(QStringLiteral("RECHTSVORM"));
  // Read only to get past them: legal form details and the agrarian mark belong to the client's
  // record.
  in.LeesWaarde(QStringLiteral("RECHTSVORM_SPECIFICATIE"));
  in.LeesWaarde(QStringLiteral("AGRARISCHE_ONDERNEMING"));
  // Files up to version 15 lack this line; the field then keeps its value from the reset.
  if (staat.versie > 15) {
    const QString akkoord = in.LeesWaarde(QStringLiteral("AKKOORD_MET_VA"));
    v.akkoordMetVA = akkoord == QLatin1String("Ja") ? 0 : akkoord == QLatin1String("Nee") ? 1 : -1;
  }
  in.Lees(QStringLiteral("</VOORBLAD>"));
  for (const GridBlok& b : kS1Grids) leesGrid(m, in, b);
  if (m.Aanslagtype() != atVPB) return;
  laadFrame(m, kFrameSpecDeeln, in.LeesWaarde(QStringLiteral("SpecDeeln")));
  // The total is not stored, as saving takes it from the frame again.
  in.LeesWaarde(QStringLiteral("TotVermogenssprVoeg"));
  laadFrame(m, kFrameVoegDoMa, in.LeesWaarde(QStringLiteral("VoegDoMa")));
  laadFrame(m, kFrameOntvDoMa, in.LeesWaarde(QStringLiteral("OntvDoMa")));
  laadFrame(m, kFrameBeeindOntbVereffDo, in.LeesWaarde(QStringLiteral("BeeindOntbVereffDo")));
  leesGrid(m, in, kAandeelhouders);
}

void leesKortVoorblad(TAangifteModel& m, AangifteLezer& in) {
  in.Lees(QStringLiteral("<VOORBLAD>"));
  // The name may be missing. The line read is then taken for the closing tag, so no further line
  // is read here.
  const QString regel = in.Lees(QString(), QStringLiteral("</VOORBLAD>"));
  if (regel.contains(QLatin1String("<ONDERNEMING_NAAM>"), Qt::CaseInsensitive)) {
    m.Voorblad().naamOnderneming = XmlDecode(LeesTagWaarde(QStringLiteral("ONDERNEMING_NAAM"), regel));
    in.Lees(QStringLiteral("</VOORBLAD>"));
  }
}

// Reads the file after the reset; false for a newer version.
bool leesBestand(TAangifteModel& m, AangifteLezer& in, LaadStaat& staat, const TLeesMelding& melding) {
  in.Lees(QStringLiteral("<HARVELIN_OLTRA>"));
  const QString versieRegel = in.Lees(QString(), QStringLiteral("<VERSIE>"));
  const qsizetype eind = versieRegel.indexOf(QLatin1String("</"));
  bool ok = false;
  // The opening tag has eight characters, so for "<VERSIE>16</VERSIE>" the closing tag starts at
  // 10 and two characters from 8 give 16. Without a closing tag the rest of the line is used.
  staat.versie = versieRegel.mid(8, eind < 0 ? -1 : eind - 8).trimmed().toInt(&ok);
  if (!ok) in.Fout_verwacht(QStringLiteral("<VERSIE>"), versieRegel);
  // No answer has been read yet, but the model has already been reset; laad still finishes it and
  // passes the false on.
  if (staat.versie > AangifteBestandVersie) {
    ui::dialogs().warning(NieuwereVersieTekst);
    return false;
  }
  in.Lees(QStringLiteral("<STATUS>"));
  const QString status = in.Lees(QString(), QStringLiteral("</STATUS>"));
  in.Lees(QStringLiteral("</STATUS>"));
  // Anything but "OK" means that an error list follows. Its texts are not kept; they are only
  // searched for the one that makes the return count as changed.
  if (status != QLatin1String("OK")) {
    QString regel;
    do {
      regel = in.Lees(QString(), QStringLiteral("</FOUTEN>"));
      if (regel.contains(IbOpnieuwOpslaanTekst)) staat.ibTekst = true;
    } while (regel != QLatin1String("</FOUTEN>"));
  }
  leesAntwoorden(m, in, staat, melding);
  // The form depends on what the company was when the file was saved: one that has since left its
  // fiscal unity still has the short front sheet. Saving looks only at the present state and so
  // writes the full form.
  if (m.Aanslagtype() == atVPB && (m.OnderdeelVanFE() || m.VoorheenOnderdeelVanFE()))
    leesKortVoorblad(m, in);
  else
    leesVolledigVoorblad(m, in, staat);
  in.Lees(QStringLiteral("</HARVELIN_OLTRA>"));
  return true;
}

// The parts that are computed from what was read.
void herbereken(TAangifteModel& m) {
  // The layouts again: a grid of another width in the file would leave the
  // calculations columns short. The shareholder grid goes back to its rows.
  m.InitialiseerGrids(true);
  m.HerberekenBoekjaarAfhankelijk();
  m.HerberekenEnergieMilieuInvesteringsaftrek();
  // Refills the investments from the grid just read, and must come before the small-scale
  // calculation that works on them.
  m.KIAVullen();
  m.HerberekenKleinschaligheidsaftrek();
  m.HerberekenDesinvesteringsbijtelling();
}

}  // namespace

// Splitting "a CR LF b CR LF" gives two lines and an empty rest; only that one empty rest is
// dropped, and blank lines before it stay. Lines ending in a single LF are accepted too.
QStringList AangifteBestandRegels(const QByteArray& inhoud) {
  QStringList regels = cp1252::decode(inhoud).split(QChar('\n'));
  if (!regels.isEmpty() && regels.last().isEmpty()) regels.removeLast();
  for (QString& r : regels)
    if (r.endsWith(QChar('\r'))) r.chop(1);
  return regels;
}

QByteArray LeesAangifteBestand(const QString& bestand) {
  QFile f(bestand);
  if (!f.open(QIODevice::ReadOnly)) throw Fout("Kan " + bestand + " niet openen: " + f.errorString());
  QByteArray inhoud = f.readAll();
  // readAll returns what it got so far when reading fails, so without this check a partly read
  // file would pass for a complete one.
  if (f.error() != QFileDevice::NoError) throw Fout("Kan " + bestand + " niet lezen: " + f.errorString());
  return inhoud;
}

namespace {

// After the file was read (or found missing, or too new): the fixed
// percentages, the changed mark and the client's own record over the file.
void naLaden(TAangifteModel& m, const LaadStaat& staat) {
  // Set after the answers, and also when there was no file; slots without a question are passed
  // over.
  for (auto [nr, pct] : {std::pair{114, 50}, std::pair{115, 52}, std::pair{117, 50}})
    if (TVraag* v = m.Vraag(nr)) v->SetVastPercentage(pct);
  // A return from a file of another version, or from no file, differs from what saving would write
  // now. The text about saving again also asks for a new save.
  m.SetGewijzigd(staat.versie != AangifteBestandVersie || staat.ibTekst);
  TVoorblad& v = m.Voorblad();
  // The client's record wins over the legal form and name in the file, also for a new return.
  const QString rechtsvorm = RechtsvormNaarStr(m.Klant().Rechtsvorm);
  if (v.rechtsvorm != rechtsvorm) v.rechtsvorm = rechtsvorm;
  if (v.naamOnderneming != m.Klant().Naam) v.naamOnderneming = m.Klant().Naam;
}

// A null inhoud means there is no file: the return starts empty with its defaults, and the result
// is true. When leesBestand throws, the model has already been reset and holds what was read up to
// then; herbereken and naLaden do not run.
bool laad(TAangifteModel& m, const QByteArray* inhoud, const QString& bestand, const TLeesMelding& melding) {
  const TLeesMelding toon = melding ? melding : [](const QString& t) { ui::dialogs().error(t); };
  resetVoorLaden(m);
  // Set before reading, so that an answer in the file replaces the default.
  zetAntwoord(m, 109, QStringLiteral("1"));
  zetAntwoord(m, 110, QStringLiteral("1"));
  zetAntwoord(m, 340, JaNeeTekst(m.Klant().FiscaleEenheid));
  LaadStaat staat;
  bool resultaat = true;
  if (inhoud) {
    LijstLezer lijst(AangifteBestandRegels(*inhoud));
    AangifteLezer in(lijst, bestand);
    resultaat = leesBestand(m, in, staat, toon);
    // Also runs after a file that was too new, so the grids and totals fit the emptied return.
    herbereken(m);
  }
  naLaden(m, staat);
  return resultaat;
}

}  // namespace

// The content comes from the caller; the file name serves only for the messages.
bool LaadAangifteUit(TAangifteModel& m, const QByteArray& inhoud, const QString& bestand,
                     const TLeesMelding& melding) {
  return laad(m, &inhoud, bestand, melding);
}

bool LaadAangifte(TAangifteModel& m, const TLeesMelding& melding) {
  const QString bestand = m.AangifteBestandsnaam;
  // A missing file is not an error: it is how a new return begins.
  if (bestand.isEmpty() || !QFileInfo(bestand).isFile()) return laad(m, nullptr, bestand, melding);
  // Read before laad resets the model, so a file that cannot be opened or read leaves the present
  // return as it was.
  const QByteArray inhoud = LeesAangifteBestand(bestand);
  return laad(m, &inhoud, bestand, melding);
}

QString AangifteVensterTitel(const TAangifteModel& m) { return "OLTRA11 - Aangifte " + m.Klant().Omschrijving(); }

}  // namespace zelvo::oltra
