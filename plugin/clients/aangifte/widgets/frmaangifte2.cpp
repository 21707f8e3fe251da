/*
 * Builds the return window in code and keeps its controls and the TAangifteModel in step. Values
 * go from model to controls in ToonModel, and back through voorbladGewijzigd, the grids and the
 * question list; m_bezigMetTonen keeps the filling of the front sheet from being taken for an
 * edit. The constructor makes panels and buttons, after which InitialiseerVragen adds the tree and
 * the question list once, so m_boom and m_venster are null until then. The node selected in the
 * tree decides which panel is visible. Closing runs through done, where the model can refuse.
 */
#include "plugin/clients/aangifte/widgets/frmaangifte2.h"
#include "plugin/clients/aangifte/widgets/aangifteknoppen.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "plugin/clients/aangifte/widgets/aangiftegrid.h"
#include "plugin/clients/boekhouding/widgets/frmimportledgaro.h"
#include "plugin/clients/boekhouding/widgets/frmpartneridem.h"
#include "plugin/questions/bestanden/bestandsslot.h"
#include "plugin/questions/bestanden/getallen.h"
#include "plugin/specifications/core/landcodes.h"
#include "plugin/specifications/widgets/frmlandcodekeuze.h"
#include "plugin/specifications/widgets/frmvalutacodekeuze.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/widgets/vragenvenster.h"
#include "plugin/specifications/forms/widgets/specificatievenstertoner.h"
#include "plugin/specifications/frames/widgets/frarepeterendevragen.h"
#include "plugin/specifications/widgets/frmmessagedlgnl.h"
#include "plugin/specifications/widgets/oltradateedit.h"

namespace zelvo::oltra {

namespace {

constexpr int kPaneelBreedte = 805;
// Qt::UserRole holds the node's question pointer, the role after it the node's number in the tree.
constexpr int kIndexRol = Qt::UserRole + 1;

// Null for no item and for a fixed node, which has no pointer stored. The pointer is borrowed;
// nothing here deletes the question.
TVraag* vraagVan(const QTreeWidgetItem* item) {
  return item ? static_cast<TVraag*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

QColor kleur(TKnoopKleur k) {
  switch (k) {
    case TKnoopKleur::Geel: return Qt::yellow;
    case TKnoopKleur::Paars: return QColor(0x80, 0x00, 0x80);
    case TKnoopKleur::Blauw: return Qt::blue;
    case TKnoopKleur::Zwart: break;
  }
  return Qt::black;
}

// The index's text colours: selected yellow, a wrong specification purple,
// answered blue, else black.
class KnoopKleurDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

protected:
  // The base class goes first, as it fills in the option that is changed here. Both palette roles
  // get the colour, because the style takes HighlightedText for a selected node and Text for the
  // others. KnoopKleur also gets null here, for the fixed nodes.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    auto* v = static_cast<TVraag*>(index.data(Qt::UserRole).value<void*>());
    const bool geselecteerd = option->state & QStyle::State_Selected;
    const QColor c = kleur(KnoopKleur(v, geselecteerd));
    option->palette.setColor(QPalette::Text, c);
    option->palette.setColor(QPalette::HighlightedText, c);
  }
};

int vraagDialoog(const QString& vraag, const QString& standaard, const QStringList& knoppen) {
  return specifications::MessageDlgNL(vraag, standaard, knoppen);
}

// Without a length the edit keeps Qt's own limit. The control has no parent yet; the layout it is
// added to gives it one.
QLineEdit* maakEdit(const QString& naam, int maxLengte = 0) {
  auto* e = new QLineEdit;
  e->setObjectName(naam);
  if (maxLengte > 0) e->setMaxLength(maxLengte);
  return e;
}

TOltraDateEdit* maakDatum(const QString& naam) {
  auto* e = new TOltraDateEdit;
  e->setObjectName(naam);
  return e;
}

QWidget* paneel(const QString& naam) {
  auto* w = new QWidget;
  w->setObjectName(naam);
  w->setFixedWidth(kPaneelBreedte);
  return w;
}

}  // namespace

