/*
 * Connects the form's buttons to the print dialog, the totals, the help and the jump to a
 * specification, and puts an event filter on the form for its showing, resizing, F1 and the wheel.
 * KoppelAangifteKnoppen links by object name once the form is built, and a name that is not found
 * is passed over. The filter object belongs to the form and looks up the question list later, when
 * the form is shown.
 */
#include "plugin/clients/aangifte/widgets/aangifteknoppen.h"

#include <QEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWheelEvent>

#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "plugin/clients/aangifte/aangiftecontrole.h"
#include "plugin/clients/aangifte/widgets/frmaangifte2.h"
#include "plugin/clients/afdrukken/printrun.h"
#include "plugin/clients/afdrukken/widgets/frmprinten.h"
#include "plugin/clients/afdrukken/widgets/frmtotalen.h"
#include "plugin/clients/klanten/helpbestand.h"
#include "plugin/clients/printen/widgets/frmtoonlijst.h"
#include "plugin/questions/model/vraag.h"

namespace zelvo::oltra {

namespace {

// A static inside the function is made at first use, so it is ready whoever asks first. An empty
// function means the standard check in btnPrintenClick.
std::function<void(TAangifteModel&)>& controleVoorPrinten() {
  static std::function<void(TAangifteModel&)> controle;
  return controle;
}

const char* const kSpecialePanelen[] = {
    "pnlEnergieOfMilieuInvesteringsaftrek", "pnlKleinschaligheidsinvesteringsaftrek", "pnlDesinvesteringsbijtelling",
    "pnlSpecDeeln", "pnlVoegDoMa", "pnlOntvDoMa", "pnlBeeindOntbVereffDo", "pnlAandeelhouders"};

// Show, resize and the wheel over the question list.
class AangifteGedrag : public QObject {
public:
  explicit AangifteGedrag(TfrmAangifte2& form) : QObject(&form), m_form(form) {}

  bool eventFilter(QObject* obj, QEvent* ev) override {
    if (obj == &m_form && ev->type() == QEvent::Show) formShow();
    if (obj == &m_form && ev->type() == QEvent::Resize) formResize();
    // F1 as the key comes up, wherever in the form it was pressed (a control
    // leaves it to the form).
    if (obj == &m_form && ev->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(ev)->key() == Qt::Key_F1) {
      OpenHelpBestand();
      return true;
    }
    if (ev->type() == QEvent::Wheel && m_box && obj == m_box->viewport()) {
      // The list moves by the wheel's own delta.
      QScrollBar* bar = m_box->verticalScrollBar();
      // One notch of an ordinary wheel is 120, so a bar at 300 goes to 180 when the wheel turns
      // up; setValue keeps the result in range. The event is then consumed, so the list does not
      // scroll a second time.
      bar->setValue(bar->value() - static_cast<QWheelEvent*>(ev)->angleDelta().y());
      return true;
    }
    return false;
  }

private:
  // Runs at each showing, as the form is used again for other clients. Consolidation and partner
  // copy exclude each other.
  void formShow() {
    const bool fe = m_form.Model().Klant().FiscaleEenheid;
    if (auto* b = m_form.findChild<QPushButton*>(QStringLiteral("btnConsolideren"))) b->setVisible(fe);
    if (auto* b = m_form.findChild<QPushButton*>(QStringLiteral("btnIdemPartner"))) b->setVisible(!fe);
    // The question list exists once the form's questions are built.
    if (!m_box && (m_box = m_form.findChild<QScrollArea*>(QStringLiteral("boxAangifte"))))
      m_box->viewport()->installEventFilter(this);
  }

  // Without a width for this form size the panels keep what they had. A width of 900 makes panels
  // and stack 900; with 700 the panels shrink while the stack stays at 805, the width the form
  // builds its panels with.
  void formResize() {
    const std::optional<int> breedte = SpeciaalPaneelBreedte(m_form.width());
    if (!breedte) return;
    QStackedWidget* panelen = m_form.Panelen();
    for (const char* naam : kSpecialePanelen)
      if (QWidget* p = panelen->findChild<QWidget*>(QString::fromLatin1(naam), Qt::FindDirectChildrenOnly))
        p->setFixedWidth(*breedte);
    panelen->setFixedWidth(std::max(*breedte, 805));
  }

  TfrmAangifte2& m_form;
  QScrollArea* m_box = nullptr;
};

}  // namespace

QTreeWidgetItem* NodeBijVraag(const TfrmAangifte2& form, const TVraag* vraag) {
  if (!vraag || !form.treVragen()) return nullptr;
  const QString tekst = vraag->GetVraagStr(0);
  for (QTreeWidgetItemIterator it(form.treVragen()); *it; ++it)
    if ((*it)->text(0) == tekst) return *it;
  return nullptr;
}

void SetControleVoorPrinten(std::function<void(TAangifteModel&)> controle) {
  controleVoorPrinten() = std::move(controle);
}

void btnPrintenClick(TfrmAangifte2& form) {
  TAangifteModel& model = form.Model();
  // The consistency check first, as a save does: its findings in the
  // message list before the print dialog.
  if (controleVoorPrinten())
    controleVoorPrinten()(model);
  else
    ControleerEnToonFouten(model, ToonLijst);
  TfrmPrinten printen(&form);
  // The dialog points into the form's model, and the client and the letter's amounts have to be in
  // before ToonPrinten shows it.
  printen.SetfrmAangifte2(&model);
  printen.FKlant = model.Klant();
  GeefBriefBedragenDoor(model, printen.Bedragen());
  ToonPrinten(printen);
}

void btnTotalenClick(TfrmAangifte2& form) {
  TfrmTotalen totalen(&form);
  totalen.SetTotaalBalansDebet(form.Model().Vraag(196));
  totalen.SetTotaalBalansCredit(form.Model().Vraag(230));
  totalen.SetTotaalVW(form.Model().Vraag(289));
  // The callback refers to the dialog on this stack, so it may run only while choose is running.
  // Its 0 is the place of the one button, OK.
  const ui::ChoiceRequest vraag{QStringLiteral("Totalen"), QString(), {QStringLiteral("OK")}, QStringLiteral("OK"),
                                [&totalen](const ui::ChoiceRequest&) {
                                  totalen.exec();
                                  return 0;
                                }};
  ui::dialogs().choose(vraag);
}

void KoppelAangifteKnoppen(TfrmAangifte2& form) {
  // The connection keeps onderwerp as a bare pointer, so pass string literals here. A second call
  // of KoppelAangifteKnoppen for the same form would run each action twice per click.
  auto koppel = [&form](const char* naam, const char* onderwerp, std::function<void()> actie) {
    if (auto* b = form.findChild<QPushButton*>(QString::fromLatin1(naam)))
      QObject::connect(b, &QPushButton::clicked, &form, [onderwerp, actie] {
        ui::guarded(QString::fromLatin1(onderwerp), actie);
      });
  };
  TfrmAangifte2* f = &form;
  koppel("btnPrinten", "btnPrintenClick", [f] { btnPrintenClick(*f); });
  koppel("btnTotalen", "btnTotalenClick", [f] { btnTotalenClick(*f); });
  koppel("btnHelp", "btnHelpClick", [] { OpenHelpBestand(); });
  koppel("btnSpecificatie", "btnSpecificatieClick", [f] {
    TVraag* v = f->Model().HuidigeVraag();
    // Without a current question or a built question list the button does nothing.
    if (v && f->Venster()) f->Venster()->GaNaar(f->Venster()->Navigatie().Specificeren(*v));
  });
  form.installEventFilter(new AangifteGedrag(form));
}

}  // namespace zelvo::oltra
