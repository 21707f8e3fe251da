// The plug-in's XML line readers. Any line (Windows-1252): escaped, it stays
// one line and reads back to itself; cut at a tag, its parts join to the
// whole. As the answer of a question (the first byte picks the answer type),
// it is either refused with a message or loaded without a dialog, and what is
// saved then loads without fault and saves the same from then on.
#include <QByteArray>

#include "platform/core/cp1252.h"
#include "platform/ui/exceptions.h"
#include "platform/ui/dialogs.h"
#include "plugin/questions/bestanden/tekstroutines.h"
#include "plugin/questions/model/vragenlijst.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/plugin/questions/fakes.h"

using namespace zelvo::oltra;

namespace {

// Loading an answer shows nothing: every dialog counts as a fault.
class GeenDialogen : public zelvo::ui::Dialogs {
public:
  zelvo::ui::Button show(const zelvo::ui::DialogRequest&) override {
    ++getoond;
    return zelvo::ui::Button::Cancel;
  }
  std::optional<QString> textInput(const QString&, const QString&, const QString&) override {
    ++getoond;
    return std::nullopt;
  }
  std::optional<QString> chooseFolder(const QString&, const QString&) override {
    ++getoond;
    return std::nullopt;
  }
  int choose(const zelvo::ui::ChoiceRequest&) override {
    ++getoond;
    return -1;
  }
  int getoond = 0;
};

void tekstRoutines(const QString& line) {
  const QString encoded = XmlEncode(line);
  for (const char c : {'\r', '\n', '<', '>', '"'}) FUZZ_CHECK(!encoded.contains(QChar(c)));
  FUZZ_CHECK(XmlDecode(encoded) == line);
  (void)XmlDecode(line);
  for (const QString& tag : {QStringLiteral("<MEMOREGEL>"), QStringLiteral("</ANTW>")}) {
    QString rest = line, before;
    try {
      KnipTotTag(rest, tag, before);
      FUZZ_CHECK(before + tag + rest == line);
    } catch (const zelvo::Fout&) {
      FUZZ_CHECK(rest == line && !line.contains(tag));
    }
  }
  const QString waarde = LeesTagWaarde("REGELTEKST", line);
  FUZZ_CHECK(waarde.isEmpty() || line.contains(waarde));
}

// The saved text of a fresh question of the type after loading `text`;
// false when the text is refused.
bool laadEnBewaar(TAntwType type, const QString& text, QString& saved) {
  FakeAangifteHost host;
  TVraagLijst lijst(&host);
  TVraag* hoofd = TVraag::CreateHoofdGroep(lijst, "Balans", true);
  int nr = 0;
  TVraag* groep = TVraag::CreateGroep(hoofd, "Activa", nr);
  lijst.ZetVraag(0, hoofd);
  lijst.ZetVraag(1, groep);
  TVraag* vraag = TVraag::Create(groep);
  vraag->SetTypeVraag(NIVO_TOTAAL, type);
  lijst.ZetVraag(10, vraag);
  vraag->WisAntwoorden(true);
  vraag->WisAntwoordCtrls();
  const QString before = vraag->GetAntwAsString();
  try {
    vraag->SetAntwAsString(text);
  } catch (const zelvo::Fout&) {
    FUZZ_CHECK(vraag->GetAntwAsString() == before);  // a refused text leaves the question as it was
    return false;
  }
  saved = vraag->GetAntwAsString();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const QString line = zelvo::cp1252::decode(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
  tekstRoutines(line);

  GeenDialogen dialogs;
  zelvo::ui::DialogsScope scope(dialogs);
  const auto type = TAntwType(AT_GEEN + data[0] % (AT_CO_OPEN - AT_GEEN + 1));
  QString eerste, tweede, derde;
  if (!laadEnBewaar(type, line, eerste)) return 0;
  FUZZ_CHECK(laadEnBewaar(type, eerste, tweede));
  FUZZ_CHECK(laadEnBewaar(type, tweede, derde));
  FUZZ_CHECK(derde == tweede);
  FUZZ_CHECK(dialogs.getoond == 0);
  return 0;
}
