// The scripted double that stands in for every dialog in tests.
#include <gtest/gtest.h>

#include "platform/ui/scripteddialogs.h"

namespace zelvo::ui {
namespace {

TEST(ScriptedDialogs, MessagesWithOneButtonNeedNoAnswer) {
  ScriptedDialogs d;
  // Turns each unexpected question into a test failure, so a dialog that wrongly asks for an
  // answer is noticed even when its result happens to fit.
  d.onUnexpected = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
  EXPECT_EQ(d.information("Netfiledir niet gevonden"), Button::Ok);
  EXPECT_EQ(d.warning("Let op"), Button::Ok);
  // The only button is returned whatever it is: here Yes, not a fixed Ok.
  EXPECT_EQ(d.information("U heeft de resolutie veranderd", Button::Yes), Button::Yes);
  ASSERT_EQ(d.shown().size(), 3);
  EXPECT_EQ(d.shown()[1].kind, DialogKind::Warning);
  EXPECT_EQ(d.shown()[2].buttons, Buttons(Button::Yes));
  EXPECT_EQ(d.texts(), (QStringList{"Netfiledir niet gevonden", "Let op", "U heeft de resolutie veranderd"}));
}

TEST(ScriptedDialogs, QuestionsTakeTheQueuedAnswersInOrder) {
  ScriptedDialogs d;
  d.onUnexpected = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
  // Each call returns the object, so answers can be chained. They are queued in the order in which
  // the questions below use them.
  d.answer(Button::Cancel).answer(Button::Yes).answerText(QString("Jansen")).answerFolder(QString("/data/zelvo"));
  // The number of buttons makes it a question, not the kind of dialog: with two buttons even an
  // information message uses up an answer.
  EXPECT_EQ(d.information("Wilt u het programma afsluiten ?", Button::Ok | Button::Cancel), Button::Cancel);
  EXPECT_EQ(d.messageBox("Doorgaan?", "Zelvo", Button::Yes | Button::No), Button::Yes);
  EXPECT_EQ(d.textInput("Zoeken", "Naam", ""), std::optional<QString>("Jansen"));
  EXPECT_EQ(d.chooseFolder("Database", "/data"), std::optional<QString>("/data/zelvo"));
  // Zero shows that all four answers were used. A leftover would mean that an expected question
  // was never asked.
  EXPECT_EQ(d.pendingAnswers(), 0);
  ASSERT_EQ(d.shown().size(), 4);
  EXPECT_EQ(d.shown()[1].kind, DialogKind::MessageBox);
  EXPECT_EQ(d.shown()[1].caption, "Zelvo");
  EXPECT_EQ(d.shown()[3].kind, DialogKind::FolderChoice);
  // For a folder choice, initial holds the folder in which the dialog would start.
  EXPECT_EQ(d.shown()[3].initial, "/data");
}

TEST(ScriptedDialogs, AQuestionWithoutFittingAnswerIsReportedAndEscaped) {
  ScriptedDialogs d;
  QStringList reported;
  // Collects the reports instead of failing the test, because here they are what is being tested.
  d.onUnexpected = [&reported](const QString& why) { reported.append(why); };
  // Nothing queued: the escape button (Cancel before No before Ok).
  EXPECT_EQ(d.confirmation("Klant verwijderen?", Button::Yes | Button::No), Button::No);
  EXPECT_EQ(d.confirmation("Opslaan?", Button::Yes | Button::No | Button::Cancel), Button::Cancel);
  // An answer that is not one of the buttons is used up and reported.
  d.answer(Button::Ok);
  // Ok isn't offered, so the result falls back to No, the escape button of Yes and No. The unfit
  // answer doesn't stay queued for the next question.
  EXPECT_EQ(d.confirmation("Is dit de definitieve uitdraai ?", Button::Yes | Button::No), Button::No);
  // Text and folder questions have no buttons to escape with, so without an answer they give
  // nullopt.
  EXPECT_EQ(d.textInput("Zoeken", "Naam", ""), std::nullopt);
  EXPECT_EQ(d.chooseFolder("Database", ""), std::nullopt);
  // Two confirmations without an answer, one with an unfit answer, one text and one folder make
  // five. The unfit one is therefore at index 2, and its report names the rejected button.
  ASSERT_EQ(reported.size(), 5);
  EXPECT_TRUE(reported[0].contains("Klant verwijderen?")) << reported[0].toStdString();
  EXPECT_TRUE(reported[2].contains("OK")) << reported[2].toStdString();
  EXPECT_EQ(d.unexpected(), reported);
}

TEST(ScriptedDialogs, ChoicesAnswerByCaptionAndNeverOpenTheirWindow) {
  ScriptedDialogs d;
  QStringList reported;
  d.onUnexpected = [&reported](const QString& why) { reported.append(why); };
  int windows = 0;
  // Counts its calls and returns 0. The count must stay 0, since opening a real window would block
  // a test.
  const auto window = [&windows](const ChoiceRequest&) { return ++windows, 0; };
  const ChoiceRequest yesNo{"Bevestiging", "Doorgaan?", {"Ja", "Nee"}, "Nee", window};
  d.answerChoice("Nee").answerChoice("Ja").answerChoice("Misschien");
  // The result is the position in the list of captions: "Nee" is 1 and "Ja" is 0, whatever order
  // the answers were queued in.
  EXPECT_EQ(d.choose(yesNo), 1);
  EXPECT_EQ(d.choose(yesNo), 0);
  // A caption that is not a button, and no answer at all: the default button.
  EXPECT_EQ(d.choose(yesNo), 1);
  EXPECT_EQ(d.choose(yesNo), 1);
  // One button needs no answer.
  EXPECT_EQ(d.choose(ChoiceRequest{"Bevestiging", "Succesvol ingelezen.", {"OK"}, "OK", window}), 0);
  EXPECT_EQ(windows, 0);
  // One report for "Misschien", which is no button, and one for the empty queue. The choice with a
  // single button adds none.
  EXPECT_EQ(reported.size(), 2);
  ASSERT_EQ(d.shown().size(), 5);
  EXPECT_EQ(d.shown()[0].kind, DialogKind::Choice);
  EXPECT_EQ(d.shown()[0].captions, (QStringList{"Ja", "Nee"}));
  EXPECT_EQ(d.shown()[0].initial, "Nee");
}

TEST(Dialogs, AChoiceShowsItsOwnWindowOutsideTests) {
  // The base implementation, as the program's dialogs use it.
  struct Plain : ScriptedDialogs {
    // Calls the base version by name, which bypasses the scripted answers.
    int choose(const ChoiceRequest& r) override { return Dialogs::choose(r); }
  } d;
  // The window's own result is passed on: 2 is "Toch wel".
  EXPECT_EQ(d.choose(ChoiceRequest{"", "?", {"Ja", "Nee", "Toch wel"}, "", [](const ChoiceRequest&) { return 2; }}), 2);
  // Without a window the default caption decides: "Nee" is at position 1.
  EXPECT_EQ(d.choose(ChoiceRequest{"", "?", {"Ja", "Nee"}, "Nee", nullptr}), 1);
}

TEST(Dialogs, EscapeButton) {
  EXPECT_EQ(escapeButton(Button::Yes | Button::No | Button::Cancel), Button::Cancel);
  EXPECT_EQ(escapeButton(Button::Yes | Button::No), Button::No);
  EXPECT_EQ(escapeButton(Button::Ok | Button::Retry), Button::Ok);
  // None of Cancel, No and Ok is offered here, so Abort is the way out. An empty set has no such
  // button and gives None.
  EXPECT_EQ(escapeButton(Button::Abort | Button::Retry | Button::Ignore), Button::Abort);
  EXPECT_EQ(escapeButton(Buttons()), Button::None);
}

TEST(Dialogs, ScopeInstallsAndRestores) {
  // Both must outlive the scopes that install them, so they are declared first.
  ScriptedDialogs outer, inner;
  DialogsScope a(outer);
  {
    // Scopes nest: when this one ends, outer must be back in place, as the message "buiten" shows.
    DialogsScope b(inner);
    dialogs().information("binnen");
  }
  dialogs().information("buiten");
  EXPECT_EQ(inner.texts(), QStringList{"binnen"});
  EXPECT_EQ(outer.texts(), QStringList{"buiten"});
}

}  // namespace
}  // namespace zelvo::ui
