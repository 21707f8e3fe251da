#pragma once
// Importing the office's fixed data from the previous version's database: the
// consultant, the consultants and the mailbox (into empty tables or fields
// only), and every client of last year that no client of this year links to
// yet, with its children. The client import holds the database's write lock
// for its whole run, in one transaction: another user's program cannot write
// meanwhile, and an interrupted or failed run leaves no client behind, with
// or without its children.
#include <QString>
#include <QVector>
#include <functional>

namespace zelvo {

class TDataModule1;
namespace db {
class DataSet;
}

class ImportBelastingplichtigen {
public:
  struct Voortgang {
    std::function<void(const QString&)> log;     // a line of the dialog's log
    std::function<void(const QString&)> status;  // the status bar's text; lets the window repaint
  };

  ImportBelastingplichtigen(TDataModule1& dm, Voortgang voortgang) : m_dm(dm), m_v(std::move(voortgang)) {}

  // The three steps with their status texts. A failure raises its message;
  // the steps done before stay done.
  void Importeer();

  void ImporteerConsulent();
  void ImporteerMailbox();
  // Returns the number of clients imported; -1 when another user holds the
  // database (nothing is imported and the user is told so).
  int ImporteerKlanten();

  // Appends one client from a row of last year's client table; returns the
  // new client's ID.
  int ImporteerBelastingplichtige(const db::DataSet& bron);

  static bool IsUitgeslotenVeld(const QString& veld);
  static QString TekstDatabaseBezet();

private:
  void log(const QString& s) { if (m_v.log) m_v.log(s); }
  void status(const QString& s) { if (m_v.status) m_v.status(s); }

  TDataModule1& m_dm;
  Voortgang m_v;
  // Per field of the source's fields as last built: left out or not.
  quint64 m_bronVelden = 0;
  QVector<bool> m_uitgesloten;
};

}  // namespace zelvo
