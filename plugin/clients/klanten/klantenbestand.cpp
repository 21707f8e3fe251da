/*
 * Turns the client list file into rows and tree nodes, and back. AppendListviewFromFile loads the
 * file and lets Inlezer take one client block at a time, recursing into nested members; all steps
 * share one line reader, so each must consume just the lines that belong to it. For writing,
 * KlantenlijstInhoud walks the tree through schrijfKlant, and SaveListviewToFile puts those bytes
 * in the 2011 file once the load is known to be complete and a required lock is still held. Both
 * directions depend on the order of kTags.
 */
#include "plugin/clients/klanten/klantenbestand.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <vector>

#include "platform/core/cp1252.h"
#include "platform/core/filelock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "plugin/clients/klanten/klantenslot.h"
#include "plugin/questions/bestanden/bestandsslot.h"
#include "plugin/questions/bestanden/oltramappen.h"
#include "plugin/clients/klanten/tagregels.h"
#include "plugin/questions/bestanden/tekstroutines.h"

namespace zelvo::oltra {

namespace {

// Couples a tag in the file with the row field it fills. KV_FIRMANT has no entry in kTags, so that
// field is neither written nor read.
struct Tag {
  const char* naam;
  KlantVeld veld;
};

// The order in which a client's tags are written.
constexpr Tag kTags[] = {
    {"KLANTCODE", KV_KLANTCODE},
    {"NAAM", KV_NAAM},
    {"ADRES", KV_ADRES},
    {"POSTCODE", KV_POSTCODE},
    {"WOONPLAATS", KV_WOONPLAATS},
    {"FISCAALNR", KV_FISCAALNR},
    {"VOLGNR", KV_VOLGNR},
    {"TEAMNR", KV_TEAMNR},
    {"RECHTSVORM", KV_RECHTSVORM},
    {"SPECIFICATIE_RECHTSVORM", KV_SPECIFICATIE_RECHTSVORM},
    {"FISCALE_EENHEID", KV_FISCALE_EENHEID},
    {"AGRARISCHE_ONDERNEMING", KV_AGRARISCHE_ONDERNEMING},
    {"AANSLAGTYPE", KV_AANSLAGTYPE},
    {"NAAR_BELASTINGDIENST", KV_NAAR_BELASTINGDIENST},
    {"VAN_BELASTINGDIENST", KV_VAN_BELASTINGDIENST},
    {"STATUS", KV_STATUS},
    {"VA_VOLGEND_JAAR_NAAR_BD", KV_VA_VOLGEND_JAAR_NAAR_BD},
    {"VA_VOLGEND_JAAR_VAN_BD", KV_VA_VOLGEND_JAAR_VAN_BD},
    {"VA_VOLGEND_JAAR_STATUS", KV_VA_VOLGEND_JAAR_STATUS},
};
// The tags read first, in the order of the file (up to FISCALE_EENHEID), and
// the places of the others in kTags.
constexpr int kEersteTags = 11;
// These numbers are indices into kTags and must shift along with it: entries 0 to 10 are the
// kEersteTags, T_AGRARISCH is 11 and the rest count on to T_VA_STATUS at 18, the last entry. If
// the table changes without them, LeesKlant asks for the wrong tag.
enum TagPlaats : int { T_AGRARISCH = 11, T_AANSLAGTYPE, T_NAAR_BD, T_VAN_BD, T_STATUS, T_VA_NAAR_BD, T_VA_VAN_BD, T_VA_STATUS };

// Reads clients from the reader into the list and keeps references to both, so they must outlive
// it. The row pointers in m_bekend stay valid while the list grows, because each row is allocated
// separately.
class Inlezer {
public:
  Inlezer(TKlantenLijst& lijst, TagRegelLezer& lezer, int jaar, const AppendOpties& opties)
      : m_lijst(lijst), m_lezer(lezer), m_jaar(jaar), m_opties(opties) {
    for (const Tag& t : kTags) m_namen.emplace_back(QLatin1String(t.naam));
    if (!m_opties.voorkomDubbeleKlanten) return;
    for (int i = 0; i < lijst.AantalRijen(); ++i) onthoud(lijst.Rij(i));
  }

