/*
 * Decides which documents of a return can be printed, names their files and carries out the print
 * run. PrintDelen is the central table: its order is the run's order, and its suffix and
 * orientation settle each document's file name and bundle. VoerPrintUit walks that table, makes
 * the chosen documents through TAangifteRtf and passes each finished file to the caller's output
 * function. GeefBriefBedragenDoor fills the letter's amounts from the model, which has to happen
 * before the letter is made.
 */
#include "plugin/clients/afdrukken/printrun.h"

#include <QFileInfo>

#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "plugin/clients/aangifte/aangiftemodel.h"
#include "plugin/clients/aangifte/aangiftertf.h"
#include "plugin/clients/afdrukken/brief.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/bestanden/bestandsslot.h"
#include "plugin/questions/bestanden/oltramappen.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"

namespace zelvo::oltra {

const std::vector<TPrintDeelInfo>& PrintDelen() {
  using D = TPrintDeel;
  // Built once and kept until the program ends, so the references handed out here and by
  // PrintDeelInfo stay valid.
  static const std::vector<TPrintDeelInfo> delen{
      {D::Brief, "chkBrief", "&Begeleidende brief", "Brief.rtf", Staand},
      {D::Voorblad, "chkVoorblad", "Voorblad aan&gifte", "VOORBLAD.rtf", Staand},
      {D::Algemeen, "chkAlgemeen", "Alge&mene gegevens", "ALG.rtf", Staand},
      {D::Opgaaf, "chkOpgaaf", "&Opgaaf  (vermogensopstelling, winstberekening)", "OPG.rtf", Staand},
      {D::BerekeningBelastbaarBedrag, "chkBerekeningBelastbaarBedrag", "Be&rekening belastbaar bedrag", "VPB.rtf",
       Staand},
      {D::SpecificatiesBijAntwoorden, "chkSpecificatiesBijAntwoorden", "Specificaties &bij antwoorden", "SPEC.rtf",
       Liggend},
      {D::Spec1, "chkSpec1", "Specificatie &1: Investeringsaftrek en desinvesteringen", "S1.rtf", Liggend},
      {D::Spec2, "chkSpec2", "Specificatie &2: Dochtermaatschappijen", "S2.rtf", Staand},
      {D::Spec3, "chkSpec3", "Specificatie &3: Aandeelhouders", "S3.rtf", Liggend},
  };
  return delen;
}

const TPrintDeelInfo& PrintDeelInfo(TPrintDeel deel) {
  for (const TPrintDeelInfo& i : PrintDelen())
    if (i.deel == deel) return i;
  // Reached only for a value without a row in the table; a new TPrintDeel therefore needs a row
  // there as well as a case in both switches of VoerPrintUit.
  throw Fout("Onbekend document " + QString::number(int(deel)));
}

// A company inside a fiscal unity is left with the letter, the general data, the statement and the
// specifications with answers. For an income return the membership flag plays no part.
// VoerPrintUit does not consult this function, so the choice has to be narrowed down before the
// run.
bool DeelKiesbaar(TPrintDeel deel, TAanslagtype soort, bool onderdeelVanFE) {
  const bool vpb = soort == atVPB;
  switch (deel) {
    case TPrintDeel::Brief: return vpb;
    case TPrintDeel::Voorblad:
    case TPrintDeel::BerekeningBelastbaarBedrag:
    case TPrintDeel::Spec1: return soort == atIB || (vpb && !onderdeelVanFE);
    case TPrintDeel::Spec2:
    case TPrintDeel::Spec3: return vpb && !onderdeelVanFE;
    default: return true;
  }
}

QString PrintBestandsnaam(const TKlant& klant, const QString& suffix) {
  // Fiscal number 1234567 with sequence number 1 and suffix "Brief.rtf" gives
  // "U001234567V01J11Brief.rtf". The widths are minimums: a longer number is written in full. No
  // separator is added after the data folder.
  return DatabaseMap() + QString::asprintf("U%.9dV%.2dJ%.2d", klant.FiscaalNr, klant.VolgnrOnderneming, 11) + suffix;
}

bool BestandInGebruik(const QString& bestand) {
  const QFileInfo info(bestand);
  // The lock file's presence is enough; its contents are not read.
  if (QFileInfo::exists(info.absolutePath() + "/.~lock." + info.fileName() + "#")) return true;
  const std::optional<SlotHouder> houder = SlotHouderVan(bestand);
  // A lock this process holds itself does not block the run, nor does one that has expired.
  return houder && !HoudtSlot(bestand) && !SlotIsVerlopen(*houder);
}

namespace {

bool vrij(const QString& bestand) {
  if (!BestandInGebruik(bestand)) return true;
  ui::dialogs().error("Bestand " + bestand + " is in gebruik.");
  return false;
}

}  // namespace

bool VoerPrintUit(const TAangifteRtf& rtf, const TKlant& klant, const TPrintOpdracht& opdracht,
                  const std::function<bool(const QString&)>& maakBrief, const TPrintUitvoer& uitvoer) {
  using D = TPrintDeel;
  const bool extra = opdracht.extraRegels;
  // The collecting routine and the single-file routine of each document.
  auto hulp = [&](D deel, TRtfBuilder& b) {
    switch (deel) {
      case D::Voorblad: rtf.VoorbladRtfHulp(b); break;
      case D::Algemeen: rtf.AlgemeenRtfHulp(b); break;
      case D::Opgaaf: rtf.OpgaafRtfHulp(b, extra); break;
      case D::BerekeningBelastbaarBedrag: rtf.AangifteRtfHulp(b, extra); break;
      case D::SpecificatiesBijAntwoorden: rtf.SpecificatiesRtfHulp(b); break;
      case D::Spec1: rtf.Spec1RtfHulp(b); break;
      case D::Spec2: rtf.Spec2RtfHulp(b); break;
      case D::Spec3: rtf.Spec3RtfHulp(b); break;
      // The letter never gets here: the loop below deals with it before either routine is called.
      case D::Brief: break;
    }
  };
  auto enkel = [&](D deel, const QString& f) {
    switch (deel) {
      case D::Voorblad: return rtf.VoorbladRtf(f);
      case D::Algemeen: return rtf.AlgemeenRtf(f);
      case D::Opgaaf: return rtf.OpgaafRtf(f, extra);
      case D::BerekeningBelastbaarBedrag: return rtf.AangifteRtf(f, extra);
      case D::SpecificatiesBijAntwoorden: return rtf.SpecificatiesRtf(f);
      case D::Spec1: return rtf.Spec1Rtf(f);
      case D::Spec2: return rtf.Spec2Rtf(f);
      case D::Spec3: return rtf.Spec3Rtf(f);
      case D::Brief: break;
    }
    return false;
  };

  // Collect the bundled documents by orientation. With Opgaaf, Spec1 and Spec3 chosen, `staand`
  // receives the first and `liggend` the other two, in table order.
  TRtfBuilder staand, liggend;
  for (const TPrintDeelInfo& info : PrintDelen()) {
    if (!opdracht.gekozen.count(info.deel)) continue;
    const QString bestand = PrintBestandsnaam(klant, info.suffix);
    if (info.deel == D::Brief) {
      if (!vrij(bestand)) return false;
      // A letter that could not be made is skipped and the run goes on; only a refusing output
      // stops it. The letter goes out by itself even when the rest is bundled.
      if (maakBrief(bestand) && !uitvoer(bestand, Staand)) return false;
      continue;
    }
    if (opdracht.bundelen) {
      hulp(info.deel, info.orientatie == Liggend ? liggend : staand);
      continue;
    }
    if (!vrij(bestand)) return false;
    // The same rule as for the letter: no file means no output, but the next document still gets
    // its turn. Files already output stay output when a later one stops the run.
    if (enkel(info.deel, bestand) && !uitvoer(bestand, info.orientatie)) return false;
  }
  if (!opdracht.bundelen) return true;
  for (auto [bundel, naam, orientatie] : {std::tuple{&staand, "MultiPortrait.rtf", Staand},
                                          std::tuple{&liggend, "MultiLandscape.rtf", Liggend}}) {
    // A builder still at the top of its page has nothing to save, so no empty bundle is written.
    if (bundel->OnTopOfPage()) continue;
    const QString bestand = PrintBestandsnaam(klant, QString::fromLatin1(naam));
    if (!vrij(bestand)) return false;
    if (bundel->SaveToFile(bestand) && !uitvoer(bestand, orientatie)) return false;
  }
  return true;
}

}  // namespace zelvo::oltra

