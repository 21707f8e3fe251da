/*
 * Builds the print dialog and turns a pressed output button into a print run. The button pointer
 * itself carries the chosen route: btnPrintClick() gathers the ticked parts and the client's data
 * and hands them to VoerPrintUit() with two callbacks, one of which leads back to uitvoer(), where
 * that pointer is compared again. SetfrmAangifte2() has to supply the model first, because without
 * one a press does nothing. The client and the letter's amounts must be filled in before the press
 * too, as the run takes FKlant and m_bedragen as they then stand.
 */
#include "plugin/clients/afdrukken/widgets/frmprinten.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/core/appservices.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "plugin/clients/aangifte/aangiftemodel.h"
#include "plugin/clients/aangifte/aangiftertf.h"
#include "plugin/clients/afdrukken/libreoffice.h"
#include "plugin/clients/instellingen/instellingen.h"
#include "plugin/clients/instellingen/widgets/frminstellingen.h"
#include "plugin/clients/printen/widgets/frmprintrtf.h"
#include "plugin/questions/bestanden/oltramappen.h"

namespace zelvo::oltra {

namespace {

// The button starts without a parent; it gets one when its layout is attached to the dialog.
// Auto-default is off because a QDialog otherwise lets a focused button take over Enter, and the
// one marked as default should keep it.
QPushButton* knop(const QString& naam, const QString& tekst) {
  auto* b = new QPushButton(tekst);
  b->setObjectName(naam);
  b->setAutoDefault(false);
  return b;
}

// The printer the user picks before "&Printen"; empty when cancelled.
std::optional<QString> kiesPrinter() {
  // Two kinds of "nothing" are kept apart: nullopt means cancelled and stops the run, while an
  // empty name means accepted without a printer name and leaves the printer as it is.
  std::optional<QString> gekozen;
  const ui::ChoiceRequest vraag{QStringLiteral("Printerinstelling"), QString(),
                                {QStringLiteral("OK"), QStringLiteral("Annuleren")}, QStringLiteral("OK"),
                                [&gekozen](const ui::ChoiceRequest&) {
                                  QPrinter printer;
                                  QPrintDialog dlg(&printer);
                                  // The result is the index of a button in the request: 1 stands
                                  // for "Annuleren", 0 for "OK". The choice below tests for that
                                  // same 0.
                                  if (dlg.exec() != QDialog::Accepted) return 1;
                                  gekozen = printer.printerName();
                                  return 0;
                                }};
  const int antwoord = ui::dialogs().choose(vraag);
  if (antwoord != 0) return std::nullopt;
  // An answer of 0 does not prove that the lambda filled the name, so an unset one becomes the
  // empty text here instead of looking like a cancel.
  return gekozen.value_or(QString());
}

}  // namespace

TfrmPrinten::TfrmPrinten(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPrinten"));
  setWindowTitle(QStringLiteral("Printen"));
  setFont(QFont(QStringLiteral("Verdana"), 8));
  // Closing only hides the dialog. ToonPrinten() works on a reference, so the object has to
  // outlive its exec().
  setAttribute(Qt::WA_DeleteOnClose, false);

  auto* groep = new QGroupBox(QStringLiteral("Te printen delen"));
  auto* keuzes = new QVBoxLayout(groep);
  // The map gets one check box per entry of PrintDelen(). Keuze() looks parts up with at(), so it
  // throws for a part that is not in that list.
  for (const TPrintDeelInfo& i : PrintDelen()) {
    auto* c = new QCheckBox(i.caption);
    c->setObjectName(i.checkbox);
    keuzes->addWidget(c);
    m_keuzes[i.deel] = c;
  }
  // Kept out of m_keuzes on purpose of use: the select-all and select-none buttons walk that map
  // and so leave bundling as the user set it.
  chkBundelen = new QCheckBox(QStringLiteral("Geselecteerde delen zoveel mogelijk bundelen"));
  chkBundelen->setObjectName(QStringLiteral("chkBundelen"));
  chkBundelen->setChecked(true);
  keuzes->addWidget(chkBundelen);

  btnAlles = knop(QStringLiteral("btnAlles"), QStringLiteral("selecteer &alles"));
  btnNiets = knop(QStringLiteral("btnNiets"), QStringLiteral("selecteer &niets"));
  btnPreview = knop(QStringLiteral("btnPreview"), QStringLiteral("Print&voorbeeld"));
  btnPrint = knop(QStringLiteral("btnPrint"), QStringLiteral("&Printen"));
  btnPreviewWord = knop(QStringLiteral("btnPreviewWord"), QStringLiteral("voorbeel&d in Word"));
  btnPrintWord = knop(QStringLiteral("btnPrintWord"), QStringLiteral("Print via &Word"));
  btnPrintWord->setDefault(true);
  btnPreviewRtf = knop(QStringLiteral("btnPreviewRtf"), QStringLiteral("voorbeeld &in .rtf-prg"));
  btnPrintRtf = knop(QStringLiteral("btnPrintRtf"), QStringLiteral("Printen via .rtf-prg"));
  btnClose = knop(QStringLiteral("btnClose"), QStringLiteral("&Sluiten"));
  btnConsulentgegevens =
      knop(QStringLiteral("btnConsulentgegevens"), QStringLiteral("Bijwerken consulentgegevens t.b.v. voorblad"));

  auto* selectie = new QHBoxLayout;
  selectie->addWidget(btnAlles);
  selectie->addWidget(btnNiets);
  selectie->addStretch(1);
  auto* uitvoer = new QVBoxLayout;
  // All six output buttons share one handler. The lambda captures the pointer by value, since the
  // loop variable is gone by the time of a click.
  for (QPushButton* b : {btnPreview, btnPrint, btnPreviewWord, btnPrintWord, btnPreviewRtf, btnPrintRtf}) {
    uitvoer->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, b] { btnPrintClick(b); });
  }
  uitvoer->addStretch(1);
  uitvoer->addWidget(btnClose);
  auto* links = new QVBoxLayout;
  links->addWidget(groep);
  links->addLayout(selectie);
  links->addWidget(btnConsulentgegevens);
  auto* kolommen = new QHBoxLayout(this);
  kolommen->addLayout(links, 1);
  kolommen->addLayout(uitvoer);

  connect(btnAlles, &QPushButton::clicked, this, &TfrmPrinten::btnAllesClick);
  connect(btnNiets, &QPushButton::clicked, this, &TfrmPrinten::btnNietsClick);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnConsulentgegevens, &QPushButton::clicked, this, &TfrmPrinten::btnConsulentgegevensClick);
}

