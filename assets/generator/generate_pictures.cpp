// Paints Quorvel's 62 built-in pictures (32 x 32, 24-bit RGB) with QPainter and writes them as
// PNG files named NN-name.png into the output folder.
//
// Usage: generate_pictures OUTPUT_DIR [--icons ICON_DIR] [--sheet SHEET.png]
//
// With --icons it also paints the program's own icon into ICON_DIR as a hicolor icon theme
// folder: hicolor/NxN/apps/quorvel.png for every size from 16 to 256 and
// hicolor/scalable/apps/quorvel.svg. With --sheet it also writes a contact sheet that shows
// every picture at four times its size next to a 16 x 16 reduction (also enlarged), for looking
// the set over.

#include <QColor>
#include <QConicalGradient>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>
#include <QString>
#include <QSvgGenerator>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace quorvel {
namespace {

// The drawing functions below place their shapes with literal coordinates on this 32-unit grid,
// with y growing downwards. Paint applies no scale, so changing this value alone would resize the
// canvas but leave the pictures at their old size. Only the icon is scaled: PaintIcon uses size /
// kSize, which is 2.0 for a 64-pixel icon.
constexpr int kSize = 32;

// The palette. Every filled shape gets a 1-pixel outline in a darker shade of its own colour.
constexpr QRgb kBackground = 0xffffff;
// The values are plain 0xRRGGBB with a zero alpha byte. They must go through the QColor(QRgb)
// constructor, which ignores that byte and makes the colour opaque. QColor::fromRgba would take
// the zero at its word and give a fully transparent colour.
constexpr QRgb kBlue = 0x3f7fd6;
constexpr QRgb kSkyBlue = 0x74bdf0;
constexpr QRgb kNavy = 0x27406b;
constexpr QRgb kGreen = 0x3eaa4f;
constexpr QRgb kLime = 0x9bd04a;
constexpr QRgb kRed = 0xd8433b;
constexpr QRgb kOrange = 0xf08a2c;
constexpr QRgb kYellow = 0xf7cf45;
constexpr QRgb kGold = 0xe6ad2a;
constexpr QRgb kPurple = 0x8a5bc8;
constexpr QRgb kPink = 0xe0609c;
constexpr QRgb kTeal = 0x2ba39d;
constexpr QRgb kBrown = 0x98603a;
constexpr QRgb kTan = 0xd3a56c;
constexpr QRgb kBrass = 0xd9a83b;
constexpr QRgb kCopper = 0xc46a35;
constexpr QRgb kSteel = 0x8593a1;
constexpr QRgb kSlate = 0x4b5663;
constexpr QRgb kCharcoal = 0x2a2f36;
constexpr QRgb kSilver = 0xc9d0d8;
constexpr QRgb kBone = 0xefe7d3;
constexpr QRgb kSkin = 0xf1be8f;
constexpr QRgb kPaper = 0xf8f8f4;
constexpr QRgb kGhost = 0xe2f0ff;
constexpr QRgb kMortar = 0xddd6cc;
constexpr QRgb kBrick = 0xc0533a;
constexpr QRgb kTerminalGreen = 0x5fe36a;
constexpr QRgb kAmber = 0xffb53d;

// ---------------------------------------------------------------------------------------------
// Shape helpers.

QColor OutlineOf(const QColor& color) { return color.darker(170); }

// A cosmetic pen keeps its width in device pixels whatever the painter's transform, so figures
// drawn under rotate() get the same 1-pixel line as upright ones. Round joins stop the line from
// shooting out in long mitres at the sharp tips of stars and arrows.
QPen OutlinePen(const QColor& color) {
  QPen pen(color);
  pen.setWidthF(1.0);
  pen.setCosmetic(true);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

// Fills a shape with a soft top-to-bottom gradient of the colour and outlines it.
void FillShape(QPainter& painter, const QPainterPath& path, const QColor& color,
               bool shaded = true) {
  // The gradient follows the bounding box of the path in the painter's current coordinates.
  // Rotating the painter therefore turns the shading with the shape, while mapping the path
  // through a QTransform first keeps the shading vertical on the picture. Both ways are used
  // below, and they look different.
  if (shaded) {
    const QRectF box = path.boundingRect();
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    // The two ends are uneven: 28 percent brighter at the top but about 6 percent darker at the
    // bottom, so the given colour itself appears low down in the shape. Where a colour is already
    // near full brightness, lighter() takes away saturation instead, which turns the top pale.
    gradient.setColorAt(0.0, color.lighter(128));
    gradient.setColorAt(1.0, color.darker(106));
    painter.setBrush(gradient);
  } else {
    painter.setBrush(color);
  }
  // The outline is centred on the path, so it adds half a pixel outside the shape. Pen and brush
  // stay set on the painter afterwards, which means that code calling drawPath, drawRect or
  // drawEllipse directly has to set both itself.
  painter.setPen(OutlinePen(OutlineOf(color)));
  painter.drawPath(path);
}

// Fills a shape with a flat colour and no outline (for marks drawn on top of other shapes).
void FillPlain(QPainter& painter, const QPainterPath& path, const QColor& color) {
  // fillPath uses neither the painter's pen nor its brush, so this works the same whatever an
  // earlier FillShape left behind.
  painter.fillPath(path, color);
}

// Callers mostly put edges on half units so that the 1-pixel outline fills whole pixels. With x =
// 2.5 and w = 27 the left line covers 2.0 to 3.0 and the right one 29.0 to 30.0, both sharp.
// Whole-number edges would spread each line over two pixels at half strength.
QPainterPath RectPath(qreal x, qreal y, qreal w, qreal h, qreal radius = 0.0) {
  QPainterPath path;
  if (radius > 0.0) {
    path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
  } else {
    path.addRect(QRectF(x, y, w, h));
  }
  return path;
}

QPainterPath EllipsePath(QPointF center, qreal rx, qreal ry) {
  QPainterPath path;
  path.addEllipse(center, rx, ry);
  return path;
}

QPainterPath CirclePath(QPointF center, qreal radius) {
  return EllipsePath(center, radius, radius);
}

// Turns a line or curve into a filled outline of the given width.
QPainterPath Thicken(const QPainterPath& line, qreal width, Qt::PenCapStyle cap = Qt::RoundCap) {
  // The stroker returns the area the pen would cover, possibly with parts that overlap at bends.
  // simplified() merges them into one outline; without it FillShape would draw lines across the
  // inside of the shape. The width excludes that outline, so a 3.8-unit stroke passed to FillShape
  // ends up 4.8 wide at scale 1.
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(cap);
  stroker.setJoinStyle(Qt::RoundJoin);
  return stroker.createStroke(line).simplified();
}

// The path stays open, which suits Thicken. The first point has to be a moveTo, since a lineTo on
// an empty path would start from (0, 0). An empty list gives an empty path.
QPainterPath LinePath(std::initializer_list<QPointF> points) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& point : points) {
    if (first) {
      path.moveTo(point);
      first = false;
    } else {
      path.lineTo(point);
    }
  }
  return path;
}

// Filling would close the polygon anyway, but the outline pen would leave out the edge from the
// last point back to the first without closeSubpath.
QPainterPath PolygonPath(std::initializer_list<QPointF> points) {
  QPainterPath path = LinePath(points);
  path.closeSubpath();
  return path;
}

// Angles run counter-clockwise from three o'clock, the convention of QPainterPath::arcTo, so
// results can be combined with arcs. The sine is subtracted because y grows downwards: centre (16,
// 16), radius 10 and 90 degrees give (16, 6), the point straight above.
QPointF PointOnCircle(QPointF center, qreal radius, qreal degrees) {
  const qreal radians = degrees * std::numbers::pi / 180.0;
  return {center.x() + radius * std::cos(radians), center.y() - radius * std::sin(radians)};
}

// Vertices alternate between the two radii at steps of 180 / points degrees. Five points give ten
// vertices 36 degrees apart: a tip at 90, a notch at 126, the next tip at 162. The default start
// puts a tip at the top, and a small inner radius makes thin, glinting rays.
QPainterPath StarPath(QPointF center, int points, qreal outer, qreal inner,
                      qreal first_degrees = 90.0) {
  QPainterPath path;
  for (int i = 0; i < points * 2; ++i) {
    const qreal radius = (i % 2 == 0) ? outer : inner;
    const QPointF point = PointOnCircle(center, radius, first_degrees + i * 180.0 / points);
    if (i == 0) {
      path.moveTo(point);
    } else {
      path.lineTo(point);
    }
  }
  path.closeSubpath();
  return path;
}

// Each tooth contributes five points within its own slice of the circle. With 8 teeth the slice is
// 45 degrees, and tooth 0 goes from the inner radius at -22.5 and -13.5 to the outer radius at
// -8.1 and 8.1, then back in at 13.5. Tooth 1 starts at 22.5, so the straight lines between slices
// form the valleys.
QPainterPath GearPath(QPointF center, int teeth, qreal outer, qreal inner, qreal hole) {
  QPainterPath path;
  const qreal step = 360.0 / teeth;
  for (int i = 0; i < teeth; ++i) {
    const qreal a = i * step;
    const QPointF points[] = {PointOnCircle(center, inner, a - step * 0.50),
                              PointOnCircle(center, inner, a - step * 0.30),
                              PointOnCircle(center, outer, a - step * 0.18),
                              PointOnCircle(center, outer, a + step * 0.18),
                              PointOnCircle(center, inner, a + step * 0.30)};
    for (int j = 0; j < 5; ++j) {
      if (i == 0 && j == 0) {
        path.moveTo(points[j]);
      } else {
        path.lineTo(points[j]);
      }
    }
  }
  path.closeSubpath();
  // The hole is cut out of the path instead of being painted over, so whatever lies behind the
  // gear shows through and FillShape outlines the rim of the hole too. Zero leaves the gear solid.
  if (hole > 0.0) {
    path = path.subtracted(CirclePath(center, hole));
  }
  return path;
}

// An arrow from tail to tip: a shaft of shaft_width and a triangular head.
QPainterPath ArrowPath(QPointF tail, QPointF tip, qreal shaft_width, qreal head_width,
                       qreal head_length) {
  // Tail and tip must differ, because the direction comes from dividing by their distance. The
  // head counts as part of the length: from (16, 1) to (16, 17.5) with a head of 6.5, the neck
  // lies at y = 11. A head longer than the whole arrow would put the neck behind the tail.
  const QPointF delta = tip - tail;
  const qreal length = std::hypot(delta.x(), delta.y());
  const QPointF along = delta / length;
  const QPointF across(-along.y(), along.x());
  const QPointF neck = tip - along * head_length;
  return PolygonPath({tail + across * (shaft_width / 2), neck + across * (shaft_width / 2),
                      neck + across * (head_width / 2), tip, neck - across * (head_width / 2),
                      neck - across * (shaft_width / 2), tail - across * (shaft_width / 2)});
}

QPainterPath HeartPath(const QRectF& box) {
  QTransform map;
  // The heart is designed on a 24 x 22 grid and stretched to the box. Qt applies the most recently
  // added step first, so points are scaled and then moved; swapping these two calls would scale
  // the box position as well.
  map.translate(box.left(), box.top());
  map.scale(box.width() / 24.0, box.height() / 22.0);
  QPainterPath heart;
  heart.moveTo(12, 22);
  heart.cubicTo(4, 16, 0, 11.5, 0, 6.5);
  heart.cubicTo(0, 2.5, 3, 0, 6.5, 0);
  heart.cubicTo(9, 0, 11, 1.5, 12, 3.5);
  heart.cubicTo(13, 1.5, 15, 0, 17.5, 0);
  heart.cubicTo(21, 0, 24, 2.5, 24, 6.5);
  heart.cubicTo(24, 11.5, 20, 16, 12, 22);
  heart.closeSubpath();
  return map.map(heart);
}

QPainterPath ProhibitedPath(QPointF center, qreal radius, qreal width) {
  // The slash runs from upper left to lower right between points on the middle line of the ring.
  // For radius 14.5 and width 3.4 that line is at 12.8, so the flat ends lie buried inside the
  // band between 11.1 and 14.5. The union then leaves one outline without seams where slash and
  // ring meet.
  QPainterPath ring = CirclePath(center, radius).subtracted(CirclePath(center, radius - width));
  const QPointF a = PointOnCircle(center, radius - width / 2, 135.0);
  const QPointF b = PointOnCircle(center, radius - width / 2, -45.0);
  QPainterPath slash = Thicken(LinePath({a, b}), width, Qt::FlatCap);
  return ring.united(slash);
}

