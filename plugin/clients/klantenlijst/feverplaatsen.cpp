/*
 * Moves clients between the corporate-tax groups of the tree, and keeps their data files, row
 * numbers and the saved list in step. A move first checks the row and the target files, then takes
 * the file locks, then renames, and changes the row after that, so a refusal comes before the
 * first change. Ontbind runs the same steps over a whole set of parts, with deletions before the
 * moves and row removal after them. A former member is selected and saved again through
 * m_herbewaarder once its locks are given back. The impact analysis at the end only reads files
 * and counts.
 */
#include "plugin/clients/klantenlijst/feverplaatsen.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/ui/exceptions.h"
#include "plugin/clients/klanten/klantenbestand.h"
#include "plugin/clients/klanten/klantenslot.h"
#include "plugin/clients/klanten/klantverwijderen.h"
#include "plugin/clients/klantenlijst/aangifteopenen.h"
#include "plugin/questions/bestanden/bestandsslot.h"
#include "plugin/questions/bestanden/getallen.h"

namespace zelvo::oltra {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A directory of that name does not count as an existing file here.
bool bestaat(const QString& file) { return QFileInfo(file).isFile(); }

// The files that go with a part: its return and estimate are kept whole and
// locked in multi-user work; the letter is only an output of the return.
struct KlantBestanden {
  QString aangifte, schatting, brief;
  // The order, return first and estimate second, is relied on by weigeringVoorVerplaatsing, which
  // pairs old and new names by index.
  std::vector<QString> gegevens() const { return {aangifte, schatting}; }
};

// This overload always holds a value, which is why callers dereference its result without a test;
// the one for a row can be empty and must be tested.
std::optional<KlantBestanden> bestandenVan(int fiscaalNr, int volgNr) {
  return KlantBestanden{AangifteBestandVan(fiscaalNr, volgNr), SchattingBestandVan(fiscaalNr, volgNr),
                        BriefBestandVan(fiscaalNr, volgNr)};
}

// A row without valid numbers has no files.
std::optional<KlantBestanden> bestandenVan(const KlantRij& rij) {
  const auto f = rij.FiscaalNr();
  const auto v = rij.VolgNr();
  if (!f || !v) return std::nullopt;
  return bestandenVan(*f, *v);
}

// Renames a file when it exists and the names differ; an existing file under
// the new name is never replaced. False when the file stays where it was.
bool hernoem(const QString& van, const QString& naar) {
  // A missing source counts as success: a client without an estimate, for instance, has nothing to
  // rename and must not stop the move.
  if (van == naar || !bestaat(van)) return true;
  // Unlike bestaat, this also sees a directory, so anything under the new name blocks the rename.
  if (QFileInfo::exists(naar)) return false;
  return QFile::rename(van, naar);
}

// A group node itself is refused too: its Groep() is the node itself, and a group is no part that
// can be moved.
bool inTree(const TKlantenLijst& lijst, const KlantKnoop* knoop) {
  if (!knoop) return false;
  const KlantKnoop* groep = knoop->Groep();
  const auto groepen = lijst.Groepen();
  return std::find(groepen.begin(), groepen.end(), groep) != groepen.end() && knoop != groep;
}

void standaardHerbewaarder(TKlantenLijst& lijst, bool multiUser) {
  TOltraNaarZelvoInfo uit{};
  OpenAangifte(lijst, multiUser, uit, true);
}

}  // namespace

// The file locks of a move or a dissolution, each given back once, and all
// of them at the end whatever happened.
class TFEVerplaatser::Sloten {
public:
  explicit Sloten(bool actief) : m_actief(actief) {}
  // A copy would hold the same names and give each lock back a second time in its destructor.
  Sloten(const Sloten&) = delete;
  Sloten& operator=(const Sloten&) = delete;
  ~Sloten() {
    for (const QString& f : m_genomen) GeefSlot(f);
  }
  // True when the lock is this process's now (or locks are not used).
  bool Neem(const QString& file) {
    // When inactive nothing is recorded, so Geef and the destructor have nothing to give back. A
    // file already held is not taken again; this happens when one part's new name is another
    // part's old name, or when old and new numbers are equal.
    if (!m_actief || std::find(m_genomen.begin(), m_genomen.end(), file) != m_genomen.end()) return true;
    if (!NeemSlot(file)) return false;
    m_genomen.push_back(file);
    return true;
  }
  void Geef(const QString& file) {
    const auto it = std::find(m_genomen.begin(), m_genomen.end(), file);
    // A name that is not held is ignored, so callers can offer old and new names alike without
    // keeping track of which are still held.
    if (it == m_genomen.end()) return;
    GeefSlot(file);
    m_genomen.erase(it);
  }

private:
  bool m_actief;
  std::vector<QString> m_genomen;
};