  // Reads one client whose opening line has just been read, and its members;
  // `ouder` is the node it goes under, or nothing for its group.
  void LeesKlantMetOnderdelen(KlantKnoop* ouder) {
    // The row is in the list before its tags are read, so when reading or placing fails the catch
    // block takes it out again and only complete clients remain.
    KlantRij* rij = m_lijst.NieuweRij();
    KlantKnoop* knoop = nullptr;
    bool heeftOnderdelen = false;
    try {
      heeftOnderdelen = LeesKlant(*rij);
      // For a duplicate this is the node of the earlier client and `rij` has been deleted, so only
      // `knoop` may be used from here on.
      knoop = plaats(rij, ouder);
    } catch (...) {
      m_lijst.VerwijderRij(rij);
      throw;
    }
    if (!heeftOnderdelen) return;
    // Members of a subsidiary would lie deeper than the tree has levels.
    if (knoop->Niveau() >= DiepsteKlantNiveau) m_lezer.Verwacht(QStringLiteral("</KLANT>"));
    LeesOnderdelen(knoop);
  }

private:
  // Packs both numbers into one key, the fiscal number in the upper 32 bits: 1 and 2 give
  // 4294967298. Going through quint32 keeps the sign bits of a negative sequence number out of the
  // upper half.
  static quint64 sleutel(int fiscaalNr, int volgNr) { return (quint64(quint32(fiscaalNr)) << 32) | quint32(volgNr); }
  void onthoud(KlantRij* rij) {
    const auto f = rij->FiscaalNr();
    const auto v = rij->VolgNr();
    if (rij->knoop && f && v && !m_bekend.contains(sleutel(*f, *v))) m_bekend.insert(sleutel(*f, *v), rij);
  }

  KlantKnoop* plaats(KlantRij* rij, KlantKnoop* ouder) {
    if (m_opties.voorkomDubbeleKlanten) {
      const auto f = rij->FiscaalNr();
      const auto v = rij->VolgNr();
      // A row without two readable numbers cannot be compared, so it is added as a new client.
      if (f && v) {
        if (KlantRij* bestaand = m_bekend.value(sleutel(*f, *v))) {
          m_lijst.VerwijderRij(rij);
          return bestaand->knoop;
        }
      }
    }
    KlantKnoop* knoop = ouder ? m_lijst.VoegToeOnder(ouder, rij) : m_lijst.VoegToeAanGroep(rij);
    if (m_opties.voorkomDubbeleKlanten) onthoud(rij);
    return knoop;
  }

  // True when the client has members.
  bool LeesKlant(KlantRij& rij) {
    for (int i = 0; i < kEersteTags; ++i) rij[kTags[i].veld] = m_lezer.LeesTag(naam(i));
    // A 2009 file has ALLEEN_FISCALE_BALANS at this place. It is read only to get past it, and the
    // farming field is set to "Nee".
    if (m_jaar == 2009) {
      m_lezer.LeesTag(QStringLiteral("ALLEEN_FISCALE_BALANS"));
      rij[KV_AGRARISCHE_ONDERNEMING] = QStringLiteral("Nee");
    } else {
      rij[KV_AGRARISCHE_ONDERNEMING] = m_lezer.LeesTag(naam(T_AGRARISCH));
    }
    rij[KV_AANSLAGTYPE] = m_lezer.LeesTag(naam(T_AANSLAGTYPE));
    const bool overslaan = m_opties.verzendgegevensOverslaan;
    // Read even when they are not kept, because the reader has to move past these lines.
    const QString naar = m_lezer.LeesTag(naam(T_NAAR_BD));
    const QString van = m_lezer.LeesTag(naam(T_VAN_BD));
    const QString status = m_lezer.LeesTag(naam(T_STATUS));
    if (!overslaan) {
      rij[KV_NAAR_BELASTINGDIENST] = naar;
      rij[KV_VAN_BELASTINGDIENST] = van;
      rij[KV_STATUS] = status;
    }

    // What follows the status varies, so the line is read first and judged afterwards: an
    // estimate, the tags for next year, or the end of the client's own tags. The first two
    // branches each finish by reading one more line, so the check at the end sees the line after
    // them.
    QString line = m_lezer.LeesRegel();
    if (line.contains(QLatin1String("SCHATTING"))) {
      // The estimate's status of an older year.
      if (!overslaan) throw Fout(QStringLiteral("Onverwacht: inlezen schattingstatus"));
      m_lezer.LeesTag(QStringLiteral("SCHATTING_VAN_BD"));
      m_lezer.LeesTag(QStringLiteral("SCHATTING_STATUS"));
      line = m_lezer.LeesRegel();
    } else if (line.contains(QLatin1String("VA_"))) {
      // This line has already been taken from the reader, so its value is cut out of the text here
      // and decoded separately.
      const QString vaNaar = XmlDecode(LeesTagWaarde(QStringLiteral("VA_VOLGEND_JAAR_NAAR_BD"), line));
      const QString vaVan = m_lezer.LeesTag(naam(T_VA_VAN_BD));
      const QString vaStatus = m_lezer.LeesTag(naam(T_VA_STATUS));
      if (!overslaan) {
        rij[KV_VA_VOLGEND_JAAR_NAAR_BD] = vaNaar;
        rij[KV_VA_VOLGEND_JAAR_VAN_BD] = vaVan;
        rij[KV_VA_VOLGEND_JAAR_STATUS] = vaStatus;
      }
      line = m_lezer.LeesRegel();
    }

    if (m_jaar == 2010 && m_opties.rechtsvormEnSamenwerkingsverbandenOmzetten) zetOm(rij);

    const QString boven = line.toUpper();
    if (boven == QLatin1String("<KLANTEN>")) return true;
    if (boven == QLatin1String("</KLANT>")) return false;
    throw Fout("<KLANT> of <KLANTEN> verwacht op regel " + QString::number(m_lezer.RegelNr()));
  }