// The order counts: the model comes first, since the panels ask it for their variant and grids;
// its callbacks are set once the controls they touch exist; the buttons are linked last. A null
// piep makes the form use its own. InitialiseerVragen has to follow before there are questions to
// show.
TfrmAangifte2::TfrmAangifte2(TAangifteVariant variant, IPiep* piep, QWidget* parent)
    : QDialog(parent), m_model(std::make_unique<TAangifteModel>(variant)), m_piep(piep ? piep : &m_eigenPiep) {
  const AangifteVariantInstelling& inst = m_model->Instelling();
  // The leading T of the class name is dropped for the object name: TfrmAangifte2VPB_Agri gives
  // frmAangifte2VPB_Agri.
  setObjectName(QString::fromLatin1(inst.klasse).mid(1));
  setWindowTitle(QStringLiteral("Aangifte"));
  setFont(QFont(QStringLiteral("Verdana"), 8));
  m_toner = std::make_unique<TSpecificatieVensterToner>(this);
  // The model gets a bare pointer; the form keeps the ownership.
  m_model->Formulieren().SetToner(m_toner.get());

  // The index: its panel holds the tree once the question list is built.
  m_indexPaneel = new QWidget;
  m_indexPaneel->setObjectName(QStringLiteral("Panel3"));
  auto* indexKolom = new QVBoxLayout(m_indexPaneel);
  indexKolom->setContentsMargins(2, 2, 2, 2);
  auto* lblIndex = new QLabel(QStringLiteral("&Index"));
  lblIndex->setObjectName(QStringLiteral("lblIndex"));
  indexKolom->addWidget(lblIndex);
  auto* zoekRij = new QHBoxLayout;
  auto* lblZoek = new QLabel(QStringLiteral("&Zoek"));
  lblZoek->setObjectName(QStringLiteral("lblZoek"));
  m_edtZoek = maakEdit(QStringLiteral("edtZoek"));
  lblZoek->setBuddy(m_edtZoek);
  m_btnZoekVolgende = new QPushButton(QStringLiteral("zoek &Volgende"));
  m_btnZoekVolgende->setObjectName(QStringLiteral("btnZoekVolgende"));
  m_btnZoekVolgende->setEnabled(false);
  // Push buttons in a dialog are auto-default otherwise, and Enter in an edit could then press
  // one.
  m_btnZoekVolgende->setAutoDefault(false);
  // The index is narrow: the button goes below the search text.
  zoekRij->addWidget(lblZoek);
  zoekRij->addWidget(m_edtZoek, 1);
  m_lblNotFound = new QLabel;
  m_lblNotFound->setObjectName(QStringLiteral("lblNotFound"));
  m_lblNotFound->setVisible(false);
  m_lblNotFound->setWordWrap(true);
  m_timZoek = new QTimer(this);
  m_timZoek->setObjectName(QStringLiteral("timZoek"));
  m_timZoek->setInterval(1000);
  connect(m_timZoek, &QTimer::timeout, this, [this] {
    m_lblNotFound->setVisible(false);
    // Stopping itself makes the timer run once per start: the message disappears a second after
    // the last search that gave one.
    m_timZoek->stop();
  });
  indexKolom->addLayout(zoekRij);
  indexKolom->addWidget(m_btnZoekVolgende);
  indexKolom->addWidget(m_lblNotFound);

  // The panels on the right, 805 wide.
  m_panelen = new QStackedWidget;
  m_panelen->setFixedWidth(kPaneelBreedte);
  // This panel has no name; knoopGewisseld falls back on it when a node has no panel of its own.
  m_leeg = paneel(QString());
  m_panelen->addWidget(m_leeg);
  m_panelen->addWidget(bouwVoorblad());
  koppelBoekjaar();
  m_panelen->addWidget(bouwGridPaneel(QStringLiteral("pnlKleinschaligheidsinvesteringsaftrek"),
                                      QStringLiteral("grdS1D"), QStringLiteral("lblGaNaarKia"), 71));
  m_panelen->addWidget(bouwGridPaneel(QStringLiteral("pnlEnergieOfMilieuInvesteringsaftrek"),
                                      QStringLiteral("grdS1C"), QStringLiteral("lblGaNaarEia"), 536));
  m_panelen->addWidget(bouwGridPaneel(QStringLiteral("pnlDesinvesteringsbijtelling"), QStringLiteral("grdS1E"),
                                      QStringLiteral("lblGaNaarDesinvestering"), 73));
  // The shareholders have no jump label, so the slot of -1 is not looked up.
  m_panelen->addWidget(bouwGridPaneel(QStringLiteral("pnlAandeelhouders"), QStringLiteral("grdAandeelhouders"),
                                      QString(), -1));
  for (const char* naam : {"pnlSpecDeeln", "pnlVoegDoMa", "pnlOntvDoMa", "pnlBeeindOntbVereffDo"})
    m_panelen->addWidget(bouwFramePaneel(QString::fromLatin1(naam)));

  // The buttons; Sluiten stands exactly over Opslaan.
  auto knop = [this](const QString& naam, const QString& tekst) {
    auto* b = new QPushButton(tekst);
    b->setObjectName(naam);
    b->setAutoDefault(false);
    return b;
  };
  m_btnOpslaan = knop(QStringLiteral("btnOpslaan"), QStringLiteral("&Opslaan"));
  m_btnOK = knop(QStringLiteral("btnOK"), QStringLiteral("S&luiten"));
  m_btnAnnuleren = knop(QStringLiteral("btnAnnuleren"), QStringLiteral("&Annuleren"));
  m_btnIdemPartner = knop(QStringLiteral("btnIdemPartner"), QStringLiteral("Partner-&kopie"));
  auto* plek = new QWidget;
  auto* plekRaster = new QGridLayout(plek);
  plekRaster->setContentsMargins(0, 0, 0, 0);
  // Both buttons share cell 0,0, so toonGewijzigd must keep one of them hidden or they would
  // overlap.
  plekRaster->addWidget(m_btnOpslaan, 0, 0);
  plekRaster->addWidget(m_btnOK, 0, 0);
  auto* knoppen = new QHBoxLayout;
  knoppen->addWidget(plek);
  knoppen->addWidget(m_btnAnnuleren);
  knoppen->addWidget(knop(QStringLiteral("btnPrinten"), QStringLiteral("&Printen")));
  auto* btnImportVorigJaar = knop(QStringLiteral("btnImportVorigJaar"), QStringLiteral("I&mport\r\n'10"));
  knoppen->addWidget(btnImportVorigJaar);
  knoppen->addWidget(knop(QStringLiteral("btnSpecificatie"), QStringLiteral("&Specificeren")));
  knoppen->addWidget(m_btnIdemPartner);
  auto* btnImportLedgaro = knop(QStringLiteral("btnImportLedgaro"), QStringLiteral("I&nlezen"));
  knoppen->addWidget(btnImportLedgaro);
  m_btnConsolideren = knop(QStringLiteral("btnConsolideren"), QStringLiteral("&Consolideren"));
  knoppen->addWidget(m_btnConsolideren);
  knoppen->addWidget(knop(QStringLiteral("btnTotalen"), QStringLiteral("&Totalen")));
  knoppen->addWidget(knop(QStringLiteral("btnHelp"), QStringLiteral("&Help")));
  knoppen->addStretch(1);
  // accept ends in the overridden done, so the model can still hold the window open.
  connect(m_btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_btnOpslaan, &QPushButton::clicked, this, [this] { OpslaanKlantgegevens(false); });
  connect(m_btnConsolideren, &QPushButton::clicked, this, &TfrmAangifte2::btnConsoliderenClick);
  connect(btnImportVorigJaar, &QPushButton::clicked, this, &TfrmAangifte2::btnImportVorigJaarClick);
  connect(btnImportLedgaro, &QPushButton::clicked, this, [this] {
    ui::guarded(QStringLiteral("btnImportLedgaroClick"), [this] {
      // What hangs on the book year follows the imported amounts, also when
      // the dialog ended in an error.
      try {
        ToonImportLedgaro(m_model->Lijst(), m_model->Klant(), this);
      } catch (...) {
        m_model->HerberekenBoekjaarAfhankelijk();
        ToonModel();
        throw;
      }
      m_model->HerberekenBoekjaarAfhankelijk();
      ToonModel();
    });
  });
  // The copy looks empty when slot 230's column 1 (the total credit) is 0;
  // the client list holds the return's lock exactly in multi-user work.
  connect(m_btnIdemPartner, &QPushButton::clicked, this, [this] {
    ui::guarded(QStringLiteral("btnIdemPartnerClick"), [this] {
      const TVraag* credit = m_model->Vraag(230);
      // A return without question 230 counts as empty too.
      ToonPartnerIdem(m_model->AangifteBestandsnaam, !credit || credit->GetAntwoord(1).toLongLong() == 0,
                      HoudtSlot(m_model->AangifteBestandsnaam), this);
    });
  });
  connect(m_btnAnnuleren, &QPushButton::clicked, this, [this] {
    // After a yes the close still goes through done and the question it puts to the model.
    if (m_model->Annuleren(vraagDialoog)) done(QDialog::Rejected);
  });

  m_statusBar = new QStatusBar;
  m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
  m_statusHulp = new QLabel;
  m_statusBar->addWidget(m_statusHulp, 1);

  auto* midden = new QHBoxLayout;
  midden->setContentsMargins(0, 0, 0, 0);
  midden->addWidget(m_indexPaneel, 1);
  midden->addWidget(m_panelen);
  auto* kolom = new QVBoxLayout(this);
  kolom->setContentsMargins(0, 0, 0, 0);
  kolom->addLayout(midden, 1);
  kolom->addLayout(knoppen);
  kolom->addWidget(m_statusBar);

  // The model's news.
  m_model->OpGewijzigd = [this](bool g) { toonGewijzigd(g); };
  m_model->OpNavigatieHulp = [this](const QString& t) { m_statusHulp->setText(t); };
  // Clearing sets off the textChanged handler below, which also empties Zoektekst and disables the
  // button.
  m_model->OpResetZoekveld = [this] {
    if (m_edtZoek->text().isEmpty()) return;
    m_edtZoek->clear();
  };
  // The tree does not exist until InitialiseerVragen, so a report before that is passed over.
  m_model->OpBoomBijwerken = [this] {
    if (m_boom) m_boom->viewport()->update();
  };
  m_model->OpSelecteerKnoop = [this](int i) { SelecteerIndex(i); };
  // A country code of the shareholder grid that is not in the table opens the picker.
  m_model->LandcodeControle = [](QString& code) {
    // code goes in and comes back: the checked or picked text replaces it even when the check
    // fails, and the result tells the model whether it is good.
    const specifications::CodeCheck c = specifications::ControleerLandcode(code, specifications::KiesLandcode);
    code = c.text;
    return c.ok;
  };
  // textChanged also fires for setText and clear, so the model's search text and the button follow
  // in those cases too. As the default button it answers Enter while there is something to search
  // for.
  connect(m_edtZoek, &QLineEdit::textChanged, this, [this](const QString& t) {
    m_model->Zoektekst = t;
    m_btnZoekVolgende->setEnabled(!t.isEmpty());
    m_btnZoekVolgende->setDefault(!t.isEmpty());
  });
  connect(m_btnZoekVolgende, &QPushButton::clicked, this, &TfrmAangifte2::ZoekVolgende);
  m_edtZoek->installEventFilter(this);

  // Position and size: the whole height the desktop leaves.
  const QScreen* scherm = QApplication::primaryScreen();
  // Without a screen the height falls back to 727.
  const int hoogte = scherm ? scherm->availableGeometry().height() : 727;
  move(1, 1);
  resize(985, hoogte);
  toonGewijzigd(false);
  // Looks the buttons up by name among the form's children, which they have become only now that
  // the layouts are attached.
  KoppelAangifteKnoppen(*this);
}

