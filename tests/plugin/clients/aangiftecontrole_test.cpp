// The consistency check over the real catalogue: per rule a return that
// sets it off, with its exact text, and one that does not; the order of the
// findings, the sorted error list and the warnings only without errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "plugin/clients/aangifte/aangiftebestand.h"
#include "plugin/clients/aangifte/aangiftecontrole.h"
#include "plugin/clients/aangifte/aangiftemodel.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/specifications/frames/repeterendevragen.h"
#include "tests/plugin/clients/gebouwdeaangifte.h"
#include "tests/plugin/clients/klantenomgeving.h"

using namespace zelvo::oltra;
using V = TAangifteVariant;

// Lists compared as their lines, so a failure shows them.
std::string tekst(const QStringList& l) { return l.join("\n").toStdString(); }

namespace {

// The model comes by reference and is emptied on each call, so finish with one case before asking
// for the next.
TAangifteModel& leeg(V variant) {
  TAangifteModel& m = zelvo::test::GebouwdeAangifte(variant);
  m.Leegmaken();
  // The front sheet's agreement given, so that its rule stays quiet.
  m.Voorblad().akkoordMetVA = 0;
  return m;
}

// A missing slot is reported, but the assertion only leaves this helper; the case itself runs on.
// Such an assertion also needs a function that returns nothing, so keep the return type void.
void zet(TAangifteModel& m, int slot, int kolom, qlonglong waarde) {
  TVraag* v = m.Vraag(slot);
  ASSERT_NE(v, nullptr) << slot;
  v->SetAntwoord(kolom, QVariant(waarde));
}
void jaNee(TAangifteModel& m, int slot, bool ja) {
  TVraag* v = m.Vraag(slot);
  ASSERT_NE(v, nullptr) << slot;
  // A yes/no answer is stored as a boolean in column 0.
  v->SetAntwoord(0, QVariant(ja));
}
// The printed number is read from the catalogue, so renumbering a question does not break the
// expected texts. A missing slot gives "?", and the comparison then fails readably instead of
// crashing.
QString id(TAangifteModel& m, int slot) { return m.Vraag(slot) ? m.Vraag(slot)->ExternVraagID() : "?"; }
// Builds a question the way the messages name it: number, first line of its text, and " ..." when
// there is a second line. Unlike id() it needs a slot that exists.
QString aanduiding(TAangifteModel& m, int slot) {
  const TVraag* v = m.Vraag(slot);
  return v->ExternVraagID() + ": " + v->GetVraagStr(0) + (v->GetVraagStr(1).isEmpty() ? "" : " ...");
}

// What the case adds to the findings of the same return without it, of the
// rule under test (the amounts set also run the return's own calculations,
// whose consequences other rules report).
QStringList nieuweFouten(TAangifteModel& m, const std::function<void(TAangifteModel&)>& zetOp, const QString& regel) {
  // Two lists are taken, one on either side of the change. If the first holds A and the second A,
  // B and C, then B and C remain, in the order in which they were noted.
  QStringList voor, na;
  NoteerInvoerfouten(m, voor);
  zetOp(m);
  NoteerInvoerfouten(m, na);
  // Takes away one copy for each earlier finding, so a message that appears a second time because
  // of the case still counts as new.
  for (const QString& f : voor) na.removeOne(f);
  // Keeps the texts that contain the fragment, with upper and lower case told apart.
  return na.filter(regel);
}

// The first question whose amount may not be negative.
int alleenPositief(const TAangifteModel& m) {
  // Calculated questions are passed over because their value is not typed in. Questions with a
  // maximum are passed over as well, since the rule about that maximum would have its own say on
  // the amount.
  for (int s = 0; s < 580; ++s)
    if (const TVraag* v = m.Vraag(s); v && v->AntwoordType() == AT_GETAL && !v->IsBerekendAntwoord() &&
                                      v->AlleenPositiefMogelijk_Handmatig() && !v->MaximumAfkomstigVan())
      return s;
  // No question fits.
  return -1;
}

}  // namespace

class AangifteControle : public zelvo::test::KlantenOmgeving {};