  // Compares whole texts, so a caption that differs in one character is left alone. None of the
  // new captions equals an old one, so a second pass would change nothing.
  static void zetOm(KlantRij& rij) {
    if (rij[KV_RECHTSVORM] == QLatin1String("Samenwerkingsverband"))
      rij[KV_RECHTSVORM] = QStringLiteral("Samenwerkingsverband: winst uit ondernemerschap");
    QString& spec = rij[KV_SPECIFICATIE_RECHTSVORM];
    if (spec == QLatin1String("Jaarstukken van het hele samenwerkingsverb. met herleiding van kapitaal en winstaandeel "
                              "op persoonlijk niveau"))
      spec = QStringLiteral(
          "Jaarstukken van het hele samenwerkings- verb. met herleiding van kapitaal en winstaandeel op persoonlijk "
          "niveau");
    else if (spec == QLatin1String("Buitenvennootschappelijk ondernemingsvermogen jaarstukk."))
      spec = QStringLiteral("Buitenvennootschappelijk ondernemingsvermogen jaarstukken");
  }

  // Reads the members up to the end of their block, then the closing line of the client that holds
  // them, which LeesKlant had not reached when it returned true.
  void LeesOnderdelen(KlantKnoop* ouder) {
    for (QString line = m_lezer.LeesRegel(); line != QLatin1String("</KLANTEN>"); line = m_lezer.LeesRegel())
      LeesKlantMetOnderdelen(ouder);
    m_lezer.LeesRegel(QStringLiteral("</KLANT>"));
  }

  const TagNaam& naam(int i) const { return m_namen[std::size_t(i)]; }