TfrmAangifte2::~TfrmAangifte2() {
  // The rows and frames on the panels point into the model: they go first,
  // the window of the rows (which lets go of them) before them.
  delete m_venster;
  // Left to Qt, the children would be deleted in the base class destructor, when m_model is
  // already gone.
  for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete w;
}

// Builds the front sheet with empty controls; toonVoorblad fills them. A new field needs a line
// there and one in voorbladGewijzigd, or it gets lost on one of the two ways.
QWidget* TfrmAangifte2::bouwVoorblad() {
  const AangifteVariantInstelling& inst = m_model->Instelling();
  auto* p = paneel(QStringLiteral("pnlOverige"));
  auto* kolom = new QVBoxLayout(p);
  auto* boekjaar = new QHBoxLayout;
  m_edtBoekjaarVan = maakDatum(QStringLiteral("edtBoekjaarVan"));
  m_edtBoekjaarTot = maakDatum(QStringLiteral("edtBoekjaarTot"));
  boekjaar->addWidget(new QLabel(QStringLiteral("Boekjaar van")));
  boekjaar->addWidget(m_edtBoekjaarVan);
  boekjaar->addWidget(new QLabel(QStringLiteral("tot en met")));
  boekjaar->addWidget(m_edtBoekjaarTot);
  boekjaar->addStretch(1);
  kolom->addLayout(boekjaar);

  auto* nieuweNaam = new QWidget;
  nieuweNaam->setObjectName(QStringLiteral("pnlNieuweNaam"));
  auto* nn = new QFormLayout(nieuweNaam);
  m_edtNaamOnderneming = maakEdit(QStringLiteral("edtNaamOnderneming"));
  m_edtOudeNaamOnderneming = maakEdit(QStringLiteral("edtOudeNaamOnderneming"));
  m_chkNaamGewijzigd = new QCheckBox(QStringLiteral("Naam onderneming gewijzigd"));
  m_chkNaamGewijzigd->setObjectName(QStringLiteral("chkNaamGewijzigd"));
  m_edtRechtsvorm = maakEdit(QStringLiteral("edtRechtsvorm"));
  nn->addRow(QStringLiteral("Naam onderneming"), m_edtNaamOnderneming);
  nn->addRow(QString(), m_chkNaamGewijzigd);
  nn->addRow(QStringLiteral("Oude naam onderneming"), m_edtOudeNaamOnderneming);
  nn->addRow(QStringLiteral("Rechtsvorm"), m_edtRechtsvorm);
  kolom->addWidget(nieuweNaam);

  auto* muntsoort = new QWidget;
  muntsoort->setObjectName(QStringLiteral("pnlMuntsoort"));
  auto* ms = new QHBoxLayout(muntsoort);
  m_chkReglFuncValuta = new QCheckBox(QStringLiteral("Ik maak voor 2011 gebruik van de"));
  m_chkReglFuncValuta->setObjectName(QStringLiteral("chkReglFuncValuta"));
  m_edtIngangsdatum = maakDatum(QStringLiteral("edtIngangsdatum"));
  m_edtValutacode = maakEdit(QStringLiteral("edtValutacode"), 3);
  auto* lijst = new QLabel(QStringLiteral("<a href=\"#\">lijst</a>"));
  lijst->setObjectName(QStringLiteral("lblValutacodeLijst"));
  connect(lijst, &QLabel::linkActivated, this, [this] { valutacodeControleren(true); });
  // The filter is there for the moment the focus leaves: eventFilter then checks the code.
  m_edtValutacode->installEventFilter(this);
  ms->addWidget(m_chkReglFuncValuta);
  ms->addWidget(m_edtIngangsdatum);
  ms->addWidget(m_edtValutacode);
  ms->addWidget(lijst);
  ms->addStretch(1);
  kolom->addWidget(muntsoort);

  auto* ondertekening = new QGroupBox(QStringLiteral("Ondertekening:"));
  ondertekening->setObjectName(QStringLiteral("grpOndertekening"));
  auto* od = new QFormLayout(ondertekening);
  m_edtNaam = maakEdit(QStringLiteral("edtNaam"));
  m_edtFunctie = maakEdit(QStringLiteral("edtFunctie"));
  m_edtPlaats = maakEdit(QStringLiteral("edtPlaats"));
  m_edtLand = maakEdit(QStringLiteral("edtLand"));
  m_edtTelefoon = maakEdit(QStringLiteral("edtTelefoonOndertekenaar"));
  od->addRow(QStringLiteral("Naam"), m_edtNaam);
  od->addRow(QStringLiteral("Functie"), m_edtFunctie);
  od->addRow(QStringLiteral("Plaats"), m_edtPlaats);
  od->addRow(QStringLiteral("Land"), m_edtLand);
  od->addRow(QStringLiteral("Telefoon"), m_edtTelefoon);
  // The loop over the hidden panels further down takes away and does not bring back, so a group
  // hidden here stays hidden.
  ondertekening->setVisible(inst.ondertekeningZichtbaarInVenster);
  kolom->addWidget(ondertekening);

  auto* overig = new QFormLayout;
  m_edtOmschrActiviteiten = maakEdit(QStringLiteral("edtOmschrActiviteiten"), 70);
  m_edtBankrekening = maakEdit(QStringLiteral("edtBankrekeningnummerWijzigen"), 70);
  overig->addRow(QStringLiteral("Omschrijving activiteiten"), m_edtOmschrActiviteiten);
  overig->addRow(QStringLiteral("Bankrekeningnummer wijzigen"), m_edtBankrekening);
  kolom->addLayout(overig);

  auto* akkoord = new QWidget;
  akkoord->setObjectName(QStringLiteral("pnlAkkoordMetVA"));
  auto* ak = new QVBoxLayout(akkoord);
  auto* lbl1 = new QLabel(QStringLiteral("Als u een voorlopige aanslag over ") + QStringLiteral("2012"));
  lbl1->setObjectName(QStringLiteral("lblAkkoordMetVA1"));
  auto* lbl2 = new QLabel;
  lbl2->setObjectName(QStringLiteral("lblAkkoordMetVA2"));
  auto* rad = new QGroupBox;
  rad->setObjectName(QStringLiteral("radAkkoordMetVA"));
  auto* radRij = new QHBoxLayout(rad);
  m_radJa = new QRadioButton(QStringLiteral("Ja"));
  m_radNee = new QRadioButton(QStringLiteral("Nee"));
  radRij->addWidget(m_radJa);
  radRij->addWidget(m_radNee);
  radRij->addStretch(1);
  ak->addWidget(lbl1);
  ak->addWidget(lbl2);
  ak->addWidget(rad);
  kolom->addWidget(akkoord);
  kolom->addStretch(1);

  auto* versie = new QLabel(QStringLiteral("versie 15 november 2012"));
  versie->setObjectName(QStringLiteral("lblVersie"));
  if (inst.versieLabelLinks) {
    versie->setFixedWidth(503);
    kolom->addWidget(versie, 0, Qt::AlignLeft);
  } else {
    kolom->addWidget(versie, 0, Qt::AlignRight);
  }

  // Must follow the building of the panels, as the names are looked up among the children of p; a
  // name that is not on this sheet is skipped.
  for (const QString& naam : inst.verborgenPanelen)
    if (QWidget* w = p->findChild<QWidget*>(naam)) w->setVisible(false);

  // Every edit of a front-sheet control changes the return.
  for (QLineEdit* e : p->findChildren<QLineEdit*>())
    connect(e, &QLineEdit::textEdited, this, &TfrmAangifte2::voorbladGewijzigd);
  for (TOltraDateEdit* d : {m_edtBoekjaarVan, m_edtBoekjaarTot, m_edtIngangsdatum})
    connect(d, &specifications::TCustomDateEdit::dateChanged, this, &TfrmAangifte2::voorbladGewijzigd);
  // toggled, unlike textEdited, also fires when the program sets a value, which is why
  // voorbladGewijzigd looks at m_bezigMetTonen.
  for (QCheckBox* c : {m_chkNaamGewijzigd, m_chkReglFuncValuta})
    connect(c, &QCheckBox::toggled, this, &TfrmAangifte2::voorbladGewijzigd);
  // Going from Ja to Nee fires twice, once per button; voorbladGewijzigd reads the whole sheet
  // both times, so the last run stores the final choice.
  for (QRadioButton* r : {m_radJa, m_radNee}) connect(r, &QRadioButton::toggled, this, &TfrmAangifte2::voorbladGewijzigd);
  // The old name is typed only for a changed name.
  m_edtOudeNaamOnderneming->setEnabled(false);
  connect(m_chkNaamGewijzigd, &QCheckBox::toggled, m_edtOudeNaamOnderneming, &QWidget::setEnabled);
  return p;
}

