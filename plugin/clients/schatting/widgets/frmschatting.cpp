/*
 * Window on a TSchatting model. The constructor makes the fixed controls, Init adds the list
 * items, amount edits and tab order, and LaadKlantGegevens fills the model. From then on control
 * goes round: a signal calls a handler inside ui::guarded, the handler hands changed values to the
 * model, and toon writes the whole model back to the controls. m_toont stops the signals that toon
 * itself causes from starting another round. TSchattingVenster::Toon does these steps in the
 * needed order.
 */
#include "plugin/clients/schatting/widgets/frmschatting.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "platform/ui/guard.h"
#include "plugin/clients/printen/widgets/frmprintrtf.h"
#include "plugin/questions/bestanden/bestandsslot.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/forms/widgets/decimaaledit.h"
#include "plugin/specifications/widgets/frmmessagedlgnl.h"
#include "plugin/specifications/widgets/frmvalutacodekeuze.h"
#include "plugin/specifications/widgets/oltracalcedit.h"

namespace zelvo::oltra {

using specifications::TOltraCalcEdit;

namespace {

// Left edge of the value column; the code labels, euro signs and year lists are placed relative to
// it.
constexpr int EditLeft = 309;
constexpr int EditBreedte = 110;

// The rows below the period: caption tops of the amounts, the factor and the rate.
constexpr int TopFuncVal = 150;
constexpr int TopValCode = 180;
// The amounts, factor and rate take nine rows from here, 28 apart: 215, 243, 271, then the factor
// at 299, the rate at 327 and the last caption at 439, above the buttons at 500.
constexpr int TopWinst = 215;
constexpr int Stap = 28;

// There is no layout, so each label is placed by hand and owned by the widget it is given.
QLabel* label(QWidget* owner, const QString& naam, const QString& tekst, int left, int top, bool vet = false) {
  auto* l = new QLabel(tekst, owner);
  l->setObjectName(naam);
  l->move(left, top);
  if (vet) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  // After the font is set, since bold text is wider; a label of the wrong size would cut its text
  // off.
  l->adjustSize();
  return l;
}

QPushButton* knop(QWidget* owner, const QString& naam, const QString& tekst, int left, int top) {
  auto* b = new QPushButton(tekst, owner);
  b->setObjectName(naam);
  b->setGeometry(left, top, 90, 27);
  return b;
}

}  // namespace

// Makes everything that needs no data. The signals are connected last, so the starting texts set
// here call no handler. The lists stay empty and the amount and rate edits do not exist until
// Init.
TfrmSchatting::TfrmSchatting(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSchatting"));
  setWindowTitle(QStringLiteral("Voorlopige aanslag vennootschapsbelasting"));
  resize(560, 560);

  lblTitel1 = label(this, QStringLiteral("lblTitel1"), QString(), 16, 10, true);
  lblTitel2 = label(this, QStringLiteral("lblTitel2"), QString(), 16, 30, true);
  lblVolgendJaar = label(this, QStringLiteral("lblVolgendJaar"), QStringLiteral("2012"), 16, 62, true);
  lblVolgendJaarOmschr =
      label(this, QStringLiteral("lblVolgendJaarOmschr"),
            QStringLiteral("2012 = kalenderjaar 2012 of een gebroken boekjaar dat begint in 2012"), 60, 62);

  label(this, QStringLiteral("lblBoekjaarVanaf"), QStringLiteral("Boekjaar vanaf (maand, jaar)"), 16, 95);
  label(this, QStringLiteral("lblBoekjaarTM"), QStringLiteral("Boekjaar tot en met (maand, jaar)"), 16, 122);
  auto combo = [this](const QString& naam, int left, int top) {
    auto* c = new QComboBox(this);
    c->setObjectName(naam);
    c->setGeometry(left, top, 70, 24);
    return c;
  };
  cbxBoekmaandVanafVolgendJaar = combo(QStringLiteral("cbxBoekmaandVanafVolgendJaar"), EditLeft, 92);
  cbxBoekjaarVanafVolgendJaar = combo(QStringLiteral("cbxBoekjaarVanafVolgendJaar"), EditLeft + 80, 92);
  cbxBoekmaandTMVolgendJaar = combo(QStringLiteral("cbxBoekmaandTMVolgendJaar"), EditLeft, 119);
  cbxBoekjaarTMVolgendJaar = combo(QStringLiteral("cbxBoekjaarTMVolgendJaar"), EditLeft + 80, 119);

  m_lblFuncVal = label(this, QStringLiteral("lblFuncValVolgendJaar"),
                       QStringLiteral("Heeft u een beschikking functionele valuta?"), 16, TopFuncVal);
  // A parent of their own makes the two radio buttons exclude each other.
  pnlFuncValVolgendJaar = new QFrame(this);
  pnlFuncValVolgendJaar->setObjectName(QStringLiteral("pnlFuncValVolgendJaar"));
  pnlFuncValVolgendJaar->setGeometry(EditLeft, TopFuncVal - 4, 130, 24);
  radFuncValVolgendJaarJa = new QRadioButton(QStringLiteral("Ja"), pnlFuncValVolgendJaar);
  radFuncValVolgendJaarJa->setObjectName(QStringLiteral("radFuncValVolgendJaarJa"));
  radFuncValVolgendJaarJa->move(0, 2);
  radFuncValVolgendJaarNee = new QRadioButton(QStringLiteral("Nee"), pnlFuncValVolgendJaar);
  radFuncValVolgendJaarNee->setObjectName(QStringLiteral("radFuncValVolgendJaarNee"));
  radFuncValVolgendJaarNee->move(60, 2);
  // "Nee" here and "?" in the code edit are the values a new model starts with.
  radFuncValVolgendJaarNee->setChecked(true);

  m_lblValCode = label(this, QStringLiteral("lblValCode"), QStringLiteral("Valutacode"), 16, TopValCode);
  edtValCodeVolgendJaar = new QLineEdit(QStringLiteral("?"), this);
  edtValCodeVolgendJaar->setObjectName(QStringLiteral("edtValCodeVolgendJaar"));
  edtValCodeVolgendJaar->setGeometry(EditLeft, TopValCode - 3, 50, 22);
  // A line edit has no signal for merely losing the focus, so eventFilter watches for it.
  edtValCodeVolgendJaar->installEventFilter(this);
  // Written as a link so that the label sends linkActivated when it is clicked.
  lblValCodeLijstVolgendJaar = label(this, QStringLiteral("lblValCodeLijstVolgendJaar"),
                                     QStringLiteral("<a href=\"lijst\">lijst</a>"), EditLeft + 60, TopValCode);

  // The captions of the amounts, the factor and the rate, top to bottom.
  int top = TopWinst;
  // Gives each amount the next row. The label's name swaps the first three letters of the edit's
  // name: "edtBelastbareWinstVolgendJaar" gives "lblBelastbareWinstVolgendJaar". Init later reads
  // the row from the caption's y.
  auto rij = [&](SchattingBedrag b) {
    m_captions[b] = label(this, QStringLiteral("lbl") + SchattingEditNaam(b).mid(3), SchattingCaption(b), 16, top);
    top += Stap;
  };
  rij(SB_BELASTBARE_WINST);
  rij(SB_TE_VERREKENEN_VERLIEZEN);
  rij(SB_BELASTBAAR_BEDRAG);
  // The factor and the rate are no SchattingBedrag, so they take their rows by hand between the
  // taxable amount and the base.
  m_lblFactor = label(this, QStringLiteral("lblValutafactorVolgendJaar"), QStringLiteral("Valutafactor"), 16, top);
  edtValutafactorVolgendJaar = new QLineEdit(this);
  edtValutafactorVolgendJaar->setObjectName(QStringLiteral("edtValutafactorVolgendJaar"));
  edtValutafactorVolgendJaar->setGeometry(EditLeft, top - 3, EditBreedte, 22);
  top += Stap;
  m_lblKoers = label(this, QStringLiteral("lblGemKoersBoekjaarVolgendJaar"),
                     QStringLiteral("Gemiddelde koers boekjaar"), 16, top);
  top += Stap;
  rij(SB_BELASTBARE_GRONDSLAG);
  rij(SB_AFTREK_ELDERS_BELAST);
  rij(SB_DEELNEMINGSVERREKENING);
  rij(SB_TE_VERREKENEN_KANSSPEL_OF_DIVIDENDBELASTING);

  // The code beside the amounts in the currency, the euro signs beside the rest.
  for (int i = 0; i < 3; ++i)
    lblValCodes << label(this, QStringLiteral("lblValCode%1").arg(i + 1), QString(), EditLeft - 40,
                         m_captions[SchattingBedrag(i)]->y());
  // The base must come first: toon shows the sign at index 0 by the currency answer and the others
  // by the period.
  for (SchattingBedrag b : {SB_BELASTBARE_GRONDSLAG, SB_AFTREK_ELDERS_BELAST, SB_DEELNEMINGSVERREKENING,
                            SB_TE_VERREKENEN_KANSSPEL_OF_DIVIDENDBELASTING})
    lblEuros << label(this, QStringLiteral("lblEuro%1").arg(lblEuros.size() + 1), QStringLiteral("€"), EditLeft - 20,
                      m_captions[b]->y());

  const int knopTop = 500;
  btnOpslaan = knop(this, QStringLiteral("btnOpslaan"), QStringLiteral("&Opslaan"), 16, knopTop);
  btnAnnuleren = knop(this, QStringLiteral("btnAnnuleren"), QStringLiteral("&Annuleren"), 112, knopTop);
  btnSluiten = knop(this, QStringLiteral("btnSluiten"), QStringLiteral("S&luiten"), 208, knopTop);
  btnPrinten = knop(this, QStringLiteral("btnPrinten"), QStringLiteral("&Printen"), 304, knopTop);

  // Kept in a function object so it can be replaced; btnPrintenClick skips an empty one. The
  // callback turns the print dialog's result into a button index, 0 for OK and 1 for Annuleren,
  // and the function is true only for OK.
  printerInstellen = [this] {
    const ui::ChoiceRequest vraag{QStringLiteral("Printerinstelling"), windowTitle(),
                                  {QStringLiteral("OK"), QStringLiteral("Annuleren")}, QStringLiteral("OK"),
                                  [this](const ui::ChoiceRequest&) {
                                    QPrinter printer;
                                    QPrintDialog dialoog(&printer, this);
                                    return dialoog.exec() == QDialog::Accepted ? 0 : 1;
                                  }};
    return ui::dialogs().choose(vraag) == 0;
  };

  // Wraps a handler in ui::guarded under its name. Both are copied into the returned lambda
  // because bewaakt is long gone when the signal comes; the name is kept as a bare pointer and so
  // must be a string literal.
  auto bewaakt = [](const char* naam, auto handler) {
    return [naam, handler] { ui::guarded(QString::fromLatin1(naam), handler); };
  };
  connect(btnOpslaan, &QPushButton::clicked, this, bewaakt("btnOpslaanClick", [this] { btnOpslaanClick(); }));
  connect(btnAnnuleren, &QPushButton::clicked, this, bewaakt("btnAnnulerenClick", [this] { btnAnnulerenClick(); }));
  connect(btnSluiten, &QPushButton::clicked, this, bewaakt("btnSluitenClick", [this] { btnSluitenClick(); }));
  connect(btnPrinten, &QPushButton::clicked, this, bewaakt("btnPrintenClick", [this] { btnPrintenClick(); }));
  // clicked comes from the user alone, not from setChecked, so toon can set the buttons without
  // calling this. One handler serves both, since it reads the state of "Ja".
  for (QRadioButton* r : {radFuncValVolgendJaarJa, radFuncValVolgendJaarNee})
    connect(r, &QRadioButton::clicked, this,
            bewaakt("radFuncValVolgendJaarJaClick", [this] { radFuncValVolgendJaarJaClick(); }));
  // textChanged also fires when toon sets the text; the handler's test of m_toont catches that.
  connect(edtValCodeVolgendJaar, &QLineEdit::textChanged, this,
          bewaakt("edtValCodeVolgendJaarChange", [this] { edtValCodeVolgendJaarChange(); }));
  connect(lblValCodeLijstVolgendJaar, &QLabel::linkActivated, this,
          bewaakt("lblValCodeLijstVolgendJaarClick", [this] { lblValCodeLijstVolgendJaarClick(); }));
  connect(edtValutafactorVolgendJaar, &QLineEdit::textChanged, this,
          bewaakt("CalcEditControlChange", [this] { CalcEditControlChange(); }));
}

// Links a list number to its combo box. On screen the month stands before the year, while the enum
// has the year first, so the numbers do not follow the screen.
QComboBox* TfrmSchatting::lijst(SchattingLijst l) const {
  switch (l) {
    case SL_JAAR_VANAF: return cbxBoekjaarVanafVolgendJaar;
    case SL_MAAND_VANAF: return cbxBoekmaandVanafVolgendJaar;
    case SL_JAAR_TM: return cbxBoekjaarTMVolgendJaar;
    default: return cbxBoekmaandTMVolgendJaar;
  }
}

// Call it once, before the window is shown: it creates edits and connects signals, and a second
// call would double both.
void TfrmSchatting::Init() {
  m_toont = true;
  for (int i = 0; i < 4; ++i) {
    QComboBox* c = lijst(SchattingLijst(i));
    c->clear();
    c->addItems(SchattingLijstItems(SchattingLijst(i)));
    // Connected after the items are in, so filling the list calls no handler. One handler serves
    // the four lists and compares them all with the model.
    connect(c, &QComboBox::currentIndexChanged, this, [this] {
      ui::guarded(QStringLiteral("cbxBoekjaarVanafVolgendJaarChange"), [this] { cbxBoekjaarVanafVolgendJaarChange(); });
    });
  }
  for (int i = 0; i < SchattingBedragen; ++i) {
    const auto b = SchattingBedrag(i);
    // Placed 3 pixels above its caption so the text in the edit stands level with the caption.
    auto* e = specifications::MaakCalcEdit(m_captions[b]->y() - 3, EditLeft, SchattingEditNaam(b), this);
    e->resize(EditBreedte, e->height());
    // The computed amounts are shown but cannot be typed in; SetBedrag refuses them too.
    if (b == SB_BELASTBAAR_BEDRAG || b == SB_BELASTBARE_GRONDSLAG) e->SetEnabled(false);
    connect(e, &TOltraCalcEdit::valueChanged, this,
            [this] { ui::guarded(QStringLiteral("CalcEditControlChange"), [this] { CalcEditControlChange(); }); });
    edtBedragen[std::size_t(b)] = e;
  }
  // Rates are typed with up to eight decimals; a negative one is refused on saving.
  edtGemKoersBoekjaarVolgendJaar = new TDecimaalEdit(KoersDecimalen, this);
  edtGemKoersBoekjaarVolgendJaar->setObjectName(QString::fromLatin1(KoersEditNaam));
  edtGemKoersBoekjaarVolgendJaar->setGeometry(EditLeft, m_lblKoers->y() - 3, EditBreedte, 22);
  connect(edtGemKoersBoekjaarVolgendJaar, &TDecimaalEdit::valueChanged, this,
          [this] { ui::guarded(QStringLiteral("CalcEditControlChange"), [this] { CalcEditControlChange(); }); });

  // The edits are made after the buttons, so the order of creation would send Tab the wrong way.
  // The two computed edits are left out because they are disabled.
  QWidget* volgorde[] = {cbxBoekmaandVanafVolgendJaar,
                         cbxBoekjaarVanafVolgendJaar,
                         cbxBoekmaandTMVolgendJaar,
                         cbxBoekjaarTMVolgendJaar,
                         radFuncValVolgendJaarJa,
                         radFuncValVolgendJaarNee,
                         edtValCodeVolgendJaar,
                         edtBedragen[SB_BELASTBARE_WINST],
                         edtBedragen[SB_TE_VERREKENEN_VERLIEZEN],
                         edtValutafactorVolgendJaar,
                         edtGemKoersBoekjaarVolgendJaar,
                         edtBedragen[SB_AFTREK_ELDERS_BELAST],
                         edtBedragen[SB_DEELNEMINGSVERREKENING],
                         edtBedragen[SB_TE_VERREKENEN_KANSSPEL_OF_DIVIDENDBELASTING],
                         btnOpslaan,
                         btnAnnuleren,
                         btnSluiten,
                         btnPrinten};
  // Each call places one control after the one before it, so the pairs must be linked from front
  // to back.
  for (std::size_t i = 1; i < std::size(volgorde); ++i) setTabOrder(volgorde[i - 1], volgorde[i]);
  // Both buttons get the same place; toon shows only one of them at a time.
  btnSluiten->move(btnOpslaan->pos());
  // Must come before toon, which would otherwise return at once and leave the window unfilled.
  m_toont = false;
  toon();
}

// Runs after each of the four client setters, so until the last one the titles are partly filled.
// The labels have no layout and must be resized to the new text.
void TfrmSchatting::titels() {
  lblTitel1->setText(m_model.Titel1());
  lblTitel1->adjustSize();
  lblTitel2->setText(m_model.Titel2());
  lblTitel2->adjustSize();
}

void TfrmSchatting::SetFiscaalNr(int nr) {
  m_model.SetFiscaalNr(nr);
  titels();
}
void TfrmSchatting::SetVolgNr(int nr) {
  m_model.SetVolgNr(nr);
  titels();
}
void TfrmSchatting::SetKlantNaam(const QString& naam) {
  m_model.SetKlantNaam(naam);
  titels();
}
void TfrmSchatting::SetKlantPlaats(const QString& plaats) {
  m_model.SetKlantPlaats(plaats);
  titels();
}

void TfrmSchatting::LaadKlantGegevens() {
  // The destructor refreshes the window on both ways out, normal and through Fout, which then goes
  // on to the caller. toon itself must not raise there: an exception leaving a destructor ends the
  // program.
  struct Toon {
    TfrmSchatting* f;
    ~Toon() { f->toon(); }  // what was read before an error shows too
  } toonAfloop{this};
  m_model.LaadKlantGegevens();
}

void TfrmSchatting::BewaarKlantGegevens() {
  m_model.BewaarKlantGegevens();
  // Swaps Opslaan and Annuleren for Sluiten. When saving raises Fout this line is skipped, and the
  // window still offers to save.
  toon();
}

// Brings every control in line with the model. Visibility follows two facts, a complete period
// and, on top of that, the answer "Ja". It may run before Init, so lists without items and edits
// not yet made are passed over.
void TfrmSchatting::toon() {
  // Setting a control fires its change signal, and its handler ends in toon; this test and those
  // in the handlers cut that circle.
  if (m_toont) return;
  m_toont = true;
  const bool bedragen = m_model.BedragenZichtbaar(), valuta = m_model.ValutaZichtbaar();
  for (int i = 0; i < 4; ++i) {
    QComboBox* c = lijst(SchattingLijst(i));
    // A text that is not found gives -1, which becomes 0, the empty item.
    if (c->count() > 0) c->setCurrentIndex(std::max(0, int(c->findText(m_model.Lijst(SchattingLijst(i))))));
  }
  pnlFuncValVolgendJaar->setVisible(bedragen);
  m_lblFuncVal->setVisible(bedragen);
  (m_model.FunctioneleValuta() ? radFuncValVolgendJaarJa : radFuncValVolgendJaarNee)->setChecked(true);
  // Set only when it differs: the text usually came from this edit, and setText would move the
  // cursor to the end while the user types.
  if (edtValCodeVolgendJaar->text() != m_model.ValutaCode()) edtValCodeVolgendJaar->setText(m_model.ValutaCode());
  edtValCodeVolgendJaar->setVisible(valuta);
  m_lblValCode->setVisible(valuta);
  lblValCodeLijstVolgendJaar->setVisible(valuta);
  for (QLabel* l : lblValCodes) {
    l->setText(m_model.ValutaCode());
    l->adjustSize();
    l->setVisible(bedragen);
  }
  // Index 0 belongs to the base, which is shown only with a functional currency.
  for (int i = 0; i < lblEuros.size(); ++i) lblEuros[i]->setVisible(i == 0 ? valuta : bedragen);
  if (edtValutafactorVolgendJaar->text() != m_model.ValutaFactor())
    edtValutafactorVolgendJaar->setText(m_model.ValutaFactor());
  edtValutafactorVolgendJaar->setVisible(valuta);
  m_lblFactor->setVisible(valuta);
  for (int i = 0; i < SchattingBedragen; ++i) {
    const auto b = SchattingBedrag(i);
    // The base differs from the euro amounts only with a currency, so without one its row is
    // hidden.
    const bool zichtbaar = b == SB_BELASTBARE_GRONDSLAG ? valuta : bedragen;
    m_captions[b]->setVisible(zichtbaar);
    if (TOltraCalcEdit* e = edtBedragen[std::size_t(b)]) {
      // Also carries the computed amounts to their disabled edits after each change.
      if (e->Value() != m_model.Bedrag(b)) e->SetValue(m_model.Bedrag(b));
      e->setVisible(zichtbaar);
    }
  }
  if (edtGemKoersBoekjaarVolgendJaar) {
    if (!(edtGemKoersBoekjaarVolgendJaar->Value() == m_model.GemiddeldeKoers()))
      edtGemKoersBoekjaarVolgendJaar->SetValue(m_model.GemiddeldeKoers());
    edtGemKoersBoekjaarVolgendJaar->setVisible(valuta);
  }
  m_lblKoers->setVisible(valuta);
  const bool gewijzigd = m_model.Gewijzigd();
  // Opslaan and Annuleren go together and Sluiten is their opposite. They are disabled as well as
  // hidden, because btnAnnulerenClick goes by whether Opslaan is enabled.
  btnOpslaan->setVisible(gewijzigd);
  btnOpslaan->setEnabled(gewijzigd);
  btnAnnuleren->setVisible(gewijzigd);
  btnAnnuleren->setEnabled(gewijzigd);
  btnSluiten->setVisible(!gewijzigd);
  btnSluiten->setEnabled(!gewijzigd);
  m_toont = false;
}

// Shows each message in its own dialog and saves only when there was none. Fout from saving goes
// to the guard around the click.
void TfrmSchatting::btnOpslaanClick() {
  const QStringList fouten = m_model.Controleer();
  for (const QString& f : fouten) ui::dialogs().warning(f);
  if (fouten.isEmpty()) BewaarKlantGegevens();
}

void TfrmSchatting::btnAnnulerenClick() {
  // Without changes there is nothing to undo, so no question is asked.
  if (!btnOpslaan->isEnabled()) return;
  // 0 is the index of "Ja"; with another result the window and the changes stay.
  if (specifications::MessageDlgNL(
          QStringLiteral("U koos voor het ongedaan maken van uw wijzigingen.\r\nWeet u het zeker?"),
          QStringLiteral("Nee"), {QStringLiteral("Ja"), QStringLiteral("Nee")}) != 0)
    return;
  // The mark must be cleared before reject, which would otherwise come back here and ask again.
  // The model keeps the typed values, but nothing writes them.
  m_model.SetGewijzigd(false);
  toon();
  reject();
}

void TfrmSchatting::btnSluitenClick() { accept(); }

// Escape and the window's close button arrive here too, so unsaved changes cannot be lost without
// the question. With changes the work goes to btnAnnulerenClick, which after "Ja" clears the mark
// and calls reject again; that second call reaches QDialog::reject.
void TfrmSchatting::reject() {
  if (m_model.Gewijzigd()) {
    ui::guarded(QStringLiteral("btnAnnulerenClick"), [this] { btnAnnulerenClick(); });
    return;
  }
  QDialog::reject();
}

// Prints the model as it stands, including changes not yet saved. The printer question comes
// before the document is built, so Annuleren leaves the existing file as it was. The file has to
// be written before ToonRtf can open it by name.
void TfrmSchatting::btnPrintenClick() {
  const QString bestand = m_model.RtfBestandsnaam();
  if (printerInstellen && !printerInstellen()) return;
  TRtfBuilder rtf;
  m_model.BouwRtf(rtf);
  if (!rtf.SaveToFile(bestand)) {
    ui::dialogs().error("Kan het bestand " + bestand + " niet schrijven.");
    return;
  }
  ToonRtf(bestand, QStringLiteral("SCHATTING11"), 0);
}

void TfrmSchatting::radFuncValVolgendJaarJaClick() {
  if (m_toont) return;
  // Both buttons lead here, so the state of "Ja" alone gives the answer.
  m_model.SetFunctioneleValuta(radFuncValVolgendJaarJa->isChecked());
  toon();
}

// Takes over only lists that differ, because SetLijst marks the estimate changed. Emptying a month
// makes the period incomplete, the model clears the amounts, and toon then hides them.
void TfrmSchatting::cbxBoekjaarVanafVolgendJaarChange() {
  if (m_toont) return;
  for (int i = 0; i < 4; ++i) {
    const QString tekst = lijst(SchattingLijst(i))->currentText();
    if (tekst != m_model.Lijst(SchattingLijst(i))) m_model.SetLijst(SchattingLijst(i), tekst);
  }
  toon();
}

// Handles the amounts, the factor and the rate alike by comparing each with the model. When 1000
// is typed as profit, SetBedrag runs bereken and toon puts the new taxable amount in its edit; the
// signal from that edit ends at m_toont. The computed amounts are not in the list, since their
// edits only follow the model.
void TfrmSchatting::CalcEditControlChange() {
  if (m_toont) return;
  for (SchattingBedrag b : {SB_BELASTBARE_WINST, SB_TE_VERREKENEN_VERLIEZEN, SB_AFTREK_ELDERS_BELAST,
                            SB_DEELNEMINGSVERREKENING, SB_TE_VERREKENEN_KANSSPEL_OF_DIVIDENDBELASTING})
    if (edtBedragen[b] && edtBedragen[b]->Value() != m_model.Bedrag(b)) m_model.SetBedrag(b, edtBedragen[b]->Value());
  if (edtValutafactorVolgendJaar->text() != m_model.ValutaFactor())
    m_model.SetValutaFactor(edtValutafactorVolgendJaar->text());
  // The factor's signal is connected before Init makes the amount and rate edits, hence the tests
  // for null.
  if (edtGemKoersBoekjaarVolgendJaar && !(edtGemKoersBoekjaarVolgendJaar->Value() == m_model.GemiddeldeKoers()))
    m_model.SetGemiddeldeKoers(edtGemKoersBoekjaarVolgendJaar->Value());
  toon();
}

void TfrmSchatting::edtValCodeVolgendJaarChange() {
  if (m_toont) return;
  m_model.SetValutaCode(edtValCodeVolgendJaar->text());
  toon();
}

// Runs when the focus leaves the code edit. Text that ControleerValutacode changes in either edit
// reaches the model through textChanged, so nothing is copied here.
void TfrmSchatting::edtValCodeVolgendJaarExit() {
  specifications::ControleerValutacode(edtValCodeVolgendJaar, edtValutafactorVolgendJaar);
}

// As on leaving the edit, a code put in by the choice reaches the model through textChanged.
void TfrmSchatting::lblValCodeLijstVolgendJaarClick() {
  specifications::KiesValutacodeUitLijst(edtValCodeVolgendJaar, edtValutafactorVolgendJaar, true);
}

void TfrmSchatting::AnyControlChange() {
  m_model.SetGewijzigd(true);
  toon();
}

bool TfrmSchatting::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edtValCodeVolgendJaar && event->type() == QEvent::FocusOut)
    ui::guarded(QStringLiteral("edtValCodeVolgendJaarExit"), [this] { edtValCodeVolgendJaarExit(); });
  return QDialog::eventFilter(watched, event);
}