// ---------------------------------------------------------------------------------------------
// Reusable figures.

// A person: a round head over rounded shoulders.
void DrawPlayer(QPainter& painter, const QRectF& box, const QColor& color) {
  // Everything is derived from the box, and the smaller of two limits sets the head so that it
  // fits narrow and low boxes alike. A box of 18 x 26 at y = 3 gives a head radius of min(4.86,
  // 5.2) = 4.86, a head centre at 8.36 and shoulders from 14.39 down. The extra 0.5 leaves room
  // for the outline above the head.
  const qreal w = box.width();
  const qreal h = box.height();
  const qreal head_radius = std::min(w * 0.27, h * 0.2);
  const QPointF head_center(box.center().x(), box.top() + head_radius + 0.5);
  const qreal body_top = head_center.y() + head_radius + std::max(1.0, h * 0.045);
  QPainterPath shoulders;
  // The rounded rectangle is twice as tall as the visible body, which puts its lower rounded
  // corners below the box, where the next step cuts them off.
  shoulders.addRoundedRect(QRectF(box.left(), body_top, w, (box.bottom() - body_top) * 2), w * 0.42,
                           w * 0.42);
  QPainterPath keep;
  // This area is one unit wider than the shoulders at the left, right and top, so that it trims
  // nothing but the bottom, exactly at the lower edge of the box. Intersecting the paths, unlike
  // clipping the painter, gives the cut edge an outline as well.
  keep.addRect(QRectF(box.left() - 1, body_top - 1, w + 2, box.bottom() - body_top + 1));
  FillShape(painter, shoulders.intersected(keep), color);
  FillShape(painter, CirclePath(head_center, head_radius), color);
}

// A round badge for the bottom-right corner; a white rim keeps it apart from what lies below.
void DrawBadge(QPainter& painter, QPointF center, qreal radius, const QColor& color) {
  FillPlain(painter, CirclePath(center, radius + 1.5), QColor(kBackground));
  FillShape(painter, CirclePath(center, radius), color);
}

// Shared by the badge functions and by the gear and stop sign that sit in the same corner. The
// disc with its outline reaches 24.5 + 6.5 + 0.5 = 31.5, just inside the picture. A larger radius
// or a centre further out would cut it off at the edge.
constexpr QPointF kBadgeCenter(24.5, 24.5);
constexpr qreal kBadgeRadius = 6.5;

void DrawPlusBadge(QPainter& painter, const QColor& color) {
  DrawBadge(painter, kBadgeCenter, kBadgeRadius, color);
  const qreal arm = 4.2;
  const qreal half = 1.2;
  QPainterPath plus = RectPath(kBadgeCenter.x() - arm, kBadgeCenter.y() - half, arm * 2, half * 2);
  // The bars have to be united. Simply adding both rectangles to one path would leave the centre
  // square empty, because the default odd-even fill rule treats doubly covered areas as outside.
  plus = plus.united(RectPath(kBadgeCenter.x() - half, kBadgeCenter.y() - arm, half * 2, arm * 2));
  FillPlain(painter, plus, Qt::white);
}

void DrawMinusBadge(QPainter& painter, const QColor& color) {
  DrawBadge(painter, kBadgeCenter, kBadgeRadius, color);
  FillPlain(painter, RectPath(kBadgeCenter.x() - 4.2, kBadgeCenter.y() - 1.2, 8.4, 2.4), Qt::white);
}

// Y grows downwards, so a positive sign points down: the arrow runs from 20.5 to 28.9. The up
// arrow is its mirror image about the badge centre, from 28.5 to 20.1. The tip is a little further
// out than the tail, to balance the taper of the head.
void DrawArrowBadge(QPainter& painter, const QColor& color, bool down) {
  DrawBadge(painter, kBadgeCenter, kBadgeRadius, color);
  const qreal sign = down ? 1.0 : -1.0;
  const QPointF tail = kBadgeCenter - QPointF(0, 4.0 * sign);
  const QPointF tip = kBadgeCenter + QPointF(0, 4.4 * sign);
  FillPlain(painter, ArrowPath(tail, tip, 2.6, 7.6, 4.0), Qt::white);
}

// The "fetch ahead of time" mark shared by the precache pictures.
void DrawDownloadBadge(QPainter& painter) { DrawArrowBadge(painter, QColor(kGreen), true); }

// A pistol pointing left, drawn in the full 32 x 32 box.
void DrawPistol(QPainter& painter) {
  // The parts are painted from back to front. The guard comes first because the slide must hide
  // its open upper end, and the sight comes last because it stands on the slide's top edge.
  QPainterPath guard;
  guard.moveTo(12.5, 15.0);
  guard.cubicTo(12.5, 21.5, 19.5, 21.5, 19.5, 16.0);
  FillShape(painter, Thicken(guard, 1.8), QColor(kSlate), false);
  FillShape(painter, PolygonPath({{19, 14}, {28, 14}, {30.5, 28}, {22.5, 29}}), QColor(kBrown));
  FillShape(painter, RectPath(15.5, 16.0, 1.6, 3.2, 0.6), QColor(kSlate), false);
  FillShape(painter, RectPath(2.5, 8.5, 27, 7, 1.5), QColor(kSteel));
  FillPlain(painter, RectPath(4.5, 10.5, 18, 1.2), QColor(kSilver));
  FillShape(painter, RectPath(25.5, 6.5, 2.5, 2.5, 0.5), QColor(kSlate), false);
}

// An isometric cube around the centre point; `size` is the distance from centre to a corner.
void DrawCube(QPainter& painter, QPointF center, qreal size, const QColor& color) {
  // In an isometric view the side corners lie at cos 30 (about 0.87) of the size sideways and sin
  // 30 (0.5) up or down. For size 12 that is 10.44 and 6, so the cube is 24 units high but only
  // about 21 wide.
  const qreal dx = size * 0.87;
  const qreal dy = size * 0.5;
  const QPointF top(center.x(), center.y() - size);
  const QPointF middle = center;
  const QPointF bottom(center.x(), center.y() + size);
  const QPointF upper_left(center.x() - dx, center.y() - dy);
  const QPointF upper_right(center.x() + dx, center.y() - dy);
  const QPointF lower_left(center.x() - dx, center.y() + dy);
  const QPointF lower_right(center.x() + dx, center.y() + dy);
  // The three visible faces meet at the centre point and share their edges, so their outlines
  // coincide. The light seems to come from the upper left: the left face keeps the colour, the
  // right one is darker, and the top is lighter and flat.
  FillShape(painter, PolygonPath({upper_left, middle, bottom, lower_left}), color);
  FillShape(painter, PolygonPath({middle, upper_right, lower_right, bottom}), color.darker(135));
  FillShape(painter, PolygonPath({top, upper_right, middle, upper_left}), color.lighter(135),
            false);
}

// A tower of server units with status lights.
void DrawServerRack(QPainter& painter, const QRectF& box, int units) {
  FillShape(painter, RectPath(box.x(), box.y(), box.width(), box.height(), 1.5), QColor(kSlate));
  const qreal margin = 2.0;
  const qreal gap = 1.5;
  // The units share what is left after the two margins and the gaps between them. For a rack 29
  // high with 4 units that is (29 - 4 - 4.5) / 4 = 5.125 each. At least one unit is needed, since
  // the count is the divisor.
  const qreal unit_height = (box.height() - margin * 2 - gap * (units - 1)) / units;
  for (int i = 0; i < units; ++i) {
    const qreal y = box.y() + margin + i * (unit_height + gap);
    FillShape(painter, RectPath(box.x() + margin, y, box.width() - margin * 2, unit_height, 0.8),
              QColor(kSteel));
    const qreal mid = y + unit_height / 2;
    FillPlain(painter, RectPath(box.x() + margin + 1.5, mid - 0.6, box.width() * 0.4, 1.2),
              QColor(kCharcoal));
    FillShape(painter, CirclePath({box.right() - margin - 2.2, mid}, 1.3),
              QColor(i == 0 ? kLime : kTerminalGreen), false);
  }
}

// The ">_" prompt, laid out in a box of the given size.
void DrawPrompt(QPainter& painter, const QRectF& box, const QColor& color, qreal width) {
  // The chevron takes the left 40 percent of the width, and the underscore runs along the bottom
  // from 55 to 100 percent. The box bounds the centre lines, not the ink: the round caps reach
  // half the stroke width beyond it.
  const qreal x = box.x();
  const qreal y = box.y();
  const qreal w = box.width();
  const qreal h = box.height();
  FillPlain(
      painter,
      Thicken(LinePath({{x, y}, {x + w * 0.4, y + h * 0.5}, {x, y + h}}), width, Qt::RoundCap),
      color);
  FillPlain(painter,
            Thicken(LinePath({{x + w * 0.55, y + h}, {x + w, y + h}}), width, Qt::RoundCap), color);
}

// A dark terminal window with a title bar and the ">_" prompt.
void DrawTerminal(QPainter& painter, const QRectF& box) {
  FillShape(painter, RectPath(box.x(), box.y(), box.width(), box.height(), 1.8), QColor(kCharcoal),
            false);
  // The minimums here and for the stroke below keep small terminals readable. The 14-unit window
  // gets a 3.08 title bar and its stroke is raised from 1.4 to 1.5, while the 24-unit one gets
  // 5.28 and 2.4 by proportion alone.
  const qreal bar = std::max(3.0, box.height() * 0.22);
  FillPlain(painter, RectPath(box.x() + 1, box.y() + 1, box.width() - 2, bar - 1, 1.0),
            QColor(kSlate));
  const QRectF prompt(box.x() + box.width() * 0.2, box.y() + bar + box.height() * 0.17,
                      box.width() * 0.55, box.height() * 0.45);
  DrawPrompt(painter, prompt, QColor(kTerminalGreen), std::max(1.5, box.height() * 0.1));
}

// Sound waves: concentric arcs to the right of `center`.
void DrawWaves(QPainter& painter, QPointF center, std::initializer_list<qreal> radii,
               qreal half_span, const QColor& color, qreal width = 2.0) {
  // Each arc runs from -half_span counter-clockwise through twice that angle, which centres it on
  // the direction to the right. arcMoveTo is needed because arcTo joins the current position to
  // the start of the arc with a line, and on a new path that would come from (0, 0).
  for (qreal radius : radii) {
    QPainterPath arc;
    const QRectF circle(center.x() - radius, center.y() - radius, radius * 2, radius * 2);
    arc.arcMoveTo(circle, -half_span);
    arc.arcTo(circle, -half_span, half_span * 2);
    FillShape(painter, Thicken(arc, width), color, false);
  }
}

// A loudspeaker whose cone opens to the right, centred vertically on `mid_y`.
void DrawSpeaker(QPainter& painter, qreal left, qreal mid_y, qreal scale) {
  // At scale 1 the speaker is 12 units wide and 20 high. The box is painted after the cone and
  // overlaps its narrow end by half a unit, which hides the joint. The corner radius of the box
  // does not follow the scale.
  const qreal s = scale;
  FillShape(painter,
            PolygonPath({{left + 5 * s, mid_y - 4 * s},
                         {left + 12 * s, mid_y - 10 * s},
                         {left + 12 * s, mid_y + 10 * s},
                         {left + 5 * s, mid_y + 4 * s}}),
            QColor(kSlate));
  FillShape(painter, RectPath(left, mid_y - 4 * s, 5.5 * s, 8 * s, 1.0), QColor(kSteel));
}

void DrawSkull(QPainter& painter, const QRectF& box) {
  // The skull is laid out on a 24 x 26 grid, and each finished path is mapped to the box. The
  // painter itself is not scaled, so its state is unchanged for the caller apart from pen and
  // brush.
  QTransform map;
  map.translate(box.left(), box.top());
  map.scale(box.width() / 24.0, box.height() / 26.0);
  QPainterPath skull = CirclePath({12, 10.5}, 11.0);
  skull = skull.united(RectPath(5.5, 14, 13, 12, 3));
  FillShape(painter, map.map(skull), QColor(kBone));
  // Eyes and nose are gathered into one path and painted dark on top of the bone. They are not cut
  // out, so the picture's background cannot show through them and they get no outline of their
  // own.
  QPainterPath holes = EllipsePath({7.5, 12.5}, 3.3, 3.6);
  holes = holes.united(EllipsePath({16.5, 12.5}, 3.3, 3.6));
  holes = holes.united(PolygonPath({{12, 16.5}, {10.3, 19.8}, {13.7, 19.8}}));
  FillPlain(painter, map.map(holes), QColor(kCharcoal));
  QPainterPath teeth;
  // These narrow bars are the gaps between the teeth, not the teeth. They run from y = 22 to 26,
  // the lower edge of the jaw on the design grid.
  for (qreal x : {9.5, 12.0, 14.5}) {
    teeth.addRect(QRectF(x - 0.5, 22, 1.0, 4));
  }
  FillPlain(painter, map.map(teeth), QColor(kSteel));
}