void TfrmAangifte2::koppelBoekjaar() {
  for (TOltraDateEdit* d : {m_edtBoekjaarVan, m_edtBoekjaarTot})
    connect(d, &specifications::TCustomDateEdit::verlaten, this, &TfrmAangifte2::edtBoekjaarExit);
}

void TfrmAangifte2::edtBoekjaarExit(Qt::FocusReason reden) {
  // Another window taking over (a message, another program) leaves the
  // focus where it is: the user has not left the date.
  if (reden == Qt::ActiveWindowFocusReason) return;
  // Both dates go along whichever edit was left; an empty answer means there is nothing to report.
  const QString melding = m_model->BoekjaarVerlaten(m_edtBoekjaarVan->Date(), m_edtBoekjaarTot->Date());
  if (melding.isEmpty()) return;
  // The dates are cleared before the message opens: leaving an edit while it
  // shows finds no year left to check.
  m_bezigMetTonen = true;
  // Set under the flag, otherwise the first edit could write the sheet back while the second still
  // holds its old date.
  m_edtBoekjaarVan->SetDate(m_model->Voorblad().boekjaarVan);
  m_edtBoekjaarTot->SetDate(m_model->Voorblad().boekjaarTot);
  m_bezigMetTonen = false;
  ui::dialogs().information(melding);
  // Done after the message, because the box takes the focus while it is open.
  m_edtBoekjaarVan->setFocus(Qt::OtherFocusReason);
}