namespace zelvo::oltra {

void GeefBriefBedragenDoor(const TAangifteModel& model, TBriefBedragen& b) {
  // The letter's amounts then keep what they held, which for a fresh object is "onbekend".
  if (model.Aanslagtype() != atVPB) return;
  auto lees = [&model](int slot, const std::function<void(std::int64_t)>& bedrag,
                       const std::function<void(const QString&)>& onbekend) {
    const TVraag* v = model.Vraag(slot);
    // The text decides whether the question was answered, so an explicit 0 counts as an amount
    // while an empty answer does not.
    if (v && !v->GetAntwAsString().isEmpty()) {
      const QVariant a = v->GetAntwoord(0);
      bedrag(a.isValid() ? a.toLongLong() : 0);
    } else {
      onbekend(v ? "(vraag " + v->ExternVraagID() + " nog niet ingevuld; ook 0 expliciet invullen)"
                 : QStringLiteral("n.v.t."));
    }
  };
  // The taxable amount has only a flag and no text of its own, so the explanation is dropped and
  // the letter prints "onbekend".
  lees(106, [&b](std::int64_t x) { b.SetBelastbaarBedrag(x); }, [&b](const QString&) {
    b.SetBelastbaarBedragOnbekend(true);
  });
  lees(126, [&b](std::int64_t x) { b.SetAfdragen(x); }, [&b](const QString& t) { b.SetAfdrachtOnbekend(t); });
  // The difference appears only after this last call, once both amounts are known: 1000 in slot
  // 126 and 1500 here give 500 to be received back.
  lees(329, [&b](std::int64_t x) { b.SetVoorlopig(x); }, [&b](const QString& t) { b.SetVoorlopigOnbekend(t); });
}

std::optional<int> SpeciaalPaneelBreedte(int formBreedte) {
  if (formBreedte <= 1055) return std::nullopt;
  // Half of the width above 855 goes to the panel: 1255 gives 200 + 805 = 1005. The division is
  // whole, so 1056 gives 100 + 805 = 905.
  return (formBreedte - 855) / 2 + 805;
}

}  // namespace zelvo::oltra
