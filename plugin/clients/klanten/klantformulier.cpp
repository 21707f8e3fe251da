/*
 * Holds the state and rules behind the client form, so the dialog can mirror it without deciding
 * anything itself. User input arrives through TypTekst and the Kies methods, which store the
 * value, mark the form as changed and, where a choice affects other groups, recompute through
 * pasAan which groups are enabled. LoadFromListItem fills the controls from a client row and
 * SaveToListItem writes them back; in between, btnOpslaanClick decides whether the form may close.
 * SaveToListItem checks nothing itself, so it relies on btnOpslaanClick having returned true
 * first.
 */
#include "plugin/clients/klanten/klantformulier.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/datums.h"
#include "plugin/questions/bestanden/fiscaalnummer.h"
#include "plugin/questions/bestanden/getallen.h"
#include "plugin/questions/typen/aanslagtype.h"

namespace zelvo::oltra {

namespace {

// Both constants are button indexes, this one in RechtsvormKnoppen and the next in
// SpecificatieNamen; reordering those lists means changing them too.
constexpr int kOndernemerschap = 1;  // "Samenwerkingsverband: winst uit ondernemerschap"
constexpr int kCV = 5;               // "Winst op basis van jaaropgave film- of scheepvaart CV"

// Indexes 1 to 3 are the three "Samenwerkingsverband" captions; 0 is the sole trader and -1 means
// nothing is checked.
bool isPartnerschap(int rechtsvorm) { return rechtsvorm >= 1 && rechtsvorm <= 3; }

// A non-empty text of digits only that fits a whole number.
bool isDecimaal(const QString& tekst) {
  if (tekst.isEmpty()) return false;
  for (const QChar c : tekst)
    if (c < QChar('0') || c > QChar('9')) return false;
  return LeesGeheel(tekst).has_value();
}

}  // namespace

// The captions are also the values stored in the client list: SaveToListItem writes the caption
// and LoadFromListItem finds the button by looking the text up. Rewording one makes existing rows
// unreadable, and reordering them breaks the index tests in this file.
const QStringList& TKlantFormulier::RechtsvormKnoppen() {
  static const QStringList captions{
      "Eenmanszaak", "Samenwerkingsverband: winst uit ondernemerschap",
      "Samenwerkingsverband: winst genoten als medegerechtigde, uit hoofde van een schuldvordering",
      "Samenwerkingsverband: winst genoten als medegerechtigde"};
  return captions;
}

// Runs parallel to RechtsvormKnoppen: the name at an index belongs to the caption at that index.
const QStringList& TKlantFormulier::RechtsvormNamen() {
  static const QStringList namen{"radRV_Eenmanszaak", "radRV_SV_Ondernemerschap", "radRV_SV_Schuldvordering",
                                 "radRV_SV_Medegerechtigde"};
  return namen;
}

const QStringList& TKlantFormulier::SpecificatieKnoppen() { return SamenwerkingsverbandSpecificatieCaptions(); }

// The position of a name is the value of Specificatie, so the last one, at index 5, must stay
// equal to kCV.
const QStringList& TKlantFormulier::SpecificatieNamen() {
  static const QStringList namen{"radSV_PersBalansHerleid",
                                 "radSV_SamenwHerleidingKapitaalEnWinstaandeel",
                                 "radSV_BuitenvennootschappelijkVermogen",
                                 "radSV_SamenwBalans",
                                 "radSV_PersBalansVerdicht",
                                 "radSV_WinstObvJaaropgaveFilScheepvaartCV"};
  return namen;
}

TKlantFormulier::TKlantFormulier() {
  SetMutatieStatus(MS_TOEVOEGEN);
  pasAan();
  m_gewijzigd = false;
}

// Derives the three enabled flags from the type, the legal form, the context and the two load
// flags. It has to run after any change to one of these, or the flags keep describing the old
// state. It only switches groups on or off: a Rechtsvorm or Specificatie chosen earlier keeps its
// value while its group is disabled.
void TKlantFormulier::pasAan() {
  m_rechtsvormAan = Aanslagtype == 1 && !m_alleenVPB;
  m_specificatieAan = m_rechtsvormAan && isPartnerschap(Rechtsvorm);
  m_agrarischAan = !(m_context == VC_MOEDER_VAN_FE || m_context == VC_DOCHTER_VAN_FE) && !m_agrarischVast;
}

void TKlantFormulier::SetMutatieStatus(TMutatieStatus status) {
  m_status = status;
  Caption = status == MS_TOEVOEGEN ? QStringLiteral("NIEUWE KLANT") : QStringLiteral("Klantgegevens wijzigen");
}

// Gives separate returns and the fiscal unit number 1 and the parent number 2. A daughter gets
// none here, because its user types it and btnOpslaanClick demands at least 3. The number and the
// agrarian answer overwrite whatever LoadFromListItem read before, so the order of the two calls
// matters.
void TKlantFormulier::SetVolgnummerContext(TVolgnummerContext context) {
  m_context = context;
  if (context == VC_LOSSE_AANGIFTE_IB || context == VC_LOSSE_AANGIFTE_VPB || context == VC_FISCALE_EENHEID)
    SetOndernemingVolgNr(1);
  else if (context == VC_MOEDER_VAN_FE)
    SetOndernemingVolgNr(2);
  // The agrarian group is disabled in these two contexts, so the answer is fixed at "Nee" here;
  // the user could not give one.
  if (context == VC_MOEDER_VAN_FE || context == VC_DOCHTER_VAN_FE) Agrarisch = 1;
  pasAan();
}

// The label is chosen from the context at the moment of the call, so SetVolgnummerContext has to
// come first. The text itself shows up only in the default case.
void TKlantFormulier::SetOndergeschiktAan(const QString& tekst) {
  m_ondergeschiktAan = tekst;
  switch (m_context) {
    case VC_LOSSE_AANGIFTE_IB: lblOnderschikking = QStringLiteral("Gegevens aangifte IB"); break;
    case VC_LOSSE_AANGIFTE_VPB: lblOnderschikking = QStringLiteral("Losse aangifte"); break;
    case VC_FISCALE_EENHEID: lblOnderschikking = QStringLiteral("Fiscale eenheid"); break;
    default: lblOnderschikking = "Ondergeschikt aan " + tekst;
  }
}

int TKlantFormulier::GetOndernemingVolgNr() const {
  if (OndernemingVolgnr.isEmpty()) return -1;
  return LeesGeheel(OndernemingVolgnr).value_or(-1);
}

// Sets the edit and the label together, because which of the two is visible depends on the status
// and the context.
void TKlantFormulier::SetOndernemingVolgNr(int nummer) {
  OndernemingVolgnr = QString::number(nummer);
  lblOndernemingVolgnr = OndernemingVolgnr;
}

void TKlantFormulier::TypTekst(const QString& control, const QString& tekst) {
  QString* veld = nullptr;
  if (control == QLatin1String("edtKlantcode")) veld = &Klantcode;
  else if (control == QLatin1String("edtNaam")) veld = &Naam;
  else if (control == QLatin1String("edtAdres")) veld = &Adres;
  else if (control == QLatin1String("edtPostcode")) veld = &Postcode;
  else if (control == QLatin1String("edtWoonplaats")) veld = &Woonplaats;
  else if (control == QLatin1String("edtTeamNr")) veld = &TeamNr;
  else if (control == QLatin1String("edtFiscNr")) veld = &FiscNr;
  else if (control == QLatin1String("edtOndernemingVolgnr")) veld = &OndernemingVolgnr;
  // An unknown control name changes nothing and does not mark the form as changed. Only the name
  // is cut, to its first 70 characters; the length of the team number is checked on saving
  // instead.
  if (!veld) return;
  *veld = control == QLatin1String("edtNaam") ? tekst.left(MaxNaam) : tekst;
  m_gewijzigd = true;
}

void TKlantFormulier::KiesAanslagtype(int index) {
  Aanslagtype = index;
  // A type chosen by hand ends the effect of a loaded "n.v.t.", so choosing IB makes the legal
  // forms available again.
  m_alleenVPB = false;
  m_gewijzigd = true;
  pasAan();
}

void TKlantFormulier::KiesRechtsvorm(int index) {
  Rechtsvorm = index;
  // This pair of choices excludes each other. The latest click wins and the older choice is
  // cleared; KiesSpecificatie does the same the other way round.
  if (index == kOndernemerschap && Specificatie == kCV) {
    Specificatie = -1;
    ui::dialogs().information(
        QStringLiteral("Bij deze samenwerkingsverbandkeuze mag u niet bij de specificatie voor een CV kiezen."));
  }
  m_gewijzigd = true;
  pasAan();
}

void TKlantFormulier::KiesSpecificatie(int index) {
  Specificatie = index;
  if (index == kCV && Rechtsvorm == kOndernemerschap) {
    // With no legal form left, pasAan also disables the specification group, while Specificatie
    // stays 5. Example: Rechtsvorm 1, then specification 5, gives Rechtsvorm -1; choosing legal
    // form 2 next enables the group again with the CV still checked.
    Rechtsvorm = -1;
    ui::dialogs().information(QStringLiteral("Bij een CV moet u een andere samenwerkingsverbandkeuze maken."));
  }
  m_gewijzigd = true;
  pasAan();
}

void TKlantFormulier::KiesAgrarisch(int index) {
  Agrarisch = index;
  m_gewijzigd = true;
}

// Fills the controls in order and can raise Fout halfway, with the earlier fields already
// replaced; after an exception the form must not be treated as loaded. Status and context are left
// as they were.
void TKlantFormulier::LoadFromListItem(const KlantRij& rij) {
  Klantcode = rij[KV_KLANTCODE];
  Naam = rij[KV_NAAM];
  Adres = rij[KV_ADRES];
  Postcode = rij[KV_POSTCODE];
  Woonplaats = rij[KV_WOONPLAATS];

  const QString type = rij[KV_AANSLAGTYPE];
  if (type == QLatin1String("VPB"))
    Aanslagtype = 0;
  else if (type == QLatin1String("IB"))
    Aanslagtype = 1;
  else
    throw Fout("Onverwacht aanslagtype: " + type);

  const QString vorm = rij[KV_RECHTSVORM];
  Rechtsvorm = -1;
  // "n.v.t." and "Onbekend" both leave no button checked, but only "n.v.t." disables the group. An
  // IB client with "Onbekend" must still choose a legal form before saving.
  m_alleenVPB = vorm == QLatin1String("n.v.t.");
  if (!m_alleenVPB && vorm != QLatin1String("Onbekend")) {
    Rechtsvorm = int(RechtsvormKnoppen().indexOf(vorm));
    if (Rechtsvorm < 0) {
      // A text that matches no button is accepted only when it is a partnership form of earlier
      // years; the user is told and Rechtsvorm stays -1. Anything else is an error.
      if (!IsSamenwerkingsverband(vorm)) throw Fout("Onverwachte rechtsvorm: " + vorm);
      ui::dialogs().information("De rechtsvorm " + vorm + " is vervallen.\r\nU dient een nieuwe te kiezen.");
    }
  }
  Specificatie = -1;
  // The specification is looked up only for one of the current partnership forms, so the stored
  // specification of a lapsed form is dropped without an error.
  if (isPartnerschap(Rechtsvorm)) {
    Specificatie = int(SpecificatieKnoppen().indexOf(rij[KV_SPECIFICATIE_RECHTSVORM]));
    if (Specificatie < 0)
      throw Fout("Onverwachte specificatie van het samenwerkingsverband: " + rij[KV_SPECIFICATIE_RECHTSVORM]);
  }

  const auto fiscaal = LeesGeheel(rij[KV_FISCAALNR]);
  if (!fiscaal) throw Fout("'" + rij[KV_FISCAALNR] + "' is geen geldige integerwaarde");
  FiscNr = lblFiscNr = FiscaalNrTekst(*fiscaal);
  OndernemingVolgnr = lblOndernemingVolgnr = rij[KV_VOLGNR];
  TeamNr = rij[KV_TEAMNR];
  m_fiscaleEenheid = JaNeeNaarBoolean(rij[KV_FISCALE_EENHEID]);

  lblNaarBelastingdienst = rij[KV_NAAR_BELASTINGDIENST];
  lblVanBelastingdienst = rij[KV_VAN_BELASTINGDIENST];
  lblStatus = rij[KV_STATUS];
  lblVAVolgendJaarNaarBelastingdienst = rij[KV_VA_VOLGEND_JAAR_NAAR_BD];
  lblVAVolgendJaarVanBelastingdienst = rij[KV_VA_VOLGEND_JAAR_VAN_BD];
  lblVAVolgendJaarStatus = rij[KV_VA_VOLGEND_JAAR_STATUS];

  const QString agrarisch = rij[KV_AGRARISCHE_ONDERNEMING];
  // Any text other than "Ja" or "Nee", an empty one included, counts as unanswered.
  Agrarisch = agrarisch == QLatin1String("Ja") ? 0 : agrarisch == QLatin1String("Nee") ? 1 : -1;
  // Once "Ja", a client cannot go back to "Nee".
  m_agrarischVast = Agrarisch == 0;
  // Has to follow the assignments above, since it reads the type, the legal form, m_alleenVPB and
  // m_agrarischVast.
  pasAan();
  // Unanswered, the user must answer before the form can close.
  m_gewijzigd = Agrarisch < 0;
}

void TKlantFormulier::SaveToListItem(KlantRij& rij) {
  // Starts from empty fields, so a column skipped below, such as the specification of a sole
  // trader, does not keep its previous value.
  rij.velden = {};
  rij[KV_KLANTCODE] = Klantcode;
  rij[KV_NAAM] = Naam;
  rij[KV_ADRES] = Adres;
  rij[KV_POSTCODE] = Postcode;
  rij[KV_WOONPLAATS] = Woonplaats;
  rij[KV_AANSLAGTYPE] = Aanslagtype == 0 ? QStringLiteral("VPB") : QStringLiteral("IB");
  if (Aanslagtype == 0)
    rij[KV_RECHTSVORM] = QStringLiteral("n.v.t.");
  else if (Rechtsvorm >= 0)
    rij[KV_RECHTSVORM] = RechtsvormKnoppen()[Rechtsvorm];
  const auto fiscaal = LeesGeheel(FiscNr);
  // A number that cannot be read is stored as typed rather than lost.
  rij[KV_FISCAALNR] = fiscaal ? FiscaalNrTekst(*fiscaal) : FiscNr;
  // A plain decimal: "01" would not compare equal to "1".
  const int volgNr = GetOndernemingVolgNr();
  rij[KV_VOLGNR] = volgNr >= 0 ? QString::number(volgNr) : OndernemingVolgnr;
  rij[KV_TEAMNR] = TeamNr;
  if (isPartnerschap(Rechtsvorm) && Specificatie >= 0) rij[KV_SPECIFICATIE_RECHTSVORM] = SpecificatieKnoppen()[Specificatie];
  rij[KV_FISCALE_EENHEID] = JaNeeTekst(m_fiscaleEenheid);
  rij[KV_NAAR_BELASTINGDIENST] = lblNaarBelastingdienst;
  rij[KV_VAN_BELASTINGDIENST] = lblVanBelastingdienst;
  rij[KV_STATUS] = lblStatus;
  rij[KV_VA_VOLGEND_JAAR_NAAR_BD] = lblVAVolgendJaarNaarBelastingdienst;
  rij[KV_VA_VOLGEND_JAAR_VAN_BD] = lblVAVolgendJaarVanBelastingdienst;
  rij[KV_VA_VOLGEND_JAAR_STATUS] = lblVAVolgendJaarStatus;
  // An unanswered -1 would be written as "Nee" here; btnOpslaanClick returns false in that state,
  // so it has to run first.
  rij[KV_AGRARISCHE_ONDERNEMING] = Agrarisch == 0 ? QStringLiteral("Ja") : QStringLiteral("Nee");
  m_gewijzigd = false;
}

// Each call replaces the focus, so when one save reports several failures the last one decides
// where the user ends up.
void TKlantFormulier::fout(const QString& melding, const QString& control) {
  ui::dialogs().information(melding);
  m_focus = control;
}

bool TKlantFormulier::btnOpslaanClick() {
  // Without this a control named by an earlier attempt would keep the focus after a successful
  // check.
  m_focus.clear();
  if (m_status == MS_TOEVOEGEN) {
    QString melding;
    bool geldig = false;
    try {
      geldig = ControleerFiscaalNummer(FiscNr, melding);
    } catch (const Fout& e) {
      // The check can also raise Fout; its text is then shown like an ordinary rejection, so the
      // exception does not leave the form.
      melding = e.message();
    }
    if (!geldig) return fout(melding, QStringLiteral("edtFiscNr")), false;
  }
  if (TeamNr.size() >= 12) {
    fout("Te lang team-/dossiernr: maximaal 11 posities, nu " + QString::number(TeamNr.size()) +
             "\r\nLaat spaties, punten of andere leestekens weg om de tekst in te korten.",
         QStringLiteral("edtTeamNr"));
    return false;
  }
  // The checks above stop at the first failure. The two digit checks below do not, so both can
  // report, followed by at most one message from the chain after them.
  bool goed = true;
  const QString leestekens = QStringLiteral(".\r\nSpaties, punten of andere leestekens zijn niet toegestaan.");
  if (!isDecimaal(FiscNr)) {
    fout("Geen geldig fiscaal nummer" + leestekens, QStringLiteral("edtFiscNr"));
    goed = false;
  }
  if (!isDecimaal(OndernemingVolgnr)) {
    fout("Geen geldig volgnummer" + leestekens, QStringLiteral("edtOndernemingVolgnr"));
    goed = false;
  }
  const int volgNr = GetOndernemingVolgNr();
  // An empty or unreadable sequence number arrives here as -1 and so also fails this test for a
  // daughter. The duplicate check runs only for a new client, and only when the window has set
  // IsBestaandFiscaalNr.
  if (m_context == VC_DOCHTER_VAN_FE && volgNr < 3) {
    fout(QStringLiteral("Te laag ondernemingsvolgnr; moet minimaal 3 zijn."), QStringLiteral("edtOndernemingVolgnr"));
    goed = false;
  } else if (m_status == MS_TOEVOEGEN && IsBestaandFiscaalNr &&
             IsBestaandFiscaalNr(LeesGeheel(FiscNr).value_or(-1), volgNr)) {
    fout(QStringLiteral("Deze fiscaalnummer + ondernemingsvolgnr-combinatie bestaat al."),
         edtFiscNrZichtbaar() ? QStringLiteral("edtFiscNr") : QString());
    goed = false;
  } else if (m_rechtsvormAan && Rechtsvorm < 0) {
    fout(QStringLiteral("U moet de rechtsvorm nog invullen."), QStringLiteral("radRV_Eenmanszaak"));
    goed = false;
  } else if (Aanslagtype == 1 && Rechtsvorm != 0 && Specificatie < 0) {
    fout(QStringLiteral("U moet het samenwerkingsverband nog specificeren."), SpecificatieNamen()[0]);
    goed = false;
  } else if (Agrarisch < 0) {
    fout(QStringLiteral("Geef aan of dit een agrarische onderneming betreft.\r\n"
                        "Als u het niet zeker weet, kies dan \"Nee\". U kunt uw keuze dan later alsnog veranderen.\r\n"
                        "Maar als u eenmaal voor \"Ja\" gekozen heeft kunt u niet meer terug naar \"Nee\"."),
         QStringLiteral("rgpAgrarischeOnderneming"));
    goed = false;
  }
  return goed;
}

// Controls without a rule of their own, such as the address fields, count as enabled.
bool TKlantFormulier::ingeschakeld(const QString& c) const {
  if (c == QLatin1String("edtOndernemingVolgnr")) return edtOndernemingVolgnrZichtbaar();
  if (c == QLatin1String("edtTeamNr")) return TeamNrIngeschakeld();
  if (c == QLatin1String("rgpAanslagtype")) return AanslagtypeIngeschakeld();
  if (c == QLatin1String("rgpAgrarischeOnderneming")) return AgrarischIngeschakeld();
  if (RechtsvormNamen().contains(c)) return RechtsvormIngeschakeld();
  if (SpecificatieNamen().contains(c)) return SpecificatieIngeschakeld();
  return true;
}

// Skips disabled controls and ends at the closing button. Example: from edtWoonplaats with a VPB
// client the legal forms are disabled, so Enter goes to the agrarian group, or straight to the
// button when that is disabled too.
QString TKlantFormulier::VolgendeBijEnter(const QString& c) const {
  const QString opslaan = OpslaanZichtbaar() ? QStringLiteral("btnOpslaan") : QStringLiteral("btnOK");
  auto naar = [&](const QString& doel) { return ingeschakeld(doel) ? doel : opslaan; };
  const QStringList keten{"edtKlantcode", "edtNaam", "edtAdres", "edtPostcode", "edtWoonplaats"};
  const qsizetype plaats = keten.indexOf(c);
  // Covers the first four edits only. edtWoonplaats is last in the chain and has its own rule
  // below.
  if (plaats >= 0 && plaats + 1 < keten.size()) return keten[plaats + 1];
  if (c == QLatin1String("edtWoonplaats"))
    return RechtsvormIngeschakeld() ? QStringLiteral("radRV_Eenmanszaak") : naar("rgpAgrarischeOnderneming");
  if (c == QLatin1String("edtFiscNr")) {
    if (edtOndernemingVolgnrZichtbaar()) return QStringLiteral("edtOndernemingVolgnr");
    return TeamNrIngeschakeld() ? QStringLiteral("edtTeamNr") : naar("rgpAanslagtype");
  }
  if (c == QLatin1String("edtOndernemingVolgnr"))
    return TeamNrIngeschakeld() ? QStringLiteral("edtTeamNr") : naar("rgpAanslagtype");
  if (c == QLatin1String("edtTeamNr")) return naar("rgpAanslagtype");
  if (RechtsvormNamen().contains(c))
    return SpecificatieIngeschakeld() ? SpecificatieNamen()[0] : naar("rgpAgrarischeOnderneming");
  if (SpecificatieNamen().contains(c)) return naar("rgpAgrarischeOnderneming");
  return opslaan;
}

}  // namespace zelvo::oltra