TEST_F(AangifteControle, EachRuleFiresWithItsTextAndStaysQuietOtherwise) {
  struct Geval {
    const char* naam;
    // A row that expects silence proves something only if this fragment would also catch the
    // rule's message. Some fragments are printed question numbers, such as "46a" for slot 103, so
    // they have to follow the catalogue.
    const char* regel;  // a part of the rule's texts
    V variant;
    std::function<void(TAangifteModel&)> zetOp;
    // Called after the change has been made, so it can read values that depend on it, such as the
    // maximum of slot 434.
    std::function<QStringList(TAangifteModel&)> verwacht;
  };
  const auto geen = [](TAangifteModel&) { return QStringList{}; };
  // The %1 is filled in per case with arg(), also with text that is no number.
  const QString saldo = "<SALDO_TOTAAL>%1</SALDO_TOTAAL>";
  const std::vector<Geval> gevallen{
      // A sum set apart from the one it must equal: both are told.
      {"ongelijk", "is ongelijk aan", V::VPB_1Balans, [](TAangifteModel& m) { zet(m, 63, 0, 5); },
       [](TAangifteModel& m) {
         // The two questions point at each other, and each reports the difference from its own
         // side. That gives two messages with the names swapped, the one of slot 63 first.
         const TVraag* a = m.Vraag(63);
         const TVraag* b = a->GelijkAan();
         return QStringList{a->GetVraagStr(0) + " (" + a->ExternVraagID() + ") is ongelijk aan " + b->GetVraagStr(0) +
                                " (" + b->ExternVraagID() + ")",
                            b->GetVraagStr(0) + " (" + b->ExternVraagID() + ") is ongelijk aan " + a->GetVraagStr(0) +
                                " (" + a->ExternVraagID() + ")"};
       }},
      {"gelijk", "is ongelijk aan", V::VPB_1Balans, [](TAangifteModel& m) { zet(m, 63, 0, 0); }, geen},
      // The catalogue gives no question a related attachment, and only slot
      // 434 a maximum (from slot 104).
      {"verrekening zonder winst", "Daarom is alleen 0", V::VPB_1Balans,
       [](TAangifteModel& m) {
         // The negative amount leaves no profit, so any amount other than 0 in slot 434 is
         // refused.
         zet(m, 576, 0, -100);
         zet(m, 434, 0, 50);
       },
       [](TAangifteModel& m) {
         return QStringList{
             "Als er geen winst is kunt u geen verlies verrekenen. Daarom is alleen 0 toegestaan bij vraag " +
             aanduiding(m, 434)};
       }},
      {"maximum", "Maximumwaarde overschreden", V::VPB_1Balans,
       [](TAangifteModel& m) {
         // Has to come first: the maximum of slot 434 follows from the profit, and the next line
         // reads it. A positive amount also keeps the rule about missing profit out of play.
         zet(m, 576, 0, 100);
         zet(m, 434, 0, m.Vraag(434)->MaximumWaarde() + 1);
       },
       [](TAangifteModel& m) {
         // The message ends with the text of slot 104, where the maximum comes from.
         return QStringList{"Maximumwaarde overschreden bij vraag " + aanduiding(m, 434) + ". Maximum = " +
                            QString::number(m.Vraag(434)->MaximumWaarde()) + " (" + m.Vraag(104)->GetVraagStr(0) + ")"};
       }},
      {"binnen het maximum", "Maximumwaarde overschreden", V::VPB_1Balans,
       [](TAangifteModel& m) {
         zet(m, 576, 0, 100);
         // The maximum itself is still allowed; one more sets the rule off in the case above.
         zet(m, 434, 0, m.Vraag(434)->MaximumWaarde());
       },
       geen},
      {"negatief", "Negatief bedrag bij vraag", V::VPB_1Balans, [](TAangifteModel& m) { zet(m, alleenPositief(m), 0, -5); },
       [](TAangifteModel& m) { return QStringList{"Negatief bedrag bij vraag " + aanduiding(m, alleenPositief(m))}; }},
      {"positief", "Negatief bedrag bij vraag", V::VPB_1Balans, [](TAangifteModel& m) { zet(m, alleenPositief(m), 0, 5); }, geen},
      {"specificatie fout", "Specificatie onjuist", V::VPB_1Balans, [](TAangifteModel& m) { m.Vraag(163)->SetSpecificatieStatus(SPECSTS_FOUT); },
       [](TAangifteModel& m) {
         // The status alone is enough to set this off; the specification itself is not filled.
         return QStringList{"Specificatie onjuist of incompleet of onverwacht bij vraag " + aanduiding(m, 163)};
       }},
      {"498 ja zonder bedrag", "Ja/nee-vraag", V::VPB_1Balans, [](TAangifteModel& m) { jaNee(m, 498, true); },
       [](TAangifteModel& m) {
         // A yes in slot 498 needs an amount in slot 291 or 292, and neither is filled here.
         return QStringList{"Ja/nee-vraag " + id(m, 498) + " en de vragen " + id(m, 291) + " en/of " + id(m, 292) +
                            ", over de tijdelijke verruiming van de achterwaardse verliesverrekening, zijn niet "
                            "consequent ingevuld.\r\nZet vraag " +
                            id(m, 498) + " op JA als u bij " + id(m, 291) + " en/of " + id(m, 292) +
                            " een bedrag invult."};
       }},
      {"498 ja met bedrag", "Ja/nee-vraag", V::VPB_1Balans,
       [](TAangifteModel& m) {
         jaNee(m, 498, true);
         // The set-off never exceeds the amount it is set off against.
         zet(m, 291, 0, 100);
         // Both columns hold 100, so the amount set off equals what it is set off against.
         zet(m, 291, 1, 100);
       },
       geen},
      // 0 counts as profit.
      {"104 nul", "49a", V::VPB_1Balans, [](TAangifteModel& m) { zet(m, 290, 0, 10); },
       [](TAangifteModel& m) {
         // Nothing was entered in slot 104, so the result is 0 and the amount in slot 290 has no
         // loss to belong to.
         return QStringList{"Dit jaar is er sprake van winst, dus is vraag " + id(m, 290) + " niet van toepassing."};
       }},
      {"verlies anders", "invullen", V::VPB_1Balans,
       [](TAangifteModel& m) {
         // A loss is stored as a negative amount, but slot 290 wants it without the sign: -500
         // asks for 500, and 300 is refused.
         zet(m, 104, 0, -500);
         zet(m, 290, 0, 300);
       },
       [](TAangifteModel& m) { return QStringList{"Als u " + id(m, 290) + " invult, moet u daar 500 invullen."}; }},
      {"verlies leeg", "invullen", V::VPB_1Balans, [](TAangifteModel& m) { zet(m, 104, 0, -500); },
       [](TAangifteModel& m) {
         // An empty slot 290 gets a different text from one with a wrong amount, though both name
         // the 500.
         return QStringList{"Er is sprake van verlies. U moet 500 invullen bij vraag " + id(m, 290)};
       }},
      {"verlies gelijk", "invullen", V::VPB_1Balans,
       [](TAangifteModel& m) {
         zet(m, 104, 0, -500);
         zet(m, 290, 0, 500);
       },
       geen},
      {"478 bij verlies", "niet gevuld worden", V::VPB_1Balans,
       [](TAangifteModel& m) {
         zet(m, 104, 0, -1);
         // Matches the loss of 1, so slot 290 is filled as it should be and only slot 478 is out
         // of place.
         zet(m, 290, 0, 1);
         zet(m, 478, 0, 5);
       },
       [](TAangifteModel& m) {
         return QStringList{"Dit jaar is er sprake van verlies, dus mag vraag " + id(m, 478) + " niet gevuld worden."};
       }},
      {"578 zonder vinkje", "vinkje staat", V::VPB_1Balans, [](TAangifteModel& m) { zet(m, 578, 0, 10); },
       [](TAangifteModel& m) {
         // The amount in slot 578 depends on a tick in the specification of slot 577, which is
         // still empty here.
         return QStringList{id(m, 578) + " mag alleen gevuld zijn als er een vinkje staat in de specificatie van vraag " +
                            id(m, 577)};
       }},
      {"578 met vinkje", "vinkje staat", V::VPB_1Balans,
       [](TAangifteModel& m) {
         zet(m, 578, 0, 10);
         // The tick is stored as "Ja" in an element of the specification, so it is set as XML and
         // not as an answer.
         m.Vraag(577)->SetSpecificatieAsXmlString(
             "<BeperkVerliesverrOverdrachtsjaar>Ja</BeperkVerliesverrOverdrachtsjaar>");
       },
       geen},
      {"deelneming zonder nummer", "Deelnemingen:", V::VPB_1Balans,
       [](TAangifteModel& m) { m.Frame("pnlSpecDeeln")->TypTekst("edtNaamDeeln_1", "Dochter"); },
       [](TAangifteModel&) {
         // Only the name was typed, in the first column of the frame. Neither the identification
         // number nor the place and country is there, and one of the two is required.
         return QStringList{"Deelnemingen: in kolom 1 moet gevuld zijn: Ofwel identificatienummer, ofwel plaats en land"};
       }},
      {"290 niet de som", "som van b, c en d", V::VPB_1Balans,
       [](TAangifteModel& m) {
         // Column 1 holds the 100 that the message compares with the sum of b, c and d. Nothing
         // was filled in for those three, hence "0 versus 100".
         zet(m, 290, 0, 100);
         zet(m, 290, 1, 100);
       },
       [](TAangifteModel& m) {
         return QStringList{id(m, 290) + ": het verrekende bedrag van het afgelopen jaar komt niet overeen met de som "
                                         "van b, c en d (0 versus 100)"};
       }},
      {"290 en 293 negatief", "Negatieve bedragen", V::VPB_1Balans,
       [](TAangifteModel& m) {
         // Two slots break the same rule, and each gets a message of its own, 290 before 293.
         zet(m, 290, 1, -5);
         zet(m, 293, 1, -5);
       },
       [](TAangifteModel& m) {
         return QStringList{"Negatieve bedragen niet toegestaan bij vraag " + id(m, 290),
                            "Negatieve bedragen niet toegestaan bij vraag " + id(m, 293)};
       }},
      {"478 bij negatieve winst", "maar dat mag niet als", V::VPB_1Balans,
       [](TAangifteModel& m) {
         // Only the combination is refused: an amount in slot 478 while column 1 of slot 289 is
         // below zero.
         zet(m, 478, 0, 5);
         zet(m, 289, 1, -1);
       },
       [](TAangifteModel& m) {
         return QStringList{"U heeft een bedrag ingevuld bij " + id(m, 478) + " maar dat mag niet als " + id(m, 289) +
                            " negatief is."};
       }},
      {"saldo gelijk", "in specificatie bij vraag", V::VPB_1Balans,
       [saldo](TAangifteModel& m) {
         m.Vraag(130)->SetSpecificatieAsXmlString(saldo.arg(100));
         // The balance in the specification is given together with the status that belongs to a
         // completed one, as in the two cases after this.
         m.Vraag(130)->SetSpecificatieStatus(SPECSTS_VOL);
         zet(m, 63, 0, 100);
       },
       geen},
      {"saldo anders", "in specificatie bij vraag", V::VPB_1Balans,
       [saldo](TAangifteModel& m) {
         m.Vraag(130)->SetSpecificatieAsXmlString(saldo.arg(100));
         m.Vraag(130)->SetSpecificatieStatus(SPECSTS_VOL);
         // The specification says 100 and the question 90, so the two do not agree.
         zet(m, 63, 0, 90);
       },
       [](TAangifteModel& m) {
         return QStringList{"Het saldo fiscale winstberekening in specificatie bij vraag " + id(m, 130) +
                            " moet gelijk zijn aan antwoord op vraag " + id(m, 63)};
       }},
      // A balance that is no number is that rule's finding, never an exception.
      {"saldo geen getal", "in specificatie bij vraag", V::VPB_1Balans,
       [saldo](TAangifteModel& m) {
         m.Vraag(130)->SetSpecificatieAsXmlString(saldo.arg("12a"));
         m.Vraag(130)->SetSpecificatieStatus(SPECSTS_VOL);
       },
       [](TAangifteModel& m) {
         // The same text as for a differing amount: "12a" cannot equal the answer of slot 63.
         return QStringList{"Het saldo fiscale winstberekening in specificatie bij vraag " + id(m, 130) +
                            " moet gelijk zijn aan antwoord op vraag " + id(m, 63)};
       }},
      // 100 against a ceiling of 50: both, in this order.
      {"gift 100", "46a", V::VPB_1Balans,
       [](TAangifteModel& m) {
         // The ceiling is a tenth of slot 63, so 500 gives 50. The gift of 100 is then too low for
         // the floor of 227 and too high for the ceiling at once.
         zet(m, 63, 0, 500);
         zet(m, 103, 0, 100);
       },
       [](TAangifteModel& m) {
         return QStringList{"Het bedrag bij vraag " + id(m, 103) + " moet minimaal 227 zijn.",
                            "Het bedrag bij vraag " + id(m, 103) + " mag maximaal 50 zijn."};
       }},
      // 2275 / 10 = 227,5 rounds to 228, 2265 / 10 = 226,5 to 226.
      {"gift half naar even omhoog", "46a", V::VPB_1Balans,
       [](TAangifteModel& m) {
         zet(m, 63, 0, 2275);
         // Passes only because 227,5 goes up to 228; rounded down, the ceiling would be 227 and
         // this gift one too high.
         zet(m, 103, 0, 228);
       },
       geen},
      {"gift half naar even omlaag", "46a", V::VPB_1Balans,
       [](TAangifteModel& m) {
         zet(m, 63, 0, 2265);
         // Tells rounding to even apart from rounding half up, which would make the ceiling 227
         // and let this gift pass.
         zet(m, 103, 0, 227);
       },
       [](TAangifteModel& m) { return QStringList{"Het bedrag bij vraag " + id(m, 103) + " mag maximaal 226 zijn."}; }},
      // No variant of the catalogue holds slot 157, so the sea-shipping rule
      // has nothing to compare.
      {"agrarisch zonder naam", "nog geen naam", V::VPB_Agri, [](TAangifteModel& m) { jaNee(m, 437, true); },
       [](TAangifteModel& m) { return QStringList{"U heeft bij " + id(m, 579) + " nog geen naam ingevuld."}; }},
      {"niet agrarisch", "nog geen naam", V::VPB_Agri, [](TAangifteModel& m) { jaNee(m, 437, false); }, geen},
      {"samenwerkingsverband verdicht", "samenwerkingsverband", V::IB_SamenwBalRes_1Balans,
       [](TAangifteModel& m) {
         // The legal form and its specification are set together; the case that stays quiet has
         // the same two and differs only in its answers.
         m.Klant().Rechtsvorm = rvSamenwerkingsverband_Ondernemerschap;
         m.Klant().RechtsvormSpecificatie = "Persoonlijke balans/resultaat verdicht";
       },
       [](TAangifteModel& m) {
         return QStringList{"Bij dit samenwerkingsverband is een antwoord op de vragen " + id(m, 178) + " en " +
                            id(m, 246) + " verplicht"};
       }},
      {"samenwerkingsverband ingevuld", "samenwerkingsverband", V::IB_SamenwBalRes_1Balans,
       [](TAangifteModel& m) {
         m.Klant().Rechtsvorm = rvSamenwerkingsverband_Ondernemerschap;
         m.Klant().RechtsvormSpecificatie = "Persoonlijke balans/resultaat verdicht";
         // The amounts go into column 1 of both slots, which is where this rule finds its answers.
         zet(m, 178, 1, 10);
         zet(m, 246, 1, 10);
       },
       geen},
      {"arbeidsbeloning 4999", "5000", V::IB_1Balans, [](TAangifteModel& m) { zet(m, 383, 1, 4999); },
       [](TAangifteModel& m) {
         // 5000 is the lowest amount allowed apart from 0, so 4999 is the nearest one to be
         // refused, while the next case shows that 0 passes.
         return QStringList{"Het bedrag bij vraag " + id(m, 383) + " moet minimaal 5000 of anders 0 zijn."};
       }},
      {"arbeidsbeloning 0", "5000", V::IB_1Balans, [](TAangifteModel& m) { zet(m, 383, 1, 0); }, geen},
      // Two faulty rows: only the first is told.
      {"aandeelhouders", "Aandeelhouders", V::VPB_1Balans,
       [](TAangifteModel& m) {
         // The arguments are column and then row: row 2 gets a name without an address or number,
         // row 3 a number without shares.
         m.GridCelBewerkt("grdAandeelhouders", 1, 2, "Zonder adres");
         m.GridCelBewerkt("grdAandeelhouders", 0, 3, "123456782");
       },
       [](TAangifteModel&) {
         // The check stops at its first faulty row. Row 3 would otherwise add the message about a
         // number alone, as the last shareholder case does for row 1.
         return QStringList{"Aandeelhouders: als bsn-nr van een natuurlijk persoon niet ingevuld is, moeten alle "
                            "adres-gegevens ingevuld worden. Regel 2"};
       }},
      {"aandeelhouder met aandelen", "Aandeelhouders", V::VPB_1Balans,
       [](TAangifteModel& m) {
         m.GridCelBewerkt("grdAandeelhouders", 0, 1, "123456782");
         // The shares are what makes the row complete; the next case leaves them out and is
         // refused.
         m.GridCelBewerkt("grdAandeelhouders", 7, 1, "100");
       },
       geen},
      {"aandeelhouder zonder aandelen", "Aandeelhouders", V::VPB_1Balans,
       [](TAangifteModel& m) { m.GridCelBewerkt("grdAandeelhouders", 0, 1, "123456782"); },
       [](TAangifteModel&) {
         return QStringList{"Aandeelhouders: Alleen BSN of NAW-gegevens ingevuld op regel 1"};
       }},
      {"va niet gekozen", "opgelegde VA", V::VPB_1Balans, [](TAangifteModel& m) { m.Voorblad().akkoordMetVA = -1; },
       [](TAangifteModel&) {
         // The value -1 means that no choice was made, and leeg() sets 0 to keep this rule quiet.
         // The same -1 under VPBbeperkt_1Balans must give nothing.
         return QStringList{"Op het voorblad heeft u nog niet aangegeven of de eventueel opgelegde VA juist is."};
       }},
      {"va in een fiscale eenheid", "opgelegde VA", V::VPBbeperkt_1Balans, [](TAangifteModel& m) { m.Voorblad().akkoordMetVA = -1; },
       geen},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // A fresh start for each row, so the order of the table does not matter.
    TAangifteModel& m = leeg(g.variant);
    const QStringList gevonden = nieuweFouten(m, g.zetOp, QString::fromUtf8(g.regel));
    // The whole list is compared, so an extra message of the same rule or another order fails too.
    EXPECT_EQ(tekst(gevonden), tekst(g.verwacht(m)));
  }
}