// Makes the panel around one grid: gridNaam selects the extras below it, and slot is the question
// the jump label goes to. The model must have a grid under gridNaam, as TAangifteGrid looks up its
// layout and its contents by that name.
QWidget* TfrmAangifte2::bouwGridPaneel(const QString& naam, const QString& gridNaam, const QString& springLabel,
                                       int slot) {
  // The grid draws and checks itself; here it gets the keys that change the
  // return, the status bar's hint, its hint memo and the totals below it.
  auto* p = paneel(naam);
  auto* kolom = new QVBoxLayout(p);
  auto* grid = new TAangifteGrid(*m_model, gridNaam, *m_piep);
  grid->installEventFilter(this);
  kolom->addWidget(grid, 1);
  connect(grid, &TAangifteGrid::Gewijzigd, this, &TfrmAangifte2::toonUitkomsten);
  QString memoNaam;
  if (gridNaam == QLatin1String("grdS1C")) memoNaam = QStringLiteral("mmoEnergieOfMilieuInvesteringsaftrekInvulHint");
  if (gridNaam == QLatin1String("grdAandeelhouders")) memoNaam = QStringLiteral("mmoAandeelhoudersHint");
  if (!memoNaam.isEmpty()) {
    auto* memo = new QPlainTextEdit;
    memo->setObjectName(memoNaam);
    memo->setReadOnly(true);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setFixedHeight(80);
    connect(grid, &TAangifteGrid::Hint, memo, [memo](const QString& t) { memo->setPlainText(t); });
    kolom->addWidget(memo);
  }
  // Puts read-only fields under the grid and files them in m_uitkomsten by name. toonUitkomsten
  // finds them by the same names, so a name changed here must be changed there too; a mismatch
  // leaves the field empty without a message.
  auto uitkomsten = [&](std::initializer_list<std::pair<const char*, const char*>> velden) {
    auto* vorm = new QFormLayout;
    for (const auto& [veld, tekst] : velden) {
      auto* e = new QLineEdit;
      e->setObjectName(QString::fromLatin1(veld));
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
      e->setAlignment(Qt::AlignRight);
      e->setFixedWidth(100);
      m_uitkomsten[e->objectName()] = e;
      vorm->addRow(QString::fromUtf8(tekst), e);
    }
    kolom->addLayout(vorm);
  };
  if (gridNaam == QLatin1String("grdS1C"))
    uitkomsten({{"edtlblTotaalEnergieOfMilieuInvestAftrek", "Totaal energie- of milieu-investeringsaftrek"}});
  if (gridNaam == QLatin1String("grdS1E")) {
    uitkomsten({{"edtTotaalDesinvesteringsbijtelling", "Totaal desinvesteringsbijtelling"}});
    // The label starts with a fixed text of the model; toonUitkomsten replaces it with the label
    // of the outcome.
    auto* drempel = new QLabel(TAangifteModel::DesinvesteringNogNietBerekend);
    drempel->setObjectName(QStringLiteral("DesinvesteringsbijtellingGrensbereiktLabel"));
    m_lblDrempel = drempel;
    kolom->addWidget(drempel);
  }
  if (gridNaam == QLatin1String("grdS1D")) {
    uitkomsten({{"edtKiaTotaalInvesteringenDitJaar", "Totaal investeringen dit boekjaar"},
                {"edtKiaTotaalInvesteringenVorigJaar", "Totaal investeringen vorig boekjaar"},
                {"edtKiaAftrekVolgensTabelDitJaar", "Aftrek volgens tabel dit boekjaar"},
                {"edtKiaAftrekVolgensTabelVorigJaar", "Aftrek volgens tabel vorig boekjaar"},
                {"edtKiaVolgendeBoekjaren", "Aftrek volgende boekjaren"},
                {"edtKIA", "Kleinschaligheidsinvesteringsaftrek"}});
    auto* hint = new QWidget;
    hint->setObjectName(QStringLiteral("KiaSamenwerkingsverbandInvulHintPanel"));
    auto* rij = new QHBoxLayout(hint);
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("KiaSamenwerkingsverbandInvulHintLabel2"));
    rij->addWidget(label);
    kolom->addWidget(hint);
  }
  if (!springLabel.isEmpty()) {
    auto* spring = new QLabel(QStringLiteral("<a href=\"#\">Ga naar vraag</a>"));
    spring->setObjectName(springLabel);
    connect(spring, &QLabel::linkActivated, this, [this, slot] {
      // The slot is looked up at the click and not while building, because the model's questions
      // are set up later, in InitialiseerVragen. A slot without a question does nothing.
      if (TVraag* v = m_model->Vraag(slot)) m_model->SelecteerKnoop(v);
    });
    kolom->addWidget(spring);
  }
  return p;
}

