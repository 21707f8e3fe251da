#pragma once
// Importing one client's return from last year: the rows of seventeen detail
// tables of the client's last-year record, with the year-change rules, in one
// transaction. A run in which any table failed keeps nothing, so a later run
// starts clean and no row is ever copied twice; a run without failures marks
// the return as imported, which blocks another run.
#include <QList>
#include <QString>
#include <functional>

namespace zelvo {

class TDataModule1;

struct TabelVorigJaar {
  QString tabel;
  QString markering;  // "Bpl"/"Par" follows for the tables kept per person
};
// The seventeen tables in their copy order.
const QList<TabelVorigJaar>& TabellenAangifteVorigJaar();

class ImportAangifteVorigJaar {
public:
  // How the run talks to its dialog.
  struct Voortgang {
    std::function<void(int gedaan, int totaal)> stap;
    std::function<void()> bijwerken;  // let the window repaint
  };

  explicit ImportAangifteVorigJaar(TDataModule1& dm) : m_dm(dm) {}

  // Reads the client's name, last year's ID and whether the return was
  // imported before; sets the problem text that blocks the import. Raises
  // "ID-vorig-jaar opzoeken" when the client is not found exactly once.
  void ZetKlant(int klantId);
  int KlantId() const { return m_id; }
  int IdVorigJaar() const { return m_idVorigJaar; }
  // The name as the dialog's label shows it ("Naam & partner").
  QString NaamTekst() const { return m_naam + QStringLiteral(" & partner"); }
  const QString& Probleem() const { return m_probleem; }
  bool KanImporteren() const { return m_probleem.isEmpty(); }

  // Copies the tables. A failing table asks whether to go on (the warning
  // with Yes and No; No skips the remaining tables). With every table copied
  // the return is marked as imported and the "Gereed." text becomes the
  // problem text; otherwise the whole run is rolled back and the user is
  // told so. The client's derived records are brought up to date in either
  // case. Returns true when the return was imported.
  bool Importeer(const Voortgang& voortgang = {});

  static QString TekstAlGeimporteerd();
  static QString TekstBestondNiet();
  static QString TekstGereed();
  static QString TekstFout(const QString& tabel, const QString& fout);
  static QString TekstNietsOvergenomen();

private:
  TDataModule1& m_dm;
  int m_id = 0;
  int m_idVorigJaar = 0;
  QString m_naam;
  QString m_probleem;
};

}  // namespace zelvo