TEST_F(AangifteControle, ErrorsAreShownSortedAndWarningsOnlyWithoutErrors) {
  // A warning: slot 93 differs from the participations' total (the loss it
  // makes is set off as it should be, so there is no error).
  auto metWaarschuwing = [](TAangifteModel& m) {
    zet(m, 93, 0, 1200);
    // Read only after slot 93 has been set, because that amount works through into the result. A
    // loss is then entered in slot 290 without its sign, as the rules above demand.
    const qlonglong w = m.Vraag(104)->GetAntwoord(0).toLongLong();
    if (w < 0) zet(m, 290, 0, -w);
  };
  TAangifteModel& m = leeg(V::VPB_1Balans);
  metWaarschuwing(m);
  QStringList waarschuwingen;
  NoteerOnwaarschijnlijkheden(m, waarschuwingen);
  // One warning takes up two entries of the list, and this one is expected at the end. Others may
  // come before it without failing the test.
  EXPECT_EQ(tekst(waarschuwingen.mid(waarschuwingen.size() - 2)),
            tekst({"Voordelen uit deelnemingen: bij vraag " + id(m, 93) + " is het bedrag 1200 ingevuld,",
                   "maar in de specificatie 'deelnemingen' is bij vraag 1i het totaal van de kolombedragen 0"}));

  struct Getoond {
    QStringList lijst;
    QString caption, koptekst;
    int soort;
  };
  std::vector<Getoond> getoond;
  // Stands in for the window: each call is kept with its arguments, so the test can count the
  // calls and look at what would be shown.
  const TLijstTonen toon = [&](const QStringList& l, const QString& c, const QString& k, int s) {
    getoond.push_back({l, c, k, s});
  };
  QStringList fouten;
  NoteerInvoerfouten(m, fouten);
  // The warnings are shown only when there are no errors, so an error here would make all that
  // follows meaningless.
  ASSERT_EQ(tekst(fouten), "");
  ControleerEnToonFouten(m, toon);
  // Has to be an assertion that stops the test, since the next lines read element 0.
  ASSERT_EQ(getoond.size(), 1u);
  EXPECT_EQ(getoond[0].caption, WaarschuwingenCaption);
  EXPECT_EQ(getoond[0].koptekst, WaarschuwingenKoptekst);
  EXPECT_EQ(getoond[0].soort, 0);
  // The warnings are expected in the order in which they were noted.
  EXPECT_EQ(tekst(getoond[0].lijst), tekst(waarschuwingen));

  // With errors only the errors are shown, sorted; the warnings are not
  // even collected.
  getoond.clear();
  TAangifteModel& n = leeg(V::VPB_1Balans);
  metWaarschuwing(n);
  // Together with the next line this gives at least two errors, while the same warning is present
  // as before.
  n.Voorblad().akkoordMetVA = -1;
  zet(n, 578, 0, 10);
  fouten.clear();
  NoteerInvoerfouten(n, fouten);
  ControleerEnToonFouten(n, toon);
  ASSERT_EQ(getoond.size(), 1u);
  EXPECT_EQ(getoond[0].caption, InvoerfoutenCaption);
  EXPECT_EQ(getoond[0].koptekst, InvoerfoutenKoptekst);
  EXPECT_EQ(getoond[0].soort, 1);
  // The list was collected in the order of the rules and is sorted only now, because the window
  // must show it sorted.
  SorteerFouten(fouten);
  EXPECT_EQ(tekst(getoond[0].lijst), tekst(fouten));
  // A list of one is sorted by definition, so the check below needs at least two.
  EXPECT_GE(fouten.size(), 2);
  // Compares without help from SorteerFouten, which produced the expected list as well and so
  // could not show its own mistake.
  EXPECT_TRUE(std::is_sorted(fouten.begin(), fouten.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  }));

  // A return without findings shows nothing.
  TAangifteModel& o = leeg(V::IB_1Balans);
  getoond.clear();
  ControleerEnToonFouten(o, toon);
  // The callback must not be called at all; an empty list shown to the user would fail here.
  EXPECT_TRUE(getoond.empty());
}

