#pragma once
// The main window's commands that hand work to an outside module library:
// which library and procedure, how it is called, what is checked before and
// what is re-read after, held as data and run by one routine.
#include <QString>
#include <vector>

#include "mainprogram/shell/modules/modulelader.h"

namespace zelvo::shell {

enum class LaderSoort { Loadmodule, LoadmoduleMetAlles, LoadmoduleUitstel, LoadCalendar, LoadFinder };

struct ModuleCommando {
  const char* bibliotheek;
  const char* procedure;
  LaderSoort lader;
  // Biljet types of the current person that get an information box first
  // (the command goes on), and its text.
  const char* waarschuwBiljetten = "";
  const char* waarschuwing = "";
  // Only for these biljet types; any other shows the text and calls nothing.
  const char* alleenBiljetten = "";
  const char* alleenTekst = "";
  // Tables re-read after the call, before the totals.
  std::vector<const char*> tabellenNa = {};
  // The totals re-read after the call, in order: P the partner's, B the taxpayer's.
  const char* totalenNa = "";
  // A mark of the client record set to empty and posted after the call.
  const char* wisMarkering = "";
};

// What a command needs of the main window around the call.
class CommandoOmgeving {
public:
  virtual ~CommandoOmgeving() = default;
  // SOORT_BILJET or P_SOORT_BILJET of the current person.
  virtual QString biljet() const = 0;
  virtual void herleesTabel(const QString& tabel) = 0;
  // 'P' or 'B'.
  virtual void herleesTotalen(char welke) = 0;
  virtual void wisMarkering(const QString& veld) = 0;
};

// The commands by the caption of their button or menu item.
struct BenoemdCommando {
  const char* naam;
  ModuleCommando commando;
};
const std::vector<BenoemdCommando>& moduleCommandos();
// The command of this name, or null.
const ModuleCommando* moduleCommando(const QString& naam);

// Runs a command: its checks, the call, its re-reads. The re-reads run also
// when the library could not be loaded or lacks the procedure.
ModuleUitkomst voerCommandoUit(const ModuleCommando& c, ModuleLader& lader, const ModuleAanroep& a, TAlles& alles,
                               CommandoOmgeving& omgeving);

}  // namespace zelvo::shell
