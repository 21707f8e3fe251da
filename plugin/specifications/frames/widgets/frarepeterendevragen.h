#pragma once
// The widget of a repeated-answer frame: the two title lines, the question
// captions in a box on the left and the answer columns side by side in a
// box that scrolls both ways. It holds no data: every control mirrors the
// frame's model (named as the model names it, "pnlAntwoorden_" + n for the
// columns), what the user does goes into the model, and after each change the
// widget shows the model again (new columns get their widgets then). Entering
// a control turns its column and caption yellow; Enter moves on within the
// column. While ScrollSync is on the captions follow the answers' vertical
// scrolling.
#include <QPointer>
#include <QWidget>
#include <vector>

#include "plugin/specifications/frames/repeterendevragen.h"

class QLabel;
class QScrollArea;

namespace zelvo::oltra {

class TfraRepeterendeVragen : public QWidget {
  Q_OBJECT
public:
  explicit TfraRepeterendeVragen(TRepeterendeVragen& model, QWidget* parent = nullptr);
  ~TfraRepeterendeVragen() override;

  TRepeterendeVragen& Model() const { return m_model; }
  void SetScrollSync(bool aan);
  QScrollArea* Vragen() const { return m_sbxVragen; }
  QScrollArea* Antwoorden() const { return m_sbxAntwoorden; }
  // The panel of column n; none outside the columns.
  QWidget* KolomPanel(int n) const;
  // A control by its model name; none when it has no widget.
  QWidget* ControlWidget(const QString& naam) const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct Kolom {
    QWidget* panel = nullptr;
    std::vector<QWidget*> controls;  // as the model's controls
  };
  void bouw();
  void maakKolom(int n);
  QWidget* maakControl(const TFrameControl& c, QWidget* panel);
  void ververs();
  void toon(const TFrameControl& c, QWidget* w);
  // A control left: the model's check, and the focus back when it refuses.
  void verlaat(QWidget* w, const QString& naam);

  TRepeterendeVragen& m_model;
  QScrollArea* m_sbxVragen = nullptr;
  QScrollArea* m_sbxAntwoorden = nullptr;
  QWidget* m_vragenInhoud = nullptr;
  QWidget* m_antwoordenInhoud = nullptr;
  std::vector<QLabel*> m_captions;
  std::vector<Kolom> m_kolommen;
  int m_breedteVragen = 0;
  bool m_scrollSync = false;
  bool m_verversen = false;
  // The refused control the focus is about to go back to.
  QPointer<QWidget> m_focusTerug;
};

}  // namespace zelvo::oltra
