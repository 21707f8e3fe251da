#pragma once
// The printed return: each part of a return as RTF. A part's Hulp routine
// appends it to a builder the caller owns (so that parts can be bundled into
// one document: a part that does not start on an empty page starts a new
// one), the plain routine makes a builder, appends the part and saves it.
// The question rows print themselves (AppendToRtf), the frames too
// (PrintToRtf); what the form adds is the front sheet, the part headings and
// the grids as tables. Every text that comes from the user or a file goes
// through the builder's escaping call.
#include <QString>
#include <vector>

#include "plugin/clients/aangifte/aangiftegrids.h"
#include "plugin/questions/typen/kleur.h"

namespace zelvo::oltra {

class TAangifteModel;
class TRtfBuilder;
class GridTabel;

// The office's data on the front sheet (from the consultant settings).
struct TConsulentGegevens {
  QString naam, adres, postcode, woonplaats, beconNr;
};

// A grid as a tab-separated table: its heading (row 0 of each printed column
// wrapped at the column's width / 6 characters), then every data row that is
// not entirely empty. An alignment width w other than 0 pads a number
// (w = 3: any number, else a whole number) with w minus its length white
// blanks, so the figures line up to the right. `breedtes` are the columns'
// widths in pixels, `uitlijning` the alignment widths of first..last.
void GridNaarRtf(TRtfBuilder& rtf, const GridTabel& grid, const std::vector<int>& breedtes,
                 const std::vector<int>& uitlijning, bool kolom0Eerst, bool metRijnummers, int laatsteKolom,
                 int eersteKolom, TColor titelKleur, const QString& titel);
// The same with the column widths of the grid's layout.
void GridNaarRtf(TRtfBuilder& rtf, const GridTabel& grid, const TGridIndeling& indeling,
                 const std::vector<int>& uitlijning, bool kolom0Eerst, bool metRijnummers, int laatsteKolom,
                 int eersteKolom, TColor titelKleur, const QString& titel);

class TAangifteRtf {
public:
  TAangifteRtf(TAangifteModel& model, TConsulentGegevens consulent);

  // The front sheet's heading block; a company return adds the signature.
  // Another return kind raises Fout "Onverwacht aanslagtype in
  // AppendToRtfHeader".
  void AppendToRtfHeader(TRtfBuilder& rtf) const;

  void VoorbladRtfHulp(TRtfBuilder& rtf) const;
  void AlgemeenRtfHulp(TRtfBuilder& rtf) const;
  void OpgaafRtfHulp(TRtfBuilder& rtf, bool addExtraNewLinesToEnforcePageBreak) const;
  void AangifteRtfHulp(TRtfBuilder& rtf, bool addExtraNewLinesToEnforcePageBreak) const;
  void Spec1RtfHulp(TRtfBuilder& rtf) const;
  void Spec2RtfHulp(TRtfBuilder& rtf) const;
  void Spec3RtfHulp(TRtfBuilder& rtf) const;
  // Every question's specification under a small heading of the client.
  void SpecificatiesRtfHulp(TRtfBuilder& rtf) const;

  // Each saves its part alone; false when the file could not be written.
  bool VoorbladRtf(const QString& bestand) const;
  bool AlgemeenRtf(const QString& bestand) const;
  bool OpgaafRtf(const QString& bestand, bool addExtraNewLinesToEnforcePageBreak) const;
  bool AangifteRtf(const QString& bestand, bool addExtraNewLinesToEnforcePageBreak) const;
  bool Spec1Rtf(const QString& bestand) const;
  bool Spec2Rtf(const QString& bestand) const;
  bool Spec3Rtf(const QString& bestand) const;
  bool SpecificatiesRtf(const QString& bestand) const;

private:
  void kop(TRtfBuilder& rtf, const QString& titel, const QString& ondertitel, bool altijdVpb) const;
  void vragen(TRtfBuilder& rtf, int vanafSlot, int totSlot, bool extra) const;
  void aandeelhoudersNaarRtf(TRtfBuilder& rtf) const;

  TAangifteModel& m_model;
  TConsulentGegevens m_consulent;
};

}  // namespace zelvo::oltra
