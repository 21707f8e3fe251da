#pragma once
// The enumerations that classify a client, a question, its answer and its
// specification. The question engine, the specification forms and the client
// list all use them by name; the order of the values is fixed (callers compare
// ordinals, such as the partnership forms 3 to 5).
#include <cstdint>

namespace zelvo::oltra {

// The kind of return of a client.
enum TAanslagtype : int { atOnbekend, atIB, atVPB };

// The legal form of a client. The values 3 to 5 are the partnership forms.
enum TRechtsvorm : int {
  rvOnbekend,
  rvNVT,
  rvEenmanszaak,
  rvSamenwerkingsverband_Ondernemerschap,
  rvSamenwerkingsverband_Medegerechtigde,
  rvSamenwerkingsverband_Schuldvordering
};

// The state of a question's specification.
enum TSpecStatus : int { SPECSTS_NVT, SPECSTS_LEEG, SPECSTS_VOL, SPECSTS_FOUT, SPECSTS_LEEG_OPTIONEEL };

// Where the focus goes once the user closed a question's specification: it
// stays (nothing was shown), or moves on forwards or, when the user left a
// template form going back, backwards.
enum class NaSpecificatie { Blijven, Vooruit, Achteruit };

// The kind of specification form a question opens; SPEC_GEEN when it has none.
enum TSpecificatie : int {
  SPEC_GEEN,
  SPEC_SIMPEL,
  SPEC_WILLEKEURIGE_AFSCHRIJVING,
  SPEC_SCHADELOOSSTELLING,
  SPEC_FOR,
  SPEC_PRIVEGEBRUIKAUTO,
  SPEC_PRIVEWONING,
  SPEC_BTW,
  SPEC_MAX_VERLIES_BIJ_MEDEGERECHTIGDHEID,
  SPEC_PRIVE_NATURA,
  SPEC_VOORZIENING,
  SPEC_ALLEEN_TEKST,
  SPEC_TEKST_VERPLICHT,
  SPEC_ZEESCHEEPVAART,
  SPEC_STAKINGSRESULTAAT,
  SPEC_GRONDOVERDRACHT,
  SPEC_GRONDONTTREKKING,
  SPEC_AFWIJKEND_BEGINVERMOGEN,
  SPEC_ONDERNEMING_GESTAAKT,
  SPEC_GEBOUWEN,
  SPEC_AFSCHRIJVING_GEBOUWEN,
  SPEC_HERINVESTERINGSRESERVE,
  SPEC_HOUDSTERACTIVITEITEN,
  SPEC_INNOVATIEBOX,
  SPEC_INVESTERINGSAFTREK,
  SPEC_ENERGIE_MILEU_INVESTERINGSAFTREK,
  SPEC_DESINVESTERINGSBIJTELLING,
  SPEC_OPTIONEEL,
  SPEC_BEP_VERLIESVERR_OVERDRACHTSJAAR
};

// The answer type of a question: which answer columns it has and how they are
// entered.
enum TAntwType : int {
  AT_NULL,                             // not yet set
  AT_GEEN,                             // heading or text line, no answer
  AT_JANEE,                            // yes/no
  AT_JANEE_2DATUMS,                    // yes/no with an end and a begin date
  AT_JANEE_BUITENLANDSE_VERGOEDINGEN,  // yes/no with a paid amount and a memo
  AT_JANEE_SPEC1REGEL,                 // yes/no with a one-line explanation
  AT_JANEE_SPEC,                       // yes/no with a memo
  AT_VINK,                             // tick box
  AT_DATUM,                            // date
  AT_TEKST,                            // memo
  AT_TEKST1REGEL,                      // one-line text
  AT_GETAL,                            // one amount or number
  AT_DUO_GETALLEN,                     // begin/previous and end/current amount
  AT_PERCENTAGE,                       // percentage of an amount
  AT_VERLIESVERREK,                    // loss offset: before, offset, remainder
  AT_WINSTUITDELING,                   // two dates, withheld dividend tax, amount
  AT_MUT_CO_FI,                        // commercial/fiscal mutation, four amounts
  AT_RESERVE_HERW,                     // revaluation reserve
  AT_RESERVE_RISK,                     // risk reserve
  AT_CO_AFSCHRIJVING,                  // acquisition cost, residual value, two book values
  AT_CO_FIN_ACTIVA,                    // nominal value and two book values
  AT_CO_VOORRAAD,                      // valuation system, cost price, two book values
  AT_CO_OPEN                           // a free text and two amounts
};

// The level of a question in the tree.
enum TVraagNiveau : int { NIVO_HOOFDGROEP, NIVO_GROEP, NIVO_TOTAAL, NIVO_SUBTOTAAL, NIVO_SUBSUBTOTAAL };

// The column headings shown above a question's answers.
enum TKolomKoppen : int {
  kkJAAR,
  kkBOEKWAARDE,
  kkTOEVOEGING_ZELF,
  kkTOEVOEGING_CALC,
  kkVERREKENING,
  kkWINSTUITDELING,
  kkMUT_FI,
  kkMUT_CO_FI,
  kkMUT_CO_FI_WINST,
  kkLIQUIDE_MIDDELEN,
  kkIMMAT_VASTE_ACTIVA,
  kkCO_AFSCHRIJVING,
  kkCO_VOORRAAD,
  kkCO_OPGEOFFERD,
  kkCO_NOMINALE,
  kkCO_KOSTPRIJS,
  kkZONDER  // no headings
};

// The kind of special calculation of a sum question.
enum TBerekeningswijze : int {
  BW_Geen,
  BW_Minimum,
  BW_MinimumVanEenWaardeEnEenAftrekking,
  BW_AftrekkingZonderFactorAanpassing,
  BW_GrondslagInEuros,
  BW_BelastingNaarNormaalTarief,
  BW_Investeringsaftrek,
  BW_SpecificatieBijwerken
};

// Index of a question's text line: 0 the question text, 1..5 further lines,
// -1 none.
using TVraagStrNr = std::int8_t;
// Index of an answer column, 0..6.
using TAntwVeldNr = int;
constexpr int AantalAntwoordVelden = 7;
constexpr int AantalVraagRegels = 6;

// The number of question slots of a return form.
constexpr int AantalVraagSlots = 580;

// The value of an empty date in the plug-in (1 January 1900); every date value
// below 10 counts as "no date".
constexpr double GeenDatum = 2.0;

}  // namespace zelvo::oltra