// A window frame with a title bar; returns the content area.
QRectF DrawWindow(QPainter& painter, const QRectF& box, const QColor& frame,
                  const QColor& content) {
  FillShape(painter, RectPath(box.x(), box.y(), box.width(), box.height(), 1.8), frame);
  // The frame keeps 6 units at the top for the title bar and 1.5 at the other three sides, hence
  // 7.5 off the height. A box of 28 x 27 at (2, 2.5) returns a content area of 25 x 19.5 at (3.5,
  // 8.5), which callers use to place text and marks.
  const QRectF inside(box.x() + 1.5, box.y() + 6.0, box.width() - 3.0, box.height() - 7.5);
  FillPlain(painter, RectPath(inside.x(), inside.y(), inside.width(), inside.height()), content);
  for (int i = 0; i < 3; ++i) {
    FillPlain(painter, CirclePath({box.x() + 3.5 + i * 3.0, box.y() + 3.2}, 1.0),
              i == 0 ? QColor(kRed) : frame.lighter(160));
  }
  return inside;
}

// A flat screen on a stand; returns the screen area.
QRectF DrawDisplay(QPainter& painter, const QColor& screen_top, const QColor& screen_bottom) {
  // The stand is painted before the case so that the case hides the top of the neck: the neck
  // begins at 22 and the case ends at 23.5.
  FillShape(painter, PolygonPath({{13.5, 22}, {18.5, 22}, {19.5, 27}, {12.5, 27}}), QColor(kSteel));
  FillShape(painter, RectPath(8.5, 26.5, 15, 3, 1.2), QColor(kSteel));
  FillShape(painter, RectPath(2.5, 3.5, 27, 20, 2), QColor(kCharcoal), false);
  // This is the case inset by 2 units on each side. It is filled without an outline, so the whole
  // returned rectangle is free for the caller to draw on.
  const QRectF screen(4.5, 5.5, 23, 16);
  QLinearGradient gradient(screen.topLeft(), screen.bottomLeft());
  gradient.setColorAt(0, screen_top);
  gradient.setColorAt(1, screen_bottom);
  painter.fillRect(screen, gradient);
  return screen;
}

void DrawBricks(QPainter& painter, const QRectF& area, qreal brick_width, qreal brick_height) {
  // The whole area is first filled with mortar. The bricks are painted one unit smaller than their
  // cell in both directions, so the joints are simply the mortar left visible between them.
  FillShape(painter, RectPath(area.x(), area.y(), area.width(), area.height()), QColor(kMortar),
            false);
  painter.save();
  // The clip trims the bricks that stick out at the sides and the bottom, which lets the loops
  // below ignore the edges. It sits half a unit inside the area to keep the bricks off the border
  // line.
  painter.setClipRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
  int row = 0;
  for (qreal y = area.top(); y < area.bottom(); y += brick_height, ++row) {
    // Every second row starts half a brick further left, outside the area, to give the staggered
    // bond. In a wall starting at x = 1.5 with 9-unit bricks, row 1 starts at -3. Both brick sizes
    // must be greater than 1: they are the loop steps, and one unit of each goes to the joint.
    const qreal offset = (row % 2 == 0) ? 0.0 : brick_width / 2;
    for (qreal x = area.left() - offset; x < area.right(); x += brick_width) {
      const QRectF brick(x + 0.5, y + 0.5, brick_width - 1.0, brick_height - 1.0);
      QLinearGradient gradient(brick.topLeft(), brick.bottomLeft());
      gradient.setColorAt(0, QColor(kBrick).lighter(118));
      gradient.setColorAt(1, QColor(kBrick).darker(108));
      painter.fillRect(brick, gradient);
    }
  }
  painter.restore();
  // restore() brings back the mortar brush that FillShape set before save(), so without NoBrush
  // the rectangle would be filled and cover all the bricks. The border comes after the clip is
  // gone, since the clip would cut away its outer part.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(OutlinePen(QColor(kBrick).darker(190)));
  painter.drawRect(area);
}

// A plug (left) facing a wall socket (right) along a diagonal; `gap` spaces them apart.
void DrawPlugAndSocket(QPainter& painter, qreal gap) {
  // The parts are laid out along a horizontal line and turned about the picture centre. A negative
  // angle turns counter-clockwise on screen, so the plug ends up at the lower left and the socket
  // at the upper right. save() and restore() keep the turn away from what the caller draws next.
  painter.save();
  painter.translate(16, 16);
  painter.rotate(-45);
  painter.translate(-16, -16);
  // The gap is split evenly about the centre. With 9 the prongs end at 11.5 and the socket starts
  // at 20.5, leaving room for the burst in DrawForceDisconnect. With -2 they end at 17 and the
  // socket starts at 15, so the prongs reach 2 units into it.
  const qreal prong_tip = 16.0 - gap / 2;
  const qreal socket_left = 16.0 + gap / 2;
  const qreal body_right = prong_tip - 5.0;
  // Cables run off the picture at both ends.
  FillShape(painter, RectPath(-12, 14.5, body_right - 6.5 + 12, 3), QColor(kCharcoal), false);
  FillShape(painter, RectPath(socket_left + 8, 14.5, 40, 3), QColor(kCharcoal), false);
  for (qreal y : {12.6, 17.8}) {
    FillShape(painter, RectPath(prong_tip - 6.0, y - 0.8, 6.0, 1.6, 0.4), QColor(kBrass), false);
  }
  // Painting order does the joining here. The bodies cover the last unit of the cables and the
  // rear unit of the prongs, and with a negative gap the socket also hides the prong ends. Moving
  // the bodies earlier would show all those loose ends.
  FillShape(painter, RectPath(body_right - 7.5, 10.5, 7.5, 11, 1.8), QColor(kSlate));
  FillShape(painter, RectPath(socket_left, 9.5, 9, 13, 2.0), QColor(kSteel));
  // The same two heights as for the prongs, so plug and slots line up. A change to one list must
  // be made in the other.
  for (qreal y : {12.6, 17.8}) {
    FillPlain(painter, RectPath(socket_left + 0.5, y - 0.9, 2.0, 1.8), QColor(kCharcoal));
  }
  painter.restore();
}

// ---------------------------------------------------------------------------------------------
// One function per picture, in position order.

void DrawPlayerSpawn(QPainter& painter) {
  // The pad is painted first and centred at y = 28, the lower edge of the player's box, so the
  // figure seems to stand in the middle of it.
  FillShape(painter, EllipsePath({14, 28}, 11.5, 3.0), QColor(kSkyBlue));
  DrawPlayer(painter, QRectF(6, 5, 16, 23), QColor(kBlue));
  // Four rays with an inner radius of less than a third of the outer one read as a sparkle and not
  // as a star.
  FillShape(painter, StarPath({25, 7.5}, 4, 6.5, 1.8), QColor(kYellow), false);
  FillShape(painter, StarPath({28.5, 17}, 4, 3.5, 1.0), QColor(kYellow), false);
}

// The box is the same as in DrawPlayerDisconnect, so the two pictures differ in their badge alone
// and read as a pair.
void DrawPlayerJoin(QPainter& painter) {
  DrawPlayer(painter, QRectF(3, 3, 18, 26), QColor(kBlue));
  DrawPlusBadge(painter, QColor(kGreen));
}

void DrawPlayerDisconnect(QPainter& painter) {
  DrawPlayer(painter, QRectF(3, 3, 18, 26), QColor(kBlue));
  DrawMinusBadge(painter, QColor(kRed));
}

void DrawPickupAmmo(QPainter& painter) {
  // The three rounds stand on a common base line at y = 27.5, and just their tops vary. The bullet
  // takes the first 8 units and the casing the rest: 10.5 units for the outer rounds and 14.5 for
  // the taller middle one.
  const qreal tops[] = {9.0, 5.0, 9.0};
  for (int i = 0; i < 3; ++i) {
    const qreal x = 4.5 + i * 8.5;
    const qreal top = tops[i];
    QPainterPath tip;
    tip.moveTo(x, top + 8);
    tip.cubicTo(x, top + 3, x + 2, top, x + 3, top);
    tip.cubicTo(x + 4, top, x + 6, top + 3, x + 6, top + 8);
    tip.closeSubpath();
    FillShape(painter, tip, QColor(kCopper));
    FillShape(painter, RectPath(x, top + 8, 6, 27.5 - (top + 8)), QColor(kBrass));
    FillShape(painter, RectPath(x - 0.5, 27.5, 7, 2), QColor(kBrass).darker(115), false);
  }
}

void DrawPickupWeapon(QPainter& painter) { DrawPistol(painter); }

void DrawPickupItem(QPainter& painter) {
  FillShape(painter, RectPath(4.5, 5.5, 23, 23, 1), QColor(kTan));
  FillShape(painter, RectPath(8.5, 9.5, 15, 15), QColor(kTan).darker(112), false);
  // The six corners follow the inner panel, so the diagonal plank ends exactly in its two opposite
  // corners and needs no clipping.
  QPainterPath plank =
      PolygonPath({{8.5, 21.5}, {20.5, 9.5}, {23.5, 9.5}, {23.5, 12.5}, {11.5, 24.5}, {8.5, 24.5}});
  FillShape(painter, plank, QColor(kTan));
  for (QPointF nail :
       {QPointF(6.5, 7.5), QPointF(25.5, 7.5), QPointF(6.5, 26.5), QPointF(25.5, 26.5)}) {
    FillPlain(painter, CirclePath(nail, 0.9), QColor(kBrown));
  }
}

void DrawChatMessage(QPainter& painter) {
  QPainterPath bubble = RectPath(2.5, 4.5, 27, 18, 5);
  // The tail begins at y = 21, inside the bubble that ends at 22.5. The overlap lets the union
  // merge them into one shape, so no outline separates tail and bubble. The other speech bubbles
  // below are built in the same way.
  bubble = bubble.united(PolygonPath({{8, 21}, {7, 29}, {15, 21}}));
  FillShape(painter, bubble, QColor(kBlue));
  for (auto [y, length] : {std::pair{9.5, 17.0}, std::pair{13.5, 17.0}, std::pair{17.5, 11.0}}) {
    FillPlain(painter, Thicken(LinePath({{7.5, y}, {7.5 + length, y}}), 2.0), Qt::white);
  }
}

void DrawGiveItem(QPainter& painter) {
  FillShape(painter, RectPath(5.5, 15.5, 21, 14), QColor(kRed));
  FillShape(painter, RectPath(3.5, 10.5, 25, 6, 1), QColor(kRed).lighter(112));
  // One loop is defined around the origin, then turned and moved into place, the turn being
  // applied first. The inner end (5, 0) of the left loop turns by 25 degrees to about (4.5, 2.1)
  // and lands near (16, 9.6), behind the knot at (16, 9). The right loop mirrors it.
  QPainterPath bow = EllipsePath({0, 0}, 5.0, 2.8);
  QTransform left;
  left.translate(11.5, 7.5);
  left.rotate(25);
  QTransform right;
  right.translate(20.5, 7.5);
  right.rotate(-25);
  FillShape(painter, left.map(bow), QColor(kYellow));
  FillShape(painter, right.map(bow), QColor(kYellow));
  // The ribbon covers box and lid, and the knot comes last to hide the place where ribbon and
  // loops meet.
  FillShape(painter, RectPath(13.5, 10.5, 5, 19), QColor(kYellow));
  FillShape(painter, CirclePath({16, 9}, 2.2), QColor(kGold));
}

void DrawPlayerCommands(QPainter& painter) {
  // The two smaller players stand behind, so they are painted first. The front one overlaps both
  // of them.
  DrawPlayer(painter, QRectF(1.5, 5, 12, 18), QColor(kTeal));
  DrawPlayer(painter, QRectF(18.5, 5, 12, 18), QColor(kGreen));
  DrawPlayer(painter, QRectF(8, 9, 16, 21), QColor(kBlue));
}