// When the model has no frame under this name the panel stays empty. The frame widget's name swaps
// the prefix: pnlSpecDeeln holds fraSpecDeeln.
QWidget* TfrmAangifte2::bouwFramePaneel(const QString& naam) {
  auto* p = paneel(naam);
  auto* kolom = new QVBoxLayout(p);
  kolom->setContentsMargins(0, 0, 0, 0);
  if (TRepeterendeVragen* frame = m_model->Frame(naam)) {
    auto* fra = new TfraRepeterendeVragen(*frame);
    fra->setObjectName("fra" + naam.mid(3));
    kolom->addWidget(fra);
  }
  return p;
}

void TfrmAangifte2::InitialiseerVragen() {
  // A window already made means the questions stand, so the call that comes with each new client
  // costs nothing after the first.
  if (m_venster) return;
  m_model->InitialiseerVragen();
  // The window itself stays hidden: it is kept for its navigation and its hold on the rows, while
  // its tree and its scroll area move into this form.
  m_venster = new TVragenVenster(m_model->Lijst(), m_piep, this);
  m_venster->setVisible(false);
  // The tree and the question list go to their places in this form.
  m_boom = m_venster->Boom();
  m_boom->setObjectName(QStringLiteral("treVragen"));
  m_boom->setFont(QFont(QStringLiteral("Arial Narrow"), 9));
  m_boom->setItemDelegate(new KnoopKleurDelegate(m_boom));
  auto* indexKolom = static_cast<QVBoxLayout*>(m_indexPaneel->layout());
  // Position 1 is right under the Index label and above the search row.
  indexKolom->insertWidget(1, m_boom, 1);
  if (auto* lblIndex = m_indexPaneel->findChild<QLabel*>(QStringLiteral("lblIndex"))) lblIndex->setBuddy(m_boom);
  QScrollArea* box = m_venster->Gebied();
  // The event filter of the buttons finds the list by this name at the first showing, to take over
  // the wheel.
  box->setObjectName(QStringLiteral("boxAangifte"));
  box->setFixedWidth(kPaneelBreedte);
  m_panelen->insertWidget(1, box);

  // The fixed nodes before the question nodes.
  const auto& index = m_model->Index();
  // vast keeps the items by their place in the index, so a parent must stand before its children
  // there. With parents -1, 0, 0, -1 the first and fourth become top nodes 0 and 1, and the second
  // and third hang under the first. Because top counts up, the fixed top nodes end in order before
  // the question nodes.
  std::vector<QTreeWidgetItem*> vast;
  int top = 0;
  for (int i = 0; i < m_model->AantalVasteKnopen(); ++i) {
    const TIndexKnoop& k = index[std::size_t(i)];
    auto* item = new QTreeWidgetItem(QStringList{k.tekst});
    if (k.ouder < 0)
      m_boom->insertTopLevelItem(top++, item);
    else
      vast[std::size_t(k.ouder)]->addChild(item);
    vast.push_back(item);
  }
  m_boom->expandAll();
  // Done after the last insertion, as an added node shifts the numbers of those below it.
  nummerItems();
  const QString hint = m_model->KiaSamenwerkingsverbandHint();
  if (hint.isEmpty())
    findChild<QWidget*>(QStringLiteral("KiaSamenwerkingsverbandInvulHintPanel"))->setVisible(false);
  else
    findChild<QLabel*>(QStringLiteral("KiaSamenwerkingsverbandInvulHintLabel2"))->setText(hint);
  m_boom->installEventFilter(this);
  // Connected after the filling, so building the tree switches no panels; the selection that
  // follows brings up the first one.
  connect(m_boom, &QTreeWidget::currentItemChanged, this, &TfrmAangifte2::knoopGewisseld);
  SelecteerIndex(0);
}

// Counts depth first from 0, collapsed nodes included. The model uses the same numbers in
// ZoekVolgende and OpSelecteerKnoop, so the tree must keep the shape and order of the model's
// index, and a node added later needs a new numbering.
void TfrmAangifte2::nummerItems() {
  int i = 0;
  for (QTreeWidgetItemIterator it(m_boom); *it; ++it) (*it)->setData(0, kIndexRol, i++);
}

// Counts along the tree instead of reading kIndexRol. Null before the tree exists and for a number
// outside it.
QTreeWidgetItem* TfrmAangifte2::Item(int index) const {
  if (!m_boom || index < 0) return nullptr;
  int i = 0;
  for (QTreeWidgetItemIterator it(m_boom); *it; ++it, ++i)
    if (i == index) return *it;
  return nullptr;
}

int TfrmAangifte2::IndexVan(QTreeWidgetItem* item) const { return item ? item->data(0, kIndexRol).toInt() : -1; }

// A number without a node leaves the selection alone, so callers need no check of their own, also
// before the tree is built.
void TfrmAangifte2::SelecteerIndex(int index) {
  if (QTreeWidgetItem* item = Item(index)) m_boom->setCurrentItem(item);
}

QString TfrmAangifte2::ZichtbaarPaneel() const { return m_panelen->currentWidget()->objectName(); }

void TfrmAangifte2::knoopGewisseld(QTreeWidgetItem* nieuw, QTreeWidgetItem* /*oud*/) {
  // No node selected: nothing to show (the tree has just been emptied).
  if (!nieuw) return;
  TVraag* v = vraagVan(nieuw);
  // The node's text and whether it carries a question decide the panel. An empty or unknown name
  // ends at the empty panel.
  const QString naam = PaneelNaam(PaneelVoorKnoop(nieuw->text(0), v != nullptr));
  QWidget* doel = naam.isEmpty() ? m_leeg : m_panelen->findChild<QWidget*>(naam, Qt::FindDirectChildrenOnly);
  m_panelen->setCurrentWidget(doel ? doel : m_leeg);
  // The frames stay alive behind one another in the stack; scroll sync is on for the one in view
  // and off for the rest, so a hidden frame does not react.
  for (const char* frame : {"pnlSpecDeeln", "pnlVoegDoMa", "pnlOntvDoMa", "pnlBeeindOntbVereffDo"})
    if (QWidget* p = m_panelen->findChild<QWidget*>(QString::fromLatin1(frame), Qt::FindDirectChildrenOnly))
      if (auto* fra = p->findChild<TfraRepeterendeVragen*>()) fra->SetScrollSync(p == doel);
  // Totals open the nodes below them by themselves.
  if (AutoExpand(v)) nieuw->setExpanded(true);
}