// Parts the return kind does not offer are disabled and also unticked, so no stale tick stays
// visible. A part that becomes available again in a later call is enabled but stays unticked. A
// null model leaves the boxes as they were and makes btnPrintClick() return at once.
void TfrmPrinten::SetfrmAangifte2(TAangifteModel* model) {
  m_model = model;
  if (!model) return;
  for (auto& [deel, chk] : m_keuzes) {
    const bool kiesbaar = DeelKiesbaar(deel, model->Aanslagtype(), model->OnderdeelVanFE());
    chk->setEnabled(kiesbaar);
    if (!kiesbaar) chk->setChecked(false);
  }
}

// Disabled boxes are passed over, which keeps the rule of SetfrmAangifte2() that a part not on
// offer is not ticked.
void TfrmPrinten::btnAllesClick() {
  for (auto& [deel, chk] : m_keuzes)
    if (chk->isEnabled()) chk->setChecked(true);
}

void TfrmPrinten::btnNietsClick() {
  for (auto& [deel, chk] : m_keuzes) chk->setChecked(false);
}

// Uses the current settings object when there is one. Otherwise a local one is loaded that lives
// only until ToonInstellingen() returns.
void TfrmPrinten::btnConsulentgegevensClick() {
  ui::guarded(QStringLiteral("btnConsulentgegevensClick"), [] {
    if (TInstellingen* i = TInstellingen::Huidige()) {
      ToonInstellingen(*i, true);
      return;
    }
    TInstellingen eigen;
    eigen.Laad();
    ToonInstellingen(eigen, true);
  });
}

// The visibility of the consultant button is decided at show time rather than in the constructor,
// because the model arrives later through SetfrmAangifte2(). In debug mode the preview run starts
// straight away, as if its button had been pressed.
void TfrmPrinten::showEvent(QShowEvent* ev) {
  QDialog::showEvent(ev);
  btnPrintWord->setFocus(Qt::OtherFocusReason);
  btnConsulentgegevens->setVisible(m_model && m_model->Aanslagtype() == atIB);
  if (DebugModus()) btnPrintClick(btnPreview);
}

