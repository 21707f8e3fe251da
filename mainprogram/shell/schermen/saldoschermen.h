#pragma once
// The four small read-only screens that show how the balance of a return is
// reached, the taxpayer in a red column and the fiscal partner in a green
// one: the tax-credit overview, the balance, end balance I and end balance II.
// One builder makes them from their rows; the amounts are the totals
// records' fields, plus a few the screens compute when they are shown.
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/currency.h"

class QFrame;
class QLabel;
class QPlainTextEdit;

namespace zelvo {
class TDataModule1;
}

namespace zelvo::shell {

class SaldoScherm : public QDialog {
  Q_OBJECT
public:
  // Where a row's amount comes from.
  enum class Bron {
    Berekend,   // a calculated field of B_Totalen ("_BPL"; the partner's "_PAR")
    Totalen,    // a stored field of the person's own totals record (B_Totalen / P_Totalen)
    Berekening, // B_Berekend / P_Berekend
    Formule,    // computed by the screen when it is shown
  };
  struct Rij {
    QString caption;
    Bron bron = Bron::Berekend;
    QString veld;                              // for the field kinds
    std::function<QString(int persoon)> formule;  // for Formule
    QString hint;
  };
  enum class PartnerRegel { TenzijNee, AlleenJa };

  SaldoScherm(TDataModule1& gegevens, QWidget* hoofdvenster, const QString& naam, const QString& titel,
              PartnerRegel regel);

  // A block of rows (end balance I has two), with an optional header.
  void voegBlokToe(const QString& kop, const std::vector<Rij>& rijen);
  // The tax-credit overview's note below the columns.
  QPlainTextEdit* voegMemoToe();

  bool partnerZichtbaar() const { return partnerZichtbaar_; }
  // The text of a row's amount for a person (1 taxpayer, 2 partner).
  QString bedragTekst(int blok, int rij, int persoon) const;
  QLabel* caption(int blok, int rij) const;
  QFrame* paneel(int blok, int persoon) const;
  TDataModule1& gegevens() { return gegevens_; }

  // Runs when the screen is shown, after the computed rows are filled.
  std::function<void(SaldoScherm&)> bijTonen;
  // End balance I keeps its place on the main window's corner.
  bool blijfOpPlaats = false;

protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  struct Blok {
    std::vector<Rij> rijen;
    std::vector<QLabel*> captions;
    QFrame* panelen[2] = {nullptr, nullptr};
    std::vector<QWidget*> bedragen[2];
  };
  QWidget* maakBedrag(const Rij& rij, int persoon, QWidget* paneel);
  void vulFormules();

  TDataModule1& gegevens_;
  QWidget* hoofdvenster_;
  bool partnerZichtbaar_ = false;
  std::vector<Blok> blokken_;
  QWidget* inhoud_ = nullptr;
};

// The four screens, as the main window's overview buttons open them.
std::unique_ptr<SaldoScherm> MaakKortingen(TDataModule1& gegevens, QWidget* hoofdvenster);
std::unique_ptr<SaldoScherm> MaakSaldo(TDataModule1& gegevens, QWidget* hoofdvenster);
std::unique_ptr<SaldoScherm> MaakEindsaldo1(TDataModule1& gegevens, QWidget* hoofdvenster);
std::unique_ptr<SaldoScherm> MaakEindsaldo2(TDataModule1& gegevens, QWidget* hoofdvenster);

// Pure parts. End balance I's "Af: ivm Nihilaanslag": X less the end total, at
// least 0, X being the subtotal less the withheld amounts plus the VTL refund.
qint64 NihilaanslagCorrectie(qint64 subeind, qint64 dividend1, qint64 dividend2, qint64 dividend3, qint64 kansspel,
                             qint64 artiesten, qint64 bronbelasting, qint64 terugaveVtl, qint64 spaarrente,
                             qint64 eindtotaal);
// The note on reduced credits from the two reductions; empty when both are 0.
QString KortingenNotitie(Currency bpl, Currency par);
// A computed amount of the balance and end balance II: whole euros, rounded
// half away from zero, with thousands separators (18,52 shows "19").
QString AfgerondeEurosTekst(Currency bedrag);

}  // namespace zelvo::shell