bool LosseAangifteWordtFiscaleEenheid(TKlantenLijst& lijst) {
  KlantKnoop* knoop = lijst.GeselecteerdeKnoop();
  if (!knoop || !knoop->rij || knoop->ouder != lijst.VPBTopNode()) return false;
  // The node and the flag are both changed before the save, so the list file gets them together.
  lijst.VerplaatsKnoop(knoop, lijst.FETopNode());
  (*knoop->rij)[KV_FISCALE_EENHEID] = QStringLiteral("Ja");
  SaveListviewToFile(lijst);
  return true;
}

TFEVerplaatser::TFEVerplaatser(TKlantenLijst& lijst, bool multiUser)
    : m_lijst(lijst), m_multiUser(multiUser), m_herbewaarder(&standaardHerbewaarder) {}

void TFEVerplaatser::status(const QString& tekst, bool wachten) const {
  if (m_status) m_status(tekst, wachten);
}

// The list is asked first, so rij->knoop is read only for a row that the list knows.
void TFEVerplaatser::controleerRij(const KlantRij* rij) const {
  if (!rij || m_lijst.IndexVan(rij) < 0) throw Fout(QStringLiteral("Onverwachte situatie bij verplaatsing van FE-onderdeel."));
  if (!inTree(m_lijst, rij->knoop))
    throw Fout(QStringLiteral("Onverwachte situatie bij verplaatsing van een FE-onderdeel."));
}

// An empty result means the move may go on. Only the return and the estimate are examined; a
// letter under the new numbers does not refuse a move.
QString TFEVerplaatser::weigeringVoorVerplaatsing(const KlantRij& rij, int naarFiscNr, int naarVolgNr,
                                                   const std::vector<QString>& vrijeDoelen) const {
  // A row without valid numbers has no files of its own, but would take
  // over the files under its new numbers all the same.
  const auto van = bestandenVan(rij);
  const auto naarLijst = bestandenVan(naarFiscNr, naarVolgNr)->gegevens();
  for (std::size_t i = 0; i < naarLijst.size(); ++i) {
    const QString& doel = naarLijst[i];
    // A part that keeps its numbers finds its own file under the target name, which is no clash.
    if ((van && van->gegevens()[i] == doel) || !QFileInfo::exists(doel)) continue;
    // Files of dropped parts will be gone before the moves start. Files of other parts that are
    // themselves to be moved are not in this list, so they do refuse.
    if (std::find(vrijeDoelen.begin(), vrijeDoelen.end(), doel) != vrijeDoelen.end()) continue;
    return "Het fiscale nr " + FiscaalNrTekst(naarFiscNr) + " met volgnr " + QString::number(naarVolgNr) +
           " heeft al een bestand:\r\n" + doel + "\r\n\r\nHet onderdeel " + rij[KV_NAAM] +
           " kan daar niet naartoe worden verplaatst; er is niets gewijzigd.";
  }
  return QString();
}

// Returns the refusal text, or an empty string when all locks asked for are held. On a refusal the
// locks already taken stay in sloten, and the caller's object gives them back when it goes out of
// scope.
QString TFEVerplaatser::neemSloten(Sloten& sloten, const KlantRij& rij,
                                   std::optional<std::pair<int, int>> naar) const {
  const auto van = bestandenVan(rij);
  if (!van) return QString();
  std::vector<QString> namen = van->gegevens();
  // The new names are locked along with the old ones, so that another user cannot start on a file
  // there while the rename is under way.
  if (naar)
    for (const QString& f : bestandenVan(naar->first, naar->second)->gegevens()) namen.push_back(f);
  for (const QString& f : namen)
    if (!sloten.Neem(f)) {
      const QString houder = SlotHouderTekst(f);
      return "Een bestand van het onderdeel " + rij[KV_NAAM] + " is in gebruik bij een andere gebruiker:\r\n" + f +
             (houder.isEmpty() ? QString() : "\r\n" + houder) + "\r\n\r\nEr is niets gewijzigd.";
    }
  return QString();
}

