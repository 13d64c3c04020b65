/*
 * Draws the wizard's pictures with QPainter and QR codes from libqrencode's modules. A requested
 * name selects a drawing routine, and for the wiring pictures the part from its last underscore
 * selects the caption language. Each routine paints onto a new pixmap and returns it. The shape
 * helpers set the pen and brush they need themselves, so none relies on what the one before it
 * left in the shared painter.
 */
#include "wizard/WizardPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <qrencode.h>

#include <memory>

namespace {

struct Captions
{
  QString camera, router, computer, cable;
};

Captions captionsFor(const QString &suffix)
{
  if (suffix == u"_cs")
    return {QStringLiteral("网络摄像机"), QStringLiteral("路由器"), QStringLiteral("电脑"),
            QStringLiteral("网线")};
  if (suffix == u"_ct")
    return {QStringLiteral("網絡攝像機"), QStringLiteral("路由器"), QStringLiteral("電腦"),
            QStringLiteral("網線")};
  // English is the fallback, so "_en" needs no case of its own.
  return {QStringLiteral("IP Camera"), QStringLiteral("Router"), QStringLiteral("Computer"),
          QStringLiteral("Cable")};
}

const QColor kInk(0x33, 0x3d, 0x4a);
const QColor kCable(0x1f, 0x6f, 0xb2);

void caption(QPainter &p, const QRectF &under, const QString &text)
{
  p.setPen(kInk);
  // The text box reaches 30 pixels past the shape on both sides, so a caption wider than the shape
  // still sits centred under it.
  p.drawText(QRectF(under.left() - 30, under.bottom() + 4, under.width() + 60, 20),
             Qt::AlignHCenter | Qt::AlignTop, text);
}

void drawCamera(QPainter &p, const QRectF &r, const QString &text)
{
  p.setPen(QPen(kInk, 2));
  p.setBrush(QColor(0xf2, 0xf4, 0xf7));
  p.drawRoundedRect(r, 8, 8);
  p.setBrush(kInk);
  // Both radii come from the height, which keeps the lens round whatever the width: at 46 high
  // they are about 12.9, and 5.5 for the inner circle.
  p.drawEllipse(r.center(), r.height() * 0.28, r.height() * 0.28);
  p.setBrush(QColor(0x8f, 0xc1, 0xea));
  p.drawEllipse(r.center(), r.height() * 0.12, r.height() * 0.12);
  caption(p, r, text);
}

void drawRouter(QPainter &p, const QRectF &r, const QString &text)
{
  p.setPen(QPen(kInk, 2));
  p.setBrush(QColor(0xf2, 0xf4, 0xf7));
  p.drawRoundedRect(r, 6, 6);
  p.drawLine(QPointF(r.left() + 15, r.top()), QPointF(r.left() + 8, r.top() - 22));
  p.drawLine(QPointF(r.right() - 15, r.top()), QPointF(r.right() - 8, r.top() - 22));
  p.setBrush(QColor(0x3c, 0xb3, 0x4a));
  // The lights are 16 apart, so the last is centred 18 + 48 = 66 from the left edge, inside the
  // router's width of 80.
  for (int i = 0; i < 4; ++i)
    p.drawEllipse(QPointF(r.left() + 18 + i * 16, r.center().y()), 3.5, 3.5);
  caption(p, r, text);
}

void drawComputer(QPainter &p, const QRectF &r, const QString &text)
{
  p.setPen(QPen(kInk, 2));
  p.setBrush(QColor(0xf2, 0xf4, 0xf7));
  // The screen takes the upper 72% of the height, 44.6 of 62 pixels for instance; the stand and
  // base share the rest.
  const QRectF screen(r.left(), r.top(), r.width(), r.height() * 0.72);
  p.drawRoundedRect(screen, 4, 4);
  p.setBrush(QColor(0xd6, 0xe8, 0xf7));
  p.drawRect(screen.adjusted(6, 6, -6, -6));
  p.setBrush(kInk);
  p.drawRect(QRectF(r.center().x() - 6, screen.bottom(), 12, r.height() * 0.16));
  p.drawRect(QRectF(r.center().x() - 24, r.bottom() - 5, 48, 5));
  caption(p, r, text);
}

void cable(QPainter &p, QPointF a, QPointF b, const QString &text)
{
  p.setPen(QPen(kCable, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  p.setPen(kCable);
  // The minimum and the absolute difference let the cable run in either direction. From x 90 to
  // 125 the text box starts at 90 and is 35 wide, just above the height of the first end.
  p.drawText(QRectF(QPointF(std::min(a.x(), b.x()), a.y() - 22), QSizeF(std::abs(b.x() - a.x()), 18)),
             Qt::AlignCenter, text);
}

QPixmap canvas(int w, int h)
{
  QPixmap pm(w, h);
  pm.fill(Qt::white);
  return pm;
}

QPixmap connectRouter(const Captions &c)
{
  QPixmap pm = canvas(320, 170);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF cam(20, 60, 70, 46), router(125, 66, 80, 34), pc(240, 50, 64, 62);
  // The cables go first so that the shapes painted afterwards cover their round ends.
  cable(p, {cam.right(), cam.center().y()}, {router.left(), router.center().y()}, c.cable);
  // Taking 10 off the computer's middle aims the cable at its screen: y is 71, and the screen's
  // own middle is about 72.
  cable(p, {router.right(), router.center().y()}, {pc.left(), pc.center().y() - 10}, c.cable);
  drawCamera(p, cam, c.camera);
  drawRouter(p, router, c.router);
  drawComputer(p, pc, c.computer);
  return pm;
}

QPixmap connectComputer(const Captions &c)
{
  QPixmap pm = canvas(320, 170);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF cam(35, 60, 80, 52), pc(215, 50, 70, 66);
  cable(p, {cam.right(), cam.center().y()}, {pc.left(), pc.center().y() - 10}, c.cable);
  drawCamera(p, cam, c.camera);
  drawComputer(p, pc, c.computer);
  return pm;
}

// The camera's network port: one light always on, one flashing.
QPixmap portLights()
{
  QPixmap pm = canvas(150, 120);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kInk, 2));
  p.setBrush(QColor(0xe4, 0xe7, 0xeb));
  p.drawRoundedRect(QRectF(25, 25, 100, 75), 6, 6);
  p.setBrush(QColor(0x55, 0x5d, 0x66));
  p.drawRect(QRectF(50, 55, 50, 38));
  p.setBrush(QColor(0x3c, 0xb3, 0x4a));
  p.drawEllipse(QPointF(42, 40), 7, 7);
  p.setBrush(QColor(0xf0, 0xa2, 0x1c));
  p.drawEllipse(QPointF(108, 40), 7, 7);
  p.setPen(QPen(QColor(0xf0, 0xa2, 0x1c), 2));
  // Three short strokes, each 4 further right and 6 higher than the last, mark the amber light as
  // the flashing one.
  for (int i = 0; i < 3; ++i)
    p.drawLine(QPointF(118 + i * 4, 30 - i * 6), QPointF(124 + i * 4, 26 - i * 6));
  return pm;
}

QPixmap logo(bool apple)
{
  QPixmap pm(48, 48);
  // A new pixmap's content is undefined, so it is cleared first; transparent lets the background
  // show around the logo.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  if (apple) {
    // A plain fruit shape, not a trade mark.
    p.setBrush(QColor(0x55, 0x5d, 0x66));
    p.drawEllipse(QRectF(8, 14, 32, 30));
    p.setBrush(QColor(0x3c, 0xb3, 0x4a));
    p.drawEllipse(QRectF(24, 4, 10, 12));
  } else {
    // A plain robot head.
    p.setBrush(QColor(0x3c, 0xb3, 0x4a));
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so 180 * 16
    // gives the upper half of the ellipse.
    p.drawPie(QRectF(8, 10, 32, 30), 0, 180 * 16);
    p.drawRoundedRect(QRectF(8, 27, 32, 17), 3, 3);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(18, 19), 2.5, 2.5);
    p.drawEllipse(QPointF(30, 19), 2.5, 2.5);
  }
  return pm;
}

} // namespace

