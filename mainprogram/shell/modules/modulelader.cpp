/*
 * Turns a logical library name into a file, checks and loads it, and calls one procedure through
 * the C signature that belongs to the kind of call. The public loaders differ in their checks and
 * arguments; they share one private routine for loading, look-up, messages and release. Each hands
 * that routine a small function that casts the raw pointer and makes the call. Ordinary modules
 * are still called after a warning about a wrong person, while the report loaders stop there.
 */
#include "mainprogram/shell/modules/modulelader.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

#include "platform/os/folders.h"
#include "platform/ui/dialogs.h"
#include "zelvo/modules.h"

namespace zelvo::shell {

// The record handed to libraries is the calculation's own.
static_assert(sizeof(ZelvoTAlles) == TAlles::Grootte);
// The calculation record goes to libraries as a plain pointer, without conversion. These checks
// stop the build when one side's layout changes alone; otherwise a library would read and write at
// the wrong offsets.
static_assert(ZELVO_TALLES_SLOTS == TAlles::AantalSlots);
static_assert(ZELVO_TALLES_TEXT_TAXPAYER == TAlles::TekstOffsetBpl);
static_assert(ZELVO_TALLES_TEXT_PARTNER == TAlles::TekstOffsetPar);
static_assert(ZELVO_TALLES_TEXT_CELL == TAlles::TekstCel);
static_assert(ZELVO_TALLES_PAGE_FLAGS == TAlles::PaginaVlaggenOffset);
static_assert(ZELVO_TALLES_PAGE_FLAG_COUNT == TAlles::AantalPaginaVlaggen);
static_assert(alignof(TAlles) >= alignof(ZelvoTAlles));

namespace {

const QString Kalender = QStringLiteral("Calendar.dll");
const QString Zoeker = QStringLiteral("Finder.dll");

using os::Bibliotheek;

// The abort after a wrong person in a report call.
struct Afbreken : std::runtime_error {
  Afbreken() : std::runtime_error("Bewerking afgebroken") {}
};

bool geldigePersoon(int persoon) { return persoon == 1 || persoon == 2; }

ZelvoWindowHandle venster(const ModuleAanroep& a) { return static_cast<ZelvoWindowHandle>(a.venster); }

ZelvoPosition positie(const ModuleAanroep& a) { return {a.grenzen.Left, a.grenzen.Top}; }

// Libraries get edges here, not a size: Left 100, Top 50, Width 800 and Height 600 become 100, 50,
// 900, 650.
ZelvoBounds rechthoek(const ModuleAanroep& a) {
  return {a.grenzen.Left, a.grenzen.Top, a.grenzen.Left + a.grenzen.Width, a.grenzen.Top + a.grenzen.Height};
}

// The same memory under the C type, not a copy, so what a library writes is at once in the
// caller's record.
ZelvoTAlles* alles(TAlles& a) { return static_cast<ZelvoTAlles*>(a.data()); }

// Nothing checks that F fits the procedure found. Each loader must name the signature its
// libraries export, or the call itself is undefined.
template <typename F>
F als(void* p) {
  return reinterpret_cast<F>(p);
}

// A report call: a wrong person and any exception end the command with a message.
ModuleUitkomst rapport(const ModuleAanroep& a, const std::function<ModuleUitkomst()>& roep) {
  // The throw for a wrong person is caught just below, so the user sees two messages: the warning,
  // then the error with "Bewerking afgebroken". A library that fails to load throws nothing here;
  // its outcome is returned as it is.
  try {
    if (!geldigePersoon(a.persoon)) {
      ui::dialogs().warning(QStringLiteral("Fout aangever in aanroep Loadrapport"));
      throw Afbreken();
    }
    return roep();
  } catch (const std::exception& e) {
    ui::dialogs().error(QStringLiteral("Fout: Bij rapport starten") + QLatin1Char('\n') + QString::fromUtf8(e.what()));
    return ModuleUitkomst::Afgebroken;
  }
}

}  // namespace

ModuleLader::ModuleLader(const QString& moduleMap) : m_map(QDir::cleanPath(QFileInfo(moduleMap).absoluteFilePath())) {}

QString ModuleLader::standaardModuleMap() { return os::StandaardModuleMap(); }

// The ending is matched without regard to case, as the names come both as "Labour.DLL" and
// "Dwelling.dll". The rest keeps its case: "Labour.DLL" becomes "Labour.so" in the module folder.
QString ModuleLader::bestand(const QString& bibliotheek) const {
  QString naam = bibliotheek;
  if (naam.endsWith(QStringLiteral(".dll"), Qt::CaseInsensitive)) naam.chop(4);
  return m_map + QLatin1Char('/') + naam + QStringLiteral(".so");
}

ModuleUitkomst ModuleLader::voerUit(const QString& bibliotheek, const QString& procedure, const ModuleAanroep& a,
                                    const std::function<void(void*)>& roep) {
  const ModuleBestand gecontroleerd = ControleerModuleBestand(bestand(bibliotheek));
  if (!gecontroleerd.bezwaar.isEmpty()) {
    ui::dialogs().error(QStringLiteral("DLL kan niet geladen worden (") + bibliotheek + QStringLiteral(").\n") +
                        gecontroleerd.bezwaar);
    return ModuleUitkomst::NietGeladen;
  }
  // Loads the path the check returned, not the one asked for. The local object holds the library
  // until this method returns, also when the call throws.
  Bibliotheek lib(gecontroleerd.pad);
  if (!lib.geladen()) {
    ui::dialogs().error(QStringLiteral("DLL kan niet geladen worden (") + bibliotheek + QStringLiteral(")."));
    return ModuleUitkomst::NietGeladen;
  }
  void* proc = lib.procedure(procedure);
  if (!proc) {
    ui::dialogs().error(QStringLiteral("Kan procedure niet starten (") + bibliotheek + QStringLiteral(")."));
    return ModuleUitkomst::GeenProcedure;
  }
  // The library reads the shared tables: it must see every edit made here.
  if (a.postTabellen) a.postTabellen();
  // The pointer is good only during this call, so roep must not keep it. Pending edits are posted
  // just before, and stay pending when the library or procedure is missing.
  roep(proc);
  return ModuleUitkomst::Uitgevoerd;
}

// A wrong person gives a warning here, but the library is still called with that number. The
// window bounds are saved first, so also when loading then fails.
ModuleUitkomst ModuleLader::Loadmodule(const QString& bibliotheek, const QString& procedure, const ModuleAanroep& a) {
  SaveWindowBounds(a.grenzen);
  if (!geldigePersoon(a.persoon)) ui::dialogs().warning(QStringLiteral("Fout in Loadmodule"));
  return voerUit(bibliotheek, procedure, a, [&](void* p) {
    // The position and the extra number are locals that the library gets by address. Anything it
    // writes there is dropped after the call.
    ZelvoPosition pos = positie(a);
    int32_t ongebruikt = 0;
    als<ZelvoModuleProc>(p)(a.persoon, a.id, venster(a), &pos, &ongebruikt);
  });
}

ModuleUitkomst ModuleLader::LoadmoduleMetAlles(const QString& bibliotheek, const QString& procedure,
                                               const ModuleAanroep& a, TAlles& t) {
  SaveWindowBounds(a.grenzen);
  if (!geldigePersoon(a.persoon)) ui::dialogs().warning(QStringLiteral("Fout in Loadmodule"));
  return voerUit(bibliotheek, procedure, a, [&](void* p) {
    ZelvoPosition pos = positie(a);
    int32_t ongebruikt = 0;
    als<ZelvoModuleWithAllesProc>(p)(a.persoon, a.id, venster(a), &pos, alles(t), &ongebruikt);
  });
}

ModuleUitkomst ModuleLader::LoadmoduleUitstel(const QString& bibliotheek, const QString& procedure,
                                              const ModuleAanroep& a) {
  SaveWindowBounds(a.grenzen);
  if (!geldigePersoon(a.persoon)) ui::dialogs().warning(QStringLiteral("Fout in LoadmoduleUitstel"));
  // Runs before the library is loaded, so the client record is re-read even when loading fails. An
  // empty function is skipped.
  if (a.herleesBelplichtige) a.herleesBelplichtige();
  return voerUit(bibliotheek, procedure, a, [&](void* p) {
    ZelvoBounds r = rechthoek(a);
    als<ZelvoModuleExtensionProc>(p)(a.persoon, a.id, venster(a), &r);
  });
}

// Needs no person or client: only the window's edges go along, and the bounds are not saved.
ModuleUitkomst ModuleLader::LoadCalendar(const QString& procedure, const ModuleAanroep& a) {
  return voerUit(Kalender, procedure, a, [&](void* p) {
    ZelvoBounds r = rechthoek(a);
    als<ZelvoCalendarProc>(p)(&r);
  });
}

// Passes 1 as the person, whatever the call record says. If the procedure is not reached, the
// result keeps id -1 and page 0, so a caller can read it as no choice.
FinderUitkomst ModuleLader::LoadFinder(const QString& procedure, const ModuleAanroep& a) {
  FinderUitkomst u;
  u.uitkomst = voerUit(Zoeker, procedure, a, [&](void* p) {
    int32_t pagina = 0;
    u.id = als<ZelvoFinderProc>(p)(1, venster(a), &pagina);
    u.pagina = pagina;
  });
  return u;
}

ModuleUitkomst ModuleLader::Loadrapport(const QString& bibliotheek, const QString& procedure, const ModuleAanroep& a,
                                        TAlles& t, bool printen) {
  return rapport(a, [&] {
    return voerUit(bibliotheek, procedure, a, [&](void* p) {
      als<ZelvoReportProc>(p)(a.persoon, a.id, venster(a), alles(t), printen ? 1 : 0);
    });
  });
}

ModuleUitkomst ModuleLader::LoadrapportZonderAlles(const QString& bibliotheek, const QString& procedure,
                                                   const ModuleAanroep& a, bool printen) {
  return rapport(a, [&] {
    return voerUit(bibliotheek, procedure, a, [&](void* p) {
      als<ZelvoReportWithoutAllesProc>(p)(a.persoon, a.id, venster(a), printen ? 1 : 0);
    });
  });
}

ModuleUitkomst ModuleLader::LoadrapportDiv(const QString& bibliotheek, const QString& procedure,
                                           const ModuleAanroep& a, TAlles& t, bool printen,
                                           const QString& briefsoort) {
  // A wrong person ends the command without the report loaders' catch.
  if (!geldigePersoon(a.persoon)) {
    ui::dialogs().warning(QStringLiteral("Fout aangever in aanroep LoadrapportDiv"));
    return ModuleUitkomst::Afgebroken;
  }
  // Kept in a local because the library gets a bare pointer to its UTF-8 bytes, which must live
  // until the call returns.
  const QByteArray soort = briefsoort.toUtf8();
  return voerUit(bibliotheek, procedure, a, [&](void* p) {
    als<ZelvoReportKindProc>(p)(a.persoon, a.id, venster(a), alles(t), printen ? 1 : 0, soort.constData());
  });
}

}  // namespace zelvo::shell