// Produces one file by the route that belongs to the button and tells whether that worked. The two
// routes through the program's own RTF form report true without a check; the others pass on the
// result of the program they start.
bool TfrmPrinten::uitvoer(QPushButton* b, const QString& bestand, int orientatie) {
  if (b == btnPreview) {
    ToonRtf(bestand, BestandsnaamZonderPad(bestand), orientatie);
    return true;
  }
  if (b == btnPrint) {
    TfrmPrintRtf form;
    form.setWindowTitle(bestand);
    form.FileName = bestand;
    // The printer name and orientation are set before DrawPreview(), and Print() comes last. An
    // empty name leaves the form's own printer in place.
    if (!m_printer.isEmpty()) form.printer().setPrinterName(m_printer);
    form.SetOrientation(orientatie);
    form.DrawPreview();
    form.Print();
    return true;
  }
  if (b == btnPreviewWord) return ToonInLibreOffice(bestand, orientatie);
  if (b == btnPrintWord)
    return PrintViaLibreOffice(bestand, orientatie, [this](bool bezig) {
      // The callback shows progress in the title; its false call puts back "Printen", also when
      // the letter callback had put the client's name there.
      setWindowTitle(bezig ? QStringLiteral("Bezig met printen ") : QStringLiteral("Printen"));
    });
  // The desktop's RTF application; it answers true when nothing started.
  const bool mislukt = b == btnPreviewRtf ? OpenDocument(bestand) : PrintDocument(bestand);
  if (mislukt) ui::dialogs().error("Er is geen programma gevonden dat " + bestand + " kan openen.");
  // The two desktop calls answer true on failure, so the value is turned round to fit this
  // method's true for success.
  return !mislukt;
}

void TfrmPrinten::btnPrintClick(QPushButton* sender) {
  if (!m_model) return;
  // The printer is asked for before anything is gathered, so a cancel ends here with no document
  // made. The name goes into m_printer because uitvoer() runs later, from within VoerPrintUit().
  if (sender == btnPrint) {
    const std::optional<QString> printer = kiesPrinter();
    if (!printer) return;
    m_printer = *printer;
  }
  ui::guarded(QStringLiteral("btnPrintClick"), [this, sender] {
    TPrintOpdracht opdracht;
    // A part counts only when its box is both ticked and enabled, since code can tick a disabled
    // box through Keuze().
    for (auto& [deel, chk] : m_keuzes)
      if (chk->isChecked() && chk->isEnabled()) opdracht.gekozen.insert(deel);
    opdracht.bundelen = chkBundelen->isChecked();
    // True for the own preview, the printer and both RTF buttons; false for the two Word buttons.
    opdracht.extraRegels = sender != btnPreviewWord && sender != btnPrintWord;
    const TConsulentGegevens consulent = HuidigeConsulentGegevens();
    TAangifteRtf rtf(*m_model, consulent);
    // A copy, so the run keeps one client even if FKlant is assigned meanwhile. The callbacks
    // refer to this local and to the consultant data, so they may not be kept after VoerPrintUit()
    // returns.
    const TKlant klant = FKlant;
    auto brief = [this, &klant, &consulent](const QString& bestand) {
      setWindowTitle(klant.Naam);
      return MaakBrief(bestand, klant, consulent, m_bedragen);
    };
    VoerPrintUit(rtf, klant, opdracht, brief,
                 [this, sender](const QString& bestand, int o) { return uitvoer(sender, bestand, o); });
  });
}

// The dialog runs as the action of a request with a single button. Whatever exec() returns, the
// answer is 0, the index of "Sluiten"; the result of the dialog is not passed on.
void ToonPrinten(TfrmPrinten& form) {
  const ui::ChoiceRequest vraag{QStringLiteral("Printen"), QString(), {QStringLiteral("Sluiten")},
                                QStringLiteral("Sluiten"), [&form](const ui::ChoiceRequest&) {
                                  form.exec();
                                  return 0;
                                }};
  ui::dialogs().choose(vraag);
}

}  // namespace zelvo::oltra
