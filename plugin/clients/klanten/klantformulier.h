#pragma once
// The client form without its window: what each control holds and whether it
// is enabled or visible, the enabling rules, reading a client row into the
// controls and writing them back, the checks on saving and the way Enter moves
// through the form. The dialog only mirrors this model; the checks ask
// through the program's dialogs.
#include <QString>
#include <QStringList>
#include <functional>

#include "plugin/clients/klanten/klantenlijst.h"

namespace zelvo::oltra {

enum TMutatieStatus : int { MS_TOEVOEGEN, MS_WIJZIGEN };

class TKlantFormulier {
public:
  // The captions of the radio buttons, in the form's order.
  static const QStringList& RechtsvormKnoppen();     // radRV_Eenmanszaak, _SV_Ondernemerschap, _SV_Schuldvordering, _SV_Medegerechtigde
  static const QStringList& RechtsvormNamen();       // their object names
  static const QStringList& SpecificatieKnoppen();   // the six specification captions
  static const QStringList& SpecificatieNamen();

  TKlantFormulier();

  // --- what the controls hold
  QString Klantcode, Naam, Adres, Postcode, Woonplaats, TeamNr, FiscNr, OndernemingVolgnr;
  QString lblFiscNr, lblOndernemingVolgnr = QStringLiteral("n.v.t.");
  QString lblNaarBelastingdienst = QStringLiteral("---"), lblVanBelastingdienst = QStringLiteral("---"),
          lblStatus = QStringLiteral("---");
  QString lblVAVolgendJaarNaarBelastingdienst = QStringLiteral("---"),
          lblVAVolgendJaarVanBelastingdienst = QStringLiteral("---"), lblVAVolgendJaarStatus = QStringLiteral("---");
  QString lblVAVolgendJaar = QStringLiteral("VA 2012");
  QString lblOnderschikking;
  QString Caption = QStringLiteral("Klantgegevens");
  int Aanslagtype = 0;    // 0 "VPB", 1 "IB"
  int Agrarisch = 1;      // 0 "Ja", 1 "Nee", -1 not answered
  int Rechtsvorm = -1;    // the checked legal-form button, -1 none
  int Specificatie = -1;  // the checked specification button, -1 none
  static constexpr int MaxNaam = 70;

  // --- states of the controls
  bool edtFiscNrZichtbaar() const { return m_status == MS_TOEVOEGEN; }
  bool edtOndernemingVolgnrZichtbaar() const { return m_status == MS_TOEVOEGEN && m_context == VC_DOCHTER_VAN_FE; }
  bool AanslagtypeIngeschakeld() const { return m_status == MS_TOEVOEGEN; }
  bool TeamNrIngeschakeld() const { return Aanslagtype == 0; }
  bool RechtsvormIngeschakeld() const { return m_rechtsvormAan; }
  bool SpecificatieIngeschakeld() const { return m_specificatieAan; }
  bool AgrarischIngeschakeld() const { return m_agrarischAan; }
  bool OpslaanZichtbaar() const { return m_gewijzigd; }  // with "Annuleren"; else "OK" alone

  // --- the form's settings, made by the client list window
  TMutatieStatus MutatieStatus() const { return m_status; }
  void SetMutatieStatus(TMutatieStatus status);
  TVolgnummerContext VolgnummerContext() const { return m_context; }
  void SetVolgnummerContext(TVolgnummerContext context);
  void SetOndergeschiktAan(const QString& tekst);
  bool IsFiscaleEenheid() const { return m_fiscaleEenheid; }
  void SetIsFiscaleEenheid(bool fe) { m_fiscaleEenheid = fe; }
  bool ErIsIetsGewijzigd() const { return m_gewijzigd; }
  void SetErIsIetsGewijzigd(bool gewijzigd) { m_gewijzigd = gewijzigd; }
  // The sequence number, -1 when the edit is empty or not a number.
  int GetOndernemingVolgNr() const;
  void SetOndernemingVolgNr(int nummer);
  // Whether the client list already has a client with these numbers.
  std::function<bool(int fiscaalNr, int volgNr)> IsBestaandFiscaalNr;

  // --- what the user does
  void TypTekst(const QString& control, const QString& tekst);
  void KiesAanslagtype(int index);
  void KiesRechtsvorm(int index);
  void KiesSpecificatie(int index);
  void KiesAgrarisch(int index);

  // Reads a client row into the controls. An unknown type, legal form or
  // specification raises Fout; a legal form of earlier years is told and left
  // unchecked.
  void LoadFromListItem(const KlantRij& rij);
  // Writes the controls into the row (20 sub-items; the partner's name stays
  // empty); the form then counts as unchanged.
  void SaveToListItem(KlantRij& rij);

  // The checks of "Opslaan", in their order; each failure is told and names
  // the control that gets the focus. True when the form may close.
  bool btnOpslaanClick();
  // The control that should have the focus after the last check or Enter.
  const QString& Focus() const { return m_focus; }
  // The control Enter moves to from this one.
  QString VolgendeBijEnter(const QString& control) const;

private:
  void pasAan();
  void fout(const QString& melding, const QString& control);
  bool ingeschakeld(const QString& control) const;

  TMutatieStatus m_status = MS_TOEVOEGEN;
  TVolgnummerContext m_context = VC_ONBEKEND;
  QString m_ondergeschiktAan;
  bool m_fiscaleEenheid = false;
  bool m_gewijzigd = false;
  bool m_rechtsvormAan = false;
  bool m_specificatieAan = false;
  bool m_agrarischAan = true;
  bool m_agrarischVast = false;  // the answer "Ja" cannot be taken back
  bool m_alleenVPB = false;       // a legal form "n.v.t." switches both groups off
  QString m_focus;
};

}  // namespace zelvo::oltra
