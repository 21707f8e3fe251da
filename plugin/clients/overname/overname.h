#pragma once
// The take-over of last year's module at the start of a new year: the
// clients of last year's client list, the consultant's data when none are
// filled in yet, and the folder of last year's module, where the returns of
// last year are looked up later. In its settings-only mode (opened from a
// return whose file of last year is not found) it only records the folder.
#include <QString>
#include <functional>
#include <optional>

namespace zelvo::oltra {

class TInstellingen;
class TKlantenLijst;

// The dialog's texts in one mode.
struct Import2001Teksten {
  QString caption;
  QString label;
  QString mapDialoogTitel;
  QString knop;
};
Import2001Teksten Import2001TekstenVoor(bool alleenInstelling);

// "Het overnemen van de adresgegevens ... is gereed." with or without
// "en consulentgegevens ".
QString OvernameGereedTekst(bool metConsulentgegevens);

class TImport2001 {
public:
  // The list the clients are added to; it may be none in settings-only mode.
  // Creation sets the full mode and proposes the data folder that last
  // year's installation noted in the registry.
  TImport2001(TInstellingen& instellingen, TKlantenLijst* lijst);

  void SetDLL_Gebruikers_Vragen_Om_DataDir_VJ(bool alleenInstelling);
  bool DLL_Gebruikers_Vragen_Om_DataDir_VJ() const { return m_alleenInstelling; }
  const Import2001Teksten& Teksten() const { return m_teksten; }
  // Whether the start button was pressed (also when what followed failed).
  bool ImporteerButtonGeklikt() const { return m_geklikt; }

  // The folder as the dialog's edit holds it.
  QString Kavo01DataDir;

  // The start button: last year's clients appended and the list written
  // (full mode only), the consultant's data taken from last year's settings
  // when this year's name and postal code are both empty (the multi-user
  // switch kept), the folder stored and the settings written. Last year's
  // files are found without regard to case. False when the dialog stays
  // open: no client list of last year in the folder, or the client list or
  // the settings could not be written (the user was told; the settings in
  // memory and the list in memory stay as they are stored). A client list
  // or settings file of last year that cannot be read raises Fout and
  // changes nothing.
  bool btnStartClick();

private:
  bool neemKlantenOver(const QString& map);

  TInstellingen& m_instellingen;
  TKlantenLijst* m_lijst;
  bool m_alleenInstelling = false;
  bool m_geklikt = false;
  Import2001Teksten m_teksten;
};

// The settings-only take-over as a return form asks for it when last year's
// return is not found. The window that holds the settings installs it (the
// client list window); it answers last year's folder when the start button
// was pressed. Without one installed nothing is asked.
void SetVorigJaarMapVrager(std::function<std::optional<QString>()> vrager);
std::optional<QString> VraagVorigJaarMap();

}  // namespace zelvo::oltra
