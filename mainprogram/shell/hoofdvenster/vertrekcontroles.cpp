/*
 * Decides whether a page may be left by running the client record through an ordered table of
 * rules and stopping at the first one that refuses. The caller supplies a reader function, which
 * Record wraps so that the rules can ask for fields by name. Each rule carries its page, the field
 * holding the return type, a test, the question and the control to focus. The result is either a
 * finished message with that control's name, or nothing when the page may be left.
 */
#include "mainprogram/shell/hoofdvenster/vertrekcontroles.h"

namespace zelvo::shell {

namespace {

// What a rule sees of the record.
struct Record {
  // Held by reference, so a Record may not outlive the reader it was made from; vertrekWeigering
  // keeps it only for its own call.
  const VeldLezer& lees;
  QString operator()(const char* veld) const { return lees(QLatin1String(veld)); }
  bool leeg(const char* veld) const { return (*this)(veld).isEmpty(); }
  // A citizen number of "0" means the person has none: no birth date is
  // demanded then.
  bool echtNummer(const char* veld) const {
    const QString nr = (*this)(veld);
    return !nr.isEmpty() && nr != QLatin1String("0");
  }
  bool cBiljet() const { return (*this)("SOORT_BILJET") == QLatin1String("C"); }
};

// One question of a page. The test is a plain function pointer, so its lambda cannot capture
// anything and must judge by the Record alone.
struct Regel {
  int pagina;
  // A return of type "V" has none of the page's questions.
  const char* soortVeld;
  bool (*weigert)(const Record&);
  const char* vraag;
  const char* focus;
};

// In the order they are asked: the first that refuses is shown.
const Regel kRegels[] = {
    {0, "SOORT_BILJET", [](const Record& r) { return r.leeg("GEB_DATUM") && r.echtNummer("SOFINUMMER"); },
     "Geboortedatum", "DBEdit_Geb_Datum"},
    {0, "SOORT_BILJET", [](const Record& r) { return r.leeg("EchtgenootHuisgenoot"); },
     "Echtgenoot/huisgenoot [J/N]", "DBEditEchtgenootHuisgenoot"},
    {0, "SOORT_BILJET", [](const Record& r) { return r.leeg("GEHUWD") && !r.cBiljet(); }, "Gehuwd [J/N]",
     "DBEdit_Gehuwd"},
    {0, "SOORT_BILJET",
     [](const Record& r) { return r("GEHUWD") == QLatin1String("J") && r.leeg("GehuwdHeelJaar") && !r.cBiljet(); },
     "(Gehuwd) Heel Jaar [J/N]", "DBEditGehuwdHeelJaar"},
    {0, "SOORT_BILJET", [](const Record& r) { return r.leeg("AANT_MND_GEZ_HH") && !r.cBiljet(); },
     "Aantal maanden gezamenlijke huishouding [0..12]", "DBEdit_Gez_hh"},
    {0, "SOORT_BILJET",
     [](const Record& r) {
       // An empty GEHUWD has already been refused by an earlier rule for these returns, so at this
       // point it holds an answer other than "J". Moving this rule forward would ask about
       // partnership conditions before the marriage question.
       return r("GEHUWD") != QLatin1String("J") && r.leeg("VoldoetVoorwFiscPart") && !r.cBiljet();
     },
     "Voldoet aan voorwaarden voor fiscaal partnerschap [J/N]", "DBEditVoldoetVoorwFiscPart"},
    {0, "SOORT_BILJET", [](const Record& r) { return r.leeg("FISCAAL_PARTNER") && !r.cBiljet(); },
     "Keuze fiscaal partnerschap [J/N]", "DBEdit_Fiscaal_Partner"},
    {1, "P_SOORT_BILJET",
     [](const Record& r) { return r.leeg("P_GEBOORTEDATUM") && r.echtNummer("P_SOFINUMMER"); }, "Geboortedatum",
     "DBEdit_GebDatum"},
};

}  // namespace

QString vertrekMelding(const QString& vraag) {
  return QStringLiteral("Voordat u dit scherm kunt verlaten dient u de volgende vraag in te vullen:\n") + vraag;
}

std::optional<VertrekWeigering> vertrekWeigering(int pagina, const VeldLezer& lees) {
  const Record record{lees};
  for (const Regel& regel : kRegels) {
    // The return type is read through the rule's own field, so a partner's "V" skips only the
    // partner's rules. A page without rules passes every time round and ends at nullopt. On page 0
    // a "C" return with number "0", no birth date and EchtgenootHuisgenoot filled in also passes.
    if (regel.pagina != pagina || record(regel.soortVeld) == QLatin1String("V")) continue;
    if (regel.weigert(record))
      return VertrekWeigering{vertrekMelding(QString::fromUtf8(regel.vraag)), QLatin1String(regel.focus)};
  }
  return std::nullopt;
}

}  // namespace zelvo::shell