void TfrmAangifte2::showEvent(QShowEvent* ev) {
  QDialog::showEvent(ev);
  // A return starts in the index.
  if (m_boom) m_boom->setFocus(Qt::OtherFocusReason);
}

// Watches the objects it was installed on: the tree, the search field, the currency code and the
// grids. Enter on a tree node is the one event it keeps for itself; the others go on to the base
// class.
bool TfrmAangifte2::eventFilter(QObject* obj, QEvent* ev) {
  if (obj == m_edtValutacode && ev->type() == QEvent::FocusOut) {
    // Leaving the edit, not the window losing the focus or a menu opening.
    const Qt::FocusReason reden = static_cast<QFocusEvent*>(ev)->reason();
    if (reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason) valutacodeControleren(false);
    return QDialog::eventFilter(obj, ev);
  }
  if (ev->type() == QEvent::FocusIn) {
    if (obj == m_boom)
      m_model->NavigatieHulp(TAangifteModel::HulpIndex);
    else if (obj == m_edtZoek)
      m_model->NavigatieHulp(TAangifteModel::HulpZoeken);
    else if (qobject_cast<QTableWidget*>(obj))
      m_model->NavigatieHulp(TAangifteModel::HulpGrid);
  } else if (ev->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(ev);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (obj == m_boom && enter) {
      QTreeWidgetItem* item = m_boom->currentItem();
      if (!item) return false;
      // A control named for the node's text goes before the question's own first control. A node
      // with a question and no such name jumps into the question list; otherwise the named control
      // gets the focus, if it exists.
      if (TVraag* v = vraagVan(item); v && EnterControlVoorKnoop(item->text(0)).isEmpty()) {
        m_venster->GaNaar(m_venster->Navigatie().EersteControl(*v));
      } else {
        const QString naam = EnterControlVoorKnoop(item->text(0));
        if (QWidget* w = naam.isEmpty() ? nullptr : findChild<QWidget*>(naam)) w->setFocus(Qt::OtherFocusReason);
      }
      return true;
    }
    // Arrow and function keys carry no text and do not count as typing in the grid.
    if (qobject_cast<QTableWidget*>(obj) && !k->text().isEmpty()) m_model->GridToets();
  }
  return QDialog::eventFilter(obj, ev);
}

void TfrmAangifte2::ZoekVolgende() {
  // Gives -1 without a tree or a selected node, and then there is no place to search from.
  const int vanaf = IndexVan(m_boom ? m_boom->currentItem() : nullptr);
  if (vanaf < 0 || m_edtZoek->text().isEmpty()) return;
  const int treffer = m_model->ZoekVolgende(vanaf, m_edtZoek->text());
  bool opTreffer = false;
  if (treffer >= 0) {
    QTreeWidgetItem* item = Item(treffer);
    m_boom->setCurrentItem(item);
    if (TVraag* v = vraagVan(item)) m_venster->GaNaar(m_venster->Navigatie().EersteControl(*v));
    // Going to the question may move the selection, so it is checked afterwards whether the hit is
    // still the current node; the result text depends on that.
    opTreffer = m_boom->currentItem() == item;
  }
  const QString tekst = m_model->ZoekResultaatTekst(treffer, opTreffer);
  m_lblNotFound->setText(tekst);
  if (!tekst.isEmpty()) {
    m_lblNotFound->setVisible(true);
    m_piep->Piep();
    m_timZoek->start();
  }
}

// Puts the form in one of two states. With changes Opslaan and Annuleren show; without them
// Sluiten does, and the partner copy, which gets the return's file name, can be used.
void TfrmAangifte2::toonGewijzigd(bool gewijzigd) {
  m_btnOpslaan->setVisible(gewijzigd);
  m_btnOpslaan->setEnabled(gewijzigd);
  m_btnAnnuleren->setVisible(gewijzigd);
  m_btnAnnuleren->setEnabled(gewijzigd);
  m_btnOK->setVisible(!gewijzigd);
  m_btnOK->setEnabled(!gewijzigd);
  m_btnIdemPartner->setEnabled(!gewijzigd);
}

void TfrmAangifte2::voorbladGewijzigd() {
  if (m_bezigMetTonen) return;
  // The whole sheet is read on each change, so it does not matter which control fired.
  m_model->WijzigVoorblad([this](TVoorblad& v) {
    v.boekjaarVan = m_edtBoekjaarVan->Date();
    v.boekjaarTot = m_edtBoekjaarTot->Date();
    v.naamOnderneming = m_edtNaamOnderneming->text();
    v.oudeNaamOnderneming = m_edtOudeNaamOnderneming->text();
    v.naamGewijzigd = m_chkNaamGewijzigd->isChecked();
    v.rechtsvorm = m_edtRechtsvorm->text();
    v.reglFuncValuta = m_chkReglFuncValuta->isChecked();
    v.ingangsdatum = m_edtIngangsdatum->Date();
    v.valutacode = m_edtValutacode->text();
    v.naam = m_edtNaam->text();
    v.functie = m_edtFunctie->text();
    v.plaats = m_edtPlaats->text();
    v.land = m_edtLand->text();
    v.telefoonOndertekenaar = m_edtTelefoon->text();
    v.omschrActiviteiten = m_edtOmschrActiviteiten->text();
    v.bankrekeningnummerWijzigen = m_edtBankrekening->text();
    // 0 is Ja, 1 is Nee and -1 no answer; toonVoorblad reads the same three back.
    v.akkoordMetVA = m_radJa->isChecked() ? 0 : m_radNee->isChecked() ? 1 : -1;
  });
}

