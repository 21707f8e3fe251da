// The specification of a question: which form each kind opens, what the form
// gets, how its total flows back into the answer, and the rules of its status,
// in the four modes (edit, status only, print only, after consolidation).
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "plugin/questions/model/specificatiedienst.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/model/vraaghost.h"
#include "plugin/questions/model/vragenlijst.h"

namespace zelvo::oltra {

TSpecFamilie SpecificatieFamilie(TSpecificatie soort) {
  switch (soort) {
    case SPEC_GEEN: return TSpecFamilie::Geen;
    case SPEC_SIMPEL:
    case SPEC_PRIVEGEBRUIKAUTO:
    case SPEC_PRIVEWONING:
    case SPEC_PRIVE_NATURA:
    case SPEC_VOORZIENING:
    case SPEC_ZEESCHEEPVAART:
    case SPEC_GRONDONTTREKKING:
    case SPEC_HERINVESTERINGSRESERVE:
    case SPEC_INNOVATIEBOX:
    case SPEC_OPTIONEEL: return TSpecFamilie::Bedrag;
    case SPEC_WILLEKEURIGE_AFSCHRIJVING:
    case SPEC_SCHADELOOSSTELLING:
    case SPEC_GRONDOVERDRACHT: return TSpecFamilie::JaNee;
    case SPEC_ALLEEN_TEKST:
    case SPEC_TEKST_VERPLICHT:
    case SPEC_AFWIJKEND_BEGINVERMOGEN: return TSpecFamilie::Tekst;
    case SPEC_INVESTERINGSAFTREK:
    case SPEC_ENERGIE_MILEU_INVESTERINGSAFTREK:
    case SPEC_DESINVESTERINGSBIJTELLING: return TSpecFamilie::Pagina;
    case SPEC_FOR:
    case SPEC_BTW:
    case SPEC_MAX_VERLIES_BIJ_MEDEGERECHTIGDHEID:
    case SPEC_STAKINGSRESULTAAT:
    case SPEC_ONDERNEMING_GESTAAKT:
    case SPEC_GEBOUWEN:
    case SPEC_AFSCHRIJVING_GEBOUWEN:
    case SPEC_HOUDSTERACTIVITEITEN:
    case SPEC_BEP_VERLIESVERR_OVERDRACHTSJAAR: return TSpecFamilie::Eigen;
  }
  return TSpecFamilie::Geen;
}

namespace {

TSpecStatus leegOfVol(ISpecificatieFormulier& f) { return f.IsLeeg() ? SPECSTS_LEEG : SPECSTS_VOL; }

}  // namespace

int TVraag::specificatieBedragSlot() const {
  switch (m_antwType) {
    case AT_DUO_GETALLEN:
    case AT_RESERVE_RISK:
    case AT_CO_AFSCHRIJVING:
    case AT_CO_FIN_ACTIVA: return 1;
    // The end of a mutation: column 1 when computed, column 3 when entered,
    // for taking the total over and for comparing it alike.
    case AT_MUT_CO_FI: return m_isBerekendAntwoord ? 1 : 3;
    default: return 0;
  }
}

std::int64_t TVraag::specificatieBedrag(int slot) const {
  const AntwoordControl* c = AntwCtrl(slot);
  return c && c->Soort() == ControlSoort::Bedrag ? c->AsInteger() : 0;
}

void TVraag::neemTotaalOverAlsNul(int slot, std::int64_t totaal) {
  AntwoordControl* c = AntwCtrl(slot);
  if (!c || c->Soort() != ControlSoort::Bedrag || c->AsInteger() != 0) return;
  c->ToonBedrag(totaal);
  CalcEditChange(*c);
}

void TVraag::jaNeeNaarFormulier(ISpecificatieFormulier& f) {
  if (AntwoordControl* knop = AntwCtrl(f.IsLeeg() ? 0 : 1)) knop->Klik();
}

NaSpecificatie TVraag::SpecificerenHulp(bool alleenStatusBijwerken, bool bijwerkenNaConsolidatie,
                                        bool alleenPrintToRtf, TRtfBuilder* rtf) {
  const bool bewerken = !alleenStatusBijwerken && !bijwerkenNaConsolidatie && !alleenPrintToRtf;
  IAangifteHost* host = Host();
  const TSpecFamilie familie = SpecificatieFamilie(m_specificatie);
  if (familie == TSpecFamilie::Geen) {
    ui::dialogs().information("Bij deze vraag hoort geen specificatie");
    return NaSpecificatie::Blijven;
  }
  if (familie == TSpecFamilie::Pagina) {
    if (alleenStatusBijwerken || !host) return NaSpecificatie::Blijven;
    if (m_specificatie == SPEC_INVESTERINGSAFTREK) host->GaNaarInvesteringsaftrekSpecificatie();
    else if (m_specificatie == SPEC_ENERGIE_MILEU_INVESTERINGSAFTREK)
      host->GaNaarEnergieMilieuInvesteringsaftrekSpecificatie();
    else host->GaNaarDesinvesteringsBijtellingSpecificatie();
    return NaSpecificatie::Blijven;
  }
  ISpecificatieFormulieren* formulieren = m_lijst->SpecificatieFormulieren();
  if (!formulieren) return NaSpecificatie::Blijven;
  std::unique_ptr<ISpecificatieFormulier> form = formulieren->Maak(m_specificatie);
  // Every kind but the pages of the return form has its form.
  if (!form) throw Fout("Onverwacht specificatietype in Specificeren");
  if (host) host->SetHuidigeVraag(this);
  if (familie == TSpecFamilie::Eigen) {
    eigenFormulier(*form, bewerken, alleenPrintToRtf, rtf);
    return bewerken ? NaSpecificatie::Vooruit : NaSpecificatie::Blijven;
  }

  // Template forms.
  form->SetVraag(this);
  form->SetGebruikerBladertAchteruitBijBinnenkomstScherm(false);
  if (m_specificatie == SPEC_PRIVEGEBRUIKAUTO || m_specificatie == SPEC_PRIVEWONING ||
      m_specificatie == SPEC_INNOVATIEBOX) {
    form->SetBoekjaarVan(host ? host->BoekjaarVan() : -1);
    form->SetBoekjaarTot(host ? host->BoekjaarTot() : -1);
  }
  if (m_specificatie == SPEC_OPTIONEEL) form->SetOptioneel(true);
  form->Init();
  const int bedragSlot = specificatieBedragSlot();
  bool achteruit = false;
  if (alleenPrintToRtf) {
    if (rtf) form->PrintToRtf(*rtf);
  } else if (bijwerkenNaConsolidatie) {
    if (m_specificatie != SPEC_OPTIONEEL) {
      form->SetConsolidatieTotaal(specificatieBedrag(bedragSlot));
      SetSpecificatieAsXmlString(form->SaveToXml());
    }
  } else if (bewerken) {
    form->ToonModaal();
    achteruit = form->GebruikerBladertAchteruitBijVerlatenScherm();
    if (!form->Geannuleerd()) {
      SetSpecificatieAsXmlString(form->SaveToXml());
      if (familie == TSpecFamilie::JaNee || (familie == TSpecFamilie::Bedrag && m_antwType == AT_JANEE))
        jaNeeNaarFormulier(*form);
      else if (familie == TSpecFamilie::Bedrag)
        neemTotaalOverAlsNul(bedragSlot, form->Totaal());
    }
  }

  // The status, in every mode.
  const AntwoordControl* nee = AntwCtrl(0);
  const bool neeAan = nee && nee->Soort() == ControlSoort::Radio && nee->Checked();
  TSpecStatus status = leegOfVol(*form);
  switch (familie) {
    case TSpecFamilie::Bedrag:
      if (m_antwType == AT_JANEE) {
        const bool isJa = GetAntwoord(0).toBool();
        if ((isJa && form->Totaal() == 0) || (!isJa && form->Totaal() != 0)) status = SPECSTS_FOUT;
      } else if (m_specificatie == SPEC_OPTIONEEL && form->IsLeeg()) {
        status = SPECSTS_LEEG_OPTIONEEL;
      } else if (specificatieBedrag(bedragSlot) != form->Totaal() || form->IsFout()) {
        status = SPECSTS_FOUT;
      }
      if (m_specificatie == SPEC_VOORZIENING && form->IsLeeg() && specificatieBedrag(0) != 0) status = SPECSTS_FOUT;
      break;
    case TSpecFamilie::JaNee:
      if (form->IsLeeg() != neeAan || form->IsFout()) status = SPECSTS_FOUT;
      break;
    case TSpecFamilie::Tekst:
      if (m_specificatie == SPEC_TEKST_VERPLICHT && m_antwType != AT_GETAL)
        throw Fout("Onverwacht antwoordtype bij spec_tekst_verplicht");
      if (m_specificatie != SPEC_ALLEEN_TEKST && form->IsLeeg() && specificatieBedrag(0) != 0) status = SPECSTS_FOUT;
      break;
    default: throw Fout("Onverwacht specificatietype in Specificeren");
  }
  SetSpecificatieStatus(status);
  if (!bewerken) return NaSpecificatie::Blijven;
  return achteruit ? NaSpecificatie::Achteruit : NaSpecificatie::Vooruit;
}

void TVraag::eigenFormulier(ISpecificatieFormulier& form, bool bewerken, bool alleenPrint, TRtfBuilder* rtf) {
  IAangifteHost* host = Host();
  TVraag* tekstVraag = this;  // the question whose text the form keeps
  TVraag* vordering = nullptr;
  if (m_specificatie == SPEC_BTW) {
    vordering = m_lijst->Vraag(184);
    tekstVraag = m_lijst->Vraag(226);
    if (!vordering || !tekstVraag) throw Fout("BTW-probleem");
    form.SetBtwEindeBoekjaar(vordering->GetAntwoord(1).toLongLong(), tekstVraag->GetAntwoord(1).toLongLong());
  }
  // The mode of the buildings and the subtotal of the loss set-off are the
  // form's before it loads: loading computes with them.
  if (m_specificatie == SPEC_GEBOUWEN || m_specificatie == SPEC_AFSCHRIJVING_GEBOUWEN)
    form.SetGebouwenSoort(m_specificatie);
  if (m_specificatie == SPEC_BEP_VERLIESVERR_OVERDRACHTSJAAR && host)
    form.SetTussentelling(host->TussentellingBelastbareWinstBijBelangenwijziging());
  form.LoadFromXml(tekstVraag->m_specificatieXml);
  switch (m_specificatie) {
    case SPEC_FOR: {
      std::int64_t eind = 0, mutatie = 0;
      QString eindNr, mutatieNr;
      const bool eindBekend = host && host->Eindbedrag(eind, eindNr);
      const bool mutatieBekend = host && host->MutatieFiscaleOudedagsreserve(mutatie, mutatieNr);
      QString tekst = eindNr + " + saldo " + mutatieNr;
      if (eindBekend && mutatieBekend)
        tekst += " = " + QString::number(eind) + " + " + QString::number(mutatie) + " = " + QString::number(eind + mutatie);
      else
        tekst += "; nog niet allebei ingevuld.";
      form.SetGrondslagToelichting(tekst);
      break;
    }
    case SPEC_MAX_VERLIES_BIJ_MEDEGERECHTIGDHEID:
      if (host) form.SetBijtellingVorigBoekjaar(host->BijtellingMaximumverliesbepalingVorigBoekjaar());
      break;
    default: break;
  }
  bool opgeslagen = false;
  if (alleenPrint) {
    if (rtf && tekstVraag == this) form.PrintToRtf(*rtf);
  } else if (bewerken) {
    form.ToonModaal();
    if (!form.Geannuleerd()) {
      tekstVraag->SetSpecificatieAsXmlString(form.SaveToXml());
      opgeslagen = true;
    }
  }
  const TSpecStatus leegVol = leegOfVol(form);
  auto fout = [&](bool f) { SetSpecificatieStatus(f ? SPECSTS_FOUT : leegVol); };
  const AntwoordControl* nee = AntwCtrl(0);
  const bool neeAan = nee && nee->Soort() == ControlSoort::Radio && nee->Checked();
  switch (m_specificatie) {
    case SPEC_FOR: SetSpecificatieStatus(leegVol); break;
    case SPEC_BTW: {
      const TSpecStatus s = form.IsFout() ? SPECSTS_FOUT : leegVol;
      vordering->SetSpecificatieStatus(s);
      tekstVraag->SetSpecificatieStatus(s);
      break;
    }
    case SPEC_MAX_VERLIES_BIJ_MEDEGERECHTIGDHEID:
      if (opgeslagen) neemTotaalOverAlsNul(0, form.Totaal());
      fout(specificatieBedrag(0) != form.Totaal());
      if (!alleenPrint && host) host->SetWinstUitMedegerechtigdheid(form.WinstUitMedegerechtigdheid());
      break;
    case SPEC_STAKINGSRESULTAAT:
      if (bewerken) neemTotaalOverAlsNul(1, form.Totaal());
      fout(specificatieBedrag(1) != form.Totaal());
      break;
    case SPEC_GEBOUWEN:
    case SPEC_AFSCHRIJVING_GEBOUWEN:
      if (opgeslagen) neemTotaalOverAlsNul(1, form.Totaal());
      fout(specificatieBedrag(1) != form.Totaal());
      break;
    case SPEC_BEP_VERLIESVERR_OVERDRACHTSJAAR:
      if (bewerken) neemTotaalOverAlsNul(0, form.Totaal());
      fout(specificatieBedrag(0) != form.Totaal());
      break;
    case SPEC_ONDERNEMING_GESTAAKT: fout(neeAan != form.IsLeeg()); break;
    case SPEC_HOUDSTERACTIVITEITEN: fout(GetAntwoord(0).toBool() == form.IsLeeg()); break;
    default: throw Fout("Onverwacht specificatietype in Specificeren");
  }
}

void TSpecificatieDispatch::StatusBijwerken(TVraag& vraag) { vraag.SpecificerenHulp(true, false, false, nullptr); }
NaSpecificatie TSpecificatieDispatch::Specificeren(TVraag& vraag) {
  return vraag.SpecificerenHulp(false, false, false, nullptr);
}
void TSpecificatieDispatch::PrintToRtf(TVraag& vraag, TRtfBuilder& rtf) {
  vraag.SpecificerenHulp(false, false, true, &rtf);
}
void TSpecificatieDispatch::BijwerkenNaConsolidatie(TVraag& vraag) {
  vraag.SpecificerenHulp(true, true, false, nullptr);
}

}  // namespace zelvo::oltra
