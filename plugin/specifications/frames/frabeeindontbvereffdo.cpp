/*
 * Gives each column a name, a date and an amount control, and turns a column into three XML
 * elements and back. Saving and loading both start with KoppelKolom, which points the three
 * members at the controls of that one column; they refer to it until the next call.
 */
#include "plugin/specifications/frames/frabeeindontbvereffdo.h"

#include "platform/ui/exceptions.h"
#include "plugin/specifications/forms/speccodecs.h"
#include "plugin/specifications/forms/taglezer.h"

namespace zelvo::oltra {

namespace {

using S = TCaptionStijl;

std::vector<TFrameCaption> captions() {
  return {
      {"lbl1_1", 4, 8, S::Vet, QStringLiteral("1. Beëindiging van de fiscale eenheid ten aanzien")},
      {"lbl1_2", 20, 22, S::Vet, "van dochtermaatschappij door ontbinding en"},
      {"lbl1_3", 20, 36, S::Vet, "vereffening"},
      {"lbl1a_1", 20, 56, S::Cursief, "Vermeld de gegevens van de gevoegde "},
      {"lbl1a_2", 20, 70, S::Cursief, "dochtermaatschappij waarvan de vereffening"},
      {"lbl1a_3", 20, 84, S::Cursief, "in het boekjaar is voltooid"},
      {"lbl1a_4", 4, 104, S::Normaal, "1a. Naam van de ontbonden dochtermaatschappij"},
      {"lbl1b", 4, 134, S::Normaal, "1b. Datum van vereffening"},
      {"lbl1c", 4, 164, S::Normaal, "1c. Onbetaald gebleven schulden van de ontbonden\r\n      dochtermaatschappij"},
  };
}

// Saving and loading share these names, so changing one makes elements stored earlier unreadable.
const QString NaamTag = QStringLiteral("NaamOntbDoMa");
const QString DatumTag = QStringLiteral("DatumVereffOntbDoMa");
const QString SchuldTag = QStringLiteral("OnbSchuldVereffDoMa");

}  // namespace

// For "-12a" the value runs 0, -1, -12, stops at the letter and is returned as it is; "12" also
// reaches -12 and is negated at the end. Empty text or a lone "-" gives 0.
std::int64_t LeesLeidendGetal(QStringView tekst, const QString& element) {
  qsizetype i = 0;
  const bool negatief = !tekst.isEmpty() && tekst[0] == QChar('-');
  if (negatief) ++i;
  // Counted towards the negative side, which holds one more value.
  std::int64_t waarde = 0;
  for (; i < tekst.size() && tekst[i] >= QChar('0') && tekst[i] <= QChar('9'); ++i) {
    const int cijfer = tekst[i].unicode() - '0';
    if (__builtin_mul_overflow(waarde, 10, &waarde) || __builtin_sub_overflow(waarde, cijfer, &waarde))
      throw Fout(OngeldigeTekenreeks(element));
  }
  if (negatief) return waarde;
  // The lowest 64-bit value has no positive counterpart, so 9223372036854775808 is refused without
  // a minus sign and accepted with one.
  if (waarde == std::numeric_limits<std::int64_t>::min()) throw Fout(OngeldigeTekenreeks(element));
  return -waarde;
}

TfraBeeindOntbVereffDo::TfraBeeindOntbVereffDo()
    : TRepeterendeVragen("Specificatie wijziging in de samenstelling van de fiscale eenheid",
                         QStringLiteral("Beëindiging van de fiscale eenheid t.a.v. domij door ontbinding en vereffening"),
                         captions()) {
  // Called here and not in the base constructor, during which virtual calls would not yet reach
  // this class's overrides.
  Opbouwen();
}

void TfraBeeindOntbVereffDo::MaakKolomControls(TFrameKolom& k, int& bodem) {
  MaakEdit(k, ControlTop("lbl1a_4"), 2, "edtNaamOntbDoMa", "lbl1a_4", 70, KolomBreedte() - 4);
  MaakDatumEdit(k, ControlTop("lbl1b"), 2, "dtpDatumVereffOntbDoMa", "lbl1b");
  // The amount edit belongs to the lowest caption, so its bottom is the column's.
  bodem = MaakBedragEdit(k, ControlTop("lbl1c"), 2, "edtOnbSchuldVereffDoMa", "lbl1c").Bodem();
}

// The names must match those given in MaakKolomControls.
void TfraBeeindOntbVereffDo::KoppelKolom(int n) {
  FedtNaamOntbDoMa = &ControlVan(n, u"edtNaamOntbDoMa");
  FdtpDatumVereffOntbDoMa = &ControlVan(n, u"dtpDatumVereffOntbDoMa");
  FceOnbShuldVereffDoMa = &ControlVan(n, u"edtOnbSchuldVereffDoMa");
}

QString TfraBeeindOntbVereffDo::KolomAlsXml(int n) {
  KoppelKolom(n);
  // A date counts from the value 10 on; the empty date is 2.
  const bool datum = FdtpDatumVereffOntbDoMa->datum.value() >= 10.0;
  // A wholly empty column gives an empty string. If one field is filled, all three elements are
  // written: with only a debt, the name and date elements are there but empty.
  if (FedtNaamOntbDoMa->tekst.isEmpty() && !datum && FceOnbShuldVereffDoMa->bedrag == 0) return QString();
  return '<' + NaamTag + '>' + TekstNaarXml(FedtNaamOntbDoMa->tekst) + "</" + NaamTag + '>' + '<' + DatumTag + '>' +
         (datum ? DatumNaarXml(FdtpDatumVereffOntbDoMa->datum) : QString()) + "</" + DatumTag + '>' + '<' +
         SchuldTag + '>' + BedragNaarTekst(FceOnbShuldVereffDoMa->bedrag) + "</" + SchuldTag + '>';
}

void TfraBeeindOntbVereffDo::KolomLadenUitXml(int n, const QString& tekst) {
  KoppelKolom(n);
  TTagLezer lezer(tekst);
  const QStringView naam = lezer.Element(NaamTag);
  const QStringView datumTekst = lezer.Element(DatumTag);
  const QStringView schuldTekst = lezer.Element(SchuldTag);
  // Debt and date are both read before the first control is set, so a Fout on either leaves the
  // column as it was.
  const std::int64_t schuld = LeesLeidendGetal(schuldTekst, SchuldTag);
  // Every date the frame writes reads back, 1900 and after 2199 too.
  const DateTime datum = LeesDatum(datumTekst, DatumTag);
  ZetTekst(*FedtNaamOntbDoMa, LeesTekst(naam));
  ZetDatum(*FdtpDatumVereffOntbDoMa, datum);
  ZetBedrag(*FceOnbShuldVereffDoMa, schuld);
}

}  // namespace zelvo::oltra