QPixmap WizardPicture(const QString &name)
{
  static const QStringList kSuffixes{QStringLiteral("_en"), QStringLiteral("_cs"), QStringLiteral("_ct")};
  const qsizetype cut = name.lastIndexOf(u'_');
  // The underscore stays in the suffix: "connectrouter_cs" gives "_cs". A name without one gives
  // an empty suffix, which matches no language.
  const QString suffix = cut >= 0 ? name.mid(cut) : QString();
  if (name.startsWith(u"connectrouter_") && kSuffixes.contains(suffix))
    return connectRouter(captionsFor(suffix));
  if (name.startsWith(u"connectcomputer_") && kSuffixes.contains(suffix))
    return connectComputer(captionsFor(suffix));
  if (name == u"portlights")
    return portLights();
  if (name == u"logo_apple" || name == u"logo_android")
    return logo(name == u"logo_apple");
  return {};
}

QPixmap QrPicture(const QString &text, int size)
{
  const QByteArray utf8 = text.toUtf8();
  // Version 0 lets the library choose the smallest symbol that holds the text. The pointer frees
  // the code on every way out, the early return included.
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
  if (!code || code->width <= 0)
    return {};
  const int modules = code->width + 8; // with the quiet zone of four modules each side
  QPixmap pm(size, size);
  pm.fill(Qt::white);
  QPainter p(&pm);
  // A cell may be a fraction of a pixel: 21 modules plus 8 make 29, so a 200 pixel picture has
  // cells of about 6.9. Without antialiasing the edges still come out sharp.
  const qreal cell = qreal(size) / modules;
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  // The modules lie row by row, one byte each, and only the lowest bit tells black from white.
  // Adding 4 skips the quiet zone at the left and top.
  for (int y = 0; y < code->width; ++y)
    for (int x = 0; x < code->width; ++x)
      if (code->data[y * code->width + x] & 1)
        p.drawRect(QRectF((x + 4) * cell, (y + 4) * cell, cell, cell));
  return pm;
}