void DrawPlayMp3(QPainter& painter) {
  // Headphones around a pair of eighth notes.
  QPainterPath band;
  band.moveTo(4.5, 19);
  // The curve does not reach the height of its handles. Its middle is at (2 x 19 + 6 x 0.5) / 8 =
  // 5.125, not 0.5, so the handles have to lie well above the wanted top of the band.
  band.cubicTo(4.5, 0.5, 27.5, 0.5, 27.5, 19);
  FillShape(painter, Thicken(band, 2.4), QColor(kSlate), false);
  FillShape(painter, RectPath(1.5, 16.5, 6, 11, 2.5), QColor(kSlate));
  FillShape(painter, RectPath(24.5, 16.5, 6, 11, 2.5), QColor(kSlate));
  QPainterPath note;
  QTransform head_a;
  head_a.translate(12, 24);
  head_a.rotate(-20);
  QTransform head_b;
  head_b.translate(19.5, 22);
  head_b.rotate(-20);
  // Heads, stems and beam are united before filling, so the outline runs around the pair of notes
  // as a whole. Each part overlaps its neighbour a little, because pieces that did not touch would
  // stay separate shapes.
  note = head_a.map(EllipsePath({0, 0}, 3.0, 2.2));
  note = note.united(head_b.map(EllipsePath({0, 0}, 3.0, 2.2)));
  note = note.united(RectPath(13.6, 11, 1.5, 12.5));
  note = note.united(RectPath(21.1, 9, 1.5, 12.5));
  note = note.united(PolygonPath({{13.6, 10.5}, {22.6, 8.0}, {22.6, 11.2}, {13.6, 13.7}}));
  FillShape(painter, note, QColor(kPurple));
}

void DrawRemoveWeapons(QPainter& painter) {
  DrawPistol(painter);
  const QPainterPath slash = LinePath({{4.5, 28.5}, {28.5, 3.5}});
  // A band in the background colour goes under the red slash to part it from the pistol. The red
  // stroke with its outline is 4.8 wide, so about 0.9 units of white remain on each side.
  FillPlain(painter, Thicken(slash, 6.6), QColor(kBackground));
  FillShape(painter, Thicken(slash, 3.8), QColor(kRed), false);
}

void DrawPrecache(QPainter& painter) {
  // A floppy disk with a big arrow going into it.
  FillShape(painter, RectPath(4.5, 11.5, 23, 19, 2), QColor(kBlue));
  FillShape(painter, RectPath(9.5, 11.5, 13, 6), QColor(kSilver), false);
  FillPlain(painter, RectPath(17.5, 12.5, 3, 4), QColor(kSlate));
  FillShape(painter, RectPath(8.5, 21.5, 15, 9), QColor(kPaper), false);
  FillPlain(painter, RectPath(10.5, 24.5, 11, 1), QColor(kSilver));
  FillPlain(painter, RectPath(10.5, 27.0, 8, 1), QColor(kSilver));
  // A slightly larger arrow in the background colour makes the rim that sets the green arrow off
  // from the disk. It must be painted after the disk and before the green arrow.
  FillPlain(painter, ArrowPath({16, 0.5}, {16, 19}, 5.5, 13.5, 7.5).translated(0.5, 0),
            QColor(kBackground));
  FillShape(painter, ArrowPath({16, 1}, {16, 17.5}, 4.5, 12, 6.5), QColor(kGreen));
}

void DrawRespawn(QPainter& painter) {
  const QPointF center(16, 16);
  const qreal radius = 12.0;
  const QRectF circle(center.x() - radius, center.y() - radius, radius * 2, radius * 2);
  // Qt counts positive angles counter-clockwise, so the negative sweep makes the arrow run
  // clockwise. It starts at 110 degrees and ends at -175, which is the same direction as 185,
  // leaving a gap of 75 degrees at the upper left for the head.
  const qreal start = 110.0;
  const qreal sweep = -285.0;
  QPainterPath arc;
  arc.arcMoveTo(circle, start);
  arc.arcTo(circle, start, sweep);
  // Flat ends keep the stroke from bulging out behind the arrowhead, whose base is placed exactly
  // at the end of the arc.
  FillShape(painter, Thicken(arc, 3.2, Qt::FlatCap), QColor(kGreen), false);
  const qreal end = start + sweep;
  const QPointF end_point = PointOnCircle(center, radius, end);
  const qreal radians = end * std::numbers::pi / 180.0;
  // This is the clockwise tangent at the end of the arc and the next vector is the outward radius,
  // both with y pointing down. At -175 degrees the tangent is about (-0.09, -1.0), so the head
  // points almost straight up from (4.05, 17.05). Both follow start and sweep if those change.
  const QPointF along(std::sin(radians), std::cos(radians));
  const QPointF across(std::cos(radians), -std::sin(radians));
  FillShape(
      painter,
      PolygonPath({end_point + across * 5.0, end_point + along * 6.0, end_point - across * 5.0}),
      QColor(kGreen), false);
  DrawPlayer(painter, QRectF(10.5, 8, 11, 15.5), QColor(kBlue));
}

void DrawFootstepSound(QPainter& painter) {
  // Sole and heel remain two separate shapes: the sole ends at y = 2.3 and the heel begins at 3.2.
  // The same print is placed twice, with opposite tilts.
  QPainterPath print = EllipsePath({0, -3.5}, 3.8, 5.8);
  print.addPath(EllipsePath({0, 6.2}, 2.9, 3.0));
  QTransform left;
  left.translate(9.5, 20.5);
  left.rotate(-12);
  QTransform right;
  right.translate(22.0, 11.0);
  right.rotate(8);
  FillShape(painter, left.map(print), QColor(kBrown));
  FillShape(painter, right.map(print), QColor(kBrown));
}

void DrawPrecacheModel(QPainter& painter) {
  DrawCube(painter, {14, 15}, 12, QColor(kOrange));
  // The badge comes last here and in the three other precache pictures, because its white rim has
  // to cut into the figure beneath it.
  DrawDownloadBadge(painter);
}

void DrawPrecacheSound(QPainter& painter) {
  DrawSpeaker(painter, 2.5, 13.5, 1.0);
  // The waves are centred on the mouth of the cone, which lies at 2.5 + 12 = 14.5. If the speaker
  // is moved or scaled, this point has to follow.
  DrawWaves(painter, {14.5, 13.5}, {4.5, 8.5}, 45, QColor(kBlue));
  DrawDownloadBadge(painter);
}

void DrawPrecacheSprite(QPainter& painter) {
  FillShape(painter, StarPath({14, 14.5}, 5, 13, 5.5), QColor(kYellow));
  DrawDownloadBadge(painter);
}

void DrawPrecacheFile(QPainter& painter) {
  // The page outline already lacks its upper right corner. The fold below fills a triangle on the
  // inner side of that slanted edge, so the corner looks turned down.
  FillShape(painter, PolygonPath({{4.5, 2.5}, {16.5, 2.5}, {23.5, 9.5}, {23.5, 29.5}, {4.5, 29.5}}),
            QColor(kPaper));
  FillShape(painter, PolygonPath({{16.5, 2.5}, {16.5, 9.5}, {23.5, 9.5}}), QColor(kSilver), false);
  for (auto [y, length] : {std::pair{13.5, 12.0}, std::pair{17.5, 12.0}, std::pair{21.5, 8.0}}) {
    FillPlain(painter, RectPath(7.5, y, length, 1.4), QColor(kSteel));
  }
  DrawDownloadBadge(painter);
}

void DrawGodmode(QPainter& painter) {
  // The glow fades into the background colour at the rim of the disc, so the disc has no visible
  // edge. That depends on the picture being filled with kBackground, and on NoPen, because
  // drawEllipse would otherwise outline it.
  QRadialGradient glow(QPointF(16, 17), 15);
  glow.setColorAt(0, QColor(0xfff3b8));
  glow.setColorAt(1, QColor(kBackground));
  painter.setPen(Qt::NoPen);
  painter.setBrush(glow);
  painter.drawEllipse(QPointF(16, 17), 15, 15);
  DrawPlayer(painter, QRectF(8, 8.5, 16, 22), QColor(kSkyBlue));
  const QPainterPath halo =
      EllipsePath({16, 4.8}, 7.5, 2.8).subtracted(EllipsePath({16, 4.8}, 4.8, 1.3));
  FillShape(painter, halo, QColor(kGold), false);
}

void DrawUserGravity(QPainter& painter) {
  DrawPlayer(painter, QRectF(2.5, 1.5, 14, 19), QColor(kBlue));
  FillShape(painter, ArrowPath({9.5, 21.5}, {9.5, 30.5}, 2.6, 7.5, 4.5), QColor(kPurple), false);
  // A weight with a handle.
  const QPainterPath handle = CirclePath({23.5, 15}, 3.4).subtracted(CirclePath({23.5, 15}, 1.8));
  FillShape(painter, handle, QColor(kCharcoal), false);
  // The weight covers the lower part of the ring, which ends at 18.4 while the weight begins at
  // 17.5. What stays visible reads as a handle.
  FillShape(painter, PolygonPath({{18.5, 17.5}, {28.5, 17.5}, {31, 30}, {16, 30}}), QColor(kSlate));
}

void DrawUserHealth(QPainter& painter) {
  QPainterPath cross = RectPath(11.5, 3.5, 9, 25, 1.2);
  cross = cross.united(RectPath(3.5, 11.5, 25, 9, 1.2));
  FillShape(painter, cross, QColor(kRed));
}

void DrawUserModel(QPainter& painter) {
  const QRectF box(2, 4, 18, 26);
  DrawPlayer(painter, box, QColor(kSteel));
  painter.save();
  // The same figure is painted again in the same box, clipped to x = 11 and beyond, the middle of
  // the box (2 + 18 / 2). Head, shoulders and outlines therefore meet exactly at the seam. The
  // clip has to follow if the box moves.
  painter.setClipRect(QRectF(11, 0, 32, 32));
  DrawPlayer(painter, box, QColor(kPink));
  painter.restore();
  // A paintbrush laid across the top right.
  painter.save();
  // The brush is drawn upright around the origin, which marks the joint of metal and bristles,
  // with the bristles below it. Turned 40 degrees clockwise, their tip at (0, 7.5) lands near
  // (18.2, 17.8), on the player, while the handle points to the upper right.
  painter.translate(23, 12);
  painter.rotate(40);
  FillShape(painter, RectPath(-1.6, -13, 3.2, 10, 1.2), QColor(kBrown));
  FillShape(painter, RectPath(-2.2, -3.5, 4.4, 4, 0.5), QColor(kSilver), false);
  QPainterPath bristles;
  bristles.moveTo(-2.2, 0.5);
  bristles.lineTo(2.2, 0.5);
  bristles.cubicTo(2.2, 4, 1, 6.5, 0, 7.5);
  bristles.cubicTo(-1, 6.5, -2.2, 4, -2.2, 0.5);
  FillShape(painter, bristles, QColor(kPink), false);
  painter.restore();
}

void DrawServerCommands(QPainter& painter) { DrawServerRack(painter, QRectF(6.5, 1.5, 19, 29), 4); }

void DrawChangeMap(QPainter& painter) {
  // Neighbouring panels share an upright edge and slant in opposite directions. Together with the
  // lighter middle panel this gives the impression of folds.
  FillShape(painter, PolygonPath({{2.5, 7.5}, {11.5, 4.5}, {11.5, 25.5}, {2.5, 28.5}}),
            QColor(kLime));
  FillShape(painter, PolygonPath({{11.5, 4.5}, {20.5, 7.5}, {20.5, 28.5}, {11.5, 25.5}}),
            QColor(kLime).lighter(120));
  FillShape(painter, PolygonPath({{20.5, 7.5}, {29.5, 4.5}, {29.5, 25.5}, {20.5, 28.5}}),
            QColor(kLime));
  QPainterPath trail;
  trail.moveTo(5, 23);
  trail.cubicTo(9, 18, 14, 24, 17, 18);
  // Dash lengths are multiples of the pen width, so 1.5 at a width of 1.5 means 2.25 units of line
  // and then 2.25 of gap. The brush is cleared because drawPath would fill the open curve with the
  // colour of the last panel.
  QPen dashes(QColor(kRed).darker(120));
  dashes.setWidthF(1.5);
  dashes.setDashPattern({1.5, 1.5});
  painter.setPen(dashes);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(trail);
  // Disc and point are united before the hole is cut, so the map shows through the hole and the
  // pin gets one continuous outline.
  QPainterPath pin = CirclePath({22, 11.5}, 4.2);
  pin = pin.united(PolygonPath({{18.5, 13.8}, {22, 20.5}, {25.5, 13.8}}));
  pin = pin.subtracted(CirclePath({22, 11.5}, 1.6));
  FillShape(painter, pin, QColor(kRed));
}

