#pragma once
// The panel of one question row: the ordinary panel in the row's colour, with
// up to four sum strokes painted over it in grey, 3 pixels wide, each ending
// in a short bar that a plus sign may cross.
#include <QColor>
#include <QPoint>
#include <QWidget>
#include <array>

namespace zelvo::oltra {

class TVraagPanel : public QWidget {
  Q_OBJECT
public:
  explicit TVraagPanel(QWidget* parent = nullptr);

  struct Streep {
    QPoint linksBoven;
    QPoint rechtsOnder;
    bool plus = false;
    bool aanwezig() const { return linksBoven.x() != 0; }
  };
  // Stroke 1..4; an upper-left x of 0 is no stroke.
  void SetStreep(int nummer, const Streep& streep);
  const Streep& GetStreep(int nummer) const { return m_strepen[size_t(nummer - 1)]; }
  void SetKleur(const QColor& kleur);
  QColor Kleur() const { return m_kleur; }

  static constexpr QColor StreepKleur() { return QColor(128, 128, 128); }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  std::array<Streep, 4> m_strepen{};
  QColor m_kleur = Qt::white;
};

}  // namespace zelvo::oltra
