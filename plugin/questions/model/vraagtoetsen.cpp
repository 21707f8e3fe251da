// What a stored amount passes on (copies to other questions, the maximum of
// another question) and the checks of the consistency test: maximum, sign,
// related appendix, and the balance-difference hint.
#include "platform/ui/exceptions.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/model/vraaghost.h"

namespace zelvo::oltra {

namespace {

std::int64_t bedrag(const TVraag& v, int kolom) {
  const QVariant a = v.GetAntwoord(kolom);
  return a.isValid() ? a.toLongLong() : 0;
}

}  // namespace

void TVraag::kopieerNaar(TVraag& doel, std::initializer_list<std::pair<int, std::int64_t>> waarden) {
  doel.SetIngevuld(true);
  for (const auto& [slot, waarde] : waarden) {
    AntwoordControl* c = doel.AntwCtrl(slot);
    if (!c) throw Fout("Geen antwoordcontrol " + QString::number(slot) + " bij vraag " + doel.ExternVraagID());
    c->ToonBedrag(waarde);
    doel.CalcEditChange(*c);
  }
}

void TVraag::kopieerBeginEnEind() {
  if (CopyBeginNaar) kopieerNaar(*CopyBeginNaar, {{0, bedrag(*this, 0)}});
  if (CopyEindNaar) kopieerNaar(*CopyEindNaar, {{0, bedrag(*this, 1)}});
}

void TVraag::kopieerHerwaardering() {
  if (!CopyHerwaarderingNaar) return;
  const std::int64_t mutatie = bedrag(*this, 1) - bedrag(*this, 0);
  TVraag& doel = *CopyHerwaarderingNaar;
  if (doel.AntwoordType() == AT_GETAL) {
    kopieerNaar(doel, {{0, -mutatie}});
  } else if (mutatie < 0) {
    // A decrease of the reserve is a withdrawal, an increase an addition.
    kopieerNaar(doel, {{1, 0}, {0, -mutatie}});
  } else {
    kopieerNaar(doel, {{1, mutatie}, {0, 0}});
  }
}

void TVraag::maximumBijwerken() {
  if (m_antwType != AT_GETAL) return;
  if (m_isMaximumVoor) m_isMaximumVoor->SetMaximumWaarde(bedrag(*this, 0));
  MaximumWaardeTest();
}

void TVraag::SetMaximumWaarde(std::int64_t value) {
  m_maximumWaarde = value;
  MaximumWaardeTest();
}

bool TVraag::MaximumWaardeTest() {
  if (!m_maximumAfkomstigVan) return true;
  const std::int64_t waarde = m_antwType == AT_GETAL ? bedrag(*this, 0) : 0;
  if (!m_alleenPositiefHandmatig) throw Fout("Onverwachte situatie bij MaximumWaardeTest");
  const std::int64_t maximum = std::max<std::int64_t>(0, m_maximumWaarde);
  const bool goed = waarde >= 0 && waarde <= maximum;
  m_maximumOverschreden = !goed;
  return goed;
}

bool TVraag::AlleenPositiefMogelijkTest() const {
  if (!m_alleenPositiefHandmatig) return true;
  std::int64_t waarde = 0;
  switch (m_antwType) {
    case AT_GETAL: waarde = bedrag(*this, 0); break;
    case AT_DUO_GETALLEN:
    case AT_RESERVE_RISK:
    case AT_CO_AFSCHRIJVING:
    case AT_CO_FIN_ACTIVA:
    case AT_CO_OPEN: waarde = bedrag(*this, 1); break;
    case AT_WINSTUITDELING: waarde = std::min(bedrag(*this, 2), bedrag(*this, 3)); break;
    default: throw Fout("Onverwacht antwoordtype bij AlleenPositiefMogelijkTest");
  }
  return waarde >= 0;
}

bool TVraag::GerelateerdeBijlageTest() const {
  if (!m_gerelateerdeBijlage) return true;
  std::int64_t waarde = 0;
  switch (m_antwType) {
    case AT_GETAL: waarde = bedrag(*this, 0); break;
    case AT_CO_FIN_ACTIVA: waarde = bedrag(*this, 1); break;
    default: throw Fout("Onverwacht antwoordtype bij GerelateerdeBijlageTest");
  }
  if (waarde == 0) return true;
  const QVariant jaNee = m_gerelateerdeBijlage->GetAntwoord(0);
  return jaNee.isValid() && jaNee.toBool();
}

void TVraag::HeeftActivaPassivaGelijkMakenHint() {
  m_labelMetHint = true;
  QString regels[3];
  if (IAangifteHost* h = Host()) h->ActivaPassivaGelijkMakenHint(regels[0], regels[1], regels[2]);
  for (int i = 0; i < 3; ++i) SetVraagStr(i + 1, regels[i]);
}

void TVraag::UpdateActivaPassivaGelijkMakenHint(std::int64_t mutatie) {
  if (!m_labelMetHint) return;
  QString regels[3];
  if (IAangifteHost* h = Host()) h->ActivaPassivaGelijkMakenHint(regels[0], regels[1], regels[2]);
  for (int i = 0; i < 3; ++i) {
    const QString tekst = QString(regels[i]).replace(QChar('0'), QString::number(mutatie));
    SetVraagStr(i + 1, tekst);
    m_hintLabel[size_t(i)] = tekst;
  }
  m_hintLabelZichtbaar = mutatie != 0;
}

}  // namespace zelvo::oltra
