/*
 * Decides whether a return form may be produced, warns the user where needed, and hands the
 * matching description files to VulPdfFormulier: one call for a preview, one per page plus the
 * cover for a print. The checks run in order: person first, then return type, then the conditions
 * that depend on the Winst query, which is why the queries are opened before the type is judged.
 * Refusals and aborts end the run through the return value, while an unexpected type or a missing
 * data module is thrown as Fout. The type records and the folder setting are function-local
 * statics shared by all callers.
 */
#include "mainprogram/pdfforms/printreturnform.h"

#include <QDir>
#include <memory>

#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/pdfforms/pdfrapport.h"
#include "mainprogram/pdfforms/vulpdfformulier.h"
#include "platform/os/folders.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"

namespace zelvo::pdfforms {

namespace {

// Gives a reference to one stored string, so that PdfMap reads what setPdfMap wrote. An empty
// string counts as "not set": setting an empty folder brings back the default.
QString& pdfMapOverride() {
  static QString folder;
  return folder;
}

// Derives the file names from the type letter: "F" with 13 pages gives F-Biljet.txt, F-voor1.txt,
// F-1.txt to F-13.txt and "Leeg" in the other seven of the 20 slots. The print loop relies on that
// word to skip a slot.
BiljetTekstbestand biljet(const char* soort, int paginas) {
  BiljetTekstbestand b;
  b.aantalPaginas = paginas;
  b.soort = QString::fromLatin1(soort);
  b.geheelBiljet = b.soort + QStringLiteral("-Biljet.txt");
  b.voorblad = b.soort + QStringLiteral("-voor1.txt");
  for (int i = 1; i <= 20; ++i) b.paginas << (i <= paginas ? b.soort + QStringLiteral("-%1.txt").arg(i) : QStringLiteral("Leeg"));
  return b;
}

// Closes the queries and frees the module on every path.
struct ModuleScope {
  // The destructor body runs before this member is destroyed, so the queries are closed while the
  // module still exists. An exception leaving a destructor would end the program, hence the catch
  // there.
  std::unique_ptr<TPdfRapportDataModule> dm = std::make_unique<TPdfRapportDataModule>();
  ~ModuleScope() {
    try {
      dm->CloseQueries();
    } catch (...) {
      // Closing read-only queries loses nothing.
    }
  }
};

}  // namespace

const QList<BiljetTekstbestand>& BiljetTekstbestanden() {
  static const QList<BiljetTekstbestand> all{biljet("O", 10), biljet("P", 10), biljet("F", 13),
                                             biljet("E", 5),  biljet("T", 4),  biljet("C", 17)};
  return all;
}

QString PdfMap() {
  return pdfMapOverride().isEmpty() ? QDir(os::programFolder()).filePath(QStringLiteral("Pdf")) : pdfMapOverride();
}

void setPdfMap(const QString& folder) { pdfMapOverride() = folder; }

PrintUitkomst PrintReturnForm(TDataModule1& module, int id, int persoon, const QString& actie) {
  if (persoon != 1 && persoon != 2) {
    ui::dialogs().information(QStringLiteral("Onbekende aangever"));
    return PrintUitkomst::Afgebroken;
  }
  const QString soort =
      module.Tbl_BelPlichtige->fieldByName(persoon == 1 ? QStringLiteral("SOORT_BILJET") : QStringLiteral("P_SOORT_BILJET"))
          .asString();

  // Stands before OpenQueries so that an exception while opening, and each return below, still
  // closes the queries and frees the module.
  ModuleScope scope;
  TPdfRapportDataModule& dm = *scope.dm;
  dm.OpenQueries(id, persoon);

  // Two types depend on this: C is refused without Winst rows, and F in a preview gets the
  // reminder about questions to fill in by hand when there are some.
  const bool heeftWinst = !dm.Qry_Winst->isEmpty();
  if (soort == QLatin1String("GEEN") || soort.isEmpty()) {
    ui::dialogs().warning(QStringLiteral("U heeft geen biljet geselecteerd."));
    return PrintUitkomst::Afgebroken;
  }
  if (soort == QLatin1String("P") || soort == QLatin1String("E") || soort == QLatin1String("T")) {
    ui::dialogs().error(
        QStringLiteral("Geprinte P-, E- en T-biljetten worden niet meer ondersteund door de Belastingdienst."));
    return PrintUitkomst::Geweigerd;
  }
  if (soort == QLatin1String("O")) {
    ui::dialogs().error(QStringLiteral("Het O-biljet wordt niet meer ondersteund door de Belastingdienst."));
    return PrintUitkomst::Geweigerd;
  }
  if (soort == QLatin1String("C")) {
    if (!heeftWinst) {
      ui::dialogs().error(QStringLiteral("Er zijn geen ondernemingen Cat 1 t/m 3 aangetroffen in de module Winst.\n"
                                         "Het C-biljet voor particulieren dient u elektronisch in te dienen."));
      return PrintUitkomst::Geweigerd;
    }
    // With C held to the preview here and O, P, E and T refused above, F is the one type that can
    // reach the page-by-page branch.
    if (actie != QLatin1String("Preview")) {
      ui::dialogs().error(QStringLiteral("U kunt het C-biljet alleen printen door in het hoofdmenu te kiezen voor\n"
                                         "\"Printen - Preview gehele biljet\""));
      return PrintUitkomst::Geweigerd;
    }
    ui::dialogs().information(QStringLiteral(
        "Let op: \nControleer het geprinte biljet altijd volledig op juistheid !\nIndien van toepassing moet u ook de "
        "volgende vragen handmatig invullen.\nVraag 5 t/m 14 (winst), 23g (adres eigen woning), 58 t/m 60 (premie "
        "inkomen).\n\nHint:\nU kunt velden invullen in Adobe Reader door het veld aan te klikken en vervolgens in te "
        "typen."));
  } else if (soort == QLatin1String("F") && heeftWinst && actie == QLatin1String("Preview")) {
    ui::dialogs().information(QStringLiteral(
        "Let op: \nControleer het geprinte biljet altijd volledig op juistheid !\nIndien van toepassing moet u ook de "
        "volgende vragen handmatig invullen:\nVraag 4 t/m 13 ivm Winst\n\nHint:\nU kunt velden invullen in Adobe "
        "Reader door het veld aan te klikken en vervolgens in te typen."));
  }

  // Only C and F can still match; other text, such as a lower-case "f", finds no record and is
  // thrown. The pointer stays valid because the list is a static.
  const BiljetTekstbestand* record = nullptr;
  for (const BiljetTekstbestand& b : BiljetTekstbestanden())
    if (b.soort == soort) record = &b;
  if (!record) throw Fout(QStringLiteral("onverwachte soort"));

  TAlles& alles = module.Alles();
  // Clears what an earlier run left behind, since the print loop sets only the flags of the pages
  // it handles.
  for (int n = 1; n <= TAlles::AantalPaginaVlaggen; ++n) alles.setPaginaVlag(n, false);
  const QDir map(PdfMap());
  bool gedrukt = false;
  if (actie == QLatin1String("Preview")) {
    if (VulPdfFormulier(dm, persoon, actie, gedrukt, alles, map.filePath(record->geheelBiljet)) ==
        VulUitkomst::Afgebroken)
      return PrintUitkomst::Afgebroken;
  } else if (actie == QLatin1String("Print")) {
    for (int k = 0; k < record->paginas.size(); ++k) {
      if (record->paginas[k] == QLatin1String("Leeg")) continue;
      if (VulPdfFormulier(dm, persoon, actie, gedrukt, alles, map.filePath(record->paginas[k])) ==
          VulUitkomst::Afgebroken)
        return PrintUitkomst::Afgebroken;
      // Slot k holds page k + 1, so F-1.txt at k = 0 sets flag 1, from the value gedrukt has after
      // the call.
      alles.setPaginaVlag(k + 1, gedrukt);
    }
    // The cover comes last because the flags in alles are set by then; called earlier, it would be
    // handed flags that are still false.
    if (VulPdfFormulier(dm, persoon, actie, gedrukt, alles, map.filePath(record->voorblad)) ==
        VulUitkomst::Afgebroken)
      return PrintUitkomst::Afgebroken;
  } else {
    ui::dialogs().information(QStringLiteral("Onbekende actie: ") + actie);
  }
  return PrintUitkomst::Gemaakt;
}

PrintUitkomst PrintReturnForm(int id, int persoon, const QString& actie) {
  TDataModule1* dm = DataModule1();
  if (!dm) throw Fout(QStringLiteral("Er is geen database geopend."));
  return PrintReturnForm(*dm, id, persoon, actie);
}

}  // namespace zelvo::pdfforms