bool TFEVerplaatser::verplaats(KlantRij& rij, int naarFiscNr, int naarVolgNr) {
  // Must be read before the flag is overwritten with "Nee" below; otherwise the unity itself would
  // also be reported as a member.
  const bool lid = rij[KV_FISCALE_EENHEID] != QLatin1String("Ja");
  if (const auto van = bestandenVan(rij)) {
    const auto naar = bestandenVan(naarFiscNr, naarVolgNr);
    // The return and its estimate move together or not at all; a file that
    // stays under the old name while the row gets the new numbers would be
    // lost to the client.
    if (!hernoem(van->aangifte, naar->aangifte))
      throw Fout("Kon het aangiftebestand van " + rij[KV_NAAM] + " niet hernoemen naar " + naar->aangifte + ".");
    if (!hernoem(van->schatting, naar->schatting)) {
      // Goes back to the old name, because the row still has its old numbers when the error is
      // raised.
      hernoem(naar->aangifte, van->aangifte);
      throw Fout("Kon het schattingbestand van " + rij[KV_NAAM] + " niet hernoemen naar " + naar->schatting + ".");
    }
    // The result is ignored on purpose of the rule above: a letter that stays behind does not stop
    // the move.
    hernoem(van->brief, naar->brief);
  }
  // The row changes after the renames, so an exception above leaves its numbers, flag and place in
  // the tree as they were.
  rij[KV_FISCAALNR] = FiscaalNrTekst(naarFiscNr);
  rij[KV_VOLGNR] = QString::number(naarVolgNr);
  rij[KV_FISCALE_EENHEID] = QStringLiteral("Nee");
  m_lijst.VerplaatsKnoop(rij.knoop, m_lijst.VPBTopNode());
  // Saved per move, so when a later part of a dissolution fails, the list on disk still matches
  // the files renamed so far.
  SaveListviewToFile(m_lijst);
  return lid;
}

void TFEVerplaatser::VerplaatsFEOnderdeelNaarVPB(int pVanFiscNr, int pVanVolgNr, int pNaarFiscNr, int pNaarVolgNr) {
  KlantRij* rij = nullptr;
  // Searches from the end and stops at the first match. Without a match rij stays null, and
  // controleerRij turns that into the error.
  for (int i = m_lijst.AantalRijen() - 1; i >= 0 && !rij; --i)
    if (m_lijst.Rij(i)->HeeftNummers(pVanFiscNr, pVanVolgNr)) rij = m_lijst.Rij(i);
  controleerRij(rij);
  VerplaatsOnderdeel(*rij, pNaarFiscNr, pNaarVolgNr);
}

void TFEVerplaatser::VerplaatsOnderdeel(KlantRij& rij, int naarFiscNr, int naarVolgNr) {
  // The destructor sets the status line back on every way out, including an exception.
  struct Gereed {
    const TFEVerplaatser* v;
    ~Gereed() { v->status(QStringLiteral("Gereed"), false); }
  } gereed{this};
  status(QStringLiteral("Bezig met ontleden FE"), true);
  controleerRij(&rij);
  const QString weigering = weigeringVoorVerplaatsing(rij, naarFiscNr, naarVolgNr, {});
  if (!weigering.isEmpty()) throw Fout(weigering);
  bool lid = false;
  {
    // The inner block ends the locks before m_herbewaarder runs, since the silent save takes the
    // return's lock itself.
    Sloten sloten(m_multiUser);
    const QString bezet = neemSloten(sloten, rij, std::pair{naarFiscNr, naarVolgNr});
    if (!bezet.isEmpty()) throw Fout(bezet);
    lid = verplaats(rij, naarFiscNr, naarVolgNr);
  }
  if (lid) {
    // The re-save works on the selected client, so the moved node has to be selected first. The
    // unity itself is not saved again.
    m_lijst.SelecteerKnoop(rij.knoop);
    m_herbewaarder(m_lijst, m_multiUser);
  }
}

