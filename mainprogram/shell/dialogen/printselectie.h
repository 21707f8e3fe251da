#pragma once
// The print selection: several reports and letters of the current client
// printed at once, for the taxpayer or the partner. It lives for the whole run
// and is only shown and hidden by its commands. What it needs of the main
// window (the current person, switching person, running a report command) is
// the small interface below, so the window can be tested with a recording one.
#include <QList>
#include <QString>
#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace zelvo::shell {

class PrintSelectieHost {
public:
  virtual ~PrintSelectieHost() = default;
  // The main window's current person: 1 taxpayer, 2 partner.
  virtual int CurrentPerson() const = 0;
  // The main window's own command to make a person current.
  virtual void SelectPerson(int person) = 0;
  // Runs one of the main window's report commands ("Fiscaal rapport", ...);
  // print 1 prints at once without a preview. True when the report went to
  // its library; false when it did not (a check failed, the library or its
  // procedure is missing, the call failed), which the command has told.
  virtual bool RunReport(const QString& command, int print) = 0;
};

class TFrm_Printselectie : public QWidget {
  Q_OBJECT
public:
  explicit TFrm_Printselectie(QWidget* parent = nullptr);

  void setHost(PrintSelectieHost* host) { host_ = host; }

  // The report commands of the ticked boxes, in the order they are run.
  QStringList GekozenRapporten() const;
  // The person the window prints for (1 or 2).
  int Persoon() const { return persoon_; }

  // "&Print" is enabled exactly when one of the six visible boxes is ticked.
  void CheckBoxClick();
  void AllesSelecterenClick();
  void PrintClick();
  void BelPlichtigeClick();
  void PartnerClick();

  QCheckBox* CheckBoxPrintConsulentRapport = nullptr;
  QCheckBox* CheckBoxPrintAanbiedingsbrief = nullptr;
  QCheckBox* CheckBoxPrintFiscaalRapport = nullptr;
  QCheckBox* CheckBoxPrintSpecificaties = nullptr;
  QCheckBox* CheckBoxPrintDoorzendbrief = nullptr;
  QCheckBox* CheckBoxPrintMachtiging = nullptr;
  QCheckBox* CheckBoxPrintKOVRapport = nullptr;  // hidden, takes part in nothing
  QFrame* PanelPersoon = nullptr;
  QLabel* LabelPersoon = nullptr;
  QToolButton* BelPlichtigeSpeedButton = nullptr;
  QToolButton* PartnerSpeedButton = nullptr;
  QPushButton* ButtonPrint = nullptr;
  QPushButton* ButtonAllesSelecteren = nullptr;
  QPushButton* ButtonSluiten = nullptr;

protected:
  void showEvent(QShowEvent* event) override;

private:
  struct Keuze {
    QCheckBox* box;
    QString rapport;
  };
  void toonPersoon(int persoon);

  PrintSelectieHost* host_ = nullptr;
  int persoon_ = 1;
  QList<Keuze> keuzes_;
};

}  // namespace zelvo::shell