void TfrmAangifte2::valutacodeControleren(bool lijst) {
  // The picker takes the focus from the edit: that exit checks nothing more.
  if (m_valutaBezig) return;
  m_valutaBezig = true;
  if (lijst)
    specifications::KiesValutacodeUitLijst(m_edtValutacode, nullptr, false);
  else
    specifications::ControleerValutacode(m_edtValutacode, nullptr);
  m_valutaBezig = false;
  // A code the picker put in is a change of the front sheet too.
  voorbladGewijzigd();
}

void TfrmAangifte2::toonUitkomsten() {
  auto zet = [this](const char* naam, const QString& tekst) {
    // A field that is not in the map is passed over, and equal text is not set again.
    auto it = m_uitkomsten.find(QString::fromLatin1(naam));
    if (it != m_uitkomsten.end() && it->second->text() != tekst) it->second->setText(tekst);
  };
  // As an amount edit: no text at 0.
  auto bedrag = [](std::int64_t v) { return v == 0 ? QString() : GetalNaarTekst(v); };
  zet("edtlblTotaalEnergieOfMilieuInvestAftrek", bedrag(m_model->TotaalEnergieOfMilieuInvestAftrek()));
  const TKiaUitkomst& k = m_model->KiaUitkomst();
  zet("edtKiaTotaalInvesteringenDitJaar", bedrag(k.totaalDitJaar));
  zet("edtKiaTotaalInvesteringenVorigJaar", bedrag(k.totaalVorigJaar));
  // The percentages come as ready text and skip the rule for 0.
  zet("edtKiaAftrekVolgensTabelDitJaar", k.percentageDitJaar);
  zet("edtKiaAftrekVolgensTabelVorigJaar", k.percentageVorigJaar);
  zet("edtKiaVolgendeBoekjaren", bedrag(k.volgendeBoekjaren));
  zet("edtKIA", bedrag(k.aftrekDitJaar));
  const TDesinvesteringUitkomst& d = m_model->DesinvesteringUitkomst();
  zet("edtTotaalDesinvesteringsbijtelling", bedrag(d.totaalBijtelling));
  if (m_lblDrempel) m_lblDrempel->setText(d.label);
}

void TfrmAangifte2::toonVoorblad() {
  // Held until the radio buttons are done: without it a check box that toggles halfway would copy
  // the controls not yet filled over the model's sheet.
  m_bezigMetTonen = true;
  const TVoorblad& v = m_model->Voorblad();
  m_edtBoekjaarVan->SetDate(v.boekjaarVan);
  m_edtBoekjaarTot->SetDate(v.boekjaarTot);
  m_edtNaamOnderneming->setText(v.naamOnderneming);
  m_edtOudeNaamOnderneming->setText(v.oudeNaamOnderneming);
  m_chkNaamGewijzigd->setChecked(v.naamGewijzigd);
  // Set directly as well, because setChecked with an unchanged value sends no toggled.
  m_edtOudeNaamOnderneming->setEnabled(v.naamGewijzigd);
  m_edtRechtsvorm->setText(v.rechtsvorm);
  m_chkReglFuncValuta->setChecked(v.reglFuncValuta);
  m_edtIngangsdatum->SetDate(v.ingangsdatum);
  m_edtValutacode->setText(v.valutacode);
  m_edtNaam->setText(v.naam);
  m_edtFunctie->setText(v.functie);
  m_edtPlaats->setText(v.plaats);
  m_edtLand->setText(v.land);
  m_edtTelefoon->setText(v.telefoonOndertekenaar);
  m_edtOmschrActiviteiten->setText(v.omschrActiviteiten);
  m_edtBankrekening->setText(v.bankrekeningnummerWijzigen);
  // Neither button checked needs the group's exclusivity off for a moment.
  for (QRadioButton* r : {m_radJa, m_radNee}) r->setAutoExclusive(false);
  // After a client with Ja and now a value of -1, setChecked(false) on Ja would be ignored in an
  // exclusive group, and the old answer would stay on screen.
  m_radJa->setChecked(v.akkoordMetVA == 0);
  m_radNee->setChecked(v.akkoordMetVA == 1);
  for (QRadioButton* r : {m_radJa, m_radNee}) r->setAutoExclusive(true);
  m_bezigMetTonen = false;
}

// Brings the whole window in line with the model. Call it after the model was changed outside the
// controls, as the import button does; it also works before the question list is built.
void TfrmAangifte2::ToonModel() {
  toonVoorblad();
  for (TAangifteGrid* grid : findChildren<TAangifteGrid*>()) grid->Herlaad();
  toonUitkomsten();
  if (m_venster) m_venster->VerversAlles();
  m_edtZoek->setText(m_model->Zoektekst);
  // Comes after the controls, so the buttons end in the state the model reports, whatever the
  // filling set off.
  toonGewijzigd(m_model->Gewijzigd());
  if (m_boom) m_boom->viewport()->update();
}

void TfrmAangifte2::Leegmaken() {
  // The model goes first, because ToonModel below copies from it.
  m_model->Leegmaken();
  m_lblNotFound->clear();
  m_lblNotFound->setVisible(false);
  m_timZoek->stop();
  ToonModel();
  SelecteerIndex(0);
}

bool TfrmAangifte2::ToonModaal() {
  const TKlant& k = m_model->Klant();
  const QString tekst = "Aangifte " + k.Omschrijving();
  const QStringList knoppen{QStringLiteral("Sluiten"), QStringLiteral("Annuleren")};
  // The numbers are places in knoppen: 0 is Sluiten, 1 is Annuleren. The window runs inside the
  // callback, so exec happens when the dialog service calls it, and the method returns true for a
  // window closed with Sluiten.
  const ui::ChoiceRequest vraag{windowTitle(), tekst, knoppen, QStringLiteral("Sluiten"),
                                [this](const ui::ChoiceRequest&) { return exec() == QDialog::Accepted ? 0 : 1; }};
  return ui::dialogs().choose(vraag) == 0;
}

// Sluiten, Annuleren, Escape and the window's own close button come together here. When the model
// refuses, returning without the base call keeps the window open.
void TfrmAangifte2::done(int r) {
  if (!m_model->MagSluiten(vraagDialoog)) return;
  // The next client starts at the top.
  SelecteerIndex(0);
  if (m_boom) m_boom->setFocus(Qt::OtherFocusReason);
  QDialog::done(r);
}

}  // namespace zelvo::oltra
