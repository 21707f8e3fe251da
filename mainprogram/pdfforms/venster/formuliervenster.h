#pragma once
// The filled return form in the program's own window: its pages one under the
// other, zoom, printing through CUPS's `lp` (an argument list, never a shell
// string) on the printer the print command chose, saving a copy where the
// user picks, and the desktop's own PDF application for whoever prefers it.
// The filled form lies in the program's private folder, which goes when the
// program ends; "Opslaan als…" is how the user keeps it.
#include <QPdfDocument>
#include <QString>
#include <QWidget>
#include <vector>

#include "mainprogram/pdfforms/formulieruitvoer.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace zelvo::pdfforms {

class TFormulierVenster : public QWidget {
  Q_OBJECT
public:
  explicit TFormulierVenster(QWidget* parent = nullptr);

  // Loads the file; false (and nothing shown) when it is no PDF that can be read.
  bool Laad(const QString& pdfFile);
  const QString& Bestand() const { return bestand_; }
  int PaginaAantal() const;

  // Zoom as a factor of the page's own size (1 = 100 %), between 25 % and 400 %.
  double Zoom() const { return zoom_; }
  void ZetZoom(double factor);
  void Inzoomen();
  void Uitzoomen();
  // The page at the top of the view (0-based) and a jump to a page.
  int HuidigePagina() const { return huidig_; }
  void GaNaarPagina(int pagina);

  // Prints through `lp`, on the destination the print command chose (LPDEST
  // when the window was made); false when `lp` could not start or failed.
  bool Afdrukken();
  // Copies the form into a folder the user picks, as the proposed name; an
  // existing file is only replaced when the user says so. False when nothing
  // was saved.
  bool OpslaanAls();
  // Hands the file to the desktop's default PDF application.
  bool OpenInPdfLezer();
  // Brings the window to the front as soon as no dialog is open any more.
  void KomNaarVoren();

  // The name a saved copy gets; "Aangifte 2011.pdf" unless set.
  QString voorgesteldeNaam = QStringLiteral("Aangifte 2011.pdf");
  // The printer destination and print program (tests set their own).
  QString printBestemming;
  QString printProgramma = QStringLiteral("lp");

  QLabel* LabelPagina = nullptr;
  QLabel* LabelZoom = nullptr;
  QPushButton* ButtonAfdrukken = nullptr;
  QPushButton* ButtonOpslaan = nullptr;
  QPushButton* ButtonPdfLezer = nullptr;

  // The rendered page widgets (for tests): one label per page.
  const std::vector<QLabel*>& Paginas() const { return paginas_; }

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  void tekenPaginas();
  void werkLabelsBij();
  int paginaBovenaan() const;

  QPdfDocument document_;
  QString bestand_;
  double zoom_ = 1.0;
  QScrollArea* scroll_ = nullptr;
  QWidget* vlak_ = nullptr;
  QVBoxLayout* kolom_ = nullptr;
  std::vector<QLabel*> paginas_;
  int huidig_ = 0;
  bool zelfGescrold_ = false;
};

// The output the program uses: "show" in its own window (falling back to the
// desktop's PDF application when the window cannot read the file), "print"
// through `lp` as the desktop output does.
class VensterFormulierUitvoer : public FormulierUitvoer {
public:
  bool Toon(const QString& pdfFile) override;
  bool Druk(const QString& pdfFile) override { return desktop_.Druk(pdfFile); }

private:
  DesktopFormulierUitvoer desktop_;
};

}  // namespace zelvo::pdfforms