void DrawKickPlayer(QPainter& painter) {
  for (qreal y : {10.0, 15.0, 20.0}) {
    FillPlain(painter, Thicken(LinePath({{1.5, y}, {6.5, y}}), 1.6), QColor(kSteel));
  }
  FillShape(painter, StarPath({27.5, 9.5}, 7, 4.5, 2.2), QColor(kYellow), false);
  painter.save();
  // Moving to (17, 17), turning and moving back turns the boot about that point. The negative
  // angle lifts the toe towards the burst, which is painted earlier and in upright coordinates.
  painter.translate(17, 17);
  painter.rotate(-22);
  painter.translate(-17, -17);
  QPainterPath boot;
  boot.moveTo(8.5, 3.5);
  boot.lineTo(17.5, 3.5);
  boot.lineTo(17.5, 14.5);
  boot.cubicTo(22, 14.5, 28.5, 16, 28.5, 20.5);
  boot.lineTo(28.5, 23.5);
  boot.lineTo(8.5, 23.5);
  boot.closeSubpath();
  FillShape(painter, boot, QColor(kBrown));
  FillShape(painter, RectPath(7.5, 23, 22, 3.5, 1.0), QColor(kCharcoal), false);
  FillPlain(painter, RectPath(8.5, 6.5, 9, 1.5), QColor(kBrown).darker(125));
  painter.restore();
}

void DrawExecuteServerCommand(QPainter& painter) { DrawTerminal(painter, QRectF(2, 4, 28, 24)); }

void DrawBanPlayer(QPainter& painter) {
  DrawPlayer(painter, QRectF(7, 5, 18, 25), QColor(kSteel));
  FillShape(painter, ProhibitedPath({16, 16}, 14.5, 3.4), QColor(kRed), false);
}

void DrawServerGravity(QPainter& painter) {
  const QPointF center(16, 22.5);
  const qreal radius = 9.0;
  FillShape(painter, CirclePath(center, radius), QColor(kBlue));
  painter.save();
  // The clip ends at 8.5, the inner edge of the globe's outline, so the land can run past the rim
  // without covering the line. restore() lifts the clip before the arrows, which begin above the
  // globe.
  painter.setClipPath(CirclePath(center, radius - 0.5));
  FillPlain(painter, EllipsePath({12, 19.5}, 4.5, 3.0), QColor(kGreen));
  FillPlain(painter, EllipsePath({21, 26}, 5.0, 3.2), QColor(kGreen));
  FillPlain(painter, EllipsePath({9, 28}, 3.0, 1.8), QColor(kGreen));
  painter.restore();
  // The outer arrows start 2 units lower and lean 3 units inwards, towards the globe. Their tips
  // lie at y = 12.5, close to the 12.0 of the middle one. Comparing tilt with 0.0 is exact here
  // because the values are literals that no arithmetic has touched.
  for (auto [x, tilt] : {std::pair{4.0, 3.0}, std::pair{16.0, 0.0}, std::pair{28.0, -3.0}}) {
    const qreal top = (tilt == 0.0) ? 0.5 : 2.5;
    const qreal length = (tilt == 0.0) ? 11.5 : 10.0;
    FillShape(painter, ArrowPath({x, top}, {x + tilt, top + length}, 2.4, 6.5, 4.0),
              QColor(kPurple), false);
  }
}

void DrawSystemCommands(QPainter& painter) {
  FillShape(painter, GearPath({16, 16}, 8, 14.5, 10.5, 4.5), QColor(kSteel));
}

void DrawSetLights(QPainter& painter) {
  // The rays stand on a ring around the bulb centre, clear of the glass with its radius of 8.5.
  // None points downwards, where the socket is.
  for (qreal degrees : {90.0, 35.0, 145.0, -5.0, 185.0}) {
    const QPointF from = PointOnCircle({16, 12}, 11.5, degrees);
    const QPointF to = PointOnCircle({16, 12}, 14.5, degrees);
    FillPlain(painter, Thicken(LinePath({from, to}), 1.7), QColor(kGold));
  }
  QPainterPath glass = CirclePath({16, 12}, 8.5);
  glass = glass.united(PolygonPath({{10, 16}, {22, 16}, {19.5, 22.5}, {12.5, 22.5}}));
  // FillShape offers just a vertical gradient, so pen and brush are set by hand for a round
  // highlight. Its centre at (14, 10) lies up and left of the bulb centre at (16, 12).
  QRadialGradient light(QPointF(14, 10), 10);
  light.setColorAt(0, QColor(0xfffbe0));
  light.setColorAt(1, QColor(kYellow));
  painter.setBrush(light);
  painter.setPen(OutlinePen(QColor(kGold).darker(140)));
  painter.drawPath(glass);
  FillShape(painter, RectPath(12.5, 22.5, 7, 2.5, 0.8), QColor(kSteel), false);
  FillShape(painter, RectPath(12.5, 25.0, 7, 2.5, 0.8), QColor(kSteel), false);
  FillShape(painter, RectPath(14.0, 27.5, 4, 2, 1.0), QColor(kSlate), false);
}

void DrawDeathMessage(QPainter& painter) { DrawSkull(painter, QRectF(4, 2.5, 24, 27)); }

void DrawSlapPlayer(QPainter& painter) {
  painter.save();
  painter.translate(16, 16);
  painter.rotate(-12);
  painter.translate(-16, -16);
  const QColor skin(kSkin);
  const qreal tops[] = {6.0, 3.5, 4.0, 7.0};
  for (int i = 0; i < 4; ++i) {
    const qreal x = 9.0 + i * 3.6;
    // Each finger reaches down to y = 16, whatever its top, and the palm painted later from 13.5
    // on covers the lower ends. The fourth finger ends at 9 + 3 x 3.6 + 3.4 = 23.2, level with the
    // right edge of the palm.
    FillShape(painter, RectPath(x, tops[i], 3.4, 16 - tops[i], 1.7), skin, false);
  }
  QPainterPath thumb = RectPath(-1.7, -7, 3.6, 10, 1.8);
  QTransform place;
  place.translate(9.5, 21);
  place.rotate(-45);
  // The thumb is mapped by its own transform and then turned again by the painter, so its lean on
  // the picture is 45 + 12 = 57 degrees. It comes before the palm, which hides its root.
  FillShape(painter, place.map(thumb), skin, false);
  FillShape(painter, RectPath(9.0, 13.5, 14.2, 15, 4.0), skin, false);
  painter.restore();
  for (auto [a, b] : {std::pair{QPointF(26, 3.5), QPointF(29.5, 1.5)},
                      std::pair{QPointF(27, 8.5), QPointF(31, 8.0)},
                      std::pair{QPointF(26.5, 13.5), QPointF(30, 15)}}) {
    FillPlain(painter, Thicken(LinePath({a, b}), 1.6), QColor(kOrange));
  }
}

void DrawSuicide(QPainter& painter) {
  FillShape(painter, EllipsePath({16, 29.5}, 15, 3.5), QColor(kGreen));
  QPainterPath stone;
  stone.moveTo(6.5, 28.5);
  stone.lineTo(6.5, 13.5);
  // A sweep of -180 from 180 degrees goes clockwise from the left side over the top to the right.
  // The oval's middle is at y = 13, and arcTo itself adds the short line up from 13.5, so the
  // sides join the curve without a break.
  stone.arcTo(QRectF(6.5, 3.5, 19, 19), 180, -180);
  stone.lineTo(25.5, 28.5);
  stone.closeSubpath();
  FillShape(painter, stone, QColor(kSilver).darker(108));
  QPainterPath cross = RectPath(14.5, 8.5, 3, 13);
  cross = cross.united(RectPath(11, 11.5, 10, 3));
  FillPlain(painter, cross, QColor(kSteel).darker(115));
}

void DrawToggleFlashlight(QPainter& painter) {
  painter.save();
  painter.translate(16, 16);
  painter.rotate(-28);
  painter.translate(-16, -16);
  // The gradient lies in the painter's turned coordinates, so it runs along the beam. Beyond x =
  // 34 the last colour simply continues. The beam is painted first so that the lamp head covers
  // its narrow end.
  QLinearGradient beam(QPointF(19, 0), QPointF(34, 0));
  beam.setColorAt(0, QColor(0xffd84a));
  beam.setColorAt(1, QColor(0xfff4c4));
  painter.setPen(Qt::NoPen);
  painter.setBrush(beam);
  painter.drawPath(PolygonPath({{19, 11}, {36, 3}, {36, 31}, {19, 23}}));
  FillShape(painter, RectPath(-2.5, 13.5, 15, 7, 1.5), QColor(kSlate));
  FillShape(painter, PolygonPath({{12.5, 13.5}, {19.5, 10.5}, {19.5, 23.5}, {12.5, 20.5}}),
            QColor(kSteel));
  FillShape(painter, RectPath(5.5, 15.5, 3.5, 3, 0.8), QColor(kRed), false);
  painter.restore();
}

void DrawServerCommandEvent(QPainter& painter) {
  DrawServerRack(painter, QRectF(2.5, 1.5, 15, 28), 3);
  // A plate in the background colour, 1.5 units larger than the terminal at the left, top and
  // bottom, keeps it apart from the rack. DrawExecuteOnPlayer uses the same plate and window, so
  // the two pictures match as long as both are changed together.
  FillPlain(painter, RectPath(12.5, 13.5, 19, 17, 2.5), QColor(kBackground));
  DrawTerminal(painter, QRectF(14, 15, 17, 14));
}

void DrawClientCommandEvent(QPainter& painter) {
  FillShape(painter, RectPath(14.0, 18.5, 4, 3), QColor(kSteel), false);
  FillShape(painter, RectPath(2.5, 2.5, 27, 17, 2), QColor(kCharcoal), false);
  QLinearGradient screen(QPointF(0, 4.5), QPointF(0, 17.5));
  screen.setColorAt(0, QColor(kSkyBlue));
  screen.setColorAt(1, QColor(kBlue));
  painter.fillRect(QRectF(4.5, 4.5, 23, 13), screen);
  FillPlain(painter, Thicken(LinePath({{12.5, 7.5}, {18.5, 11}, {12.5, 14.5}}), 2.4), Qt::white);
  FillShape(painter, RectPath(2.5, 23.5, 27, 6, 1.5), QColor(kSilver), false);
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 7; ++i) {
      // Seven keys at steps of 3.4 run from 4.5 to 27.1, which fits in the keyboard that ends at
      // 29.5. The second row lies 2.2 lower, leaving a gap of one unit.
      FillPlain(painter, RectPath(4.5 + i * 3.4, 25 + row * 2.2, 2.2, 1.2), QColor(kSteel));
    }
  }
}

void DrawConsoleCommandEvent(QPainter& painter) {
  // The cursor bar is placed from the returned content area, but the tilde uses fixed coordinates.
  // Moving the window would carry along just the bar.
  const QRectF inside =
      DrawWindow(painter, QRectF(2, 3.5, 28, 25), QColor(kNavy), QColor(0x1a2440));
  QPainterPath tilde;
  tilde.moveTo(8, 18.5);
  tilde.cubicTo(10, 12.5, 13.5, 13, 16, 16);
  tilde.cubicTo(18.5, 19, 22, 19.5, 24, 13.5);
  FillPlain(painter, Thicken(tilde, 3.0), QColor(kAmber));
  FillPlain(painter, RectPath(inside.x() + 2, inside.bottom() - 3.5, 5, 1.6), QColor(kAmber));
}

void DrawTimedEvent(QPainter& painter) {
  const QPointF center(16, 16);
  FillShape(painter, CirclePath(center, 14.0), QColor(kBlue));
  FillShape(painter, CirclePath(center, 11.0), QColor(kPaper), false);
  for (int i = 0; i < 12; ++i) {
    // Every third mark, at 0, 90, 180 and 270 degrees, is longer and thicker. All twelve end at
    // radius 10, inside the paper disc of radius 11.
    const qreal inner = (i % 3 == 0) ? 8.0 : 9.2;
    FillPlain(painter,
              Thicken(LinePath({PointOnCircle(center, inner, i * 30.0),
                                PointOnCircle(center, 10.0, i * 30.0)}),
                      i % 3 == 0 ? 1.6 : 1.0, Qt::FlatCap),
              QColor(kSlate));
  }
  // The hands show four o'clock. Twelve is at 90 degrees and each hour goes 30 degrees clockwise,
  // so four is at 90 - 120 = -30. The red hub comes last and hides the ends where they meet.
  FillPlain(painter, Thicken(LinePath({center, PointOnCircle(center, 8.5, 90)}), 2.0),
            QColor(kCharcoal));
  FillPlain(painter, Thicken(LinePath({center, PointOnCircle(center, 6.0, -30)}), 2.2),
            QColor(kCharcoal));
  FillShape(painter, CirclePath(center, 1.6), QColor(kRed), false);
}