  TKlantenLijst& m_lijst;
  TagRegelLezer& m_lezer;
  int m_jaar;
  AppendOpties m_opties;
  QHash<quint64, KlantRij*> m_bekend;
  std::vector<TagNaam> m_namen;
};

// Writes a client and, by recursion, its members. The node must have a row, so group nodes cannot
// be passed. Empty fields get their tags too, since LeesKlant reads by position; the members'
// block is written only when there are members.
void schrijfKlant(QByteArray& out, const KlantKnoop& knoop) {
  out += " <KLANT>\r\n";
  const KlantRij& rij = *knoop.rij;
  for (const Tag& tag : kTags) {
    out += "  <";
    out += tag.naam;
    out += '>';
    out += cp1252::encode(XmlEncode(rij[tag.veld]));
    out += "</";
    out += tag.naam;
    out += ">\r\n";
  }
  if (!knoop.kinderen.empty()) {
    out += " <KLANTEN>\r\n";
    for (const auto& kind : knoop.kinderen) schrijfKlant(out, *kind);
    out += " </KLANTEN>\r\n";
  }
  out += " </KLANT>\r\n";
}

const QString kOpslaanFout = QStringLiteral("Er is iets fout gegaan bij het opslaan van de gewijzigde klantgegevens:\r\n");
const QString kOpslaanAdvies = QStringLiteral(
    "\r\n\r\nSchakel de multi-user-mode een keer aan en uit, verlaat daarna het programma\r\n"
    "en probeer het opnieuw.\r\n"
    "Blijft het fout gaan, contacteer dan uw systeembeheerder of de helpdesk.");

}  // namespace

// For 2009 the remainder 9 is padded to "09", giving "Klanten09.xml".
QString KlantenlijstBestandsnaam(const QString& folder, int jaar) {
  return folder + "Klanten" + QString::number(jaar - 2000).rightJustified(2, QChar('0')) + ".xml";
}

void AppendListviewFromFile(TKlantenLijst& lijst, const QString& padMetBackslash, int jaar, const AppendOpties& opties) {
  // Replaces the selection even when there turns out to be no file, so a caller that wants to keep
  // it must remember it beforehand, as LoadListviewFromFile does.
  lijst.SelecteerKnoop(lijst.VPBTopNode());
  const QString bestand = BestandOngeachtHoofdletters(KlantenlijstBestandsnaam(padMetBackslash, jaar));
  QFile file(bestand);
  if (!file.exists()) return;
  if (!file.open(QIODevice::ReadOnly)) throw Fout("Kan " + bestand + " niet openen: " + file.errorString());
  const QByteArray bytes = file.readAll();
  file.close();
  TagRegelLezer lezer(RegelsVanBestand(bytes), bestand);
  Inlezer inlezer(lijst, lezer, jaar, opties);
  lezer.LeesRegel(QStringLiteral("<KLANTEN>"));
  while (!lezer.Einde()) {
    const QString line = lezer.LeesRegel();
    if (line.isEmpty() || line == QLatin1String("</KLANTEN>")) continue;
    inlezer.LeesKlantMetOnderdelen(nullptr);
  }
}

void LoadListviewFromFile(TKlantenLijst& lijst, const QString& padMetBackslash, int jaar) {
  // Taken before Wis drops the selection. Numbers are kept instead of pointers, because reading
  // replaces every row.
  const int fiscaalNr = lijst.GeselecteerdFiscNr();
  const int volgNr = lijst.GeselecteerdVolgNr();
  lijst.Wis();
  try {
    AppendListviewFromFile(lijst, padMetBackslash, jaar);
  } catch (...) {
    lijst.SetOnvolledigGeladen(true);
    throw;
  }
  lijst.SetOnvolledigGeladen(false);
  lijst.SelecteerKlant(fiscaalNr, volgNr);
}

QByteArray KlantenlijstInhoud(const TKlantenLijst& lijst) {
  QByteArray out;
  // A first estimate that limits regrowth, not a maximum: 10 rows reserve 7032 bytes.
  out.reserve(lijst.AantalRijen() * 700 + 32);
  out += "<KLANTEN>\r\n";
  // The walk follows the tree, so a row without a node is not written.
  for (const KlantKnoop* groep : {lijst.IBTopNode(), lijst.VPBTopNode(), lijst.FETopNode()})
    for (const auto& kind : groep->kinderen) schrijfKlant(out, *kind);
  out += "</KLANTEN>\r\n";
  return out;
}

bool SaveListviewToFile(const TKlantenLijst& lijst) {
  const QString map = DatabaseMap();
  if (map.isEmpty()) return false;
  const QString doel = KlantenlijstBestandsnaam(map, 2011);
  if (lijst.OnvolledigGeladen()) {
    ui::dialogs().error(kOpslaanFout + "De klantenlijst " + doel +
                        " kon niet volledig worden ingelezen;\r\n"
                        "opslaan zou de klanten die niet zijn ingelezen uit de lijst verwijderen." +
                        kOpslaanAdvies);
    return false;
  }
  if (lijst.SlotVereist() && !HoudtSlot(doel)) {
    const QString houder = SlotHouderTekst(doel);
    ui::dialogs().error(kOpslaanFout + "U heeft de klantenlijst " + doel +
                        " niet meer in gebruik; een ander kan hem nu wijzigen." +
                        (houder.isEmpty() ? QString() : "\r\n" + houder) +
                        "\r\nUw wijziging is niet opgeslagen. Kies opnieuw \"Muteren\" en probeer het nog eens.");
    return false;
  }
  QString reden;
  if (writeWholeFile(doel, KlantenlijstInhoud(lijst), &reden)) return true;
  ui::dialogs().error(kOpslaanFout + "Schrijven van " + doel + " lukte niet (" + reden + ")." + kOpslaanAdvies);
  return false;
}

}  // namespace zelvo::oltra
