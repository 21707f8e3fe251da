/*
 * Offers one person's values to one loaded description and counts the fields that carry something.
 * The readers go through veld(), which gives null for an absent, closed or rowless query, and turn
 * that into an empty value. Both setters show the value to the process-wide observer before they
 * look the field up, so a name the description lacks is observed but neither set nor counted.
 */
#include "mainprogram/pdfforms/paginavulling.h"

#include <QFileInfo>

namespace zelvo::pdfforms {

namespace {
VeldWaarneming& waarneming() {
  static VeldWaarneming observer;
  return observer;
}
}  // namespace

void setVeldWaarneming(VeldWaarneming observer) { waarneming() = std::move(observer); }

PaginaVulling::PaginaVulling(TPdfRapportDataModule& dm, int persoon, const TAlles& alles, TFormulierVuller& vuller,
                             const QString& bestand)
    : FDm(dm), FPersoon(persoon), FAlles(alles), FVuller(vuller),
      FBestandsnaam(QFileInfo(bestand).fileName().toUpper()) {
  // Qry_Naw must be open on its row before construction; otherwise FSoort is empty and IsC() and
  // IsF() stay false.
  FSoort = Tekst(dm.Qry_Naw, Eigen("SOORT_BILJET", "P_SOORT_BILJET"));
}

void PaginaVulling::ZetVeldTekst(const QString& naam, const QString& tekst) {
  if (waarneming()) waarneming()(naam, tekst);
  const int index = FVuller.ZoekVeld(naam);
  if (index < 0) return;
  if (naam != QLatin1String("Sofinummer") && naam != QLatin1String("Naam") && !tekst.isEmpty() &&
      tekst != QLatin1String("0"))
    ++FTeller;
  // An empty text clears the field, while "0" is written although it does not count.
  FVuller.SetWaarde(index, tekst.isEmpty() ? QVariant() : QVariant(tekst));
}

void PaginaVulling::ZetVeldKruisje(const QString& naam, bool kruis) {
  if (waarneming()) waarneming()(naam, kruis ? QStringLiteral("X") : QString());
  const int index = FVuller.ZoekVeld(naam);
  if (index < 0) return;
  if (kruis) ++FTeller;
  FVuller.SetWaarde(index, kruis ? QVariant(QStringLiteral("X")) : QVariant());
}

void PaginaVulling::ZetDatum(const QString& naam, DateTime datum, const QString& patroon) {
  // An empty date leaves the field as it was instead of clearing it, and the observer hears
  // nothing.
  if (!datum.isEmpty()) ZetVeldTekst(naam, DatumTekst(datum, patroon));
}

const db::Field* PaginaVulling::veld(const db::Query* q, const char* naam) const {
  if (!q || !q->active() || q->isEmpty()) return nullptr;
  return &q->fieldByName(QLatin1String(naam));
}

QString PaginaVulling::Tekst(const db::Query* q, const char* naam) const {
  const db::Field* f = veld(q, naam);
  return f ? VeldTekst(*f) : QString();
}

Currency PaginaVulling::Bedrag(const db::Query* q, const char* naam) const {
  const db::Field* f = veld(q, naam);
  return f ? f->asCurrency() : Currency();
}

DateTime PaginaVulling::Datum(const db::Query* q, const char* naam) const {
  const db::Field* f = veld(q, naam);
  return f ? f->asDate() : DateTime();
}

bool PaginaVulling::Waar(const db::Query* q, const char* naam) const {
  const db::Field* f = veld(q, naam);
  return f && f->asBoolean();
}

bool PaginaVulling::IsNull(const db::Query* q, const char* naam) const {
  const db::Field* f = veld(q, naam);
  // A missing row also counts as null here.
  return !f || f->isNull();
}

}  // namespace zelvo::pdfforms