void DrawForceDisconnect(QPainter& painter) {
  DrawPlugAndSocket(painter, 9.0);
  // Both bursts use seven points and the same starting angle of 15 degrees, so the tips of the
  // small yellow one lie on the rays of the red one.
  FillShape(painter, StarPath({16, 16}, 7, 7.0, 2.8, 15), QColor(kRed), false);
  FillShape(painter, StarPath({16, 16}, 7, 3.4, 1.4, 15), QColor(kYellow), false);
}

void DrawPlayerConnect(QPainter& painter) {
  FillShape(painter, CirclePath({16, 16}, 10.5), QColor(kLime));
  DrawPlugAndSocket(painter, -2.0);
}

void DrawTakeDamage(QPainter& painter) {
  const QPainterPath heart = HeartPath(QRectF(3, 4.5, 26, 24));
  // The polygon covers everything to the left of a zigzag across the full square, and the right
  // side is what remains of the square. Both halves of the heart are cut with the same line, so
  // their broken edges match.
  QPainterPath crack_left = PolygonPath(
      {{0, 0}, {16.5, 0}, {14.5, 9}, {18, 13}, {14, 18}, {16, 22}, {15.5, 32}, {0, 32}});
  QPainterPath crack_right = RectPath(0, 0, 32, 32).subtracted(crack_left);
  // Read from the last call to the first: the point (16.8, 28) is moved to the origin, the half is
  // turned, and the origin is put at (16, 28). So the left half shifts 0.8 to the left and leans
  // outwards about the bottom, and the right half does the opposite. The crack opens towards the
  // top.
  QTransform left;
  left.translate(16, 28);
  left.rotate(-7);
  left.translate(-16.8, -28);
  QTransform right;
  right.translate(16, 28);
  right.rotate(7);
  right.translate(-15.2, -28);
  FillShape(painter, left.map(heart.intersected(crack_left)), QColor(kRed));
  FillShape(painter, right.map(heart.intersected(crack_right)), QColor(kRed));
}

void DrawSayCommand(QPainter& painter) {
  QPainterPath bubble = RectPath(2.5, 3.5, 27, 19, 7);
  bubble = bubble.united(PolygonPath({{17, 21}, {25, 29.5}, {24, 21}}));
  FillShape(painter, bubble, QColor(kOrange));
  FillPlain(painter, RectPath(14.5, 6.5, 3, 9.5, 1.4), Qt::white);
  FillPlain(painter, CirclePath({16, 19.0}, 1.7), Qt::white);
}

void DrawEntitiesTouch(QPainter& painter) {
  painter.save();
  // The box is drawn around the origin so that it turns about its own centre. Unturned, its right
  // edge would be at 16.5, and the ball's left edge is at 16, so the two just meet where the star
  // is placed.
  painter.translate(9.5, 17);
  painter.rotate(-10);
  FillShape(painter, RectPath(-7, -7, 14, 14, 2), QColor(kTeal));
  painter.restore();
  FillShape(painter, CirclePath({23.5, 17}, 7.5), QColor(kOrange));
  FillShape(painter, StarPath({16.5, 16.5}, 5, 5.0, 2.2), QColor(kYellow), false);
  for (auto [a, b] :
       {std::pair{QPointF(14, 5), QPointF(15, 2)}, std::pair{QPointF(19, 5), QPointF(18, 2)},
        std::pair{QPointF(14, 28), QPointF(15, 31)}, std::pair{QPointF(19, 28), QPointF(18, 31)}}) {
    FillPlain(painter, Thicken(LinePath({a, b}), 1.4), QColor(kGold));
  }
}

void DrawEntityCommands(QPainter& painter) {
  DrawCube(painter, {14, 14.5}, 12, QColor(kPurple));
  // The gear with its outline reaches 7.7 units from the badge centre, so this disc leaves a white
  // rim of about 0.6 around the teeth and shows through the hole.
  FillPlain(painter, CirclePath(kBadgeCenter, 8.3), QColor(kBackground));
  FillShape(painter, GearPath(kBadgeCenter, 7, 7.2, 5.2, 2.0), QColor(kSteel));
}

void DrawForceUse(QPainter& painter) {
  FillShape(painter, RectPath(4.5, 26.5, 23, 4, 1.5), QColor(kSlate));
  QPainterPath dome;
  dome.moveTo(8, 27);
  dome.cubicTo(8, 20.5, 24, 20.5, 24, 27);
  dome.closeSubpath();
  FillShape(painter, dome, QColor(kRed));
  for (auto [a, b] : {std::pair{QPointF(8.5, 17), QPointF(10.5, 19.5)},
                      std::pair{QPointF(5.5, 21.5), QPointF(8.5, 22.5)},
                      std::pair{QPointF(24.5, 19.5), QPointF(27.5, 18.5)}}) {
    FillPlain(painter, Thicken(LinePath({a, b}), 1.4), QColor(kOrange));
  }
  // A pointing hand pressing down from the upper right.
  painter.save();
  // The origin is the fingertip, so a change of angle swings the hand without lifting it off the
  // button. The top of the dome is at (2 x 27 + 6 x 20.5) / 8 = 22.125, right under the tip at 22.
  // Turning clockwise leans the arm to the right, and the sleeve runs off the top of the picture.
  painter.translate(15.5, 22.0);
  painter.rotate(24);
  const QColor skin(kSkin);
  FillShape(painter, RectPath(-2.5, -26, 15, 6, 1.0), QColor(kBlue));
  FillShape(painter, RectPath(-2.6, -15, 5.2, 15, 2.6), skin, false);
  FillShape(painter, RectPath(-3.0, -21, 14, 10, 3.5), skin, false);
  // The fist is painted after the finger, and its lower outline at y = -11 crosses it. This patch
  // of plain skin wipes out that piece of line, so that finger and fist look like one hand.
  FillPlain(painter, RectPath(-1.7, -12, 3.4, 4, 1.5), skin);
  for (qreal x : {5.0, 8.0}) {
    FillPlain(painter, RectPath(x, -14.5, 0.9, 3.0, 0.4), skin.darker(130));
  }
  FillPlain(painter, RectPath(-1.3, -3.6, 2.6, 2.6, 1.0), skin.lighter(115));
  painter.restore();
}

void DrawEmitSound(QPainter& painter) {
  DrawPlayer(painter, QRectF(1.5, 5, 16, 24), QColor(kBlue));
  DrawWaves(painter, {16, 12}, {5.0, 9.5, 14.0}, 38, QColor(kOrange), 2.1);
}

void DrawExecuteOnPlayer(QPainter& painter) {
  DrawPlayer(painter, QRectF(2.5, 2, 17, 25), QColor(kBlue));
  FillPlain(painter, RectPath(12.5, 13.5, 19, 17, 2.5), QColor(kBackground));
  DrawTerminal(painter, QRectF(14, 15, 17, 14));
}

void DrawSetHudMessage(QPainter& painter) {
  const QRectF screen = DrawDisplay(painter, QColor(0x33405a), QColor(0x1d2537));
  const QRgb knobs[] = {kRed, kGreen, kBlue};
  const qreal positions[] = {0.7, 0.35, 0.55};
  for (int i = 0; i < 3; ++i) {
    // The positions derive from the returned screen area, giving rows at y = 9, 13.5 and 18. Each
    // knob sits at a fraction of its 18-unit track: 0.7 puts the red one at x = 7 + 12.6 = 19.6.
    const qreal y = screen.y() + 3.5 + i * 4.5;
    FillPlain(painter, RectPath(screen.x() + 2.5, y - 0.6, screen.width() - 5, 1.2),
              QColor(kSilver));
    const qreal x = screen.x() + 2.5 + (screen.width() - 5) * positions[i];
    FillShape(painter, CirclePath({x, y}, 2.0), QColor(knobs[i]), false);
  }
}

void DrawShowHudMessage(QPainter& painter) {
  const QRectF screen = DrawDisplay(painter, QColor(0x33405a), QColor(0x1d2537));
  const qreal lengths[] = {15.0, 11.0, 13.0};
  for (int i = 0; i < 3; ++i) {
    const qreal y = screen.y() + 3.0 + i * 4.5;
    const qreal length = lengths[i];
    // The lines are centred on the screen at x = 16, so the first one, 15 long, runs from 8.5 to
    // 23.5.
    FillPlain(painter, RectPath(screen.center().x() - length / 2, y - 1.0, length, 2.0, 0.8),
              i == 0 ? QColor(kAmber) : QColor(kTerminalGreen));
  }
}

void DrawMaxHealth(QPainter& painter) {
  FillShape(painter, HeartPath(QRectF(2, 4, 25, 23)), QColor(kRed));
  QPainterPath plus = RectPath(12.7, 8.5, 3.6, 11, 0.5);
  plus = plus.united(RectPath(9, 12.2, 11, 3.6, 0.5));
  FillPlain(painter, plus, Qt::white);
  DrawArrowBadge(painter, QColor(kGreen), false);
}

void DrawSolidState(QPainter& painter) { DrawBricks(painter, QRectF(1.5, 4.5, 29, 24), 9.0, 6.0); }

void DrawUserArmor(QPainter& painter) {
  QPainterPath shield;
  shield.moveTo(16, 2);
  shield.cubicTo(19.5, 4.5, 24, 5.5, 28, 5.5);
  shield.lineTo(28, 14);
  shield.cubicTo(28, 21.5, 23, 27, 16, 30.5);
  shield.cubicTo(9, 27, 4, 21.5, 4, 14);
  shield.lineTo(4, 5.5);
  shield.cubicTo(8, 5.5, 12.5, 4.5, 16, 2);
  shield.closeSubpath();
  FillShape(painter, shield, QColor(kBlue));
  painter.save();
  // The right half is filled again in navy under a clip at the middle line. This also paints over
  // the inner part of the outline there, which is why the outline is drawn once more after
  // restore().
  painter.setClipRect(QRectF(16, 0, 16, 32));
  painter.fillPath(shield, QColor(kNavy).lighter(115));
  painter.restore();
  painter.setPen(OutlinePen(OutlineOf(QColor(kBlue))));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(shield);
  QTransform shrink;
  // The inner line is the shield shrunk to 68 percent. The point (16, 15) is moved to (16, 16),
  // which puts the line slightly lower than a plain centred shrink would: its top lies at (2 - 15)
  // x 0.68 + 16 = 7.16. The brush is still NoBrush, so nothing is filled.
  shrink.translate(16, 16);
  shrink.scale(0.68, 0.68);
  shrink.translate(-16, -15);
  painter.setPen(OutlinePen(QColor(kSilver)));
  painter.drawPath(shrink.map(shield));
}

void DrawNoclip(QPainter& painter) {
  const QRectF wall(17.5, 1.5, 8, 29);
  DrawBricks(painter, wall, 8.0, 5.0);
  QPainterPath ghost;
  ghost.moveTo(4.5, 27.5);
  ghost.lineTo(4.5, 14.5);
  // The half circle goes clockwise from the left side over the top to the right side at x = 24.5.
  // The zigzag back to the left forms the hem.
  ghost.arcTo(QRectF(4.5, 4.5, 20, 20), 180, -180);
  ghost.lineTo(24.5, 27.5);
  ghost.lineTo(22, 25);
  ghost.lineTo(19.5, 27.5);
  ghost.lineTo(17, 25);
  ghost.lineTo(14.5, 27.5);
  ghost.lineTo(12, 25);
  ghost.lineTo(9.5, 27.5);
  ghost.lineTo(7, 25);
  ghost.closeSubpath();
  const QPainterPath eyes =
      EllipsePath({10.5, 13.5}, 1.7, 2.3).united(EllipsePath({17.5, 13.5}, 1.7, 2.3));
  painter.save();
  // The ghost is painted twice from the same path, with the clip split at the wall's left edge. On
  // the left it is opaque; over the wall it is painted at 55 percent, so the bricks show through.
  // As nothing but the clip and opacity differ, the two parts join at the edge.
  painter.setClipRect(QRectF(0, 0, wall.left(), 32));
  FillShape(painter, ghost, QColor(kGhost));
  FillPlain(painter, eyes, QColor(kNavy));
  painter.restore();
  painter.save();
  painter.setClipRect(QRectF(wall.left(), 0, 32, 32));
  painter.setOpacity(0.55);
  FillShape(painter, ghost, QColor(kGhost));
  FillPlain(painter, eyes, QColor(kNavy));
  painter.restore();
  for (qreal y : {9.0, 15.0, 21.0}) {
    FillPlain(painter, Thicken(LinePath({{0.8, y}, {2.8, y}}), 1.3), QColor(kSkyBlue));
  }
}

