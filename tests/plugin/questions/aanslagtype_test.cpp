/*
 * Checks the conversions between captions and values for assessment types, legal forms and
 * partnerships. The StrNaar functions read exactly: a caption that differs in case or by one blank
 * is refused with a message that ends in the text itself, and foutVan hands that message to the
 * test.
 */
#include <gtest/gtest.h>

#include "foutvan.h"
#include "plugin/questions/typen/aanslagtype.h"

using namespace zelvo;
using namespace zelvo::oltra;

TEST(Aanslagtype, CaptionsReadExactly) {
  EXPECT_EQ(StrNaarAanslagtype("Onbekend"), atOnbekend);
  EXPECT_EQ(StrNaarAanslagtype("IB"), atIB);
  EXPECT_EQ(StrNaarAanslagtype("VPB"), atVPB);
  EXPECT_EQ(foutVan([] { StrNaarAanslagtype("ib"); }), "Overwachte Aanslagtype-str: ib");
  EXPECT_EQ(foutVan([] { StrNaarAanslagtype(""); }), "Overwachte Aanslagtype-str: ");
  EXPECT_EQ(AanslagtypeNaarStr(atVPB), "VPB");
}

TEST(Rechtsvorm, EveryCaptionRoundTripsAndLookalikesStayApart) {
  for (int i = 0; i <= 5; ++i) {
    const auto vorm = static_cast<TRechtsvorm>(i);
    EXPECT_EQ(StrNaarRechtsvorm(RechtsvormNaarStr(vorm)), vorm) << i;
    // Forms 3, 4 and 5 are the partnerships, so this check leans on their order in the enum.
    EXPECT_EQ(IsSamenwerkingsverbandVorm(vorm), i >= 3) << i;
  }
  // This caption is the beginning of the next one, so a match by prefix could return the wrong
  // form for the longer text.
  EXPECT_EQ(StrNaarRechtsvorm("Samenwerkingsverband: winst genoten als medegerechtigde"),
            rvSamenwerkingsverband_Medegerechtigde);
  EXPECT_EQ(StrNaarRechtsvorm("Samenwerkingsverband: winst genoten als medegerechtigde, uit hoofde van een schuldvordering"),
            rvSamenwerkingsverband_Schuldvordering);
  EXPECT_EQ(foutVan([] { StrNaarRechtsvorm("eenmanszaak"); }), "Onverwachte Rechtsvorm-str: eenmanszaak");

  QString s = "ongewijzigd";
  // The number 6 is one past the last form. The version with an output parameter then leaves the
  // text as it was, so a caller cannot count on it being filled.
  RechtsvormNaarStr(static_cast<TRechtsvorm>(6), s);
  EXPECT_EQ(s, "ongewijzigd");
}

TEST(Samenwerkingsverband, KindsAndSpecificationCaptions) {
  EXPECT_TRUE(IsSamenwerkingsverband("V.O.F."));
  EXPECT_TRUE(IsSamenwerkingsverband("Maatschap"));
  EXPECT_TRUE(IsSamenwerkingsverband("Overig samenwerkingsverband"));
  EXPECT_FALSE(IsSamenwerkingsverband("maatschap"));

  EXPECT_EQ(StrNaarSamenwerkingsverbandSpecificatie("Jaarstukken op persoonlijk niveau"), 0);
  EXPECT_EQ(StrNaarSamenwerkingsverbandSpecificatie(
                "Jaarstukken van het hele samenwerkings- verb. met herleiding van kapitaal en winstaandeel op persoonlijk niveau"),
            1);
  EXPECT_EQ(StrNaarSamenwerkingsverbandSpecificatie("Winst op basis van jaaropgave film- of scheepvaart CV"), 5);
  // The accepted caption has a blank after "samenwerkings-"; this text differs only there.
  const QString zonderBlank =
      "Jaarstukken van het hele samenwerkings-verb. met herleiding van kapitaal en winstaandeel op persoonlijk niveau";
  EXPECT_EQ(foutVan([&] { StrNaarSamenwerkingsverbandSpecificatie(zonderBlank); }),
            "Onverwachte samenwerkingsverbandspecificatie: " + zonderBlank);
}
