/*
 * Gathers the import codes from a question list and turns them into the text of a schema and of an
 * example import file. SchrijfVoorbeeldBestanden runs the whole path: the class gives a variant,
 * the variant a temporary question list, that list its codes, and both files are built from the
 * one list of codes, so a code in the example also stands in the schema. The two builders touch no
 * disk; they hand back bytes, which are written at the end.
 */
#include "plugin/clients/boekhouding/ledgarovoorbeeld.h"

#include <QFileInfo>
#include <cstdint>

#include "platform/core/appservices.h"
#include "platform/core/cp1252.h"
#include "platform/core/filelock.h"
#include "platform/ui/exceptions.h"
#include "plugin/questions/catalogus/bouwvragen.h"
#include "plugin/questions/catalogus/vragencatalogus.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/model/vragenlijst.h"

namespace zelvo::oltra {

QStringList LedgaroCodes(const TVraagLijst& lijst) {
  QStringList codes;
  for (int slot = 0; slot < AantalVraagSlots; ++slot) {
    const TVraag* v = lijst.Vraag(slot);
    if (!v) continue;
    for (int kolom = 0; kolom < AantalAntwoordVelden; ++kolom) {
      const QString code = v->GetLedgaroCode(kolom);
      // The suffix test is case-sensitive: a code ending in "_vj" is dropped, one ending in "_VJ"
      // would stay.
      if (code.isEmpty() || code.endsWith(QStringLiteral("_vj"))) continue;
      codes.append(code);
    }
  }
  return codes;
}

QStringList LedgaroCodesVanVariant(const QString& klasse) {
  // The first variant of this class decides; a later one with the same class is not reached.
  for (const AangifteVariant& v : VragenCatalogus::Instance().Varianten()) {
    if (v.klasse != klasse) continue;
    // Local to this call, so no open return's questions are touched; the codes are returned as
    // strings of their own and outlive the list.
    TVraagLijst lijst;
    BouwVragen(lijst, v.vlaggen);
    return LedgaroCodes(lijst);
  }
  throw Fout("Onbekende aangiftesoort " + klasse);
}

namespace {

// join puts CR LF only between the lines, so the last line gets its own: "a" and "b" become
// "a\r\nb\r\n".
QByteArray alsBestand(const QStringList& regels) { return cp1252::encode(regels.join("\r\n") + "\r\n"); }

}  // namespace

QByteArray LedgaroSchema(const QStringList& codes) {
  QStringList r{
      QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
      QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" version=\"1\">"),
      QStringLiteral("  <xs:element name=\"Root\">"),
      QStringLiteral("    <xs:complexType>"),
      QStringLiteral("      <xs:sequence>"),
      QStringLiteral("        <xs:element name=\"header\" type=\"headerType\" />"),
      QStringLiteral("        <xs:element name=\"Record\" type=\"RecordType\" minOccurs=\"0\" maxOccurs=\"unbounded\" />"),
      QStringLiteral("      </xs:sequence>"),
      QStringLiteral("    </xs:complexType>"),
      QStringLiteral("  </xs:element>"),
      QStringLiteral("  <xs:complexType name=\"headerType\">"),
      QStringLiteral("    <xs:sequence>"),
      QStringLiteral("      <xs:element name=\"jaar\" type=\"xs:unsignedShort\" />"),
      QStringLiteral("      <xs:element name=\"bedrijf\" type=\"xs:string\" />"),
      QStringLiteral("      <xs:element name=\"FiscaalNummer\" type=\"xs:unsignedInt\" />"),
      QStringLiteral("    </xs:sequence>"),
      QStringLiteral("  </xs:complexType>"),
      QStringLiteral("  <xs:complexType name=\"RecordType\">"),
      QStringLiteral("    <xs:sequence>"),
      QStringLiteral("      <xs:element name=\"Code\" type=\"CodeType\" />"),
      QStringLiteral("      <xs:element name=\"Bedrag\" type=\"xs:long\" />"),
      QStringLiteral("      <xs:element name=\"Bedrag_VJ\" type=\"xs:long\" />"),
      QStringLiteral("    </xs:sequence>"),
      QStringLiteral("  </xs:complexType>"),
      QStringLiteral("  <xs:simpleType name=\"CodeType\">"),
      QStringLiteral("    <xs:restriction base=\"xs:string\">"),
  };
  // These lines belong inside the restriction that the block above leaves open, so they must come
  // before the closing tags. With no codes the restriction has no enumeration and admits any
  // string.
  for (const QString& code : codes) r.append("      <xs:enumeration value=\"" + code + "\" />");
  r << QStringLiteral("    </xs:restriction>") << QStringLiteral("  </xs:simpleType>") << QStringLiteral("</xs:schema>");
  return alsBestand(r);
}

QByteArray LedgaroVoorbeeld(const QStringList& codes, const QDate& datum) {
  QStringList r{
      QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
      "<!-- De in OLTRA te importeren boekhoudprogramma-gegevens per " + datum.toString(QStringLiteral("d-M-yyyy")) +
          "-->",
      QStringLiteral("<Root>"),
      QStringLiteral("  <header>"),
      QStringLiteral("     <jaar>2011</jaar>"),
      QStringLiteral("     <bedrijf>Testbedrijf</bedrijf>"),
      QStringLiteral("     <FiscaalNummer>012345684</FiscaalNummer>"),
      QStringLiteral("  </header>"),
  };
  // The amounts count on through the file, so no two are equal and an imported amount can be
  // traced to its code and year: the first code gets 1 and 2, the second 3 and 4, the third 5 and
  // 6.
  std::int64_t n = 1;
  for (const QString& code : codes) {
    r << QStringLiteral("  <Record>") << "     <Code>" + code + "</Code>"
      << "     <Bedrag>" + QString::number(n) + "</Bedrag>" << "     <Bedrag_VJ>" + QString::number(n + 1) + "</Bedrag_VJ>"
      << QStringLiteral("  </Record>");
    n += 2;
  }
  r << QStringLiteral("</Root>");
  return alsBestand(r);
}

void SchrijfVoorbeeldBestanden(const QString& voorbeeldBestand, const QString& schemaNaam, const QString& klasse) {
  // Fetched before anything is written: an unknown class throws here and leaves both files as they
  // were.
  const QStringList codes = LedgaroCodesVanVariant(klasse);
  auto schrijf = [](const QString& pad, const QByteArray& inhoud) {
    QString fout;
    if (!writeWholeFile(pad, inhoud, &fout)) throw Fout("Kan het bestand " + pad + " niet schrijven: " + fout);
  };
  // The schema name is joined to the example's folder: "C:/x/voorbeeld.xml" with "a.xsd" gives
  // "C:/x/a.xsd". If this write fails, the example is not attempted; if the next one fails, the
  // new schema is already in place.
  schrijf(QFileInfo(voorbeeldBestand).absolutePath() + "/" + schemaNaam, LedgaroSchema(codes));
  schrijf(voorbeeldBestand, LedgaroVoorbeeld(codes, Clock::today()));
}

}  // namespace zelvo::oltra