void DrawUserRender(QPainter& painter) {
  const QPointF center(16, 16);
  QConicalGradient rainbow(center, 90);
  const QRgb colours[] = {kRed, kOrange, kYellow, kLime, kTeal, kBlue, kPurple, kPink, kRed};
  // Nine stops at steps of 1/8 go once around the circle. The first and last are both red, so
  // there is no hard seam at the top, where the gradient starts and ends.
  for (int i = 0; i < 9; ++i) {
    rainbow.setColorAt(i / 8.0, QColor(colours[i]));
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(rainbow);
  painter.drawPath(CirclePath(center, 15.0).subtracted(CirclePath(center, 10.5)));
  // The inner disc is slightly larger than the hole in the ring, 11 against 10.5, so no gap can
  // show between them. It stays white up to three quarters of its radius, then takes on a faint
  // tint. NoPen from above still applies to it.
  QRadialGradient glow(center, 11);
  glow.setColorAt(0.0, QColor(kBackground));
  glow.setColorAt(0.75, QColor(kBackground));
  glow.setColorAt(1.0, QColor(0xf3e6ff));
  painter.setBrush(glow);
  painter.drawEllipse(center, 11, 11);
  painter.save();
  // The clip rounds off the player's lower corners, which would otherwise stick out beyond the
  // ring.
  painter.setClipPath(CirclePath(center, 14.0));
  DrawPlayer(painter, QRectF(9, 6.5, 14, 24), QColor(kSlate));
  painter.restore();
}

void DrawShowMotd(QPainter& painter) {
  const QRectF inside = DrawWindow(painter, QRectF(2, 2.5, 28, 27), QColor(kTeal), QColor(kPaper));
  FillPlain(painter, RectPath(inside.x() + 2, inside.y() + 2, 12, 2.0), QColor(kTeal).darker(120));
  const qreal lengths[] = {18.0, 16.0, 18.0, 11.0};
  for (int i = 0; i < 4; ++i) {
    FillPlain(painter, RectPath(inside.x() + 2, inside.y() + 6.5 + i * 3.5, lengths[i], 1.4),
              QColor(kSteel));
  }
  // The scroll bar takes the right 3.5 units of the content area. The longest text lines end at
  // 23.5 and the bar starts at 25, so they stay apart.
  FillPlain(painter, RectPath(inside.right() - 3.5, inside.y(), 3.5, inside.height()),
            QColor(kSilver));
  FillPlain(painter, RectPath(inside.right() - 3.0, inside.y() + 2, 2.5, 7, 1.0), QColor(kTeal));
}

void DrawSlayPlayer(QPainter& painter) {
  DrawPlayer(painter, QRectF(3, 10, 18, 21), QColor(kSlate));
  FillShape(
      painter,
      PolygonPath({{19.5, 0}, {29.5, 0}, {23.5, 8}, {28.5, 8}, {13, 20}, {17.5, 11}, {13.5, 11}}),
      QColor(kYellow));
  for (auto [a, b] :
       {std::pair{QPointF(7, 6), QPointF(9, 8.5)}, std::pair{QPointF(5, 11.5), QPointF(2, 10.5)}}) {
    FillPlain(painter, Thicken(LinePath({a, b}), 1.4), QColor(kGold));
  }
}

// ---------------------------------------------------------------------------------------------
// The program's icon: a plugin tree on a blue tile, an event with two commands under it. It is
// drawn on the pictures' 32-unit grid and scaled, so one drawing serves every size and the SVG.

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// A filled shape with a gradient of its colour and a thin outline that scales with the drawing.
void FillIconShape(QPainter& painter, const QPainterPath& path, const QColor& color) {
  const QRectF box = path.boundingRect();
  QLinearGradient gradient(box.topLeft(), box.bottomLeft());
  gradient.setColorAt(0.0, color.lighter(125));
  gradient.setColorAt(1.0, color.darker(110));
  painter.setBrush(gradient);
  // Unlike OutlinePen this pen is not cosmetic, so its width grows with the painter's scale: 0.6
  // units are 0.3 pixels in the 16-pixel icon and 4.8 in the 256-pixel one. A fixed 1-pixel line
  // would be too heavy in the one and nearly lost in the other.
  QPen pen(color.darker(200), 0.6);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.drawPath(path);
}

void DrawIcon(QPainter& painter) {
  FillIconShape(painter, RectPath(1.0, 1.0, 30.0, 30.0, 6.0), QColor(kBlue));
  // The branches are painted before the orange and lime bars so that these cover their ends. The
  // trunk starts at y = 10.5 inside the orange bar, and both arms end at x = 14.5, half a unit
  // inside the lime ones. Uniting the two lines gives one shape.
  const QPainterPath branches =
      Thicken(LinePath({{8.0, 10.5}, {8.0, 24.5}, {14.5, 24.5}}), 2.4, Qt::FlatCap)
          .united(Thicken(LinePath({{8.0, 16.0}, {14.5, 16.0}}), 2.4, Qt::FlatCap));
  FillPlain(painter, branches, Qt::white);
  FillIconShape(painter, RectPath(4.0, 4.0, 17.0, 7.0, 2.0), QColor(kOrange));
  FillIconShape(painter, RectPath(14.0, 13.0, 14.0, 6.0, 2.0), QColor(kLime));
  FillIconShape(painter, RectPath(14.0, 21.5, 14.0, 6.0, 2.0), QColor(kLime));
}

QImage PaintIcon(int size) {
  // A new QImage holds undefined pixels, so it must be filled before painting; transparent keeps
  // the area around the rounded tile clear. The premultiplied format is the one QPainter blends in
  // efficiently, and the result is converted to plain ARGB32 once the painter has ended.
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / qreal(kSize), size / qreal(kSize));
  DrawIcon(painter);
  painter.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

bool WriteIconSvg(const QString& path) {
  QSvgGenerator svg;
  svg.setFileName(path);
  // Size and view box both equal the 32-unit grid, so DrawIcon can draw with its own coordinates
  // and no scale.
  svg.setSize(QSize(kSize, kSize));
  svg.setViewBox(QRect(0, 0, kSize, kSize));
  svg.setTitle("Quorvel");
  svg.setDescription("The Quorvel icon: an event with two commands under it");
  QPainter painter;
  // begin() fails when the generator cannot open its file, for instance in a folder that does not
  // exist. WriteIcons therefore creates the folder first.
  if (!painter.begin(&svg)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  DrawIcon(painter);
  return painter.end();
}

// Writes the icon theme folder; returns the file that could not be written, or empty.
QString WriteIcons(const QString& icon_dir) {
  QDir dir(icon_dir);
  for (int size : kIconSizes) {
    // One arg() call replaces both %1 marks, so 48 gives hicolor/48x48/apps.
    const QString folder = QString("hicolor/%1x%1/apps").arg(size);
    const QString path = dir.filePath(folder + "/quorvel.png");
    // The order matters: the folder must exist before save() can write into it. mkpath also
    // succeeds if the folder is already there, so the tool can be run again. The first failure
    // ends the work, and icons written up to then stay on disk.
    if (!dir.mkpath(folder) || !PaintIcon(size).save(path, "PNG")) return path;
  }
  const QString path = dir.filePath("hicolor/scalable/apps/quorvel.svg");
  if (!dir.mkpath("hicolor/scalable/apps") || !WriteIconSvg(path)) return path;
  return {};
}

// A chat bubble holding a slash: a command typed in the chat.
void DrawChatCommand(QPainter& painter) {
  QPainterPath bubble = RectPath(2.5, 3.5, 27, 19, 6);
  bubble = bubble.united(PolygonPath({{7.5, 21}, {6, 29.5}, {15, 21}}));
  FillShape(painter, bubble, QColor(kTeal));
  // The slash leans forward, from the lower left to the upper right, and stands between two short
  // strokes that mark the text around it.
  FillPlain(painter, Thicken(LinePath({{13.5, 18}, {18.5, 7}}), 3.0), Qt::white);
  FillPlain(painter, Thicken(LinePath({{21, 17.5}, {25, 17.5}}), 2.0), Qt::white);
  FillPlain(painter, Thicken(LinePath({{7, 17.5}, {9.5, 17.5}}), 2.0), Qt::white);
}

// A clock inside an arrow that comes round to its start: a timer that fires again and again.
void DrawRepeatingTimer(QPainter& painter) {
  const QPointF center(16, 16.5);
  QPainterPath loop;
  const QRectF circle(center.x() - 12.5, center.y() - 12.5, 25, 25);
  // The arc starts at 115 degrees and goes counter-clockwise through 290 to 405, the same as 45,
  // leaving a gap of 70 degrees at the top. The arrowhead sits at the starting end, at about 117
  // degrees.
  loop.arcMoveTo(circle, 115);
  loop.arcTo(circle, 115, 290);
  FillShape(painter, Thicken(loop, 3.0, Qt::FlatCap), QColor(kGreen), false);
  const QPointF tip = PointOnCircle(center, 12.5, 117);
  FillShape(
      painter,
      PolygonPath({tip + QPointF(-4.5, -3.5), tip + QPointF(3.0, -4.0), tip + QPointF(-0.5, 4.0)}),
      QColor(kGreen), false);
  FillShape(painter, CirclePath(center, 8.5), QColor(kPaper), false);
  FillPlain(painter, Thicken(LinePath({center, PointOnCircle(center, 6.0, 90)}), 1.8),
            QColor(kCharcoal));
  FillPlain(painter, Thicken(LinePath({center, PointOnCircle(center, 4.5, 0)}), 1.8),
            QColor(kCharcoal));
  FillShape(painter, CirclePath(center, 1.3), QColor(kRed), false);
}

// A player in a red crosshair: one player killed by another.
void DrawPlayerKilled(QPainter& painter) {
  DrawPlayer(painter, QRectF(7, 6, 18, 24), QColor(kSlate));
  const QPointF center(16, 15);
  const QColor red(kRed);
  FillShape(painter, CirclePath(center, 11.5).subtracted(CirclePath(center, 9.3)), red, false);
  // The four hairs cross the ring and stop 7 units from the centre, leaving the middle open so
  // that the player stays visible.
  for (auto [a, b] :
       {std::pair{QPointF(16, 1.5), QPointF(16, 8)}, std::pair{QPointF(16, 22), QPointF(16, 28.5)},
        std::pair{QPointF(2.5, 15), QPointF(9, 15)},
        std::pair{QPointF(23, 15), QPointF(29.5, 15)}}) {
    FillPlain(painter, Thicken(LinePath({a, b}), 2.0, Qt::FlatCap), red);
  }
}

// A flag on its pole, with a mark of its own.
void DrawFlag(QPainter& painter, const QColor& cloth) {
  FillShape(painter, RectPath(5, 2.5, 2.5, 27, 1.0), QColor(kBrown), false);
  FillShape(painter, EllipsePath({6.2, 29.5}, 4.5, 1.6), QColor(kSlate), false);
  QPainterPath flag;
  // The lower edge is the upper one moved down by 14 units and followed backwards, so the cloth
  // keeps the same height along its wave.
  flag.moveTo(7.5, 4);
  flag.cubicTo(13, 1.5, 18, 7, 28.5, 4.5);
  flag.lineTo(28.5, 18.5);
  flag.cubicTo(18, 21, 13, 15.5, 7.5, 18);
  flag.closeSubpath();
  FillShape(painter, flag, cloth);
}

// A green flag with a start arrow: a round begins.
void DrawRoundStart(QPainter& painter) {
  DrawFlag(painter, QColor(kGreen));
  FillPlain(painter, PolygonPath({{14, 7}, {22.5, 11.2}, {14, 15.5}}), Qt::white);
}

// A chequered flag: a round is over.
void DrawRoundEnd(QPainter& painter) {
  DrawFlag(painter, QColor(kPaper));
  // The cloth of DrawFlag once more, needed here as a cutting shape. The two sets of points must
  // stay equal, or the squares would spill over the edge of the flag or fall short of it.
  QPainterPath flag;
  flag.moveTo(7.5, 4);
  flag.cubicTo(13, 1.5, 18, 7, 28.5, 4.5);
  flag.lineTo(28.5, 18.5);
  flag.cubicTo(18, 21, 13, 15.5, 7.5, 18);
  flag.closeSubpath();
  QPainterPath squares;
  for (int row = 0; row < 4; ++row) {
    // Six columns of 3.5 cover the cloth from 7.5 to 28.5, and the intersection trims the squares
    // to its wave. Chosen squares touch at corners but never overlap, so the odd-even rule leaves
    // no holes.
    for (int column = 0; column < 6; ++column) {
      if ((row + column) % 2 == 0)
        squares.addRect(QRectF(7.5 + column * 3.5, 1 + row * 4.5, 3.5, 4.5));
    }
  }
  FillPlain(painter, squares.intersected(flag), QColor(kCharcoal));
}

// A folded map with a red stop sign over it: the map ends.
void DrawMapEnd(QPainter& painter) {
  FillShape(painter, PolygonPath({{1.5, 6.5}, {9.5, 3.5}, {9.5, 24.5}, {1.5, 27.5}}),
            QColor(kLime));
  FillShape(painter, PolygonPath({{9.5, 3.5}, {17.5, 6.5}, {17.5, 27.5}, {9.5, 24.5}}),
            QColor(kLime).lighter(120));
  FillShape(painter, PolygonPath({{17.5, 6.5}, {25.5, 3.5}, {25.5, 24.5}, {17.5, 27.5}}),
            QColor(kLime));
  FillPlain(painter, CirclePath(kBadgeCenter, kBadgeRadius + 2.0), QColor(kBackground));
  QPainterPath stop;
  // Starting at 22.5 degrees puts the corners on both sides of the axes, so the stop sign has a
  // flat edge at the top and bottom. A start at 0 would stand it on a corner.
  for (int i = 0; i < 8; ++i) {
    const QPointF corner = PointOnCircle(kBadgeCenter, kBadgeRadius + 0.8, 22.5 + i * 45.0);
    if (i == 0) {
      stop.moveTo(corner);
    } else {
      stop.lineTo(corner);
    }
  }
  stop.closeSubpath();
  FillShape(painter, stop, QColor(kRed));
  FillPlain(painter, RectPath(kBadgeCenter.x() - 4.0, kBadgeCenter.y() - 1.2, 8.0, 2.4), Qt::white);
}

// ---------------------------------------------------------------------------------------------
// The table: position, file name, drawing function.

using DrawFunction = void (*)(QPainter&);

// The name serves twice, in the file name and in the caption on the contact sheet, so it must be
// fit for a file name.
struct Picture {
  int position;
  const char* name;
  DrawFunction draw;
};

// The order is the numbering, and Run checks it before writing anything. To add a picture, raise
// the size and append an entry with the next position. With too few entries the rest would be
// zero-filled and stopped by that check; with too many the code does not compile.
constexpr std::array<Picture, 62> kPictures = {{
    {1, "player-spawn", DrawPlayerSpawn},
    {2, "player-join", DrawPlayerJoin},
    {3, "player-disconnect", DrawPlayerDisconnect},
    {4, "pickup-ammo", DrawPickupAmmo},
    {5, "pickup-weapon", DrawPickupWeapon},
    {6, "pickup-item", DrawPickupItem},
    {7, "chat-message", DrawChatMessage},
    {8, "give-item", DrawGiveItem},
    {9, "player-commands", DrawPlayerCommands},
    {10, "play-mp3", DrawPlayMp3},
    {11, "remove-weapons", DrawRemoveWeapons},
    {12, "precache", DrawPrecache},
    {13, "respawn", DrawRespawn},
    {14, "footstep-sound", DrawFootstepSound},
    {15, "precache-model", DrawPrecacheModel},
    {16, "precache-sound", DrawPrecacheSound},
    {17, "precache-sprite", DrawPrecacheSprite},
    {18, "precache-file", DrawPrecacheFile},
    {19, "user-godmode", DrawGodmode},
    {20, "user-gravity", DrawUserGravity},
    {21, "user-health", DrawUserHealth},
    {22, "user-model", DrawUserModel},
    {23, "server-commands", DrawServerCommands},
    {24, "change-map", DrawChangeMap},
    {25, "kick-player", DrawKickPlayer},
    {26, "execute-server-command", DrawExecuteServerCommand},
    {27, "ban-player", DrawBanPlayer},
    {28, "server-gravity", DrawServerGravity},
    {29, "system-commands", DrawSystemCommands},
    {30, "set-lights", DrawSetLights},
    {31, "death-message", DrawDeathMessage},
    {32, "slap-player", DrawSlapPlayer},
    {33, "suicide", DrawSuicide},
    {34, "toggle-flashlight", DrawToggleFlashlight},
    {35, "server-command-event", DrawServerCommandEvent},
    {36, "client-command-event", DrawClientCommandEvent},
    {37, "console-command-event", DrawConsoleCommandEvent},
    {38, "timed-event", DrawTimedEvent},
    {39, "force-disconnect", DrawForceDisconnect},
    {40, "player-connect", DrawPlayerConnect},
    {41, "take-damage", DrawTakeDamage},
    {42, "say-command", DrawSayCommand},
    {43, "entities-touch", DrawEntitiesTouch},
    {44, "entity-commands", DrawEntityCommands},
    {45, "force-use", DrawForceUse},
    {46, "emit-sound", DrawEmitSound},
    {47, "execute-on-player", DrawExecuteOnPlayer},
    {48, "set-hud-message", DrawSetHudMessage},
    {49, "show-hud-message", DrawShowHudMessage},
    {50, "max-health", DrawMaxHealth},
    {51, "solid-state", DrawSolidState},
    {52, "user-armor", DrawUserArmor},
    {53, "noclip", DrawNoclip},
    {54, "user-render", DrawUserRender},
    {55, "show-motd", DrawShowMotd},
    {56, "slay-player", DrawSlayPlayer},
    {57, "chat-command", DrawChatCommand},
    {58, "repeating-timer", DrawRepeatingTimer},
    {59, "player-killed", DrawPlayerKilled},
    {60, "round-start", DrawRoundStart},
    {61, "round-end", DrawRoundEnd},
    {62, "map-end", DrawMapEnd},
}};

// The position is padded with a zero to two digits, so 1 gives 01-player-spawn.png and the files
// sort in table order by name.
QString FileName(const Picture& picture) {
  return QString("%1-%2.png").arg(picture.position, 2, 10, QChar('0')).arg(picture.name);
}

// Each picture gets its own image and painter, so pens, brushes and clips left by one drawing
// cannot affect the next. Painting happens in 32-bit RGB on a filled background, and the copy in
// RGB888 makes the saved PNG 24-bit without alpha.
QImage Paint(const Picture& picture) {
  QImage image(kSize, kSize, QImage::Format_RGB32);
  image.fill(QColor(kBackground));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  picture.draw(painter);
  painter.end();
  return image.convertToFormat(QImage::Format_RGB888);
}

// Every picture at 4x beside its 16 x 16 reduction (also at 4x), eight to a row.
QImage ContactSheet(const std::array<QImage, kPictures.size()>& images) {
  constexpr int kColumns = 8;
  constexpr int kBig = kSize * 4;
  constexpr int kSmall = 16 * 4;
  // A cell is 128 + 64 + 24 = 216 wide and 128 + 28 = 156 high, the extra space holding the gaps
  // and the caption. Rounding up gives (62 + 7) / 8 = 8 rows, and with the 8-pixel border the
  // sheet measures 1736 x 1256.
  constexpr int kCellWidth = kBig + kSmall + 24;
  constexpr int kCellHeight = kBig + 28;
  const int rows = (static_cast<int>(images.size()) + kColumns - 1) / kColumns;
  QImage sheet(kColumns * kCellWidth + 8, rows * kCellHeight + 8, QImage::Format_RGB32);
  sheet.fill(QColor(0xd4d8dc));
  QPainter painter(&sheet);
  QFont font = painter.font();
  font.setPixelSize(14);
  painter.setFont(font);
  for (size_t i = 0; i < images.size(); ++i) {
    // Picture index 9 falls in column 1 of row 1, at x = 8 + 216 = 224 and y = 8 + 156 = 164. The
    // same index picks the caption from kPictures, so the images must be in table order.
    const int x = 8 + static_cast<int>(i % kColumns) * kCellWidth;
    const int y = 8 + static_cast<int>(i / kColumns) * kCellHeight;
    painter.setPen(Qt::black);
    painter.drawText(x, y + 14, QString("%1 %2").arg(kPictures[i].position).arg(kPictures[i].name));
    // scaled() uses the fast mode by default, which repeats pixels and keeps each one visible as a
    // hard 4 x 4 block.
    painter.drawImage(QPoint(x, y + 20), images[i].scaled(kBig, kBig));
    // The reduction is smoothed so that all pixels count towards the small picture. Its
    // enlargement then uses the fast mode again, to show the reduced pixels as they are.
    const QImage small = images[i].scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(QPoint(x + kBig + 8, y + 20), small.scaled(kSmall, kSmall));
  }
  painter.end();
  return sheet;
}

// Arguments come first, then the table check, the pictures, the sheet and last the icons. The
// first failure ends the run, and files written before it stay. The result is the exit code: 0 for
// success, 1 for a failed check or write, 2 for wrong arguments.
int Run(int argc, char** argv) {
  QString output_dir;
  QString sheet_path;
  QString icon_dir;
  for (int i = 1; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    // An option counts only if a value follows, and that value is taken as it is, even if it
    // begins with two dashes. As the last argument, --sheet falls through to the final branch and
    // leads to the usage text.
    if (argument == "--sheet" && i + 1 < argc) {
      sheet_path = QString::fromLocal8Bit(argv[++i]);
    } else if (argument == "--icons" && i + 1 < argc) {
      icon_dir = QString::fromLocal8Bit(argv[++i]);
    } else if (output_dir.isEmpty() && !argument.startsWith("--")) {
      output_dir = argument;
    } else {
      // Unknown options, options without a value and a second folder all end up here. Clearing the
      // folder lets the single check after the loop report every kind of wrong call, including a
      // missing folder.
      output_dir.clear();
      break;
    }
  }
  if (output_dir.isEmpty()) {
    std::fprintf(stderr,
                 "usage: generate_pictures OUTPUT_DIR [--icons ICON_DIR] [--sheet SHEET.png]\n");
    return 2;
  }
  // This runs before any folder or file is made, so a wrongly numbered table leaves no output
  // behind.
  for (size_t i = 0; i < kPictures.size(); ++i) {
    if (kPictures[i].position != static_cast<int>(i) + 1) {
      std::fprintf(stderr, "picture table out of order at position %zu\n", i + 1);
      return 1;
    }
  }
  QDir dir(output_dir);
  // Creates the output folder along with any missing parents, and succeeds if it already exists.
  if (!dir.mkpath(".")) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(output_dir));
    return 1;
  }
  // All pictures are kept in memory because the contact sheet is built from them after the files
  // have been written.
  std::array<QImage, kPictures.size()> images;
  for (size_t i = 0; i < kPictures.size(); ++i) {
    images[i] = Paint(kPictures[i]);
    const QString path = dir.filePath(FileName(kPictures[i]));
    if (!images[i].save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  // The sheet path is used as given, relative to the working directory and not to the output
  // folder. No folder is created for it, so it must already exist.
  if (!sheet_path.isEmpty() && !ContactSheet(images).save(sheet_path, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(sheet_path));
    return 1;
  }
  std::printf("wrote %zu pictures to %s\n", kPictures.size(), qPrintable(dir.absolutePath()));
  if (!icon_dir.isEmpty()) {
    if (const QString failed = WriteIcons(icon_dir); !failed.isEmpty()) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(failed));
      return 1;
    }
    std::printf("wrote the icon to %s\n", qPrintable(QDir(icon_dir).absolutePath()));
  }
  return 0;
}

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
  // The platform has to be chosen before QGuiApplication is constructed, as the constructor loads
  // the platform plugin. With offscreen the tool needs no display. A value set by the user is
  // kept, while an empty one counts as unset.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Text drawing on the contact sheet needs this object, so it must live until Run returns. The
  // constructor takes argc by reference and removes the options Qt itself understands, so Run sees
  // just the rest. No event loop is started.
  QGuiApplication app(argc, argv);
  return quorvel::Run(argc, argv);
}
