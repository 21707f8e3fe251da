/*
 * Turns the program's command line into the start information record, and converts between QString
 * and the length-prefixed strings in that record. LeesOpstartparameters reads the values strictly
 * in order through Parameters; any error arrives as Fout and is shown together with the usage
 * text.
 */
#include "plugin/clients/klanten/opstartparameters.h"

#include <cstring>

#include "platform/core/cp1252.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "plugin/clients/klanten/klantenlijst.h"

namespace zelvo::oltra {

QString LeesShortString(const ZelvoShortString& value) {
  return cp1252::decode(QByteArray(value.Tekens, value.Lengte));
}

// Text too long for the record is cut after encoding, so the limit counts bytes. The buffer is
// cleared first, so nothing of a longer earlier text remains behind the new one.
void ZetShortString(ZelvoShortString& value, const QString& text) {
  const QByteArray bytes = cp1252::encode(text).left(int(sizeof value.Tekens));
  std::memset(value.Tekens, 0, sizeof value.Tekens);
  std::memcpy(value.Tekens, bytes.constData(), std::size_t(bytes.size()));
  value.Lengte = quint8(bytes.size());
}

QString OpstartparametersGebruik() {
  return QStringLiteral(
      "Dit programma accepteert de volgende parameters: \r\n"
      "1 [fiscaal nummer] [ib-klantnummer] [Naam onderneming] [Firmantnaam]\r\n"
      "of\r\n"
      "2 [fiscaal nummer] [ib-klantnummer] [winstcategorie] [Naam onderneming] [Firmantnaam]");
}

namespace {

int geheel(const QString& text) {
  // As the number routines of the platform read a whole number: leading
  // blanks are allowed, nothing after the digits.
  qsizetype i = 0;
  while (i < text.size() && text[i] == QChar(' ')) ++i;
  const auto waarde = LeesGeheel(text.mid(i));
  if (!waarde) throw Fout("'" + text + "' is geen geldige integerwaarde");
  return *waarde;
}

class Parameters {
public:
  explicit Parameters(const QStringList& lijst) : m_lijst(lijst) {}

  QString Volgende() { return m_volgende < m_lijst.size() ? m_lijst[m_volgende++] : QString(); }
  bool Op() const { return m_volgende >= m_lijst.size(); }

  // Joins parameters until one ends with "]", because a name with spaces arrives in pieces: "[De"
  // and "Molen]" become "De Molen". Pieces are joined with one space.
  QString LeesBlokhaken() {
    QString tekst = Volgende();
    if (!tekst.startsWith(QChar('['))) throw Fout(QStringLiteral("Parameter begint niet met blokhaak"));
    while (!tekst.endsWith(QChar(']'))) {
      // Volgende returns empty text at the end of the list, so without this test the loop would
      // never stop.
      if (Op()) throw Fout(QStringLiteral("Parameter niet afgesloten met ]"));
      tekst += QChar(' ') + Volgende();
    }
    return tekst.mid(1, tekst.size() - 2);
  }

private:
  // Refers to the caller's list, which must outlive this object.
  const QStringList& m_lijst;
  int m_volgende = 0;
};

}  // namespace

bool LeesOpstartparameters(const QStringList& parameters, TZelvoNaarOltraInfo& info) {
  if (parameters.isEmpty()) return false;
  // Clears every field first, so WinstCategorie stays 0 in layout 1. After a failure the record
  // may be partly filled.
  std::memset(&info, 0, sizeof info);
  try {
    Parameters p(parameters);
    const int indeling = geheel(p.Volgende());
    // The usage text offers these two layouts only.
    if (indeling != 1 && indeling != 2) throw Fout(QStringLiteral("Parametervolgnummer ontbreekt"));
    info.FiscaalNummer = geheel(p.LeesBlokhaken());
    info.OndernemingVolgnummer = geheel(p.LeesBlokhaken());
    if (indeling == 2) info.WinstCategorie = geheel(p.LeesBlokhaken());
    ZetShortString(info.Klantnaam, p.LeesBlokhaken());
    ZetShortString(info.FirmantNaam, p.LeesBlokhaken());
    return true;
  } catch (const Fout& fout) {
    ui::dialogs().error(fout.message() + "\r\n" + OpstartparametersGebruik());
    return false;
  }
}

}  // namespace zelvo::oltra
