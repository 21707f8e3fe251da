#include "mainprogram/shell/common/paneelcache.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QMainWindow>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace zelvo::shell {

namespace {
// The kinds of drawing this file keeps.
constexpr qint64 SoortEditPaneel = 1;
constexpr qint64 SoortWerkbalk = 2;
}  // namespace

QStyle* kopieVanApplicatieStijl() {
  if (QStyle* copy = QStyleFactory::create(QApplication::style()->name())) return copy;
  return QStyleFactory::create(QStringLiteral("Fusion"));
}

PaneelCache::PaneelCache() : QProxyStyle(kopieVanApplicatieStijl()) {}

PaneelCache* PaneelCache::gedeeld() {
  static QPointer<PaneelCache> stijl;
  if (!stijl) {
    stijl = new PaneelCache;
    stijl->setParent(qApp);
  }
  return stijl;
}

void PaneelCache::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
  if (element == PE_PanelLineEdit && option && painter && tekenPaneel(*option, *painter, widget)) return;
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void PaneelCache::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  if (element == CE_ToolBar && option && painter && tekenWerkbalk(*option, *painter, widget)) return;
  QProxyStyle::drawControl(element, option, painter, widget);
}

namespace {

// A copy gives the very pixels of the drawing only where the painter puts
// whole pixels of the copy on whole pixels of the surface and blends as the
// drawing would: raster surfaces, whole-pixel moves, full opacity.
bool kopieGeeftZelfdeBeeld(const QPainter& painter, const QPoint& at, qreal dpr) {
  if (!painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::Raster) return false;
  if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1.0) return false;
  if (dpr != std::floor(dpr)) return false;
  const QTransform& t = painter.worldTransform();
  if (t.type() > QTransform::TxTranslate) return false;
  const QPointF plek = t.map(QPointF(at));
  return plek.x() == std::floor(plek.x()) && plek.y() == std::floor(plek.y());
}

// The pixmaps' handles in Qt's pixmap cache by their keys' bytes: a key is
// looked up without being written out as text on every paint. Qt's cache
// drops pixmaps as it needs room; the handles are forgotten after a while,
// when palettes made and dropped (a focus colour) have piled up keys.
QHash<QByteArray, QPixmapCache::Key>& handvatten() {
  static QHash<QByteArray, QPixmapCache::Key> bekend;
  return bekend;
}

}  // namespace

void tekenUitPixmapCache(QPainter& painter, const QRect& rect, std::initializer_list<qint64> sleutel,
                         const std::function<void(QPainter&, const QRect&)>& teken, const QColor& onder) {
  if (rect.isEmpty()) return;
  const qreal dpr = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
  if (!kopieGeeftZelfdeBeeld(painter, rect.topLeft(), dpr)) {
    teken(painter, rect);
    return;
  }
  const qint64 rest[] = {rect.width(), rect.height(), qint64(dpr), qint64(painter.renderHints()),
                         onder.isValid() ? qint64(quint64(onder.rgba64())) : -1};
  QByteArray bytes;
  bytes.reserve(int((sleutel.size() + std::size(rest)) * sizeof(qint64)));
  bytes.append(reinterpret_cast<const char*>(sleutel.begin()), qsizetype(sleutel.size() * sizeof(qint64)));
  bytes.append(reinterpret_cast<const char*>(rest), qsizetype(sizeof(rest)));

  QHash<QByteArray, QPixmapCache::Key>& bekend = handvatten();
  QPixmap beeld;
  const auto it = bekend.constFind(bytes);
  if (it == bekend.cend() || !QPixmapCache::find(*it, &beeld)) {
    beeld = QPixmap(rect.size() * dpr);
    beeld.setDevicePixelRatio(dpr);
    beeld.fill(onder.isValid() ? onder : QColor(Qt::transparent));
    QPainter p(&beeld);
    p.setRenderHints(painter.renderHints());
    p.setPen(painter.pen());
    p.setBrush(painter.brush());
    p.setFont(painter.font());
    teken(p, QRect(QPoint(0, 0), rect.size()));
    p.end();
    if (bekend.size() >= 4096) {
      for (const QPixmapCache::Key& k : std::as_const(bekend)) QPixmapCache::remove(k);
      bekend.clear();
    }
    bekend.insert(bytes, QPixmapCache::insert(beeld));
  }
  painter.drawPixmap(rect.topLeft(), beeld);
}

bool PaneelCache::tekenPaneel(const QStyleOption& option, QPainter& painter, const QWidget* widget) const {
  const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option);
  if (!frame) return false;
  // Styles draw an edit inside a spin box or a combo box as part of it.
  if (widget && (qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()) ||
                 qobject_cast<const QComboBox*>(widget->parentWidget())))
    return false;
  // The panel's antialiased edges blend with what lies below: copied only
  // over the edit's own solid background, which Qt filled before the panel.
  if (!widget || !widget->autoFillBackground() || option.rect != widget->rect()) return false;
  const QBrush& achter = widget->palette().brush(widget->backgroundRole());
  if (achter.style() != Qt::SolidPattern || !achter.isOpaque()) return false;
  tekenUitPixmapCache(
      painter, option.rect,
      {SoortEditPaneel, qint64(reinterpret_cast<quintptr>(this)), qint64(option.state), qint64(option.direction),
       option.palette.cacheKey(), qint64(frame->lineWidth), qint64(frame->midLineWidth), qint64(frame->features),
       qint64(frame->frameShape)},
      [&](QPainter& p, const QRect& r) {
        QStyleOptionFrame op(*frame);
        op.rect = r;
        QProxyStyle::drawPrimitive(PE_PanelLineEdit, &op, &p, widget);
      },
      achter.color());
  return true;
}

bool PaneelCache::tekenWerkbalk(const QStyleOption& option, QPainter& painter, const QWidget* widget) const {
  const auto* balk = qstyleoption_cast<const QStyleOptionToolBar*>(&option);
  if (!balk) return false;
  // Styles give a main window's tool bar a look of its own.
  const bool inHoofdvenster = widget && qobject_cast<const QMainWindow*>(widget->parentWidget());
  tekenUitPixmapCache(painter, option.rect,
                      {SoortWerkbalk, qint64(reinterpret_cast<quintptr>(this)), qint64(option.state),
                       qint64(option.direction), option.palette.cacheKey(), qint64(balk->toolBarArea),
                       qint64(balk->positionOfLine), qint64(balk->positionWithinLine), qint64(balk->features),
                       qint64(balk->lineWidth), qint64(balk->midLineWidth), qint64(inHoofdvenster)},
                      [&](QPainter& p, const QRect& r) {
    QStyleOptionToolBar op(*balk);
    op.rect = r;
    QProxyStyle::drawControl(CE_ToolBar, &op, &p, widget);
  });
  return true;
}

}  // namespace zelvo::shell