TEST_F(AangifteControle, SortIgnoresCaseAndAccents) {
  QStringList l{"bedrag", "Één", "Aandeel", "een", "Zee", "éen"};
  SorteerFouten(l);
  // The three spellings of "een" count as equal and keep the order in which they came in. Sorted
  // by character code, "Één" and "éen" would end up behind "Zee".
  EXPECT_EQ(l, (QStringList{"Aandeel", "bedrag", "Één", "een", "éen", "Zee"}));
}

TEST_F(AangifteControle, TheSavedFileHoldsTheFindingsInTheirOrder) {
  TAangifteModel& m = leeg(V::VPB_1Balans);
  // Saving writes to this name, so it is set before SlaAangifteOp and points into the fixture's
  // own directory.
  m.AangifteBestandsnaam = map + "aangifte.xml";
  m.Voorblad().akkoordMetVA = -1;
  // Slot 104 has no loss, so this amount sets off the rule about profit.
  zet(m, 290, 0, 10);
  // Text in place of a number is an ordinary finding here too, and the return is still saved.
  m.Vraag(130)->SetSpecificatieAsXmlString("<SALDO_TOTAAL>geen</SALDO_TOTAAL>");
  m.Vraag(130)->SetSpecificatieStatus(SPECSTS_VOL);
  const TOpslagUitkomst u = SlaAangifteOp(m);
  ASSERT_TRUE(u.opgeslagen) << u.melding.toStdString();
  // The file is read back as Latin-1 with CR LF line ends; split in another way, the lines would
  // not match.
  const QStringList regels = QString::fromLatin1(lees(m.AangifteBestandsnaam)).split("\r\n");
  // Skips the first three lines and takes six: the status, its closing tag, the opening of the
  // list and three errors. A line added at the top of the file would shift this window.
  EXPECT_EQ(regels.mid(3, 6),
            (QStringList{"Fouten aanwezig", "</STATUS>", "<FOUTEN>",
                         "<FOUT>Dit jaar is er sprake van winst, dus is vraag " + id(m, 290) +
                             " niet van toepassing.</FOUT>",
                         "<FOUT>Het saldo fiscale winstberekening in specificatie bij vraag " + id(m, 130) +
                             " moet gelijk zijn aan antwoord op vraag " + id(m, 63) + "</FOUT>",
                         "<FOUT>Op het voorblad heeft u nog niet aangegeven of de eventueel opgelegde VA juist "
                         "is.</FOUT>"}));
}