// Builds the window, loads the estimate and runs it. Init comes before loading, so the controls
// exist when the figures are shown. Fout from loading leaves this function before the window has
// appeared.
void TSchattingVenster::Toon(const SchattingOpdracht& opdracht) {
  TfrmSchatting form;
  form.SetSchattingBestandsnaam(opdracht.schattingBestandsnaam);
  // Asked once, at opening: if this process holds the file's lock now, saving later demands that
  // it still does; if not, saving does not look at the lock.
  form.Model().SetSlotVereist(HoudtSlot(opdracht.schattingBestandsnaam));
  form.Init();
  form.SetFiscaalNr(opdracht.fiscaalNr);
  form.SetVolgNr(opdracht.volgNr);
  form.SetKlantNaam(opdracht.klantNaam);
  form.SetKlantPlaats(opdracht.klantPlaats);
  form.LaadKlantGegevens();
  // A function set in toon takes the filled window over and replaces running it modally.
  if (toon) {
    toon(form);
    return;
  }
  // The callback refers to the local form, so choose must have finished with it before this
  // function returns. Its 0 is the index of the only button, Sluiten.
  const ui::ChoiceRequest vraag{form.windowTitle(), opdracht.schattingBestandsnaam, {QStringLiteral("Sluiten")},
                                QStringLiteral("Sluiten"), [&form](const ui::ChoiceRequest&) {
                                  form.exec();
                                  return 0;
                                }};
  ui::dialogs().choose(vraag);
}

void InstalleerSchattingVenster() {
  // Static, because the registered pointer is used long after this function has returned.
  static TSchattingVenster venster;
  SetSchattingFormulier(&venster);
}

}  // namespace zelvo::oltra
