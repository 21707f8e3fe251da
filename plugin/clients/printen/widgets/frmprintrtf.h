#pragma once
// The preview of an RTF document at the printer's page size, two pages side
// by side, with paging, two zooms and printing (all pages or a range).
#include <QDialog>
#include <QPrinter>
#include <memory>

#include "plugin/clients/printen/rtflezer.h"

class QLabel;
class QPrintPreviewWidget;
class QPushButton;
class QStatusBar;

namespace zelvo::oltra {

class TfrmPrintRtf : public QDialog {
  Q_OBJECT
public:
  explicit TfrmPrintRtf(QWidget* parent = nullptr);
  ~TfrmPrintRtf() override;

  QString FileName;

  // 0 portrait, 1 landscape.
  int Orientation() const;
  void SetOrientation(int orientation);
  // Reads FileName and lays it out for the printer's pages; a missing or
  // unreadable file raises Fout.
  void DrawPreview();
  int PageCount() const;
  // The first page in view, from 1.
  int CurrentPage() const;
  // Prints pages `van` to `tot` (0 and 0: all of them) on the window's printer.
  void Print(int van = 0, int tot = 0);
  QPrinter& printer() { return m_printer; }

  void btnEersteClick();
  void btnVorigeClick();
  void btnVolgendeClick();
  void btnLaatsteClick();
  void btnPrintClick();

  QPrintPreviewWidget* pd = nullptr;
  QLabel* lblPaginaNr = nullptr;
  QPushButton* btnEerste = nullptr;
  QPushButton* btnVorige = nullptr;
  QPushButton* btnVolgende = nullptr;
  QPushButton* btnLaatste = nullptr;
  QPushButton* btnPrint = nullptr;
  QPushButton* btnSluiten = nullptr;
  QPushButton* btnHelePagina = nullptr;
  QPushButton* btnPaginaBreedte = nullptr;
  QStatusBar* StatusBar1 = nullptr;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void paginaLabel();
  void legUit(QPrinter* printer);
  void naarPagina(int pagina);

  QPrinter m_printer;
  RtfDocument m_rtf;
};

// Shows the document modally (through the program's dialogs, so tests answer
// it); a missing or unreadable file raises Fout before anything shows.
void ToonRtf(const QString& bestand, const QString& caption, int orientation = 0);
// Prints the whole document on the current printer without showing it.
void PrintRtf(const QString& bestand, int orientation = 0);

}  // namespace zelvo::oltra
