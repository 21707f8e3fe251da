// The scripted double that stands in for every dialog in tests.
#include <gtest/gtest.h>

#include "platform/ui/scripteddialogs.h"

namespace zelvo::ui {
namespace {

TEST(ScriptedDialogs, MessagesWithOneButtonNeedNoAnswer) {
  ScriptedDialogs d;
  d.onUnexpected = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
  EXPECT_EQ(d.information("Netfiledir niet gevonden"), Button::Ok);
  EXPECT_EQ(d.warning("Let op"), Button::Ok);
  EXPECT_EQ(d.information("U heeft de resolutie veranderd", Button::Yes), Button::Yes);
  ASSERT_EQ(d.shown().size(), 3);
  EXPECT_EQ(d.shown()[1].kind, DialogKind::Warning);
  EXPECT_EQ(d.shown()[2].buttons, Buttons(Button::Yes));
  EXPECT_EQ(d.texts(), (QStringList{"Netfiledir niet gevonden", "Let op", "U heeft de resolutie veranderd"}));
}

TEST(ScriptedDialogs, QuestionsTakeTheQueuedAnswersInOrder) {
  ScriptedDialogs d;
  d.onUnexpected = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
  d.answer(Button::Cancel).answer(Button::Yes).answerText(QString("Jansen")).answerFolder(QString("/data/zelvo"));
  EXPECT_EQ(d.information("Wilt u het programma afsluiten ?", Button::Ok | Button::Cancel), Button::Cancel);
  EXPECT_EQ(d.messageBox("Doorgaan?", "Zelvo", Button::Yes | Button::No), Button::Yes);
  EXPECT_EQ(d.textInput("Zoeken", "Naam", ""), std::optional<QString>("Jansen"));
  EXPECT_EQ(d.chooseFolder("Database", "/data"), std::optional<QString>("/data/zelvo"));
  EXPECT_EQ(d.pendingAnswers(), 0);
  ASSERT_EQ(d.shown().size(), 4);
  EXPECT_EQ(d.shown()[1].kind, DialogKind::MessageBox);
  EXPECT_EQ(d.shown()[1].caption, "Zelvo");
  EXPECT_EQ(d.shown()[3].kind, DialogKind::FolderChoice);
  EXPECT_EQ(d.shown()[3].initial, "/data");
}

TEST(ScriptedDialogs, AQuestionWithoutFittingAnswerIsReportedAndEscaped) {
  ScriptedDialogs d;
  QStringList reported;
  d.onUnexpected = [&reported](const QString& why) { reported.append(why); };
  // Nothing queued: the escape button (Cancel before No before Ok).
  EXPECT_EQ(d.confirmation("Klant verwijderen?", Button::Yes | Button::No), Button::No);
  EXPECT_EQ(d.confirmation("Opslaan?", Button::Yes | Button::No | Button::Cancel), Button::Cancel);
  // An answer that is not one of the buttons is used up and reported.
  d.answer(Button::Ok);
  EXPECT_EQ(d.confirmation("Is dit de definitieve uitdraai ?", Button::Yes | Button::No), Button::No);
  EXPECT_EQ(d.textInput("Zoeken", "Naam", ""), std::nullopt);
  EXPECT_EQ(d.chooseFolder("Database", ""), std::nullopt);
  ASSERT_EQ(reported.size(), 5);
  EXPECT_TRUE(reported[0].contains("Klant verwijderen?")) << reported[0].toStdString();
  EXPECT_TRUE(reported[2].contains("OK")) << reported[2].toStdString();
  EXPECT_EQ(d.unexpected(), reported);
}

TEST(Dialogs, EscapeButton) {
  EXPECT_EQ(escapeButton(Button::Yes | Button::No | Button::Cancel), Button::Cancel);
  EXPECT_EQ(escapeButton(Button::Yes | Button::No), Button::No);
  EXPECT_EQ(escapeButton(Button::Ok | Button::Retry), Button::Ok);
  EXPECT_EQ(escapeButton(Button::Abort | Button::Retry | Button::Ignore), Button::Abort);
  EXPECT_EQ(escapeButton(Buttons()), Button::None);
}

TEST(Dialogs, ScopeInstallsAndRestores) {
  ScriptedDialogs outer, inner;
  DialogsScope a(outer);
  {
    DialogsScope b(inner);
    dialogs().information("binnen");
  }
  dialogs().information("buiten");
  EXPECT_EQ(inner.texts(), QStringList{"binnen"});
  EXPECT_EQ(outer.texts(), QStringList{"buiten"});
}

}  // namespace
}  // namespace zelvo::ui