QString TFEVerplaatser::Ontbind(const std::vector<FEOnderdeelBestemming>& onderdelen) {
  struct Gereed {
    const TFEVerplaatser* v;
    ~Gereed() { v->status(QStringLiteral("Gereed"), false); }
  } gereed{this};
  status(QStringLiteral("Bezig met ontleden FE"), true);
  // All rows are checked before the first file is touched, so one bad row stops the dissolution
  // with nothing changed.
  for (const FEOnderdeelBestemming& o : onderdelen) controleerRij(o.rij);

  // What the dropped parts leave free: their files go before any move.
  std::vector<QString> vrij;
  for (const FEOnderdeelBestemming& o : onderdelen)
    if (!o.naarFiscNr)
      if (const auto b = bestandenVan(*o.rij)) vrij.insert(vrij.end(), {b->aangifte, b->schatting, b->brief});
  for (const FEOnderdeelBestemming& o : onderdelen)
    if (o.naarFiscNr) {
      // If a dropped part holds number 800 with sequence number 1 and another part goes to 800,
      // the files are listed in vrij and the move is accepted.
      const QString weigering = weigeringVoorVerplaatsing(*o.rij, *o.naarFiscNr, 1, vrij);
      if (!weigering.isEmpty()) return weigering;
    }
  // Lives to the end of the function, so the early returns below also give back what was taken for
  // earlier parts.
  Sloten sloten(m_multiUser);
  for (const FEOnderdeelBestemming& o : onderdelen) {
    const auto naar = o.naarFiscNr ? std::optional(std::pair{*o.naarFiscNr, 1}) : std::nullopt;
    const QString bezet = neemSloten(sloten, *o.rij, naar);
    if (!bezet.isEmpty()) return bezet;
  }

  for (const FEOnderdeelBestemming& o : onderdelen) {
    if (o.naarFiscNr) continue;
    const auto b = bestandenVan(*o.rij);
    if (!b) continue;
    // When the return cannot be deleted, the && leaves the estimate alone; the letter is removed
    // in either case before the error is raised.
    const bool weg = VerwijderBestandMetSlot(b->aangifte) && VerwijderBestandMetSlot(b->schatting);
    QFile::remove(b->brief);
    if (!weg) throw Fout("Kon aangiftebestanden van klant " + (*o.rij)[KV_NAAM] + " niet volledig verwijderen.");
  }

  // Parts come parent first, so going backwards takes members out before the unity: for {unity, A,
  // B} the order is B, A, unity. Otherwise the unity's node would carry its members along with its
  // subtree.
  for (auto it = onderdelen.rbegin(); it != onderdelen.rend(); ++it) {
    if (!it->naarFiscNr) continue;
    KlantRij& rij = *it->rij;
    // Taken before the move, because verplaats writes the new numbers into the row and the old
    // file names could no longer be derived from it.
    const auto van = bestandenVan(rij);
    const bool lid = verplaats(rij, *it->naarFiscNr, 1);
    // The silent save takes the return's lock itself.
    if (van)
      for (const QString& f : van->gegevens()) sloten.Geef(f);
    for (const QString& f : bestandenVan(*it->naarFiscNr, 1)->gegevens()) sloten.Geef(f);
    if (lid) {
      m_lijst.SelecteerKnoop(rij.knoop);
      m_herbewaarder(m_lijst, m_multiUser);
    }
  }

  // Members before their parent, so no node still has children when it goes.
  bool verwijderd = false;
  for (auto it = onderdelen.rbegin(); it != onderdelen.rend(); ++it)
    if (!it->naarFiscNr) verwijderd = m_lijst.VerwijderRij(it->rij) || verwijderd;
  // The moves have already saved the list themselves; this save is for the removed rows.
  if (verwijderd) SaveListviewToFile(m_lijst);
  return QString();
}

// Looks at the direct children of the IB group only. With three clients, two of them with a return
// file and one of those containing the tag, the result is klanten 3, ingevuld 2 and treffers 1.
ImpactAnalyse TelImpactAnalyse(const TKlantenLijst& lijst) {
  ImpactAnalyse a;
  for (const auto& knoop : lijst.IBTopNode()->kinderen) {
    const KlantRij* rij = knoop->rij;
    if (!rij) continue;
    ++a.klanten;
    const auto b = bestandenVan(*rij);
    if (!b || !bestaat(b->aangifte)) continue;
    ++a.ingevuld;
    QFile f(b->aangifte);
    // A file that cannot be opened still counts in ingevuld but never as a hit. The search is on
    // the raw bytes, without parsing the file.
    if (!f.open(QIODevice::ReadOnly) || !f.readAll().contains("</WOZ>")) continue;
    ++a.treffers;
    a.lijst += kCrLf + "BSN: " + (*rij)[KV_FISCAALNR] + "   Volgnr: " + (*rij)[KV_VOLGNR] + "   Naam: " + (*rij)[KV_NAAM];
  }
  return a;
}

QString ImpactAnalyseMelding(const ImpactAnalyse& a) {
  QString tekst = QString::number(a.klanten) + " IB-ondernemers aangetroffen, waarvan bij " + QString::number(a.ingevuld) +
                  " de aangifte is ingevuld." + kCrLf;
  if (a.treffers > 0)
    return tekst + "Er zijn daarbij " + QString::number(a.treffers) +
           " aangifte(n) aangetroffen waarbij prive-gebruik van een ondernemerswoning betrokken was." + kCrLf +
           "Dat waren: " + kCrLf + a.lijst + kCrLf + kCrLf +
           "Open van deze ondernemer(s) de OLTRA-module en ga naar vraag 32f." + kCrLf +
           "Kijk in de specificatie wat het onttrekking-totaal had moeten zijn en pas het aan." + kCrLf +
           "Stuur de aangifte(n) daarna opnieuw in naar de belastingdienst." + kCrLf +
           "(Dit bericht kunt u open laten staan terwijl u het IB-pakket gebruikt)";
  return tekst + "Er zijn daarbij geen aangiften aangetroffen waarbij prive-gebruik van een ondernemerswoning betrokken was." +
         kCrLf + "U hoeft geen verdere actie te ondernemen.";
}

}  // namespace zelvo::oltra
